#pragma once
// The football-pool bet of the current composition: the forecast, the matches in
// the system, the conditions, the bet columns, the matchday's pairings, the list of
// teams and whether the ticket grid shows the team names. One bet at a time for the
// whole run; the pool wizard edits it and keeps it from one opening to the next, the
// composition files store and restore it, the grid drawing and the print run read
// it. Everyone reads and writes the tables in place, by these names.
//
// The forecast and the conditions use a joined index, first x 10 + second (match and
// sign, count and group), the same index as the wizard's check box that shows the
// entry: match 10 sign "X" is 102, count 0 group 3 is 3.

#include <QList>
#include <QString>
#include <array>
#include <cstdint>

namespace korvad {

// The matches a bet column and a system play, 1 to 14: the fifteenth has no column
// entry and is never in a system. A condition counts them, 0 to 14.
inline constexpr int kPoolMatches = 14;

// Match 1..15 and sign 1 "1", 2 "X", 3 "2"; count 0..14 and group 1 VARIANTES,
// 2 EQUIS, 3 DOSES.
constexpr int indiceUnido(int primero, int segundo)
{
    return primero * 10 + segundo;
}

// One bet column: the signs it plays for match 1..14 (sign 0 "1", 1 "X", 2 "2";
// match 0 unused, match 15 has no entry) and the name the user typed.
struct ColumnaApuesta {
    std::array<std::array<bool, 3>, 15> Signos{};
    QString Nombre;
    bool operator==(const ColumnaApuesta &) const = default;
};

// One match of the matchday: home and away team.
struct Emparejamiento {
    QString Local;
    QString Visitante;
    bool operator==(const Emparejamiento &) const = default;
};

// The pool wizard's options that a pools composition also carries.
struct moduloadjuntoAjustes {
    bool TablaDeCond = false;
    // The selected option of `sistema`, 0 to 4; -1 when none is, written as 0.
    std::int16_t sistema = 0;
    bool PLQ = false; // Option2(1) "PLQ" selected; else Option2(0) "Oficiales"
    bool operator==(const moduloadjuntoAjustes &) const = default;
};

struct ApuestaQuiniela {
    // Match x 10 + sign; only 11..13, 21..23 .. 151..153 are ever set.
    std::array<bool, 154> TablaPronosticos{};
    // Match 1..14 is one of the "PARTIDOS EN SISTEMA"; entry 0 unused.
    std::array<bool, 15> PartidosSistema{};
    // Count x 10 + group: the bets with that count for that condition are played.
    std::array<bool, 144> TablaCondiciones{};

    // Elements 0..NumeroColumnas once it has storage; column k is element k, element
    // 0 is never used. Empty until the first column is added or a pools file read.
    QList<korvad::ColumnaApuesta> ColumnaApuesta;
    std::int16_t NumeroColumnas = 0;

    // Entry k is match k + 1; entry 15 unused.
    std::array<Emparejamiento, 16> EmparejamientosJornada{};
    // The 42 teams in 0..41 (first division 0..19); entry 42 unused.
    std::array<QString, 43> EquiposCompeticion{};
    // The wizard's `meq` as last applied: 1 the ticket grid names the teams.
    std::int16_t MostrarEquipos = 0;

    // The wizard's public flag: the job shows the conditions table. Kept with the bet
    // because the composition reader, the writer, the grid drawing and the print run
    // reach it as much as the wizard does.
    bool TablaDeCond = false;

    // A new column after the last, with no sign and no name; gives it storage first.
    void agregaColumna();
    // Removes column k (1..NumeroColumnas), later ones moving one place forward; the
    // storage keeps element 0 when the last column goes. Anything else does nothing.
    void quitaColumna(int k);
    // The columns of a file, 1..n in order, in place of the present ones.
    void ponColumnas(const QList<korvad::ColumnaApuesta> &columnas);
    // Columns 1..NumeroColumnas in order, as a composition file lists them.
    QList<korvad::ColumnaApuesta> columnas() const;

    bool operator==(const ApuestaQuiniela &) const = default;
};

} // namespace korvad
