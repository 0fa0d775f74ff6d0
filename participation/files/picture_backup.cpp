/*
 * Keeps backup copies of loaded pictures beside a text list of their paths, and finds the files
 * that paths of the Windows program stand for. PictureBackup works from the program folder and the
 * workstation's path mapping, and its lookups go to the disk on each call. A load uses the free
 * functions in order: copiaFuera for a picture lying in the backup folder, loadPictureInto,
 * restauraDeCopia when a listed picture fails, then guardaCopia. Failures travel as RuntimeError;
 * copiaFuera and restauraDeCopia turn some of them into a message and a result.
 */
#include "participation/files/picture_backup.h"

#include "participation/files/path_helpers.h"
#include "participation/window/program_profile.h"
#include "participation/window/slip_objects.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/file_access.h"
#include "platform/pictures.h"
#include "platform/text_file.h"
#include "platform/units.h"
#include "platform/workstation.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace participation {

namespace {

const QString kFolder = QStringLiteral("\\COPIA DE IMÁGENES\\");
const QString kList = QStringLiteral("\\RUTAS.DAT");

// Needs an ASCII letter, a colon and a separator: "C:\X.BMP" passes, while "C:X.BMP" and "\X.BMP"
// do not. locate relies on this when it cuts off the first three characters.
bool isDrivePath(const QString &path)
{
    return path.size() >= 3 && path.at(0).isLetter() && path.at(0).unicode() < 128 && path.at(1) == u':' &&
           (path.at(2) == u'\\' || path.at(2) == u'/');
}

// Anything that exists and is not a folder passes, devices included; copyFile leaves the stricter
// test to its reading step.
bool isFile(const QString &realPath)
{
    const QFileInfo info(realPath);
    return info.exists() && !info.isDir();
}

} // namespace

PictureBackup::PictureBackup(const platform::Workstation &workstation, QString programFolder)
    : workstation_(workstation), programFolder_(std::move(programFolder))
{
}

QString PictureBackup::real(const QString &programPath) const
{
    return workstation_.nativePath(programPath);
}

// The folders and files the program makes under its own folder are real paths, written
// as the file dialogs hand paths back; only the paths of the old program's files keep
// their Windows form.
QString PictureBackup::folder() const
{
    return real(programFolder_ + kFolder);
}

QString PictureBackup::backupFile(const QString &name) const
{
    return real(folder() + name);
}

// The copy lies directly in the program folder, outside the backup folder, so the next load of it
// is not sent through the copy-out question again.
QString PictureBackup::copyOutPath(const QString &name) const
{
    return real(programFolder_ + QStringLiteral("\\copia de ") + name);
}

QString PictureBackup::locate(const QString &path) const
{
    return locate(path, true);
}

// Leaves the backup out, for callers that must know where the picture itself is or belongs, even
// when its file is gone.
QString PictureBackup::sourceFile(const QString &path) const
{
    return locate(path, false);
}

// Tries the mapped path, then the program folder, then the backup if allowed. Paths without a
// drive stop at the first step. When nothing is found the mapped path comes back, so the result
// may name a file that does not exist and the caller meets the failure when it opens it.
QString PictureBackup::locate(const QString &path, bool orBackup) const
{
    const QString native = real(path);
    if (isFile(native) || !isDrivePath(path))
        return native;
    // A path of the Windows program: its longest relative part that the program folder
    // holds, down to the bare name. A path that climbs with ".." is not followed out
    // of the program folder.
    const QStringList parts =
        path.mid(3).split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts);
    if (!parts.contains(QStringLiteral("..")) && !parts.isEmpty()) {
        // The longest tail goes first, so the closest match to the old layout wins.
        // "C:\A\B\LOGO.BMP" is tried under the program folder as "A\B\LOGO.BMP", then
        // "B\LOGO.BMP", then "LOGO.BMP".
        for (qsizetype i = 0; i < parts.size(); ++i) {
            const QString candidate =
                real(programFolder_ + QLatin1Char('\\') + parts.mid(i).join(QLatin1Char('\\')));
            if (isFile(candidate))
                return candidate;
        }
    }
    if (orBackup) {
        const QString name = COGENOMBRE(path);
        // A path ending in a separator has no name to look up, and ".." would lead out of the
        // backup folder.
        if (!name.isEmpty() && name != QLatin1String("..")) {
            const QString copy = backupFile(name);
            if (isFile(copy))
                return copy;
        }
    }
    return native;
}

