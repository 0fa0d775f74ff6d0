// The queue a program's print set-up chose: kept in that program's settings, taken up
// at the next start while the system offers it, dropped (and said) when it is gone.

#include "platform/errors.h"
#include "platform/print_setup.h"
#include "platform/printer.h"
#include "platform/printer_choice.h"
#include "platform/settings_store.h"
#include "platform/workstation.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace platform;

namespace {

struct Maquina {
    Maquina() : workstation(dir.filePath("ws")), settings(workstation.settingsFolder()) {}
    PrinterChoice eleccion(const QString &programa = QStringLiteral("Brasolin"))
    {
        return PrinterChoice(settings, workstation, programa);
    }
    QTemporaryDir dir;
    Workstation workstation;
    SettingsStore settings;
};

std::unique_ptr<Printer> grabadora(RecordingBackend **rec = nullptr)
{
    auto backend = std::make_unique<RecordingBackend>();
    if (rec)
        *rec = backend.get();
    return std::make_unique<Printer>(std::move(backend));
}

} // namespace

class tst_printer_choice : public QObject {
    Q_OBJECT
private slots:
    // What a start makes of the stored queue and the queues the system offers then.
    void atStart_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("queues");
        QTest::addColumn<QString>("used");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("kept");
        QTest::newRow("nothing chosen")
            << QString() << QStringList{"PDF"} << QString() << QString() << QString();
        QTest::newRow("chosen and installed")
            << "PDF" << QStringList{"Oficina", "PDF"} << "PDF" << QString() << "PDF";
        QTest::newRow("chosen, since removed")
            << "Oficina" << QStringList{"PDF"} << QString() << "Oficina" << QString();
        QTest::newRow("chosen, no queue at all") << "PDF" << QStringList{} << QString() << "PDF" << QString();
        // Queue names are exact: CUPS tells "pdf" from "PDF".
        QTest::newRow("another case") << "pdf" << QStringList{"PDF"} << QString() << "pdf" << QString();
    }
    void atStart()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, queues);
        QFETCH(QString, used);
        QFETCH(QString, said);
        QFETCH(QString, kept);
        Maquina m;
        m.workstation.setPrinterQueuesOverride(queues);
        if (!stored.isEmpty())
            m.settings.saveSetting("Brasolin", "Impresora", "Dispositivo", stored);
        PrinterChoice choice = m.eleccion();
        QCOMPARE(choice.queue(), used);
        QCOMPARE(choice.dropMissing(), said);
        QCOMPARE(choice.stored(), kept);
        // Said once: the next start has nothing to say.
        QCOMPARE(m.eleccion().dropMissing(), QString());

        RecordingBackend *rec = nullptr;
        auto printer = grabadora(&rec);
        choice.apply(*printer);
        QCOMPARE(printer->deviceName(), used.isEmpty() ? QStringLiteral("Recording printer") : used);
    }

    void theSetUpKeepsTheQueue()
    {
        Maquina m;
        m.workstation.setPrinterQueuesOverride(QStringList{"Oficina", "PDF"});
        auto printer = grabadora();
        ScriptedPrintSetup setup;
        PrinterChoice choice = m.eleccion();

        // Cancelled: nothing is kept.
        choice.prepare(*printer);
        QVERIFY(!setup.exec(*printer));
        QCOMPARE(choice.stored(), QString());

        setup.answers.append({true, std::nullopt, std::nullopt, std::nullopt, QStringLiteral("PDF")});
        choice.prepare(*printer);
        QVERIFY(setup.exec(*printer));
        choice.remember(*printer);
        QCOMPARE(printer->deviceName(), "PDF");
        QCOMPARE(m.settings.getSetting("Brasolin", "Impresora", "Dispositivo"), "PDF");
        // Each program keeps its own.
        QCOMPARE(m.eleccion("DalvoraV4").stored(), QString());

        // The next set-up opens on the chosen queue, not the system's default.
        auto otra = grabadora();
        choice.prepare(*otra);
        QCOMPARE(otra->deviceName(), "PDF");
    }

    void aChoiceThatCannotBeKeptRaises()
    {
        Maquina m;
        // A file where the settings folder should be.
        QFile bloqueo(m.settings.folder());
        QVERIFY(QDir().mkpath(QFileInfo(m.settings.folder()).absolutePath()));
        QVERIFY(bloqueo.open(QIODevice::WriteOnly));
        bloqueo.close();
        auto printer = grabadora();
        printer->usePrinter(QStringLiteral("PDF"));
        PrinterChoice choice = m.eleccion();
        try {
            choice.remember(*printer);
            QFAIL("the choice was kept");
        } catch (const RuntimeError &e) {
            QCOMPARE(e.number(), 75);
        }
        QCOMPARE(printer->deviceName(), "PDF");
    }

    void theMessageNamesTheQueue()
    {
        QCOMPARE(PrinterChoice::missingMessage("Oficina"),
                 QString("La impresora Oficina, elegida en la configuración de la impresora, ya no está "
                         "instalada. Se imprimirá en la impresora predeterminada del sistema."));
    }
};

QTEST_MAIN(tst_printer_choice)
#include "tst_printer_choice.moc"
