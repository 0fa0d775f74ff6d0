/*
 * Drives the main window through its menu bar, toolbar, shortcut bar, keys and pictures, and
 * checks what the user would see. A test builds a new fixture, sets any scripted answers or
 * failures, runs a command, and then reads what the fixture recorded. Many tests are tables: a
 * "_data" slot gives the command and its one expected effect, and effects() turns the recorded
 * dialogs, programs and pages into strings to compare. Answers must be scripted before the command
 * runs, because modal windows are opened and closed inside the call. Commands that leave no such
 * trace are checked through the log, the design's record or the state of the widgets.
 */
#include "dalvora/window/frmMain.h"
#include "dalvora/window/shared_windows.h"
#include "dalvora/wizard/Asistente.h"
#include "frmMain_test_door.h"
#include "participation/window/Tamano.h"
#include "participation/window/startup_windows.h"
#include "participation/window/tamano_test_door.h"
#include "print_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QtTest>
#include <memory>

using namespace dalvora;
using namespace participation;
using platform::ScriptedDialogs;

namespace {

// What a command did that the user sees: each window or dialog it asked for, each
// program it started, each page it opened, in order.
QStringList effects(PrintFixture &f)
{
    // The order holds within a kind only: dialogs come first, then programs, addresses, files and
    // the print setup, whatever their order in time. Comparing the result with a one-item list
    // therefore also proves that nothing else was recorded.
    QStringList out;
    for (const ScriptedDialogs::Question &q : f.dialogs.questions) {
        switch (q.kind) {
        case ScriptedDialogs::Kind::Modal:
            // The window is gone by now: its title says which it was.
            out << QStringLiteral("modal:") + q.title;
            break;
        // File dialogs are told apart by their filter, which is what separates saving a design
        // from saving a model.
        case ScriptedDialogs::Kind::Open:
            out << QStringLiteral("open:") + q.filter;
            break;
        case ScriptedDialogs::Kind::Save:
            out << QStringLiteral("save:") + q.filter;
            break;
        case ScriptedDialogs::Kind::Message:
            out << QStringLiteral("message:") + q.text;
            break;
        }
    }
    // Only the file name is kept, so that rows don't depend on folders: a path ending in
    // "\Windows\CALC.EXE" gives "start:CALC.EXE". The path is copied first because replace()
    // changes the string in place.
    for (const auto &s : f.processes.starts)
        out << QStringLiteral("start:") + QString(s.programPath).replace(u'\\', u'/').section(u'/', -1);
    for (const QUrl &u : f.processes.openedAddresses)
        out << QStringLiteral("address:") + u.toString();
    for (const QString &file : f.processes.openedFiles)
        out << QStringLiteral("file:") + QFileInfo(file).fileName();
    // The setup has a counter instead of a list, so two showings would still give a single "print
    // setup".
    if (f.printSetup->shown > 0)
        out << QStringLiteral("print setup");
    return out;
}

// A menu's entries in order: captions, "-" for a separator, "[caption]" for a submenu.
QStringList entries(const QMenu *menu)
{
    QStringList out;
    for (const QAction *a : menu->actions()) {
        // Separators are tested first because they have no caption to list. Captions keep their
        // "&", so a changed access letter fails the comparison as well as a changed word.
        if (a->isSeparator())
            out << QStringLiteral("-");
        else if (a->menu())
            out << QStringLiteral("[") + a->text() + QStringLiteral("]");
        else
            out << a->text();
    }
    return out;
}

QAction *entry(frmMain &w, const QString &name)
{
    // The search goes by object name through all the window's descendants, so entries inside
    // submenus are found too. A null result is announced with the name, since a bare failure would
    // not say which entry was missing.
    auto *a = w.findChild<QAction *>(name);
    if (!a)
        qWarning() << "no entry" << name;
    return a;
}

// The effects of the commands reached from the window, each a row: how the command
// names it and what the user sees when it runs.
void commandEffects()
{
    // Columns have to exist before the first newRow(), and their names are the ones QFETCH asks
    // for. "command" holds an object name in the menu table and a button key in the two bar
    // tables.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("effect");
}

// An empty print history, so its window opens without a warning.
void emptyHistory(PrintFixture &f)
{
    // Opening for writing creates the file, or empties it if it exists, and the destructor closes
    // it. A failing QVERIFY returns from this helper only, not from the test that called it.
    QFile h(f.historial());
    QVERIFY(h.open(QIODevice::WriteOnly));
}

// The main window for a command's row: a shop's design file opened, so that printing
// has its job; a design never saved for the rows that expect the save dialog, which
// "Guardar" shows only for such a design.
std::unique_ptr<PrintFixture> ventanaPara(const QString &effect)
{
    // The choice rests on the prefix alone: "save:Archivo de lotería |*.LOT" gives a new design,
    // while "modal:Licencia de uso" gives the opened one. Both are built in place on the heap, so
    // the fixture need not be movable.
    if (effect.startsWith(QStringLiteral("save:")))
        return std::make_unique<PrintFixture>(PrintFixture::NewDesign{});
    return std::make_unique<PrintFixture>();
}

// Both filters are compared in full after "open:" or "save:". A model's row expects mbsFilter and
// a design's row lotFilter, so a command that ran the other save would fail.
const QString lotFilter = QStringLiteral("Archivo de lotería |*.LOT");
const QString mbsFilter = QStringLiteral("Modelo Básico |*.MBS");

} // namespace

