// The pools ticket block on the recording printer: where every line and text of both
// grids lands for one, two and three slips, what the bet and the matchday put on them,
// and the calls it refuses.

#include "korvad/files/composicion_archivo.h"
#include "korvad/module1.h"
#include "korvad/pool_wizard/columnas_sistema.h"
#include "korvad/printing/ConfecBol.h"
#include "korvad/printing/foto_quiniela.h"
#include "platform/errors.h"
#include "platform/printer.h"
#include "platform/printer_backends.h"
#include "support/pdf_support.h"
#include "support/test_support.h"

#include <QtTest>
#include <algorithm>
#include <memory>

using namespace korvad;
using platform::PrintCall;
using platform::Printer;
using platform::RecordingBackend;

namespace {

// Distance in twips from one slip to the next down the sheet: 99 mm at 56.7 twips per millimetre,
// which is also the 280.665 points by which tresHojasPorCups splits a page. Copy 1 of a line at
// 765 lies at 6378.3, copy 2 at 11991.6.
constexpr double kPaso = 5613.3;
const QString kFuente = QStringLiteral("Arial");

// Korvad's default pools slip, in twips.
GeometriaBoleto geometriaPorDefecto()
{
    // Each box is left, top, width, height. The block takes Shape3Top off every top, so the y
    // values the tests expect come from here: 1545 - 780 = 765 for both counterfoils, 795 for the
    // bets ticket, 810 for the conditions ticket. Change a number here and the literals in the
    // tests below have to follow.
    GeometriaBoleto g;
    g.MATRIZ_AP = {735, 1545, 850, 3146};
    g.MATRIZ_RES = {1665, 1545, 709, 3146};
    g.BOLETO_AP = {3690, 1575, 850, 3146};
    g.BOLETO_RES = {4680, 1590, 709, 3146};
    g.Shape3Top = 780;
    return g;
}

// A printer that records its calls, with the recording still reachable. The printer owns the
// backend, so `rec` is valid for as long as this object lives, and a test must copy out the calls
// it wants to keep beyond that.
struct Corrida {
    Corrida()
    {
        auto b = std::make_unique<RecordingBackend>();
        // Taken before the move, which leaves `b` empty.
        rec = b.get();
        printer = std::make_unique<Printer>(std::move(b));
        // The same font that ancho() and alto() measure with; with another one the centred
        // positions the tests work out would not match.
        printer->setFontName(kFuente);
    }
    RecordingBackend *rec = nullptr;
    std::unique_ptr<Printer> printer;
};

// Everything one drawing of the block depends on, with defaults for the plainest case: bets grid
// alone, one slip, six columns, no offsets, nothing ticked. A test changes just the fields it is
// about and hands the whole to dibuja().
struct Pedido {
    GeometriaBoleto geo = geometriaPorDefecto();
    FotoQuiniela foto;
    bool Systema = false;
    int TTP = 1;
    std::int16_t N = 6;
    QString offset = QStringLiteral("0"), OFFSETY = QStringLiteral("0");
    bool hojaprueba = false;
};

// A text goes out as the run of its glyphs: here it counts as the text at its first
// glyph's place (glifosEnSuSitio checks the rest).
QList<PrintCall> comoTextos(QList<PrintCall> calls)
{
    // The list came in by value, so the recording keeps its Glyphs calls. Place, size and weight
    // stay as they were; only the kind changes, which lets one search by PrintCall::Text find
    // every text.
    for (PrintCall &c : calls)
        if (c.kind == PrintCall::Glyphs)
            c.kind = PrintCall::Text;
    return calls;
}

// Draws the request on a fresh printer and returns its calls, texts already converted by
// comoTextos. The list is a copy and outlives the printer. An error raised by the block passes
// through to the caller, which is what desbordamiento waits for.
QList<PrintCall> dibuja(const Pedido &p)
{
    Corrida c;
    BloqueBoleto bloque(*c.printer, p.foto, p.geo, p.offset, p.OFFSETY, p.hojaprueba);
    bloque.ConfecBol(p.Systema, p.TTP, QStringLiteral("C"), p.N);
    return comoTextos(c.rec->calls);
}

// Keeps the order in which the calls were made, so front() and back() of the result are the first
// and last drawn of that kind; several tests rely on it.
QList<PrintCall> deTipo(const QList<PrintCall> &calls, PrintCall::Kind kind)
{
    QList<PrintCall> out;
    for (const PrintCall &c : calls)
        if (c.kind == kind)
            out.append(c);
    return out;
}

// The conditions grid prints in 6 points, the bets grid in 7.
bool deCondiciones(const PrintCall &c)
{
    // The limit lies midway between the two sizes. It tells texts apart; the tests ask it of
    // nothing else.
    return c.fontSize < 6.5;
}

// The size filter is needed because both grids use the same characters: an "X" is a ticked
// forecast in the bets grid, and a heading or a mark in the conditions grid.
QList<PrintCall> textos(const QList<PrintCall> &calls, const QString &texto, bool condiciones)
{
    QList<PrintCall> out;
    for (const PrintCall &c : deTipo(calls, PrintCall::Text))
        if (c.text == texto && deCondiciones(c) == condiciones)
            out.append(c);
    return out;
}

// A text measured as the block measures it: the recording printer's font, single precision.
double ancho(const QString &texto, double puntos, bool negrita)
{
    // A new printer for each measure, so no size or weight set for an earlier one carries over.
    // The result is narrowed to float before it is returned, and the halves and sums made from it
    // then start from the same value as the block's.
    Printer p(std::make_unique<RecordingBackend>());
    p.setFontName(kFuente);
    p.setFontSize(puntos);
    p.setFontBold(negrita);
    return float(p.textWidth(texto));
}

// Height of one line of text, taken from a "P" since no height here depends on the words. Rows are
// centred with it: (row height - alto) / 2 is the gap above the text.
double alto(double puntos, bool negrita)
{
    Printer p(std::make_unique<RecordingBackend>());
    p.setFontName(kFuente);
    p.setFontSize(puntos);
    p.setFontBold(negrita);
    return float(p.textHeight(QStringLiteral("P")));
}

std::int32_t redondo(double v)
{
    // Ties go to the even neighbour under the default rounding mode: 100.5 gives 100 and 101.5
    // gives 102. std::round would give 101 and 102 and break the half cases in redondeos.
    return std::int32_t(std::nearbyint(v));
}

// Where copy k of a vertical position y of copy 0 reaches the printer.
double enCopia(double y, int k)
{
    // The sum is made in double and narrowed once at the end. Adding the step copy by copy in
    // float would gather error and could miss the tolerance of igual().
    return float(y + k * kPaso);
}

bool igual(double a, double b)
{
    // Near 12000 twips, where a third slip begins, neighbouring floats are about 0.00098 apart, so
    // this tolerance allows one such step and no more. That is why expected values are narrowed to
    // float before they are compared.
    return std::abs(a - b) < 1e-3;
}

// Narrows x itself but takes y as given: callers pass either whole twips or the result of
// enCopia(), which is already narrowed.
bool hayTexto(const QList<PrintCall> &calls, const QString &texto, double x, double y)
{
    for (const PrintCall &c : deTipo(calls, PrintCall::Text))
        if (c.text == texto && igual(c.at.x(), float(x)) && igual(c.at.y(), y))
            return true;
    return false;
}

// Same match as hayTexto, but counted, for texts that are printed more than once at the same spot
// and would look like one on paper.
int cuentaTexto(const QList<PrintCall> &calls, const QString &texto, double x, double y)
{
    int n = 0;
    for (const PrintCall &c : deTipo(calls, PrintCall::Text))
        if (c.text == texto && igual(c.at.x(), float(x)) && igual(c.at.y(), y))
            ++n;
    return n;
}

// The ends must come in the order in which the block draws them, left to right or top to bottom;
// the same line drawn backwards does not match. The pen width has to be equal too, 3 for heavy
// lines and 1 for thin ones.
bool hayLinea(const QList<PrintCall> &calls, double x1, double y1, double x2, double y2, int ancho)
{
    for (const PrintCall &c : deTipo(calls, PrintCall::Line))
        if (igual(c.at.x(), float(x1)) && igual(c.at.y(), y1) && igual(c.to.x(), float(x2)) &&
            igual(c.to.y(), y2) && c.width == ancho)
            return true;
    return false;
}

// One call as a comparable line: what it is, where, and how it is drawn.
QString clave(const PrintCall &c, double dy)
{
    // Two calls count as the same drawing when these strings are equal. Font name, page,
    // transparency and glyph positions are not part of it, so the tests that care about those
    // check them on their own. Fixed decimals keep tiny float differences out of the comparison.
    return QStringLiteral("%1|%2|%3,%4|%5,%6|%7|%8|%9")
        .arg(int(c.kind))
        .arg(c.text)
        .arg(c.at.x(), 0, 'f', 4)
        .arg(c.at.y() + dy, 0, 'f', 2)
        .arg(c.to.x(), 0, 'f', 4)
        .arg(c.to.y() + dy, 0, 'f', 2)
        .arg(c.width)
        .arg(c.fontSize)
        .arg(c.bold);
}

// The drawing as a list of keys in call order. Glyphs calls are dropped, so a raw recording must
// go through comoTextos() first or all its texts would vanish from the comparison unnoticed;
// dibuja() has already done it.
QStringList dibujo(const QList<PrintCall> &calls)
{
    QStringList out;
    for (const PrintCall &c : calls)
        if (c.kind == PrintCall::Text || c.kind == PrintCall::Line || c.kind == PrintCall::Box)
            out.append(clave(c, 0));
    return out;
}

// A bet with something in every part of both grids, the teams on a wide ticket.
Pedido pedidoCompleto()
{
    // The tables are indexed by ten times the row plus the sign: 1 for "1" (or "V"), 2 for "X", 3
    // for "2". For match 1 the index is 10 + 1 + 1 = 12, its "X"; for match 15 it is 151, its "1".
    // Teams are indexed from 0, so match m stands at m - 1.
    Pedido p;
    p.Systema = true;
    p.geo.BOLETO_AP.Width = 2550;
    p.foto.MostrarEquipos = 1;
    for (int m = 1; m <= 15; ++m) {
        p.foto.TablaPronosticos[std::size_t(10 * m + 1 + m % 3)] = true;
        p.foto.EmparejamientosJornada[std::size_t(m - 1)] = {QStringLiteral("Casa %1").arg(m),
                                                             QStringLiteral("Fuera %1").arg(m)};
    }
    // Match 4 already has its "X" at 42; with these two it becomes a triple, so one row carries
    // three signs and its teams are drawn three times.
    p.foto.TablaPronosticos[41] = p.foto.TablaPronosticos[43] = true;
    for (int m = 1; m <= korvad::kPoolMatches; m += 3)
        p.foto.PartidosSistema[std::size_t(m)] = true;
    // Here the row is a count from 0 to 14, so it takes in one more value than the matches: 1 for
    // count 0, up to 143 for count 14.
    for (int n = 0; n <= korvad::kPoolMatches; ++n)
        p.foto.TablaCondiciones[std::size_t(10 * n + 1 + n % 3)] = true;
    return p;
}

} // namespace

