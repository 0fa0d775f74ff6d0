/*
 * Pins down the bytes, values and error codes that the text-file reader and writer give. Reading
 * cases mostly feed bytes from memory through two small loops, one taking whole lines and one
 * taking comma- or line-ended values, and compare the lists with a table. Writing cases print
 * through a writer, commit, and then read the raw bytes back, because the target file shows the
 * new text only after the commit. Failing operations run in a lambda handed to errorOf, which
 * yields the code to compare.
 */
#include "platform/errors.h"
#include "platform/text_file.h"
#include "support/not_a_file.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;
using namespace Qt::StringLiterals;

namespace {
using testsupport::errorOf;
// The end is tested before each read, since a read at the end is an error; empty input therefore
// gives an empty list, not one empty line.
QStringList allLines(const QByteArray &bytes)
{
    auto reader = TextFileReader::fromBytes(bytes);
    QStringList out;
    while (!reader.atEnd())
        out << reader.lineInput();
    return out;
}

// The same loop over input(), where one line can yield several values: "a,b" adds two entries to
// the list.
QStringList allValues(const QByteArray &bytes)
{
    auto reader = TextFileReader::fromBytes(bytes);
    QStringList out;
    while (!reader.atEnd())
        out << reader.input();
    return out;
}
} // namespace

