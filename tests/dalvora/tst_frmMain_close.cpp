/*
 * Drives the main window through start-up and closing and checks what it leaves behind: its stored
 * place, the design file, Config.ini, the regional separators, the calculator process and the
 * other windows. Settings and files are put in place before w() is first called, and dialog
 * answers are queued before the close() that asks for them, because that call runs the whole
 * exchange. A second run is made with restart(), which keeps the settings and files of the first
 * so that they can be read back.
 */
#include "commands_fixture.h"
#include "dalvora/wizard/Asistente.h"
#include "frmMain_test_door.h"
#include "participation/window/resumen.h"

#include <QLabel>
#include <QMenuBar>

using namespace dalvora;
using namespace participation;

namespace {

const QString kApp = QStringLiteral("DalvoraV4");
const QString kSection = QStringLiteral("Settings");

// An empty value stays unstored.
void storePlace(Session &s, const QStringList &values)
{
    // Same names and order as in storedPlace(), so a list written here compares directly with one
    // read there. The loop reads four entries, so a shorter list must not be passed.
    const QStringList keys{"MainLeft", "MainTop", "MainWidth", "MainHeight"};
    for (int i = 0; i < 4; ++i)
        if (!values[i].isEmpty())
            s.settings.saveSetting(kApp, kSection, keys[i], values[i]);
}

QStringList storedPlace(Session &s)
{
    QStringList v;
    // The default "none" tells a value that was never stored from one stored as a number, which
    // saveQuestion() uses to see that a refused close wrote nothing.
    for (const char *k : {"MainLeft", "MainTop", "MainWidth", "MainHeight"})
        v << s.settings.getSetting(kApp, kSection, QString::fromLatin1(k), QStringLiteral("none"));
    return v;
}

} // namespace

