#pragma once
// The objects of the slip on the design surface. Each keeps its geometry as the old
// window did, single-precision centimetres from the top-left corner of the window's
// client area, each figure with the one the file gave while the object stays, so a
// design read and written again gives the same figures. The screen
// places them at 15 twips a pixel; the printer draws the same objects in twips.
//
// Text boxes and pictures are widgets (the user clicks, drags and edits them); lines
// and shapes are plain objects that one painter draws on the screen and the printer.

#include "participation/model/cifra.h"
#include "participation/model/documento_papeleta.h"
#include "platform/pictures.h"
#include "platform/rich_text.h"
#include "platform/units.h"

#include <QColor>
#include <QMimeData>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <cstdint>

class QDragMoveEvent;
class QPainter;

namespace participation {

// A colour as the old toolkit wrote it: &HBBGGRR, or a system colour when the top bit
// is set (&H80000008 is the window text).
QColor vbColor(std::uint32_t value);

// Twips of the window's design to the centimetres it keeps.
using platform::units::twipsToCmF;

// On the screen: pixels at 15 twips a pixel, rounded.
QRect screenRect(const MarcoCm &r);

// The geometry of a widget on the surface, in centimetres; setting it moves the widget.
// An object of the slip document keeps its geometry in the document's entry for it, to
// which the window ties it: the widget is the entry's view, and every move changes the
// entry first.
class SlipPlaced {
public:
    float Left() const { return g_->Left; }
    float Top() const { return g_->Top; }
    float Width() const { return g_->Width; }
    float Height() const { return g_->Height; }
    // A value other than the one held drops the figure the file gave for it.
    void setLeft(Cifra v);
    void setTop(Cifra v);
    void setWidth(Cifra v);
    void setHeight(Cifra v);
    void Move(Cifra left, Cifra top, Cifra width, Cifra height);
    void Move(const MarcoCm &m) { Move(m.Left, m.Top, m.Width, m.Height); }
    const MarcoCm &geometryCm() const { return *g_; }
    // From now on the geometry is `entrada`, which takes the figures the object stands
    // at; the entry must outlive the object.
    void enlaza(MarcoCm &entrada);
    // The widget goes where its entry says (after the entry was set as a whole).
    virtual void place();

protected:
    explicit SlipPlaced(QWidget &widget) : widget_(widget) {}
    virtual ~SlipPlaced() = default;

private:
    QWidget &widget_;
    MarcoCm propio_;
    MarcoCm *g_ = &propio_;
};

// One of the 14 text boxes of the slip. Tied to its entry of the slip document, the box
// is the entry's view: it shows the entry's text, visibility and tip, and what the user
// or the program changes in the box changes the entry at once. Its text wraps at the
// width of its frame, as the printer lays it out; text that runs past the frame (lines
// below it, a word wider than it) is shown where the paper will have it: the widget
// covers the frame and the text, and outside the frame it has no ground of its own, so
// what lies there shows through as on paper. Its ground inside the frame gives way to
// the lines the boxes behind it lay out over it, which those boxes draw on a ground of
// its colour, so every box's lines show as they print whichever box lies in front.
//
// For the mouse the box is its frame alone: the text widget lets every event through,
// and a bare area of the frame's size, stacked just above it, takes the presses, drags,
// double clicks and hovers and hands them to the text, so a press on what another box's
// text runs over reaches what lies there. The area takes the drags of the box's own
// selection too, which move the text within the box; a drop of anything else (another
// box's text, another program's) is refused. What runs past the frame is drawn only
// inside the drawing area (the slip surface), never over the window's other controls.
class SlipBox : public platform::RichTextBox, public SlipPlaced {
    Q_OBJECT
public:
    SlipBox(int index, QWidget *parent);
    ~SlipBox() override;
    int Index() const { return index_; }
    bool Visible() const { return !isHidden(); }
    // From now on the box is the view of `caja`, which takes the frame, text, visibility
    // and tip the box has; the entry must outlive the box.
    void enlaza(CajaPapeleta &caja);
    // The box shows its entry (after the entry was set as a whole).
    void muestra();
    void setVisible(bool visible) override;
    // The group mark (1 in the group, 0 out): a thin frame drawn over the box's edge,
    // which takes no room from the text, so a marked box wraps as an unmarked one.
    void setBorderStyle(int style);
    void place() override;
    // The box's frame in the widget's pixels (right of the widget's left edge by what a
    // line runs past it on the left), and on the surface.
    QRect frameOnWidget() const;
    QRect frameOnSurface() const { return QRect(pos() + frameOnWidget().topLeft(), frameOnWidget().size()); }
    // Where what runs past the frame may be drawn, in the parent's pixels; null: the
    // whole parent.
    void setDrawingArea(const QRect &onParent);
    // The area that answers the mouse for the box (its frame on the surface).
    QWidget *mouseArea() const { return mouseArea_; }
    // True when `data` is what a drag of the box's own selection carries.
    bool draggedFromHere(const QMimeData *data) const;
    // That drag over the frame, at a point of the text's viewport: the text shows where
    // it would go; and the drag gone again.
    void dragOverText(QDragMoveEvent &e);
    void dragLeavesText();
    // The selection dragged within the box goes where it was dropped (a point of the
    // text's viewport), in one edit.
    void moveDraggedText(const QPoint &onText);

protected:
    void paintEvent(QPaintEvent *e) override;
    QMimeData *createMimeDataFromSelection() const override;
    bool event(QEvent *e) override;

private:
    void followFrame();
    void clipToDrawingArea();
    // The box's ground on its frame, and under its lines over the frames in front of it.
    void paintGround();
    // What the box shows of its laid-out lines (and its caret) inside `onSurface`, on
    // the surface.
    QRegion linesOver(const QRect &onSurface) const;
    void alignAsPrinted();

