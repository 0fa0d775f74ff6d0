/*
 * Checks the text format of a saved composition from both ends: the bytes the writer gives, line
 * by line, and what the reader makes of good, odd and damaged lines. Two sample compositions, one
 * for the lottery and one built on it for the pools, feed most of the tests. The helpers cut the
 * written bytes into lines so that a test can look at one, replace one or end the file early. A
 * reading gives a composition of its own, and a second step, aplicaLectura, carries it onto the
 * one on screen, in full or as a model. The line numbers in the rows depend on the file layout and
 * on the samples, so a change to either must be followed through the tables.
 */
#include "korvad/files/composicion_archivo.h"
#include "platform/design_lines.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/rtf.h"
#include "support/figure_sweep.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>
#include <functional>
#include <limits>

using korvad::ComposicionArchivo;

namespace {

// Millimetres as the centimetres the window holds for them once a file has given
// them (the written form has seven digits).
float mm(double v)
{
    namespace lines = platform::design_lines;
    // The millimetres go to centimetres, out to the written text and back again, the road a figure
    // takes through a file. Without it the samples would hold floats that differ in their last
    // digits from those a reading gives, and the exact comparisons would fail.
    const float c = lines::cmFromMm(float(v), korvad::TwipsPorCmVentana);
    const QString escrito = platform::numfmt::printFormSingle(lines::mmFromCm(c, korvad::TwipsPorCmVentana));
    return lines::cmFromMm(platform::numfmt::cSng(platform::numfmt::val(escrito)), korvad::TwipsPorCmVentana);
}

// The arguments come in the order the file writes a frame: height, left, top, width.
participation::MarcoCm marco(double h, double l, double t, double w)
{
    // The structure itself is filled as left, top, width, height, so the order changes here.
    // marco(10, 0, 20, 40.5) gives Left 0, Top 2 cm, Width 4.05 cm and Height 1 cm.
    return {mm(l), mm(t), mm(w), mm(h)};
}

// A lottery composition with something in every section: El Gordo, a few numbers
// and a key number, a box with rich text on two lines.
ComposicionArchivo loteria()
{
    // The accents, the comma in the address and the figures below one are deliberate test matter:
    // they go through the code page, the plain text lines and the number format. Rows of several
    // tests quote these values, so a change here also changes the stored fixtures.
    ComposicionArchivo c;
    c.TIPOAS = false;
    c.juego.Option2[2] = true;
    c.documento.RichTextBox2[2].Visible = true;
    c.anunciante.Razon = QStringLiteral("Peña El Niño");
    c.anunciante.direccion = QStringLiteral("C/ Mayor, 3");
    c.anunciante.cp = QStringLiteral("28013");
    c.anunciante.tel = QStringLiteral("915550000");
    c.anunciante.fax = QStringLiteral("915550001");
    c.anunciante.poblacion = QStringLiteral("Madrid");
    c.anunciante.provincia = QStringLiteral("Madrid");
    c.Total = 6000;
    c.Coste = 5.4;
    c.Donativo = 0.6;
    // The index is the number itself, counted from 1, so 1 and 54 try both ends of the block and
    // 27 its middle.
    c.NumerosBoleto[1] = c.NumerosBoleto[27] = c.NumerosBoleto[54] = true;
    c.EstrellasBoleto[7] = true;
    c.documento.CajaJustificada[1] = true;
    c.documento.Shape1 = marco(99, 60.6, 14, 1.3);
    c.documento.Shape2 = marco(99, 110.5, 14, 1.3);
    c.documento.Shape3 = {0, 0, mm(209.5), mm(99)};
    c.documento.Shape4 = {0, 0, mm(207.5), mm(97.4)};
    for (int i = 0; i < 6; ++i)
        c.documento.Line[i] = {mm(i), mm(14), mm(200 - i), mm(14.5)};
    c.documento.Image2 = marco(12, 116, 22, 90.5);
    c.documento.Image3 = marco(75, 49, 25.5, 8.5);
    // Height 48.4, left 64, top 21.4 and width 44.2 millimetres. Three of these figures come again
    // below as alto, LEF and ancho.
    c.documento.Image1[0].marco = marco(48.4, 64, 21.4, 44.2);
    c.documento.Image1[0].ToolTipText =
        QStringLiteral(" Haga doble click para variar la imagen del anunciante..");
    c.ficheroIMG = QStringLiteral("C:\\Korvad\\Imágenes\\logo.bmp");
    for (int i = 0; i < participation::kSlipBoxes; ++i) {
        c.documento.RichTextBox2[i].marco = marco(10 + i, 5 * i, 20 + i, 40.5);
        c.documento.RichTextBox2[i].ToolTipText = QStringLiteral("Caja %1").arg(i);
        c.documento.RichTextBox2[i].TextRTF =
            QByteArray("{\\rtf1\\ansi Caja ") + QByteArray::number(i) + "\\par\n}";
    }
    // A font table, an escaped ñ and lone LF breaks. The breaks are not CR LF, so lineas() still
    // counts this text as one line of the record.
    c.documento.RichTextBox2[3].TextRTF =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\n\\f0 Pe\\'f1a\\par\n}";
    // The logo's width, height and left edge in centimetres, a tenth of the millimetres given to
    // Image1[0] above. Keep both places in step: a file line of 44.2 is read back as ancho 4.42.
    c.ancho = 44.2 / 10;
    c.alto = 48.4 / 10;
    c.LEF = 64.0 / 10;
    return c;
}

// A football-pool composition with two bet columns, one of them named by hand.
ComposicionArchivo quinielas()
{
    // Starts from the lottery sample to share its advertiser, amounts and slip design, then
    // empties the game, the numbers and the stars, which belong to the lottery kind.
    ComposicionArchivo c = loteria();
    c.TIPOAS = true;
    c.juego = {};
    c.NumerosBoleto = {};
    c.EstrellasBoleto = {};
    c.MATRIZ_AP = marco(40, 10, 20, 60);
    c.MATRIZ_RES = marco(40, 75, 20, 60);
    c.BOLETO_AP = marco(30, 140, 20, 30);
    c.BOLETO_RES = marco(30, 175, 20, 30);
    c.ajustes.TablaDeCond = true;
    c.ajustes.sistema = 1;
    c.NumeJor = QStringLiteral("Jornada 12");
    // The index is match x 10 + sign, with signs 1, 2 and 3 for "1", "X" and "2". So 11 is match 1
    // "1", 22 is match 2 "X" and 153 is match 15 "2", the last of the table.
    c.TablaPronosticos[11] = c.TablaPronosticos[22] = c.TablaPronosticos[153] = true;
    c.PartidosSistema[1] = c.PartidosSistema[14] = true;
    // Here the index is count x 10 + group: 1 is group 1 with count 0 and 143 is group 3 with
    // count 14, the first and the last line of the block in the file.
    c.TablaCondiciones[1] = c.TablaCondiciones[143] = true;
    for (int p = 0; p < 15; ++p)
        c.EmparejamientosJornada[p] = {QStringLiteral("Local %1").arg(p),
                                       QStringLiteral("Visitante %1").arg(p)};
    c.MostrarEquipos = 1;
    korvad::ColumnaApuesta a;
    a.Nombre = QStringLiteral("Columna 1");
    // In a bet column the match counts from 1 and the sign from 0, unlike the forecast table.
    // Signos[2][1] is match 2 "X".
    a.Signos[1][0] = a.Signos[2][1] = a.Signos[14][2] = true;
    korvad::ColumnaApuesta b;
    b.Nombre = QStringLiteral("La de Pepe");
    b.Signos[14][0] = b.Signos[1][1] = true;
    c.Columnas = {a, b};
    c.ajustes.PLQ = true;
    return c;
}

// Cuts a file into its lines without their CR LF. The bytes are split at each LF, and a piece that
// does not end in CR gets its LF back and is joined to the next one. "a\nb\r\nc\r\n" gives two
// lines, "a\nb" and "c".
QList<QByteArray> lineas(const QByteArray &bytes)
{
    QList<QByteArray> l = bytes.split('\n');
    // Only a CR LF ends a line; a lone LF stays inside its value.
    QList<QByteArray> r;
    QByteArray actual;
    for (const QByteArray &trozo : l) {
        actual += trozo;
        if (actual.endsWith('\r')) {
            actual.chop(1);
            r.append(actual);
            actual.clear();
        } else {
            actual += '\n';
        }
    }
    // After the final CR LF the split leaves an empty piece, which the loop has turned into a
    // single LF. It is dropped here, so the size of the list is the number of lines in the file.
    if (!actual.isEmpty() && actual != "\n")
        r.append(actual);
    return r;
}

// Puts other text in one line of the file, counted from 1, and joins everything again. The line
// must exist. The text may hold a CR LF of its own, and then it takes up two lines of the result;
// the rich text rows use this.
QByteArray conLinea(const QByteArray &bytes, int linea, const QByteArray &texto)
{
    QList<QByteArray> l = lineas(bytes);
    l[linea - 1] = texto;
    return l.join("\r\n") + "\r\n";
}

// Keeps the first lines of a file, up to and including the one given. The result ends in CR LF, so
// a cut falls between two lines and not in the middle of a value.
QByteArray hastaLinea(const QByteArray &bytes, int ultima)
{
    const QList<QByteArray> l = lineas(bytes);
    return l.mid(0, ultima).join("\r\n") + "\r\n";
}

// The first line of the box records.
constexpr int kPrimeraCajaLoteria = 152;
// Fifty lines further down than in a lottery file, since the pool blocks, forecasts, system
// matches and conditions take more room than the games, numbers and stars.
constexpr int kPrimeraCajaQuinielas = 202;
// Gives the number, from 1, of the last box's end line. As a list index that same number points to
// the line after it, where the tail of a pool file starts. It searches for the mark and does not
// count, so longer rich texts do not upset it.
int finDeCajas(const QByteArray &bytes)
{
    const QList<QByteArray> l = lineas(bytes);
    return int(l.lastIndexOf("FINDEREGISTRO")) + 1;
}

using Cambio = std::function<void(ComposicionArchivo &)>;

} // namespace

