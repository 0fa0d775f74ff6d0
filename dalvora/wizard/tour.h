#pragma once
// The wizard's spoken guide: a recorded narration plays in the help panel and, while
// it plays, the wizard follows it, bringing forward the tab it talks about and making
// the frame, label or button it explains blink. The key points of the recording
// (its drop-down menu) play one stretch each and pause at its end.
//
// The tour knows the window only through TourView and the player only through
// NarrationPlayer, so the wizard, a test or another player can stand behind either.
// Nothing here waits in a loop: the end of a key point is noticed from the player's
// own position reports.

#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <optional>

namespace dalvora {

// What the tour needs of an audio player. Positions are seconds from the start of
// the recording.
class NarrationPlayer : public QObject {
    Q_OBJECT
public:
    // Play states as the tour reads them.
    enum State { Stopped = 0, Paused = 1, Playing = 2 };

    using QObject::QObject;

    // Gives the player a file; fileName() reads back empty when the file cannot be used.
    virtual void setFileName(const QString &path) = 0;
    virtual QString fileName() const = 0;

    virtual double position() const = 0;
    // A jump: positionJumped is emitted before this returns.
    virtual void setPosition(double seconds) = 0;
    virtual double duration() const = 0;

    // Starts or resumes from the current position.
    virtual void play() = 0;
    // Stops playing and keeps the position.
    virtual void pause() = 0;
    // Stops playing and goes back to the beginning.
    virtual void stop() = 0;
    virtual State playState() const = 0;

    // 0 (silent) .. 100.
    virtual void setVolume(int volume) = 0;
    virtual int volume() const = 0;

signals:
    void playStateChanged(int oldState, int newState);
    // A jump of the position, whoever made it (not the progress of playing).
    void positionJumped(double oldPosition, double newPosition);
    // The position while playing, several times a second.
    void positionReported(double position);
    // The recording cannot be played here (no decoder, a broken file, no output that
    // makes progress); the player has stopped. `reason` is for the user, in Spanish.
    void unavailable(const QString &reason);
};

// The controls of the wizard that the tour makes blink.
enum class TourControl {
    Frame1,
    Frame2,
    Frame3,
    Frame4,
    Frame5,
    Frame6,
    Option1_0,
    Option1_1,
    Check1,
    CambiarLogo,
    Label1,
    Label3,
    Label8,
    // Toolbar1's buttons: highlighted means showing the highlight picture.
    Archivo,
    Modelo,
};

// What the tour needs of the wizard window.
class TourView {
public:
    virtual ~TourView() = default;
    // TabStrip1's selected tab: 1 "Datos económicos", 2 "Datos publicitarios".
    virtual int selectedTab() const = 0;
    // Selects the tab (which shows its page, as the user's click does) and repaints the page.
    virtual void selectTab(int index) = 0;
    // Whether the control shows the highlight (tooltip background, or picture 7 on a
    // Toolbar1 button) instead of its normal look.
    virtual bool highlighted(TourControl control) const = 0;
    virtual void setHighlighted(TourControl control, bool on) = 0;
};

// One entry of Toolbar2's drop-down menu. An entry with an empty key is the empty line
// of the menu and plays nothing.
struct PuntoClave {
    const char *text; // UTF-8
    const char *key;
    double start;
    double end;
};

class Recorrido : public QObject {
    Q_OBJECT
public:
    static constexpr int kTimerInterval = 500; // ms
    // Below this position the narration talks about tab 1, above it about tab 2.
    static constexpr double kTabChange = 167.7373;

    // The menu entries, in menu order.
    static const std::array<PuntoClave, 11> &puntosClave();

    // Neither `player` nor `view` is owned; both outlive the tour. `timer`, when given,
    // is the window's own Timer2 (it must outlive the tour too); else the tour has one.
    Recorrido(NarrationPlayer &player, TourView &view, QTimer *timer = nullptr, QObject *parent = nullptr);
    ~Recorrido() override;

    // Gives the player the narration; false when it reads back no file name (the
    // window then disables the "PC" button).
    bool cargarNarracion(const QString &path);

    // A press on Toolbar2's button: with key "PC", the narration from the beginning.
    void Toolbar2_ButtonClick(const QString &key);
    // A choice in Toolbar2's menu: the key point with this key.
    void Toolbar2_ButtonMenuClick(const QString &key);
    // Before the wizard applies or cancels, or closes: timer off, any key point ended,
    // the narration paused, every control back to normal.
    void detener();

    // One follow-up step at the player's current position (run by Timer2).
    void Timer2_Timer();
    // Every control the follow-up may have changed back to normal.
    void restaurar();

    QTimer &Timer2() { return *Timer2_; }
    bool pararCapitulo() const { return pararCapitulo_; }
    bool posicionando() const { return posicionando_; }
    // The end of the key point being played, if any.
    std::optional<double> finCapitulo() const { return finCapitulo_; }

signals:
    // The narration cannot be played; `message` is for the user.
    void narracionNoDisponible(const QString &message);
    // A key point reached its end or was ended.
    void capituloTerminado();

private:
    void MediaPlayer1_PlayStateChange(int oldState, int newState);
    void MediaPlayer1_PositionChange(double oldPosition, double newPosition);
    void onPositionReported(double position);
    void onUnavailable(const QString &reason);
    // Raises pararCapitulo; a key point in progress ends, paused when `pause`.
    void pararCapituloEnCurso(bool pause);

    void blink(std::initializer_list<TourControl> controls, bool inside);

    NarrationPlayer &player_;
    TourView &view_;
    QTimer ownTimer_;
    QTimer *Timer2_;
    bool pararCapitulo_ = false;
    bool posicionando_ = false;
    std::optional<double> finCapitulo_;
};

} // namespace dalvora
