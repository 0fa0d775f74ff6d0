// Every writer of the platform layer on a disk that fills up half way: the write is
// refused with the disk-full or file-access error and the earlier file is left whole.
// The file-size limit stands in for the full disk: a write past it fails with EFBIG,
// at the very place a full disk fails with ENOSPC. A real small disk (a tmpfs left with
// a few KB) shows what the limit does not: a disk that takes part of a write and says
// nothing, which must still be the disk full (61).

#include "platform/errors.h"
#include "platform/record_file.h"
#include "platform/regional.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "support/test_support.h"

#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using namespace platform;
using testsupport::errorOf;
using testsupport::filesIn;
using testsupport::FileSizeLimit;
using testsupport::readAll;
using testsupport::SmallDisk;
using testsupport::writeAll;

namespace {

constexpr int HistoryLength = 64;

QByteArray records(int count, char fill)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += QByteArray(HistoryLength, char(fill + i));
    return bytes;
}

QByteArray iniWith(const QString &value)
{
    return "[Settings]\r\nMainLeft=1000\r\nTexto=" + value.toUtf8() + "\r\n";
}

struct Case {
    QString file;       // in the folder of the test
    QByteArray earlier; // what the file holds before the write
    qint64 limit;       // the largest file the disk still takes
    std::function<void(const QString &folder, const QString &path)> write;
};

QMap<QString, Case> cases()
{
    const QString longLine(3000, u'x');
    const QString veryLong(40000, u'y');
    QMap<QString, Case> all;
    // Well inside the writer's buffer: the bytes meet the disk only as the file closes.
    all["print buffered"] = {"InicioDLV3.txt", "[INICIO]\r\n-->\r\nmodelo.LOT\r\n", 1000,
                             [=](const QString &, const QString &path) {
                                 TextFileWriter w(path);
                                 w.printLine(longLine);
                                 w.commit();
                             }};
    // Past the buffer: the disk refuses a write before the commit.
    all["print past buffer"] = {"InicioDLV3.txt", "[INICIO]\r\n", 20000,
                                [=](const QString &, const QString &path) {
                                    TextFileWriter w(path);
                                    w.printLine(veryLong);
                                    w.commit();
                                }};
    all["write values"] = {"Config.ini", "\"OK\"\r\n", 1000, [=](const QString &, const QString &path) {
                               TextFileWriter w(path);
                               w.write({longLine, 3.5, true});
                               w.commit();
                           }};
    all["append"] = {"RUTAS.DAT", "C:\\IMAGENES\\uno.bmp\r\n", 1000,
                     [=](const QString &, const QString &path) {
                         TextFileWriter w(path, TextFileWriter::Mode::Append);
                         w.printLine(longLine);
                         w.commit();
                     }};
    all["all lines"] = {"PARAMS.DAT", "0\r\n0\r\n", 1000, [=](const QString &, const QString &path) {
                            writeAllLines(path, {longLine, longLine});
                        }};
    // The history is patched in place: no room even for a copy of the same size.
    all["record patched"] = {"OIEMRUT3.INF", records(40, 'a'), 40 * HistoryLength / 2,
                             [](const QString &, const QString &path) {
                                 RecordFile file(path, HistoryLength, RecordFile::Open::MustExist);
                                 Record r(HistoryLength);
                                 r.setText(0, 10, QStringLiteral("CORRELATIV"));
                                 file.write(20, r);
                             }};
    all["record appended"] = {"OIEMRUT3.INF", records(10, 'a'), 10 * HistoryLength + 10,
                              [](const QString &, const QString &path) {
                                  RecordFile file(path, HistoryLength);
                                  file.append(Record(HistoryLength));
                              }};
    all["setting saved"] = {"DalvoraV4.ini", iniWith("corto"), 1000,
                            [=](const QString &folder, const QString &) {
                                SettingsStore(folder).saveSetting("DalvoraV4", "Settings", "Texto", longLine);
                            }};
    all["setting added"] = {"DalvoraV4.ini", iniWith("corto"), 1000,
                            [=](const QString &folder, const QString &) {
                                SettingsStore(folder).saveSetting("DalvoraV4", "Otra", "Nueva", longLine);
                            }};
    // Even a smaller file must not replace the earlier one cut short.
    all["setting deleted"] = {"DalvoraV4.ini", iniWith(longLine), 1000,
                              [=](const QString &folder, const QString &) {
                                  SettingsStore(folder).deleteSetting("DalvoraV4", "Settings", "MainLeft");
                              }};
    return all;
}

// A writer that makes a file of about `bytes` from the earlier one.
struct SizedCase {
    QString file;
    std::function<QByteArray(int bytes)> earlier;
    std::function<void(const QString &folder, const QString &path, int bytes)> write;
};