// QtTest runs the private slots in the order they are declared. A slot whose name ends in _data is
// not a test: it fills the table for the slot of the same name, which then runs once for each row.
class tst_composicion_archivo : public QObject {
    Q_OBJECT

private slots:
    void escribe_data();
    void escribe();
    void colaDeQuinielas_data();
    void colaDeQuinielas();
    void idaYVuelta_data();
    void idaYVuelta();
    void idaYVueltaPorLasCajas();
    void todaCifraVuelve_data();
    void todaCifraVuelve();
    void reglasDeLectura_data();
    void reglasDeLectura();
    void cadaJuegoEnSuLinea_data();
    void cadaJuegoEnSuLinea();
    void lecturaDeModelo_data();
    void lecturaDeModelo();
    void loQueElArchivoNoGuarda_data();
    void loQueElArchivoNoGuarda();
    void archivoCortadoTrasLasCajas();
    void fallos_data();
    void fallos();
    void guardarEsTodoONada();
};

// The writer's bytes, each at its place.
void tst_composicion_archivo::escribe_data()
{
    // In this table the lines count from 1. "caso" names a change that escribe() makes to the
    // sample before writing it; when it is empty, the sample goes as it is.
    QTest::addColumn<bool>("quinielas");
    QTest::addColumn<QString>("caso");
    QTest::addColumn<int>("linea");
    QTest::addColumn<QByteArray>("texto");

    QTest::newRow("header LT") << false << "" << 1 << QByteArray("Korvad v4.0 Quinielas&Loterias LT");
    QTest::newRow("header QN") << true << "" << 1 << QByteArray("Korvad v1.0 Quinielas&Loterias QN");
    QTest::newRow("kind lottery") << false << "" << 2 << QByteArray("False");
    QTest::newRow("kind pools") << true << "" << 2 << QByteArray("True");
    QTest::newRow("game option 0") << false << "primitiva" << 3 << QByteArray("True");
    QTest::newRow("game option 7") << false << "primitiva" << 10 << QByteArray("False");
    QTest::newRow("sheet 3") << false << "" << 11 << QByteArray(" 3 ");
    // Ten lines later than in a lottery file: before it the pools have four frames of four
    // figures, TablaDeCond and the system, 18 lines, where the lottery has its eight options.
    QTest::newRow("sheet 3, pools") << true << "" << 21 << QByteArray(" 3 ");
    QTest::newRow("direccion") << false << "" << 14 << QByteArray("C/ Mayor, 3");
    QTest::newRow("cp after direccion") << false << "" << 15 << QByteArray("28013");
    QTest::newRow("tel after cp") << false << "" << 16 << QByteArray("915550000");
    QTest::newRow("cp 1252") << false << "" << 13
                             << QByteArray("Pe\xf1"
                                           "a El Ni\xf1o");
    // The text is set with a CR LF inside and must come out with a lone LF. A CR LF left in it
    // would end the line early and move each later value down by one.
    QTest::newRow("break in a text") << false << "razonEnDos" << 13
                                     << QByteArray("Pe\xf1"
                                                   "a\nEl Ni\xf1o");
    // A number is written with a blank in the place of the plus sign, no zero before the point and
    // a blank behind it. A minus takes the place of the first blank, as the next row shows.
    QTest::newRow("Total 0.5") << false << "medio" << 20 << QByteArray(" .5 ");
    QTest::newRow("Coste -0.5") << false << "medio" << 21 << QByteArray("-.5 ");
    QTest::newRow("Donativo 0.6") << false << "" << 22 << QByteArray(" .6 ");
    QTest::newRow("number 27") << false << "" << 23 + 26 << QByteArray("True");
    QTest::newRow("star 7") << false << "" << 77 + 7 << QByteArray("True");
    QTest::newRow("half a millimetre") << false << "medioMm" << 102 << QByteArray(" .5 ");
    QTest::newRow("Line1 X1") << true << "linea1" << 164 << QByteArray(" 1 ");
    QTest::newRow("Line1 X2") << true << "linea1" << 165 << QByteArray(" 2 ");
    QTest::newRow("Line1 Y1") << true << "linea1" << 166 << QByteArray(" 3 ");
    QTest::newRow("Line1 Y2") << true << "linea1" << 167 << QByteArray(" 4 ");
    QTest::newRow("logo path") << false << "" << 151 << QByteArray("C:\\Korvad\\Im\xe1genes\\logo.bmp");
    QTest::newRow("box 0 Height, lottery") << false << "" << 152 << QByteArray(" 1 ");
    QTest::newRow("box 0 negative Left") << false << "izquierda" << 153 << QByteArray("-2.5 ");
    QTest::newRow("box 0 tooltip") << false << "" << 154 << QByteArray("Caja 0");
    QTest::newRow("box 0 rich text") << false << "" << 157 << QByteArray("{\\rtf1\\ansi Caja 0\\par\n}");
    QTest::newRow("box 0 end") << false << "" << 158 << QByteArray("FINDEREGISTRO");
    QTest::newRow("box 0 Height, pools") << true << "" << 202 << QByteArray(" 1 ");
    // The system is written as bare digits, without the blanks the other figures carry. The value
    // -1 in memory, no system, is written as 0.
    QTest::newRow("pools system D") << true << "" << 20 << QByteArray("1");
    QTest::newRow("no system") << true << "sinSistema" << 20 << QByteArray("0");
    QTest::newRow("TablaDeCond") << true << "" << 19 << QByteArray("True");
    QTest::newRow("MATRIZ_AP Height") << true << "" << 3 << QByteArray(" 40 ");
    QTest::newRow("BOLETO_RES Width") << true << "" << 18 << QByteArray(" 30 ");
    QTest::newRow("NumeJor") << true << "" << 33 << QByteArray("Jornada 12");
    QTest::newRow("forecast 1-1") << true << "" << 34 << QByteArray("True");
    QTest::newRow("forecast 2-X") << true << "" << 34 + 4 << QByteArray("True");
    QTest::newRow("forecast 2-2") << true << "" << 34 + 5 << QByteArray("False");
    QTest::newRow("forecast 15-2") << true << "" << 78 << QByteArray("True");
    QTest::newRow("system match 14") << true << "" << 92 << QByteArray("True");
    // Group by group, the counts of a group together: element count x 10 + group.
    QTest::newRow("condition group 1 count 0") << true << "" << 93 << QByteArray("True");
    QTest::newRow("condition group 1 count 1") << true << "" << 94 << QByteArray("False");
    QTest::newRow("condition group 2 count 0") << true << "condicion20" << 108 << QByteArray("True");
    QTest::newRow("condition group 3 count 14") << true << "" << 137 << QByteArray("True");
}