// Each case that writes makes its own temporary folder, so the cases share no files and can run in
// any order.
class tst_text_file : public QObject {
    Q_OBJECT
private slots:
    void lineInput_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("crlf") << QByteArray(" 4 \r\nTrue\r\n") << QStringList{" 4 ", "True"};
        QTest::newRow("cr alone") << QByteArray("a\rb\r") << QStringList{"a", "b"};
        // A line ends at CR or CR LF only. The bare LF after "rtf1" stays inside the first line,
        // whereas input() ends a value there.
        QTest::newRow("lone lf stays")
            << QByteArray("{\\rtf1\n\\par}\r\nX") << QStringList{"{\\rtf1\n\\par}", "X"};
        QTest::newRow("last line unended")
            << QByteArray("a\r\nFINDEREGISTRO") << QStringList{"a", "FINDEREGISTRO"};
        // Three line ends give three lines: the last one closes "x" and does not open a fourth,
        // empty line.
        QTest::newRow("empty lines") << QByteArray("\r\n\r\nx\r\n") << QStringList{"", "", "x"};
        QTest::newRow("quotes and commas kept") << QByteArray("\"a, b\"\r\n") << QStringList{"\"a, b\""};
        // Byte 80 must come out as the euro sign, as in Windows-1252; read as Latin-1 it would be
        // a control character.
        QTest::newRow("code page") << QByteArray("Im\xe1genes \x80\r\n") << QStringList{u"Imágenes €"_s};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
    }
    void lineInput()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(allLines(bytes), lines);
    }

    void input_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("one a line") << QByteArray("[INICIO]\r\n-->\r\n") << QStringList{"[INICIO]", "-->"};
        QTest::newRow("leading blanks")
            << QByteArray("   \t[CALCULADORA]\r\n") << QStringList{"[CALCULADORA]"};
        QTest::newRow("trailing blanks") << QByteArray("1  \r\n") << QStringList{"1"};
        // A comma ends a value just as a line end does, and the last value counts even with no
        // line end after it.
        QTest::newRow("comma ends") << QByteArray("a,b\r\nc") << QStringList{"a", "b", "c"};
        QTest::newRow("quotes removed") << QByteArray("\"OK\"\r\n") << QStringList{"OK"};
        QTest::newRow("quoted comma") << QByteArray("\"C:\\a,b.MBS\"\r\n") << QStringList{"C:\\a,b.MBS"};
        QTest::newRow("quoted blanks kept") << QByteArray("\"  x  \"\r\n") << QStringList{"  x  "};
        // What stands between a closing quote and the next comma is dropped, so "junk" is lost and
        // the next read starts at b.
        QTest::newRow("after closing quote") << QByteArray("\"a\"junk,b\r\n") << QStringList{"a", "b"};
        // A line end closes a quote left open, so one stray quote cannot swallow the lines that
        // follow.
        QTest::newRow("unclosed quote ends with line") << QByteArray("\"abc\r\nd") << QStringList{"abc", "d"};
        // Blanks are trimmed only at the two ends of an unquoted value; one in the middle is kept.
        QTest::newRow("blank in arrow") << QByteArray("-- >\r\n") << QStringList{"-- >"};
        QTest::newRow("empty line") << QByteArray("a\r\n\r\nb") << QStringList{"a", "", "b"};
        // The comma ends "a" and the line end then ends an empty value, so three values come back;
        // without the comma there would be two.
        QTest::newRow("comma at line end") << QByteArray("a,\r\nb") << QStringList{"a", "", "b"};
        QTest::newRow("cr alone") << QByteArray("a\rb") << QStringList{"a", "b"};
        QTest::newRow("lf alone") << QByteArray("a\nb") << QStringList{"a", "b"};
    }
    void input()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, values);
        QCOMPARE(allValues(bytes), values);
    }

    // Reading the only value also takes its line end, so atEnd() is true at once. From there both
    // kinds of read raise the same error, as does a first read of empty input.
    void readingPastTheEnd()
    {
        auto reader = TextFileReader::fromBytes("[INICIO]\r\n");
        QCOMPARE(reader.input(), QStringLiteral("[INICIO]"));
        QVERIFY(reader.atEnd());
        QCOMPARE(errorOf([&] { reader.input(); }), err::InputPastEndOfFile);
        QCOMPARE(errorOf([&] { reader.lineInput(); }), err::InputPastEndOfFile);
        auto empty = TextFileReader::fromBytes({});
        QVERIFY(empty.atEnd());
        QCOMPARE(errorOf([&] { empty.lineInput(); }), err::InputPastEndOfFile);
    }

    // The last value comes back whole with its comma, which would have split it had it stood
    // unquoted.
    void handEditedStartOptions()
    {
        const QStringList values = readAllValues(testsupport::fixture("text_file/inicio_editado.txt"));
        QCOMPARE(values, (QStringList{u"[CONFIGURACIÓN REGIONAL]"_s, ".", "[calculadora]", "1", "[INICIO]",
                                      "-->", u"Modelo, año 2009.MBS"_s}));
    }

    void openErrors()
    {
        QTemporaryDir dir;
        const QString missingFile = dir.filePath("InicioDLV3.txt");
        const QString missingFolder = dir.filePath("no/InicioDLV3.txt");
        QCOMPARE(errorOf([&] { TextFileReader r(missingFile); }), err::FileNotFound);
        QCOMPARE(errorOf([&] { TextFileReader r(missingFolder); }), err::PathNotFound);
        QCOMPARE(errorOf([&] { TextFileReader r(dir.path()); }), err::PathFileAccessError);
        // Names a file may hold that are no text file: refused before anything is read.
        QCOMPARE(errorOf([&] { TextFileReader r(QStringLiteral("/dev/zero")); }), err::FileNotFound);
        // Nobody holds the other end of this FIFO, so a plain blocking open would wait for a
        // writer; the reader has to refuse it without such an open.
        const QString fifo = dir.filePath("PathFiles.dat");
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        QCOMPARE(errorOf([&] { TextFileReader r(fifo); }), err::FileNotFound);
        const QString huge = dir.filePath("Enorme.MPL");
        QVERIFY(testsupport::writeAll(huge, "x"));
        // One byte over the limit is refused, and the resize below to exactly the limit is
        // accepted, which fixes the limit as inclusive.
        QVERIFY(QFile::resize(huge, MaxTextFileBytes + 1));
        QCOMPARE(errorOf([&] { TextFileReader r(huge); }), err::InputPastEndOfFile);
        QVERIFY(QFile::resize(huge, MaxTextFileBytes));
        // The bytes that resize adds hold no CR, so the whole file is a single line as long as the
        // limit.
        QCOMPARE(TextFileReader(huge).lineInput().size(), MaxTextFileBytes);
        QCOMPARE(errorOf([&] { readAllLines(missingFile); }), err::FileNotFound);
        QCOMPARE(errorOf([&] { TextFileWriter w(missingFolder); }), err::PathNotFound);
        QCOMPARE(errorOf([&] { TextFileWriter w(dir.path()); }), err::PathFileAccessError);
    }

    // A writer never writes through a FIFO or a device, nor replaces one or a folder: it
    // refuses them (75), appending or not, and leaves them there.
    void writerRefusesWhatIsNoFile_data()
    {
        QTest::addColumn<testsupport::NotAFile>("kind");
        QTest::addColumn<bool>("append");
        for (bool append : {false, true}) {
            const QString mode = append ? QStringLiteral(", appending") : QString();
            QTest::newRow(qPrintable("FIFO" + mode)) << testsupport::NotAFile::Fifo << append;
            QTest::newRow(qPrintable("link to /dev/zero" + mode))
                << testsupport::NotAFile::DeviceLink << append;
            QTest::newRow(qPrintable("folder" + mode)) << testsupport::NotAFile::Folder << append;
        }
    }
    void writerRefusesWhatIsNoFile()
    {
        QFETCH(testsupport::NotAFile, kind);
        QFETCH(bool, append);
        QTemporaryDir dir;
        const QString path = dir.filePath("Equipos.txt");
        QVERIFY(testsupport::place(kind, path));
        // Set up before the writer is built, because opening a FIFO that has no reader can block
        // without end.
        const testsupport::Watchdog watch(QStringLiteral("The writer"));
        // The lambda spans opening, printing and committing, so the case demands the refusal but
        // not the step at which it comes.
        QCOMPARE(errorOf([&] {
                     TextFileWriter w(path,
                                      append ? TextFileWriter::Mode::Append : TextFileWriter::Mode::Output);
                     w.printLine(QStringLiteral("Real Madrid"));
                     w.commit();
                 }),
                 err::PathFileAccessError);
        QVERIFY(testsupport::stillThere(kind, path));
        // QDir::System makes the listing include FIFOs and devices. A single entry shows that the
        // refused writer left no temporary file beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{"Equipos.txt"});
    }

    // A printed number carries a trailing blank and a leading place for its sign, blank or minus,
    // and drops a zero before the point: 0.6 gives " .6 " and -0.5 gives "-.5 ". Text goes out as
    // it is, so the string "1" gets no blanks.
    void printForms()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("design.LOT");
        TextFileWriter w(path);
        w.printNumber(4);
        w.printBool(true);
        w.printLine(u"Administración nº 5"_s);
        w.printNumber(6000);
        w.printNumber(0.6);
        w.printNumber(-0.5);
        // Printed to single precision; the same value widened to double would show further digits.
        w.printSingle(12.34567f);
        w.printLine();
        // print() leaves the line open, so this and the next call make one line, "FINDEREGISTRO".
        w.print("FIN");
        w.printLine("DEREGISTRO");
        w.printLine(QString::number(1));
        w.commit();
        QCOMPARE(testsupport::readAll(path),
                 QByteArray(" 4 \r\nTrue\r\nAdministraci\xf3n n\xba 5\r\n 6000 \r\n"
                            " .6 \r\n-.5 \r\n 12.34567 \r\n\r\nFINDEREGISTRO\r\n1\r\n"));
    }

    void printRegionalNumbers()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("parametros.dat");
        TextFileWriter w(path);
        // The separator governs printNumber() only: 2.5 prints as " 2,5 " while write() keeps the
        // point, so a comma in a number cannot be taken for the one between values.
        w.setDecimalSeparator(u',');
        w.printNumber(2.5);
        w.write({2.5});
        w.commit();
        QCOMPARE(testsupport::readAll(path), QByteArray(" 2,5 \r\n2.5\r\n"));
    }

    void writeForms_data()
    {
        // The row holds a number that the switch in the test turns into a write() call; 3 falls to
        // its default branch.
        QTest::addColumn<int>("which");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("OK") << 0 << QByteArray("\"OK\"\r\n");
        // Written numbers have no blanks around them, unlike printed ones, and booleans stand
        // between # signs.
        QTest::newRow("mixed") << 1 << QByteArray("\"a b\",3,-.5,#TRUE#,#FALSE#\r\n");
        QTest::newRow("empty text") << 2 << QByteArray("\"\"\r\n");
        // The literal is split because a hex escape takes every hex digit after it: "\xf1a" would
        // be read as one escape and lose the letter a.
        QTest::newRow("code page") << 3
                                   << QByteArray("\"Espa\xf1"
                                                 "a\"\r\n");
    }
    void writeForms()
    {
        QFETCH(int, which);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("Config.ini");
        TextFileWriter w(path);
        switch (which) {
        case 0:
            w.write({"OK"});
            break;
        case 1:
            w.write({"a b", 3, -0.5, true, false});
            break;
        case 2:
            // A null string is still written as a pair of quotes, so the value keeps its place in
            // the line.
            w.write({QString()});
            break;
        default:
            w.write({u"España"_s});
        }
        w.commit();
        QCOMPARE(testsupport::readAll(path), bytes);
    }

    // write() adds the quotes and input() takes them off again, consuming the line end too, so
    // nothing is left to read.
    void writeThenInputRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Config.ini");
        TextFileWriter w(path);
        w.write({"NO"});
        w.commit();
        TextFileReader r(path);
        QCOMPARE(r.input(), QStringLiteral("NO"));
        QVERIFY(r.atEnd());
    }

    void oldFileKeptUntilCommit()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("PARAMS.DAT");
        QVERIFY(testsupport::writeAll(path, "5\r\n3\r\n"));
        {
            // The inner block destroys the writer uncommitted, so the checks after it see what
            // dropping it leaves: the old bytes and no stray file.
            TextFileWriter w(path);
            w.printLine("7");
            QCOMPARE(testsupport::readAll(path), QByteArray("5\r\n3\r\n"));
            // dropped without commit: the old file stays
        }
        QCOMPARE(testsupport::readAll(path), QByteArray("5\r\n3\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"PARAMS.DAT"});
        writeAllLines(path, {" 7", " 2"});
        QCOMPARE(testsupport::readAll(path), QByteArray(" 7\r\n 2\r\n"));
        QCOMPARE(readAllLines(path), (QStringList{" 7", " 2"}));
    }

    void appendKeepsEarlierLines()
    {
        QTemporaryDir dir;
        // The block ends the first writer before the second opens the same path, so the second
        // starts from the committed line.
        const QString path = dir.filePath("RUTAS.DAT");
        {
            TextFileWriter w(path, TextFileWriter::Mode::Append); // a missing file starts empty
            w.printLine("C:\\A.BMP");
            w.commit();
        }
        TextFileWriter w(path, TextFileWriter::Mode::Append);
        w.printLine("C:\\B.BMP");
        w.commit();
        QCOMPARE(testsupport::readAll(path), QByteArray("C:\\A.BMP\r\nC:\\B.BMP\r\n"));
    }

    void failedCommit()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("Archivos"));
        const QString path = dir.filePath("Archivos/x.LOT");
        TextFileWriter w(path);
        w.printLine("x");
        // The folder vanishes between printing and committing, so the finished text has nowhere to
        // go and the error must come from commit().
        QVERIFY(QDir(dir.filePath("Archivos")).removeRecursively());
        QCOMPARE(errorOf([&] { w.commit(); }), err::PathFileAccessError);
    }

    void readOnlyFolder()
    {
        if (::geteuid() == 0)
            QSKIP("permissions do not bind root");
        QTemporaryDir dir;
        const QString path = dir.filePath("x.txt");
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        // The code is kept and compared only after the permissions are restored, since a failed
        // QCOMPARE leaves the function at once and would skip that step.
        const int error = errorOf([&] { TextFileWriter w(path); });
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(error, err::PathFileAccessError);
    }
};

// Only a core application is started, so these cases need no display.
QTEST_GUILESS_MAIN(tst_text_file)
#include "tst_text_file.moc"
