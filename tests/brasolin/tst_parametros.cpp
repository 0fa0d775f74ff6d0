/*
 * Checks the settings file of the window both ways: what a file on disk puts into the controls and
 * fields, and which bytes the window writes back. A test usually puts a file in place through
 * BrasolinFixture, asks it for the window and looks inside through PrincipalTestDoor; saving goes
 * through GuardarParametros or through closing the window. Where a design has to survive a
 * restart, the bytes one fixture wrote are placed in a second one. The file is read line by line
 * in a fixed order, so the damaged files show how far the reading got: values before the bad line
 * are kept, later ones stay as designed.
 */
#include "brasolin_fixture.h"
#include "platform/rich_text.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

using brasolin::Principal;

namespace {

// The one message a stopped reading gives. Tests compare the whole message list with it, so a
// second message would fail them as well.
const QString NoCargan = QStringLiteral("NO SE PUEDEN CARGAR LOS PARÁMETROS.");

// Raw bytes, not decoded text: they serve as the exact output expected and as the base that other
// tests damage with a replace before placing it.
QByteArray fixtureBytes(const QString &name)
{
    return testsupport::readAll(testsupport::fixture("brasolin/" + name));
}

} // namespace

// Test functions build their own fixtures, so no settings pass from one test or data row to the
// next. A function ending in _data only fills the table; Qt Test then runs its partner once per
// row.
class tst_parametros : public QObject {
    Q_OBJECT
private slots:
    void restoresTheWindow()
    {
        BrasolinFixture f(",");
        f.placeFixture("coma.dat");
        Principal &w = f.window();
        brasolin::PrincipalTestDoor d(w);
        QVERIFY(f.messages().isEmpty());
        QCOMPARE(d.ModeloActual, 2);
        QVERIFY(d.Modelo[2]->isChecked());
        // isHidden reads the widget's own flag, so the check holds even if the window is not on
        // screen, when isVisible would be false for its children.
        QVERIFY(!d.PRE[2]->isHidden() && d.PRE[0]->isHidden());
        QCOMPARE(d.Ancho->text(), "25,5");
        QCOMPARE(d.Alto->text(), "40");
        QCOMPARE(d.RutaImagen, "C:\\IMAGENES\\LOGO.BMP");
        QCOMPARE(d.Lri->text(), "Ruta de la imagen: C:\\IMAGENES\\LOGO.BMP");
        QCOMPARE(d.nc->text(), "3");
        // The stored lines of the text are one rich text again, in every box.
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(d.texto[i]->Text(), "ADMINISTRACIÓN Nº 7\r\nCalle Mayor, 1");
        // Formatting is checked inside each line apart: the first five characters are bold at 12
        // points. The first line has 19 characters, so position 22 further down falls in the
        // second line, which has another font and no bold.
        d.texto[2]->setSelStart(0);
        d.texto[2]->setSelLength(5);
        QCOMPARE(d.texto[2]->SelBold(), std::optional<bool>(true));
        QCOMPARE(d.texto[2]->SelFontSize(), std::optional<double>(12));
        d.texto[2]->setSelStart(22);
        d.texto[2]->setSelLength(5);
        QCOMPARE(d.texto[2]->SelFontName(), std::optional<QString>("Times New Roman"));
        QCOMPARE(d.texto[2]->SelBold(), std::optional<bool>(false));
        // The two flags differ in this fixture, frame on and line off, so a reading that swapped
        // them would be caught here and in the toolbar checks.
        QVERIFY(d.VerMarco);
        QVERIFY(!d.VerLinea);
        QVERIFY(d.Shape10->Visible() && !d.Line10->Visible());
        QVERIFY(d.Toolbar1->Buttons("rec")->isChecked());
        QVERIFY(!d.Toolbar1->Buttons("lin")->isChecked());
        QCOMPARE(w.Izq, 7.5);
        QCOMPARE(w.Sup, 3.0);
        QCOMPARE(w.Inter, 1.25);
        QVERIFY(d.gs->isChecked());
        QCOMPARE(w.OfX, -2.0);
        QCOMPARE(w.OfY, 0.5);
        QVERIFY(!d.mau->isChecked());
        QCOMPARE(d.Bin->text(), "10");
        // The loading flag must be down again once the reading ends; the tests of damaged files
        // check the same after a reading that stops.
        QVERIFY(!d.Cargando);
    }

