#pragma once
// The old runtime's error numbers for files that cannot be opened or written,
// shared by the text and record file modules.

#include <QFileDevice>
#include <QString>

namespace platform::fileaccess {

// Raises 76 when the folder of `path` is missing, 53 when the file is (for input
// only), and otherwise 75 (a folder of that name, no permission to read or create).
[[noreturn]] void raiseOpenError(const QString &path, bool forInput);

// The error number for a failed write or commit: 61 disk full, 70 permission
// denied, 75 otherwise.
int writeErrorNumber(QFileDevice::FileError error);

} // namespace platform::fileaccess
