// The main window's slip as the print run reads it.

#include "dalvora/window/frmMain.h"
#include "platform/units.h"

#include <algorithm>

namespace dalvora {

SlipSnapshot frmMain::fotoPapeleta() const
{
    // The slip document's frames, shapes and lines; each box's own document and text.
    using platform::units::cmToTwips;
    SlipSnapshot s;
    for (int i = 0; i < 14; ++i) {
        SlipBox &box = *RichTextBox2[std::size_t(i)];
        const MarcoCm &m = documento.RichTextBox2[std::size_t(i)].marco;
        SlipTextBox &b = s.boxes[std::size_t(i)];
        b = slipBox(box, cmToTwips(m.Left), cmToTwips(m.Top), cmToTwips(m.Width), box.Visible(),
                    documento.CajaJustificada[std::size_t(i)]);
        // The surface wraps the box's document at the control's own width inside its
        // frame (the slip's boxes have no document margin).
        b.wrapWidth = std::max(1, box.width() - 2 * box.frameWidth());
        s.textos[std::size_t(i)] = box.Text();
    }
    const QString *rutas[2] = {&datos.FicheroIMG1, &datos.FicheroIMG2};
    for (int k = 0; k < 2; ++k)
        s.imagenes.append({Image1[std::size_t(k)]->picture(),
                           deviceRect(documento.Image1[std::size_t(k)].marco, 1),
                           *rutas[k] != QStringLiteral("Ninguno")});
    for (int k = 0; k < 3; ++k) {
        const ImageBox &img = *Papeleta[std::size_t(k)];
        s.Papeleta[std::size_t(k)] = {img.picture(), deviceRect(img.geometryCm(), 1), true};
    }
    const LineaCm &l = documento.Line[0];
    s.Line1 = QLineF(cmToTwips(l.X1), cmToTwips(l.Y1), cmToTwips(l.X2), cmToTwips(l.Y2));
    s.Shape3 = deviceRect(documento.Shape3, 1);
    s.Tipo = datos.Tipo;
    return s;
}

} // namespace dalvora
