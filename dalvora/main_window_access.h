#pragma once
// What DalvoraV4's wizard reaches of the main window besides what both programs' main
// windows offer (participation/window/main_window_access.h): the participation
// record, the line the surcharge draws above box 3, the logo's empty frame and its
// backup, and the repaint once the wizard has written the slip. The main window
// implements it; a test may hand in a stand-in, whose missing controls raise "object
// not set" (91).

#include "participation/model/cifra.h"
#include "participation/window/main_window_access.h"

namespace dalvora {

struct DatosParticipacion;

class MainWindowAccess : public participation::MainWindowAccess {
public:
    // The record `datos`: what the slip says, and the flags the windows hand each other.
    virtual DatosParticipacion &datosParticipacion() = 0;

    // ---- The slip ----
    // Of the slip's pictures, `imagenBoleto` 0 is the logo `Image1`(0).
    // `Line1`, the line above box 3, in centimetres; drawn or collapsed with the
    // surcharge.
    virtual participation::LineaCm Line1Cm() const { sinControl(); }
    virtual void setLine1Cm(const participation::LineaCm &) { sinControl(); }
    // The logo `Image1`(0) takes the picture of the empty logo's frame `Image5`(0).
    virtual void ponLogoVacio() { sinControl(); }
    // The logo `Image1`(0) takes the picture of its backup `ImageSecur`, when the
    // window has one.
    virtual void ponLogoDeCopia() {}
    // Repaints the window after the wizard wrote the slip.
    virtual void repinta() {}
};

} // namespace dalvora