// Asks sourceFile, not locate: a missing picture that still has a backup would otherwise resolve
// into the backup folder and be taken for one chosen there. Just the immediate folder counts; a
// picture in a subfolder of it does not match.
bool PictureBackup::inBackupFolder(const QString &path) const
{
    const QString dir = QDir::cleanPath(QFileInfo(sourceFile(path)).absolutePath());
    const QString backup = QDir::cleanPath(real(folder()));
    return dir.compare(backup, Qt::CaseInsensitive) == 0;
}

QStringList PictureBackup::readList() const
{
    return platform::readAllLines(real(programFolder_ + kList));
}

void PictureBackup::createList() const
{
    platform::TextFileWriter w(real(programFolder_ + kList));
    w.commit();
}

// Only a missing list is replaced by an empty one. Other failures are rethrown, since creating the
// list then could wipe out the paths it holds.
QStringList PictureBackup::readOrCreateList() const
{
    try {
        return readList();
    } catch (const platform::RuntimeError &e) {
        if (e.number() != platform::err::FileNotFound)
            throw;
    }
    createList();
    return {};
}

void PictureBackup::appendToList(const QString &path) const
{
    platform::TextFileWriter w(real(programFolder_ + kList), platform::TextFileWriter::Mode::Append);
    w.printLine(path);
    w.commit();
}

void PictureBackup::dropFromList(const QString &path) const
{
    QStringList lines = readList();
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (samePath(lines.at(i), path)) {
            lines.removeAt(i);
            break;
        }
    }
    platform::writeAllLines(real(programFolder_ + kList), lines);
}

bool PictureBackup::listed(const QStringList &list, const QString &path)
{
    for (const QString &line : list) {
        if (samePath(line, path))
            return true;
    }
    return false;
}

// Compares file names alone, whatever the folder, because backups are stored by name and two
// listed pictures of one name share a single copy. `name` is compared as given with the upper-case
// name of each line.
bool PictureBackup::sameNameListed(const QStringList &list, const QString &name)
{
    for (const QString &line : list) {
        if (COGENOMBRE(line) == name)
            return true;
    }
    return false;
}

// Creates missing parent folders as well. It raises an error when the folder cannot be made, for
// instance because a file already has that name.
void PictureBackup::ensureFolder() const
{
    const QString dir = real(folder());
    if (QFileInfo(dir).isDir())
        return;
    if (!QDir().mkpath(dir))
        platform::raise(platform::err::PathFileAccessError);
}

// Reads the whole source before the target is opened, so a missing or unreadable source leaves an
// existing target as it was. The target's folder must exist already; this function does not create
// it.
void PictureBackup::copyFile(const QString &from, const QString &to)
{
    if (!isFile(from))
        platform::raise(platform::err::FileNotFound);
    const QFileInfo target(to);
    // Both paths can lead to one file, as when locate has fallen back to the backup and
    // guardaCopia then copies it to its own place. There is nothing to do in that case.
    if (target.exists() && target.canonicalFilePath() == QFileInfo(from).canonicalFilePath())
        return;
    // Only a picture is backed up: a device or a FIFO named as one is not read.
    const QByteArray bytes = platform::fileaccess::readRegularFile(
        from, platform::MaxPictureFileBytes, platform::err::InvalidPicture, platform::err::InvalidPicture);
    if (!QFileInfo(target.absolutePath()).isDir())
        platform::raise(platform::err::PathNotFound);
    if (target.isDir())
        platform::raise(platform::err::PathFileAccessError);
    platform::fileaccess::CheckedSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly))
        platform::raise(platform::err::PathFileAccessError);
    out.write(bytes);
    platform::fileaccess::commitSaveFile(out);
}

