// Every window of Korvad, shown as the program shows it and set up as main() sets up
// the application: no caption may be cut at the fonts the program ships with, nor
// lie under another control.

#include "frmMain_test_door.h"
#include "korvad/Entrada.h"
#include "korvad/ftam.h"
#include "korvad/hacer.h"
#include "korvad/korvad_app.h"
#include "korvad/lottery_wizard/Form11.h"
#include "korvad/pool_wizard/moduloadjunto.h"
#include "korvad/pool_wizard/paneles_ayuda.h"
#include "korvad/pool_wizard/reglas.h"
#include "korvad/window/frmMain.h"
#include "korvad_fixture.h"
#include "moduloadjunto_test_door.h"
#include "participation/window/agente.h"
#include "participation/window/agente_test_door.h"
#include "participation/window/frmSplash.h"
#include "participation/window/helper_windows.h"
#include "participation/window/startup_windows.h"
#include "platform/application_setup.h"
#include "reglas_test_door.h"
#include "support/captions_fit.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>

using platform::ScriptedDialogs;

namespace {

// Keeps a row's findings instead of stopping at the first one: check() adds the window's name to
// seen and its faults to clipped, and window() judges both lists at the end. A row with several
// windows thus reports them together.
struct Fixture : KorvadFixture {
    korvad::frmMain &w() { return app.frmMainForm(); }

    // A window opened modally: checked while it is up, then closed as the user would.
    void checkModal(const QString &name, std::function<void(QDialog &)> then = {})
    {
        // The answer is queued before the window exists, so checkModal() goes first and the call
        // that opens the window second. The action runs after checkModal() has returned, which is
        // why name and then are captured by value; this is captured as a pointer, so the fixture
        // has to outlive the dialog.
        dialogs.answer(ScriptedDialogs::ModalAction([this, name, then](QDialog &d) {
            if (!QTest::qWaitForWindowExposed(&d))
                qWarning("%s was not exposed", qPrintable(name));
            check(d, name);
            // Runs after the check, so a click that changes or closes the dialog cannot affect
            // what was examined.
            if (then)
                then(d);
        }));
    }

    void trigger(const char *action)
    {
        // A failed QVERIFY2 returns from trigger() alone. window() goes on with the test already
        // marked as failed and the queued dialog unopened.
        auto *a = w().findChild<QAction *>(QString::fromLatin1(action));
        QVERIFY2(a, action);
        a->trigger();
    }

    // For windows that stay open while the test goes on: no answer is queued, and the same window
    // can be changed and checked again, as the agente row does.
    void showAndCheck(QWidget &window, const QString &name)
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        check(window, name);
    }

    void check(QWidget &window, const QString &name)
    {
        // Recorded before any judgement and even when nothing is wrong. Without it a window that
        // did not open would leave clipped empty and pass unnoticed.
        seen.append(name);
        testsupport::grabForLooking(window, QStringLiteral("korvad ") + name);
        for (const QString &c : testsupport::clippedCaptions(window))
            clipped.append(name + QStringLiteral(": ") + c);
        // Spanish throughout: no word of Qt's English left on it.
        for (const QString &c : testsupport::englishCaptions(window))
            clipped.append(name + QStringLiteral(", en inglés: ") + c);
    }

    QStringList seen;
    QStringList clipped;
};

void clickTab(QTabBar *bar, int i)
{
    // tabRect() is in the bar's own coordinates, which are those mouseClick() takes. A click goes
    // through the bar's mouse handling as a user's does, where setCurrentIndex() would skip it.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
}

} // namespace

