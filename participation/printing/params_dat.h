#pragma once
// "PARAMS.DAT" in the program folder: the print offsets of the print dialog, two text
// lines in millimetres (horizontal, then vertical), each ended by CR LF, written as the
// dialog's boxes hold them (" 7" after the spin control, "4" as typed).

#include <QString>
#include <QStringList>

namespace participation {

struct ParamsDat {
    static constexpr const char *Nombre = "PARAMS.DAT";
    // What the dialog shows when there is no usable file.
    static constexpr const char *OffsetDefecto = "5";
    static constexpr const char *OffsetYDefecto = "3";
    // Offsets beyond this many millimetres either way would move the slips off an A4
    // sheet; a file holding one is taken as damaged.
    static constexpr double LimiteMm = 100;

    QString offset = QString::fromLatin1(OffsetDefecto);   // line 1, the box `offset`
    QString OFFSETY = QString::fromLatin1(OffsetYDefecto); // line 2, the box `OFFSETY`

    // The offsets in millimetres, as the print run reads the boxes (Val).
    double mmX() const;
    double mmY() const;
    // The spin controls' values: the offsets rounded to whole millimetres (a half to
    // the even neighbour).
    int spinX() const;
    int spinY() const;

    bool operator==(const ParamsDat &) const = default;
};

// Reads the file. A file that is missing, unreadable, shorter than two lines, or whose
// lines are not numbers of millimetres within the limit gives the defaults, 5 and 3,
// with no message.
ParamsDat leeParamsDat(const QString &ruta);

// The lines of the file as a dialog that takes each line it finds reads them: the
// first two lines, up to the first that is not a number of millimetres from `minimo` to
// `maximo` (blanks aside). Empty for a missing or unreadable file; one line for a file
// of one line.
QStringList leeLineasParamsDat(const QString &ruta, double minimo, double maximo);

// Writes the two lines, replacing the file whole. Raises platform::RuntimeError (76 for
// a missing folder, 61 disk full, 70 permission denied, 75 otherwise).
void escribeParamsDat(const QString &ruta, const ParamsDat &params);

} // namespace participation
