/*
 * Tests the fixed-size binary record of a print run and the history file made of such records. Two
 * hand-built records go through encode and decode and are compared with byte positions, a stored
 * fixture and random values; then records built from the dialog's values are checked, and last the
 * operations that append, complete and read records on disk. Record numbers start at 1, so record
 * n begins at byte (n - 1) * Slot. The file tests work in temporary folders, because appending and
 * completing change the file.
 */
#include "participation/printing/registro_trabajo.h"
#include "platform/errors.h"
#include "support/test_support.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using participation::DatosTirada;
using participation::HistorialTrabajos;
using participation::PrintBoxes;
using participation::RegistroTrabajo;

namespace {
using testsupport::errorOf;
using testsupport::le16;
using testsupport::le32;
using testsupport::le64;
// The value can be read off fiveRecords(): five slots take 8180 bytes, so a slot is 1636 bytes, of
// which the fields fill the first 834.
constexpr int Slot = RegistroTrabajo::Longitud;

QByteArray blanks(int n)
{
    return QByteArray(n, ' ');
}

// Pads with blanks on the right, as the text fields are stored: Ninguno in 256 bytes is 7 letters
// and 249 blanks. A text longer than size comes back uncut, since a negative count gives an empty
// QByteArray.
QByteArray field(const QByteArray &text, int size)
{
    return text + blanks(size - int(text.size()));
}

// The two runs of the fixture, as the program holds them.
RegistroTrabajo navidad()
{
    RegistroTrabajo r;
    r.Fecha = "17/05/2009";
    r.Hora = "11:58:07";
    r.Fichero = "C:\\Archivos de programa\\Dalvora\\Archivos\\NAVIDAD.LOT";
    r.Desde = 1;
    r.Hasta = 38;
    r.Base = 1;
    r.Tipo = 4;
    r.Imagen = QString::fromUtf8("C:\\Archivos de programa\\Dalvora\\Imágenes\\logo.bmp");
    r.Papel = 9;
    r.Resultado = true;
    r.Prueba = false;
    r.TOTAL = 300;
    r.COSTE = 2;
    return r;
}

// Has both flags the other way round from navidad() and adds an IDENT, so the two records between
// them cover both forms of these fields. 12.5 is exact in binary and needs no tolerance.
RegistroTrabajo correlativa()
{
    RegistroTrabajo r;
    r.Fecha = "03/01/2010";
    r.Hora = "09:05:41";
    r.Fichero = QString::fromUtf8("C:\\LOTERIA\\Niño.LOT");
    r.Desde = 17;
    r.Hasta = 40;
    r.Base = 101;
    r.Tipo = 4;
    r.Imagen = "Ninguno";
    r.Papel = 9;
    r.Resultado = false;
    r.Prueba = true;
    r.TOTAL = 1500;
    r.IDENT = "CORRELATIVA";
    r.COSTE = 12.5;
    return r;
}

// Gives a test its own copy of a fixture, so that writing does not touch the original.
// QFile::copy() takes over the permissions of the source, which may be read-only, so write access
// is set afterwards. The copy goes when dir is destroyed.
QString copyOf(const QTemporaryDir &dir, const QString &fixture)
{
    const QString path = dir.filePath(QFileInfo(fixture).fileName());
    QFile::copy(testsupport::fixture(fixture), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

// A text of cp1252 characters that does not end in a blank.
QString randomText(QRandomGenerator &g, int maxLength)
{
    // The euro sign is byte 0x80 in cp1252 but is missing from Latin-1, so a Latin-1 codec would
    // lose it. The blank is included so that leading and inner blanks are tried too.
    static const QString alphabet = QString::fromUtf8("abcXYZ019 \\:._-ñÑáéíóúüÁÉçº€");
    const int n = int(g.bounded(maxLength + 1));
    QString s;
    for (int i = 0; i < n; ++i)
        s += alphabet[int(g.bounded(int(alphabet.size())))];
    // decode() strips the blanks that pad a field, so a blank at the end of the text could not
    // come back. Cutting may leave an empty text, which is a valid case.
    while (s.endsWith(u' '))
        s.chop(1);
    return s;
}
} // namespace

// The tests share no members: each builds its own records, folder and file, so they can run singly
// or in any order. A function ending in _data supplies the rows for the test of the same name.
class tst_registro_trabajo : public QObject {
    Q_OBJECT
private slots:
    // Every field at its offset, in its encoding; nothing but zeros after byte 834.
    void layout()
    {
        const QByteArray slot = correlativa().encode();
        QCOMPARE(slot.size(), Slot);
        QCOMPARE(slot.mid(0, 15), field("03/01/2010", 15));
        QCOMPARE(slot.mid(15, 15), field("09:05:41", 15));
        QCOMPARE(slot.mid(30, 256), field("C:\\LOTERIA\\Ni\xf1o.LOT", 256));
        QCOMPARE(slot.mid(286, 4), le32(17));
        QCOMPARE(slot.mid(290, 4), le32(40));
        QCOMPARE(slot.mid(294, 4), le32(101));
        QCOMPARE(slot.mid(298, 2), le16(4));
        QCOMPARE(slot.mid(300, 256), field("Ninguno", 256));
        QCOMPARE(slot.mid(556, 2), le16(9));
        // A flag takes two bytes: false is 0000 and true is ffff, the 16-bit form of -1. Writing 1
        // for true would no longer match the bytes of the fixture.
        QCOMPARE(slot.mid(558, 2), QByteArray::fromHex("0000"));
        QCOMPARE(slot.mid(560, 2), QByteArray::fromHex("ffff"));
        QCOMPARE(slot.mid(562, 8), le64(1500));
        QCOMPARE(slot.mid(570, 256), field("CORRELATIVA", 256));
        QCOMPARE(slot.mid(826, 8), le64(12.5));
        QCOMPARE(slot.mid(834), QByteArray(Slot - 834, '\0'));
    }

    // The fixture's slots were written field by field by hand; the codec must read
    // them and write the same bytes.
    void fixtureBytes()
    {
        const QByteArray file = testsupport::readAll(testsupport::fixture("history/historial_dos.INF"));
        QCOMPARE(file.size(), Slot + 834); // the last record ends after its fields
        QCOMPARE(RegistroTrabajo::decode(file.left(Slot)), navidad());
        // This slice has just 834 bytes, so the comparison also needs decode() to accept a slot
        // without its zero tail.
        QCOMPARE(RegistroTrabajo::decode(file.mid(Slot)), correlativa());
        QCOMPARE(navidad().encode(), file.left(Slot));
        QCOMPARE(correlativa().encode().left(834), file.mid(Slot));
    }

    // Each row gives a text, the bytes it must become and the text read back. The path fields are
    // 256 bytes wide but keep at most 255 characters and a closing blank; Fecha keeps 15
    // characters and IDENT its full 256. Longer texts are cut without an error.
    void texts_data()
    {
        QTest::addColumn<int>("which"); // 0 Fichero, 1 Imagen, 2 Fecha, 3 IDENT
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("readBack");
        const QString p300 = QString(300, u'a');
        QTest::newRow("path of 300") << 0 << p300 << (QByteArray(255, 'a') + ' ') << QString(255, u'a');
        QTest::newRow("path of 256") << 1 << QString(256, u'b') << (QByteArray(255, 'b') + ' ')
                                     << QString(255, u'b');
        QTest::newRow("path of 255") << 0 << QString(255, u'c') << (QByteArray(255, 'c') + ' ')
                                     << QString(255, u'c');
        QTest::newRow("date cut to 15") << 2 << QString("17/05/2009 domingo") << QByteArray("17/05/2009 domi")
                                        << QString("17/05/2009 domi");
        QTest::newRow("ident of 256")
            << 3 << QString(256, u'x') << QByteArray(256, 'x') << QString(256, u'x');
        QTest::newRow("code page 1252")
            << 1 << QString::fromUtf8("C:\\Imágenes\\€.bmp") << field("C:\\Im\xe1genes\\\x80.bmp", 256)
            << QString::fromUtf8("C:\\Imágenes\\€.bmp");
        // A character the code page lacks is stored as a question mark, so the loss is permanent
        // and reading cannot restore it.
        QTest::newRow("outside the code page")
            << 1 << QString::fromUtf8("日.bmp") << field("?.bmp", 256) << QString("?.bmp");
        QTest::newRow("empty ident") << 3 << QString() << blanks(256) << QString();
    }
    void texts()
    {
        QFETCH(int, which);
        QFETCH(QString, value);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, readBack);
        RegistroTrabajo r;
        // The number in which indexes this array and the offsets below, so both must keep the
        // order of the rows' numbers: 1 picks Imagen and byte 300.
        QString RegistroTrabajo::*member[] = {&RegistroTrabajo::Fichero, &RegistroTrabajo::Imagen,
                                              &RegistroTrabajo::Fecha, &RegistroTrabajo::IDENT};
        const int offset[] = {30, 300, 0, 570};
        r.*member[which] = value;
        const QByteArray slot = r.encode();
        QCOMPARE(slot.mid(offset[which], bytes.size()), bytes);
        QCOMPARE(RegistroTrabajo::decode(slot).*member[which], readBack);
    }

    // A slot never written (zero bytes) reads as an empty record; a short slot reads
    // its missing bytes as zero.
    void zerosAndShortSlots()
    {
        QCOMPARE(RegistroTrabajo::decode(QByteArray(Slot, '\0')), RegistroTrabajo());
        QCOMPARE(RegistroTrabajo::decode(QByteArray()), RegistroTrabajo());
        const RegistroTrabajo r = correlativa();
        QCOMPARE(RegistroTrabajo::decode(r.encode().left(834)), r);
        // encode() writes ffff for true, but the two bytes at 558 hold 0100 here, the value 1. The
        // slot ends right after them, so the later fields read as zero.
        RegistroTrabajo truthy = RegistroTrabajo::decode(QByteArray(558, '\0') + QByteArray::fromHex("0100"));
        QVERIFY(truthy.Resultado); // any bits set read as true
    }

    // Property: any record whose texts fit their fields comes back unchanged, and
    // its slot is written the same way twice.
    void roundTrip()
    {
        QRandomGenerator g(20091705);
        for (int i = 0; i < 300; ++i) {
            RegistroTrabajo r;
            r.Fecha = randomText(g, 15);
            r.Hora = randomText(g, 15);
            r.Fichero = randomText(g, 255);
            // generate() gives 32 random bits, so the casts yield negative numbers too, and the
            // codec must keep their sign.
            r.Desde = qint32(g.generate());
            r.Hasta = qint32(g.generate());
            r.Base = qint32(g.generate());
            r.Tipo = qint16(g.generate());
            r.Imagen = randomText(g, 255);
            r.Papel = qint16(g.generate());
            r.Resultado = g.bounded(2) != 0;
            r.Prueba = g.bounded(2) != 0;
            r.TOTAL = g.generateDouble() * 1e6;
            r.IDENT = randomText(g, 256);
            r.COSTE = -g.generateDouble();
            const QByteArray slot = r.encode();
            QCOMPARE(slot.size(), Slot);
            const RegistroTrabajo back = RegistroTrabajo::decode(slot);
            QCOMPARE(back, r);
            // Comparing bytes is stricter than comparing numbers: 0.0 and -0.0 are equal as
            // doubles but differ in one bit.
            QCOMPARE(back.encode(), slot);
        }
    }

    void fromRun_data()
    {
        QTest::addColumn<QString>("desde");
        QTest::addColumn<QString>("hasta");
        QTest::addColumn<bool>("selnumpart");
        QTest::addColumn<bool>("prueba");
        QTest::addColumn<int>("wantDesde");
        QTest::addColumn<int>("wantHasta");
        QTest::addColumn<QString>("wantIdent");
        QTest::newRow("sheets") << " 1"
                                << " 38" << false << false << 1 << 38 << QString();
        QTest::newRow("test sheet 7") << " 7"
                                      << " 7" << false << true << 7 << 7 << QString();
        QTest::newRow("by participation") << "17"
                                          << "40" << true << false << 17 << 40 << QString("CORRELATIVA");
        // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Rounding half up would
        // record 3 for the first.
        QTest::newRow("halves to even") << "2.5"
                                        << "3.5" << false << false << 2 << 4 << QString();
        // Text without a number counts as 0 and is not refused, unlike BASE, which fails on such a
        // text in fromRunRefusesBadBase().
        QTest::newRow("not a number") << ""
                                      << "x" << false << false << 0 << 0 << QString();
    }
    void fromRun()
    {
        QFETCH(QString, desde);
        QFETCH(QString, hasta);
        QFETCH(bool, selnumpart);
        QFETCH(bool, prueba);
        QFETCH(int, wantDesde);
        QFETCH(int, wantHasta);
        QFETCH(QString, wantIdent);
        // The dialog's boxes as the run read them.
        PrintBoxes b;
        b.BASE = "101";
        // The boxes not in use hold something else, which must not be recorded.
        b.Desde = selnumpart ? " 5" : desde;
        b.Hasta = selnumpart ? " 10" : hasta;
        b.pi = selnumpart ? desde : "99";
        b.pf = selnumpart ? hasta : "99";
        b.selnumpart = selnumpart;
        // This box gets a text in each row, so the text alone must not make the run a test: Prueba
        // is expected true just where hojaDePrueba() was called.
        b.prueba = desde;
        DatosTirada d;
        d.momento = QDateTime(QDate(2009, 5, 17), QTime(11, 58, 7));
        d.ficheroLOT = "C:\\NAVIDAD.LOT";
        d.FicheroIMG1 = "Ninguno";
        d.valores = participation::readPrintValues(b);
        if (prueba)
            d.valores.hojaDePrueba();
        d.Tipo = 4;
        d.papel = 9;
        d.Total = 300;
        d.Coste = 2;
        const RegistroTrabajo r = participation::registroDeTirada(d);
        QCOMPARE(r.Desde, wantDesde);
        QCOMPARE(r.Hasta, wantHasta);
        QCOMPARE(r.IDENT, wantIdent);
        QCOMPARE(r.Prueba, prueba);
        QCOMPARE(r.Base, 101);
        QCOMPARE(r.Fecha, QString("17/05/2009"));
        QCOMPARE(r.Hora, QString("11:58:07"));
        QCOMPARE(r.Fichero, QString("C:\\NAVIDAD.LOT"));
        QCOMPARE(r.Imagen, QString("Ninguno"));
        QVERIFY(!r.Resultado);
        QCOMPARE(r.Tipo, qint16(4));
        QCOMPARE(r.Papel, qint16(9));
        QCOMPARE(r.TOTAL, 300.0);
        QCOMPARE(r.COSTE, 2.0);
    }

    void fromRunRefusesBadBase()
    {
        PrintBoxes b;
        b.BASE = "uno";
        QCOMPARE(errorOf([&] { participation::readPrintValues(b); }), platform::err::TypeMismatch);
        // This is a number, but above the 32-bit maximum of 2147483647, so the error is Overflow
        // and not TypeMismatch.
        b.BASE = "3000000000";
        QCOMPARE(errorOf([&] { participation::readPrintValues(b); }), platform::err::Overflow);
        b.BASE = "1";
        b.Desde = "3000000000";
        DatosTirada d;
        // readPrintValues() accepts the too large Desde; the range error comes when
        // registroDeTirada() puts it into the record. A caller must therefore expect errors from
        // both steps.
        d.valores = participation::readPrintValues(b);
        QCOMPARE(errorOf([&] { participation::registroDeTirada(d); }), platform::err::Overflow);
    }

    // A workstation's first run: the file is created with a reserved record 1, which
    // the viewer never lists, and the run is record 2; completing it rewrites it in
    // place.
    void firstRunReservesRecordOne()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(HistorialTrabajos::NombreDalvora);
        HistorialTrabajos h(path);
        QCOMPARE(h.cuenta(), 0);
        QVERIFY(h.leeTodos().isEmpty());
        QCOMPARE(h.anade(navidad()), 2);
        QByteArray file = testsupport::readAll(path);
        QCOMPARE(file.size(), 2 * Slot);
        QCOMPARE(file.left(Slot), QByteArray(Slot, '\0'));
        RegistroTrabajo pending = navidad();
        pending.Resultado = false;
        QCOMPARE(h.anade(pending), 3);
        h.completa(3);
        file = testsupport::readAll(path);
        QCOMPARE(file.mid(2 * Slot + 558, 2), QByteArray::fromHex("ffff"));
        const QList<RegistroTrabajo> all = h.leeTodos();
        QCOMPARE(all.size(), 3);
        // leeTodos() does return the reserved record, as an empty one; leaving it out of a list is
        // up to the caller.
        QCOMPARE(all[0], RegistroTrabajo());
        QCOMPARE(all[1], navidad());
        QCOMPARE(all[2], navidad());
        QCOMPARE(h.lee(2), navidad());
    }

