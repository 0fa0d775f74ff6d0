/*
 * Exercises the main window's toolbar: which buttons it has, how they look, and what pressing them
 * does to the current text box and to the window's data. A test takes the main form from a
 * StartupFixture, shows it when real mouse clicks are needed, selects text in one of the
 * RichTextBox2 boxes, which makes that box current, and presses buttons looked up by key. Results
 * are read from the box, from datos and from the members reached through door(). Where a modal
 * dialog has to be operated, its script is queued first, because it runs while the call that opens
 * the dialog is still in progress.
 */
#include "dalvora/window/frmMain.h"
#include "frmMain_test_door.h"
#include "participation/window/editar.h"
#include "participation/window/editar_test_door.h"
#include "startup_fixture.h"

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QPushButton>
#include <QToolBar>
#include <QWidgetAction>
#include <QtTest>

using namespace dalvora;
using namespace participation;

namespace {

// Sends a real mouse event to the tool button, so the window has to be shown first or the
// visibility check fails. The QVERIFY2 macros return from this helper only: after a failure here
// the calling test goes on with its next line, so the message naming the key is the one to read
// first.
void click(frmMain &w, const QString &key)
{
    QAction *a = w.Button(key);
    QVERIFY2(a, qPrintable(key));
    // widgetForAction() gives null for an action that is not on the bar, hence the null test ahead
    // of isVisible().
    QWidget *tb = door(w).tbToolBar->widgetForAction(a);
    QVERIFY2(tb && tb->isVisible(), qPrintable(key));
    QTest::mouseClick(tb, Qt::LeftButton);
}

// The start is set before the length because the length counts from it. Selecting also makes the
// box the current one, which style() confirms by finding datos.indice at 6 right afterwards.
void selectAll(SlipBox &box)
{
    box.setSelStart(0);
    box.setSelLength(box.TextLength());
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. Each run builds its own StartupFixture, so no selection, mode or flag
// carries over from one row to the next.
class tst_frmMain_toolbar : public QObject {
    Q_OBJECT
private slots:
    void buttons_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("style"); // normal, check, separator, placeholder
        // Positions count from 1 and include separators and the placeholder, so a button inserted
        // in the middle shifts the rows after it. The key is what Button() looks up and may differ
        // from the tip, as "Aling" does from "Alinear objetos"; keep the keys letter for letter.
        const struct {
            int i;
            const char *key, *tip, *style;
        } rows[] = {
            {1, "Nuevo", "Nuevo", "normal"},
            {2, "Abrir", "Abrir", "normal"},
            {3, "Guardar", "Guardar", "normal"},
            {4, "", "", "separator"},
            {5, "Imprimir", "Imprimir", "normal"},
            {6, "", "", "separator"},
            {7, "Negrita", "Negrita", "check"},
            {8, "Cursiva", "Cursiva", "check"},
            {9, "Subrayado", "Subrayado", "check"},
            {10, "", "", "separator"},
            {11, "Alinear a la izquierda", "Alinear a la izquierda", "check"},
            {12, "Centrar", "Centrar", "check"},
            {13, "Alinear a la derecha", "Alinear a la derecha", "check"},
            {14, "Justificar", "Justificar", "check"},
            {15, "", "", "separator"},
            {16, "", "", "placeholder"},
            {17, "", "", "separator"},
            {18, "Modo automático", "Modo automático", "normal"},
            {19, "", "", "separator"},
            {20, "Añadir", "Añadir al grupo (igual con tecla Shift)", "check"},
            {21, "Aling", "Alinear objetos", "normal"},
            {22, "Editar", "Editar caja de texto actual", "normal"},
            {23, "", "", "separator"},
            {24, "tamagno", "Variar tamaño del logotipo", "normal"},
            {25, "insertar", "Cambiar imagen", "normal"},
            {26, "", "", "separator"},
            {27, "Linea", "Dibujar línea", "check"},
            {28, "", "", "separator"},
            {29, "Calculadora", "Abre la calculadora del sistema", "normal"},
            {30, "", "", "separator"},
            {31, "Tcolor", "Color del texto", "normal"},
        };
        // Rows are named after their index, so a failure in row "20" is about "Añadir". The
        // accented literals need fromUtf8() to compare equal to the window's texts.
        for (const auto &r : rows)
            QTest::newRow(QByteArray::number(r.i).constData())
                << r.i << QString::fromUtf8(r.key) << QString::fromUtf8(r.tip) << QString::fromUtf8(r.style);
    }
    void buttons()
    {
        QFETCH(int, index);
        QFETCH(QString, key);
        QFETCH(QString, tip);
        QFETCH(QString, style);
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        // There are 32 entries for 31 buttons: entry 0 is left out here so that the index equals
        // the button number. The bar's own action list counts from 0, so button 20 is found there
        // at 19.
        QCOMPARE(door(w).Buttons.size(), 32);
        QAction *b = door(w).Buttons[index];
        QVERIFY(b);
        QCOMPARE(door(w).tbToolBar->actions().at(index - 1), b);
        QCOMPARE(frmMain::Key(b), key);
        QCOMPARE(b->isSeparator(), style == "separator");
        QCOMPARE(b->isCheckable(), style == "check");
        QVERIFY(!w.ButtonDown(index));
        if (style == "placeholder") {
            // Entry 16 is neither a separator nor checkable. It is a widget action whose widget
            // holds both combo boxes at some depth, so ancestry is tested and not the direct
            // parent.
            auto *room = qobject_cast<QWidgetAction *>(b);
            QVERIFY(room);
            QVERIFY(room->defaultWidget()->isAncestorOf(door(w).Combo1));
            QVERIFY(room->defaultWidget()->isAncestorOf(door(w).Combo2));
        }
        // Separators and the placeholder have an empty key and tip, so only real buttons can be
        // checked for tip, icon and lookup by key.
        if (style == "normal" || style == "check") {
            QCOMPARE(b->toolTip(), tip);
            QVERIFY(b->text().isEmpty() || b->text() == tip);
            QVERIFY(!b->icon().isNull());
            QCOMPARE(w.Button(key), b);
        }
    }

    void allButtonsFitOnTheBar()
    {
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // A toolbar that is too narrow moves the surplus buttons behind its extension arrow, and
        // their widgets stop being visible. This can only be judged once the window is exposed and
        // laid out.
        for (int i = 1; i <= 31; ++i)
            if (!door(w).Buttons[i]->isSeparator())
                QVERIFY2(door(w).tbToolBar->widgetForAction(door(w).Buttons[i])->isVisible(),
                         qPrintable(QString::number(i)));
    }

    void style_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("bold") << "Negrita";
        QTest::newRow("italic") << "Cursiva";
        QTest::newRow("underline") << "Subrayado";
    }
    void style()
    {
        QFETCH(QString, key);
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        w.show();
        SlipBox &box = *w.RichTextBox2[6]; // "Publicidad", plain
        selectAll(box);
        // The selection alone has made box 6 current, without a click in it.
        QCOMPARE(w.datos.indice, std::int16_t(6));
        // Reads the one style the row is about; a key that is neither bold nor italic counts as
        // underline. The result is empty when the selection mixes styled and plain text, so off,
        // on and mixed can be told apart.
        auto get = [&] {
            return key == "Negrita" ? box.SelBold() : key == "Cursiva" ? box.SelItalic() : box.SelUnderline();
        };
        QCOMPARE(get(), std::optional<bool>(false));
        // Cleared just before the click, so that finding it true afterwards is the click's doing.
        w.datos.modifica = false;
        click(w, key);
        QCOMPARE(get(), std::optional<bool>(true));
        QVERIFY(w.datos.modifica);
        QVERIFY(w.Button(key)->isChecked());
        click(w, key);
        QCOMPARE(get(), std::optional<bool>(false));
        QVERIFY(!w.Button(key)->isChecked());
        // A mixed selection becomes all styled, as the button (up) offers.
        box.setSelStart(0);
        // The text is plain again at this point, so styling three characters leaves the whole
        // mixed. The nullopt expected below relies on the box holding more than three characters.
        box.setSelLength(3);
        click(w, key);
        selectAll(box);
        QCOMPARE(get(), std::nullopt);
        QVERIFY(!w.Button(key)->isChecked());
        click(w, key);
        QCOMPARE(get(), std::optional<bool>(true));
    }

