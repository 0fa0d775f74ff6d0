/*
 * Drives the Korvad start chooser through its modal windows and checks where each choice leads.
 * Each test builds its own fixture, queues one handler per expected window, then calls
 * mostrarEntrada, during which the handlers run in the order they were queued. Handlers click or
 * close the window and copy what they see into locals of the test, which are compared after the
 * call returns. The list of modal titles proves which windows appeared and in what order.
 */
#include "entrada_test_door.h"
#include "korvad/Entrada.h"
#include "korvad/lottery_wizard/Form11.h"
#include "korvad/pool_wizard/moduloadjunto.h"
#include "korvad_fixture.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using Kind = platform::ScriptedDialogs::Kind;

namespace {

const QString tituloEntrada = QStringLiteral("Bienvenido a Korvad, ¿Qué trabajo quiere realizar?");
const QString tituloQuinielas = QStringLiteral("Asistente para crear participaciones para quinielas");
const QString tituloLoteria =
    QStringLiteral("Asistente para crear participaciones de La Primitiva y Bono Loto");

// The titles of the windows shown modally so far, in order.
QStringList modales(const platform::ScriptedDialogs &d)
{
    QStringList t;
    for (const auto &q : d.questions)
        if (q.kind == Kind::Modal)
            t << q.title;
    return t;
}

} // namespace

class tst_Entrada : public QObject {
    Q_OBJECT
private slots:
    void looksAsDesigned()
    {
        KorvadFixture f;
        f.app.loadGamePictures();
        QString tips[2];
        bool logos = false;
        // A failing QVERIFY in here returns from the lambda only, not from the test, so results
        // are carried out in locals and checked again after the call.
        f.dialogs.answer([&](QDialog &d) {
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            const korvad::EntradaTestDoor e = door(static_cast<korvad::Entrada &>(d));
            for (int i = 0; i < 2; ++i) {
                QVERIFY(e.Command1[i]->isVisible());
                QVERIFY(e.Command1[i]->text().isEmpty());
                QVERIFY(!e.Command1[i]->icon().isNull());
                tips[i] = e.Command1[i]->toolTip();
            }
            // One above the other.
            QVERIFY(e.Command1[0]->geometry().bottom() < e.Command1[1]->geometry().top());
            logos = !e.Image1->pixmap().isNull() && !e.Image2->pixmap().isNull();
            d.close();
        });
        korvad::mostrarEntrada(f.app);
        QCOMPARE(modales(f.dialogs), QStringList{tituloEntrada});
        QCOMPARE(tips[0],
                 QStringLiteral("Seleccione esta opción para realizar participaciones de la quiniela"));
        QCOMPARE(tips[1],
                 QStringLiteral("Seleccione esta opción para realizar participaciones de la Primitiva, "
                                "Bono-Loto, El Gordo de la Primitiva y Euromillones"));
        QVERIFY(logos);
    }

