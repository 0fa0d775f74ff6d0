#pragma once
// The workstation the programs run on: their program folders, the Windows folder and
// the system folder, the one place that turns the programs' Windows-style paths into
// real ones, free disk space, the screen size and the default printer.
//
// Everything lives under one root folder: the environment variable SUITE_WORKSTATION
// when set, else "lottery-suite" under the XDG data home. Layout:
//   <root>/<ProgramName>/        each program's writable folder, seeded from its data
//   <root>/Windows/              the Windows folder
//   <root>/Windows/System32/     the system folder (print histories live here)
//   <root>/settings/             the settings store, one INI file per application
//   <root>/regional.ini          the user's regional settings
// The drive "C:\" of a program path is the root itself, and a relative program path
// starts from the program's own folder, as the programs ran in their folder.

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

struct DiskSpace {
    qint64 bytesFree = 0;
    qint64 bytesTotal = 0;
};

// The default printer as the old printer object named it; an empty device name means
// there is no default printer.
struct PrinterNames {
    QString deviceName;
    QString driverName;
    QString port;
};

class Workstation {
public:
    // An empty `root` takes defaultRoot().
    explicit Workstation(QString root = QString());

    // SUITE_WORKSTATION, or <XDG data home>/lottery-suite.
    static QString defaultRoot();

    const QString &root() const { return root_; }

    // Real paths, without a trailing separator.
    QString programFolder(const QString &programName) const;
    QString windowsFolder() const;
    QString systemFolder() const;
    QString settingsFolder() const;
    QString regionalFile() const;

    // Creates the root, the Windows and system folders and the program's folder, and
    // copies into the program's folder every file and folder of `dataDir` it does not
    // hold yet (a user's file is never replaced). Placeholder ".keep" files are not
    // copied. Returns the program folder, from then on the folder relative program
    // paths start from. Raises error 75 when a folder or file cannot be created. First
    // removes the copies a killed program left beside the files it was replacing
    // (fileaccess::removeLeftoverCopies) in the program's folder, the Windows and
    // system folders, the settings folder and the root.
    QString prepareProgramFolder(const QString &programName, const QString &dataDir);

    // The read-only data a program seeds its folder from, beside the running executable:
    // ../share/lottery-suite/<ProgramName> as installed, ../share/<ProgramName> in the
    // build folder, the first that exists; else `buildDataDir`/<ProgramName>.
    static QString findDataDir(const QString &programName, const QString &buildDataDir);

    // The real path of a path as the programs write it: "\" becomes "/", "C:\..." lies
    // under the root, a relative path under the program folder (the root until one is
    // prepared), ".." of either never above the root, and each component that does not
    // exist as written is looked up among the existing entries without regard to case
    // (accents still count). The part from the first component that has no match on is
    // kept as written, so a file about to be created maps too. A trailing separator is
    // kept.
    QString nativePath(const QString &programPath) const;

    // Free and total space of the volume holding the root; zeros when it cannot be asked.
    DiskSpace diskSpace() const;
    void setDiskSpaceOverride(std::optional<DiskSpace> space) { diskSpaceOverride_ = space; }

    // Size of the primary screen in pixels; 0 x 0 when there is no screen.
    QSize screenSize() const;
    void setScreenSizeOverride(std::optional<QSize> size) { screenSizeOverride_ = size; }

    // The system's default printer; a test sets PrinterNames{} for "no printer".
    PrinterNames defaultPrinter() const;
    void setDefaultPrinterOverride(std::optional<PrinterNames> printer) { printerOverride_ = printer; }

    // The print queues the system offers now; a test sets its own list.
    QStringList printerQueues() const;
    void setPrinterQueuesOverride(std::optional<QStringList> queues) { queuesOverride_ = std::move(queues); }

private:
    QString root_;
    QString programName_; // whose folder relative paths start from; empty: the root
    std::optional<DiskSpace> diskSpaceOverride_;
    std::optional<QSize> screenSizeOverride_;
    std::optional<PrinterNames> printerOverride_;
    std::optional<QStringList> queuesOverride_;
};

} // namespace platform
