// What the main window's print run prints beside its slip document.

#include "dalvora/window/frmMain.h"
#include "dalvora/window/hojas_dalvora.h"

using namespace participation;

namespace dalvora {

// The advertiser's pictures as the window shows them: a picture chosen or edited here
// prints as shown, though its file may since have changed or gone. The backgrounds
// are the design's own, as a design printed with no window has them.
PiezasFoto frmMain::piezasFoto() const
{
    return dalvora::piezasFoto(datos, {Image1[0]->picture(), Image1[1]->picture()}, fondosPapeleta());
}

} // namespace dalvora
