#pragma once
// The narration player on Qt Multimedia. Where the machine has no sound card the
// backend plays into nothing and still reports positions; where it cannot decode the
// file, or playing makes no progress, it stops and says so through unavailable().

#include "dalvora/wizard/tour.h"

#include <QTimer>

class QAudioOutput;
class QMediaPlayer;

namespace dalvora {

class QtNarrationPlayer : public NarrationPlayer {
    Q_OBJECT
public:
    // A play that reports no progress for this long is given up (ms).
    static constexpr int kStallTimeout = 8000;

    explicit QtNarrationPlayer(QObject *parent = nullptr);
    ~QtNarrationPlayer() override;

    // Whether this Qt has a media backend at all.
    static bool backendAvailable();

    void setFileName(const QString &path) override;
    QString fileName() const override { return fileName_; }
    double position() const override { return position_; }
    void setPosition(double seconds) override;
    double duration() const override;
    void play() override;
    void pause() override;
    void stop() override;
    State playState() const override { return state_; }
    void setVolume(int volume) override;
    int volume() const override;

private:
    void setState(State s);
    void giveUp(const QString &reason);
    void seekTo(double seconds);

    QMediaPlayer *player_;
    QAudioOutput *output_;
    QTimer stall_;
    QString fileName_;
    double position_ = 0.0;
    qint64 pendingSeek_ = -1; // ms, until the player reports near it
    State state_ = Stopped;
    bool gaveUp_ = false; // said once per file
};

} // namespace dalvora
