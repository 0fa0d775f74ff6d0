// The box editor: filled from a slip box, driven through its toolbar, size fields,
// buttons and menu, and what it hands back to the box.

#include "participation/window/editar.h"
#include "participation/window/editar_caja.h"
#include "participation/window/editar_test_door.h"
#include "participation/window/program_profile.h"
#include "platform/dialogs.h"
#include "platform/rich_text.h"
#include "platform/units.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <cmath>
#include <memory>

using participation::editar;
using platform::RichTextBox;

namespace {

// The main window's side, standing in: a slip box and its size and flag.
struct Slip {
    // Stands for the box on the main window. Its own selection matters too, because the editor
    // opens with the same one.
    RichTextBox box;
    // Sizes here are in centimetres while the editor's fields show millimetres, so 3.0 appears as
    // 30.
    float Width = 3.0f;
    // Chosen to fall on a half: 12.5 mm becomes 12 in the field, and accepting writes back 1.2.
    float Height = 1.25f;
    bool CajaJustificada = false;
    // Counts the calls of the callback handed over in caja(): one for each accepted edit, none
    // after a cancel.
    int placed = 0;

    Slip()
    {
        // Positions count each line break as two characters. The first line takes 0 to 15, the
        // second starts at 18, "Donativo" at 37, and the whole is 45 long. The starts and lengths
        // in the tests below depend on this.
        box.setText(QStringLiteral("Lotería Nacional\r\nSorteo de Navidad\r\nDonativo"));
        box.setSelStart(0);
        // Eight characters take in the space after "Lotería", so "Nacional" begins in the box's
        // own font.
        box.setSelLength(8);
        box.setSelFontName(QStringLiteral("Arial"));
        box.setSelFontSize(14);
        box.setSelBold(true);
        box.setSelStart(18);
        // Five characters cover "Sorte" and leave the final "o" plain, which gives the tests a
        // word with mixed style.
        box.setSelLength(5);
        box.setSelItalic(true);
        box.setSelUnderline(true);
        // Alignment belongs to the whole paragraph, so the second line is centred although only
        // five letters are selected.
        box.setSelAlignment(RichTextBox::rtfCenter);
        // Leaves a caret at the start, so that by default the editor opens in the bold,
        // left-aligned first paragraph.
        box.setSelStart(0);
        box.setSelLength(0);
    }

    participation::CajaEnEdicion caja()
    {
        // Accepted results come back into this Slip's own members, and the callback keeps its
        // address, so the Slip must stay in place while the editor is open.
        return {box, Width, Height, CajaJustificada, [this] { ++placed; }};
    }
};

struct Editor {
    explicit Editor(bool korvad = false)
        : window(korvad ? participation::ProgramProfile::korvad() : participation::ProgramProfile::dalvora(),
                 closing)
    {
        // Whole sizes from 8 to 60, which makes 53 entries. The box's 8.5 is not among them, yet
        // the size list can still show it as text.
        QStringList sizes;
        for (int s = 8; s <= 60; ++s)
            sizes.append(QString::number(s));
        window.addFontNames(
            {QStringLiteral("Arial"), QStringLiteral("MS Sans Serif"), QStringLiteral("Times New Roman")});
        window.addFontSizes(sizes);
    }

    // Opens the slip box and runs `inside` while the editor is up.
    bool open(Slip &slip, std::function<void(editar &)> inside)
    {
        // The action is queued before editarCaja shows the window, and runs during that call. A
        // failed check inside it returns from the lambda only, so the test function still goes on
        // to its later lines.
        dialogs.answer(platform::ScriptedDialogs::ModalAction([&, inside](QDialog &) { inside(window); }));
        return participation::editarCaja(window, dialogs, slip.caja());
    }

    // Must stay declared above window: members are initialised in this order, and the constructor
    // hands this flag to window. The closing test sets it later and expects the window to see the
    // change.
    bool closing = false;
    platform::ScriptedDialogs dialogs{QStringLiteral("DALVORA")};
    editar window;
};

QString keyOf(editar &w, int index)
{
    // value() gives a null action for an index outside the list instead of stopping the program.
    return participation::editarTestDoor::Key(door(w).Buttons.value(index));
}

void click(QAction *button)
{
    // trigger() flips a checkable action before its handler runs, as a real click does, and does
    // nothing when the action is disabled.
    button->trigger();
}

void type(QLineEdit *field, const QString &text)
{
    // With everything selected the first key replaces the old text. The field's handler then runs
    // once per key, so typing 45 passes through 4 on the way.
    field->selectAll();
    QTest::keyClicks(field, text);
}

double pxMm(int px)
{
    return platform::units::twipsToMm(platform::units::pixelsToTwips(px));
}

} // namespace

// Tests that open the editor give a lambda to Editor::open or queue an action themselves, and that
// code runs while the window is up. What reached the box is checked on the Slip after the call
// returns.
class tst_editar : public QObject {
    Q_OBJECT
private slots:
    void design_data();
    void design();
    void opensBoxInFullWindow();
    void roundTrip();
    void acceptWritesEdits();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void acceptTakesJustification_data();
    void acceptTakesJustification();
    void justifiedBoxOpensJustified();
    void mixedSelectionOpensQuietly();
    void toolbarFollowsSelection_data();
    void toolbarFollowsSelection();
    void styleButtons_data();
    void styleButtons();
    void alignmentButtons_data();
    void alignmentButtons();
    void fontLists();
    void modes();
    void widthField_data();
    void widthField();
    void heightFieldAndUpDown();
    void fullWindowIgnoresFields();
    void korvadPlacesAtWholeMillimetre();
    void closing();
    void trappedStepGoesOn();
    void acceptRepaints_data();
    void acceptRepaints();
    void editMenu();
    void screenshots();
};

