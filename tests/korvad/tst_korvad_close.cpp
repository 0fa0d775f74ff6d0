// Closing Korvad's main window: the save question and its three answers, a Save As
// that does not save, the rectangle kept, and the separators put back.

#include "hacer_test_door.h"
#include "korvad/files/composicion_archivo.h"
#include "korvad/hacer.h"
#include "korvad/shared_windows.h"
#include "korvad/window/frmMain.h"
#include "korvad_fixture.h"
#include "main_window_roads.h"
#include "participation/window/Dialog.h"
#include "participation/window/LISTAR.h"
#include "participation/window/dialog_test_door.h"
#include "participation/window/helper_windows.h"
#include "participation/window/listar_test_door.h"
#include "participation/window/window_place.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QtTest>
#include <algorithm>

using Modal = platform::ScriptedDialogs::ModalAction;
using Kind = platform::ScriptedDialogs::Kind;

namespace {

Modal answer(const char *boton)
{
    // Callers pass qPrintable(boton), whose bytes die at the end of that statement, while the
    // action runs later, inside w.close(). The QString keeps a copy of its own.
    const QString which = QString::fromLatin1(boton);
    return [which](QDialog &d) {
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto *q = qobject_cast<participation::Dialog *>(&d);
        QVERIFY(q);
        QPushButton *b = which == "Si"   ? door(*q).OKButton
                         : which == "No" ? door(*q).Command1
                                         : door(*q).CancelButton;
        // A name other than "Si" or "No" falls to CancelButton, so a misspelt one would press it;
        // comparing the caption stops that before the click.
        QCOMPARE(b->text(), which);
        QTest::mouseClick(b, Qt::LeftButton);
    };
}

korvad::frmMain &shown(KorvadFixture &f)
{
    korvad::frmMain &w = f.app.frmMainForm();
    w.show();
    // QVERIFY returns with no value, which a function returning a reference cannot do, so it sits
    // in a lambda. On failure the lambda alone returns: the test is marked failed and w still
    // comes back.
    [&] { QVERIFY(QTest::qWaitForWindowExposed(&w)); }();
    return w;
}

} // namespace

class tst_korvad_close : public QObject {
    Q_OBJECT
private slots:
    // The calculator the menus started goes with the window; a second command had
    // already ended the first one.
    void theCalculatorEndsWithTheWindow()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        f.app.helpers().resumen();
        f.app.module1().CarpetaWindows = f.workstation.windowsFolder();
        participation::mnucalc_Click(korvad::outsidePrograms(f.app));
        const qint64 first = f.processes.starts.last().id;
        participation::mnucalc_Click(korvad::outsidePrograms(f.app));
        const qint64 second = f.processes.starts.last().id;
        QCOMPARE(f.processes.ended, QList<qint64>{first});
        QCOMPARE(f.processes.running, QSet<qint64>{second});

