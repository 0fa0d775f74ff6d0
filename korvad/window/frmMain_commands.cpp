// The commands of Korvad's main window that are not file, picture or print commands:
// the session restart, the wizard of the current kind, the printer set-up, the
// alignment and size dialogs, the teams editor, the calculator, the history listing,
// the help, the run log, the error agent, the about box and the exit; and what a
// reading hands the wizards' drawings.

#include "korvad/Entrada.h"
#include "korvad/korvad_app.h"
#include "korvad/lottery_wizard/Form11.h"
#include "korvad/pool_wizard/Equipos.h"
#include "korvad/pool_wizard/moduloadjunto.h"
#include "korvad/shared_windows.h"
#include "korvad/window/frmMain.h"
#include "participation/window/Alinear.h"
#include "participation/window/Dialog.h"
#include "participation/window/Imprimir.h"
#include "participation/window/Tamano.h"
#include "participation/window/error_trap.h"
#include "participation/window/frmAbout.h"
#include "participation/window/helper_windows.h"
#include "platform/dialogs.h"
#include "platform/print_setup.h"
#include "platform/printer.h"
#include "platform/printer_choice.h"
#include "platform/workstation.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>

namespace korvad {

void frmMain::RS_Click()
{
    datos.relear = true;
    mnuFileNew_Click();
    datos.relear = false;
    // The question cancelled, or a save that did not happen: the slip stays as it is,
    // uncovered, and the wizard keeps the design it has.
    if (!preguntaSigue_)
        return;
    Label7->setText(QString());
    Frame1->show();
    Frame1->raise();
    Frame1->move(0, Frame1->y());
    repaint();
    QCoreApplication::processEvents();
    if (datos.TIPOAS)
        app_.unloadModuloadjunto();
    else
        app_.unloadForm11();
    // A chooser closed without a choice leaves the slip to work on, not covered for
    // good; a choice uncovers it on its own.
    auto uncoverUnchosen = [this] {
        if (Frame1->isVisible() && Frame1->x() == 0 && Label7->text().isEmpty())
            Frame1->hide();
    };
    if (!datos.modifica) {
        mostrarEntrada(app_);
        uncoverUnchosen();
    } else {
        // Answered "No": the chooser comes, and the window stays usable under it.
        Entrada &chooser = app_.entradaForm();
        connect(&chooser, &QDialog::finished, this, uncoverUnchosen);
        chooser.show();
    }
}

void frmMain::mnu_meq_Click()
{
    mostrarEquipos(app_);
}

void frmMain::mnucalc_Click()
{
    participation::mnucalc_Click(outsidePrograms(app_));
}

void frmMain::ListPtr_Click()
{
    participation::Form1 listado(serviciosHistorial(app_), this);
    app_.dialogs().showModal(listado);
}

void frmMain::mnuHelpContents_Click()
{
    participation::mnuHelpContents_Click(outsidePrograms(app_), datos.CDOK);
}

void frmMain::repaintLotteryGrids()
{
    if (app_.isForm11Loaded()) {
        app_.form11Form().aplicaJuego();
        app_.form11Form().PINTALOS();
    }
}

// After a pools file the bet is drawn from the tables it filled, which a hidden pool
// wizard's boxes equal; the wizard's window is not loaded for it, since its load would
// read the basic model over the file just opened.
void frmMain::drawPoolMatchday()
{
    Module1 &m = app_.module1();
    ConfecJornada(casillasDeTablas(m, m.AjustesModuloadjunto, datos.NumeJor), m, pizarrasJornada());
}

void frmMain::mnuModoAutomatico_Click()
{
    participation::trapRetry(
        app_.helpers(),
        QStringLiteral("..¿Cuando? En plena ejecución, al intentar abrir el asistente desde la "
                       "barra de herramientas."),
        [&] {
            if (datos.TIPOAS)
                app_.dialogs().showModal(app_.moduloadjuntoForm());
            else
                app_.dialogs().showModal(app_.form11Form());
        });
}

void frmMain::mnuFilePrintConfig_Click()
{
    try {
        participation::configuraImpresora(app_.printer(), app_.printerChoice(), app_.printSetup());
    } catch (const platform::RuntimeError &) {
        // Cancel, or any failure, ends the command silently.
    }
}

void frmMain::mnuHelpAbout_Click()
{
    participation::trapRetry(
        app_.helpers(),
        QStringLiteral("..¿Cuando? En plena ejecución, al intentar abrir el cuadro de información "
                       "sobre la aplicación."),
        [&] {
            participation::frmAbout w(KorvadApp::profile(), app_.processes(), app_.dialogs(),
                                      app_.workstation().screenSize(), this);
            app_.dialogs().showModal(w);
        });
}

void frmMain::mnuFileExit_Click()
{
    close();
}

void frmMain::mnuTama_Click()
{
    // The logo alone, in the record's measures.
    participation::TamanoDestino d;
    d.Image1 = {Image1, nullptr};
    d.Ancho = {&datos.ancho, nullptr};
    d.Alto = {&datos.alto, nullptr};
    d.Shape3 = &Shape3();
    d.Tipo = &datos.tipo;
    d.modifica = &datos.modifica;
    d.ocultar = &tamanoOcultar_;
    participation::mostrarTamano(d, app_.dialogs(), app_.workstation().screenSize(), this);
}

void frmMain::mnuAling_Click()
{
    participation::mostrarAlinear(*this);
}

void frmMain::MNUERR_Click()
{
    app_.helpers().showResumen();
}

void frmMain::mnutabla_Click()
{
    // Opened from the menu the agent is in its manual mode.
    app_.module1().ErrorRegistrado = false;
    app_.helpers().showListar();
}

} // namespace korvad
