#pragma once
// The slip's text for a print run. Once per run the 14 rich text boxes are turned into
// the glyph list: one record per character with its font, colour and place in twips
// from the slip's top-left on paper (print offsets already taken off). Every slip of
// every sheet then replays that list, moved down by its slip position.
//
// The lines are the box's own: its rich text, read into a document of its own, is laid
// out at the box's width, as the design surface shows it, and each character is measured
// with the printer's fonts. No widget is read.

#include "participation/model/documento_papeleta.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class QTextDocument;

namespace platform {
class Printer;
} // namespace platform

namespace participation {

// One character of the slip's text.
struct Glifo {
    QString Letra;         // the character
    QString Fuente;        // font name; empty keeps the printer's
    QString Tamano;        // font size in points, as text; empty keeps the printer's
    std::int32_t Caja = 0; // box 0..13 it comes from: names the box whose text runs off the page
    bool Negrita = false;
    bool Cursiva = false;
    bool Subrayado = false;
    // Whole twips from the slip's top-left on paper. 32 bits: a box placed far down the
    // surface, or a long run of shifted slips, would not fit the 16 bits of the old record.
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Color = 0; // red + 256 green + 65536 blue
};

// Colour values as the glyph records keep them.
std::int32_t colorValue(const QColor &color);
QColor colorOf(std::int32_t value);

// One text box as the layout reads it. Geometry in twips of the design surface.
struct SlipTextBox {
    QTextDocument *document = nullptr; // its content; null: an empty box
    bool visible = true;
    double left = 0;
    double top = 0;
    double width = 0;
    // Width the document wraps at, in its own units (pixels); 0: the width of a framed
    // box of `width` twips on the screen.
    double wrapWidth = 0;
    bool justified = false;       // CajaJustificada
    QColor textColor = Qt::black; // the colour of characters that carry none
};

// The text set-up of every slip box, the same on the screen and on the page, so that
// both break its lines alike: the text stands against the frame (no margin), a
// character that names no font takes the control's, and lines break at words only.
void setUpSlipText(QTextDocument &document);
// The width, in screen pixels, that a box with `frame` wraps its text at: its frame's
// (the slip's boxes draw no frame of the control's).
int slipWrapWidth(const MarcoCm &frame);

// Where a line of a paragraph starts, from its box's left edge, in any unit: a centred
// line by half of what the box leaves of it, a right-aligned one by all of it (less than
// nothing when the line is wider than the box), the page's rule and the screen's.
enum class SlipAlignment { Left, Right, Centre };
double slipLineOffset(SlipAlignment alignment, double boxWidth, double lineWidth);
// A paragraph's alignment as its block format gives it (a justified paragraph shows
// left-aligned: the box's flag justifies it).
SlipAlignment slipAlignmentOf(Qt::Alignment alignment);

// A box's rich text as the layout reads it: a document of its own, set up as the
// slip's boxes are.
std::shared_ptr<QTextDocument> documentoDeTexto(const QByteArray &rtf);

// A box's document with its geometry (twips) and flags; it wraps as a framed box of
// `width` twips on the screen unless wrapWidth is set.
SlipTextBox slipBox(QTextDocument &document, double left, double top, double width, bool visible,
                    bool justified);

// What one call lays out: the 14 boxes (8 and 9, the number boxes, are never laid out),
// the slip outline Shape3 and the print dialog's offsets in millimetres as typed.
struct SlipTextInput {
    std::array<SlipTextBox, kSlipBoxes> boxes;
    double shape3Top = 0;
    double shape3Width = 0;
    double shape3Height = 0;
    QString offset;  // horizontal, mm
    QString OFFSETY; // vertical, mm
};

// The glyph list (numglifos is glifos.size()), the slip origin on the design surface
// and the print offsets in twips. A design point (x, y) prints on slip position 1 at
// (x - origenx - desplx, y - origeny - desply).
struct SlipText {
    QList<Glifo> glifos;
    std::int32_t origenx = 0;
    std::int32_t origeny = 0;
    double desplx = 0;
    double desply = 0;
};

// The whole layout of a run. The printer gets one blank at (0, 0) first, which opens its
// document when the run has not; its font is left as the last measurement set it.
// Raises the runtime's errors (a font size the printer refuses; error 6 for a place
// beyond 32 bits).
SlipText ImprimeTextos(const SlipTextInput &input, platform::Printer &printer);

// The same in steps, for a caller that retries a failed box: the set-up (offsets,
// origin, the opening blank), the choice of a box, and one box.
SlipText beginSlipText(const QString &offset, const QString &offsetY, double shape3Top,
                       platform::Printer &printer);
// The same with the offsets read as millimetres.
SlipText beginSlipText(double offsetMm, double offsetYMm, double shape3Top, platform::Printer &printer);
bool isLaidOut(int caja, const SlipTextBox &box, double shape3Top, double shape3Width, double shape3Height);
// Appends box `caja`'s characters to the list; on an error nothing of the box is added.
void layOutBox(SlipText &text, int caja, const SlipTextBox &box, platform::Printer &printer);

// The glyph list grouped once into runs of one format on one line, and drawn at any slip
// position with one printer call per run.
class SlipTextReplay {
public:
    explicit SlipTextReplay(const QList<Glifo> &glifos);

    struct Run {
        QString text;
        QList<QPointF> topLefts; // at shift 0
        int first = 0;           // its first record
        std::int32_t caja = 0;
        bool single = false; // a record that is not one UTF-16 unit: printed as a text
    };
    const QList<Run> &runs() const { return runs_; }

    // The text of one slip moved down by dy twips.
    void draw(platform::Printer &printer, double dy) const;
    // The text of several slips of a sheet, run by run at every shift. With the overflow
    // test on, stops after the first run that took the printer onto a further page and
    // returns its box.
    std::optional<std::int32_t> draw(platform::Printer &printer, const QList<double> &shifts,
                                     bool overflowTest) const;

private:
    struct Format {
        QString name;
        bool hasSize = false;
        float size = 0;
        bool bold = false, italic = false, underline = false;
        QColor color;
    };
    void applyFormat(platform::Printer &printer, const Format &f) const;

    QList<Run> runs_;
    QList<Format> formats_; // one per run
    // Every run's places at the shifts drawn last, [run * shifts + shift]: a sheet's slips
    // stand at the same shifts on every sheet, and the same places let the printer's back
    // end draw a run as it drew it before.
    mutable QList<double> placedShifts_;
    mutable QList<QList<QPointF>> placed_;
};

} // namespace participation
