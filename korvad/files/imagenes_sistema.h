#pragma once
// The pictures of the games and pool systems that Korvad carries in itself, by the
// names the compositions use: "SIMPLE", "QCOND", "QRED", "MIXTO" (the pool systems),
// "PRIMI" (La Primitiva) and "BONOLOTO", each upright, and turned a quarter for the
// slip's stub when "90" is added to the name ("SIMPLE90", ...).

#include "platform/pictures.h"

#include <QString>

namespace korvad {

// The picture of that name; an empty picture for a name the program does not carry.
platform::Picture imagenSistema(const QString &nombre);

// The system pictures by the pool wizard's system index: 0 "SIMPLE", 1 "QCOND",
// 2 "QRED", 3 "MIXTO"; empty for any other index.
QString nombreImagenSistema(int sistema);

} // namespace korvad