    int index_;
    bool placing_ = false;
    bool stacking_ = false;
    int textShift_ = 0; // pixels from the widget's left edge to the frame's
    CajaPapeleta *caja_ = nullptr;
    bool mostrando_ = false; // the box is being given its entry's text
    QPointer<QWidget> mouseArea_;
    QRect drawingArea_;
    mutable QPointer<QMimeData> dragged_; // what the selection last gave for a drag or a copy
};

// An image control: its picture stretched over its frame (Stretch on) or at its
// natural size from the top-left corner. A picture of the slip document is tied to its
// entry as a box is: the entry holds its frame and tip, the widget shows them.
class ImageBox : public QWidget, public SlipPlaced {
    Q_OBJECT
public:
    ImageBox(QString name, QWidget *parent);

    using SlipPlaced::enlaza;
    // From now on the picture is the view of `imagen`, which takes the frame and tip the
    // picture has; the entry must outlive the picture.
    void enlaza(ImagenPapeleta &imagen);
    // The picture shows its entry's tip (after the entry was set as a whole).
    void muestra();

    const QString &Name() const { return name_; }
    const platform::Picture &picture() const { return picture_; }
    void setPicture(const platform::Picture &picture);
    bool Stretch() const { return stretch_; }
    void setStretch(bool on);
    bool Visible() const { return !isHidden(); }
    QString ToolTipText() const { return toolTip(); }
    // 0 none, 1 a thin frame on the screen (the printer never draws it).
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

    // Draws the picture into `target` as the control shows it.
    void drawPicture(QPainter &painter, const QRectF &target, double devicePerTwip) const;

signals:
    void DblClick();

protected:
    void paintEvent(QPaintEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    bool event(QEvent *e) override;

private:
    ImagenPapeleta *imagen_ = nullptr;
    QString name_;
    platform::Picture picture_;
    bool stretch_ = true;
    int borderStyle_ = 0;
};

// A shape control (a rectangle): border and fill as the old toolkit numbered them.
struct ShapeObject {
    QString Name;
    Cifra Left, Top, Width, Height; // cm
    int BorderStyle = 1;            // 0 none, 1 solid, 2 dash, 3 dot
    QColor BorderColor = Qt::black;
    int BorderWidth = 1; // pixels of the screen
    // 0 solid, 1 transparent, 2 horizontal lines, 3 vertical lines, 4 upward
    // diagonals, 5 downward diagonals, 6 cross-hatch, 7 diagonal cross-hatch.
    int FillStyle = 1;
    QColor FillColor = Qt::black;
    int BackStyle = 0; // 0 transparent, 1 opaque in BackColor, under the fill
    QColor BackColor = Qt::white;
    bool Visible = true;

    MarcoCm rect() const { return {Left, Top, Width, Height}; }
    void setRect(const MarcoCm &m)
    {
        Left = m.Left;
        Top = m.Top;
        Width = m.Width;
        Height = m.Height;
    }
};

// A line control.
struct LineObject {
    QString Name;
    Cifra X1, Y1, X2, Y2; // cm
    QColor BorderColor = Qt::black;
    int BorderWidth = 1; // pixels of the screen
    int BorderStyle = 1; // 0 none, 1 solid, 2 dash, 3 dot
    bool Visible = true;

    LineaCm linea() const { return {X1, Y1, X2, Y2}; }
    void setLinea(const LineaCm &l)
    {
        X1 = l.X1;
        Y1 = l.Y1;
        X2 = l.X2;
        Y2 = l.Y2;
    }
};

// A shape and a line of the design, placed in twips; the rest of their look as the
// objects start.
ShapeObject shapeDeTwips(const char *name, double left, double top, double width, double height);
LineObject lineDeTwips(const char *name, double x1, double y1, double x2, double y2, QColor colour,
                       int width = 1);

// The one draw path of shapes and lines, for the screen and the printer.
void drawShape(QPainter &painter, const ShapeObject &shape, double devicePerTwip);
void drawLine(QPainter &painter, const LineObject &line, double devicePerTwip);

// The design text of a box as the control keeps it: one paragraph in code page 1252,
// language 1034, one font ("froman" or "fswiss" family), size in points.
QByteArray designRtf(const QString &text, const QString &fontName, const char *family, double points,
                     bool bold = false, bool italic = false);

} // namespace participation