void tst_editar::design_data()
{
    QTest::addColumn<bool>("korvad");
    QTest::newRow("Dalvora") << false;
    QTest::newRow("Korvad") << true;
}

void tst_editar::design()
{
    QFETCH(bool, korvad);
    Editor e(korvad);
    editar &w = e.window;
    QCOMPARE(w.windowTitle(), QStringLiteral("Editar texto"));
    const QStringList keys{"",           "Negrita",
                           "Itálica",    "Subrayada",
                           "",           "Alineación izquierda",
                           "Centrar",    "Alineación derecha",
                           "Justificar", "",
                           "Maximizar"};
    // Twelve entries for eleven buttons: the toolbar counts from 1, so button i matches keys[i -
    // 1].
    QCOMPARE(door(w).Buttons.size(), 12);
    for (int i = 1; i <= 11; ++i) {
        QCOMPARE(keyOf(w, i), keys[i - 1]);
        if (!keys[i - 1].isEmpty()) {
            QCOMPARE(door(w).Buttons[i]->toolTip(), keys[i - 1]);
            // Looking up by key and by position must give the same action. Entries 1, 5 and 10 are
            // passed over because they share the empty key.
            QCOMPARE(door(w).Button(keys[i - 1]), door(w).Buttons[i]);
        }
    }
    QVERIFY(door(w).Buttons[5]->isSeparator());
    QVERIFY(door(w).Buttons[10]->isSeparator());
    QCOMPARE(w.Combo1->geometry(), QRect(8, 0, 256, 21));
    QCOMPARE(w.Combo2->geometry(), QRect(267, 0, 48, 21));
    // The lists start with these texts and keep them until a selection has one font and one size
    // to show. The mixed-selection test relies on that.
    QCOMPARE(w.Combo1->currentText(), QStringLiteral("Combo1"));
    QCOMPARE(w.Combo2->currentText(), QStringLiteral("Combo2"));
    QCOMPARE(w.Combo1->toolTip(), QStringLiteral("Seleccione fuente"));
    QCOMPARE(w.RichTextBox1->Text(), QStringLiteral("RichTextBox1"));
    QCOMPARE(door(w).Toolbar1->height(), 28);
    QCOMPARE(door(w).Toolbar2->height(), 61);
    QCOMPARE(w.width(), 528);
    // Only the Dalvora window has a menu bar. With its height taken off, both profiles have the
    // same 343 pixels.
    QCOMPARE(w.height() - (door(w).menuBar ? door(w).menuBar->height() : 0), 343);
    QCOMPARE(door(w).Command1->text(), QStringLiteral("&Aceptar"));
    QCOMPARE(door(w).Command2->text(), QStringLiteral("&Cancelar"));
    QVERIFY(door(w).Command1->font().bold());
    QCOMPARE(door(w).Command1->geometry(), QRect(21, 20, 97, 25));
    QCOMPARE(door(w).Frame1->title(), QStringLiteral("Ancho y alto de la caja de texto"));
    QCOMPARE(w.Text1->geometry(), QRect(53, 23, 65, 19));
    QCOMPARE(w.Text1->text(), QStringLiteral("Text1"));
    // Both fields start with the same text; opening a box replaces them with its width and height.
    QCOMPARE(w.Text2->text(), QStringLiteral("Text1"));
    QCOMPARE(door(w).Min(w.UpDown1), 0);
    QCOMPARE(door(w).Max(w.UpDown1), 1000);
    QCOMPARE(w.UpDown2->geometry(), QRect(248, 23, 16, 19));
    if (korvad) {
        QVERIFY(!door(w).menuBar);
        // In the Korvad profile these pointers stay null, so a test that uses the menu has to run
        // with the default profile.
        QVERIFY(!door(w).Edit && !door(w).Undo && !door(w).Cut && !door(w).Copy && !door(w).Paste);
    } else {
        QCOMPARE(door(w).Edit->title(), QStringLiteral("Edición"));
        QStringList entries;
        // Separators have no useful text, so each is written as "-" to check its place among the
        // entries.
        for (QAction *a : door(w).Edit->actions())
            entries.append(a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(entries,
                 (QStringList{"&Deshacer", "-", "C&ortar sin formato", "&Copiar sin formato", "&Pegar"}));
        QCOMPARE(door(w).sp1, door(w).Edit->actions().at(1));
    }
}

void tst_editar::opensBoxInFullWindow()
{
    Editor e;
    Slip slip;
    editar &w = e.window;
    // Shows that the lambda really ran; without it the test could pass with none of the inner
    // checks made.
    bool seen = false;
    e.open(slip, [&](editar &) {
        seen = true;
        QVERIFY(w.isVisible());
        QVERIFY(w.maxim);
        QVERIFY(door(w).ButtonDown(11));
        QCOMPARE(w.Text1->text(), QStringLiteral("30"));
        QCOMPARE(w.Text2->text(), QStringLiteral("12")); // 12.5 goes to the even 12
        QCOMPARE(w.UpDown1->Value(), 30);
        QCOMPARE(w.UpDown2->Value(), 12);
        // In full-window mode the text area ignores the box's size, so the fields and arrows that
        // set it are disabled.
        QVERIFY(!w.Text1->isEnabled() && !w.Text2->isEnabled());
        QVERIFY(!w.UpDown1->isEnabled() && !w.UpDown2->isEnabled());
        QCOMPARE(w.RichTextBox1->Text(), slip.box.Text());
        // The caret is in the first paragraph: Arial 14 bold, left.
        QVERIFY(door(w).ButtonDown(2));
        QVERIFY(!door(w).ButtonDown(3));
        QCOMPARE(w.Combo1->currentText(), QStringLiteral("Arial"));
        QCOMPARE(w.Combo2->currentText(), QStringLiteral("14"));
        QVERIFY(door(w).ButtonDown(6));
        QVERIFY(!door(w).ButtonDown(7) && !door(w).ButtonDown(8) && !door(w).ButtonDown(9));
        QVERIFY(!w.justi);
    });
    QVERIFY(seen);
    // One recorded question means the editor was shown as a modal window exactly once.
    QCOMPARE(e.dialogs.questions.size(), 1);
    QCOMPARE(e.dialogs.questions[0].title, QStringLiteral("Editar texto"));
    QVERIFY(!w.isVisible());
}

void tst_editar::roundTrip()
{
    // Accepting an untouched box gives back its contents, and its size in whole
    // millimetres.
    Editor e;
    Slip slip;
    slip.box.setSelStart(20); // in the centred paragraph
    // Taken after the caret is moved, and compared as whole RTF, so a lost font, style or
    // alignment shows up as well as lost text.
    const QByteArray before = slip.box.TextRTF();
    QVERIFY(e.open(slip, [](editar &w) { door(w).Command1_Click(); }));
    QCOMPARE(slip.box.TextRTF(), before);
    QCOMPARE(slip.Width, 3.0f);
    // The height changes on the first pass only: 1.25 becomes 12 mm and then 1.2, which reads as
    // 12 again, so the second opening below leaves it at 1.2.
    QCOMPARE(slip.Height, 1.2f);
    QCOMPARE(slip.placed, 1);
    QVERIFY(!slip.CajaJustificada);
    // A second opening starts afresh, in full-window mode.
    QVERIFY(e.open(slip, [](editar &w) {
        QVERIFY(w.maxim);
        QCOMPARE(w.Text2->text(), QStringLiteral("12"));
        QTest::mouseClick(door(w).Command1, Qt::LeftButton);
    }));
    QCOMPARE(slip.box.TextRTF(), before);
    QCOMPARE(slip.Height, 1.2f);
}

void tst_editar::acceptWritesEdits()
{
    Editor e;
    Slip slip;
    QVERIFY(e.open(slip, [](editar &w) {
        // Real size, 45 x 20 mm; the last word in Times New Roman 20, underlined.
        click(w.Maximizar);
        type(w.Text1, QStringLiteral("45"));
        type(w.Text2, QStringLiteral("20"));
        const int start = int(w.RichTextBox1->Text().lastIndexOf(QStringLiteral("Donativo")));
        w.RichTextBox1->setSelStart(start);
        w.RichTextBox1->setSelLength(8);
        const int font = w.Combo1->findText(QStringLiteral("Times New Roman"));
        w.Combo1->setCurrentIndex(font);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
        // test emits it to run the editor's handler.
        emit w.Combo1->activated(font);
        const int size = w.Combo2->findText(QStringLiteral("20"));
        w.Combo2->setCurrentIndex(size);
        emit w.Combo2->activated(size);
        click(door(w).Subrayada);
        door(w).Command1->click();
    }));
    // The field's 45 mm comes back as 4.5 cm.
    QCOMPARE(slip.Width, 4.5f);
    QCOMPARE(slip.Height, 2.0f);
    const int start = int(slip.box.Text().lastIndexOf(QStringLiteral("Donativo")));
    slip.box.setSelStart(start);
    slip.box.setSelLength(8);
    QCOMPARE(slip.box.SelFontName(), std::optional<QString>(QStringLiteral("Times New Roman")));
    QCOMPARE(slip.box.SelFontSize(), std::optional<double>(20));
    QCOMPARE(slip.box.SelUnderline(), std::optional<bool>(true));
    // The first word must still be Arial bold, which shows that the changes went to the selected
    // word alone.
    slip.box.setSelStart(0);
    slip.box.setSelLength(8);
    QCOMPARE(slip.box.SelBold(), std::optional<bool>(true));
    QCOMPARE(slip.box.SelFontName(), std::optional<QString>(QStringLiteral("Arial")));
}

void tst_editar::cancelChangesNothing_data()
{
    QTest::addColumn<bool>("justified");
    QTest::addColumn<QString>("leaveBy");
    // Two starting states and three ways of leaving make six rows.
    for (const bool j : {false, true})
        for (const char *how : {"Cancelar", "close box", "Escape"})
            QTest::addRow("%s, %s", j ? "justified" : "not justified", how) << j << QString::fromLatin1(how);
}

void tst_editar::cancelChangesNothing()
{
    QFETCH(bool, justified);
    QFETCH(QString, leaveBy);
    Editor e;
    Slip slip;
    slip.CajaJustificada = justified;
    const QByteArray before = slip.box.TextRTF();
    const bool accepted = e.open(slip, [&](editar &w) {
        w.RichTextBox1->setSelStart(0);
        w.RichTextBox1->setSelLength(w.RichTextBox1->TextLength());
        w.RichTextBox1->setSelText(QStringLiteral("otra cosa"));
        // Picks the button that turns the flag over: a justified box is centred, another is
        // justified. In both cases cancelling has a change to throw away.
        click(justified ? w.Centrar : w.Justificar);
        click(w.Maximizar);
        type(w.Text1, QStringLiteral("70"));
        if (leaveBy == QLatin1String("Cancelar"))
            QTest::mouseClick(door(w).Command2, Qt::LeftButton);
        else if (leaveBy == QLatin1String("close box"))
            w.close();
        else
            QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
    });
    QVERIFY(!accepted);
    QCOMPARE(slip.box.TextRTF(), before);
    QCOMPARE(slip.Width, 3.0f);
    QCOMPARE(slip.Height, 1.25f);
    QCOMPARE(slip.CajaJustificada, justified);
    // The callback must not run at all when the edit is dropped.
    QCOMPARE(slip.placed, 0);
}

void tst_editar::acceptTakesJustification_data()
{
    QTest::addColumn<bool>("justified");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("expected");
    QTest::newRow("Justificar") << false << "Justificar" << true;
    QTest::newRow("Justificar, Centrar") << false << "Justificar,Centrar" << false;
    QTest::newRow("justified, left") << true << "Alineación izquierda" << false;
    QTest::newRow("justified, right") << true << "Alineación derecha" << false;
    // With an empty button list nothing is clicked, so the flag has to survive opening and
    // accepting unaided.
    QTest::newRow("justified, untouched") << true << "" << true;
}

void tst_editar::acceptTakesJustification()
{
    QFETCH(bool, justified);
    QFETCH(QString, button);
    QFETCH(bool, expected);
    Editor e;
    Slip slip;
    slip.CajaJustificada = justified;
    QVERIFY(e.open(slip, [&](editar &w) {
        // Keys are clicked in the order given, so in "Justificar,Centrar" the second click takes
        // the justification away again. SkipEmptyParts turns the empty string into no clicks.
        for (const QString &key : button.split(u',', Qt::SkipEmptyParts))
            click(door(w).Button(key));
        door(w).Command1_Click();
    }));
    QCOMPARE(slip.CajaJustificada, expected);
}

void tst_editar::justifiedBoxOpensJustified()
{
    Editor e;
    Slip slip;
    slip.box.setSelStart(20); // centred paragraph
    slip.CajaJustificada = true;
    e.open(slip, [](editar &w) {
        QVERIFY(w.justi);
        QVERIFY(door(w).ButtonDown(9));
        QVERIFY(!door(w).ButtonDown(6) && !door(w).ButtonDown(7) && !door(w).ButtonDown(8));
        // Justification is kept in the flag justi, not in the rich text. The caret is in a
        // paragraph that was centred in the box, so reading left here shows that opening changed
        // it.
        QCOMPARE(w.RichTextBox1->SelAlignment(), std::optional<int>(RichTextBox::rtfLeft));
    });
}

void tst_editar::mixedSelectionOpensQuietly()
{
    // A box whose selection spans two fonts, sizes and alignments opens without an
    // error: the editor shows the state of its own selection.
    Editor e;
    Slip slip;
    slip.box.setSelStart(0);
    slip.box.setSelLength(slip.box.TextLength());
    int trapped = 0;
    // The action is queued by hand, since Editor::open has no way to pass the error handler that
    // this test counts with.
    e.dialogs.answer(platform::ScriptedDialogs::ModalAction([&](QDialog &) {
        editar &w = e.window;
        QCOMPARE(w.RichTextBox1->SelLength(), slip.box.TextLength());
        // A style that covers only part of the selection leaves its button up.
        QVERIFY(!door(w).ButtonDown(2) && !door(w).ButtonDown(3) && !door(w).ButtonDown(4));
        // Two fonts and sizes: the lists keep the texts they start with.
        QCOMPARE(w.Combo1->currentText(), QStringLiteral("Combo1"));
        QCOMPARE(w.Combo2->currentText(), QStringLiteral("Combo2"));
        // The selection holds left and centred paragraphs, so no alignment button is down, and
        // accepting must not impose one.
        QVERIFY(!door(w).ButtonDown(6) && !door(w).ButtonDown(7) && !door(w).ButtonDown(8) &&
                !door(w).ButtonDown(9));
        door(w).Command1_Click();
    }));
    const QByteArray before = slip.box.TextRTF();
    QVERIFY(participation::editarCaja(e.window, e.dialogs, slip.caja(),
                                      [&](const platform::RuntimeError &) { ++trapped; }));
    // No error handler call is allowed: a mixed font, size or alignment is a normal state here and
    // not a failure.
    QCOMPARE(trapped, 0);
    QCOMPARE(e.dialogs.questions.size(), 1);
    QCOMPARE(slip.box.TextRTF(), before);
}

void tst_editar::toolbarFollowsSelection_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("size");
    // "Lotería " is Arial 14 bold; "Sorte" italic underlined; the rest as designed.
    QTest::newRow("caret in bold") << 3 << 0 << true << false << false << "Arial"
                                   << "14";
    QTest::newRow("bold word") << 0 << 7 << true << false << false << "Arial"
                               << "14";
    QTest::newRow("italic underlined") << 18 << 5 << false << true << true << "MS Sans Serif"
                                       << "8.5";
    QTest::newRow("plain") << 26 << 4 << false << false << false << "MS Sans Serif"
                           << "8.5";
    // A mix of fonts or sizes leaves the lists' texts as they were before the selection.
    QTest::newRow("bold and plain") << 5 << 6 << false << false << false << "LISTA DE FUENTES"
                                    << "TAMAÑO";
    // Characters 20 to 25 are "rteo d". Their style is mixed, but font and size are the same
    // throughout, so the lists do change to them.
    QTest::newRow("italic and plain") << 20 << 6 << false << false << false << "MS Sans Serif"
                                      << "8.5";
    QTest::newRow("everything") << 0 << 45 << false << false << false << "LISTA DE FUENTES"
                                << "TAMAÑO";
}

