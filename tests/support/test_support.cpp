/*
 * Gives tests fixture files, a controlled environment and ways to make writes fail, and reads back
 * what the program asked or raised. The scoped classes change state of the whole process
 * (environment variables, the file-size limit, a signal handler, mounts), so each saves the
 * earlier state in its constructor and puts it back in its destructor. Objects that touch the same
 * state must therefore end in reverse order of their making. The remaining functions keep no
 * state: they read files, filter the scripted dialogs' record by kind, or build little-endian
 * bytes.
 */
#include "support/test_support.h"

#include "platform/dialogs.h"
#include "platform/errors.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QWidget>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace testsupport {

QString fixture(const QString &relative)
{
    return QStringLiteral(SUITE_FIXTURES) + QLatin1Char('/') + relative;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}

DesktopLocale::DesktopLocale(const QStringList &settings)
{
    for (const char *name : {"LC_ALL", "LC_NUMERIC", "LC_MONETARY", "LC_MESSAGES", "LANG"}) {
        const QByteArray variable(name);
        // The optional keeps an unset variable apart from one set to an empty text, so the
        // destructor knows whether to set or to unset it.
        saved_.append({variable, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                                 : std::optional<QByteArray>()});
        qunsetenv(name);
    }
    // Splits at the first "=" only: "LANG=es_ES.UTF-8" gives the name LANG and the rest as value,
    // even if the value holds another "=".
    for (const QString &setting : settings)
        qputenv(setting.section(QLatin1Char('='), 0, 0).toLatin1().constData(),
                setting.section(QLatin1Char('='), 1).toLocal8Bit());
}

DesktopLocale::~DesktopLocale()
{
    for (const auto &[variable, value] : saved_) {
        if (value)
            qputenv(variable.constData(), *value);
        else
            qunsetenv(variable.constData());
    }
}

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    savedCurrent_ = saved.rlim_cur;
    savedMaximum_ = saved.rlim_max;
    // Ignored before the limit drops: by default SIGXFSZ ends the process, and only when it is
    // ignored does the write return EFBIG.
    savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit goes down. A lowered hard limit could not be raised again without
    // privilege, and the destructor could not restore it.
    const rlimit lowered{rlim_t(bytes), saved.rlim_max};
    setrlimit(RLIMIT_FSIZE, &lowered);
}

FileSizeLimit::~FileSizeLimit()
{
    const rlimit saved{rlim_t(savedCurrent_), rlim_t(savedMaximum_)};
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler_);
}

QString SmallDisk::unavailable()
{
    // Once per process: the namespace is the test's own from then on. Mounts made in
    // it are kept from the rest of the machine, and they go when the test ends.
    static const QString reason = [] {
        if (::geteuid() != 0)
            return QStringLiteral("mounting a small disk needs root");
        if (::unshare(CLONE_NEWNS) != 0)
            return QStringLiteral("no private mount namespace: ") +
                   QString::fromLocal8Bit(std::strerror(errno));
        // A new namespace starts with copies of the existing mounts, which may still propagate to
        // their peers; without this recursive change the tmpfs could show outside.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return QStringLiteral("mounts cannot be made private: ") +
                   QString::fromLocal8Bit(std::strerror(errno));
        return QString();
    }();
    return reason;
}

SmallDisk::SmallDisk(qint64 bytes)
{
    // The call also moves the process into its private namespace, so it has to come before the
    // mount.
    if (!unavailable().isEmpty() || !dir_.isValid())
        return;
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
    if (::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                options.constData()) != 0)
        return;
    // From here the destructor has a mount and TMPDIR to undo; after any earlier return it does
    // nothing.
    mounted_ = true;
    QDir(dir_.path()).mkdir(QStringLiteral("tmp"));
    hadTmpdir_ = qEnvironmentVariableIsSet("TMPDIR");
    savedTmpdir_ = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(dir_.path() + QStringLiteral("/tmp")));
}

SmallDisk::~SmallDisk()
{
    if (!mounted_)
        return;
    // The body runs before dir_ is destroyed, so the disk is detached before the temporary folder
    // beneath it is removed.
    if (hadTmpdir_)
        qputenv("TMPDIR", savedTmpdir_);
    else
        qunsetenv("TMPDIR");
    ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
}