// The class has no fields: each test makes its own fixture, so the order of the slots doesn't
// matter. Qt Test calls the private slots by name and feeds a slot from the one with the same name
// plus "_data".
class tst_frmMain_menus : public QObject {
    Q_OBJECT
private slots:
    void menuBar()
    {
        PrintFixture f;
        frmMain &w = *f.main;
        QStringList top;
        for (const QAction *a : door(w).MenuBar->actions())
            top << a->text();
        QCOMPARE(top, (QStringList{"&Archivo", "&Edición", "&Ver", "A&ccesorios", "&Programas", "&Novedades",
                                   "Ay&uda", "&Licencia de uso"}));
        // "Licencia de uso" is an action placed directly on the bar, the last one, with no menu
        // under it: choosing it runs the command at once.
        QCOMPARE(door(w).MenuBar->actions().last(), door(w).Lic);
        QVERIFY(!door(w).Lic->menu());
    }

    void menus_data()
    {
        // "menu" is the QMenu's object name, not its caption, and "items" is written the way
        // entries() reports it.
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("Archivo") << "mnufile" << QStringList{"&Nuevo",
                                                             "A&brir...",
                                                             "-",
                                                             "&Guardar",
                                                             "[G&uardar como...]",
                                                             "-",
                                                             "Configurar &Impresora",
                                                             "I&mprimir...",
                                                             "-",
                                                             "&Salir"};
        // The submenu needs its own row, because entries() shows it in "Archivo" only as a
        // bracketed caption and doesn't go into it.
        QTest::newRow("Guardar como") << "mnuFileSaveAs" << QStringList{"A&rchivo", "Modelo (o &plantilla)"};
        QTest::newRow("Edición") << "mnuEdit" << QStringList{"&Deshacer",
                                                             "-",
                                                             "C&ortar sin formato",
                                                             "&Copiar sin formato",
                                                             "&Pegar",
                                                             "-",
                                                             "&Tamaño de imagen",
                                                             "&Alinear objetos",
                                                             "-",
                                                             "&Modo automático"};
        QTest::newRow("Ver") << "mnuView" << QStringList{"&Barra de herramientas", "&Accesos directos"};
        QTest::newRow("Accesorios") << "mnuacce"
                                    << QStringList{"Abrir la &calculadora del sistema",
                                                   "&Listar trabajos realizados", "-",
                                                   "Modelo predeterminado para el &inicio",
                                                   "&Acceder al archivo de inicio"};
        QTest::newRow("Programas") << "inst"
                                   << QStringList{"Instalar PDF &Factory", "Instalar Acrobat &Reader 6.0",
                                                  "-", "&Brasolin"};
        QTest::newRow("Ayuda") << "mnuHelp"
                               << QStringList{"¿Cómo obtener una &vista preliminar?",
                                              "&Lista de la ejecución",
                                              "Consultar al Agente de &errores",
                                              "&Contenido",
                                              "-",
                                              "&Acerca de DALVORA"};
    }
    void menus()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, items);
        PrintFixture f;
        auto *m = f.main->findChild<QMenu *>(menu);
        QVERIFY(m);
        QCOMPARE(entries(m), items);
        for (const QAction *a : m->actions()) {
            // An action's visibility is its own setting, so it can be checked without popping up
            // the menu.
            QVERIFY(a->isEnabled());
            QVERIFY(a->isVisible());
        }
    }

    void novedadesShowTheirAddresses()
    {
        StartupFixture f;
        // The setting is written before the window is asked for, so that the window finds it when
        // it fills the menu.
        f.settings.saveSetting("DalvoraV4", "Novedades", "Fabricante", "https://example.org/?a=1&b=2");
        frmMain &w = f.app.frmMainForm();
        // A single "&" in a caption marks an access letter and is not drawn, so the address has to
        // carry it doubled.
        QCOMPARE(entries(door(w).ncd),
                 (QStringList{direccionAcrobat(outsidePrograms(f.app)), "https://example.org/?a=1&&b=2"}));
        // The caption shows the "&" itself.
        QCOMPARE(QAction(door(w).mnuWebFabricante->text()).iconText(),
                 QString("https://example.org/?a=1&b=2"));
    }

    void shortcuts_data()
    {
        // Names are those of the actions, found by entry(). The same seven names are listed in
        // noOtherShortcuts(), so a new shortcut has to be added in both places.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("Nuevo") << "mnuFileNew" << QKeySequence("Ctrl+N");
        QTest::newRow("Abrir") << "FileOpen" << QKeySequence("Ctrl+O");
        QTest::newRow("Guardar") << "filesave" << QKeySequence("Ctrl+S");
        QTest::newRow("Imprimir") << "mnuFilePrint" << QKeySequence("Ctrl+P");
        QTest::newRow("Tamaño") << "mnuTama" << QKeySequence("Ctrl+T");
        QTest::newRow("Alinear") << "mnuAling" << QKeySequence("Ctrl+L");
        QTest::newRow("Modo automático") << "mnuModoAutomatico" << QKeySequence("Ctrl+W");
    }
    void shortcuts()
    {
        QFETCH(QString, name);
        QFETCH(QKeySequence, keys);
        PrintFixture f;
        QCOMPARE(entry(*f.main, name)->shortcut(), keys);
    }
    void noOtherShortcuts()
    {
        PrintFixture f;
        const QSet<QString> keyed{"mnuFileNew", "FileOpen", "filesave",         "mnuFilePrint",
                                  "mnuTama",    "mnuAling", "mnuModoAutomatico"};
        // findChildren() is recursive, so the entries of "Guardar como" are included. Actions that
        // sit directly on the bar, such as Lic, are not part of this loop. The object name is
        // given as the message because it says which entry has the unexpected key.
        for (const QMenu *m : door(*f.main).MenuBar->findChildren<QMenu *>())
            for (const QAction *a : m->actions())
                if (!keyed.contains(a->objectName()))
                    QVERIFY2(a->shortcut().isEmpty(), qPrintable(a->objectName()));
    }

    // Each key runs its entry's command, also with the toolbar hidden.
    void keysRunTheirCommands_data()
    {
        // The key is carried as an int and cast back to Qt::Key when it is pressed.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("effect");
        // Ctrl+N has no row because its result is a log line, which effects() doesn't report;
        // ctrlNStartsANewDesign() covers it.
        QTest::newRow("Ctrl+O") << int(Qt::Key_O) << "open:" + lotFilter;
        QTest::newRow("Ctrl+S") << int(Qt::Key_S) << "save:" + lotFilter;
        QTest::newRow("Ctrl+P") << int(Qt::Key_P) << "modal:Parámetros de impresión";
        QTest::newRow("Ctrl+T") << int(Qt::Key_T) << "modal:Tamaño del logotipo";
        QTest::newRow("Ctrl+L") << int(Qt::Key_L) << "modal:Alinear objetos";
        QTest::newRow("Ctrl+W") << int(Qt::Key_W) << "modal:Asistente para crear participaciones";
    }
    void keysRunTheirCommands()
    {
        QFETCH(int, key);
        QFETCH(QString, effect);
        // Two rounds: first the window itself gets the key with the toolbar shown, then a slip box
        // gets it with the toolbar hidden. Each round needs a new fixture, as the recorded effects
        // add up and the second comparison would otherwise find two.
        for (bool toolbar : {true, false}) {
            const std::unique_ptr<PrintFixture> ventana = ventanaPara(effect);
            PrintFixture &f = *ventana;
            frmMain &w = *f.main;
            w.show();
            // Shortcuts work only in the active window, so the key must wait until the window has
            // become active.
            QVERIFY(QTest::qWaitForWindowActive(&w));
            // The command switches the bar, and the bar starts out visible, so a single call hides
            // it. The next check confirms the state before any key is pressed.
            if (!toolbar)
                door(w).mnuViewToolbar_Click();
            QCOMPARE(door(w).tbToolBar->isVisible(), toolbar);
            // Typed in a box of the slip or with no box focused, the key is the entry's.
            QWidget *target = toolbar ? static_cast<QWidget *>(&w) : w.RichTextBox2[1]->viewport();
            if (!toolbar)
                w.RichTextBox2[1]->setFocus();
            QTest::keyClick(target, Qt::Key(key), Qt::ControlModifier);
            // Exactly one effect is expected, so a key handled twice, by the menu and by a toolbar
            // button for instance, would fail.
            QCOMPARE(effects(f), QStringList{effect});
        }
    }
    void ctrlNStartsANewDesign()
    {
        PrintFixture f;
        frmMain &w = *f.main;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        door(w).mnuViewToolbar_Click();
        // The design is marked as unchanged so that the test is about the key and not about saving
        // earlier work.
        w.datos.modifica = false;
        QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
        // The evidence is the log line. The two literals are joined by the compiler into one text,
        // so its dashes and arrows have to match exactly.
        QVERIFY(f.app.startupWindows().logLines().contains(
            "------------------------------->> SE HA SOLICITADO NUEVO FICHERO "
            "<<----------------------------------"));
    }

    // Every entry that runs something, by the menu.
    void entriesRunTheirCommands_data()
    {
        // The command column holds action names here. Rows whose effect begins with "save:" are
        // run on a design never saved, through ventanaPara().
        commandEffects();
        QTest::newRow("Abrir") << "FileOpen"
                               << "open:" + lotFilter;
        QTest::newRow("Guardar") << "filesave"
                                 << "save:" + lotFilter;
        QTest::newRow("Archivo") << "mnuArchivo"
                                 << "save:" + lotFilter;
        QTest::newRow("Modelo") << "mnuPlantilla"
                                << "save:" + mbsFilter;
        QTest::newRow("Configurar Impresora") << "mnuFilePrintConfig"
                                              << "print setup";
        QTest::newRow("Imprimir") << "mnuFilePrint"
                                  << "modal:Parámetros de impresión";
        QTest::newRow("Tamaño") << "mnuTama"
                                << "modal:Tamaño del logotipo";
        QTest::newRow("Alinear") << "mnuAling"
                                 << "modal:Alinear objetos";
        QTest::newRow("Modo automático") << "mnuModoAutomatico"
                                         << "modal:Asistente para crear participaciones";
        QTest::newRow("calculadora") << "mnucalc"
                                     << "start:CALC.EXE";
        QTest::newRow("trabajos") << "ListPtr"
                                  << "modal:Trabajos realizados";
        QTest::newRow("inicio") << "initio"
                                << "modal:Modelo predeterminado para <Inicio de Dalvora>";
        // Only the program is compared; the file it is told to open is not part of the effect.
        QTest::newRow("archivo de inicio") << "aces"
                                           << "start:notepad.exe";
        QTest::newRow("PDF Factory") << "clitra"
                                     << "start:fpp202.exe";
        QTest::newRow("Acrobat Reader") << "reader"
                                        << "start:AdbeRdr60_esp_full.exe";
        QTest::newRow("Brasolin") << "mnuBrasolin"
                                  << "start:Brasolin.exe";
        QTest::newRow("web del lector") << "htmlar"
                                        << "address:https://www.adobe.com/es/acrobat.html";
        QTest::newRow("web del fabricante") << "mnuWebFabricante"
                                            << "address:https://www.dalvora.example/";
        QTest::newRow("vista preliminar") << "vp"
                                          << "modal:¿Cómo obtener una vista preliminar?";
        QTest::newRow("Lista de la ejecución") << "MNUERR"
                                               << "modal:Lista de la ejecución del sistema Dalvora";
        QTest::newRow("Agente de errores") << "mnutabla"
                                           << "modal:Agente de errores";
        // Help is opened as a file and not as a program, so its effect is "file:" with the folder
        // left out.
        QTest::newRow("Contenido") << "mnuHelpContents"
                                   << "file:ayuda.htm";
        QTest::newRow("Acerca de") << "mnuHelpAbout"
                                   << "modal:Acerca de Dalvora";
        // Lic is in no menu, yet it is found like the others because the lookup goes by object
        // name.
        QTest::newRow("Licencia") << "Lic"
                                  << "modal:Licencia de uso";
    }
    void entriesRunTheirCommands()
    {
        QFETCH(QString, command);
        QFETCH(QString, effect);
        const std::unique_ptr<PrintFixture> ventana = ventanaPara(effect);
        PrintFixture &f = *ventana;
        frmMain &w = *f.main;
        // The history has to exist before "Trabajos realizados" opens, or its warning would be a
        // second effect in that row.
        emptyHistory(f);
        // Some commands close the window once they succeed, such as the two installers. With a
        // changed design, closing would ask whether to save, and that question would appear among
        // the effects.
        w.datos.modifica = false;
        QAction *a = entry(w, command);
        QVERIFY(a);
        a->trigger();
        QCOMPARE(effects(f), QStringList{effect});
        // A command can show the right window and still have recorded an error on the way, so the
        // flag is checked separately.
        QVERIFY(!f.app.module1().ErrorRegistrado);
    }

    void exitClosesTheWindow_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::newRow("unchanged") << false;
        QTest::newRow("changed, Cancelar") << true;
    }
    void exitClosesTheWindow()
    {
        QFETCH(bool, changed);
        PrintFixture f;
        frmMain &w = *f.main;
        w.show();
        // This one value decides both results: changed gives one question and a window still open,
        // unchanged gives no question and a closed window.
        w.datos.modifica = changed;
        // The save question: Cancelar keeps the program running.
        f.dialogs.answer(ScriptedDialogs::ModalAction([](QDialog &d) { d.reject(); }));
        // The answer was queued beforehand because the question is asked and answered inside
        // trigger(). In the unchanged row it is simply not used.
        door(w).mnuFileExit->trigger();
        QCOMPARE(w.isVisible(), changed);
        QCOMPARE(f.dialogs.questions.size(), changed ? 1 : 0);
    }

    void installerClosesTheWindowOnlyWhenStarted()
    {
        PrintFixture f;
        frmMain &w = *f.main;
        w.show();
        w.datos.modifica = false;
        // Only this program is made to fail, so the same window can show both outcomes: the first
        // installer leaves it open with one message, and the second starts and closes it.
        f.processes.failingNames.insert("fpp202.exe");
        door(w).clitra->trigger();
        QVERIFY(w.isVisible());
        QCOMPARE(f.dialogs.questions.size(), 1); // its own failure message
        door(w).reader->trigger();
        QVERIFY(!w.isVisible());
    }

    void wizardOpensWithItsAdvertiserBoxTicked()
    {
        PrintFixture f;
        frmMain &w = *f.main;
        // Starts as false, so the test also fails if the wizard never opens and the action below
        // is not run.
        bool ticked = false;
        // The box is read while the wizard is on screen, since the wizard is unloaded by the time
        // trigger() returns, as the last check shows. The cast relies on this command opening no
        // other modal window first.
        f.dialogs.answer(ScriptedDialogs::ModalAction(
            [&](QDialog &d) { ticked = static_cast<Asistente &>(d).Check1->isChecked(); }));
        door(w).mnuModoAutomatico->trigger();
        QVERIFY(ticked);
        QVERIFY(!f.app.isAsistenteLoaded());
    }

    void agentOpensByHandAfterATrap()
    {
        PrintFixture f;
        f.app.module1().ErrorRegistrado = true;
        // Starts as true, the value that fails, so an agent that never opens can't pass the test.
        bool recordedWhenShown = true;
        f.dialogs.answer(ScriptedDialogs::ModalAction(
            [&](QDialog &) { recordedWhenShown = f.app.module1().ErrorRegistrado; }));
        door(*f.main).mnutabla->trigger();
        QCOMPARE(effects(f), QStringList{"modal:Agente de errores"});
        // The recorded error has to be cleared before the agent appears, not after it closes; that
        // is why the flag is sampled inside the dialog.
        QVERIFY(!recordedWhenShown);
    }

    void editEntriesReachTheCurrentBox()
    {
        PrintFixture f;
        frmMain &w = *f.main;
        SlipBox &box = *w.RichTextBox2[0];
        box.setSelStart(0);
        box.setSelLength(3);
        // The clipboard is shared by the whole process, so text left by an earlier test could
        // otherwise pass for the copied text.
        QApplication::clipboard()->clear();
        // The entry acts on the selection of characters 0 to 2 set above, so the first three
        // characters of the box are expected, as plain text.
        door(w).mnuCopiar->trigger();
        QCOMPARE(QApplication::clipboard()->text(), box.Text().left(3));
        QVERIFY(door(w).mnuEdit->actions().contains(door(w).mnuEditUndo));
    }

    void viewEntriesSwitchTheBars()
    {
        PrintFixture f;
        frmMain &w = *f.main;
        w.show();
        QVERIFY(door(w).mnuViewToolbar->isChecked());
        QVERIFY(door(w).mnuViewAccesos->isChecked());
        // Both bars begin shown, so the first pass switches off and the second on. The two combo
        // boxes follow the toolbar, while Picture1 must stay visible in both passes.
        for (bool on : {false, true}) {
            door(w).mnuViewToolbar->trigger();
            QCOMPARE(door(w).mnuViewToolbar->isChecked(), on);
            QCOMPARE(door(w).tbToolBar->isVisible(), on);
            QCOMPARE(door(w).Combo1->isVisible(), on);
            QCOMPARE(door(w).Combo2->isVisible(), on);
            QVERIFY(door(w).Picture1->isVisible());
        }
        for (bool on : {false, true}) {
            // Here the handler is called directly, and it has to keep the entry's check mark in
            // step by itself. Toolbar2 is a child of Picture1, so hiding the one hides the other.
            door(w).mnuViewAccesos_Click();
            QCOMPARE(door(w).mnuViewAccesos->isChecked(), on);
            QCOMPARE(door(w).Picture1->isVisible(), on);
            QCOMPARE(door(w).Toolbar2->isVisible(), on);
            QVERIFY(door(w).tbToolBar->isVisible());
        }
    }

    void shortcutBarButtons()
    {
        PrintFixture f;
        frmMain &w = *f.main;
        QStringList keys, captions;
        // Key, caption and icon are read from the same actions in the same pass, so the two lists
        // below match position by position. A separator on the bar would show up as an extra item.
        for (QAction *a : door(w).Toolbar2->actions()) {
            keys << a->property("toolbarKey").toString();
            captions << a->text();
            QVERIFY(!a->icon().isNull());
        }
        QCOMPARE(keys, (QStringList{"Braso", "AS", "CL", "CM", "IMP", "TR", "MI", "AYUD"}));
        // The spaces at the end of most captions belong to the text and are compared too.
        QCOMPARE(captions,
                 (QStringList{"Brasolin  ", "Asistente  ", "Borrar imagen 2", "Convertir en modelo  ",
                              "Imprimir  ", "Trabajos realizados  ", "Modelo de inicio  ", "Ayuda  "}));
        QCOMPARE(door(w).Toolbar2->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        QCOMPARE(door(w).Toolbar2->parentWidget(), door(w).Picture1);
    }

    void shortcutBarRunsItsCommands_data()
    {
        commandEffects();
        // "CL" has no row because it opens nothing; removingTheSecondPicture() checks it by the
        // state of the design.
        QTest::newRow("Braso") << "Braso"
                               << "start:Brasolin.exe";
        QTest::newRow("AS") << "AS"
                            << "modal:Asistente para crear participaciones";
        QTest::newRow("CM") << "CM"
                            << "save:" + mbsFilter;
        QTest::newRow("IMP") << "IMP"
                             << "modal:Parámetros de impresión";
        QTest::newRow("TR") << "TR"
                            << "modal:Trabajos realizados";
        QTest::newRow("MI") << "MI"
                            << "modal:Modelo predeterminado para <Inicio de Dalvora>";
        QTest::newRow("AYUD") << "AYUD"
                              << "file:ayuda.htm";
    }
    void shortcutBarRunsItsCommands()
    {
        QFETCH(QString, command);
        QFETCH(QString, effect);
        // An opened design is enough for all these rows: the one "save:" row is the model's, which
        // asks for a file name even when the design already has one.
        PrintFixture f;
        frmMain &w = *f.main;
        emptyHistory(f);
        w.show();
        QAction *a = door(w).Toolbar2Button(command);
        QVERIFY(a);
        QWidget *button = door(w).Toolbar2->widgetForAction(a);
        // A button pushed into the bar's overflow is hidden, and a click sent to it would prove
        // nothing.
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(effects(f), QStringList{effect});
    }

    void shortcutBarKeysMustMatchWhole()
    {
        PrintFixture f;
        frmMain &w = *f.main;
        QAction stray;
        // "imp" differs from "IMP" in case, "IMPR" is one letter longer, and "Brasolin" merely
        // begins with "Braso". Comparing without case or by prefix would run a command. One
        // fixture serves all the keys, since none may leave an effect.
        for (const char *k : {"imp", "IMPR", "Brasolin", ""}) {
            stray.setProperty("toolbarKey", QString::fromLatin1(k));
            door(w).Toolbar2_ButtonClick(&stray);
        }
        QVERIFY(effects(f).isEmpty());
    }

    void removingTheSecondPicture()
    {
        PrintFixture f;
        frmMain &w = *f.main;
        // The second picture is given the logo first, so that there is something on screen for the
        // button to remove.
        door(w).Image1[1]->setPicture(door(w).Image1[0]->picture());
        w.datos.FicheroIMG2 = QStringLiteral("C:\\Imágenes\\segunda.bmp");
        w.datos.modifica = false;
        door(w).Toolbar2Button("CL")->trigger();
        QCOMPARE(w.datos.FicheroIMG2, QString("Ninguno"));
        // Image4[1] holds the picture that stands for an empty second place. Comparing as images
        // tests the pixels, so a separate copy would count as equal.
        QCOMPARE(door(w).Image1[1]->picture().toImage(), door(w).Image4[1]->picture().toImage());
        // The design has changed: closing asks whether to save it.
        QVERIFY(w.datos.modifica);
        QVERIFY(effects(f).isEmpty());
    }

    // The main toolbar's commands that belong to other parts of the window.
    void toolbarRunsTheProcedures_data()
    {
        commandEffects();
        // These are the keys that Button() looks up, spelt as the toolbar has them. "Nuevo" and
        // "insertar" have tests of their own, because their results are not one of these effects.
        QTest::newRow("Abrir") << "Abrir"
                               << "open:" + lotFilter;
        QTest::newRow("Guardar") << "Guardar"
                                 << "save:" + lotFilter;
        QTest::newRow("Imprimir") << "Imprimir"
                                  << "modal:Parámetros de impresión";
        QTest::newRow("Aling") << "Aling"
                               << "modal:Alinear objetos";
        QTest::newRow("Modo automático") << "Modo automático"
                                         << "modal:Asistente para crear participaciones";
        QTest::newRow("tamagno") << "tamagno"
                                 << "modal:Tamaño del logotipo";
        QTest::newRow("Calculadora") << "Calculadora"
                                     << "start:CALC.EXE";
    }
    void toolbarRunsTheProcedures()
    {
        QFETCH(QString, command);
        QFETCH(QString, effect);
        const std::unique_ptr<PrintFixture> ventana = ventanaPara(effect);
        PrintFixture &f = *ventana;
        frmMain &w = *f.main;
        w.show();
        QAction *a = w.Button(command);
        QVERIFY(a);
        // Clicking the button itself, rather than calling the handler, also tests that the toolbar
        // is connected to it.
        QTest::mouseClick(door(w).tbToolBar->widgetForAction(a), Qt::LeftButton);
        QCOMPARE(effects(f), QStringList{effect});
    }
    void toolbarNuevoStartsANewDesign()
    {
        PrintFixture f;
        frmMain &w = *f.main;
        w.datos.modifica = false;
        w.tbToolBar_ButtonClick(w.Button("Nuevo"));
        QVERIFY(f.app.startupWindows().logLines().contains(
            "------------------------------->> SE HA SOLICITADO NUEVO FICHERO "
            "<<----------------------------------"));
    }

    // "insertar" and a double click on either picture open the picture chooser for it.
    void pictureChooser_data()
    {
        // The index is the picture that must receive the file: 0 for the logo, 1 for the second
        // picture. "insertar" has no index of its own and goes to the logo.
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("insertar") << 0 << false;
        QTest::newRow("double click on the logo") << 0 << true;
        QTest::newRow("double click on picture 2") << 1 << true;
    }
    void pictureChooser()
    {
        QFETCH(int, index);
        QFETCH(bool, doubleClick);
        PrintFixture f;
        frmMain &w = *f.main;
        w.show();
        const QString picture = testsupport::fixture("dalvora/menus/punto.bmp");
        // Checked first, so that a missing test file is not mistaken for a chooser that failed.
        QVERIFY(QFileInfo(picture).isFile());
        f.dialogs.answer(platform::FileChoice{picture, 1});
        if (doubleClick)
            QTest::mouseDClick(door(w).Image1[index], Qt::LeftButton);
        else
            QTest::mouseClick(door(w).tbToolBar->widgetForAction(w.Button("insertar")), Qt::LeftButton);
        QCOMPARE(f.dialogs.questions.size(), 1);
        QCOMPARE(f.dialogs.questions[0].kind, ScriptedDialogs::Kind::Open);
        QCOMPARE(f.dialogs.questions[0].title, QString("Abrir"));
        QVERIFY(f.dialogs.questions[0].filter.contains("*.bmp", Qt::CaseInsensitive));
        // The chosen picture went to that picture, not the other one.
        QVERIFY((index == 0 ? w.datos.FicheroIMG1 : w.datos.FicheroIMG2) != "Ninguno");
        // "Ninguno" marks a place without a picture. With index 0 FicheroIMG1 must have changed
        // and FicheroIMG2 must still be "Ninguno"; with index 1 it is the reverse.
        QCOMPARE(index == 0 ? w.datos.FicheroIMG2 : w.datos.FicheroIMG1, QString("Ninguno"));
    }

    void failingToolbarCommandIsQuiet()
    {
        PrintFixture f;
        frmMain &w = *f.main;
        // The start is made to fail before the command runs. The failure has to be dealt with by
        // the command itself: one message, and no recorded error that would bring up the agent.
        f.processes.failingNames.insert("CALC.EXE");
        w.tbToolBar_ButtonClick(w.Button("Calculadora"));
        // The calculator's own message, no error agent.
        QCOMPARE(f.dialogs.questions.size(), 1);
        QCOMPARE(f.dialogs.questions[0].kind, ScriptedDialogs::Kind::Message);
        QVERIFY(!f.app.module1().ErrorRegistrado);
    }

    void makerAddressUnderTheHeader()
    {
        PrintFixture f;
        frmMain &w = *f.main;
        w.show();
        // The label and the opened page are both compared with the address the program itself
        // works out, so the test holds whatever address is configured.
        QCOMPARE(door(w).Label5->text(), direccionFabricante(outsidePrograms(f.app)));
        QTest::mouseClick(door(w).Label5, Qt::LeftButton);
        QCOMPARE(effects(f), QStringList{"address:" + direccionFabricante(outsidePrograms(f.app))});
    }

    // The menu bar sits above the client area, whose corner is where the design's
    // places are measured from: the toolbar at its top, the lid's place free under the
    // toolbar, and the slip below both.
    void layout()
    {
        PrintFixture f;
        frmMain &w = *f.main;
        w.show();
        // Positions are read only once the window is on screen, when its layout has been carried
        // out.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(door(w).MenuBar->geometry().top(), 0);
        QCOMPARE(door(w).MenuBar->width(), w.width());
        QWidget &client = *door(w).clientArea();
        // QRect::bottom() is the last row inside the rectangle, hence the + 1: a bar 22 pixels
        // high at 0 has its bottom at 21, and the client area starts at 22.
        QCOMPARE(client.geometry().top(), door(w).MenuBar->geometry().bottom() + 1);
        // Design measures are in twips, taken to centimetres and then to the screen. Expected
        // values go through the same conversions as the layout, so rounding can't make them differ
        // by a pixel.
        QCOMPARE(client.size(), screenRect({0, 0, twipsToCmF(12472), twipsToCmF(9990)}).size());
        QCOMPARE(door(w).tbToolBar->parentWidget(), &client);
        QCOMPARE(door(w).tbToolBar->geometry(), screenRect({0, 0, twipsToCmF(12472), twipsToCmF(480)}));
        QCOMPARE(door(w).tapa->geometry(),
                 screenRect({0, twipsToCmF(480), twipsToCmF(12472), twipsToCmF(8850)}));
        // Strictly less is enough for no overlap, as bottom() is still inside the bar. At 15 twips
        // to a pixel, 480 twips are 32 pixels: the bar fills rows 0 to 31 and the lid starts at
        // 32.
        QVERIFY(door(w).tbToolBar->geometry().bottom() < door(w).tapa->geometry().top());
        QVERIFY(door(w).tbToolBar->geometry().bottom() < screenRect({0, door(w).Shape3.Top, 0, 0}).top());
        // The box's own place is measured from the client area, while mapTo() gives it from the
        // window, so the client area's position is added before comparing.
        QCOMPARE(w.RichTextBox2[0]->mapTo(&w, QPoint(0, 0)),
                 client.pos() + screenRect(w.RichTextBox2[0]->geometryCm()).topLeft());
        // Every button of the shortcut bar is on the bar, none in its overflow.
        for (QAction *a : door(w).Toolbar2Buttons) {
            QWidget *b = door(w).Toolbar2->widgetForAction(a);
            QVERIFY2(b && b->isVisible(), qPrintable(a->text()));
            // A button's geometry is in the coordinates of the bar that holds it, so it can be
            // compared with the bar's own rect() directly.
            QVERIFY(door(w).Toolbar2->rect().contains(b->geometry()));
        }
    }

    // DALVORA_SHOTS=<folder> keeps pictures of the window and of its "Archivo" menu.
    void screenshot()
    {
        PrintFixture f;
        frmMain &w = *f.main;
        // At 15 twips to a pixel, the whole-number divisions give 831 by 666 pixels.
        w.resize(12472 / 15, 9990 / 15);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QImage shot = w.grab().toImage();
        QVERIFY(!shot.isNull());
        // popup() returns at once, where exec() would wait for a choice and stop the test. The
        // menu is placed under its own title, as when it is opened by hand.
        door(w).mnufile->popup(
            w.mapToGlobal(door(w).MenuBar->actionGeometry(door(w).mnufile->menuAction()).bottomLeft()));
        QVERIFY(QTest::qWaitForWindowExposed(door(w).mnufile));
        const QImage menu = door(w).mnufile->grab().toImage();
        door(w).mnufile->hide();
        // The seven entries and three separators of "Archivo" have to take up more than 128
        // pixels, so a menu drawn empty is noticed.
        QVERIFY(menu.height() > 8 * 16);
        // Without the variable the checks above still run and no file is written. The "Edición"
        // menu is opened only for its picture.
        if (const QString folder = qEnvironmentVariable("DALVORA_SHOTS"); !folder.isEmpty()) {
            shot.save(folder + "/frmMain_menus.png");
            menu.save(folder + "/frmMain_menu_archivo.png");
            door(w).mnuEdit->popup(w.mapToGlobal(QPoint(0, 0)));
            QVERIFY(QTest::qWaitForWindowExposed(door(w).mnuEdit));
            door(w).mnuEdit->grab().save(folder + "/frmMain_menu_edicion.png");
            door(w).mnuEdit->hide();
        }
    }
    // The picture-size command opens "Tamaño del logotipo" over the main window's two
    // pictures and its record: "Localizar" brings the logo into view, and a later
    // fitting still starts from the picture's own place.
    void sizeCommandOverTheMainWindowsPictures()
    {
        StartupFixture f;
        frmMain &w = f.shownMain();
        // The last two numbers agree with Ancho and Alto, set below to 4 and 5. The place 6, 2 is
        // deliberately not 10, 10, so the later check can't pass without a move.
        door(w).Image1[0]->Move(6, 2, 4, 5);
        w.datos.Ancho = 4;
        w.datos.Alto = 5;
        w.datos.modifica = false;
        // Hidden here so that its visibility at the end can only come from the command.
        door(w).Image1[0]->hide();
        const double lef = w.datos.Lef;
        QString title;
        // The buttons are pressed while the window is open, and the title is copied out because
        // the window is gone afterwards. This must be queued before mnuTama_Click(), which returns
        // only when the window has closed.
        f.dialogs.answer(ScriptedDialogs::ModalAction([&](QDialog &d) {
            auto t = door(static_cast<participation::Tamano &>(d));
            title = t.window.windowTitle();
            QVERIFY(t.Option1[1]);
            t.Command4->click();
            t.Command1->click();
        }));
        w.mnuTama_Click();
        QCOMPARE(title, QStringLiteral("Tamaño del logotipo"));
        QCOMPARE(door(w).Image1[0]->Left(), 10.f);
        QCOMPARE(door(w).Image1[0]->Top(), 10.f);
        QVERIFY(door(w).Image1[0]->Visible());
        QCOMPARE(w.datos.Ancho, 4.0);
        // The logo now stands at 10, 10 on screen, but the record keeps the Lef it had before the
        // command. Even so, the design counts as changed.
        QCOMPARE(w.datos.Lef, lef);
        QVERIFY(w.datos.modifica);
    }

    void removeSecondPicture_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("modifica");
        // "modifica" is the flag expected afterwards. Removing a real picture changes the design;
        // when the name is already "Ninguno" nothing is lost, so the design stays unchanged and
        // closing need not ask.
        QTest::newRow("a picture") << "C:\\Imágenes\\logo.bmp" << true;
        QTest::newRow("none already") << "Ninguno" << false;
    }
    void removeSecondPicture()
    {
        QFETCH(QString, file);
        QFETCH(bool, modifica);
        StartupFixture f;
        frmMain &w = f.shownMain();
        // The pixels are left unset because only the identity of the picture is compared. This one
        // just has to be different from Image4[1].
        door(w).Image1[1]->setPicture(platform::Picture::fromImage(QImage(8, 8, QImage::Format_RGB32)));
        w.datos.FicheroIMG2 = file;
        w.datos.modifica = false;
        BorrarImagen2(w);
        QCOMPARE(w.datos.FicheroIMG2, QStringLiteral("Ninguno"));
        // Equal cache keys mean the same image data and not just the same look. This holds in both
        // rows: the picture is replaced even when the name was already "Ninguno".
        QCOMPARE(door(w).Image1[1]->picture().cacheKey(), door(w).Image4[1]->picture().cacheKey());
        QCOMPARE(w.datos.modifica, modifica);
    }
};

QTEST_MAIN(tst_frmMain_menus)
#include "tst_frmMain_menus.moc"
