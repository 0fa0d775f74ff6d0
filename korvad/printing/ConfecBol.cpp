/*
 * Prints the betting block of a sheet: a bets grid and, for a conditioned system, a conditions
 * grid, both as counterfoil and ticket. ConfecBol first tries to replay the recorded output of an
 * equal call; failing that it records dibuja, which prepares the font and runs condiciones, when
 * asked for, and then apuestas. Those two derive row and column pitches in whole twips, centre
 * texts by ancho and alto, and send their output through escribe, linea and marco. Measures and
 * recordings last as long as the object, so they rely on the bet, boxes, offsets and font name
 * staying those of the first call.
 */
#include "korvad/printing/ConfecBol.h"

#include "korvad/files/composicion_archivo.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/printer.h"

#include <utility>

namespace korvad {

namespace numfmt = platform::numfmt;
using platform::err::InvalidProcedureCall;
using platform::err::Overflow;

namespace {

// The slip pitch on the sheet, 99 mm: copy k lies k times this lower.
constexpr double kPasoPapeleta = 5613.3;

// Positions are whole twips of 32 bits; a sum or a product beyond them is an overflow,
// not a wrapped position.
std::int32_t suma(std::int32_t a, std::int32_t b)
{
    std::int32_t r = 0;
    // The builtin returns true when the exact sum does not fit 32 bits, so 2147483647 + 1 raises.
    // A plain signed addition would be undefined behaviour there and could not be tested
    // afterwards.
    if (__builtin_add_overflow(a, b, &r))
        platform::raise(Overflow);
    return r;
}

std::int32_t producto(std::int32_t a, std::int32_t b)
{
    std::int32_t r = 0;
    // Column and row numbers times their pitch come through here: 16 rows of 200000000 twips would
    // be 3200000000, above 2147483647, and raise.
    if (__builtin_mul_overflow(a, b, &r))
        platform::raise(Overflow);
    return r;
}

// Nearest whole twip, halves to the even neighbour.
std::int32_t redondo(double v)
{
    // Halves go to the even side, so 2.5 gives 2 and 312.5 gives 312. Pitches rounded this way
    // need not add up to the size of their box.
    return numfmt::cLng(v);
}

// A print offset text in millimetres, as whole twips.
std::int32_t desplazamiento(const QString &mm)
{
    const double v = numfmt::val(mm);
    // The 0.1 turns millimetres into centimetres, so 5 mm counts as 0.5 times the constant. That
    // constant is separate from the one cajaTwips uses for the boxes; the two are not
    // interchangeable here.
    return v != 0 ? redondo(v * 0.1 * TwipsPorCmRaton) : 0;
}

// The printer takes positions in single precision.
double sencillo(double v)
{
    // The round trip through float drops the digits single precision cannot hold: 5613.3 becomes
    // 5613.2998046875. Sums are made in double first and narrowed once, at the call to the
    // printer.
    return double(float(v));
}

} // namespace

CajaTwips cajaTwips(const participation::MarcoCm &cm)
{
    // A centimetre is about 566.93 twips, so a 10 cm side gives about 5669.29. The fraction is
    // kept here; origen and the two grid methods do the rounding.
    return {float(cm.Left * TwipsPorCmVentana), float(cm.Top * TwipsPorCmVentana),
            float(cm.Width * TwipsPorCmVentana), float(cm.Height * TwipsPorCmVentana)};
}

// The bet, boxes and offsets are held by value and not changed afterwards, which is what lets a
// recorded block be sent again. The printer is held by reference and must outlive this object.
BloqueBoleto::BloqueBoleto(platform::Printer &printer, FotoQuiniela foto, GeometriaBoleto geometria,
                           QString offset, QString OFFSETY, bool hojaprueba)
    : printer_(printer), foto_(std::move(foto)), geo_(geometria), offset_(std::move(offset)),
      OFFSETY_(std::move(OFFSETY)), hojaprueba_(hojaprueba)
{
}

void BloqueBoleto::ConfecBol(bool Systema, std::int32_t TTP, const QString &TIPO_APUESTA,
                             std::int16_t NumColumnsAP)
{
    (void)TIPO_APUESTA;
    // Without a column there is no column width: refuse the call before a half block
    // reaches the page.
    if (NumColumnsAP < 1)
        platform::raise(InvalidProcedureCall);
    // Every sheet of a run carries the same block: laid out on the first, then sent again
    // as it was while the printer stands as it did then.
    const std::int64_t clave = (std::int64_t(Systema) << 48) | (std::int64_t(TTP & 0xffff) << 16) |
                               std::int64_t(std::uint16_t(NumColumnsAP));
    // The key holds the columns in the low 16 bits, the slips from bit 16 and Systema at bit 48:
    // no conditions, 3 slips and 6 columns give 3 * 65536 + 6 = 196614. When replay returns false
    // the block is drawn again and the new recording replaces the old one.
    if (const auto toma = tomas_.constFind(clave); toma != tomas_.constEnd() && printer_.replay(*toma))
        return;
    // An error that ends dibuja ends this call before the insert, so a half-drawn block is not
    // kept for later sheets.
    platform::PrintTake toma = printer_.capture([&] { dibuja(Systema, TTP, NumColumnsAP); });
    if (!toma.empty())
        tomas_.insert(clave, std::move(toma));
}

void BloqueBoleto::dibuja(bool Systema, std::int32_t TTP, std::int16_t NumColumnsAP)
{
    // The first drawing notes the printer's font name and later ones put it back. The cached
    // widths and heights carry no font name in their key, so another font would centre texts by
    // the wrong measures.
    if (fuente_)
        printer_.setFontName(*fuente_);
    else
        fuente_ = printer_.fontName();

    const std::int32_t offX = desplazamiento(offset_);
    const std::int32_t offY = desplazamiento(OFFSETY_);
    // condiciones sets just the size and relies on bold being off from here; apuestas turns bold
    // on for itself.
    printer_.setFontBold(false);
    printer_.setFontItalic(false);
    printer_.setFontStrikethru(false);
    printer_.setFontUnderline(false);
    if (!hojaprueba_)
        printer_.setFontTransparent(true);
    // The count is tested after the font settings, so a refused count draws nothing but still
    // leaves those settings on the printer.
    if (TTP < 1 || TTP > 3)
        return;
    if (Systema)
        condiciones(TTP, offX, offY);
    apuestas(TTP, NumColumnsAP, offX, offY);
    printer_.setFontBold(false);
}

BloqueBoleto::Origen BloqueBoleto::origen(const CajaTwips &caja, std::int32_t offX, std::int32_t offY) const
{
    // The offsets are subtracted, so a positive one moves the block left and up. Taking Shape3Top
    // away makes y relative to the slip's top: Top 3000, Shape3Top 1000 and offY 200 give 1800.
    return {redondo(double(caja.Left) - offX), redondo(double(caja.Top) - offY - double(geo_.Shape3Top))};
}

double BloqueBoleto::ancho(const QString &texto)
{
    // negrita_ picks the cache for the current grid's font. It has to change together with the
    // printer's size and bold, or a text measured at 6 points would be centred with the width for
    // 7 bold.
    auto &medidas = anchos_[negrita_];
    auto it = medidas.constFind(texto);
    if (it == medidas.constEnd())
        it = medidas.insert(texto, float(printer_.textWidth(texto)));
    return double(*it);
}

double BloqueBoleto::alto(const QString &texto)
{
    auto &medidas = altos_[negrita_];
    auto it = medidas.constFind(texto);
    if (it == medidas.constEnd())
        it = medidas.insert(texto, float(printer_.textHeight(texto)));
    return double(*it);
}

void BloqueBoleto::escribe(double x, double y, const QString &texto)
{
    if (texto.isEmpty())
        return;
    // The same few texts go out hundreds of times a run: each as a run of its glyphs,
    // placed where the text's own layout puts them, measured once.
    auto &medidas = glifos_[negrita_];
    auto it = medidas.constFind(texto);
    if (it == medidas.constEnd()) {
        QList<double> desde;
        desde.reserve(texto.size());
        // The start of a character is the width of the text before it, so "15" gives 0 and the
        // width of "1". The first needs no measuring.
        for (qsizetype i = 0; i < texto.size(); ++i)
            desde.append(i == 0 ? 0.0 : printer_.textWidth(texto.left(i)));
        it = medidas.insert(texto, desde);
    }
    const double x0 = sencillo(x), y0 = sencillo(y);
    // The list is a member reused for each text; without the clear, the previous text's positions
    // would go out with this one.
    posiciones_.clear();
    for (const double d : *it)
        posiciones_.append(QPointF(x0 + d, y0));
    printer_.printRun(texto, posiciones_);
}

void BloqueBoleto::linea(double x1, double y1, double x2, double y2)
{
    printer_.line(sencillo(x1), sencillo(y1), sencillo(x2), sencillo(y2), Qt::black);
}

void BloqueBoleto::marco(double x1, double y1, double x2, double y2)
{
    printer_.box(sencillo(x1), sencillo(y1), sencillo(x2), sencillo(y2), Qt::black);
}

void BloqueBoleto::condiciones(int copias, std::int32_t offX, std::int32_t offY)
{
    printer_.setFontSize(6);
    negrita_ = false;
    const std::int32_t W = redondo(geo_.MATRIZ_RES.Width);
    const std::int32_t H = redondo(geo_.MATRIZ_RES.Height);
    // The grid is 5 columns by 16 rows: two columns for the count, three for V, X and 2, and a
    // heading row above 15 counts. A width of 1000 gives a pitch of 200 and dividing lines at 400,
    // 600 and 800.
    const std::int32_t cw = redondo(W / 5.0);
    const std::int32_t rh = redondo(H / 16.0);
    const Origen M = origen(geo_.MATRIZ_RES, offX, offY);
    const Origen B = origen(geo_.BOLETO_RES, offX, offY);
    // A sheet of two slips closes its grids with a 16th line.
    const int pasadas = copias == 2 ? 16 : 15;

    // Counterfoil then ticket, slip by slip; the ticket copy has the counterfoil's size.
    for (int k = 0; k < copias; ++k) {
        const double d = k * kPasoPapeleta;
        // The whole-twip part is added with the overflow check and the slip's distance afterwards
        // in double, so the fraction of 5613.3 is not rounded away on the second and third slips.
        marco(M.x, M.y + d, suma(M.x, W), suma(M.y, H) + d);
        marco(B.x, B.y + d, suma(B.x, W), suma(B.y, H) + d);
    }
    const std::int32_t dy = redondo((rh - alto(QStringLiteral("V"))) / 2.0);
    static const QString cabeceras[] = {QStringLiteral("V"), QStringLiteral("X"), QStringLiteral("2")};
    for (std::int32_t c = 2; c <= 4; ++c) {
        const std::int32_t x = producto(c, cw);
        for (int k = 0; k < copias; ++k) {
            const double d = k * kPasoPapeleta;
            linea(suma(M.x, x), M.y + d, suma(M.x, x), suma(M.y, H) + d);
            linea(suma(B.x, x), B.y + d, suma(B.x, x), suma(B.y, H) + d);
        }
        const QString &s = cabeceras[c - 2];
        const double dx = (cw - ancho(s)) / 2.0;
        for (int k = 0; k < copias; ++k) {
            const double d = k * kPasoPapeleta;
            escribe(suma(M.x, x) + dx, suma(M.y, dy) + d, s);
            escribe(suma(B.x, x) + dx, suma(B.y, dy) + d, s);
        }
    }

    const QString X = QStringLiteral("X");
    for (std::int32_t r = 1; r <= pasadas; ++r) {
        const std::int32_t y = producto(r, rh);
        for (int k = 0; k < copias; ++k) {
            const double d = k * kPasoPapeleta;
            linea(M.x, suma(M.y, y) + d, suma(M.x, W), suma(M.y, y) + d);
            linea(B.x, suma(B.y, y) + d, suma(B.x, W), suma(B.y, y) + d);
        }
        // The 16th pass exists to draw the closing line with two slips; there is no 16th count to
        // print.
        if (r == 16)
            break;
        const QString cuenta = QString::number(r - 1);
        const std::int32_t yr = redondo((rh - alto(QString::number(r))) / 2.0 + y);
        const double dx = (producto(2, cw) - ancho(QStringLiteral("15"))) / 2.0;
        // The margin centres a two-digit number, so a single digit moves right by about one digit
        // to line up with the units. The printed count is r - 1, which is why the limit is 10
        // here: row 10 prints 9 and row 11 prints 10.
        const std::int32_t corrimiento = r <= 10 ? redondo(ancho(QStringLiteral("1")) + 2.0) : 2;
        for (int k = 0; k < copias; ++k) {
            const double d = k * kPasoPapeleta;
            escribe(M.x + dx + corrimiento, suma(M.y, yr) + d, cuenta);
            escribe(B.x + dx + corrimiento, suma(B.y, yr) + d, cuenta);
        }
        const double dxX = (cw - ancho(X)) / 2.0;
        for (std::int32_t g = 1; g <= 3; ++g) {
            // Ten places per count, with the three marks at 1 to 3: count 0 uses 1 to 3 and count
            // 14 uses 141 to 143. Mark g lands in column g + 1, under its heading.
            if (!foto_.TablaCondiciones[std::size_t(10 * (r - 1) + g)])
                continue;
            const std::int32_t x = producto(g + 1, cw);
            for (int k = 0; k < copias; ++k) {
                const double d = k * kPasoPapeleta;
                escribe(suma(M.x, x) + dxX, suma(M.y, yr) + d, X);
                escribe(suma(B.x, x) + dxX, suma(B.y, yr) + d, X);
            }
        }
    }
}

void BloqueBoleto::apuestas(int copias, std::int16_t N, std::int32_t offX, std::int32_t offY)
{
    printer_.setFontSize(7);
    printer_.setFontBold(true);
    negrita_ = true;
    printer_.setDrawWidth(3);
    const std::int32_t W = redondo(geo_.MATRIZ_AP.Width);
    const std::int32_t H = redondo(geo_.MATRIZ_AP.Height);
    // The cast keeps the fraction until the rounding: 1000 over 6 columns gives 167, where an
    // integer division would give 166.
    const std::int32_t cw = redondo(double(W) / N);
    const std::int32_t rh = redondo(H / 16.0);
    const Origen M = origen(geo_.MATRIZ_AP, offX, offY);
    const Origen B = origen(geo_.BOLETO_AP, offX, offY);
    // The ticket copy is as wide as its own box, unrounded, but has the counterfoil's
    // height and columns.
    const double WB = geo_.BOLETO_AP.Width;
    // Only exactly 1 shows the teams: any other value from a file would push the
    // ticket's signs past its right edge.
    const std::int32_t equipos = foto_.MostrarEquipos == 1 ? 1 : 0;
    double T = 0;
    // The bottom of the last row, which can differ from the frame's: a height of 5000 gives a
    // pitch of 312 and 16 * 312 = 4992.
    const std::int32_t H16 = producto(16, rh);

    for (int k = 0; k < copias; ++k) {
        const double d = k * kPasoPapeleta;
        marco(M.x, M.y + d, suma(M.x, W), suma(M.y, H) + d);
        marco(B.x, B.y + d, B.x + WB, suma(B.y, H) + d);
    }
    printer_.setDrawWidth(1);
    const double altoP = alto(QStringLiteral("P"));
    const std::int32_t dy = redondo((rh - altoP) / 2.0);

    for (std::int32_t c = 2; c <= N; ++c) {
        const std::int32_t x = producto(c, cw);
        // The counterfoil needs no line at column N, as its frame closes it there. The ticket
        // still draws that one, because with the teams its columns move and line N parts the last
        // two.
        if (c <= N - 1) {
            if (c == 2)
                printer_.setDrawWidth(3);
            for (int k = 0; k < copias; ++k) {
                const double d = k * kPasoPapeleta;
                linea(suma(M.x, x), suma(M.y, rh) + d, suma(M.x, x), suma(M.y, H16) + d);
            }
            if (c == 2)
                printer_.setDrawWidth(1);
        }
        // With the teams the ticket's sign columns close up against its right edge.
        if (c == 3 && equipos)
            T = WB - producto(N + 1, cw);
        const double xb = B.x + T + x;
        // These two lines enclose the teams' column and run the full height of the frame; the
        // others start below the heading row so that they do not cut the title.
        if ((c == 2 || c == 3) && equipos) {
            printer_.setDrawWidth(3);
            for (int k = 0; k < copias; ++k) {
                const double d = k * kPasoPapeleta;
                linea(xb, B.y + d, xb, suma(B.y, H) + d);
            }
        } else {
            printer_.setDrawWidth(c == 2 ? 3 : 1);
            for (int k = 0; k < copias; ++k) {
                const double d = k * kPasoPapeleta;
                linea(xb, suma(B.y, rh) + d, xb, suma(B.y, H16) + d);
            }
        }
        printer_.setDrawWidth(1);
        if (c == 2) {
            const QString titulo = QStringLiteral("APUESTAS");
            // Centred over the counterfoil's width on the ticket too.
            const double dx = (W - ancho(titulo)) / 2.0;
            for (int k = 0; k < copias; ++k) {
                const double d = k * kPasoPapeleta;
                escribe(M.x + dx, suma(M.y, dy) + d, titulo);
                if (!equipos)
                    escribe(B.x + dx, suma(B.y, dy) + d, titulo);
            }
        }
        if (c == 3 && equipos) {
            const QString titulo = QStringLiteral("P A R T I D O S");
            // With six columns this is the middle of the teams' column, give or take half a twip:
            // for WB 5000 and cw 300 it runs from 600 to 3800, and its middle, 2200, is half of
            // 5000 - 600.
            const double dx = (WB - producto(2, cw) + 1 - ancho(titulo)) / 2.0;
            for (int k = 0; k < copias; ++k)
                escribe(B.x + dx, suma(B.y, dy) + k * kPasoPapeleta, titulo);
        }
    }

    static const QString signos[] = {QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("2")};
    const QString asterisco = QStringLiteral("*");
    for (std::int32_t r = 1; r <= 16; ++r) {
        const std::int32_t y = producto(r, rh);
        if (r == 1)
            printer_.setDrawWidth(3);
        for (int k = 0; k < copias; ++k) {
            const double d = k * kPasoPapeleta;
            linea(M.x, suma(M.y, y) + d, suma(M.x, W), suma(M.y, y) + d);
            linea(B.x, suma(B.y, y) + d, B.x + WB, suma(B.y, y) + d);
        }
        if (r == 1)
            printer_.setDrawWidth(1);
        if (r == 16)
            break;
        const std::int32_t yr = redondo((rh - altoP) / 2.0 + y);
        const std::int32_t corrimiento = r <= 9 ? redondo(ancho(QStringLiteral("1")) + 2.0) : 2;
        const double dx = (producto(2, cw) - ancho(QStringLiteral("15"))) / 2.0;
        const QString partido = QString::number(r) + QStringLiteral("º");
        for (int k = 0; k < copias; ++k) {
            const double d = k * kPasoPapeleta;
            escribe(M.x + dx + corrimiento, suma(M.y, yr) + d, partido);
            escribe(B.x + dx + corrimiento, suma(B.y, yr) + d, partido);
        }
        const auto &[casa, fuera] = foto_.EmparejamientosJornada[std::size_t(r - 1)];
        for (std::int32_t s = 1; s <= 3; ++s) {
            // Signs are stored ten places per match from row 1: match 1 uses 11 to 13 and match 15
            // uses 151 to 153, one row further on than the conditions table. A match without a
            // ticked sign also prints no teams.
            if (!foto_.TablaPronosticos[std::size_t(10 * r + s)])
                continue;
            const QString &signo = signos[s - 1];
            const double dxs = (cw - ancho(signo)) / 2.0;
            const std::int32_t xm = producto(s + 1, cw);
            for (int k = 0; k < copias; ++k)
                escribe(suma(M.x, xm) + dxs, suma(M.y, yr) + k * kPasoPapeleta, signo);
            if (equipos) {
                // Printed with each ticked sign: a double prints the pair twice, in place.
                const QString visitante = QStringLiteral("-  ") + fuera;
                for (int k = 0; k < copias; ++k)
                    escribe(suma(B.x, producto(2, cw)) + cw / 2.0, suma(B.y, yr) + k * kPasoPapeleta, casa);
                for (int k = 0; k < copias; ++k)
                    escribe(B.x + WB / 2 - cw, suma(B.y, yr) + k * kPasoPapeleta, visitante);
            }
            // The teams take up one more column, so the signs start at 3 * cw instead of 2 * cw,
            // plus T. In the example above, "1" begins at 2900 + 900 = 3800, on the line that
            // closes the teams' column.
            const std::int32_t xt = producto(equipos + s + 1, cw);
            for (int k = 0; k < copias; ++k)
                escribe(B.x + T + xt + dxs, suma(B.y, yr) + k * kPasoPapeleta, signo);
        }
        // PartidosSistema is indexed from 1, while the pairings above start at 0. The asterisk
        // belongs to the sixth column, so another column count prints none; with the teams it
        // begins at 2900 + 1800 = 4700 in the same example.
        if (r <= kPoolMatches && N == 6 && foto_.PartidosSistema[std::size_t(r)]) {
            const double dxa = (cw - ancho(asterisco)) / 2.0;
            const std::int32_t xm = producto(5, cw);
            const std::int32_t xt = producto(equipos ? 6 : 5, cw);
            for (int k = 0; k < copias; ++k) {
                const double d = k * kPasoPapeleta;
                escribe(suma(M.x, xm) + dxa, suma(M.y, yr) + d, asterisco);
                escribe(B.x + T + xt + dxa, suma(B.y, yr) + d, asterisco);
            }
        }
    }
    printer_.setFontBold(false);
}

} // namespace korvad
