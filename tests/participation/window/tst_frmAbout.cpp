// The about window: its texts in both programs, its buttons, the system information
// tool, and its showing from the help menu.

#include "helper_fixture.h"
#include "participation/window/frmAbout.h"
#include "participation/window/frmabout_test_door.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace participation;
using helperstest::Fixture;
using Modal = platform::ScriptedDialogs::ModalAction;
namespace vb = platform::vb;

class tst_frmAbout : public QObject {
    Q_OBJECT
private slots:
    void texts_data()
    {
        QTest::addColumn<bool>("korvad");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("description");
        QTest::newRow("DalvoraV4")
            << false << "Acerca de Dalvora"
            << "Versión 4.0"
            << "     Aplicación diseñada específicamente para el desarrollo de  participaciones  de  "
               "lotería.  "
               "Este  programa  posee  un asistente   para   la  creación  de  las  participaciones,  este "
               "asistente  nos  hace  unas  preguntas básicas con  las  que crea íntegramente el modelo. ";
        QTest::newRow("Korvad") << true << "Acerca de Korvad"
                                << "Versión 3.0"
                                << "     Aplicación    diseñada    específicamente   para el desarrollo de "
                                   "participaciones  de  lotería y 1X2. Este programa posee unos asistentes "
                                   "específicos para cada sistema, los cuales nos hacen unas  preguntas  "
                                   "básicas  con  las  que  crean  íntegramente el modelo. ";
    }
    void texts()
    {
        QFETCH(bool, korvad);
        QFETCH(QString, caption);
        QFETCH(QString, version);
        QFETCH(QString, description);
        Fixture f;
        const ProgramProfile profile = korvad ? ProgramProfile::korvad() : ProgramProfile::dalvora();
        frmAbout w(profile, f.processes, f.dialogs, QSize(1024, 768));
        QCOMPARE(w.windowTitle(), caption);
        QCOMPARE(door(w).lblVersion->text(), version);
        QCOMPARE(door(w).lblDescription->text(), description);
        QCOMPARE(door(w).cmdOK->text(), "Aceptar");
        QCOMPARE(door(w).cmdSysInfo->text(), "Info. del &sistema...");
        QVERIFY(door(w).lblWarning->text().contains("derechos de autor"));
        QVERIFY(door(w).lblWarning->text().contains("responsabilidades civiles y penales"));
        QCOMPARE(door(w).lblWarning->parentWidget(), door(w).Frame1);
        for (QLabel *l : {door(w).Label1, door(w).Label2, door(w).Label3, door(w).Label4})
            QVERIFY(!l->text().isEmpty());
        QCOMPARE(w.size(), QSize(478, 305));
        QCOMPARE(w.pos(), QPoint((1024 - 478) / 2, (768 - 305) / 2));
        QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        // Every control lies within the window.
        for (QWidget *c : w.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            QVERIFY2(w.rect().contains(c->geometry()), qPrintable(c->metaObject()->className()));
    }

    void systemInformation_data()
    {
        QTest::addColumn<bool>("korvad");
        QTest::addColumn<bool>("available");
        QTest::newRow("DalvoraV4, tool found") << false << true;
        QTest::newRow("DalvoraV4, no tool") << false << false;
        QTest::newRow("Korvad, no tool") << true << false;
    }
    void systemInformation()
    {
        QFETCH(bool, korvad);
        QFETCH(bool, available);
        Fixture f;
        if (!available)
            f.processes.failingNames.insert("MSINFO32.EXE");
        frmAbout w(korvad ? ProgramProfile::korvad() : ProgramProfile::dalvora(), f.processes, f.dialogs, {});
        door(w).cmdSysInfo->click();
        QCOMPARE(f.processes.starts.size(), 1);
        QCOMPARE(f.processes.starts[0].programPath, frmAboutTestDoor::rutaSysInfo());
        QCOMPARE(f.processes.starts[0].style, platform::WindowStyle::NormalFocus);
        if (available) {
            QVERIFY(f.messages().isEmpty());
            return;
        }
        // A plain box: no icon, only OK, titled with the program's title.
        QCOMPARE(f.messages(), QStringList{(korvad ? "Korvad" : "DALVORA") +
                                           QStringLiteral("|La información del sistema no está disponible en "
                                                          "este momento")});
        QCOMPARE(f.dialogs.questions.last().style, vb::vbOKOnly);
    }

    // The tool is found through the processes service's settings, as SystemProcesses
    // maps the old path.
    void systemInformationThroughTheSettings()
    {
        Fixture f;
        platform::SystemProcesses system(f.workstation, f.settings);
        f.settings.saveSetting(platform::SystemProcesses::settingsApplication(),
                               platform::SystemProcesses::settingsSection(), "MSINFO32.EXE",
                               "/usr/bin/hardinfo -r");
        const platform::Command c = system.resolve(frmAboutTestDoor::rutaSysInfo(), {});
        QCOMPARE(c.program, "/usr/bin/hardinfo");
        QCOMPARE(c.arguments, QStringList{"-r"});
        frmAbout w(ProgramProfile::dalvora(), system, f.dialogs, {});
        f.settings.saveSetting(platform::SystemProcesses::settingsApplication(),
                               platform::SystemProcesses::settingsSection(), "MSINFO32.EXE", "/bin/true");
        door(w).StartSysInfo();
        QVERIFY(f.messages().isEmpty());
        f.settings.saveSetting(platform::SystemProcesses::settingsApplication(),
                               platform::SystemProcesses::settingsSection(), "MSINFO32.EXE", "/no/such/tool");
        door(w).StartSysInfo();
        QCOMPARE(f.messages(),
                 QStringList{"DALVORA|La información del sistema no está disponible en este momento"});
    }

    void shownFromTheHelpMenu()
    {
        Fixture f;
        QWidget owner;
        QWidget *parent = nullptr;
        bool closed = false;
        f.dialogs.answer(Modal([&](QDialog &d) {
            parent = d.parentWidget();
            door(static_cast<frmAbout &>(d)).cmdOK->click();
            closed = !d.isVisible() && d.result() == QDialog::Accepted;
        }));
        mnuHelpAbout_Click(f.outsidePrograms(), &owner);
        QCOMPARE(f.modals(), QStringList{"Acerca de Dalvora"});
        QCOMPARE(parent, &owner);
        QVERIFY(closed);
        QVERIFY(f.messages().isEmpty());
    }

    // SHOTS=<folder> keeps a picture of the window.
    void screenshot()
    {
        const QString folder = qEnvironmentVariable("SHOTS");
        if (folder.isEmpty())
            QSKIP("SHOTS not set");
        Fixture f;
        frmAbout w(ProgramProfile::dalvora(), f.processes, f.dialogs, {});
        w.show();
        QVERIFY(w.grab().save(folder + "/frmAbout.png"));
    }
};

QTEST_MAIN(tst_frmAbout)
#include "tst_frmAbout.moc"
