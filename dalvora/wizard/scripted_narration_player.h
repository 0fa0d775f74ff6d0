#pragma once
// A narration player that plays nothing: a test moves its position by hand and it
// reports the position as a real player would while playing.

#include "dalvora/wizard/tour.h"

namespace dalvora {

class ScriptedNarrationPlayer : public NarrationPlayer {
    Q_OBJECT
public:
    using NarrationPlayer::NarrationPlayer;

    // Files that "exist" for setFileName; empty means every non-empty name is usable.
    QStringList usableFiles;
    int pauses = 0;

    void setFileName(const QString &path) override
    {
        fileName_ =
            (!path.isEmpty() && (usableFiles.isEmpty() || usableFiles.contains(path))) ? path : QString();
    }
    QString fileName() const override { return fileName_; }
    double position() const override { return position_; }
    void setPosition(double seconds) override
    {
        const double old = position_;
        position_ = seconds;
        emit positionJumped(old, seconds);
    }
    double duration() const override { return 410.0; }
    void play() override { setState(Playing); }
    void pause() override
    {
        ++pauses;
        setState(Paused);
    }
    void stop() override
    {
        position_ = 0;
        setState(Stopped);
    }
    State playState() const override { return state_; }
    void setVolume(int v) override { volume_ = v; }
    int volume() const override { return volume_; }

    // Playing on to `seconds`: the position moves and is reported while playing.
    void advanceTo(double seconds)
    {
        position_ = seconds;
        if (state_ == Playing)
            emit positionReported(seconds);
    }
    void fail(const QString &reason)
    {
        setState(Stopped);
        emit unavailable(reason);
    }

private:
    void setState(State s)
    {
        if (s == state_)
            return;
        const State old = state_;
        state_ = s;
        emit playStateChanged(old, s);
    }

    QString fileName_;
    double position_ = 0;
    State state_ = Stopped;
    int volume_ = 100;
};

} // namespace dalvora
