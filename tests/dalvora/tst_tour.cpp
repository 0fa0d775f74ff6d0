// The wizard's spoken guide: the follow-up of the narration's position, the key points,
// stopping and closing in the middle, and the timing of the recording the build makes.
// The player is the scripted one (the real one is tst_narration_player's).

#include "dalvora/wizard/scripted_narration_player.h"
#include "dalvora/wizard/tour.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <memory>

using namespace dalvora;
using C = TourControl;

// QTest keeps the cells of a data table by meta type, so the schedule's column of expected
// controls needs this, at global scope and ahead of its first use.
Q_DECLARE_METATYPE(QSet<TourControl>)

namespace {

// View held in memory. Highlights are kept as one set, so a test compares everything lit at once
// and a control lit by mistake fails it just as a missing one does.
class FakeView : public TourView {
public:
    int tab = 1;
    // Counts calls to selectTab, even one for the tab already open. Tests that write tab directly
    // leave it alone, which is how they imitate the user's own click.
    int tabSelections = 0;
    QSet<TourControl> lit;

    int selectedTab() const override { return tab; }
    void selectTab(int index) override
    {
        tab = index;
        ++tabSelections;
    }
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

// 16-bit PCM samples of a WAV file (first channel), and its rate.
bool readWav(const QString &path, QVector<qint16> &samples, int &rate)
{
    // Walks the RIFF chunks until the sample data and returns true only from there. A file that
    // cannot be opened, has another signature or runs out of chunks gives false.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray b = f.readAll();
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return false;
    // Values are little-endian. The quint8 cast matters because char may be signed and a byte such
    // as 0xAC would otherwise spread its sign bit: bytes 44 AC must give 0xAC44, that is 44100.
    auto u16 = [&](qsizetype at) { return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8); };
    auto u32 = [&](qsizetype at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
    int channels = 0, bits = 0;
    qsizetype at = 12;
    // A chunk is a four-byte name, a four-byte length and then the body, so fewer than 8 bytes
    // left means there is no further chunk.
    while (at + 8 <= b.size()) {
        const QByteArray id = b.mid(at, 4);
        const qsizetype len = u32(at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            channels = u16(body + 2);
            rate = int(u32(body + 4));
            bits = u16(body + 14);
        } else if (id == "data") {
            // The format must have been read before the data. If no "fmt " chunk came first, bits
            // is still 0 and the file is refused.
            if (bits != 16 || channels < 1)
                return false;
            // The declared length is capped by the bytes really present. Dividing by the size of
            // one sample across all channels counts time steps: 8 bytes of stereo give 2 samples,
            // not 4.
            const qsizetype n = qMin<qsizetype>(len, b.size() - body) / (2 * channels);
            samples.resize(n);
            for (qsizetype i = 0; i < n; ++i)
                samples[i] = qint16(u16(body + i * 2 * channels));
            return true;
        }
        // Chunk bodies are padded to an even size and the length leaves the padding out: a body of
        // 5 bytes takes up 6.
        at = body + len + (len & 1);
    }
    return false;
}

} // namespace

// Drives the tour without sound or waiting: the tests set the narration's time on the scripted
// player, fire the tick by hand and compare what the view shows. Player and view are members
// reused by all tests, so init puts them back to a known state before each test and each data row.
class TestTour : public QObject {
    Q_OBJECT

private:
    ScriptedNarrationPlayer player;
    FakeView view;
    // Declared after player and view so that it is destroyed before them; it works on both, and
    // closing it pauses the player.
    std::unique_ptr<Recorrido> tour;

    // The narration moves first because the tick decides by the player's position. Calling the
    // slot directly gives exactly one tick per call, whatever the real timer would do.
    void tickAt(double t)
    {
        player.advanceTo(t);
        tour->Timer2_Timer();
    }

private slots:
    void init()
    {
        // The shared player may still be playing from the previous test. It is stopped and its
        // pause count cleared before the new tour exists, so the tour starts from a quiet player.
        player.stop();
        player.pauses = 0;
        view = FakeView();
        tour = std::make_unique<Recorrido>(player, view);
        QVERIFY(tour->cargarNarracion(QStringLiteral("/x/sonidos/Asistente.mp3")));
    }
    // Runs after failed tests too, so no old tour is still attached to the player when the next
    // init stops it.
    void cleanup() { tour.reset(); }

