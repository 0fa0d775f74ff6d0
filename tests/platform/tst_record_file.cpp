/*
 * Checks a fixed-length record format down to its bytes, and the files that hold such records. The
 * first tests set fields of a Record by byte offset and compare the raw bytes; the later ones open
 * a RecordFile, address records by number from 1, and compare against the whole file read
 * separately. Failures are compared by error code, by passing the failing call to errorOf(). Tests
 * that change a fixture work on a copy in a temporary folder.
 */
#include "platform/errors.h"
#include "platform/record_file.h"
#include "support/not_a_file.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using namespace platform;
using namespace Qt::StringLiterals;

namespace {
using testsupport::errorOf;
// Record n starts at byte (n - 1) * 1636, so record 3 starts at 3272.
constexpr int HistoryLength = 1636;
constexpr int AgentLength = 769;

// A copy of a fixture in a temporary folder, to be changed by the test.
QString copyOf(const QTemporaryDir &dir, const QString &fixture)
{
    const QString path = dir.filePath(QFileInfo(fixture).fileName());
    QFile::copy(testsupport::fixture(fixture), path);
    // QFile::copy() carries the permissions over, so a read-only fixture would give a copy that
    // cannot be opened for writing.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}
} // namespace

class tst_record_file : public QObject {
    Q_OBJECT
private slots:
    // The field number picks the case in fieldBytes(); the bytes are what that setter must leave
    // at offset 3.
    void fieldBytes_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QByteArray>("bytes");
        // -2 is 0xfffe in 16 bits, stored low byte first.
        QTest::newRow("int16") << 0 << QByteArray::fromHex("feff");
        QTest::newRow("int32") << 1 << QByteArray::fromHex("78563412");
        // 1.0 is 0x3ff0000000000000 as an IEEE double, also low byte first.
        QTest::newRow("double") << 2 << QByteArray::fromHex("000000000000f03f");
        // True is stored as 16 set bits, which reads as -1 and not as 1.
        QTest::newRow("true") << 3 << QByteArray::fromHex("ffff");
        QTest::newRow("false") << 4 << QByteArray::fromHex("0000");
        // One byte per character, with ñ as 0xf1, and a space filling the fifth place. The next
        // row has eleven letters for five places and loses the rest.
        QTest::newRow("text padded") << 5 << QByteArray("Ni\xf1o ");
        QTest::newRow("text cut") << 6 << QByteArray("CORRE");
    }
    void fieldBytes()
    {
        QFETCH(int, field);
        QFETCH(QByteArray, bytes);
        // The odd offset 3 shows that fields need no alignment. Sixteen bytes leave a margin even
        // around the double, which takes bytes 3 to 10.
        Record r(16);
        switch (field) {
        case 0:
            r.setInt16(3, -2);
            break;
        case 1:
            r.setInt32(3, 0x12345678);
            break;
        case 2:
            r.setFloat64(3, 1.0);
            break;
        case 3:
            r.setBoolean(3, true);
            break;
        case 4:
            // The 7 leaves a nonzero byte behind, so this case passes only if false really writes
            // zeros over it.
            r.setInt16(3, 7);
            r.setBoolean(3, false);
            break;
        case 5:
            r.setText(3, 5, u"Niño"_s);
            break;
        default:
            r.setText(3, 5, "CORRELATIVA");
        }
        QCOMPARE(r.bytes().mid(3, bytes.size()), bytes);
        // The setters must not spill: around the int32, 3 bytes before and 9 after stay zero.
        QCOMPARE(r.bytes().left(3), QByteArray(3, '\0'));
        QCOMPARE(r.bytes().mid(3 + bytes.size()), QByteArray(16 - 3 - bytes.size(), '\0'));
    }

    void fieldsReadBack()
    {
        Record r(40);
        r.setInt16(0, -32768);
        // Written as a subtraction because 2147483648 does not fit an int before the minus sign is
        // applied.
        r.setInt32(2, -2147483647 - 1);
        r.setFloat64(6, 300.5);
        r.setBoolean(14, true);
        r.setText(16, 10, "abc");
        QCOMPARE(r.int16(0), std::int16_t(-32768));
        QCOMPARE(r.int32(2), std::int32_t(-2147483647 - 1));
        QCOMPARE(r.float64(6), 300.5);
        QVERIFY(r.boolean(14));
        // text() drops the padding, while fixedText() keeps the full width, here three letters and
        // seven spaces.
        QCOMPARE(r.text(16, 10), QStringLiteral("abc"));
        QCOMPARE(r.fixedText(16, 10), QStringLiteral("abc       "));
        // texts padded with zero bytes read the same way
        QCOMPARE(r.text(26, 14), QString());
        // Zeros and spaces may be mixed at the end: the last four bytes go and the blank between x
        // and y stays. The length is given because the literal contains zero bytes.
        QCOMPARE(Record(QByteArray("x y\0\0 \0", 7), 7).text(0, 7), QStringLiteral("x y"));
    }

