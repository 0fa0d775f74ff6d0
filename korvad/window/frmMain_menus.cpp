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
    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName(QStringLiteral("MenuBar"));
    MenuBar->setNativeMenuBar(false);

    // A menu entry that runs `command`; a run-time error the command does not trap
    // itself goes to the error agent instead of ending the program.
    auto entry = [this](QMenu *menu, const char *name, const char *caption, std::function<void()> command,
                        QKeySequence shortcut = {}) {
        auto *a = new QAction(QString::fromUtf8(caption), this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(shortcut);
        connect(a, &QAction::triggered, this, [this, command] {
            dalvora::trapError(
                app_.helpers(),
                QStringLiteral("..¿Cuando? En plena ejecución, al ejecutar una orden del menú."), command);
        });
        menu->addAction(a);
        if (!shortcut.isEmpty())
            addAction(a);
        return a;
    };
    // An entry whose command another part of the program connects.
    auto hooked = [this](std::function<void()> frmMain::*hook) {
        return [this, hook] {
            if (this->*hook)
                (this->*hook)();
        };
    };
    auto submenu = [](QWidget *owner, const char *name, const char *caption) {
        auto *m = new QMenu(QString::fromUtf8(caption), owner);
        m->setObjectName(QString::fromLatin1(name));
        if (auto *bar = qobject_cast<QMenuBar *>(owner))
            bar->addMenu(m);
        else
            static_cast<QMenu *>(owner)->addMenu(m);
        return m;
    };
    const auto ctrl = [](Qt::Key k) { return QKeySequence(Qt::CTRL | k); };

    mnufile = submenu(MenuBar, "mnufile", "&Archivo");
    // The order and the two separators of the design's "&Archivo".
    RS = entry(mnufile, "RS", "Reiniciar &sesión", [this] { RS_Click(); });
    mnuFileNew = entry(
        mnufile, "mnuFileNew", "&Nuevo", [this] { mnuFileNew_Click(); }, ctrl(Qt::Key_N));
    FileOpen = entry(
        mnufile, "FileOpen", "A&brir...", [this] { FileOpen_CLICK(); }, ctrl(Qt::Key_O));
    mnufile->addSeparator();
    filesave = entry(
        mnufile, "filesave", "&Guardar", [this] { FileSave_Click(); }, ctrl(Qt::Key_S));
    mnuFileSaveAs = submenu(mnufile, "mnuFileSaveAs", "G&uardar como...");
    mnuArchivo = entry(mnuFileSaveAs, "mnuArchivo", "A&rchivo", [this] { mnuArchivo_Click(); });
    mnuPlantilla = entry(mnuFileSaveAs, "mnuPlantilla", "&Plantilla", [this] { mnuPlantilla_Click(); });
    mnufile->addSeparator();
    mnuFilePrintConfig =
        entry(mnufile, "mnuFilePrintConfig", "Configurar &Impresora", [this] { mnuFilePrintConfig_Click(); });
    mnuFilePrint =
        entry(mnufile, "mnuFilePrint", "I&mprimir...", hooked(&frmMain::alImprimir), ctrl(Qt::Key_P));
    mnuFileExit = entry(mnufile, "mnuFileExit", "&Salir", [this] { mnuFileExit_Click(); });

    mnuEdit = submenu(MenuBar, "mnuEdit", "&Edición");
    mnuEdit->addAction(mnuEditUndo);
    mnuEdit->addSeparator();
    mnuEdit->addAction(mnuCortar);
    mnuEdit->addAction(mnuCopiar);
    mnuEdit->addAction(mnuPegar);
    mnuEdit->addSeparator();
    mnuTama = entry(
        mnuEdit, "mnuTama", "&Tamaño de imagen", [this] { mnuTama_Click(); }, ctrl(Qt::Key_T));
    mnuAling = entry(
        mnuEdit, "mnuAling", "&Alinear objetos", [this] { mnuAling_Click(); }, ctrl(Qt::Key_L));
    mnuModoAutomatico = entry(
        mnuEdit, "mnuModoAutomatico", "&Modo automático", [this] { mnuModoAutomatico_Click(); },
        ctrl(Qt::Key_W));
    mnuEdit->addSeparator();
    mnu_meq = entry(mnuEdit, "mnu_meq", "&Editar equipos", hooked(&frmMain::alEquipos));

    mnuacce = submenu(MenuBar, "mnuacce", "A&ccesorios");
    mnucalc = entry(mnuacce, "mnucalc", "Abrir la &calculadora del sistema", hooked(&frmMain::alCalculadora));
    ListPtr = entry(mnuacce, "ListPtr", "&Listar progreso de impresión", hooked(&frmMain::alListarTrabajos));

    mnuHelp = submenu(MenuBar, "mnuHelp", "Ay&uda");
    MNUERR = entry(mnuHelp, "MNUERR", "&Lista de la ejecución", [this] { MNUERR_Click(); });
    mnutabla = entry(mnuHelp, "mnutabla", "Consultar al Agente de &errores", [this] { mnutabla_Click(); });
    mnuHelp->addSeparator();
    mnuHelpContents = entry(mnuHelp, "mnuHelpContents", "&Contenido", hooked(&frmMain::alAyuda));
    mnuHelpAbout = entry(mnuHelp, "mnuHelpAbout", "&Acerca de Korvad", [this] { mnuHelpAbout_Click(); });

    placeMenuBar();
}

void frmMain::placeMenuBar()
{
    if (!MenuBar)
        return;
    const int h = MenuBar->sizeHint().height();
    MenuBar->setGeometry(0, 0, width(), h);
    client_->setGeometry(0, h, width(), std::max(0, height() - h));
}

void frmMain::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    placeMenuBar();
}

} // namespace korvad