    // One tick from everything normal, with the narration at t.
    void schedule_data()
    {
        QTest::addColumn<double>("t");
        QTest::addColumn<int>("startTab");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QSet<TourControl>>("lit");
        QTest::newRow("start") << 0.0 << 2 << 1 << QSet<C>{};
        QTest::newRow("date") << 13.0 << 1 << 1 << QSet<C>{C::Frame2};
        // The bounds of a stretch are outside it: at exactly 30.57 the date frame is already
        // normal.
        QTest::newRow("date bound") << 30.57 << 1 << 1 << QSet<C>{};
        QTest::newRow("total and summary") << 45.0 << 1 << 1 << QSet<C>{C::Frame1, C::Label8};
        QTest::newRow("price") << 49.0 << 1 << 1 << QSet<C>{C::Frame1, C::Label1};
        // Stretches may overlap, so one tick can light controls of several: here Frame1 together
        // with Frame5 and its two options.
        QTest::newRow("surcharge") << 55.0 << 1 << 1
                                   << QSet<C>{C::Frame5, C::Option1_0, C::Option1_1, C::Frame1};
        // Nothing is lit between the surcharge and the numbering; this row and the next sit near
        // the two ends of that gap.
        QTest::newRow("gap low") << 58.7597 << 1 << 1 << QSet<C>{};
        QTest::newRow("gap high") << 59.21 << 1 << 1 << QSet<C>{};
        QTest::newRow("numbering") << 60.0 << 1 << 1 << QSet<C>{C::Frame3};
        QTest::newRow("numbering and total") << 97.0 << 1 << 1 << QSet<C>{C::Frame3, C::Label8};
        QTest::newRow("numbers") << 125.0 << 1 << 1 << QSet<C>{C::Label3};
        QTest::newRow("other data") << 150.0 << 2 << 1 << QSet<C>{C::Frame6};
        // At exactly 167.7373 neither tab is asked for, so the one that is open stays. It takes a
        // start from each tab to show this, since a single row could pass by coincidence.
        QTest::newRow("tab bound from 1") << 167.7373 << 1 << 1 << QSet<C>{};
        QTest::newRow("tab bound from 2") << 167.7373 << 2 << 2 << QSet<C>{};
        QTest::newRow("advertising tab") << 170.0 << 1 << 2 << QSet<C>{};
        QTest::newRow("advertiser") << 200.0 << 1 << 2 << QSet<C>{C::Frame4, C::Check1};
        QTest::newRow("advertiser at 207.316") << 207.316 << 2 << 2 << QSet<C>{C::Frame4, C::Check1};
        QTest::newRow("check box alone") << 220.0 << 2 << 2 << QSet<C>{C::Check1};
        QTest::newRow("logo") << 245.0 << 2 << 2 << QSet<C>{C::CambiarLogo};
        QTest::newRow("open file") << 255.0 << 2 << 2 << QSet<C>{C::Archivo};
        QTest::newRow("open model") << 300.0 << 2 << 2 << QSet<C>{C::Modelo};
        QTest::newRow("end") << 409.13375 << 2 << 2 << QSet<C>{};
    }
    void schedule()
    {
        QFETCH(double, t);
        QFETCH(int, startTab);
        QFETCH(int, tab);
        QFETCH(QSet<TourControl>, lit);
        // Written directly rather than through selectTab, so tabSelections still counts only what
        // the tour does.
        view.tab = startTab;
        tickAt(t);
        QCOMPARE(view.tab, tab);
        // The tour may select a tab only when it has to change: a start on 2 with 1 expected
        // allows one call, a start on the right tab none.
        QCOMPARE(view.tabSelections, startTab == tab ? 0 : 1);
        QCOMPARE(view.lit, lit);
    }

    // A tick inverts the highlight of a control inside its stretch: on at 13.0, off at 13.5, on at
    // 14.0. With ticks 500 ms apart, a full blink lasts one second.
    void blinksOncePerTwoTicksAndClearsOutside()
    {
        tickAt(13.0);
        QCOMPARE(view.lit, QSet<C>{C::Frame2});
        tickAt(13.5);
        QCOMPARE(view.lit, QSet<C>{});
        tickAt(14.0);
        QCOMPARE(view.lit, QSet<C>{C::Frame2});
        tickAt(30.57);
        QCOMPARE(view.lit, QSet<C>{});
    }

