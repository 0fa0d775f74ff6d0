/*
 * Runs one picture load as a chain of steps, namely the copy out of the backup folder, the load,
 * the recovery from the backup and the refresh of copy and list, where a step that stops the chain
 * returns its own result. The list is read once, before the load, and that snapshot decides both
 * how a failed load is handled and what is recorded. The inner handler takes just the load's
 * failure; runtime errors the helpers let through reach the outer one and become Error.
 */
#include "participation/files/carga_imagen.h"

#include "participation/files/path_helpers.h"
#include "participation/files/picture_backup.h"
#include "participation/window/slip_objects.h"
#include "platform/dialogs.h"

namespace participation {

namespace {

using platform::RuntimeError;
using namespace platform::vb;

ResultadoCarga con(ResultadoCarga::Resultado r)
{
    ResultadoCarga out;
    out.resultado = r;
    return out;
}

void anota(const CargaImagen &c, const RuntimeError &e)
{
    if (c.numeroError)
        *c.numeroError = e.number();
    if (c.descripcionError)
        *c.descripcionError = e.description();
}

} // namespace

ResultadoCarga cargaImagen(const CargaImagen &c, QString &path)
{
    if (path.isEmpty())
        return con(ResultadoCarga::SinRuta);
    platform::Dialogs &dlg = c.dialogs;
    const PictureBackup &store = c.store;
    ImageBox &box = c.box;
    QString NAME = COGENOMBRE(path);
    try {
        if (store.inBackupFolder(path)) {
            switch (copiaFuera(dlg, store, path, NAME, c.numeroError, c.descripcionError)) {
            case CopiaFuera::Rechazada:
                return con(ResultadoCarga::CopiaRechazada);
            case CopiaFuera::Fallida:
                return con(ResultadoCarga::CopiaFallida);
            case CopiaFuera::Hecha:
                break;
            }
        }

        // Reset after the copy-out, so that the number of a failed copy-out is still there when
        // the routine has returned CopiaFallida.
        if (c.numeroError)
            *c.numeroError = c.numeroSinError;
        const QStringList list = store.readOrCreateList();
        const bool listed = PictureBackup::listed(list, path);
        bool restored = false;

        box.hide();
        box.setStretch(false);
        // Keeps the failure beyond its handler, because the recovery shows its description first.
        std::optional<RuntimeError> fallo;
        try {
            loadPictureInto(box, store.locate(path));
        } catch (const RuntimeError &e) {
            anota(c, e);
            fallo = e;
        }
        if (fallo) {
            if (!listed) {
                if (c.siNoSeEncuentra == SiNoSeEncuentra::Avisa) {
                    dlg.msgBox(mensajes::M9(), vbOKOnly + vbExclamation, mensajes::kAgenteErrores);
                    return con(ResultadoCarga::NoEncontrada);
                }
                // Yes without a chooser counts as not found. A RuntimeError thrown by the chooser
                // ends in the outer handler as Error.
                if (dlg.msgBox(mensajes::Q7(), vbYesNo, mensajes::kAgenteErrores) != vbYes || !c.elige)
                    return con(ResultadoCarga::NoEncontrada);
                return con(c.elige() ? ResultadoCarga::Elegida : ResultadoCarga::EleccionCancelada);
            }
            if (!restauraDeCopia(dlg, c.profile, store, box, path, NAME, *fallo, c.numeroError,
                                 c.descripcionError))
                return con(ResultadoCarga::Manipulada);
            restored = true;
        }

        if (!guardaCopia(dlg, store, list, listed, restored, path, NAME))
            return con(ResultadoCarga::NombreRechazado);
        return con(ResultadoCarga::Cargada);
    } catch (const RuntimeError &e) {
        // The error globals are not written here; the caller gets this failure through `error`
        // alone.
        ResultadoCarga out = con(ResultadoCarga::Error);
        out.error = e;
        return out;
    }
}

} // namespace participation
