#include "platform/file_access.h"

#include "platform/errors.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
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

namespace {

// The descriptor of `path` opened for reading when it is a regular file; raises
// otherwise. `st` receives what fstat says of it.
int openRegularDescriptor(const QString &path, int notAFile, struct stat &st)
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
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        raise(err::DeviceIOError);
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        raiseOpenError(path, true);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        raise(notAFile);
    }
    return fd;
}

} // namespace

void openRegularFile(QFile &file, const QString &path, int notAFile)
{
    struct stat st {};
    const int fd = openRegularDescriptor(path, notAFile, st);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        raiseOpenError(path, true);
    }
}

bool isRegularFile(const QString &path, qint64 maxBytes)
{
    struct stat st {};
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode) &&
           st.st_size <= maxBytes;
}

QByteArray readRegularFile(const QString &path, qint64 maxBytes, int notAFile, int tooLarge)
{
    struct stat st {};
    const int fd = openRegularDescriptor(path, notAFile, st);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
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

namespace {

// A copy's name: the file's name, this mark, twelve random hexadecimal digits and
// eight of a check over the two. The mark says what it is to a person who finds one.
const QLatin1String kCopyMark(".~guardando.");
constexpr qsizetype kRandomDigits = 12;
constexpr qsizetype kCheckDigits = 8;

QString copyCheck(QStringView fileName, QStringView random)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView("copia en curso de guardado"));
    hash.addData(fileName.toUtf8());
    hash.addData(QByteArrayView("/"));
    hash.addData(random.toLatin1());
    return QString::fromLatin1(hash.result().left(kCheckDigits / 2).toHex());
}

bool lowerHex(QStringView text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); });
}

QFileDevice::FileError failureOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QFileDevice::ResourceError;
    case EACCES:
    case EPERM:
    case EROFS:
        return QFileDevice::PermissionsError;
    default:
        return QFileDevice::RenameError;
    }
}

} // namespace

QString copyName(const QString &fileName)
{
    const quint64 n = QRandomGenerator::system()->generate64() & 0xFFFFFFFFFFFFull;
    const QString random = QString::number(n, 16).rightJustified(kRandomDigits, QLatin1Char('0'));
    return fileName + kCopyMark + random + copyCheck(fileName, random);
}

bool isCopyName(const QString &fileName)
{
    const qsizetype tail = kCopyMark.size() + kRandomDigits + kCheckDigits;
    if (fileName.size() <= tail)
        return false;
    const QStringView name(fileName);
    const qsizetype mark = name.size() - tail;
    const QStringView random = name.mid(mark + kCopyMark.size(), kRandomDigits);
    const QStringView check = name.right(kCheckDigits);
    return name.mid(mark, kCopyMark.size()) == kCopyMark && lowerHex(random) && lowerHex(check) &&
           check == copyCheck(name.left(mark), random);
}

CheckedSaveFile::~CheckedSaveFile()
{
    if (isOpen())
        QFile::close();
    drop();
}

void CheckedSaveFile::drop()
{
    // An unnamed copy went with its handle.
    if (!named_.isEmpty())
        ::unlink(QFile::encodeName(named_).constData());
    named_.clear();
}

bool CheckedSaveFile::open(OpenMode mode)
{
    if (isOpen())
        return false;
    failure_ = NoError;
    cancelled_ = false;
    cutShort_ = false;
    expectedSize_ = 0;
    drop();

    QFileInfo target(final_);
    for (int depth = 0; depth < 128 && target.isSymLink(); ++depth)
        target.setFile(target.symLinkTarget());
    // Only a regular file is replaced: a FIFO or a device of that name (or a link to one)
    // is no file of ours to put a copy in place of.
    struct stat kind {};
    if (final_.isEmpty() || target.isDir() ||
        (::stat(QFile::encodeName(target.absoluteFilePath()).constData(), &kind) == 0 &&
         !S_ISREG(kind.st_mode))) {
        failure_ = OpenError;
        return false;
    }
    if (target.exists() && !target.isWritable()) {
        failure_ = WriteError;
        return false;
    }
    target_ = target.absoluteFilePath();
    const QString folder = target.absolutePath();

    // Until it takes the file's place the copy is the writer's alone; then it has the
    // earlier file's permissions.
    struct stat earlier {};
    const bool hasEarlier = ::stat(QFile::encodeName(target_).constData(), &earlier) == 0;
    const mode_t creating = hasEarlier ? 0600 : 0666;
    int fd = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, creating);
    for (int attempt = 0; fd < 0 && attempt < 16; ++attempt) {
        named_ = folder + QLatin1Char('/') + copyName(target.fileName());
        fd = ::open(QFile::encodeName(named_).constData(),
                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, creating);
        if (fd < 0) {
            named_.clear();
            if (errno != EEXIST)
                break;
        }
    }
    if (fd < 0) {
        failure_ = OpenError;
        return false;
    }
    if (hasEarlier)
        (void)::fchmod(fd, earlier.st_mode & 07777);
    // Held until the copy is put in place or dropped; the kernel lets go if we are killed.
    (void)::flock(fd, LOCK_EX | LOCK_NB);
    if (!QFile::open(fd, mode, AutoCloseHandle)) {
        ::close(fd);
        drop();
        failure_ = OpenError;
        return false;
    }
    return true;
}

bool CheckedSaveFile::commit()
{
    if (!isOpen())
        return false;
    bool ok = !cancelled_ && flush() && QFile::error() == NoError;
    if (!ok && failure_ == NoError)
        failure_ = !cancelled_ && QFile::error() != NoError ? QFile::error() : WriteError;
    if (ok && named_.isEmpty()) {
        // An unnamed copy is given a name beside the file first: a link replaces nothing.
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(handle());
        const QFileInfo target(target_);
        int error = 0;
        for (int attempt = 0; named_.isEmpty() && attempt < 16; ++attempt) {
            const QString name = target.absolutePath() + QLatin1Char('/') + copyName(target.fileName());
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, QFile::encodeName(name).constData(),
                         AT_SYMLINK_FOLLOW) == 0)
                named_ = name;
            else if ((error = errno) != EEXIST)
                break;
        }
        if (named_.isEmpty()) {
            failure_ = failureOf(error);
            ok = false;
        }
    }
    if (ok) {
        if (::rename(QFile::encodeName(named_).constData(), QFile::encodeName(target_).constData()) == 0) {
            named_.clear(); // it is the file now
        } else {
            failure_ = failureOf(errno);
            ok = false;
        }
    }
    QFile::close();
    if (!ok)
        drop();
    return ok;
}

qint64 CheckedSaveFile::writeData(const char *data, qint64 len)
{
    // Bytes after a gap would only make a copy that looks whole and is not.
    if (cutShort_)
        return -1;
    expectedSize_ = std::max(expectedSize_, pos() + len);
    const qint64 written = QFile::writeData(data, len);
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
        if (isCopyName(it.fileName()) && !it.fileInfo().isSymLink())
            found << it.filePath();
    }
    for (const QString &path : found)
        removeUnlessLocked(path);
}

} // namespace platform::fileaccess
