#include "dalvora/wizard/tour_asistente.h"

#include "dalvora/wizard/Asistente.h"
#include "dalvora/wizard/narration_player.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <cmath>

namespace dalvora {

namespace {

// The highlight is the system's tooltip background, as it was on the old window.
QColor highlightColour()
{
    return QApplication::palette().color(QPalette::ToolTipBase);
}

// The highlight picture of a Toolbar1 button: its picture, framed, on the highlight colour.
QIcon highlightIcon(const QIcon &normal)
{
    QPixmap pm(16, 16);
    pm.fill(highlightColour());
    QPainter p(&pm);
    normal.paint(&p, pm.rect().adjusted(2, 2, -2, -2));
    p.setPen(QApplication::palette().color(QPalette::Highlight));
    p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    p.end();
    return QIcon(pm);
}

} // namespace

VisitaAsistente::VisitaAsistente(Asistente &window, std::unique_ptr<NarrationPlayer> player)
    : window_(window), player_(std::move(player))
{
    if (!player_)
        player_ = std::make_unique<QtNarrationPlayer>();
    if (QAction *a = window_.botonToolbar1(QStringLiteral("Archivo")))
        archivoNormal_ = a->icon();
    if (QAction *a = window_.botonToolbar1(QStringLiteral("Modelo")))
        modeloNormal_ = a->icon();

    recorrido_ = std::make_unique<Recorrido>(*player_, *this, window_.Timer2);
    buildControls();

    connect(window_.puntosClave, &QToolButton::clicked, this,
            [this] { recorrido_->Toolbar2_ButtonClick(QStringLiteral("PC")); });
    connect(window_.puntosClave->menu(), &QMenu::triggered, this,
            [this](QAction *a) { recorrido_->Toolbar2_ButtonMenuClick(a->data().toString()); });
    connect(recorrido_.get(), &Recorrido::narracionNoDisponible, this, [this](const QString &message) {
        // Said in the panel, beside the guide, without stopping the user's work.
        window_.Label26->setText(message.section(QLatin1Char('\n'), 0, 0));
        window_.Label26->setToolTip(message);
        window_.puntosClave->setEnabled(false);
        botonPlay->setEnabled(false);
    });

    const QString file = window_.MediaPlayer1.FileName();
    if (file.isEmpty() || !recorrido_->cargarNarracion(file))
        window_.puntosClave->setEnabled(false);
    botonPlay->setEnabled(window_.puntosClave->isEnabled());
}

VisitaAsistente::~VisitaAsistente()
{
    // The tour goes first: it stops the timer and the narration while the window's
    // controls are all still there.
    recorrido_->detener();
    recorrido_.reset();
}

void VisitaAsistente::buildControls()
{
    QWidget *panel = window_.ContextAyuda;
    auto boton = [&](QStyle::StandardPixmap icon, const QString &tip) {
        auto *b = new QToolButton(panel);
        b->setIcon(window_.style()->standardIcon(icon));
        b->setToolTip(tip);
        return b;
    };
    botonPlay = boton(QStyle::SP_MediaPlay, QStringLiteral("Play"));
    botonPausa = boton(QStyle::SP_MediaPause, QStringLiteral("Pausa"));
    botonStop = boton(QStyle::SP_MediaStop, QStringLiteral("Stop"));
    volumen = new QSlider(Qt::Horizontal, panel);
    volumen->setRange(0, 100);
    volumen->setValue(player_->volume());
    volumen->setToolTip(QStringLiteral("Volumen"));
    barra = new QSlider(Qt::Horizontal, panel);
    barra->setRange(0, 410);
    barra->setToolTip(QStringLiteral("Barra de selección directa"));

    // Each control right after its caption of Label27, in one row; the seek bar takes
    // what is left of the row.
    QWidget *const controls[] = {botonPlay, botonPausa, botonStop, volumen, barra};
    const int rowEnd = panel->width() - 12;
    int x = window_.Label27[0]->x();
    for (int i = 0; i < 5; ++i) {
        QLabel *caption = window_.Label27[i];
        const QRect r = caption->geometry();
        const int textWidth = caption->sizeHint().width();
        caption->setGeometry(x, r.y(), textWidth, r.height());
        x += textWidth + 4;
        const int w = i < 3 ? r.height() + 8 : i == 3 ? 70 : qMax(60, rowEnd - x);
        controls[i]->setGeometry(x, r.y() - 3, w, r.height() + 6);
        controls[i]->show();
        x += w + 12;
    }

    connect(botonPlay, &QToolButton::clicked, this, [this] { player_->play(); });
    connect(botonPausa, &QToolButton::clicked, this, [this] { player_->pause(); });
    connect(botonStop, &QToolButton::clicked, this, [this] { player_->stop(); });
    connect(volumen, &QSlider::valueChanged, this, [this](int v) { player_->setVolume(v); });
    connect(barra, &QSlider::sliderPressed, this, [this] { moviendoBarra_ = true; });
    connect(barra, &QSlider::sliderReleased, this, [this] {
        moviendoBarra_ = false;
        player_->setPosition(barra->value());
    });
    connect(barra, &QSlider::actionTriggered, this, [this](int action) {
        // Clicks on the groove jump at once; drags jump when released.
        if (action != QAbstractSlider::SliderMove && !moviendoBarra_)
            player_->setPosition(barra->sliderPosition());
    });
    connect(player_.get(), &NarrationPlayer::positionReported, this, &VisitaAsistente::showPosition);
    connect(player_.get(), &NarrationPlayer::positionJumped, this,
            [this](double, double to) { showPosition(to); });
}

void VisitaAsistente::showPosition(double seconds)
{
    if (moviendoBarra_)
        return;
    const QSignalBlocker quiet(barra);
    const double d = player_->duration();
    if (d > 0 && barra->maximum() != int(std::ceil(d)))
        barra->setMaximum(int(std::ceil(d)));
    barra->setValue(int(seconds));
}

int VisitaAsistente::selectedTab() const
{
    return window_.TabStrip1->currentIndex() + 1;
}

void VisitaAsistente::selectTab(int index)
{
    // Selecting the tab runs the window's tab change, as a click does.
    window_.TabStrip1->setCurrentIndex(index - 1);
    window_.vt1[index - 1]->update();
}

QWidget *VisitaAsistente::widgetOf(TourControl control) const
{
    switch (control) {
    case TourControl::Frame1:
        return window_.Frame1;
    case TourControl::Frame2:
        return window_.Frame2;
    case TourControl::Frame3:
        return window_.Frame3;
    case TourControl::Frame4:
        return window_.Frame4;
    case TourControl::Frame5:
        return window_.Frame5;
    case TourControl::Frame6:
        return window_.Frame6;
    case TourControl::Option1_0:
        return window_.Option1[0];
    case TourControl::Option1_1:
        return window_.Option1[1];
    case TourControl::Check1:
        return window_.Check1;
    case TourControl::CambiarLogo:
        return window_.CambiarLogo;
    case TourControl::Label1:
        return window_.Label1;
    case TourControl::Label3:
        return window_.Label3;
    case TourControl::Label8:
        return window_.Label8;
    case TourControl::Archivo:
    case TourControl::Modelo:
        return nullptr;
    }
    return nullptr;
}

bool VisitaAsistente::highlighted(TourControl control) const
{
    return lit_.value(int(control), false);
}

void VisitaAsistente::setHighlighted(TourControl control, bool on)
{
    if (highlighted(control) == on)
        return;
    lit_[int(control)] = on;
    if (control == TourControl::Archivo || control == TourControl::Modelo) {
        const bool archivo = control == TourControl::Archivo;
        QAction *a = window_.botonToolbar1(archivo ? QStringLiteral("Archivo") : QStringLiteral("Modelo"));
        const QIcon &normal = archivo ? archivoNormal_ : modeloNormal_;
        if (a)
            a->setIcon(on ? highlightIcon(normal) : normal);
        return;
    }
    QWidget *w = widgetOf(control);
    if (!w)
        return;
    if (!on) {
        w->setPalette(normal_.value(int(control), w->palette()));
        w->setAutoFillBackground(false);
        return;
    }
    if (!normal_.contains(int(control)))
        normal_.insert(int(control), w->palette());
    QPalette p = w->palette();
    p.setColor(QPalette::Window, highlightColour());
    p.setColor(QPalette::Button, highlightColour());
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace dalvora
