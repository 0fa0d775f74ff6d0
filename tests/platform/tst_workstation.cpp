/*
 * Exercises the workstation, a folder tree on Linux that stands in for a Windows drive: where its
 * folders lie, how old program paths map onto real files, and what preparing a program folder
 * seeds and cleans away. Each test builds its own tree under a temporary root and then calls
 * Workstation on it. The cleaning tests fork real writer processes, which talk to the test through
 * pipes and are killed or told to commit at a chosen moment. Disk space, screen size and printer
 * are checked both as the machine reports them and as overridden.
 */
#include "platform/errors.h"
#include "platform/file_access.h"
#include "platform/workstation.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <memory>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

namespace {

// Creates the missing parent folders and replaces whatever the file held. A failed QVERIFY marks
// the test as failed but returns only from this helper, not from the test that called it.
void touch(const QString &path, const QByteArray &bytes = QByteArray())
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The marker for a file that can't be opened keeps a missing file distinct from an empty one.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The names in `folder` that are not in `before`.
QStringList newNames(const QString &folder, const QStringList &before)
{
    // Hidden is asked for so that names beginning with a dot are counted as well.
    QStringList added;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        if (!before.contains(name))
            added << name;
    return added;
}

// Makes this process's disks behave as one without unnamed files (a network share, a
// USB stick), where a file's new version is written under a name beside it: the
// unnamed-file open fails as it does there.
bool withoutUnnamedFiles()
{
    // O_TMPFILE contains the O_DIRECTORY bit, and the filter's JSET test matches when any bit is
    // shared. Left in, that bit would make ordinary directory opens fail too.
    constexpr unsigned unnamed = unsigned(O_TMPFILE & ~O_DIRECTORY);
    // Jumps count the instructions to skip. A call other than openat skips 3 and lands on ALLOW;
    // for openat the flags are loaded, and with the unnamed-file bit set the next instruction
    // returns EOPNOTSUPP, otherwise 1 is skipped to reach ALLOW.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, unnamed, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{sizeof(filter) / sizeof(filter[0]), filter};
    // An unprivileged process may install a filter only after giving up new privileges, so the
    // order matters. The filter can't be removed again, which is why this runs in a forked child
    // and not in the test process.
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// A program replacing `path` in a process of its own, on such a disk: it stops with
// its copy written beside the file, and then commits, or is killed (kill -9).
class ChildWriter {
public:
    // Returns once the child has reported on ready_, so the copy is already on disk when the
    // caller looks for it. If a pipe can't be made, no child is started and ready stays false.
    explicit ChildWriter(const QString &path)
    {
        if (::pipe(ready_) != 0 || ::pipe(go_) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            bool ok = withoutUnnamedFiles();
            fileaccess::CheckedSaveFile copy(path);
            // 8 is the length of "en curso". The flush takes the bytes out of the program's buffer
            // before the parent is told the copy is there.
            ok = ok && copy.open(QIODevice::WriteOnly) && copy.write("en curso") == 8 && copy.flush();
            char c = ok ? '1' : '0';
            // The child reports and then blocks here with its copy still open. It holds the
            // writing end of go_ as well, so the parent closing its own end would not wake it: it
            // needs the 'c' or a kill.
            if (::write(ready_[1], &c, 1) == 1 && ::read(go_[0], &c, 1) == 1 && c == 'c') {
                // The child leaves through _exit, with 0 for a commit and 2 for an exception.
                // Returning would carry on with the rest of the test run in a second process, and
                // a normal exit would run the parent's cleanup handlers.
                try {
                    fileaccess::commitSaveFile(copy);
                } catch (...) {
                    ::_exit(2);
                }
                ::_exit(0);
            }
            ::_exit(3);
        }
        char c = 0;
        ready = pid_ > 0 && ::read(ready_[0], &c, 1) == 1 && c == '1';
    }
    // A child still waiting is killed here, so a test that fails halfway leaves no process behind.
    ~ChildWriter()
    {
        if (pid_ > 0 && !ended_)
            kill9();
        for (int fd : {ready_[0], ready_[1], go_[0], go_[1]})
            if (fd >= 0)
                ::close(fd);
    }
    // SIGKILL can't be caught, so no destructor runs in the child and its copy stays on disk, as
    // after a real crash.
    void kill9()
    {
        ::kill(pid_, SIGKILL);
        // Waiting makes sure the child is gone before the test goes on, and leaves no zombie.
        int status = 0;
        ::waitpid(pid_, &status, 0);
        // Once waited for, the process number may be given to another process, so the destructor
        // must not signal it again.
        ended_ = true;
    }
    // The exit status of the commit: 0 when it replaced the file.
    int commit()
    {
        const char c = 'c';
        int status = -1;
        // Writing the 'c' releases the child. A failed write or wait gives -1, and so does a child
        // ended by a signal.
        if (::write(go_[1], &c, 1) != 1 || ::waitpid(pid_, &status, 0) != pid_)
            return -1;
        ended_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // True once the child has written and flushed its copy and is waiting for an order.
    bool ready = false;

private:
    // ready_ carries the child's report to the parent and go_ the parent's order to the child. -1
    // marks an end never opened, which the destructor skips.
    int ready_[2] = {-1, -1};
    int go_[2] = {-1, -1};
    pid_t pid_ = -1;
    bool ended_ = false;
};

// Starts a writer on `path` and returns the name of the copy it left beside it.
QString startWriter(std::unique_ptr<ChildWriter> &writer, const QString &path)
{
    // The copy's name isn't known beforehand, so it is found by listing the folder before and
    // after the writer starts. Exactly one new file must appear; otherwise the result is empty.
    // The caller owns the writer, and letting go of it kills a child that is still waiting.
    const QString folder = QFileInfo(path).absolutePath();
    const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    writer = std::make_unique<ChildWriter>(path);
    const QStringList added = newNames(folder, before);
    if (!writer->ready || added.size() != 1)
        return QString();
    return added.first();
}

// A name as the test table gives it: "copia de X" is the name our writer gives a copy
// of X; anything else is the name itself.
QString nameFor(const QString &given)
{
    // "copia de Loto1.MPL" becomes copyName("Loto1.MPL"). The name is built when asked for, as it
    // has to pass the writer's own check.
    const QString copyOf = QStringLiteral("copia de ");
    return given.startsWith(copyOf) ? fileaccess::copyName(given.mid(copyOf.size())) : given;
}

} // namespace

class tst_workstation : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before each test and each table row, so no row sees another's files. The
    // root is only named here, not created, which lets the tests watch it being made.
    void init()
    {
        dir_.reset(new QTemporaryDir);
        QVERIFY(dir_->isValid());
        root_ = dir_->filePath("ws");
    }

    void rootFromEnvironment()
    {
        // SUITE_WORKSTATION decides the root by itself. It is removed before XDG_DATA_HOME is
        // tried, and both are cleared because the environment lasts for the whole process.
        qputenv("SUITE_WORKSTATION", root_.toUtf8());
        QCOMPARE(Workstation().root(), root_);
        qunsetenv("SUITE_WORKSTATION");
        qputenv("XDG_DATA_HOME", dir_->filePath("data").toUtf8());
        QCOMPARE(Workstation::defaultRoot(), dir_->filePath("data/lottery-suite"));
        QCOMPARE(Workstation().root(), dir_->filePath("data/lottery-suite"));
        qunsetenv("XDG_DATA_HOME");
    }

    void folders()
    {
        const Workstation ws(root_);
        QCOMPARE(ws.programFolder("DalvoraV4"), root_ + "/DalvoraV4");
        QCOMPARE(ws.windowsFolder(), root_ + "/Windows");
        QCOMPARE(ws.systemFolder(), root_ + "/Windows/System32");
        QVERIFY(ws.settingsFolder().startsWith(root_ + "/"));
        QVERIFY(ws.regionalFile().startsWith(root_ + "/"));
    }

    void nativePath_data()
    {
        QTest::addColumn<QString>("programPath");
        QTest::addColumn<QString>("expected");
        // "@" stands for the root of the workstation.
        QTest::newRow("exact case") << "C:\\DalvoraV4\\Imágenes\\Logo.BMP"
                                    << "@/DalvoraV4/Imágenes/Logo.BMP";
        // Case is ignored for accented letters too, and the answer carries the spelling found on
        // disk.
        QTest::newRow("other case") << "c:\\DALVORAV4\\IMÁGENES\\logo.bmp"
                                    << "@/DalvoraV4/Imágenes/Logo.BMP";
        // Without the accent the folder is a different one, so from there on the given spelling is
        // kept: "Imagenes/logo.bmp", not "Imágenes/Logo.BMP".
        QTest::newRow("accent counts") << "C:\\DalvoraV4\\Imagenes\\logo.bmp"
                                       << "@/DalvoraV4/Imagenes/logo.bmp";
        QTest::newRow("system folder") << "C:\\WINDOWS\\SYSTEM32\\oiemrut3.inf"
                                       << "@/Windows/System32/OIEMRUT3.INF";
        QTest::newRow("mixed real and old") << "@/DalvoraV4\\archivos\\Nuevo.LOT"
                                            << "@/DalvoraV4/Archivos/Nuevo.LOT";
        QTest::newRow("folder with trailing separator") << "@/DalvoraV4\\ARCHIVOS\\"
                                                        << "@/DalvoraV4/Archivos/";
        // Only "modelos" exists, so it alone takes the spelling on disk; the parts not yet there
        // keep the case they were given.
        QTest::newRow("new file keeps its name") << "C:\\DalvoraV4\\modelos\\Nuevo\\X.MBS"
                                                 << "@/DalvoraV4/Modelos/Nuevo/X.MBS";
        QTest::newRow("root of the drive") << "\\dalvorav4\\InicioDLV3.txt"
                                           << "@/DalvoraV4/InicioDLV3.txt";
        // A ".." at the root is dropped, so the path ends inside the workstation and not in the
        // machine's own /etc.
        QTest::newRow("no climbing out of the drive") << "C:\\..\\..\\etc\\passwd"
                                                      << "@/etc/passwd";
        QTest::newRow("dot and dot-dot") << "C:\\DalvoraV4\\.\\Modelos\\..\\Archivos\\a.lot"
                                         << "@/DalvoraV4/Archivos/a.lot";
        QTest::newRow("double separators") << "C:\\\\DalvoraV4\\\\Archivos"
                                           << "@/DalvoraV4/Archivos";
        // C: is the root itself, while another drive becomes a folder under it named by its letter
        // in lower case.
        QTest::newRow("other drive") << "D:\\datos\\x.txt"
                                     << "@/d/datos/x.txt";
        // On disk the accent is a separate character (A followed by U+0301), while the path asked
        // for has it as one letter. They must match, and the name comes back as the disk has it.
        QTest::newRow("decomposed accent on disk")
            << "C:\\DalvoraV4\\COPIA DE IMÁGENES\\rutas.dat"
            << QString("@/DalvoraV4/COPIA DE IMA\u0301GENES/RUTAS.DAT");
    }
    void nativePath()
    {
        QFETCH(QString, programPath);
        QFETCH(QString, expected);
        touch(root_ + "/DalvoraV4/Imágenes/Logo.BMP");
        touch(root_ + "/Windows/System32/OIEMRUT3.INF");
        touch(root_ + "/DalvoraV4/InicioDLV3.txt");
        QDir().mkpath(root_ + "/DalvoraV4/Archivos");
        QDir().mkpath(root_ + "/DalvoraV4/Modelos");
        touch(root_ + QString("/DalvoraV4/COPIA DE IMA\u0301GENES/RUTAS.DAT"));
        const Workstation ws(root_);
        // "@" is replaced only now because the root changes with every row.
        programPath.replace("@", root_);
        expected.replace("@", root_);
        QCOMPARE(ws.nativePath(programPath), expected);
    }

    // A relative path from a shop's file starts from the program folder, whatever folder
    // this process runs in, and climbs no higher than the root as "C:\..." does.
    void relativePathStartsFromTheProgramFolder_data()
    {
        QTest::addColumn<QString>("programPath");
        QTest::addColumn<QString>("expected");
        QTest::newRow("inside") << "modelos\\a.mbs"
                                << "@/DalvoraV4/Modelos/A.MBS";
        QTest::newRow("beside the program") << "..\\outside\\gone.jpg"
                                            << "@/outside/gone.jpg";
        // From DalvoraV4 the first ".." reaches the root and the other two are dropped.
        QTest::newRow("no climbing out") << "..\\..\\..\\outside\\gone.jpg"
                                         << "@/outside/gone.jpg";
        QTest::newRow("dot") << ".\\Modelos\\..\\logo.bmp"
                             << "@/DalvoraV4/logo.bmp";
    }
    void relativePathStartsFromTheProgramFolder()
    {
        QFETCH(QString, programPath);
        QFETCH(QString, expected);
        touch(root_ + "/DalvoraV4/Modelos/A.MBS");
        // An unrelated current folder shows that the answer doesn't depend on where the process
        // runs.
        QTemporaryDir elsewhere;
        const QString was = QDir::currentPath();
        QDir::setCurrent(elsewhere.path());
        Workstation ws(root_);
        // This call makes DalvoraV4 the starting point for relative paths; the next test shows
        // that without it they start from the root. The empty data folder means there is nothing
        // to seed.
        ws.prepareProgramFolder("DalvoraV4", QString());
        const QString got = ws.nativePath(programPath);
        // Restored before the comparison, since a failing QCOMPARE returns at once and would leave
        // the later tests in a folder that is about to be deleted.
        QDir::setCurrent(was);
        QCOMPARE(got, expected.replace("@", root_));
    }

    void relativePathBeforeAnyProgramIsTheRoot()
    {
        touch(root_ + "/Modelos/A.MBS");
        QTemporaryDir elsewhere;
        const QString was = QDir::currentPath();
        QDir::setCurrent(elsewhere.path());
        // With no program prepared the path starts at the root, where ".." has nowhere to go, and
        // "modelos" then finds "Modelos".
        const QString got = Workstation(root_).nativePath("..\\modelos\\a.mbs");
        QDir::setCurrent(was);
        QCOMPARE(got, root_ + "/Modelos/A.MBS");
    }

    void prepareSeedsWithoutReplacing()
    {
        const QString data = dir_->filePath("share/DalvoraV4");
        // The .keep files only hold otherwise empty folders in place: the folders must be seeded,
        // the .keep files not.
        touch(data + "/Archivos/.keep");
        touch(data + "/Imágenes/.keep");
        touch(data + "/Modelos/Basico.MBS", "shipped");
        touch(data + "/Modelos/Otro.MBS", "shipped");
        touch(data + "/InicioDLV3.txt", "opciones");
        // Shipped data may be read-only, but the seeded copy has to be writable or the user could
        // not save over it.
        QFile::setPermissions(data + "/Modelos/Basico.MBS", QFile::ReadOwner);
        // The user already changed one model.
        touch(root_ + "/DalvoraV4/Modelos/Otro.MBS", "mine");

        Workstation ws(root_);
        QCOMPARE(ws.prepareProgramFolder("DalvoraV4", data), root_ + "/DalvoraV4");
        QVERIFY(QFileInfo(root_ + "/DalvoraV4/Archivos").isDir());
        QVERIFY(QFileInfo(root_ + "/DalvoraV4/Imágenes").isDir());
        QVERIFY(!QFile::exists(root_ + "/DalvoraV4/Archivos/.keep"));
        QCOMPARE(contents(root_ + "/DalvoraV4/Modelos/Basico.MBS"), QByteArray("shipped"));
        QVERIFY(QFileInfo(root_ + "/DalvoraV4/Modelos/Basico.MBS").isWritable());
        QCOMPARE(contents(root_ + "/DalvoraV4/Modelos/Otro.MBS"), QByteArray("mine"));
        QCOMPARE(contents(root_ + "/DalvoraV4/InicioDLV3.txt"), QByteArray("opciones"));
        QVERIFY(QFileInfo(ws.systemFolder()).isDir());

        // A second start copies nothing over the user's edits.
        touch(root_ + "/DalvoraV4/InicioDLV3.txt", "editado");
        // Files already present are kept on every start, not only on the first.
        ws.prepareProgramFolder("DalvoraV4", data);
        QCOMPARE(contents(root_ + "/DalvoraV4/InicioDLV3.txt"), QByteArray("editado"));
    }

    // What a start finds in the folders: the copies our writer left when its program was
    // killed go, in the folders that are the program's; a file a shop named, whatever its
    // name, stays, and so does a copy somewhere the start does not clean.
    void startRemovesOnlyOurCopies_data()
    {
        QTest::addColumn<QString>("folder"); // under the workstation
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("removed");
        const auto row = [](const char *label, const char *folder, const QString &name, bool removed) {
            QTest::newRow(label) << QString::fromUtf8(folder) << name << removed;
        };
        row("a killed save's copy of a composition", "Korvad/Archivos", "copia de Loto1.MPL", true);
        row("of Config.ini", "Korvad", "copia de Config.ini", true);
        row("of the print history", "Windows/System32", "copia de POIPOP2.INF", true);
        row("of the knowledge base", "Windows", "copia de Agents.inf", true);
        row("of the settings", "settings", "copia de Korvad.ini", true);
        // An empty folder column means the root of the workstation itself.
        row("of the separators", "", "copia de regional.ini", true);
        row("of a file with no extension", "Korvad/Archivos", "copia de Notas", true);
        row("a shop's old version", "Korvad", "carta.doc.OldVer", false);
        row("mixed case like a random one", "Korvad/Archivos", "Loto1.MPL.UIHfyT", false);
        row("lower case", "Korvad/Archivos", "Loto1.MPL.backup", false);
        row("upper case", "Korvad/Archivos", "Loto1.MPL.BACKUP", false);
        row("capitalised", "Korvad/Archivos", "Loto1.MPL.Backup", false);
        row("set aside as unreadable", "settings", "Korvad.ini.dañado", false);
        row("our mark with a check that fails", "Korvad/Archivos",
            "Loto1.MPL.~guardando.0123456789ab01234567", false);
        // "Loto1.MPL" has 9 characters, so mid(9) leaves just the ending made for it. Put after
        // "Loto2.MPL" it must be refused: an ending is valid only for the name it was made for.
        row("a copy's ending on another name", "Korvad/Archivos",
            "Loto2.MPL" + fileaccess::copyName("Loto1.MPL").mid(9), false);
        row("in a subfolder of the settings", "settings/viejos", "copia de Korvad.ini", false);
        // Preparing Korvad cleans Korvad's folders and the shared ones. Another program's copies
        // are left alone even when they are genuine.
        row("in the other program's folder", "DalvoraV4/Archivos", "copia de pena.LOT", false);
    }
    void startRemovesOnlyOurCopies()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(bool, removed);
        Workstation ws(root_);
        // The separator is added only when there is a folder, so the root gets no double slash.
        const QString path = root_ + (folder.isEmpty() ? QString() : "/" + folder) + "/" + nameFor(name);
        touch(path, "x");
        touch(root_ + "/Korvad/Archivos/Loto1.MPL", "la buena");

        // The cleaning happens in this call, after the file was planted. The good composition
        // beside it must come through every row unchanged.
        ws.prepareProgramFolder("Korvad", QString());
        QCOMPARE(!QFile::exists(path), removed);
        QCOMPARE(contents(root_ + "/Korvad/Archivos/Loto1.MPL"), QByteArray("la buena"));
    }