    void styleActsOnCurrentBoxWithFocusElsewhere()
    {
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        w.show();
        SlipBox &box = *w.RichTextBox2[5];
        selectAll(box);
        // Focus leaves the text boxes, yet box 5 stays the target. Box 6, not selected in this
        // test, has to stay plain.
        door(w).Combo1->setFocus();
        click(w, "Negrita");
        QCOMPARE(box.SelBold(), std::optional<bool>(true));
        QCOMPARE(w.RichTextBox2[6]->SelBold(), std::optional<bool>(false));
    }

    void alignment_data()
    {
        // Justified text still reports rtfLeft, so the alignment alone cannot tell "left" from
        // "justify"; the other two columns do. The last one is the number of the button, 11 to 14,
        // that ends up pressed.
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("justified");
        QTest::addColumn<int>("down");
        using platform::RichTextBox;
        QTest::newRow("left") << QStringList{"Alinear a la izquierda"} << RichTextBox::rtfLeft << false << 11;
        QTest::newRow("centre") << QStringList{"Centrar"} << RichTextBox::rtfCenter << false << 12;
        QTest::newRow("right") << QStringList{"Alinear a la derecha"} << RichTextBox::rtfRight << false << 13;
        QTest::newRow("justify") << QStringList{"Justificar"} << RichTextBox::rtfLeft << true << 14;
        // Centring has to clear the justified mark as well, or the box would count as both.
        QTest::newRow("justify then centre")
            << QStringList{"Justificar", "Centrar"} << RichTextBox::rtfCenter << false << 12;
        // A checkable action is released by a second click by default; here the pressed alignment
        // has to stay down.
        QTest::newRow("again stays down") << QStringList{"Alinear a la derecha", "Alinear a la derecha"}
                                          << RichTextBox::rtfRight << false << 13;
    }
    void alignment()
    {
        QFETCH(QStringList, keys);
        QFETCH(int, alignment);
        QFETCH(bool, justified);
        QFETCH(int, down);
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        w.show();
        SlipBox &box = *w.RichTextBox2[12];
        selectAll(box);
        w.datos.modifica = false;
        for (const QString &k : keys)
            click(w, k);
        QCOMPARE(box.SelAlignment(), std::optional<int>(alignment));
        // The mark is kept per box, apart from the text's own alignment, under the same index 12
        // as the box.
        QCOMPARE(door(w).CajaJustificada[12], justified);
        QVERIFY(w.datos.modifica);
        // One of the four is down and the other three are up: after "justify then centre" 12 is
        // down, and 11, 13 and 14 are not.
        for (int i = 11; i <= 14; ++i)
            QCOMPARE(w.ButtonDown(i), i == down);
    }

