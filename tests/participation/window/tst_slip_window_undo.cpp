// "Deshacer" on both programs' shown main windows takes back the current box's last
// edit only: text typed after the caret was moved (by the mouse or the keys), after
// a save or after a print is taken back on its own, never with what was typed before
// it; typing on without a move is one edit. Both programs in one table, each on a
// shop's file opened as the user opens it, so that the road from the menu entry to
// the box reads side by side. What the program itself writes into a box (the start's
// centring, a wizard's fills, the advertiser block) is nothing "Deshacer" takes back.

#include "dalvora/asistente_test_door.h"
#include "dalvora/frmMain_test_door.h"
#include "dalvora/print_fixture.h"
#include "dalvora/startup.h"
#include "korvad/files/composicion_archivo.h"
#include "korvad/form11_test_door.h"
#include "korvad/frmMain_test_door.h"
#include "korvad/korvad_print_fixture.h"
#include "korvad/main_window_roads.h"
#include "korvad/moduloadjunto_test_door.h"
#include "korvad/startup.h"
#include "support/box_frame_roads.h"
#include "support/slip_window_test_door.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using participation::SlipBox;
using participation::SlipWindow;
using participation::SlipWindowTestDoor;

namespace {

// DalvoraV4 on a slip of a third of a sheet, its own design, every box shown.
struct DalvoraUndoFixture : PrintFixture {
    DalvoraUndoFixture() : PrintFixture(3) {}
};

// Each program's box typed into, and another one beside it: boxes neither print run
// rewrites.
SlipBox &caja(dalvora::frmMain &w)
{
    return *w.RichTextBox2[6];
}
SlipBox &otraCaja(dalvora::frmMain &w)
{
    return *w.RichTextBox2[5];
}
SlipBox &caja(korvad::frmMain &w)
{
    return *w.RichTextBox2[13];
}
SlipBox &otraCaja(korvad::frmMain &w)
{
    return *w.RichTextBox2[12];
}

// The shop's file on the shown window: DalvoraV4's design opened with Ctrl+O by the
// fixture, Korvad's example composition saved under a name of its own and opened so.
void abreTrabajo(PrintFixture &) {}
void abreTrabajo(KorvadPrintFixture &f)
{
    const QString archivo = f.programFile("archivos/Trabajo.MPL");
    QVERIFY(testsupport::writeAll(
        archivo, korvad::escribeComposicion(korvad::LeeArchivo(f.programFile("archivos/Ejemplo.MPL")))));
    abreComposicion(f.dialogs, *f.main, archivo);
    QCOMPARE(f.main->datos.ficheroLOT, archivo);
    f.dialogs.questions.clear();
}

// The user clicks into `box` where the caret stands at `position`.
void clickAt(SlipBox &box, int position)
{
    // In through the shown window, so the box that the window shows at the point takes
    // the click and the focus, as under a person's pointer.
    QWidget &window = *box.window();
    QVERIFY(testsupport::shownActive(window));
    testsupport::clickAt(window, testsupport::textPoint(box, box.toQtPosition(position)));
    QVERIFY2(
        box.SelStart() == position && box.SelLength() == 0,
        qPrintable(
            QStringLiteral("the click put the caret at %1, not at %2").arg(box.SelStart()).arg(position)));
}

// "Guardar" (Ctrl+S) pressed in the box: the design's file, opened before, is written
// in place.
template <class Fixture> QString guarda(Fixture &f)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    return f.main->datos.ficheroLOT;
}

