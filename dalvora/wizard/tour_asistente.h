#pragma once
// The spoken guide set into the wizard window: the narration player with its play,
// pause and stop buttons, volume and seek bar in the help panel, Toolbar2's button and
// menu, and the follow-up of the window's tabs, frames and buttons.

#include "dalvora/wizard/tour.h"

#include <QHash>
#include <QIcon>
#include <QObject>
#include <QPalette>
#include <memory>

class QSlider;
class QToolButton;
class QWidget;

namespace dalvora {

class Asistente;
class NarrationPlayer;

class VisitaAsistente : public QObject, public TourView {
    Q_OBJECT
public:
    // Builds the player's controls into the window's help panel and hands the player
    // the narration the window chose (its MediaPlayer1 file name). `player` empty: the
    // Qt Multimedia player, which opens sound only when the narration first plays.
    explicit VisitaAsistente(Asistente &window, std::unique_ptr<NarrationPlayer> player = {});
    ~VisitaAsistente() override;

    Recorrido &recorrido() { return *recorrido_; }
    NarrationPlayer &player() { return *player_; }

    // TourView
    int selectedTab() const override;
    void selectTab(int index) override;
    bool highlighted(TourControl control) const override;
    void setHighlighted(TourControl control, bool on) override;

    // The player's controls in the panel.
    QToolButton *botonPlay = nullptr;
    QToolButton *botonPausa = nullptr;
    QToolButton *botonStop = nullptr;
    QSlider *volumen = nullptr;
    QSlider *barra = nullptr;

private:
    void buildControls();
    void showPosition(double seconds);
    QWidget *widgetOf(TourControl control) const;

    Asistente &window_;
    std::unique_ptr<NarrationPlayer> player_;
    std::unique_ptr<Recorrido> recorrido_;
    QHash<int, bool> lit_;
    QHash<int, QPalette> normal_;
    QIcon archivoNormal_, modeloNormal_;
    bool moviendoBarra_ = false;
};

} // namespace dalvora
