// Korvad's menu bar used as a person would: its menus and entries, every entry
// reaching its command, the shortcuts while a box has the focus, the session restart
// and its save question, the error agent opened by hand, the logo's size dialog, the
// printer set-up on the program's printer, the edit commands on the current box, the
// box editor's font lists, the about box and the exit.

#include "frmMain_test_door.h"
#include "hacer_test_door.h"
#include "korvad/Entrada.h"
#include "korvad/hacer.h"
#include "korvad/lottery_wizard/Form11.h"
#include "korvad/window/frmMain.h"
#include "korvad_fixture.h"
#include "main_window_roads.h"
#include "participation/window/Dialog.h"
#include "participation/window/LISTAR.h"
#include "participation/window/Tamano.h"
#include "participation/window/dialog_test_door.h"
#include "participation/window/editar.h"
#include "participation/window/helper_windows.h"
#include "participation/window/listar_test_door.h"
#include "participation/window/resumen.h"
#include "participation/window/tamano_test_door.h"
#include "platform/print_setup.h"
#include "platform/printer.h"
#include "platform/printer_backends.h"
#include "support/captions_fit.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

namespace {

using Kind = platform::ScriptedDialogs::Kind;

korvad::frmMain &shown(KorvadFixture &f)
{
    korvad::frmMain &w = f.app.frmMainForm();
    w.showNormal();
    w.resize(1000, 700);
    [&] { QVERIFY(QTest::qWaitForWindowExposed(&w)); }();
    return w;
}

QStringList modalTitles(const platform::ScriptedDialogs &d)
{
    QStringList out;
    for (const auto &q : d.questions)
        if (q.kind == Kind::Modal)
            out.append(q.title);
    return out;
}

// The file dialogs asked for, in order.
// The print command's refusal of a design without participations.
const QString kSinParticipaciones = QStringLiteral("¡Con el importe jugado no puede hacer participaciones!");

QList<int> fileDialogs(const platform::ScriptedDialogs &d)
{
    QList<int> out;
    for (const auto &q : d.questions)
        if (q.kind == Kind::Open || q.kind == Kind::Save)
            out.append(int(q.kind));
    return out;
}

QStringList captions(const QMenu *menu)
{
    QStringList out;
    for (const QAction *a : menu->actions())
        if (!a->isSeparator())
            out.append(a->text());
    return out;
}

// Walks down the open `menu` with the arrow key to `entry` and presses Enter on it.
void pressEntry(QMenu *menu, QAction *entry)
{
    for (int i = 0; i < 2 * menu->actions().size() && menu->activeAction() != entry; ++i)
        QTest::keyClick(menu, Qt::Key_Down);
    QCOMPARE(menu->activeAction(), entry);
    QTest::keyClick(menu, Qt::Key_Return);
}

// Opens `menu` from the bar and chooses `entry` with the keys, as a user who keeps to the
// keyboard does: down to it, and Enter (a submenu's entry through its submenu). Qt 6.8's
// menus take a click only after real mouse moves over them, which the offscreen desktop
// of the tests does not give; the keys take the same road to the entry's command.
void choose(korvad::frmMain &w, QMenu *menu, QAction *entry)
{
    door(w).MenuBar->setActiveAction(menu->menuAction());
    QTRY_VERIFY(menu->isVisible());
    if (!menu->actions().contains(entry)) {
        for (QAction *a : menu->actions())
            if (a->menu() && a->menu()->actions().contains(entry)) {
                pressEntry(menu, a);
                QTRY_VERIFY(a->menu()->isVisible());
                pressEntry(a->menu(), entry);
                return;
            }
        QFAIL("the entry is in no submenu of the menu");
    }
    pressEntry(menu, entry);
}

void ask(platform::ScriptedDialogs &d, QPushButton *const participation::DialogTestDoor::*button)
{
    d.answer(platform::ScriptedDialogs::ModalAction([button](QDialog &w) {
        QTest::mouseClick(door(static_cast<participation::Dialog &>(w)).*button, Qt::LeftButton);
    }));
}

} // namespace

