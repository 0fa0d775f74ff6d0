#pragma once
// What the windows opened over Korvad's main window reach of it besides what both
// programs' main windows offer (participation/window/main_window_access.h): the
// participation record, the cover panel that hides the slip while a wizard is being
// prepared, the logo, what the pool wizard's load and system choice do to the window
// (the default design, the basic model, the logo's frame and the game pictures), and
// where the slip's boxes and line stand. The main window implements it; a test hands
// in a stand-in, whose missing controls raise "object not set" (91).

#include "korvad/pool_wizard/confec_jornada.h"
#include "participation/model/cifra.h"
#include "participation/window/main_window_access.h"

class QWidget;
class QString;

namespace korvad {

struct DatosParticipacion;

// The slip's boxes and lines in the window's centimetres, with the file's figures.
using participation::LineaCm;
using participation::MarcoCm;

class MainWindowAccess : public participation::MainWindowAccess {
public:
    virtual DatosParticipacion &datosParticipacion() = 0;
    // The caption of `Label7` on the cover panel `Frame1`.
    virtual void setLabel7Caption(const QString &caption) = 0;
    // Moves `Frame1` out of sight (Left = -500 cm) and repaints it, uncovering the slip.
    virtual void uncoverSlip() = 0;
    // Takes the logo off the slip at once: `Image1`(0) shows the empty logo frame
    // `Image5` at its size.
    virtual void quitaLogoDelSlip() = 0;

    // The window's default design and record.
    virtual void Form_Initialize() = 0;
    // The logo back to the empty frame's picture; a lottery composition also loses its
    // game pictures.
    virtual void CLEAR_PICTURES() = 0;
    // Reads a composition (`modo` True) or a basic model into the window; its failures
    // are told by its own messages. With `dentroDe` (a program path) a file that does not
    // lie in that folder is not read: its reading fails as that of a missing file.
    virtual void MODELOP(const QString &fichero, const QString &dentroDe = QString()) = 0;
    // `Image5`, the empty logo's frame, takes the width, height, left and top of the
    // logo `Image1`(0).
    virtual void Image5ComoLogo() = 0;
    // The game pictures `Image2` and `Image3` show the pool system's picture of that
    // name and its copy turned a quarter ("SIMPLE" and "SIMPLE90").
    virtual void ponImagenesJuego(const QString &nombre) = 0;

    // ---- The slip ----
    // Of the slip's pictures, `imagenBoleto` 1 is the logo `Image1`(0), 2 and 3 the
    // game pictures `Image2` and `Image3`.
    // Where box `RichTextBox2`(index), 0 to 13, stands.
    virtual MarcoCm marcoCaja(int) const { sinControl(); }
    // `Line1`, the line above box 3; a line with both ends together is not seen.
    virtual LineaCm Line1Cm() const { sinControl(); }
    virtual void setLine1Cm(const LineaCm &) { sinControl(); }

    // The pools blocks, slip boxes 0 and 11 and `seleccionado` that the pool wizard's
    // grid drawing writes; a stand-in without a slip has none.
    virtual PizarrasJornada pizarrasJornada() { return {}; }
    // The about window over the main window; a stand-in has none to show.
    virtual void mnuHelpAbout_Click() {}
};

} // namespace korvad
