#pragma once
// The print history as the history window reads it, and its printed listing: one
// block of five lines for every print run of a range, with a page header on every
// page. Shared by DalvoraV4 ("OIEMRUT3.INF") and Korvad ("POIPOP2.INF").

#include "participation/printing/registro_trabajo.h"

#include <QList>
#include <QString>
#include <cstdint>

namespace platform {
class Printer;
}

namespace participation {

// One record of the history file with its number (from 1).
struct TrabajoLeido {
    qint64 numero = 0;
    RegistroTrabajo registro;
    // The run completed: Resultado holds all bits set. The record's own flag takes
    // any bit as true, but a damaged or foreign value must show as an error.
    bool valido = false;
};

// What reading the history file gave.
struct LecturaHistorial {
    enum class Estado {
        Bien,       // every record read
        NoExiste,   // no file yet: no run has been recorded
        Ilegible,   // the file cannot be opened or read; no record
        Incompleto, // the file ends inside the fields of its last record, which is left out
    };
    Estado estado = Estado::Bien;
    QString ruta;
    QString detalle; // the run-time error's description for Ilegible
    QList<TrabajoLeido> registros;

    // The message for the user when the reading was not clean; empty when it was.
    QString mensaje() const;
};

// Reads every record of the history file at the real path `ruta`, record 1 included
// (the callers skip it). Never raises; the state says what went wrong. The file is
// only read, never created.
LecturaHistorial leeHistorial(const QString &ruta);

// The text without the blanks that pad it on the right.
QString quitaEspacios(const QString &texto);

// Texts of the values as the history shows them.
QString textoPapel(std::int16_t papel); // "A4" for 9, else "A3"
QString textoResultado(bool valido);    // "Válido" or "Error"
QString textoConSigno(double valor);    // " 5", "-5", " .5": always "."

// The words for true and false of the user's language ("español (España)" gives
// "Verdadero" and "Falso"; any other, "True" and "False").
struct PalabrasVerdad {
    QString verdadero = QStringLiteral("Verdadero");
    QString falso = QStringLiteral("Falso");
    const QString &de(bool valor) const { return valor ? verdadero : falso; }
    static PalabrasVerdad deIdioma(const QString &nombreIdioma);
};

// The printed listing, with the state the history window keeps between listings.
class ListadoTrabajos {
public:
    static constexpr const char *Cabecera =
        "PROCESO  FECHA     HORA     DESDE     HASTA     BASE     PRUEBA     "
        "PAPEL TIPO(ppp) RESULTADO   TOTAL JUGADO     COSTE     IDENT";

    // The range of a listing, checked before anything is printed.
    struct Rango {
        bool completo = true;         // "XX": to the end of the file
        double finalLeido = 0;        // the leading number of the final record text
        std::int32_t numeroFinal = 0; // that number rounded
    };
    // The final record text read as a range: "XX" is the whole file, anything else its
    // leading number ("." as decimal point, 0 when there is none). Raises 6 when that
    // number is beyond the 32-bit range.
    static Rango leeRango(const QString &RegistroFinal);

    // Prints the listing of the runs `RegistroInicial` (1 or more) to the end of
    // `rango` as one document. `registros` are the file's records, record 1 included;
    // it is never listed. Printer errors are the caller's (the document is then open).
    void imprime(platform::Printer &printer, std::int32_t RegistroInicial, const Rango &rango,
                 const QList<TrabajoLeido> &registros, const PalabrasVerdad &palabras);

    std::int32_t NumeroFinal = 0; // kept when a listing runs to the end of the file
    bool ListadoCompleto = false;
    QString TextoRango;

private:
    void CabeceraPagina(platform::Printer &printer) const;
    void TituloPagina(platform::Printer &printer) const;
    void ImprimeRegistro(platform::Printer &printer, const TrabajoLeido &trabajo,
                         const PalabrasVerdad &palabras) const;
};

} // namespace participation
