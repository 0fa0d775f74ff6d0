/*
 * Drives the slip design window with simulated mouse input and checks how boxes, pictures and the
 * line respond to framing, dragging, band selection and drawing. Each test builds its own
 * StartupFixture, takes the main form from it, sets a starting group with frame(), acts, and then
 * compares framed(), positions in centimetres and the flags in datos. Input goes two ways: as Qt
 * mouse events in widget pixels, or as direct calls to the form's handlers with a button number
 * and coordinates. The door(w) helper gives the tests the form's inner members. One test follows a
 * change further, into the saved file and the print snapshot.
 */
#include "dalvora/files/design_file.h"
#include "dalvora/window/frmMain.h"
#include "frmMain_test_door.h"
#include "platform/units.h"
#include "startup_fixture.h"

#include <QAction>
#include <QLabel>
#include <QToolBar>
#include <QtTest>

using namespace dalvora;
using namespace participation;

namespace {

// Narrowed to float because the form's figures are float: QCOMPARE wants both sides of one type,
// and the expected value should be rounded as the actual one is.
float pxToCm(double px)
{
    return float(platform::units::pixelsToCm(px));
}

// The middle of the viewport, in viewport coordinates, so it can be given straight to a mouse
// event sent to that viewport.
QPoint inside(const SlipBox &box)
{
    return QPoint(box.viewport()->width() / 2, box.viewport()->height() / 2);
}

// Reads the group back from the border styles, where 1 means framed. The list follows the order of
// RichTextBox2, and QCOMPARE on lists minds the order, so expected lists are written lowest index
// first.
QList<int> framed(const frmMain &w)
{
    QList<int> out;
    for (const SlipBox *b : w.RichTextBox2)
        if (b->BorderStyle() == 1)
            out.append(b->Index());
    return out;
}

// Sets the group outright: boxes not in the list lose their frame, so an empty list clears it.
void frame(frmMain &w, const QList<int> &boxes)
{
    for (SlipBox *b : w.RichTextBox2)
        b->setBorderStyle(boxes.contains(b->Index()) ? 1 : 0);
}

// With an unknown key the QVERIFY leaves this helper only; the calling test is marked failed but
// runs on.
void clickButton(frmMain &w, const QString &key)
{
    QAction *a = w.Button(key);
    QVERIFY(a);
    // A button without a visible widget on the toolbar cannot take a click, so its action is
    // triggered directly instead.
    if (QWidget *tb = door(w).tbToolBar->widgetForAction(a); tb && tb->isVisible())
        QTest::mouseClick(tb, Qt::LeftButton);
    else
        a->trigger();
}

QPoint twipsPoint(int x, int y)
{
    return QPoint(int(std::lround(x / 15.0)), int(std::lround(y / 15.0)));
}

// A right-button drag of a box by `delta` pixels, released over the box. Points are
// taken in the box's frame, as a pointer on the screen gives them: the frame the
// press puts on the box moves its viewport inside it.
void rightDrag(SlipBox &box, QPoint delta)
{
    // vp->pos() is asked for again at each step, since the press can shift the viewport inside the
    // box; a value kept from before the press would put the later points off by the frame's width.
    QWidget *vp = box.viewport();
    const QPoint start = box.rect().center();
    QTest::mousePress(vp, Qt::RightButton, {}, start - vp->pos());
    // The box follows the pointer: each step is given relative to where it is now.
    QTest::mouseMove(vp, start + delta / 2 - vp->pos());
    // Taking delta - delta / 2 instead of a second half makes the two steps add up to delta even
    // when halving rounds. For (-40, 24) both steps are (-20, 12).
    QTest::mouseMove(vp, start + delta - delta / 2 - vp->pos());
    // By now the box has caught up with the pointer, so the pointer is back over the spot where it
    // was pressed.
    QTest::mouseRelease(vp, Qt::RightButton, {}, start - vp->pos());
}

} // namespace

