// The stamp picture: decoded once and shown in the three previews that carry one, each
// copy fitted into its panel's picture frame with its proportions kept and centred
// there. The print run prints the picture at the size it has on the current panel.

#include "brasolin/Principal.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/pictures.h"
#include "platform/workstation.h"

#include <QLabel>

namespace brasolin {

namespace {

// The picture keeps a millimetre clear of its frame.
constexpr double Holgura = 0.1;

enum class Marco { Derecha, Abajo, Personalizado };

// The divisor that brings a picture of w x h into a frame of fw x fh (all cm). Upright
// pictures are sized by height: 3 cm beside the text, the frame's height above it,
// 4.2 cm alone (even when that overhangs the frame a little).
double divisor(Marco marco, double w, double h, double fw, double fh)
{
    double r = 0;
    if (w >= h) {
        r = w / (fw - Holgura);
        const double alto = marco == Marco::Personalizado ? double(float(h / r)) : h / r;
        if (alto > fh)
            r = h / (fh - Holgura);
        return r;
    }
    switch (marco) {
    case Marco::Derecha:
        r = double(float(h / 3));
        if (w / r > fw)
            r = w / (fw - Holgura);
        return r;
    case Marco::Abajo:
        return h / (fh - Holgura);
    case Marco::Personalizado:
        return h / 4.2;
    }
    return r;
}

} // namespace

bool Principal::CargarImagen(QString &ruta)
{
    ruta = ruta.toUpper();
    if (ruta.isEmpty())
        return false;
    platform::Picture picture;
    try {
        // The path is kept in capitals; the workstation finds the file whatever its case.
        picture = platform::loadPicture(services_.workstation.nativePath(ruta));
    } catch (const platform::RuntimeError &e) {
        // The previews keep what they showed. A stored path read at start stays, so the
        // settings keep it for when the file is back; the user hears of it once, here.
        services_.dialogs.msgBox(
            QStringLiteral("No se ha podido cargar la imagen %1: %2").arg(ruta, e.description()),
            platform::vb::vbExclamation, ModuloSellador::programName());
        return false;
    }

    struct Ajuste {
        ImageControl *imagen;
        ShapeControl *marco;
        Marco tipo;
    };
    const std::array<Ajuste, 3> ajustes = {{{Image1[0], Shape3, Marco::Derecha},
                                            {Image2[0], Shape4, Marco::Abajo},
                                            {Image3[0], Shape2, Marco::Personalizado}}};
    for (const Ajuste &a : ajustes) {
        a.imagen->setVisible(false);
        a.imagen->setStretch(false);
        a.imagen->setPicture(picture); // one decoded picture shared by the three
        const double w = a.imagen->Width();
        const double h = a.imagen->Height();
        const double fw = a.marco->Width();
        const double fh = a.marco->Height();
        const double r = w > 0 && h > 0 ? divisor(a.tipo, w, h, fw, fh) : 0;
        a.imagen->setStretch(true);
        if (r != 0) {
            const double ancho = w / r;
            const double alto = h / r;
            a.imagen->move(a.marco->Left() + (fw - ancho) / 2, a.marco->Top() + (fh - alto) / 2, ancho, alto);
        }
        a.imagen->setVisible(true);
    }
    Lri->setText(QStringLiteral("Ruta de la imagen: ") + ruta);
    return true;
}

} // namespace brasolin
