// Brasolin under a seeded random user: its stamp window and every window it opens,
// restarted whenever the user closes it. A crash, a sanitizer's report or a hang prints
// the seed and the last events (see tests/support/monkey.h to replay one).

#include "brasolin/Principal.h"
#include "brasolin/modulo_sellador.h"
#include "platform/printer.h"
#include "platform/processes.h"
#include "platform/regional.h"
#include "platform/settings_store.h"
#include "platform/workstation.h"
#include "principal_test_door.h"
#include "support/monkey.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One run of the program on the scratch workstation below `root`, every outside system
// faked: the monkey's dialogs and print set-up, a recording printer, recorded processes.
struct MonkeySession {
    MonkeySession(const QString &root, testsupport::Monkey &monkey)
        : workstation(root), regional(workstation.regionalFile()), settings(workstation.settingsFolder()),
          dialogs("Brasolin", monkey), printSetup(monkey),
          program({workstation, dialogs, processes, regional, settings})
    {
        regional.setDecimalSeparator(",");
        regional.setThousandsSeparator(".");
        program.prepareProgramFolder();
        // The shop's logo, where the shipped settings have it.
        const QString logo = workstation.nativePath("C:\\IMAGENES\\LOGO.BMP");
        QDir().mkpath(QFileInfo(logo).absolutePath());
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        image.save(logo, "BMP");
        brasolin::PrincipalTestDoor door(program.principal());
        door.setPrinter(std::make_unique<platform::Printer>(std::make_unique<platform::RecordingBackend>()));
        door.setPrintSetup(&printSetup);
        dialogs.fileRoot = workstation.root();
        dialogs.saveFolder = root + QStringLiteral("/guardados");
    }

    platform::Workstation workstation;
    platform::Regional regional;
    platform::SettingsStore settings;
    testsupport::MonkeyDialogs dialogs;
    testsupport::MonkeyPrintSetup printSetup;
    platform::FakeProcesses processes;
    brasolin::ModuloSellador program;
};

} // namespace

class tst_brasolin_monkey : public QObject {
    Q_OBJECT
private slots:
    void randomUserOnTheStampWindow()
    {
        testsupport::Monkey monkey(testsupport::MonkeyOptions::fromEnvironment("Brasolin", 5706, 6000));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        while (!monkey.finished()) {
            MonkeySession s(dir.filePath("ws"), monkey);
            monkey.started(QStringLiteral("Brasolin starts"));
            s.program.Main();
            brasolin::Principal &w = s.program.principal();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            while (!monkey.finished() && w.isVisible())
                monkey.act(&w);
        }
        qInfo("monkey %s", qPrintable(monkey.summary()));
    }
};

QTEST_MAIN(tst_brasolin_monkey)
#include "tst_brasolin_monkey.moc"
