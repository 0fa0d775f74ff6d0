// Korvad's menu bar: "&Archivo", "&Edición", "A&ccesorios" and "Ay&uda". The entries
// with a shortcut are window shortcuts as well, so the keys work while a box of the
// slip has the focus. The menu bar takes the top of the window and the client area the
// rest.

#include "korvad/korvad_app.h"
#include "korvad/window/frmMain.h"
#include "participation/window/error_trap.h"
#include "participation/window/helper_windows.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>

namespace korvad {

void frmMain::buildMenus()
{
    createMenuBar();
    participation::SlipMenuCommands shared;
    shared.archivo = [this] { mnuArchivo_Click(); };
    shared.plantilla = [this] { mnuPlantilla_Click(); };
    shared.imprimir = [this] { mnuFilePrint_Click(); };
    shared.plantillaCaption = "&Plantilla";

    mnufile = submenu(MenuBar, "mnufile", "&Archivo");
    // The order and the two separators of the design's "&Archivo".
    RS = menuEntry(mnufile, "RS", "Reiniciar &sesión", [this] { RS_Click(); });
    fillFileMenu(shared);
    mnuEdit = submenu(MenuBar, "mnuEdit", "&Edición");
    fillEditMenu(shared);
    mnuEdit->addSeparator();
    mnu_meq = menuEntry(mnuEdit, "mnu_meq", "&Editar equipos", [this] { mnu_meq_Click(); });

    mnuacce = submenu(MenuBar, "mnuacce", "A&ccesorios");
    mnucalc = menuEntry(mnuacce, "mnucalc", "Abrir la &calculadora del sistema", [this] { mnucalc_Click(); });
    ListPtr = menuEntry(mnuacce, "ListPtr", "&Listar progreso de impresión", [this] { ListPtr_Click(); });

    mnuHelp = submenu(MenuBar, "mnuHelp", "Ay&uda");
    MNUERR = menuEntry(mnuHelp, "MNUERR", "&Lista de la ejecución", [this] { MNUERR_Click(); });
    mnutabla =
        menuEntry(mnuHelp, "mnutabla", "Consultar al Agente de &errores", [this] { mnutabla_Click(); });
    mnuHelp->addSeparator();
    mnuHelpContents =
        menuEntry(mnuHelp, "mnuHelpContents", "&Contenido", [this] { mnuHelpContents_Click(); });
    mnuHelpAbout = menuEntry(mnuHelp, "mnuHelpAbout", "&Acerca de Korvad", [this] { mnuHelpAbout_Click(); });

    placeMenuBar();
}

void frmMain::placeMenuBar()
{
    placeMenuBarAbove(*client_);
}

void frmMain::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    placeMenuBar();
}

} // namespace korvad
