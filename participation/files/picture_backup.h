#pragma once
// The picture backups both picture agents keep (the main window's for the slip's two
// pictures, the wizard's for its logo preview): the folder "COPIA DE IMÁGENES" of the
// program folder, one copy per picture name, and the list "RUTAS.DAT" beside the
// program, one source path a line.
//
// Paths keep the case they were given for opening and are compared without regard to
// case. A Windows path from a shop's old files ("C:\...\IMÁGENES\LOGO.BMP") that does
// not exist here is looked for in the program folder by its relative part, and then in
// the backup folder by its name.

#include <QString>
#include <QStringList>
#include <cstdint>

namespace platform {
class Dialogs;
class RuntimeError;
class Workstation;
} // namespace platform

namespace participation {

class ImageBox;
struct ProgramProfile;

class PictureBackup {
public:
    // `programFolder` is the real program folder; the paths built from it are program
    // paths, mapped through the workstation.
    PictureBackup(const platform::Workstation &workstation, QString programFolder);

    const QString &programFolder() const { return programFolder_; }
    const platform::Workstation &workstation() const { return workstation_; }
    // The backup folder with its final "\".
    QString folder() const;
    // The real path of the backup copy of `name`.
    QString backupFile(const QString &name) const;
    // Where a copy-out of `name` goes: the program folder + "\copia de " + name.
    QString copyOutPath(const QString &name) const;

    // The real file to open a picture path by.
    QString locate(const QString &path) const;
    // Whether the picture lies directly in the backup folder.
    bool inBackupFolder(const QString &path) const;
    // The real path a restore writes to (the path itself, never the backup copy).
    QString sourceFile(const QString &path) const;

    // The list, read by whole lines (a path may hold commas). Raises 53 when it does
    // not exist, as reading a missing file does.
    QStringList readList() const;
    // Creates the list empty.
    void createList() const;
    // The list; a missing one is a first use, not an error, and is created empty.
    QStringList readOrCreateList() const;
    // Appends the path as a new line.
    void appendToList(const QString &path) const;
    // Writes the list anew without the last line naming the path.
    void dropFromList(const QString &path) const;
    static bool listed(const QStringList &list, const QString &path);
    // Whether a listed path other than `path` has the file name `name` (as COGENOMBRE
    // gives it).
    static bool sameNameListed(const QStringList &list, const QString &name);

    // Creates the backup folder when it is not there; 75 when it cannot.
    void ensureFolder() const;

    // Copies the file `from` to `to` (real paths), replacing `to` whole: 53 when `from`
    // is missing, 481 when it is no regular file or larger than any picture, 76 when
    // the folder of `to` is missing, 75 or the write error otherwise.
    // Nothing happens when both name the same file.
    static void copyFile(const QString &from, const QString &to);

private:
    QString real(const QString &programPath) const;
    QString locate(const QString &path, bool orBackup) const;

    const platform::Workstation &workstation_;
    QString programFolder_;
};

// Loads the picture file into the box; with Stretch off the box takes the picture's
// own size. A file that fails to load raises (53, 75, 481) and leaves the box as it was.
void loadPictureInto(ImageBox &box, const QString &realPath);

// The steps of the load through the backups (carga_imagen.h). `numeroError` and
// `descripcionError`, where given, receive a failure before its message is shown.

enum class CopiaFuera { Rechazada, Fallida, Hecha };
// A picture opened from the backup folder itself is worked on through a copy in the
// program folder: asked for (Q1), made, and told (M3); `path` and `name` then name the copy.
CopiaFuera copiaFuera(platform::Dialogs &dlg, const PictureBackup &store, QString &path, QString &name,
                      std::int32_t *numeroError = nullptr, QString *descripcionError = nullptr);

// A listed picture that did not load (`fallo`): told, then loaded from its backup copy.
// The copy goes back only where the file is missing: a file that is there but does not
// load is the user's, not ours to overwrite. False, with the path dropped from the
// list, when the backup copy does not load either.
bool restauraDeCopia(platform::Dialogs &dlg, const ProgramProfile &profile, const PictureBackup &store,
                     ImageBox &box, const QString &path, const QString &name,
                     const platform::RuntimeError &fallo, std::int32_t *numeroError = nullptr,
                     QString *descripcionError = nullptr);

// Keeps the backup copy of a loaded picture and lists its path, listed only once the
// copy exists, so the list never promises a copy that was not made. False when the
// user declines to share the name of another listed picture (Q8).
bool guardaCopia(platform::Dialogs &dlg, const PictureBackup &store, const QStringList &list, bool listed,
                 bool restored, const QString &path, const QString &name);

// The filter of the picture dialogs: the old captions, and "*.EMF" beside the "*.EFM"
// the captions always named, so enhanced metafiles show.
QString filtroImagenes();

// The agents' messages.
namespace mensajes {
QString Q1();
QString M2();
QString M3(const QString &name, const QString &programFolder);
QString M5(const ProgramProfile &profile);
QString M6(const QString &folder, const ProgramProfile &profile);
QString Q7();
QString Q8(const QString &name);
QString M9();
inline const QString kAgenteSeguridad = QStringLiteral("Agente de seguridad");
inline const QString kAgenteErrores = QStringLiteral("Agente de errores");
} // namespace mensajes

} // namespace participation