// "Imprimir" (Ctrl+P) pressed in the box, the print dialog accepted and the long
// run's warning, where the program gives one, gone on from.
void imprime(PrintFixture &f)
{
    f.aceptaDialogo();
    f.enAviso(QStringLiteral("Command2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY2(!f.recorder->calls.isEmpty(), "nothing was printed");
}
void imprime(KorvadPrintFixture &f)
{
    f.aceptaDialogo();
    f.continuar();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY2(f.hayTrabajo(), "nothing was printed");
}

// An entry of "&Edición" chosen as the user does: the menu opened from the bar with
// the mouse and the entry clicked, or Alt+E and the entry's access key.
void eligeEnEdicion(SlipWindow &w, QAction *a, bool conTeclas)
{
    SlipWindowTestDoor d(w);
    QMenu *menu = d.mnuEdit;
    if (conTeclas) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(menu->isVisible());
        const QString texto = a->text();
        const QChar tecla = texto.at(texto.indexOf(QLatin1Char('&')) + 1).toUpper();
        QTest::keyClick(menu, Qt::Key(tecla.unicode()));
    } else {
        d.MenuBar->setActiveAction(menu->menuAction());
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
    }
    QTRY_VERIFY(!menu->isVisible());
}

void deshace(SlipWindow &w, bool conTeclas = false)
{
    eligeEnEdicion(w, SlipWindowTestDoor(w).mnuEditUndo, conTeclas);
}

// " Y1" typed at the end of the program's box, then `entre`, then " Y2" typed at the
// end again, and "Deshacer": the box holds its text and `queda`.
template <class Fixture>
void deshaceTrasUnaEdicion(const QString &entre, bool conTeclas, const QString &queda)
{
    Fixture f;
    abreTrabajo(f);
    if (QTest::currentTestFailed())
        return;
    auto &w = *f.main;
    SlipBox &box = caja(w);
    QVERIFY(box.isVisible());
    const QString antes = box.Text();
    QVERIFY(!antes.isEmpty());
    clickAt(box, box.TextLength());
    if (QTest::currentTestFailed())
        return;
    QTest::keyClicks(&box, QStringLiteral(" Y1"));
    QCOMPARE(box.Text(), antes + " Y1");
    const int fin = box.TextLength();
    QString archivo;
    QByteArray guardado;
    if (entre == "click") {
        clickAt(box, 2);
        clickAt(box, fin);
    } else if (entre == "arrows") {
        for (Qt::Key k :
             {Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right})
            QTest::keyClick(&box, k);
    } else if (entre == "save") {
        archivo = guarda(f);
        guardado = testsupport::readAll(archivo);
        QVERIFY(!guardado.isEmpty());
        QVERIFY(!w.datos.modifica);
    } else if (entre == "print") {
        imprime(f);
    }
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(box.SelStart(), fin);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(&box));
    if (entre == "paste") {
        QGuiApplication::clipboard()->setText(QStringLiteral(" Y2"));
        eligeEnEdicion(w, SlipWindowTestDoor(w).mnuPegar, false);
    } else {
        QTest::keyClicks(&box, QStringLiteral(" Y2"));
    }
    QCOMPARE(box.Text(), antes + " Y1 Y2");
    deshace(w, conTeclas);
    QCOMPARE(box.Text(), antes + queda);
    QVERIFY(w.datos.modifica);
    if (entre == "save") {
        // What was saved stays saved, and is what the window shows again.
        QCOMPARE(testsupport::readAll(archivo), guardado);
        guarda(f);
        QCOMPARE(testsupport::readAll(archivo), guardado);
    }
}

// " Y1" typed at the end of the program's box, a click in another box and
// "Deshacer" there: the other box has nothing of it to take back; back in the first
// box, "Deshacer" takes back " Y1".
template <class Fixture> void deshaceEnOtraCaja()
{
    Fixture f;
    abreTrabajo(f);
    if (QTest::currentTestFailed())
        return;
    auto &w = *f.main;
    SlipBox &box = caja(w);
    SlipBox &otra = otraCaja(w);
    const QString antes = box.Text();
    const QString otraAntes = otra.Text();
    QVERIFY(!otraAntes.isEmpty());
    clickAt(box, box.TextLength());
    QTest::keyClicks(&box, QStringLiteral(" Y1"));
    clickAt(otra, 2);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(w.datos.indice, std::int16_t(otra.Index()));
    deshace(w);
    QCOMPARE(otra.Text(), otraAntes);
    QCOMPARE(box.Text(), antes + " Y1");
    clickAt(box, box.TextLength());
    deshace(w);
    QCOMPARE(box.Text(), antes);
    QCOMPARE(otra.Text(), otraAntes);
}

// " Y1" typed at the end of the program's box, its line selected with Shift+Home and
// "Negrita" clicked on the toolbar: "Deshacer" takes back the bold and keeps the text.
template <class Fixture> void deshaceUnFormato()
{
    Fixture f;
    abreTrabajo(f);
    if (QTest::currentTestFailed())
        return;
    auto &w = *f.main;
    SlipBox &box = caja(w);
    const QString antes = box.Text();
    clickAt(box, box.TextLength());
    QTest::keyClicks(&box, QStringLiteral(" Y1"));
    QTest::keyClick(&box, Qt::Key_Home, Qt::ShiftModifier);
    QVERIFY(box.SelLength() > 3);
    const QByteArray rtf = box.TextRTF();
    const bool negrita = box.SelBold().value_or(false);
    SlipWindowTestDoor d(w);
    QTest::mouseClick(d.tbToolBar->widgetForAction(w.Button(QStringLiteral("Negrita"))), Qt::LeftButton);
    QCOMPARE(box.SelBold(), std::optional<bool>(!negrita));
    deshace(w);
    QCOMPARE(box.Text(), antes + " Y1");
    QCOMPARE(box.TextRTF(), rtf);
}