qint64 SmallDisk::freeBytes() const
{
    struct statvfs st {};
    if (::statvfs(QFile::encodeName(path()).constData(), &st) != 0)
        return -1;
    // Counts the blocks open to unprivileged users, in units of the fragment size.
    return qint64(st.f_bavail) * qint64(st.f_frsize);
}

bool SmallDisk::leaveFree(qint64 bytes)
{
    if (!mounted_)
        return false;
    // Empties an earlier filling first, so that a second call can also leave more room than the
    // one before.
    makeRoom();
    const QByteArray filler = QFile::encodeName(path() + QStringLiteral("/filler"));
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const QByteArray chunk(1024 * 1024, 'f');
    bool ok = true;
    // Whole pages only: 10000 bytes give 10000 / 4096 = 2 pages, a target of 8192.
    const qint64 target = std::max<qint64>(0, bytes) / Page * Page;
    // Free room is measured anew after each write instead of being reckoned from the bytes
    // written.
    for (qint64 excess = freeBytes() - target; ok && excess >= Page; excess = freeBytes() - target) {
        const qint64 n = std::min<qint64>(chunk.size(), excess / Page * Page);
        ok = ::write(fd, chunk.constData(), std::size_t(n)) == n;
    }
    ::close(fd);
    // For 10000 bytes the free room must lie from 5905 to 10000, which the target of 8192 meets.
    return ok && freeBytes() <= bytes && freeBytes() > bytes - Page;
}

void SmallDisk::makeRoom()
{
    const QByteArray filler = QFile::encodeName(path() + QStringLiteral("/filler"));
    // The file stays, with no length. ENOENT only means that nothing has been filled yet.
    if (mounted_ && ::truncate(filler.constData(), 0) != 0 && errno != ENOENT)
        qWarning("the small disk's filling stays: %s", std::strerror(errno));
}

QStringList filesIn(const QString &folder)
{
    // Subfolders are not listed.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

QStringList messageTexts(const platform::ScriptedDialogs &dialogs)
{
    QStringList texts;
    for (const auto &q : dialogs.questions)
        if (q.kind == platform::ScriptedDialogs::Kind::Message)
            texts << q.text;
    return texts;
}

QStringList messagesAsked(const platform::ScriptedDialogs &dialogs)
{
    QStringList all;
    for (const auto &q : dialogs.questions)
        if (q.kind == platform::ScriptedDialogs::Kind::Message)
            all.append(q.title + "|" + q.text);
    return all;
}

QStringList modalsShown(const platform::ScriptedDialogs &dialogs)
{
    QStringList all;
    for (const auto &q : dialogs.questions)
        if (q.kind == platform::ScriptedDialogs::Kind::Modal)
            all.append(q.title);
    return all;
}

bool activate(QWidget *window)
{
    // Where the platform cannot say a window is active (offscreen), qWaitForWindowActive
    // only waits for the window to be shown: wait for the application to take the change.
    QWidget *top = window->window();
    top->activateWindow();
    return QTest::qWaitFor([top] { return QApplication::activeWindow() == top; }, 5000);
}

int errorOf(const std::function<void()> &call)
{
    // Exceptions of other types pass through to the caller.
    try {
        call();
    } catch (const platform::RuntimeError &e) {
        return e.number();
    }
    return 0;
}

QByteArray slipBoxRtf(int box)
{
    // The number is padded to two digits: box 3 reads rtf/box03.rtf.
    return readAll(fixture(QStringLiteral("rtf/box%1.rtf").arg(box, 2, 10, QLatin1Char('0'))));
}

QByteArray le16(qint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le32(qint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le64(double v)
{
    quint64 bits;
    // Copies the double's bit pattern, not its rounded value: 1.0 becomes six zero bytes, then F0
    // 3F.
    std::memcpy(&bits, &v, sizeof bits);
    QByteArray b(8, '\0');
    qToLittleEndian(bits, b.data());
    return b;
}

} // namespace testsupport
