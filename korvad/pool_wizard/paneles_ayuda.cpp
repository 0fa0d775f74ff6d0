/*
 * Provides help panels that float over wizard pages, their texts, the buttons that open them and
 * the object that ties these together. PanelesAyuda keeps pointers by index and turns clicks into
 * calls: an opening button raises and shows its panel, the close button hides it, and a click on
 * the panel or on a registered text raises it. Labels have no click signal, so their presses
 * arrive through an event filter. A panel has to go through pon, and a text through ponTexto,
 * before PanelesAyuda reacts to it.
 */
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
    // Without a filled background the controls of the page would show through between the lines of
    // text.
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
    // Placed by hand because a hidden widget gets its resize event when it is shown, not before.
    // It needs the width that setGeometry has set: 430 gives x = 406.
    Command2->move(width() - kBoton - 2, 2);
    hide();
}

QLabel *PanelAyuda::agregaTexto(const QString &texto, const QRect &geometria)
{
    auto *l = new QLabel(texto, this);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(geometria);
    // A label added later lies above the button and could take its clicks, so the button is
    // brought back to the top.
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

// The index is that of the text, not of the panel, which is why 5 appears though panels stop at 3.
// An unlisted index such as 4 gives an empty string.
QString textoAyuda(int indice)
{
    switch (indice) {
    case 0:
        return QStringLiteral(
            "--- Cada casilla marcada en la tabla de condiciones juega las apuestas que tienen ese número de "
            "VARIANTES, EQUIS o DOSES.\n\n"
            "--- En cada condición se pueden marcar las casillas que se quiera (ninguna, una o varias), pero "
            "al menos una condición debe tener alguna marcada.\n\n"
            "--- En la columna PARTIDOS EN SISTEMA se pueden marcar de 2 a 14 partidos, seguidos o no; los "
            "que "
            "no se marquen juegan directamente como FIJOS, DOBLES o TRIPLES.");
    case 1:
        return QStringLiteral("Los partidos que hay que pronosticar son los que fija para cada jornada el "
                              "organismo estatal de apuestas, en su mismo orden.");
    case 2:
        return QStringLiteral(
            "Los datos del anunciante son los de la entidad que se anuncia en el boleto: su razón social, "
            "dirección, localidad, código postal, provincia, teléfono y fax.\n\n"
            "Si marca la casilla NOP, los datos que escriba aquí no se tendrán en cuenta y se conservarán "
            "los que había al abrir el asistente, pero el logotipo elegido sí se aplicará.\n\n"
            "ATENCIÓN: las imágenes muy grandes o comprimidas (como las JPEG) ralentizan mucho la "
            "impresión. El mejor formato para las imágenes es el BMP.");
    case 3:
        return QStringLiteral("Marque una, dos o tres casillas de cada partido para un pronóstico sencillo, "
                              "doble o triple.");
    case 5:
        return QStringLiteral("Las combinaciones establecidas se pueden modificar. Para compartirlas, "
                              "seleccione el texto, pulse el botón derecho del ratón sobre él y use copiar y "
                              "pegar.");
    default:
        return QString();
    }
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

// The connection handles are used instead of the stored pointers, which may refer to widgets
// already destroyed; disconnecting an ended connection does nothing.
PanelesAyuda::~PanelesAyuda()
{
    // The buttons and panels belong to the pages, which may go first or after us.
    for (const QMetaObject::Connection &c : conexiones_)
        disconnect(c);
}

// The index isn't checked, so n must be 0 to 3, and panel can't be null because its Command2 is
// read here. Call it once for a given n: a second call replaces the pointers but leaves the
// earlier connections in place.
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
                // Returning true afterwards ends the press here; passed on, it could reach the
                // panel under the label and raise it a second time through pulsado.
                Label6_Click(indice);
                return true;
            }
    return QObject::eventFilter(watched, event);
}

void PanelesAyuda::alFrente(int n)
{
    // Raises the panel among the children of its page but doesn't show a hidden one, so opening
    // needs show as well.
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
    // Panel 1 holds texts 1 and 3, so the index can't simply be passed on: 3 would raise the wrong
    // panel and 5 would fall outside the array of four.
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