void tst_editar::toolbarFollowsSelection()
{
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(QString, font);
    QFETCH(QString, size);
    Editor e;
    Slip slip;
    e.open(slip, [&](editar &w) {
        // A state from before: every style down.
        for (int i : {2, 3, 4})
            door(w).setButtonDown(i, true);
        // Moving the caret may already put the font found there into the lists. The marker texts
        // are therefore set after this line and before the selection is widened.
        w.RichTextBox1->setSelStart(start);
        if (length > 0) {
            // What the lists showed before the selection was widened.
            w.Combo1->setEditText(QStringLiteral("LISTA DE FUENTES"));
            w.Combo2->setEditText(QStringLiteral("TAMAÑO"));
        }
        // For 5 and 6 the selection is "ía Nac", with two fonts and sizes, so the markers must
        // remain. For 18 and 5 it is "Sorte", and the lists must replace them.
        w.RichTextBox1->setSelLength(length);
        QCOMPARE(door(w).ButtonDown(2), bold);
        QCOMPARE(door(w).ButtonDown(3), italic);
        QCOMPARE(door(w).ButtonDown(4), underline);
        QCOMPARE(w.Combo1->currentText(), font);
        QCOMPARE(w.Combo2->currentText(), size);
    });
}

void tst_editar::styleButtons_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("expected"); // bold, italic, underline of the selection: 1, 0 or ?
    QTest::newRow("bold on") << "Negrita" << 26 << 4 << "100";
    QTest::newRow("bold off") << "Negrita" << 0 << 7 << "000";
    // Clicking a style on a mixed selection leaves it mixed; it does not turn the whole selection
    // on or off.
    QTest::newRow("bold on a mix") << "Negrita" << 5 << 6 << "?00";
    QTest::newRow("italic on") << "Itálica" << 26 << 4 << "010";
    QTest::newRow("italic off") << "Itálica" << 18 << 5 << "001";
    // The letters in italics are also the underlined ones, so underline reads as mixed here
    // without having been touched.
    QTest::newRow("italic on a mix") << "Itálica" << 20 << 6 << "0??";
    QTest::newRow("underline on") << "Subrayada" << 26 << 4 << "001";
    QTest::newRow("underline off") << "Subrayada" << 18 << 5 << "010";
}

