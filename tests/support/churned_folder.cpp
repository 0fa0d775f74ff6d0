/*
 * Keeps a folder changing on disk while a test uses it. The constructor starts the threads, each
 * running churn until the destructor sets stop_ and joins them. They share the folder and a few
 * names, so one thread may undo what another has just made, and failed system calls are simply
 * passed over.
 */
#include "support/churned_folder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <chrono>
#include <cstdio>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

ChurnedFolder::ChurnedFolder(QString folder, std::vector<QString> kinds, int threads)
    : folder_(std::move(folder)), kinds_(std::move(kinds))
{
    QDir().mkpath(folder_);
    if (kinds_.empty())
        kinds_.push_back(QStringLiteral(".txt"));
    // Started last: churn reads kinds_ and divides by its size, so the list must be filled and no
    // longer change.
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this, i] { churn(unsigned(i) + 1); });
}

ChurnedFolder::~ChurnedFolder()
{
    stop_ = true;
    for (std::thread &t : threads_)
        t.join();
}

namespace {

void touch(const QByteArray &path)
{
    if (FILE *f = std::fopen(path.constData(), "w"))
        std::fclose(f);
}

} // namespace

void ChurnedFolder::churn(unsigned seed)
{
    // Plain system calls: the thread shares nothing with the program but the folder.
    std::mt19937 random(seed);
    const QByteArray root = QFile::encodeName(folder_);
    std::vector<QByteArray> kinds;
    for (const QString &k : kinds_)
        kinds.push_back(QFile::encodeName(k));
    while (!stop_.load()) {
        const int n = int(random() % 40);
        // A folder with three files and a folder inside, hidden one time in four.
        const QByteArray dir = root + (random() % 4 == 0 ? "/.carpeta" : "/carpeta") + QByteArray::number(n);
        const QByteArray kind = kinds[random() % kinds.size()];
        // mkdir decides the turn: a new folder is filled, an existing one is emptied. It may hold
        // files of another kind, so all kinds are unlinked, since rmdir removes only an empty
        // folder.
        if (::mkdir(dir.constData(), 0755) == 0) {
            for (const char *name : {"/a", "/b", "/c"})
                touch(dir + name + kind);
            ::mkdir((dir + "/dentro").constData(), 0755);
        } else {
            for (const QByteArray &k : kinds)
                for (const char *name : {"/a", "/b", "/c"})
                    ::unlink((dir + name + k).constData());
            ::rmdir((dir + "/dentro").constData());
            ::rmdir(dir.constData());
        }
        // And a file beside them.
        const QByteArray file = root + "/archivo" + QByteArray::number(int(random() % 40)) + kind;
        if (::access(file.constData(), F_OK) == 0)
            ::unlink(file.constData());
        else
            touch(file);
        // One for the folder and one for the file, counted per round whether or not the calls
        // succeeded.
        changes_ += 2;
        ::usleep(useconds_t(random() % 3000));
    }
}

} // namespace testsupport