    // An empty file (the viewer creates one when it finds none) is reserved the same
    // way: it holds no run to keep.
    void emptyFileReservesRecordOne()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("OIEMRUT3.INF");
        QVERIFY(testsupport::writeAll(path, QByteArray()));
        QCOMPARE(HistorialTrabajos(path).anade(correlativa()), 2);
    }

    // A file written by the old program keeps its record 1 and every byte; the new run
    // goes after the last record, and completing a record changes only its result.
    void existingFileStays()
    {
        QTemporaryDir dir;
        const QString path = copyOf(dir, "history/historial_dos.INF");
        const QByteArray before = testsupport::readAll(path);
        HistorialTrabajos h(path);
        // The last record has 834 of its 1636 bytes and still counts, so a partial slot at the end
        // is a record.
        QCOMPARE(h.cuenta(), 2);
        QCOMPARE(h.leeTodos(), (QList<RegistroTrabajo>{navidad(), correlativa()}));

        h.completa(2);
        QByteArray after = testsupport::readAll(path);
        QByteArray want = before;
        want[Slot + 558] = char(0xff);
        want[Slot + 559] = char(0xff);
        QCOMPARE(after.left(before.size()), want);
        QCOMPARE(after.mid(before.size()), QByteArray(after.size() - before.size(), '\0'));

        QCOMPARE(h.anade(navidad()), 3);
        after = testsupport::readAll(path);
        // The new record starts at 2 * 1636 = 3272 and not at the old end, 1636 + 834 = 2470: the
        // short record is filled up first. Appending at the old end would put the record off its
        // slot.
        QCOMPARE(after.size(), 3 * Slot);
        QCOMPARE(after.mid(2 * Slot), navidad().encode());
    }

    void fiveRecords()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("POIPOP2.INF");
        QByteArray five;
        for (int i = 0; i < 5; ++i)
            five += correlativa().encode();
        QVERIFY(testsupport::writeAll(path, five));
        HistorialTrabajos h(path);
        QCOMPARE(h.anade(correlativa()), 6);
        // 8180 is 5 * 1636, the start of record 6. Its result is still false here, before it is
        // completed.
        QCOMPARE(testsupport::readAll(path).mid(8180 + 558, 2), QByteArray::fromHex("0000"));
        // Korvad records whether the design was changed again at the end of its run.
        h.completa(6, QString("True"));
        const QByteArray file = testsupport::readAll(path);
        QCOMPARE(file.mid(8180 + 558, 2), QByteArray::fromHex("ffff"));
        // The new text is written with its padding, so no letters of the longer CORRELATIVA stay
        // behind it.
        QCOMPARE(file.mid(8180 + 570, 256), field("True", 256));
        QCOMPARE(file.left(8180), five);
        QCOMPARE(h.lee(6).IDENT, QString("True"));
    }

    void failures_data()
    {
        QTest::addColumn<int>("what");
        QTest::addColumn<int>("error");
        QTest::newRow("complete record 0") << 0 << platform::err::BadRecordNumber;
        QTest::newRow("complete past the end") << 1 << platform::err::BadRecordNumber;
        QTest::newRow("read past the end") << 2 << platform::err::BadRecordNumber;
        QTest::newRow("append, folder missing") << 3 << platform::err::PathNotFound;
        QTest::newRow("complete, file missing") << 4 << platform::err::FileNotFound;
    }
    void failures()
    {
        QFETCH(int, what);
        QFETCH(int, error);
        QTemporaryDir dir;
        const QString path = copyOf(dir, "history/historial_dos.INF");
        const QByteArray before = testsupport::readAll(path);
        HistorialTrabajos h(path);
        HistorialTrabajos lost(dir.filePath("no/such/OIEMRUT3.INF"));
        HistorialTrabajos missing(dir.filePath("OIEMRUT3.INF"));
        // The calls are stored, not made, so a row runs just its own one. Their order must match
        // the numbers in the what column.
        const std::function<void()> calls[] = {[&] { h.completa(0); }, [&] { h.completa(3); },
                                               [&] { h.lee(3); }, [&] { lost.anade(navidad()); },
                                               [&] { missing.completa(1); }};
        QCOMPARE(errorOf(calls[what]), error);
        // A refused call must leave the file byte for byte as it was, and completing in a missing
        // file must not create one.
        QCOMPARE(testsupport::readAll(path), before);
        QVERIFY(!QFile::exists(dir.filePath("OIEMRUT3.INF")));
    }
};

// Records and files need no window or font, so a main without a GUI application is enough.
QTEST_GUILESS_MAIN(tst_registro_trabajo)
#include "tst_registro_trabajo.moc"