// ---- What the program wrote, met by the user ----

// A wizard's toolbar key (named so, or carrying the key) clicked as the user clicks it.
void pulsaEnBarra(QToolBar *barra, const char *clave)
{
    const QString k = QString::fromUtf8(clave);
    QAction *a = nullptr;
    for (QAction *b : barra->actions())
        if (b->objectName() == k || b->data().toString() == k)
            a = b;
    QVERIFY2(a, clave);
    QWidget *boton = barra->widgetForAction(a);
    QVERIFY2(boton && boton->isVisible(), clave);
    QTest::mouseClick(boton, Qt::LeftButton);
}

// The program as the user starts it, its wizard over the main window: the checks gone
// on from, then `enAsistente` on the wizard.
dalvora::frmMain *arrancaDalvora(StartupFixture &f,
                                 const std::function<void(dalvora::Asistente &)> &enAsistente)
{
    using platform::ScriptedDialogs;
    f.dialogs.answer(ScriptedDialogs::ModalAction([](QDialog &) {})); // the checks
    bool visto = false;
    f.dialogs.answer(ScriptedDialogs::ModalAction([&](QDialog &d) {
        auto &w = static_cast<dalvora::Asistente &>(d);
        visto = QTest::qWaitForWindowExposed(&w);
        enAsistente(w);
        visto = visto && w.isHidden();
    }));
    if (!dalvora::Main(f.app))
        return nullptr;
    return visto ? &f.app.frmMainForm() : nullptr;
}

// Korvad as the user starts it: the checks gone on from, the game chooser's button
// `juego` (0 the pools, 1 the lottery games) and `enAsistente` on the wizard it opens.
korvad::frmMain *arrancaKorvad(KorvadFixture &f, int juego, const std::function<void(QDialog &)> &enAsistente)
{
    using platform::ScriptedDialogs;
    f.dialogs.answer(ScriptedDialogs::ModalAction([](QDialog &d) { d.hide(); })); // the checks
    bool visto = false;
    f.dialogs.answer(ScriptedDialogs::ModalAction([&, juego](QDialog &d) {
        QTest::mouseClick(testsupport::namedControl<QPushButton>(d, QStringLiteral("Command1_%1").arg(juego)),
                          Qt::LeftButton);
    }));
    f.dialogs.answer(ScriptedDialogs::ModalAction([&](QDialog &d) {
        visto = QTest::qWaitForWindowExposed(&d);
        enAsistente(d);
        visto = visto && d.isHidden();
    }));
    if (!korvad::Main(f.app))
        return nullptr;
    return visto ? &f.app.frmMainForm() : nullptr;
}

// The alignment keys the toolbar shows pressed, joined by "+".
QString alineacionMostrada(SlipWindow &w)
{
    QStringList down;
    for (const char *key : {"Alinear a la izquierda", "Centrar", "Alinear a la derecha", "Justificar"})
        if (QAction *b = w.Button(QString::fromUtf8(key)); b && b->isChecked())
            down << QString::fromUtf8(key);
    return down.join(u'+');
}

// Ctrl+Z pressed three times in the box that has the focus, then "Deshacer" chosen
// in the menu.
void deshaceCuatroVeces(SlipWindow &w)
{
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    deshace(w);
}

