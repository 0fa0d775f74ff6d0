// The narration player on Qt Multimedia: the one suite that opens the machine's sound,
// and it tolerates having none. Nothing is opened before the narration first plays, the
// window never waits on the sound system, and sound that cannot be had ends with the
// wizard's guide switched off and its short note. Run over a stuck JACK lock
// (SUITE_SOUND_STUCK=1), sound must be given up, never waited on.

#include "asistente_test_door.h"
#include "dalvora/startup.h"
#include "dalvora/wizard/Asistente.h"
#include "dalvora/wizard/narration_player.h"
#include "dalvora/wizard/tour.h"
#include "dalvora/wizard/tour_asistente.h"
#include "startup_fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <cmath>

using namespace dalvora;

namespace {

class FakeView : public TourView {
public:
    int tab = 1;
    QSet<TourControl> lit;

    int selectedTab() const override { return tab; }
    void selectTab(int index) override { tab = index; }
    bool highlighted(TourControl c) const override { return lit.contains(c); }
    void setHighlighted(TourControl c, bool on) override
    {
        if (on)
            lit.insert(c);
        else
            lit.remove(c);
    }
};

QString narrationFile()
{
    return QStringLiteral(SUITE_DATA_DIR "/DalvoraV4/sonidos/Asistente.mp3");
}

// Set by the run over a planted stuck sound lock.
bool soundStuck()
{
    return qEnvironmentVariableIntValue("SUITE_SOUND_STUCK") == 1;
}

QString noAnswer()
{
    return QStringLiteral("El sistema de sonido no responde.");
}

// Long enough for sound to open or be given up, and for a play to stall.
constexpr int kSettle = QtNarrationPlayer::kOpenTimeout + QtNarrationPlayer::kStallTimeout + 5000;

// A file of `bytes` that no decoder reads.
QString brokenFile(const QTemporaryDir &dir, qsizetype bytes = 4096)
{
    const QString bad = dir.filePath(QStringLiteral("Asistente.mp3"));
    QFile f(bad);
    if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray(bytes, 'x')) != bytes)
        qFatal("cannot write the broken narration");
    return bad;
}

} // namespace

class tst_narration_player : public QObject {
    Q_OBJECT
private slots:
    void refusesAMissingFile()
    {
        QtNarrationPlayer real;
        real.setFileName(QStringLiteral("/nonexistent/sonidos/Asistente.mp3"));
        QCOMPARE(real.fileName(), QString());
        real.play();
        QCOMPARE(real.playState(), NarrationPlayer::Stopped);
        QVERIFY(!real.soundRequested());
    }

    // Loading the narration, jumping, the volume, pausing and stopping open no sound:
    // a wizard that is only shown never touches the sound system.
    void opensNoSoundBeforePlaying()
    {
        QTemporaryDir dir;
        QtNarrationPlayer real;
        FakeView v;
        Recorrido r(real, v);
        QSignalSpy jumps(&real, &NarrationPlayer::positionJumped);
        QVERIFY(r.cargarNarracion(brokenFile(dir)));
        real.setPosition(14.13);
        real.setVolume(30);
        real.pause();
        r.detener();
        QCOMPARE(jumps.size(), 1);
        QCOMPARE(real.position(), 14.13);
        QCOMPARE(real.volume(), 30);
        QCOMPARE(real.playState(), NarrationPlayer::Stopped);
        QVERIFY(!real.soundRequested());
    }

    void neverHangs()
    {
        if (!QFile::exists(narrationFile()))
            QSKIP("the narration was not made (espeak-ng, sox or lame missing at build time)");
        QtNarrationPlayer real;
        FakeView v;
        Recorrido r(real, v);
        QSignalSpy said(&r, &Recorrido::narracionNoDisponible);
        QSignalSpy reports(&real, &NarrationPlayer::positionReported);
        QVERIFY(r.cargarNarracion(narrationFile()));
        QElapsedTimer clock;
        clock.start();
        r.Toolbar2_ButtonMenuClick(QStringLiteral("AA"));
        // Sound is opened on its own thread: the window's click never waits for it.
        QVERIFY(clock.elapsed() < QtNarrationPlayer::kOpenTimeout);
        QVERIFY(real.soundRequested());
        // Either it plays (into a sound card or into nothing) and reaches the key point's
        // end, or it says it cannot; never neither.
        QTRY_VERIFY_WITH_TIMEOUT(!r.finCapitulo() || !said.isEmpty(), kSettle + 10000);
        if (soundStuck()) {
            QCOMPARE(said.size(), 1);
            QVERIFY(said.at(0).at(0).toString().endsWith(noAnswer()));
        }
        if (!said.isEmpty()) {
            QCOMPARE(real.playState(), NarrationPlayer::Stopped);
            QVERIFY(!r.Timer2().isActive());
            QCOMPARE(v.lit, QSet<TourControl>{});
            if (soundStuck())
                return; // given up in time: what this run is for
            QSKIP(qPrintable(QStringLiteral("no playback here: ") + said.at(0).at(0).toString()));
        }
        QVERIFY(!reports.isEmpty());
        QCOMPARE(real.playState(), NarrationPlayer::Paused);
        QVERIFY(real.position() >= 260.1964);
        QVERIFY(real.position() < 262.0);
        // Decoded in full: the whole recording is there.
        QVERIFY(std::abs(real.duration() - 410.0) < 1.0);
        r.detener();
        QVERIFY(!r.Timer2().isActive());
    }

