#pragma once
// What the pool wizard's boxes hold: the forecast being edited, the matches in the
// system, the conditions, the options of the bet columns and the ticket grid, the
// matchday text and the captions the user may retitle (the chosen system and the
// "Oficiales" / "PLQ" option are the module's AjustesModuloadjunto, the logo's path
// its LogoModuloadjunto, as the composition files keep them). It lives in
// the shared module, so that the composition files, the grid drawing and the print
// run read and set it whether or not the wizard is loaded; the wizard's boxes show it
// and their handlers write it. These are the boxes, not the applied bet: only the
// wizard's "Aceptar" copies them into TablaPronosticos, PartidosSistema and
// TablaCondiciones.
//
// A fresh load of the wizard starts it from these design values again.

#include <QString>
#include <array>

namespace korvad {

struct CasillasAsistente {
    // Match x 10 + sign (1 "1", 2 "X", 3 "2"), matches 1..15.
    std::array<bool, 154> C_pronos{};
    // Match 1..14 ticked in "PARTIDOS EN SISTEMA"; entry 0 unused.
    std::array<bool, 15> C_PC{};
    // Count x 10 + group (1 VARIANTES, 2 EQUIS, 3 DOSES), counts 0..14.
    std::array<bool, 144> cond{};
    // "Visualizar o no la tabla de condiciones en el trabajo actual".
    bool TablaCond = false;
    // The ticket grid names the matchday's teams.
    bool meq = false;
    // "Mostrar nombres de las columnas", "Numerar sólo la primera columna".
    bool VerNomCol = false;
    bool Col1 = false;
    // The matchday text ("Jornada:").
    QString Text1;
    // The captions of `Label21`, 0 to 12; 10 to 12 are the letters the grid shows for
    // the systems 1 to 3.
    std::array<QString, 13> Label21 = disenoLabel21();

    static std::array<QString, 13> disenoLabel21();

    bool operator==(const CasillasAsistente &) const = default;
};

inline std::array<QString, 13> CasillasAsistente::disenoLabel21()
{
    return {QStringLiteral("euros"),
            QStringLiteral("Libre elección:"),
            QStringLiteral("Depositario:"),
            QStringLiteral("Simple"),
            QStringLiteral("Condicionado"),
            QStringLiteral("Reducido"),
            QStringLiteral("Mixto"),
            QStringLiteral("Personalizado.."),
            QStringLiteral("     Marque la casilla que contenga el número del partido que haya elegido "
                           "condicionar o reducir (según el método oficial) de entre los pronosticados a "
                           "Doble y a Triple."),
            QStringLiteral("PARTIDOS EN SISTEMA"),
            QStringLiteral("C"),
            QStringLiteral("R"),
            QStringLiteral("M")};
}

} // namespace korvad
