#include "dalvora/wizard/narration_player.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QThread>
#include <QUrl>
#include <atomic>
#include <cmath>

namespace dalvora {

namespace {

// Openings of sound given up while still under way. Their threads may wait in the sound
// system for the life of the process; a new opening would only wait beside them, so
// while one is left the player says at once that sound does not answer.
std::atomic<int> aperturasAtascadas{0};

enum Fase { Abriendo, Abierta, Abandonada };

QString sinRespuesta()
{
    return QStringLiteral("El sistema de sonido no responde.");
}

QString archivoIlegible()
{
    return QStringLiteral("El archivo de la narración no se puede leer.");
}

} // namespace

// The Qt Multimedia player on the sound thread. It knows nothing of the window side:
// it runs the orders it is sent and reports what the backend does.
class SesionSonido : public QObject {
    Q_OBJECT
public:
    std::atomic<int> fase{Abriendo};
    quint64 orden = 0; // the last order run

    void abre(const QString &file, int volume)
    {
        player_ = new QMediaPlayer(this);
        const bool hayBackend = player_->isAvailable();
        if (hayBackend) {
            output_ = new QAudioOutput(this);
            output_->setVolume(float(volume) / 100.0f);
            // Here the sound system is opened: this is the call that may never return.
            player_->setAudioOutput(output_);
        }
        int abriendo = Abriendo;
        if (!fase.compare_exchange_strong(abriendo, Abierta)) {
            // Given up by the window side meanwhile: the orders left only close it.
            --aperturasAtascadas;
            return;
        }
        player_->setLoops(1);
        connect(player_, &QMediaPlayer::positionChanged, this, [this](qint64 ms) {
            if (pendingSeek_ >= 0 && std::llabs(ms - pendingSeek_) <= 1500)
                pendingSeek_ = -1;
            emit posicion(ms);
        });
        connect(player_, &QMediaPlayer::durationChanged, this, &SesionSonido::duracion);
        connect(player_, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState s) {
            if (s == QMediaPlayer::StoppedState)
                emit parada(orden);
        });
        connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
            if (s == QMediaPlayer::EndOfMedia) {
                pendingSeek_ = -1;
                emit finDelArchivo(orden);
            } else if ((s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::BufferedMedia) &&
                       pendingSeek_ >= 0) {
                // A jump made while the file was still loading is made now.
                player_->setPosition(pendingSeek_);
            } else if (s == QMediaPlayer::InvalidMedia) {
                emit fallo(archivoIlegible());
            }
        });
        connect(player_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error e, const QString &) {
            if (e == QMediaPlayer::ResourceError || e == QMediaPlayer::FormatError)
                emit fallo(archivoIlegible());
            else if (e != QMediaPlayer::NoError)
                emit fallo(QStringLiteral("El reproductor de sonido ha fallado."));
        });
        if (!hayBackend) {
            emit fallo(QStringLiteral("Este equipo no tiene reproductor de sonido."));
            return;
        }
        emit abierta();
        fuente(file);
    }

    void fuente(const QString &file)
    {
        if (!disponible())
            return;
        pendingSeek_ = -1;
        player_->setSource(file.isEmpty() ? QUrl() : QUrl::fromLocalFile(file));
    }
    void play()
    {
        if (disponible())
            player_->play();
    }
    void pause()
    {
        if (disponible())
            player_->pause();
    }
    void stop()
    {
        pendingSeek_ = -1;
        if (disponible())
            player_->stop();
    }
    void seek(qint64 ms)
    {
        pendingSeek_ = ms;
        if (disponible())
            player_->setPosition(ms);
    }
    void volumen(int volume)
    {
        if (output_)
            output_->setVolume(float(volume) / 100.0f);
    }
    void cierra()
    {
        if (disponible())
            player_->stop();
    }

signals:
    void abierta();
    void posicion(qint64 ms);
    void duracion(qint64 ms);
    // The backend stopped; `orden` is the last order it had run.
    void parada(quint64 orden);
    void finDelArchivo(quint64 orden);
    void fallo(const QString &reason);

private:
    bool disponible() const { return player_ && fase.load() == Abierta; }

    QMediaPlayer *player_ = nullptr;
    QAudioOutput *output_ = nullptr;
    qint64 pendingSeek_ = -1;
};

QtNarrationPlayer::QtNarrationPlayer(QObject *parent) : NarrationPlayer(parent)
{
    opening_.setSingleShot(true);
    opening_.setInterval(kOpenTimeout);
    connect(&opening_, &QTimer::timeout, this, [this] { giveUp(sinRespuesta()); });
    stall_.setSingleShot(true);
    stall_.setInterval(kStallTimeout);
    connect(&stall_, &QTimer::timeout, this,
            [this] { giveUp(QStringLiteral("El reproductor de sonido no avanza.")); });
}

QtNarrationPlayer::~QtNarrationPlayer()
{
    opening_.stop();
    stall_.stop();
    // A bounded wait, so that a player being opened is not cut off while it holds the
    // sound system's locks; one that does not answer is left behind.
    dejaSesion(kCloseTimeout);
}

template <typename F> void QtNarrationPlayer::ordena(F &&order)
{
    const quint64 n = ++ordenes_;
    QMetaObject::invokeMethod(
        sesion_,
        [s = sesion_, n, order = std::forward<F>(order)] {
            s->orden = n;
            order(*s);
        },
        Qt::QueuedConnection);
}

