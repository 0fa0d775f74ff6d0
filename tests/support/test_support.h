#pragma once
// Helpers shared by the test executables.

#include <QDir>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <optional>

class QWidget;

namespace platform {
class ScriptedDialogs;
}

namespace testsupport {

// The folder comes first, so that it outlives the session on it.
struct TemporaryRoot {
    QTemporaryDir dir;
};

// Path of a file under tests/fixtures.
QString fixture(const QString &relative);

// Bytes of a file, or empty when it cannot be read.
QByteArray readAll(const QString &path);
bool writeAll(const QString &path, const QByteArray &bytes);

// The design text of box `box` (0..13) of the default slip, from tests/fixtures/rtf.
QByteArray slipBoxRtf(int box);

// The texts of the message boxes asked so far.
QStringList messageTexts(const platform::ScriptedDialogs &dialogs);
// The messages asked so far, as "title|text", and the titles of the windows shown modally.
QStringList messagesAsked(const platform::ScriptedDialogs &dialogs);
QStringList modalsShown(const platform::ScriptedDialogs &dialogs);

// Gives `window` the keys, as a click on it does on the desktop, and waits until it is
// the active window; false when it never becomes it.
bool activate(QWidget *window);

// The error number a call raises (platform::RuntimeError), 0 when it raises none.
int errorOf(const std::function<void()> &call);

// The desktop's locale as the environment gives it to a program (LANG, LC_ALL and the
// categories the regional settings are seeded from): every one of them cleared, then
// `settings` ("LANG=es_ES.UTF-8", ...) set, for the object's lifetime.
class DesktopLocale {
public:
    explicit DesktopLocale(const QStringList &settings);
    ~DesktopLocale();
    DesktopLocale(const DesktopLocale &) = delete;
    DesktopLocale &operator=(const DesktopLocale &) = delete;

private:
    QList<QPair<QByteArray, std::optional<QByteArray>>> saved_;
};

// Lowers this process's file-size limit (RLIMIT_FSIZE) for its lifetime, so a write
// that would make any file larger than `bytes` fails with EFBIG as a full disk fails;
// SIGXFSZ is ignored meanwhile. The earlier limit comes back on destruction.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    unsigned long long savedCurrent_ = 0;
    unsigned long long savedMaximum_ = 0;
    void (*savedHandler_)(int) = nullptr;
};

// A nearly full disk as a shop meets it: a tmpfs of its own, mounted in a mount
// namespace private to this process, so nothing outside sees it. Needs root; see
// unavailable(). While it lives the temporary folder (TMPDIR) lies on it, so what a
// test builds then (a QTemporaryDir, a fixture's workstation, the scratch copies the
// writers make) takes room on it.
class SmallDisk {
public:
    // Why such a disk cannot be had here (not root, no mount namespaces); empty when it can.
    static QString unavailable();

    explicit SmallDisk(qint64 bytes = 64 * 1024 * 1024);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isValid() const { return mounted_; }
    QString path() const { return dir_.path(); }
    qint64 freeBytes() const;
    static constexpr qint64 Page = 4096; // tmpfs hands out room a page at a time

    // Fills the disk with a file of its own (beside the temporary folder) so that `bytes`,
    // rounded down to a page, stay free. Returns false when it could not.
    bool leaveFree(qint64 bytes);
    // Takes the filling away.
    void makeRoom();

private:
    QTemporaryDir dir_;
    QByteArray savedTmpdir_;
    bool hadTmpdir_ = false;
    bool mounted_ = false;
};

// The pages of a tmpfs a file of `bytes` takes.
inline qint64 pagesFor(qint64 bytes)
{
    return (bytes + SmallDisk::Page - 1) / SmallDisk::Page;
}

// The names of the files in `folder` (hidden ones included), sorted: what a failed
// save must not leave behind.
QStringList filesIn(const QString &folder);

// The process runs in "<tmp>/run" for the object's lifetime, as a program started from
// some folder outside its workstation, with an empty folder "<tmp>/outside" beside it:
// where "..\outside\..." would lead from the process's folder. The earlier folder
// comes back on destruction.
class RunningElsewhere {
public:
    RunningElsewhere() : was_(QDir::currentPath())
    {
        QDir().mkpath(dir_.filePath(QStringLiteral("run")));
        QDir().mkpath(outside());
        QDir::setCurrent(dir_.filePath(QStringLiteral("run")));
    }
    ~RunningElsewhere() { QDir::setCurrent(was_); }
    RunningElsewhere(const RunningElsewhere &) = delete;
    RunningElsewhere &operator=(const RunningElsewhere &) = delete;

    QString outside() const { return dir_.filePath(QStringLiteral("outside")); }

private:
    QString was_;
    QTemporaryDir dir_;
};

// Little-endian fields as the old record files store them.
QByteArray le16(qint16 v);
QByteArray le32(qint32 v);
QByteArray le64(double v);

} // namespace testsupport
