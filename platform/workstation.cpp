/*
 * Gives the old programs a small Windows-like machine inside one folder, `root_`, which stands for
 * drive C:. `prepareProgramFolder` builds the folders, copies in the program's data and remembers
 * the program's name; `nativePath` then resolves relative names against that name, so the
 * preparation should come first. The questions about disk, screen and printers go to the system
 * unless an override has been set, which is answered first.
 */
#include "platform/workstation.h"

#include "platform/errors.h"
#include "platform/file_access.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinterInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QStorageInfo>

namespace platform {

namespace {

// A data file of this name is not copied, though the folder holding it is still made.
const QString kPlaceholder = QStringLiteral(".keep");

// Composing both names first lets an "é" stored as one character match an "e" followed by a
// combining accent.
bool sameName(const QString &a, const QString &b)
{
    return a.normalized(QString::NormalizationForm_C)
               .compare(b.normalized(QString::NormalizationForm_C), Qt::CaseInsensitive) == 0;
}

// The entry of `folder` named `name` without regard to case; empty when there is none.
QString matchEntry(const QString &folder, const QString &name)
{
    // The exact spelling wins, so where "Data" and "data" both exist the one asked for is taken,
    // and the folder need not be listed.
    if (QFileInfo::exists(folder + QLatin1Char('/') + name))
        return name;
    const QDir dir(folder);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &e : entries) {
        if (sameName(e, name))
            return e;
    }
    return QString();
}

void makeFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        raise(err::PathFileAccessError);
}

} // namespace

// The root is made absolute once, so a later change of the working folder does not move it.
Workstation::Workstation(QString root) : root_(std::move(root))
{
    if (root_.isEmpty())
        root_ = defaultRoot();
    root_ = QDir::cleanPath(QDir(root_).absolutePath());
}

QString Workstation::defaultRoot()
{
    const QString env = qEnvironmentVariable("SUITE_WORKSTATION");
    if (!env.isEmpty())
        return env;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/lottery-suite");
}

QString Workstation::programFolder(const QString &programName) const
{
    return root_ + QLatin1Char('/') + programName;
}

// Lies straight under the root, so "C:\Windows" passed through `nativePath` leads to this same
// folder.
QString Workstation::windowsFolder() const
{
    return root_ + QStringLiteral("/Windows");
}
QString Workstation::systemFolder() const
{
    return windowsFolder() + QStringLiteral("/System32");
}
QString Workstation::settingsFolder() const
{
    return root_ + QStringLiteral("/settings");
}
QString Workstation::regionalFile() const
{
    return root_ + QStringLiteral("/regional.ini");
}

// May run at every start: a file already in the program's folder is left as it is, and one that is
// gone is copied again. If a copy fails the error is raised at once; files copied before it stay
// and are skipped next time.
QString Workstation::prepareProgramFolder(const QString &programName, const QString &dataDir)
{
    makeFolder(root_);
    makeFolder(systemFolder());
    const QString target = programFolder(programName);
    makeFolder(target);
    programName_ = programName;
    // A program killed while it replaced a file left the copy beside it. The folders
    // the programs share are cleaned by each: a copy still being written is locked.
    fileaccess::removeLeftoverCopies(target, true);
    fileaccess::removeLeftoverCopies(windowsFolder(), true);
    fileaccess::removeLeftoverCopies(settingsFolder(), false);
    fileaccess::removeLeftoverCopies(root_, false);
    if (dataDir.isEmpty() || !QFileInfo(dataDir).isDir())
        return target;

    const QDir source(dataDir);
    QDirIterator it(dataDir, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // The path below the data folder is kept: "a/b.txt" there becomes "a/b.txt" in the
        // program's folder.
        const QString dest = target + QLatin1Char('/') + source.relativeFilePath(info.filePath());
        if (info.isDir()) {
            makeFolder(dest);
            continue;
        }
        if (info.fileName() == kPlaceholder || QFileInfo::exists(dest))
            continue;
        makeFolder(QFileInfo(dest).absolutePath());
        if (!QFile::copy(info.filePath(), dest))
            raise(err::PathFileAccessError);
        // The installed data is read-only; the user's copy is not.
        QFile::setPermissions(dest, QFile::permissions(dest) | QFile::ReadOwner | QFile::WriteOwner);
    }
    return target;
}

// An installed folder is returned only if it exists, but the build folder's path is returned
// unchecked; `prepareProgramFolder` accepts a missing or empty one and copies nothing. The
// application must exist before its own folder can be asked for.
QString Workstation::findDataDir(const QString &programName, const QString &buildDataDir)
{
    if (QCoreApplication::instance()) {
        // Installed, the data lies in the suite's own folder of share/; in the build
        // folder, straight in share/.
        const QString share = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/");
        for (const QString &installed :
             {share + QStringLiteral("lottery-suite/") + programName, share + programName}) {
            if (QFileInfo(installed).isDir())
                return QDir::cleanPath(installed);
        }
    }
    if (buildDataDir.isEmpty())
        return QString();
    return buildDataDir + QLatin1Char('/') + programName;
}

