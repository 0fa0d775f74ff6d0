// Brasolin on a full disk: saving the stamp settings, by its button or on leaving,
// says so and leaves the earlier parametros.dat as it was. The disk is a file-size
// limit, or a small tmpfs with less room than the file needs (it takes part of it).

#include "brasolin_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <optional>

using brasolin::Principal;

// Each row places a good settings file, changes a field, starves the disk around a single click,
// and then compares the message, the folder and the window with what was there before.
class tst_brasolin_full_disk : public QObject {
    Q_OBJECT
private slots:
    void saveOnFullDiskKeepsTheEarlierFile_data()
    {
        // An index into the window's `boton` array; `closes` is whether that button must still
        // shut the window after the failed save.
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("smallDisk");
        QTest::newRow("Salir") << 1 << true << false;
        QTest::newRow("Guardar ahora") << 4 << false << false;
        QTest::newRow("Salir, small disk") << 1 << true << true;
        QTest::newRow("Guardar ahora, small disk") << 4 << false << true;
    }
    void saveOnFullDiskKeepsTheEarlierFile()
    {
        QFETCH(int, button);
        QFETCH(bool, closes);
        QFETCH(bool, smallDisk);
        // Declared before the fixture so that it is destroyed after it, locals going in reverse
        // order.
        std::unique_ptr<testsupport::SmallDisk> disk;
        if (smallDisk) {
            if (!testsupport::SmallDisk::unavailable().isEmpty())
                QSKIP(qPrintable(testsupport::SmallDisk::unavailable()));
            disk = std::make_unique<testsupport::SmallDisk>();
            QVERIFY(disk->isValid());
        }
        BrasolinFixture f(",");
        // Saved on leaving ("1" near the end).
        f.placeFixture("coma.dat");
        // Read before the window is used: these bytes are the reference for the final comparison
        // and their size sets the room left on the small disk.
        const QByteArray earlier = testsupport::readAll(f.parametros());
        Principal &w = f.window();
        brasolin::PrincipalTestDoor d(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        d.Alto->selectAll();
        QTest::keyClicks(d.Alto, "45");
        {
            // Lives only in this inner block, so a size limit is lifted again before the checks
            // below run.
            std::optional<testsupport::FileSizeLimit> full;
            if (disk)
                QVERIFY(disk->leaveFree(earlier.size() / 2));
            else
                full.emplace(100);
            QTest::mouseClick(d.boton[button], Qt::LeftButton);
        }
        QVERIFY(!f.messages().isEmpty());
        const QString message = f.messages().last();
        QVERIFY2(
            message.startsWith("Atención: no se han podido guardar los parámetros; se conserva el archivo "
                               "anterior. Error: ["),
            qPrintable(message));
        // Error 75 is accepted only for the size limit; on the small disk it has to be 61.
        QVERIFY2(message.contains("Error: [61]Disco lleno") ||
                     (!disk && message.contains("Error: [75]Error de acceso a la ruta o el archivo")),
                 qPrintable(message));
        QCOMPARE(f.dialogs.questions.last().title, "Agente de errores");
        QCOMPARE(testsupport::readAll(f.parametros()), earlier);
        // The filter matches part of a name, so a leftover such as parametros.dat.tmp would
        // lengthen the list and fail here.
        QCOMPARE(testsupport::filesIn(QFileInfo(f.parametros()).absolutePath()).filter("parametros"),
                 QStringList{"parametros.dat"});
        QCOMPARE(w.isVisible(), !closes);
    }
};

QTEST_MAIN(tst_brasolin_full_disk)
#include "tst_brasolin_full_disk.moc"
