// Korvad's main toolbar clicked as a person would: its 27 positions, every key reaching
// its command, the trap that names the key, the format and alignment keys on the
// current box, the two modes that switch each other off, the grid, and the current
// box followed by the buttons and font lists, idle while a print run is on.

#include "frmMain_test_door.h"
#include "korvad/window/frmMain.h"
#include "korvad_fixture.h"
#include "main_window_roads.h"
#include "participation/window/helper_windows.h"
#include "participation/window/resumen.h"

#include <QAction>
#include <QComboBox>
#include <QToolBar>
#include <QtTest>

namespace {

using Kind = platform::ScriptedDialogs::Kind;

// The window is reached through `f.app`, so the returned reference is to be used only while the
// caller's fixture lives. The fixed size gives each test the same room for toolbar and boxes,
// which the pixel positions in the grid test and the button clicks depend on.
korvad::frmMain &shown(KorvadFixture &f)
{
    korvad::frmMain &w = f.app.frmMainForm();
    w.showNormal();
    w.resize(1000, 700);
    // QVERIFY fails by executing a bare `return;`, which would not compile in a function that
    // returns a reference, so a void lambda takes it. A failure leaves only the lambda: it is
    // recorded, and the window is still returned.
    [&] { QVERIFY(QTest::qWaitForWindowExposed(&w)); }();
    return w;
}

// Goes from the key to its action and from there to the widget the toolbar made for it, so the
// press passes through the real button as a mouse click and not through a direct trigger. A failed
// check returns from this helper only; the calling test runs on with the failure recorded.
void clickKey(korvad::frmMain &w, const QString &key)
{
    QAction *a = w.Button(key);
    QVERIFY2(a, qPrintable(key));
    QWidget *button = door(w).tbToolBar->widgetForAction(a);
    // A QToolBar hides the buttons that do not fit its width behind an extension, where a click
    // would not reach them; the key in the message tells which one was missing.
    QVERIFY2(button && button->isVisible(), qPrintable(key));
    QTest::mouseClick(button, Qt::LeftButton);
}

// The box made current by a click in it, its text selected.
void makeCurrent(korvad::frmMain &w, int index)
{
    participation::SlipBox &b = *w.RichTextBox2[std::size_t(index)];
    // The click goes to the viewport because that is the child widget which receives the mouse in
    // a scrolling text box.
    QTest::mouseClick(b.viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    // Selecting comes after the click, since a click drops the selection. The style tests read and
    // change this selection.
    b.selectAll();
    // The cast matches the type of `indice`, as QCOMPARE wants the same type on both sides.
    QCOMPARE(w.datos.indice, std::int16_t(index));
}

// The titles of the windows shown modally (some are gone once shown).
QStringList modalTitles(const platform::ScriptedDialogs &d)
{
    // Keeps the order in which the windows were asked for and leaves out messages and file
    // dialogs, so callers can compare the whole list and notice a window too many.
    QStringList out;
    for (const auto &q : d.questions)
        if (q.kind == Kind::Modal)
            out.append(q.title);
    return out;
}

} // namespace

// Each test builds its own KorvadFixture, for every data row anew, so current box, modes and saved
// files never pass from one case to the next. A column added in a `_data` function must keep its
// name and type in the matching QFETCH.
class tst_korvad_toolbar : public QObject {
    Q_OBJECT
private slots:
    void positionsKeysAndTooltips_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<bool>("check");
        // Plain UTF-8 literals, turned into QString by `fromUtf8` below so that the accented keys
        // and tips survive.
        struct Row {
            int pos;
            const char *key, *tip;
            bool check;
        };
        // The key is what the code looks a button up by, the tip is what the user reads, and they
        // may differ: position 15 answers to "CUADRO" but shows "Ver/Ocultar cuadrícula". An empty
        // key marks a separator.
        const Row rows[] = {{1, "Nuevo", "Nuevo", false},
                            {2, "Abrir", "Abrir", false},
                            {3, "Guardar", "Guardar", false},
                            {4, "Imprimir", "Imprimir", false},
                            {5, "", "", false},
                            {6, "Negrita", "Negrita", true},
                            {7, "Cursiva", "Cursiva", true},
                            {8, "Subrayado", "Subrayado", true},
                            {9, "Alinear a la izquierda", "Alinear a la izquierda", true},
                            {10, "Centrar", "Centrar", true},
                            {11, "Alinear a la derecha", "Alinear a la derecha", true},
                            {12, "Justificar", "Justificar", true},
                            {13, "", "", false},
                            {14, "Modo automático", "Modo automático", false},
                            {15, "CUADRO", "Ver/Ocultar cuadrícula", true},
                            {16, "", "", false},
                            {17, "Añadir", "Añadir al grupo", true},
                            {18, "Aling", "Alinear objetos", false},
                            {19, "Editar", "Editar caja de texto actual", false},
                            {20, "tamagno", "Variar tamaño del logotipo", false},
                            {21, "insertar", "Cambiar imagen", false},
                            {22, "Linea", "Dibujar línea", true},
                            {23, "", "", false},
                            {24, "Calculadora", "Abre la calculadora del sistema", false},
                            {25, "ENTRAR", "Reiniciar sesión", false},
                            {26, "", "", false},
                            {27, "MEQ", "Editar equipos en competición", false}};
        for (const Row &r : rows)
            QTest::newRow(QByteArray::number(r.pos))
                << r.pos << QString::fromUtf8(r.key) << QString::fromUtf8(r.tip) << r.check;
    }
    void positionsKeysAndTooltips()
    {
        QFETCH(int, position);
        QFETCH(QString, key);
        QFETCH(QString, tip);
        QFETCH(bool, check);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        // Positions count from 1, so 27 of them need 28 entries; the table does not visit entry 0.
        QCOMPARE(door(w).Buttons.size(), 28);
        QAction *a = door(w).Buttons[position];
        QVERIFY(a);
        QCOMPARE(korvad::frmMain::Key(a), key);
        // Key and separator are tied both ways: a button without a key fails here, and so does a
        // separator with one. Tip, check state and icon are then compared for real buttons only.
        QCOMPARE(a->isSeparator(), key.isEmpty());
        if (!key.isEmpty()) {
            QCOMPARE(a->toolTip(), tip);
            QCOMPARE(a->isCheckable(), check);
            QVERIFY(!a->icon().isNull());
        }
    }

