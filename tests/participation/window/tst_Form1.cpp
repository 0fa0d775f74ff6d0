/*
 * Opens the job-history window Form1 over a temporary file and checks what it lists in its grid,
 * what it sends to the printer and which messages it raises. A test builds a Fixture, writes
 * encoded RegistroTrabajo records, and only then opens the window, because the records are read
 * while it opens. From there it acts on the controls through door() as a user would, and compares
 * grid cells, scripted message boxes and recorded print calls. Record 1 of the file is reserved,
 * so the runs a test expects to see start at record 2. The PDF and screenshot tests also leave
 * output that a person can look at.
 */
#include "participation/printing/registro_trabajo.h"
#include "participation/window/Form1.h"
#include "participation/window/form1_test_door.h"
#include "platform/dialogs.h"
#include "platform/number_format.h"
#include "platform/printer.h"
#include "platform/printer_backends.h"
#include "platform/processes.h"
#include "platform/regional.h"
#include "platform/settings_store.h"
#include "platform/workstation.h"
#include "support/test_support.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

using namespace participation;
using platform::PrintCall;

namespace {
using testsupport::le16;
using testsupport::le64;

// Records have a fixed length and follow each other without separators, so record k starts at byte
// (k - 1) * Slot. The first listed run, in record 2, therefore starts at byte Slot.
constexpr int Slot = RegistroTrabajo::Longitud;
// Handed to the window as its current date, so the expected year does not depend on the clock of
// the machine running the tests.
const QDate Hoy(2009, 5, 17); // the year filter starts at "09"

// Builds a completed run on A4 whose number can be recognised in several fields: run(date, 3) has
// the path RUN3.LOT and goes from sheet 3 to 13. Prueba and IDENT keep their defaults, so a test
// that needs them sets them itself.
RegistroTrabajo run(const QString &fecha, int n = 1)
{
    RegistroTrabajo r;
    r.Fecha = fecha;
    r.Hora = "11:58:07";
    r.Fichero = QString("C:\\LOTERIA\\RUN%1.LOT").arg(n);
    r.Desde = n;
    r.Hasta = n + 10;
    r.Base = 1;
    r.Tipo = 4;
    r.Imagen = "Ninguno";
    r.Papel = 9;
    r.Resultado = true;
    r.TOTAL = 300;
    r.COSTE = 2;
    return r;
}

// A history as our print run writes it: the reserved record 1, then the runs.
QByteArray history(const QList<RegistroTrabajo> &runs, bool reserved = true)
{
    // Without the reserved record the first run lands in record 1, which the window does not list.
    // yearFilter uses this to put a real run there.
    QByteArray bytes = reserved ? QByteArray(Slot, '\0') : QByteArray();
    for (const RegistroTrabajo &r : runs)
        bytes += r.encode();
    return bytes;
}

// The window over a temporary history file, a scripted message box and a recording printer.
struct Fixture {
    // The path is made from dir in the initialiser list, which works because dir is declared
    // before path and members are initialised in declaration order. Moving dir below path would
    // use it before it exists.
    explicit Fixture(ProgramaHistorial programa = ProgramaHistorial::DalvoraV4)
        : path(dir.filePath("OIEMRUT3.INF")), programa(programa)
    {
        // The raw pointer must be taken before the move: afterwards the unique_ptr is null and the
        // Printer owns the backend.
        auto backend = std::make_unique<platform::RecordingBackend>();
        recorder = backend.get();
        printer = std::make_unique<platform::Printer>(std::move(backend));
    }
    // QVERIFY returns from the function it stands in. A failed write is recorded as a test
    // failure, but it leaves only this helper, and the calling test goes on to its next statement.
    void write(const QByteArray &bytes) { QVERIFY(testsupport::writeAll(path, bytes)); }
    Form1 &open()
    {
        // The file must be in its final state before this call, since opening the window already
        // fills the grid. The window works with the Fixture's own dialogs and printer, so whatever
        // it asks or prints can be read back from them.
        window = std::make_unique<Form1>(ServiciosHistorial{programa, path, dialogs, *printer, {}, Hoy});
        return *window;
    }
    // Starts at row 1 because row 0 holds the headings. When nothing is listed the grid still
    // keeps one blank row, so the result is then a list with one empty string rather than an empty
    // list.
    QStringList column(int col) const
    {
        QStringList out;
        for (int r = 1; r < door(*window).Rows(); ++r)
            out << door(*window).TextMatrix(r, col);
        return out;
    }
    // Keeps the text calls alone, in the order they were printed, which lets the tests address
    // them by position: 0 is the page header, 1 the title, and the blocks follow.
    QList<PrintCall> texts() const { return recorder->callsOf(PrintCall::Text); }
    // The process number of every block printed: the value right after each heading.
    QStringList processes() const
    {
        QStringList out;
        // The bound i + 1 < size keeps the look-ahead inside the list even if a heading were the
        // last text printed.
        const QList<PrintCall> t = texts();
        for (qsizetype i = 0; i + 1 < t.size(); ++i)
            if (t[i].text == QLatin1String(ListadoTrabajos::Cabecera))
                out << t[i + 1].text;
        return out;
    }

