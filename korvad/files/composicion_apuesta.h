#pragma once
// The football-pool bet between the shared tables and a composition file's
// snapshot: what the writer takes from the tables and what a reading gives back to
// them, so the main window's reader and writer copy the bet in one place.

namespace korvad {

struct ApuestaQuiniela;
struct ComposicionArchivo;

// The bet as a pools composition writes it: the forecast, the system matches, the
// conditions, the matchday pairs, MostrarEquipos, the columns and TablaDeCond.
void llevaApuesta(const ApuestaQuiniela &apuesta, ComposicionArchivo &composicion);

// The bet of a composition once applied (aplicaLectura), into the shared tables.
// The columns are replaced whole, elements 0..count (none when the file ended
// before them).
void traeApuesta(const ComposicionArchivo &composicion, ApuestaQuiniela &apuesta);

} // namespace korvad