    // Copies left by runs killed while they saved go, every one of them; a run saving
    // now keeps its copy and commits it; what only bears a copy's name but is no file
    // (a folder, a link) stays.
    void startRemovesWhatKilledSavesLeft()
    {
        Workstation ws(root_);
        ws.prepareProgramFolder("Korvad", QString());
        const QString own = root_ + "/Korvad/Archivos/";
        touch(own + "Loto1.MPL", "la buena");
        QStringList killed;
        for (int i = 0; i < 8; ++i) {
            // A new writer each round, killed before the next one starts, so the copies pile up
            // beside the same file.
            std::unique_ptr<ChildWriter> writer;
            const QString copy = startWriter(writer, own + "Loto1.MPL");
            QVERIFY(copy.startsWith("Loto1.MPL."));
            QVERIFY(fileaccess::isCopyName(copy));
            writer->kill9();
            QVERIFY(QFile::exists(own + copy));
            killed << copy;
        }
        // The set drops repeats, so equal sizes mean that no two runs used the same copy name.
        QCOMPARE(QSet<QString>(killed.begin(), killed.end()).size(), killed.size());
        const QString folderCopy = own + fileaccess::copyName("carpeta.MPL");
        QVERIFY(QDir().mkpath(folderCopy));
        touch(dir_->filePath("fuera.MPL"), "fuera");
        // The link points outside the workstation. Neither the link nor the file it leads to may
        // be touched, which is checked after the second start.
        const QString linkCopy = own + fileaccess::copyName("enlace.MPL");
        QVERIFY(QFile::link(dir_->filePath("fuera.MPL"), linkCopy));
        // This writer is still alive and waiting during the second start, so its copy has a valid
        // name and an owner at work.
        std::unique_ptr<ChildWriter> live;
        const QString liveCopy = startWriter(live, own + "Loto2.MPL");
        QVERIFY(fileaccess::isCopyName(liveCopy));

        // The second start meets all the cases at once: eight abandoned copies, a folder, a link
        // and a copy in use.
        ws.prepareProgramFolder("Korvad", QString());
        for (const QString &copy : killed)
            QVERIFY2(!QFile::exists(own + copy), qPrintable(copy));
        QCOMPARE(contents(own + "Loto1.MPL"), QByteArray("la buena"));
        QVERIFY(QFileInfo(folderCopy).isDir());
        QVERIFY(QFileInfo(linkCopy).isSymLink());
        QCOMPARE(contents(dir_->filePath("fuera.MPL")), QByteArray("fuera"));
        QVERIFY(QFile::exists(own + liveCopy));
        // The commit succeeds only if the cleaning left the copy alone. Afterwards the copy's name
        // is gone and Loto2.MPL holds its text.
        QCOMPARE(live->commit(), 0);
        QCOMPARE(contents(own + "Loto2.MPL"), QByteArray("en curso"));
        QVERIFY(!QFile::exists(own + liveCopy));
    }