    QTemporaryDir dir;
    QString path;
    ProgramaHistorial programa;
    platform::ScriptedDialogs dialogs{"DalvoraV4"};
    // Borrowed from printer, which owns the backend, so it may be used only while printer lives.
    platform::RecordingBackend *recorder = nullptr;
    std::unique_ptr<platform::Printer> printer;
    // Declared last and so destroyed first, while the dialogs and the printer given to the window
    // still exist.
    std::unique_ptr<Form1> window;
};

// Numbers as the listing prints them, with a blank where a minus sign would stand:
// signedNumbers(3, 4) gives " 3" and " 4". When from is greater than to the list is empty.
QStringList signedNumbers(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << " " + QString::number(i);
    return out;
}

} // namespace

// Test slots build their own Fixture, so no file, message or print call passes from one to the
// next. What they share is the default locale set in initTestCase.
class tst_Form1 : public QObject {
    Q_OBJECT
private slots:
    // German writes the decimal separator as a comma. Under this default, code that formatted
    // amounts with the user's locale would give "12,5" and miss the expected " 12.5".
    void initTestCase()
    {
        // Amounts are written with a point whatever the user's locale says.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void windowAsLoaded()
    {
        Fixture f;
        f.write(history({run("17/05/2009")}));
        Form1 &w = f.open();
        QCOMPARE(w.objectName(), QString("Form1"));
        QCOMPARE(w.windowTitle(), QString("Trabajos realizados"));
        QCOMPARE(door(w).fgrid1->columnCount(), 15);
        const QStringList headers = {"ID Proceso", "Fecha",  "Hora",  "Fichero", "Desde",
                                     "Hasta",      "Prueba", "Base",  "Papel",   "Tipo (ppp)",
                                     "Resultado",  "Imagen", "TOTAL", "COSTE",   "IDENT"};
        for (int c = 0; c < 15; ++c) {
            QCOMPARE(door(w).TextMatrix(0, c), headers[c]);
            // The door gives the width in twips. At 96 dots per inch a pixel is 1440 / 96 = 15
            // twips, hence the division.
            QCOMPARE(door(w).fgrid1->columnWidth(c), Form1TestDoor::AnchoColumnaTwips / 15);
        }
        QCOMPARE(door(w).Text1->text(), QString("1"));
        // "XX" stands for no limit: in this box it means up to the last run, and in the year box
        // it means every year.
        QCOMPARE(door(w).Text2->text(), QString("XX"));
        QCOMPARE(door(w).an->text(), QString("09"));
        // Printing depends on the year box holding "XX". It opens with "09", so the button starts
        // disabled, as Label4 tells the user.
        QVERIFY(!door(w).Command2->isEnabled());
        QCOMPARE(door(w).Label1->text(), QString("Registro inicial:"));
        QCOMPARE(door(w).Label2->text(), QString("Registro final:"));
        QCOMPARE(door(w).Label3->text(), QString("Año:"));
        QCOMPARE(door(w).Label4->text(), QString("Para poder imprimir, el valor de Año tiene que ser: XX"));
        QCOMPARE(door(w).Check1->text(), QString("Mostrar &todo"));
        QCOMPARE(door(w).Command1->text(), QString("&Salir"));
        QCOMPARE(door(w).Command2->text(), QString("Imprimir"));
        QVERIFY(door(w).Command3->text().isEmpty());
        QVERIFY(!door(w).Command3->icon().isNull());
        QVERIFY(f.dialogs.questions.isEmpty());
        // The listing's font is set as the window loads.
        QCOMPARE(f.printer->fontName(), QString("Times New Roman"));
        QVERIFY(f.printer->fontItalic());
        QVERIFY(!f.printer->fontBold());
        QVERIFY(f.printer->fontTransparent());
    }

    // Each row gives the dates in file order, the text of the year box and the dates the grid
    // should then show. The first date belongs to record 1, so it is absent from the expected list
    // even when it matches.
    void yearFilter_data()
    {
        QTest::addColumn<QStringList>("dates"); // record 1 first
        QTest::addColumn<QString>("year");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("2008 2009 2009") << QStringList{"", "01/02/2008", "03/04/2009", "05/06/2009"} << "09"
                                        << QStringList{"03/04/2009", "05/06/2009"};
        // Record 1 carries a 2009 date here and is still left out, which shows that it is skipped
        // by position and not because it looks blank.
        QTest::newRow("record 1 is a run of the year")
            << QStringList{"01/01/2009", "01/02/2008", "03/04/2009"} << "09" << QStringList{"03/04/2009"};
        QTest::newRow("another year")
            << QStringList{"", "01/02/2008", "03/04/2009"} << "08" << QStringList{"01/02/2008"};
        // A record without a date passes whatever the year. Records 2 and 4 are listed, and the
        // three blanks of the last one are shown as an empty cell.
        QTest::newRow("undated always")
            << QStringList{"", "", "01/02/2008", "   "} << "09" << QStringList{"", ""};
        // The filter works with the two digits that end the date, so "2009" matches neither dated
        // run. Only the undated record 3 remains.
        QTest::newRow("full year matches nothing dated")
            << QStringList{"", "03/04/2009", "", "05/06/2009"} << "2009" << QStringList{""};
        // With nothing to list the grid keeps one blank row, numbered 1, which is why a single
        // empty date is expected here and for the empty file.
        QTest::newRow("only record 1") << QStringList{"03/04/2009"} << "09" << QStringList{""};
        QTest::newRow("empty file") << QStringList{} << "09" << QStringList{""};
    }
    void yearFilter()
    {
        QFETCH(QStringList, dates);
        QFETCH(QString, year);
        QFETCH(QStringList, listed);
        Fixture f;
        QList<RegistroTrabajo> runs;
        for (const QString &d : dates)
            runs << run(d, int(runs.size()) + 1);
        // The dates already include the one for record 1, so no reserved record is put in front of
        // them.
        f.write(history(runs, false));
        Form1 &w = f.open();
        // Typing a year does not refresh the grid; the click on Command3 does. The rows for "09"
        // skip this step and so check the listing made on opening.
        if (year != door(w).an->text()) {
            door(w).an->setText(year);
            QTest::mouseClick(door(w).Command3, Qt::LeftButton);
        }
        QCOMPARE(f.column(1), listed);
        QStringList numbers;
        // The process number counts listed rows, not records. In the first data row the 2009 runs
        // sit in records 3 and 4 but are numbered 1 and 2.
        for (int i = 1; i <= listed.size(); ++i)
            numbers << QString::number(i);
        QCOMPARE(f.column(0), numbers);
        QCOMPARE(door(w).Rows(), int(listed.size()) + 1);
        QVERIFY(f.dialogs.questions.isEmpty());
    }

    // Check1 acts at once in both directions. Checking it puts "XX" in the year box, enables
    // printing and lists every year; clearing it restores "09", disables printing and filters
    // again, with no click on Command3.
    void showAll()
    {
        Fixture f;
        f.write(history({run("01/02/2008", 1), run("03/04/2009", 2), run("05/06/2007", 3)}));
        Form1 &w = f.open();
        QCOMPARE(f.column(1), QStringList{"03/04/2009"});

        door(w).Check1->setChecked(true);
        QCOMPARE(door(w).an->text(), QString("XX"));
        QVERIFY(door(w).Command2->isEnabled());
        QCOMPARE(f.column(1), (QStringList{"01/02/2008", "03/04/2009", "05/06/2007"}));
        QCOMPARE(f.column(0), (QStringList{"1", "2", "3"}));
        QCOMPARE(f.column(3),
                 (QStringList{"C:\\LOTERIA\\RUN1.LOT", "C:\\LOTERIA\\RUN2.LOT", "C:\\LOTERIA\\RUN3.LOT"}));

        door(w).Check1->setChecked(false);
        QCOMPARE(door(w).an->text(), QString("09"));
        QVERIFY(!door(w).Command2->isEnabled());
        QCOMPARE(f.column(1), QStringList{"03/04/2009"});
        // Header plus one run: the rows of the longer listing have to be removed, not just
        // overwritten.
        QCOMPARE(door(w).Rows(), 2);
    }

    void typingXXEnablesPrintingWithoutListing()
    {
        Fixture f;
        f.write(history({run("01/02/2008", 1), run("03/04/2009", 2)}));
        Form1 &w = f.open();
        // The keys are added after the text already there, giving "09XX". Printing needs the box
        // to hold exactly "XX", so the button stays disabled until the box is cleared and typed
        // again.
        QTest::keyClicks(door(w).an, "XX");
        QCOMPARE(door(w).an->text(), QString("09XX"));
        QVERIFY(!door(w).Command2->isEnabled());
        door(w).an->clear();
        QTest::keyClicks(door(w).an, "XX");
        QVERIFY(door(w).Command2->isEnabled());
        // The button is enabled but the grid still shows the 2009 run alone; the 2008 run appears
        // only after the click on Command3.
        QCOMPARE(f.column(1), QStringList{"03/04/2009"});
        QTest::mouseClick(door(w).Command3, Qt::LeftButton);
        QCOMPARE(f.column(1), (QStringList{"01/02/2008", "03/04/2009"}));
    }

    // Each row overwrites bytes at a fixed offset of one encoded record and names the column and
    // text that should result. The fields adjoin, so the offsets can be checked against each
    // other: the path at 30 takes 256 bytes and ends at 286, where the first sheet number begins,
    // and the 8-byte total at 562 ends at 570, where IDENT begins.
    void cells_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("shown");
        QTest::newRow("completed") << 558 << le16(-1) << 10 << "Válido";
        QTest::newRow("not completed") << 558 << le16(0) << 10 << "Error";
        // Only -1, with all 16 bits set, counts as completed. This row and the 0x00FF one catch a
        // reader that accepts any value other than zero or looks at the low byte alone.
        QTest::newRow("result 1 is no completion") << 558 << le16(1) << 10 << "Error";
        QTest::newRow("result 0x00FF") << 558 << le16(0xFF) << 10 << "Error";
        QTest::newRow("paper A4") << 556 << le16(9) << 8 << "A4";
        // Only 9 is shown as A4. The other codes tried, 8 and even 0, are shown as A3.
        QTest::newRow("paper 8") << 556 << le16(8) << 8 << "A3";
        QTest::newRow("paper 0") << 556 << le16(0) << 8 << "A3";
        QTest::newRow("test sheet") << 560 << le16(-1) << 6 << "Verdadero";
        QTest::newRow("no test sheet") << 560 << le16(0) << 6 << "Falso";
        // Amounts keep a leading blank in the place of the sign, while a negative one has its
        // minus there, as in "-3.25".
        QTest::newRow("total 1500") << 562 << le64(1500) << 12 << " 1500";
        QTest::newRow("total 12.5") << 562 << le64(12.5) << 12 << " 12.5";
        QTest::newRow("total negative") << 562 << le64(-3.25) << 12 << "-3.25";
        // A fraction below one is written without the zero before the point, so 0.5 becomes " .5".
        QTest::newRow("price 0.5") << 826 << le64(0.5) << 13 << " .5";
        // A 32-bit little-endian number: the low byte 0x11 comes first and gives 17. The explicit
        // length is needed because the literal holds zero bytes.
        QTest::newRow("from sheet") << 286 << QByteArray("\x11\0\0\0", 4) << 4 << "17";
        QTest::newRow("type") << 298 << le16(3) << 9 << "3";
        // A path that fills its field has no terminator or padding. Reading must stop after 256
        // characters, before the number that follows.
        QTest::newRow("path of 256") << 30 << QByteArray(256, 'a') << 3 << QString(256, 'a');
        QTest::newRow("path never written") << 30 << QByteArray(256, '\0') << 3 << "";
        // Ten characters and five zero bytes fill the 15-byte field. Zeros are dropped from the
        // end just as blanks are in the next row.
        QTest::newRow("date padded with zeros")
            << 0 << QByteArray("17/05/2009\0\0\0\0\0", 15) << 1 << "17/05/2009";
        QTest::newRow("time padded with blanks") << 15 << QByteArray("11:58:07       ") << 2 << "11:58:07";
        QTest::newRow("picture") << 300 << (QByteArray("logo.bmp") + QByteArray(248, ' ')) << 11
                                 << "logo.bmp";
        QTest::newRow("ident") << 570 << (QByteArray("CORRELATIVA") + QByteArray(245, ' ')) << 14
                               << "CORRELATIVA";
        QTest::newRow("ident never written") << 570 << QByteArray(256, '\0') << 14 << "";
    }
    void cells()
    {
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        QFETCH(int, col);
        QFETCH(QString, shown);
        Fixture f;
        QByteArray slot = run("17/05/2009").encode();
        // The replacement removes exactly as many bytes as it puts in, so the record keeps its
        // length and the later fields stay at their offsets.
        slot.replace(offset, bytes.size(), bytes);
        f.write(QByteArray(Slot, '\0') + slot);
        Form1 &w = f.open();
        QCOMPARE(door(w).Rows(), 2);
        QCOMPARE(door(w).TextMatrix(1, col), shown);
        QCOMPARE(door(w).fgrid1->item(0, col)->textAlignment(), int(Qt::AlignCenter));
    }

