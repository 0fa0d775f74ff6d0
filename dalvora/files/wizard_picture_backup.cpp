#include "dalvora/files/wizard_picture_backup.h"

#include "dalvora/dalvora_app.h"
#include "participation/files/path_helpers.h"
#include "participation/files/picture_backup.h"
#include "participation/window/error_trap.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/workstation.h"

#include <optional>

namespace dalvora::asistente {

namespace {

using platform::RuntimeError;
using namespace platform::vb;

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
    CmRect geometry;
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

double factorLogo(double W, double H)
{
    const double porAncho = W / 3;
    const double porAlto = H / 4;
    return porAncho >= porAlto ? porAncho : porAlto;
}

void CopiaSeguridadImagen(DalvoraApp &app, const VistaLogo &vista, QString &FicheroIMG1, double &escala,
                          QString &path)
{
    platform::Dialogs &dlg = app.dialogs();
    ImageBox &box = vista.Image1;
    const PictureBackup store(app.workstation(), app.programFolder());
    QString NAME = COGENOMBRE(path);
    const EstadoVista antes(box);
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

    if (path.isEmpty()) {
        ninguno(true);
        return;
    }
    try {
        if (store.inBackupFolder(path) && copiaFuera(dlg, store, path, NAME) != CopiaFuera::Hecha) {
            ninguno(true);
            return;
        }

        const QStringList list = store.readOrCreateList();
        const bool listed = PictureBackup::listed(list, path);
        bool restored = false;

        box.hide();
        box.setStretch(false);
        std::optional<RuntimeError> fallo;
        try {
            loadPictureInto(box, store.locate(path));
        } catch (const RuntimeError &e) {
            fallo = e;
        }
        if (fallo) {
            if (!listed) {
                dlg.msgBox(mensajes::M9(), vbOKOnly + vbExclamation, mensajes::kAgenteErrores);
                noCargado();
                return;
            }
            if (!restauraDeCopia(dlg, app.profile(), store, box, path, NAME, *fallo)) {
                noCargado();
                return;
            }
            restored = true;
        }

        if (!guardaCopia(dlg, store, list, listed, restored, path, NAME)) {
            ninguno(false);
            return;
        }

        // The logo in the preview's frame, centred both ways.
        const double W = box.Width();
        const double H = box.Height();
        const double f = factorLogo(W, H);
        escala = f;
        box.setStretch(true);
        if (f != 0) {
            box.setWidth(float(W / f));
            box.setHeight(float(H / f));
        }
        box.setLeft(float(vista.Shape2.Left + (vista.Shape2.Width - box.Width()) / 2));
        box.setTop(float(vista.Shape2.Top + (vista.Shape2.Height - box.Height()) / 2));
        box.show();
    } catch (const RuntimeError &e) {
        app.helpers().log(QStringLiteral("Error: [") + QString::number(e.number()) + QLatin1Char(']') +
                          e.description() + kCuando);
        reportError(app, e, kCuando, TrapLine::None);
        path = FicheroIMG1;
    }
}

} // namespace dalvora::asistente
