#pragma once
// The one load of a picture through the picture backups (picture_backup.h). Every
// agent that puts a picture chosen by the user on the screen goes through it: the
// slip's pictures of DalvoraV4, its wizard's logo preview, Korvad's logo and its
// wizards' previews. The routine asks the agent's questions, keeps "RUTAS.DAT" and
// the copies, and loads the picture into the box it is given. What each way out
// leaves on the screen and in the record is the caller's: the routine touches
// nothing but that box, writes no record and reports no error to the error agent;
// its result says how the load ended and the caller applies its own state.
//
//   CargaImagen carga{dialogs, profile, store, box};
//   carga.siNoSeEncuentra = SiNoSeEncuentra::Pregunta;
//   carga.elige = [&] { return Image1_DblClick(0); };
//   QString path = chosen;
//   const ResultadoCarga r = cargaImagen(carga, path);
//   switch (r.resultado) {
//   case ResultadoCarga::Cargada: ... fit the box, record `path` ...
//   case ResultadoCarga::Error: reportError(host, *r.error, situation); ... no picture ...
//   ...
//   }
//
// A wizard's logo preview passes its preview box and SiNoSeEncuentra::Avisa, leaves
// `elige` empty, fits the preview itself on Cargada and never writes the record:
//
//   CargaImagen carga{dialogs, profile, store, *preview};
//   carga.siNoSeEncuentra = SiNoSeEncuentra::Avisa;
//   switch (cargaImagen(carga, path).resultado) { ... }
//
// The box is hidden and its stretch switched off before the load, so that it takes
// the picture's own size; it is left so on every way out after that point (Cargada
// included: the caller fits and shows it). The ways out before it (SinRuta,
// CopiaRechazada, CopiaFallida) leave the box untouched.
//
// Questions and messages go through `dialogs` with the agents' titles ("Agente de
// seguridad", "Agente de errores"); the recovery message names the program by
// `profile.backupOwnerName`, the tampering message by `profile.systemName`.

#include "platform/errors.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace platform {
class Dialogs;
}

namespace participation {

class ImageBox;
class PictureBackup;
struct ProgramProfile;

// What is done when a picture that is not in "RUTAS.DAT" does not load.
enum class SiNoSeEncuentra {
    // Asks whether the user looks for another one himself (Q7); Yes runs `elige`.
    Pregunta,
    // Tells the user the path or the name is wrong (M9).
    Avisa,
};

struct CargaImagen {
    CargaImagen(platform::Dialogs &dialogs_, const ProgramProfile &profile_, const PictureBackup &store_,
                ImageBox &box_)
        : dialogs(dialogs_), profile(profile_), store(store_), box(box_)
    {
    }

    platform::Dialogs &dialogs;
    const ProgramProfile &profile; // the program's name in the agent's messages
    const PictureBackup &store;
    ImageBox &box; // where the picture is loaded: a slip's picture or a preview

    SiNoSeEncuentra siNoSeEncuentra = SiNoSeEncuentra::Pregunta;
    // The picture chooser, run on Yes to Q7. It returns whether the user picked a
    // file; the picked file goes through its own load, which records and shows it.
    std::function<bool()> elige;

    // The shared module's error globals, where the program keeps them: a failure the
    // agent meets and handles itself (a load, a copy) leaves its number here before
    // its message is shown. `numeroError` takes `numeroSinError` just before the
    // list is read.
    std::int32_t *numeroError = nullptr;
    QString *descripcionError = nullptr;
    std::int32_t numeroSinError = 0;
};

struct ResultadoCarga {
    enum Resultado {
        // The picture is in the box at its own size (hidden, stretch off), listed and
        // backed up; the path names it (the working copy after a copy-out).
        Cargada,
        // The path was empty: no picture asked for. Nothing was read or written.
        SinRuta,
        // A picture of the backup folder itself that the user would not have copied
        // out (Q1 answered No).
        CopiaRechazada,
        // Its copy out of the backup folder failed; M2 was shown.
        CopiaFallida,
        // An unlisted picture that did not load: M9 was shown (Avisa), or Q7 was
        // answered No (Pregunta).
        NoEncontrada,
        // Q7 answered Yes and a file picked in the chooser: its own load did all.
        Elegida,
        // Q7 answered Yes and the chooser cancelled.
        EleccionCancelada,
        // A listed picture whose file and backup copy both failed: M6 was shown and
        // the path's last line dropped from the list. The box keeps its picture.
        Manipulada,
        // The user would not let the picture share the backup copy of another listed
        // picture of the same name (Q8 answered No). The box holds the new picture.
        NombreRechazado,
        // A failure the agent does not handle itself (the list unreadable, a copy
        // that cannot be written, the backup folder that cannot be made): `error`.
        Error,
    };
    Resultado resultado = Cargada;
    std::optional<platform::RuntimeError> error;
};

// Loads the picture at `path` (kept in the case it was given; compared with the list
// without regard to case) through the backups. `path` becomes the working copy's path
// after a copy out of the backup folder and is otherwise left as it came.
ResultadoCarga cargaImagen(const CargaImagen &carga, QString &path);

} // namespace participation