// Takes a fresh sample, makes the change the row names, writes the whole composition and compares
// one line of it. The other lines of the file are not looked at in that row.
void tst_composicion_archivo::escribe()
{
    QFETCH(bool, quinielas);
    QFETCH(QString, caso);
    QFETCH(int, linea);
    QFETCH(QByteArray, texto);

    ComposicionArchivo c = quinielas ? ::quinielas() : loteria();
    c.documento.RichTextBox2[3].TextRTF = "{}"; // one line, like the others
    // The names must match those in the table. A name that is not here would give an empty
    // function, and calling it throws.
    const QHash<QString, Cambio> cambios{
        {"primitiva",
         [](ComposicionArchivo &x) {
             // El Gordo is cleared first; otherwise options 0 and 2 would both be set.
             x.juego = {};
             x.juego.Option2[0] = true;
         }},
        {"razonEnDos", [](ComposicionArchivo &x) { x.anunciante.Razon = QStringLiteral("Peña\r\nEl Niño"); }},
        {"medio",
         [](ComposicionArchivo &x) {
             x.Total = 0.5;
             x.Coste = -0.5;
         }},
        {"medioMm", [](ComposicionArchivo &x) { x.documento.Shape1.Height = 0.05f; }},
        {"linea1",
         [](ComposicionArchivo &x) {
             x.documento.Line[0] = {mm(1), mm(3), mm(2), mm(4)};
         }},
        {"izquierda", [](ComposicionArchivo &x) { x.documento.RichTextBox2[0].marco.Left = -0.25f; }},
        {"sinSistema", [](ComposicionArchivo &x) { x.ajustes.sistema = -1; }},
        {"condicion20", [](ComposicionArchivo &x) { x.TablaCondiciones[2] = true; }},
    };
    if (!caso.isEmpty())
        cambios.value(caso)(c);
    // Both samples give box 0 a height of 10 mm; the rows for its first line expect 1. This comes
    // after the row's own change, so a change to this height in the table above would be lost.
    c.documento.RichTextBox2[0].marco.Height = mm(1);

    // value() gives an empty text for a line past the end, so a file that is too short fails the
    // comparison and does not stop the program.
    const QList<QByteArray> l = lineas(korvad::escribeComposicion(c));
    QCOMPARE(l.value(linea - 1), texto);
}