    void missingFileListsNothing()
    {
        // A workstation that has printed nothing yet: no warning, and no file made by a
        // window that only reads it.
        Fixture f;
        Form1 &w = f.open();
        // The heading and the one blank row that an empty listing keeps.
        QCOMPARE(door(w).Rows(), 2);
        QCOMPARE(door(w).TextMatrix(1, 0), QString("1"));
        QCOMPARE(door(w).TextMatrix(1, 1), QString());
        QVERIFY(f.dialogs.questions.isEmpty());
        QVERIFY(!QFile::exists(f.path));

        // The listing is its page header alone.
        door(w).Check1->setChecked(true);
        QVERIFY(f.dialogs.questions.isEmpty());
        QTest::mouseClick(door(w).Command2, Qt::LeftButton);
        QVERIFY(f.dialogs.questions.isEmpty());
        QCOMPARE(f.recorder->callsOf(PrintCall::BeginDoc).size(), 1);
        QCOMPARE(f.recorder->callsOf(PrintCall::EndDoc).size(), 1);
        const QList<PrintCall> t = f.texts();
        // The page header and the title are printed before any record is looked for, so an empty
        // history still gives one complete document.
        QCOMPARE(t.size(), 2);
        QCOMPARE(t[0].text, QString("Página:  1"));
        QCOMPARE(t[1].text, QString("PROCESO DE IMPRESIÓN     Listado completo"));
        QVERIFY(!QFile::exists(f.path));
    }

