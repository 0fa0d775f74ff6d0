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

// Little-endian fields as the old record files store them.
QByteArray le16(qint16 v);
QByteArray le32(qint32 v);
QByteArray le64(double v);

} // namespace testsupport
