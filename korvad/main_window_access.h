#pragma once
// What the windows opened over Korvad's main window reach of it: the participation
// record, the cover panel that hides the slip while a wizard is being prepared, the
// texts of the slip's boxes and its logo, what the pool wizard's load and system
// choice do to the window (the default design, the basic model, the file label, the
// logo's frame and the game pictures), the file commands a wizard runs, and the
// slip's boxes, line and pictures a wizard writes. The main window implements it; a
// test hands in a stand-in, which need not have a slip nor the file dialog: what it
// lacks of those raises "object not set" (91), as a control that is not there did.

#include "korvad/pool_wizard/confec_jornada.h"
#include "participation/model/cifra.h"
#include "platform/errors.h"

class QWidget;
class QString;

namespace dalvora {
class ImageBox;
class SlipBox;
} // namespace dalvora

namespace korvad {

struct DatosParticipacion;

// The slip's boxes and lines in the window's centimetres, with the file's figures.
using dalvora::LineaCm;
using dalvora::MarcoCm;

class MainWindowAccess {
public:
    virtual ~MainWindowAccess() = default;

    virtual DatosParticipacion &datos() = 0;
    // The caption of `Label7` on the cover panel `Frame1`.
    virtual void setLabel7Caption(const QString &caption) = 0;
    // Moves `Frame1` out of sight (Left = -500 cm) and repaints it, uncovering the slip.
    virtual void uncoverSlip() = 0;
    // The plain text of the slip's box `RichTextBox2`(index), 0 to 13.
    virtual QString slipBoxText(int index) const = 0;
    // Takes the logo off the slip at once: `Image1`(0) shows the empty logo frame
    // `Image5` at its size.
    virtual void quitaLogoDelSlip() = 0;

    // The window's default design and record.
    virtual void Form_Initialize() = 0;
    // The logo back to the empty frame's picture; a lottery composition also loses its
    // game pictures.
    virtual void CLEAR_PICTURES() = 0;
    // Reads a composition (`modo` True) or a basic model into the window; its failures
    // are told by its own messages.
    virtual void MODELOP(const QString &fichero) = 0;
    // The caption of the file label `Label2`.
    virtual void setLabel2Caption(const QString &caption) = 0;
    // `Image5`, the empty logo's frame, takes the width, height, left and top of the
    // logo `Image1`(0).
    virtual void Image5ComoLogo() = 0;
    // The game pictures `Image2` and `Image3` show the pool system's picture of that
    // name and its copy turned a quarter ("SIMPLE" and "SIMPLE90").
    virtual void ponImagenesJuego(const QString &nombre) = 0;

    // ---- File commands ----
    // The save question, the open dialog on the common dialog's folder and `filtro`,
    // and the reading of the chosen file.
    virtual void mnuFileOpen_Click() { sinControl(); }
    // The common file dialog's file name (empty after a cancelled open) and the folder
    // the next dialog opens on.
    virtual QString dialogoFileName() const { sinControl(); }
    virtual void preparaDialogo(const QString &, const QString &) { sinControl(); }

    // ---- The slip ----
    // Box `RichTextBox2`(index), 0 to 13, and where it stands.
    virtual dalvora::SlipBox &cajaBoleto(int) { sinControl(); }
    virtual MarcoCm marcoCaja(int) const { sinControl(); }
    // `Line1`, the line above box 3; a line with both ends together is not seen.
    virtual LineaCm Line1Cm() const { sinControl(); }
    virtual void setLine1Cm(const LineaCm &) { sinControl(); }
    // `Image1`(0), the logo, and `Image2` and `Image3`, the game pictures.
    virtual dalvora::ImageBox &imagenBoleto(int) { sinControl(); }

    // The pools blocks, slip boxes 0 and 11 and `seleccionado` that the pool wizard's
    // grid drawing writes; a stand-in without a slip has none.
    virtual PizarrasJornada pizarrasJornada() { return {}; }
    // The about window over the main window; a stand-in has none to show.
    virtual void mnuHelpAbout_Click() {}

private:
    [[noreturn]] static void sinControl() { platform::raise(platform::err::ObjectNotSet); }
};

} // namespace korvad