// The tests share no state: the class has no fields, and each one builds its own printer and
// request. Qt Test runs a slot called x_data first and then x once for each row it added, so the
// column names and types there must agree with the QFETCH lines of its partner.
class tst_ConfecBol : public QObject {
    Q_OBJECT
private slots:
    void desplazamientos_data();
    void desplazamientos();
    void redondeos_data();
    void redondeos();
    void lineaDieciseis_data();
    void lineaDieciseis();
    void copiasBajoLaPrimera_data();
    void copiasBajoLaPrimera();
    void soloPreparacion_data();
    void soloPreparacion();
    void hojaDePruebaDejaLaTransparencia();
    void boletoDeOtroTamano();
    void cajaEnCentimetros();
    void marcasDeCondiciones_data();
    void marcasDeCondiciones();
    void paresConEquipos_data();
    void paresConEquipos();
    void sinSignosNiEquipos();
    void marcasDeSistema_data();
    void marcasDeSistema();
    void equiposSoloConUno_data();
    void equiposSoloConUno();
    void etiquetasDeFila_data();
    void etiquetasDeFila();
    void columnasSistema_data();
    void columnasSistema();
    void sinColumnasRechazado_data();
    void sinColumnasRechazado();
    void desbordamiento_data();
    void desbordamiento();
    void fuenteDeLaPrimeraLlamada();
    void cadaHojaIgual();
    void glifosEnSuSitio();
    void tresHojasPorCups();
    void fotoDeLasTablas();
};

void tst_ConfecBol::desplazamientos_data()
{
    // Offsets arrive as text in millimetres and become whole twips at 56.7 each. Text without a
    // leading number counts as 0, and whatever follows a number is ignored.
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("twips");
    QTest::newRow("2.5 mm") << "2.5" << 142; // 141.75
    QTest::newRow("-3 mm") << "-3" << -170;  // -170.1
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("no number") << "x" << 0;
    QTest::newRow("number then text") << " 1 mm" << 57; // 56.7
}

void tst_ConfecBol::desplazamientos()
{
    QFETCH(QString, texto);
    QFETCH(int, twips);
    for (const bool vertical : {false, true}) {
        Pedido p;
        // Round numbers for the corner, so the offset can be read off the result: the box stands
        // at (1000, 2000 - 780 = 1220), and "2.5" moves it to x = 858 or y = 1078. The other axis
        // must stay put.
        p.geo.MATRIZ_AP = {1000, 2000, 850, 3146};
        (vertical ? p.OFFSETY : p.offset) = texto;
        // Without Systema the bets grid is drawn alone, and its counterfoil outline is the first
        // box recorded.
        const QList<PrintCall> boxes = deTipo(dibuja(p), PrintCall::Box);
        QVERIFY(!boxes.isEmpty());
        // The offsets are taken off: a positive one moves the block left and up.
        QCOMPARE(boxes.front().at, QPointF(vertical ? 1000 : 1000 - twips, vertical ? 1220 - twips : 1220));
    }
}

void tst_ConfecBol::redondeos_data()
{
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("height");
    QTest::addColumn<int>("N");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("cw");
    QTest::addColumn<int>("rh");
    // Left, width and height are chosen so that the rounding lands on a half: 3003 / 6 = 500.5
    // gives 500, 3009 / 6 = 501.5 gives 502, and 2408 / 16 = 150.5 gives 150. A rounding that
    // takes halves upwards would fail the first, third and fifth rows.
    QTest::newRow("left 100.5") << 100.5f << 850.f << 3146.f << 6 << 100 << 142 << 197;
    QTest::newRow("left 101.5") << 101.5f << 850.f << 3146.f << 6 << 102 << 142 << 197;
    QTest::newRow("W 3003") << 735.f << 3003.f << 3146.f << 6 << 735 << 500 << 197;
    QTest::newRow("W 3009") << 735.f << 3009.f << 3146.f << 6 << 735 << 502 << 197;
    QTest::newRow("H 2408") << 735.f << 850.f << 2408.f << 6 << 735 << 142 << 150;
    // 850 / 5 = 170 exactly, against 850 / 6 = 141.67, rounded to 142, in the six-column rows.
    QTest::newRow("5 columns") << 735.f << 850.f << 3146.f << 5 << 735 << 170 << 197;
}

