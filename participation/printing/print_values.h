#pragma once
// The figures of a print run as the user typed them into the print dialog, read from
// its boxes once, when the user accepts it: the print command, the run and the history
// record take them as numbers and never read a box. No window is known here.

#include <QString>
#include <cstdint>
#include <optional>

namespace participation {

// The print dialog's boxes as they stand, texts and ticks.
struct PrintBoxes {
    QString BASE;
    QString Desde, Hasta;
    bool selnumpart = false; // the range is of participations, from pi to pf
    QString pi = QStringLiteral("1"), pf = QStringLiteral("1");
    QString prueba;
    QString offset, OFFSETY;
    bool conceros = false, corre = false, fondo = false;
};

// The boxes read once, as numbers.
struct PrintValues {
    std::int32_t base = 1;           // numbering base
    double desde = 1, hasta = 1;     // the range of sheets
    bool porParticipaciones = false; // the range is of participations ...
    double pi = 1, pf = 1;           // ... from pi to pf
    double prueba = 1;               // the test sheet
    bool hojaprueba = false;         // the run prints the test sheet alone
    bool concero = false;            // numbers with leading zeros
    bool corre = false;              // correlative numbering
    bool fondo = false;              // the background for mail
    // The offsets in millimetres; none for a number beyond the double range, which the
    // run refuses when it takes them.
    std::optional<double> offset = 0, OFFSETY = 0;
    // The offsets as typed: Korvad's pools ticket block reads them its own way.
    QString textoOffset, textoOffsetY;

    // The run becomes the test sheet alone: its sheet is the whole range.
    void hojaDePrueba();
    // The offsets in millimetres; raise the runtime's error of a number too big.
    double offsetX() const;
    double offsetY() const;

    bool operator==(const PrintValues &) const = default;
};

// A box read as a number: its leading decimal number, 0 when there is none, infinite
// for a number too large for a double (which every check refuses).
double valorCaja(const QString &text);

// Reads the boxes. BASE must be a 32-bit whole number: raises 13 when it is no number
// and 6 when it does not fit; every other box is read by its leading number.
PrintValues readPrintValues(const PrintBoxes &boxes);

} // namespace participation
