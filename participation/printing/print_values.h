#pragma once
// The print dialog's way in and out: what the print command proposes, and what the
// user chose, with the figures typed read from the boxes once, as numbers, when the
// dialog closes. The print command, the run and the history record take them and never
// read a box; the command writes no box either. No window is known here.

#include "participation/printing/numeracion.h"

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
    bool testSheetApplied = false;   // the run became the test sheet alone (hojaDePrueba)
    bool leadingZerosTicked = false; // "conceros" as the boxes were read
    bool correlativeTicked = false;  // "corre" as the boxes were read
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

// What a print command knows when it asks the print dialog: the run as it stands before
// the user has a say. The dialog shows it and checks what is typed against it; the
// locator it opens finds its numbers in it.
struct PrintProposal {
    // The numbering base to show; none: the box keeps what was typed last time.
    std::optional<std::int32_t> base;
    bool leadingZeros = false; // numbers with leading zeros
    bool correlative = false;  // correlative numbering
    // "Numeración correlativa" may be changed: only a sheet of four numbers its slips
    // one way or the other.
    bool correModificable = true;
    QString impresora;   // the device the run prints on
    double Total = 0;    // the money played
    double Coste = 0;    // the price of a participation ...
    double Donativo = 0; // ... and the donation the dialog shows beside it
    // Slips a sheet: the picture of the sheet shown, and what the set-up and the
    // locator check the paper against.
    std::int16_t Tipo = 0;
    // The job numbered from 1, as the command worked it out: its sheets are the range
    // proposed, its participations the last one that can be typed.
    numeracion::Tirada tirada;

    double maximo() const { return double(tirada.hojas()); }
    std::int32_t boletos() const { return std::int32_t(tirada.participaciones); }
};

// What the user chose in the print dialog, read once as it closed.
struct PrintAnswer {
    // What was typed: on acceptance, once its checks passed; on a cancel, as the boxes
    // stood, none when the base was no 32-bit whole number.
    std::optional<PrintValues> valores;
    // The job numbered from the typed base, as the acceptance checked it; none unless
    // the dialog was accepted.
    std::optional<numeracion::Tirada> tirada;
    bool aceptada = false;
    bool sigue = true; // false once the user cancelled the run
    // The numbering choices as the last check took them from the boxes, the
    // proposal's until then.
    bool leadingZerosChosen = false;
    bool correlativeChosen = false;
    // The test sheet alone was asked for: the dialog's button (whatever the user
    // accepted with after it), or the warning after the dialog.
    bool testSheetChosen = false;
};

// A box read as a number: its leading decimal number, 0 when there is none, infinite
// for a number too large for a double (which every check refuses).
double valorCaja(const QString &text);

// Reads the boxes. BASE must be a 32-bit whole number: raises 13 when it is no number
// and 6 when it does not fit; every other box is read by its leading number.
PrintValues readPrintValues(const PrintBoxes &boxes);

} // namespace participation