QMap<QString, SizedCase> sizedCases()
{
    auto small = [](const QByteArray &bytes) { return [bytes](int) { return bytes; }; };
    QMap<QString, SizedCase> all;
    all["print one line"] = {"InicioDLV3.txt", small("[INICIO]\r\n-->\r\nmodelo.LOT\r\n"),
                             [](const QString &, const QString &path, int bytes) {
                                 TextFileWriter w(path);
                                 w.printLine(QString(bytes, u'x'));
                                 w.commit();
                             }};
    // A design file: many short lines, so the buffer fills and empties while writing.
    all["print many lines"] = {"pena.LOT", small("[INICIO]\r\n"),
                               [](const QString &, const QString &path, int bytes) {
                                   TextFileWriter w(path);
                                   for (int i = 0; i < bytes / 100; ++i)
                                       w.printLine(QString(98, QChar(u'a' + i % 26)));
                                   w.commit();
                               }};
    all["write values"] = {"Config.ini", small("\"OK\"\r\n"),
                           [](const QString &, const QString &path, int bytes) {
                               TextFileWriter w(path);
                               w.write({QString(bytes, u'v'), 3.5, true});
                               w.commit();
                           }};
    all["append"] = {"RUTAS.DAT", small("C:\\IMAGENES\\uno.bmp\r\n"),
                     [](const QString &, const QString &path, int bytes) {
                         TextFileWriter w(path, TextFileWriter::Mode::Append);
                         w.printLine(QString(bytes, u'r'));
                         w.commit();
                     }};
    all["all lines"] = {"PARAMS.DAT", small("0\r\n0\r\n"),
                        [](const QString &, const QString &path, int bytes) {
                            writeAllLines(path, QStringList(bytes / 1000, QString(998, u'p')));
                        }};
    // A print history of that size gets the result of its last run.
    all["record patched"] = {"POIPOP2.INF", [](int bytes) { return records(bytes / HistoryLength, 'a'); },
                             [](const QString &, const QString &path, int bytes) {
                                 RecordFile file(path, HistoryLength, RecordFile::Open::MustExist);
                                 Record r(HistoryLength);
                                 r.setText(0, 10, QStringLiteral("CORRELATIV"));
                                 file.write(bytes / HistoryLength, r);
                             }};
    all["record appended"] = {"POIPOP2.INF", small(records(2, 'a')),
                              [](const QString &, const QString &path, int bytes) {
                                  RecordFile file(path, HistoryLength);
                                  file.write(bytes / HistoryLength, Record(HistoryLength));
                              }};
    all["setting saved"] = {
        "Korvad.ini", small(iniWith("corto")), [](const QString &folder, const QString &, int bytes) {
            SettingsStore(folder).saveSetting("Korvad", "Settings", "Texto", QString(bytes, u's'));
        }};
    all["setting added"] = {
        "Korvad.ini", small(iniWith("corto")), [](const QString &folder, const QString &, int bytes) {
            SettingsStore(folder).saveSetting("Korvad", "Otra", "Nueva", QString(bytes, u'n'));
        }};
    return all;
}

} // namespace