void tst_editar::styleButtons()
{
    QFETCH(QString, key);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, expected);
    Editor e;
    Slip slip;
    e.open(slip, [&](editar &w) {
        w.RichTextBox1->setSelStart(start);
        w.RichTextBox1->setSelLength(length);
        // Remembered because the click must not leave the button flipped, although triggering a
        // checkable action flips it.
        const bool wasDown = door(w).Button(key)->isChecked();
        click(door(w).Button(key));
        // The button shows the new state only at the next selection change.
        QCOMPARE(door(w).Button(key)->isChecked(), wasDown);
        // An empty optional means that the selection mixes both states, and is written as "?".
        auto code = [](std::optional<bool> v) { return !v ? u'?' : *v ? u'1' : u'0'; };
        const QString got = QString(code(w.RichTextBox1->SelBold())) + code(w.RichTextBox1->SelItalic()) +
                            code(w.RichTextBox1->SelUnderline());
        QCOMPARE(got, expected);
    });
}

void tst_editar::alignmentButtons_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("down");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("justi");
    QTest::newRow("left") << "Alineación izquierda" << 6 << RichTextBox::rtfLeft << false;
    QTest::newRow("centre") << "Centrar" << 7 << RichTextBox::rtfCenter << false;
    QTest::newRow("right") << "Alineación derecha" << 8 << RichTextBox::rtfRight << false;
    // Justify expects left alignment in the text itself, with justi set beside it.
    QTest::newRow("justify") << "Justificar" << 9 << RichTextBox::rtfLeft << true;
}