// Each test builds its own CommandsFixture, so no stored setting, queued answer or open window
// carries over from one test or data row to the next.
class tst_frmMain_close : public QObject {
    Q_OBJECT
private slots:
    void placedFromTheSettings_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QRect>("geometry");
        // An empty size: the client area as designed, under the menu bar.
        QTest::newRow("first run") << QStringList() << QRect(QPoint(67, 67), QSize());
        // Settings are in twips, 15 to a pixel here: 1500 / 15 = 100 and 3000 / 15 = 200. The two
        // empty strings leave width and height unstored.
        QTest::newRow("place only") << QStringList{"1500", "3000", "", ""}
                                    << QRect(QPoint(100, 200), QSize());
        QTest::newRow("stored") << QStringList{"1500", "3000", "9000", "7500"} << QRect(100, 200, 600, 500);
        // Fractions are rounded to the nearest pixel, not cut: 1507.5 / 15 = 100.5 gives 101,
        // while 9000.4 / 15 = 600.03 gives 600.
        QTest::newRow("fractions") << QStringList{"1507.5", "0", "9000.4", "7500"} << QRect(101, 0, 600, 500);
    }
    void placedFromTheSettings()
    {
        QFETCH(QStringList, stored);
        QFETCH(QRect, geometry);
        CommandsFixture f;
        // The first-run row has an empty list, which storePlace() could not index.
        if (!stored.isEmpty())
            storePlace(*f, stored);
        frmMain &w = f->w();
        // QSize() is -1 by -1 and counts as empty, which marks the rows without a stored size.
        // There the designed size belongs to the client area and the menu bar's height comes on
        // top; a stored size is that of the whole window.
        if (geometry.size().isEmpty()) {
            QCOMPARE(w.pos(), geometry.topLeft());
            QCOMPARE(door(w).clientArea()->size(),
                     screenRect({0, 0, twipsToCmF(12472), twipsToCmF(9990)}).size());
            QCOMPARE(w.height(), door(w).clientArea()->height() + door(w).MenuBar->height());
        } else {
            QCOMPARE(QRect(w.pos(), w.size()), geometry);
        }
        QVERIFY(!w.datos.IMPRIMIENDO);
        QCOMPARE(door(w).TablaAlto4, (std::array<double, 3>{3.5, 1.25, 0}));
    }

    // A stored measure that is not a number is reported; the window keeps its designed one.
    void settingNotANumber()
    {
        CommandsFixture f;
        storePlace(*f, {"1500", "3000", "ancho", "7500"});
        frmMain &w = f->w();
        QCOMPARE(w.pos(), QPoint(100, 200));
        // Only the faulty measure falls back to the design; the height after it is still read,
        // 7500 / 15 = 500.
        QCOMPARE(w.width(), screenRect({0, 0, twipsToCmF(12472), twipsToCmF(9990)}).width());
        QCOMPARE(w.height(), 500);
        QVERIFY(logHas(*f, "Error: [ 13]"));
        QVERIFY(logHas(*f, "..¿Cuando? Durante la carga del código base."));
        QVERIFY(f->app.module1().ErrorRegistrado);
    }

    // The place is stored on closing and found again by the next run.
    void placeStoredAndRestored()
    {
        CommandsFixture f;
        frmMain &w = f->w();
        w.show();
        w.move(120, 90);
        w.resize(700, 550);
        QVERIFY(w.close());
        // Pixels go back to twips times 15: 120 gives 1800, 90 gives 1350, 700 gives 10500 and 550
        // gives 8250.
        QCOMPARE(storedPlace(*f), (QStringList{"1800", "1350", "10500", "8250"}));
        frmMain &again = f.restart().w();
        QCOMPARE(QRect(again.pos(), again.size()), QRect(120, 90, 700, 550));
    }

    void minimisedStoresNothing()
    {
        CommandsFixture f;
        storePlace(*f, {"1500", "3000", "9000", "7500"});
        frmMain &w = f->w();
        w.show();
        // Moves the window away from its stored place, so a store on closing would show up as a
        // changed value.
        w.move(300, 300);
        w.setWindowState(Qt::WindowMinimized);
        QVERIFY(w.close());
        QCOMPARE(storedPlace(*f), (QStringList{"1500", "3000", "9000", "7500"}));
    }

    // The save question on closing: the window stays open unless the design was let go
    // or saved.
    void saveQuestion_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Si") << "si" << true << true;
        QTest::newRow("No") << "no" << true << false;
        QTest::newRow("Cancelar") << "cancelar" << false << false;
        QTest::newRow("Si, Save As cancelled") << "si, save as cancelled" << false << false;
        QTest::newRow("Si, save fails") << "si, save fails" << false << false;
    }
    void saveQuestion()
    {
        QFETCH(QString, answer);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        CommandsFixture f;
        // Starts as "OK" so that a completed close, which turns it into "NO", can be told from a
        // refused one, which must leave it alone.
        QVERIFY(testsupport::writeAll(f->programFile("Config.ini"), "\"OK\"\r\n"));
        Module1 &m = f->app.module1();
        frmMain &w = f->w();
        w.show();
        designSomething(w);
        const QString current = fileForAnswer(*f, answer);
        w.datos.ficheroLOT = current;
        m.CalculadoraLanzada = true;
        // The calculator is started through the fixture's process list, so its end can be looked
        // up there by the same id.
        m.ProcesoPrograma =
            f->processes.start("C:\\WINDOWS\\CALC.EXE", {}, platform::WindowStyle::NormalFocus);

        // The prefix covers plain "si" and both variants whose save does not happen; they differ
        // in the file chosen and in the answers queued next.
        if (answer.startsWith("si"))
            f->answerSi();
        else if (answer == "no")
            f->answerNo();
        else
            f->answerCancelar();
        // An empty file name stands for a cancelled Save As. It is queued after the "Si" because
        // the save question comes first.
        if (answer == "si, save as cancelled")
            f->answerFile(QString());

        QCOMPARE(w.close(), closes);
        QCOMPARE(f->dialogs.questions.first().window != nullptr, true);
        QCOMPARE(QFile::exists(current), saved);
        QCOMPARE(w.isVisible(), !closes);
        QCOMPARE(f->processes.ended.contains(m.ProcesoPrograma), closes);
        // A refused close must have no side effects: no place stored, calculator running,
        // Config.ini untouched and the design still marked as changed.
        QCOMPARE(storedPlace(*f).first() != "none", closes);
        QCOMPARE(testsupport::readAll(f->programFile("Config.ini")),
                 closes ? QByteArray("\"NO\"\r\n") : QByteArray("\"OK\"\r\n"));
        QCOMPARE(m.CerrandoPrograma, closes);
        if (!closes)
            QVERIFY(w.datos.modifica);
    }

    void unchangedDesignClosesWithoutAQuestion()
    {
        CommandsFixture f;
        frmMain &w = f->w();
        w.show();
        w.datos.modifica = false;
        QVERIFY(w.close());
        QVERIFY(f->dialogs.questions.isEmpty());
    }

    // The other windows go with the main window; a calculator already closed is no error.
    void otherWindowsUnloaded()
    {
        CommandsFixture f;
        Module1 &m = f->app.module1();
        frmMain &w = f->w();
        w.show();
        w.datos.modifica = false;
        // Called only to load the two windows; otherwise the checks after closing would hold
        // without anything being unloaded.
        f->app.asistenteForm();
        f->app.resumen();
        m.CalculadoraLanzada = true;
        m.ProcesoPrograma = 4242; // not running any more
        // Cleared just before closing, so that the final check sees only errors from the close
        // itself.
        m.ErrorRegistrado = false;
        QVERIFY(w.close());
        QVERIFY(!f->app.isAsistenteLoaded());
        QVERIFY(!f->app.helpers().resumenLoaded());
        QVERIFY(!f->app.helpers().dialogLoaded());
        QVERIFY(!m.ErrorRegistrado);
    }

    // Separators switched at start are put back when Config.ini says so.
    void separators_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<bool>("putBack");
        QTest::newRow("OK") << QByteArray("\"OK\"\r\n") << true;
        QTest::newRow("NO") << QByteArray("\"NO\"\r\n") << false;
        QTest::newRow("missing") << QByteArray() << false;
    }
    void separators()
    {
        QFETCH(QByteArray, config);
        QFETCH(bool, putBack);
        CommandsFixture f;
        const QString file = f->programFile("Config.ini");
        // Removed first so that the "missing" row really starts without the file, whatever the
        // fixture placed there.
        QFile::remove(file);
        if (!config.isEmpty())
            QVERIFY(testsupport::writeAll(file, config));
        frmMain &w = f->w();
        w.show();
        w.datos.modifica = false;
        QVERIFY(w.close());
        platform::Regional &r = f->regional;
        if (putBack) {
            QCOMPARE(r.decimalSeparator(), QStringLiteral(","));
            QCOMPARE(r.thousandsSeparator(), QStringLiteral("."));
            QCOMPARE(r.monetaryDecimalSeparator(), QStringLiteral(","));
            QCOMPARE(r.monetaryThousandsSeparator(), QStringLiteral("."));
            // The mark turns to "NO" once the separators are back, and the "NO" row shows that a
            // close with that mark leaves them alone.
            QCOMPARE(testsupport::readAll(file), QByteArray("\"NO\"\r\n"));
        } else {
            QCOMPARE(r.decimalSeparator(), QStringLiteral("."));
            QCOMPARE(r.thousandsSeparator(), QStringLiteral(","));
            // A close that puts nothing back neither creates the file nor rewrites it.
            QCOMPARE(QFile::exists(file), !config.isEmpty());
            if (!config.isEmpty())
                QCOMPARE(testsupport::readAll(file), config);
        }
    }

    // A new user: designs, saves, closes, starts again, opens the design: the same slip.
    void designSaveCloseStartOpen()
    {
        CommandsFixture f;
        frmMain &w = f->w();
        w.show();
        designSomething(w);
        const QString path = f->programFile("Archivos/mi diseño.LOT");
        // The new design has no file of its own yet, so "Si" leads on to Save As, which takes the
        // path queued second.
        f->answerSi();
        f->answerFile(path);
        QVERIFY(w.close());
        QVERIFY(QFile::exists(path));
        // Read before restart(), while the first window is still the current one.
        const auto before = slipOf(w);

        Session &next = f.restart();
        frmMain &o = next.w();
        o.show();
        QCOMPARE(door(o).Label2->text(), QStringLiteral("Archivo: [Nuevo.LOT]"));
        next.answerFile(path);
        o.FileOpen_CLICK();
        QVERIFY(!o.datos.modifica);
        const auto after = slipOf(o);
        // Equal sizes are checked first because the loop indexes both lists with one counter.
        QCOMPARE(after.size(), before.size());
        for (int i = 0; i < after.size(); ++i) {
            // Names the differing item before QCOMPARE fails and leaves the test.
            if (after[i].second != before[i].second)
                qWarning() << after[i].first;
            QCOMPARE(after[i].second, before[i].second);
        }
    }
};

// QTEST_MAIN supplies main() with the application object that widgets need. The moc file is
// included after it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(tst_frmMain_close)
#include "tst_frmMain_close.moc"
