#pragma once
// Helpers shared by the test executables.

#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// Path of a file under tests/fixtures.
QString fixture(const QString &relative);

// Bytes of a file, or empty when it cannot be read.
QByteArray readAll(const QString &path);
bool writeAll(const QString &path, const QByteArray &bytes);

} // namespace testsupport