class tst_korvad_menus : public QObject {
    Q_OBJECT
private slots:
    void menusAndTheirEntries_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("Archivo") << "mnufile"
                                 << "&Archivo" << QStringList{"Reiniciar &sesión", "&Nuevo",
                                                              "A&brir...",         "&Guardar",
                                                              "G&uardar como...",  "Configurar &Impresora",
                                                              "I&mprimir...",      "&Salir"};
        QTest::newRow("Guardar como") << "mnuFileSaveAs"
                                      << "G&uardar como..." << QStringList{"A&rchivo", "&Plantilla"};
        QTest::newRow("Edición") << "mnuEdit"
                                 << "&Edición" << QStringList{"&Deshacer",           "C&ortar sin formato",
                                                              "&Copiar sin formato", "&Pegar",
                                                              "&Tamaño de imagen",   "&Alinear objetos",
                                                              "&Modo automático",    "&Editar equipos"};
        QTest::newRow("Accesorios") << "mnuacce"
                                    << "A&ccesorios"
                                    << QStringList{"Abrir la &calculadora del sistema",
                                                   "&Listar progreso de impresión"};
        QTest::newRow("Ayuda") << "mnuHelp"
                               << "Ay&uda"
                               << QStringList{"&Lista de la ejecución", "Consultar al Agente de &errores",
                                              "&Contenido", "&Acerca de Korvad"};
    }
    void menusAndTheirEntries()
    {
        QFETCH(QString, menu);
        QFETCH(QString, title);
        QFETCH(QStringList, entries);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        auto *m = w.findChild<QMenu *>(menu);
        QVERIFY(m);
        QCOMPARE(m->title(), title);
        QCOMPARE(captions(m), entries);
        // The bar above the slip, the slip where it was designed below it.
        QCOMPARE(door(w).clientArea()->y(), door(w).MenuBar->height());
    }

    // "&Archivo" with its separators where the design has them: after "A&brir..." and
    // after "G&uardar como...".
    void archivoSeparators()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        QStringList seen;
        for (const QAction *a : door(w).mnufile->actions())
            seen.append(a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(seen,
                 (QStringList{"Reiniciar &sesión", "&Nuevo", "A&brir...", "-", "&Guardar", "G&uardar como...",
                              "-", "Configurar &Impresora", "I&mprimir...", "&Salir"}));
    }

    // "Configurar &Impresora" shows Qt's printer dialog as the set-up it is: its title
    // and its accepting button say so; cancelled, the printer stays as it was.
    void printerSetUpSaysSo()
    {
        KorvadFixture f;
        f.app.setPrinter(std::make_unique<platform::Printer>(std::make_unique<platform::RecordingBackend>()));
        korvad::frmMain &w = shown(f);
        QString title;
        QStringList buttons;
        bool seen = false;
        // Looks for the set-up every 50 ms while this test runs; the timer goes with it.
        QTimer look;
        look.setInterval(50);
        connect(&look, &QTimer::timeout, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal == &w || seen)
                return;
            seen = true;
            look.stop();
            QTest::qWait(100);
            title = modal->windowTitle();
            for (const QPushButton *b : modal->findChildren<QPushButton *>())
                if (b->isVisible())
                    buttons.append(b->text());
            testsupport::grabForLooking(*modal, QStringLiteral("korvad_configurar_impresora"));
            static_cast<QDialog *>(modal)->reject();
        });
        look.start();
        const int paper = f.app.printer().paperSize();
        choose(w, door(w).mnufile, door(w).mnuFilePrintConfig);
        QTRY_VERIFY(seen);
        QCOMPARE(title, QStringLiteral("Configurar impresión"));
        QVERIFY2(buttons.contains(QStringLiteral("Aceptar")), qPrintable(buttons.join(" | ")));
        QVERIFY2(!buttons.contains(QStringLiteral("Im&primir")) &&
                     !buttons.contains(QStringLiteral("&Print")),
                 qPrintable(buttons.join(" | ")));
        QCOMPARE(f.app.printer().paperSize(), paper);
    }

    // Each entry, chosen with the mouse, runs its command: on the fresh window the print
    // command refuses a design without participations, the calculator starts, the teams
    // editor and the history listing open and the help page is opened.
    void everyEntryReachesItsCommand_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("seen"); // besides the windows: a message, a program or a page
        QTest::addColumn<QString>("modal");
        QTest::addColumn<int>("file"); // the file dialog it opens, -1 none
        const QString none;
        const QString lottery =
            QStringLiteral("Asistente para crear participaciones de La Primitiva y Bono Loto");
        const int noFile = -1, open = int(Kind::Open), save = int(Kind::Save);
        QTest::newRow("Reiniciar sesión")
            << "RS" << none << "Bienvenido a Korvad, ¿Qué trabajo quiere realizar?" << noFile;
        QTest::newRow("Nuevo") << "mnuFileNew" << none << lottery << noFile;
        QTest::newRow("Abrir") << "FileOpen" << none << none << open;
        QTest::newRow("Guardar") << "filesave" << none << none << save;
        QTest::newRow("Archivo") << "mnuArchivo" << none << none << save;
        QTest::newRow("Plantilla") << "mnuPlantilla" << none << none << save;
        QTest::newRow("Imprimir") << "mnuFilePrint" << kSinParticipaciones << none << noFile;
        QTest::newRow("Tamaño de imagen") << "mnuTama" << none << "Tamaño del logotipo" << noFile;
        QTest::newRow("Alinear objetos") << "mnuAling" << none << "Alinear objetos" << noFile;
        QTest::newRow("Modo automático") << "mnuModoAutomatico" << none << lottery << noFile;
        QTest::newRow("Editar equipos") << "mnu_meq" << none << "Equipos en competición" << noFile;
        QTest::newRow("calculadora") << "mnucalc"
                                     << "CALC.EXE" << none << noFile;
        QTest::newRow("Listar progreso") << "ListPtr" << none << "Listado de tareas realizadas" << noFile;
        QTest::newRow("Lista de la ejecución")
            << "MNUERR" << none << "Lista de la ejecución del Sistema Korvad" << noFile;
        QTest::newRow("Contenido") << "mnuHelpContents"
                                   << "ayuda.htm" << none << noFile;
    }
    void everyEntryReachesItsCommand()
    {
        QFETCH(QString, entry);
        QFETCH(QString, seen);
        QFETCH(QString, modal);
        QFETCH(int, file);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        auto *a = w.findChild<QAction *>(entry);
        QVERIFY(a);
        QMenu *menu = nullptr;
        for (QMenu *m : {door(w).mnufile, door(w).mnuEdit, door(w).mnuacce, door(w).mnuHelp})
            if (m->actions().contains(a) || m->findChildren<QMenu *>().contains(a->parent()))
                menu = m;
        if (door(w).mnuFileSaveAs->actions().contains(a))
            menu = door(w).mnufile;
        QVERIFY(menu);
        choose(w, menu, a);
        QTRY_COMPARE(seenOutside(f), seen.isEmpty() ? QStringList{} : QStringList{seen});
        QCOMPARE(modalTitles(f.dialogs), modal.isEmpty() ? QStringList{} : QStringList{modal});
        QCOMPARE(fileDialogs(f.dialogs), file < 0 ? QList<int>{} : QList<int>{file});
    }

    // The entries whose commands live in other windows reach them as the program connects
    // them: the history listing, the teams editor, the print dialog, the help and the
    // calculator, which a second press replaces.
    void connectedCommandsOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("modal");
        QTest::newRow("Listar progreso") << "ListPtr"
                                         << "Listado de tareas realizadas";
        QTest::newRow("Editar equipos") << "mnu_meq"
                                        << "Equipos en competición";
        QTest::newRow("Imprimir") << "mnuFilePrint"
                                  << "Parámetros de impresión";
    }
    void connectedCommandsOpenTheirWindows()
    {
        QFETCH(QString, entry);
        QFETCH(QString, modal);
        KorvadFixture f;
        // An A4 printer of its own, so that the print command reaches its dialog.
        f.app.setPrinter(std::make_unique<platform::Printer>(
            std::make_unique<platform::PdfBackend>(f.dir.filePath("run.pdf"))));
        korvad::frmMain &w = shown(f);
        // A composition with participations to print.
        abreComposicion(f.dialogs, w, f.programFile("archivos/Ejemplo.MPL"));
        QVERIFY(w.datos.Total > 0 && w.datos.Coste > 0);
        f.dialogs.questions.clear();
        auto *a = w.findChild<QAction *>(entry);
        QVERIFY(a);
        choose(w,
               entry == "ListPtr"   ? door(w).mnuacce
               : entry == "mnu_meq" ? door(w).mnuEdit
                                    : door(w).mnufile,
               a);
        QTRY_COMPARE(modalTitles(f.dialogs), QStringList{modal});
    }

    void calculatorPressedTwiceLeavesOne()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        choose(w, door(w).mnuacce, door(w).mnucalc);
        QTRY_COMPARE(f.processes.starts.size(), 1);
        QVERIFY(f.app.module1().CalculadoraAbierta);
        QTest::mouseClick(door(w).tbToolBar->widgetForAction(w.Button("Calculadora")), Qt::LeftButton);
        QTRY_COMPARE(f.processes.starts.size(), 2);
        QCOMPARE(f.processes.running.size(), 1);
        QCOMPARE(f.app.module1().ProcesoCalculadora, f.processes.starts.last().id);
    }

    void missingHelpPageIsSaid()
    {
        KorvadFixture f;
        QVERIFY(QFile::remove(f.programFile("ayuda.htm")));
        korvad::frmMain &w = shown(f);
        choose(w, door(w).mnuHelp, door(w).mnuHelpContents);
        QTRY_VERIFY(!f.dialogs.questions.isEmpty());
        QCOMPARE(f.dialogs.questions.last().text, QStringLiteral("No se encuentra el archivo de ayuda."));
        QVERIFY(f.processes.starts.isEmpty());
    }

    // The shortcuts are the window's: they work while a box of the slip is focused.
    void shortcutsWorkWithABoxFocused_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("seen");
        QTest::addColumn<QString>("modal");
        QTest::addColumn<int>("file");
        const QString lottery =
            QStringLiteral("Asistente para crear participaciones de La Primitiva y Bono Loto");
        QTest::newRow("Ctrl+N") << int(Qt::Key_N) << "" << lottery << -1;
        QTest::newRow("Ctrl+O") << int(Qt::Key_O) << ""
                                << "" << int(Kind::Open);
        QTest::newRow("Ctrl+S") << int(Qt::Key_S) << ""
                                << "" << int(Kind::Save);
        QTest::newRow("Ctrl+P") << int(Qt::Key_P) << kSinParticipaciones << "" << -1;
        QTest::newRow("Ctrl+T") << int(Qt::Key_T) << ""
                                << "Tamaño del logotipo" << -1;
        QTest::newRow("Ctrl+L") << int(Qt::Key_L) << ""
                                << "Alinear objetos" << -1;
        QTest::newRow("Ctrl+W") << int(Qt::Key_W) << "" << lottery << -1;
    }
    void shortcutsWorkWithABoxFocused()
    {
        QFETCH(int, key);
        QFETCH(QString, seen);
        QFETCH(QString, modal);
        QFETCH(int, file);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        QTest::mouseClick(w.RichTextBox2[6]->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        QTRY_VERIFY(w.RichTextBox2[6]->hasFocus());
        const QString text = w.RichTextBox2[6]->toPlainText();
        QTest::keyClick(w.RichTextBox2[6], Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(seenOutside(f), seen.isEmpty() ? QStringList{} : QStringList{seen});
        QCOMPARE(modalTitles(f.dialogs), modal.isEmpty() ? QStringList{} : QStringList{modal});
        QCOMPARE(w.RichTextBox2[6]->toPlainText(), text);
        QCOMPARE(fileDialogs(f.dialogs), file < 0 ? QList<int>{} : QList<int>{file});
    }

    // The restart: the save question of a changed design, the cover over the slip,
    // the wizard of the current kind unloaded, the chooser.
    void sessionRestart_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("goesOn");     // past the question: the cover, the unload
        QTest::addColumn<QString>("chooser"); // "modal", "modeless", ""
        QTest::newRow("unchanged") << false << "" << true << "modal";
        QTest::newRow("changed, No") << true << "No" << true << "modeless";
        QTest::newRow("changed, Cancelar") << true << "Cancelar" << false << "";
        QTest::newRow("changed, Si, Save As cancelled") << true << "Si" << false << "";
        QTest::newRow("changed, Si, saved") << true << "Si saved" << true << "modal";
    }
    void sessionRestart()
    {
        QFETCH(bool, changed);
        QFETCH(QString, answer);
        QFETCH(bool, goesOn);
        QFETCH(QString, chooser);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        f.app.form11Form(); // the wizard of the current kind, loaded
        if (changed)
            tecleaEnCaja(w, 13, QStringLiteral("x"));
        QCOMPARE(w.datos.modifica, changed);
        if (answer.startsWith(QStringLiteral("Si")))
            ask(f.dialogs, &participation::DialogTestDoor::OKButton);
        if (answer == QStringLiteral("Si saved")) // named in Save As
            f.dialogs.answer(platform::FileChoice{f.programFile("archivos/PRUEBA.MPL"), 1});
        else if (answer == QStringLiteral("Si"))
            f.dialogs.answer(platform::FileChoice{});
        else if (answer == QStringLiteral("No"))
            ask(f.dialogs, &participation::DialogTestDoor::Command1);
        else if (answer == QStringLiteral("Cancelar"))
            ask(f.dialogs, &participation::DialogTestDoor::CancelButton);
        bool coveredAtChooser = false;
        if (chooser == QStringLiteral("modal"))
            f.dialogs.answer(platform::ScriptedDialogs::ModalAction([&](QDialog &) {
                coveredAtChooser = door(w).Frame1->isVisible() && door(w).Frame1->x() == 0 &&
                                   door(w).Label7->text().isEmpty();
            }));
        door(w).RS_Click();
        QVERIFY(!w.datos.relear);
        // The restart stops after the question: no new design is asked for.
        const QString nuevo =
            QStringLiteral("------------------------------->> SE HA SOLICITADO NUEVO FICHERO "
                           "<<----------------------------------");
        QVERIFY(!f.app.helpers().resumen().lines().contains(nuevo));
        const QStringList titles = modalTitles(f.dialogs);
        const QString entrada = QStringLiteral("Bienvenido a Korvad, ¿Qué trabajo quiere realizar?");
        QCOMPARE(titles.contains(QStringLiteral(" Sistema Korvad")), changed);
        QCOMPARE(titles.contains(entrada), chooser == QStringLiteral("modal"));
        QCOMPARE(coveredAtChooser, chooser == QStringLiteral("modal"));
        QCOMPARE(f.app.isEntradaLoaded() && f.app.entradaForm().isVisible(),
                 chooser == QStringLiteral("modeless"));
        QCOMPARE(f.app.isForm11Loaded(), !goesOn);
        // The cover stays over the slip while a modeless chooser is open; a chooser
        // closed without a choice leaves the slip uncovered.
        const bool covered = door(w).Frame1->isVisible() && door(w).Frame1->x() == 0;
        QCOMPARE(covered, chooser == QStringLiteral("modeless"));
        if (chooser == QStringLiteral("modeless")) {
            f.app.entradaForm().close();
            QVERIFY(!door(w).Frame1->isVisible());
        }
        const bool saved = answer == QStringLiteral("Si saved");
        QCOMPARE(w.datos.modifica, changed && !saved);
        QCOMPARE(QFileInfo::exists(f.programFile("archivos/PRUEBA.MPL")), saved);
        const QStringList log = f.app.helpers().resumen().lines();
        const QString closed = QStringLiteral("-----------------SE HA CERRADO EL ARCHIVO: ") +
                               w.datos.ficheroLOT + QStringLiteral("-----------------");
        QCOMPARE(log.contains(closed), answer == QStringLiteral("No") || saved);
        if (f.app.isEntradaLoaded())
            f.app.unloadEntrada();
    }

    // "Nuevo" on a changed design asks first; "Cancelar" stops it, "No" goes on.
    void newDesignAsksFirst_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("No") << false;
        QTest::newRow("Cancelar") << true;
    }
    void newDesignAsksFirst()
    {
        QFETCH(bool, cancel);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        tecleaEnCaja(w, 13, QStringLiteral("x"));
        QVERIFY(w.datos.modifica);
        f.app.module1().MostrarEquipos = 1;
        QString question;
        f.dialogs.answer(platform::ScriptedDialogs::ModalAction([&](QDialog &d) {
            auto &q = static_cast<participation::Dialog &>(d);
            question = door(q).Label1->text();
            QTest::mouseClick(cancel ? door(q).CancelButton : door(q).Command1, Qt::LeftButton);
        }));
        w.mnuFileNew_Click();
        QCOMPARE(f.app.module1().TextoDialogo, QStringLiteral("¿Desea guardar los cambios en el archivo") +
                                                   QChar(13) + QStringLiteral("Nuevo ?"));
        QCOMPARE(question, QStringLiteral("¿Desea guardar los cambios en el archivo\nNuevo ?"));
        // "No" goes on to the new design: the wizard of its kind.
        QCOMPARE(modalTitles(f.dialogs).size(), cancel ? 1 : 2);
        QCOMPARE(f.app.module1().MostrarEquipos, 0);
    }

    // "Nuevo" from the menu, its shortcut or the toolbar shows the wizard as its own key
    // does: a failure while it is shown is that key's trap, and "Nuevo" then ends.
    void newShowsTheWizardThroughItsTrap_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("fails");
        for (const char *road : {"menu", "Ctrl+N", "toolbar"}) {
            QTest::newRow(qPrintable(QString(road) + ", shown")) << road << false;
            QTest::newRow(qPrintable(QString(road) + ", fails")) << road << true;
        }
    }
    void newShowsTheWizardThroughItsTrap()
    {
        QFETCH(QString, road);
        QFETCH(bool, fails);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        QVERIFY(!w.datos.modifica);
        const QString titulo =
            QStringLiteral("Asistente para crear participaciones de La Primitiva y Bono Loto");
        bool visto = false;
        f.dialogs.answer(platform::ScriptedDialogs::ModalAction([&](QDialog &d) {
            QVERIFY(qobject_cast<korvad::Form11 *>(&d));
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            visto = true;
            if (fails) {
                d.hide();
                platform::raise(platform::err::FileNotFound);
            }
        }));
        if (fails) {
            // The error agent's "&Aceptar", then "&Ignorar" in the choice.
            f.dialogs.answer(platform::ScriptedDialogs::ModalAction([](QDialog &d) {
                QTest::mouseClick(door(static_cast<participation::LISTAR &>(d)).Command1[1], Qt::LeftButton);
            }));
            f.dialogs.answer(platform::ScriptedDialogs::ModalAction([](QDialog &d) {
                QTest::mouseClick(door(static_cast<korvad::hacer &>(d)).Command1[1], Qt::LeftButton);
            }));
        }
        f.dialogs.questions.clear();
        const qsizetype antes = f.app.helpers().resumen().lines().size();
        if (road == QStringLiteral("menu"))
            choose(w, door(w).mnufile, testsupport::namedControl<QAction>(w, QStringLiteral("mnuFileNew")));
        else if (road == QStringLiteral("Ctrl+N"))
            teclaDeOrden(w, Qt::Key_N);
        else
            QTest::mouseClick(door(w).tbToolBar->widgetForAction(w.Button(QStringLiteral("Nuevo"))),
                              Qt::LeftButton);
        QTRY_VERIFY(visto);
        QTRY_COMPARE(f.dialogs.pending(), 0);
        const QStringList titles = modalTitles(f.dialogs);
        QCOMPARE(titles.first(), titulo);
        QCOMPARE(titles.size(), fails ? 3 : 1);
        const QStringList nuevo{
            QStringLiteral("------------------------------->> SE HA SOLICITADO NUEVO FICHERO "
                           "<<----------------------------------"),
            QStringLiteral("PROCESO DE EJECUCIÓN"), QString()};
        const QStringList log = f.app.helpers().resumen().lines().mid(antes);
        QCOMPARE(log.mid(log.size() - 3), nuevo);
        const QString trampa =
            QStringLiteral("Error: [ 53]No se ha encontrado el archivo..¿Cuando? En plena ejecución, al "
                           "intentar abrir el asistente desde la barra de herramientas.");
        QCOMPARE(log.count(trampa), fails ? 1 : 0);
        if (fails) {
            QCOMPARE(f.app.module1().NumeroError, 53);
            QCOMPARE(log.indexOf(trampa), log.size() - 4);
        }
        // Not the trap of the toolbar's "Nuevo" key nor of the menu's entry: the
        // wizard's own.
        QVERIFY(!log.join('\n').contains(QStringLiteral("al pulsar Nuevo")));
    }

    // The wizard of the current kind, shown modally.
    void wizardOfTheCurrentKind_data()
    {
        QTest::addColumn<bool>("pools");
        QTest::addColumn<QString>("title");
        QTest::newRow("lottery") << false
                                 << "Asistente para crear participaciones de La Primitiva y Bono Loto";
        QTest::newRow("pools") << true << "Asistente para crear participaciones para quinielas";
    }
    void wizardOfTheCurrentKind()
    {
        QFETCH(bool, pools);
        QFETCH(QString, title);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        // The kind is the composition's, as it was opened.
        abreComposicion(f.dialogs, w, f.programFile(pools ? "archivos/Ejemplo.MPQ" : "archivos/Ejemplo.MPL"));
        QCOMPARE(w.datos.TIPOAS, pools);
        f.dialogs.questions.clear();
        choose(w, door(w).mnuEdit, door(w).mnuModoAutomatico);
        QTRY_COMPARE(modalTitles(f.dialogs), QStringList{title});
    }

    // Opened from the menu the error agent is in its manual mode, even after a trap.
    void errorAgentFromTheMenuOpensManually()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        f.app.module1().ErrorRegistrado = true;
        QString mode;
        f.dialogs.answer(platform::ScriptedDialogs::ModalAction(
            [&](QDialog &d) { mode = door(static_cast<participation::LISTAR &>(d)).modo->text(); }));
        choose(w, door(w).mnuHelp, door(w).mnutabla);
        QTRY_COMPARE(mode, QStringLiteral("APERTURA MANUAL DEL AGENTE DE ERRORES"));
        QVERIFY(!f.app.module1().ErrorRegistrado);
    }

    // The size dialog in its logo-only form, on the record's measures.
    void logoSizeDialogWorksOnTheLogoAlone()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        f.dialogs.answer(platform::ScriptedDialogs::ModalAction([&](QDialog &d) {
            auto t = door(static_cast<participation::Tamano &>(d));
            QVERIFY(!t.Option1[1] || !t.Option1[1]->isVisible());
            t.Text1->selectAll();
            QTest::keyClicks(t.Text1, QStringLiteral("3"));
            QTest::mouseClick(t.Command1, Qt::LeftButton);
        }));
        w.mnuTama_Click();
        QCOMPARE(w.datos.ancho, 3.0);
        QVERIFY(w.datos.modifica);
    }

    // The set-up changes the program's printer and keeps its queue for the program;
    // cancelled it changes nothing.
    void printerSetUpOnTheProgramsPrinter()
    {
        KorvadFixture f;
        auto setup = std::make_unique<platform::ScriptedPrintSetup>();
        platform::ScriptedPrintSetup *scripted = setup.get();
        f.app.setPrintSetup(std::move(setup));
        f.app.setPrinter(std::make_unique<platform::Printer>(std::make_unique<platform::RecordingBackend>()));
        f.workstation.setPrinterQueuesOverride(QStringList{"PDF", "Oficina"});
        korvad::frmMain &w = shown(f);
        w.mnuFilePrintConfig_Click(); // cancelled
        QCOMPARE(scripted->shown, 1);
        QVERIFY(f.settings.getSetting("Korvad", "Impresora", "Dispositivo").isEmpty());
        QVERIFY(f.dialogs.questions.isEmpty());
        scripted->answers.append({true, std::nullopt, std::nullopt, 2, QStringLiteral("Oficina")});
        choose(w, door(w).mnufile, door(w).mnuFilePrintConfig);
        QTRY_COMPARE(scripted->shown, 2);
        QCOMPARE(f.app.printer().deviceName(), QStringLiteral("Oficina"));
        QCOMPARE(f.app.printer().copies(), 2);
        QCOMPARE(f.settings.getSetting("Korvad", "Impresora", "Dispositivo"), QStringLiteral("Oficina"));
        QCOMPARE(f.workstation.defaultPrinter().deviceName, QStringLiteral("PDF"));
    }

    // Cut, copy and paste as plain text, and undo, on the current box.
    void editCommandsOnTheCurrentBox()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        participation::SlipBox &b = *w.RichTextBox2[13];
        QTest::mouseClick(b.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        b.setSelStart(0);
        b.setSelLength(4);
        QCOMPARE(w.datos.indice, std::int16_t(13));
        QVERIFY(door(w).mnuCortar->isEnabled() && door(w).mnuCopiar->isEnabled());
        choose(w, door(w).mnuEdit, door(w).mnuCopiar);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Caja"));
        choose(w, door(w).mnuEdit, door(w).mnuCortar);
        QTRY_COMPARE(b.toPlainText(), QStringLiteral(" de libre elección"));
        b.setSelStart(b.toPlainText().size());
        choose(w, door(w).mnuEdit, door(w).mnuPegar);
        QTRY_COMPARE(b.toPlainText(), QStringLiteral(" de libre elecciónCaja"));
        guardaEn(f.dialogs, w, f.programFile(QStringLiteral("archivos/Caja.MPL")));
        QVERIFY(!w.datos.modifica);
        choose(w, door(w).mnuEdit, door(w).mnuEditUndo);
        QTRY_COMPARE(b.toPlainText(), QStringLiteral(" de libre elección"));
        QVERIFY(w.datos.modifica);
    }

    // The box editor carries the window's font lists, and goes with the window.
    void boxEditorHasTheFontListsAndGoesAtClose()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        int sizes = 0, names = 0;
        f.dialogs.answer(platform::ScriptedDialogs::ModalAction([&](QDialog &d) {
            auto &e = static_cast<participation::editar &>(d);
            sizes = e.Combo2->count();
            names = e.Combo1->count();
        }));
        QTest::mouseDClick(w.RichTextBox2[3]->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(sizes, 95);
        QCOMPARE(names, door(w).Combo1->count());
        QVERIFY(w.isEditarLoaded());
        guardaEn(f.dialogs, w, f.programFile(QStringLiteral("archivos/Caja.MPL")));
        QVERIFY(!w.datos.modifica);
        w.close();
        QVERIFY(!w.isEditarLoaded());
    }

    void aboutBoxOverTheWindow()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        QWidget *owner = nullptr;
        f.dialogs.answer(
            platform::ScriptedDialogs::ModalAction([&](QDialog &d) { owner = d.parentWidget(); }));
        choose(w, door(w).mnuHelp, door(w).mnuHelpAbout);
        QTRY_COMPARE(owner, static_cast<QWidget *>(&w));
        QCOMPARE(modalTitles(f.dialogs).size(), 1);
        QVERIFY(modalTitles(f.dialogs)[0].contains(QStringLiteral("Korvad")));
    }

    // "&Salir" unloads the window through its close, which asks first.
    void exitRunsTheClose()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        tecleaEnCaja(w, 13, QStringLiteral("x"));
        QVERIFY(w.datos.modifica);
        ask(f.dialogs, &participation::DialogTestDoor::CancelButton);
        choose(w, door(w).mnufile, door(w).mnuFileExit);
        QTRY_COMPARE(modalTitles(f.dialogs), QStringList{QStringLiteral(" Sistema Korvad")});
        QVERIFY(w.isVisible());
        ask(f.dialogs, &participation::DialogTestDoor::Command1); // "No"
        choose(w, door(w).mnufile, door(w).mnuFileExit);
        QTRY_VERIFY(!w.isVisible());
    }

    // Each menu opened from the bar, as the user sees it.
    void openMenusShowTheirEntries()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        for (QMenu *m : {door(w).mnufile, door(w).mnuEdit, door(w).mnuacce, door(w).mnuHelp}) {
            door(w).MenuBar->setActiveAction(m->menuAction());
            QTRY_VERIFY(m->isVisible());
            QVERIFY(QTest::qWaitForWindowExposed(m));
            QTest::qWait(100);
            QVERIFY(m->geometry().top() >= door(w).MenuBar->mapToGlobal(QPoint(0, 0)).y());
            // On a real display the screen shows the menu over the window.
            const QPixmap screen = w.screen()->grabWindow(0);
            (screen.isNull() ? m->grab() : screen)
                .save(
                    QDir::temp().filePath(QStringLiteral("korvad_surface_menu_%1.png").arg(m->objectName())));
            m->hide();
        }
    }
};

QTEST_MAIN(tst_korvad_menus)
#include "tst_korvad_menus.moc"