// The tail of a pool file: 33 + 43 x n lines after the last box record.
void tst_composicion_archivo::colaDeQuinielas_data()
{
    QTest::addColumn<int>("columnas");
    QTest::addColumn<int>("desdeElFin"); // line after the last FINDEREGISTRO, 1-based
    QTest::addColumn<QByteArray>("texto");

    // With no columns the tail is 30 lines of team names, MostrarEquipos, the count and PLQ, 33 in
    // total. Its truth values are "Verdadero" and "Falso", not the "True" and "False" of the lines
    // above the boxes, and its two figures have no blank behind them.
    QTest::newRow("no columns: length") << 0 << 33 << QByteArray("Verdadero");
    QTest::newRow("no columns: count") << 0 << 32 << QByteArray(" 0");
    QTest::newRow("home team 0") << 2 << 1 << QByteArray("Local 0");
    QTest::newRow("away team 14") << 2 << 30 << QByteArray("Visitante 14");
    QTest::newRow("MostrarEquipos S") << 2 << 31 << QByteArray(" 1");
    QTest::newRow("count S") << 2 << 32 << QByteArray(" 2");
    QTest::newRow("own name") << 2 << 33 + 43 << QByteArray("La de Pepe");
    QTest::newRow("column 1, match 1, 1") << 2 << 34 << QByteArray("Verdadero");
    QTest::newRow("column 1, match 1, X") << 2 << 35 << QByteArray("Falso");
    QTest::newRow("column 1, match 2, X") << 2 << 34 + 4 << QByteArray("Verdadero");
    QTest::newRow("column 1, match 14, 2") << 2 << 33 + 42 << QByteArray("Verdadero");
    QTest::newRow("two columns: PLQ last") << 2 << 33 + 86 << QByteArray("Verdadero");
}

// Measures the tail from the last box's end line, so the rows do not depend on what comes before
// it. The length is checked first: with two columns it is 33 + 86 = 119 lines, and PLQ is on the
// last of them.
void tst_composicion_archivo::colaDeQuinielas()
{
    QFETCH(int, columnas);
    QFETCH(int, desdeElFin);
    QFETCH(QByteArray, texto);

    ComposicionArchivo c = quinielas();
    c.Columnas = c.Columnas.mid(0, columnas);
    const QByteArray bytes = korvad::escribeComposicion(c);
    const QList<QByteArray> l = lineas(bytes);
    const int fin = finDeCajas(bytes);
    QCOMPARE(l.size() - fin, 33 + 43 * columnas);
    QCOMPARE(l.value(fin + desdeElFin - 1), texto);
}

// Our files, read and written again, keep their bytes; the fixtures were written by
// this writer.
void tst_composicion_archivo::idaYVuelta_data()
{
    QTest::addColumn<QString>("fichero");
    QTest::addColumn<bool>("quinielas");
    QTest::newRow("lottery") << "korvad/loteria.MPL" << false;
    QTest::newRow("pools, two columns") << "korvad/quinielas.MPQ" << true;
}

void tst_composicion_archivo::idaYVuelta()
{
    QFETCH(QString, fichero);
    QFETCH(bool, quinielas);

    const ComposicionArchivo esperada = quinielas ? ::quinielas() : loteria();
    const QString ruta = testsupport::fixture(fichero);
    // With this variable set, the fixture is written anew from the sample before it is read. The
    // byte comparison below then sets the writer against itself, so it tells something about older
    // files when the variable is not set.
    if (qEnvironmentVariableIsSet("SUITE_WRITE_FIXTURES"))
        korvad::GuardaArchivo(ruta, esperada);
    const QByteArray bytes = testsupport::readAll(ruta);
    QVERIFY(!bytes.isEmpty());
    QCOMPARE(bytes, korvad::escribeComposicion(esperada));

    // Three comparisons close the circle: the file against the writer, the composition read
    // against the sample, and the composition read, written again, against the file. The last one
    // would show a value that changes on its way through memory.
    const ComposicionArchivo leida = korvad::LeeArchivo(ruta);
    QCOMPARE(leida, esperada);
    QCOMPARE(korvad::escribeComposicion(leida), bytes);
}

// Every millimetre figure a file can hold comes back from a read and a write with its
// own digits, in every place of a pools file.
void tst_composicion_archivo::todaCifraVuelve_data()
{
    testsupport::figureDecades();
}

void tst_composicion_archivo::todaCifraVuelve()
{
    QFETCH(int, exponent);
    QFETCH(std::int64_t, first);
    QFETCH(std::int64_t, last);
    // The sweep starts from a composition that has been through a file, so the figures it holds
    // are already those a reading gives.
    ComposicionArchivo c = korvad::leeComposicion(korvad::escribeComposicion(::quinielas()));
    // These pointers lead into c, and the writing function below takes c by reference, so a figure
    // changed through a pointer is the figure written. c must stay where it is, and must not be
    // replaced by a copy, until the sweep is over.
    const std::vector<participation::Cifra *> cifras = testsupport::figurasDelDocumento(
        c.documento, 1, {&c.MATRIZ_AP, &c.MATRIZ_RES, &c.BOLETO_AP, &c.BOLETO_RES});
    QCOMPARE(testsupport::archivosCambiados(
                 exponent, first, last, cifras, korvad::TwipsPorCmVentana,
                 [&] { return korvad::escribeComposicion(c); },
                 [](const QByteArray &archivo) {
                     return korvad::escribeComposicion(korvad::leeComposicion(archivo));
                 }),
             0);
}

// The boxes give their rich text over several lines, as the control writes it; read,
// shown in the boxes and saved again, the file comes back byte for byte.
void tst_composicion_archivo::idaYVueltaPorLasCajas()
{
    // Does to the rich text what the boxes do: loads it into a text document and writes it out
    // again from there.
    auto porLasCajas = [](ComposicionArchivo &c) {
        for (auto &caja : c.documento.RichTextBox2) {
            QTextDocument doc;
            platform::rtf::read(caja.TextRTF, doc);
            caja.TextRTF = platform::rtf::write(doc);
        }
    };
    for (ComposicionArchivo c : {loteria(), quinielas()}) {
        for (int i = 0; i < participation::kSlipBoxes; ++i) {
            QTextDocument doc;
            doc.setPlainText(QStringLiteral("Caja %1\nPeña\n").arg(i));
            c.documento.RichTextBox2[i].TextRTF = platform::rtf::write(doc);
        }
        // Makes sure the text really covers several lines. Without a CR LF in it the rest of the
        // test would pass and show nothing.
        QVERIFY(c.documento.RichTextBox2[0].TextRTF.contains("\r\n"));
        const QByteArray bytes = korvad::escribeComposicion(c);
        ComposicionArchivo leida = korvad::leeComposicion(bytes);
        // The reader joins the lines of the rich text without their breaks, so the text in memory
        // is not the one saved. Passing it through the boxes brings the breaks back, and that has
        // to happen before the bytes can match.
        QVERIFY(!leida.documento.RichTextBox2[0].TextRTF.contains('\r'));
        porLasCajas(leida);
        QCOMPARE(korvad::escribeComposicion(leida), bytes);
    }
}

