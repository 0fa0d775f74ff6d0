#pragma once
// The two clickable pictures of the ticket in the lottery wizard: the number grid
// (1 to 54, six columns of ten boxes) and the column of the stars or key number (0 to
// 9). Clicks are tested against the grid's actual inner area, crosses are painted at
// the ticket's fixed pitch; both in twips, the unit the pictures are drawn in.

#include <QLine>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

class QSvgRenderer;

namespace korvad {

class RejillaBoletoTestDoor;

namespace rejilla {
inline constexpr float MargenIzquierdo = 53;
inline constexpr float MargenSuperior = 48;
inline constexpr int PasoColumna = 358;
inline constexpr int PasoFila = 372;
inline constexpr int AnchoCruz = 305;
inline constexpr int AltoCruz = 324;
inline constexpr int DerechaEstrella = 358;

// The number under (x, y) of a number grid whose inner area is w x h twips; 0 on a
// margin, outside, or on the empty boxes above 1 and below 54.
int numeroEn(float w, float h, float x, float y);
// The box (0 to 9) under (x, y) of the star column; -1 on a margin or outside.
int casillaEstrellaEn(float w, float h, float x, float y);
// The two strokes of the cross on number n (1 to 54) and on star box r (0 to 9).
std::vector<QLine> cruzNumero(int n);
std::vector<QLine> cruzEstrella(int r);
} // namespace rejilla

// A picture box with its background picture and the strokes drawn over it. The
// strokes stay until they are cleared, as drawings on the old picture boxes did.
class RejillaBoleto : public QWidget {
    Q_OBJECT
public:
    // `picture` is an SVG resource drawn over the whole box.
    RejillaBoleto(const QString &name, const QString &picture, QWidget *parent);
    ~RejillaBoleto() override;

    // The inner area in twips (the box has no border).
    float anchoInterior() const;
    float altoInterior() const;

    void limpiaTrazos();
    void traza(const std::vector<QLine> &lineas);

signals:
    // Any button, with the position in twips.
    void MouseDown(int button, int shift, float x, float y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // The tests' adapter: it reads the strokes drawn so far.
    friend class RejillaBoletoTestDoor;

    std::unique_ptr<QSvgRenderer> fondo_;
    std::vector<QLine> trazos_;
};

} // namespace korvad
