#pragma once
// The old runtime's error numbers for files that cannot be opened or written,
// shared by the text and record file modules.

#include <QByteArray>
#include <QFileDevice>
#include <QString>

class QSaveFile;

namespace platform::fileaccess {

// Raises 76 when the folder of `path` is missing, 53 when the file is (for input
// only), and otherwise 75 (a folder of that name, no permission to read or create).
[[noreturn]] void raiseOpenError(const QString &path, bool forInput);

// The whole of `path` when it is a regular file of at most `maxBytes` bytes. Many
// files are opened by a name another file holds (a logo, a model, a backup), and such
// a name may be a device that never ends (/dev/zero), a FIFO that waits for a writer
// or a folder: the open never waits, and nothing is read until the opened file is
// known to be a regular file of a sane size. Raises what raiseOpenError raises when it
// cannot be opened (76, 53, 75; 75 for a folder), `notAFile` for a device, FIFO or
// socket, `tooLarge` beyond maxBytes, and 57 when reading fails.
QByteArray readRegularFile(const QString &path, qint64 maxBytes, int notAFile, int tooLarge);

// The error number for a failed write or commit: 61 disk full, 70 permission
// denied, 75 otherwise.
int writeErrorNumber(QFileDevice::FileError error);

// Replaces the file with what was written to `file`, or raises 61/70/75 and leaves
// the earlier file as it was. QSaveFile::commit() alone is not enough: the last
// buffered bytes reach the disk only while it closes, and a failure there (a full
// disk) still renames the cut-short copy over the earlier file.
void commitSaveFile(QSaveFile &file);

} // namespace platform::fileaccess