    // At 208.0 both go dark, but for different reasons: Check1 by its blink, Frame4 because its
    // stretch is over. The tick at 208.5 tells them apart, as only Check1 comes back.
    void advertiserRowHandsOverToTheCheckBox()
    {
        view.tab = 2;
        tickAt(206.0);
        QCOMPARE(view.lit, (QSet<C>{C::Frame4, C::Check1}));
        // Check1 toggles on its own, Frame4 is held normal.
        tickAt(208.0);
        QCOMPARE(view.lit, QSet<C>{});
        tickAt(208.5);
        QCOMPARE(view.lit, QSet<C>{C::Check1});
        tickAt(241.1132);
        QCOMPARE(view.lit, QSet<C>{});
    }

    void userTabIsBroughtBackWithinOneTick()
    {
        tour->Toolbar2_ButtonClick(QStringLiteral("PC"));
        view.tab = 2; // the user's click
        tickAt(20.0);
        QCOMPARE(view.tab, 1);
    }

    // The timer has to start and stop with the player's own state, so the pause is made on the
    // player and not through the tour.
    void timerFollowsThePlayState()
    {
        QVERIFY(!tour->Timer2().isActive());
        tour->Toolbar2_ButtonClick(QStringLiteral("PC"));
        QVERIFY(tour->Timer2().isActive());
        QCOMPARE(tour->Timer2().interval(), 500);
        tickAt(255.0); // Archivo lit
        tickAt(256.0);
        tickAt(45.0); // Frame1, Label8 lit
        QCOMPARE(view.lit, (QSet<C>{C::Frame1, C::Label8}));
        // Archivo does not belong to the stretch at 45.0. Lighting it by hand shows that a pause
        // clears every highlight, not just the current ones.
        view.lit.insert(C::Archivo);
        player.pause();
        QVERIFY(!tour->Timer2().isActive());
        QCOMPARE(view.lit, QSet<C>{});
    }

    void keyPointPlaysItsStretch_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        // The rows come from the tour's own table, so a new key point is tested without touching
        // this file. Entries with an empty key play nothing and are left out.
        for (const PuntoClave &p : Recorrido::puntosClave())
            if (*p.key)
                QTest::newRow(p.key) << QString::fromUtf8(p.key) << p.start << p.end;
    }
    void keyPointPlaysItsStretch()
    {
        QFETCH(QString, key);
        QFETCH(double, start);
        QFETCH(double, end);
        // Starts paused and elsewhere, so the click has to both seek and start playing.
        player.setPosition(5.0);
        player.pause();
        tour->Toolbar2_ButtonMenuClick(key);
        QCOMPARE(player.position(), start);
        QCOMPARE(player.playState(), NarrationPlayer::Playing);
        QVERIFY(tour->Timer2().isActive());
        QCOMPARE(tour->pararCapitulo(), false);
        // The end is checked from both sides: 0.01 s before it the narration still plays, and the
        // first position past it pauses. The end is then forgotten and the timer stops.
        player.advanceTo(end - 0.01);
        QCOMPARE(player.playState(), NarrationPlayer::Playing);
        player.advanceTo(end + 0.05);
        QCOMPARE(player.playState(), NarrationPlayer::Paused);
        QVERIFY(!tour->finCapitulo());
        QVERIFY(!tour->Timer2().isActive());
    }

    void menuTableMatchesTheMenu()
    {
        // Entries are checked by index, so inserting or moving one in the table means updating
        // these numbers. Entries 3 and 4 share one stretch of narration.
        const auto &t = Recorrido::puntosClave();
        QCOMPARE(QString::fromUtf8(t[3].text), QStringLiteral("¿3 ó 4 participaciones por página (ppp)?"));
        QCOMPARE(t[3].start, t[4].start);
        QCOMPARE(t[3].end, t[4].end);
        QCOMPARE(QString::fromUtf8(t[9].key), QString());
        QCOMPARE(QString::fromUtf8(t[10].key), QStringLiteral("LOGO"));
    }

