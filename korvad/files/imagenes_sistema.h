#pragma once
// The pictures of the games and pool systems that Korvad carries in itself, by the
// names the compositions use: "SIMPLE", "QCOND", "QRED", "MIXTO" (the pool systems),
// "PRIMI" (La Primitiva) and "BONOLOTO", each upright, and turned a quarter for the
// slip's stub when "90" is added to the name ("SIMPLE90", ...).

#include "korvad/lottery_game.h"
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

// The game pictures loaded from the program folder at start (`TablaImagenesJuego`),
// by `gamePictureEntry`.
using GamePictureTable = std::array<platform::Picture, kGamePictureEntries>;

// A game's or system's pictures on the slip, upright and turned.
struct GamePictures {
    platform::Picture arriba, girada;
};

// A family's pictures, as its row says: carried, or from `tablaJuegos`.
GamePictures picturesOf(GameFamily family, const GamePictureTable &tablaJuegos);

// The game's or system's pictures of a composition: its pool system's, or its first
// chosen lottery game's family's. None when the composition names neither.
std::optional<GamePictures> imagenesJuego(const ComposicionArchivo &composicion,
                                          const GamePictureTable &tablaJuegos);

} // namespace korvad
