#pragma once
// The old runtime's error numbers for files that cannot be opened or written,
// shared by the text and record file modules.

#include <QFileDevice>
#include <QString>

class QSaveFile;

namespace platform::fileaccess {

// Raises 76 when the folder of `path` is missing, 53 when the file is (for input
// only), and otherwise 75 (a folder of that name, no permission to read or create).
[[noreturn]] void raiseOpenError(const QString &path, bool forInput);

// The error number for a failed write or commit: 61 disk full, 70 permission
// denied, 75 otherwise.
int writeErrorNumber(QFileDevice::FileError error);

// Replaces the file with what was written to `file`, or raises 61/70/75 and leaves
// the earlier file as it was. QSaveFile::commit() alone is not enough: the last
// buffered bytes reach the disk only while it closes, and a failure there (a full
// disk) still renames the cut-short copy over the earlier file.
void commitSaveFile(QSaveFile &file);

} // namespace platform::fileaccess
