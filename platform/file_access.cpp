#include "platform/file_access.h"

#include "platform/errors.h"

#include <QDir>
#include <QFileInfo>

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

} // namespace platform::fileaccess