bool QtNarrationPlayer::abreSonido()
{
    if (aperturasAtascadas.load() > 0) {
        giveUp(sinRespuesta());
        return false;
    }
    soundRequested_ = true;
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("sonido"));
    sesion_ = new SesionSonido;
    sesion_->moveToThread(thread_);
    SesionSonido *const s = sesion_;
    // Reports of a session that was left behind are stale.
    connect(s, &SesionSonido::abierta, this, [this, s] {
        if (s != sesion_)
            return;
        opening_.stop();
        if (state_ == Playing)
            stall_.start();
    });
    connect(s, &SesionSonido::posicion, this, [this, s](qint64 ms) {
        if (s != sesion_)
            return;
        if (pendingSeek_ >= 0) {
            // Reports from before a jump took effect are stale.
            if (std::llabs(ms - pendingSeek_) > 1500)
                return;
            pendingSeek_ = -1;
        }
        playerMs_ = ms;
        if (state_ != Playing)
            return;
        position_ = double(ms) / 1000.0;
        stall_.start();
        emit positionReported(position_);
    });
    connect(s, &SesionSonido::duracion, this, [this, s](qint64 ms) {
        if (s == sesion_)
            durationMs_ = ms;
    });
    connect(s, &SesionSonido::parada, this, [this, s](quint64 orden) {
        // Our own state leads: a pause or stop we asked for is already reported, and an
        // order sent after the backend stopped decides.
        if (s == sesion_ && orden == ordenes_ && state_ == Playing)
            setState(Stopped);
    });
    connect(s, &SesionSonido::finDelArchivo, this, [this, s](quint64 orden) {
        if (s != sesion_ || orden != ordenes_)
            return;
        // At the end the narration goes back to its beginning, stopped.
        position_ = 0.0;
        pendingSeek_ = -1;
        setState(Stopped);
    });
    connect(s, &SesionSonido::fallo, this, [this, s](const QString &reason) {
        if (s == sesion_)
            giveUp(reason);
    });
    thread_->start();
    playerMs_ = 0;
    durationMs_ = 0;
    pendingSeek_ = -1;
    opening_.start();
    ordena([file = fileName_, volume = volume_](SesionSonido &ss) { ss.abre(file, volume); });
    return true;
}

void QtNarrationPlayer::dejaSesion(int waitMs)
{
    if (!sesion_)
        return;
    SesionSonido *const s = sesion_;
    QThread *const t = thread_;
    sesion_ = nullptr;
    thread_ = nullptr;
    disconnect(s, nullptr, this, nullptr);
    int abriendo = Abriendo;
    if (s->fase.compare_exchange_strong(abriendo, Abandonada))
        ++aperturasAtascadas;
    // Closed and deleted on its own thread, which then ends; the thread object goes
    // when it has.
    QMetaObject::invokeMethod(
        s,
        [s] {
            s->cierra();
            s->deleteLater(); // done as the thread ends
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    connect(t, &QThread::finished, t, &QObject::deleteLater);
    if (waitMs > 0 && t->wait(waitMs))
        delete t;
    // Otherwise the thread is never joined: one waiting for ever in the sound system
    // must not keep the program from ending.
}

void QtNarrationPlayer::setFileName(const QString &path)
{
    stop();
    gaveUp_ = false;
    const QFileInfo info(path);
    // Only the file is looked at here: sound is opened when the narration first plays.
    if (path.isEmpty() || !info.isFile() || !info.isReadable()) {
        fileName_.clear();
        if (sesion_)
            ordena([](SesionSonido &ss) { ss.fuente(QString()); });
        return;
    }
    fileName_ = info.absoluteFilePath();
    position_ = 0.0;
    if (sesion_) {
        playerMs_ = 0;
        durationMs_ = 0;
        ordena([file = fileName_](SesionSonido &ss) { ss.fuente(file); });
    }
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

void QtNarrationPlayer::play()
{
    if (fileName_.isEmpty() || gaveUp_ || state_ == Playing)
        return;
    if (!sesion_ && !abreSonido())
        return;
    if (std::llabs(playerMs_ - qint64(std::llround(position_ * 1000.0))) > 200)
        seekTo(position_);
    ordena([](SesionSonido &ss) { ss.play(); });
    stall_.start();
    setState(Playing);
}

void QtNarrationPlayer::pause()
{
    if (state_ != Playing)
        return;
    stall_.stop();
    ordena([](SesionSonido &ss) { ss.pause(); });
    setState(Paused);
}

void QtNarrationPlayer::stop()
{
    stall_.stop();
    if (sesion_)
        ordena([](SesionSonido &ss) { ss.stop(); });
    position_ = 0.0;
    pendingSeek_ = -1;
    setState(Stopped);
}

void QtNarrationPlayer::seekTo(double seconds)
{
    // Before sound is opened the position is only kept: the first play jumps to it.
    if (!sesion_)
        return;
    const qint64 ms = qint64(std::llround(seconds * 1000.0));
    pendingSeek_ = ms;
    playerMs_ = ms;
    ordena([ms](SesionSonido &ss) { ss.seek(ms); });
}

void QtNarrationPlayer::setVolume(int volume)
{
    volume_ = qBound(0, volume, 100);
    if (sesion_)
        ordena([v = volume_](SesionSonido &ss) { ss.volumen(v); });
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
    opening_.stop();
    stall_.stop();
    dejaSesion(0);
    setState(Stopped);
    emit unavailable(reason);
}

} // namespace dalvora

#include "narration_player.moc"
