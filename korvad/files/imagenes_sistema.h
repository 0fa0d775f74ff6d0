#pragma once
// The pictures of the games and pool systems that Korvad carries in itself, by the
// names the compositions use: "SIMPLE", "QCOND", "QRED", "MIXTO" (the pool systems),
// "PRIMI" (La Primitiva) and "BONOLOTO", each upright, and turned a quarter for the
// slip's stub when "90" is added to the name ("SIMPLE90", ...).

#include "platform/pictures.h"

#include <QString>
#include <array>
#include <optional>

namespace korvad {

// The picture of that name; an empty picture for a name the program does not carry.
platform::Picture imagenSistema(const QString &nombre);

// The system pictures by the pool wizard's system index: 0 "SIMPLE", 1 "QCOND",
// 2 "QRED", 3 "MIXTO"; empty for any other index.
QString nombreImagenSistema(int sistema);

struct ComposicionArchivo;

// The game's or system's pictures of a composition, upright and turned: its pool
// system's, or its lottery game's, El Gordo and Euromillones from `tablaJuegos` (the
// program folder's pictures, upright and turned, El Gordo first). None when the
// composition names neither.
struct GamePictures {
    platform::Picture arriba, girada;
};
std::optional<GamePictures> imagenesJuego(const ComposicionArchivo &composicion,
                                          const std::array<platform::Picture, 5> &tablaJuegos);

} // namespace korvad
