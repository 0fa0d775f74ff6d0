#pragma once
// The slip's design as both programs' files hold it, without a widget: the 14 text
// boxes (frame, rich text, visibility, tip), their justification, the outline shapes, the
// lines and the pictures, each under the name of the window's control. DalvoraV4's
// design files and Korvad's compositions read into it and are written from it; what
// only one program keeps (its record, Korvad's game head, bet and pools tail) stays in
// that program's file record beside it.
//
// Figures are the window's single-precision centimetres, each with the file's own
// figure while it keeps its value (Cifra), so that an unchanged design is written back
// byte for byte. A box's rich text is likewise the bytes its file gave until the text
// changes.
//
// The windows show and edit this document (each widget of a box or picture is the view
// of its entry), and the print runs print from it.

#include "participation/model/cifra.h"

#include <QByteArray>
#include <QString>
#include <array>

namespace participation {

// The slip's text boxes, RichTextBox2(0) to RichTextBox2(13): both programs' windows,
// files and print runs hold one entry per box.
inline constexpr int kSlipBoxes = 14;

// A text box of the slip, RichTextBox2(i).
struct CajaPapeleta {
    MarcoCm marco;
    QString ToolTipText;
    // The box's whole rich text: the file's bytes until the text changes, then the
    // box's own RTF; the file's terminator line is not part of it.
    QByteArray TextRTF;
    // The file's lines of that rich text, CR LF between them, as it gave them; written
    // back as they were while TextRTF is still their bytes, so a box nobody edited
    // comes back byte for byte whatever lines its file broke it into.
    QByteArray lineasRTF;
    // Shown and printed. The files keep it for the donation box, RichTextBox2(2), alone
    // (their DONATIVOS line); every other box stays visible.
    bool Visible = true;
    // The rich text's bytes, as the file writes them: the file's own lines while the
    // text is theirs, else the box's.
    QByteArray rtfEscrito() const
    {
        if (!lineasRTF.isEmpty() && QByteArray(lineasRTF).replace("\r\n", QByteArray()) == TextRTF)
            return lineasRTF;
        return TextRTF;
    }
    // The same box whatever lines its file broke its text into.
    bool operator==(const CajaPapeleta &o) const
    {
        return marco == o.marco && ToolTipText == o.ToolTipText && TextRTF == o.TextRTF &&
               Visible == o.Visible;
    }
};

// A picture of the advertiser, Image1(k).
struct ImagenPapeleta {
    MarcoCm marco;
    QString ToolTipText;
    bool operator==(const ImagenPapeleta &) const = default;
};

struct DocumentoPapeleta {
    std::array<CajaPapeleta, kSlipBoxes> RichTextBox2{};
    // Box i is justified: shown left-aligned, printed justified.
    std::array<bool, kSlipBoxes> CajaJustificada{};
    // The slip's outline and frames. Shape3 and Shape4 keep only their height and
    // width in the files.
    MarcoCm Shape1, Shape2, Shape3, Shape4;
    std::array<LineaCm, 6> Line{}; // Line1 .. Line6
    // The game's or system's pictures, upright and turned.
    MarcoCm Image2, Image3;
    // The advertiser's pictures. DalvoraV4's files hold both; Korvad's slip has one
    // logo and its files hold Image1(0) only, Image1(1) stays as it is.
    std::array<ImagenPapeleta, 2> Image1{};

    bool operator==(const DocumentoPapeleta &) const = default;
};

} // namespace participation
