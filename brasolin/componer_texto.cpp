#include "brasolin/componer_texto.h"

#include "brasolin/measures.h"
#include "platform/errors.h"
#include "platform/printer.h"
#include "platform/rich_text.h"
#include "platform/units.h"

#include <cmath>

namespace brasolin {

namespace {

// Between the tallest character of a line and the top of the next one.
constexpr double SeparacionLineas = 25;
// A character taller than its line's smallest rises this much per point of difference.
constexpr double SubidaPorPunto = 20;

// Rounded to the nearest whole twip, halves to even.
int redondear(double twips)
{
    return int(std::nearbyint(twips));
}

// A line break ("\r\n" for a one-character selection of its carriage return) has no
// width and is as high as one line of its font.
bool esSalto(const QString &c)
{
    for (QChar ch : c)
        if (ch.unicode() >= 0x20)
            return false;
    return true;
}

double ancho(const platform::Printer &printer, const QString &c)
{
    return esSalto(c) ? 0.0 : printer.textWidth(c);
}

double alto(const platform::Printer &printer, const QString &c)
{
    return printer.textHeight(esSalto(c) ? QString() : c);
}

struct Letra {
    QString texto;
    QString fuente;
    std::optional<double> tamano;
    bool negrita = false;
};

// Selects position i and puts the printer in its font.
Letra tomar(platform::RichTextBox &box, platform::Printer &printer, int i)
{
    box.setSelStart(i);
    box.setSelLength(1);
    Letra l;
    l.texto = box.SelText();
    l.fuente = box.SelFontName().value_or(QString());
    l.tamano = box.SelFontSize();
    l.negrita = box.SelBold().value_or(false);
    printer.setFontName(l.fuente);
    if (l.tamano)
        printer.setFontSize(*l.tamano);
    printer.setFontBold(l.negrita);
    return l;
}

} // namespace

double cmTwips(double cm)
{
    return cm / 2.54 * 1440.0;
}

int ComponerTexto(platform::RichTextBox &box, platform::Printer &printer, QChar decimal,
                  QList<TrozoTexto> &trozos)
{
    int num = 0;
    trozos = QList<TrozoTexto>(2);
    const bool oculta = box.isHidden();
    try {
        printer.setCurrentX(0);
        printer.setCurrentY(0);
        printer.print(QStringLiteral(" "));
        box.setVisible(false);

        double arribaLinea = 0;
        double masAltaAnterior = 0;
        int ultimaLinea = -1;
        const double anchoCaja = platform::units::pixelsToTwips(box.width());
        const int longitud = box.TextLength();

        double inicioLinea = 0;
        double avance = 0; // widths of the characters before this one on its line
        double menorAltura = 0;
        double menorTamano = 0;

        for (int i = 0; i < longitud; ++i) {
            trozos.resize(num + 2);
            TrozoTexto &t = trozos[num];
            Letra l = tomar(box, printer, i);
            t.Fuente = l.fuente;
            t.Tamano = l.tamano ? numberText(*l.tamano, decimal) : QString();
            t.Negrita = l.negrita;
            double tamanoImpresora = printer.fontSize();
            double w = ancho(printer, l.texto);
            double h = alto(printer, l.texto);

            const int linea = box.GetLineFromChar(i);
            if (linea != ultimaLinea) {
                menorAltura = 1000000;
                double masAlta = 0;
                double anchoLinea = 0;
                ultimaLinea = linea;
                int j = i;
                int lineaAnterior = linea;
                while (j < longitud && lineaAnterior == ultimaLinea) {
                    const Letra lj = tomar(box, printer, j);
                    const int lineaJ = box.GetLineFromChar(j);
                    // A position that selects nothing is no character of the line.
                    if (lineaJ == ultimaLinea && !lj.texto.isEmpty()) {
                        const double hj = alto(printer, lj.texto);
                        anchoLinea += ancho(printer, lj.texto);
                        if (hj > masAlta)
                            masAlta = hj;
                        if (hj < menorAltura) {
                            menorAltura = hj;
                            menorTamano = lj.tamano.value_or(printer.fontSize());
                        }
                    }
                    lineaAnterior = lineaJ;
                    ++j;
                }
                l = tomar(box, printer, i);
                tamanoImpresora = printer.fontSize();
                w = ancho(printer, l.texto);
                if (box.GetLineFromChar(j) > 0)
                    arribaLinea += masAltaAnterior + SeparacionLineas;
                masAltaAnterior = masAlta;
                inicioLinea = (anchoCaja - anchoLinea) / 2;
                avance = 0;
            }

            const double arriba = h > menorAltura
                                      ? arribaLinea - (tamanoImpresora - menorTamano) * SubidaPorPunto
                                      : arribaLinea;
            t.Y = redondear(arriba);
            t.X = redondear(inicioLinea + avance);
            avance += w;
            t.Caracter = l.texto;
            if (!l.texto.isEmpty())
                ++num;
        }
    } catch (const platform::RuntimeError &) {
        // The runs made so far are printed.
    }
    if (trozos.size() < num + 1)
        trozos.resize(num + 1);
    trozos[num] = TrozoTexto{};
    box.setVisible(!oculta);
    return num;
}

} // namespace brasolin