    void emptyEntryLeavesThePlayAlone()
    {
        tour->Toolbar2_ButtonClick(QStringLiteral("PC"));
        player.advanceTo(33.0);
        tour->Toolbar2_ButtonMenuClick(QString());
        QCOMPARE(player.position(), 33.0);
        QCOMPARE(player.playState(), NarrationPlayer::Playing);
        // Position and state alone would miss a pause followed at once by a play; the count does
        // not.
        QCOMPARE(player.pauses, 0);
    }

    void otherButtonKeysDoNothing()
    {
        // Keys are compared with their case: "PC" starts the tour, "pc" does not.
        tour->Toolbar2_ButtonClick(QStringLiteral("pc"));
        QCOMPARE(player.playState(), NarrationPlayer::Stopped);
    }

    void seekEndsAKeyPointWhereItLands()
    {
        tour->Toolbar2_ButtonMenuClick(QStringLiteral("Ampliar"));
        player.advanceTo(70.0);
        // The jump lands beyond the key point's end. The narration pauses there and stays at 150.0
        // instead of going back to that end.
        player.setPosition(150.0); // the seek bar
        QCOMPARE(player.playState(), NarrationPlayer::Paused);
        QCOMPARE(player.position(), 150.0);
        QVERIFY(tour->pararCapitulo());
        QVERIFY(!tour->finCapitulo());
    }

    void restartDuringAKeyPointPlaysFromTheStart()
    {
        tour->Toolbar2_ButtonMenuClick(QStringLiteral("NOP"));
        player.advanceTo(200.0);
        tour->Toolbar2_ButtonClick(QStringLiteral("PC"));
        QCOMPARE(player.position(), 0.0);
        QCOMPARE(player.playState(), NarrationPlayer::Playing);
        QVERIFY(!tour->finCapitulo());
        // The old end no longer pauses anything.
        player.advanceTo(250.0);
        QCOMPARE(player.playState(), NarrationPlayer::Playing);
    }

    void laterKeyPointReplacesTheEarlier()
    {
        tour->Toolbar2_ButtonMenuClick(QStringLiteral("Fecha"));
        player.advanceTo(20.0);
        tour->Toolbar2_ButtonMenuClick(QStringLiteral("LOGO"));
        // Only one end is held at a time. Were the first one still in force, the narration would
        // pause as soon as it was reported beyond it, and LOGO would never play through.
        QCOMPARE(tour->finCapitulo(), std::optional<double>(248.7899));
        QCOMPARE(player.playState(), NarrationPlayer::Playing);
        player.advanceTo(249.0);
        QCOMPARE(player.playState(), NarrationPlayer::Paused);
    }

    void stoppingMidTourRestores()
    {
        tour->Toolbar2_ButtonMenuClick(QStringLiteral("NOP"));
        view.tab = 2;
        tickAt(200.0);
        // Makes sure something is lit before stopping; otherwise the later comparison with an
        // empty set would prove nothing.
        QVERIFY(!view.lit.isEmpty());
        tour->detener();
        QVERIFY(!tour->Timer2().isActive());
        QVERIFY(tour->pararCapitulo());
        QVERIFY(!tour->finCapitulo());
        QCOMPARE(player.playState(), NarrationPlayer::Paused);
        QCOMPARE(view.lit, QSet<C>{});
        // Stopping again, with nothing playing, is harmless.
        tour->detener();
        QCOMPARE(player.playState(), NarrationPlayer::Paused);
    }

    void closingMidTourAndStartingAgain()
    {
        tour->Toolbar2_ButtonMenuClick(QStringLiteral("VN"));
        tickAt(125.0);
        // Destroying the tour in the middle of a key point must pause the player, which outlives
        // it.
        tour.reset(); // the wizard closes
        QCOMPARE(player.playState(), NarrationPlayer::Paused);
        // The player's later reports reach nobody.
        player.play();
        player.advanceTo(140.0);
        player.setPosition(3.0);
        player.pause();

        // The second tour gets a view of its own, so what is lit there can only come from it. The
        // player keeps the state the first tour's test left, paused at 3.0.
        FakeView second;
        Recorrido again(player, second);
        QVERIFY(again.cargarNarracion(QStringLiteral("/x/sonidos/Asistente.mp3")));
        again.Toolbar2_ButtonMenuClick(QStringLiteral("Fecha"));
        QVERIFY(again.Timer2().isActive());
        player.advanceTo(14.5);
        again.Timer2_Timer();
        QCOMPARE(second.lit, QSet<C>{C::Frame2});
        player.advanceTo(31.0);
        QCOMPARE(player.playState(), NarrationPlayer::Paused);
        QCOMPARE(second.lit, QSet<C>{});
    }