    // Read and written again, the file is the same bytes; a file written with the other
    // separator comes out with the user's.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("written");
        QTest::newRow("comma user, comma file") << ","
                                                << "coma.dat"
                                                << "coma.dat";
        QTest::newRow("point user, point file") << "."
                                                << "punto.dat"
                                                << "punto.dat";
        QTest::newRow("comma user, point file") << ","
                                                << "punto.dat"
                                                << "coma.dat";
        QTest::newRow("point user, comma file") << "."
                                                << "coma.dat"
                                                << "punto.dat";
    }
    void roundTrip()
    {
        QFETCH(QString, decimal);
        QFETCH(QString, read);
        QFETCH(QString, written);
        BrasolinFixture f(decimal);
        f.placeFixture(read);
        Principal &w = f.window();
        QVERIFY(f.messages().isEmpty());
        // The expected bytes follow the user's separator and not the one read: a comma user who
        // opens punto.dat must get coma.dat.
        QVERIFY(w.GuardarParametros());
        QCOMPARE(testsupport::readAll(f.parametros()), fixtureBytes(written));
        // Again from what was written, through the window's own closing.
        BrasolinFixture g(decimal);
        g.placeParametros(testsupport::readAll(f.parametros()));
        g.window().close();
        QCOMPARE(testsupport::readAll(g.parametros()), fixtureBytes(written));
    }

    void savedDesignComesBack()
    {
        BrasolinFixture f(",");
        Principal &w = f.window();
        brasolin::PrincipalTestDoor d(w);
        d.Modelo[1]->click();
        d.texto[1]->setText("Primera\r\nSegunda");
        // Seven characters are exactly "Primera", so the text saved is part bold and part plain,
        // and comparing TextRTF later covers formatting as well as words.
        d.texto[1]->setSelStart(0);
        d.texto[1]->setSelLength(7);
        d.Toolbar1->Buttons("negra")->trigger();
        // The designed window has both frame and line on, so one trigger turns the line off and
        // leaves the frame.
        d.Toolbar1->Buttons("lin")->trigger();
        d.Ancho->setText("30,75");
        d.nc->setText("2");
        // The first argument comes back as Izq and the last as OfY. A negative fraction is used so
        // that both its sign and its decimals have to survive the file.
        f.configurarPagina(12, 0, 0, 0, -1.5);
        d.gs->setChecked(false);
        QVERIFY(w.GuardarParametros());

        BrasolinFixture g(",");
        g.placeParametros(testsupport::readAll(f.parametros()));
        Principal &v = g.window();
        brasolin::PrincipalTestDoor dv(v);
        QVERIFY(g.messages().isEmpty());
        QCOMPARE(dv.ModeloActual, 1);
        QCOMPARE(dv.texto[1]->TextRTF(), d.texto[1]->TextRTF());
        // The text was typed in box 1 but is looked for in box 3: the file holds a single text,
        // and loading gives it to the boxes of the other formats too.
        QCOMPARE(dv.texto[3]->Text(), "Primera\r\nSegunda");
        QVERIFY(dv.VerMarco && !dv.VerLinea);
        QCOMPARE(dv.Ancho->text(), "30,75");
        QCOMPARE(dv.nc->text(), "2");
        QCOMPARE(v.Izq, 12.0);
        QCOMPARE(v.OfY, -1.5);
        QVERIFY(!dv.gs->isChecked());
    }

    // Format 0 has no text box of its own, so saving under it takes the text from box 3.
    void customFormatSavesTheTextOnlyBox()
    {
        BrasolinFixture f(",");
        Principal &w = f.window();
        brasolin::PrincipalTestDoor d(w);
        d.Modelo[3]->click();
        d.texto[3]->setText("Solo texto");
        d.Modelo[0]->click();
        QVERIFY(w.GuardarParametros());
        const QByteArray bytes = testsupport::readAll(f.parametros());
        // The lines in order are title, format with a blank on each side, width, height, image
        // path (empty here), copies, and then the start of the rich text.
        QVERIFY(bytes.startsWith(
            "BRASOLIN - SELLADOR DE BILLETES - LOTERIA NACIONAL\r\n 0 \r\n25\r\n40\r\n\r\n1\r\n{\\rtf1"));
        QVERIFY(bytes.contains("Solo texto"));
    }

    // Only the exact spelling "True" counts as true. The other spellings are read as false without
    // stopping the reading or giving a message.
    void truthIsWrittenCase_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<bool>("shown");
        QTest::newRow("True") << QByteArray("True") << true;
        QTest::newRow("true") << QByteArray("true") << false;
        QTest::newRow("TRUE") << QByteArray("TRUE") << false;
        QTest::newRow("False") << QByteArray("False") << false;
    }
    void truthIsWrittenCase()
    {
        QFETCH(QByteArray, frame);
        QFETCH(bool, shown);
        QByteArray bytes = fixtureBytes("coma.dat");
        // The line after the end mark is the frame flag. Matching the mark together with it keeps
        // the replace away from other lines that say True.
        bytes.replace("FINDEREGISTRO\r\nTrue\r\n", "FINDEREGISTRO\r\n" + frame + "\r\n");
        BrasolinFixture f(",");
        f.placeParametros(bytes);
        Principal &w = f.window();
        brasolin::PrincipalTestDoor d(w);
        QVERIFY(f.messages().isEmpty());
        QCOMPARE(d.VerMarco, shown);
        QCOMPARE(d.Shape1->Visible(), shown);
        QCOMPARE(d.Toolbar1->Buttons("rec")->isChecked(), shown);
    }

    // A fractional count goes to the nearest even number on a half: 2,5 gives 2 while 3,5 gives 4.
    // The last row shows that a point is also taken as decimal for a comma user, as 3.5 gives 4
    // and not 35.
    void copiesRoundHalvesToEven_data()
    {
        QTest::addColumn<QByteArray>("copies");
        QTest::addColumn<QString>("shown");
        QTest::newRow("2,5") << QByteArray("2,5") << "2";
        QTest::newRow("3,5") << QByteArray("3,5") << "4";
        QTest::newRow("3.5") << QByteArray("3.5") << "4";
    }
    void copiesRoundHalvesToEven()
    {
        QFETCH(QByteArray, copies);
        QFETCH(QString, shown);
        QByteArray bytes = fixtureBytes("coma.dat");
        // The brace that opens the rich text ties the match to the copies line, so another line
        // holding just 3 is left alone.
        bytes.replace("\r\n3\r\n{", "\r\n" + copies + "\r\n{");
        BrasolinFixture f(",");
        f.placeParametros(bytes);
        QVERIFY(f.messages().isEmpty());
        QCOMPARE(f.door().nc->text(), shown);
    }

    // The reading runs out after Sup: Izq and Sup keep the file's 7.5 and 3, while Inter, the
    // offsets and the tick boxes keep their designed values.
    void cutAfterTheTopMargin()
    {
        BrasolinFixture f(",");
        f.placeFixture("cortado.dat");
        Principal &w = f.window();
        brasolin::PrincipalTestDoor d(w);
        QCOMPARE(f.messages(), QStringList{NoCargan});
        QCOMPARE(d.ModeloActual, 2);
        QCOMPARE(d.Ancho->text(), "25,5");
        QCOMPARE(d.nc->text(), "3");
        QCOMPARE(d.texto[1]->Text(), "ADMINISTRACIÓN Nº 7\r\nCalle Mayor, 1");
        QVERIFY(d.VerMarco && !d.VerLinea);
        QCOMPARE(w.Izq, 7.5);
        QCOMPARE(w.Sup, 3.0);
        QCOMPARE(w.Inter, 0.0);
        QCOMPARE(w.OfX, 0.0);
        QCOMPARE(w.OfY, 0.0);
        QVERIFY(d.gs->isChecked());
        QVERIFY(!d.mau->isChecked());
        // The picture is not loaded: the path line was never shown.
        QCOMPARE(d.Lri->text(), "Ruta de la imagen: ");
        QVERIFY(!d.Cargando);
    }

    // The format and width columns tell where the reading stopped. The fixture has 2 and 25,5 and
    // the designed window 0 and 25, so "2, 25" means the format was taken and the width refused.
    void badValuesStopTheReading_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("width");
        QTest::newRow("format beyond 3")
            << QByteArray("\r\n 2 \r\n") << QByteArray("\r\n 7 \r\n") << 0 << "25";
        QTest::newRow("format not a number")
            << QByteArray("\r\n 2 \r\n") << QByteArray("\r\nX\r\n") << 0 << "25";
        QTest::newRow("width not a number")
            << QByteArray("\r\n25,5\r\n") << QByteArray("\r\nancho\r\n") << 2 << "25";
        QTest::newRow("width zero") << QByteArray("\r\n25,5\r\n") << QByteArray("\r\n0\r\n") << 2 << "25";
        QTest::newRow("height empty") << QByteArray("\r\n40\r\n") << QByteArray("\r\n\r\n") << 2 << "25,5";
        QTest::newRow("no end of the text")
            << QByteArray("FINDEREGISTRO") << QByteArray("FIN") << 2 << "25,5";
    }
    void badValuesStopTheReading()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(int, format);
        QFETCH(QString, width);
        QByteArray bytes = fixtureBytes("coma.dat");
        // A pattern that matched nothing would leave a good file, which loads without a message,
        // so the check of the messages below would fail.
        bytes.replace(from, to);
        BrasolinFixture f(",");
        f.placeParametros(bytes);
        Principal &w = f.window();
        brasolin::PrincipalTestDoor d(w);
        QCOMPARE(f.messages(), QStringList{NoCargan});
        QCOMPARE(f.dialogs.questions.last().title, "Brasolin");
        QCOMPARE(d.ModeloActual, format);
        QCOMPARE(d.Ancho->text(), width);
        QVERIFY(!d.Cargando);
        // The margins come after the end mark of the text, so in these rows the fixture's 7.5 is
        // not reached.
        QCOMPARE(w.Izq, 0.0);
    }

    // A box being edited is saved with its last good value, so the file always reads back.
    void savesTheLastGoodValue()
    {
        BrasolinFixture f(",");
        Principal &w = f.window();
        brasolin::PrincipalTestDoor d(w);
        d.Alto->selectAll();
        QTest::keyClicks(d.Alto, "treinta");
        QVERIFY(w.GuardarParametros());
        // A second window does the judging: a bad height in the file would stop its reading with a
        // message.
        BrasolinFixture g(",");
        g.placeParametros(testsupport::readAll(f.parametros()));
        QVERIFY(g.messages().isEmpty());
        QCOMPARE(g.door().Alto->text(), "40");
    }

    // The settings a fresh install starts from are what our writer writes for the window
    // as designed. BRASOLIN_REGENERATE=1 writes them again.
    void shippedSettings_data()
    {
        QTest::addColumn<QString>("decimal");
        QTest::newRow("comma user") << ",";
        QTest::newRow("point user") << ".";
    }
    // Both separators must give the same shipped file, which works because the designed values
    // have no decimals to write.
    void shippedSettings()
    {
        QFETCH(QString, decimal);
        const QString shipped = QStringLiteral(SUITE_SOURCE_DIR "/assets/brasolin/parametros.dat");
        BrasolinFixture f(decimal, BrasolinFixture::Seed::None);
        Principal &w = f.window();
        // With no file to read, the window gives its message and stays as designed, and that state
        // is what gets saved next.
        QCOMPARE(f.messages(), QStringList{NoCargan});
        QVERIFY(w.GuardarParametros());
        const QByteArray bytes = testsupport::readAll(f.parametros());
        // With the variable set, the comparison below rereads what was just written; a run without
        // it is what holds both rows to the one stored file.
        if (qEnvironmentVariableIntValue("BRASOLIN_REGENERATE") == 1)
            QVERIFY(testsupport::writeAll(shipped, bytes));
        QCOMPARE(testsupport::readAll(shipped), bytes);
    }

    // A fresh install opens without a word, as designed, and keeps its settings.
    void freshInstall()
    {
        BrasolinFixture f;
        // Checked before the window is asked for, so the file was there beforehand and is not
        // something the window saved.
        QVERIFY(QFile::exists(f.parametros()));
        Principal &w = f.window();
        brasolin::PrincipalTestDoor d(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(f.messages().isEmpty());
        QCOMPARE(d.ModeloActual, 0);
        QVERIFY(d.Modelo[0]->isChecked() && !d.PRE[0]->isHidden());
        QVERIFY(d.Toolbar1->isHidden());
        QCOMPARE(d.Ancho->text(), "25");
        QCOMPARE(d.Alto->text(), "40");
        QCOMPARE(d.nc->text(), "1");
        QCOMPARE(d.Bin->text(), "10");
        QVERIFY(d.RutaImagen.isEmpty());
        QCOMPARE(d.Lri->text(), "Ruta de la imagen: ");
        QVERIFY(d.VerMarco && d.VerLinea);
        QVERIFY(d.gs->isChecked() && !d.mau->isChecked());
        QCOMPARE(w.Izq, 0.0);
        QCOMPARE(w.OfY, 0.0);
        QVERIFY(!d.Cargando);
        d.Modelo[1]->click();
        QCOMPARE(d.texto[1]->Text(), "TEXTO");
        // Esc closes and saves: the same bytes again.
        const QByteArray before = testsupport::readAll(f.parametros());
        // The chosen format is saved too, so it goes back to 0 before closing; left at 1, the
        // bytes would differ.
        d.Modelo[0]->click();
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(testsupport::readAll(f.parametros()), before);
    }

    // The stamp text's own final line break leaves an empty line before the end mark;
    // a file without it (as our earlier writer made) reads the same and is written with it.
    void emptyLineBeforeTheEndMark()
    {
        QByteArray sinLinea = fixtureBytes("coma.dat");
        // Proves that the empty line is in the fixture; otherwise the replace would change nothing
        // and the test would pass without trying the shorter form.
        QVERIFY(sinLinea.contains("\\par }\r\n\r\nFINDEREGISTRO\r\n"));
        sinLinea.replace("}\r\n\r\nFINDEREGISTRO", "}\r\nFINDEREGISTRO");
        BrasolinFixture f(",");
        f.placeParametros(sinLinea);
        Principal &w = f.window();
        brasolin::PrincipalTestDoor d(w);
        QVERIFY(f.messages().isEmpty());
        QCOMPARE(d.texto[2]->Text(), "ADMINISTRACIÓN Nº 7\r\nCalle Mayor, 1");
        QVERIFY(w.GuardarParametros());
        QCOMPARE(testsupport::readAll(f.parametros()), fixtureBytes("coma.dat"));
    }

    void aFailedWriteIsReported()
    {
        // Seed::None leaves the path free, since mkpath could not make a folder where a file
        // already stands. The window then opens with a message of its own, which is why the checks
        // below look at the last one.
        BrasolinFixture f(",", BrasolinFixture::Seed::None);
        Principal &w = f.window();
        // A folder where the file should be: the new version cannot replace it.
        QVERIFY(QDir().mkpath(f.parametros()));
        QVERIFY(!w.GuardarParametros());
        QCOMPARE(f.dialogs.questions.last().title, "Agente de errores");
        QVERIFY(f.messages().last().startsWith("Atención: no se han podido guardar los parámetros"));
        QVERIFY(f.messages().last().contains("Error: [75]"));
        QVERIFY(f.messages().last().contains("..¿Cuando? "));
        // The failed save must leave what stood at the path as it was.
        QVERIFY(QFileInfo(f.parametros()).isDir());
        // Closing reports it too and still closes.
        w.show();
        w.close();
        QVERIFY(!w.isVisible());
    }
};

// QTEST_MAIN supplies the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(tst_parametros)
#include "tst_parametros.moc"
