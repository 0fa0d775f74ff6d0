// The printer side of the stamp window: the print run, the printer set-up and the
// paper choice. One print is one document of one sheet: the stamp of the current
// format, a 1:1 copy of its preview panel, in two columns from the top of the sheet
// down to its bottom. The copies of the sheet are the printer's copy count.

#include "brasolin/Principal.h"
#include "brasolin/measures.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/printer_backends.h"
#include "platform/printer_choice.h"
#include "platform/rich_text.h"
#include "platform/units.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointF>

namespace brasolin {

namespace {

// The fixed sheet of "Medidas de papel automáticas", twips.
const QSizeF HojaFija(12187, 18878);

double mmTwips(double mm)
{
    return mm / 25.4 * 1440.0;
}

// Where a child window of a panel lies, in twips of the panel.
double pxTwips(int pixels)
{
    return platform::units::pixelsToTwips(pixels);
}

// A run's size as written: either decimal separator, else its leading number.
double tamanoDe(const QString &texto)
{
    if (const auto n = readNumber(texto))
        return *n;
    return platform::numfmt::val(texto);
}

bool esSalto(const QString &c)
{
    for (QChar ch : c)
        if (ch.unicode() >= 0x20)
            return false;
    return true;
}

} // namespace

platform::PrinterChoice Principal::printerChoice() const
{
    return platform::PrinterChoice(services_.settings, services_.workstation, ModuloSellador::programName());
}

platform::Printer &Principal::Printer()
{
    if (!printer_) {
        printer_ = std::make_unique<platform::Printer>(std::make_unique<platform::CupsBackend>());
        printerChoice().apply(*printer_);
    }
    return *printer_;
}

void Principal::setPrinter(std::unique_ptr<platform::Printer> printer)
{
    printer_ = std::move(printer);
    printerChoice().apply(*printer_);
    if (mau->isChecked())
        mau_Click();
}

void Principal::comprobarImpresora()
{
    const QString perdida = printerChoice().dropMissing();
    if (!perdida.isEmpty())
        services_.dialogs.msgBox(platform::PrinterChoice::missingMessage(perdida),
                                 platform::vb::vbExclamation, ModuloSellador::programName());
}

void Principal::setPrintSetup(platform::PrintSetup *setup)
{
    printSetup_ = setup;
}

void Principal::ComponerTexto()
{
    platform::RichTextBox *box = textoActual();
    if (!box) {
        Trozos = QList<TrozoTexto>(1);
        NumTrozos = 0;
        return;
    }
    NumTrozos = brasolin::ComponerTexto(*box, Printer(), decimalSeparator(services_.regional), Trozos);
}

void Principal::imprimirTrozos(double filaY, double izquierda, double arribaTexto, double mitad,
                               bool cortePorPen)
{
    platform::Printer &p = Printer();
    const double H = p.height();

    // The runs of one row in the printer's font, then printed a font at a time.
    struct Grupo {
        QString fuente;
        double tamano;
        bool negrita;
        QString texto;
        QList<QPointF> izquierda, derecha;
    };
    QList<Grupo> grupos;
    for (int t = 0; t <= NumTrozos && t < Trozos.size(); ++t) {
        const TrozoTexto &r = Trozos[t];
        if (p.fontName() != r.Fuente && !r.Fuente.isEmpty())
            p.setFontName(r.Fuente);
        const double tamano = tamanoDe(r.Tamano);
        if (float(tamano) != float(p.fontSize()) && !r.Tamano.isEmpty())
            p.setFontSize(tamano);
        if (p.fontBold() != r.Negrita)
            p.setFontBold(r.Negrita);

        const double x = r.X + izquierda;
        const double y = r.Y + arribaTexto + filaY;
        const double margen = mmTwips(MargenInferior);
        if (cortePorPen ? float(y) > float(H - margen) : filaY + r.Y > H - 2 * margen)
            break;
        // Text running below the printable area would make the printer start a second
        // sheet: the row's text stops there too.
        if (y + p.textHeight(QString()) > p.scaleHeight())
            break;
        if (r.Caracter.isEmpty() || esSalto(r.Caracter))
            continue;
        if (grupos.isEmpty() || grupos.last().fuente != p.fontName() ||
            grupos.last().tamano != p.fontSize() || grupos.last().negrita != p.fontBold())
            grupos.append({p.fontName(), p.fontSize(), p.fontBold(), {}, {}, {}});
        Grupo &g = grupos.last();
        for (QChar c : r.Caracter) {
            g.texto.append(c);
            g.izquierda.append(QPointF(x, y));
            g.derecha.append(QPointF(x + mitad, y));
        }
    }
    // The printer ends in the last run's font, whichever group printed last.
    const QString fuente = p.fontName();
    const double tamano = p.fontSize();
    const bool negrita = p.fontBold();
    for (const Grupo &g : grupos) {
        p.setFontName(g.fuente);
        p.setFontSize(g.tamano);
        p.setFontBold(g.negrita);
        p.printRun(g.texto + g.texto, g.izquierda + g.derecha);
    }
    p.setFontName(fuente);
    p.setFontSize(tamano);
    p.setFontBold(negrita);
}

void Principal::Imprimir()
{
    auto &dialogs = services_.dialogs;
    const QString &titulo = ModuloSellador::programName();

    const double izq = mmTwips(Izq);
    const double sup = mmTwips(Sup);
    const double inter = mmTwips(Inter);
    const double ofx = mmTwips(OfX);
    const double ofy = mmTwips(OfY);
    const double ancho = mmTwips(AnchoField->acceptedNumber());
    const double alto = mmTwips(AltoField->acceptedNumber());

    // Rows follow one another by this much: without it they would never reach the bottom.
    if (alto + inter <= 0) {
        dialogs.msgBox(QStringLiteral("No se puede imprimir: el alto del sello más la separación entre "
                                      "billetes debe ser mayor que cero."),
                       platform::vb::vbExclamation, titulo);
        return;
    }
    // A stored picture that could not be loaded leaves the custom format nothing to
    // print: the user is told which file it was.
    if (ModeloActual == 0 && Image1[0]->Picture().isNull()) {
        dialogs.msgBox(
            RutaImagen.isEmpty()
                ? QStringLiteral(
                      "No ha seleccionado ninguna imagen, debe seleccionar una para poder imprimir.")
                : QStringLiteral("No se ha podido cargar la imagen %1, debe seleccionar otra para poder "
                                 "imprimir.")
                      .arg(RutaImagen),
            platform::vb::vbOKOnly, titulo);
        return;
    }

    platform::Printer &p = Printer();
    try {
        p.endDoc();
        // Set on every print, so one sheet asked for is one sheet printed.
        p.setCopies(std::max<int>(1, platform::numfmt::cInt(ncField->acceptedNumber())));
        p.setCurrentX(0);
        p.setCurrentY(0);
        p.print(QStringLiteral(" "));

        double y = sup + ofy;
        const double L = izq + ofx;
        const double paso = alto + inter;
        const double mitad = p.width() / 2.0;
        const bool linea = Toolbar1->Buttons(QStringLiteral("lin"))->isChecked();
        const bool marco = Toolbar1->Buttons(QStringLiteral("rec"))->isChecked();

        switch (ModeloActual) {
        case 0: {
            const platform::Picture &picture = Image1[0]->Picture();
            while (y < p.height()) {
                p.paintPicture(picture, L, y, ancho, alto);
                p.paintPicture(picture, L + mitad, y, ancho, alto);
                y += paso;
            }
            break;
        }
        case 1:
        case 2: {
            const bool derecha = ModeloActual == 1;
            platform::RichTextBox *caja = texto[ModeloActual];
            LineControl *sep = derecha ? Line1 : Line10;
            ShapeControl *rect = derecha ? Shape1 : Shape10;
            ImageControl *imagen = derecha ? Image1[0] : Image2[0];
            const double cajaIzq = pxTwips(caja->x());
            const double cajaArriba = pxTwips(caja->y());
            const double x1 = cmTwips(sep->X1()), y1 = cmTwips(sep->Y1());
            const double x2 = cmTwips(sep->X2()), y2 = cmTwips(sep->Y2());
            const double rIzq = cmTwips(rect->Left()), rArriba = cmTwips(rect->Top());
            const double rAncho = cmTwips(rect->Width()), rAlto = cmTwips(rect->Height());
            const double bandaArriba = cmTwips(rect->Top());
            const double bandaAlto = cmTwips(derecha ? Shape1->Height() : Shape5->Height());
            const double arribaImagen = bandaArriba + (bandaAlto - cmTwips(imagen->Height())) / 2;
            ComponerTexto();
            while (y < p.height()) {
                p.setDrawWidth(8);
                if (linea) {
                    p.line(L + x1, y + y1, L + x2, y + y2);
                    p.line(L + x1 + mitad, y + y1, L + x2 + mitad, y + y2);
                }
                if (marco) {
                    p.box(L + rIzq, y + rArriba, L + rIzq + rAncho, y + rArriba + rAlto);
                    p.box(L + rIzq + mitad, y + rArriba, L + rIzq + rAncho + mitad, y + rArriba + rAlto);
                }
                p.setDrawWidth(1);
                imprimirTrozos(y, L + cajaIzq, cajaArriba, mitad, !derecha);
                // Without a picture the stamp prints its text, frame and line alone.
                const platform::Picture &picture = imagen->Picture();
                if (!picture.isNull()) {
                    const double iIzq = cmTwips(imagen->Left());
                    const double iAncho = cmTwips(imagen->Width());
                    const double iAlto = cmTwips(imagen->Height());
                    p.paintPicture(picture, L + iIzq, y + arribaImagen, iAncho, iAlto);
                    p.paintPicture(picture, L + iIzq + mitad, y + arribaImagen, iAncho, iAlto);
                }
                y += paso;
            }
            break;
        }
        case 3: {
            platform::RichTextBox *caja = texto[3];
            const double cajaIzq = pxTwips(caja->x());
            const double cajaArriba = pxTwips(caja->y());
            ComponerTexto();
            while (y < p.height()) {
                imprimirTrozos(y, L + cajaIzq, cajaArriba, mitad, false);
                y += paso;
            }
            break;
        }
        default:
            break;
        }
        p.endDoc();
    } catch (const platform::RuntimeError &e) {
        p.killDoc();
        dialogs.msgBox(QStringLiteral("No se ha podido imprimir: ") + e.description(),
                       platform::vb::vbExclamation, titulo);
    }
}

void Principal::ConfigurarImpresora()
{
    platform::Printer &p = Printer();
    if (!printSetup_) {
        ownPrintSetup_ = std::make_unique<platform::QtPrintSetup>(this);
        printSetup_ = ownPrintSetup_.get();
    }
    platform::PrinterChoice choice = printerChoice();
    try {
        choice.prepare(p);
        if (!printSetup_->exec(p))
            return;
    } catch (const platform::RuntimeError &) {
        // A dialog that fails changes nothing more, as one cancelled.
        return;
    }
    // The program keeps the queue for its next start; the system's default stays.
    try {
        choice.remember(p);
    } catch (const platform::RuntimeError &e) {
        services_.dialogs.msgBox(
            QStringLiteral("Atención: no se ha podido guardar la impresora elegida; se usará hasta cerrar el "
                           "programa. Error: [") +
                QString::number(e.number()) + QStringLiteral("]") + e.description() +
                QStringLiteral("\n..¿Cuando? Al guardar la configuración de la impresora."),
            platform::vb::vbExclamation, QStringLiteral("Agente de errores"));
    }
}

void Principal::mau_Click()
{
    platform::Printer &p = Printer();
    try {
        if (mau->isChecked())
            p.setCustomPaperSize(HojaFija);
        else
            p.setPaperSize(platform::paper::A4);
    } catch (const platform::RuntimeError &) {
        // A printer that refuses the paper keeps its own.
    }
}

} // namespace brasolin
