#pragma once
// The stamp previews are 1:1 models measured in centimetres: picture boxes whose
// shapes, lines and images are graphic controls drawn by the box itself (below any
// child window such as a rich text box), each keeping its geometry in centimetres so
// the print run can read the same figures the screen shows.

#include "platform/pictures.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QWidget>

namespace brasolin {

class PictureBox;

// A shape, line or image: no window of its own; its box paints it.
class GraphicControl {
public:
    explicit GraphicControl(PictureBox *container);
    virtual ~GraphicControl();
    GraphicControl(const GraphicControl &) = delete;
    GraphicControl &operator=(const GraphicControl &) = delete;

    PictureBox *Container() const { return container_; }
    bool Visible() const { return visible_; }
    void setVisible(bool visible);

    virtual void paint(QPainter &painter) const = 0;

protected:
    void changed() const;

private:
    PictureBox *container_;
    bool visible_ = true;
};

// A rectangle of the box, its border only.
class ShapeControl : public GraphicControl {
public:
    explicit ShapeControl(PictureBox *container);

    double Left() const { return rect_.left(); }
    double Top() const { return rect_.top(); }
    double Width() const { return rect_.width(); }
    double Height() const { return rect_.height(); }
    void move(double left, double top, double width, double height);

    QColor BorderColor() const { return color_; }
    void setBorderColor(const QColor &color);

    void paint(QPainter &painter) const override;

private:
    QRectF rect_;
    QColor color_ = Qt::black;
};

// A straight line between two points of the box.
class LineControl : public GraphicControl {
public:
    explicit LineControl(PictureBox *container);

    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    double X2() const { return x2_; }
    double Y2() const { return y2_; }
    void setEnds(double x1, double y1, double x2, double y2);

    void paint(QPainter &painter) const override;

private:
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

// An image: in auto-size mode it takes its picture's natural size, in stretch mode the
// picture is scaled to the size it is given.
class ImageControl : public GraphicControl {
public:
    explicit ImageControl(PictureBox *container);

    double Left() const { return rect_.left(); }
    double Top() const { return rect_.top(); }
    double Width() const { return rect_.width(); }
    double Height() const { return rect_.height(); }
    void move(double left, double top, double width, double height);
    void setLeft(double left) { move(left, Top(), Width(), Height()); }
    void setTop(double top) { move(Left(), top, Width(), Height()); }
    void setWidth(double width) { move(Left(), Top(), width, Height()); }
    void setHeight(double height) { move(Left(), Top(), Width(), height); }

    bool Stretch() const { return stretch_; }
    void setStretch(bool stretch);

    const platform::Picture &Picture() const { return picture_; }
    // In auto-size mode the control takes the picture's natural size.
    void setPicture(const platform::Picture &picture);

    void paint(QPainter &painter) const override;

private:
    QRectF rect_;
    bool stretch_ = false;
    platform::Picture picture_;
};

// A picture box whose scale is centimetres.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    // Places the box, or a child window of it, in centimetres of its container.
    void moveCm(double left, double top, double width, double height);
    static void placeCm(QWidget *widget, double left, double top, double width, double height);

    double ScaleWidth() const;
    double ScaleHeight() const;

    QColor BackColor() const { return back_; }
    void setBackColor(const QColor &color);
    // 0 no border, 1 a single line.
    int BorderStyle() const { return border_; }
    void setBorderStyle(int style);

    const QList<GraphicControl *> &graphicControls() const { return controls_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    friend class GraphicControl;
    QList<GraphicControl *> controls_;
    QColor back_ = Qt::white;
    int border_ = 1;
};

// Twips of the design to the centimetres of a box. The stamp is printed from these
// centimetres, so this is the printer's exact ratio (1440 twips an inch of 2.54 cm),
// not the 567 twips of the other programs' design scale: a design position comes back
// to the printer as the same twips.
double twipsCm(double twips);
// Centimetres to pixels on the screen (15 twips a pixel), rounded.
int cmPixels(double cm);
// Pixels of the screen to centimetres, the same way back.
double pixelsCm(double pixels);

} // namespace brasolin
