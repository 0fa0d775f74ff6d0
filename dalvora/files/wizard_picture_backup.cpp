/*
 * Loads a logo into the wizard's preview and scales it to the preview's frame. The preview's state
 * is copied first, cargaImagen then does the loading, and its result decides what becomes of the
 * preview, the record's path and the caller's path, which do not always change together. Only a
 * loaded logo goes on to the fitting.
 */
#include "dalvora/files/wizard_picture_backup.h"

#include "dalvora/dalvora_services.h"
#include "participation/files/carga_imagen.h"
#include "participation/files/path_helpers.h"
#include "participation/files/picture_backup.h"
#include "participation/window/error_trap.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/workstation.h"

using namespace participation;

namespace dalvora::asistente {

namespace {

const QString kNinguno = QStringLiteral("Ninguno");
const QString kCuando = QStringLiteral("..¿Cuando? Al cargar una imagen desde el asistente.");

// The preview as it stood, to put back when a logo fails to load.
struct EstadoVista {
    explicit EstadoVista(const ImageBox &b)
        : picture(b.picture()), geometry(b.geometryCm()), stretch(b.Stretch()), visible(b.Visible())
    {
    }
    void restore(ImageBox &b) const
    {
        b.setPicture(picture);
        b.Move(geometry.Left, geometry.Top, geometry.Width, geometry.Height);
        b.setStretch(stretch);
        b.setVisible(visible);
    }
    platform::Picture picture;
    MarcoCm geometry;
    bool stretch;
    bool visible;
};

// The preview without a logo: the no-logo picture at its size; stretch and visibility
// stay as they are.
void sinLogo(const VistaLogo &v)
{
    v.Image1.setHeight(v.Image2.Height());
    v.Image1.setWidth(v.Image2.Width());
    v.Image1.setPicture(v.Image2.picture());
    v.Image1.setLeft(13.758f);
    v.Image1.setTop(4.868f);
}

} // namespace

// A 6 x 4 logo gives 2 and 1, so 2 is taken and it becomes 3 x 2. Factors below 1 enlarge: 1.5 x 1
// gives 0.5 and also ends as 3 x 2.
double factorLogo(double W, double H)
{
    const double porAncho = W / 3;
    const double porAlto = H / 4;
    return porAncho >= porAlto ? porAncho : porAlto;
}

void CopiaSeguridadImagen(DalvoraServices &app, const VistaLogo &vista, QString &FicheroIMG1, double &escala,
                          QString &path)
{
    ImageBox &box = vista.Image1;
    const PictureBackup store(app.workstation(), app.programFolder());
    const EstadoVista antes(box);
    // Clears the record's path as well as the caller's, unlike noCargado; fallback tells whether
    // the preview also gets the no-logo picture.
    auto ninguno = [&](bool fallback) {
        path = kNinguno;
        FicheroIMG1 = kNinguno;
        if (fallback)
            sinLogo(vista);
    };
    // The logo could not be loaded: the record and the preview stay as they were.
    auto noCargado = [&] {
        path = kNinguno;
        antes.restore(box);
    };

    CargaImagen carga{app.dialogs(), app.profile(), store, box};
    carga.siNoSeEncuentra = SiNoSeEncuentra::Avisa;
    const ResultadoCarga r = cargaImagen(carga, path);
    switch (r.resultado) {
    case ResultadoCarga::Cargada:
        break;
    case ResultadoCarga::SinRuta:
    case ResultadoCarga::CopiaRechazada:
    case ResultadoCarga::CopiaFallida:
        ninguno(true);
        return;
    case ResultadoCarga::NoEncontrada:
    case ResultadoCarga::Elegida:
    case ResultadoCarga::EleccionCancelada:
    case ResultadoCarga::Manipulada:
        noCargado();
        return;
    case ResultadoCarga::NombreRechazado:
        ninguno(false);
        return;
    case ResultadoCarga::Error:
        app.helpers().log(QStringLiteral("Error: [") + QString::number(r.error->number()) + QLatin1Char(']') +
                          r.error->description() + kCuando);
        reportError(app, *r.error, kCuando, TrapLine::None);
        // After an error the caller's path goes back to the record's, which this way out leaves
        // unchanged.
        path = FicheroIMG1;
        return;
    }

    // The logo in the preview's frame, centred both ways.
    const double W = box.Width();
    const double H = box.Height();
    const double f = factorLogo(W, H);
    escala = f;
    box.setStretch(true);
    // A logo without width and height gives a factor of 0; its sizes are then left alone instead
    // of being divided by it, and escala stays 0.
    if (f != 0) {
        box.setWidth(float(W / f));
        box.setHeight(float(H / f));
    }
    // The sizes are read back after scaling, so the centring uses the fitted logo: in a frame at
    // 10 and 4 wide, a logo 3 wide goes to 10.5.
    box.setLeft(float(vista.Shape2.Left + (vista.Shape2.Width - box.Width()) / 2));
    box.setTop(float(vista.Shape2.Top + (vista.Shape2.Height - box.Height()) / 2));
    box.show();
}

} // namespace dalvora::asistente
