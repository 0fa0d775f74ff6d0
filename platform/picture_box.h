#pragma once
// The picture box the old programs drew into: a persistent drawing in pixels, with the
// origin at the top-left corner, kept until the box is cleared. Texts are placed by
// their top-left corner at the current position and drawn in the box's current font
// and foreground colour; rules are straight lines in the foreground colour. Text
// extents are measured in the same font at 96 dots an inch, as the screen the designs
// were made on, so a layout does not move with the display it is shown on.
//
// What was drawn since the last clear is also kept as a list of strokes, so a program
// or a test can tell what the box shows without reading its pixels.
//
// A box may let what is drawn run on past its right edge (setRightSpill): that part is
// shown beside the box by a strip of its parent that has no ground and lets the mouse
// through, so the box still answers the mouse inside its own frame only.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace platform {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    // One thing drawn: a text at its top-left corner, or a rule from `desde` to `hasta`.
    struct Trazo {
        bool esTexto = false;
        QPointF desde;
        QPointF hasta;
        QString texto;
        QFont fuente;
    };

    explicit PictureBox(QWidget *parent = nullptr);
    ~PictureBox() override;

    // The drawing area in pixels: the box's width and height.
    int ScaleWidth() const { return width(); }
    int ScaleHeight() const { return height(); }

    // Empties the drawing (background colour) and puts the current position at 0, 0.
    void Cls();
    double CurrentX() const { return x_; }
    double CurrentY() const { return y_; }
    void setCurrentX(double x) { x_ = x; }
    void setCurrentY(double y) { y_ = y; }
    // Draws `texto` at the current position; the position then moves to the start of
    // the next line (x 0, y one text height lower). With `hastaX` not negative the
    // text is cut at that x, so a long one does not run over its neighbour.
    void Print(const QString &texto, double hastaX = -1);
    void Line(double x1, double y1, double x2, double y2);
    double TextWidth(const QString &texto) const;
    double TextHeight(const QString &texto) const;

    // The font of what is drawn next.
    QString FontName() const { return font().family(); }
    void setFontName(const QString &name);
    double FontSize() const { return font().pointSizeF(); }
    void setFontSize(double points);
    bool FontBold() const { return font().bold(); }
    void setFontBold(bool on);

    QColor BackColor() const { return back_; }
    // A transparent colour leaves the box without a ground: only what is drawn shows.
    void setBackColor(const QColor &c);
    QColor ForeColor() const { return fore_; }
    void setForeColor(const QColor &c) { fore_ = c; }

    void Refresh() { update(); }

    // How many pixels past its right edge what is drawn from now on still shows; 0 (the
    // default) cuts it at the edge.
    void setRightSpill(int pixels);
    int rightSpill() const { return spill_; }

    // What is drawn since the last Cls, in order.
    const QList<Trazo> &trazos() const { return trazos_; }
    // The texts drawn, in order.
    QStringList textos() const;
    const QImage &imagen() const { return imagen_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    class Spill;
    friend class Spill;

    QImage nuevaImagen(QSize size) const;
    void followSpill();
    void repinta();
    void rehaceImagen(QSize size);

    QImage imagen_;
    QList<Trazo> trazos_;
    double x_ = 0;
    double y_ = 0;
    QColor back_ = Qt::white;
    QColor fore_ = Qt::black;
    int spill_ = 0;
    QPointer<QWidget> spillStrip_;
    bool stacking_ = false;
};

} // namespace platform