void tst_editar::alignmentButtons()
{
    QFETCH(QString, key);
    QFETCH(int, down);
    QFETCH(int, alignment);
    QFETCH(bool, justi);
    Editor e;
    Slip slip;
    // Starts from the opposite flag, so every row has to change it: the justify row begins
    // unjustified, the other three justified.
    slip.CajaJustificada = !justi;
    e.open(slip, [&](editar &w) {
        // Over the first two paragraphs (left and centred).
        w.RichTextBox1->setSelStart(2);
        // From 2 to 21 the selection begins in the first paragraph and ends in the second without
        // covering either one fully, yet both are aligned.
        w.RichTextBox1->setSelLength(20);
        click(door(w).Button(key));
        QCOMPARE(w.justi, justi);
        for (int i = 6; i <= 9; ++i)
            QCOMPARE(door(w).ButtonDown(i), i == down);
        QCOMPARE(w.RichTextBox1->SelAlignment(), std::optional<int>(alignment));
        // Clicking the button that is already down keeps it down.
        click(door(w).Button(key));
        QVERIFY(door(w).ButtonDown(down));
        // Position 40 is inside "Donativo". This paragraph starts out left-aligned, so the centre
        // and right rows are the ones that would reveal a change spreading to it.
        w.RichTextBox1->setSelStart(40); // the third paragraph was not touched
        QCOMPARE(w.RichTextBox1->SelAlignment(), std::optional<int>(RichTextBox::rtfLeft));
        // Unlike the style buttons, the alignment buttons do not follow the caret: after Centrar,
        // button 7 stays down even in this left-aligned paragraph.
        QVERIFY(door(w).ButtonDown(down));
    });
}

void tst_editar::fontLists()
{
    Editor e;
    editar &w = e.window;
    QCOMPARE(w.Combo1->count(), 3);
    QCOMPARE(w.Combo2->count(), 53);
    QCOMPARE(w.Combo2->itemText(0), QStringLiteral("8"));
    QCOMPARE(w.Combo2->itemText(52), QStringLiteral("60"));
    // Filling keeps the texts the lists show.
    QCOMPARE(w.Combo1->currentText(), QStringLiteral("Combo1"));
    QCOMPARE(w.Combo2->currentText(), QStringLiteral("Combo2"));
    // Names are added at the end, neither sorted in nor replacing the earlier ones, so the fourth
    // has index 3.
    w.addFontNames({QStringLiteral("Courier New")});
    QCOMPARE(w.Combo1->count(), 4);
    QCOMPARE(w.Combo1->itemText(3), QStringLiteral("Courier New"));
    QCOMPARE(w.Combo1->currentText(), QStringLiteral("Combo1"));
}

