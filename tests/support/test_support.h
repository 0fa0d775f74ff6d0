#pragma once
// Helpers shared by the test executables.

#include <QString>
#include <QTemporaryDir>
#include <functional>

namespace platform {
class ScriptedDialogs;
}

namespace testsupport {

// Path of a file under tests/fixtures.
QString fixture(const QString &relative);

// Bytes of a file, or empty when it cannot be read.
QByteArray readAll(const QString &path);
bool writeAll(const QString &path, const QByteArray &bytes);

// The design text of box `box` (0..13) of the default slip, from tests/fixtures/rtf.
QByteArray slipBoxRtf(int box);

// The texts of the message boxes asked so far.
QStringList messageTexts(const platform::ScriptedDialogs &dialogs);

// The error number a call raises (platform::RuntimeError), 0 when it raises none.
int errorOf(const std::function<void()> &call);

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

// The names of the files in `folder` (hidden ones included), sorted: what a failed
// save must not leave behind.
QStringList filesIn(const QString &folder);

// Little-endian fields as the old record files store them.
QByteArray le16(qint16 v);
QByteArray le32(qint32 v);
QByteArray le64(double v);

} // namespace testsupport
