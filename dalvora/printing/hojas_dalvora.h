#pragma once
// What DalvoraV4 hands the shared print run beside its slip document, worked out from
// its record alone: the pictures and the values the run starts with. The main
// window's print command takes this road, and so does a design printed with no window;
// the window gives the advertiser's pictures it shows (they may be newer than their
// files), a design printed with no window loads them from the files its record names.

#include "dalvora/datos_participacion.h"
#include "participation/printing/numeracion.h"
#include "participation/printing/print_run.h"
#include "participation/printing/slip_snapshot.h"
#include "platform/pictures.h"

#include <QPointF>
#include <array>
#include <optional>

namespace participation {
class PictureBackup;
}

namespace dalvora {

// Where the slip outline Shape3 stands on the design surface, twips; the files keep
// only its size.
inline constexpr int Shape3LeftTwips = 45;
inline constexpr int Shape3TopTwips = 795;
QPointF origenShape3();

// The advertiser's pictures in Image1(0) and Image1(1), each printed when the record
// names its file (not "Ninguno"), the three backgrounds of a sheet, and the outline's
// place.
participation::SnapshotParts
piezasFoto(const DatosParticipacion &datos, const std::array<platform::Picture, 2> &Image1,
           const std::array<participation::SlipSnapshot::Imagen, 3> &Papeleta = {});

// Where the backgrounds Papeleta(0..2) stand on the design surface, twips (left, top,
// width, height): only their size prints.
inline constexpr std::array<std::array<int, 4>, 3> PapeletaTwips{
    {{0, 28346, 11906, 4195}, {0, 28346, 11906, 5613}, {345, 28346, 11906, 5613}}};
// The three backgrounds of a sheet, each with its frame in twips.
std::array<participation::SlipSnapshot::Imagen, 3> fondosPapeleta();

// The picture a record's path names, found as the window finds it when it opens the
// design: the file, a Windows path in the program folder or as its backup copy; a
// listed picture whose file does not load, from its backup copy. None for "Ninguno",
// for a picture that does not load, and where the list cannot be read. Nothing is
// written: neither the list nor a copy.
std::optional<platform::Picture> imagenDeArchivo(const participation::PictureBackup &store,
                                                 const QString &fichero);

// What a design prints with no window: its pictures loaded from the files its record
// names (one that does not load prints as "Ninguno"), and the backgrounds.
participation::SnapshotParts piezasFotoDeArchivos(const DatosParticipacion &datos,
                                                  const participation::PictureBackup &store);

// The values known before the dialog: the background a slip of three picks by where
// its frame Shape2 starts (`shape2Left`, centimetres).
participation::ValoresTirada valoresTirada(const DatosParticipacion &datos, double shape2Left);

} // namespace dalvora