    void damagedFileListsWhatItCan()
    {
        // An old program's file (its first run in record 1) whose last record was cut short.
        Fixture f;
        QVERIFY(QFile::copy(testsupport::fixture("viewer/cortado.INF"), f.path));
        Form1 &w = f.open();
        // The run in record 1 is skipped as usual and the cut record is dropped, which leaves the
        // one run between them.
        QCOMPARE(f.column(3), QStringList{"C:\\LOTERIA\\NAVIDAD.LOT"});
        QCOMPARE(f.dialogs.questions.size(), 1);
        QVERIFY(f.dialogs.questions[0].text.contains("dañado"));

        door(w).Check1->setChecked(true);
        // Checking the box reads the file again, so the damage is reported a second time.
        QCOMPARE(f.dialogs.questions.size(), 2);
        QTest::mouseClick(door(w).Command2, Qt::LeftButton);
        QCOMPARE(f.processes(), QStringList{" 1"});
    }

    void unreadableFile()
    {
        Fixture f;
        // The path exists but cannot be opened as a file. That separates this case from a missing
        // file, which is accepted in silence.
        QVERIFY(QDir().mkpath(f.path)); // a folder where the file should be
        Form1 &w = f.open();
        QCOMPARE(door(w).Rows(), 2);
        QCOMPARE(f.dialogs.questions.size(), 1);
        QVERIFY(f.dialogs.questions[0].text.startsWith("No se puede leer"));
        door(w).Check1->setChecked(true);
        QTest::mouseClick(door(w).Command2, Qt::LeftButton);
        // No document is begun, unlike with a missing file, where a page with header and title
        // comes out.
        QVERIFY(f.recorder->calls.isEmpty());
    }

