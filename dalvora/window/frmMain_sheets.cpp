// What the main window's print run prints beside its slip document.

#include "dalvora/printing/hojas_dalvora.h"
#include "dalvora/window/frmMain.h"

using namespace participation;

namespace dalvora {

// The pictures as the window shows them: a picture chosen or edited here prints as
// shown, though its file may since have changed or gone. The backgrounds stand where
// the shared table puts them, as a design printed with no window has them.
SnapshotParts frmMain::piezasFoto() const
{
    std::array<SlipSnapshot::Imagen, 3> fondos{};
    for (int k = 0; k < 3; ++k) {
        const ImageBox &img = *Papeleta[std::size_t(k)];
        fondos[std::size_t(k)] = {img.picture(), deviceRect(img.geometryCm(), 1), true};
    }
    return dalvora::piezasFoto(datos, {Image1[0]->picture(), Image1[1]->picture()}, fondos);
}

} // namespace dalvora
