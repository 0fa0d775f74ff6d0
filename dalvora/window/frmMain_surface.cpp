// The mouse on the design surface: the rubber band and the line tool over the free
// surface, the group of boxes and its drag with the right button, the drag of the two
// participation pictures, and the position readout in Label4.
//
// A drag ends at the release of the button wherever it happens: the pressed box keeps
// the mouse until then (so the release outside the window reaches it too), and a
// release reported to the surface or a picture ends it as well, so a drag is never
// left standing after the button came up.

#include "dalvora/dalvora_app.h"
#include "dalvora/window/frmMain.h"
#include "participation/window/error_trap.h"
#include "platform/number_format.h"
#include "platform/regional.h"
#include "platform/units.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolBar>

namespace dalvora {

using namespace participation; // the core DalvoraV4 is written over

namespace {

// The value of CajaAgarrada when no box is being dragged. It must stay outside the box indexes, 0
// to 13, since any other value is used to look up a box.
constexpr std::int16_t NoBox = 100;

} // namespace

// Needs the boxes and pictures of buildSlip to exist, as well as client_ and Picture1. The toolbar
// is built before its geometry is read for the drawing area.
void frmMain::setUpSurface()
{
    // Grip and cursor offsets in centimetres. Slot 0 serves the box drags and also picture 0; slot
    // 1 serves picture 1. Each press that starts a drag writes its slot anew.
    AgarreX.assign(3, 0.0f);
    AgarreY.assign(3, 0.0f);
    CursorX.assign(3, 0.0f);
    CursorY.assign(3, 0.0f);
    makeBandOverlay(*client_);
    buildToolbar();
    // What a box's text runs past its frame shows on the slip surface alone, between the
    // two tool strips: never over them, the status line or the footer.
    const QRect slipSurface(QPoint(-(1 << 20), tbToolBar->geometry().bottom() + 1),
                            QPoint(1 << 20, Picture1->geometry().top() - 1));
    // QRect includes both corner points, hence the +1 and -1 above: with a toolbar whose last row
    // is 39 and a footer starting at 500, boxes may draw on rows 40 to 499. The width of 2^20
    // either way sets no practical limit.
    for (SlipBox *box : RichTextBox2)
        box->setDrawingArea(slipSurface);
    connectSurface();
    connectSlipEditing();
}

// Mouse input arrives by separate routes: the free surface through connectSurfaceMouse, a box's
// release through its signal, and the four visible pictures through eventFilter.
void frmMain::connectSurface()
{
    connectSurfaceMouse(*client_);
    for (SlipBox *box : RichTextBox2) {
        const int i = box->Index();
        connect(box, &platform::RichTextBox::MouseUp, this, [this, i] { RichTextBox2_Click(i); });
    }
    for (QWidget *img : {static_cast<QWidget *>(Image1[0]), static_cast<QWidget *>(Image1[1]),
                         static_cast<QWidget *>(Image2), static_cast<QWidget *>(Image3)}) {
        // Without tracking, Qt reports moves only while a button is down, and the position readout
        // must follow a bare pointer too.
        img->setMouseTracking(true);
        img->installEventFilter(this);
    }
}

// ---- The free surface (its events come through SlipWindow::connectSurfaceMouse) ------

void frmMain::Form_MouseDown(int Button, int Shift, float X, float Y)
{
    Q_UNUSED(Shift);
    const QString situation = QStringLiteral("..¿Cuando? En plena ejecución, al pulsar el ratón.");
    if (Button != 1)
        return;
    if (datos.dibujar) {
        trapError(app_, situation, [&] {
            // The line starts with no length at the pressed point; Form_MouseMove then pulls its
            // second end along while hazlinea is set.
            setLine1Cm({X, Y, X, Y});
            datos.hazlinea = true;
            datos.modifica = true;
        });
    }
    // Empties the drag list whether or not the marks stay on the boxes; the next right press on a
    // box rebuilds it from their borders.
    trapError(app_, situation, [&] {
        NumGrupo = 0;
        Grupo.clear();
    });
    trapError(app_, situation, [&] { datos.SELECCIONA = true; });
    // pulsada works like a held Shift key here, so the boxes already marked are kept while the new
    // band is drawn.
    if (!datos.pulsada)
        trapError(app_, situation, [&] { clearGroup(); });
    trapError(app_, situation, [&] { startBand(X, Y); });
}

// Coordinates arrive in centimetres of the surface. One move can extend the line, refresh the
// readout and then either drag the held box or stretch the band.
void frmMain::Form_MouseMove(int Button, int Shift, float X, float Y)
{
    Q_UNUSED(Shift);
    const QString situation =
        QStringLiteral("..¿Cuando? En plena ejecución, al mover el ratón por la pantalla.");
    if (datos.hazlinea && datos.dibujar) {
        trapError(app_, situation, [&] {
            LineaCm l = Line1Cm();
            l.X2 = X;
            l.Y2 = Y;
            setLine1Cm(l);
        });
    }
    // Back to centimetres, the scale the window keeps outside a print run, before the readout is
    // made.
    trapError(app_, situation, [&] { ScaleMode = 7; });
    trapError(app_, situation, [&] { showReadout(positionReadout(X, Y), std::nullopt); });
    if (Button == 2 && CajaAgarrada != NoBox) {
        trapError(app_, situation, [&] {
            CursorX[0] = X;
            CursorY[0] = Y;
            datos.modifica = true;
            // The pointer less the grip gives the box's new corner: pointer at 10.0 and grip 0.5
            // put the left edge at 9.5.
            dragGroupTo(X - AgarreX[0], Y - AgarreY[0]);
        });
    }
    // The band follows only while no box is held, so a drag and a band cannot both react to the
    // same move.
    if (Button == 1 && CajaAgarrada == NoBox) {
        trapError(app_, situation, [&] { followBand(X, Y); });
    }
}

void frmMain::Form_MouseUp(int Button, int Shift, float X, float Y)
{
    Q_UNUSED(Shift);
    const QString situation = QStringLiteral("..¿Cuando? En plena ejecución, al pulsar el ratón.");
    if (datos.dibujar && datos.hazlinea)
        trapError(app_, situation, [&] { datos.hazlinea = false; });
    // A box drag whose button came up over the surface ends here.
    if (Button == 2 && CajaAgarrada != NoBox) {
        // Returns before the band is considered, so the release that ends a box drag does not also
        // close a selection.
        endDrag();
        return;
    }
    if (CajaAgarrada == NoBox && datos.SELECCIONA) {
        trapError(app_, situation, [&] {
            // Cleared before closeBand, so that a failure there does not leave the selection
            // standing open.
            datos.SELECCIONA = false;
            closeBand(X, Y);
        });
    }
}

// Moves the grabbed box to (left, top) and the rest of the drag list with it.
void frmMain::dragGroupTo(float left, float top)
{
    SlipBox &grabbed = *RichTextBox2.at(CajaAgarrada);
    // The grabbed box moves first because the others are placed from its new position. With the
    // grabbed box at 5.0 and a member at 3.0, DifX is 2.0; moving the grabbed box to 9.5 puts the
    // member at 7.5.
    moveTo(grabbed, left, top);
    // NumGrupo is kept apart from the list, so both limits are tested and the shorter one ends the
    // loop.
    for (int k = 0; k < NumGrupo && k < int(Grupo.size()); ++k) {
        const MiembroGrupo &m = Grupo[k];
        if (m.Caja != CajaAgarrada)
            moveTo(*RichTextBox2.at(m.Caja), grabbed.Left() - m.DifX, grabbed.Top() - m.DifY);
    }
}

// Ends the drag alone: the borders and the drag list stay, so the group remains marked for another
// drag.
void frmMain::endDrag()
{
    CajaAgarrada = NoBox;
}

// ---- The boxes ------------------------------------------------------------------------

void frmMain::RichTextBox2_MouseDown(int Index, int Button, int Shift, float X, float Y)
{
    const QString situation = QStringLiteral("..¿Cuando? En plena ejecución, al pulsar la caja de texto nº") +
                              displayNumber(Index) + QStringLiteral(".");
    SlipBox &box = *RichTextBox2.at(Index);
    const bool groupClick = Button == 1 && (Shift == 1 || datos.pulsada);
    // The return matters: without it, the last test of this method would find the border just set
    // and take it off again.
    if (groupClick && box.BorderStyle() == 0) {
        trapError(app_, situation, [&] { box.setBorderStyle(1); });
        return;
    }
    if (Button == 2) {
        // A right press on an unmarked box drops the old group and marks that box alone; on a
        // marked box the whole group is kept for the drag.
        if (box.BorderStyle() != 1) {
            for (SlipBox *b : RichTextBox2)
                trapError(app_, situation, [&] { b->setBorderStyle(0); });
            trapError(app_, situation, [&] { box.setBorderStyle(1); });
        }
        trapError(app_, situation, [&] { box.raise(); });
        trapError(app_, situation, [&] { CajaAgarrada = std::int16_t(Index); });
        trapError(app_, situation, [&] {
            // The grip is where the pointer holds the box, measured from the box's corner; the
            // moves compare against it.
            AgarreX[0] = platform::units::twipsToCmF(X);
            AgarreY[0] = platform::units::twipsToCmF(Y);
        });
        // Must follow the border changes above, as the borders decide who is in the list. The
        // grabbed box is listed too, with differences of zero, and the others store the grabbed
        // corner minus their own.
        trapError(app_, situation, [&] {
            Grupo.clear();
            NumGrupo = 0;
            for (SlipBox *b : RichTextBox2) {
                if (b->BorderStyle() != 1)
                    continue;
                ++NumGrupo;
                Grupo.push_back({std::int16_t(b->Index()), box.Left() - b->Left(), box.Top() - b->Top()});
            }
        });
        // The box keeps the mouse until the button comes up, wherever that happens
        // (the toolkit's grab of a pressed widget).
        return;
    }
    if (groupClick && box.BorderStyle() == 1)
        trapError(app_, situation, [&] { box.setBorderStyle(0); });
}

// During a drag the event may come from another box than the grabbed one, so the pointer is first
// expressed relative to the grabbed box.
void frmMain::RichTextBox2_MouseMove(int Index, int Button, int Shift, float X, float Y)
{
    Q_UNUSED(Shift);
    const QString situation =
        QStringLiteral("..¿Cuando? En plena ejecución, al mover el cursor por la caja de texto nº") +
        displayNumber(Index) + QStringLiteral(". Desplazando la caja nº") + displayNumber(CajaAgarrada);
    SlipBox &box = *RichTextBox2.at(Index);
    if (Button == 2 && CajaAgarrada != NoBox) {
        trapError(app_, situation, [&] {
            const SlipBox &grabbed = *RichTextBox2.at(CajaAgarrada);
            if (Index == CajaAgarrada) {
                CursorX[0] = platform::units::twipsToCmF(X);
                CursorY[0] = platform::units::twipsToCmF(Y);
            } else {
                // A pointer 0.3 cm into a box at 8.0, with the grabbed box at 6.0, is 2.3 cm from
                // the grabbed box's left edge.
                CursorX[0] = platform::units::twipsToCmF(X) + box.Left() - grabbed.Left();
                CursorY[0] = platform::units::twipsToCmF(Y) + box.Top() - grabbed.Top();
            }
        });
        trapError(app_, situation, [&] { datos.modifica = true; });
        trapError(app_, situation, [&] {
            // The step since the last move, not since the press: the box follows the pointer,
            // which brings the offset back to the grip. Grip 0.5 and cursor 0.8 move each box by
            // 0.3.
            const float dx = CursorX[0] - AgarreX[0];
            const float dy = CursorY[0] - AgarreY[0];
            // With an empty list the grabbed box still moves, alone.
            if (NumGrupo == 0) {
                SlipBox &grabbed = *RichTextBox2.at(CajaAgarrada);
                moveTo(grabbed, grabbed.Left() + dx, grabbed.Top() + dy);
            } else {
                // Here the grabbed box is moved as a member of the list, so it needs no move of
                // its own; dragGroupTo instead moves it first and skips it in the loop.
                for (int k = 0; k < NumGrupo && k < int(Grupo.size()); ++k) {
                    SlipBox &b = *RichTextBox2.at(Grupo[k].Caja);
                    moveTo(b, b.Left() + dx, b.Top() + dy);
                }
            }
        });
        trapError(app_, situation, [&] {
            // Y is counted from the top of the panel, not of the window: a box at 5.0 with the
            // panel at 1.4 reads 3.6.
            showReadout(QStringLiteral("Caja seleccionada: X = ") + readoutNumber(box.Left()) +
                            QStringLiteral("   Y = ") + readoutNumber(double(box.Top()) - double(Shape3.Top)),
                        true);
        });
        return;
    }
    // With no drag going on, the readout gives the pointer's place on the surface: the box's
    // corner plus the offset inside it, where 567 twips are about 1 cm.
    trapError(app_, situation, [&] {
        showReadout(positionReadout(double(box.Left()) + platform::units::twipsToCm(X),
                                    double(box.Top()) + platform::units::twipsToCm(Y)),
                    false);
    });
}

void frmMain::RichTextBox2_MouseUp(int Index, int Button, int Shift, float X, float Y)
{
    Q_UNUSED(Button);
    Q_UNUSED(Shift);
    const SlipBox &box = *RichTextBox2.at(Index);
    showReadout(positionReadout(double(box.Left()) + platform::units::twipsToCm(X),
                                double(box.Top()) + platform::units::twipsToCm(Y)),
                false);
    // Done whatever the button; when no box is held it merely sets NoBox again.
    endDrag();
}

void frmMain::RichTextBox2_Click(int Index)
{
    Q_UNUSED(Index);
}

// ---- The pictures -----------------------------------------------------------------------

bool frmMain::eventFilter(QObject *watched, QEvent *e)
{
    const std::optional<PictureMouse> mouse = pictureMouse(*e);
    if (!mouse)
        return QWidget::eventFilter(watched, e);
    // pressed is the button that changed and held the buttons still down: presses and releases use
    // the first, moves the second.
    const auto [t, x, y, shift, pressed, held] = *mouse;
    for (int i = 0; i < 2; ++i) {
        if (watched != Image1[i])
            continue;
        if (t == QEvent::MouseButtonPress)
            Image1_MouseDown(i, pressed, shift, x, y);
        else if (t == QEvent::MouseMove)
            Image1_MouseMove(i, held, shift, x, y);
        else
            Image1_MouseUp(i, pressed, shift, x, y);
        // True stops the event here, so the picture does not handle it a second time.
        return true;
    }
    // The lottery pictures take no part in a press; a move updates the readout or a box drag, and
    // a right release ends that drag.
    if (watched == Image2 || watched == Image3) {
        if (t == QEvent::MouseMove) {
            if (watched == Image2)
                Image2_MouseMove(held, shift, x, y);
            else
                Image3_MouseMove(held, shift, x, y);
        } else if (t == QEvent::MouseButtonRelease && pressed == 2 && CajaAgarrada != NoBox) {
            endDrag();
        }
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

// Notes the grip for a later drag. The design already counts as modified at the press, before the
// picture has moved.
void frmMain::Image1_MouseDown(int Index, int Button, int Shift, float X, float Y)
{
    Q_UNUSED(Button);
    Q_UNUSED(Shift);
    datos.modifica = true;
    AgarreX.at(Index) = platform::units::twipsToCmF(X);
    AgarreY.at(Index) = platform::units::twipsToCmF(Y);
}

// A right-button move drags this picture when no box is held; otherwise it carries on the box drag
// passing over it. Any other move just shows the position.
void frmMain::Image1_MouseMove(int Index, int Button, int Shift, float X, float Y)
{
    Q_UNUSED(Shift);
    const QString situation =
        QStringLiteral("..¿Cuando? En plena ejecución, al mover el ratón por la imagen.");
    ImageBox &img = *Image1.at(Index);
    if (Button == 2 && CajaAgarrada == NoBox) {
        trapError(app_, situation, [&] {
            CursorX.at(Index) = platform::units::twipsToCmF(X);
            CursorY.at(Index) = platform::units::twipsToCmF(Y);
        });
        trapError(app_, situation, [&] {
            // The picture follows the pointer step by step: at 6.4 with grip 1.0 and cursor 1.2,
            // its left edge goes to 6.6.
            moveTo(img, img.Left() + CursorX[Index] - AgarreX[Index],
                   img.Top() + CursorY[Index] - AgarreY[Index]);
        });
        // The record keeps each picture's left edge, Lef for the first and lef2 for the second, so
        // it is refreshed after every step of the drag.
        trapError(app_, situation, [&] {
            if (Index == 0)
                datos.Lef = img.Left();
            else
                datos.lef2 = img.Left();
        });
        trapError(app_, situation, [&] { datos.modifica = true; });
        trapError(app_, situation, [&] {
            showReadout(QStringLiteral("Imagen en: X = ") + readoutNumber(img.Left()) +
                            QStringLiteral("   Y = ") + readoutNumber(double(img.Top()) - double(Shape3.Top)),
                        true);
        });
        return;
    }
    if (Button == 2 && CajaAgarrada != NoBox) {
        trapError(app_, situation, [&] { datos.modifica = true; });
        trapError(app_, situation, [&] {
            const SlipBox &grabbed = *RichTextBox2.at(CajaAgarrada);
            // Takes the pointer from the picture's frame to the grabbed box's. Picture at 4.0,
            // pointer 1.0 inside and grabbed box at 3.0 give 2.0; with grip 0.5 the box goes to
            // 3.0 + 2.0 - 0.5 = 4.5.
            const float px = platform::units::twipsToCmF(X) + img.Left() - grabbed.Left();
            const float py = platform::units::twipsToCmF(Y) + img.Top() - grabbed.Top();
            dragGroupTo(grabbed.Left() + px - AgarreX[0], grabbed.Top() + py - AgarreY[0]);
        });
        // Read after the move, so the figures are those of the box's new place.
        trapError(app_, situation, [&] {
            const SlipBox &grabbed = *RichTextBox2.at(CajaAgarrada);
            showReadout(QStringLiteral("Caja seleccionada: X = ") + readoutNumber(grabbed.Left()) +
                            QStringLiteral("   Y = ") +
                            readoutNumber(double(grabbed.Top()) - double(Shape3.Top)),
                        true);
        });
        return;
    }
    trapError(app_, situation, [&] {
        showReadout(positionReadout(platform::units::twipsToCm(X) + double(img.Left()),
                                    platform::units::twipsToCm(Y) + double(img.Top())),
                    false);
    });
}

void frmMain::Image1_MouseUp(int Index, int Button, int Shift, float X, float Y)
{
    Q_UNUSED(Shift);
    const ImageBox &img = *Image1.at(Index);
    showReadout(positionReadout(platform::units::twipsToCm(X) + double(img.Left()),
                                platform::units::twipsToCm(Y) + double(img.Top())),
                false);
    // A right release over a picture has to end a box drag too, or the box would stay held after
    // the button came up.
    if (Button == 2 && CajaAgarrada != NoBox)
        endDrag();
}

// The lottery pictures do not move; a box drag passes over them.
void frmMain::lotteryMove(ImageBox &pic, int Button, float X, float Y, const QString &situation)
{
    // The readout comes first and in its own trap, so a failure in it does not hold up the drag.
    trapError(app_, situation, [&] {
        showReadout(positionReadout(platform::units::twipsToCm(X) + double(pic.Left()),
                                    platform::units::twipsToCm(Y) + double(pic.Top())),
                    std::nullopt);
    });
    if (Button == 2 && CajaAgarrada != NoBox) {
        trapError(app_, situation, [&] { datos.modifica = true; });
        trapError(app_, situation, [&] {
            const SlipBox &grabbed = *RichTextBox2.at(CajaAgarrada);
            // The same change of frame as in Image1_MouseMove: the grabbed box's left edge cancels
            // out, leaving the pointer's place on the surface less the grip.
            const float px = platform::units::twipsToCmF(X) + pic.Left() - grabbed.Left();
            const float py = platform::units::twipsToCmF(Y) + pic.Top() - grabbed.Top();
            dragGroupTo(grabbed.Left() + px - AgarreX[0], grabbed.Top() + py - AgarreY[0]);
        });
    }
}

// Shares lotteryMove with Image3; they differ in the picture and in the situation text an error
// report shows.
void frmMain::Image2_MouseMove(int Button, int Shift, float X, float Y)
{
    Q_UNUSED(Shift);
    lotteryMove(
        *Image2, Button, X, Y,
        QStringLiteral("..¿Cuando? En plena ejecución, al mover el ratón por la imagen horizontal de Lotería "
                       "Nacional."));
}

void frmMain::Image3_MouseMove(int Button, int Shift, float X, float Y)
{
    Q_UNUSED(Shift);
    lotteryMove(
        *Image3, Button, X, Y,
        QStringLiteral("..¿Cuando? En plena ejecución, al mover el ratón por la imagen vertical de Lotería "
                       "Nacional."));
}

} // namespace dalvora
