#pragma once
// The print history: one fixed record of 1636 bytes for every print run that begins
// its document, appended before the sheets are printed and marked completed at the
// end. DalvoraV4 keeps it in "OIEMRUT3.INF", Korvad in "POIPOP2.INF"; both files hold
// the same record, so the file name is the caller's.

#include "participation/printing/print_values.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

namespace participation {

// One print run as the history keeps it. Texts hold the value without the blanks
// that pad it in the file; a text longer than its field is cut when it is written.
struct RegistroTrabajo {
    QString Fecha;          // 15 characters: the date of the run, "17/05/2009"
    QString Hora;           // 15 characters: the time of the run, "11:58:07"
    QString Fichero;        // 256: the design file printed (at most 255 kept)
    std::int32_t Desde = 0; // first sheet, or first participation (IDENT "CORRELATIVA")
    std::int32_t Hasta = 0; // last sheet, or last participation
    std::int32_t Base = 0;  // numbering base
    std::int16_t Tipo = 0;  // slips a sheet, 3 or 4
    QString Imagen;         // 256: the slip's first picture, "Ninguno" for none (at most 255 kept)
    std::int16_t Papel = 0; // the printer's paper size code, 9 = A4
    bool Resultado = false; // the run completed
    bool Prueba = false;    // the run printed a test sheet
    double TOTAL = 0;       // amount played
    QString IDENT;          // 256: "CORRELATIVA" for a range by participation number
    double COSTE = 0;       // price of one participation

    static constexpr int Longitud = 1636;      // bytes of a slot
    static constexpr int LongitudCampos = 834; // the fields; the rest of the slot is zero

    // The slot's bytes: the fields in the first 834, zero bytes after them. Texts go in
    // code page 1252, left-aligned and padded with blanks; Fichero and Imagen keep at
    // most 255 characters, so their last byte is always a blank.
    QByteArray encode() const;
    // The record from a slot; missing bytes at the end (a short last record) read as
    // zero, bytes beyond the fields are ignored. A text field never written (zero
    // bytes) reads as empty.
    static RegistroTrabajo decode(const QByteArray &slot);

    bool operator==(const RegistroTrabajo &) const = default;
};

// What a print run records when it has begun its document: what the user typed into
// the print dialog (a test sheet has its sheet as the range) and the run's own.
struct DatosTirada {
    QDateTime momento;   // when the run began its document
    QString ficheroLOT;  // design file
    QString FicheroIMG1; // first picture
    PrintValues valores; // the base, the range (of sheets, or of participations) and the test sheet
    std::int16_t Tipo = 0;
    std::int16_t papel = 0; // the printer's paper size code
    double Total = 0;
    double Coste = 0;
};

// The record appended for a run, not completed. The sheets or participations are
// rounded (a half to the even neighbour). Raises 6 when a value does not fit 32 bits.
RegistroTrabajo registroDeTirada(const DatosTirada &datos);

// Date and time as the history writes them ("17/05/2009", "11:58:07"): the date ends
// with the year's digits, which the history viewer filters on.
QString textoFechaHistorial(const QDate &fecha);
QString textoHoraHistorial(const QTime &hora);

// The history file. Every operation opens the file, works and closes it again; a
// record is written by replacing the file whole, so a failure never leaves half a
// record. Failures raise platform::RuntimeError with the old runtime's numbers.
class HistorialTrabajos {
public:
    static constexpr const char *NombreDalvora = "OIEMRUT3.INF";
    static constexpr const char *NombreKorvad = "POIPOP2.INF";

    explicit HistorialTrabajos(QString ruta);

    const QString &ruta() const { return ruta_; }

    // Records in the file, a short last record counted; 0 when the file is missing.
    qint64 cuenta() const;

    // Appends the record and gives its number. The viewer and the listing never show
    // record 1, so a file that is missing or empty first gets a reserved record 1 of
    // zero bytes and the first run becomes record 2; a file with records keeps them
    // as they are and the run goes after the last one.
    qint64 anade(const RegistroTrabajo &registro);

    // Marks record `numero` completed (Resultado -1), rewriting it in place; every
    // other byte of the slot stays as it was. Korvad also records its IDENT anew at
    // the end of the run. Raises 63 for a number that is not a record of the file.
    void completa(qint64 numero, const std::optional<QString> &ident = std::nullopt);

    // Record `numero` (from 1), as the viewer reads it.
    RegistroTrabajo lee(qint64 numero) const;
    // Every record from the first to the end of the file (the reserved record 1
    // included: the viewer skips it itself). Empty when the file is missing.
    QList<RegistroTrabajo> leeTodos() const;

private:
    QString ruta_;
};

} // namespace participation