    void fieldOutsideTheRecord()
    {
        Record r(10);
        // An int32 at 8 would need bytes 8 to 11 of a 10-byte record.
        QCOMPARE(errorOf([&] { r.int32(8); }), err::BadRecordLength);
        // The width of the field counts, not the text: 5 + 6 is 11, although "x" alone would fit.
        QCOMPARE(errorOf([&] { r.setText(5, 6, "x"); }), err::BadRecordLength);
        QCOMPARE(errorOf([&] { r.float64(-1); }), err::BadRecordLength);
    }

    void historyWithShortLastRecord()
    {
        RecordFile file(testsupport::fixture("record_file/historial_corto.INF"), HistoryLength,
                        RecordFile::Open::MustExist);
        // The fixture breaks off inside its second record. recordCount() includes that started
        // record, wholeRecordCount() does not.
        QCOMPARE(file.recordCount(), qint64(2));
        QCOMPARE(file.wholeRecordCount(), qint64(1));

        const Record first = file.read(1);
        QCOMPARE(first.text(0, 15), QStringLiteral("17/05/2009"));
        QCOMPARE(first.text(30, 256), QStringLiteral("C:\\DALVORA\\Archivos\\NAVIDAD.LOT"));
        QCOMPARE(first.int32(290), 10);
        QCOMPARE(first.int16(298), std::int16_t(4));
        QVERIFY(first.boolean(558));
        QCOMPARE(first.float64(562), 6000.0);
        QCOMPARE(first.fixedText(570, 256), QString(256, u' '));

        const Record second = file.read(2);
        // The short record is still delivered at full length, with zeros for what the file lacks:
        // from byte 834 on, 802 bytes.
        QCOMPARE(second.length(), HistoryLength);
        QCOMPARE(second.text(30, 256), u"C:\\DALVORA\\Archivos\\Año nuevo.LOT"_s);
        QCOMPARE(second.int32(286), 17);
        QVERIFY(!second.boolean(558));
        QVERIFY(second.boolean(560));
        QCOMPARE(second.text(570, 256), QStringLiteral("CORRELATIVA"));
        QCOMPARE(second.float64(826), 2.5);
        QCOMPARE(second.bytes().mid(834), QByteArray(802, '\0'));

        // Reading past the end is not an error but gives a record of zeros, so callers must check
        // recordCount() to tell the difference.
        QCOMPARE(file.read(3).bytes(), QByteArray(HistoryLength, '\0'));
    }

    void appendAndComplete()
    {
        QTemporaryDir dir;
        RecordFile file(copyOf(dir, "record_file/historial_corto.INF"), HistoryLength);
        Record r(HistoryLength);
        r.setText(0, 15, "19/05/2009");
        r.setBoolean(558, false);
        // The short record keeps its number, so the new one becomes 3 rather than completing
        // record 2. The file grows to 3 * 1636 = 4908 bytes.
        const qint64 n = file.append(r);
        QCOMPARE(n, qint64(3));
        const QByteArray bytes = testsupport::readAll(file.path());
        QCOMPARE(bytes.size(), 3 * HistoryLength);
        QCOMPARE(bytes.mid(2 * HistoryLength, 10), QByteArray("19/05/2009"));
        // the short record before it is filled out with zero bytes
        QCOMPARE(bytes.mid(HistoryLength + 834, 802), QByteArray(802, '\0'));

        // Rewriting a record means reading it, changing a field and writing it back under the same
        // number; the first two records must stay byte for byte the same.
        Record done = file.read(n);
        done.setBoolean(558, true);
        file.write(n, done);
        const QByteArray after = testsupport::readAll(file.path());
        QCOMPARE(after.mid(2 * HistoryLength + 558, 2), QByteArray("\xff\xff"));
        QCOMPARE(after.left(2 * HistoryLength), bytes.left(2 * HistoryLength));
        // Writing must leave no temporary or backup file beside the original.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    }

    void firstAppendCreatesTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("OIEMRUT3.INF");
        // With no mode given, opening alone already creates the file, empty. The first append then
        // returns 1.
        RecordFile file(path, HistoryLength);
        QVERIFY(QFile::exists(path));
        QCOMPARE(file.recordCount(), qint64(0));
        QCOMPARE(file.append(Record(HistoryLength)), qint64(1));
        QCOMPARE(QFileInfo(path).size(), qint64(HistoryLength));
    }

    void knowledgeBaseCountsWholeRecords()
    {
        QTemporaryDir dir;
        RecordFile file(copyOf(dir, "record_file/agents_cortado.inf"), AgentLength);
        QCOMPARE(file.wholeRecordCount(), qint64(2));
        QCOMPARE(file.recordCount(), qint64(3));
        const Record first = file.read(1);
        QCOMPARE(first.int32(0), 53);
        QCOMPARE(first.text(4, 255), QStringLiteral("[NO SE HA ENCONTRADO EL ARCHIVO]"));
        QCOMPARE(file.read(2).int32(0), -1);

        Record added(AgentLength);
        added.setInt32(0, 7);
        added.setText(4, 255, "[MEMORIA INSUFICIENTE]");
        // One past the whole records is number 3, the cut record itself, so it is overwritten and
        // completed. append() would have gone after it.
        file.write(file.wholeRecordCount() + 1, added);
        const QByteArray bytes = testsupport::readAll(file.path());
        QCOMPARE(bytes.size(), 3 * AgentLength);
        QCOMPARE(bytes.mid(2 * AgentLength, 4), QByteArray("\x07\0\0\0", 4));
        QCOMPARE(file.wholeRecordCount(), qint64(3));
    }

