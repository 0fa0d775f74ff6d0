// The main window's menu bar and its shortcut bar `Toolbar2` (inside `Picture1`): every
// entry with its caption and key, each connected to the procedure it runs, and the
// small commands that only show a window, switch a bar or close the window.

#include "dalvora/dalvora_app.h"
#include "dalvora/window/frmMain.h"
#include "dalvora/window/shared_windows.h"
#include "dalvora/wizard/Asistente.h"
#include "participation/window/Alinear.h"
#include "participation/window/Tamano.h"
#include "participation/window/error_trap.h"
#include "platform/dialogs.h"
#include "platform/workstation.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <functional>

namespace dalvora {

using namespace participation; // the core DalvoraV4 is written over

namespace {

const char *const KeyProperty = "toolbarKey";

// Runs `run` on one kind of event of the watched object and lets the event go on.
class EventHook : public QObject {
public:
    EventHook(QObject *watched, QEvent::Type type, std::function<void()> run)
        : QObject(watched), type_(type), run_(std::move(run))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == type_)
            run_();
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> run_;
};

// A web address shown as a caption: an "&" in it is a character, not an access key.
QString asCaption(QString address)
{
    return address.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

struct ShortcutButton {
    const char *key;
    const char *caption;
    QStyle::StandardPixmap picture;
};

const ShortcutButton shortcutButtons[] = {
    {"Braso", "Brasolin  ", QStyle::SP_ComputerIcon},
    {"AS", "Asistente  ", QStyle::SP_FileDialogContentsView},
    {"CL", "Borrar imagen 2", QStyle::SP_TrashIcon},
    {"CM", "Convertir en modelo  ", QStyle::SP_FileDialogNewFolder},
    {"IMP", "Imprimir  ", QStyle::SP_DriveHDIcon},
    {"TR", "Trabajos realizados  ", QStyle::SP_FileDialogDetailedView},
    {"MI", "Modelo de inicio  ", QStyle::SP_DirHomeIcon},
    {"AYUD", "Ayuda  ", QStyle::SP_MessageBoxQuestion},
};

} // namespace

void frmMain::buildMenus()
{
    createMenuBar();
    SlipMenuCommands shared;
    shared.archivo = [this] { mnuArchivo_Click(); };
    shared.plantilla = [this] { mnuPlantilla_Click(); };
    shared.imprimir = [this] { mnuFilePrint_Click(); };
    shared.plantillaCaption = "Modelo (o &plantilla)";
    shared.separatorBeforeExit = true;
    shared.separatorBeforeAutomatic = true;

    mnufile = submenu(MenuBar, "mnufile", "&Archivo");
    fillFileMenu(shared);
    mnuEdit = submenu(MenuBar, "mnuEdit", "&Edición");
    fillEditMenu(shared);

    mnuView = submenu(MenuBar, "mnuView", "&Ver");
    mnuViewToolbar = new QAction(QStringLiteral("&Barra de herramientas"), this);
    mnuViewToolbar->setObjectName(QStringLiteral("mnuViewToolbar"));
    mnuViewAccesos = new QAction(QStringLiteral("&Accesos directos"), this);
    mnuViewAccesos->setObjectName(QStringLiteral("mnuViewAccesos"));
    for (QAction *a : {mnuViewToolbar, mnuViewAccesos}) {
        a->setCheckable(true);
        a->setChecked(true);
        mnuView->addAction(a);
    }
    // The menu has already turned the mark over when `triggered` comes.
    connect(mnuViewToolbar, &QAction::triggered, this,
            [this] { tbToolBar->setVisible(mnuViewToolbar->isChecked()); });
    connect(mnuViewAccesos, &QAction::triggered, this,
            [this] { Picture1->setVisible(mnuViewAccesos->isChecked()); });

    mnuacce = submenu(MenuBar, "mnuacce", "A&ccesorios");
    mnucalc = menuEntry(mnuacce, "mnucalc", "Abrir la &calculadora del sistema", [this] { mnucalc_Click(); });
    ListPtr = menuEntry(mnuacce, "ListPtr", "&Listar trabajos realizados", [this] { ListPtr_Click(); });
    mnuacce->addSeparator();
    initio =
        menuEntry(mnuacce, "initio", "Modelo predeterminado para el &inicio", [this] { initio_Click(); });
    aces = menuEntry(mnuacce, "aces", "&Acceder al archivo de inicio",
                     [this] { aces_Click(outsidePrograms(app_)); });

    // Closing the window may still be refused by its save question.
    const auto unloadMain = [this] { mnuFileExit_Click(); };
    inst = submenu(MenuBar, "inst", "&Programas");
    clitra = menuEntry(inst, "clitra", "Instalar PDF &Factory",
                       [this, unloadMain] { clitra_Click(outsidePrograms(app_), unloadMain); });
    reader = menuEntry(inst, "reader", "Instalar Acrobat &Reader 6.0",
                       [this, unloadMain] { reader_Click(outsidePrograms(app_), unloadMain); });
    inst->addSeparator();
    mnuBrasolin =
        menuEntry(inst, "mnuBrasolin", "&Brasolin", [this] { mnuBrasolin_Click(outsidePrograms(app_)); });

    ncd = submenu(MenuBar, "ncd", "&Novedades");
    htmlar = menuEntry(ncd, "htmlar", "", [this] { htmlar_Click(outsidePrograms(app_)); });
    htmlar->setText(asCaption(direccionAcrobat(outsidePrograms(app_))));
    mnuWebFabricante =
        menuEntry(ncd, "mnuWebFabricante", "", [this] { mnuWebFabricante_Click(outsidePrograms(app_)); });
    mnuWebFabricante->setText(asCaption(direccionFabricante(outsidePrograms(app_))));

    mnuHelp = submenu(MenuBar, "mnuHelp", "Ay&uda");
    vp = menuEntry(mnuHelp, "vp", "¿Cómo obtener una &vista preliminar?", [this] { vp_Click(); });
    MNUERR = menuEntry(mnuHelp, "MNUERR", "&Lista de la ejecución", [this] { MNUERR_Click(); });
    mnutabla =
        menuEntry(mnuHelp, "mnutabla", "Consultar al Agente de &errores", [this] { mnutabla_Click(); });
    mnuHelpContents = menuEntry(mnuHelp, "mnuHelpContents", "&Contenido",
                                [this] { mnuHelpContents_Click(outsidePrograms(app_), datos.CDOK); });
    mnuHelp->addSeparator();
    mnuHelpAbout = menuEntry(mnuHelp, "mnuHelpAbout", "&Acerca de DALVORA", [this] { mnuHelpAbout_Click(); });

    // "&Licencia de uso" sits on the bar itself and runs at once.
    Lic = new QAction(QStringLiteral("&Licencia de uso"), this);
    Lic->setObjectName(QStringLiteral("Lic"));
    connect(Lic, &QAction::triggered, this, [this] {
        trapError(app_, QStringLiteral("..¿Cuando? En plena ejecución, al ejecutar una orden del menú."),
                  [this] { Lic_Click(); });
    });
    MenuBar->addAction(Lic);

    // The maker's address under the window's header opens the maker's page.
    Label5->setText(direccionFabricante(outsidePrograms(app_)));
    Label5->setCursor(Qt::PointingHandCursor);
    new EventHook(Label5, QEvent::MouseButtonRelease, [this] { Label5_Click(outsidePrograms(app_)); });

    buildShortcutBar();

    // The two participation pictures open their chooser on a double click.
    for (int i = 0; i < 2; ++i)
        connect(Image1[i], &ImageBox::DblClick, this, [this, i] { Image1_DblClick(i); });

    placeMenuBar();
    new EventHook(this, QEvent::Resize, [this] { placeMenuBar(); });
}

void frmMain::placeMenuBar()
{
    placeMenuBarAbove(*client_);
}

void frmMain::buildShortcutBar()
{
    Toolbar2->setIconSize(QSize(16, 16));
    Toolbar2->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // A small narrow face, so the eight captions fit the width of the window.
    QFont face(QStringLiteral("Arial"));
    face.setPixelSize(11);
    Toolbar2->setFont(face);
    Toolbar2->setMovable(false);
    Toolbar2->layout()->setSpacing(0);
    Toolbar2->setContentsMargins(0, 0, 0, 0);
    Toolbar2Buttons.clear();
    QStyle *style = QApplication::style();
    for (const ShortcutButton &b : shortcutButtons) {
        QAction *a = Toolbar2->addAction(style->standardIcon(b.picture), QString::fromUtf8(b.caption));
        const QString key = QString::fromLatin1(b.key);
        a->setObjectName(QStringLiteral("Toolbar2_") + key);
        a->setProperty(KeyProperty, key);
        Toolbar2Buttons.append(a);
    }
    connect(Toolbar2, &QToolBar::actionTriggered, this, [this](QAction *a) {
        trapError(app_, QStringLiteral("..¿Cuando? En plena ejecución, al ejecutar una orden del menú."),
                  [&] { Toolbar2_ButtonClick(a); });
    });
}

QAction *frmMain::Toolbar2Button(const QString &key) const
{
    for (QAction *a : Toolbar2Buttons)
        if (!key.isEmpty() && a->property(KeyProperty).toString() == key)
            return a;
    return nullptr;
}

void frmMain::Toolbar2_ButtonClick(QAction *Button)
{
    const QString key = Button ? Button->property(KeyProperty).toString() : QString();
    if (key == QStringLiteral("Braso"))
        mnuBrasolin_Click(outsidePrograms(app_));
    else if (key == QStringLiteral("AS"))
        mnuModoAutomatico_Click();
    else if (key == QStringLiteral("CL"))
        BorrarImagen2(*this);
    else if (key == QStringLiteral("CM"))
        mnuPlantilla_Click();
    else if (key == QStringLiteral("IMP"))
        mnuFilePrint_Click();
    else if (key == QStringLiteral("TR"))
        ListPtr_Click();
    else if (key == QStringLiteral("MI"))
        initio_Click();
    else if (key == QStringLiteral("AYUD"))
        mnuHelpContents_Click(outsidePrograms(app_), datos.CDOK);
}

void frmMain::mnucalc_Click()
{
    participation::mnucalc_Click(outsidePrograms(app_));
}

void frmMain::mnuFileExit_Click()
{
    // The closing asks about a changed design and may keep the window open.
    close();
}

void frmMain::mnuTama_Click()
{
    mostrarTamano(*this);
}

void frmMain::mnuAling_Click()
{
    mostrarAlinear(*this);
}

void frmMain::mnuModoAutomatico_Click()
{
    const QString situacion = QStringLiteral(
        "..¿Cuando? En plena ejecución, al intentar abrir el asistente desde la barra de herramientas.");
    // Each step goes on after a failure: a wizard that did not show is still unloaded.
    trapError(app_, situacion, [&] { app_.asistenteForm().Check1->setChecked(true); });
    trapError(app_, situacion, [&] { app_.dialogs().showModal(app_.asistenteForm()); });
    trapError(app_, situacion, [&] { app_.unloadAsistente(); });
}

void frmMain::mnuViewToolbar_Click()
{
    mnuViewToolbar->trigger();
}

void frmMain::mnuViewAccesos_Click()
{
    mnuViewAccesos->trigger();
}

void frmMain::ListPtr_Click()
{
    Form1 w(serviciosHistorial(app_, app_.printer()), this);
    app_.dialogs().showModal(w);
}

void frmMain::initio_Click()
{
    muestraIni(app_.helpers(), iniGlobals(app_), this);
}

void frmMain::vp_Click()
{
    participation::vp_Click(outsidePrograms(app_));
}

void frmMain::MNUERR_Click()
{
    app_.helpers().showResumen();
}

void frmMain::mnutabla_Click()
{
    // Opened by hand: the agent asks for a number instead of taking the last error.
    app_.module1().ErrorRegistrado = false;
    app_.helpers().showListar();
}

void frmMain::mnuHelpAbout_Click()
{
    participation::mnuHelpAbout_Click(outsidePrograms(app_), this);
}

void frmMain::Lic_Click()
{
    participation::Lic_Click(outsidePrograms(app_), app_.printer());
}

TamanoDestino destinoTamano(frmMain &w)
{
    TamanoDestino d;
    d.Image1 = w.Image1;
    d.Ancho = {&w.datos.Ancho, &w.datos.Ancho2};
    d.Alto = {&w.datos.Alto, &w.datos.Alto2};
    d.Shape3 = &w.Shape3;
    d.Tipo = &w.datos.Tipo;
    d.modifica = &w.datos.modifica;
    d.ocultar = &w.TamanoOcultar;
    return d;
}

void mostrarTamano(frmMain &w)
{
    mostrarTamano(destinoTamano(w), w.app().dialogs(), w.app().workstation().screenSize(), &w);
}

void BorrarImagen2(frmMain &w)
{
    w.Image1[1]->setPicture(w.Image4[1]->picture());
    // Removing a picture changes the design: marked, so that closing asks to save it
    // instead of dropping the removal without a word.
    if (w.datos.FicheroIMG2 != QStringLiteral("Ninguno"))
        w.datos.modifica = true;
    w.datos.FicheroIMG2 = QStringLiteral("Ninguno");
}

} // namespace dalvora
