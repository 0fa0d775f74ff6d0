// Every window of DalvoraV4, shown as the program shows it and set up as main() sets up
// the application: no caption may be cut at the fonts the program ships with.

#include "dalvora/window/frmMain.h"
#include "dalvora/wizard/Asistente.h"
#include "frmMain_test_door.h"
#include "participation/window/Dialogo.h"
#include "participation/window/Imprimir.h"
#include "participation/window/agente.h"
#include "participation/window/agente_test_door.h"
#include "participation/window/aviso.h"
#include "participation/window/frmSplash.h"
#include "participation/window/helper_windows.h"
#include "participation/window/imprimir_test_door.h"
#include "participation/window/startup_windows.h"
#include "platform/application_setup.h"
#include "platform/printer.h"
#include "platform/printer_backends.h"
#include "startup_fixture.h"
#include "support/captions_fit.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>

using namespace dalvora;
using namespace participation;
using platform::ScriptedDialogs;

namespace {

// Gathers what was looked at and what was found instead of stopping at the first cut caption, so
// one run of a row reports all its findings together.
struct Fixture : StartupFixture {
    frmMain &w() { return app.frmMainForm(); }

    // A window opened modally: checked while it is up, then closed as the user would.
    void checkModal(const QString &name, std::function<void(QDialog &)> then = {})
    {
        // Only queues the answer; the caller must open the window afterwards. The name and the
        // follow-up are copied into the lambda because it runs after this function has returned.
        dialogs.answer(ScriptedDialogs::ModalAction([this, name, then](QDialog &d) {
            // The check comes before the follow-up, which may switch a tab or open a further
            // window and so change what is on screen.
            check(d, name);
            if (then)
                then(d);
        }));
    }

    void trigger(const char *action)
    {
        // The action is looked up by object name anywhere below the main window. When it is
        // missing, QVERIFY2 leaves only this helper; the row runs on and also fails on the list of
        // windows seen.
        auto *a = w().findChild<QAction *>(QString::fromLatin1(action));
        QVERIFY2(a, action);
        a->trigger();
    }

    void showAndCheck(QWidget &window, const QString &name)
    {
        window.show();
        // If the window never comes up, this returns before the check, and its name is then
        // missing from `seen`.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        check(window, name);
    }

    void check(QWidget &window, const QString &name)
    {
        // Noted before any caption is examined, so the list tells which windows were reached,
        // whatever is found on them.
        seen.append(name);
        testsupport::grabForLooking(window, name);
        for (const QString &c : testsupport::clippedCaptions(window))
            clipped.append(name + QStringLiteral(": ") + c);
        // Spanish throughout: no word of Qt's English left on it.
        for (const QString &c : testsupport::englishCaptions(window))
            clipped.append(name + QStringLiteral(", en inglés: ") + c);
    }

    QStringList seen;
    QStringList clipped;
};

} // namespace

