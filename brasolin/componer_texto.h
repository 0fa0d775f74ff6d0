#pragma once
// The stamp text as the printer sees it: one print run per character, measured with
// the printer's own fonts, broken into lines where the text box shows them and each
// line centred across the box. Positions are twips from the box's top-left corner.

#include <QChar>
#include <QList>
#include <QString>

namespace platform {
class Printer;
class RichTextBox;
} // namespace platform

namespace brasolin {

struct TrozoTexto {
    QString Caracter; // as the box returns a one-character selection
    QString Fuente;
    QString Tamano; // points, in the user's number format
    bool Negrita = false;
    // Whole twips; wide enough for any sheet, so a long text is never cut short.
    int X = 0;
    int Y = 0;
};

// Lays out `box` into `trozos` and returns the number of runs: slots 0 to n - 1 hold
// the runs, slot n is always there with an empty character. Prints one blank at the
// printer's (0, 0) first and leaves the printer in the last character's font. A failure
// of the printer ends the layout with the runs made so far.
int ComponerTexto(platform::RichTextBox &box, platform::Printer &printer, QChar decimal,
                  QList<TrozoTexto> &trozos);

// The twips of a length in the preview panels' centimetres.
double cmTwips(double cm);

} // namespace brasolin
