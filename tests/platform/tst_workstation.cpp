#include "platform/errors.h"
#include "platform/workstation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace platform;

namespace {

void touch(const QString &path, const QByteArray &bytes = QByteArray())
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class tst_workstation : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        dir_.reset(new QTemporaryDir);
        QVERIFY(dir_->isValid());
        root_ = dir_->filePath("ws");
    }

    void rootFromEnvironment()
    {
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
        QTest::newRow("other case") << "c:\\DALVORAV4\\IMÁGENES\\logo.bmp"
                                    << "@/DalvoraV4/Imágenes/Logo.BMP";
        QTest::newRow("accent counts") << "C:\\DalvoraV4\\Imagenes\\logo.bmp"
                                       << "@/DalvoraV4/Imagenes/logo.bmp";
        QTest::newRow("system folder") << "C:\\WINDOWS\\SYSTEM32\\oiemrut3.inf"
                                       << "@/Windows/System32/OIEMRUT3.INF";
        QTest::newRow("mixed real and old") << "@/DalvoraV4\\archivos\\Nuevo.LOT"
                                            << "@/DalvoraV4/Archivos/Nuevo.LOT";
        QTest::newRow("folder with trailing separator") << "@/DalvoraV4\\ARCHIVOS\\"
                                                        << "@/DalvoraV4/Archivos/";
        QTest::newRow("new file keeps its name") << "C:\\DalvoraV4\\modelos\\Nuevo\\X.MBS"
                                                 << "@/DalvoraV4/Modelos/Nuevo/X.MBS";
        QTest::newRow("root of the drive") << "\\dalvorav4\\InicioDLV3.txt"
                                           << "@/DalvoraV4/InicioDLV3.txt";
        QTest::newRow("no climbing out of the drive") << "C:\\..\\..\\etc\\passwd"
                                                      << "@/etc/passwd";
        QTest::newRow("dot and dot-dot") << "C:\\DalvoraV4\\.\\Modelos\\..\\Archivos\\a.lot"
                                         << "@/DalvoraV4/Archivos/a.lot";
        QTest::newRow("double separators") << "C:\\\\DalvoraV4\\\\Archivos"
                                           << "@/DalvoraV4/Archivos";
        QTest::newRow("other drive") << "D:\\datos\\x.txt"
                                     << "@/d/datos/x.txt";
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
        programPath.replace("@", root_);
        expected.replace("@", root_);
        QCOMPARE(ws.nativePath(programPath), expected);
    }

    void relativePathFollowsCurrentFolder()
    {
        touch(root_ + "/Modelos/A.MBS");
        const QString was = QDir::currentPath();
        QDir::setCurrent(root_);
        const QString got = Workstation(root_).nativePath("modelos\\a.mbs");
        QDir::setCurrent(was);
        QCOMPARE(got, root_ + "/Modelos/A.MBS");
    }

    void prepareSeedsWithoutReplacing()
    {
        const QString data = dir_->filePath("share/DalvoraV4");
        touch(data + "/Archivos/.keep");
        touch(data + "/Imágenes/.keep");
        touch(data + "/Modelos/Basico.MBS", "shipped");
        touch(data + "/Modelos/Otro.MBS", "shipped");
        touch(data + "/InicioDLV3.txt", "opciones");
        QFile::setPermissions(data + "/Modelos/Basico.MBS", QFile::ReadOwner);
        // The user already changed one model.
        touch(root_ + "/DalvoraV4/Modelos/Otro.MBS", "mine");

        const Workstation ws(root_);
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
        ws.prepareProgramFolder("DalvoraV4", data);
        QCOMPARE(contents(root_ + "/DalvoraV4/InicioDLV3.txt"), QByteArray("editado"));
    }

    void prepareWithoutDataMakesEmptyFolder()
    {
        const Workstation ws(root_);
        QCOMPARE(ws.prepareProgramFolder("Brasolin", dir_->filePath("none")), root_ + "/Brasolin");
        QVERIFY(QFileInfo(root_ + "/Brasolin").isDir());
    }

    void prepareOnBlockedRootRaises75()
    {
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
        QCOMPARE(Workstation::findDataDir("NoSuchProgram", "/nowhere"),
                 QStringLiteral("/nowhere/NoSuchProgram"));
    }

    void diskSpace()
    {
        Workstation ws(root_);
        const DiskSpace real = ws.diskSpace();
        QVERIFY(real.bytesTotal > 0);
        QVERIFY(real.bytesFree >= 0 && real.bytesFree <= real.bytesTotal);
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
        ws.setDefaultPrinterOverride(PrinterNames{});
        QVERIFY(ws.defaultPrinter().deviceName.isEmpty());
        ws.setDefaultPrinterOverride(PrinterNames{"PDF", "CUPS-PDF", "cups-pdf:/"});
        QCOMPARE(ws.defaultPrinter().deviceName, QStringLiteral("PDF"));
        QCOMPARE(ws.defaultPrinter().port, QStringLiteral("cups-pdf:/"));
        // The real one: a printer has all three names, no printer has none.
        ws.setDefaultPrinterOverride(std::nullopt);
        const PrinterNames real = ws.defaultPrinter();
        QCOMPARE(real.deviceName.isEmpty(), real.driverName.isEmpty());
        QCOMPARE(real.deviceName.isEmpty(), real.port.isEmpty());
    }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString root_;
};

QTEST_MAIN(tst_workstation)
#include "tst_workstation.moc"
