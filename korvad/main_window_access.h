#pragma once
// What the windows opened over Korvad's main window reach of it: the participation
// record, the cover panel that hides the slip while a wizard is being prepared, the
// texts of the slip's boxes and its logo.
// The main window implements it; a test hands in a stand-in.

class QWidget;
class QString;

namespace korvad {

struct DatosParticipacion;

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
};

} // namespace korvad
