#pragma once
// Something else where a program's file goes: a FIFO no one writes, a link to a device
// that never ends, a folder; and a watchdog for a test whose program might wait on one.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QString>
#include <QtTest>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <utility>

namespace testsupport {

// Ends the whole test run when what it watches has not answered within a few seconds:
// a read that waits on a FIFO never comes back to fail on its own.
class Watchdog {
public:
    explicit Watchdog(QString what)
        : what_(std::move(what)), thread_([this] {
              std::unique_lock lock(mutex_);
              if (!done_cv_.wait_for(lock, std::chrono::seconds(5), [this] { return done_; })) {
                  std::fprintf(stderr, "FAIL!  : %s did not answer: the program waits on the file\n",
                               qPrintable(what_));
                  std::fflush(stderr);
                  std::_Exit(1);
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        done_cv_.notify_all();
        thread_.join();
    }

private:
    QString what_;
    std::mutex mutex_;
    std::condition_variable done_cv_;
    bool done_ = false;
    std::thread thread_;
};

enum class NotAFile { Fifo, DeviceLink, Folder };

// Puts `kind` where the file `path` goes.
inline bool place(NotAFile kind, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    switch (kind) {
    case NotAFile::Fifo:
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case NotAFile::DeviceLink:
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case NotAFile::Folder:
        return QDir().mkpath(path);
    }
    return false;
}

// Whether `kind` is still what stands at `path`: nothing replaced it.
inline bool stillThere(NotAFile kind, const QString &path)
{
    const QFileInfo info(path);
    switch (kind) {
    case NotAFile::Fifo: {
        struct stat st {};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
    }
    case NotAFile::DeviceLink:
        return info.isSymLink() && info.symLinkTarget() == QStringLiteral("/dev/zero");
    case NotAFile::Folder:
        return info.isDir() && QDir(path).isEmpty();
    }
    return false;
}

} // namespace testsupport

Q_DECLARE_METATYPE(testsupport::NotAFile)

namespace testsupport {

// The rows of a table over each kind, in a column "kind".
inline void notAFileRows()
{
    QTest::addColumn<NotAFile>("kind");
    QTest::newRow("FIFO") << NotAFile::Fifo;
    QTest::newRow("link to /dev/zero") << NotAFile::DeviceLink;
    QTest::newRow("folder") << NotAFile::Folder;
}

} // namespace testsupport