    void missingNarration()
    {
        player.usableFiles = {QStringLiteral("/x/sonidos/Asistente.mp3")};
        QVERIFY(!tour->cargarNarracion(QStringLiteral("/y/sonidos/Asistente.mp3")));
        // The player is shared, and an emptied list accepts the path that init loads for the next
        // test.
        player.usableFiles.clear();
    }

    void unavailablePlayerSaysSoAndRestores()
    {
        QSignalSpy said(tour.get(), &Recorrido::narracionNoDisponible);
        tour->Toolbar2_ButtonMenuClick(QStringLiteral("Fecha"));
        tickAt(15.0);
        player.fail(QStringLiteral("No hay sonido."));
        // Exactly one message for one failure. Only its beginning is compared, which leaves the
        // rest of the text free.
        QCOMPARE(said.size(), 1);
        QVERIFY(said.at(0).at(0).toString().startsWith(
            QStringLiteral("No se puede reproducir la ayuda hablada")));
        QVERIFY(!tour->Timer2().isActive());
        QVERIFY(!tour->finCapitulo());
        QCOMPARE(view.lit, QSet<C>{});
    }

    // ---- The recording ----

    void recordingStartsEachKeyPointOnTime()
    {
        // Decodes the recording to WAV, checks its total length and then looks for the speech
        // onset near each key point's start. Without the recording or the decoder there is nothing
        // to measure, so the test is skipped rather than failed.
        if (!QFile::exists(narrationFile()))
            QSKIP("the narration was not made (espeak-ng, sox or lame missing at build time)");
        const QString lame = QStandardPaths::findExecutable(QStringLiteral("lame"));
        if (lame.isEmpty())
            QSKIP("lame is needed to decode the recording");
        QTemporaryDir dir;
        const QString wav = dir.filePath(QStringLiteral("n.wav"));
        // Waits for the decoder and returns its exit code; a failure to start or a crash gives a
        // negative value, so comparing with 0 covers those as well.
        QCOMPARE(QProcess::execute(
                     lame, {QStringLiteral("--quiet"), QStringLiteral("--decode"), narrationFile(), wav}),
                 0);
        QVector<qint16> s;
        int rate = 0;
        QVERIFY(readWav(wav, s, rate));
        QVERIFY(rate > 0);
        QVERIFY(std::abs(double(s.size()) / rate - 410.0) < 0.5);

        // Speech starts at the first 10 ms frame loud enough after a stretch of silence.
        const int frame = rate / 100;
        // Root mean square of one frame, on the 16-bit scale where full level is 32767. At 44100
        // Hz a frame is 441 samples.
        auto loud = [&](qsizetype from) {
            double sum = 0;
            for (qsizetype i = from; i < from + frame && i < s.size(); ++i)
                sum += double(s[i]) * s[i];
            return std::sqrt(sum / frame) > 300.0;
        };
        for (const PuntoClave &p : Recorrido::puntosClave()) {
            if (!*p.key)
                continue;
            // Begins one second early so that speech starting too soon is also found. That second
            // has to be quiet: sound at its very beginning would count as an onset 1 s early and
            // fail.
            const qsizetype begin = qsizetype((p.start - 1.0) * rate);
            qsizetype onset = -1;
            // Half-frame steps place the onset to about 5 ms, well inside the 60 ms allowed. The
            // search may run to the end of the recording, so a late start is reported with its
            // measured time.
            for (qsizetype at = begin; at + frame < s.size(); at += frame / 2) {
                if (loud(at)) {
                    onset = at;
                    break;
                }
            }
            QVERIFY2(onset >= 0, p.key);
            const double seconds = double(onset) / rate;
            QVERIFY2(
                std::abs(seconds - p.start) < 0.06,
                qPrintable(QStringLiteral("%1 starts at %2 s").arg(QString::fromUtf8(p.key)).arg(seconds)));
        }
    }
};

// Supplies main with an application object, which the tour's timer needs in order to run.
QTEST_MAIN(TestTour)
#include "tst_tour.moc"
