// The spoken guide inside the wizard window: Toolbar2's button and menu start it, the
// window's tabs, frames and toolbar pictures follow it, "Cancelar" and closing stop it.

#include "asistente_test_door.h"
#include "dalvora/wizard/Asistente.h"
#include "dalvora/wizard/scripted_narration_player.h"
#include "dalvora/wizard/tour_asistente.h"
#include "startup_fixture.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

using namespace dalvora;

// The tests don't wait for real sound or for the clock. They move the scripted player with
// advanceTo and, where the window has to follow, call Timer2_Timer themselves, so each check comes
// right after one known tick.
class TestTourAsistente : public QObject {
    Q_OBJECT

    std::unique_ptr<StartupFixture> f;
    // Borrowed: the guide held in the wizard's visita owns it. It goes stale when the wizard is
    // unloaded and is valid again after the next openWizard.
    ScriptedNarrationPlayer *player = nullptr;

    // Builds the wizard and then swaps its own guide for one over a scripted player. The flag
    // decides only whether the narration file is written; the rest of the path is the same, so a
    // disabled guide in the false case comes from the missing file.
    Asistente &openWizard(bool withNarration)
    {
        if (withNarration) {
            QDir().mkpath(f->programFile("sonidos"));
            if (!testsupport::writeAll(f->programFile("sonidos/Asistente.mp3"), "ID3"))
                qFatal("cannot write the narration stand-in");
        }
        f->app.frmMainForm();
        Asistente &w = f->app.asistenteForm();
        auto scripted = std::make_unique<ScriptedNarrationPlayer>();
        // The raw pointer has to be taken here, because the move below leaves scripted empty.
        player = scripted.get();
        // The old guide is destroyed first. A plain assignment would build the new one while the
        // old was still attached to the same window.
        door(w).visita.reset();
        door(w).visita = std::make_unique<VisitaAsistente>(w, std::move(scripted));
        return w;
    }

    // Highlighting is judged by the background fill flag, which the tests expect set only while
    // the guide points at the widget.
    static bool lit(QWidget *w) { return w->autoFillBackground(); }

private slots:
    void init() { f = std::make_unique<StartupFixture>(); }
    void cleanup()
    {
        // The window is unloaded while the fixture that holds the program still exists.
        f->app.unloadAsistente();
        f.reset();
    }

    void followsTheNarrationAndStopsOnCancel()
    {
        Asistente &w = openWizard(true);
        QVERIFY(w.puntosClave->isEnabled());
        QVERIFY(door(w).visita->botonPlay->isEnabled());
        w.puntosClave->click();
        QCOMPARE(player->playState(), NarrationPlayer::Playing);
        QVERIFY(w.Timer2->isActive());

        w.TabStrip1->setCurrentIndex(1); // the user looks at the other tab
        // At position 13.0 the tick must undo the user's change of tab: index 1 goes back to 0,
        // and Frame2 is lit in the tooltip colour.
        player->advanceTo(13.0);
        door(w).visita->recorrido().Timer2_Timer();
        QCOMPARE(w.TabStrip1->currentIndex(), 0);
        QVERIFY(lit(w.Frame2));
        QCOMPARE(w.Frame2->palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::ToolTipBase));

        player->advanceTo(255.0);
        // The icon is copied before the tick. A replaced picture shows up as a different cacheKey,
        // so no pixels need comparing.
        const QIcon before = w.botonToolbar1(QStringLiteral("Archivo"))->icon();
        door(w).visita->recorrido().Timer2_Timer();
        QCOMPARE(w.TabStrip1->currentIndex(), 1);
        QVERIFY(!lit(w.Frame2));
        QVERIFY(w.botonToolbar1(QStringLiteral("Archivo"))->icon().cacheKey() != before.cacheKey());
        QVERIFY(door(w).visita->highlighted(TourControl::Archivo));