void tst_editar::modes()
{
    Editor e;
    Slip slip;
    slip.Width = 4.0f;
    slip.Height = 2.0f;
    e.open(slip, [&](editar &w) {
        const double W = door(w).ScaleWidth(), H = door(w).ScaleHeight();
        const double T1 = door(w).Toolbar1Height(), T2 = door(w).Toolbar2Height();
        // Places are measured in millimetres and the window in pixels, so the expected values go
        // through the same conversion: 528 pixels are 139.7 mm.
        QCOMPARE(W, pxMm(528));
        QCOMPARE(H, pxMm(343));
        QCOMPARE(T1, pxMm(28));
        QCOMPARE(T2, pxMm(61));
        // Full mode fills the space between the two bars with a margin of 2 mm on every side,
        // which is why width and height each lose 4.
        const editar::Place full{2.0f, float(T1 + 2), float(W - 4), float(H - T1 - T2 - 4)};
        // Real mode centres the box's 40 x 20 mm between the bars. Across, (139.7 - 40) / 2 gives
        // a left of 49.85.
        const editar::Place real{float((W - 40) / 2), float((H - T1 - T2 - 20) / 2 + T1), 40.0f, 20.0f};
        auto same = [&](const editar::Place &a, const editar::Place &b) {
            QCOMPARE(a.Left, b.Left);
            QCOMPARE(a.Top, b.Top);
            QCOMPARE(a.Width, b.Width);
            QCOMPARE(a.Height, b.Height);
            const QRect g = w.RichTextBox1->geometry();
            // The widget sits on whole pixels and one pixel is about 0.265 mm, so it may differ
            // from the exact place by up to that much.
            QVERIFY(std::abs(pxMm(g.width()) - b.Width) < 0.27);
            QVERIFY(std::abs(pxMm(g.x()) - b.Left) < 0.27);
        };
        same(door(w).RichTextBox1Place(), full);
        click(w.Maximizar);
        QVERIFY(!w.maxim);
        QVERIFY(!door(w).ButtonDown(11));
        QVERIFY(w.Text1->isEnabled() && w.UpDown2->isEnabled());
        same(door(w).RichTextBox1Place(), real);
        click(w.Maximizar);
        QVERIFY(w.maxim);
        QVERIFY(door(w).ButtonDown(11));
        QVERIFY(!w.Text1->isEnabled() && !w.UpDown2->isEnabled());
        same(door(w).RichTextBox1Place(), full);

        // A bigger window: the bars follow its edges, the frame its right end, and
        // the text area stays centred at the box's size.
        click(w.Maximizar);
        // The menu bar's height is added so that 600 pixels are left for the bars and the text
        // area.
        w.resize(800, 600 + (door(w).menuBar ? door(w).menuBar->height() : 0));
        QVERIFY(!w.maxim);
        const double W2 = door(w).ScaleWidth(), H2 = door(w).ScaleHeight();
        QCOMPARE(door(w).Toolbar1->width(), 800);
        // The lower bar keeps its 61 pixels and moves to the bottom edge, so its top is at 539.
        QCOMPARE(door(w).Toolbar2->geometry(), QRect(0, 600 - 61, 800, 61));
        // The frame keeps 10 pixels from the right, measured against the window with its border
        // included.
        QCOMPARE(door(w).Frame1->x(), w.frameGeometry().width() - door(w).Frame1->width() - 10);
        same(door(w).RichTextBox1Place(),
             {float((W2 - 40) / 2), float((H2 - T1 - T2 - 20) / 2 + T1), 40.0f, 20.0f});
        w.resize(528, 343 + (door(w).menuBar ? door(w).menuBar->height() : 0));
    });
}

void tst_editar::widthField_data()
{
    QTest::addColumn<QString>("typed"); // set as a whole
    QTest::addColumn<QString>("then");  // then typed at the end, key by key
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("upDown");
    QTest::addColumn<double>("width");
    QTest::newRow("25") << "25"
                        << ""
                        << "25" << 25 << 25.0;
    QTest::newRow("25.6") << "25.6"
                          << ""
                          << "26" << 26 << 26.0;
    // The value is read from the leading digits. It equals the 12 that the arrows already hold, so
    // the field is not rewritten and the "a" stays.
    QTest::newRow("12a") << "12"
                         << "a"
                         << "12a" << 12 << 12.0;
    // Blanks inside the number are dropped, so " 1 5" reads as 15.
    QTest::newRow("blanks") << " 1 5"
                            << ""
                            << "15" << 15 << 15.0;
    // Anything below 1 becomes the smallest box of 1 mm; text without a number counts as 0 and
    // ends the same way.
    QTest::newRow("0") << "0"
                       << ""
                       << "1" << 1 << 1.0;
    QTest::newRow("-3") << "-3"
                        << ""
                        << "1" << 1 << 1.0;
    QTest::newRow("abc") << "abc"
                         << ""
                         << "1" << 1 << 1.0;
    QTest::newRow("1000") << "1000"
                          << ""
                          << "1000" << 1000 << 1000.0;
    // One past the top does not stop at 1000 but falls back to 1, as does a number too large to
    // hold.
    QTest::newRow("1001") << "1001"
                          << ""
                          << "1" << 1 << 1.0;
    QTest::newRow("beyond any number") << "1e999"
                                       << ""
                                       << "1" << 1 << 1.0;
}

