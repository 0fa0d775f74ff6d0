// The main window's slip as the print run reads it.

#include "dalvora/window/frmMain.h"
#include "platform/units.h"

#include <algorithm>

namespace dalvora {

namespace {

QRectF twipsDe(const SlipPlaced &p)
{
    using platform::units::cmToTwips;
    return QRectF(cmToTwips(p.Left()), cmToTwips(p.Top()), cmToTwips(p.Width()), cmToTwips(p.Height()));
}

} // namespace

SlipSnapshot frmMain::fotoPapeleta() const
{
    SlipSnapshot s;
    for (int i = 0; i < 14; ++i) {
        SlipBox &box = *RichTextBox2[std::size_t(i)];
        SlipTextBox &b = s.boxes[std::size_t(i)];
        b = slipBox(box, platform::units::cmToTwips(box.Left()), platform::units::cmToTwips(box.Top()),
                    platform::units::cmToTwips(box.Width()), box.Visible(), CajaJustificada[std::size_t(i)]);
        // The surface wraps the box's document at the control's own width inside its
        // frame (the slip's boxes have no document margin).
        b.wrapWidth = std::max(1, box.width() - 2 * box.frameWidth());
        s.textos[std::size_t(i)] = box.Text();
    }
    using platform::units::cmToTwips;
    const QString *rutas[2] = {&datos.FicheroIMG1, &datos.FicheroIMG2};
    for (int k = 0; k < 2; ++k) {
        const ImageBox &img = *Image1[std::size_t(k)];
        s.imagenes.append({img.picture(), twipsDe(img), *rutas[k] != QStringLiteral("Ninguno")});
    }
    for (int k = 0; k < 3; ++k) {
        const ImageBox &img = *Papeleta[std::size_t(k)];
        s.Papeleta[std::size_t(k)] = {img.picture(), twipsDe(img), true};
    }
    s.Line1 = QLineF(cmToTwips(Line1.X1), cmToTwips(Line1.Y1), cmToTwips(Line1.X2), cmToTwips(Line1.Y2));
    s.Shape3 = QRectF(cmToTwips(Shape3.Left), cmToTwips(Shape3.Top), cmToTwips(Shape3.Width),
                      cmToTwips(Shape3.Height));
    s.Tipo = datos.Tipo;
    return s;
}

} // namespace dalvora