// On the window as the program left it: in each box of `cajas`, a click and undo after
// undo leave the box's text and format as they were, and the toolbar shows the same
// alignment; what "Guardar" writes is what it wrote before. Then " Y1" typed into the
// first of them is what one undo takes back, and nothing before it.
template <class Window>
void nadaQueDeshacer(Window &w, const QList<int> &cajas, const std::function<QString()> &guarda)
{
    QVERIFY(testsupport::shownActive(w));
    const QString archivo = guarda();
    if (QTest::currentTestFailed())
        return;
    const QByteArray guardado = testsupport::readAll(archivo);
    QVERIFY(!guardado.isEmpty());
    for (const int i : cajas) {
        SlipBox &box = *w.RichTextBox2[std::size_t(i)];
        SlipBox &otra = *w.RichTextBox2[i == 13 ? 12 : 13];
        QVERIFY2(box.isVisible(), qPrintable(QStringLiteral("box %1 is not shown").arg(i)));
        const int donde = std::min(2, box.TextLength());
        clickAt(box, donde);
        if (QTest::currentTestFailed())
            return;
        const QByteArray rtf = box.TextRTF();
        const QString alineacion = alineacionMostrada(w);
        QVERIFY(!alineacion.isEmpty());
        deshaceCuatroVeces(w);
        QVERIFY2(box.TextRTF() == rtf, qPrintable(QStringLiteral("box %1 became:\n%2\nfrom:\n%3")
                                                      .arg(i)
                                                      .arg(QString::fromLatin1(box.TextRTF()))
                                                      .arg(QString::fromLatin1(rtf))));
        clickAt(otra, 1);
        clickAt(box, donde);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(alineacionMostrada(w), alineacion);
    }
    QCOMPARE(guarda(), archivo);
    QCOMPARE(testsupport::readAll(archivo), guardado);

    SlipBox &box = *w.RichTextBox2[std::size_t(cajas.first())];
    clickAt(box, box.TextLength());
    if (QTest::currentTestFailed())
        return;
    const QByteArray antes = box.TextRTF();
    const QString texto = box.Text();
    QTest::keyClicks(&box, QStringLiteral(" Y1"));
    QCOMPARE(box.Text(), texto + " Y1");
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box.TextRTF(), antes);
    deshace(w);
    QCOMPARE(box.TextRTF(), antes);
}

// "Guardar" (Ctrl+S) in the box that has the focus, into `archivo` the first time
// through the save dialog: the file the window then names.
template <class Window>
QString guardaComo(platform::ScriptedDialogs &dialogs, Window &w, const QString &archivo)
{
    if (w.datos.ficheroLOT != archivo)
        dialogs.answer(platform::FileChoice{archivo, 1});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    return w.datos.ficheroLOT;
}

} // namespace

class tst_slip_window_undo : public QObject {
    Q_OBJECT
private slots:
    void undoTakesBackTheLastEditOnly_data()
    {
        QTest::addColumn<QString>("programa");
        QTest::addColumn<QString>("entre");  // what the user does between " Y1" and " Y2"
        QTest::addColumn<bool>("conTeclas"); // "Deshacer" by Alt+E and its access key
        QTest::addColumn<QString>("queda");  // what is left of " Y1 Y2"
        for (const char *p : {"DalvoraV4", "Korvad"}) {
            const QString programa = QString::fromLatin1(p);
            auto row = [&](const char *name) { return &QTest::newRow(qPrintable(programa + ": " + name)); };
            *row("typing on is one edit") << programa << "" << false << "";
            *row("a click elsewhere in the box and back") << programa << "click" << false << " Y1";
            *row("a click elsewhere and back, Deshacer by keys") << programa << "click" << true << " Y1";
            *row("the arrow keys away and back") << programa << "arrows" << false << " Y1";
            *row("a save between") << programa << "save" << false << " Y1";
            *row("a print between") << programa << "print" << false << " Y1";
            *row("a paste after typing") << programa << "paste" << false << " Y1";
        }
    }
    void undoTakesBackTheLastEditOnly()
    {
        QFETCH(QString, programa);
        QFETCH(QString, entre);
        QFETCH(bool, conTeclas);
        QFETCH(QString, queda);
        if (programa == "DalvoraV4")
            deshaceTrasUnaEdicion<DalvoraUndoFixture>(entre, conTeclas, queda);
        else
            deshaceTrasUnaEdicion<KorvadPrintFixture>(entre, conTeclas, queda);
    }

    void undoWorksOnTheCurrentBox_data()
    {
        QTest::addColumn<QString>("programa");
        QTest::newRow("DalvoraV4") << "DalvoraV4";
        QTest::newRow("Korvad") << "Korvad";
    }
    void undoWorksOnTheCurrentBox()
    {
        QFETCH(QString, programa);
        if (programa == "DalvoraV4")
            deshaceEnOtraCaja<DalvoraUndoFixture>();
        else
            deshaceEnOtraCaja<KorvadPrintFixture>();
    }

    void undoTakesBackAFormatChange_data() { undoWorksOnTheCurrentBox_data(); }
    void undoTakesBackAFormatChange()
    {
        QFETCH(QString, programa);
        if (programa == "DalvoraV4")
            deshaceUnFormato<DalvoraUndoFixture>();
        else
            deshaceUnFormato<KorvadPrintFixture>();
    }

