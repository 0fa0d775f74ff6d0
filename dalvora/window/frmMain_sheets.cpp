// What the main window's print run prints beside its slip document.

#include "dalvora/window/frmMain.h"

using namespace participation;

namespace dalvora {

PiezasFoto frmMain::piezasFoto() const
{
    PiezasFoto p;
    const QString *rutas[2] = {&datos.FicheroIMG1, &datos.FicheroIMG2};
    const PiezasFoto::Marco marcos[2] = {PiezasFoto::Marco::Image1_0, PiezasFoto::Marco::Image1_1};
    for (int k = 0; k < 2; ++k)
        p.imagenes.append(
            {marcos[k], Image1[std::size_t(k)]->picture(), *rutas[k] != QStringLiteral("Ninguno")});
    for (int k = 0; k < 3; ++k) {
        const ImageBox &img = *Papeleta[std::size_t(k)];
        p.Papeleta[std::size_t(k)] = {img.picture(), deviceRect(img.geometryCm(), 1), true};
    }
    p.Tipo = datos.Tipo;
    return p;
}

} // namespace dalvora