    void prepareWithoutDataMakesEmptyFolder()
    {
        Workstation ws(root_);
        // A data folder that doesn't exist is no error: the program gets an empty folder.
        QCOMPARE(ws.prepareProgramFolder("Brasolin", dir_->filePath("none")), root_ + "/Brasolin");
        QVERIFY(QFileInfo(root_ + "/Brasolin").isDir());
    }

    void prepareOnBlockedRootRaises75()
    {
        // No folder can be created beneath a plain file, so the preparation has to fail, and it
        // must do so with error 75.
        touch(root_); // a file where the workstation should be
        try {
            Workstation(root_).prepareProgramFolder("DalvoraV4", QString());
            QFAIL("no error raised");
        } catch (const RuntimeError &e) {
            QCOMPARE(e.number(), 75);
        }
    }

    void dataDirs()
    {
        // The test runs from the build tree, whose share/ is the build's data folder.
        QCOMPARE(Workstation::findDataDir("DalvoraV4", "/nowhere"),
                 QDir::cleanPath(QStringLiteral(SUITE_DATA_DIR "/DalvoraV4")));
        // When no data folder is found, the answer is still a path: the fallback with the
        // program's name added.
        QCOMPARE(Workstation::findDataDir("NoSuchProgram", "/nowhere"),
                 QStringLiteral("/nowhere/NoSuchProgram"));
    }