    // Each key runs its command, the dialogs shown modally over the window: on the fresh
    // window the print command refuses a design without participations, the calculator
    // starts and the teams editor opens.
    void everyKeyReachesItsCommand_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("seen"); // besides the windows: a message or a program
        QTest::addColumn<QString>("modal");
        QTest::addColumn<int>("file"); // the file dialog it opens, -1 none
        const QString none;
        // Shared by two rows, since "Nuevo" and "Modo automático" both lead to the same assistant.
        const QString lottery =
            QStringLiteral("Asistente para crear participaciones de La Primitiva y Bono Loto");
        const int noFile = -1;
        QTest::newRow("Nuevo") << "Nuevo" << none << lottery << noFile;
        QTest::newRow("Abrir") << "Abrir" << none << none << int(Kind::Open);
        QTest::newRow("Guardar") << "Guardar" << none << none << int(Kind::Save);
        QTest::newRow("Imprimir") << "Imprimir"
                                  << "¡Con el importe jugado no puede hacer participaciones!" << none
                                  << noFile;
        QTest::newRow("insertar") << "insertar" << none << none << int(Kind::Open);
        QTest::newRow("Calculadora") << "Calculadora"
                                     << "CALC.EXE" << none << noFile;
        QTest::newRow("MEQ") << "MEQ" << none << "Equipos en competición" << noFile;
        QTest::newRow("Modo automático") << "Modo automático" << none << lottery << noFile;
        QTest::newRow("Aling") << "Aling" << none << "Alinear objetos" << noFile;
        QTest::newRow("Editar") << "Editar" << none << "Editar texto" << noFile;
        QTest::newRow("tamagno") << "tamagno" << none << "Tamaño del logotipo" << noFile;
        QTest::newRow("ENTRAR") << "ENTRAR" << none << "Bienvenido a Korvad, ¿Qué trabajo quiere realizar?"
                                << noFile;
    }
    void everyKeyReachesItsCommand()
    {
        QFETCH(QString, key);
        QFETCH(QString, seen);
        QFETCH(QString, modal);
        QFETCH(int, file);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        clickKey(w, key);
        // Whole lists are compared, here and for the windows and file dialogs below, so a key that
        // does its own work and something more also fails. For "MEQ" that means nothing seen
        // outside, one modal title and no file dialog.
        QCOMPARE(seenOutside(f), seen.isEmpty() ? QStringList{} : QStringList{seen});
        QCOMPARE(modalTitles(f.dialogs), modal.isEmpty() ? QStringList{} : QStringList{modal});
        QList<int> files;
        for (const auto &q : f.dialogs.questions)
            if (q.kind == Kind::Open || q.kind == Kind::Save)
                files.append(int(q.kind));
        QCOMPARE(files, file < 0 ? QList<int>{} : QList<int>{file});
    }

    // A failing press is trapped with the key in its situation; cancelled in the agent
    // it leaves the command.
    void trapNamesTheKeyPressed()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        w.datos.indice = 20; // no such box
        // "Negrita" works on the current box, so the index set above makes the command fail while
        // it runs, after the button itself has been found and clicked normally.
        clickKey(w, QStringLiteral("Negrita"));
        const QStringList log = f.app.helpers().resumen().lines();
        QVERIFY(!log.isEmpty());
        QVERIFY2(log.constLast().startsWith(QStringLiteral("Error: [ 9]")), qPrintable(log.constLast()));
        QVERIFY(
            log.constLast().endsWith(QStringLiteral("..¿Cuando? En plena ejecución, al pulsar Negrita.")));
        QVERIFY(f.app.module1().ErrorRegistrado);
        // The command is left before it marks the design, so a failed press does not count as a
        // change.
        QVERIFY(!w.datos.modifica);
    }

    // "Justificar" on box 3, then "Centrar": the flag, the pressed buttons, the change.
    void justifyThenCentreOnBox3()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        makeCurrent(w, 3);
        // Saving clears `modifica`, whatever making the box current did to it; the mark checked
        // after the click can then come only from the key.
        guardaEn(f.dialogs, w, f.programFile(QStringLiteral("archivos/Caja.MPL")));
        QVERIFY(!w.datos.modifica);
        clickKey(w, QStringLiteral("Justificar"));
        QVERIFY(door(w).CajaJustificada[3]);
        // The box itself reports left alignment when justified; only `CajaJustificada` tells the
        // two apart. That is why button 12 must be down and button 9 up, although the alignment
        // alone would suggest 9.
        QCOMPARE(w.RichTextBox2[3]->SelAlignment(), std::optional<int>(platform::RichTextBox::rtfLeft));
        QVERIFY(w.ButtonDown(12));
        QVERIFY(!w.ButtonDown(9) && !w.ButtonDown(10) && !w.ButtonDown(11));
        QVERIFY(w.datos.modifica);
        // Saved again so that "Centrar" has to set the mark by itself; otherwise the one left by
        // "Justificar" would satisfy the last check.
        guardaEn(f.dialogs, w, f.programFile(QStringLiteral("archivos/Caja.MPL")));
        QVERIFY(!w.datos.modifica);
        clickKey(w, QStringLiteral("Centrar"));
        QVERIFY(!door(w).CajaJustificada[3]);
        QCOMPARE(w.RichTextBox2[3]->SelAlignment(), std::optional<int>(platform::RichTextBox::rtfCenter));
        QVERIFY(w.ButtonDown(10));
        QVERIFY(!w.ButtonDown(9) && !w.ButtonDown(11) && !w.ButtonDown(12));
        QVERIFY(w.datos.modifica);
    }

    // Each key of the alignment family on the current box: its alignment, its button
    // alone pressed, the justification flag.
    void alignmentFamily_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("justified");
        using platform::RichTextBox;
        // The first and last rows expect the same alignment, `rtfLeft`, and differ only in the
        // button and the flag. A command that forgot the flag would be caught by that pair.
        QTest::newRow("izquierda") << "Alinear a la izquierda" << 9 << int(RichTextBox::rtfLeft) << false;
        QTest::newRow("Centrar") << "Centrar" << 10 << int(RichTextBox::rtfCenter) << false;
        QTest::newRow("derecha") << "Alinear a la derecha" << 11 << int(RichTextBox::rtfRight) << false;
        QTest::newRow("Justificar") << "Justificar" << 12 << int(RichTextBox::rtfLeft) << true;
    }
    void alignmentFamily()
    {
        QFETCH(QString, key);
        QFETCH(int, position);
        QFETCH(int, alignment);
        QFETCH(bool, justified);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        makeCurrent(w, 5);
        guardaEn(f.dialogs, w, f.programFile(QStringLiteral("archivos/Caja.MPL")));
        QVERIFY(!w.datos.modifica);
        clickKey(w, key);
        QCOMPARE(w.RichTextBox2[5]->SelAlignment(), std::optional<int>(alignment));
        // Checks the four buttons in one pass: for "Centrar", position 10, the expected states of
        // 9 to 12 are up, down, up, up.
        for (int p = 9; p <= 12; ++p)
            QCOMPARE(w.ButtonDown(p), p == position);
        QCOMPARE(door(w).CajaJustificada[5], justified);
        QVERIFY(w.datos.modifica);
        // Another box keeps its own flag.
        QVERIFY(!door(w).CajaJustificada[3]);
    }

    // Twice gives back what the selection had; each press marks the design.
    void styleKeysTwiceGiveItBack_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("box");
        // Two rows for bold so that both directions are covered: box 3 goes bold, plain, bold, and
        // box 2 goes plain, bold, plain.
        QTest::newRow("Negrita on a bold box") << "Negrita" << 3;
        QTest::newRow("Negrita on a plain box") << "Negrita" << 2;
        QTest::newRow("Cursiva") << "Cursiva" << 0;
        QTest::newRow("Subrayado") << "Subrayado" << 2;
    }
    void styleKeysTwiceGiveItBack()
    {
        QFETCH(QString, key);
        QFETCH(int, box);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        makeCurrent(w, box);
        participation::SlipBox &b = *w.RichTextBox2[std::size_t(box)];
        // Reads the selection afresh at each call, so the same lambda serves before and after the
        // presses. Any key other than the first two falls through to underline.
        auto style = [&] {
            return key == QStringLiteral("Negrita")   ? b.SelBold()
                   : key == QStringLiteral("Cursiva") ? b.SelItalic()
                                                      : b.SelUnderline();
        };
        const std::optional<bool> before = style();
        // Guards the `*before` further down: dereferencing an empty optional is undefined, and
        // without a single starting value there would be no opposite to expect.
        QVERIFY(before.has_value());
        guardaEn(f.dialogs, w, f.programFile(QStringLiteral("archivos/Caja.MPL")));
        QVERIFY(!w.datos.modifica);
        clickKey(w, key);
        QCOMPARE(style(), std::optional<bool>(!*before));
        QVERIFY(w.datos.modifica);
        guardaEn(f.dialogs, w, f.programFile(QStringLiteral("archivos/Caja.MPL")));
        QVERIFY(!w.datos.modifica);
        clickKey(w, key);
        QCOMPARE(style(), before);
        QVERIFY(w.datos.modifica);
    }

    // The grid on the slip face, and off again.
    void gridTwiceLeavesTheSlipFaceAsItWas()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        const int before = door(w).Shape3().FillStyle;
        // `grab()` pictures the whole window, toolbar included, so a point of the client area has
        // to be translated into window coordinates before its pixel is read.
        const QPoint inside = door(w).clientArea()->mapTo(&w, QPoint(300, 420));
        const QRgb plain = w.grab().toImage().pixel(inside);
        clickKey(w, QStringLiteral("CUADRO"));
        QCOMPARE(door(w).Shape3().FillStyle, 6);
        QVERIFY(w.ButtonDown(15));
        const QImage grid = w.grab().toImage();
        // Kept in the temporary folder for looking at; no check depends on it.
        grid.save(QDir::temp().filePath("korvad_surface_grid.png"));
        // The chosen point need not lie on a grid line, so a square of 12 by 12 pixels from it is
        // searched and one pixel of another colour is enough. This relies on the face being of one
        // colour there when the grid is off.
        bool lines = false;
        for (int dx = 0; dx < 12 && !lines; ++dx)
            for (int dy = 0; dy < 12 && !lines; ++dy)
                lines = grid.pixel(inside + QPoint(dx, dy)) != plain;
        QVERIFY(lines);
        clickKey(w, QStringLiteral("CUADRO"));
        QCOMPARE(door(w).Shape3().FillStyle, before);
        QVERIFY(!w.ButtonDown(15));
        QCOMPARE(w.grab().toImage().pixel(inside), plain);
    }

    // "Añadir" and "Linea" switch each other off, so the buttons always show the mode
    // that is on.
    void addAndLineSwitchEachOtherOff_data()
    {
        // The last row traced: "Linea" turns drawing on, "Añadir" turns it off and adding on, and
        // the second "Linea" finds drawing off and turns it on again, giving false and true.
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("pulsada");
        QTest::addColumn<bool>("dibujar");
        QTest::newRow("Añadir") << QStringList{"Añadir"} << true << false;
        QTest::newRow("Añadir twice") << QStringList{"Añadir", "Añadir"} << false << false;
        QTest::newRow("Linea") << QStringList{"Linea"} << false << true;
        QTest::newRow("Añadir, Linea") << QStringList{"Añadir", "Linea"} << false << true;
        QTest::newRow("Linea, Añadir") << QStringList{"Linea", "Añadir"} << true << false;
        QTest::newRow("Añadir, Linea, Añadir") << QStringList{"Añadir", "Linea", "Añadir"} << true << false;
        QTest::newRow("Linea, Añadir, Linea") << QStringList{"Linea", "Añadir", "Linea"} << false << true;
    }
    void addAndLineSwitchEachOtherOff()
    {
        QFETCH(QStringList, keys);
        QFETCH(bool, pulsada);
        QFETCH(bool, dibujar);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        for (const QString &k : keys)
            clickKey(w, k);
        QCOMPARE(w.datos.pulsada, pulsada);
        QCOMPARE(w.datos.dibujar, dibujar);
        // A checkable button changes its own state when clicked, but the other one does not follow
        // by itself; comparing both with the modes shows that the command lifted it.
        QCOMPARE(w.ButtonDown(17), pulsada);
        QCOMPARE(w.ButtonDown(22), dibujar);
        // The initializer puts both modes off, buttons and all.
        w.Form_Initialize();
        QVERIFY(!w.ButtonDown(17) && !w.ButtonDown(22));
        // One press after the reset must switch the mode on. If button or mode had stayed on from
        // the keys before, the same press would switch it off.
        clickKey(w, QStringLiteral("Añadir"));
        QVERIFY(w.datos.pulsada && w.ButtonDown(17));
    }

    // The current box's format shows on the buttons and the lists; a font chosen from
    // the lists goes to its selection.
    void buttonsAndListsFollowTheCurrentBox()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        makeCurrent(w, 3);
        QVERIFY(w.ButtonDown(6));  // "Son 600 Ptas." is bold
        QVERIFY(w.ButtonDown(10)); // and centred
        QCOMPARE(door(w).Combo2->currentText(), QStringLiteral("16"));
        makeCurrent(w, 0);
        QVERIFY(!w.ButtonDown(6));
        QVERIFY(w.ButtonDown(7)); // "FECHAS" is italic
        QCOMPARE(door(w).Combo2->currentText(), QStringLiteral("9"));
        guardaEn(f.dialogs, w, f.programFile(QStringLiteral("archivos/Caja.MPL")));
        QVERIFY(!w.datos.modifica);
        const int twenty = door(w).Combo2->findText(QStringLiteral("20"));
        door(w).Combo2->setFocus();
        // Starts one entry above "20" and lets the Down key make the last step: QComboBox emits
        // `activated` for a user's choice, not for `setCurrentIndex`, so only the key press counts
        // as choosing.
        door(w).Combo2->setCurrentIndex(twenty - 1);
        QTest::keyClick(door(w).Combo2, Qt::Key_Down);
        // The list has the focus by now, yet the size must reach box 0, whose text is still
        // selected since `makeCurrent`.
        QCOMPARE(w.RichTextBox2[0]->SelFontSize(), std::optional<double>(20));
        QVERIFY(w.datos.modifica);
    }

    // While a print run rewrites the boxes their focus and selection handlers do
    // nothing: the current box stays, the design is not marked.
    void boxHandlersIdleWhilePrinting()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        makeCurrent(w, 3);
        guardaEn(f.dialogs, w, f.programFile(QStringLiteral("archivos/Caja.MPL")));
        QVERIFY(!w.datos.modifica);
        // Set by hand, so the handlers can be tried without a real print run.
        door(w).ImpresionEnCurso = true;
        w.RichTextBox2[5]->setFocus();
        w.RichTextBox2[5]->selectAll();
        w.RichTextBox2[5]->setSelBold(true);
        QCOMPARE(w.datos.indice, std::int16_t(3));
        QVERIFY(!w.datos.modifica);
        door(w).ImpresionEnCurso = false;
        // The same box now becomes current from a mere selection change, which shows that the
        // flag, and nothing else, had kept its handlers quiet.
        w.RichTextBox2[5]->setSelStart(1);
        QCOMPARE(w.datos.indice, std::int16_t(5));
    }
};

// The Q_OBJECT class is defined in this source file and not in a header, so its moc code has to be
// included here, after the class.
QTEST_MAIN(tst_korvad_toolbar)
#include "tst_korvad_toolbar.moc"
