/*
 * Tests the lookup of a basic model's path in an index of items, where the item after a section
 * marker is the path. The table-driven test hands in-memory bytes to the reader overload of
 * modeloBasicoDe, so only the parsing is at stake. The other test goes through the overload taking
 * a workstation and a folder, first without an index and then with one, so its steps depend on
 * their order.
 */
#include "korvad/files/path_files.h"
#include "platform/errors.h"
#include "platform/text_file.h"
#include "platform/workstation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using korvad::modeloBasicoDe;

class tst_path_files : public QObject {
    Q_OBJECT
private slots:
    void sections_data()
    {
        QTest::addColumn<QByteArray>("indice");
        QTest::addColumn<QString>("seccion");
        QTest::addColumn<bool>("hallado");
        QTest::addColumn<QString>("ruta");
        const QString loto = korvad::SeccionLoteria;
        const QString quin = korvad::SeccionQuinielas;
        QTest::newRow("empty") << QByteArray() << loto << false << QString();
        QTest::newRow("only the pools section")
            << QByteArray("[QUIN-COND]\r\nModelos\\Basico.QBS\r\n") << loto << false << QString();
        // The wanted section comes second here, so the search has to pass over [LOTO] and its
        // path.
        QTest::newRow("the pools section read by the pool wizard")
            << QByteArray("[LOTO]\r\nModelos\\Basico.LBS\r\n[QUIN-COND]\r\nModelos\\Basico.QBS\r\n") << quin
            << true << "Modelos\\Basico.QBS";
        QTest::newRow("lower case is another item")
            << QByteArray("[loto]\r\nModelos\\Basico.LBS\r\n") << loto << false << QString();
        QTest::newRow("path on the next line")
            << QByteArray("[QUIN-COND]\r\nModelos\\Basico.QBS\r\n[LOTO]\r\nModelos\\Basico.LBS\r\n") << loto
            << true << "Modelos\\Basico.LBS";
        QTest::newRow("comma, then the path on the same line")
            << QByteArray("[LOTO],Modelos\\Basico.LBS\r\n") << loto << true << "Modelos\\Basico.LBS";
        // There is no line end either: the end of the data closes the last item.
        QTest::newRow("blanks before the path are skipped")
            << QByteArray("[LOTO],   Modelos\\Basico.LBS") << loto << true << "Modelos\\Basico.LBS";
        // Inside quotes the comma belongs to the item, so this line holds two items, not three.
        QTest::newRow("quoted path holding a comma")
            << QByteArray("\"[LOTO]\",\"Modelos\\Básico, loterías.LBS\"\r\n") << loto << true
            << QStringLiteral("Modelos\\Básico, loterías.LBS");
        // With no item after the marker the result is no value, not an empty path.
        QTest::newRow("the section is the last item")
            << QByteArray("[QUIN-COND]\r\nModelos\\Basico.QBS\r\n[LOTO]\r\n") << loto << false << QString();
        // The item after the match is taken as it stands, even when it looks like a marker.
        QTest::newRow("the path item names the section")
            << QByteArray("[LOTO]\r\n[LOTO]\r\n") << loto << true << "[LOTO]";
    }
    void sections()
    {
        QFETCH(QByteArray, indice);
        QFETCH(QString, seccion);
        QFETCH(bool, hallado);
        // The index is code page 1252, as the Windows programs wrote it.
        QByteArray bytes;
        // Each character is cut to one byte: "á" (U+00E1) becomes E1, its code in page 1252. This
        // works up to U+00FF except 80 to 9F; a "€" (U+20AC) in a row would wrongly become AC.
        for (const QChar c : QString::fromUtf8(indice))
            bytes.append(char(c.unicode()));
        auto lector = platform::TextFileReader::fromBytes(bytes);
        const auto ruta = modeloBasicoDe(lector, seccion);
        // A mismatch returns here, so the path below is dereferenced only when there is one.
        QCOMPARE(ruta.has_value(), hallado);
        if (hallado)
            QTEST(*ruta, "ruta");
    }

    // The index is looked for in the program folder whatever the case of its name,
    // and a missing one is the reader's error 53.
    void programFolderIndex()
    {
        QTemporaryDir raiz;
        platform::Workstation ws(raiz.path());
        const QString carpeta = raiz.path() + "/Korvad";
        QVERIFY(QDir().mkpath(carpeta));
        try {
            modeloBasicoDe(ws, carpeta, korvad::SeccionLoteria);
            QFAIL("a missing index must raise");
        } catch (const platform::RuntimeError &e) {
            QCOMPARE(e.number(), 53);
        }
        QFile f(carpeta + "/pathfiles.DAT");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[LOTO]\r\nmodelos\\Basico.LBS\r\n");
        // Closing flushes the text to disk before the lookup opens the file.
        f.close();
        QCOMPARE(modeloBasicoDe(ws, carpeta, korvad::SeccionLoteria), QStringLiteral("modelos\\Basico.LBS"));
        // The path is joined with a backslash whether or not the model exists; here it was never
        // created.
        QCOMPARE(korvad::rutaModeloBasico(carpeta, "modelos\\Basico.LBS"), carpeta + "\\modelos\\Basico.LBS");
    }
};

QTEST_MAIN(tst_path_files)
#include "tst_path_files.moc"