class tst_full_disk : public QObject {
    Q_OBJECT
private slots:
    void writerRaisesAndKeepsEarlierFile_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : cases().keys())
            QTest::newRow(qPrintable(name)) << name;
    }
    void writerRaisesAndKeepsEarlierFile()
    {
        QFETCH(QString, name);
        const Case c = cases().value(name);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(c.file);
        QVERIFY(writeAll(path, c.earlier));
        const QStringList before = filesIn(dir.path());

        int number = 0;
        {
            FileSizeLimit full(c.limit);
            number = errorOf([&] { c.write(dir.path(), path); });
        }
        QVERIFY2(number == err::DiskFull || number == err::PathFileAccessError,
                 qPrintable(QStringLiteral("raised %1").arg(number)));
        QCOMPARE(readAll(path), c.earlier);
        // Nothing half-written is left beside it either.
        QCOMPARE(filesIn(dir.path()), before);

        // With room again the same write goes through: the limit was the only obstacle.
        QCOMPARE(errorOf([&] { c.write(dir.path(), path); }), 0);
        QVERIFY(readAll(path) != c.earlier);
    }

    // On a real disk with a few KB left: what fits is written, what does not is the
    // disk full, whether the disk refuses the first byte, part of a buffered write (a
    // file under the writer's buffer) or part of a large one, and the earlier file stays.
    void writerOnSmallDisk_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("free");
        QTest::addColumn<bool>("fits");
        for (const QString &name : sizedCases().keys()) {
            QTest::addRow("%s, 2 KB on 16 KB free", qPrintable(name)) << name << 2000 << 16 * 1024 << true;
            QTest::addRow("%s, 12 KB on 8 KB free", qPrintable(name)) << name << 12000 << 8 * 1024 << false;
            QTest::addRow("%s, 100 KB on 12 KB free", qPrintable(name))
                << name << 100000 << 12 * 1024 << false;
            QTest::addRow("%s, 40 KB on nothing free", qPrintable(name)) << name << 40000 << 0 << false;
        }
    }
    void writerOnSmallDisk()
    {
        if (!SmallDisk::unavailable().isEmpty())
            QSKIP(qPrintable(SmallDisk::unavailable()));
        QFETCH(QString, name);
        QFETCH(int, bytes);
        QFETCH(int, free);
        QFETCH(bool, fits);
        const SizedCase c = sizedCases().value(name);
        SmallDisk disk;
        QVERIFY(disk.isValid());
        QTemporaryDir dir;
        QVERIFY(dir.path().startsWith(disk.path() + "/"));
        const QString path = dir.filePath(c.file);
        const QByteArray earlier = c.earlier(bytes);
        QVERIFY(writeAll(path, earlier));
        const QStringList before = filesIn(dir.path());

        QVERIFY(disk.leaveFree(free));
        const int number = errorOf([&] { c.write(dir.path(), path, bytes); });
        if (fits) {
            QCOMPARE(number, 0);
            QVERIFY(readAll(path).size() >= bytes - HistoryLength);
            return;
        }
        QCOMPARE(number, int(err::DiskFull));
        QCOMPARE(readAll(path), earlier);
        QCOMPARE(filesIn(dir.path()), before);

        // With room again the same write goes through.
        disk.makeRoom();
        QCOMPARE(errorOf([&] { c.write(dir.path(), path, bytes); }), 0);
        QVERIFY(readAll(path).size() >= bytes - HistoryLength);
    }

    void settingsStillReadAfterFailedSave()
    {
        QTemporaryDir dir;
        SettingsStore store(dir.path());
        store.saveSetting("DalvoraV4", "Settings", "MainLeft", "1000");
        {
            FileSizeLimit full(200);
            QVERIFY(errorOf([&] {
                        store.saveSetting("DalvoraV4", "Settings", "MainTop", QString(3000, u'z'));
                    }) != 0);
        }
        QCOMPARE(store.getSetting("DalvoraV4", "Settings", "MainLeft"), QStringLiteral("1000"));
        QCOMPARE(store.getSetting("DalvoraV4", "Settings", "MainTop", "nada"), QStringLiteral("nada"));
        QCOMPARE(SettingsStore(dir.path()).getSetting("DalvoraV4", "Settings", "MainLeft"),
                 QStringLiteral("1000"));
    }

    void quickSavesOfTheSameSizeAreReadBack()
    {
        // Each save replaces the file behind the settings reader's back; two of one
        // size within a millisecond must still read as the second.
        QTemporaryDir dir;
        SettingsStore store(dir.path());
        for (int i = 0; i < 50; ++i) {
            const QString value = QString::number(100 + i);
            store.saveSetting("DalvoraV4", "Settings", "MainLeft", value);
            QCOMPARE(store.getSetting("DalvoraV4", "Settings", "MainLeft"), value);
        }
    }

    void regionalRefusesAndKeepsEarlierFile()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("regional.ini");
        Regional regional(file);
        QVERIFY(regional.setDecimalSeparator(","));
        const QByteArray earlier = readAll(file);
        QVERIFY(!earlier.isEmpty());
        {
            FileSizeLimit full(earlier.size() + 10);
            QVERIFY(!regional.setLanguageName(QString(3000, u'e')));
        }
        QCOMPARE(readAll(file), earlier);
        QCOMPARE(regional.decimalSeparator(), QStringLiteral(","));
    }

    void regionalOnSmallDiskKeepsEarlierFile()
    {
        if (!SmallDisk::unavailable().isEmpty())
            QSKIP(qPrintable(SmallDisk::unavailable()));
        SmallDisk disk;
        QVERIFY(disk.isValid());
        QTemporaryDir dir;
        const QString file = dir.filePath("regional.ini");
        Regional regional(file);
        QVERIFY(regional.setDecimalSeparator(","));
        const QByteArray earlier = readAll(file);
        QVERIFY(disk.leaveFree(2 * SmallDisk::Page));
        QVERIFY(!regional.setLanguageName(QString(12000, u'e')));
        QCOMPARE(readAll(file), earlier);
        QCOMPARE(filesIn(dir.path()), QStringList{"regional.ini"});
        disk.makeRoom();
        QVERIFY(regional.setLanguageName(QStringLiteral("español (España)")));
        QCOMPARE(Regional(file).decimalSeparator(), QStringLiteral(","));
    }
};

QTEST_GUILESS_MAIN(tst_full_disk)
#include "tst_full_disk.moc"
