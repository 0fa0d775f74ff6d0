#pragma once
// The basic-model index "PathFiles.dat" in the program folder: sections, each a
// section item ("[LOTO]" for lottery compositions, "[QUIN-COND]" for football pools)
// followed by the item holding the basic model's path relative to the program folder.
// Items are read as Input # reads them: a comma or a line end ends one, leading
// blanks are skipped, quotes are dropped (a path holding a comma is quoted). Section
// items match exactly, upper case as written here. Both wizards read it through this.

#include <QString>
#include <optional>

namespace platform {
class TextFileReader;
class Workstation;
} // namespace platform

namespace korvad {

inline const QString NombrePathFiles = QStringLiteral("PathFiles.dat");
inline const QString SeccionLoteria = QStringLiteral("[LOTO]");
inline const QString SeccionQuinielas = QStringLiteral("[QUIN-COND]");

// The item after the first `seccion` item of the index, or nothing when there is no
// such section or it is the index's last item (no path follows it).
std::optional<QString> modeloBasicoDe(platform::TextFileReader &indice, const QString &seccion);

// The same over the index of the program folder `carpetaPrograma` (a program path),
// reached through the workstation. Raises the reader's error (53, 75, 76) when the
// index cannot be opened.
std::optional<QString> modeloBasicoDe(const platform::Workstation &ws, const QString &carpetaPrograma,
                                      const QString &seccion);

// The program path of a basic model named by the index: the program folder, "\" and
// the item.
QString rutaModeloBasico(const QString &carpetaPrograma, const QString &relativa);

} // namespace korvad
