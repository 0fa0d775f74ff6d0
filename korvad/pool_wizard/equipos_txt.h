#pragma once
// The list of teams "Equipos.txt" in the program folder: 42 names, one a line (the 20
// of the first division, then the 22 of the second), code page 1252, CR LF. A line is
// a name whole, commas and blanks included, so that what the team editor writes comes
// back as it was typed.

#include <QString>
#include <array>

namespace korvad {

class KorvadServices;

inline constexpr int NumeroEquipos = 42;

// The file's place in the program folder.
QString rutaEquipos(const KorvadServices &app);

// The 42 names in file order. A file that is missing or cannot be read gives empty
// names, and one with fewer lines leaves the rest empty; lines after the 42nd are not
// names.
std::array<QString, 43> leeEquipos(const QString &path, bool *leido = nullptr);

// Writes names 0 to 41, replacing the file whole or not at all: a failure raises the
// file's error and leaves the earlier file as it was.
void escribeEquipos(const QString &path, const std::array<QString, 43> &equipos);

} // namespace korvad