void tst_ConfecBol::redondeos()
{
    QFETCH(float, left);
    QFETCH(float, width);
    QFETCH(float, height);
    QFETCH(int, N);
    QFETCH(int, x);
    QFETCH(int, cw);
    QFETCH(int, rh);
    Pedido p;
    p.geo.MATRIZ_AP = {left, 1545, width, height};
    p.geo.BOLETO_AP.Left = 9000; // out of the counterfoil's way
    p.N = std::int16_t(N);
    const QList<PrintCall> calls = dibuja(p);
    // y is 1545 - 780. The outline uses the full rounded width and height, while the inner lines
    // are multiples of the rounded cell, so the two need not meet: sixteen rows of 197 make 3152
    // against a height of 3146.
    const double y = 765, W = redondo(width), H = redondo(height);
    QCOMPARE(deTipo(calls, PrintCall::Box).front().at, QPointF(x, y));
    QCOMPARE(deTipo(calls, PrintCall::Box).front().to, QPointF(x + W, y + H));
    // The counterfoil's column lines below the heading; its right edge is the outline.
    for (int c = 2; c <= N; ++c)
        QCOMPARE(hayLinea(calls, x + c * cw, y + rh, x + c * cw, y + 16 * rh, c == 2 ? 3 : 1), c < N);
    // Sixteen rows: the heading, closed by the heavy line, and fifteen matches. The check after
    // the loop makes sure there is no seventeenth line.
    for (int r = 1; r <= 16; ++r)
        QVERIFY2(hayLinea(calls, x, y + r * rh, x + W, y + r * rh, r == 1 ? 3 : 1),
                 qPrintable(QString::number(r)));
    QVERIFY(!hayLinea(calls, x, y + 17 * rh, x + W, y + 17 * rh, 1));
}

void tst_ConfecBol::lineaDieciseis_data()
{
    QTest::addColumn<bool>("condiciones");
    QTest::addColumn<float>("height");
    QTest::addColumn<int>("TTP");
    QTest::addColumn<int>("lineas");
    QTest::addColumn<int>("ultima");
    // Two slips close the conditions grid with a 16th line, which falls on the bottom
    // edge only when the height is a multiple of 16.
    QTest::newRow("conditions 3208, one slip") << true << 3208.f << 1 << 15 << 3000;
    QTest::newRow("conditions 3208, two slips") << true << 3208.f << 2 << 16 << 3200;
    QTest::newRow("conditions 3208, three slips") << true << 3208.f << 3 << 15 << 3000;
    QTest::newRow("conditions 3200, two slips") << true << 3200.f << 2 << 16 << 3200;
    QTest::newRow("bets 3208, one slip") << false << 3208.f << 1 << 16 << 3200;
    QTest::newRow("bets 3208, three slips") << false << 3208.f << 3 << 16 << 3200;
}

void tst_ConfecBol::lineaDieciseis()
{
    QFETCH(bool, condiciones);
    QFETCH(float, height);
    QFETCH(int, TTP);
    QFETCH(int, lineas);
    QFETCH(int, ultima);
    Pedido p;
    p.Systema = true;
    p.TTP = TTP;
    (condiciones ? p.geo.MATRIZ_RES : p.geo.MATRIZ_AP).Height = height;
    // Refers to the request's own box, whose height was changed just above, so x, y and W are
    // those of the grid under test.
    const CajaTwips &caja = condiciones ? p.geo.MATRIZ_RES : p.geo.MATRIZ_AP;
    const double x = caja.Left, y = caja.Top - p.geo.Shape3Top, W = caja.Width;
    const QList<PrintCall> calls = dibuja(p);
    // The counterfoil's row lines of the first slip.
    QList<double> filas;
    // A horizontal line that spans this counterfoil exactly. The limit on y keeps out the later
    // slips, which start 5613.3 twips lower, and the different x keeps out the ticket and the
    // other grid.
    for (const PrintCall &c : deTipo(calls, PrintCall::Line))
        if (igual(c.at.x(), x) && igual(c.to.x(), x + W) && c.at.y() == c.to.y() && c.at.y() < y + height + 1)
            filas.append(c.at.y() - y);
    // filas is in drawing order, so back() is the lowest line as long as the block draws its rows
    // from top to bottom.
    QCOMPARE(filas.size(), lineas);
    QCOMPARE(filas.back(), double(ultima));
    const QList<PrintCall> boxes = deTipo(calls, PrintCall::Box);
    // Looked up by its corner and not taken as the first box, because with Systema both grids
    // leave outlines in the recording. Its bottom must stay at the given height, wherever the last
    // row line falls.
    const auto marco =
        std::find_if(boxes.begin(), boxes.end(), [&](const PrintCall &c) { return c.at == QPointF(x, y); });
    QVERIFY(marco != boxes.end());
    QCOMPARE(marco->to.y(), y + height);
}

void tst_ConfecBol::copiasBajoLaPrimera_data()
{
    QTest::addColumn<bool>("Systema");
    QTest::addColumn<int>("TTP");
    QTest::newRow("both grids, three slips") << true << 3;
    QTest::newRow("bets grid, two slips") << false << 2;
    QTest::newRow("bets grid, three slips") << false << 3;
}

void tst_ConfecBol::copiasBajoLaPrimera()
{
    QFETCH(bool, Systema);
    QFETCH(int, TTP);
    // The single slip serves as the pattern. Both requests differ in TTP alone, so any other
    // difference in the drawings comes from the copying.
    Pedido uno = pedidoCompleto();
    uno.Systema = Systema;
    Pedido varias = uno;
    varias.TTP = TTP;
    const QList<PrintCall> primera = dibuja(uno);
    // Every element of copy k is its twin of copy 0, k x 5613.3 twips lower, at the same x.
    QStringList esperado;
    for (int k = 0; k < TTP; ++k)
        for (const PrintCall &c : primera)
            if (c.kind == PrintCall::Text || c.kind == PrintCall::Line || c.kind == PrintCall::Box) {
                PrintCall d = c;
                d.at.ry() = enCopia(c.at.y(), k);
                // A text has no second point, so its `to` stays at 0 on every copy; shifting it
                // would give a key that no recorded call has.
                d.to.ry() = c.kind == PrintCall::Text ? 0 : enCopia(c.to.y(), k);
                esperado.append(clave(d, 0));
            }
    QStringList obtenido = dibujo(dibuja(varias));
    // Guards against an empty or nearly empty pattern, with which the comparison would prove
    // nothing.
    QVERIFY(esperado.size() > 200);
    // Sorted because the order in which the block goes through the copies is not at issue here.
    // Repeated keys survive the sort, so a text drawn once too often or too seldom still shows.
    std::sort(esperado.begin(), esperado.end());
    std::sort(obtenido.begin(), obtenido.end());
    QCOMPARE(obtenido, esperado);
}