// How single lines read: each row puts one text in one line of our file.
void tst_composicion_archivo::reglasDeLectura_data()
{
    QTest::addColumn<bool>("quinielas");
    QTest::addColumn<int>("linea"); // 0: the pool file's PLQ line, the last
    QTest::addColumn<QByteArray>("texto");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("valor");

    // "True" counts when it is spelled exactly so. Another case or a blank behind it reads as
    // false, and raises nothing.
    QTest::newRow("W True") << false << 88 << QByteArray("True") << "CajaJustificada0"
                            << "1";
    QTest::newRow("W true") << false << 89 << QByteArray("true") << "CajaJustificada1"
                            << "0";
    QTest::newRow("W True and blank") << false << 89 << QByteArray("True ") << "CajaJustificada1"
                                      << "0";
    QTest::newRow("kind true: lottery") << false << 2 << QByteArray("true") << "TIPOAS"
                                        << "0";
    QTest::newRow("LT header, kind True: pools")
        << true << 1 << QByteArray("Korvad v4.0 Quinielas&Loterias LT") << "TIPOAS"
        << "1";
    QTest::newRow("sheet 4 gives 3") << false << 11 << QByteArray(" 4 ") << "tipo"
                                     << "3";
    // Numbers are read leniently. Blanks inside are skipped, so " 1 2 " gives 12; reading stops at
    // the first character that does not belong, so "7,5 euros" gives 7; and text with no number
    // gives 0.
    QTest::newRow("N blanks inside") << false << 20 << QByteArray(" 1 2 ") << "Total"
                                     << "12";
    QTest::newRow("N leading number") << false << 20 << QByteArray("7,5 euros") << "Total"
                                      << "7";
    QTest::newRow("N not a number") << false << 20 << QByteArray("abc") << "Total"
                                    << "0";
    QTest::newRow("N exponent") << false << 21 << QByteArray("1.5E2") << "Coste"
                                << "150";
    QTest::newRow("system True") << true << 20 << QByteArray("True") << "sistema"
                                 << "0";
    QTest::newRow("system 4") << true << 20 << QByteArray("4") << "sistema"
                              << "4";
    // A half goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    QTest::newRow("system 2.5 to even") << true << 20 << QByteArray("2.5") << "sistema"
                                        << "2";
    QTest::newRow("system 3.5 to even") << true << 20 << QByteArray("3.5") << "sistema"
                                        << "4";
    // The tail has a rule of its own: "Verdadero" counts in upper or lower case, while "True"
    // reads as false. A blank behind the word still spoils it.
    QTest::newRow("B vErDaDeRo") << true << 0 << QByteArray("vErDaDeRo") << "PLQ"
                                 << "1";
    QTest::newRow("B Falso") << true << 0 << QByteArray("Falso") << "PLQ"
                             << "0";
    QTest::newRow("B True") << true << 0 << QByteArray("True") << "PLQ"
                            << "0";
    QTest::newRow("B with a blank") << true << 0 << QByteArray("Verdadero ") << "PLQ"
                                    << "0";
    QTest::newRow("T as it is") << false << 13
                                << QByteArray("  Pe\xf1"
                                              "a  ")
                                << "Razon"
                                << "  Peña  ";
    QTest::newRow("T lone LF") << false << 13 << QByteArray("a\nb") << "Razon"
                               << "a\nb";
    // The rich text runs until the end mark, over as many lines as it takes, and the lines are
    // joined with nothing between them. An empty line therefore leaves no trace.
    QTest::newRow("R join") << false << 157 << QByteArray("a\r\nb") << "rtf0"
                            << "ab";
    QTest::newRow("R empty line") << false << 157 << QByteArray("a\r\n") << "rtf0"
                                  << "a";
    QTest::newRow("logo size") << false << 149 << QByteArray(" 44.2 ") << "ancho"
                               << "4.42";
}

void tst_composicion_archivo::reglasDeLectura()
{
    QFETCH(bool, quinielas);
    QFETCH(int, linea);
    QFETCH(QByteArray, texto);
    QFETCH(QString, campo);
    QFETCH(QString, valor);

    ComposicionArchivo c = quinielas ? ::quinielas() : loteria();
    c.documento.RichTextBox2[3].TextRTF = "{}";
    const QByteArray base = korvad::escribeComposicion(c);
    const QByteArray bytes = conLinea(base, linea ? linea : int(lineas(base).size()), texto);
    const ComposicionArchivo r = korvad::leeComposicion(bytes);

    // The functions look at r when they are called, and just the one the row names is called. The
    // check below comes first, since a name missing from the table would give an empty function.
    const QHash<QString, std::function<QString()>> campos{
        {"CajaJustificada0", [&] { return QString::number(r.documento.CajaJustificada[0]); }},
        {"CajaJustificada1", [&] { return QString::number(r.documento.CajaJustificada[1]); }},
        {"TIPOAS", [&] { return QString::number(r.TIPOAS); }},
        {"tipo", [&] { return QString::number(r.tipo); }},
        {"Total", [&] { return QString::number(r.Total); }},
        {"Coste", [&] { return QString::number(r.Coste); }},
        {"sistema", [&] { return QString::number(r.ajustes.sistema); }},
        {"PLQ", [&] { return QString::number(r.ajustes.PLQ); }},
        {"Razon", [&] { return r.anunciante.Razon; }},
        {"rtf0", [&] { return QString::fromLatin1(r.documento.RichTextBox2[0].TextRTF); }},
        {"ancho", [&] { return QString::number(r.ancho); }},
    };
    QVERIFY(campos.contains(campo));
    QCOMPARE(campos.value(campo)(), valor);
}

// What a reading takes from the file into the composition on screen, in a
// composition reading and in a model reading.
// The head of a lottery composition as the shops' files and the shipped models have
// it: after the header and the kind line, eight lines, one a game, in this order. A
// game chosen is True in its own line alone and read back from it.
void tst_composicion_archivo::cadaJuegoEnSuLinea_data()
{
    QTest::addColumn<int>("opcion");
    // This table counts from 0, unlike escribe_data(): option n is at index n + 2, after the
    // header and the kind line.
    QTest::addColumn<int>("linea"); // of the file, from 0
    QTest::newRow("La Primitiva (JUEVES Y SÁBADO)") << 0 << 2;
    QTest::newRow("La Primitiva (SÁBADO)") << 1 << 3;
    QTest::newRow("El Gordo") << 2 << 4;
    QTest::newRow("Bono-Loto, lunes") << 3 << 5;
    QTest::newRow("Bono-Loto, martes") << 4 << 6;
    QTest::newRow("Bono-Loto, miércoles") << 5 << 7;
    QTest::newRow("Bono-Loto, viernes") << 6 << 8;
    QTest::newRow("Euromillones") << 7 << 9;
}

