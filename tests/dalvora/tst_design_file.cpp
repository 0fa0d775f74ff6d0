/*
 * Tests the codec that turns a slip design into a text file of lines ending in CR LF and back. The
 * helpers build designs in memory, let escribeDiseno write them, and alter, cut or replace single
 * lines before leeDiseno reads the bytes again. A full file of the default slip has 227 lines, and
 * the line numbers in the tests hold only while each box's rich text keeps its line breaks.
 * Reading joins those breaks, so a design that was read and written again has fewer lines unless
 * its texts first go through pasaPorLasCajas. Reading reports problems in a result, while saving
 * raises them as exceptions.
 */
#include "dalvora/files/design_file.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/rich_text.h"
#include "platform/rtf.h"
#include "platform/units.h"
#include "support/figure_sweep.h"
#include "support/test_support.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>
#include <cmath>
#include <limits>

using dalvora::DisenoArchivo;
using participation::MarcoCm;
namespace numfmt = platform::numfmt;

namespace {

// Gives the plain float that a frame read from a file is compared with. Designs under construction
// take their measures from figura instead, which yields a Cifra.
float cm(int twips)
{
    return platform::units::twipsToCmF(twips);
}

// A figure of the window's design as the window writes its twips.
participation::Cifra figura(int twips)
{
    return participation::Cifra::deTwips(twips, platform::units::TwipsPerCm);
}

// Takes twips in the order left, top, width, height, which is also the order of MarcoCm's braces:
// {2, 3, 4, 1} is a frame at left 2, top 3, 4 wide and 1 high.
MarcoCm marco(int left, int top, int width, int height)
{
    return {figura(left), figura(top), figura(width), figura(height)};
}

// A box's rich text as the window's start leaves it: its paragraph centred.
QByteArray centrada(const QByteArray &rtf)
{
    platform::RichTextBox caja;
    caja.setTextRTF(rtf);
    // The text has to be loaded first, since the alignment applies to what the box holds at that
    // moment.
    caja.setSelAlignment(platform::RichTextBox::rtfCenter);
    return caja.TextRTF();
}

// The slip of the window's design, with the record's defaults: boxes 0 and 2 to 11
// centred, box 1 justified, boxes 12 and 13 as their design aligns them.
DisenoArchivo papeletaDefecto()
{
    // The advertiser's fields are not set here, so designs that need them filled start from
    // ejemplo().
    DisenoArchivo d;
    d.datos.Tipo = 3;
    d.documento.RichTextBox2[2].Visible = true;
    d.datos.Total = 6000;
    d.datos.Coste = 5.4;
    d.datos.Donativo = 0.6;
    d.datos.Dia = QStringLiteral("22");
    d.datos.Mes = QStringLiteral("12");
    d.datos.Mesletras = QStringLiteral("Diciembre");
    d.datos.Agno = QStringLiteral("2026");
    d.documento.CajaJustificada.fill(false);
    d.documento.CajaJustificada[1] = true;
    d.documento.Shape1 = marco(3435, 794, 75, 5612);
    d.documento.Shape2 = marco(6265, 794, 75, 5612);
    d.documento.Shape3 = marco(45, 795, 11880, 5610);
    d.documento.Shape4 = marco(170, 990, 11775, 5520);
    // Each row holds the two ends of a line in twips, x before y: the second runs from (3390, 794)
    // to (3390, 6406), so it is vertical.
    const int lineas[6][4] = {{6540, 4695, 9270, 4695}, {3390, 794, 3390, 6406}, {62, 5953, 11906, 5953},
                              {570, 795, 570, 6390},    {57, 1077, 11906, 1077}, {11625, 795, 11625, 6390}};
    for (int i = 0; i < 6; ++i)
        d.documento.Line[i] = {figura(lineas[i][0]), figura(lineas[i][1]), figura(lineas[i][2]),
                               figura(lineas[i][3])};
    d.documento.Image2 = marco(6576, 1247, 5131, 680);
    d.documento.Image3 = marco(2778, 1446, 480, 4252);
    const QString tipImagen = QStringLiteral(" Haga doble click para variar la imagen del anunciante..");
    d.documento.Image1[0] = {marco(3630, 1215, 2505, 2745), tipImagen};
    d.documento.Image1[1] = {marco(2220, 4755, 2505, 1230), tipImagen};
    d.datos.FicheroIMG1 = d.datos.FicheroIMG2 = QStringLiteral("Ninguno");
    // One row per box in twips, in marco's order of left, top, width and height. The row's
    // position is the box's index, so rows cannot be reordered.
    const int cajas[participation::kSlipBoxes][4] = {
        {7890, 1920, 2505, 1110}, {6645, 2985, 4965, 960},  {6900, 4260, 2040, 285},  {6645, 4830, 2565, 375},
        {960, 3000, 1245, 615},   {6690, 5580, 4830, 255},  {3540, 4065, 2685, 1770}, {465, 4320, 2220, 375},
        {915, 5415, 1320, 285},   {10305, 4095, 1305, 255}, {885, 2235, 1395, 375},   {960, 1365, 1245, 240},
        {9555, 4785, 2055, 615},  {6795, 5250, 4665, 240}};
    for (int i = 0; i < participation::kSlipBoxes; ++i) {
        auto &caja = d.documento.RichTextBox2[i];
        caja.marco = marco(cajas[i][0], cajas[i][1], cajas[i][2], cajas[i][3]);
        caja.TextRTF = testsupport::slipBoxRtf(i);
        // Box 1 is left out because it is the justified one, and boxes 12 and 13 keep the
        // alignment that slipBoxRtf gives them.
        if (i <= 11 && i != 1)
            caja.TextRTF = centrada(caja.TextRTF);
    }
    d.documento.RichTextBox2[6].ToolTipText = QStringLiteral("Aquí van los datos del anunciante..");
    d.documento.RichTextBox2[8].ToolTipText = d.documento.RichTextBox2[9].ToolTipText =
        QStringLiteral("Se genera con la impresión..");
    d.datos.BaseNum = 1;
    return d;
}

DisenoArchivo ejemplo()
{
    DisenoArchivo d = papeletaDefecto();
    d.datos.anunciante.Razon = QStringLiteral("Peña La Esperanza");
    d.datos.anunciante.direccion = QStringLiteral("C/ Mayor, 12");
    d.datos.anunciante.cp = QStringLiteral("28013");
    d.datos.anunciante.tel = QStringLiteral("915 550 123");
    d.datos.anunciante.fax = QStringLiteral("915 550 124");
    d.datos.anunciante.poblacion = QStringLiteral("Madrid");
    d.datos.anunciante.provincia = QStringLiteral("Madrid");
    return d;
}

DisenoArchivo ejemploSinDonativo()
{
    // Hides box 2 and moves the donation into the cost: 5.4 + 0.6 in the default slip becomes 6 +
    // 0 here, so the two still add up to 6.
    DisenoArchivo d = ejemplo();
    d.documento.RichTextBox2[2].Visible = false;
    d.datos.Total = 3000;
    d.datos.Coste = 6;
    d.datos.Donativo = 0;
    return d;
}

QList<QByteArray> lineas(const QByteArray &bytes)
{
    // Splits at LF and drops one CR from each piece, so a line that ends in LF alone looks the
    // same as one that ends in CR LF. Tests that care about the line ends count them in the raw
    // bytes.
    QList<QByteArray> l = bytes.split('\n');
    for (QByteArray &x : l)
        if (x.endsWith('\r'))
            x.chop(1);
    // The final line end leaves one empty piece after it, and only that one goes: "a", CR LF, CR
    // LF still gives two lines, "a" and an empty one. Empty input gives an empty list.
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

QByteArray une(const QList<QByteArray> &l)
{
    // The inverse of lineas for text whose lines end in CR LF. An empty list gives no bytes at
    // all, which is how the tests make an empty file.
    QByteArray out;
    for (const QByteArray &x : l)
        out += x + "\r\n";
    return out;
}

QByteArray conLinea(int numero, const QByteArray &texto)
{
    // numero counts from 1, as the error reports do, and must lie between 1 and 227 because the
    // list is indexed without a check. texto replaces a whole line and must hold no line break, or
    // the lines after it would move.
    QList<QByteArray> l = lineas(dalvora::escribeDiseno(papeletaDefecto()));
    l[numero - 1] = texto;
    return une(l);
}

// What the boxes do with the rich text when a design is shown and saved again.
void pasaPorLasCajas(DisenoArchivo &d)
{
    // leeDiseno hands back each rich text with its lines joined. Parsing and writing it again
    // restores the line breaks, and without this step a file could not come back byte for byte.
    for (auto &caja : d.documento.RichTextBox2) {
        QTextDocument doc;
        platform::rtf::read(caja.TextRTF, doc);
        caja.TextRTF = platform::rtf::write(doc);
    }
}

// The line of box i's terminator in a file of the default slip (each record is ten lines).
int finDeCaja(int i)
{
    return 80 + 10 * (i + 1);
}

// Pairs a path below the assets folder with the function that builds its design. Holding a
// function rather than a finished design means that nothing is built before main runs.
struct Activo {
    const char *ruta;
    DisenoArchivo (*diseno)();
};
const Activo kActivos[] = {
    {"Modelos/Basico.MBS", papeletaDefecto},
    {"Archivos/Ejemplo.LOT", ejemplo},
    {"Archivos/Ejemplo sin donativo.LOT", ejemploSinDonativo},
};

} // namespace

// Qt Test runs each private slot as a test and takes its rows from the slot of the same name
// ending in _data. The tests build their own designs and share no members, so they can run alone
// or in any order.
class tst_design_file : public QObject {
    Q_OBJECT
private slots:
    void writerForms_data()
    {
        // Line numbers count from 1. Numeric values have a blank on both sides and no zero before
        // the point, so 0.6 is " .6 ", while texts, flags and BaseNum are written bare.
        QTest::addColumn<int>("linea");
        QTest::addColumn<QByteArray>("esperado");
        QTest::newRow("Tipo") << 1 << QByteArray(" 3 ");
        QTest::newRow("donation box shown") << 2 << QByteArray("True");
        QTest::newRow("Total") << 10 << QByteArray(" 6000 ");
        QTest::newRow("Coste") << 11 << QByteArray(" 5.4 ");
        QTest::newRow("Donativo") << 12 << QByteArray(" .6 ");
        QTest::newRow("Dia") << 13 << QByteArray("22");
        QTest::newRow("box 0 not justified") << 17 << QByteArray("False");
        QTest::newRow("box 1 justified") << 18 << QByteArray("True");
        // The file holds real millimetres, at 1440 twips to an inch of 25.4 mm: 5610 × 25.4 / 1440
        // = 98.95417. Box 0's height below follows the same way, 1110 × 25.4 / 1440 = 19.57917.
        QTest::newRow("Shape3 height, mm") << 39 << QByteArray(" 98.95417 ");
        QTest::newRow("picture path") << 80 << QByteArray("Ninguno");
        QTest::newRow("box 0 height") << 81 << QByteArray(" 19.57917 ");
        QTest::newRow("rtf first line") << 86
                                        << QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1034"
                                                      "{\\fonttbl{\\f0\\froman Times New Roman;}}");
        QTest::newRow("empty line after the rtf") << 89 << QByteArray("");
        QTest::newRow("terminator") << 90 << QByteArray("FINDEREGISTRO");
        QTest::newRow("box 6 tooltip in 1252") << 143 << QByteArray("Aqu\xed van los datos del anunciante..");
        QTest::newRow("BaseNum") << 221 << QByteArray("1");
        QTest::newRow("picture 1 tooltip")
            << 226 << QByteArray(" Haga doble click para variar la imagen del anunciante..");
        QTest::newRow("last line") << 227 << QByteArray("Ninguno");
    }
    void writerForms()
    {
        QFETCH(int, linea);
        QFETCH(QByteArray, esperado);
        const QByteArray bytes = dalvora::escribeDiseno(papeletaDefecto());
        QVERIFY(bytes.endsWith("Ninguno\r\n"));
        // Both counts are needed: the first finds 227 CR LF pairs, and the equal count of LF shows
        // that none stands without its CR.
        QCOMPARE(bytes.count("\r\n"), 227);
        QCOMPARE(bytes.count('\n'), 227); // every line ends CR LF
        // value() gives an empty array when the line does not exist, so a file that is too short
        // fails the comparison rather than stopping the run. The one row that expects an empty
        // line is covered by the line count above.
        QCOMPARE(lineas(bytes).value(linea - 1), esperado);
    }