// The file is loaded before the box is touched, so a failed load leaves the old picture in place.
// With stretch off, the box takes the picture's natural size, converted from twips to centimetres;
// with stretch on, it keeps its size.
void loadPictureInto(ImageBox &box, const QString &realPath)
{
    const platform::Picture picture = platform::loadPicture(realPath);
    box.setPicture(picture);
    if (!box.Stretch()) {
        const QSizeF twips = picture.naturalSizeTwips();
        box.setWidth(float(twips.width() / platform::units::TwipsPerCm));
        box.setHeight(float(twips.height() / platform::units::TwipsPerCm));
    }
}

// `path` and `name` change only on Hecha; after a refusal or a failed copy they are as they came.
// The error pointers may be null.
CopiaFuera copiaFuera(platform::Dialogs &dlg, const PictureBackup &store, QString &path, QString &name,
                      std::int32_t *numeroError, QString *descripcionError)
{
    using namespace platform::vb;
    if (dlg.msgBox(mensajes::Q1(), vbYesNo, mensajes::kAgenteSeguridad) != vbYes)
        return CopiaFuera::Rechazada;
    const QString copia = store.copyOutPath(name);
    try {
        PictureBackup::copyFile(store.sourceFile(path), store.workstation().nativePath(copia));
    } catch (const platform::RuntimeError &e) {
        if (numeroError)
            *numeroError = e.number();
        if (descripcionError)
            *descripcionError = e.description();
        dlg.msgBox(mensajes::M2(), vbOKOnly + vbExclamation, mensajes::kAgenteErrores);
        return CopiaFuera::Fallida;
    }
    // Shown before `name` is changed, since the message names the original picture.
    dlg.msgBox(mensajes::M3(name, store.programFolder()), vbOKOnly + vbInformation,
               mensajes::kAgenteSeguridad);
    // For LOGO.BMP the caller goes on with "copia de LOGO.BMP" in the program folder, which is
    // then the picture that is loaded, backed up and listed.
    path = copia;
    name = QStringLiteral("copia de ") + name;
    return CopiaFuera::Hecha;
}

// Called for a listed picture whose load failed with `fallo`. Returns true with the backup in the
// box, or false once the backup has failed too and the path is off the list. Errors from rewriting
// the list or from putting the file back are not caught here.
bool restauraDeCopia(platform::Dialogs &dlg, const ProgramProfile &profile, const PictureBackup &store,
                     ImageBox &box, const QString &path, const QString &name,
                     const platform::RuntimeError &fallo, std::int32_t *numeroError,
                     QString *descripcionError)
{
    using namespace platform::vb;
    dlg.msgBox(fallo.description(), vbOKOnly + vbExclamation, mensajes::kAgenteSeguridad);
    dlg.msgBox(mensajes::M5(profile), vbOKOnly + vbInformation);
    try {
        loadPictureInto(box, store.backupFile(name));
    } catch (const platform::RuntimeError &e) {
        if (numeroError)
            *numeroError = e.number();
        if (descripcionError)
            *descripcionError = e.description();
        dlg.msgBox(mensajes::M6(store.folder().toUpper(), profile), vbOKOnly + vbExclamation,
                   mensajes::kAgenteSeguridad);
        store.dropFromList(path);
        return false;
    }
    // With locate a missing original would resolve to the backup itself, the test below would find
    // it, and the file would never be put back. A file that exists but does not load is left alone
    // and not overwritten.
    const QString source = store.sourceFile(path);
    if (!QFileInfo::exists(source))
        PictureBackup::copyFile(store.backupFile(name), source);
    return true;
}

