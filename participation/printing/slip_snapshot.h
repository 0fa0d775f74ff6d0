#pragma once
// What a print run needs of a slip, built once from the slip document: each box's text
// (its rich text read into a document of its own), geometry and format, the pictures,
// the rule line, the slip outline and the layout, all in twips of the design surface.
// The layout, the sheet drawing and both programs' runs read this and nothing of a
// window, so a design prints, and is tested, with no window built.

#include "participation/model/documento_papeleta.h"
#include "participation/printing/slip_text_layout.h"
#include "platform/pictures.h"
#include "platform/units.h"

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class QTextDocument;

namespace participation {

struct SlipSnapshot {
    // The text boxes: each one's document, its geometry in twips, the width it wraps at,
    // its justification and colour; and its text, which names a box in a message.
    std::array<SlipTextBox, kSlipBoxes> boxes{};
    std::array<QString, kSlipBoxes> textos{};
    // The documents the boxes were read into, held as long as a copy of the snapshot.
    std::array<std::shared_ptr<QTextDocument>, kSlipBoxes> documentos{};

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

// What a program prints beside its slip document: the pictures the document frames but
// does not hold, the centimetre its figures are in, where the outline stands when its
// files keep no place for it, and its slips a sheet.
struct SnapshotParts {
    // The document's picture frames.
    enum class Marco { Image1_0, Image1_1, Image2, Image3 };
    struct Imagen {
        Marco marco = Marco::Image1_0;
        platform::Picture picture;
        bool propia = true;
    };
    // Twips a centimetre of the document's figures on paper.
    double twipsPorCm = platform::units::TwipsPerCm;
    QList<Imagen> imagenes; // in the order they print
    std::array<SlipSnapshot::Imagen, 3> Papeleta{};
    // The outline's top-left corner in twips; none: the document's own.
    std::optional<QPointF> origenShape3;
    std::int16_t Tipo = 3;
};

// The snapshot of `documento`: its boxes' rich text, frames, visibility and
// justification, its pictures' frames filled with `piezas`' pictures, its rule line and
// outline. Each box wraps at its frame's width on the screen.
SlipSnapshot fotoPapeleta(const DocumentoPapeleta &documento, const SnapshotParts &piezas);

// The plain text of a box's document, paragraphs joined by "\r\n", as the box gives it.
QString textoDeDocumento(const QTextDocument &document);

} // namespace participation
