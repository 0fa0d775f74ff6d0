// "Deshacer" on both programs' shown main windows takes back the current box's last
// edit only: text typed after the caret was moved (by the mouse or the keys), after
// a save or after a print is taken back on its own, never with what was typed before
// it; typing on without a move is one edit. Both programs in one table, each on a
// shop's file opened as the user opens it, so that the road from the menu entry to
// the box reads side by side.

#include "dalvora/frmMain_test_door.h"
#include "dalvora/print_fixture.h"
#include "korvad/files/composicion_archivo.h"
#include "korvad/frmMain_test_door.h"
#include "korvad/korvad_print_fixture.h"
#include "korvad/main_window_roads.h"
#include "support/box_frame_roads.h"
#include "support/slip_window_test_door.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QTextCursor>
#include <QToolBar>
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
};

QTEST_MAIN(tst_slip_window_undo)
#include "tst_slip_window_undo.moc"
