// The mouse on Korvad's design surface: the rubber band and the line tool over the
// free surface, the add-to-group clicks, the right-button drag of one box inside the
// drag limits, and the right-button drags of the logo, the game pictures and the six
// pools picture boxes, which have no limits. The pressed box comes to the front.
//
// Any release of a button ends the hold of a box, wherever it happens: a hold left
// standing after a release off the box would leave the band and the pictures deaf to
// the mouse until the next release on a box.

#include "korvad/korvad_app.h"
#include "korvad/window/frmMain.h"
#include "participation/window/error_trap.h"
#include "platform/units.h"

#include <QLabel>
#include <QMouseEvent>

namespace korvad {

namespace {

using platform::units::cmToPixelsRounded;
using platform::units::twipsToCmF;

// Stands in CajaArrastrada for "no box held", so a box whose index were 100 could not be told from
// an empty hold. Any other value is used directly as an index into RichTextBox2.
constexpr int NoBox = 100;

// A picture box is a plain widget: its geometry in centimetres from its pixels.
float leftCm(const QWidget &w)
{
    return twipsToCmF(w.x() * platform::units::TwipsPerPixel);
}

float topCm(const QWidget &w)
{
    return twipsToCmF(w.y() * platform::units::TwipsPerPixel);
}

// Names the situation for errors on pressing and also for those on releasing, since Form_MouseUp
// closes the band under it.
const QString kPress = QStringLiteral("..¿Cuando? En plena ejecución, al pulsar el ratón.");
const QString kMove = QStringLiteral("..¿Cuando? En plena ejecución, al mover el ratón por la pantalla.");

struct PictureBoxText {
    const char *name;
    const char *situation;
};

// PictureBox_MouseMove looks a widget up here by its object name. A name that differs from the
// widget's leaves that picture box impossible to drag, with no error shown.
const PictureBoxText kPictureBoxes[] = {
    {"MATRIZ_AP", "..¿Cuando? En plena ejecución, al mover el ratón por la imagen de apuestas en matriz."},
    {"Matriz_Plq", "..¿Cuando? En plena ejecución, al mover el ratón por la imagen PLQ en matriz."},
    {"Boleto_Plq", "..¿Cuando? En plena ejecución, al mover el ratón por la imagen PLQ en boleto."},
    {"MATRIZ_RES", "..¿Cuando? En plena ejecución, al mover el ratón por la imagen condiciones en matriz."},
    {"BOLETO_AP", "..¿Cuando? En plena ejecución, al mover el ratón por la imagen de apuestas en boleto."},
    {"BOLETO_RES",
     "..¿Cuando? En plena ejecución, al mover el ratón por la imagen de condiciones en boleto."},
};

} // namespace

// The key in the shapes is 4, not the 3 of the name. It is the same shape that slipOutline() gives
// read-only, and its Top is what the print code passes on in twips.
participation::ShapeObject &frmMain::Shape3()
{
    return shapes.at(4);
}

participation::ShapeObject &frmMain::Shape5()
{
    return shapes.at(7);
}

participation::LineObject &frmMain::Line1()
{
    return lines.at(2);
}

const participation::ShapeObject &frmMain::slipOutline() const
{
    return shapes.at(4);
}

void frmMain::buildSurface()
{
    buildToolbar();
    connectSurface();
    connectSlipEditing();
    buildMenus();
}

// The client area, the three images and the six picture boxes must exist before this runs, because
// it dereferences them all.
void frmMain::connectSurface()
{
    makeBandOverlay(*client_);
    connectSurfaceMouse(*client_);
    for (QWidget *w : std::initializer_list<QWidget *>{Image1, Image2, Image3, MATRIZ_AP, Matriz_Plq,
                                                       Boleto_Plq, MATRIZ_RES, BOLETO_AP, BOLETO_RES}) {
        // Without tracking, Qt sends move events only while a button is down. The filter brings
        // the mouse events of these widgets to eventFilter().
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

// ---- The free surface (its events come through SlipWindow::connectSurfaceMouse) ------

void frmMain::Form_MouseDown(int Button, int Shift, float X, float Y)
{
    Q_UNUSED(Shift);
    if (Button != 1)
        return;
    // With the line tool on, a left press starts a line and never a rubber band.
    if (datos.dibujar) {
        trapStep(kPress, [&] {
            // The surface shows the pointer's own figures; the document takes them in
            // the window's centimetres.
            participation::LineObject &l = Line1();
            // Both ends start at the pressed point, so the line has no length until the pointer
            // moves.
            l.X1 = l.X2 = X;
            l.Y1 = l.Y2 = Y;
            setLine1Cm({enVentana(l.X1), enVentana(l.Y1), enVentana(l.X2), enVentana(l.Y2)});
            // Set last: if an earlier assignment fails and the user passes over it, Form_MouseMove
            // has no half-started line to stretch.
            datos.hazlinea = true;
            datos.modifica = true;
        });
        return;
    }
    // Form_MouseUp closes the band only when this flag is set, so it goes up before the band
    // starts.
    if (!trapStep(kPress, [&] { datos.SELECCIONA = true; }))
        return;
    // While pulsada is on, the marked group survives a new band; otherwise the press on the free
    // surface empties it first. Cancelling here starts no band.
    if (!datos.pulsada && !trapStep(kPress, [&] { clearGroup(); }))
        return;
    trapStep(kPress, [&] { startBand(X, Y); });
}

void frmMain::Form_MouseMove(int Button, int Shift, float X, float Y)
{
    Q_UNUSED(Shift);
    if (datos.hazlinea && datos.dibujar) {
        trapStep(kMove, [&] {
            Line1().X2 = X;
            Line1().Y2 = Y;
            // The line is read back so that its first end stays as the press converted it; only
            // the second end follows the pointer.
            LineaCm l = Line1Cm();
            l.X2 = enVentana(X);
            l.Y2 = enVentana(Y);
            setLine1Cm(l);
        });
        return;
    }
    // The position is shown with or without a button down, but not while a line is being drawn,
    // which has already returned.
    if (!trapStep(kMove, [&] { showReadout(positionReadout(X, Y), std::nullopt); }))
        return;
    // The right-button drag of a box when the surface, not the box, reports the move. X and Y are
    // then surface positions, so the new corner is the pointer less the grip: pointer at 12, grip
    // 1.5, Left 10.5.
    if (Button == 2 && CajaArrastrada != NoBox) {
        trapStep(kMove, [&] {
            datos.modifica = true;
            participation::SlipBox &box = *RichTextBox2.at(std::size_t(CajaArrastrada));
            box.setLeft(X - AgarreCajaX);
            box.setTop(Y - AgarreCajaY);
        });
        return;
    }
    if (Button == 1 && CajaArrastrada == NoBox)
        trapStep(kMove, [&] { followBand(X, Y); });
}

void frmMain::Form_MouseUp(int Button, int Shift, float X, float Y)
{
    Q_UNUSED(Button);
    Q_UNUSED(Shift);
    // The line keeps the end its last move gave it; the release point is not used.
    if (datos.dibujar && datos.hazlinea) {
        datos.hazlinea = false;
    } else if (CajaArrastrada == NoBox && datos.SELECCIONA) {
        trapStep(kPress, [&] {
            datos.SELECCIONA = false;
            closeBand(X, Y);
        });
    }
    // Outside the trap, so the hold ends even when the user cancels an error in closing the band.
    // It must also come after the test above, which needs to know whether a box was held.
    CajaArrastrada = NoBox;
}

// ---- The boxes ------------------------------------------------------------------------

void frmMain::RichTextBox2_MouseDown(int Index, int Button, int Shift, float X, float Y)
{
    Q_UNUSED(Shift);
    const QString situation = QStringLiteral("..¿Cuando? En plena ejecución, al pulsar la caja de texto nº") +
                              participation::displayNumber(Index) + QStringLiteral(".");
    participation::SlipBox &box = *RichTextBox2.at(std::size_t(Index));
    // Any button takes the hold, though only the right one drags. While it lasts, dragObject() and
    // the band's following do nothing.
    if (!trapStep(situation, [&] { CajaArrastrada = Index; }))
        return;
    if (!trapStep(situation, [&] {
            box.raise();
            ordenaCapas();
        }))
        return;
    if (!trapStep(situation, [&] {
            // The grip, turned from twips to centimetres, is kept twice. Presses on the pictures
            // overwrite AgarreX and AgarreY; the second pair serves the drag that the surface
            // reports.
            AgarreX = AgarreCajaX = twipsToCmF(X);
            AgarreY = AgarreCajaY = twipsToCmF(Y);
        }))
        return;
    // The left button marks or unmarks the box for the group, and only while pulsada is on.
    if (Button == 1 && datos.pulsada)
        trapStep(situation, [&] { toggleMark(box); });
}

void frmMain::RichTextBox2_MouseMove(int Index, int Button, int Shift, float X, float Y)
{
    Q_UNUSED(Shift);
    if (Button != 2 || CajaArrastrada != Index)
        return;
    const QString situation =
        QStringLiteral("..¿Cuando? En plena ejecución, al mover el cursor por la caja de texto nº") +
        participation::displayNumber(Index) + QStringLiteral(".");
    participation::SlipBox &box = *RichTextBox2.at(std::size_t(Index));
    const float px = twipsToCmF(X);
    const float py = twipsToCmF(Y);
    // Set before the limits are tested, so a drag that they refuse still marks the design as
    // changed.
    if (!trapStep(situation, [&] { datos.modifica = true; }))
        return;
    // Each axis on its own: a box held at one limit still slides along it.
    if (!trapStep(situation, [&] {
            // X is measured from the box itself, so the pointer's distance from the grip is the
            // step to add: Left 10, grip 2, pointer 2.5 gives 10.5. A place that touches or passes
            // a limit is refused, not trimmed: with a right limit of 20 and a width of 5, L = 15
            // fails, and the box stays where it was.
            const float L = box.Left() + px - AgarreX;
            if (L > LimiteIzquierdo && L + box.Width() < LimiteDerecho)
                box.setLeft(L);
        }))
        return;
    trapStep(situation, [&] {
        const float T = box.Top() + py - AgarreY;
        if (T > LimiteSuperior && T + box.Height() < LimiteInferior)
            box.setTop(T);
    });
}

void frmMain::RichTextBox2_MouseUp(int Index, int Button, int Shift, float X, float Y)
{
    Q_UNUSED(Index);
    Q_UNUSED(Button);
    Q_UNUSED(Shift);
    Q_UNUSED(X);
    Q_UNUSED(Y);
    CajaArrastrada = NoBox;
}

// ---- The pictures and picture boxes -----------------------------------------------------

bool frmMain::eventFilter(QObject *watched, QEvent *e)
{
    const std::optional<PictureMouse> mouse = pictureMouse(*e);
    if (!mouse)
        return QWidget::eventFilter(watched, e);
    const auto [t, x, y, shift, pressed, held] = *mouse;
    // A release over a picture ends the hold of a box too, and goes no further.
    if (t == QEvent::MouseButtonRelease) {
        CajaArrastrada = NoBox;
        return true;
    }
    const bool press = t == QEvent::MouseButtonPress;
    // The three images come first because they are widgets as well, and the general cast at the
    // end would take them for picture boxes. A press hands on the button that went down, a move
    // the buttons held.
    if (watched == Image1) {
        press ? Image1_MouseDown(0, pressed, shift, x, y) : Image1_MouseMove(0, held, shift, x, y);
    } else if (watched == Image2) {
        press ? Image2_MouseDown(pressed, shift, x, y) : Image2_MouseMove(held, shift, x, y);
    } else if (watched == Image3) {
        press ? Image3_MouseDown(pressed, shift, x, y) : Image3_MouseMove(held, shift, x, y);
    } else if (auto *w = qobject_cast<QWidget *>(watched)) {
        press ? PictureBox_MouseDown(w, pressed, shift, x, y) : PictureBox_MouseMove(w, held, shift, x, y);
    }
    // A double click is an event of its own and still reaches the picture.
    return true;
}

// Moves a picture by the pointer's distance from the grip that the press stored, so a press
// handler must have run first. Cancelling an error skips the steps that follow.
void frmMain::dragObject(QWidget &object, int Button, float X, float Y, const QString &situation, bool isLogo)
{
    if (Button != 2 || CajaArrastrada != NoBox)
        return;
    const float px = twipsToCmF(X);
    const float py = twipsToCmF(Y);
    if (!trapStep(situation, [&] {
            // Objects placed in centimetres move in that unit. A plain widget has only whole
            // pixels; since each move starts from its real position, the rounding does not build
            // up along the drag.
            if (auto *placed = dynamic_cast<participation::SlipPlaced *>(&object)) {
                moveTo(*placed, placed->Left() + px - AgarreX, placed->Top() + py - AgarreY);
            } else {
                const double left = double(leftCm(object) + px - AgarreX);
                const double top = double(topCm(object) + py - AgarreY);
                object.move(cmToPixelsRounded(left), cmToPixelsRounded(top));
            }
        }))
        return;
    // representa() centres the logo on LEF and the frame's width, so without this the next
    // proportional fit would put it back around its old place.
    if (isLogo && !trapStep(situation, [&] { datos.LEF = Image1->Left(); }))
        return;
    trapStep(situation, [&] { datos.modifica = true; });
}

void frmMain::Image1_MouseDown(int Index, int Button, int Shift, float X, float Y)
{
    Q_UNUSED(Index);
    Q_UNUSED(Button);
    Q_UNUSED(Shift);
    // Not trapped and not limited to the right button: a plain click on an image already marks the
    // design as changed, and closing will then ask about saving.
    AgarreX = twipsToCmF(X);
    AgarreY = twipsToCmF(Y);
    datos.modifica = true;
}

void frmMain::Image1_MouseMove(int Index, int Button, int Shift, float X, float Y)
{
    Q_UNUSED(Index);
    Q_UNUSED(Shift);
    // Whichever element reported it, the logo moves.
    dragObject(*Image1, Button, X, Y,
               QStringLiteral("..¿Cuando? En plena ejecución, al mover el ratón por la imagen."), true);
}

void frmMain::Image2_MouseDown(int Button, int Shift, float X, float Y)
{
    // One grip serves all the pictures, since a single one is dragged at a time; the logo's
    // handler stores it for this image too.
    Image1_MouseDown(0, Button, Shift, X, Y);
}

void frmMain::Image2_MouseMove(int Button, int Shift, float X, float Y)
{
    Q_UNUSED(Shift);
    dragObject(
        *Image2, Button, X, Y,
        QStringLiteral("..¿Cuando? En plena ejecución, al mover el ratón por la imagen DE CABECERA ABATIDA."),
        false);
}

void frmMain::Image3_MouseDown(int Button, int Shift, float X, float Y)
{
    Image1_MouseDown(0, Button, Shift, X, Y);
}

void frmMain::Image3_MouseMove(int Button, int Shift, float X, float Y)
{
    Q_UNUSED(Shift);
    dragObject(
        *Image3, Button, X, Y,
        QStringLiteral("..¿Cuando? En plena ejecución, al mover el ratón por la imagen DE MATRIZ VERTICAL."),
        false);
}

void frmMain::PictureBox_MouseDown(QWidget *box, int Button, int Shift, float X, float Y)
{
    Q_UNUSED(box);
    Q_UNUSED(Shift);
    // Unlike the three images, a picture box ignores other buttons: they neither move the grip nor
    // mark a change.
    if (Button != 2)
        return;
    AgarreX = twipsToCmF(X);
    AgarreY = twipsToCmF(Y);
    datos.modifica = true;
}

void frmMain::PictureBox_MouseMove(QWidget *box, int Button, int Shift, float X, float Y)
{
    Q_UNUSED(Shift);
    // The names in the table differ, so at most one entry matches and the box moves once per
    // event. The situations carry accents and need fromUtf8; the names are plain ASCII.
    for (const PictureBoxText &p : kPictureBoxes)
        if (box->objectName() == QLatin1String(p.name))
            dragObject(*box, Button, X, Y, QString::fromUtf8(p.situation), false);
}

} // namespace korvad