void tst_ConfecBol::soloPreparacion_data()
{
    // The values just outside 1 to 3, and a negative one. They raise no error: the printer's font
    // is prepared and nothing is drawn, unlike a wrong number of columns, which
    // sinColumnasRechazado expects to be refused.
    QTest::addColumn<int>("TTP");
    QTest::newRow("0") << 0;
    QTest::newRow("4") << 4;
    QTest::newRow("-1") << -1;
}

void tst_ConfecBol::soloPreparacion()
{
    QFETCH(int, TTP);
    Corrida c;
    Printer &pr = *c.printer;
    // Every attribute is set to the opposite of what the block leaves, so a pass means that the
    // block changed it. The size is the exception: 12 has to be still there afterwards, since it
    // is set only when a grid is drawn.
    pr.setFontBold(true);
    pr.setFontItalic(true);
    pr.setFontUnderline(true);
    pr.setFontStrikethru(true);
    pr.setFontTransparent(false);
    pr.setFontSize(12);
    BloqueBoleto bloque(pr, pedidoCompleto().foto, geometriaPorDefecto(), "5", "3", false);
    bloque.ConfecBol(true, TTP, QStringLiteral("C"), 6);
    QVERIFY(c.rec->calls.isEmpty());
    QVERIFY(!pr.fontBold());
    QVERIFY(!pr.fontItalic());
    QVERIFY(!pr.fontUnderline());
    QVERIFY(!pr.fontStrikethru());
    QVERIFY(pr.fontTransparent());
    QCOMPARE(qRound(pr.fontSize()), 12);
}

void tst_ConfecBol::hojaDePruebaDejaLaTransparencia()
{
    // The last constructor argument is `hojaprueba`. With it off, soloPreparacion sees
    // transparency forced on; with it on, the printer's own setting must survive and reach every
    // text, so both settings are tried.
    for (const bool transparente : {false, true}) {
        Corrida c;
        c.printer->setFontTransparent(transparente);
        BloqueBoleto bloque(*c.printer, pedidoCompleto().foto, geometriaPorDefecto(), "5", "3", true);
        bloque.ConfecBol(true, 1, QStringLiteral("C"), 6);
        QCOMPARE(c.printer->fontTransparent(), transparente);
        const QList<PrintCall> texts = c.rec->callsOf(PrintCall::Glyphs);
        QVERIFY(!texts.isEmpty());
        QVERIFY(std::all_of(texts.begin(), texts.end(),
                            [&](const PrintCall &t) { return t.transparent == transparente; }));
        // The common end of the block: bold off, the bets grid's size, a thin pen.
        QVERIFY(!c.printer->fontBold());
        QCOMPARE(c.printer->drawWidth(), 1);
    }
}

void tst_ConfecBol::boletoDeOtroTamano()
{
    Pedido p;
    p.Systema = true;
    // Both ticket boxes get sizes unlike their counterfoils'. From the bets ticket only the width
    // of 1500.5 is to have an effect, not the height of 5000; from the conditions ticket neither
    // the 2000 nor the 1000.
    p.geo.BOLETO_AP = {3690, 1575, 1500.5f, 5000};
    p.geo.BOLETO_RES = {4680, 1590, 2000, 1000};
    const QList<PrintCall> calls = dibuja(p);
    const double xB = 3690, yB = 795, WB = 1500.5, cw = 142, rh = 197, W = 850;
    // The ticket's outline and row lines follow its own width, unrounded; its height
    // and columns are the counterfoil's.
    QVERIFY(std::any_of(calls.begin(), calls.end(), [&](const PrintCall &c) {
        return c.kind == PrintCall::Box && c.at == QPointF(xB, yB) && c.to == QPointF(xB + WB, yB + 3146);
    }));
    for (int r = 1; r <= 16; ++r)
        QVERIFY(hayLinea(calls, xB, yB + r * rh, xB + WB, yB + r * rh, r == 1 ? 3 : 1));
    // Runs up to column 6, one further than on the counterfoil: the ticket is wider than its
    // columns, so the line at 6 x 142 = 852 is not its outline and has to be drawn.
    for (int c = 2; c <= 6; ++c)
        QVERIFY2(hayLinea(calls, xB + c * cw, yB + rh, xB + c * cw, yB + 16 * rh, c == 2 ? 3 : 1),
                 qPrintable(QString::number(c)));
    // "APUESTAS" centred over the counterfoil's width, left of the ticket's centre.
    const double w = ancho(QStringLiteral("APUESTAS"), 7, true);
    const double dy = redondo((rh - alto(7, true)) / 2);
    QVERIFY(hayTexto(calls, QStringLiteral("APUESTAS"), xB + (W - w) / 2, yB + dy));
    // Makes sure that the two centres really differ in this setup, by (1500.5 - 850) / 2 = 325.25
    // twips; otherwise the check above could not tell which width was used.
    QVERIFY(xB + (W - w) / 2 < xB + (WB - w) / 2);
    // The conditions ticket keeps the counterfoil's size whatever its own box.
    QVERIFY(std::any_of(calls.begin(), calls.end(), [&](const PrintCall &c) {
        return c.kind == PrintCall::Box && c.at == QPointF(4680, 810) &&
               c.to == QPointF(4680 + 709, 810 + 3146);
    }));
}

void tst_ConfecBol::cajaEnCentimetros()
{
    // The design keeps centimetres of 1440 / 2.54 twips: a box placed at 7000 twips
    // reads 7000, not 7000 x 567 / 566.9.
    participation::MarcoCm cm;
    // Narrowed to float as the design stores it: 7000 twips are about 12.347 cm. The small loss
    // has to disappear again when the block rounds to whole twips.
    cm.Left = float(7000 / TwipsPorCmVentana);
    cm.Top = float(2000 / TwipsPorCmVentana);
    cm.Width = float(850 / TwipsPorCmVentana);
    cm.Height = float(3146 / TwipsPorCmVentana);
    Pedido p;
    p.geo.MATRIZ_AP = cajaTwips(cm);
    // Nothing is taken off the top, so the y printed is the box's own 2000.
    p.geo.Shape3Top = 0;
    const PrintCall box = deTipo(dibuja(p), PrintCall::Box).front();
    QCOMPARE(box.at, QPointF(7000, 2000));
    QCOMPARE(box.to, QPointF(7850, 5146));
}

void tst_ConfecBol::marcasDeCondiciones_data()
{
    QTest::addColumn<QList<int>>("casillas");
    QTest::addColumn<int>("TTP");
    QTest::addColumn<int>("marcas");
    QTest::addColumn<int>("fila");    // of the only box, 1 to 15
    QTest::addColumn<int>("columna"); // 2 V, 3 X, 4 2
    // Each ticked box prints an "X" on the counterfoil and on the ticket of every slip: one box on
    // three slips makes 6, on two slips 4, and all 45 on three slips 270. Index 72 is count 7 with
    // sign 2, which lands in row 7 + 1 = 8 and column 2 + 1 = 3.
    QTest::newRow("none") << QList<int>{} << 1 << 0 << 0 << 0;
    QTest::newRow("only count 0, V") << QList<int>{1} << 3 << 6 << 1 << 2;
    QTest::newRow("only count 14, 2") << QList<int>{143} << 3 << 6 << 15 << 4;
    QTest::newRow("only count 7, X") << QList<int>{72} << 2 << 4 << 8 << 3;
    QList<int> todas;
    for (int n = 0; n <= korvad::kPoolMatches; ++n)
        for (int g = 1; g <= 3; ++g)
            todas.append(10 * n + g);
    QTest::newRow("all 45, three slips") << todas << 3 << 270 << 0 << 0;
}