    // Football pools: the kind is set, the cover panel says the wizard is coming, and
    // a fresh pools wizard opens over the uncovered slip once the chooser has gone.
    void poolsOpensTheFreshPoolWizard()
    {
        KorvadFixture f;
        f.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.main));
        // The QPointer turns null when the earlier wizard is destroyed. Comparing addresses alone
        // would not do, as a new form may be allocated where the old one stood.
        QPointer<korvad::moduloadjunto> anterior = &f.app.moduloadjuntoForm();
        f.main.record.TIPOAS = false;
        korvad::Entrada *chooser = nullptr;
        QString rotulo;
        // These start at the failing value, so the checks also fail if the second handler never
        // runs.
        bool tipoas = false, descubierto = false, sinEntrada = false, nuevo = false;
        f.dialogs.answer([&](QDialog &d) {
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            chooser = static_cast<korvad::Entrada *>(&d);
            QTest::mouseClick(door(*chooser).Command1[0], Qt::LeftButton);
        });
        f.dialogs.answer([&](QDialog &d) {
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            tipoas = f.main.record.TIPOAS;
            rotulo = f.main.Label7->text();
            // QRect::right() is x + width - 1, so a panel 300 wide passes at x -300 (right is -1)
            // but not at x -299 (right is 0).
            descubierto = f.main.Frame1->geometry().right() < 0;
            // Read here because the chooser must still exist, though hidden; once mostrarEntrada
            // returns it is unloaded and the pointer must not be used.
            sinEntrada = !chooser->isVisible();
            nuevo = anterior.isNull() && &d == &f.app.moduloadjuntoForm();
            d.close();
        });
        korvad::mostrarEntrada(f.app);
        // The parentheses keep the comma inside the braces from splitting the macro's arguments.
        QCOMPARE(modales(f.dialogs), (QStringList{tituloEntrada, tituloQuinielas}));
        QVERIFY(tipoas);
        QCOMPARE(rotulo, QStringLiteral("Preparando asistente.."));
        QVERIFY(descubierto);
        QVERIFY(sinEntrada);
        QVERIFY(nuevo);
        QVERIFY(!f.app.isEntradaLoaded());
        QVERIFY(f.main.record.TIPOAS);
    }

    // Lottery games: the kind is cleared and a fresh lottery wizard opens with its
    // three boxes unticked, whatever the earlier one held.
    void lotteryOpensTheWizardWithItsBoxesClear()
    {
        KorvadFixture f;
        f.main.show();
        f.main.record.TIPOAS = true;
        korvad::Form11 &anterior = f.app.form11Form();
        anterior.Check1->setChecked(true);
        anterior.Check2->setChecked(true);
        anterior.Check3->setChecked(true);
        // Set again after loading and ticking the form, so the test starts from true whatever
        // those steps did to it.
        f.main.record.TIPOAS = true;
        bool tipoas = true, descubierto = false;
        QList<bool> marcadas;
        f.dialogs.answer([&](QDialog &d) {
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            QTest::mouseClick(door(static_cast<korvad::Entrada &>(d)).Command1[1], Qt::LeftButton);
        });
        f.dialogs.answer([&](QDialog &d) {
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            // The cast relies on the queue order: the first window is the chooser, the second the
            // lottery wizard.
            auto &w = static_cast<korvad::Form11 &>(d);
            tipoas = f.main.record.TIPOAS;
            descubierto = f.main.Frame1->geometry().right() < 0;
            marcadas = {w.Check1->isChecked(), w.Check2->isChecked(), w.Check3->isChecked()};
            d.close();
        });
        korvad::mostrarEntrada(f.app);
        QCOMPARE(modales(f.dialogs), (QStringList{tituloEntrada, tituloLoteria}));
        QVERIFY(!tipoas);
        QVERIFY(descubierto);
        QCOMPARE(marcadas, (QList<bool>{false, false, false}));
    }

    // Closed with its close box: no wizard, the cover panel stays over the slip and
    // the chooser is unloaded, to be loaded again by whoever shows it next.
    void closeBoxOpensNoWizard()
    {
        KorvadFixture f;
        f.main.show();
        f.dialogs.answer([&](QDialog &d) {
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            d.close();
        });
        korvad::mostrarEntrada(f.app);
        QCOMPARE(modales(f.dialogs), QStringList{tituloEntrada});
        // The panel has not been slid off to the left, unlike in the two wizard tests.
        QCOMPARE(f.main.Frame1->x(), 0);
        QVERIFY(!f.main.record.TIPOAS);
        QVERIFY(!f.app.isEntradaLoaded());
        // Asked through the loaded queries because form11Form() and moduloadjuntoForm() return
        // references and so need a form to exist.
        QVERIFY(!f.app.isForm11Loaded());
        QVERIFY(!f.app.isModuloadjuntoLoaded());
    }
};

QTEST_MAIN(tst_Entrada)
#include "tst_Entrada.moc"