// window() picks its branch by the row's tag. A tag added to window_data() without a branch visits
// nothing, and the row fails because seen stays empty while expected does not.
class tst_korvad_captions_fit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::prepareApplication(*qApp); }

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
        QTest::newRow("frmAbout") << QStringList{"frmAbout"};
        QTest::newRow("Tamano") << QStringList{"Tamano"};
        QTest::newRow("Alinear") << QStringList{"Alinear"};
        QTest::newRow("editar") << QStringList{"editar"};
        QTest::newRow("Entrada") << QStringList{"Entrada"};
        QTest::newRow("hacer") << QStringList{"hacer"};
        QTest::newRow("ftam") << QStringList{"ftam"};
        QTest::newRow("Form11") << QStringList{"Form11"};
        QTest::newRow("moduloadjunto")
            << QStringList{"moduloadjunto, página 0",        "moduloadjunto, página 1",
                           "moduloadjunto, página 2",        "moduloadjunto, tabla de condiciones",
                           "moduloadjunto, datos oficiales", "moduloadjunto, columnas PLQ"};
        // The order 1, 0, 3 is that of the loop in window(); the lists are compared in order, so
        // the two change together.
        QTest::newRow("ayudas del asistente de quinielas") << QStringList{"ayuda 1", "ayuda 0", "ayuda 3"};
        QStringList rotulos;
        // Builds "rótulo 0 en edición" to "rótulo 12 en edición", the same names and the same 13
        // rounds as the editor's loop in window().
        for (int i = 0; i < 13; ++i)
            rotulos.append(QStringLiteral("rótulo %1 en edición").arg(i));
        QTest::newRow("editor de rótulos") << rotulos;
        QTest::newRow("reglas") << QStringList{"reglas"};
        QTest::newRow("partidos") << QStringList{"partidos"};
    }
    void window()
    {
        QFETCH(QStringList, expected);
        // Tags such as "editor de rótulos" hold UTF-8 bytes; read as Latin-1 they would match no
        // branch.
        const QString row = QString::fromUtf8(QTest::currentDataTag());
        Fixture f;
        korvad::frmMain &w = f.w();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (row == "frmMain") {
            f.check(w, row);
        } else if (row == "frmSplash") {
            f.showAndCheck(f.app.frmSplashForm(), row);
        } else if (row == "agente") {
            f.app.startupWindows().showChecks();
            f.showAndCheck(f.app.helpers().agente(), row);
            door(f.app.helpers().agente()).Detalles->click();
            f.check(f.app.helpers().agente(), QStringLiteral("agente con detalles"));
        } else if (row == "ayudas del agente") {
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
            // Marks the new composition as changed without editing it, the state in which there is
            // something to ask about.
            w.datos.modifica = true;
            f.checkModal(row);
            door(w).PreguntaGuardar();
        } else if (row == "frmAbout") {
            f.checkModal(row);
            f.trigger("mnuHelpAbout");
        } else if (row == "Tamano") {
            f.checkModal(row);
            f.trigger("mnuTama");
        } else if (row == "Alinear") {
            f.checkModal(row);
            f.trigger("mnuAling");
        } else if (row == "editar") {
            f.checkModal(row);
            participation::SlipBox &box = *w.RichTextBox2[1];
            // The box's mouse events arrive at its viewport, so the double click goes there and
            // not to the box.
            QTest::mouseDClick(box.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        } else if (row == "Entrada") {
            f.checkModal(row);
            f.trigger("RS");
        } else if (row == "hacer") {
            f.checkModal(row);
            korvad::mostrarHacer(f.app);
        } else if (row == "ftam") {
            f.checkModal(row);
            door(w).Image2_DblClick();
        } else if (row == "Form11") {
            f.showAndCheck(f.app.form11Form(), row);
        } else if (row == "moduloadjunto" || row == "ayudas del asistente de quinielas" || row == "reglas" ||
                   row == "partidos" || row == "editor de rótulos") {
            // Shown with show() and not run modally, so the test keeps control and can click
            // through its tabs and buttons.
            korvad::moduloadjunto &m = f.app.moduloadjuntoForm();
            m.show();
            QVERIFY(QTest::qWaitForWindowExposed(&m));
            if (row == "moduloadjunto") {
                // Ends on page 2, the bets page, which the clicks on TbsOpcion below need: those
                // tabs stand on it.
                for (int i = 0; i < 3; ++i) {
                    clickTab(door(m).TabStrip1, i);
                    f.check(m, QStringLiteral("moduloadjunto, página %1").arg(i));
                }
                clickTab(door(m).TbsOpcion, 1);
                f.check(m, QStringLiteral("moduloadjunto, tabla de condiciones"));
                clickTab(door(m).TbsOpcion, 2);
                f.check(m, QStringLiteral("moduloadjunto, datos oficiales"));
                QTest::mouseClick(door(m).Option2[1], Qt::LeftButton);
                // Proves the click brought the panel up; otherwise the previous view would be
                // checked under the name of the PLQ columns.
                QVERIFY(door(m).Picture4->isVisible());
                f.check(m, QStringLiteral("moduloadjunto, columnas PLQ"));
            } else if (row == "ayudas del asistente de quinielas") {
                // Each help button on its page: the bets page, then its system tabs.
                clickTab(door(m).TabStrip1, 2);
                for (int i : {1, 0, 3}) {
                    // Button 1 is on the tab shown at first, button 0 on tab 1 and button 3 on tab
                    // 2, so each is reached before its click.
                    if (i == 0)
                        clickTab(door(m).TbsOpcion, 1);
                    else if (i == 3)
                        clickTab(door(m).TbsOpcion, 2);
                    QVERIFY2(door(m).Command1[std::size_t(i)]->isVisible(), qPrintable(QString::number(i)));
                    QTest::mouseClick(door(m).Command1[std::size_t(i)], Qt::LeftButton);
                    // The panel lies over the page as a note does: its own texts are
                    // what the user reads then.
                    QVERIFY(door(m).Picture1[std::size_t(i)]->isVisible());
                    f.check(*door(m).Picture1[std::size_t(i)], QStringLiteral("ayuda %1").arg(i));
                    QTest::mouseClick(door(m).Command1[std::size_t(i)], Qt::LeftButton);
                }
            } else if (row == "editor de rótulos") {
                // A double click on each caption the user may retitle opens its editor
                // with its prompt; the editor closes when the focus leaves it.
                for (int i = 0; i < 13; ++i) {
                    QLabel *rotulo = door(m).Label21[std::size_t(i)];
                    // Captions 0 to 2 are on page 0, 3 to 12 on the first tab of page 2: i = 2
                    // clicks page 0, i = 3 clicks page 2 and then tab 0.
                    clickTab(door(m).TabStrip1, i < 3 ? 0 : 2);
                    if (i >= 3)
                        clickTab(door(m).TbsOpcion, 0);
                    QVERIFY2(rotulo->isVisible(), qPrintable(QString::number(i)));
                    QTest::mouseDClick(rotulo, Qt::LeftButton, {}, rotulo->rect().center());
                    // Focus arrives through the event loop, so this waits for it instead of
                    // looking once.
                    QTRY_VERIFY(door(m).intro[std::size_t(i)]->hasFocus());
                    QVERIFY(door(m).Label24[std::size_t(i)]->isVisible());
                    f.check(m, QStringLiteral("rótulo %1 en edición").arg(i));
                    door(m).TabStrip1->setFocus();
                    // Waits until the editor is gone, so the next round's check sees one editor
                    // and not two.
                    QTRY_VERIFY(!door(m).intro[std::size_t(i)]->isVisible());
                }
            } else if (row == "reglas") {
                clickTab(door(m).TabStrip1, 2);
                f.checkModal(row, [](QDialog &d) {
                    QTest::mouseClick(door(static_cast<korvad::reglas &>(d)).Command6, Qt::LeftButton);
                });
                QTest::mouseClick(door(m).Command5, Qt::LeftButton);
            } else {
                clickTab(door(m).TabStrip1, 2);
                f.checkModal(row);
                QTest::mouseClick(door(m).Command9, Qt::LeftButton);
            }
        }
        // Compared first: a missing window fails here by name, and the empty clipped list below
        // means something because the expected windows were visited.
        QCOMPARE(f.seen, expected);
        QVERIFY2(f.clipped.isEmpty(), qPrintable(f.clipped.join(QStringLiteral("\n"))));
    }
};

QTEST_MAIN(tst_korvad_captions_fit)
#include "tst_korvad_captions_fit.moc"