void tst_ConfecBol::marcasDeCondiciones()
{
    QFETCH(QList<int>, casillas);
    QFETCH(int, TTP);
    QFETCH(int, marcas);
    QFETCH(int, fila);
    QFETCH(int, columna);
    Pedido p;
    p.Systema = true;
    p.TTP = TTP;
    for (int i : casillas)
        p.foto.TablaCondiciones[std::size_t(i)] = true;
    const QList<PrintCall> calls = dibuja(p);
    // The conditions grid has five columns, two for the label and three for the signs: 709 / 5 =
    // 141.8, rounded to 142, by chance the same as a bets column of 850 / 6.
    const double rh = 197, cw = 142, h = alto(6, false);
    const double dy = redondo((rh - h) / 2);
    // The headings stand in row 0; every other "X" of the grid is a mark.
    QList<PrintCall> xs = textos(calls, QStringLiteral("X"), true);
    // The "X" heading is the same character in the same size as a mark, so it is recognised by its
    // height on the page: row 0 of the counterfoil at 765 or of the ticket at 810, on any of the
    // slips.
    const qsizetype cabeceras = std::count_if(xs.begin(), xs.end(), [&](const PrintCall &c) {
        for (int k = 0; k < TTP; ++k)
            if (igual(c.at.y(), enCopia(765 + dy, k)) || igual(c.at.y(), enCopia(810 + dy, k)))
                return true;
        return false;
    });
    QCOMPARE(cabeceras, qsizetype(2 * TTP));
    QCOMPARE(xs.size() - cabeceras, qsizetype(marcas));
    if (fila == 0)
        return;
    // The gap and the row offset are added first and rounded together, as the block does it; x
    // keeps its fraction.
    const double yr = redondo((rh - h) / 2 + fila * rh);
    const double dx = (cw - ancho(QStringLiteral("X"), 6, false)) / 2;
    for (int k = 0; k < TTP; ++k) {
        QVERIFY(hayTexto(calls, QStringLiteral("X"), 1665 + columna * cw + dx, enCopia(765 + yr, k)));
        QVERIFY(hayTexto(calls, QStringLiteral("X"), 4680 + columna * cw + dx, enCopia(810 + yr, k)));
    }
    // The grid and its headings stand whatever is ticked; nothing without Systema.
    QCOMPARE(textos(calls, QStringLiteral("V"), true).size(), qsizetype(2 * TTP));
    p.Systema = false;
    // Without this the loop below would also pass on a drawing with no text at all.
    QVERIFY(deTipo(dibuja(p), PrintCall::Text).size() > 0);
    for (const PrintCall &c : deTipo(dibuja(p), PrintCall::Text))
        QVERIFY(!deCondiciones(c));
}

void tst_ConfecBol::paresConEquipos_data()
{
    QTest::addColumn<int>("N");
    QTest::newRow("system, 6 columns") << 6;
    QTest::newRow("simple, 5 columns") << 5;
}

void tst_ConfecBol::paresConEquipos()
{
    QFETCH(int, N);
    Pedido p;
    p.TTP = 3;
    p.N = std::int16_t(N);
    // A width with a half, so that a ticket edge rounded on the way would show in every position
    // counted from it.
    p.geo.BOLETO_AP.Width = 2550.5f;
    p.foto.MostrarEquipos = 1;
    p.foto.TablaPronosticos[41] = p.foto.TablaPronosticos[43] = true; // match 4: "1" and "2"
    // Index 3 is match 4, the one with signs. Index 4 is match 5, which has teams but no sign, and
    // its names must not be printed.
    p.foto.EmparejamientosJornada[3] = {QStringLiteral("Real Betis"), QStringLiteral("Sevilla")};
    p.foto.EmparejamientosJornada[4] = {QStringLiteral("Otro"), QStringLiteral("Equipo")};
    const QList<PrintCall> calls = dibuja(p);
    // The column is 142 twips wide with six columns and 170 with five. Match 4 is row 4, because
    // the heading takes row 0.
    const double cw = redondo(850.0 / N), rh = 197, xM = 735, yM = 765, xB = 3690, yB = 795, WB = 2550.5;
    const double yr = redondo((rh - alto(7, true)) / 2 + 4 * rh);
    const double d1 = (cw - ancho("1", 7, true)) / 2, d2 = (cw - ancho("2", 7, true)) / 2;
    for (int k = 0; k < 3; ++k) {
        // The counterfoil's "1" in column 2 and "2" in column 4.
        QVERIFY(hayTexto(calls, "1", xM + 2 * cw + d1, enCopia(yM + yr, k)));
        QVERIFY(hayTexto(calls, "2", xM + 4 * cw + d2, enCopia(yM + yr, k)));
        // On the ticket the signs count from its right edge.
        QVERIFY(hayTexto(calls, "1", xB + WB - (N - 2) * cw + d1, enCopia(yB + yr, k)));
        QVERIFY(hayTexto(calls, "2", xB + WB - (N - 4) * cw + d2, enCopia(yB + yr, k)));
        // The pair once for each ticked sign, at the same place.
        QCOMPARE(cuentaTexto(calls, "Real Betis", xB + 2 * cw + cw / 2, enCopia(yB + yr, k)), 2);
        QCOMPARE(cuentaTexto(calls, "-  Sevilla", xB + WB / 2 - cw, enCopia(yB + yr, k)), 2);
        // Two heavy lines over the full height frame the team column.
        QVERIFY(hayLinea(calls, xB + 2 * cw, enCopia(yB, k), xB + 2 * cw, enCopia(yB + 3146, k), 3));
        const double derecha = xB + WB - (N - 2) * cw;
        QVERIFY(hayLinea(calls, derecha, enCopia(yB, k), derecha, enCopia(yB + 3146, k), 3));
    }
    // A match without a ticked sign shows no teams; the ticket is headed by the teams.
    QCOMPARE(textos(calls, "Otro", false).size(), qsizetype(0));
    // Two signs on three slips make 6. "APUESTAS" is found 3 times and not 6, since with teams
    // shown the ticket's heading gives way to "P A R T I D O S" and the counterfoil alone keeps
    // it.
    QCOMPARE(textos(calls, "Real Betis", false).size(), qsizetype(6));
    QCOMPARE(textos(calls, "APUESTAS", false).size(), qsizetype(3));
    const QList<PrintCall> partidos = textos(calls, "P A R T I D O S", false);
    QCOMPARE(partidos.size(), qsizetype(3));
    const double dx = (WB - 2 * cw + 1 - ancho("P A R T I D O S", 7, true)) / 2;
    QCOMPARE(partidos.front().at.x(), double(float(xB + dx)));
}

void tst_ConfecBol::sinSignosNiEquipos()
{
    for (const std::int16_t equipos : {std::int16_t(0), std::int16_t(1)}) {
        Pedido p;
        p.foto.MostrarEquipos = equipos;
        // Match 1 has teams but no sign, so its names must stay out even when teams are shown;
        // what changes then is the ticket's heading. Comparing the complete list of texts, 2
        // headings and 30 labels, also catches anything printed in excess.
        p.foto.EmparejamientosJornada[0] = {QStringLiteral("Local"), QStringLiteral("Visitante")};
        const QList<PrintCall> calls = dibuja(p);
        QStringList vistos;
        for (const PrintCall &c : deTipo(calls, PrintCall::Text))
            vistos.append(c.text);
        QStringList esperado = {"APUESTAS", "APUESTAS"};
        if (equipos)
            esperado = {"APUESTAS", "P A R T I D O S"};
        for (int r = 1; r <= 15; ++r)
            esperado << QString::number(r) + "º" << QString::number(r) + "º";
        std::sort(vistos.begin(), vistos.end());
        std::sort(esperado.begin(), esperado.end());
        QCOMPARE(vistos, esperado);
    }
}

