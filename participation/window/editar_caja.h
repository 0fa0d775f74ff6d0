#pragma once
// Opening a box of the slip in the box editor: the main window hands over the box,
// its width and height in centimetres and its justification flag; the editor is
// filled from them, shown modally, and on "&Aceptar" writes the contents and the size
// back and the flag takes the editor's justification. "&Cancelar" or the close box
// leave all of them as they were.
//
//   bool accepted = editarCaja(*editor, app.dialogs(),
//                              {RichTextBox2[indice], Width[indice], Height[indice],
//                               CajaJustificada[indice], [&] { placeBox(indice); }},
//                              [&](const platform::RuntimeError &e) { reportError(app, e, situation); });

#include "platform/errors.h"

#include <functional>

namespace platform {
class Dialogs;
class RichTextBox;
} // namespace platform

namespace participation {

class editar;

struct CajaEnEdicion {
    platform::RichTextBox &box;
    float &Width;  // cm
    float &Height; // cm
    bool &CajaJustificada;
    // Run after "&Aceptar" wrote Width and Height: the main window places the box.
    std::function<void()> placeBox = {};
};

// Fills `ventana` from the box, shows it through `dialogs` and applies the result.
// A run-time error in one step of the filling goes to `trap` (when given) and the
// opening goes on with the next step. Returns whether the user accepted.
bool editarCaja(editar &ventana, platform::Dialogs &dialogs, CajaEnEdicion caja,
                const std::function<void(const platform::RuntimeError &)> &trap = {});

// The filling alone (everything before the modal show), for the main window's tests
// and for a caller that shows the window itself.
void llenarEditor(editar &ventana, CajaEnEdicion &caja,
                  const std::function<void(const platform::RuntimeError &)> &trap = {});

} // namespace participation