void tst_composicion_archivo::cadaJuegoEnSuLinea()
{
    QFETCH(int, opcion);
    QFETCH(int, linea);
    ComposicionArchivo c = loteria();
    c.juego = {};
    c.juego.Option2[std::size_t(opcion)] = true;
    const QByteArray bytes = korvad::escribeComposicion(c);
    // A plain split at LF is enough here, as the head has no text with breaks in it. The CR stays
    // on each piece, which is why the expected values end in one.
    const QList<QByteArray> lineas = bytes.split('\n');
    for (int i = 2; i < 10; ++i)
        QCOMPARE(lineas.value(i), QByteArray(i == linea ? "True\r" : "False\r"));
    QCOMPARE(lineas.value(10), QByteArray(" 3 \r"));
    QCOMPARE(korvad::leeComposicion(bytes).juego.Option2, c.juego.Option2);
}

void tst_composicion_archivo::lecturaDeModelo_data()
{
    QTest::addColumn<bool>("quinielas");
    QTest::addColumn<QString>("campo");
    // Says whether a model reading takes the value from the file. Where it is false, the value on
    // screen stays; a composition reading takes the value in both cases.
    QTest::addColumn<bool>("modeloLoToma");

    // The rows marked false are the content of one particular bet: the advertiser, the logo file,
    // the numbers, the forecasts and the conditions. Amounts, game, design, teams and bet columns
    // come with the model.
    QTest::newRow("Razon") << false << "Razon" << false;
    QTest::newRow("direccion .. provincia") << false << "anunciante" << false;
    QTest::newRow("ficheroIMG") << false << "ficheroIMG" << false;
    QTest::newRow("lottery numbers") << false << "NumerosBoleto" << false;
    QTest::newRow("stars") << false << "EstrellasBoleto" << false;
    QTest::newRow("NumeJor") << true << "NumeJor" << false;
    QTest::newRow("forecasts") << true << "TablaPronosticos" << false;
    QTest::newRow("system matches") << true << "PartidosSistema" << false;
    QTest::newRow("conditions") << true << "TablaCondiciones" << false;
    QTest::newRow("amounts") << false << "importes" << true;
    QTest::newRow("donation flag") << false << "DONATIVOS" << true;
    QTest::newRow("game options") << false << "Option2" << true;
    QTest::newRow("system") << true << "sistema" << true;
    QTest::newRow("TablaDeCond") << true << "TablaDeCond" << true;
    QTest::newRow("pool blocks") << true << "bloques" << true;
    QTest::newRow("design") << false << "diseno" << true;
    QTest::newRow("boxes") << true << "cajas" << true;
    QTest::newRow("logo frame and tooltip") << false << "logo" << true;
    QTest::newRow("pairs") << true << "EmparejamientosJornada" << true;
    QTest::newRow("MostrarEquipos") << true << "MostrarEquipos" << true;
    QTest::newRow("bet columns") << true << "Columnas" << true;
    QTest::newRow("PLQ") << true << "PLQ" << true;
}

void tst_composicion_archivo::lecturaDeModelo()
{
    QFETCH(bool, quinielas);
    QFETCH(QString, campo);
    QFETCH(bool, modeloLoToma);

    // On screen: a composition with other values everywhere.
    ComposicionArchivo pantalla = quinielas ? ::quinielas() : loteria();
    // Starts as a copy of the screen and then gets another value in the fields the rows look at.
    // It is written and read back, so aplicaLectura() receives a true reading with its own marks
    // of which parts the file had.
    ComposicionArchivo archivo = pantalla;
    archivo.anunciante.Razon = QStringLiteral("Otro");
    archivo.anunciante.direccion = archivo.anunciante.cp = archivo.anunciante.tel = archivo.anunciante.fax =
        QStringLiteral("otro");
    archivo.anunciante.poblacion = archivo.anunciante.provincia = QStringLiteral("otra");
    archivo.ficheroIMG = QStringLiteral("Ninguno");
    archivo.NumerosBoleto[2] = archivo.EstrellasBoleto[1] = true;
    archivo.NumeJor = QStringLiteral("Jornada 1");
    archivo.TablaPronosticos[12] = archivo.PartidosSistema[2] = archivo.TablaCondiciones[2] = true;
    archivo.Total = 1;
    archivo.Coste = 2;
    archivo.Donativo = 3;
    archivo.documento.RichTextBox2[2].Visible = false;
    archivo.juego = {};
    archivo.juego.Option2[7] = true;
    archivo.ajustes = {false, 3, false};
    archivo.MATRIZ_AP = archivo.BOLETO_RES = marco(1, 2, 3, 4);
    archivo.documento.CajaJustificada.fill(true);
    archivo.documento.Shape1 = archivo.documento.Image2 = marco(5, 6, 7, 8);
    archivo.documento.Line[5] = {};
    archivo.documento.RichTextBox2[13] = {};
    archivo.documento.Image1[0].marco = marco(10, 20, 30, 40);
    archivo.documento.Image1[0].ToolTipText = QStringLiteral("otro");
    archivo.EmparejamientosJornada[3] = {QStringLiteral("A"), QStringLiteral("B")};
    archivo.MostrarEquipos = 2;
    // The lottery sample has no columns, and removing the last of an empty list is not allowed.
    // The pools go from two columns to one, which the row tells by the count.
    if (!archivo.Columnas.isEmpty())
        archivo.Columnas.removeLast();
    const ComposicionArchivo leida = korvad::leeComposicion(korvad::escribeComposicion(archivo));

    using Vista = std::function<QString(const ComposicionArchivo &)>;
    auto b = [](bool v) { return QString::number(v); };
    auto marcos = [](std::initializer_list<participation::MarcoCm> ms) {
        QString s;
        for (const auto &m : ms)
            s += QStringLiteral("%1 %2 %3 %4;")
                     .arg(float(m.Height))
                     .arg(float(m.Left))
                     .arg(float(m.Top))
                     .arg(float(m.Width));
        return s;
    };
    // Each view turns one field, or a few that go together, into text, so one comparison serves
    // for different types. For Option2 the file gives "10", Euromillones without El Gordo, and the
    // screen "01".
    const QHash<QString, Vista> vistas{
        {"Razon", [](const auto &x) { return x.anunciante.Razon; }},
        {"anunciante",
         [](const auto &x) {
             return QStringList{x.anunciante.direccion, x.anunciante.cp,        x.anunciante.tel,
                                x.anunciante.fax,       x.anunciante.poblacion, x.anunciante.provincia}
                 .join('|');
         }},
        {"ficheroIMG", [](const auto &x) { return x.ficheroIMG; }},
        {"NumerosBoleto", [&](const auto &x) { return b(x.NumerosBoleto[2]); }},
        {"EstrellasBoleto", [&](const auto &x) { return b(x.EstrellasBoleto[1]); }},
        {"NumeJor", [](const auto &x) { return x.NumeJor; }},
        {"TablaPronosticos", [&](const auto &x) { return b(x.TablaPronosticos[12]); }},
        {"PartidosSistema", [&](const auto &x) { return b(x.PartidosSistema[2]); }},
        {"TablaCondiciones", [&](const auto &x) { return b(x.TablaCondiciones[2]); }},
        {"importes",
         [](const auto &x) { return QStringLiteral("%1 %2 %3").arg(x.Total).arg(x.Coste).arg(x.Donativo); }},
        {"DONATIVOS", [&](const auto &x) { return b(x.documento.RichTextBox2[2].Visible); }},
        {"Option2", [&](const auto &x) { return b(x.juego.Option2[7]) + b(x.juego.Option2[2]); }},
        {"sistema", [](const auto &x) { return QString::number(x.ajustes.sistema); }},
        {"TablaDeCond", [&](const auto &x) { return b(x.ajustes.TablaDeCond); }},
        {"bloques",
         [&](const auto &x) {
             return marcos({x.MATRIZ_AP, x.BOLETO_RES});
         }},
        {"diseno",
         [&](const auto &x) {
             return b(x.documento.CajaJustificada[5]) + marcos({x.documento.Shape1, x.documento.Image2}) +
                    QString::number(x.documento.Line[5].Y2);
         }},
        {"cajas", [](const auto &x) { return QString::fromLatin1(x.documento.RichTextBox2[13].TextRTF); }},
        {"logo",
         [&](const auto &x) {
             return marcos({x.documento.Image1[0].marco}) + x.documento.Image1[0].ToolTipText +
                    QString::number(x.ancho);
         }},
        {"EmparejamientosJornada", [](const auto &x) { return x.EmparejamientosJornada[3].Local; }},
        {"MostrarEquipos", [](const auto &x) { return QString::number(x.MostrarEquipos); }},
        {"Columnas", [](const auto &x) { return QString::number(x.Columnas.size()); }},
        {"PLQ", [&](const auto &x) { return b(x.ajustes.PLQ); }},
    };
    QVERIFY(vistas.contains(campo));
    const Vista vista = vistas.value(campo);
    // If file and screen agreed on the field, both readings would pass whatever aplicaLectura()
    // did with it.
    QVERIFY2(vista(leida) != vista(pantalla), "the row needs a file that differs from the screen");

    ComposicionArchivo composicion = pantalla;
    // The second argument chooses the reading: true for a composition, false for a model. Each one
    // starts from its own copy of the screen, so the first cannot affect the second.
    korvad::aplicaLectura(leida, true, composicion);
    QCOMPARE(vista(composicion), vista(leida));
    QCOMPARE(composicion.tipo, std::int16_t(3));

    ComposicionArchivo modelo = pantalla;
    korvad::aplicaLectura(leida, false, modelo);
    QCOMPARE(vista(modelo), modeloLoToma ? vista(leida) : vista(pantalla));
}

