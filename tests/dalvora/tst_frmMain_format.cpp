/*
 * Drives the main window of a design editor and checks that its toolbar, font lists, edit menu and
 * change flag agree with the text boxes. Each test builds its own StartupFixture, so no box text,
 * flag or current index carries over from one test to the next. A test selects text in a
 * RichTextBox2 box, acts through an event method or simulated input, then reads back the box, the
 * widgets or datos. Selecting is itself an event that updates datos.indice and datos.modifica, so
 * the order of selecting, resetting flags and acting matters throughout.
 */
#include "dalvora/window/frmMain.h"
#include "frmMain_test_door.h"
#include "startup_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QMimeData>
#include <QtTest>

using namespace dalvora;
using namespace participation;

namespace {

// Sets the start before the length. A selection change from code runs the form's handler and can
// set datos.modifica, so a test that checks that flag must reset it after calling this.
void select(SlipBox &box, int start, int length)
{
    box.setSelStart(start);
    box.setSelLength(length);
}

void selectAll(SlipBox &box)
{
    select(box, 0, box.TextLength());
}

// The key must name an existing button, because the result of Button is dereferenced unchecked. It
// is decoded as UTF-8, the encoding accented names would need.
bool down(const frmMain &w, const char *key)
{
    return w.Button(QString::fromUtf8(key))->isChecked();
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is not a test itself:
// it supplies the rows for the slot it is named after, which then runs once per row.
class tst_frmMain_format : public QObject {
    Q_OBJECT
private slots:
    void enteringABoxMakesItCurrent()
    {
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        w.show();
        // Focus events reach a box only while its window is active, so the clicks below would
        // prove nothing without this wait.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        SlipBox &three = *w.RichTextBox2[3];
        SlipBox &five = *w.RichTextBox2[5];
        // The click goes to the viewport, the child widget that receives mouse events in a
        // scrolling text widget.
        QTest::mouseClick(three.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(w.datos.indice, std::int16_t(3));
        QTest::mouseClick(five.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(w.datos.indice, std::int16_t(5));
        QVERIFY(!five.HideSelection());
        // Leaving box 3 must turn its HideSelection back on; only the newly entered box has it
        // off.
        QVERIFY(three.HideSelection());
        // Box 5 is plain Arial 8.5, box 3 was bold Arial 16.
        QVERIFY(!down(w, "Negrita"));
        QCOMPARE(door(w).Combo2->currentText(), QString("8.5"));
        QCOMPARE(door(w).Combo1->currentText(), QString("Arial"));
    }

    void toolbarFollowsSelection_data()
    {
        QTest::addColumn<int>("setup");
        // The list is exhaustive: a button of the seven that is not named here must be up.
        QTest::addColumn<QStringList>("downKeys");
        QTest::addColumn<QString>("size"); // the size list's text afterwards
        QTest::addColumn<QString>("font");
        // 0: all bold; 1: bold and plain; 2: two sizes; 3: two fonts; 4: centre and right;
        // 5: justified flag on a centred box; 6: bold italic underlined
        QTest::newRow("bold") << 0 << QStringList{"Negrita", "Centrar"} << "9"
                              << "Arial";
        // One bold and one plain line leave Negrita up, since down means the whole selection is
        // bold.
        QTest::newRow("mixed bold") << 1 << QStringList{"Centrar"} << "9"
                                    << "Arial";
        // A mix has no single value to show: the list keeps the text it had.
        QTest::newRow("mixed size") << 2 << QStringList{"Centrar"} << "TAMAÑO"
                                    << "Arial";
        QTest::newRow("mixed font") << 3 << QStringList{"Centrar"} << "9"
                                    << "LISTA DE FUENTES";
        // With two alignments in the selection, none of the alignment buttons may be down.
        QTest::newRow("mixed alignment") << 4 << QStringList{} << "9"
                                         << "Arial";
        // The flag wins over the alignment stored in the text: the box is centred, yet Centrar
        // must be up.
        QTest::newRow("justified") << 5 << QStringList{"Justificar"} << "9"
                                   << "Arial";
        QTest::newRow("all styles") << 6 << QStringList{"Negrita", "Cursiva", "Subrayado", "Centrar"} << "9"
                                    << "Arial";
    }
    // Formats box 10 for the row, puts wrong values in the toolbar, then changes the selection
    // once. Whatever is right afterwards was put right by the selection handler.
    void toolbarFollowsSelection()
    {
        QFETCH(int, setup);
        QFETCH(QStringList, downKeys);
        QFETCH(QString, size);
        QFETCH(QString, font);
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        SlipBox &box = *w.RichTextBox2[10];
        // Two paragraphs are needed because alignment belongs to a paragraph, not to single
        // characters.
        box.setText(QStringLiteral("uno\r\ndos"));
        selectAll(box);
        box.setSelFontName(QStringLiteral("Arial"));
        box.setSelFontSize(9);
        box.setSelAlignment(platform::RichTextBox::rtfCenter);
        box.setSelBold(setup == 0 || setup == 6);
        box.setSelItalic(setup == 6);
        box.setSelUnderline(setup == 6);
        // From here only "uno" is selected, so setups 1 to 4 change the first line and leave "dos"
        // as it was. In setup 2, "uno" becomes 14 and "dos" stays 9, so the size list must keep
        // its marker text.
        select(box, 0, 3);
        if (setup == 1)
            box.setSelBold(true);
        if (setup == 2)
            box.setSelFontSize(14);
        if (setup == 3)
            box.setSelFontName(QStringLiteral("Times New Roman"));
        if (setup == 4)
            box.setSelAlignment(platform::RichTextBox::rtfRight);
        // Justification is kept in a flag per box, apart from the text's own alignment.
        door(w).CajaJustificada[10] = setup == 5;
        // The start is set before the markers go in, because a later selection change could
        // overwrite them. Only the length is then left to trigger the handler.
        box.setSelStart(0);
        door(w).Combo1->setEditText(QStringLiteral("LISTA DE FUENTES"));
        door(w).Combo2->setEditText(QStringLiteral("TAMAÑO"));
        for (const char *k : {"Negrita", "Cursiva", "Subrayado", "Alinear a la izquierda", "Centrar",
                              "Alinear a la derecha", "Justificar"})
            w.Button(QString::fromUtf8(k))->setChecked(true);
        // Counted just before the trigger, so questions already asked do not affect the result.
        const int errors = f.dialogs.questions.size();
        box.setSelLength(box.TextLength()); // a selection change from code runs the handler
        QCOMPARE(w.datos.indice, std::int16_t(10));
        for (const char *k : {"Negrita", "Cursiva", "Subrayado", "Alinear a la izquierda", "Centrar",
                              "Alinear a la derecha", "Justificar"})
            QVERIFY2(down(w, k) == downKeys.contains(QString::fromUtf8(k)), k);
        QCOMPARE(door(w).Combo2->currentText(), size);
        QCOMPARE(door(w).Combo1->currentText(), font);
        // An undetermined value is no error: no error agent, nothing logged.
        QCOMPARE(f.dialogs.questions.size(), errors);
        QVERIFY(!f.app.module1().ErrorRegistrado);
    }

    // While IMPRIMIENDO is set, changing the text, selecting and entering a box must leave the
    // current index, the change flag and the lists alone.
    void printingKeepsHandlersQuiet()
    {
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        // Set before the box is touched, since outside printing a selection change marks the
        // design as changed.
        w.datos.IMPRIMIENDO = true;
        w.datos.modifica = false;
        door(w).Combo2->setEditText(QStringLiteral("TAMAÑO"));
        SlipBox &box = *w.RichTextBox2[7];
        box.setText(QStringLiteral("Son 9 €"));
        selectAll(box);
        // Called directly because the window is not shown here. Outside printing, entering box 7
        // would make indice 7 instead of leaving it 0.
        w.RichTextBox2_GotFocus(7);
        QCOMPARE(w.datos.indice, std::int16_t(0));
        QVERIFY(!w.datos.modifica);
        QCOMPARE(door(w).Combo2->currentText(), QString("TAMAÑO"));
    }

    void cutAndCopyFollowTheSelection()
    {
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        SlipBox &box = *w.RichTextBox2[6];
        select(box, 2, 1);
        QVERIFY(door(w).mnuCortar->isEnabled());
        QVERIFY(door(w).mnuCopiar->isEnabled());
        // An empty selection disables cut and copy, while paste and undo stay enabled because they
        // need no selected text.
        select(box, 2, 0);
        QVERIFY(!door(w).mnuCortar->isEnabled());
        QVERIFY(!door(w).mnuCopiar->isEnabled());
        QVERIFY(door(w).mnuPegar->isEnabled());
        QVERIFY(door(w).mnuEditUndo->isEnabled());
        QCOMPARE(door(w).mnuCortar->text(), QString("C&ortar sin formato"));
        QCOMPARE(door(w).mnuCopiar->text(), QString("&Copiar sin formato"));
        QCOMPARE(door(w).mnuPegar->text(), QString("&Pegar"));
        QCOMPARE(door(w).mnuEditUndo->text(), QString("&Deshacer"));
    }

    void fontFromTheLists()
    {
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        SlipBox &box = *w.RichTextBox2[6];
        selectAll(box);
        w.datos.modifica = false;
        const int last = door(w).Combo1->count() - 1;
        // At least two fonts are needed, so that the last entry is not also the first.
        QVERIFY(last > 0);
        door(w).Combo1->setCurrentIndex(last);
        // setCurrentIndex does not emit activated, which Qt sends only when the user picks an
        // entry, so the test emits it by hand.
        emit door(w).Combo1->activated(last);
        // Comparing with a filled optional also fails if the box reports no value at all.
        QCOMPARE(box.SelFontName(), std::optional<QString>(door(w).Combo1->itemText(last)));
        QVERIFY(w.datos.modifica);
        door(w).Combo2->setEditText(QStringLiteral("20.5"));
        w.Combo2_Click();
        QCOMPARE(box.SelFontSize(), std::optional<double>(20.5));
        // A size the box cannot take changes nothing and raises nothing.
        door(w).Combo2->setEditText(QStringLiteral("tamaño"));
        w.Combo2_Click();
        QCOMPARE(box.SelFontSize(), std::optional<double>(20.5));
    }

    void clipboardIsPlainText()
    {
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        QClipboard *clip = QGuiApplication::clipboard();
        SlipBox &price = *w.RichTextBox2[3]; // "Son 6 €", bold
        // In "Son 6 €" the three characters from position 4 are "6 €". Copying must leave the
        // selection in place, because the cut further down relies on it.
        select(price, 4, 3);
        w.mnuCopiar_Click();
        QCOMPARE(clip->text(), QString("6 €"));
        // Plain text must be the only format offered, although the copied text is bold in its box.
        QCOMPARE(clip->mimeData()->formats(), QStringList{"text/plain"});
        QCOMPARE(price.Text(), QString("Son 6 €"));
        w.mnuCortar_Click();
        QCOMPARE(price.Text(), QString("Son "));
        QCOMPARE(clip->text(), QString("6 €"));

        SlipBox &advert = *w.RichTextBox2[6]; // "Publicidad", not bold
        select(advert, 0, 0);
        // The menu methods take no box, so the target has to be current. Selecting 0, 0 may change
        // nothing if the caret is already there, so the index is set by hand.
        w.datos.indice = 6;
        w.mnuPegar_Click();
        QCOMPARE(advert.Text(), QString("6 €Publicidad"));
        select(advert, 0, 3);
        // The pasted characters were bold in box 3 but must take the plain look of the box they
        // land in.
        QCOMPARE(advert.SelBold(), std::optional<bool>(false));

        // The clipboard takes ownership of this object in setMimeData, so the test must not delete
        // it.
        auto *rich = new QMimeData;
        rich->setHtml(QStringLiteral("<b>RICO</b>"));
        rich->setText(QStringLiteral("RICO"));
        clip->setMimeData(rich);
        // Covers the "6 €" pasted before, so "RICO" replaces it instead of being added in front.
        select(advert, 0, 3);
        w.mnuPegar_Click();
        QCOMPARE(advert.Text(), QString("RICOPublicidad"));
        select(advert, 0, 4);
        QCOMPARE(advert.SelBold(), std::optional<bool>(false));

        clip->clear();
        select(advert, 0, 4);
        // Pasting from an empty clipboard still removes the selected text: "RICOPublicidad" loses
        // its first four characters.
        w.mnuPegar_Click();
        QCOMPARE(advert.Text(), QString("Publicidad"));
    }

    void undoTakesBackTheLastEdit()
    {
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        SlipBox &box = *w.RichTextBox2[6];
        box.setFocus();
        // "Publicidad" has ten characters, so position 10 puts the caret at its end.
        select(box, 10, 0);
        QTest::keyClicks(&box, QStringLiteral(" SL"));
        QCOMPARE(box.Text(), QString("Publicidad SL"));
        // Typing has already set the flag; clearing it shows that undo sets it by itself. The
        // three typed characters must also go in one undo step.
        w.datos.modifica = false;
        w.mnuEditUndo_Click();
        QCOMPARE(box.Text(), QString("Publicidad"));
        QVERIFY(w.datos.modifica);
        select(box, 0, 10);
        w.tbToolBar_ButtonClick(w.Button("Negrita"));
        QCOMPARE(box.SelBold(), std::optional<bool>(true));
        w.mnuEditUndo_Click();
        // Selects the word again before reading, so the check does not depend on where undo leaves
        // the selection.
        select(box, 0, 10);
        QCOMPARE(box.SelBold(), std::optional<bool>(false));
    }

    // Every way of changing the design marks it as changed.
    void everyEditSetsModifica_data()
    {
        // The string serves as both row name and selector. A name without a branch in the test
        // would do nothing, and the row would fail because the flag stays false.
        QTest::addColumn<QString>("edit");
        for (const char *e : {"caret", "typing", "bold", "alignment", "font list", "cut", "paste", "undo",
                              "group drag", "picture drag", "line"})
            QTest::newRow(e) << QString::fromLatin1(e);
    }
    void everyEditSetsModifica()
    {
        QFETCH(QString, edit);
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        SlipBox &box = *w.RichTextBox2[6];
        box.setFocus();
        select(box, 0, 4);
        QGuiApplication::clipboard()->setText(QStringLiteral("x"));
        // The text to undo has to be typed before the flag is cleared, or the typing and not the
        // undo would satisfy the check.
        if (edit == "undo")
            QTest::keyClicks(&box, QStringLiteral("ab"));
        w.datos.modifica = false;
        if (edit == "caret")
            select(box, 2, 0);
        else if (edit == "typing")
            QTest::keyClicks(&box, QStringLiteral("ab"));
        else if (edit == "bold")
            w.tbToolBar_ButtonClick(w.Button("Negrita"));
        else if (edit == "alignment")
            w.tbToolBar_ButtonClick(w.Button("Alinear a la derecha"));
        else if (edit == "font list")
            w.Combo2_Click();
        else if (edit == "cut")
            w.mnuCortar_Click();
        else if (edit == "paste")
            w.mnuPegar_Click();
        else if (edit == "undo")
            w.mnuEditUndo_Click();
        else if (edit == "group drag") {
            // The move ends at the point of the press, 10, 10, and the pair must still mark the
            // design as changed.
            w.RichTextBox2_MouseDown(6, 2, 0, 10, 10);
            w.RichTextBox2_MouseMove(6, 2, 0, 10, 10);
        } else if (edit == "picture drag") {
            door(w).Image1_MouseDown(0, 2, 0, 10, 10);
            door(w).Image1_MouseMove(0, 2, 0, 20, 20);
        } else if (edit == "line") {
            // The tool is chosen first, then the form is pressed. The flag is read only after
            // both, so this row does not tell which of the two sets it.
            w.tbToolBar_ButtonClick(w.Button("Linea"));
            w.Form_MouseDown(1, 0, 1, 1);
        }
        QVERIFY(w.datos.modifica);
    }
};

// Creates the application object that widgets need and runs the slots. The moc include must follow
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_frmMain_format)
#include "tst_frmMain_format.moc"
