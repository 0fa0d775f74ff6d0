// The two question windows: the question they show and the answer they hand back.

#include "helper_fixture.h"
#include "participation/window/Dialog.h"
#include "participation/window/Dialogo.h"
#include "participation/window/dialog_test_door.h"
#include "participation/window/dialogo_test_door.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace participation;
using helperstest::Fixture;
using Modal = platform::ScriptedDialogs::ModalAction;

// Each test has its own Fixture. The question text is set before the helpers are first asked for a
// window, because loading the window is what reads it, and a scripted answer is queued before
// showModal runs.
class tst_dialogo : public QObject {
    Q_OBJECT
private slots:
    void dialogAnswers_data()
    {
        QTest::addColumn<QString>("button"); // "" closes the window without a button
        QTest::addColumn<bool>("dok");
        QTest::addColumn<bool>("cierra");
        // The button column holds member names, not captions. The flag cierra is what separates No
        // from Cancelar: both leave dok false, but only No is a decision. Closing the window
        // counts as Cancelar.
        QTest::newRow("Si") << "OKButton" << true << true;
        QTest::newRow("No") << "Command1" << false << true;
        QTest::newRow("Cancelar") << "CancelButton" << false << false;
        QTest::newRow("closed") << "" << false << false;
    }
    void dialogAnswers()
    {
        QFETCH(QString, button);
        QFETCH(bool, dok);
        QFETCH(bool, cierra);
        Fixture f;
        f.TextoDialogo() = QStringLiteral("¿Desea guardar los cambios en el archivo\rC:\\A.LOT ?");
        Dialog &d = f.helpers().dialog();
        // The carriage return in the question reaches the label as a line feed.
        QCOMPARE(door(d).Label1->text(),
                 QStringLiteral("¿Desea guardar los cambios en el archivo\nC:\\A.LOT ?"));
        // This title starts with a space and Dialogo's does not, so trimming either side would
        // break the comparison.
        QCOMPARE(d.windowTitle(), QStringLiteral(" Sistema Dalvora"));
        QCOMPARE(door(d).OKButton->text(), QStringLiteral("Si"));
        QCOMPARE(door(d).CancelButton->text(), QStringLiteral("Cancelar"));
        QCOMPARE(door(d).Command1->text(), QStringLiteral("No"));
        // An earlier decision must not carry over.
        d.dok = !dok;
        // Both flags start as the opposite of what the row expects. For No they begin as true and
        // false and must end as false and true, so a flag that nobody writes is noticed.
        d.cierra = !cierra;
        // The action runs while the window is up. In the "closed" row no branch matches, so no
        // button is pressed.
        f.dialogs.answer(Modal([button](QDialog &w) {
            auto &dlg = static_cast<Dialog &>(w);
            if (button == "OKButton")
                door(dlg).OKButton->click();
            else if (button == "Command1")
                door(dlg).Command1->click();
            else if (button == "CancelButton")
                door(dlg).CancelButton->click();
        }));
        f.dialogs.showModal(d);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.dok, dok);
        QCOMPARE(d.cierra, cierra);
        // The answers are read before this call, as the dialog is no longer loaded after it.
        f.helpers().unloadDialog();
        QVERIFY(!f.helpers().dialogLoaded());
    }

    void dialogoAnswers_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Si") << true;
        QTest::newRow("No") << false;
    }
    void dialogoAnswers()
    {
        QFETCH(bool, yes);
        Fixture f;
        f.TextoDialogo() = QStringLiteral("¿Seguro?");
        Dialogo &d = f.helpers().dialogo();
        QCOMPARE(d.Label1->text(), QStringLiteral("¿Seguro?"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Sistema Dalvora"));
        f.dialogs.answer(Modal([yes](QDialog &w) {
            auto &dlg = static_cast<Dialogo &>(w);
            (yes ? door(dlg).OKButton : door(dlg).Command1)->click();
        }));
        f.dialogs.showModal(d);
        QCOMPARE(d.dok, yes);
        QVERIFY(door(d).cierra); // no cancel button: either answer is a decision
    }

    void questionIsTakenWhenLoaded()
    {
        Fixture f;
        f.TextoDialogo() = "primera";
        Dialog &d = f.helpers().dialog();
        f.TextoDialogo() = "segunda";
        // The label keeps the text it had at loading, though the shared text has changed since.
        // Only unloading and asking again brings in "segunda".
        QCOMPARE(door(d).Label1->text(), QStringLiteral("primera"));
        f.helpers().unloadDialog();
        QCOMPARE(door(f.helpers().dialog()).Label1->text(), QStringLiteral("segunda"));
    }

    void layout()
    {
        Fixture f;
        Dialog &d = f.helpers().dialog();
        QCOMPARE(d.size(), QSize(410, 149));
        QCOMPARE(door(d).OKButton->geometry(), QRect(41, 114, 81, 25));
        // Both must be off: a button in a QDialog is auto-default by default, and Enter could then
        // press it.
        QVERIFY(!door(d).OKButton->isDefault() && !door(d).OKButton->autoDefault());
        Dialogo &q = f.helpers().dialogo();
        QCOMPARE(q.size(), QSize(408, 158));
        QCOMPARE(door(q).Command1->geometry(), QRect(312, 128, 81, 25));
        QCOMPARE(door(d).Label1->font().family(), QStringLiteral("Arial"));
    }

    void korvadCaptions()
    {
        // The argument true selects the Korvad captions; the other tests use the default and see
        // Dalvora.
        Fixture f(true);
        QCOMPARE(f.helpers().dialog().windowTitle(), QStringLiteral(" Sistema Korvad"));
        QCOMPARE(f.helpers().dialogo().windowTitle(), QStringLiteral("Sistema Korvad"));
    }
};

QTEST_MAIN(tst_dialogo)
#include "tst_dialogo.moc"