// Works in three steps: choose the base folder, settle "." and ".." in the text alone, then match
// each remaining part to the disk without regard to case. An empty path gives the program's
// folder, or the root before a program is prepared.
QString Workstation::nativePath(const QString &programPath) const
{
    QString p = programPath;
    const bool driveRoot = p.startsWith(QLatin1Char('\\')); // "\Archivos\..." is the root of drive C:
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool trailing = p.endsWith(QLatin1Char('/'));

    QString base;
    QString rest;
    bool confined = false; // ".." may not climb above a drive's root
    // "D:\x" becomes "d/x" under the root. "C:x", with no separator, is read from the drive's root
    // as well.
    if (p.size() >= 2 && p.at(1) == QLatin1Char(':') && p.at(0).isLetter() && p.at(0).unicode() < 128) {
        const QChar drive = p.at(0).toLower();
        base = drive == QLatin1Char('c') ? root_ : root_ + QLatin1Char('/') + drive;
        rest = p.mid(2);
        confined = true;
    } else if (driveRoot) {
        base = root_;
        rest = p;
        confined = true;
    } else if (p.startsWith(QLatin1Char('/'))) {
        base = QStringLiteral("/");
        rest = p;
    } else {
        // A name from a shop's file, never the folder this process happens to run in.
        base = root_;
        // The program's name goes in as an ordinary part, so "..\Otro\a.ini" can reach a
        // neighbouring program's folder but not climb above the root.
        rest = programName_.isEmpty() ? p : programName_ + QLatin1Char('/') + p;
        confined = true;
    }

    QStringList parts;
    for (const QString &c : rest.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (c == QLatin1String("."))
            continue;
        if (c == QLatin1String("..")) {
            // With nothing left to remove, a confined path drops the "..": "C:\..\..\a" is "a"
            // under the root.
            if (!parts.isEmpty())
                parts.removeLast();
            else if (!confined)
                parts.append(c);
            continue;
        }
        parts.append(c);
    }

    // Once a part is not found, nothing below it can exist, so the rest keeps its given spelling.
    // With only "Data" on disk, "C:\DATA\Nuevo\a.txt" ends in "Data/Nuevo/a.txt", ready to be
    // created.
    QString current = base;
    bool matching = true;
    for (const QString &c : parts) {
        QString name = c;
        if (matching && c != QLatin1String("..")) {
            const QString found = matchEntry(current, c);
            if (found.isEmpty())
                matching = false;
            else
                name = found;
        }
        if (!current.endsWith(QLatin1Char('/')))
            current += QLatin1Char('/');
        current += name;
    }
    // A closing separator is kept, so a file name joined to the result still falls inside the
    // folder.
    if (trailing && !current.endsWith(QLatin1Char('/')))
        current += QLatin1Char('/');
    return current;
}

DiskSpace Workstation::diskSpace() const
{
    if (diskSpaceOverride_)
        return *diskSpaceOverride_;
    QString path = root_;
    // Before the first preparation the root may not exist; the nearest existing parent is on the
    // disk where it would be created. The root is absolute, so the climb ends at "/" at the
    // latest.
    while (!QFileInfo::exists(path) && path != QLatin1String("/"))
        path = QFileInfo(path).absolutePath();
    const QStorageInfo info(path);
    if (!info.isValid() || !info.isReady())
        return {};
    return {info.bytesAvailable(), info.bytesTotal()};
}

// A zero size means there is no screen to ask, as in a program run without a graphical
// application. Otherwise it is the whole primary screen, panels included.
QSize Workstation::screenSize() const
{
    if (screenSizeOverride_)
        return *screenSizeOverride_;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QSize(0, 0);
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QSize(0, 0);
    return screen->size();
}

// Without a default printer the names come back as a default `PrinterNames`, not as an error.
PrinterNames Workstation::defaultPrinter() const
{
    if (printerOverride_)
        return *printerOverride_;
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull() || info.printerName().isEmpty())
        return {};
    // CUPS has no driver file or port as Windows had; the model and the queue's
    // location are what it can say of them.
    PrinterNames names;
    names.deviceName = info.printerName();
    names.driverName = info.makeAndModel().isEmpty() ? QStringLiteral("CUPS") : info.makeAndModel();
    names.port = info.location().isEmpty() ? QStringLiteral("CUPS") : info.location();
    return names;
}

// An override holding an empty list still counts, which gives a workstation with no printers.
QStringList Workstation::printerQueues() const
{
    if (queuesOverride_)
        return *queuesOverride_;
    return QPrinterInfo::availablePrinterNames();
}

} // namespace platform