    // The texts typed in the two range boxes and the process numbers that should be printed from a
    // history of nine runs. An upper limit past run 9 ends at the last run without a message.
    void listingRange_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("3 to 4") << "3"
                                << "4" << signedNumbers(3, 4);
        QTest::newRow("all") << "1"
                             << "XX" << signedNumbers(1, 9);
        QTest::newRow("from 8 to the end") << "8"
                                           << "XX" << signedNumbers(8, 9);
        QTest::newRow("7.6 rounds up") << "1"
                                       << "7.6" << signedNumbers(1, 8);
        // A half goes to the even neighbour: 6.5 gives 6 here, and 3.5 as the first run gives 4 in
        // the last row.
        QTest::newRow("6.5 rounds to even") << "1"
                                            << "6.5" << signedNumbers(1, 6);
        // A final value that is not a number still prints run 1 when the range starts there.
        // Starting from 2, as in the next row, it prints nothing.
        QTest::newRow("not a number: run 1") << "1"
                                             << "abc" << signedNumbers(1, 1);
        QTest::newRow("not a number, from 2") << "2"
                                              << "abc" << QStringList{};
        QTest::newRow("final below first") << "5"
                                           << "2" << QStringList{};
        QTest::newRow("beyond the file") << "8"
                                         << "40" << signedNumbers(8, 9);
        QTest::newRow("first of 3.5") << "3.5"
                                      << "5" << signedNumbers(4, 5);
    }
    void listingRange()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QStringList, listed);
        Fixture f;
        QList<RegistroTrabajo> runs;
        for (int i = 1; i <= 9; ++i)
            runs << run("01/01/2008", i); // no year filter applies to the listing
        f.write(history(runs));
        Form1 &w = f.open();
        door(w).Check1->setChecked(true);
        door(w).Text1->setText(first);
        door(w).Text2->setText(last);
        QTest::mouseClick(door(w).Command2, Qt::LeftButton);
        QCOMPARE(f.processes(), listed);
        // One document is begun and ended even when no run falls in the range, as with 5 to 2.
        QCOMPARE(f.recorder->callsOf(PrintCall::BeginDoc).size(), 1);
        QCOMPARE(f.recorder->callsOf(PrintCall::EndDoc).size(), 1);
        QVERIFY(f.dialogs.questions.isEmpty());
        const QList<PrintCall> t = f.texts();
        QCOMPARE(t[0].text, QString("Página:  1"));
        // The title shows the first run rounded but the final value as typed. For 3.5 to 5 it says
        // " 4" and " 5", and for 1 to 7.6 it says " 1" and " 7.6", although run 8 is printed.
        const QString range =
            last == "XX" ? QString("     Listado completo")
                         : "     Registro inicial: " +
                               platform::numfmt::str(platform::numfmt::cLng(platform::numfmt::val(first))) +
                               " Registro final: " + platform::numfmt::str(platform::numfmt::val(last));
        QCOMPARE(t[1].text, "PROCESO DE IMPRESIÓN" + range);
        QVERIFY(t[1].underline);
        QCOMPARE(qRound(t[1].fontSize), 8);
    }

    // Prints a single run whose fields differ from the defaults of run(), then checks each text of
    // its block and where it stands on the page.
    void listingBlock()
    {
        Fixture f;
        RegistroTrabajo r = run("17/05/2009", 3);
        r.Papel = 8;
        r.Resultado = false;
        r.Prueba = true;
        r.TOTAL = 6000;
        r.COSTE = 0.5;
        r.IDENT = "CORRELATIVA";
        f.write(history({run("01/01/2009", 1), run("02/01/2009", 2), r}));
        Form1 &w = f.open();
        door(w).Check1->setChecked(true);
        door(w).Text1->setText("3");
        QTest::mouseClick(door(w).Command2, Qt::LeftButton);

        const QList<PrintCall> t = f.texts();
        // Page header, title, then one block: blank line, two paths, heading, 13 values.
        QCOMPARE(t.size(), 2 + 1 + 2 + 1 + 13);
        QCOMPARE(t[2].text, QString(" "));
        // Both paths are printed at the full 256 characters of their fields, padding included.
        QCOMPARE(t[3].text, "Fichero LOT: " + QString("C:\\LOTERIA\\RUN3.LOT").leftJustified(256));
        QCOMPARE(t[4].text, "Logotipo: " + QString("Ninguno").leftJustified(256));
        QCOMPARE(t[5].text, QString(ListadoTrabajos::Cabecera));
        QCOMPARE(t[5].text.size(), 128);
        QVERIFY(t[5].bold);
        QCOMPARE(t[5].at.x(), 0.0);
        // The process number, the type and the amounts carry the sign blank, while the sheet
        // numbers and the base do not. Base comes before the test-sheet value here, the reverse of
        // the grid's columns.
        const QStringList values = {" 3", "17/05/2009", "11:58:07", "3",     "13",  "1",          "Verdadero",
                                    "A3", " 4",         "Error",    " 6000", " .5", "CORRELATIVA"};
        // For each value, the count of heading characters whose printed width marks its centre.
        // The first value is centred at the width of the first 3 characters, the last at the width
        // of the first 126 of 128.
        const int ends[] = {3, 12, 21, 31, 40, 50, 60, 70, 78, 89, 101, 116, 126};
        const double valuesLine = t[6].at.y();
        QVERIFY(valuesLine > t[5].at.y());
        platform::Printer &p = *f.printer;
        // Widths are measured with the printer the listing used, so its size must be put back to
        // that of the block first; name and italics remain as the window set them.
        p.setFontSize(8);
        for (int i = 0; i < 13; ++i) {
            const PrintCall &v = t[6 + i];
            QCOMPARE(v.text, values[i]);
            QVERIFY(!v.bold);
            QVERIFY(v.italic);
            QCOMPARE(v.fontName, QString("Times New Roman"));
            QCOMPARE(v.at.y(), valuesLine);
            // Centred under the end of the heading's first N characters.
            p.setFontBold(true);
            // The heading is printed bold and the values are not, so each width is measured in its
            // own weight. If the heading part were 300 wide and the value 90, the value would
            // start at 300 - 45 = 255.
            const double end = p.textWidth(QString(ListadoTrabajos::Cabecera).left(ends[i]));
            p.setFontBold(false);
            QCOMPARE(v.at.x(), std::nearbyint(end - p.textWidth(values[i]) / 2));
        }
        // The listing leaves bold and underline off.
        QVERIFY(!f.printer->fontBold());
        QVERIFY(!f.printer->fontUnderline());
    }

    void listingPages()
    {
        Fixture f;
        QList<RegistroTrabajo> runs;
        for (int i = 1; i <= 40; ++i)
            runs << run("01/01/2009", i);
        f.write(history(runs));
        Form1 &w = f.open();
        door(w).Check1->setChecked(true);
        QTest::mouseClick(door(w).Command2, Qt::LeftButton);
        QCOMPARE(f.processes(), signedNumbers(1, 40));

        const QList<PrintCall> t = f.texts();
        const int pages = t.last().page;
        // At least three pages are needed so that one of them has a page both before and after it.
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
        // The first page comes with the start of the document, so only the later ones need a
        // NewPage call.
        QCOMPARE(f.recorder->callsOf(PrintCall::NewPage).size(), pages - 1);
        const int width = f.printer->width(), height = f.printer->height();
        f.printer->setFontSize(8);
        const double lineHeight = f.printer->textHeight();
        for (int page = 1; page <= pages; ++page) {
            QList<PrintCall> on;
            for (const PrintCall &c : t)
                if (c.page == page)
                    on << c;
            QCOMPARE(on[0].text, "Página: " + platform::numfmt::str(page));
            // The page number stands 3000 units in from the right edge at the very top, in 10
            // points; the title below it starts at the left edge.
            QCOMPARE(on[0].at, QPointF(width - 3000, 0));
            QCOMPARE(qRound(on[0].fontSize), 10);
            QCOMPARE(on[1].text, QString("PROCESO DE IMPRESIÓN     Listado completo"));
            QVERIFY(on[1].underline);
            QCOMPARE(on[1].at.x(), 0.0);
            QVERIFY(on[1].at.y() > 0);
            // Blocks start no lower than the break line; a page ends only past it.
            for (const PrintCall &c : on)
                if (c.text == " ")
                    QVERIFY(c.at.y() <= height - 3000);
            // On a page 16000 high the break line would be at 13000: a last line at 12900 with a
            // line height of 190 ends at 13090, so a new page is due. The last page is exempt
            // because the runs may end anywhere on it.
            if (page < pages)
                QVERIFY(on.last().at.y() + lineHeight > height - 3000);
        }
    }

    void listingToPdf()
    {
        // The same listing on paper: as many pages as the recorder counted, each one a
        // page a person can look at (FORM1_SCREENSHOT also keeps the PNG pages beside it).
        Fixture recorded;
        QList<RegistroTrabajo> runs;
        for (int i = 1; i <= 20; ++i)
            runs << run("01/01/2009", i);
        // A failed run, an A3 one and one with an IDENT, so that the pages show these variants
        // too.
        runs[3].Resultado = false;
        runs[5].Papel = 8;
        runs[7].IDENT = "CORRELATIVA";
        recorded.write(history(runs));
        door(recorded.open()).Check1->setChecked(true);
        QTest::mouseClick(door(*recorded.window).Command2, Qt::LeftButton);
        // The page count from the recording printer is what the PDF is measured against at the
        // end.
        const int pages = recorded.texts().last().page;

        QTemporaryDir dir;
        auto backend = std::make_unique<platform::PdfBackend>(dir.filePath("listado.pdf"));
        platform::PdfBackend *pdf = backend.get();
        platform::Printer printer(std::move(backend));
        platform::ScriptedDialogs dialogs;
        // A second window reads the same history file, this time with a printer that writes a real
        // PDF.
        Form1 w(ServiciosHistorial{ProgramaHistorial::DalvoraV4, recorded.path, dialogs, printer, {}, Hoy});
        door(w).Check1->setChecked(true);
        QTest::mouseClick(door(w).Command2, Qt::LeftButton);
        QVERIFY(dialogs.questions.isEmpty());
        QCOMPARE(pdf->documents().size(), 1);
        QVERIFY(QFileInfo(pdf->documents()[0]).size() > 0);

        // The PDF itself has been checked by now, so a machine without pdftoppm skips only the
        // page count.
        const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
        if (pdftoppm.isEmpty())
            QSKIP("pdftoppm is not installed");
        const QString keep = qEnvironmentVariable("FORM1_SCREENSHOT");
        // pdftoppm adds a dash, the page number and ".png" to this prefix. Without
        // FORM1_SCREENSHOT the pages go to the temporary folder and vanish with it.
        const QString prefix = keep.isEmpty() ? dir.filePath("pagina") : keep + "-listado";
        QCOMPARE(QProcess::execute(pdftoppm, {"-r", "60", "-png", pdf->documents()[0], prefix}), 0);
        const QFileInfo info(prefix);
        const QStringList png = info.dir().entryList({info.fileName() + "-*.png"});
        QCOMPARE(png.size(), pages);
    }

    // First-run values that must be refused before anything reaches the printer. 0.4 fails because
    // it is rounded before the comparison with zero, and 99999999999 because it exceeds
    // 2147483647.
    void badFirstRecord_data()
    {
        QTest::addColumn<QString>("first");
        QTest::newRow("zero") << "0";
        QTest::newRow("negative") << "-2";
        QTest::newRow("not a number") << "abc";
        QTest::newRow("empty") << "";
        QTest::newRow("0.4 rounds to 0") << "0.4";
        QTest::newRow("beyond 32 bits") << "99999999999";
    }
    void badFirstRecord()
    {
        QFETCH(QString, first);
        Fixture f;
        f.write(history({run("01/01/2009", 1), run("01/01/2009", 2)}));
        Form1 &w = f.open();
        door(w).Check1->setChecked(true);
        door(w).Text1->setText(first);
        QTest::mouseClick(door(w).Command2, Qt::LeftButton);
        // The check comes before the document is begun, so the printer sees no call at all.
        QVERIFY(f.recorder->calls.isEmpty());
        QCOMPARE(f.dialogs.questions.size(), 1);
        const auto &q = f.dialogs.questions[0];
        QCOMPARE(
            q.text,
            QString("El valor introducido para el registro inicial no es válido, debe ser superior a cero."));
        QCOMPARE(q.title, QString("Agente de impresión"));
        QCOMPARE(q.icon, platform::vb::vbExclamation);
        QCOMPARE(q.buttons, platform::vb::vbOKOnly);

        // Corrected, the same window prints.
        door(w).Text1->setText("2");
        QTest::mouseClick(door(w).Command2, Qt::LeftButton);
        QCOMPARE(f.processes(), QStringList{" 2"});
    }

    // The final box has the same 32-bit limit as the first, and going over it stops the listing
    // with a message. This differs from 40 in a history of nine runs, which is simply cut at the
    // end of the file.
    void finalRecordBeyond32Bits()
    {
        Fixture f;
        f.write(history({run("01/01/2009", 1)}));
        Form1 &w = f.open();
        door(w).Check1->setChecked(true);
        door(w).Text2->setText("99999999999");
        QTest::mouseClick(door(w).Command2, Qt::LeftButton);
        QVERIFY(f.recorder->calls.isEmpty());
        QCOMPARE(f.dialogs.questions.size(), 1);
        QCOMPARE(f.dialogs.questions[0].title, QString("Agente de impresión"));
    }

    void korvadVariant()
    {
        Fixture f(ProgramaHistorial::Korvad);
        // No year filter: every run from the second record on.
        f.write(history({run("01/02/2008", 1), run("03/04/2009", 2), run("", 3)}));
        Form1 &w = f.open();
        QCOMPARE(w.windowTitle(), QString("Listado de tareas realizadas"));
        QCOMPARE(door(w).Command1->text(), QString("Aceptar"));
        QCOMPARE(door(w).Label1->text(), QString("Registro INI:"));
        QCOMPARE(door(w).Label2->text(), QString("Registro FIN:"));
        // This variant has no year controls, so the door holds null for them. Code shared by both
        // variants must not use these pointers unchecked.
        QVERIFY(!door(w).an && !door(w).Check1 && !door(w).Command3 && !door(w).Label3 && !door(w).Label4);
        // With no year box to wait for, printing is available from the start.
        QVERIFY(door(w).Command2->isEnabled());
        QCOMPARE(f.column(0), (QStringList{"1", "2", "3"}));
        QCOMPARE(f.column(1), (QStringList{"01/02/2008", "03/04/2009", ""}));
        QCOMPARE(door(w).TextMatrix(0, 14), QString("IDENT"));

        door(w).Text1->setText("2");
        QTest::mouseClick(door(w).Command2, Qt::LeftButton);
        // The final box was left as it opened, so the listing runs from process 2 to the last of
        // the three.
        QCOMPARE(f.processes(), signedNumbers(2, 3));
    }

    void resizeKeepsTheLayout_data()
    {
        QTest::addColumn<int>("programa");
        // The variant travels as an int, a type the test table takes without any registration, and
        // is cast back in the test.
        QTest::newRow("DalvoraV4") << int(ProgramaHistorial::DalvoraV4);
        QTest::newRow("Korvad") << int(ProgramaHistorial::Korvad);
    }
    void resizeKeepsTheLayout()
    {
        QFETCH(int, programa);
        Fixture f{ProgramaHistorial(programa)};
        f.write(history({run("03/04/2009", 1)}));
        Form1 &w = f.open();
        w.show();
        w.resize(900, 500);
        QCOMPARE(door(w).fgrid1->pos(), QPoint(7, 7));
        // Checks relations rather than fixed places: the grid above the frame, the frame inside
        // the window, and the button to the right of the frame and within the edge.
        QVERIFY(door(w).fgrid1->geometry().bottom() < door(w).Frame1->geometry().top());
        QVERIFY(door(w).Frame1->geometry().bottom() < w.height());
        QVERIFY(door(w).Command1->geometry().right() < w.width());
        QVERIFY(door(w).Command1->geometry().left() > door(w).Frame1->geometry().right());
        // Smaller than its margins: nothing goes negative.
        w.resize(10, 10);
        // Subtracting the margins from a 10 by 10 window would give sizes and positions below
        // zero, so the layout has to stop at zero.
        QVERIFY(door(w).fgrid1->width() >= 0 && door(w).fgrid1->height() >= 0);
        QVERIFY(door(w).Command1->x() >= 0 && door(w).Frame1->y() >= 0);
    }

    void closes()
    {
        Fixture f;
        f.write(history({}));
        Form1 &w = f.open();
        // The click is queued before showModal, since that call returns only once the dialog has
        // closed. The action receives the dialog being shown, which is this same Form1.
        f.dialogs.answer(platform::ScriptedDialogs::ModalAction(
            [](QDialog &d) { QTest::mouseClick(door(static_cast<Form1 &>(d)).Command1, Qt::LeftButton); }));
        f.dialogs.showModal(w);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Rejected));
    }

    void screenshot()
    {
        // For a person to look at: FORM1_SCREENSHOT=/tmp/Form1.png
        const QString out = qEnvironmentVariable("FORM1_SCREENSHOT");
        if (out.isEmpty())
            QSKIP("FORM1_SCREENSHOT not set");
        Fixture f;
        RegistroTrabajo a = run("17/05/2009", 1), b = run("18/05/2009", 2), c = run("19/05/2009", 3);
        b.Resultado = false;
        b.Papel = 8;
        c.IDENT = "CORRELATIVA";
        c.TOTAL = 12.5;
        c.COSTE = 0.5;
        f.write(history({a, b, c}));
        Form1 &w = f.open();
        w.show();
        // The window must be on screen before it is grabbed, or the picture could be taken before
        // its first painting.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.grab().save(out));
    }
};

// QTEST_MAIN creates the application object that the widgets need. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_Form1)
#include "tst_Form1.moc"