void tst_editar::widthField()
{
    QFETCH(QString, typed);
    QFETCH(QString, then);
    QFETCH(QString, field);
    QFETCH(int, upDown);
    QFETCH(double, width);
    Editor e;
    Slip slip;
    const bool accepted = e.open(slip, [&](editar &w) {
        click(w.Maximizar);
        w.Text1->setText(typed);
        // Puts the cursor at the end without selecting, so the keys that follow are added to the
        // text and do not replace it.
        w.Text1->end(false);
        QTest::keyClicks(w.Text1, then);
        QCOMPARE(w.Text1->text(), field);
        QCOMPARE(w.UpDown1->Value(), upDown);
        QCOMPARE(door(w).RichTextBox1Place().Width, float(width));
        // Each new width centres the box again: 25 mm in a window of 139.7 mm gives a left of
        // 57.35.
        QCOMPARE(door(w).RichTextBox1Place().Left, float((door(w).ScaleWidth() - width) / 2));
        door(w).Command1_Click();
    });
    QVERIFY(accepted);
    QCOMPARE(slip.Width, float(width / 10));
    // The height was never typed, yet it comes back as 1.2, because accepting writes both fields.
    QCOMPARE(slip.Height, 1.2f);
}

void tst_editar::heightFieldAndUpDown()
{
    Editor e;
    Slip slip;
    e.open(slip, [](editar &w) {
        click(w.Maximizar);
        // Arrow, field and text area move together: from 30 one step up gives 31 in all three.
        QTest::mouseClick(door(w).upButton(w.UpDown1), Qt::LeftButton);
        QCOMPARE(w.UpDown1->Value(), 31);
        QCOMPARE(w.Text1->text(), QStringLiteral("31"));
        QCOMPARE(door(w).RichTextBox1Place().Width, 31.0f);
        QTest::mouseClick(door(w).downButton(w.UpDown2), Qt::LeftButton);
        QCOMPARE(w.Text2->text(), QStringLiteral("11"));
        QCOMPARE(door(w).RichTextBox1Place().Height, 11.0f);
        // Typed key by key: 2, 25, 25. and 25.6, which ends as 26.
        type(w.Text2, QStringLiteral("25.6"));
        // At "25." the arrows hold 25. The last key makes 25.6, which rounds to 26, and that
        // change of value rewrites the field.
        QCOMPARE(w.Text2->text(), QStringLiteral("26"));
        QCOMPARE(w.UpDown2->Value(), 26);
        QCOMPARE(door(w).RichTextBox1Place().Height, 26.0f);
        QCOMPARE(
            door(w).RichTextBox1Place().Top,
            float((door(w).ScaleHeight() - door(w).Toolbar1Height() - door(w).Toolbar2Height() - 26) / 2 +
                  door(w).Toolbar1Height()));
        // A half that rounds to the value the arrows hold stays as typed.
        type(w.Text2, QStringLiteral("26.5"));
        // Halves round to the even number, so 26.5 gives the 26 that the arrows have held since
        // "26" was typed. Nothing changes there, so nothing rewrites the field.
        QCOMPARE(w.Text2->text(), QStringLiteral("26.5"));
        QCOMPARE(w.UpDown2->Value(), 26);
        // The text area takes its height from the typed number and not from the arrows, hence the
        // half millimetre.
        QCOMPARE(door(w).RichTextBox1Place().Height, 26.5f);
        // Down to 0 with the arrow is the smallest box again.
        type(w.Text1, QStringLiteral("1"));
        QTest::mouseClick(door(w).downButton(w.UpDown1), Qt::LeftButton);
        // The step from 1 to 0 passes through the same lower limit as typing, which puts both
        // field and arrows back to 1.
        QCOMPARE(w.Text1->text(), QStringLiteral("1"));
        QCOMPARE(w.UpDown1->Value(), 1);
        // A value set from code beyond the range goes back to 900.
        w.UpDown1->setValue(1200);
        // The fallback is 900, not the upper end of 1000, and it differs from the 1 that a typed
        // number beyond the range gives.
        QCOMPARE(w.UpDown1->Value(), 900);
        QCOMPARE(w.Text1->text(), QStringLiteral("900"));
    });
}

void tst_editar::fullWindowIgnoresFields()
{
    Editor e;
    Slip slip;
    e.open(slip, [](editar &w) {
        const editar::Place before = door(w).RichTextBox1Place();
        w.Text1->setText(QStringLiteral("0"));
        // At real size a typed 0 turns into 1 at once. Here it stays as typed, and neither the
        // arrows nor the text area move.
        QCOMPARE(w.Text1->text(), QStringLiteral("0"));
        QCOMPARE(w.UpDown1->Value(), 30);
        QCOMPARE(door(w).RichTextBox1Place().Width, before.Width);
        // The arrows are disabled in this mode, so the click changes nothing and 12 stays.
        QTest::mouseClick(door(w).upButton(w.UpDown2), Qt::LeftButton);
        QCOMPARE(w.UpDown2->Value(), 12);
    });
}

void tst_editar::korvadPlacesAtWholeMillimetre()
{
    for (const bool korvad : {false, true}) {
        Editor e(korvad);
        Slip slip;
        e.open(slip, [&](editar &w) {
            click(w.Maximizar);
            type(w.Text1, QStringLiteral("31"));
            const double exact = (door(w).ScaleWidth() - 31) / 2;
            // With 31 mm the exact left is (139.7 - 31) / 2 = 54.35, which Korvad places at 54.
            // The width is one where the two profiles give different results.
            QCOMPARE(door(w).RichTextBox1Place().Left, float(korvad ? std::nearbyint(exact) : exact));
        });
    }
}

void tst_editar::closing()
{
    Editor e;
    Slip slip;
    // While the program runs, the close box only hides the window.
    e.open(slip, [](editar &w) {
        QCloseEvent ev;
        // The event is sent directly so that the test can see whether the window accepted it;
        // close() would keep the event to itself.
        QCoreApplication::sendEvent(&w, &ev);
        QVERIFY(!ev.isAccepted());
        QVERIFY(!w.isVisible());
    });
    // While it closes, the window goes.
    e.closing = true;
    // The first part left the window hidden, so it is shown again, this time outside a modal call.
    e.window.show();
    QCloseEvent ev;
    QCoreApplication::sendEvent(&e.window, &ev);
    QVERIFY(ev.isAccepted());
    QVERIFY(!e.window.isVisible());
}