        // Cancelling pauses the player rather than stopping it, but the timer and the highlight
        // must both go.
        w.botonToolbar1(QStringLiteral("Cancelar"))->trigger();
        QCOMPARE(player->playState(), NarrationPlayer::Paused);
        QVERIFY(!w.Timer2->isActive());
        QVERIFY(!door(w).visita->highlighted(TourControl::Archivo));
    }

    void menuPlaysAKeyPoint()
    {
        Asistente &w = openWizard(true);
        QAction *fecha = nullptr;
        // The key point is found by the action's data, not by its visible text.
        for (QAction *a : w.puntosClave->menu()->actions())
            if (a->data().toString() == QLatin1String("Fecha"))
                fecha = a;
        QVERIFY(fecha);
        fecha->trigger();
        QCOMPARE(player->position(), 14.13);
        QCOMPARE(player->playState(), NarrationPlayer::Playing);
        // The key point began at 14.13; once the player is at 30.6 it has paused without a direct
        // call to Timer2_Timer here.
        player->advanceTo(30.6);
        QCOMPARE(player->playState(), NarrationPlayer::Paused);
    }

    void seekBarEndsAKeyPoint()
    {
        Asistente &w = openWizard(true);
        door(w).visita->recorrido().Toolbar2_ButtonMenuClick(QStringLiteral("Ampliar"));
        // A page step stands for the user moving the bar. It must pause the player and also clear
        // the pending chapter end.
        door(w).visita->barra->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(player->playState(), NarrationPlayer::Paused);
        QVERIFY(!door(w).visita->recorrido().finCapitulo());
    }

    void closingMidTourIsClean()
    {
        Asistente &w = openWizard(true);
        w.puntosClave->click();
        player->advanceTo(45.0);
        door(w).visita->recorrido().Timer2_Timer();
        QVERIFY(lit(w.Frame1));
        // Neither w nor the old player may be used after this; openWizard below puts a new player
        // in the member.
        f->app.unloadAsistente(); // the player goes with the window
        // And a fresh showing starts silent.
        Asistente &again = openWizard(true);
        QVERIFY(!again.Timer2->isActive());
        QCOMPARE(player->playState(), NarrationPlayer::Stopped);
        QVERIFY(!lit(again.Frame1));
    }

    // Sound that cannot be had (here: it never answered) switches the guide off as a
    // narration that cannot be used does, with the panel's short note; the rest of the
    // wizard goes on.
    void soundThatCannotBeHadSwitchesTheGuideOff()
    {
        Asistente &w = openWizard(true);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.botonToolbar1(QStringLiteral("Ayuda"))->trigger();
        QTest::mouseClick(w.puntosClave, Qt::LeftButton);
        QVERIFY(w.Timer2->isActive());
        // The timer is already running here, so the failure has to stop a guide under way as well
        // as disable both buttons.
        player->fail(QStringLiteral("El sistema de sonido no responde."));
        QVERIFY(!w.puntosClave->isEnabled());
        QVERIFY(!door(w).visita->botonPlay->isEnabled());
        QVERIFY(!w.Timer2->isActive());
        QCOMPARE(w.Label26->text(), QString("No se puede reproducir la ayuda hablada del asistente."));
        QCOMPARE(w.Label26->toolTip(), QString("No se puede reproducir la ayuda hablada del asistente.\n"
                                               "El sistema de sonido no responde."));
        // The button is disabled by now, so this click must leave the player stopped.
        QTest::mouseClick(w.puntosClave, Qt::LeftButton);
        QCOMPARE(player->playState(), NarrationPlayer::Stopped);
        w.TabStrip1->setCurrentIndex(1);
        QCOMPARE(w.TabStrip1->currentIndex(), 1);
        QVERIFY(w.isVisible());
    }

    void missingNarrationDisablesTheGuide()
    {
        Asistente &w = openWizard(false);
        QVERIFY(!w.puntosClave->isEnabled());
        QVERIFY(!door(w).visita->botonPlay->isEnabled());
    }
};

QTEST_MAIN(TestTourAsistente)
#include "tst_tour_asistente.moc"