// Qt Test runs a slot once per row of the slot with the same name plus _data. Each QFETCH must use
// the column's exact name and type. The checks lean on one another through the form's state, so
// the order of steps inside a test matters, while the fresh fixture keeps tests independent.
class tst_frmMain_surface : public QObject {
    Q_OBJECT
private slots:
    void groupClicks_data()
    {
        QTest::addColumn<bool>("addMode");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QList<int>>("after");
        const int shift = Qt::ShiftModifier;
        const int shiftCtrl = Qt::ShiftModifier | Qt::ControlModifier;
        // The click lands on box 3 in each row, so 3 is the index that joins or leaves the group
        // while 4 stays framed throughout.
        QTest::newRow("shift frames") << false << shift << QList<int>{4} << QList<int>{3, 4};
        QTest::newRow("shift unframes") << false << shift << QList<int>{3, 4} << QList<int>{4};
        QTest::newRow("shift+ctrl nothing") << false << shiftCtrl << QList<int>{4} << QList<int>{4};
        QTest::newRow("plain click nothing") << false << 0 << QList<int>{4} << QList<int>{4};
        QTest::newRow("add mode frames") << true << 0 << QList<int>{4} << QList<int>{3, 4};
        QTest::newRow("add mode unframes") << true << 0 << QList<int>{3, 4} << QList<int>{4};
    }
    void groupClicks()
    {
        QFETCH(bool, addMode);
        QFETCH(int, modifiers);
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        w.show();
        if (addMode)
            clickButton(w, QStringLiteral("Añadir"));
        // The add mode is read from the form, so a toolbar click that did not take effect is
        // caught here and not as a puzzling group result.
        QCOMPARE(w.datos.pulsada, addMode);
        frame(w, before);
        SlipBox &box = *w.RichTextBox2[3];
        QTest::mouseClick(box.viewport(), Qt::LeftButton, Qt::KeyboardModifiers(modifiers), inside(box));
        QCOMPARE(framed(w), after);
        // CajaAgarrada holds the index of the box being dragged, and 100 when none is held.
        QCOMPARE(door(w).CajaAgarrada, std::int16_t(100));
    }

