// The services and program folder a participation program object is built on, used
// here by a program of its own so that nothing of DalvoraV4 or Korvad is linked.

#include "participation/program_services.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/processes.h"
#include "platform/regional.h"
#include "platform/settings_store.h"
#include "platform/workstation.h"
#include "support/test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <stdexcept>

namespace {

class Program : public participation::ProgramServices {
public:
    Program(const QString &name, participation::Services s) : ProgramServices(name, s) {}
    // No helper windows here: these tests open none.
    participation::HelperWindows &helpers() override { throw std::logic_error("no helper windows"); }
    const bool &closingProgram() const override { return closing_; }

private:
    bool closing_ = false;
};

struct Fixture {
    QTemporaryDir dir;
    platform::Workstation workstation{dir.filePath("ws")};
    platform::SettingsStore settings{workstation.settingsFolder()};
    platform::Regional regional{workstation.regionalFile()};
    platform::ScriptedDialogs dialogs{"Prueba"};
    platform::FakeProcesses processes;
    participation::Services services() { return {workstation, dialogs, processes, settings, regional}; }
};

} // namespace

class tst_program_services : public QObject {
    Q_OBJECT
private slots:
    void handsOutItsServices()
    {
        Fixture f;
        Program p("Prueba", f.services());
        QCOMPARE(&p.workstation(), &f.workstation);
        QCOMPARE(&p.dialogs(), static_cast<platform::Dialogs *>(&f.dialogs));
        QCOMPARE(&p.processes(), static_cast<platform::Processes *>(&f.processes));
        QCOMPARE(&p.settings(), &f.settings);
        QCOMPARE(&p.regional(), &f.regional);
    }

    // Two programs on one workstation keep a folder each, seeded from their own data.
    void eachProgramItsOwnFolder()
    {
        Fixture f;
        QTemporaryDir seed;
        QVERIFY(testsupport::writeAll(seed.filePath("uno.txt"), "1"));
        Program a("Uno", f.services()), b("Dos", f.services());
        QCOMPARE(a.prepareProgramFolder(seed.path()), f.workstation.root() + "/Uno");
        QCOMPARE(a.programFolder(), f.workstation.root() + "/Uno");
        QCOMPARE(b.programFolder(), f.workstation.root() + "/Dos");
        QCOMPARE(testsupport::readAll(a.programFolder() + "/uno.txt"), QByteArray("1"));
        QVERIFY(!QFileInfo::exists(b.programFolder() + "/uno.txt"));
    }

    // With no folder named, the data the build installed for the program's name.
    void seedsFromTheBuildsData()
    {
        Fixture f;
        Program p("DalvoraV4", f.services());
        QVERIFY(QFileInfo(participation::ProgramServices::dataDirOf("DalvoraV4") + "/Agents.inf").isFile());
        p.prepareProgramFolder();
        QVERIFY(QFileInfo(p.programFolder() + "/Agents.inf").isFile());
    }

    // A folder that cannot be made is error 75, the start-up's grave error.
    void aFolderThatCannotBeMade()
    {
        Fixture f;
        Program p("Prueba", f.services());
        QDir().mkpath(f.workstation.root());
        QVERIFY(testsupport::writeAll(f.workstation.root() + "/Prueba", "a file where the folder goes"));
        QCOMPARE(testsupport::errorOf([&] { p.prepareProgramFolder(); }), 75);
    }
};

QTEST_MAIN(tst_program_services)
#include "tst_program_services.moc"
