#pragma once
// What the benchmarks share: a case run in a process of its own (so that its peak memory
// is its own), the peak memory, the image objects of a PDF, and DalvoraV4 over a
// temporary workstation with a faked default printer.

#include "dalvora/dalvora_app.h"
#include "platform/dialogs.h"
#include "platform/processes.h"
#include "platform/regional.h"
#include "platform/settings_store.h"
#include "platform/workstation.h"

#include <QFile>
#include <QString>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <type_traits>
#include <unistd.h>

namespace bench {

// The process's peak resident memory so far, in MB.
inline double peakMemoryMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Image objects stored in a PDF file; -1 when it cannot be read.
inline int pdfImageObjects(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? int(f.readAll().count("/Subtype /Image")) : -1;
}

// Runs `run` in a child process and gives back its result; false when the child failed.
template <class T, class F> bool inOwnProcess(F &&run, T &result)
{
    static_assert(std::is_trivially_copyable_v<T>);
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const T r = run();
        if (write(fds[1], &r, sizeof r) != sizeof r)
            _exit(1);
        _exit(0);
    }
    close(fds[1]);
    const bool got = read(fds[0], &result, sizeof result) == sizeof result;
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return got && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// DalvoraV4 on the workstation below `root`, with the shop's program folder.
struct Session {
    explicit Session(const QString &root)
        : ws(root), settings(ws.settingsFolder()), regional(ws.regionalFile()), dialogs("DalvoraV4"),
          app({ws, dialogs, processes, settings, regional})
    {
        ws.setDefaultPrinterOverride(platform::PrinterNames{"PDF", "CUPS-PDF", "cups-pdf:/"});
        regional.setDecimalSeparator(".");
        app.prepareProgramFolder(QStringLiteral(SUITE_DATA_DIR "/DalvoraV4"));
    }

    platform::Workstation ws;
    platform::SettingsStore settings;
    platform::Regional regional;
    platform::ScriptedDialogs dialogs;
    platform::FakeProcesses processes;
    dalvora::DalvoraApp app;
};

} // namespace bench
