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
#include <QList>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/wait.h>
#include <type_traits>
#include <unistd.h>
#include <utility>

namespace bench {

// The process's peak resident memory so far, in MB.
inline double peakMemoryMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Image objects stored in a PDF file; -1 when it cannot be read. The file is read a
// piece at a time: held whole, a long run's document (some 2.7 KB a sheet) would be the
// largest thing in the process and would stand in its peak memory for the run's own.
inline int pdfImageObjects(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key("/Subtype /Image");
    QByteArray buffer;
    int count = 0;
    while (!f.atEnd()) {
        const QByteArray piece = f.read(64 * 1024);
        if (piece.isEmpty())
            return -1;
        buffer += piece;
        count += int(buffer.count(key));
        // Keep the tail that could begin a key cut by the end of the piece; it holds
        // no whole key, so nothing is counted twice.
        buffer = buffer.right(key.size() - 1);
    }
    return count;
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

// With BENCH_KEEP set to a folder, a case's document is copied there as <name>-floor.pdf or
// <name>-program.pdf before it goes, so that the pages of two builds can be compared.
inline void keepDocument(const QString &path, bool floor, const char *name)
{
    const QByteArray dir = qgetenv("BENCH_KEEP");
    if (dir.isEmpty())
        return;
    const QString to = QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name) +
                       QLatin1String(floor ? "-floor.pdf" : "-program.pdf");
    QFile::remove(to);
    QFile::copy(path, to);
}

// How many times a benchmark runs the floor and the program, one after the other: a busy
// machine moves single figures by a third, while the middle ratio of several pairs run
// close together holds. BENCH_PAIRS overrides it.
inline int pairs(int byDefault = 5)
{
    if (const char *e = std::getenv("BENCH_PAIRS"); e && std::atoi(e) > 0)
        return std::atoi(e);
    return byDefault;
}

// The middle of a list of figures (the mean of the two middle ones for an even count).
inline double median(QList<double> v)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The floor and the program run alternately, `count` pairs, each case in a process of its
// own; `floors` and `programs` get each pair's result, in order. False when a case failed.
template <class T, class F> bool alternate(int count, F &&runCase, QList<T> &floors, QList<T> &programs)
{
    for (int i = 0; i < count; ++i) {
        T f{}, p{};
        if (!inOwnProcess([&] { return runCase(true); }, f) ||
            !inOwnProcess([&] { return runCase(false); }, p))
            return false;
        floors.append(f);
        programs.append(p);
    }
    return true;
}

// Each pair's ratio of the program's time to the floor's, with its middle and its spread.
struct Ratio {
    double median = 0, low = 0, high = 0;
};

template <class T> Ratio ratioOf(const QList<T> &floors, const QList<T> &programs)
{
    QList<double> r;
    for (qsizetype i = 0; i < floors.size() && i < programs.size(); ++i)
        r.append(programs[i].msPerSheet / floors[i].msPerSheet);
    Ratio out;
    if (r.isEmpty())
        return out;
    out.median = median(r);
    out.low = *std::min_element(r.begin(), r.end());
    out.high = *std::max_element(r.begin(), r.end());
    return out;
}

// The middle figure of a field over a list of results.
template <class T, class G> double middleOf(const QList<T> &results, G &&field)
{
    QList<double> v;
    for (const T &r : results)
        v.append(field(r));
    return median(v);
}

// What one case of a sheets benchmark measures; images stays -1 where it counts none.
struct SheetResult {
    double msPerSheet = 0;
    double peakMb = 0;
    double kbPerSheet = 0;
    int images = -1;
};

// The sheet counts given on the command line, or the benchmark's own.
inline QList<int> sheetCounts(int argc, char **argv, QList<int> byDefault)
{
    QList<int> counts;
    for (int i = 1; i < argc; ++i)
        if (const int n = QByteArray(argv[i]).toInt(); n > 0)
            counts.append(n);
    return counts.isEmpty() ? byDefault : counts;
}

inline void sayPairs(int count, const char *program)
{
    std::printf("the floor and the %s run alternately, %d pairs a count (BENCH_PAIRS); figures are the "
                "middle of the pairs\n",
                program, count);
}

// One count of sheets: the floor and the program alternately, `count` pairs, then a line of
// each one's middle figures; the pairs come back for the ratio. False when a case failed.
template <class F>
bool comparePairs(int hojas, int count, const char *program, F &&runCase, QList<SheetResult> &floors,
                  QList<SheetResult> &programs)
{
    if (!alternate<SheetResult>(count, runCase, floors, programs)) {
        std::printf("%d sheets: failed\n", hojas);
        return false;
    }
    const std::pair<const QList<SheetResult> *, const char *> lines[] = {
        {&floors, "floor: straight QPdfWriter"}, {&programs, program}};
    for (const auto &[results, label] : lines) {
        std::printf("%5d sheets, %-32s %7.3f ms/sheet %7.1f MB peak %7.2f KB/sheet", hojas, label,
                    middleOf(*results, [](const SheetResult &r) { return r.msPerSheet; }),
                    middleOf(*results, [](const SheetResult &r) { return r.peakMb; }),
                    middleOf(*results, [](const SheetResult &r) { return r.kbPerSheet; }));
        if (results->last().images >= 0)
            std::printf(" %3d images", results->last().images);
        std::printf("\n");
    }
    return true;
}

// The middle peak memory of the program beside the floor's.
inline double peakBesideFloor(const QList<SheetResult> &floors, const QList<SheetResult> &programs)
{
    const auto mb = [](const SheetResult &r) { return r.peakMb; };
    return middleOf(programs, mb) - middleOf(floors, mb);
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
