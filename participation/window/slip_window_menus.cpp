// The menu bar's shared entries: "&Archivo" and "&Edición" as both windows have them,
// and the way an entry runs its command.

#include "participation/window/slip_window.h"
#include "platform/errors.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <algorithm>

namespace participation {

void SlipWindow::createMenuBar()
{
    // The window is the bar's parent, so Qt deletes the bar together with it.
    MenuBar = new QMenuBar(&slipWindowWidget());
    MenuBar->setObjectName(QStringLiteral("MenuBar"));
    // placeMenuBarAbove reserves a strip as high as this bar's size hint, which only makes sense
    // while the bar is drawn inside the window.
    MenuBar->setNativeMenuBar(false);
}

// Places both widgets by absolute geometry from the window's present size, so it has to run again
// after a resize. With a window of 800 by 600 and a hint of 22, the bar gets 800 by 22 and the
// client starts at y 22 with height 578.
void SlipWindow::placeMenuBarAbove(QWidget &client)
{
    if (!MenuBar)
        return;
    const QWidget &window = slipWindowWidget();
    const int h = MenuBar->sizeHint().height();
    MenuBar->setGeometry(0, 0, window.width(), h);
    // A window lower than the bar gives the client height 0 instead of a negative one.
    client.setGeometry(0, h, window.width(), std::max(0, window.height() - h));
}

QAction *SlipWindow::menuEntry(QMenu *menu, const char *name, const char *caption,
                               std::function<void()> command, QKeySequence shortcut)
{
    QWidget &window = slipWindowWidget();
    auto *a = new QAction(QString::fromUtf8(caption), &window);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(shortcut);
    // The lambda keeps its own copy of the command. Only RuntimeError is caught here: an empty
    // function would throw std::bad_function_call past this handler, so the command must be set.
    QObject::connect(a, &QAction::triggered, &window, [this, command] {
        try {
            command();
        } catch (const platform::RuntimeError &e) {
            reportStep(e, QStringLiteral("..¿Cuando? En plena ejecución, al ejecutar una orden del menú."));
        }
    });
    menu->addAction(a);
    if (!shortcut.isEmpty())
        window.addAction(a);
    return a;
}

QMenu *SlipWindow::submenu(QWidget *owner, const char *name, const char *caption)
{
    auto *m = new QMenu(QString::fromUtf8(caption), owner);
    m->setObjectName(QString::fromLatin1(name));
    // An owner that is not a menu bar is taken for a QMenu without a check, so no other widget may
    // be passed.
    if (auto *bar = qobject_cast<QMenuBar *>(owner))
        bar->addMenu(m);
    else
        static_cast<QMenu *>(owner)->addMenu(m);
    return m;
}

// Needs mnufile to exist already. The commands in the struct are copied into the entries, so
// changing it afterwards has no effect on them.
void SlipWindow::fillFileMenu(const SlipMenuCommands &c)
{
    const auto ctrl = [](Qt::Key k) { return QKeySequence(Qt::CTRL | k); };
    mnuFileNew = menuEntry(
        mnufile, "mnuFileNew", "&Nuevo", [this] { mnuFileNew_Click(); }, ctrl(Qt::Key_N));
    FileOpen = menuEntry(
        mnufile, "FileOpen", "A&brir...", [this] { FileOpen_CLICK(); }, ctrl(Qt::Key_O));
    mnufile->addSeparator();
    // The result of the save is dropped, since nothing here depends on it.
    filesave = menuEntry(
        mnufile, "filesave", "&Guardar", [this] { FileSave_Click(); }, ctrl(Qt::Key_S));
    mnuFileSaveAs = submenu(mnufile, "mnuFileSaveAs", "G&uardar como...");
    mnuArchivo = menuEntry(mnuFileSaveAs, "mnuArchivo", "A&rchivo", c.archivo);
    mnuPlantilla = menuEntry(mnuFileSaveAs, "mnuPlantilla", c.plantillaCaption, c.plantilla);
    mnufile->addSeparator();
    mnuFilePrintConfig = menuEntry(mnufile, "mnuFilePrintConfig", "Configurar &Impresora",
                                   [this] { mnuFilePrintConfig_Click(); });
    mnuFilePrint = menuEntry(mnufile, "mnuFilePrint", "I&mprimir...", c.imprimir, ctrl(Qt::Key_P));
    if (c.separatorBeforeExit)
        mnufile->addSeparator();
    mnuFileExit = menuEntry(mnufile, "mnuFileExit", "&Salir", [this] { mnuFileExit_Click(); });
}

void SlipWindow::fillEditMenu(const SlipMenuCommands &c)
{
    const auto ctrl = [](Qt::Key k) { return QKeySequence(Qt::CTRL | k); };
    // connectSlipEditing must have run before this, because it creates the undo, cut, copy and
    // paste actions; until then these pointers are null.
    mnuEdit->addAction(mnuEditUndo);
    mnuEdit->addSeparator();
    mnuEdit->addAction(mnuCortar);
    mnuEdit->addAction(mnuCopiar);
    mnuEdit->addAction(mnuPegar);
    mnuEdit->addSeparator();
    mnuTama = menuEntry(
        mnuEdit, "mnuTama", "&Tamaño de imagen", [this] { mnuTama_Click(); }, ctrl(Qt::Key_T));
    mnuAling = menuEntry(
        mnuEdit, "mnuAling", "&Alinear objetos", [this] { mnuAling_Click(); }, ctrl(Qt::Key_L));
    if (c.separatorBeforeAutomatic)
        mnuEdit->addSeparator();
    mnuModoAutomatico = menuEntry(
        mnuEdit, "mnuModoAutomatico", "&Modo automático", [this] { mnuModoAutomatico_Click(); },
        ctrl(Qt::Key_W));
}

} // namespace participation