// Returning false means nothing was copied or listed. A listed picture gets its backup refreshed
// on each load without a question.
bool guardaCopia(platform::Dialogs &dlg, const PictureBackup &store, const QStringList &list, bool listed,
                 bool restored, const QString &path, const QString &name)
{
    // With "C:\A\LOGO.BMP" listed, a first load of "D:\B\LOGO.BMP" asks here, because both use the
    // backup LOGO.BMP. On Yes the new picture replaces that copy and its path is added beside the
    // old one.
    if (!listed && PictureBackup::sameNameListed(list, name) &&
        dlg.msgBox(mensajes::Q8(name), platform::vb::vbYesNo, mensajes::kAgenteSeguridad) !=
            platform::vb::vbYes)
        return false;
    // After a recovery the backup is what was loaded, so there is nothing newer to copy over it.
    if (!samePath(path, store.folder() + name) && !restored) {
        store.ensureFolder();
        PictureBackup::copyFile(store.locate(path), store.backupFile(name));
    }
    // Comes after the copy: if copying throws, the path stays unlisted and the next load treats
    // the picture as new.
    if (!listed)
        store.appendToList(path);
    return true;
}

// Labels and patterns alternate between "|" signs, and ";" joins the patterns of one entry, so a
// new type needs both its own pair and a place in the first, combined entry.
QString filtroImagenes()
{
    return QStringLiteral(
        "Archivos de imágenes |*.BMP;*.JPG;*.GIF;*.WMF;*.EFM;*.EMF;*.ICO;*.CUR|Bitmap de windows "
        "(*.BMP)|*.BMP|Archivo comprimido JPEG (*.JPG)|*.JPG|CompuServe GIF (*.GIF)|*.GIF|"
        "Meta-Archivo de windows (*.WMF)|*.WMF|Meta-Archivo mejorado (*.EFM)|*.EFM;*.EMF|"
        "Archivo de icono (*.ICO)|*.ICO|Archivo de cursor (*.CUR)|*.CUR");
}

namespace mensajes {

QString Q1()
{
    return QStringLiteral(
        "¡No se permite trabajar directamente con los archivos de este directorio!. Deberá "
        "copiar el archivo en una ruta alternativa, ¿Desea que el agente de seguridad realice "
        "esta tarea por usted?");
}

QString M2()
{
    return QStringLiteral(
        "No se ha podido realizar la copia de seguridad del archivo de imagen especificado, "
        "asegúrese de que el nombre y la ruta son correctos.");
}

QString M3(const QString &name, const QString &programFolder)
{
    return QStringLiteral("Se ha creado una copia de ") + name + QStringLiteral(" en ") + programFolder +
           QLatin1Char('/');
}

QString M5(const ProgramProfile &profile)
{
    return QStringLiteral(" Se va a recuperar el archivo de las copias de seguridad de ") +
           profile.backupOwnerName + QLatin1Char('.');
}

// `folder` is printed as it is passed; restauraDeCopia hands it over in upper case.
QString M6(const QString &folder, const ProgramProfile &profile)
{
    return QStringLiteral("ATENCION: Se ha manipulado el contenido del directorio >>") + folder +
           QStringLiteral(" << ,") + QStringLiteral(" este directorio es de uso EXCLUSIVO para ") +
           profile.systemName + QStringLiteral(". ") + profile.systemName +
           QStringLiteral(" posee un agente que gestiona en todo momento las copias de seguridad de") +
           QStringLiteral(" TODOS sus archivos de imagen, por lo tanto es RECOMENDABLE que no manipule los "
                          "archivos contenidos en el directorio.");
}

QString Q7()
{
    return QStringLiteral(
        " Ha ocurrido un problema al acceder a la imagen de esta participación, tampoco se ha "
        "encontrado. Si lo prefiere puede seleccionar una imagen alternativa. ¿Desea buscar "
        "una imagen usted mismo? ");
}

QString Q8(const QString &name)
{
    return QStringLiteral("Existe una copia de seguridad con el nombre: ") + name +
           QStringLiteral(
               ", que procede de una ruta diferente.¿Está seguro de que se trata de la misma imagen?");
}

QString M9()
{
    return QStringLiteral(
        "Ha ocurrido un problema al acceder a la imagen, asegurese de que la ruta y el nombre "
        "de archivo son correctos.");
}

} // namespace mensajes

} // namespace participation
