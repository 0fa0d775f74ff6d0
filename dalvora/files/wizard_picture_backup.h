#pragma once
// The wizard's twin of the picture backup agent: loads a logo into the wizard's
// preview under the same backups as the main window's agent (same folder, same list,
// same questions) and fits it into the preview's frame. It never touches the slip.

#include "participation/window/slip_objects.h"

#include <QString>

namespace dalvora {

class DalvoraServices;

namespace asistente {

// The wizard's logo panel, in centimetres.
struct VistaLogo {
    participation::ImageBox &Image1;       // the logo preview
    const participation::ImageBox &Image2; // the no-logo picture
    participation::MarcoCm Shape2;         // the frame drawn around the preview
};

// Loads the logo at `path` into the preview. On return `path` holds the path of the
// loaded logo (as copied out of the backup folder, if it was there), "Ninguno" when
// the wizard shows no logo, or, after an error reported to the error agent, the
// record's `FicheroIMG1`. `FicheroIMG1` (the record's logo) becomes "Ninguno" when
// the wizard is left without a logo on purpose; a logo that fails to load leaves it,
// and the preview, as they were. `escala` keeps the factor of the last fitting.
void CopiaSeguridadImagen(DalvoraServices &app, const VistaLogo &vista, QString &FicheroIMG1, double &escala,
                          QString &path);

// The factor a logo of W x H centimetres is divided by to fit the 3 x 4 cm preview:
// the larger of W / 3 and H / 4, so the logo stays inside it both ways.
double factorLogo(double W, double H);

} // namespace asistente
} // namespace dalvora