// A shop's pool file that ends right after its last box record.
// The slip document has places a composition does not hold: the outline's and the
// frame's position (Shape3, Shape4) and the second advertiser's picture, which only
// DalvoraV4's files keep. They are not written, and a reading leaves them as they are
// on screen.
void tst_composicion_archivo::loQueElArchivoNoGuarda_data()
{
    QTest::addColumn<bool>("quinielas");
    QTest::newRow("lottery") << false;
    QTest::newRow("pools") << true;
}

void tst_composicion_archivo::loQueElArchivoNoGuarda()
{
    QFETCH(bool, quinielas);
    const ComposicionArchivo pantalla = quinielas ? ::quinielas() : loteria();
    ComposicionArchivo otro = pantalla;
    // A reference into otro. The loop below works on copies of otro, so these values stay as they
    // were set and serve as the expected ones.
    participation::DocumentoPapeleta &doc = otro.documento;
    doc.Shape3.Left = mm(1);
    doc.Shape3.Top = mm(2);
    doc.Shape4.Left = mm(3);
    doc.Shape4.Top = mm(4);
    doc.Image1[1] = {marco(5, 6, 7, 8), QStringLiteral("segunda")};
    QCOMPARE(korvad::escribeComposicion(otro), korvad::escribeComposicion(pantalla));

    const ComposicionArchivo leida = korvad::leeComposicion(korvad::escribeComposicion(pantalla));
    for (bool modo : {true, false}) {
        ComposicionArchivo composicion = otro;
        // The logo gets a value that is not the file's; otherwise the last comparison of the loop
        // would hold even if the reading left the logo alone.
        composicion.documento.Image1[0] = {marco(9, 10, 11, 12), QStringLiteral("otra")};
        korvad::aplicaLectura(leida, modo, composicion);
        QCOMPARE(composicion.documento.Shape3, doc.Shape3);
        QCOMPARE(composicion.documento.Shape4, doc.Shape4);
        QCOMPARE(composicion.documento.Image1[1], doc.Image1[1]);
        // The logo is the file's.
        QCOMPARE(composicion.documento.Image1[0], leida.documento.Image1[0]);
    }
}

void tst_composicion_archivo::archivoCortadoTrasLasCajas()
{
    const QByteArray bytes = korvad::escribeComposicion(quinielas());
    // Ending here is accepted: the reading succeeds and its three marks say that the pairs,
    // MostrarEquipos and the columns were not in the file. A cut inside one of those parts is an
    // error, as fallos_data() shows.
    const ComposicionArchivo leida = korvad::leeComposicion(hastaLinea(bytes, finDeCajas(bytes)));
    QVERIFY(leida.TIPOAS);
    QVERIFY(!leida.conEmparejamientos);
    QVERIFY(!leida.conMostrarEquipos);
    QVERIFY(!leida.conColumnas);

    ComposicionArchivo pantalla = quinielas();
    pantalla.MostrarEquipos = 2;
    korvad::aplicaLectura(leida, true, pantalla);
    // The missing parts are not treated alike. The team names and the bet columns are emptied,
    // while MostrarEquipos keeps the 2 it had on screen and PLQ is still true.
    QCOMPARE(pantalla.EmparejamientosJornada[0].Local, QString());
    QCOMPARE(pantalla.EmparejamientosJornada[14].Visitante, QString());
    QCOMPARE(pantalla.MostrarEquipos, std::int16_t(2));
    QVERIFY(pantalla.Columnas.isEmpty());
    QVERIFY(pantalla.ajustes.PLQ);

    // Ending after the pairs and the check box: the count is not there.
    const ComposicionArchivo sinCuenta = korvad::leeComposicion(hastaLinea(bytes, finDeCajas(bytes) + 31));
    // The 31 lines kept are the 30 team names and MostrarEquipos. What was there is taken, so the
    // last away team and the 1 come from the file, and just the columns are marked as absent.
    QVERIFY(sinCuenta.conEmparejamientos);
    QVERIFY(sinCuenta.conMostrarEquipos);
    QVERIFY(!sinCuenta.conColumnas);
    QCOMPARE(sinCuenta.EmparejamientosJornada[14].Visitante, QStringLiteral("Visitante 14"));
    QCOMPARE(sinCuenta.MostrarEquipos, std::int16_t(1));

    // Lines after the last one of the layout are never read.
    QCOMPARE(korvad::leeComposicion(bytes + "basura\r\nmás\r\n"), quinielas());
    const QByteArray lot = korvad::escribeComposicion(loteria());
    QCOMPARE(korvad::leeComposicion(lot + "basura\r\n"), loteria());
}

