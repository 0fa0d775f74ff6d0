#include "dalvora/files/wizard_picture_backup.h"

#include "dalvora/dalvora_app.h"
#include "dalvora/files/path_helpers.h"
#include "dalvora/files/picture_backup.h"
#include "dalvora/window/error_trap.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/workstation.h"

#include <QFileInfo>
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
    const QString F = store.folder();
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
        if (store.inBackupFolder(path)) {
            if (dlg.msgBox(mensajes::Q1(), vbYesNo, mensajes::kAgenteSeguridad) != vbYes) {
                ninguno(true);
                return;
            }
            const QString copia = store.copyOutPath(NAME);
            try {
                PictureBackup::copyFile(store.sourceFile(path), app.workstation().nativePath(copia));
            } catch (const RuntimeError &) {
                dlg.msgBox(mensajes::M2(), vbOKOnly + vbExclamation, mensajes::kAgenteErrores);
                ninguno(true);
                return;
            }
            dlg.msgBox(mensajes::M3(NAME, store.programFolder()), vbOKOnly + vbInformation,
                       mensajes::kAgenteSeguridad);
            path = copia;
            NAME = QStringLiteral("copia de ") + NAME;
        }

        QStringList list;
        try {
            list = store.readList();
        } catch (const RuntimeError &e) {
            // A missing list is a first use, not an error.
            if (e.number() != platform::err::FileNotFound)
                throw;
            store.createList();
        }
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
            dlg.msgBox(fallo->description(), vbOKOnly + vbExclamation, mensajes::kAgenteSeguridad);
            dlg.msgBox(mensajes::M5(app.profile()), vbOKOnly + vbInformation);
            try {
                loadPictureInto(box, store.backupFile(NAME));
            } catch (const RuntimeError &) {
                dlg.msgBox(mensajes::M6(F.toUpper(), app.profile()), vbOKOnly + vbExclamation,
                           mensajes::kAgenteSeguridad);
                store.dropFromList(path);
                noCargado();
                return;
            }
            // As the main window's agent: the backup goes back only where the file is missing.
            const QString source = store.sourceFile(path);
            if (!QFileInfo::exists(source))
                PictureBackup::copyFile(store.backupFile(NAME), source);
            restored = true;
        }

        if (!listed && PictureBackup::sameNameListed(list, NAME) &&
            dlg.msgBox(mensajes::Q8(NAME), vbYesNo, mensajes::kAgenteSeguridad) != vbYes) {
            ninguno(false);
            return;
        }
        if (!samePath(path, F + NAME) && !restored) {
            store.ensureFolder();
            PictureBackup::copyFile(store.locate(path), store.backupFile(NAME));
        }
        if (!listed)
            store.appendToList(path);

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
