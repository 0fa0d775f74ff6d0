/*
 * Draws the pools bet into picture boxes from the wizard's boxes and the shared bet tables.
 * ConfecJornada clears the forecast and conditions boxes, draws the bet columns if they apply,
 * then the conditions table if it is on, then the forecast grid, and writes the matchday text
 * last. The grids divide the height of the matriz box by 16, row 0 being the heading, and use the
 * same cell measures for the boleto copy so that both line up. PintaEquipos stands apart:
 * ConfecJornada does not call it.
 */
#include "korvad/pool_wizard/confec_jornada.h"

#include "korvad/datos_participacion.h"
#include "korvad/pool_wizard/columnas_sistema.h"
#include "platform/number_format.h"
#include "platform/picture_box.h"
#include "platform/rich_text.h"
#include "platform/units.h"

#include <cmath>

namespace korvad {

namespace {

using platform::PictureBox;

// Coordinates are worked out in double precision and handed to the box in single.
double s(double v)
{
    return double(float(v));
}

// Nearest whole number, halves to the even neighbour.
double redondo(double v)
{
    return double(platform::numfmt::cLng(v));
}

// A negative hastaX means that no right limit was given and goes on to Print as -1. PintaEquipos
// is the one caller here that gives a limit.
void escribe(PictureBox &caja, double x, double y, const QString &texto, double hastaX = -1)
{
    caja.setCurrentX(s(x));
    caja.setCurrentY(s(y));
    caja.Print(texto, hastaX < 0 ? -1 : s(hastaX));
}

void linea(PictureBox &caja, double x1, double y1, double x2, double y2)
{
    caja.Line(s(x1), s(y1), s(x2), s(y2));
}

void ancho(const PizarrasJornada &p, PictureBox &caja, double cm)
{
    if (p.ponAnchoCm)
        p.ponAnchoCm(caja, cm);
    else
        ponAnchoCm(caja, cm);
}

void fuente(PictureBox &caja, double puntos)
{
    caja.setFontSize(puntos);
}

// Where the match label or the count of a row starts: one-digit numbers one digit to
// the right, so that they line up with the two-digit ones on the right.
double xNumero(PictureBox &caja, bool unaCifra)
{
    return unaCifra ? redondo(caja.TextWidth(QStringLiteral("1")) + 2) : 2;
}

// Needs at least one column, because the cell width is a division by N; ConfecJornada checks this
// before the call.
void columnasApuesta(const ApuestaQuiniela &apuesta, const PizarrasJornada &p)
{
    PictureBox &matriz = *p.Matriz_Plq, &boleto = *p.Boleto_Plq;
    const int N = apuesta.NumeroColumnas;
    // Half a centimetre a column, so 3 columns take 1.5 cm. The widths must be set before
    // ScaleWidth is read below, or the cells would be worked out from the previous drawing's
    // width.
    ancho(p, matriz, N * 0.5);
    ancho(p, boleto, N * 0.5);
    const double cw = double(matriz.ScaleWidth()) / N;
    const double rh = double(matriz.ScaleHeight()) / 16;
    for (PictureBox *b : {&matriz, &boleto}) {
        b->setFontName(QStringLiteral("Arial"));
        fuente(*b, 7);
        // ConfecJornada does not clear these two boxes, so the old columns have to go here.
        b->Cls();
    }
    static const QString signos[] = {QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("2")};
    for (int k = 1; k <= N; ++k) {
        // If the list were shorter than NumeroColumnas, value() would give an empty column, drawn
        // without signs, instead of reading past the end.
        const auto &columna = apuesta.ColumnaApuesta.value(k);
        for (PictureBox *b : {&matriz, &boleto})
            linea(*b, k * cw, 0, k * cw, matriz.ScaleHeight());
        for (int r = 1; r <= 15; ++r) {
            // A column carries no signs for match 15.
            QString texto;
            // Signos has entries 0 to 14, so r = 15 must not index it. The signs played are joined
            // in order: a double on "1" and "X" prints as "1X".
            if (r < 15)
                for (int g = 0; g < 3; ++g)
                    if (columna.Signos[std::size_t(r)][std::size_t(g)])
                        texto += signos[g];
            for (PictureBox *b : {&matriz, &boleto}) {
                escribe(*b, (k - 1) * cw, r * rh + 1, texto);
                linea(*b, 0, r * rh, matriz.ScaleWidth(), r * rh);
            }
        }
    }
    for (PictureBox *b : {&matriz, &boleto}) {
        b->show();
        b->Refresh();
    }
}

// The width is cut in five: the count takes the first two parts, and groups 1 to 3, headed V, X
// and 2, take the others. Group g therefore starts at (g + 1) * cw, group 1 at the line drawn for
// col 2.
void tablaCondiciones(const CasillasJornada &c, PictureBox &matriz, PictureBox &boleto)
{
    const double W = matriz.ScaleWidth();
    const double cw = W / 5;
    const double H = matriz.ScaleHeight();
    const double rh = H / 16;
    fuente(matriz, 6);
    fuente(boleto, 6);
    for (PictureBox *b : {&matriz, &boleto}) {
        for (int col = 2; col <= 4; ++col) {
            linea(*b, col * cw, 0, col * cw, H);
            if (col == 2)
                escribe(*b, 2 * (cw + 1), 0, QStringLiteral("V"));
            else if (col == 3)
                escribe(*b, 3 * cw + 1, 0, QStringLiteral("X"));
            else
                escribe(*b, 4 * cw + 2, 0, QStringLiteral("2"));
        }
        for (int r = 1; r <= 16; ++r) {
            const double y = r * rh + 1;
            linea(*b, 0, r * rh, W, r * rh);
            escribe(*b, xNumero(*b, r - 1 <= 9), y, QString::number(r - 1));
            // cond ends at index 143, which is count 14 group 3; count 15 would ask for 151 to
            // 153, outside the array.
            if (r == 16)
                continue; // the count 15 is printed but never marked
            for (int g = 1; g <= 3; ++g)
                if (c.cond[std::size_t(indiceUnido(r - 1, g))])
                    escribe(*b, (g + 1) * cw + 1, y, QStringLiteral("X"));
        }
    }
}

// The match label takes the first two columns and the signs the next three; a sixth, present for a
// system, holds the asterisk. Sign sg starts at (sg + 1) * cw in the matriz box.
void rejillaPronosticos(const CasillasJornada &c, const ApuestaQuiniela &apuesta, int columnas,
                        const PizarrasJornada &p)
{
    PictureBox &matriz = *p.MATRIZ_AP, &boleto = *p.BOLETO_AP;
    const double W = matriz.ScaleWidth();
    const double cw = W / columnas;
    const double H = matriz.ScaleHeight();
    const double rh = H / 16;
    // The boleto may still be 6 cm wide from a drawing with teams, so without them it is given the
    // matriz width again. This comes before WB is read, since the row lines and the shift for the
    // teams depend on it.
    if (c.meq)
        ancho(p, boleto, 6);
    else if (p.anchoCm)
        ancho(p, boleto, p.anchoCm(matriz));
    else
        boleto.resize(matriz.width(), boleto.height());
    const double WB = boleto.ScaleWidth();
    fuente(matriz, 7);
    fuente(boleto, 7);
    // Bold is on while the matriz text is measured, so the centring of the signs allows for the
    // wider letters; it is turned off again at the end.
    matriz.setFontBold(true);

    const QString apuestas = QStringLiteral("APUESTAS");
    for (int col = 2; col <= columnas - 1; ++col)
        linea(matriz, col * cw, rh, col * cw, H);
    escribe(matriz, (W - matriz.TextWidth(apuestas)) / 2, 0, apuestas);

    // With the teams the sign columns close up against the ticket copy's right edge.
    double equipos = 0;
    if (!c.meq) {
        for (int col = 2; col <= columnas - 1; ++col)
            linea(boleto, col * cw, rh, col * cw, 16 * rh);
        escribe(boleto, (W - boleto.TextWidth(apuestas)) / 2, 0, apuestas);
    } else {
        // How far the sign columns move right. With WB 240, cw 15 and 6 columns it is 240 - 105 =
        // 135: sign "1" has its cell at 45 + 135 = 180, "2" at 210, and the asterisk's runs from
        // 225 to 240, the right edge.
        equipos = redondo(WB - (columnas + 1) * cw);
        for (int col = 2; col <= columnas; ++col) {
            if (col == 2)
                linea(boleto, 2 * cw, 0, 2 * cw, 16 * rh);
            else if (col == 3)
                linea(boleto, 3 * cw + equipos, 0, 3 * cw + equipos, 16 * rh);
            else
                linea(boleto, col * cw + equipos, rh, col * cw + equipos, 16 * rh);
        }
        const QString partidos = QStringLiteral("P A R T I D O S");
        escribe(boleto, (4 * cw + 1 + equipos - boleto.TextWidth(partidos)) / 2, 0, partidos);
    }

    static const QString signos[] = {QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("2")};
    for (int r = 1; r <= 16; ++r) {
        linea(matriz, 0, r * rh, W, r * rh);
        linea(boleto, 0, r * rh, WB, r * rh);
        // Row 16 is there for the bottom line alone; the matches fill rows 1 to 15.
        if (r == 16)
            break;
        const double y = r * rh + (rh - matriz.TextHeight(QStringLiteral("P"))) / 2;
        const QString etiqueta = QString::number(r) + QStringLiteral("º");
        escribe(matriz, xNumero(matriz, r <= 9), y, etiqueta);
        escribe(boleto, xNumero(boleto, r <= 9), y, etiqueta);
        const Emparejamiento &pareja = apuesta.EmparejamientosJornada[std::size_t(r - 1)];
        for (int sg = 1; sg <= 3; ++sg) {
            if (!c.C_pronos[std::size_t(indiceUnido(r, sg))])
                continue;
            const QString &signo = signos[sg - 1];
            const double d = (cw - matriz.TextWidth(signo)) / 2;
            escribe(matriz, (sg + 1) * cw + d, y, signo);
            // The teams are written along with a sign, so a match with nothing forecast shows
            // none, and a double writes them twice in the same place.
            if (c.meq) {
                // Whole, as the ticket prints them: a long name runs on over the next one
                // and the signs on screen as it does on paper.
                escribe(boleto, 30, y, pareja.Local);
                escribe(boleto, 95, y, QStringLiteral("-  ") + pareja.Visitante);
                escribe(boleto, (sg + 1) * cw + d + cw + equipos, y, signo);
            } else {
                escribe(boleto, (sg + 1) * cw + d, y, signo);
            }
        }
        // The test on r comes first because C_PC has no entry 15.
        if (r <= kPoolMatches && columnas == 6 && c.C_PC[std::size_t(r)]) {
            const QString asterisco = QStringLiteral("*");
            escribe(matriz, 5 * cw + 2, y + 1, asterisco);
            escribe(boleto, c.meq ? 6 * cw + equipos : 5 * cw + 2, y + 1, asterisco);
        }
    }
    matriz.setFontBold(false);
    matriz.show();
    boleto.show();
}

} // namespace

CasillasJornada casillasDeTablas(const ApuestaQuiniela &apuesta, const moduloadjuntoAjustes &ajustes,
                                 const QString &NumeJor)
{
    CasillasJornada c;
    c.sistema = ajustes.sistema;
    c.PLQ = ajustes.PLQ;
    // Any value other than 1 counts as no team names.
    c.meq = apuesta.MostrarEquipos == 1;
    c.C_pronos = apuesta.TablaPronosticos;
    c.C_PC = apuesta.PartidosSistema;
    c.cond = apuesta.TablaCondiciones;
    c.Text1 = NumeJor;
    return c;
}

// Changes the width alone, rounded to the nearest whole pixel; the height is kept.
void ponAnchoCm(PictureBox &caja, double cm)
{
    const double px = platform::units::twipsToPixels(cm * TwipsPorCmVentana);
    caja.resize(int(std::lround(px)), caja.height());
}

void ConfecJornada(const CasillasJornada &c, const ApuestaQuiniela &apuesta, const PizarrasJornada &p)
{
    for (PictureBox *b : {p.MATRIZ_AP, p.BOLETO_AP, p.MATRIZ_RES, p.BOLETO_RES})
        b->Cls();
    p.MATRIZ_AP->show();
    p.BOLETO_AP->show();

    const int columnas = ColumnasSistema(c.sistema);

    if (c.PLQ && apuesta.NumeroColumnas >= 1)
        columnasApuesta(apuesta, p);

    // The switch is read from the applied bet, not from the wizard's boxes, which carry no such
    // field here.
    if (!apuesta.TablaDeCond) {
        p.MATRIZ_RES->hide();
        p.BOLETO_RES->hide();
    } else {
        p.MATRIZ_RES->show();
        p.BOLETO_RES->show();
        tablaCondiciones(c, *p.MATRIZ_RES, *p.BOLETO_RES);
    }

    rejillaPronosticos(c, apuesta, columnas, p);

    for (platform::RichTextBox *caja : {p.RichTextBox2_11, p.RichTextBox2_0}) {
        // The box keeps its alignment under the new text.
        const int alineacion = caja->SelAlignment().value_or(platform::RichTextBox::rtfLeft);
        // The alignment was read before this because it is applied again to the new text; left is
        // used when the box reports none.
        caja->setText(c.Text1);
        caja->setSelAlignment(alineacion);
    }
    if (p.seleccionado)
        *p.seleccionado = 11;
}

void PintaEquipos(const ApuestaQuiniela &apuesta, const PizarrasJornada &p)
{
    PictureBox &eq = *p.Boleto_eq;
    eq.show();
    eq.setFontName(QStringLiteral("Arial"));
    eq.setFontSize(6);
    const double alto = eq.TextHeight(QStringLiteral("A"));
    // The gap that, added to the text height, gives the grid's row pitch: with a ScaleHeight of
    // 400 and text 9 high, 25 - 9 = 16, so the lines are 25 apart.
    const double hueco = redondo(p.MATRIZ_AP->ScaleHeight() / 16.0 - alto);
    for (int k = 0; k <= 13; ++k) {
        const double y = (alto + hueco) * k + 10;
        const Emparejamiento &pareja = apuesta.EmparejamientosJornada[std::size_t(k)];
        // The home team is given the limit 85, where the visiting team begins.
        escribe(eq, 10, y, pareja.Local, 85);
        escribe(eq, 85, y, pareja.Visitante);
    }
}

} // namespace korvad
