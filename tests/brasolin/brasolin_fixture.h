#pragma once
// A Brasolin program over a temporary workstation, scripted dialogs and fake processes,
// with the user's decimal separator chosen by the test.

#include "brasolin/Principal.h"
#include "brasolin/modulo_sellador.h"
#include "cpag_test_door.h"
#include "platform/dialogs.h"
#include "platform/processes.h"
#include "platform/regional.h"
#include "platform/settings_store.h"
#include "platform/workstation.h"
#include "principal_test_door.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <utility>

struct BrasolinFixture {
    // A fresh install holds the settings file we ship; `Seed::None` takes it away, as a
    // shop that deleted it would.
    enum class Seed { Shipped, None };

    explicit BrasolinFixture(const QString &decimal = QStringLiteral(","), Seed seed = Seed::Shipped)
        : workstation(dir.filePath("ws")), regional(workstation.regionalFile()),
          settings(workstation.settingsFolder()), dialogs("Brasolin"),
          program({workstation, dialogs, processes, regional, settings})
    {
        regional.setDecimalSeparator(decimal);
        regional.setThousandsSeparator(decimal == QLatin1String(",") ? "." : ",");
        program.prepareProgramFolder();
        if (seed == Seed::None)
            QFile::remove(parametros());
        // The shop's logo, where the settings files of the fixtures have it.
        const QString logo = workstation.nativePath(Logo);
        QDir().mkpath(QFileInfo(logo).absolutePath());
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        image.save(logo, "BMP");
    }
    static constexpr const char *Logo = "C:\\IMAGENES\\LOGO.BMP";
    void removeLogo() const { QFile::remove(workstation.nativePath(Logo)); }
    explicit BrasolinFixture(Seed seed) : BrasolinFixture(QStringLiteral(","), seed) {}

    QString parametros() const { return program.programFolder() + "/parametros.dat"; }

    // Puts a settings file in the program folder before the window loads.
    void placeParametros(const QByteArray &bytes) const { testsupport::writeAll(parametros(), bytes); }
    void placeFixture(const QString &name) const
    {
        placeParametros(testsupport::readAll(testsupport::fixture("brasolin/" + name)));
    }

    // The window, put on screen the first time it is asked for, as the program shows it;
    // a test may hide or close it afterwards.
    brasolin::Principal &window()
    {
        brasolin::Principal &w = program.principal();
        if (!shown_) {
            shown_ = true;
            w.show();
            if (!QTest::qWaitForWindowExposed(&w))
                QTest::qFail("the window is not on screen", __FILE__, __LINE__);
        }
        return w;
    }

    // The shown window's test door: what it keeps to itself, for the test to drive and read.
    brasolin::PrincipalTestDoor door() { return brasolin::PrincipalTestDoor(window()); }

    // The page set-up opened from the window's button, its margins and offsets (mm)
    // typed in and accepted, as the user sets them.
    void configurarPagina(double izq, double sup, double inter, double ofx, double ofy)
    {
        brasolin::PrincipalTestDoor w = door();
        dialogs.answer(platform::ScriptedDialogs::ModalAction([=](QDialog &d) {
            auto *page = qobject_cast<brasolin::cpag *>(&d);
            QVERIFY(page);
            QVERIFY2(QTest::qWaitForWindowExposed(page), "the page setup is not on screen");
            brasolin::cpagTestDoor c(*page);
            const std::pair<QLineEdit *, double> boxes[] = {
                {c.Text1[1], izq}, {c.Text1[2], sup}, {c.Text1[0], inter}, {c.OfX, ofx}, {c.OfY, ofy}};
            for (auto [box, mm] : boxes) {
                box->selectAll();
                QTest::keyClicks(box, QString::number(mm));
            }
            c.boton[1]->click();
            QCOMPARE(page->result(), int(QDialog::Accepted));
        }));
        w.boton[5]->click();
    }

    // The texts of the message boxes asked so far.
    QStringList messages() const { return testsupport::messageTexts(dialogs); }

    QTemporaryDir dir;
    platform::Workstation workstation;
    platform::Regional regional;
    platform::SettingsStore settings;
    platform::ScriptedDialogs dialogs;
    platform::FakeProcesses processes;
    brasolin::ModuloSellador program;

private:
    bool shown_ = false;
};
