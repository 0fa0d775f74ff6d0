#include "korvad/shared_windows.h"
#include "korvad_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

class tst_korvad_app : public QObject {
    Q_OBJECT
private slots:
    void seedsItsFolder_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("folder");
        QTest::newRow("designs") << "archivos" << true;
        QTest::newRow("models") << "modelos" << true;
        QTest::newRow("pictures") << "imágenes" << true;
        QTest::newRow("knowledge base") << "Agents.inf" << false;
        QTest::newRow("El Gordo") << "Gordo.wmf" << false;
        QTest::newRow("El Gordo turned") << "Gordo90.wmf" << false;
        QTest::newRow("Euromillones") << "Euromillones.WMF" << false;
        QTest::newRow("Euromillones turned") << "Euromillones90.WMF" << false;
        QTest::newRow("help contents") << "ayuda.htm" << false;
        QTest::newRow("team list") << "Equipos.txt" << false;
    }
    // Covers one entry per row, checking the kind as well as the presence: a file named "modelos"
    // would fail where a folder is expected.
    void seedsItsFolder()
    {
        QFETCH(QString, entry);
        QFETCH(bool, folder);
        KorvadFixture f;
        QCOMPARE(f.app.programFolder(), f.workstation.root() + "/Korvad");
        const QString path = f.programFile(entry);
        QVERIFY2(folder ? QFileInfo(path).isDir() : QFileInfo(path).isFile(), qPrintable(path));
        if (folder) {
            // The .keep placeholder belongs to the source assets and must not be copied along.
            QVERIFY(!QFileInfo::exists(path + "/.keep"));
            // Reached the way the program writes it.
            QCOMPARE(f.workstation.nativePath(f.app.programFolder() + "\\" + entry + "\\"), path + "/");
        }
    }

    void carriesTheKnowledgeBaseOfDalvora()
    {
        // The whole contents are compared, so the two programs' copies of the file cannot drift
        // apart.
        KorvadFixture f;
        QCOMPARE(testsupport::readAll(f.programFile("Agents.inf")),
                 testsupport::readAll(SUITE_SOURCE_DIR "/assets/dalvora/Agents.inf"));
    }

    void startsEmpty()
    {
        KorvadFixture f;
        const korvad::Module1 &m = f.app.module1();
        QCOMPARE(m.NumeroError, 0);
        QVERIFY(!m.ErrorRegistrado);
        QVERIFY(!m.ComprobacionFallida);
        QVERIFY(m.RutaHistorial.isEmpty());
        for (const auto &p : m.TablaImagenesJuego)
            QVERIFY(p.isNull());
        QVERIFY(!f.app.isEntradaLoaded());
        QVERIFY(!f.app.isForm11Loaded());
        QVERIFY(!f.app.isModuloadjuntoLoaded());
        // Compares addresses: the application must use the fixture's scripted dialogs themselves,
        // or queued answers and recorded questions would go unseen.
        QCOMPARE(&f.app.dialogs(), static_cast<platform::Dialogs *>(&f.dialogs));
    }

    // The game pictures load from the program folder; one that is missing or broken
    // leaves its entry empty, the others load and nothing is said.
    void loadsTheGamePictures_data()
    {
        QTest::addColumn<QString>("spoiled");
        QTest::addColumn<bool>("remove"); // else overwritten with bytes that are no picture
        // The index in TablaImagenesJuego that must stay empty. Gordo.wmf fills 0, Gordo90.wmf 1
        // and Euromillones90.WMF 3.
        QTest::addColumn<int>("empty");   // -1: none
        QTest::newRow("all there") << QString() << false << -1;
        QTest::newRow("no Gordo90.wmf") << "Gordo90.wmf" << true << 1;
        QTest::newRow("no Gordo.wmf") << "Gordo.wmf" << true << 0;
        QTest::newRow("broken Euromillones90.WMF") << "Euromillones90.WMF" << false << 3;
    }
    void loadsTheGamePictures()
    {
        QFETCH(QString, spoiled);
        QFETCH(bool, remove);
        QFETCH(int, empty);
        KorvadFixture f;
        if (!spoiled.isEmpty()) {
            // A missing file and an unreadable one are separate failures, and both must end in an
            // empty entry.
            if (remove)
                QVERIFY(QFile::remove(f.programFile(spoiled)));
            else
                QVERIFY(testsupport::writeAll(f.programFile(spoiled), "not a picture at all"));
        }
        f.app.loadGamePictures();
        const auto &tabla = f.app.module1().TablaImagenesJuego;
        // Exactly one entry may be empty: with empty = 3, entries 0 to 2 must hold pictures. With
        // -1 the comparison is never true, so all four must be filled.
        for (int i = 0; i < 4; ++i)
            QVERIFY2(tabla[i].isNull() == (i == empty), qPrintable(QString::number(i)));
        // Loading fills only the first four entries, even when every file is there.
        QVERIFY(tabla[4].isNull());
        QVERIFY(f.dialogs.questions.isEmpty());
    }

    // The calculator started from the menus is the one the close ends: its flag and
    // process are Korvad's own globals, and its message names Korvad.
    void calculatorInTheModule()
    {
        KorvadFixture f;
        korvad::Module1 &m = f.app.module1();
        // Must be set before the click, as the path of CALC.EXE is built from it.
        m.CarpetaWindows = f.workstation.windowsFolder();
        participation::mnucalc_Click(korvad::outsidePrograms(f.app));
        QCOMPARE(f.processes.starts.size(), 1);
        QCOMPARE(f.processes.starts.last().programPath, f.workstation.windowsFolder() + "\\CALC.EXE");
        QCOMPARE(f.processes.starts.last().style, platform::WindowStyle::MinimizedNoFocus);
        QVERIFY(m.CalculadoraAbierta);
        QCOMPARE(m.ProcesoCalculadora, f.processes.starts.last().id);
        // Kept now because the second click changes the module's state, and the process to be
        // ended is this one.
        const qint64 first = m.ProcesoCalculadora;
        // From here on starting the calculator fails. The second click must still end the first
        // process, clear the flag and show the message.
        f.processes.failingNames.insert("calc.exe");
        participation::mnucalc_Click(korvad::outsidePrograms(f.app));
        QCOMPARE(f.processes.ended, QList<qint64>{first});
        QVERIFY(!m.CalculadoraAbierta);
        QCOMPARE(
            testsupport::messageTexts(f.dialogs),
            QStringList{"Se ha intentado lanzar la carculadora del sistema como accesorio de Korvad pero el "
                        "Agente de inicialización no la ha encontrado. Asegúrese de que la tiene "
                        "correctamente instalada. Consulte la ayuda de Windows"});
        QCOMPARE(f.dialogs.questions.last().title, "Agente de inicialización");
    }

    // The help's contents page is the one shipped in the program folder.
    void helpFromTheProgramFolder()
    {
        KorvadFixture f;
        bool CDOK = false;
        participation::mnuHelpContents_Click(korvad::outsidePrograms(f.app), CDOK);
        // Exactly one file is opened, and it is the copy in the program folder rather than the one
        // among the source assets.
        QCOMPARE(f.processes.openedFiles, QStringList{f.programFile("ayuda.htm")});
        QVERIFY(testsupport::messageTexts(f.dialogs).isEmpty());
    }
};

QTEST_MAIN(tst_korvad_app)
#include "tst_korvad_app.moc"
