#include "platform/file_access.h"

#include "platform/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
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

void commitSaveFile(QSaveFile &file)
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
    if (failure != QFileDevice::NoError) {
        // Drops the copy beside the file; the earlier file is not touched.
        file.cancelWriting();
        file.commit();
        raise(writeErrorNumber(failure));
    }
    if (!file.commit())
        raise(writeErrorNumber(file.error()));
}

} // namespace platform::fileaccess
