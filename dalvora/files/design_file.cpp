/*
 * Turns a design into the lines of its file and back. Values carry no labels, so leeCuerpo and
 * escribeDiseno must go through them in the same order, and a line added to one needs its
 * counterpart in the other. On reading, Lector counts the lines and separates a value that cannot
 * be converted, which is noted and passed over, from a line that cannot be read, which throws
 * Parada up to lee and ends the reading. Whatever was set by then stays in the design, beside the
 * errors collected in ResultadoLectura.
 */
#include "dalvora/files/design_file.h"

#include "participation/files/salida_diseno.h"
#include "platform/codepage1252.h"
#include "platform/design_lines.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/text_file.h"
#include "platform/units.h"

#include <cmath>
#include <functional>
#include <limits>

using namespace participation;

namespace dalvora {

namespace numfmt = platform::numfmt;
using platform::RuntimeError;

namespace {

using participation::kFinDeRegistro;

// ---------------------------------------------------------------------------------
// Reader

struct Parada {}; // the file gave out: nothing more can be read

// linea moves through the file and paso only converts text already read, so a bad value does not
// shift the count of lines for those after it. The result is held by reference and must outlive
// the reader.
class Lector {
public:
    Lector(platform::TextFileReader reader, ResultadoLectura &r) : in_(std::move(reader)), r_(r) {}

    QString linea(const QString &paso)
    {
        // Counted before the read, so a failure carries the number of the missing line: a file of
        // 16 lines fails at 17.
        ++numLinea_;
        try {
            return in_.lineInput();
        } catch (const RuntimeError &e) {
            anota(e, paso);
            throw Parada{};
        }
    }
    bool alFinal() const { return in_.atEnd(); }
    int numLinea() const { return numLinea_; }

    // Runs one step that sets a value; a failure is noted and the reader goes on.
    void paso(int linea, const QString &nombre, const std::function<void()> &f)
    {
        try {
            f();
        } catch (const RuntimeError &e) {
            anota(e, nombre, linea);
        }
    }