    void rightDragMoves_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<int>("grabbed");
        QTest::addColumn<QList<int>>("moving");
        // Grabbing a box outside the group drops the old group: 0, 2 and 5 lose their frames and 3
        // alone is framed and moved. Grabbing a framed box takes the whole group along.
        QTest::newRow("unframed box alone") << QList<int>{0, 2, 5} << 3 << QList<int>{3};
        QTest::newRow("framed group") << QList<int>{0, 3, 5} << 3 << QList<int>{0, 3, 5};
        QTest::newRow("lowest of the group") << QList<int>{0, 3, 5} << 0 << QList<int>{0, 3, 5};
    }
    void rightDragMoves()
    {
        QFETCH(QList<int>, before);
        QFETCH(int, grabbed);
        QFETCH(QList<int>, moving);
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        w.show();
        frame(w, before);
        // Positions are kept for all the boxes, not just the moving ones, so that a box wrongly
        // dragged along is noticed too.
        std::array<MarcoCm, participation::kSlipBoxes> was{};
        for (int i = 0; i < participation::kSlipBoxes; ++i)
            was[i] = w.RichTextBox2[i]->geometryCm();
        // Cleared after the setup, so the later check can only be met by the drag itself.
        w.datos.modifica = false;
        const QPoint delta(-40, 24);
        rightDrag(*w.RichTextBox2[grabbed], delta);
        QCOMPARE(framed(w), moving);
        QVERIFY(w.datos.modifica);
        QCOMPARE(door(w).CajaAgarrada, std::int16_t(100));
        // Grupo still lists the dragged boxes after the release, although CajaAgarrada is already
        // back at 100.
        QCOMPARE(door(w).Grupo.size(), size_t(moving.size()));
        QCOMPARE(int(door(w).Grupo.front().Caja), moving.front()); // lowest index first
        const float dx = pxToCm(delta.x());
        const float dy = pxToCm(delta.y());
        for (int i = 0; i < participation::kSlipBoxes; ++i) {
            const SlipBox &b = *w.RichTextBox2[i];
            const bool moved = moving.contains(i);
            // Boxes outside the group are expected to shift by 0. The tolerance covers float
            // rounding, as the drag reaches its end in two steps.
            QVERIFY2(std::abs(b.Left() - (was[i].Left + (moved ? dx : 0))) < 1e-4f,
                     qPrintable(QString::number(i)));
            QVERIFY2(std::abs(b.Top() - (was[i].Top + (moved ? dy : 0))) < 1e-4f,
                     qPrintable(QString::number(i)));
            QCOMPARE(b.Width(), was[i].Width);
            QCOMPARE(b.Height(), was[i].Height);
        }
        // The group kept its arrangement.
        for (int i : moving)
            QVERIFY(std::abs((w.RichTextBox2[i]->Left() - w.RichTextBox2[grabbed]->Left()) -
                             (was[i].Left - was[grabbed].Left)) < 1e-4f);
    }

    // A right click still selects: box 6 becomes the framed group. The design counts as modified
    // only once something has moved.
    void pressAndReleaseWithoutMoveLeavesDesignUnchanged()
    {
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        w.show();
        w.datos.modifica = false;
        SlipBox &box = *w.RichTextBox2[6];
        const MarcoCm was = box.geometryCm();
        QTest::mouseClick(box.viewport(), Qt::RightButton, {}, inside(box));
        QVERIFY(!w.datos.modifica);
        QCOMPARE(box.Left(), was.Left);
        QCOMPARE(framed(w), QList<int>{6});
    }

    void dragReadout()
    {
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        w.show();
        SlipBox &box = *w.RichTextBox2[2];
        // The box is put 1 cm below the top of Shape3, because the readout counts Y from that edge
        // while X counts from the surface's left. That gives X = 2.50 and Y = 1.00.
        box.Move(2.5f, door(w).Shape3.Top + 1.0f, box.Width(), box.Height());
        QWidget *vp = box.viewport();
        QTest::mousePress(vp, Qt::RightButton, {}, inside(box));
        // Moving to the point of the press leaves the box where it is but makes the form write the
        // readout, blue while a box is held.
        QTest::mouseMove(vp, inside(box));
        QCOMPARE(door(w).Label4->text(), QString("Caja seleccionada: X = 2.50   Y = 1.00"));
        QCOMPARE(door(w).Label4->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        // Released 2 pixels right of and below the box's corner (its group mark, drawn
        // over the edge, takes no room).
        QTest::mouseRelease(vp, Qt::RightButton, {}, vp->mapFrom(&box, QPoint(2, 2)));
        // After the release the label goes back to the pointer's position, in black. Two pixels
        // are about 0.05 cm, so 2.50 becomes 2.55 and 1.00 becomes 1.05.
        QCOMPARE(door(w).Label4->text(), QString("Posición X: 2.55   Posición Y: 1.05"));
        QCOMPARE(door(w).Label4->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    }

    // The drag ends where the button comes up, over the surface or a picture alike.
    void releaseAnywhereEndsDrag_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("free surface") << "surface";
        QTest::newRow("participation picture") << "Image1_1";
        QTest::newRow("lottery picture") << "Image2";
    }
    void releaseAnywhereEndsDrag()
    {
        QFETCH(QString, where);
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        w.show();
        SlipBox &box = *w.RichTextBox2[3];
        QTest::mousePress(box.viewport(), Qt::RightButton, {}, inside(box));
        QCOMPARE(door(w).CajaAgarrada, std::int16_t(3));
        QWidget *target = where == "surface" ? static_cast<QWidget *>(&w) : w.findChild<QWidget *>(where);
        QVERIFY(target);
        // QTest sends the release straight to the target widget, not to the box that took the
        // press, so the form and its pictures must each end the drag themselves.
        QTest::mouseRelease(target, Qt::RightButton, {}, where == "surface" ? QPoint(5, 60) : QPoint(3, 3));
        QCOMPARE(door(w).CajaAgarrada, std::int16_t(100));
        // A later move with the right button moves nothing.
        const float left = box.Left();
        // Button 2 is the right one. With CajaAgarrada at 100 the move has no box to act on.
        w.Form_MouseMove(2, 0, 1, 1);
        QCOMPARE(box.Left(), left);
    }

    // Calls the handlers directly, so the units must be minded: the box and picture handlers take
    // twips relative to the control, while the form's handlers take centimetres on the surface.
    void groupFollowsOverSurface()
    {
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        frame(w, {2, 3});
        SlipBox &grabbed = *w.RichTextBox2[3];
        const float gap = w.RichTextBox2[2]->Left() - grabbed.Left();
        // Grabs box 3 at 567 twips, which is 1 cm, from its left edge. With the pointer at X = 4
        // the box must then start at 4 - 1 = 3, and box 2 keeps its gap to it.
        w.RichTextBox2_MouseDown(3, 2, 0, 567, 100);
        w.Form_MouseMove(2, 0, 4, 7);
        QCOMPARE(grabbed.Left(), 3.0f);
        QVERIFY(std::abs(w.RichTextBox2[2]->Left() - (3.0f + gap)) < 1e-5f);
        // Passing over a lottery picture keeps the grab point under the pointer.
        door(w).Image2_MouseMove(2, 0, 567 * 2, 0);
        // The pointer is 2 cm into Image2, so the box starts at the picture's left plus 2, less
        // the 1 cm grab offset.
        QVERIFY(std::abs(grabbed.Left() - (door(w).Image2->Left() + 2 - 1)) < 1e-5f);
    }

    void rubberBand_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<bool>("addMode");
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QList<int>>("after");
        // The two corners come to pixels (627, 267) and (780, 369), a band that holds boxes 9 and
        // 12 whole. The first three rows draw the same band from different corners, so the
        // direction must not matter.
        const QPoint a = twipsPoint(9400, 4000);
        const QPoint b = twipsPoint(11700, 5530);
        QTest::newRow("top left to bottom right") << a << b << false << QList<int>{0} << QList<int>{9, 12};
        QTest::newRow("bottom right to top left") << b << a << false << QList<int>{0} << QList<int>{9, 12};
        QTest::newRow("bottom left to top right")
            << QPoint(a.x(), b.y()) << QPoint(b.x(), a.y()) << false << QList<int>{} << QList<int>{9, 12};
        QTest::newRow("add mode keeps the group") << a << b << true << QList<int>{0} << QList<int>{0, 9, 12};
        // A band of no size catches nothing, and outside add mode the old group is dropped, which
        // leaves no box framed.
        QTest::newRow("click empties the group") << a << a << false << QList<int>{0, 4} << QList<int>{};
        // Raising the lower edge from 5530 to 5300 twips, pixel 369 to 353, cuts through box 12,
        // so only 9 is caught: a box must lie wholly inside the band.
        QTest::newRow("box sticking out is left")
            << a << twipsPoint(11700, 5300) << false << QList<int>{} << QList<int>{9};
    }
    void rubberBand()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(bool, addMode);
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        w.show();
        if (addMode)
            clickButton(w, QStringLiteral("Añadir"));
        frame(w, before);
        // The surface is the client area; its points are the design's.
        QWidget *surface = door(w).clientArea();
        // The start must lie on bare surface; over a child widget a real press would reach that
        // child and no band would begin.
        QVERIFY(!surface->childAt(from));
        QTest::mousePress(surface, Qt::LeftButton, {}, from);
        QVERIFY(w.datos.SELECCIONA);
        QVERIFY(door(w).Shape5.Visible);
        QTest::mouseMove(surface, to);
        // Shape5 is the band as drawn. Its Left is the smaller of the two X values and its Width
        // is never negative, whichever way the pointer went.
        QCOMPARE(door(w).Shape5.Left, pxToCm(std::min(from.x(), to.x())));
        QVERIFY(std::abs(door(w).Shape5.Width - std::abs(pxToCm(to.x()) - pxToCm(from.x()))) < 1e-5f);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, to);
        QVERIFY(!w.datos.SELECCIONA);
        QVERIFY(!door(w).Shape5.Visible);
        QCOMPARE(framed(w), after);
    }

    // The first band starts exactly on the left edge of box 9 and clears the other sides by 0.1
    // cm, yet does not take the box. Starting 0.001 cm further left does, so touching the edge
    // does not count as inside.
    void bandEdgesAreStrict()
    {
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        const SlipBox &b = *w.RichTextBox2[9];
        w.Form_MouseDown(1, 0, b.Left(), b.Top() - 0.1f);
        w.Form_MouseUp(1, 0, b.Left() + b.Width() + 0.1f, b.Top() + b.Height() + 0.1f);
        QCOMPARE(framed(w), QList<int>{});
        w.Form_MouseDown(1, 0, b.Left() - 0.001f, b.Top() - 0.1f);
        w.Form_MouseUp(1, 0, b.Left() + b.Width() + 0.1f, b.Top() + b.Height() + 0.1f);
        QCOMPARE(framed(w), QList<int>{9});
    }

    // Only the left button starts a band; a right press on the surface must also leave the present
    // group alone.
    void rightPressOnSurfaceDoesNothing()
    {
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        frame(w, {1});
        w.Form_MouseDown(2, 0, 1, 1);
        QVERIFY(!w.datos.SELECCIONA);
        QCOMPARE(framed(w), QList<int>{1});
    }

    // With the line tool on, a left press starts a line instead of a band. It marks the design as
    // modified at once, and the group is emptied.
    void lineTool()
    {
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        w.show();
        clickButton(w, QStringLiteral("Linea"));
        QVERIFY(w.datos.dibujar);
        frame(w, {1});
        w.datos.modifica = false;
        w.Form_MouseDown(1, 0, 2, 3);
        QVERIFY(w.datos.hazlinea);
        QVERIFY(w.datos.modifica);
        w.Form_MouseMove(1, 0, 5, 3);
        // The end point follows the pointer during the drag, before any release.
        QCOMPARE(door(w).Line1.X2, 5.0f);
        w.Form_MouseMove(1, 0, 8, 3);
        w.Form_MouseUp(1, 0, 8, 3);
        QCOMPARE(door(w).Line1.X1, 2.0f);
        QCOMPARE(door(w).Line1.Y1, 3.0f);
        QCOMPARE(door(w).Line1.X2, 8.0f);
        QCOMPARE(door(w).Line1.Y2, 3.0f);
        // hazlinea lasts for one stroke, while dibujar stays on, so the next press draws again
        // without another click on the toolbar.
        QVERIFY(!w.datos.hazlinea);
        QVERIFY(w.datos.dibujar);
        QCOMPARE(framed(w), QList<int>{});

        // Drawn with the mouse, the single line moves to the new place.
        const QPoint from = twipsPoint(9400, 4000), to = twipsPoint(11700, 4000);
        QTest::mousePress(door(w).clientArea(), Qt::LeftButton, {}, from);
        QTest::mouseMove(door(w).clientArea(), to);
        QTest::mouseRelease(door(w).clientArea(), Qt::LeftButton, {}, to);
        QCOMPARE(door(w).Line1.X1, pxToCm(from.x()));
        QCOMPARE(door(w).Line1.X2, pxToCm(to.x()));
        QCOMPARE(door(w).Line1.Y2, pxToCm(to.y()));
    }

    void surfaceReadout()
    {
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        // Set to another mode on purpose: the move must bring ScaleMode to 7 and still read its
        // arguments as centimetres, 3.456 showing as 3.46.
        door(w).ScaleMode = 1;
        w.Form_MouseMove(0, 0, 3.456f, door(w).Shape3.Top + 2);
        QCOMPARE(door(w).Label4->text(), QString("Posición X: 3.46   Posición Y: 2.00"));
        QCOMPARE(door(w).ScaleMode, 7);
        // 567 twips inside the picture are 1 cm, so the readout is the picture's corner plus 1,
        // with Y again counted from the top of Shape3.
        door(w).Image2_MouseMove(0, 0, 567, 567);
        QCOMPARE(door(w).Label4->text(),
                 QString("Posición X: %1   Posición Y: %2")
                     .arg(double(door(w).Image2->Left()) + 1, 0, 'f', 2)
                     .arg(double(door(w).Image2->Top()) + 1 - double(door(w).Shape3.Top), 0, 'f', 2));
    }

    void pictureDrag_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("logo") << 0;
        QTest::newRow("second picture") << 1;
    }
    void pictureDrag()
    {
        QFETCH(int, index);
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        w.show();
        ImageBox &img = *door(w).Image1[index];
        // The left edges are also held in datos: Lef for picture 0 and lef2 for picture 1. Both
        // are kept so the one not dragged can be checked as unchanged, through lefs[1 - index].
        const double lefs[2] = {w.datos.Lef, w.datos.lef2};
        const MarcoCm was = img.geometryCm();
        w.datos.modifica = false;
        QTest::mousePress(&img, Qt::RightButton, {}, QPoint(10, 10));
        // Unlike a box, a picture marks the design as modified on the press, before any move.
        QVERIFY(w.datos.modifica);
        QTest::mouseMove(&img, QPoint(30, 25));
        // Points are relative to the picture, so going from (10, 10) to (30, 25) moves it by 20
        // and 15 pixels. Afterwards the pointer is over (10, 10) of the picture again, which is
        // where the release is sent.
        QVERIFY(std::abs(img.Left() - (was.Left + pxToCm(20))) < 1e-4f);
        QVERIFY(std::abs(img.Top() - (was.Top + pxToCm(15))) < 1e-4f);
        QCOMPARE(img.Width(), was.Width);
        QCOMPARE(index == 0 ? w.datos.Lef : w.datos.lef2, double(img.Left()));
        QCOMPARE(index == 0 ? w.datos.lef2 : w.datos.Lef, lefs[1 - index]);
        QCOMPARE(door(w).Label4->text(), QString("Imagen en: X = %1   Y = %2")
                                             .arg(double(img.Left()), 0, 'f', 2)
                                             .arg(double(img.Top()) - double(door(w).Shape3.Top), 0, 'f', 2));
        QCOMPARE(door(w).Label4->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QTest::mouseRelease(&img, Qt::RightButton, {}, QPoint(10, 10));
        QVERIFY(door(w).Label4->text().startsWith("Posición X: "));
        QCOMPARE(door(w).Label4->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    }

    // What the user moves on the surface is what the file saved next holds and what
    // the paper prints: the slip has one set of figures.
    void movedIsSavedAndPrinted_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("box dragged") << "box";
        QTest::newRow("picture dragged") << "picture";
        QTest::newRow("line drawn") << "line";
    }
    void movedIsSavedAndPrinted()
    {
        QFETCH(QString, what);
        StartupFixture f;
        frmMain &w = f.shownMain();
        SlipBox &box = *w.RichTextBox2[5];
        ImageBox &img = *door(w).Image1[0];
        const MarcoCm cajaAntes = box.geometryCm(), imagenAntes = img.geometryCm();
        if (what == "box") {
            // Clears the group first, so that box 5 is dragged alone.
            frame(w, {});
            rightDrag(box, QPoint(-40, 24));
            QVERIFY(box.Left() != cajaAntes.Left);
        } else if (what == "picture") {
            QTest::mousePress(&img, Qt::RightButton, {}, QPoint(10, 10));
            QTest::mouseMove(&img, QPoint(30, 25));
            QTest::mouseRelease(&img, Qt::RightButton, {}, QPoint(10, 10));
            QVERIFY(img.Left() != imagenAntes.Left);
        } else {
            clickButton(w, QStringLiteral("Linea"));
            // The line slopes, from pixel (627, 267) to (780, 300), so a mix-up of Y1 and Y2 would
            // show in the checks below.
            const QPoint from = twipsPoint(9400, 4000), to = twipsPoint(11700, 4500);
            QTest::mousePress(door(w).clientArea(), Qt::LeftButton, {}, from);
            QTest::mouseMove(door(w).clientArea(), to);
            QTest::mouseRelease(door(w).clientArea(), Qt::LeftButton, {}, to);
            QCOMPARE(door(w).Line1.X2, pxToCm(to.x()));
        }
        QVERIFY(w.datos.modifica);
        const QString path = f.programFile("Archivos/movido.LOT");
        // The answer for the file dialog has to be in place before the menu handler runs, as
        // nobody is there to choose a path.
        f.dialogs.answer(platform::FileChoice{path, 1});
        QVERIFY(door(w).mnuArchivo_Click());

        DisenoArchivo d;
        QVERIFY(dalvora::LeeArchivo(path, d).errores.isEmpty());
        // The snapshot is taken from the form's live document and not from the file just read, so
        // saving and printing are checked separately against the screen.
        const SlipSnapshot foto = fotoPapeleta(door(w).documento, w.piezasFoto());
        using platform::units::cmToTwips;
        // A box or picture is turned into twips by the same deviceRect call with a scale of 1, so
        // that it can be compared with the snapshot without a tolerance.
        const auto twips = [](const MarcoCm &m) { return participation::deviceRect(m, 1); };
        // The file holds the shown figures (to the file's seven digits), the paper prints them.
        const auto igual = [](const participation::Cifra &enArchivo, float mostrado) {
            return std::abs(enArchivo.cm() - mostrado) < 1e-5f;
        };
        if (what == "box") {
            QVERIFY(igual(d.documento.RichTextBox2[5].marco.Left, box.Left()));
            QVERIFY(igual(d.documento.RichTextBox2[5].marco.Top, box.Top()));
            QCOMPARE(foto.boxes[5].left, twips(box.geometryCm()).left());
            QCOMPARE(foto.boxes[5].top, twips(box.geometryCm()).top());
        } else if (what == "picture") {
            QVERIFY(igual(d.documento.Image1[0].marco.Left, img.Left()));
            QVERIFY(igual(d.documento.Image1[0].marco.Top, img.Top()));
            QCOMPARE(foto.imagenes[0].rect, twips(img.geometryCm()));
        } else {
            QVERIFY(igual(d.documento.Line[0].X2, door(w).Line1.X2));
            QVERIFY(igual(d.documento.Line[0].Y2, door(w).Line1.Y2));
            QCOMPARE(foto.Line1.p2(), QPointF(cmToTwips(door(w).Line1.X2), cmToTwips(door(w).Line1.Y2)));
        }
    }

    // A left press marks the design as modified, just as a right one does, but must not shift the
    // picture.
    void leftClickOnPictureMovesNothing()
    {
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        w.show();
        ImageBox &img = *door(w).Image1[0];
        const float left = img.Left();
        w.datos.modifica = false;
        QTest::mouseClick(&img, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(w.datos.modifica);
        QCOMPARE(img.Left(), left);
    }

    // DALVORA_SHOTS=<folder> keeps the picture of the group.
    void groupScreenshot()
    {
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        frame(w, {0, 2, 3});
        const QImage shot = w.grab().toImage();
        if (const QString folder = qEnvironmentVariable("DALVORA_SHOTS"); !folder.isEmpty())
            shot.save(folder + "/frmMain_group.png");
        // A framed box shows a dark frame on its edge; an unframed one shows the slip.
        for (int i : {0, 1, 2, 3}) {
            // The box geometry is relative to the client area while the grab covers the whole
            // window, so the client area's offset is added before a pixel is picked.
            const QRect r = w.RichTextBox2[i]->geometry().translated(door(w).clientArea()->pos());
            const QColor edge = shot.pixelColor(r.left(), r.center().y());
            // Box 1 is the only one of the four left out of the group, so its edge alone must be
            // light. The sample is taken halfway down the left edge.
            QCOMPARE(edge.lightness() < 100, i != 1);
        }
    }
};

// Supplies main() with a QApplication and runs the slots. The .moc include below is needed because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_frmMain_surface)
#include "tst_frmMain_surface.moc"
