#pragma once
// The old runtime's error numbers for files that cannot be opened or written,
// shared by the text and record file modules.

#include <QByteArray>
#include <QFile>
#include <QFileDevice>
#include <QString>
#include <QTemporaryFile>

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

// Opens `path` into `file` for reading, as readRegularFile opens it (never waiting, and
// only a regular file), for a reader that takes a part of the file alone. Raises what
// readRegularFile raises, save `tooLarge`.
void openRegularFile(QFile &file, const QString &path, int notAFile);

// Whether `path` names a regular file (links followed) of at most `maxBytes` bytes,
// found without opening it: for a reader that opens a file by its name itself.
bool isRegularFile(const QString &path, qint64 maxBytes);

// The error number for a failed write or commit: 61 disk full, 70 permission
// denied, 75 otherwise.
int writeErrorNumber(QFileDevice::FileError error);

// The new version of a file, written beside it and renamed over it by commitSaveFile.
// The copy has no name while it is written where the disk allows it; elsewhere (a
// network share, a USB stick), and for the moment it is put in the file's place, it is
// named by copyName, which no one but this writer makes, so the start-up clean-up of a
// killed program's copies (removeLeftoverCopies) takes nothing else. It keeps count: a
// disk with a little room left takes only part of a write and says nothing (the count
// comes back short, with no error), so every write's count is compared with what it
// was handed and the copy's size with the end of what was written. After a short write
// nothing more is written and the commit raises 61. The copy is locked while it is
// open, so the clean-up never takes one a running program is still writing.
class CheckedSaveFile : public QFile {
public:
    explicit CheckedSaveFile(const QString &name) : final_(name) {}
    ~CheckedSaveFile() override;
    CheckedSaveFile(const CheckedSaveFile &) = delete;
    CheckedSaveFile &operator=(const CheckedSaveFile &) = delete;

    // The file this replaces (a link is written through: the file it names is replaced).
    QString fileName() const override { return final_; }
    // Begins the copy; false, with error() saying why, when it cannot be made (a folder,
    // FIFO or device of that name, a file that may not be written, a folder that takes
    // no new file).
    bool open(OpenMode mode) override;
    // Why the last open or commit failed, or a write's failure.
    FileError error() const { return failure_ != NoError ? failure_ : QFile::error(); }

    // The commit then drops the copy and leaves the file as it was.
    void cancelWriting() { cancelled_ = true; }
    // Puts the copy in the file's place; false, the copy dropped, when a write failed,
    // the writing was cancelled or the copy could not be put there.
    bool commit();

    // A write came back short or failed: the copy is not whole.
    bool cutShort() const { return cutShort_; }
    // Where the last byte handed to a write ends: the size the copy must have.
    qint64 expectedSize() const { return expectedSize_; }

protected:
    qint64 writeData(const char *data, qint64 len) override;

private:
    void drop();

    QString final_;
    QString target_; // the file replaced, links followed
    QString named_;  // the copy's name, once it has one
    FileError failure_ = NoError;
    bool cancelled_ = false;
    qint64 expectedSize_ = 0;
    bool cutShort_ = false;
};

// A name for a copy of the file named `fileName`, beside it: the name, a mark, a random
// part and a check computed from the three, so that a file a person names, however it
// is named, is never taken for one.
QString copyName(const QString &fileName);
// Whether `fileName` is such a name (its check holds).
bool isCopyName(const QString &fileName);

// A scratch file (a print spool) that counts as CheckedSaveFile does, so what is
// handed on is whole.
class CheckedTemporaryFile : public QTemporaryFile {
public:
    explicit CheckedTemporaryFile(const QString &templateName) : QTemporaryFile(templateName) {}

    // A write came back short or failed.
    bool cutShort() const { return cutShort_; }
    // Flushes what is buffered; raises 61 when the file is not all that was written
    // (a write refused or cut short), 75 for another failure.
    void checkWhole();

protected:
    qint64 writeData(const char *data, qint64 len) override;

private:
    qint64 expectedSize_ = 0;
    bool cutShort_ = false;
};

// Replaces the file with what was written to `file`, or raises 61/70/75 and leaves
// the earlier file as it was. The commit alone is not enough: a write the disk took
// only part of is no failure to it at all, and a failure to sync shows only when asked.
// So what is buffered is flushed and synced first, and the copy's size on disk is
// compared with what was written; a copy cut short is the disk full (61).
void commitSaveFile(CheckedSaveFile &file);

// Removes the copies a killed program left beside the files it was replacing, in
// `folder` (and its subfolders when `subfolders`): regular files named by copyName
// that no running program holds locked. Anything else is left as it is.
void removeLeftoverCopies(const QString &folder, bool subfolders);

} // namespace platform::fileaccess
