#pragma once
// The narration player on Qt Multimedia. Sound is opened only when the narration first
// plays, and on a thread of its own: opening the machine's sound can wait for ever (a
// JACK server whose lock a killed program left held never answers), and that may hold
// the sound thread, never the window. The window side only sends orders and reads back
// what the sound thread reports. Where the machine has no sound card the backend plays
// into nothing and still reports positions; where sound does not open in time, the file
// cannot be decoded, or playing makes no progress, the player stops and says so through
// unavailable().

#include "dalvora/wizard/tour.h"

#include <QTimer>

class QThread;

namespace dalvora {

class SesionSonido;

class QtNarrationPlayer : public NarrationPlayer {
    Q_OBJECT
public:
    // Opening sound that has not finished after this long is given up (ms).
    static constexpr int kOpenTimeout = 8000;
    // A play that reports no progress for this long is given up (ms).
    static constexpr int kStallTimeout = 8000;
    // How long closing the player waits for the sound thread to let the device go (ms).
    static constexpr int kCloseTimeout = 3000;

    explicit QtNarrationPlayer(QObject *parent = nullptr);
    ~QtNarrationPlayer() override;

    void setFileName(const QString &path) override;
    QString fileName() const override { return fileName_; }
    double position() const override { return position_; }
    void setPosition(double seconds) override;
    double duration() const override { return double(durationMs_) / 1000.0; }
    void play() override;
    void pause() override;
    void stop() override;
    State playState() const override { return state_; }
    void setVolume(int volume) override;
    int volume() const override { return volume_; }

    // Whether this player has started opening sound (it does on its first play).
    bool soundRequested() const { return soundRequested_; }

private:
    bool abreSonido();
    // Leaves the sound thread to close the player and end; waits up to `waitMs` for it.
    void dejaSesion(int waitMs);
    // Sends an order to the sound thread, after every order sent before it.
    template <typename F> void ordena(F &&order);

    void setState(State s);
    void giveUp(const QString &reason);
    void seekTo(double seconds);

    SesionSonido *sesion_ = nullptr; // lives on thread_
    QThread *thread_ = nullptr;
    QTimer opening_;
    QTimer stall_;
    QString fileName_;
    double position_ = 0.0;
    qint64 playerMs_ = 0; // the backend's position as last reported or ordered
    qint64 durationMs_ = 0;
    qint64 pendingSeek_ = -1; // ms, until the player reports near it
    quint64 ordenes_ = 0;     // orders sent; the sound thread tags its state reports with the last it ran
    int volume_ = 100;
    State state_ = Stopped;
    bool gaveUp_ = false; // said once per file
    bool soundRequested_ = false;
};

} // namespace dalvora