class tst_captions_fit : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first row, so the application is set up before any fixture builds a
    // window.
    void initTestCase() { platform::prepareApplication(*qApp); }

    // The row's tag picks the branch in `window()`, and the list holds the names that branch must
    // check, in that order. A new row needs a branch with the same tag; without one nothing is
    // seen and the row fails.
    void window_data()
    {
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("frmMain") << QStringList{"frmMain"};
        QTest::newRow("frmSplash") << QStringList{"frmSplash"};
        QTest::newRow("agente") << QStringList{"agente", "agente con detalles"};
        QTest::newRow("ayudas del agente") << QStringList{"ayuda idioma", "ayuda monitor", "ayuda espacio"};
        QTest::newRow("resumen") << QStringList{"resumen"};
        QTest::newRow("LISTAR") << QStringList{"LISTAR"};
        QTest::newRow("Dialog") << QStringList{"Dialog"};
        QTest::newRow("Dialogo") << QStringList{"Dialogo"};
        QTest::newRow("Form1") << QStringList{"Form1"};
        QTest::newRow("ini") << QStringList{"ini"};
        QTest::newRow("AyudaVP") << QStringList{"AyudaVP"};
        QTest::newRow("Licencia") << QStringList{"Licencia"};
        QTest::newRow("frmAbout") << QStringList{"frmAbout"};
        QTest::newRow("Tamano") << QStringList{"Tamano"};
        QTest::newRow("Alinear") << QStringList{"Alinear"};
        QTest::newRow("Asistente") << QStringList{"Asistente", "Asistente, datos publicitarios"};
        QTest::newRow("editar") << QStringList{"editar"};
        QTest::newRow("Imprimir y localizar") << QStringList{"Imprimir", "localizar"};
        QTest::newRow("aviso") << QStringList{"aviso"};
    }
    void window()
    {
        QFETCH(QStringList, expected);
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        Fixture f;
        frmMain &w = f.w();
        // Shown for every row, since most branches start from one of its actions or boxes.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (row == "frmMain") {
            // The readout as a right-button drag of the large number leaves it, at
            // X = 14.21, as wide as it gets on the slip. The box follows the pointer, so
            // each small step is taken from where the box has got to.
            SlipBox &box = *w.RichTextBox2[0];
            QWidget *vp = box.viewport();
            // The grip is measured in the box's own coordinates, while the mouse events go to its
            // viewport; hence `vp->pos()` is subtracted each time.
            const QPoint grip = box.rect().center();
            QTest::mousePress(vp, Qt::RightButton, {}, grip - vp->pos());
            const int steps = 4;
            // The way left to 14.21 is turned into pixels at 567 / 15 = 37.8 per unit and shared
            // among the steps. A box at 10.21 would need 4 x 37.8 = 151.2 pixels, so 37.8 a step,
            // rounded to 38. Each step also goes 4 pixels down.
            const QPoint step(int(std::lround((14.21 - box.Left()) * 567 / 15 / steps)), 4);
            for (int k = 0; k < steps; ++k)
                QTest::mouseMove(vp, grip + step - vp->pos());
            // Makes sure the drag really got there; otherwise a shorter readout could fit and the
            // check would prove nothing about the wide one.
            QVERIFY2(door(w).Label4->text().startsWith(QStringLiteral("Caja seleccionada: X = 14.2")),
                     qPrintable(door(w).Label4->text()));
            // Checked while the button is still down, so the readout is the one shown during the
            // drag.
            f.check(w, row);
            QTest::mouseRelease(vp, Qt::RightButton, {}, grip - vp->pos());
        } else if (row == "frmSplash") {
            f.showAndCheck(f.app.frmSplashForm(), row);
        } else if (row == "agente") {
            // As the start-up shows it while the checks run, then with its details.
            f.app.startupWindows().showChecks();
            f.showAndCheck(f.app.agente(), row);
            // The window is already up, so after the click it is checked again without being shown
            // anew.
            door(f.app.agente()).Detalles->click();
            f.check(f.app.agente(), QStringLiteral("agente con detalles"));
        } else if (row == "ayudas del agente") {
            // Each answer is queued just before the call that opens its window, so every name goes
            // with the right one.
            f.checkModal("ayuda idioma");
            f.app.helpers().showAyudaIdioma();
            f.checkModal("ayuda monitor");
            f.app.helpers().showAyudaMonitor();
            f.checkModal("ayuda espacio");
            f.app.helpers().showAyudaEspacio();
        } else if (row == "resumen") {
            f.checkModal(row);
            f.trigger("MNUERR");
        } else if (row == "LISTAR") {
            f.checkModal(row);
            f.trigger("mnutabla");
        } else if (row == "Dialog") {
            // The save question of a changed design.
            w.datos.modifica = true;
            // The flag is set first because the action asks about saving when the design counts as
            // changed.
            f.checkModal(row);
            f.trigger("mnuFileNew");
        } else if (row == "Dialogo") {
            f.showAndCheck(f.app.dialogo(), row);
        } else if (row == "Form1") {
            f.checkModal(row);
            f.trigger("ListPtr");
        } else if (row == "ini") {
            f.checkModal(row);
            f.trigger("initio");
        } else if (row == "AyudaVP") {
            f.checkModal(row);
            f.trigger("vp");
        } else if (row == "Licencia") {
            f.checkModal(row);
            f.trigger("Lic");
        } else if (row == "frmAbout") {
            f.checkModal(row);
            f.trigger("mnuHelpAbout");
        } else if (row == "Tamano") {
            f.checkModal(row);
            f.trigger("mnuTama");
        } else if (row == "Alinear") {
            f.checkModal(row);
            f.trigger("mnuAling");
        } else if (row == "Asistente") {
            f.checkModal(row, [&f](QDialog &d) {
                // The cast is unchecked and holds because this answer is queued for the action
                // that opens the wizard.
                auto &a = static_cast<Asistente &>(d);
                QTest::mouseClick(a.TabStrip1, Qt::LeftButton, {}, a.TabStrip1->tabRect(1).center());
                // A failure here leaves only the lambda: the second name is then not recorded, and
                // the comparison at the end fails as well.
                QCOMPARE(a.TabStrip1->currentIndex(), 1);
                f.check(a, QStringLiteral("Asistente, datos publicitarios"));
            });
            f.trigger("mnuModoAutomatico");
        } else if (row == "editar") {
            f.checkModal(row);
            SlipBox &box = *w.RichTextBox2[1];
            // This window has no menu action here; a double click inside the second box opens it.
            QTest::mouseDClick(box.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        } else if (row == "Imprimir y localizar") {
            // The locator wants a sheet of A4 paper.
            // A recorder under a queue's name, as the window names the printer.
            auto recorder = std::make_unique<platform::RecordingBackend>();
            // The name must be set before the recorder is moved into the printer, as the pointer
            // is empty afterwards.
            recorder->device = QStringLiteral("PDF");
            f.app.setPrinter(std::make_unique<platform::Printer>(std::move(recorder)));
            // Both answers are queued before the action, in the order the windows open: the click
            // on `Command5` brings up the locator while the print window's answer is still
            // running.
            f.checkModal("Imprimir", [](QDialog &d) { door(static_cast<Imprimir &>(d)).Command5->click(); });
            f.checkModal("localizar");
            f.trigger("mnuFilePrint");
        } else if (row == "aviso") {
            // Built directly with default texts, so no print run is needed to reach it.
            aviso window(aviso::Textos{}, &w);
            f.showAndCheck(window, row);
        }
        // Compared first, because an empty list of cut captions means nothing if a window was
        // never opened.
        QCOMPARE(f.seen, expected);
        QVERIFY2(f.clipped.isEmpty(), qPrintable(f.clipped.join(QStringLiteral("\n"))));
    }
};

QTEST_MAIN(tst_captions_fit)
#include "tst_captions_fit.moc"