    // Each mode switches the other off, and its button with it.
    void modes_data()
    {
        // The flags and buttons expected after the last click, 20 being "Añadir" and 27 "Linea".
        // No row has both flags true; an empty list means both modes are off.
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("pulsada");
        QTest::addColumn<bool>("dibujar");
        QTest::addColumn<QList<int>>("down");
        QTest::newRow("add") << QStringList{"Añadir"} << true << false << QList<int>{20};
        QTest::newRow("add off") << QStringList{"Añadir", "Añadir"} << false << false << QList<int>{};
        QTest::newRow("line") << QStringList{"Linea"} << false << true << QList<int>{27};
        QTest::newRow("line off") << QStringList{"Linea", "Linea"} << false << false << QList<int>{};
        QTest::newRow("add then line") << QStringList{"Añadir", "Linea"} << false << true << QList<int>{27};
        QTest::newRow("line then add") << QStringList{"Linea", "Añadir"} << true << false << QList<int>{20};
        QTest::newRow("add, line, add")
            << QStringList{"Añadir", "Linea", "Añadir"} << true << false << QList<int>{20};
        QTest::newRow("line, add, line")
            << QStringList{"Linea", "Añadir", "Linea"} << false << true << QList<int>{27};
    }
    void modes()
    {
        QFETCH(QStringList, keys);
        QFETCH(bool, pulsada);
        QFETCH(bool, dibujar);
        QFETCH(QList<int>, down);
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        w.show();
        w.RichTextBox2[0]->clearFocus();
        for (const QString &k : keys)
            click(w, k);
        QCOMPARE(w.datos.pulsada, pulsada);
        QCOMPARE(w.datos.dibujar, dibujar);
        // Each mode is held twice, in datos and in the window itself, and the two copies have to
        // agree.
        QCOMPARE(door(w).modoGrupo, pulsada);
        QCOMPARE(door(w).modoLinea, dibujar);
        QList<int> modeButtons;
        for (int i : {20, 27})
            if (w.ButtonDown(i))
                modeButtons.append(i);
        QCOMPARE(modeButtons, down);
    }

