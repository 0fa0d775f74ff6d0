#pragma once
// Korvad over a temporary workstation with fakes: scripted dialogs, recorded
// processes, the shipped program folder, and a stand-in for the main window that
// holds the record and the cover panel over its slip.

#include "korvad/datos_participacion.h"
#include "korvad/korvad_app.h"
#include "korvad/main_window_access.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/processes.h"
#include "platform/regional.h"
#include "platform/settings_store.h"
#include "platform/units.h"
#include "platform/workstation.h"
#include "support/test_support.h"

#include <QFrame>
#include <QLabel>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

// A main window with nothing but its cover panel `Frame1` and its label `Label7`.
class MainStandIn : public QWidget, public korvad::MainWindowAccess {
public:
    MainStandIn()
    {
        resize(800, 500);
        setWindowTitle(QStringLiteral("Korvad v4.0"));
        Frame1 = new QFrame(this);
        Frame1->setGeometry(0, 0, 800, 500);
        Frame1->setAutoFillBackground(true);
        Label7 = new QLabel(Frame1);
        Label7->setGeometry(300, 230, 200, 30);
    }

    korvad::DatosParticipacion &datosParticipacion() override { return record; }
    void setLabel7Caption(const QString &caption) override { Label7->setText(caption); }
    void uncoverSlip() override
    {
        Frame1->move(int(std::lround(platform::units::cmToPixels(-500))), Frame1->y());
        Frame1->repaint();
    }
    QString slipBoxText(int index) const override
    {
        if (falla13 && index == 13)
            platform::raise(platform::err::FileNotFound);
        return cajas[std::size_t(index)];
    }
    void quitaLogoDelSlip() override { ++logosQuitados; }
    // The open command reads nothing here; the file dialog is never asked.
    void mnuFileOpen_Click() override
    {
        if (fallaApertura)
            platform::raise(platform::err::FileNotFound);
    }
    QString dialogoFileName() const override { return QString(); }
    void preparaDialogo(const QString &, const QString &) override {}

    void Form_Initialize() override { ++formInitialize; }
    void CLEAR_PICTURES() override { llamadas << QStringLiteral("CLEAR_PICTURES"); }
    void MODELOP(const QString &fichero, const QString & = QString()) override
    {
        llamadas << QStringLiteral("MODELOP ") + fichero;
        if (alModelop)
            alModelop(fichero);
    }
    void setLabel2Caption(const QString &caption) override { Label2 = caption; }
    void Image5ComoLogo() override { llamadas << QStringLiteral("Image5ComoLogo"); }
    void ponImagenesJuego(const QString &nombre) override { imagenesJuego = nombre; }

    korvad::DatosParticipacion record = korvad::datosIniciales();
    // What the wizards did to the window.
    int formInitialize = 0;
    QStringList llamadas;
    std::function<void(const QString &)> alModelop;
    QString Label2;
    QString imagenesJuego;
    QFrame *Frame1;
    QLabel *Label7;
    // The texts of the slip's boxes, as the default design has them.
    std::array<QString, participation::kSlipBoxes> cajas{};
    int logosQuitados = 0;
    bool falla13 = false;       // reading box 13 raises error 53
    bool fallaApertura = false; // the open command raises error 53
};

// One run of Korvad on the workstation below `root`. With `desktopRegional` the
// regional settings are left as a fresh workstation has them: seeded from the
// desktop's locale (the environment) when first read.
struct KorvadSession {
    explicit KorvadSession(const QString &root, bool desktopRegional = false)
        : workstation(root), settings(workstation.settingsFolder()), regional(workstation.regionalFile()),
          dialogs("Korvad"), app({workstation, dialogs, processes, settings, regional})
    {
        workstation.setDefaultPrinterOverride(platform::PrinterNames{"PDF", "CUPS-PDF", "cups-pdf:/"});
        workstation.setScreenSizeOverride(QSize(1280, 1024));
        // A workstation that passes the checks: Spanish, room on the disk.
        if (!desktopRegional)
            regional.setLanguageName(QStringLiteral("español (España)"));
        workstation.setDiskSpaceOverride(platform::DiskSpace{2000000000, 4000000000});
        app.prepareProgramFolder(QStringLiteral(SUITE_SOURCE_DIR "/assets/korvad"));
        app.setMainWindow(&main);
    }

    QString programFile(const QString &name) const { return app.programFolder() + "/" + name; }

    platform::Workstation workstation;
    platform::SettingsStore settings;
    platform::Regional regional;
    platform::ScriptedDialogs dialogs;
    platform::FakeProcesses processes;
    MainStandIn main; // before the program object, which goes first
    korvad::KorvadApp app;
};

// What the commands of a session showed the user besides their windows, in order by
// kind: the message boxes' texts, then the file names of the programs started, then
// those of the pages opened.
inline QStringList seenOutside(const KorvadSession &s)
{
    QStringList out;
    for (const auto &q : s.dialogs.questions)
        if (q.kind == platform::ScriptedDialogs::Kind::Message)
            out.append(q.text);
    auto fileName = [](const QString &path) {
        return path.mid(std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) +
                        1);
    };
    for (const auto &start : s.processes.starts)
        out.append(fileName(start.programPath));
    for (const QString &page : s.processes.openedFiles)
        out.append(fileName(page));
    return out;
}

using testsupport::TemporaryRoot;

struct KorvadFixture : TemporaryRoot, KorvadSession {
    KorvadFixture() : KorvadSession(dir.filePath("ws")) {}
};

// A fresh workstation whose regional settings come from the desktop's locale.
struct KorvadDesktopFixture : TemporaryRoot, KorvadSession {
    KorvadDesktopFixture() : KorvadSession(dir.filePath("ws"), true) {}
};