    void writeFarAhead()
    {
        QTemporaryDir dir;
        RecordFile file(dir.filePath("r.dat"), 4);
        Record r(4);
        r.setInt32(0, -1);
        // Record 3 starts at byte 8 when records are 4 bytes long, so the two skipped records are
        // filled with zeros.
        file.write(3, r);
        QCOMPARE(testsupport::readAll(file.path()), QByteArray(8, '\0') + QByteArray(4, '\xff'));
    }

    void errors()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath("Agents.inf");
        QCOMPARE(errorOf([&] { RecordFile f(missing, AgentLength, RecordFile::Open::MustExist); }),
                 err::FileNotFound);
        // A refused open must not leave an empty file behind.
        QVERIFY(!QFile::exists(missing));
        // Opening may create a file but not the folder for it, and the two lacks have separate
        // errors.
        QCOMPARE(errorOf([&] { RecordFile f(dir.filePath("no/Agents.inf"), AgentLength); }),
                 err::PathNotFound);
        QCOMPARE(errorOf([&] { RecordFile f(dir.path(), AgentLength); }), err::PathFileAccessError);
        QCOMPARE(errorOf([&] { RecordFile f(missing, 0); }), err::BadRecordLength);

        // This open creates the file that was missing until now, so the refusals below concern the
        // arguments alone.
        RecordFile file(missing, AgentLength);
        QCOMPARE(errorOf([&] { file.read(0); }), err::BadRecordNumber);
        QCOMPARE(errorOf([&] { file.write(0, Record(AgentLength)); }), err::BadRecordNumber);
        QCOMPARE(errorOf([&] { file.write(1, Record(10)); }), err::BadRecordLength);
        // The refused writes must not have added a single byte's worth of record.
        QCOMPARE(file.recordCount(), qint64(0));

        // the folder went away under the file
        QVERIFY(QDir(dir.path()).mkdir("sistema"));
        // The object outlives its folder here: append() and read() must each notice the loss and
        // not recreate the path.
        RecordFile gone(dir.filePath("sistema/OIEMRUT3.INF"), HistoryLength);
        QVERIFY(QDir(dir.filePath("sistema")).removeRecursively());
        QCOMPARE(errorOf([&] { gone.append(Record(HistoryLength)); }), err::PathNotFound);
        QCOMPARE(errorOf([&] { gone.read(1); }), err::PathNotFound);
    }

    // A FIFO, a device or a folder where the history goes: every operation answers at
    // once with an error, and nothing replaces what stands there.
    void noFileInItsPlace_data()
    {
        QTest::addColumn<testsupport::NotAFile>("kind");
        QTest::addColumn<int>("error");
        QTest::newRow("FIFO") << testsupport::NotAFile::Fifo << err::FileNotFound;
        QTest::newRow("link to /dev/zero") << testsupport::NotAFile::DeviceLink << err::FileNotFound;
        QTest::newRow("folder") << testsupport::NotAFile::Folder << err::PathFileAccessError;
    }
    void noFileInItsPlace()
    {
        QFETCH(testsupport::NotAFile, kind);
        QFETCH(int, error);
        QTemporaryDir dir;
        const QString path = dir.filePath("OIEMRUT3.INF");
        // Made while the path is still free, so the test covers an object opened earlier as well
        // as new opens.
        RecordFile earlier(path, HistoryLength);
        earlier.append(Record(HistoryLength));
        QVERIFY(testsupport::place(kind, path));
        // Opening a FIFO can block until the other end appears, and /dev/zero has no end, so a
        // mistake would hang rather than fail. The object stays in scope for all the calls below.
        const testsupport::Watchdog watch(QStringLiteral("The history"));
        for (auto open : {RecordFile::Open::CreateIfMissing, RecordFile::Open::MustExist})
            QCOMPARE(errorOf([&] { RecordFile f(path, HistoryLength, open); }), error);
        QCOMPARE(errorOf([&] { earlier.recordCount(); }), error);
        QCOMPARE(errorOf([&] { earlier.wholeRecordCount(); }), error);
        QCOMPARE(errorOf([&] { earlier.read(1); }), error);
        QCOMPARE(errorOf([&] { earlier.write(1, Record(HistoryLength)); }), error);
        QCOMPARE(errorOf([&] { earlier.append(Record(HistoryLength)); }), error);
        QVERIFY(testsupport::stillThere(kind, path));
        // QDir::System is needed for FIFOs and devices to be listed. The single entry also shows
        // that no helper file was left.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{"OIEMRUT3.INF"});
    }
};

QTEST_GUILESS_MAIN(tst_record_file)
#include "tst_record_file.moc"