        w.close();
        QVERIFY(!w.isVisible());
        // The first was ended by the second command, the second by the close; the order of the
        // list shows it.
        QCOMPARE(f.processes.ended, (QList<qint64>{first, second}));
        QVERIFY(f.processes.running.isEmpty());
        QVERIFY(!f.app.module1().CalculadoraAbierta);
    }

    void saveQuestion_data()
    {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("guardarComo"); // the name chosen in Save As; empty: cancelled
        QTest::addColumn<bool>("cierra");
        QTest::addColumn<bool>("guardado");
        // "Si" closes only when the save went through: with a name chosen the window goes, with
        // Save As cancelled it stays as under "Cancelar". "No" goes without a file.
        QTest::newRow("Si") << "Si"
                            << "diseño.MPL" << true << true;
        QTest::newRow("No") << "No" << QString() << true << false;
        QTest::newRow("Cancelar") << "Cancelar" << QString() << false << false;
        QTest::newRow("Si, Save As cancelled") << "Si" << QString() << false << false;
    }
    void saveQuestion()
    {
        QFETCH(QString, boton);
        QFETCH(QString, guardarComo);
        QFETCH(bool, cierra);
        QFETCH(bool, guardado);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        tecleaEnCaja(w, 13, QStringLiteral("x"));
        QVERIFY(w.datosParticipacion().modifica);
        f.app.helpers().resumen(); // the run log, loaded for the whole run

        f.dialogs.answer(answer(qPrintable(boton)));
        // Answers are used in the order queued, the question and then Save As. Save As follows
        // "Si" alone; queued for the others it would stay unused and pending() would be 1 below.
        if (boton == "Si")
            f.dialogs.answer(
                platform::FileChoice{guardarComo.isEmpty() ? QString() : f.programFile(guardarComo), 1});
        w.close();

        QCOMPARE(f.app.module1().TextoDialogo, QStringLiteral("¿Desea guardar los cambios en el archivo") +
                                                   QChar(13) + QStringLiteral("Nuevo ?"));
        QCOMPARE(f.dialogs.pending(), 0);
        QCOMPARE(w.isVisible(), !cierra);
        // "Si" writes the composition where Save As put it, a file Korvad reads back.
        const QStringList escritos = QDir(f.app.programFolder()).entryList({"*.MPL"}, QDir::Files);
        // The listing does not go into subfolders, so the example shipped in archivos is not
        // counted and the saved file should stand alone.
        QCOMPARE(escritos, guardado ? QStringList{guardarComo} : QStringList());
        if (guardado) {
            const korvad::ComposicionArchivo leida = korvad::LeeArchivo(f.programFile(guardarComo));
            QCOMPARE(leida.TIPOAS, false);
            // A record's lines come back joined with nothing between them.
            QCOMPARE(leida.documento.RichTextBox2[6].TextRTF,
                     w.RichTextBox2[6]->TextRTF().replace("\r\n", ""));
            QCOMPARE(w.datosParticipacion().ficheroLOT, f.programFile(guardarComo));
        }
        QCOMPARE(f.app.module1().CerrandoPrograma, cierra);
        // The run log is released with a close that goes through and kept when the window stays,
        // where work goes on.
        QCOMPARE(f.app.helpers().resumenLoaded(), !cierra);
        QVERIFY(!f.app.helpers().dialogLoaded());
        if (!cierra) {
            // Still there to work on, as it was.
            QVERIFY(w.datosParticipacion().modifica);
            QCOMPARE(w.datosParticipacion().ficheroLOT, QStringLiteral("Nuevo"));
        }
    }

    // A write that fails under "Si" is reported; whatever the answer, the design stays.
    void failedWriteKeepsTheWindow_data()
    {
        QTest::addColumn<int>("eleccion");
        // The numbers are indexes into the Command1 buttons of hacer. Both end the attempt; 0
        // would be the retry, which fails again here as the folder stays missing.
        QTest::newRow("&Ignorar") << 1;
        QTest::newRow("&Cancelar") << 2;
    }
    void failedWriteKeepsTheWindow()
    {
        QFETCH(int, eleccion);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        tecleaEnCaja(w, 13, QStringLiteral("x"));
        QVERIFY(w.datosParticipacion().modifica);
        // A folder that is not there: the write cannot even begin.
        const QString destino = f.programFile("no existe/diseño.MPL");
        // The expected number is measured by making the same failing write directly, so the test
        // does not fix what a missing folder yields. A 0 would mean no error, and the comparison
        // at the end would prove nothing.
        const int esperado = testsupport::errorOf([&] { korvad::GuardaArchivo(destino, {}); });
        QVERIFY(esperado != 0);
        // Four windows follow one another: the question, Save As, the error agent and the choice
        // of what to do. The answers are queued in that order.
        f.dialogs.answer(answer("Si"));
        f.dialogs.answer(platform::FileChoice{destino, 1});
        f.dialogs.answer(Modal([](QDialog &d) { // the error agent's "&Aceptar"
            QTest::mouseClick(door(*qobject_cast<participation::LISTAR *>(&d)).Command1[1], Qt::LeftButton);
        }));
        f.dialogs.answer(Modal([eleccion](QDialog &d) {
            QTest::mouseClick(door(*qobject_cast<korvad::hacer *>(&d)).Command1[std::size_t(eleccion)],
                              Qt::LeftButton);
        }));
        w.close();
        QCOMPARE(f.dialogs.pending(), 0);
        QVERIFY(w.isVisible());
        QVERIFY(w.datosParticipacion().modifica);
        QCOMPARE(w.datosParticipacion().ficheroLOT, QStringLiteral("Nuevo"));
        QVERIFY(!f.app.module1().CerrandoPrograma);
        QCOMPARE(f.app.module1().NumeroError, esperado);
        QVERIFY(!QFileInfo::exists(destino));
    }

    void unchangedDesignClosesWithoutAQuestion()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        // Filled with true first, so the checks below show that the close empties them; left as
        // they start, they might pass without it.
        f.app.module1().NumerosBoleto.fill(true);
        f.app.module1().TablaCondiciones.fill(true);
        w.close();
        QVERIFY(!w.isVisible());
        QVERIFY(f.dialogs.questions.isEmpty());
        QVERIFY(std::none_of(f.app.module1().NumerosBoleto.begin(), f.app.module1().NumerosBoleto.end(),
                             [](bool b) { return b; }));
        QVERIFY(std::none_of(f.app.module1().TablaCondiciones.begin(), f.app.module1().TablaCondiciones.end(),
                             [](bool b) { return b; }));
        const QString left = f.settings.getSetting("Korvad", "Settings", "MainLeft");
        // The settings hold twips as text while Qt gives pixels, so both sides go through
        // twipsText(). The position is read after the close, when the hidden window still has it.
        QCOMPARE(left, participation::twipsText(w.pos().x()));
        QCOMPARE(f.settings.getSetting("Korvad", "Settings", "MainWidth"),
                 participation::twipsText(w.width()));
    }

    // A Korvad.ini that cannot be read (a shop's disk gave back garbage) is kept aside and
    // written anew at the close, without an error; the next run reads the rectangle.
    void unreadableSettingsAreWrittenAnew()
    {
        KorvadFixture f;
        const QString file = f.settings.fileFor("Korvad");
        QVERIFY(QDir().mkpath(f.settings.folder()));
        const QByteArray garbage("\x89PNG\r\n\x1a\nesto no son ajustes\r\n[Settings\r\n");
        QVERIFY(testsupport::writeAll(file, garbage));
        korvad::frmMain &w = shown(f);
        w.close();
        QVERIFY(!w.isVisible());
        QVERIFY(f.dialogs.questions.isEmpty());
        QVERIFY(!f.app.module1().ErrorRegistrado);
        QCOMPARE(testsupport::readAll(file + QStringLiteral(".dañado")), garbage);
        // A second store over the same folder stands for the next run, so the value has to come
        // from the new file on disk.
        QCOMPARE(platform::SettingsStore(f.settings.folder()).getSetting("Korvad", "Settings", "MainWidth"),
                 participation::twipsText(w.width()));
    }

    void minimizedKeepsTheStoredRectangle()
    {
        KorvadFixture f;
        f.settings.saveSetting("Korvad", "Settings", "MainLeft", "1234");
        korvad::frmMain &w = shown(f);
        w.showMinimized();
        // The window system may minimise a little later, so this waits; closing too early would
        // store a normal rectangle and fail for the wrong reason.
        QTRY_VERIFY(w.isMinimized());
        w.close();
        QCOMPARE(f.settings.getSetting("Korvad", "Settings", "MainLeft"), QStringLiteral("1234"));
        // MainWidth was not stored beforehand, so a null value shows that the close left it out
        // and did not just write the same MainLeft again.
        QVERIFY(f.settings.getSetting("Korvad", "Settings", "MainWidth").isNull());
    }

    void configOkPutsTheSeparatorsBack_data()
    {
        QTest::addColumn<QByteArray>("config"); // empty: no file
        QTest::addColumn<bool>("vuelve");
        QTest::newRow("OK") << QByteArray("\"OK\"\r\n") << true;
        QTest::newRow("NO") << QByteArray("\"NO\"\r\n") << false;
        QTest::newRow("no file") << QByteArray() << false;
    }
    void configOkPutsTheSeparatorsBack()
    {
        QFETCH(QByteArray, config);
        QFETCH(bool, vuelve);
        KorvadFixture f;
        const QString path = f.programFile("Config.ini");
        QFile::remove(path);
        if (!config.isEmpty()) {
            // Declared inside the block so that it is closed and flushed before the program reads
            // the file.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(config);
        }
        // Set to the opposite of what the close puts back, point for decimals and comma for
        // thousands, so a change shows: under "OK" the "." turns into "," and the "," into ".".
        f.regional.setDecimalSeparator(".");
        f.regional.setThousandsSeparator(",");
        f.regional.setMonetaryDecimalSeparator(".");
        f.regional.setMonetaryThousandsSeparator(",");
        korvad::frmMain &w = shown(f);
        w.close();
        QCOMPARE(f.app.module1().CambioRegional, vuelve);
        QCOMPARE(f.regional.decimalSeparator(), vuelve ? QString(",") : QString("."));
        QCOMPARE(f.regional.thousandsSeparator(), vuelve ? QString(".") : QString(","));
        QCOMPARE(f.regional.monetaryDecimalSeparator(), vuelve ? QString(",") : QString("."));
        QCOMPARE(f.regional.monetaryThousandsSeparator(), vuelve ? QString(".") : QString(","));
        // "OK" is spent by the close and becomes "NO", so a later close would be the "NO" row,
        // which leaves the separators alone. A missing file is not created.
        if (config.isEmpty())
            QVERIFY(!QFile::exists(path));
        else
            QCOMPARE(testsupport::readAll(path), vuelve ? QByteArray("\"NO\"\r\n") : config);
    }
};

QTEST_MAIN(tst_korvad_close)
#include "tst_korvad_close.moc"