void tst_editar::trappedStepGoesOn()
{
    // A width no field can hold is handed to the main window's trap; the rest of the
    // opening still runs and the editor is shown.
    Editor e;
    Slip slip;
    // In millimetres this is 1e11, more than a 32-bit integer holds.
    slip.Width = 1e10f;
    QList<int> trapped;
    e.dialogs.answer(platform::ScriptedDialogs::ModalAction([&](QDialog &) {
        editar &w = e.window;
        // The height is filled in even though the width failed, so an error ends its own step and
        // not the whole opening.
        QCOMPARE(w.Text2->text(), QStringLiteral("12"));
        QCOMPARE(w.RichTextBox1->Text(), slip.box.Text());
        QVERIFY(w.maxim);
    }));
    participation::editarCaja(e.window, e.dialogs, slip.caja(),
                              [&](const platform::RuntimeError &err) { trapped.append(err.number()); });
    // A single entry shows that the width was the only step to fail; a further error in the
    // opening would add another number.
    QCOMPARE(trapped, QList<int>{6});
    QCOMPARE(e.dialogs.questions.size(), 1);
}

void tst_editar::acceptRepaints_data()
{
    QTest::addColumn<bool>("korvad");
    QTest::addColumn<bool>("repainted");
    QTest::newRow("Dalvora") << false << true;
    QTest::newRow("Korvad") << true << false;
}

void tst_editar::acceptRepaints()
{
    // DalvoraV4 repaints the box at once; Korvad leaves it to the next paint.
    QFETCH(bool, korvad);
    QFETCH(bool, repainted);
    struct Counter : QObject {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *ev) override
        {
            if (ev->type() == QEvent::Paint)
                ++paints;
            // Returning false lets each event go on to the box, so it still paints while being
            // counted.
            return false;
        }
    } counter;
    Editor e(korvad);
    Slip slip;
    slip.box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slip.box));
    // Paints still waiting from the first showing are dealt with before counting starts.
    QCoreApplication::processEvents();
    slip.box.installEventFilter(&counter);
    // A scrolling text widget draws its contents on the viewport, so watching the box alone would
    // miss them.
    slip.box.viewport()->installEventFilter(&counter);
    e.open(slip, [&](editar &w) {
        counter.paints = 0;
        door(w).Command1_Click();
        // Checked right after the click, before control returns to the event loop. Only an
        // immediate repaint can have been counted by now; one merely scheduled is still waiting.
        QCOMPARE(counter.paints > 0, repainted);
    });
}

void tst_editar::editMenu()
{
    Editor e;
    Slip slip;
    // Gives the clipboard a known text, so that Copy has to replace something.
    QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
    e.open(slip, [](editar &w) {
        RichTextBox &r = *w.RichTextBox1;
        r.setSelStart(0);
        r.setSelLength(7);
        door(w).Copy->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Lotería"));
        // Without HTML on the clipboard the copied word carries no font or bold, as the menu
        // entry's caption says.
        QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasHtml());
        r.setSelStart(18);
        r.setSelLength(6);
        door(w).Cut->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Sorteo"));
        QCOMPARE(r.Text(), QStringLiteral("Lotería Nacional\r\n de Navidad\r\nDonativo"));
        r.setSelStart(0);
        door(w).Paste->trigger();
        QVERIFY(r.Text().startsWith(QStringLiteral("SorteoLotería")));
        // One undo takes back the paste alone: the word cut before it stays out of the text.
        door(w).Undo->trigger();
        QCOMPARE(r.Text(), QStringLiteral("Lotería Nacional\r\n de Navidad\r\nDonativo"));
        // A paragraph break goes out as a line break.
        r.setSelStart(8);
        // Fourteen characters are "Nacional", the break counted as two, and " de ". On the
        // clipboard the break is a single line feed.
        r.setSelLength(14);
        door(w).Copy->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Nacional\n de "));
        // Pasting with nothing on the clipboard deletes the selection.
        QGuiApplication::clipboard()->clear();
        r.setSelStart(0);
        // Eight characters are "Lotería " with its space, so the text left over begins at
        // "Nacional".
        r.setSelLength(8);
        door(w).Paste->trigger();
        QCOMPARE(r.Text(), QStringLiteral("Nacional\r\n de Navidad\r\nDonativo"));
    });
}

void tst_editar::screenshots()
{
    // For a person to look at: /tmp/editar_full.png and /tmp/editar_real.png.
    Editor e;
    Slip slip;
    slip.Width = 6.0f;
    slip.Height = 3.0f;
    e.open(slip, [](editar &w) {
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // All eleven buttons fit the designed width: none is pushed into an overflow menu.
        for (int i = 2; i <= 11; ++i) {
            // A button moved to the overflow menu is hidden in the bar, so both its visibility and
            // its right edge are checked. The loop starts at 2 because entry 1 has no key and is
            // no button to press.
            const QWidget *b = door(w).Toolbar1->widgetForAction(door(w).Buttons[i]);
            QVERIFY(b && b->isVisible() && b->geometry().right() < w.width());
        }
        // The test fails if the picture cannot be written, so it needs a writable /tmp.
        QVERIFY(w.grab().save(QStringLiteral("/tmp/editar_full.png")));
        // The second picture shows the text area at the box's own 60 x 30 mm.
        click(w.Maximizar);
        QVERIFY(w.grab().save(QStringLiteral("/tmp/editar_real.png")));
    });
}

QTEST_MAIN(tst_editar)
#include "tst_editar.moc"
