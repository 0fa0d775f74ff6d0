#include "dalvora/wizard/tour.h"

namespace dalvora {

namespace {

// Strict bounds: a position equal to a bound is outside.
bool within(double t, double lo, double hi)
{
    return lo < t && t < hi;
}

constexpr std::array kRestoreOrder = {
    TourControl::Frame1, TourControl::Frame2,      TourControl::Frame3,    TourControl::Frame4,
    TourControl::Frame5, TourControl::Frame6,      TourControl::Option1_0, TourControl::Option1_1,
    TourControl::Check1, TourControl::CambiarLogo, TourControl::Label1,    TourControl::Label3,
    TourControl::Label8, TourControl::Archivo,     TourControl::Modelo,
};

} // namespace

const std::array<PuntoClave, 11> &Recorrido::puntosClave()
{
    // Times belong to the recording shipped in sonidos/Asistente.mp3.
    static const std::array<PuntoClave, 11> table = {{
        {"La fecha de sorteo", "Fecha", 14.13, 30.57},
        {"Ampliar trabajos ya realizados", "Ampliar", 59.21, 109.54},
        {"Datos del anunciante", "NOP", 189.6146, 241.1132},
        {"¿3 ó 4 participaciones por página (ppp)?", "PPP", 260.0835, 300.1132},
        {"¿Cómo abrir un modelo o plantilla?", "RefMod", 260.0835, 300.1132},
        {"¿Cómo se leen las referencias de los modelos?", "RMO", 341.9231, 355.6122},
        {"Formatos para INKJECT", "FR", 361.5, 409.13375},
        {"¿Cómo abrir un archivo existente?", "AA", 252.319, 260.1964},
        {"Poner varios números en juego", "VN", 121.1683, 134.262},
        {"", "", 0.0, 0.0},
        {"Insertar un logotipo", "LOGO", 241.9533, 248.7899},
    }};
    return table;
}

Recorrido::Recorrido(NarrationPlayer &player, TourView &view, QTimer *timer, QObject *parent)
    : QObject(parent), player_(player), view_(view), Timer2_(timer ? timer : &ownTimer_)
{
    Timer2_->stop();
    Timer2_->setInterval(kTimerInterval);
    connect(Timer2_, &QTimer::timeout, this, &Recorrido::Timer2_Timer);
    connect(&player_, &NarrationPlayer::playStateChanged, this, &Recorrido::MediaPlayer1_PlayStateChange);
    connect(&player_, &NarrationPlayer::positionJumped, this, &Recorrido::MediaPlayer1_PositionChange);
    connect(&player_, &NarrationPlayer::positionReported, this, &Recorrido::onPositionReported);
    connect(&player_, &NarrationPlayer::unavailable, this, &Recorrido::onUnavailable);
}

Recorrido::~Recorrido()
{
    // The window goes away under the narration: nothing may tick or play on.
    Timer2_->stop();
    disconnect(Timer2_, nullptr, this, nullptr);
    disconnect(&player_, nullptr, this, nullptr);
    if (player_.playState() == NarrationPlayer::Playing)
        player_.pause();
}

bool Recorrido::cargarNarracion(const QString &path)
{
    pararCapitulo_ = false;
    posicionando_ = false;
    player_.setFileName(path);
    return !player_.fileName().isEmpty();
}

void Recorrido::Toolbar2_ButtonClick(const QString &key)
{
    if (key != QLatin1String("PC"))
        return;
    // A key point in progress ends here without its pause: the user asked to hear the
    // whole narration, so it plays from the start.
    pararCapituloEnCurso(false);
    player_.setPosition(0.0);
    player_.play();
}

void Recorrido::Toolbar2_ButtonMenuClick(const QString &key)
{
    const PuntoClave *entry = nullptr;
    for (const PuntoClave &p : puntosClave()) {
        if (*p.key && key == QString::fromUtf8(p.key)) {
            entry = &p;
            break;
        }
    }
    if (!entry)
        return;
    // Our own jump must not end the key point it starts.
    posicionando_ = true;
    player_.setPosition(entry->start);
    posicionando_ = false;
    player_.play();
    pararCapitulo_ = false;
    // One key point at a time: a later choice replaces the end being watched.
    finCapitulo_ = entry->end;
}

void Recorrido::detener()
{
    Timer2_->stop();
    pararCapituloEnCurso(true);
    player_.pause();
    // Also when the player was not playing and so reports no change of state.
    restaurar();
}

void Recorrido::pararCapituloEnCurso(bool pause)
{
    pararCapitulo_ = true;
    if (!finCapitulo_)
        return;
    finCapitulo_.reset();
    if (pause)
        player_.pause();
    emit capituloTerminado();
}

void Recorrido::onPositionReported(double position)
{
    if (finCapitulo_ && position >= *finCapitulo_) {
        finCapitulo_.reset();
        player_.pause();
        emit capituloTerminado();
    }
}

void Recorrido::onUnavailable(const QString &reason)
{
    Timer2_->stop();
    finCapitulo_.reset();
    restaurar();
    emit narracionNoDisponible(
        QStringLiteral("No se puede reproducir la ayuda hablada del asistente.\n%1").arg(reason));
}

void Recorrido::MediaPlayer1_PlayStateChange(int /*oldState*/, int newState)
{
    if (newState == NarrationPlayer::Playing) {
        Timer2_->start();
        return;
    }
    Timer2_->stop();
    restaurar();
}

void Recorrido::MediaPlayer1_PositionChange(double /*oldPosition*/, double /*newPosition*/)
{
    // A jump the user makes with the seek bar ends a key point where it lands.
    if (!posicionando_)
        pararCapituloEnCurso(true);
}

void Recorrido::restaurar()
{
    for (TourControl c : kRestoreOrder)
        view_.setHighlighted(c, false);
}

void Recorrido::blink(std::initializer_list<TourControl> controls, bool inside)
{
    if (inside) {
        // Led by the first control: one tick highlighted, one tick normal.
        const bool on = !view_.highlighted(*controls.begin());
        for (TourControl c : controls)
            view_.setHighlighted(c, on);
        return;
    }
    bool any = false;
    for (TourControl c : controls)
        any = any || view_.highlighted(c);
    if (any)
        for (TourControl c : controls)
            view_.setHighlighted(c, false);
}

void Recorrido::Timer2_Timer()
{
    using C = TourControl;
    const int tab = view_.selectedTab();
    double t = player_.position();
    if (tab != 1 && t < kTabChange)
        view_.selectTab(1);
    else if (tab != 2 && t > kTabChange)
        view_.selectTab(2);

    t = player_.position();
    blink({C::Frame2}, within(t, 12.13, 30.57));
    t = player_.position();
    blink({C::Frame5, C::Option1_0, C::Option1_1}, within(t, 51.7584, 58.7597));
    t = player_.position();
    blink({C::Frame6}, within(t, 135.5, 166.1644));
    t = player_.position();
    blink({C::Frame1}, within(t, 31.48, 58.7597));
    t = player_.position();
    blink({C::Frame3}, within(t, 59.21, 109.54));
    t = player_.position();
    blink({C::Label8}, within(t, 42.4, 47.7627) || within(t, 95.0, 99.0));
    t = player_.position();
    blink({C::Label3}, within(t, 121.1683, 134.262));
    t = player_.position();
    blink({C::Label1}, within(t, 48.157, 50.1708));

    t = player_.position();
    if (within(t, 189.6146, 241.1132)) {
        if (within(t, 207.316, 241.1132)) {
            // From here the narration talks about the check box alone.
            view_.setHighlighted(C::Frame4, false);
            blink({C::Check1}, true);
        } else {
            blink({C::Frame4, C::Check1}, true);
        }
    } else {
        blink({C::Frame4, C::Check1}, false);
    }

    t = player_.position();
    blink({C::Modelo}, within(t, 260.0835, 409.13375));
    t = player_.position();
    blink({C::Archivo}, within(t, 252.319, 260.0835));
    t = player_.position();
    blink({C::CambiarLogo}, within(t, 241.9533, 248.7899));
}

} // namespace dalvora