    void colour_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("chosen") << true;
        QTest::newRow("cancelled") << false;
    }
    void colour()
    {
        QFETCH(bool, accept);
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        w.show();
        SlipBox &box = *w.RichTextBox2[6];
        selectAll(box);
        const auto before = box.SelColor();
        w.datos.modifica = false;
        QColor initial;
        // The new colour is set on both paths, so the cancelled row proves that a colour merely
        // left in the dialog does not reach the text.
        f.dialogs.answer(platform::ScriptedDialogs::ModalAction([&](QDialog &d) {
            auto &c = static_cast<QColorDialog &>(d);
            initial = c.currentColor();
            c.setCurrentColor(QColor(200, 0, 0));
            if (accept)
                c.accept();
            else
                c.reject();
        }));
        click(w, "Tcolor");
        // A default QColor is invalid and differs from black, so this also fails if the dialog
        // never opened.
        QCOMPARE(initial, QColor(0, 0, 0));
        QCOMPARE(box.SelColor(), accept ? std::optional<QColor>(QColor(200, 0, 0)) : before);
        QCOMPARE(w.datos.modifica, accept);
    }

    void editOpensCurrentBox()
    {
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        QString shown;
        f.dialogs.answer(platform::ScriptedDialogs::ModalAction([&](QDialog &d) {
            auto &e = static_cast<editar &>(d);
            shown = e.RichTextBox1->Text();
            door(e).Command2->click();
        }));
        w.datos.modifica = false;
        QCOMPARE(w.datos.indice, std::int16_t(0));
        // The handler is called directly because the window is not shown here and click() insists
        // on a visible button.
        w.tbToolBar_ButtonClick(w.Button("Editar"));
        QCOMPARE(shown, w.RichTextBox2[0]->Text());
        // Leaving the editor through Command2 sets the flag even though the script changed no
        // text.
        QVERIFY(w.datos.modifica);
        QCOMPARE(f.dialogs.questions.size(), 1);
    }

    void doubleClickOpensThatBox()
    {
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        // Starts on another box, so that the 5 found below shows the double click itself moving
        // the current index.
        w.datos.indice = 2;
        QString shown;
        f.dialogs.answer(platform::ScriptedDialogs::ModalAction([&](QDialog &d) {
            auto &e = static_cast<editar &>(d);
            shown = e.RichTextBox1->Text();
            e.RichTextBox1->setText(QStringLiteral("Otro texto"));
            door(e).Command1->click();
        }));
        w.datos.modifica = false;
        w.RichTextBox2_DblClick(5);
        QCOMPARE(w.datos.indice, std::int16_t(5));
        QCOMPARE(shown, QString("Todo talón roto o enmendado será nulo. Caduca a los tres meses."));
        QCOMPARE(w.RichTextBox2[5]->Text(), QString("Otro texto"));
        QVERIFY(w.datos.modifica);
    }

    // A selection that mixes fonts and alignments opens without an error agent.
    void mixedSelectionOpensQuietly()
    {
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        SlipBox &box = *w.RichTextBox2[1];
        box.setText(QStringLiteral("uno\r\ndos"));
        box.setSelStart(0);
        // Three characters cover "uno" only. That paragraph gets the font and the right alignment
        // while "dos" keeps its own, so the whole text has no single font name and SelFontName()
        // is empty.
        box.setSelLength(3);
        box.setSelFontName(QStringLiteral("Times New Roman"));
        box.setSelAlignment(platform::RichTextBox::rtfRight);
        box.setSelStart(0);
        box.setSelLength(box.TextLength());
        QCOMPARE(box.SelFontName(), std::nullopt);
        w.RichTextBox2_DblClick(1);
        // One question, and that one the modal editor, means no message came up beside it.
        QCOMPARE(f.dialogs.questions.size(), 1);
        QCOMPARE(f.dialogs.questions.first().kind, platform::ScriptedDialogs::Kind::Modal);
        QVERIFY(!f.app.module1().ErrorRegistrado);
    }
};

// QTEST_MAIN supplies main() with the application object that widgets need. The .moc include after
// it is required because the Q_OBJECT class is defined in a .cpp and not in a header.
QTEST_MAIN(tst_frmMain_toolbar)
#include "tst_frmMain_toolbar.moc"
