#pragma once
// A window that prints, over fakes: DalvoraV4's program folder on a temporary
// workstation with a 1280 x 1024 screen, scripted dialogs, a recording printer, and a
// stand-in for the main window on screen holding the run's figures (a job of 300 euros
// at 2 a participation, four slips a sheet), which it proposes to the print dialog as
// the print command does. The dialogs reach the program through the one door they
// have, `VentanaImpresion`.

#include "participation/printing/numeracion.h"
#include "participation/window/Imprimir.h"
#include "participation/window/helper_workplace.h"
#include "participation/window/ventana_impresion.h"
#include "platform/printer.h"
#include "platform/printer_backends.h"

#include <QWidget>
#include <QtTest>
#include <memory>

namespace printtest {

struct PrintWindow : helperstest::Workplace {
    PrintWindow() : Workplace(false), program(QStringLiteral("DalvoraV4"), services())
    {
        workstation.setScreenSizeOverride(QSize(1280, 1024));
        program.prepareProgramFolder();
        helpers_ = ownHelpers(program.programFolder());
        program.helperWindows = helpers_.get();
        auto backend = std::make_unique<platform::RecordingBackend>();
        recorder = backend.get();
        program.setPrinter(std::make_unique<platform::Printer>(std::move(backend)));
        main.resize(640, 480);
        main.show();
        if (!QTest::qWaitForWindowExposed(&main))
            QTest::qFail("the window that prints is not on screen", __FILE__, __LINE__);
    }

    participation::HelperWindows &helpers() { return *helpers_; }
    platform::Printer &printer() { return program.printer(); }
    QString programFile(const QString &name) const { return program.programFolder() + "/" + name; }

    // What the dialogs reach of this window, as the main window hands it to each.
    participation::VentanaImpresion ventanaImpresion()
    {
        return {helpers(), [this]() -> platform::Printer & { return printer(); }};
    }

    // The run as the print command proposes it to the dialog; the base box keeps what
    // it holds.
    participation::PrintProposal propuesta()
    {
        participation::PrintProposal p;
        p.leadingZeros = concero;
        p.correlative = corre;
        p.impresora = printer().deviceName();
        p.Total = Total;
        p.Coste = Coste;
        p.Tipo = Tipo;
        p.tirada = tirada;
        return p;
    }

    // Other amounts or layout, and the job they give numbered from 1, as the print
    // command works it out before it opens the dialog.
    void figuras(double total, double coste, int tipo)
    {
        Total = total;
        Coste = coste;
        Tipo = std::int16_t(tipo);
        tirada = participation::numeracion::calculaTirada(Total, Coste, 1, Tipo).tirada;
    }

    // The print dialog, loaded once over the window and kept, DalvoraV4's unless
    // another configuration is handed in the first time.
    participation::Imprimir &ImprimirForm(
        participation::ImprimirConfig configuracion = participation::ImprimirConfig::participaciones())
    {
        if (!imprimir_)
            imprimir_ = new participation::Imprimir(ventanaImpresion(), std::move(configuracion), &main);
        return *imprimir_;
    }
    // ... and proposed the run as the window's figures stand.
    participation::Imprimir &propuesto()
    {
        participation::Imprimir &d = ImprimirForm();
        d.propose(propuesta());
        return d;
    }

    QList<platform::ScriptedDialogs::Question> preguntas(platform::ScriptedDialogs::Kind kind) const
    {
        QList<platform::ScriptedDialogs::Question> r;
        for (const auto &q : dialogs.questions)
            if (q.kind == kind)
                r.append(q);
        return r;
    }

    helperstest::Program program;
    std::unique_ptr<participation::HelperWindows> helpers_;
    platform::RecordingBackend *recorder = nullptr;
    QWidget main; // the main window the dialogs open over

    // The run's figures and numbering choices, as the main window keeps them.
    bool concero = false;
    bool corre = false;
    double Total = 300;
    double Coste = 2;
    std::int16_t Tipo = 4;
    participation::numeracion::Tirada tirada =
        participation::numeracion::calculaTirada(Total, Coste, 1, Tipo).tirada;

private:
    participation::Imprimir *imprimir_ = nullptr; // owned by `main`
};

} // namespace printtest