    void givesUpOnABrokenFile()
    {
        QTemporaryDir dir;
        QtNarrationPlayer real;
        FakeView v;
        Recorrido r(real, v);
        QSignalSpy said(&r, &Recorrido::narracionNoDisponible);
        QVERIFY(r.cargarNarracion(brokenFile(dir)));
        r.Toolbar2_ButtonClick(QStringLiteral("PC"));
        QTRY_VERIFY_WITH_TIMEOUT(!said.isEmpty(), kSettle);
        QTest::qWait(200);
        QCOMPARE(said.size(), 1); // said once, however many ways the backend complains
        if (soundStuck())
            QVERIFY(said.at(0).at(0).toString().endsWith(noAnswer()));
        QCOMPARE(real.playState(), NarrationPlayer::Stopped);
        QVERIFY(!r.Timer2().isActive());
    }

    // DalvoraV4's start with the real player: the wizard comes up with its guide on, and
    // a press on "PC" either plays or switches the guide off with the panel's note,
    // while the window goes on answering.
    void wizardAtStartWithTheRealPlayer()
    {
        StartupFixture f;
        f.app.setNarrationPlayerMaker({});
        QDir().mkpath(f.programFile("sonidos"));
        const QString narration = f.programFile("sonidos/Asistente.mp3");
        if (!QFile::copy(narrationFile(), narration))
            QVERIFY(testsupport::writeAll(narration, QByteArray(4096, 'x')));
        const bool playable = QFile::exists(narrationFile()) && !soundStuck();

        bool shown = false, guideAtLoad = false, soundAtLoad = true, clickReturned = false;
        bool guideAfter = true, playAfter = true, played = false;
        QString note, tip;
        f.dialogs.answer(platform::ScriptedDialogs::ModalAction([](QDialog &) {})); // the checks
        f.dialogs.answer(platform::ScriptedDialogs::ModalAction([&](QDialog &d) {
            auto &w = static_cast<Asistente &>(d);
            auto *real = qobject_cast<QtNarrationPlayer *>(&door(w).visita->player());
            if (!real)
                return;
            shown = w.isVisible();
            guideAtLoad = w.puntosClave->isEnabled();
            soundAtLoad = real->soundRequested();
            w.botonToolbar1(QStringLiteral("Ayuda"))->trigger(); // the help panel, as the user opens it
            QElapsedTimer clock;
            clock.start();
            QTest::mouseClick(w.puntosClave, Qt::LeftButton);
            clickReturned = clock.elapsed() < QtNarrationPlayer::kOpenTimeout;
            QTRY_VERIFY_WITH_TIMEOUT(!w.puntosClave->isEnabled() || real->position() > 0.5, kSettle);
            played = real->position() > 0.5;
            guideAfter = w.puntosClave->isEnabled();
            playAfter = door(w).visita->botonPlay->isEnabled();
            note = w.Label26->text();
            tip = w.Label26->toolTip();
            w.botonToolbar1(QStringLiteral("Cancelar"))->trigger();
        }));
        QVERIFY(Main(f.app));
        QVERIFY(shown);
        QVERIFY(guideAtLoad);
        QVERIFY(!soundAtLoad);
        QVERIFY(clickReturned);
        QVERIFY(!f.app.isAsistenteLoaded());
        if (played) {
            QVERIFY(playable);
            QVERIFY(guideAfter);
            return;
        }
        QVERIFY(!guideAfter);
        QVERIFY(!playAfter);
        QCOMPARE(note, QString("No se puede reproducir la ayuda hablada del asistente."));
        if (soundStuck())
            QVERIFY(tip.endsWith(noAnswer()));
    }
};

QTEST_MAIN(tst_narration_player)
#include "tst_narration_player.moc"