void tst_ConfecBol::marcasDeSistema_data()
{
    QTest::addColumn<int>("N");
    QTest::addColumn<int>("equipos");
    QTest::addColumn<QList<int>>("partidos");
    QTest::addColumn<int>("marcas");
    // The system mark needs six columns, as it stands in the sixth, and it needs no ticked sign.
    // Fourteen matches on counterfoil and ticket give 28; with five columns there is no place for
    // it and none is printed.
    QTest::newRow("6 columns, all 14, no sign")
        << 6 << 0 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14} << 28;
    QTest::newRow("5 columns, all 14")
        << 5 << 0 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14} << 0;
    QTest::newRow("6 columns, match 14") << 6 << 0 << QList<int>{14} << 2;
    QTest::newRow("6 columns, match 14, teams") << 6 << 1 << QList<int>{14} << 2;
}

void tst_ConfecBol::marcasDeSistema()
{
    QFETCH(int, N);
    QFETCH(int, equipos);
    QFETCH(QList<int>, partidos);
    QFETCH(int, marcas);
    Pedido p;
    p.N = std::int16_t(N);
    p.foto.MostrarEquipos = std::int16_t(equipos);
    p.geo.BOLETO_AP.Width = 2550;
    for (int m : partidos)
        p.foto.PartidosSistema[std::size_t(m)] = true;
    const QList<PrintCall> calls = dibuja(p);
    const QList<PrintCall> stars = textos(calls, "*", false);
    QCOMPARE(stars.size(), qsizetype(marcas));
    // The positions below are those of match 14 alone, so the rows with all matches or none stop
    // at the count.
    if (marcas != 2)
        return;
    const double cw = 142, rh = 197, xB = 3690, WB = 2550;
    const double yr = redondo((rh - alto(7, true)) / 2 + 14 * rh);
    const double dx = (cw - ancho("*", 7, true)) / 2;
    QVERIFY(hayTexto(calls, "*", 735 + 5 * cw + dx, 765 + yr));
    // With teams the last column is counted from the ticket's right edge, 3690 + 2550 - 142 =
    // 6098; without them from the left, 3690 + 5 x 142 = 4400.
    QVERIFY(hayTexto(calls, "*", (equipos ? xB + WB - cw : xB + 5 * cw) + dx, 795 + yr));
}

void tst_ConfecBol::equiposSoloConUno_data()
{
    QTest::addColumn<int>("MostrarEquipos");
    QTest::addColumn<bool>("comoCero");
    // Teams are shown for exactly 1. Other values, such as a 2 read from a composition file, must
    // give the same drawing as 0 and not be taken as "true".
    QTest::newRow("0") << 0 << true;
    QTest::newRow("1") << 1 << false;
    QTest::newRow("2 from a file") << 2 << true;
    QTest::newRow("-1") << -1 << true;
}

void tst_ConfecBol::equiposSoloConUno()
{
    QFETCH(int, MostrarEquipos);
    QFETCH(bool, comoCero);
    Pedido p = pedidoCompleto();
    p.foto.MostrarEquipos = 0;
    // The drawing with 0 is the yardstick. The request has teams and signs in every match, so
    // showing them is bound to change it.
    const QStringList sinEquipos = dibujo(dibuja(p));
    p.foto.MostrarEquipos = std::int16_t(MostrarEquipos);
    const QStringList obtenido = dibujo(dibuja(p));
    QCOMPARE(obtenido == sinEquipos, comoCero);
}

void tst_ConfecBol::etiquetasDeFila_data()
{
    QTest::addColumn<bool>("condiciones");
    QTest::newRow("bets: 1º to 15º") << false;
    QTest::newRow("conditions: 0 to 14") << true;
}

void tst_ConfecBol::etiquetasDeFila()
{
    QFETCH(bool, condiciones);
    Pedido p;
    p.Systema = condiciones;
    const double puntos = condiciones ? 6 : 7;
    const CajaTwips M = condiciones ? p.geo.MATRIZ_RES : p.geo.MATRIZ_AP;
    const CajaTwips B = condiciones ? p.geo.BOLETO_RES : p.geo.BOLETO_AP;
    const double cw = condiciones ? 142 : 142, rh = 197;
    const QList<PrintCall> calls = dibuja(p);
    // All labels start from the place where "15" would be centred over the two label columns. The
    // ordinal sign is not counted in, so "15º" extends further to the right than a centred text
    // would.
    const double dx = (2 * cw - ancho("15", puntos, !condiciones)) / 2;
    const double corrimiento = redondo(ancho("1", puntos, !condiciones) + 2);
    for (int r = 1; r <= 15; ++r) {
        const QString texto = condiciones ? QString::number(r - 1) : QString::number(r) + "º";
        // One-digit labels start a digit's width further right than two-digit ones.
        const double x = dx + (texto.size() == (condiciones ? 1 : 2) ? corrimiento : 2);
        const double yr = redondo((rh - alto(puntos, !condiciones)) / 2 + r * rh);
        QVERIFY2(hayTexto(calls, texto, M.Left + x, M.Top - 780 + yr), qPrintable(texto));
        QVERIFY2(hayTexto(calls, texto, B.Left + x, B.Top - 780 + yr), qPrintable(texto));
    }
}

void tst_ConfecBol::columnasSistema_data()
{
    QTest::addColumn<int>("sistema");
    QTest::addColumn<int>("columnas");
    // No system chosen (-1) and the simple one (0) use five columns; 1 to 4 use six, the last for
    // the system mark.
    QTest::newRow("none") << -1 << 5;
    QTest::newRow("Simple") << 0 << 5;
    QTest::newRow("Condicionado") << 1 << 6;
    QTest::newRow("Reducido") << 2 << 6;
    QTest::newRow("Mixto") << 3 << 6;
    QTest::newRow("Personalizado..") << 4 << 6;
}

void tst_ConfecBol::columnasSistema()
{
    QFETCH(int, sistema);
    QFETCH(int, columnas);
    QCOMPARE(int(ColumnasSistema(std::int16_t(sistema))), columnas);
    Module1 modulo;
    ComposicionArchivo composicion;
    composicion.ajustes.sistema = std::int16_t(sistema);
    // One match marked for the system, so the drawing shows whether the sixth column exists: "*"
    // appears twice, on counterfoil and ticket, or not at all.
    modulo.PartidosSistema[3] = true;
    const FotoQuiniela foto = tomaFotoQuiniela(modulo, composicion);
    QCOMPARE(int(foto.NumColumnsAP), columnas);
    // A custom system prints like any other: six columns, the system mark in the last.
    Pedido p;
    p.foto = foto;
    p.N = foto.NumColumnsAP;
    QCOMPARE(textos(dibuja(p), "*", false).size(), qsizetype(columnas == 6 ? 2 : 0));
}

