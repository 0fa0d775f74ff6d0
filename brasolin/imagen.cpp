// The stamp picture: loaded into the three previews that show one, each copy fitted
// into its panel's picture frame with its proportions kept and centred there.

#include "brasolin/principal.h"
#include "platform/errors.h"
#include "platform/pictures.h"
#include "platform/workstation.h"

#include <QLabel>

namespace brasolin {

void Principal::CargarImagen(QString &ruta)
{
    ruta = ruta.toUpper();
    if (ruta.isEmpty())
        return;
    try {
        // The path is kept in capitals; the workstation finds the file whatever its case.
        const platform::Picture picture = platform::loadPicture(services_.workstation.nativePath(ruta));
        const std::array<std::pair<ImageControl *, ShapeControl *>, 3> fits = {
            {{Image1[0], Shape3}, {Image2[0], Shape4}, {Image3[0], Shape2}}};
        for (auto [image, frame] : fits) {
            image->setVisible(false);
            image->setStretch(false);
            image->setPicture(picture);
            image->setStretch(true);
            const double w = image->Width();
            const double h = image->Height();
            if (w > 0 && h > 0) {
                const double r = std::max(w / (frame->Width() - 0.1), h / (frame->Height() - 0.1));
                const double width = w / r;
                const double height = h / r;
                image->move(frame->Left() + (frame->Width() - width) / 2,
                            frame->Top() + (frame->Height() - height) / 2, width, height);
            }
            image->setVisible(true);
        }
        Lri->setText(QStringLiteral("Ruta de la imagen: ") + ruta);
    } catch (const platform::RuntimeError &) {
        // A file that is not a picture leaves the previews as they were.
    }
}

} // namespace brasolin