    void anota(const RuntimeError &e, const QString &paso, int linea = -1)
    {
        r_.errores.append({e.number(), e.description(), linea < 0 ? numLinea_ : linea, paso});
    }

private:
    platform::TextFileReader in_;
    ResultadoLectura &r_;
    int numLinea_ = 0;
};

Cifra estricta(const QString &texto)
{
    return cifraDeMm(numfmt::cSng(texto), platform::units::TwipsPerCm);
}

// The record's frame of a picture is in the surface's centimetres of 567 twips; the
// file's millimetres are the window's millimetre scale, whose tenth is a centimetre of
// 1440 / 2.54 twips. Taken as they stand, a frame would gain 567 / 566.93 at every open
// and save; converted, the fitted picture keeps the figure the file gave it.
double cmDelRegistro(double mm)
{
    // The range is checked before the cast because a double beyond single range has no defined
    // float value. Within it 100 mm, or 5669.29 twips, becomes about 9.99875 cm; infinities, NaN
    // and larger figures take the plain double arithmetic below.
    if (std::isfinite(mm) && std::fabs(mm) <= double(std::numeric_limits<float>::max()))
        return double(cmDesdeMm(float(mm)));
    return mm * platform::units::TwipsPerMm / platform::units::TwipsPerCm;
}

// The text goes through a number and back, so the record holds the number's own spelling and not
// the line as written.
QString comoTexto(const QString &linea)
{
    return numfmt::toText(numfmt::val(linea));
}

// Reads the control's lines first, then sets each value in the order of its lines.
void leeMedidas(Lector &in, const QString &control,
                std::initializer_list<std::pair<const char *, Cifra *>> campos)
{
    QStringList lineas;
    const int primera = in.numLinea() + 1;
    // With the lines all read before a value is set, a file that ends inside a control leaves that
    // whole control as it was, and primera + i still names the line of each failed value.
    for (const auto &[nombre, destino] : campos)
        lineas << in.linea(control + u'.' + QLatin1String(nombre));
    int i = 0;
    for (const auto &[nombre, destino] : campos) {
        Cifra *d = destino;
        const QString texto = lineas[i];
        in.paso(primera + i, control + u'.' + QLatin1String(nombre), [&] { *d = estricta(texto); });
        ++i;
    }
}

void leeCuerpo(Lector &in, DisenoArchivo &d, ResultadoLectura &r)
{
    DocumentoPapeleta &doc = d.documento;
    // Lines 1 and 2; the visibility of the donation box is applied at once.
    const QString lTipo = in.linea(QStringLiteral("Tipo"));
    doc.RichTextBox2[2].Visible = platform::design_lines::isTrue(in.linea(QStringLiteral("DONATIVOS")));

    d.datos.anunciante.Razon = in.linea(QStringLiteral("Razon"));
    d.datos.anunciante.direccion = in.linea(QStringLiteral("direccion"));
    d.datos.anunciante.cp = in.linea(QStringLiteral("cp"));
    d.datos.anunciante.tel = in.linea(QStringLiteral("tel"));
    d.datos.anunciante.fax = in.linea(QStringLiteral("fax"));
    d.datos.anunciante.poblacion = in.linea(QStringLiteral("poblacion"));
    d.datos.anunciante.provincia = in.linea(QStringLiteral("provincia"));
    const QString lTotal = in.linea(QStringLiteral("Total"));
    const QString lCoste = in.linea(QStringLiteral("Coste"));
    const QString lDonativo = in.linea(QStringLiteral("Donativo"));
    const QString lDia = in.linea(QStringLiteral("Dia"));
    const QString lMes = in.linea(QStringLiteral("Mes"));
    d.datos.Mesletras = in.linea(QStringLiteral("Mesletras"));
    const QString lAgno = in.linea(QStringLiteral("Agno"));

    // These numbers are positions in the file, since numLinea already stands at 16 here; they have
    // to move with any line put in or taken out above. The amounts and the date's numbers are set
    // only now, so a file cut earlier changes the entity's texts it reached but not these.
    in.paso(1, QStringLiteral("Tipo"), [&] { d.datos.Tipo = numfmt::cInt(numfmt::val(lTipo)); });
    in.paso(10, QStringLiteral("Total"), [&] { d.datos.Total = numfmt::val(lTotal); });
    in.paso(11, QStringLiteral("Coste"), [&] { d.datos.Coste = numfmt::val(lCoste); });
    in.paso(12, QStringLiteral("Donativo"), [&] { d.datos.Donativo = numfmt::val(lDonativo); });
    in.paso(13, QStringLiteral("Dia"), [&] { d.datos.Dia = comoTexto(lDia); });
    in.paso(14, QStringLiteral("Mes"), [&] { d.datos.Mes = comoTexto(lMes); });
    in.paso(16, QStringLiteral("Agno"), [&] { d.datos.Agno = comoTexto(lAgno); });

    for (int i = 0; i < participation::kSlipBoxes; ++i)
        doc.CajaJustificada[i] =
            platform::design_lines::isTrue(in.linea(QStringLiteral("CajaJustificada(%1)").arg(i)));

    // The order of the names is the order of the lines in the file; listed otherwise, a Left would
    // end up in a Top without an error.
    auto marco4 = [&](const QString &nombre, MarcoCm &m) {
        leeMedidas(in, nombre,
                   {{"Height", &m.Height}, {"Left", &m.Left}, {"Top", &m.Top}, {"Width", &m.Width}});
    };
    marco4(QStringLiteral("Shape1"), doc.Shape1);
    marco4(QStringLiteral("Shape2"), doc.Shape2);
    leeMedidas(in, QStringLiteral("Shape3"), {{"Height", &doc.Shape3.Height}, {"Width", &doc.Shape3.Width}});
    leeMedidas(in, QStringLiteral("Shape4"), {{"Height", &doc.Shape4.Height}, {"Width", &doc.Shape4.Width}});
    for (int i = 0; i < 6; ++i) {
        LineaCm &l = doc.Line[i];
        leeMedidas(in, QStringLiteral("Line%1").arg(i + 1),
                   {{"X1", &l.X1}, {"X2", &l.X2}, {"Y1", &l.Y1}, {"Y2", &l.Y2}});
    }
    marco4(QStringLiteral("Image2"), doc.Image2);
    marco4(QStringLiteral("Image3"), doc.Image3);

    // Picture 0: its frame, tooltip and path; the record's measures follow the frame.
    auto imagen = [&](int k, QString &fichero, double &ancho, double &alto, double &lef) {
        const QString control = QStringLiteral("Image1(%1)").arg(k);
        const int primera = in.numLinea() + 1;
        const QString lAlto = in.linea(control + QStringLiteral(".Height"));
        const QString lLeft = in.linea(control + QStringLiteral(".Left"));
        const QString lTop = in.linea(control + QStringLiteral(".Top"));
        const QString lAncho = in.linea(control + QStringLiteral(".Width"));
        const QString tip = in.linea(control + QStringLiteral(".ToolTipText"));
        const QString ruta = in.linea(k == 0 ? QStringLiteral("FicheroIMG1") : QStringLiteral("FicheroIMG2"));
        fichero = ruta;
        ImagenPapeleta &img = doc.Image1[k];
        in.paso(primera, control + QStringLiteral(".Height"), [&] { img.marco.Height = estricta(lAlto); });
        in.paso(primera + 1, control + QStringLiteral(".Left"), [&] { img.marco.Left = estricta(lLeft); });
        in.paso(primera + 2, control + QStringLiteral(".Top"), [&] { img.marco.Top = estricta(lTop); });
        in.paso(primera + 3, control + QStringLiteral(".Width"), [&] { img.marco.Width = estricta(lAncho); });
        const QString record = k == 0 ? QString() : QStringLiteral("2");
        // The width line serves twice: estricta gives the drawn frame and val the record's
        // measure. Each conversion is its own step, so one line can leave two errors, as
        // Image1(0).Width and as Ancho, or set one figure and fail the other.
        in.paso(primera + 3, QStringLiteral("Ancho") + record,
                [&] { ancho = cmDelRegistro(numfmt::val(lAncho)); });
        in.paso(primera, QStringLiteral("Alto") + record, [&] { alto = cmDelRegistro(numfmt::val(lAlto)); });
        // The frame's left as it now stands, in the same centimetres.
        lef = double(img.marco.Left);
        img.ToolTipText = tip;
    };
    imagen(0, d.datos.FicheroIMG1, d.datos.Ancho, d.datos.Alto, d.datos.Lef);

    for (int i = 0; i < participation::kSlipBoxes; ++i) {
        CajaPapeleta &caja = doc.RichTextBox2[i];
        const QString control = QStringLiteral("RichTextBox2(%1)").arg(i);
        auto medida = [&](const char *nombre, Cifra &destino) {
            const QString p = control + u'.' + QLatin1String(nombre);
            const QString texto = in.linea(p);
            // A box's measures are set one by one as their lines come, so a file cut inside a box
            // keeps the ones already read, unlike the controls of leeMedidas.
            in.paso(in.numLinea(), p, [&] { destino = estricta(texto); });
        };
        medida("Height", caja.marco.Height);
        medida("Left", caja.marco.Left);
        caja.ToolTipText = in.linea(control + QStringLiteral(".ToolTipText"));
        medida("Top", caja.marco.Top);
        medida("Width", caja.marco.Width);

        // rtf joins the lines with nothing between them and lineas keeps their breaks: from ab and
        // cd come abcd and ab CR LF cd. The flag, not an empty lineas, tells the first line,
        // because that line may itself be blank.
        QByteArray rtf, lineas;
        bool primera = true;
        try {
            for (;;) {
                const QString l = in.linea(control + QStringLiteral(".TextRTF"));
                if (l == kFinDeRegistro)
                    break;
                const QByteArray bytes = platform::cp1252::encode(l);
                if (!primera)
                    lineas += "\r\n";
                primera = false;
                rtf += bytes;
                lineas += bytes;
            }
        } catch (const Parada &) {
            // What the cut record still holds is the design's, not the earlier box's.
            if (!rtf.isEmpty()) {
                caja.TextRTF = rtf;
                caja.lineasRTF.clear();
            }
            // Passed on so that reading stops; going on to the next box would note a second error
            // for the same end of file.
            throw;
        }
        caja.TextRTF = rtf;
        caja.lineasRTF = lineas;
    }

    // The file may end here or, further down, after BaseNum; testing for the end first keeps both
    // from being noted as errors.
    if (in.alFinal()) {
        d.datos.BaseNum = 1;
        return;
    }
    // Set before the conversion, so it tells that the file went on, not that BaseNum was
    // understood.
    r.conBaseNum = true;
    const QString lBase = in.linea(QStringLiteral("BaseNum"));
    in.paso(in.numLinea(), QStringLiteral("BaseNum"),
            [&] { d.datos.BaseNum = numfmt::cLng(QStringView(lBase)); });

    if (in.alFinal())
        return;
    imagen(1, d.datos.FicheroIMG2, d.datos.Ancho2, d.datos.Alto2, d.datos.lef2);
    // Reached only when all six lines of the picture were read; a Parada inside imagen skips it,
    // though a failed value does not.
    r.conImagen2 = true;
}

} // namespace

float mmDesdeCm(float cm)
{
    return platform::design_lines::mmFromCm(cm, platform::units::TwipsPerCm);
}

float cmDesdeMm(float mm)
{
    return platform::design_lines::cmFromMm(mm, platform::units::TwipsPerCm);
}

QByteArray escribeDiseno(const DisenoArchivo &d)
{
    const DocumentoPapeleta &doc = d.documento;
    // Measures in DalvoraV4's centimetre of 567 twips.
    participation::SalidaDiseno out(platform::units::TwipsPerCm);
    out.numero(d.datos.Tipo);
    // The box's visibility is what gets written, not the record's DONATIVOS, matching what
    // leeCuerpo sets.
    out.marca(doc.RichTextBox2[2].Visible);
    const Anunciante &a = d.datos.anunciante;
    for (const QString *t : {&a.Razon, &a.direccion, &a.cp, &a.tel, &a.fax, &a.poblacion, &a.provincia})
        out.texto(*t);
    out.numero(d.datos.Total);
    out.numero(d.datos.Coste);
    out.numero(d.datos.Donativo);
    out.texto(d.datos.Dia);
    out.texto(d.datos.Mes);
    out.texto(d.datos.Mesletras);
    out.texto(d.datos.Agno);
    out.figuras(doc);
    out.texto(d.datos.FicheroIMG1);

    out.cajas(doc.RichTextBox2);

    // Written for every design, with picture 1 after it, so files made here have both sections the
    // reader treats as optional.
    out.texto(QString::number(d.datos.BaseNum));
    out.marco(doc.Image1[1].marco);
    out.texto(doc.Image1[1].ToolTipText);
    out.texto(d.datos.FicheroIMG2);
    return out.bytes();
}

void GuardaArchivo(const QString &path, const DisenoArchivo &diseno)
{
    // The whole file is made first, so a value that cannot be written leaves the
    // earlier file alone as a failing disk does.
    platform::design_lines::writeWhole(path, escribeDiseno(diseno));
}

namespace {

ResultadoLectura lee(platform::TextFileReader reader, DisenoArchivo &diseno)
{
    ResultadoLectura r;
    Lector in(std::move(reader), r);
    try {
        leeCuerpo(in, diseno, r);
    } catch (const Parada &) {
        // Reported once where the file gave out; the window's closing steps still run.
    }
    return r;
}

} // namespace

ResultadoLectura leeDiseno(const QByteArray &bytes, DisenoArchivo &diseno)
{
    return lee(platform::TextFileReader::fromBytes(bytes), diseno);
}

ResultadoLectura LeeArchivo(const QString &path, DisenoArchivo &diseno)
{
    try {
        return lee(platform::TextFileReader(path), diseno);
    } catch (const RuntimeError &e) {
        // Only the opening raises out of lee: the file is not read at all.
        ResultadoLectura r;
        r.errores.append({e.number(), e.description(), 0, QStringLiteral("Open")});
        return r;
    }
}

} // namespace dalvora