void tst_ConfecBol::sinColumnasRechazado_data()
{
    QTest::addColumn<int>("N");
    QTest::addColumn<bool>("Systema");
    // The column width is the grid's width divided by N, so 0 has no result and a negative N no
    // sense; both are refused with an error, whether or not the conditions grid is asked for.
    QTest::newRow("0, both grids") << 0 << true;
    QTest::newRow("0, bets only") << 0 << false;
    QTest::newRow("-1") << -1 << true;
}

void tst_ConfecBol::sinColumnasRechazado()
{
    QFETCH(int, N);
    QFETCH(bool, Systema);
    Corrida c;
    // Set against what the block's preparation leaves (bold off, transparent on), so the checks at
    // the end would show if it had started before refusing.
    c.printer->setFontBold(true);
    c.printer->setFontTransparent(false);
    BloqueBoleto bloque(*c.printer, pedidoCompleto().foto, geometriaPorDefecto(), "5", "3", false);
    QCOMPARE(
        testsupport::errorOf([&] { bloque.ConfecBol(Systema, 3, QStringLiteral("C"), std::int16_t(N)); }),
        platform::err::InvalidProcedureCall);
    // Refused before anything: no half grid on the page, the printer as it was.
    QVERIFY(c.rec->calls.isEmpty());
    QVERIFY(c.printer->fontBold());
    QVERIFY(!c.printer->fontTransparent());
}

void tst_ConfecBol::desbordamiento_data()
{
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("width");
    // A signed 32-bit whole number ends at 2147483647. In the first row the left edge alone is
    // beyond it; in the second both values fit, but their sum, 2.2e9, does not, so the right edge
    // needs its own check.
    QTest::newRow("left beyond 32 bits") << 3e9f << 850.f;
    QTest::newRow("right edge beyond 32 bits") << 2.1e9f << 1e8f;
}

void tst_ConfecBol::desbordamiento()
{
    QFETCH(float, left);
    QFETCH(float, width);
    Pedido p;
    p.geo.MATRIZ_AP.Left = left;
    p.geo.MATRIZ_AP.Width = width;
    QCOMPARE(testsupport::errorOf([&] { dibuja(p); }), platform::err::Overflow);
}

void tst_ConfecBol::fuenteDeLaPrimeraLlamada()
{
    // The run prints its texts in other fonts between sheets; the block stays the same.
    Corrida c;
    BloqueBoleto bloque(*c.printer, pedidoCompleto().foto, geometriaPorDefecto(), "5", "3", false);
    bloque.ConfecBol(true, 3, QStringLiteral("C"), 6);
    const QStringList primera = dibujo(comoTextos(c.rec->calls));
    // Cleared so that the second drawing is compared on its own. The same block object is used
    // again: what is tested is that it keeps the font name it found on its first call, not the one
    // on the printer now.
    c.rec->calls.clear();
    c.printer->setFontName(QStringLiteral("Times New Roman"));
    c.printer->setFontSize(20);
    bloque.ConfecBol(true, 3, QStringLiteral("C"), 6);
    QCOMPARE(dibujo(comoTextos(c.rec->calls)), primera);
    // Font names are not part of the keys compared above, so they are checked here.
    for (const PrintCall &t : c.rec->callsOf(PrintCall::Glyphs))
        QCOMPARE(t.fontName, kFuente);
}

void tst_ConfecBol::cadaHojaIgual()
{
    // The block is laid out once and sent again on the later sheets: each page gets the
    // same calls in the same order, whatever the run printed between them.
    Corrida c;
    BloqueBoleto bloque(*c.printer, pedidoCompleto().foto, geometriaPorDefecto(), "5", "3", false);
    QList<QStringList> hojas;
    QList<QList<QPointF>> glifos;
    for (int h = 0; h < 4; ++h) {
        // The recording grows over all the sheets, so this sheet's calls are those from here on.
        // They are cut out before the number is printed below, which would otherwise count as part
        // of the block.
        const qsizetype desde = c.rec->calls.size();
        bloque.ConfecBol(true, 3, QStringLiteral("C"), 6);
        const QList<PrintCall> hoja = c.rec->calls.mid(desde);
        hojas.append(dibujo(comoTextos(hoja)));
        // Glyph positions are not part of the keys from dibujo(), so they are gathered apart, in
        // drawing order, and compared as well.
        QList<QPointF> sitios;
        for (const PrintCall &g : hoja)
            if (g.kind == PrintCall::Glyphs)
                sitios += g.positions;
        glifos.append(sitios);
        QVERIFY(std::all_of(hoja.begin(), hoja.end(), [&](const PrintCall &k) { return k.page == h + 1; }));
        // Leaves the printer in another font, size and position before each next sheet; the
        // position also changes from sheet to sheet. A block that leaned on what it finds there
        // would differ from the first one.
        c.printer->setFontName(QStringLiteral("Times New Roman"));
        c.printer->setFontSize(20);
        c.printer->setCurrentX(100 * h);
        c.printer->print(QStringLiteral("Nº %1").arg(h));
        c.printer->newPage();
    }
    QVERIFY(!hojas.front().isEmpty());
    for (int h = 1; h < 4; ++h) {
        QCOMPARE(hojas[h], hojas.front());
        QCOMPARE(glifos[h], glifos.front());
    }
}

void tst_ConfecBol::fotoDeLasTablas()
{
    Module1 modulo;
    ComposicionArchivo composicion;
    // One entry from the end of each table, to catch a copy that stops short: 152 is the "X" of
    // match 15, 143 the "2" for count 14, and teams index 14 belongs to match 15. Index 15 is read
    // further down and must be empty.
    modulo.TablaPronosticos[152] = true;
    modulo.PartidosSistema[14] = true;
    modulo.TablaCondiciones[143] = true;
    composicion.MostrarEquipos = 1;
    composicion.EmparejamientosJornada[14] = {QStringLiteral("Osasuna"), QStringLiteral("Girona")};
    composicion.ajustes.TablaDeCond = true;
    composicion.ajustes.sistema = 2;
    const FotoQuiniela foto = tomaFotoQuiniela(modulo, composicion);
    QCOMPARE(foto.TablaPronosticos, modulo.TablaPronosticos);
    QCOMPARE(foto.PartidosSistema, modulo.PartidosSistema);
    QCOMPARE(foto.TablaCondiciones, modulo.TablaCondiciones);
    QCOMPARE(foto.MostrarEquipos, std::int16_t(1));
    QCOMPARE(foto.EmparejamientosJornada[14].Local, QStringLiteral("Osasuna"));
    QCOMPARE(foto.EmparejamientosJornada[15].Local, QString());
    QVERIFY(foto.TablaDeCond);
    QCOMPARE(foto.sistema, std::int16_t(2));
    QCOMPARE(foto.NumColumnsAP, std::int16_t(6));
    // A snapshot: later changes to the tables do not reach it.
    modulo.TablaPronosticos[152] = false;
    // Holds if the snapshot has its own copy of the table. A run can then go on printing the same
    // bet while the composition is being changed.
    QVERIFY(foto.TablaPronosticos[152]);
}