    void numberForms_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<double>("donativo");
        QTest::addColumn<int>("baseNum");
        QTest::addColumn<QByteArray>("lineaTipo");
        QTest::addColumn<QByteArray>("lineaDonativo");
        QTest::addColumn<QByteArray>("lineaBase");
        QTest::newRow("four a sheet")
            << 4 << 0.6 << 1 << QByteArray(" 4 ") << QByteArray(" .6 ") << QByteArray("1");
        // A minus sign takes the place of the leading blank, while the trailing blank stays: -0.25
        // becomes "-.25 ".
        QTest::newRow("negative") << 3 << -0.25 << -7 << QByteArray(" 3 ") << QByteArray("-.25 ")
                                  << QByteArray("-7");
        QTest::newRow("no donation") << 3 << 0.0 << 4001 << QByteArray(" 3 ") << QByteArray(" 0 ")
                                     << QByteArray("4001");
    }
    void numberForms()
    {
        QFETCH(int, tipo);
        QFETCH(double, donativo);
        QFETCH(int, baseNum);
        DisenoArchivo d = papeletaDefecto();
        // The column is an int and the field holds 16 bits, so the rows must stay within that
        // range.
        d.datos.Tipo = std::int16_t(tipo);
        d.datos.Donativo = donativo;
        d.datos.BaseNum = baseNum;
        const auto l = lineas(dalvora::escribeDiseno(d));
        QTEST(l[0], "lineaTipo");
        QTEST(l[11], "lineaDonativo");
        QTEST(l[220], "lineaBase");
    }

    // Read, shown in the boxes and saved again, a file comes back byte for byte.
    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("archivo");
        QTest::newRow("written here") << dalvora::escribeDiseno(ejemplo());
        QTest::newRow("Windows program's file")
            << testsupport::readAll(testsupport::fixture(QStringLiteral("design_file/windows.LOT")));
    }
    // Every millimetre figure a file can hold comes back from a read and a write with
    // its own digits, in every place of the file.
    void everyFigureComesBack_data() { testsupport::figureDecades(); }
    void everyFigureComesBack()
    {
        QFETCH(int, exponent);
        QFETCH(std::int64_t, first);
        QFETCH(std::int64_t, last);
        // The boxes' rich text as a file gives it back, one line.
        DisenoArchivo d;
        // Writing and reading the default slip once joins its rich texts, so the design the sweep
        // starts from is already in the form that a later read gives back.
        dalvora::leeDiseno(dalvora::escribeDiseno(papeletaDefecto()), d);
        // These pointers lead into d, and the first lambda below writes that same d. It must
        // therefore stay in place until the sweep is over, and a copy of it would not follow the
        // figures.
        const std::vector<participation::Cifra *> cifras = testsupport::figurasDelDocumento(d.documento, 2);
        // The file as a program wrote it, then read and written again.
        QCOMPARE(testsupport::archivosCambiados(
                     exponent, first, last, cifras, 567, [&] { return dalvora::escribeDiseno(d); },
                     [](const QByteArray &archivo) {
                         // A fresh design for each file, so a figure that failed to be read cannot
                         // be hidden by one left from the file before.
                         DisenoArchivo leido;
                         dalvora::leeDiseno(archivo, leido);
                         return dalvora::escribeDiseno(leido);
                     }),
                 0);
    }

    void roundTrip()
    {
        QFETCH(QByteArray, archivo);
        // Stops at once when the row brought no bytes, before the reader's own complaints about an
        // empty file.
        QVERIFY(!archivo.isEmpty());
        DisenoArchivo d;
        const auto r = dalvora::leeDiseno(archivo, d);
        QVERIFY(r.errores.isEmpty());
        // Both optional sections have to be present in these files, since the writer puts them out
        // and the comparison covers the whole text.
        QVERIFY(r.conBaseNum && r.conImagen2);
        // Has to come between the read and the write, because the file being compared holds its
        // rich text in several lines.
        pasaPorLasCajas(d);
        QCOMPARE(dalvora::escribeDiseno(d), archivo);
    }

    void readsTheWindowsFile()
    {
        DisenoArchivo d;
        const auto r =
            dalvora::LeeArchivo(testsupport::fixture(QStringLiteral("design_file/windows.LOT")), d);
        QVERIFY(r.errores.isEmpty());
        // QCOMPARE wants the same type on both sides, hence the 16-bit value.
        QCOMPARE(d.datos.Tipo, std::int16_t(4));
        QCOMPARE(d.documento.RichTextBox2[2].Visible, false);
        QCOMPARE(d.datos.anunciante.Razon, QStringLiteral("Asociación Cultural Peñarroya"));
        QCOMPARE(d.datos.Coste, 2.5);
        QCOMPARE(d.datos.Dia, QStringLiteral("7"));
        QCOMPARE(d.documento.CajaJustificada[1], true);
        QCOMPARE(d.documento.CajaJustificada[5], true);
        QCOMPARE(d.datos.BaseNum, 501);
        QCOMPARE(d.datos.FicheroIMG1,
                 QStringLiteral("C:\\Archivos de programa\\DalvoraV4\\Imágenes\\logo.bmp"));
        QCOMPARE(float(d.documento.Shape3.Height), cm(4195));
        QCOMPARE(float(d.documento.Image1[0].marco.Width), cm(2505));
        // The record's frames are the frames' own centimetres of the surface, not the
        // file's millimetres / 10.
        QCOMPARE(d.datos.Ancho, double(float(d.documento.Image1[0].marco.Width)));
        QCOMPARE(float(d.documento.Image1[1].marco.Height), cm(1095));
        QCOMPARE(d.datos.Alto2, double(float(d.documento.Image1[1].marco.Height)));
        // The rich text of a box comes back with its lines joined, without the terminator.
        QCOMPARE(d.documento.RichTextBox2[6].TextRTF,
                 QByteArray(
                     "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1034{\\fonttbl{\\f0\\froman Times New Roman;}"
                     "{\\f1\\fswiss Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}"
                     "\\viewkind4\\uc1\\pard\\qc\\cf1\\f0\\fs32 Pe\\'f1a\\par \\cf0\\f1\\fs20 Tel. 953 000 "
                     "000\\par }"));
    }

    // A file read and written again without the boxes keeps what it held.
    void ourFileKeepsItsBytes()
    {
        // One pass may change the layout, but a second must change nothing: the design read from
        // segundo equals d, and writing it gives segundo again.
        const QByteArray primero = dalvora::escribeDiseno(ejemplo());
        DisenoArchivo d;
        dalvora::leeDiseno(primero, d);
        const QByteArray segundo = dalvora::escribeDiseno(d);
        DisenoArchivo otra;
        dalvora::leeDiseno(segundo, otra);
        QCOMPARE(otra, d);
        QCOMPARE(dalvora::escribeDiseno(otra), segundo);
        // Only the rich texts' line breaks went: every other line is as written.
        QCOMPARE(lineas(segundo).mid(0, 85), lineas(primero).mid(0, 85));
    }

    void measuresSurviveTheScaleSwitch()
    {
        // Every centimetre figure, written as millimetres and read back, is written
        // again as the same text.
        for (float c = 0.001f; c < 60.0f; c = std::nextafter(c * 1.0007f, 100.0f)) {
            // Compares the printed text and not the floats, as it is the text that has to survive
            // in the file.
            const QString escrito = numfmt::printFormSingle(dalvora::mmDesdeCm(c));
            const float leido = dalvora::cmDesdeMm(numfmt::cSng(escrito));
            QCOMPARE(numfmt::printFormSingle(dalvora::mmDesdeCm(leido)), escrito);
        }
        // Zero, a negative figure, and values at or just below a power of two, where the spacing
        // between floats changes.
        for (float c : {0.0f, -3.5f, 2.0f, 4.0f, 31.99999f, std::nextafter(8.0f, 0.0f)})
            QCOMPARE(dalvora::mmDesdeCm(dalvora::cmDesdeMm(dalvora::mmDesdeCm(c))), dalvora::mmDesdeCm(c));
    }

    // A line break inside a one-line value would shift every later line of the file.
    void lineBreakInAValueKeepsTheLayout()
    {
        DisenoArchivo d = ejemplo();
        // Holds both kinds of break, a CR LF and a lone CR. Each is written as a single LF, so the
        // file still has 227 CR LF pairs and the reader, which does not end a line at a bare LF,
        // gets the value back whole.
        d.datos.anunciante.Razon = QStringLiteral("Peña\r\nLa Esperanza\r");
        d.documento.RichTextBox2[3].ToolTipText = QStringLiteral("uno\rdos");
        const QByteArray bytes = dalvora::escribeDiseno(d);
        QCOMPARE(bytes.count("\r\n"), 227);
        DisenoArchivo leido;
        QVERIFY(dalvora::leeDiseno(bytes, leido).errores.isEmpty());
        QCOMPARE(leido.datos.anunciante.Razon, QStringLiteral("Peña\nLa Esperanza\n"));
        QCOMPARE(leido.documento.RichTextBox2[3].ToolTipText, QStringLiteral("uno\ndos"));
        QCOMPARE(leido.datos.BaseNum, d.datos.BaseNum);
        QCOMPARE(leido.datos.FicheroIMG2, d.datos.FicheroIMG2);
    }

    void normalisations_data()
    {
        QTest::addColumn<int>("linea");
        QTest::addColumn<QByteArray>("texto");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("esperado");
        // Texts of the date are reduced to a number, so "07" becomes 7, and an empty or unreadable
        // one becomes 0 without an error.
        QTest::newRow("day with a zero") << 13 << QByteArray("07") << "Dia"
                                         << "7";
        QTest::newRow("empty month") << 14 << QByteArray("") << "Mes"
                                     << "0";
        QTest::newRow("month not a number") << 14 << QByteArray("doce") << "Mes"
                                            << "0";
        QTest::newRow("year with blanks") << 16 << QByteArray(" 2 027 ") << "Agno"
                                          << "2027";
        // Halves go to the even neighbour: 3.5 gives 4, and so does 4.5.
        QTest::newRow("Tipo half to even") << 1 << QByteArray(" 3.5 ") << "Tipo"
                                           << "4";
        QTest::newRow("Tipo half down to even") << 1 << QByteArray("4.5") << "Tipo"
                                                << "4";
        QTest::newRow("Tipo leniently") << 1 << QByteArray("3 por hoja") << "Tipo"
                                        << "3";
        // Blanks between digits are skipped and the comma ends the number, so " 12 000,50" gives
        // 12000. Measures are not read this way: strictReadingFails shows "12,5" rejected there.
        QTest::newRow("amount leniently") << 10 << QByteArray(" 12 000,50") << "Total"
                                          << "12000";
        QTest::newRow("measure to 7 digits") << 39 << QByteArray("12.345678912") << "Shape3.Height"
                                             << " 12.34568 ";
        QTest::newRow("BaseNum half to even") << 221 << QByteArray("2.5") << "BaseNum"
                                              << "2";
    }
    void normalisations()
    {
        QFETCH(int, linea);
        QFETCH(QByteArray, texto);
        QFETCH(QString, campo);
        QFETCH(QString, esperado);
        DisenoArchivo d;
        // The altered lines are odd but accepted, so the reader must report nothing for them.
        QVERIFY(dalvora::leeDiseno(conLinea(linea, texto), d).errores.isEmpty());
        const QMap<QString, QString> campos{
            {"Dia", d.datos.Dia},
            {"Mes", d.datos.Mes},
            {"Agno", d.datos.Agno},
            {"Tipo", QString::number(d.datos.Tipo)},
            {"Total", QString::number(d.datos.Total)},
            {"BaseNum", QString::number(d.datos.BaseNum)},
            {"Shape3.Height", QString::fromLatin1(lineas(dalvora::escribeDiseno(d))[38])},
        };
        // An unknown field name would give an empty text, which no row expects, so a misspelt name
        // fails.
        QCOMPARE(campos.value(campo), esperado);
    }

    void flagsAreExact_data()
    {
        QTest::addColumn<QByteArray>("texto");
        QTest::addColumn<bool>("esperado");
        QTest::newRow("True") << QByteArray("True") << true;
        QTest::newRow("true") << QByteArray("true") << false;
        QTest::newRow("TRUE") << QByteArray("TRUE") << false;
        QTest::newRow("with a blank") << QByteArray("True ") << false;
        QTest::newRow("-1") << QByteArray("-1") << false;
    }
    void flagsAreExact()
    {
        QFETCH(QByteArray, texto);
        QFETCH(bool, esperado);
        DisenoArchivo d;
        // Starts from the opposite of the expected value, so the test passes only if the reader
        // really sets the flag.
        d.documento.RichTextBox2[2].Visible = !esperado;
        QVERIFY(dalvora::leeDiseno(conLinea(2, texto), d).errores.isEmpty());
        QCOMPARE(d.documento.RichTextBox2[2].Visible, esperado);
        DisenoArchivo j;
        j.documento.CajaJustificada[4] = !esperado;
        QVERIFY(dalvora::leeDiseno(conLinea(21, texto), j).errores.isEmpty());
        QCOMPARE(j.documento.CajaJustificada[4], esperado);
    }

    // Files of earlier designs end after box 13, or after the numbering base.
    void optionalSections_data()
    {
        QTest::addColumn<int>("lineas");
        QTest::addColumn<int>("baseNum");
        QTest::addColumn<bool>("conImagen2");
        // Ending right after box 13's terminator is not an error, and BaseNum then becomes 1
        // rather than keeping the 77 it had.
        QTest::newRow("ends after box 13") << finDeCaja(13) << 1 << false;
        QTest::newRow("ends after the numbering base") << finDeCaja(13) + 1 << 250 << false;
        QTest::newRow("whole file") << finDeCaja(13) + 7 << 250 << true;
    }
    void optionalSections()
    {
        QFETCH(int, lineas);
        QFETCH(int, baseNum);
        QFETCH(bool, conImagen2);
        DisenoArchivo escrito = papeletaDefecto();
        escrito.datos.BaseNum = 250;
        // Four different numbers, so that two swapped measures would show.
        escrito.documento.Image1[1] = {{2, 3, 4, 1}, QStringLiteral("nuevo")};
        escrito.datos.FicheroIMG2 = QStringLiteral("C:\\nuevo.bmp");
        // The leading :: reaches the helper, as the local variable lineas hides its name here.
        const QByteArray bytes = une(::lineas(dalvora::escribeDiseno(escrito)).mid(0, lineas));

        DisenoArchivo d;
        d.datos.BaseNum = 77;
        d.documento.Image1[1] = {{6, 7, 8, 5}, QStringLiteral("antes")};
        d.datos.FicheroIMG2 = QStringLiteral("C:\\antes.bmp");
        // Deliberately not the 8, 5 and 6 of the frame above, so a reader that worked the record
        // out again from a frame it did not read would be noticed.
        d.datos.Ancho2 = 0.8;
        d.datos.Alto2 = 0.5;
        d.datos.lef2 = 0.6;
        const auto r = dalvora::leeDiseno(bytes, d);
        QVERIFY(r.errores.isEmpty());
        QCOMPARE(d.datos.BaseNum, baseNum);
        QCOMPARE(r.conImagen2, conImagen2);
        QCOMPARE(d.documento.RichTextBox2[13].TextRTF,
                 QByteArray(escrito.documento.RichTextBox2[13].TextRTF).replace("\r\n", ""));
        if (conImagen2) {
            QCOMPARE(d.documento.Image1[1], escrito.documento.Image1[1]);
            QCOMPARE(d.datos.FicheroIMG2, escrito.datos.FicheroIMG2);
            // The record takes the frame in the surface's centimetres, as the window's
            // fitting expects: the file's millimetres / 10 would be 4.0005 by 1.000125.
            QCOMPARE(d.datos.Ancho2, 4.0);
            QCOMPARE(d.datos.Alto2, 1.0);
            QCOMPARE(d.datos.lef2, 2.0); // the frame's left
        } else {
            QCOMPARE(d.documento.Image1[1].marco, (MarcoCm{6, 7, 8, 5}));
            QCOMPARE(d.documento.Image1[1].ToolTipText, QStringLiteral("antes"));
            QCOMPARE(d.datos.FicheroIMG2, QStringLiteral("C:\\antes.bmp"));
            QCOMPARE(d.datos.Ancho2, 0.8);
            QCOMPARE(d.datos.Alto2, 0.5);
            QCOMPARE(d.datos.lef2, 0.6);
        }
    }

    // A cut file is read as far as it goes, reported once, and never waited on.
    void cutFile_data()
    {
        QTest::addColumn<int>("lineas");
        QTest::addColumn<bool>("cortaLaLinea");
        QTest::addColumn<int>("lineaDelError");
        QTest::addColumn<QString>("paso");
        // lineas is how many lines are kept, and the error is expected on the next one, where the
        // reader runs out of text.
        QTest::newRow("empty file") << 0 << false << 1 << "Tipo";
        QTest::newRow("inside the record data") << 12 << false << 13 << "Dia";
        QTest::newRow("inside a measure line") << 40 << true << 41 << "Shape4.Height";
        QTest::newRow("after a box's width") << 85 << false << 86 << "RichTextBox2(0).TextRTF";
        QTest::newRow("inside box 5's rich text")
            << finDeCaja(4) + 7 << false << finDeCaja(4) + 8 << "RichTextBox2(5).TextRTF";
        QTest::newRow("before box 13's terminator")
            << finDeCaja(13) - 1 << false << finDeCaja(13) << "RichTextBox2(13).TextRTF";
        QTest::newRow("inside picture 1's section")
            << finDeCaja(13) + 3 << false << finDeCaja(13) + 4 << "Image1(1).Top";
    }
    void cutFile()
    {
        QFETCH(int, lineas);
        QFETCH(bool, cortaLaLinea);
        const DisenoArchivo escrito = ejemplo();
        QByteArray bytes = une(::lineas(dalvora::escribeDiseno(escrito)).mid(0, lineas));
        if (cortaLaLinea)
            bytes.chop(4);

        DisenoArchivo d;
        d.datos.anunciante.Razon = QStringLiteral("antes");
        d.datos.BaseNum = 77;
        // Differs from the files' rich text right after "{\rtf1", so the prefix checked below
        // tells an old text from one that was read.
        const QByteArray rtfAnterior("{\\rtf1 antes}");
        for (auto &caja : d.documento.RichTextBox2)
            caja.TextRTF = rtfAnterior;
        const auto r = dalvora::leeDiseno(bytes, d);
        QCOMPARE(r.errores.size(), 1);
        QCOMPARE(r.errores[0].numero, platform::err::InputPastEndOfFile);
        QTEST(r.errores[0].linea, "lineaDelError");
        QTEST(r.errores[0].paso, "paso");
        QCOMPARE(d.datos.BaseNum, lineas > finDeCaja(13) ? 1 : 77);
        QCOMPARE(d.datos.anunciante.Razon,
                 lineas > 2 ? escrito.datos.anunciante.Razon : QStringLiteral("antes"));
        // Boxes the file does not reach keep what they had; a box cut short keeps what
        // the file still held of it.
        for (int i = 0; i < participation::kSlipBoxes; ++i) {
            const QByteArray &rtf = d.documento.RichTextBox2[i].TextRTF;
            if (lineas >= finDeCaja(i))
                QCOMPARE(rtf, QByteArray(escrito.documento.RichTextBox2[i].TextRTF).replace("\r\n", ""));
            else if (lineas > finDeCaja(i) - 5)
                QVERIFY(rtf.startsWith("{\\rtf1\\ansi"));
            else
                QCOMPARE(rtf, rtfAnterior);
        }
    }

    void strictReadingFails_data()
    {
        QTest::addColumn<int>("linea");
        QTest::addColumn<QByteArray>("texto");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("paso");
        // Measures take a point for decimals and nothing after the number. In these rows 13 goes
        // with text that is not a number and 6 with a number too large for its type: 1E39 for a
        // single, 40000 for 16 bits.
        QTest::newRow("measure not a number") << 31 << QByteArray("12,5") << 13 << "Shape1.Height";
        QTest::newRow("measure with text after it") << 45 << QByteArray("6 mm") << 13 << "Line1.Y1";
        QTest::newRow("empty measure") << 84 << QByteArray("") << 13 << "RichTextBox2(0).Top";
        QTest::newRow("measure beyond single") << 70 << QByteArray("1E39") << 6 << "Image2.Width";
        QTest::newRow("text on a picture measure") << 76 << QByteArray("Ninguno") << 13 << "Image1(0).Left";
        QTest::newRow("Tipo beyond 16 bits") << 1 << QByteArray("40000") << 6 << "Tipo";
        QTest::newRow("amount beyond double") << 11 << QByteArray("1E999") << 6 << "Coste";
        QTest::newRow("BaseNum not a number") << 221 << QByteArray("uno") << 13 << "BaseNum";
    }
    void strictReadingFails()
    {
        QFETCH(int, linea);
        QFETCH(QByteArray, texto);
        const QByteArray bytes = conLinea(linea, texto);
        const DisenoArchivo escrito = papeletaDefecto();
        // Every field that a row spoils gets a value unlike the default slip's, so that keeping
        // the old value and reading the new one can be told apart.
        DisenoArchivo antes;
        antes.datos.Tipo = 9;
        antes.datos.Coste = 1.5;
        antes.datos.BaseNum = 77;
        antes.documento.Shape1 = antes.documento.Image2 =
            antes.documento.Image1[0].marco = {1.5f, 1.5f, 1.5f, 1.5f};
        antes.documento.Line[0] = {1.5f, 1.5f, 1.5f, 1.5f};
        antes.documento.RichTextBox2[0].marco = {1.5f, 1.5f, 1.5f, 1.5f};
        DisenoArchivo d = antes;
        const auto r = dalvora::leeDiseno(bytes, d);
        // A value that cannot be read does not stop the reading as the end of the file does: it is
        // reported, and the lines after it are still taken.
        QCOMPARE(r.errores.size(), 1);
        QTEST(r.errores[0].numero, "numero");
        QTEST(r.errores[0].paso, "paso");
        QCOMPARE(r.errores[0].linea, linea);
        QVERIFY(!r.errores[0].descripcion.isEmpty());

        // Only the failing value keeps what it had; everything else is the file's.
        DisenoArchivo esperado = antes;
        dalvora::leeDiseno(dalvora::escribeDiseno(escrito), esperado);
        const QString paso = r.errores[0].paso;
        const float previo = 1.5f;
        if (paso == "Shape1.Height")
            esperado.documento.Shape1.Height = previo;
        else if (paso == "Line1.Y1")
            esperado.documento.Line[0].Y1 = previo;
        else if (paso == "RichTextBox2(0).Top")
            esperado.documento.RichTextBox2[0].marco.Top = previo;
        else if (paso == "Image2.Width")
            esperado.documento.Image2.Width = previo;
        else if (paso == "Image1(0).Left") {
            esperado.documento.Image1[0].marco.Left = previo;
            // The record's copy is taken from the frame, so it follows the value that stayed there
            // even though the file has no separate line for it.
            esperado.datos.Lef = double(previo); // the frame's left as it stayed
        } else if (paso == "Tipo")
            esperado.datos.Tipo = antes.datos.Tipo;
        else if (paso == "Coste")
            esperado.datos.Coste = antes.datos.Coste;
        else if (paso == "BaseNum")
            esperado.datos.BaseNum = antes.datos.BaseNum;
        QCOMPARE(d, esperado);
    }

    void readsAndWritesFiles()
    {
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("Diseño.LOT"));
        dalvora::GuardaArchivo(ruta, ejemplo());
        QCOMPARE(testsupport::readAll(ruta), dalvora::escribeDiseno(ejemplo()));
        DisenoArchivo d;
        QVERIFY(dalvora::LeeArchivo(ruta, d).errores.isEmpty());
        QCOMPARE(d.datos.anunciante.Razon, ejemplo().datos.anunciante.Razon);

        // A missing file is reported in the result and not raised, and the design passed in stays
        // as the previous read left it.
        const auto r = dalvora::LeeArchivo(dir.filePath(QStringLiteral("no existe.LOT")), d);
        QCOMPARE(r.errores.size(), 1);
        QCOMPARE(r.errores[0].numero, platform::err::FileNotFound);
        QCOMPARE(r.errores[0].paso, QStringLiteral("Open"));
        QCOMPARE(d.datos.anunciante.Razon, ejemplo().datos.anunciante.Razon);
    }

    // A save that cannot be completed raises and leaves the earlier file whole.
    void failedSaveKeepsTheEarlierFile_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<float>("medida");
        QTest::addColumn<int>("numero");
        QTest::newRow("measure beyond single")
            << "Diseño.LOT" << std::numeric_limits<float>::max() << int(platform::err::Overflow);
        QTest::newRow("folder missing") << "no hay/Diseño.LOT" << 1.0f << int(platform::err::PathNotFound);
        QTest::newRow("a folder of that name")
            << "carpeta" << 1.0f << int(platform::err::PathFileAccessError);
    }
    void failedSaveKeepsTheEarlierFile()
    {
        QFETCH(QString, nombre);
        QFETCH(float, medida);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("carpeta")));
        const QString ruta = dir.filePath(nombre);
        const QByteArray anterior("anterior\r\n");
        // Only the first row has an earlier file to protect. In the others the path leads into a
        // missing folder or is itself a folder, so nothing can be written there beforehand.
        if (!nombre.contains(u'/') && nombre != "carpeta")
            QVERIFY(testsupport::writeAll(ruta, anterior));
        DisenoArchivo d = ejemplo();
        d.documento.Line[5].Y2 = medida;
        try {
            dalvora::GuardaArchivo(ruta, d);
            // Reached only if no exception came. One of another type than RuntimeError is not
            // caught here and fails the test as well.
            QFAIL("the save went through");
        } catch (const platform::RuntimeError &e) {
            QTEST(e.number(), "numero");
        }
        if (!nombre.contains(u'/') && nombre != "carpeta")
            QCOMPARE(testsupport::readAll(ruta), anterior);
        // The folder may hold just the earlier file, or no file at all in the other rows, so a
        // partly written or temporary file left behind would fail the test.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 nombre.contains(u'/') || nombre == "carpeta" ? QStringList() : QStringList{nombre});
    }

    // The start model and the sample designs we ship are this codec's output for the
    // default slip. DALVORA_REGENERATE=1 writes them again.
    void shippedDesigns_data()
    {
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<int>("indice");
        // Passes an index and not the function, as a test column needs a type known to Qt's
        // meta-object system.
        for (int i = 0; i < int(std::size(kActivos)); ++i)
            QTest::newRow(kActivos[i].ruta) << QString::fromUtf8(kActivos[i].ruta) << i;
    }
    void shippedDesigns()
    {
        QFETCH(QString, ruta);
        QFETCH(int, indice);
        const QString archivo = QStringLiteral(SUITE_SOURCE_DIR "/assets/dalvora/") + ruta;
        const QByteArray bytes = dalvora::escribeDiseno(kActivos[indice].diseno());
        // Writes before comparing, so a run with the variable set changes the source tree and then
        // checks what it has just written. Without it, any change in the codec's output or in the
        // default slip shows up here as a difference.
        if (qEnvironmentVariableIntValue("DALVORA_REGENERATE") == 1)
            QVERIFY(testsupport::writeAll(archivo, bytes));
        QCOMPARE(testsupport::readAll(archivo), bytes);
        DisenoArchivo d;
        // Equal bytes do not prove that the design can be opened, so each file is also read from
        // disk and must give no errors.
        QVERIFY(dalvora::LeeArchivo(archivo, d).errores.isEmpty());
    }
};

// Provides main and the application object. The class is defined in this source file, so moc's
// output for its Q_OBJECT has to be included after it.
QTEST_MAIN(tst_design_file)
#include "tst_design_file.moc"
