#include "korvad/files/composicion_archivo.h"

#include "participation/files/salida_diseno.h"
#include "platform/codepage1252.h"
#include "platform/design_lines.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/text_file.h"

#include <array>
#include <optional>
#include <utility>

namespace korvad {

namespace numfmt = platform::numfmt;
namespace lines = platform::design_lines;

namespace {

using participation::kFinDeRegistro;

// A system index the wizard has no option for: the control array has no such element.
constexpr int kSinElemento = 340;

// The game line `linea` of a lottery composition's head (lottery_head_lines.h) keeps,
// or none: a line no game names is read past and written False.
constexpr std::optional<LotteryGame> juegoDeLinea(int linea)
{
    for (const GameOptionRow &r : kGameOptionRows)
        if (r.headLine != HeadLine::None && int(r.headLine) == linea)
            return r.game;
    return std::nullopt;
}
static_assert(juegoDeLinea(0) == LotteryGame::PrimitivaThursdaySaturday &&
                  juegoDeLinea(7) == LotteryGame::Euromillones,
              "the shops' files keep their games in these lines");

// ---------------------------------------------------------------------------------
// Reader

class LectorComposicion {
public:
    explicit LectorComposicion(platform::TextFileReader in) : in_(std::move(in)) {}

    // A line missing where one is expected raises 62, also inside a rich text.
    QString linea() { return in_.lineInput(); }
    bool alFinal() const { return in_.atEnd(); }

