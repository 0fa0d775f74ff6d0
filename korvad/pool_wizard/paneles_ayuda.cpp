#include "korvad/pool_wizard/paneles_ayuda.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>

namespace korvad {

namespace {
constexpr int kBoton = 22;
} // namespace

PanelAyuda::PanelAyuda(QWidget *pagina, const QRect &geometria) : QFrame(pagina)
{
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 255, 225)); // the tooltip's pale yellow
    setPalette(p);
    setGeometry(geometria);
    Command2 = new QToolButton(this);
    Command2->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    Command2->setAutoRaise(true);
    Command2->setToolTip(QStringLiteral("Cerrar"));
    Command2->resize(kBoton, kBoton);
    Command2->move(width() - kBoton - 2, 2);
    hide();
}

QLabel *PanelAyuda::agregaTexto(const QString &texto, const QRect &geometria)
{
    auto *l = new QLabel(texto, this);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(geometria);
    Command2->raise();
    return l;
}

void PanelAyuda::mousePressEvent(QMouseEvent *event)
{
    QFrame::mousePressEvent(event);
    emit pulsado();
}

void PanelAyuda::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    Command2->move(width() - kBoton - 2, 2);
}

QToolButton *botonAyuda(QWidget *pagina, const QPoint &posicion)
{
    auto *b = new QToolButton(pagina);
    b->setIcon(b->style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    b->setIconSize(QSize(16, 16));
    b->setToolTip(QStringLiteral("Ayuda"));
    b->setGeometry(QRect(posicion, QSize(kBoton + 2, kBoton + 2)));
    return b;
}

PanelesAyuda::PanelesAyuda(QObject *parent) : QObject(parent) {}

PanelesAyuda::~PanelesAyuda()
{
    // The buttons and panels belong to the pages, which may go first or after us.
    for (const QMetaObject::Connection &c : conexiones_)
        disconnect(c);
}

void PanelesAyuda::pon(int n, QToolButton *boton, PanelAyuda *panel)
{
    Command1[std::size_t(n)] = boton;
    Picture1[std::size_t(n)] = panel;
    conexiones_ << connect(boton, &QToolButton::clicked, this, [this, n] { Command1_Click(n); });
    conexiones_ << connect(panel->Command2, &QToolButton::clicked, this, [this, n] { Command2_Click(n); });
    conexiones_ << connect(panel, &PanelAyuda::pulsado, this, [this, n] { Picture1_Click(n); });
}

void PanelesAyuda::ponTexto(int indice, QLabel *label)
{
    Label6[indice] = label;
    label->installEventFilter(this);
}

bool PanelesAyuda::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        for (const auto &[indice, label] : Label6)
            if (label == watched) {
                Label6_Click(indice);
                return true;
            }
    return QObject::eventFilter(watched, event);
}

void PanelesAyuda::alFrente(int n)
{
    if (PanelAyuda *p = Picture1[std::size_t(n)])
        p->raise();
}

void PanelesAyuda::Command1_Click(int Index)
{
    if (Index < 0 || Index > 3 || !Picture1[std::size_t(Index)])
        return;
    alFrente(Index);
    Picture1[std::size_t(Index)]->show();
}

void PanelesAyuda::Command2_Click(int Index)
{
    if (Index >= 0 && Index <= 3 && Picture1[std::size_t(Index)])
        Picture1[std::size_t(Index)]->hide();
}

void PanelesAyuda::Label6_Click(int Index)
{
    switch (Index) {
    case 0:
    case 1:
    case 2:
        alFrente(Index);
        break;
    case 3:
        alFrente(1);
        break;
    case 5:
        alFrente(3);
        break;
    default:
        break;
    }
}

void PanelesAyuda::Picture1_Click(int Index)
{
    if (Index >= 0 && Index <= 3)
        alFrente(Index);
}

} // namespace korvad
