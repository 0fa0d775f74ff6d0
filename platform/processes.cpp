#include "platform/processes.h"

#include "platform/settings_store.h"
#include "platform/workstation.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <sys/types.h>

namespace platform {

namespace {

QString oldFileName(const QString &programPath)
{
    QString p = programPath;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p.section(QLatin1Char('/'), -1);
}

QString withoutExe(const QString &name)
{
    if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        return name.left(name.size() - 4);
    return name;
}

QString firstInstalled(std::initializer_list<const char *> names)
{
    for (const char *n : names) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(n));
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

bool isExecutableFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

// The process's start time in clock ticks since boot (field 22 of /proc/<id>/stat) and
// whether it has already ended (a zombie); empty when there is no such process.
QByteArray startTime(qint64 id, bool *zombie = nullptr)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(id));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')');
    if (close < 0)
        return {};
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    if (fields.size() < 20)
        return {};
    if (zombie)
        *zombie = fields.at(0) == "Z" || fields.at(0) == "X";
    return fields.at(19);
}

// The desktop's opener hands a file or an address to the program the desktop has for
// it, and its exit status says whether one could take it (xdg-open: 0 done, 3 no tool
// for it, 4 the tool failed); Qt's own opening only says whether the opener started.
// It is waited for briefly: one still running then is taken to be showing the page
// (some openers stay until the browser they started is closed) and is left to end
// by itself.
constexpr int OpenerWaitMsecs = 2000;

bool openWithDesktop(const QString &target)
{
    const QString opener = firstInstalled({"xdg-open"});
    if (opener.isEmpty())
        return false;
    auto *process = new QProcess;
    process->setProgram(opener);
    process->setArguments({target});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start();
    if (!process->waitForStarted(OpenerWaitMsecs)) {
        delete process;
        return false;
    }
    if (process->waitForFinished(OpenerWaitMsecs)) {
        const bool opened = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
        delete process;
        return opened;
    }
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    return true;
}

} // namespace

SystemProcesses::SystemProcesses(const Workstation &workstation, const SettingsStore &settings)
    : workstation_(workstation), settings_(settings)
{
}

const QString &SystemProcesses::settingsApplication()
{
    static const QString name = QStringLiteral("LotterySuite");
    return name;
}

const QString &SystemProcesses::settingsSection()
{
    static const QString name = QStringLiteral("Programas");
    return name;
}

QString SystemProcesses::counterpart(const QString &fileName) const
{
    const QString key = fileName.toUpper();
    const QString chosen = settings_.getSetting(settingsApplication(), settingsSection(), key);
    if (!chosen.isEmpty())
        return chosen;
    if (key == QLatin1String("CALC.EXE"))
        return firstInstalled(
            {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"});
    if (key == QLatin1String("NOTEPAD.EXE")) {
        const QString editor = firstInstalled({"gedit", "gnome-text-editor", "mousepad", "kate", "pluma",
                                               "xed", "featherpad", "leafpad", "xedit"});
        return editor.isEmpty() ? firstInstalled({"xdg-open"}) : editor;
    }
    if (key == QLatin1String("MSINFO32.EXE"))
        return firstInstalled({"hardinfo", "hardinfo2"});
    if (key == QLatin1String("IEXPLORE.EXE"))
        return firstInstalled({"xdg-open"});
    return QString();
}

Command SystemProcesses::resolve(const QString &programPath, const QStringList &arguments) const
{
    const QString fileName = oldFileName(programPath);
    if (fileName.isEmpty())
        return {};

    const QString named = counterpart(fileName);
    if (!named.isEmpty()) {
        QStringList parts = QProcess::splitCommand(named);
        if (parts.isEmpty())
            return {};
        Command c;
        c.program = parts.takeFirst();
        c.arguments = parts + arguments;
        return c;
    }

    // One of our own programs, asked for by its Windows name ("DALVORAV4.EXE"): the
    // executable of that name beside the running one.
    if (QCoreApplication::instance()) {
        const QString base = withoutExe(fileName);
        const QDir here(QCoreApplication::applicationDirPath());
        for (const QString &e : here.entryList(QDir::Files | QDir::Executable)) {
            if (e.compare(base, Qt::CaseInsensitive) == 0)
                return {here.filePath(e), arguments};
        }
    }

    const QString native = workstation_.nativePath(programPath);
    if (isExecutableFile(native))
        return {native, arguments};
    const QString bare = workstation_.nativePath(withoutExe(programPath));
    if (bare != native && isExecutableFile(bare))
        return {bare, arguments};
    return {};
}

qint64 SystemProcesses::start(const QString &programPath, const QStringList &arguments, WindowStyle style)
{
    // Desktops place and size new windows themselves; the style cannot be imposed here.
    Q_UNUSED(style);
    const Command c = resolve(programPath, arguments);
    if (c.program.isEmpty())
        return 0;
    qint64 pid = 0;
    if (!QProcess::startDetached(c.program, c.arguments, QDir::currentPath(), &pid) || pid <= 0)
        return 0;
    started_.insert(pid, startTime(pid));
    return pid;
}

bool SystemProcesses::isRunning(qint64 id)
{
    if (id <= 0)
        return false;
    bool zombie = false;
    return !startTime(id, &zombie).isEmpty() && !zombie;
}

bool SystemProcesses::wait(qint64 id, int msecs)
{
    const auto it = started_.constFind(id);
    if (it == started_.constEnd())
        return true;
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        bool zombie = false;
        const QByteArray now = startTime(id, &zombie);
        if (now.isEmpty() || zombie || now != *it)
            return true;
        if (msecs >= 0 && timer.elapsed() >= msecs)
            return false;
        QThread::msleep(20);
    }
}

bool SystemProcesses::end(qint64 id)
{
    const auto it = started_.find(id);
    if (it == started_.end())
        return false;
    const QByteArray was = *it;
    started_.erase(it);
    bool zombie = false;
    const QByteArray now = startTime(id, &zombie);
    // Gone already, or the id now belongs to someone else's process.
    if (now.isEmpty() || zombie || now != was)
        return false;
    return ::kill(static_cast<pid_t>(id), SIGTERM) == 0;
}

bool SystemProcesses::openFile(const QString &nativePath)
{
    if (!QFileInfo::exists(nativePath))
        return false;
    return openWithDesktop(QUrl::fromLocalFile(QFileInfo(nativePath).absoluteFilePath()).toString());
}

bool SystemProcesses::openAddress(const QUrl &address)
{
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
                               scheme != QLatin1String("mailto")))
        return false;
    return openWithDesktop(address.toString(QUrl::FullyEncoded));
}

qint64 FakeProcesses::start(const QString &programPath, const QStringList &arguments, WindowStyle style)
{
    qint64 id = 0;
    bool fails = false;
    const QString name = oldFileName(programPath);
    for (const QString &f : failingNames)
        fails = fails || f.compare(name, Qt::CaseInsensitive) == 0;
    if (!fails) {
        id = nextId_++;
        running.insert(id);
    }
    starts.append({programPath, arguments, style, id});
    return id;
}

bool FakeProcesses::wait(qint64 id, int msecs)
{
    Q_UNUSED(msecs);
    return !running.contains(id);
}

bool FakeProcesses::end(qint64 id)
{
    ended.append(id);
    return running.remove(id);
}

bool FakeProcesses::openFile(const QString &nativePath)
{
    openedFiles.append(nativePath);
    return openSucceeds;
}

bool FakeProcesses::openAddress(const QUrl &address)
{
    openedAddresses.append(address);
    return openSucceeds;
}

} // namespace platform