    bool marca() { return lines::isTrue(linea()); }
    bool palabra() { return linea().toUpper() == QLatin1String("VERDADERO"); }
    double numero() { return numfmt::val(linea()); }
    std::int16_t entero() { return numfmt::cInt(numero()); }
    participation::Cifra medida()
    {
        return participation::cifraDeMm(numfmt::cSng(numero()), TwipsPorCmVentana);
    }
    void marco(participation::MarcoCm &m)
    {
        m.Height = medida();
        m.Left = medida();
        m.Top = medida();
        m.Width = medida();
    }
    // A box's rich text, its lines joined; `lineas` gets them with CR LF between.
    QByteArray rtf(QByteArray &lineas)
    {
        QByteArray r;
        lineas.clear();
        bool primera = true;
        for (QString l = linea(); l != kFinDeRegistro; l = linea()) {
            const QByteArray bytes = platform::cp1252::encode(l);
            if (!primera)
                lineas += "\r\n";
            primera = false;
            r += bytes;
            lineas += bytes;
        }
        return r;
    }

private:
    platform::TextFileReader in_;
};

void leeCuerpo(LectorComposicion &in, ComposicionArchivo &c)
{
    const QString cabecera = in.linea();
    if (cabecera != CabeceraLoteria && cabecera != CabeceraQuinielas)
        throw ArchivoNoKorvad{};
    // From here on the kind line decides the layout, not the header.
    c.TIPOAS = in.marca();

    if (c.TIPOAS) {
        in.marco(c.MATRIZ_AP);
        in.marco(c.MATRIZ_RES);
        in.marco(c.BOLETO_AP);
        in.marco(c.BOLETO_RES);
        c.ajustes.TablaDeCond = in.marca();
        const std::int16_t sistema = in.entero();
        if (sistema < 0 || sistema > 4)
            platform::raise(kSinElemento);
        c.ajustes.sistema = sistema;
    } else {
        for (int linea = 0; linea < kHeadLines; ++linea) {
            const bool marcada = in.marca();
            if (const std::optional<LotteryGame> juego = juegoDeLinea(linea))
                c.juego.Option2[std::size_t(optionIndex(*juego))] = marcada;
        }
        c.juego = c.juego.unico();
    }

    in.linea(); // participations per sheet: always 3 here
    c.tipo = 3;
    c.documento.RichTextBox2[2].Visible = in.marca();
    for (QString *t : {&c.anunciante.Razon, &c.anunciante.direccion, &c.anunciante.cp, &c.anunciante.tel,
                       &c.anunciante.fax, &c.anunciante.poblacion, &c.anunciante.provincia})
        *t = in.linea();
    c.Total = in.numero();
    c.Coste = in.numero();
    c.Donativo = in.numero();

    if (c.TIPOAS) {
        c.NumeJor = in.linea();
        for (int partido = 1; partido <= 15; ++partido)
            for (int signo = 1; signo <= 3; ++signo)
                c.TablaPronosticos[partido * 10 + signo] = in.marca();
        for (int p = 1; p <= kPoolMatches; ++p)
            c.PartidosSistema[p] = in.marca();
        for (int grupo = 1; grupo <= 3; ++grupo)
            for (int cuenta = 0; cuenta <= kPoolMatches; ++cuenta)
                c.TablaCondiciones[cuenta * 10 + grupo] = in.marca();
    } else {
        for (int n = 1; n <= 54; ++n)
            c.NumerosBoleto[n] = in.marca();
        for (bool &e : c.EstrellasBoleto)
            e = in.marca();
    }

    participation::DocumentoPapeleta &doc = c.documento;
    for (bool &j : doc.CajaJustificada)
        j = in.marca();
    in.marco(doc.Shape1);
    in.marco(doc.Shape2);
    doc.Shape3.Height = in.medida();
    doc.Shape3.Width = in.medida();
    doc.Shape4.Height = in.medida();
    doc.Shape4.Width = in.medida();
    for (participation::LineaCm &l : doc.Line) {
        l.X1 = in.medida();
        l.X2 = in.medida();
        l.Y1 = in.medida();
        l.Y2 = in.medida();
    }
    in.marco(doc.Image2);
    in.marco(doc.Image3);

    // The logo: its frame also gives the record's logo size, in centimetres.
    const QString alto = in.linea();
    const QString left = in.linea();
    const QString top = in.linea();
    const QString ancho = in.linea();
    auto medida = [](const QString &l) {
        return participation::cifraDeMm(numfmt::cSng(numfmt::val(l)), TwipsPorCmVentana);
    };
    doc.Image1[0].marco = {medida(left), medida(top), medida(ancho), medida(alto)};
    c.ancho = numfmt::val(ancho) / 10;
    c.alto = numfmt::val(alto) / 10;
    c.LEF = double(participation::mmDeCifra(doc.Image1[0].marco.Left, TwipsPorCmVentana)) / 10;
    doc.Image1[0].ToolTipText = in.linea();
    c.ficheroIMG = in.linea();

    for (participation::CajaPapeleta &caja : doc.RichTextBox2) {
        caja.marco.Height = in.medida();
        caja.marco.Left = in.medida();
        caja.ToolTipText = in.linea();
        caja.marco.Top = in.medida();
        caja.marco.Width = in.medida();
        caja.TextRTF = in.rtf(caja.lineasRTF);
    }
    // A lottery file ends here for the reader; so do lines after a pool file's last.
    if (!c.TIPOAS)
        return;

    c.conEmparejamientos = !in.alFinal();
    if (c.conEmparejamientos)
        for (auto &[casa, fuera] : c.EmparejamientosJornada) {
            casa = in.linea();
            fuera = in.linea();
        }
    c.conMostrarEquipos = !in.alFinal();
    if (c.conMostrarEquipos)
        c.MostrarEquipos = in.entero();

    c.conColumnas = !in.alFinal();
    if (!c.conColumnas)
        return;
    // The count only says how many columns follow: they are taken one by one as far
    // as the file holds them, so a count the file cannot back is a missing line, not
    // a huge allocation.
    const std::int16_t columnas = in.entero();
    if (columnas < 0)
        platform::raise(platform::err::SubscriptOutOfRange);
    c.Columnas.clear();
    for (int k = 1; k <= columnas; ++k) {
        ColumnaApuesta col;
        col.Nombre = in.linea();
        for (int m = 1; m <= kPoolMatches; ++m) {
            col.Signos[m][0] = in.palabra();
            col.Signos[m][1] = in.palabra();
            col.Signos[m][2] = in.palabra();
        }
        c.Columnas.append(std::move(col));
    }
    c.ajustes.PLQ = in.palabra();
}

} // namespace

QByteArray escribeComposicion(const ComposicionArchivo &c)
{
    participation::SalidaDiseno out(TwipsPorCmVentana);
    out.texto(c.TIPOAS ? CabeceraQuinielas : CabeceraLoteria);
    out.marca(c.TIPOAS);

    if (c.TIPOAS) {
        out.marco(c.MATRIZ_AP);
        out.marco(c.MATRIZ_RES);
        out.marco(c.BOLETO_AP);
        out.marco(c.BOLETO_RES);
        out.marca(c.ajustes.TablaDeCond);
        // With no system selected the file says the first, the one a reader takes
        // for a line it cannot read as a number.
        if (c.ajustes.sistema < -1 || c.ajustes.sistema > 4)
            platform::raise(platform::err::InvalidPropertyValue);
        out.cifras(c.ajustes.sistema < 0 ? 0 : c.ajustes.sistema);
    } else {
        const Form11Juego juego = c.juego.unico();
        for (int linea = 0; linea < kHeadLines; ++linea) {
            const std::optional<LotteryGame> opcion = juegoDeLinea(linea);
            out.marca(opcion && juego.Option2[std::size_t(optionIndex(*opcion))]);
        }
    }

    out.numero(c.tipo);
    out.marca(c.documento.RichTextBox2[2].Visible);
    // The postcode goes between the address and the telephone.
    for (const QString *t :
         {&c.anunciante.Razon, &c.anunciante.direccion, &c.anunciante.cp, &c.anunciante.tel,
          &c.anunciante.fax, &c.anunciante.poblacion, &c.anunciante.provincia})
        out.texto(*t);
    out.numero(c.Total);
    out.numero(c.Coste);
    out.numero(c.Donativo);

    if (c.TIPOAS) {
        out.texto(c.NumeJor);
        // The forecasts match by match, the three signs of a match together; the
        // conditions group by group, the counts of a group together.
        for (int partido = 1; partido <= 15; ++partido)
            for (int signo = 1; signo <= 3; ++signo)
                out.marca(c.TablaPronosticos[partido * 10 + signo]);
        for (int p = 1; p <= kPoolMatches; ++p)
            out.marca(c.PartidosSistema[p]);
        for (int grupo = 1; grupo <= 3; ++grupo)
            for (int cuenta = 0; cuenta <= kPoolMatches; ++cuenta)
                out.marca(c.TablaCondiciones[cuenta * 10 + grupo]);
    } else {
        for (int n = 1; n <= 54; ++n)
            out.marca(c.NumerosBoleto[n]);
        for (bool e : c.EstrellasBoleto)
            out.marca(e);
    }

    const participation::DocumentoPapeleta &doc = c.documento;
    out.figuras(doc);
    out.texto(c.ficheroIMG);

    out.cajas(doc.RichTextBox2);
    if (!c.TIPOAS)
        return out.bytes();

    for (const auto &[casa, fuera] : c.EmparejamientosJornada) {
        out.texto(casa);
        out.texto(fuera);
    }
    out.entero(c.MostrarEquipos);
    // A count the reader could not take back would make the file unreadable.
    if (c.Columnas.size() > 32767)
        platform::raise(platform::err::Overflow);
    out.entero(std::int32_t(c.Columnas.size()));
    for (const ColumnaApuesta &col : c.Columnas) {
        out.texto(col.Nombre);
        for (int m = 1; m <= kPoolMatches; ++m) {
            out.palabra(col.Signos[m][0]);
            out.palabra(col.Signos[m][1]);
            out.palabra(col.Signos[m][2]);
        }
    }
    out.palabra(c.ajustes.PLQ);
    return out.bytes();
}

void GuardaArchivo(const QString &path, const ComposicionArchivo &composicion)
{
    // The whole file is made first, so a value that cannot be written leaves the
    // earlier file alone as a failing disk does.
    lines::writeWhole(path, escribeComposicion(composicion));
}

ComposicionArchivo leeComposicion(const QByteArray &bytes)
{
    LectorComposicion in(platform::TextFileReader::fromBytes(bytes));
    ComposicionArchivo c;
    leeCuerpo(in, c);
    return c;
}

ComposicionArchivo LeeArchivo(const QString &path)
{
    ComposicionArchivo c;
    LeeArchivo(path, c);
    return c;
}

void LeeArchivo(const QString &path, ComposicionArchivo &c)
{
    LectorComposicion in{platform::TextFileReader(path)};
    leeCuerpo(in, c);
}

void aplicaLectura(const ComposicionArchivo &l, bool modo, ComposicionArchivo &a)
{
    ComposicionArchivo r = a;
    r.TIPOAS = l.TIPOAS;
    r.tipo = 3;
    r.Total = l.Total;
    r.Coste = l.Coste;
    r.Donativo = l.Donativo;
    if (modo) {
        r.anunciante = l.anunciante;
        r.ficheroIMG = l.ficheroIMG;
    }

    // The design, both kinds and both readings: what the file holds of the slip.
    // Shape3 and Shape4 keep their place, and the slip's second picture is not in it.
    const participation::DocumentoPapeleta &ld = l.documento;
    participation::DocumentoPapeleta &rd = r.documento;
    rd.RichTextBox2[2].Visible = ld.RichTextBox2[2].Visible;
    rd.CajaJustificada = ld.CajaJustificada;
    rd.Shape1 = ld.Shape1;
    rd.Shape2 = ld.Shape2;
    rd.Shape3.Height = ld.Shape3.Height;
    rd.Shape3.Width = ld.Shape3.Width;
    rd.Shape4.Height = ld.Shape4.Height;
    rd.Shape4.Width = ld.Shape4.Width;
    rd.Line = ld.Line;
    rd.Image2 = ld.Image2;
    rd.Image3 = ld.Image3;
    rd.Image1[0] = ld.Image1[0];
    r.ancho = l.ancho;
    r.alto = l.alto;
    r.LEF = l.LEF;
    rd.RichTextBox2 = ld.RichTextBox2;

    // Every reading starts with empty matchday pairs, whatever the file.
    r.EmparejamientosJornada = {};

    if (!l.TIPOAS) {
        r.juego = l.juego;
        if (modo) {
            r.NumerosBoleto = l.NumerosBoleto;
            r.EstrellasBoleto = l.EstrellasBoleto;
        }
        a = std::move(r);
        return;
    }

    r.MATRIZ_AP = l.MATRIZ_AP;
    r.MATRIZ_RES = l.MATRIZ_RES;
    r.BOLETO_AP = l.BOLETO_AP;
    r.BOLETO_RES = l.BOLETO_RES;
    r.ajustes.TablaDeCond = l.ajustes.TablaDeCond;
    r.ajustes.sistema = l.ajustes.sistema;
    if (modo) {
        r.NumeJor = l.NumeJor;
        r.TablaPronosticos = l.TablaPronosticos;
        r.PartidosSistema = l.PartidosSistema;
        r.TablaCondiciones = l.TablaCondiciones;
    }
    if (l.conEmparejamientos)
        r.EmparejamientosJornada = l.EmparejamientosJornada;
    if (l.conMostrarEquipos)
        r.MostrarEquipos = l.MostrarEquipos;
    r.Columnas.clear();
    if (l.conColumnas) {
        r.Columnas = l.Columnas;
        r.ajustes.PLQ = l.ajustes.PLQ;
    }
    a = std::move(r);
}

} // namespace korvad
