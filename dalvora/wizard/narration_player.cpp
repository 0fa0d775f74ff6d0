#include "dalvora/wizard/narration_player.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>
#include <cmath>

namespace dalvora {

QtNarrationPlayer::QtNarrationPlayer(QObject *parent)
    : NarrationPlayer(parent), player_(new QMediaPlayer(this)), output_(new QAudioOutput(this))
{
    player_->setAudioOutput(output_);
    player_->setLoops(1);
    stall_.setSingleShot(true);
    stall_.setInterval(kStallTimeout);
    connect(&stall_, &QTimer::timeout, this,
            [this] { giveUp(QStringLiteral("El reproductor de sonido no avanza.")); });

    connect(player_, &QMediaPlayer::positionChanged, this, [this](qint64 ms) {
        if (state_ != Playing)
            return;
        if (pendingSeek_ >= 0) {
            // Reports from before a jump took effect are stale.
            if (std::llabs(ms - pendingSeek_) > 1500)
                return;
            pendingSeek_ = -1;
        }
        position_ = double(ms) / 1000.0;
        stall_.start();
        emit positionReported(position_);
    });
    connect(player_, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState s) {
        // Our own state leads: a pause or stop we asked for is already reported.
        if (s == QMediaPlayer::StoppedState && state_ == Playing)
            setState(Stopped);
    });
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
        if (s == QMediaPlayer::EndOfMedia) {
            // At the end the narration goes back to its beginning, stopped.
            position_ = 0.0;
            pendingSeek_ = -1;
            setState(Stopped);
        } else if ((s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::BufferedMedia) &&
                   pendingSeek_ >= 0) {
            // A jump made while the file was still loading is made now.
            player_->setPosition(pendingSeek_);
        } else if (s == QMediaPlayer::InvalidMedia) {
            giveUp(QStringLiteral("El archivo de la narración no se puede leer."));
        }
    });
    connect(player_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error e, const QString &) {
        if (e == QMediaPlayer::ResourceError || e == QMediaPlayer::FormatError)
            giveUp(QStringLiteral("El archivo de la narración no se puede leer."));
        else if (e != QMediaPlayer::NoError)
            giveUp(QStringLiteral("El reproductor de sonido ha fallado."));
    });
}

QtNarrationPlayer::~QtNarrationPlayer()
{
    stall_.stop();
    disconnect(player_, nullptr, this, nullptr);
    player_->stop();
}

bool QtNarrationPlayer::backendAvailable()
{
    QMediaPlayer probe;
    return probe.isAvailable();
}

void QtNarrationPlayer::setFileName(const QString &path)
{
    stop();
    gaveUp_ = false;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || !info.isReadable() || !player_->isAvailable()) {
        fileName_.clear();
        player_->setSource(QUrl());
        return;
    }
    fileName_ = path;
    position_ = 0.0;
    player_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
}

void QtNarrationPlayer::setPosition(double seconds)
{
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    const double old = position_;
    position_ = seconds;
    seekTo(seconds);
    emit positionJumped(old, seconds);
}

double QtNarrationPlayer::duration() const
{
    return double(player_->duration()) / 1000.0;
}

void QtNarrationPlayer::play()
{
    if (fileName_.isEmpty() || gaveUp_ || state_ == Playing)
        return;
    if (std::llabs(player_->position() - qint64(std::llround(position_ * 1000.0))) > 200)
        seekTo(position_);
    player_->play();
    stall_.start();
    setState(Playing);
}

void QtNarrationPlayer::pause()
{
    if (state_ != Playing)
        return;
    stall_.stop();
    player_->pause();
    setState(Paused);
}

void QtNarrationPlayer::stop()
{
    stall_.stop();
    player_->stop();
    position_ = 0.0;
    pendingSeek_ = -1;
    setState(Stopped);
}

void QtNarrationPlayer::seekTo(double seconds)
{
    pendingSeek_ = qint64(std::llround(seconds * 1000.0));
    player_->setPosition(pendingSeek_);
}

void QtNarrationPlayer::setVolume(int volume)
{
    output_->setVolume(float(qBound(0, volume, 100)) / 100.0f);
}

int QtNarrationPlayer::volume() const
{
    return int(std::lround(output_->volume() * 100.0f));
}

void QtNarrationPlayer::setState(State s)
{
    if (s == state_)
        return;
    if (s != Playing)
        stall_.stop();
    const State old = state_;
    state_ = s;
    emit playStateChanged(old, s);
}

void QtNarrationPlayer::giveUp(const QString &reason)
{
    if (gaveUp_)
        return;
    gaveUp_ = true;
    stall_.stop();
    player_->stop();
    setState(Stopped);
    emit unavailable(reason);
}

} // namespace dalvora
