#pragma once
// Starting outside programs the way the old programs did: by a Windows path with a
// window style, getting a process id (0 when the start failed), and later waiting for
// or ending that process by its id; opening a file or a web address with the desktop's
// handler. Commands are always a program and a list of arguments, never a shell line.
//
// SystemProcesses maps an old path to what runs here: a program the old programs knew
// by name (the calculator, the text editor, the system information tool, the browser)
// runs its Linux counterpart, named by a setting; any other path is mapped through the
// workstation and started when it is an executable file.

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace platform {

class SettingsStore;
class Workstation;

// The old window styles (vbHide, vbNormalFocus, ...), by their old numbers.
enum class WindowStyle {
    Hide = 0,
    NormalFocus = 1,
    MinimizedFocus = 2,
    MaximizedFocus = 3,
    NormalNoFocus = 4,
    MinimizedNoFocus = 6,
};

class Processes {
public:
    virtual ~Processes() = default;

    // Starts `programPath` (an old-style path) with `arguments`; the process id, or 0.
    virtual qint64 start(const QString &programPath, const QStringList &arguments, WindowStyle style) = 0;
    // Waits up to `msecs` (-1: for ever) for a process this object started to end; true
    // when it has ended (or was never ours to wait for).
    virtual bool wait(qint64 id, int msecs) = 0;
    // Ends a process this object started; false when there was nothing to end.
    virtual bool end(qint64 id) = 0;
    // Opens a file with the desktop's handler for its type; false when the desktop has
    // nothing that could open it.
    virtual bool openFile(const QString &nativePath) = 0;
    // Opens a web or mail address with the desktop's handler; other schemes are refused,
    // and false when the desktop has nothing that could open it.
    virtual bool openAddress(const QUrl &address) = 0;
};

// The Linux command an old program path stands for.
struct Command {
    QString program; // empty: nothing to start
    QStringList arguments;
};

class SystemProcesses : public Processes {
public:
    // Counterparts are read from `settings` under application "LotterySuite", section
    // "Programas", key the old file name in capitals ("CALC.EXE"), value a program
    // and its fixed arguments (split as a command line is, without a shell).
    SystemProcesses(const Workstation &workstation, const SettingsStore &settings);

    static const QString &settingsApplication();
    static const QString &settingsSection();

    // What start() would run for `programPath`; program empty when nothing fits.
    Command resolve(const QString &programPath, const QStringList &arguments) const;

    qint64 start(const QString &programPath, const QStringList &arguments, WindowStyle style) override;
    bool wait(qint64 id, int msecs) override;
    bool end(qint64 id) override;
    bool openFile(const QString &nativePath) override;
    bool openAddress(const QUrl &address) override;

    static bool isRunning(qint64 id);

private:
    QString counterpart(const QString &fileName) const;

    const Workstation &workstation_;
    const SettingsStore &settings_;
    // Start time of each process we started, so a recycled id is never ended by mistake.
    QMap<qint64, QByteArray> started_;
};

// Records what the program asked for; starts nothing.
class FakeProcesses : public Processes {
public:
    struct Start {
        QString programPath;
        QStringList arguments;
        WindowStyle style;
        qint64 id; // 0 for a start that failed
    };

    qint64 start(const QString &programPath, const QStringList &arguments, WindowStyle style) override;
    bool wait(qint64 id, int msecs) override;
    bool end(qint64 id) override;
    bool openFile(const QString &nativePath) override;
    bool openAddress(const QUrl &address) override;

    // Starts of a path whose file name (without regard to case) is in this set fail.
    QSet<QString> failingNames;
    bool openSucceeds = true;

    QList<Start> starts;
    QList<qint64> ended;
    QStringList openedFiles;
    QList<QUrl> openedAddresses;
    QSet<qint64> running;

private:
    qint64 nextId_ = 1000;
};

} // namespace platform
