#pragma once
// A folder whose entries another program keeps making and removing, as an unpacker or
// a download does in a shared folder: helper threads create and remove files and
// folders (some with entries of their own, some hidden) under a few reused names, every
// few milliseconds, for the object's lifetime.

#include <QString>
#include <atomic>
#include <thread>
#include <vector>

namespace testsupport {

class ChurnedFolder {
public:
    // Creates `folder` if needed; `kinds` are the file name endings made beside the
    // folders (".LOT", ".MPL", ...).
    ChurnedFolder(QString folder, std::vector<QString> kinds, int threads = 2);
    ~ChurnedFolder();
    ChurnedFolder(const ChurnedFolder &) = delete;
    ChurnedFolder &operator=(const ChurnedFolder &) = delete;

    const QString &folder() const { return folder_; }
    // Entries made and removed so far.
    long changes() const { return changes_.load(); }

private:
    void churn(unsigned seed);

    QString folder_;
    std::vector<QString> kinds_;
    std::atomic<bool> stop_{false};
    std::atomic<long> changes_{0};
    std::vector<std::thread> threads_;
};

} // namespace testsupport
