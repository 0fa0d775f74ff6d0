/*
 * Prepares a slip once and then draws it at each position down a sheet. preparaPapeleta moves the
 * snapshot's design coordinates to the page by subtracting the slip origin and the print offsets,
 * and takes the fonts of the two numbers from their boxes. ImprimeHoja repeats the result at
 * multiples of the pitch in a fixed order, pictures, rule line, the caller's own drawing, texts
 * and numbers, so that later items lie over earlier ones. ImprimeFondo paints the background
 * pictures separately, with a pitch and offset factors of its own.
 */
#include "participation/printing/sheet_drawing.h"

#include "participation/printing/numeracion.h"
#include "platform/printer.h"

#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

namespace participation {

namespace {

// Whole twips, a half to the even neighbour.
double twipsPar(double v)
{
    // Follows the current floating-point rounding mode, which by default takes 2.5 to 2 and 3.5 to
    // 4.
    return std::nearbyint(v);
}

void aplica(platform::Printer &printer, const FormatoNumero &f)
{
    // Only what differs: every change costs the device a font switch.
    if (f.nombre && !f.nombre->isEmpty() && *f.nombre != printer.fontName())
        printer.setFontName(*f.nombre);
    // Compared in single precision, so a difference that a float cannot hold does not cause a font
    // change.
    if (f.tamano && float(*f.tamano) != float(printer.fontSize()))
        printer.setFontSize(*f.tamano);
    if (f.cursiva != printer.fontItalic())
        printer.setFontItalic(f.cursiva);
    if (f.negrita != printer.fontBold())
        printer.setFontBold(f.negrita);
    if (f.subrayado != printer.fontUnderline())
        printer.setFontUnderline(f.subrayado);
    if (f.color != printer.foreColor())
        printer.setForeColor(f.color);
}

} // namespace

FormatoNumero formatoDeCaja(const SlipTextBox &box)
{
    // A box without a document is treated as an empty one: the font is the default of a new
    // QTextDocument, the colour the box's own.
    if (!box.document) {
        QTextDocument vacio;
        return formatoPrimerCaracter(vacio, box.textColor);
    }
    return formatoPrimerCaracter(*box.document, box.textColor);
}

double pasoPapeleta(int tipo)
{
    return tipo == 3 ? PasoTres : PasoCuatro;
}

double pasoFondo(int tipo)
{
    // Not interchangeable with pasoPapeleta: 4195 against 4209.975 leaves the fourth background 3
    // x 14.975 = 44.925 twips higher than the slip pitch would.
    return tipo == 3 ? 5613 : 4195;
}

FormatoNumero formatoPrimerCaracter(const QTextDocument &doc, const QColor &textColor)
{
    // QTextCursor takes a non-const document; here it moves and reads without editing, so the cast
    // changes nothing in the text.
    QTextCursor c(const_cast<QTextDocument *>(&doc));
    c.setPosition(0);
    // The format of the first character (the one before position 1); an empty box
    // gives its paragraph's.
    QTextCharFormat f;
    // The count includes the closing paragraph mark, so an empty document gives 1.
    if (doc.characterCount() > 1) {
        c.setPosition(1);
        f = c.charFormat();
    } else {
        f = c.blockCharFormat();
    }
    FormatoNumero n;
    const QFont def = doc.defaultFont();
    const QStringList families = f.fontFamilies().toStringList();
    n.nombre = families.isEmpty() || families.first().isEmpty() ? def.family() : families.first();
    const double pt = f.fontPointSize();
    n.tamano = pt > 0 ? pt : def.pointSizeF();
    // A default font set in pixels reports a point size of -1. Dropping the value makes aplica
    // keep the printer's size.
    if (!(*n.tamano > 0))
        n.tamano.reset();
    // DemiBold and heavier count as bold.
    n.negrita = f.fontWeight() > QFont::Medium;
    n.cursiva = f.fontItalic();
    n.subrayado = f.fontUnderline();
    n.color = f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush
                  ? f.foreground().color()
                  : textColor;
    return n;
}

SlipTextInput entradaTextos(const SlipSnapshot &slip, const QString &offset, const QString &offsetY)
{
    SlipTextInput in;
    in.boxes = slip.boxes;
    in.shape3Top = slip.Shape3.top();
    in.shape3Width = slip.Shape3.width();
    in.shape3Height = slip.Shape3.height();
    in.offset = offset;
    in.OFFSETY = offsetY;
    return in;
}

DibujoPapeleta preparaPapeleta(const SlipSnapshot &slip, const SlipText &texto, std::int32_t x8,
                               std::int32_t x9, const QString &formato)
{
    DibujoPapeleta d;
    // Any type but 3 becomes 4, which keeps the pitch, the clamp in ImprimeHoja and the four
    // entries of its numbers in step.
    d.tipo = slip.Tipo == 3 ? 3 : 4;
    d.paso = pasoPapeleta(d.tipo);
    d.formato = formato;
    // Both amounts are subtracted below, so a positive offset moves the slip left and up.
    const double ox = texto.origenx + texto.desplx;
    const double oy = texto.origeny + texto.desply;

    // The pictures that start inside the outline's width and height (not its right and
    // bottom edges), and whose slot holds a picture of its own.
    for (const SlipSnapshot::Imagen &img : slip.imagenes) {
        if (!img.propia || img.picture.isNull())
            continue;
        if (!(img.rect.left() < slip.Shape3.width() && img.rect.top() < slip.Shape3.height()))
            continue;
        d.imagenes.append({img.picture, img.rect.translated(-ox, -oy)});
    }
    d.linea = slip.Line1.translated(-ox, -oy);
    // Grouped into runs once here; copies of the prepared slip share the same replay.
    d.textos = std::make_shared<const SlipTextReplay>(texto.glifos);

    const std::int32_t xs[2] = {x8, x9};
    for (int b = 0; b < 2; ++b) {
        const SlipTextBox &box = slip.boxes[std::size_t(8 + b)];
        DibujoPapeleta::Numero &n = d.numeros[std::size_t(b)];
        // The place across comes from the run's measurement, the height from the box itself.
        // Rounding comes after the subtraction, so the origin and offsets are not rounded
        // separately.
        n.x = twipsPar(xs[b] - texto.origenx - texto.desplx);
        n.y = twipsPar(box.top - texto.origeny - texto.desply);
        n.formato = formatoDeCaja(box);
    }
    return d;
}

std::optional<std::int32_t> ImprimeHoja(platform::Printer &printer, const DibujoPapeleta &slip,
                                        int posiciones, const std::array<std::int64_t, 4> &numeros,
                                        bool pruebaDesborde, const std::function<void()> &antesDeTextos)
{
    // The upper limit also bounds the index into numeros; zero or a negative count draws nothing.
    posiciones = std::clamp(posiciones, 0, slip.tipo);
    if (posiciones == 0)
        return std::nullopt;
    // Distance down for each position: with four slips 0, 4209.975, 8419.95 and 12629.925 twips.
    QList<double> shifts;
    shifts.reserve(posiciones);
    for (int j = 0; j < posiciones; ++j)
        shifts.append(j * slip.paso);

    printer.setDrawWidth(1);
    for (const DibujoPapeleta::Imagen &img : slip.imagenes)
        for (double dy : shifts)
            printer.paintPicture(img.picture, img.rect.x(), img.rect.y() + dy, img.rect.width(),
                                 img.rect.height());

    printer.setDrawWidth(2);
    for (double dy : shifts)
        printer.line(slip.linea.x1(), slip.linea.y1() + dy, slip.linea.x2(), slip.linea.y2() + dy);

    printer.setDrawWidth(1);
    if (antesDeTextos)
        antesDeTextos();
    if (slip.textos) {
        // An overflow in the texts ends the sheet here, before any number is printed.
        if (const auto caja = slip.textos->draw(printer, shifts, pruebaDesborde))
            return caja;
    }

    // A number placed below the page would make the printer eject a page of its own on
    // every sheet; the first sheet stops there too, naming its box.
    const int pagina = printer.page();
    for (int b = 0; b < 2; ++b) {
        const DibujoPapeleta::Numero &n = slip.numeros[std::size_t(b)];
        // One font per box serves the whole column, so the numbers of box 8 print at every
        // position before those of box 9. Both boxes of a slip show the same number.
        aplica(printer, n.formato);
        for (int j = 0; j < posiciones; ++j) {
            printer.setCurrentX(n.x);
            printer.setCurrentY(n.y + shifts[j]);
            printer.print(numeracion::textoNumero(numeros[std::size_t(j)], slip.formato));
        }
        if (pruebaDesborde && printer.page() > pagina)
            return 8 + b;
    }
    return std::nullopt;
}

void ImprimeFondo(platform::Printer &printer, const SlipSnapshot &slip, int k, double desplx, double desply)
{
    if (k < 0 || k > 2)
        return;
    const SlipSnapshot::Imagen &fondo = slip.Papeleta[std::size_t(k)];
    if (fondo.picture.isNull())
        return;
    // The picture's index, not slip.Tipo, decides how many copies are painted and how far apart.
    const int tipo = k == 0 ? 4 : 3;
    const double paso = pasoFondo(tipo);
    // The offsets count more here than for the slips: 100 twips each way move the background 150
    // left and 120 up.
    for (int j = 0; j < tipo; ++j)
        printer.paintPicture(fondo.picture, -1.5 * desplx, j * paso - 1.2 * desply, fondo.rect.width(),
                             fondo.rect.height());
}

} // namespace participation
