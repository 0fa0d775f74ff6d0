#pragma once
// What a wizard over a participation program's main window reaches of it that both
// programs' windows offer alike: the texts of the slip's boxes, the file label, the
// open command and its common dialog, and the slip's boxes and pictures a wizard
// writes. Each program's own interface adds its record and its extras; the main
// window implements it and a test may hand in a stand-in, which need not have a slip
// nor the file dialog: what it lacks of those raises "object not set" (91), as a
// control that is not there did.

#include "platform/errors.h"

#include <functional>

class QString;

namespace participation {
class ImageBox;
class SlipBox;
} // namespace participation

namespace participation {

class MainWindowAccess {
public:
    virtual ~MainWindowAccess() = default;

    // The plain text of the slip's box `RichTextBox2`(index), 0 to 13.
    virtual QString slipBoxText(int index) const = 0;
    // The caption of the file label `Label2`.
    virtual void setLabel2Caption(const QString &caption) = 0;

    // ---- File commands ----
    // The save question, the open dialog on the common dialog's folder and `filtro`,
    // and the reading of the chosen file.
    virtual void mnuFileOpen_Click() { sinControl(); }
    // The common file dialog's file name (empty after a cancelled open) and the folder
    // the next dialog opens on.
    virtual QString dialogoFileName() const { sinControl(); }
    virtual void preparaDialogo(const QString &, const QString &) { sinControl(); }

    // ---- The slip ----
    // Box `RichTextBox2`(index), 0 to 13.
    virtual participation::SlipBox &cajaBoleto(int) { sinControl(); }
    // A picture of the slip, numbered as the program's window numbers them.
    virtual participation::ImageBox &imagenBoleto(int) { sinControl(); }
    // Runs `write`, in which the wizard writes the slip's boxes for the program (its
    // fills, the advertiser block, the matchday): nothing of it is an edit of the user's
    // for "Deshacer" to take back. A stand-in without a slip just runs it.
    virtual void writeAsProgram(const std::function<void()> &write) { write(); }

protected:
    [[noreturn]] static void sinControl() { platform::raise(platform::err::ObjectNotSet); }
};

} // namespace participation