    void installedDataDirComesFirst()
    {
        // As installed: the program in bin/, its data in share/lottery-suite/<Program>.
        // A program name of this test's own, so the build's data is left alone.
        const QString share = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share");
        // The process number keeps test runs going on at the same time out of each other's
        // folders.
        const QString name = QStringLiteral("InstalledProbe%1").arg(QCoreApplication::applicationPid());
        const QString installed = share + "/lottery-suite/" + name;
        const QString inBuild = share + "/" + name;
        QVERIFY(QDir().mkpath(inBuild));
        QVERIFY(QDir().mkpath(installed));
        // The guard also runs when a QCOMPARE returns early. rmdir removes only an empty folder,
        // so a lottery-suite folder with other data in it stays.
        const auto cleanup = qScopeGuard([&] {
            QDir(installed).removeRecursively();
            QDir(inBuild).removeRecursively();
            QDir(share).rmdir("lottery-suite");
        });
        QCOMPARE(Workstation::findDataDir(name, "/nowhere"), installed);
        // With the installed folder gone the same call must find the one in the build, which
        // proves the order of the search.
        QDir(installed).removeRecursively();
        QCOMPARE(Workstation::findDataDir(name, "/nowhere"), inBuild);
    }

    void diskSpace()
    {
        Workstation ws(root_);
        // The test has not created the root yet, and real figures are still expected.
        const DiskSpace real = ws.diskSpace();
        QVERIFY(real.bytesTotal > 0);
        QVERIFY(real.bytesFree >= 0 && real.bytesFree <= real.bytesTotal);
        // The total doesn't fit in 32 bits, so it also shows that the sizes are kept in 64.
        ws.setDiskSpaceOverride(DiskSpace{350'000'000, 10'000'000'000});
        QCOMPARE(ws.diskSpace().bytesFree, qint64(350'000'000));
        QCOMPARE(ws.diskSpace().bytesTotal, qint64(10'000'000'000));
    }

    void screenSize()
    {
        Workstation ws(root_);
        QVERIFY(!ws.screenSize().isEmpty());
        ws.setScreenSizeOverride(QSize(799, 600));
        QCOMPARE(ws.screenSize(), QSize(799, 600));
    }

    void defaultPrinter()
    {
        Workstation ws(root_);
        // Empty names are themselves an override, meaning a machine without a printer;
        // std::nullopt further down removes the override and asks the system again.
        ws.setDefaultPrinterOverride(PrinterNames{});
        QVERIFY(ws.defaultPrinter().deviceName.isEmpty());
        ws.setDefaultPrinterOverride(PrinterNames{"PDF", "CUPS-PDF", "cups-pdf:/"});
        QCOMPARE(ws.defaultPrinter().deviceName, QStringLiteral("PDF"));
        QCOMPARE(ws.defaultPrinter().port, QStringLiteral("cups-pdf:/"));
        // The real one: a printer has all three names, no printer has none.
        ws.setDefaultPrinterOverride(std::nullopt);
        const PrinterNames real = ws.defaultPrinter();
        // Comparing emptiness, not names, lets the test pass on machines with and without a
        // printer.
        QCOMPARE(real.deviceName.isEmpty(), real.driverName.isEmpty());
        QCOMPARE(real.deviceName.isEmpty(), real.port.isEmpty());
    }

private:
    // Replacing or destroying the object deletes the temporary folder and everything in it.
    std::unique_ptr<QTemporaryDir> dir_;
    QString root_;
};

// A GUI application is needed here because the screen size is read from the real screen.
QTEST_MAIN(tst_workstation)
#include "tst_workstation.moc"
