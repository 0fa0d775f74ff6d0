#pragma once
// What a print run needs of a slip, taken once from the window that holds it: each
// box's document, geometry and format, the pictures, the rule line, the slip outline
// and the layout, all in twips of the design surface. The layout, the sheet drawing
// and both programs' runs read this and nothing of a window, so the same run prints
// any program's slip and a test builds one without a window.

#include "participation/printing/slip_text_layout.h"
#include "platform/pictures.h"

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QString>
#include <array>
#include <cstdint>

namespace participation {

struct SlipSnapshot {
    // The text boxes: each one's document (the window's own, read while the run
    // lasts), its geometry in twips, the width it wraps at, its justification and
    // colour; and its text, which names a box in a message.
    std::array<SlipTextBox, 14> boxes{};
    std::array<QString, 14> textos{};

    struct Imagen {
        platform::Picture picture;
        QRectF rect;        // twips of the design surface
        bool propia = true; // its slot holds a picture of its own (its file is not "Ninguno")
    };
    // The pictures of every slip, in the order they print; one prints when it has a
    // picture of its own and starts inside the outline's width and height.
    QList<Imagen> imagenes;
    // The background pictures behind the slips of a sheet (DalvoraV4's three).
    std::array<Imagen, 3> Papeleta{};

    QLineF Line1;          // the rule line
    QRectF Shape3;         // the slip outline
    std::int16_t Tipo = 3; // slips a sheet: 3 or 4
};

} // namespace participation
