#include "platform/file_access.h"

#include "platform/errors.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::fileaccess {

void raiseOpenError(const QString &path, bool forInput)
{
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        raise(err::PathNotFound);
    if (forInput && !info.exists())
        raise(err::FileNotFound);
    raise(err::PathFileAccessError);
}

QByteArray readRegularFile(const QString &path, qint64 maxBytes, int notAFile, int tooLarge)
{
    if (path.isEmpty())
        raiseOpenError(path, true);
    // O_NONBLOCK: opening a FIFO would otherwise wait for a writer. It changes nothing
    // for a regular file, the only kind read here.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENXIO) // a socket, a device with nothing behind it
            raise(notAFile);
        raiseOpenError(path, true);
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        raise(err::DeviceIOError);
    if (S_ISDIR(st.st_mode))
        raiseOpenError(path, true);
    if (!S_ISREG(st.st_mode))
        raise(notAFile);
    if (st.st_size > maxBytes)
        raise(tooLarge);
    // The size is only a hint: a file may grow while it is read, and files under /proc
    // say 0.
    QByteArray bytes;
    bytes.reserve(qsizetype(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            raise(err::DeviceIOError);
        }
        if (bytes.size() + n > maxBytes)
            raise(tooLarge);
        bytes.append(buffer, qsizetype(n));
    }
    return bytes;
}

int writeErrorNumber(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::ResourceError:
        return err::DiskFull;
    case QFileDevice::PermissionsError:
        return err::PermissionDenied;
    default:
        return err::PathFileAccessError;
    }
}

bool CheckedSaveFile::open(OpenMode mode)
{
    if (!QSaveFile::open(mode))
        return false;
    // Held until the copy is renamed or dropped; the kernel lets go if we are killed.
    if (handle() >= 0)
        (void)::flock(handle(), LOCK_EX | LOCK_NB);
    return true;
}

qint64 CheckedSaveFile::writeData(const char *data, qint64 len)
{
    // Bytes after a gap would only make a copy that looks whole and is not.
    if (cutShort_)
        return -1;
    expectedSize_ = std::max(expectedSize_, pos() + len);
    const qint64 written = QSaveFile::writeData(data, len);
    if (written != len)
        cutShort_ = true;
    return written;
}

void commitSaveFile(CheckedSaveFile &file)
{
    // A write that failed earlier is the first cause; otherwise the flush of what
    // is still buffered, then the sync that makes the file system give back a
    // failure it put off (a quota, a network disk).
    QFileDevice::FileError failure = file.error();
    if (failure == QFileDevice::NoError && !file.flush())
        failure = file.error() != QFileDevice::NoError ? file.error() : QFileDevice::WriteError;
    if (failure == QFileDevice::NoError && file.handle() >= 0 && ::fsync(file.handle()) != 0 &&
        errno != EINVAL && errno != EROFS)
        failure = errno == ENOSPC || errno == EDQUOT ? QFileDevice::ResourceError : QFileDevice::WriteError;
    // A disk that took part of a write reports nothing, or only a vague failure of the
    // flush: what tells is the copy, shorter than what was written.
    bool cut = file.cutShort();
    struct stat st {};
    if (!cut && file.handle() >= 0 && ::fstat(file.handle(), &st) == 0 && st.st_size != file.expectedSize())
        cut = true;
    if (cut && failure != QFileDevice::PermissionsError)
        failure = QFileDevice::ResourceError;
    if (failure != QFileDevice::NoError) {
        // Drops the copy beside the file; the earlier file is not touched.
        file.cancelWriting();
        file.commit();
        raise(writeErrorNumber(failure));
    }
    if (!file.commit())
        raise(writeErrorNumber(file.error()));
}

qint64 CheckedTemporaryFile::writeData(const char *data, qint64 len)
{
    if (cutShort_)
        return -1;
    expectedSize_ = std::max(expectedSize_, pos() + len);
    const qint64 written = QTemporaryFile::writeData(data, len);
    if (written != len)
        cutShort_ = true;
    return written;
}

void CheckedTemporaryFile::checkWhole()
{
    const bool flushed = flush();
    struct stat st {};
    if (cutShort_ || handle() < 0 || ::fstat(handle(), &st) != 0 || st.st_size != expectedSize_)
        raise(err::DiskFull);
    if (!flushed)
        raise(writeErrorNumber(error()));
}

bool looksLikeLeftoverCopy(const QString &fileName)
{
    // QSaveFile names its copy "<name>.XXXXXX", six random ASCII letters.
    constexpr qsizetype suffix = 6;
    const qsizetype dot = fileName.size() - suffix - 1;
    if (dot < 1 || fileName.at(dot) != QLatin1Char('.'))
        return false;
    int upper = 0;
    for (qsizetype i = dot + 1; i < fileName.size(); ++i) {
        const char16_t c = fileName.at(i).unicode();
        if (c >= u'A' && c <= u'Z')
            ++upper;
        else if (c < u'a' || c > u'z')
            return false;
    }
    // A word in one case, or capitalised, is more likely a person's name for a file.
    const bool capitalised = upper == 1 && fileName.at(dot + 1).isUpper();
    if (upper == 0 || upper == suffix || capitalised)
        return false;
    // What it stood beside has a name and an extension, as every file the programs write.
    const QString stem = fileName.left(dot);
    const qsizetype extension = stem.lastIndexOf(QLatin1Char('.'));
    return extension > 0 && extension < stem.size() - 1;
}

namespace {

// Removes `path` unless a running program holds it locked.
void removeUnlessLocked(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlink(native.constData());
    ::close(fd);
}

} // namespace

void removeLeftoverCopies(const QString &folder, bool subfolders)
{
    if (!QFileInfo(folder).isDir())
        return;
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    subfolders ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        it.next();
        if (looksLikeLeftoverCopy(it.fileName()) && !it.fileInfo().isSymLink())
            found << it.filePath();
    }
    for (const QString &path : found)
        removeUnlessLocked(path);
}

} // namespace platform::fileaccess