void tst_ConfecBol::glifosEnSuSitio()
{
    // Each character where the text's own layout puts it, on the text's line.
    Corrida c;
    Pedido p = pedidoCompleto();
    BloqueBoleto bloque(*c.printer, p.foto, p.geo, p.offset, p.OFFSETY, false);
    bloque.ConfecBol(true, 1, QStringLiteral("C"), 6);
    const QList<PrintCall> runs = c.rec->callsOf(PrintCall::Glyphs);
    QVERIFY(!runs.isEmpty());
    // The block sends every text as glyph runs, so none may come out as a plain Text call.
    QVERIFY(c.rec->callsOf(PrintCall::Text).isEmpty());
    QStringList vistos;
    for (const PrintCall &r : runs) {
        vistos.append(r.text);
        QCOMPARE(r.positions.size(), r.text.size());
        // Measures in the run's own size and weight, because a drawing mixes the 6 point texts
        // with the bold 7 point ones.
        Printer medida(std::make_unique<RecordingBackend>());
        medida.setFontName(kFuente);
        medida.setFontSize(r.fontSize);
        medida.setFontBold(r.bold);
        // Glyph i has to stand where the first i characters end. For "12º" the "2" is one "1" to
        // the right of the start, and the "º" is the width of "12" from it.
        for (qsizetype i = 1; i < r.text.size(); ++i) {
            QCOMPARE(r.positions[i].y(), r.positions[0].y());
            QVERIFY2(igual(r.positions[i].x() - r.positions[0].x(), medida.textWidth(r.text.left(i))),
                     qPrintable(r.text));
        }
    }
    // One text of each sort, so that a whole group missing from the runs does not go unnoticed:
    // both headings, a match label, a home and an away team, and a conditions label.
    for (const char *t : {"APUESTAS", "P A R T I D O S", "12º", "Casa 12", "-  Fuera 12", "14"})
        QVERIFY2(vistos.contains(QString::fromUtf8(t)), t);
}

namespace {

struct Palabra {
    QString texto;
    double x = 0, y = 0; // points from the page's top-left
};

// The words of one page with their places, as pdftotext lays them out.
QList<Palabra> palabras(const QString &pdf, int pagina)
{
    const QString n = QString::number(pagina);
    // The page number, counted from 1, is given as both first and last page, and "-" sends the
    // result to standard output. The tool splits at spaces, so a text of several words comes back
    // as several entries.
    const QString html = testsupport::runTool("pdftotext", {"-bbox", "-f", n, "-l", n, pdf, "-"});
    static const QRegularExpression re(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    QList<Palabra> out;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The text is the third capture but the first field of Palabra; the places are the left
        // and top edges of the word.
        out.append({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return out;
}

} // namespace

void tst_ConfecBol::tresHojasPorCups()
{
    // A pools run's sheet loop: three sheets, the last with two slips, through CUPS.
    if (!testsupport::cupsPdfQueueReachable())
        QSKIP(testsupport::noCupsPdfQueue);
    // The process number in the name tells this run's file from those of other runs in the same
    // queue. The time is taken before anything is printed, since waitForCupsPdf is given both to
    // find the file.
    const QString docName = QStringLiteral("tst_ConfecBol_%1").arg(QCoreApplication::applicationPid());
    const QDateTime since = QDateTime::currentDateTime();
    auto backend = std::make_unique<platform::CupsBackend>(testsupport::cupsPdfQueue);
    backend->setDocName(docName);
    Printer printer(std::move(backend));
    printer.setFontName(kFuente);
    Pedido p = pedidoCompleto();
    // Without teams both parts of the slip are headed "APUESTAS", which gives the two per slip
    // counted below, and the signs stay close to their labels on the ticket too. The geometry goes
    // back to the default because pedidoCompleto widens the ticket.
    p.foto.MostrarEquipos = 0;
    p.geo = geometriaPorDefecto();
    const QString signos[] = {"1", "X", "2"};
    BloqueBoleto bloque(printer, p.foto, p.geo, "5", "3", false);
    for (int hoja = 1; hoja <= 3; ++hoja) {
        bloque.ConfecBol(true, hoja < 3 ? 3 : 2, QStringLiteral("C"), 6);
        // A new page between sheets only; one more after the last would break the count of 3
        // pages.
        if (hoja < 3)
            printer.newPage();
    }
    printer.endDoc();
    const QString pdf = testsupport::waitForCupsPdf(docName, since);
    QVERIFY2(!pdf.isEmpty(), "cups-pdf wrote no file for the job");
    QCOMPARE(testsupport::pdfPageCount(pdf), 3);

    for (int pagina = 1; pagina <= 3; ++pagina) {
        const QList<Palabra> todas = palabras(pdf, pagina);
        QVERIFY(!todas.isEmpty());
        // The slips lie 99 mm (280.665 points) apart.
        auto papeleta = [](const Palabra &w) { return int(w.y / 280.665); };
        for (int k = 0; k < 3; ++k) {
            QList<Palabra> enPapeleta;
            for (const Palabra &w : todas)
                if (papeleta(w) == k)
                    enPapeleta.append(w);
            const QString donde = QStringLiteral("page %1, slip %2").arg(pagina).arg(k + 1);
            // The last sheet was asked for two slips, so its third band has to be blank.
            if (pagina == 3 && k == 2) {
                QVERIFY2(enPapeleta.isEmpty(), qPrintable(donde));
                continue;
            }
            auto cuantas = [&](const QString &t) {
                return std::count_if(enPapeleta.begin(), enPapeleta.end(),
                                     [&](const Palabra &w) { return w.texto == t; });
            };
            QVERIFY2(cuantas("APUESTAS") == 2, qPrintable(donde));
            QVERIFY2(cuantas("V") == 2, qPrintable(donde));
            for (int m = 1; m <= 15; ++m) {
                const QString etiqueta = QString::number(m) + "º";
                int vistas = 0;
                for (const Palabra &e : enPapeleta) {
                    if (e.texto != etiqueta)
                        continue;
                    // pedidoCompleto ticks sign 1 + m % 3, which is signos[m % 3] counted from 0:
                    // match 3 has "1", match 4 "X", match 5 "2". Match 4 has the other two as
                    // well, and the "X" is the one looked for.
                    ++vistas;
                    // The ticked sign on the label's line, within the bets grid.
                    const QString &signo = signos[m % 3];
                    // Rows are 197 twips, 9.85 points, apart, so a difference under 1 point means
                    // the same row. The 36 points to the right take in the sign columns and end
                    // before the conditions grid, which begins 46.5 points from the left edge of
                    // the bets grid.
                    QVERIFY2(std::any_of(enPapeleta.begin(), enPapeleta.end(),
                                         [&](const Palabra &w) {
                                             return w.texto == signo && std::abs(w.y - e.y) < 1 &&
                                                    w.x > e.x && w.x < e.x + 36;
                                         }),
                             qPrintable(donde + ", " + etiqueta));
                }
                // One label on the counterfoil and one on the ticket. It also keeps the loop above
                // from passing without having found a label to check.
                QVERIFY2(vistas == 2, qPrintable(donde + ", " + etiqueta));
            }
        }
    }
    // The first page as a person sees it, beside the test's working folder.
    const QString png = QDir::current().filePath(QStringLiteral("tst_ConfecBol_hoja1"));
    // With -singlefile the tool adds just ".png" to the name it is given, with no page number,
    // which is why `png` has no ending and the next line adds it.
    testsupport::runTool("pdftoppm", {"-png", "-r", "100", "-f", "1", "-l", "1", "-singlefile", pdf, png});
    QImage hoja(png + ".png");
    QVERIFY(!hoja.isNull());
    // After a failure the PDF stays where it is, to be looked at; the picture stays in either
    // case.
    if (!QTest::currentTestFailed())
        QFile::remove(pdf);
}

// Supplies main() with the application object that fonts and images need. The class is declared in
// this .cpp with Q_OBJECT, so the moc output has to be included after it.
QTEST_MAIN(tst_ConfecBol)
#include "tst_ConfecBol.moc"