    // The program's own writes, on the road where the user meets each: the start's
    // centring with the wizard cancelled, the wizard's fills and advertiser block (its
    // name in Times New Roman 12 bold), Korvad's lottery and pools wizards accepted
    // from the game chooser.
    void undoTakesBackNothingTheProgramWrote_data()
    {
        QTest::addColumn<QString>("camino");
        QTest::addColumn<QList<int>>("cajas");
        QTest::newRow("DalvoraV4, the wizard cancelled") << "cancelado" << QList<int>{3, 0, 5, 7, 10, 11, 1};
        QTest::newRow("DalvoraV4, the wizard accepted")
            << "aceptado" << QList<int>{6, 3, 5, 10, 8, 11, 12, 13};
        QTest::newRow("Korvad, the lottery wizard")
            << "loterias" << QList<int>{6, 3, 13, 12, 8, 0, 11, 4, 10};
        QTest::newRow("Korvad, the pools wizard") << "quinielas" << QList<int>{6, 3, 13, 12, 8, 0, 11};
    }
    void undoTakesBackNothingTheProgramWrote()
    {
        QFETCH(QString, camino);
        QFETCH(QList<int>, cajas);
        if (camino == "cancelado" || camino == "aceptado") {
            StartupFixture f;
            const bool acepta = camino == "aceptado";
            dalvora::frmMain *w = arrancaDalvora(f, [&](dalvora::Asistente &a) {
                if (acepta) {
                    QTest::mouseClick(dalvora::door(a).Razon, Qt::LeftButton);
                    QTest::keyClicks(dalvora::door(a).Razon, QStringLiteral("Bar Pepe"));
                }
                pulsaEnBarra(dalvora::door(a).Toolbar1, acepta ? "Aceptar" : "Cancelar");
            });
            QVERIFY2(w, "DalvoraV4 did not start with its wizard over the main window");
            if (acepta) {
                QVERIFY2(w->RichTextBox2[6]->Text().startsWith("Bar Pepe"),
                         qPrintable(w->RichTextBox2[6]->Text()));
                w->RichTextBox2[6]->setSelStart(1);
                QCOMPARE(w->RichTextBox2[6]->SelFontName(), std::optional<QString>("Times New Roman"));
                QCOMPARE(w->RichTextBox2[6]->SelBold(), std::optional<bool>(true));
            }
            const QString archivo = f.programFile(QStringLiteral("Archivos/Deshacer.LOT"));
            nadaQueDeshacer(*w, cajas, [&] { return guardaComo(f.dialogs, *w, archivo); });
        } else {
            KorvadFixture f;
            const bool loterias = camino == "loterias";
            korvad::frmMain *w = arrancaKorvad(f, loterias ? 1 : 0, [&](QDialog &d) {
                if (loterias) {
                    auto &a = static_cast<korvad::Form11 &>(d);
                    QTest::mouseClick(korvad::door(a).Razon, Qt::LeftButton);
                    QTest::keyClicks(korvad::door(a).Razon, QStringLiteral("Bar Pepe"));
                    QTest::mouseClick(korvad::door(a).Aceptar, Qt::LeftButton);
                } else {
                    auto &a = static_cast<korvad::moduloadjunto &>(d);
                    QTabBar *pestanas = korvad::door(a).TabStrip1;
                    QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(1).center());
                    QLineEdit *razon = korvad::door(a).publicidad->Razon;
                    QVERIFY(razon->isVisible());
                    QTest::mouseClick(razon, Qt::LeftButton);
                    QTest::keyClicks(razon, QStringLiteral("Bar Pepe"));
                    pulsaEnBarra(korvad::door(a).Toolbar1, "Aceptar");
                }
            });
            QVERIFY2(w, "Korvad did not start with its wizard over the main window");
            QVERIFY2(w->RichTextBox2[6]->Text().startsWith("Bar Pepe"),
                     qPrintable(w->RichTextBox2[6]->Text()));
            const QString archivo = f.programFile(loterias ? QStringLiteral("archivos/Deshacer.MPL")
                                                           : QStringLiteral("archivos/Deshacer.MPQ"));
            nadaQueDeshacer(*w, cajas, [&] { return guardaComo(f.dialogs, *w, archivo); });
        }
    }
};

QTEST_MAIN(tst_slip_window_undo)
#include "tst_slip_window_undo.moc"