// Damaged files raise and give nothing.
void tst_composicion_archivo::fallos_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("error"); // -1: refused as not ours

    const QByteArray lot = korvad::escribeComposicion(loteria());
    const QByteArray qui = korvad::escribeComposicion(quinielas());
    const int finQ = finDeCajas(qui);

    // The header has to match to the letter. A small k or one blank at the end is enough for the
    // file to be refused as not ours, which is another exception than that of a damaged file.
    QTest::newRow("header lower case") << conLinea(lot, 1, "korvad v4.0 Quinielas&Loterias LT") << -1;
    QTest::newRow("header trailing blank") << conLinea(lot, 1, "Korvad v4.0 Quinielas&Loterias LT ") << -1;
    QTest::newRow("a design of the main program") << QByteArray(" 3 \r\nTrue\r\n") << -1;
    QTest::newRow("empty file") << QByteArray() << 62;
    QTest::newRow("header only") << hastaLinea(lot, 1) << 62;
    // Each of our records is seven lines: five, the rich text (its breaks are lone LFs)
    // and the end line.
    const int caja7 = kPrimeraCajaLoteria + 7 * 7;
    // Box 7 starts at 152 + 49 = 201. Keeping up to 203 leaves three of its lines; up to 206, in
    // the next row, leaves everything but the end mark. Both run out of lines, which gives 62.
    QTest::newRow("cut inside box 7") << hastaLinea(lot, caja7 + 2) << 62;
    QTest::newRow("box 7 without its end line") << hastaLinea(lot, caja7 + 5) << 62;
    QTest::newRow("cut in the pool design") << hastaLinea(qui, kPrimeraCajaQuinielas - 1) << 62;
    QTest::newRow("cut inside the pairs") << hastaLinea(qui, finQ + 7) << 62;
    // 30000 fits in 16 bits, so the count itself is accepted, but the file ends at the first
    // column's name and the reading runs out of lines. 99999, in the next row, is already refused
    // as a number.
    QTest::newRow("huge column count") << conLinea(hastaLinea(qui, finQ + 33), finQ + 32, " 30000") << 62;
    QTest::newRow("count past 16 bits") << conLinea(qui, finQ + 32, " 99999") << 6;
    QTest::newRow("negative count") << conLinea(qui, finQ + 32, "-1") << 9;
    QTest::newRow("cut before PLQ") << hastaLinea(qui, finQ + 32 + 2 * 43) << 62;
    QTest::newRow("MostrarEquipos past 16 bits") << conLinea(qui, finQ + 31, " 40000") << 6;
    // 4 is the highest system that reads, as reglasDeLectura_data() has it, so 5 is the first one
    // past the range. -1 is refused in a file, although in memory it stands for no system.
    QTest::newRow("system 5") << conLinea(qui, 20, "5") << 340;
    QTest::newRow("system -1") << conLinea(qui, 20, "-1") << 340;
    QTest::newRow("amount past double") << conLinea(lot, 20, "1E400") << 6;
    // Amounts are read as doubles and measures as singles, so the limits differ. 1E39 is past a
    // single as it stands in the file, in millimetres, even though the same length in centimetres,
    // 1E38, would fit.
    QTest::newRow("measure past single") << conLinea(lot, 102, " 1E39 ") << 6;
}

void tst_composicion_archivo::fallos()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, error);

    // Stays 0 when the reading raises nothing. No row expects 0, so a damaged file that gets read
    // is a failure.
    int obtenido = 0;
    try {
        korvad::leeComposicion(bytes);
    } catch (const korvad::ArchivoNoKorvad &) {
        obtenido = -1;
    } catch (const platform::RuntimeError &e) {
        obtenido = e.number();
    }
    QCOMPARE(obtenido, error);
}

// A save that cannot be completed keeps the earlier file; a missing file raises.
void tst_composicion_archivo::guardarEsTodoONada()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ruta = dir.filePath(QStringLiteral("PEÑA.MPQ"));
    korvad::GuardaArchivo(ruta, quinielas());
    // The bytes of a good save, to be compared once two saves over the same file have failed.
    const QByteArray antes = testsupport::readAll(ruta);

    ComposicionArchivo mala = quinielas();
    mala.ajustes.sistema = 7;
    QCOMPARE(testsupport::errorOf([&] { korvad::GuardaArchivo(ruta, mala); }), 380);
    ComposicionArchivo enorme = quinielas();
    // The largest float is a valid length in centimetres, but ten times that in millimetres no
    // longer fits, so the failure comes while the text is being made.
    enorme.documento.Shape1.Height = std::numeric_limits<float>::max();
    QCOMPARE(testsupport::errorOf([&] { korvad::GuardaArchivo(ruta, enorme); }), 6);
    QCOMPARE(testsupport::readAll(ruta), antes);
    // The folder must hold the one file and nothing else: a failed save may not leave a
    // half-written or temporary file beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("PEÑA.MPQ")});

    // Both the composition and the folder are wrong here, and the error is the composition's, 380.
    // So the bytes are made before the path is touched; with a good composition the same path
    // gives 76.
    QCOMPARE(testsupport::errorOf([&] { korvad::GuardaArchivo(dir.filePath("no/hay.MPQ"), mala); }), 380);
    QCOMPARE(testsupport::errorOf([&] { korvad::GuardaArchivo(dir.filePath("no/hay.MPQ"), quinielas()); }),
             76);
    QCOMPARE(testsupport::errorOf([&] { korvad::LeeArchivo(dir.filePath("falta.MPQ")); }), 53);
}

// Supplies main() with the application object the text documents need. The .moc file is included
// after it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_composicion_archivo)
#include "tst_composicion_archivo.moc"
