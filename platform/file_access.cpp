#include "platform/file_access.h"

#include "platform/errors.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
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
