/*
 * Drives the stamp window through its own controls and checks what it shows, keeps, prints and
 * saves. Each test function builds its own BrasolinFixture, so it starts from a fresh temporary
 * workstation with scripted dialogs and fake processes. Stored settings or a changed settings file
 * must be in place before the first f.window(), because the window reads them when it loads.
 * Dialog answers must be queued before the click that opens the dialog. The test door holds
 * references into the window, so a value read through it is the current one, not a copy from when
 * the door was made.
 */
#include "brasolin/cpag.h"
#include "brasolin/measures.h"
#include "brasolin/vp.h"
#include "brasolin_fixture.h"
#include "platform/printer.h"
#include "platform/rich_text.h"
#include "support/list_choice.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using brasolin::Principal;

namespace {

// The message a start without parametros.dat gives. Tests that use Seed::None and do not look at
// it still have it as the first entry of f.messages().
const QString NoCargan = QStringLiteral("NO SE PUEDEN CARGAR LOS PARÁMETROS.");

// Chooses a format as the user does, by its option button.
void elegir(Principal &w, int index)
{
    // A click runs the window's own switch, which moves the text, the panels and the enabled
    // controls along. Setting ModeloActual through the door would change the number alone.
    brasolin::PrincipalTestDoor(w).Modelo[index]->click();
}

// Selects the whole text, so that a following SelBold, SelFontName or SelFontSize speaks for all
// of it; a mixed selection gives std::nullopt and fails a comparison with a value.
void seleccionarTodo(platform::RichTextBox *box)
{
    box->setSelStart(0);
    box->setSelLength(box->TextLength());
}

// Finds a toolbar action by its key: "negra" toggles bold, "rec" the frames and "lin" the lines.
// Triggering the action takes the same road as the user's click on the button.
QAction *boton(Principal &w, const char *key)
{
    return brasolin::PrincipalTestDoor(w).Toolbar1->Buttons(QString::fromLatin1(key));
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it fills
// the table for the slot of the same name, which then runs once per row, with a new fixture each
// time.
class tst_Principal : public QObject {
    Q_OBJECT
private slots:
    void opensAsDesignedWithoutSettings()
    {
        BrasolinFixture f(BrasolinFixture::Seed::None);
        Principal &w = f.window();
        brasolin::PrincipalTestDoor d(w);
        // Comparing the whole list also proves that nothing else was said at start.
        QCOMPARE(f.messages(), QStringList{NoCargan});
        QCOMPARE(w.windowTitle(), QStringLiteral("Zodozori de billetes de Lotería Nacional"));
        QCOMPARE(d.ModeloActual, 0);
        QVERIFY(d.Modelo[0]->isChecked());
        QVERIFY(!d.PRE[0]->isHidden());
        // isHidden() reads the panel's own flag, while isVisible() would also depend on whether
        // its parents are on screen.
        for (int i = 1; i < 4; ++i)
            QVERIFY(d.PRE[i]->isHidden());
        QCOMPARE(d.Bin->text(), "10");
        QCOMPARE(d.nc->text(), "1");
        QCOMPARE(d.Ancho->text(), "25");
        QCOMPARE(d.Alto->text(), "40");
        // The margin is kept as a number beside the text "10" of its box; printing needs the
        // number, so both are checked.
        QCOMPARE(d.MargenInferior, 10.0);
        QVERIFY(d.VerMarco && d.VerLinea);
        QVERIFY(d.gs->isChecked());
        QVERIFY(!d.mau->isChecked());
        QVERIFY(d.RutaImagen.isEmpty());
        QVERIFY(!d.Cargando);

        // Format 0 without a picture refuses to print.
        d.boton[0]->click();
        // Only the last message is compared, since the one about the settings file came first.
        QCOMPARE(f.messages().last(),
                 "No ha seleccionado ninguna imagen, debe seleccionar una para poder imprimir.");
        QCOMPARE(f.dialogs.questions.last().title, "Brasolin");

        // The first switch hands the (still empty) stamp text to the boxes.
        elegir(w, 1);
        QCOMPARE(d.texto[1]->Text(), QString());
    }

    void previewsAreFullSize()
    {
        BrasolinFixture f;
        Principal &w = f.window();
        brasolin::PrincipalTestDoor d(w);
        // 15 twips a pixel: PRE(1) is 3705 x 2340 twips.
        QCOMPARE(d.PRE[1]->size(), QSize(247, 156));
        QCOMPARE(d.PRE[0]->geometry(), QRect(44, 132, 146, 167));
        QCOMPARE(d.texto[1]->geometry(), QRect(94, 8, 145, 141));
        QCOMPARE(d.texto[2]->geometry(), QRect(4, 63, 127, 86));
        // Shapes and lines keep their centimetres, 1440 twips to 2.54 cm, so the
        // picture frames measure what the printed stamp does.
        QCOMPARE(d.Shape1->Width(), 3555 * 2.54 / 1440);
        QCOMPARE(d.Line10->Y1(), 915 * 2.54 / 1440);
        // The literals are centimetres worked out from twips in the same way: 1260 / 1440 * 2.54 =
        // 2.2225, and 2115 twips give the height 3.730625.
        QCOMPARE(d.Shape3->Width(), 2.2225);
        QCOMPARE(d.Shape3->Height(), 3.730625);
        QCOMPARE(d.Shape4->Width(), 3.33375);
        QCOMPARE(d.Shape4->Height(), 1.508125);
        // 2025 and 2355 twips. This frame limits the picture of the custom format, see
        // choosingAPicture.
        QCOMPARE(d.Shape2->Width(), 3.571875);
        QCOMPARE(d.Shape2->Height(), 4.153958333333333);
        // Back from pixels to twips: 145 * 15 = 2175.
        QCOMPARE(d.texto[1]->width() * 15, 2175);
    }

    // Formats 0, 1 and 2 set the measures on or off themselves, but format 3 leaves them as it
    // finds them. That is why it needs a row for each format it can be reached from: from 0 they
    // stay on, from 1 or 2 they stay off.
    void formatSwitch_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("toolbar");
        QTest::addColumn<bool>("measures");
        QTest::addColumn<bool>("loadPicture");
        QTest::addColumn<QString>("lri");
        QTest::newRow("0 to 1") << 0 << 1 << true << false << true << "Ruta de la imagen: ";
        QTest::newRow("1 to 0") << 1 << 0 << false << true << true << "Ruta de la imagen: ";
        QTest::newRow("0 to 2") << 0 << 2 << true << false << true << "Ruta de la imagen: ";
        QTest::newRow("0 to 3 keeps measures on") << 0 << 3 << true << true << false << "SIN IMAGEN";
        QTest::newRow("1 to 3 keeps measures off") << 1 << 3 << true << false << false << "SIN IMAGEN";
        QTest::newRow("2 to 3 keeps measures off") << 2 << 3 << true << false << false << "SIN IMAGEN";
    }
    void formatSwitch()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, toolbar);
        QFETCH(bool, measures);
        QFETCH(bool, loadPicture);
        QFETCH(QString, lri);
        BrasolinFixture f;
        Principal &w = f.window();
        brasolin::PrincipalTestDoor d(w);
        // The window opens in format 0, so rows that start there need no first click.
        if (from != 0)
            elegir(w, from);
        elegir(w, to);
        QCOMPARE(d.ModeloActual, to);
        // Exactly one preview panel may show, the one whose index is the chosen format.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(d.PRE[i]->isHidden(), i != to);
        // The toolbar is both hidden and disabled in format 0, and both shown and enabled in the
        // others.
        QCOMPARE(d.Toolbar1->isHidden(), !toolbar);
        QCOMPARE(d.Toolbar1->isEnabled(), toolbar);
        // The controls are of different classes; the casts give the braced list the single element
        // type a range-for needs.
        for (QWidget *m : {static_cast<QWidget *>(d.medidas), static_cast<QWidget *>(d.Ancho),
                           static_cast<QWidget *>(d.Alto), static_cast<QWidget *>(d.Lmed)})
            QCOMPARE(m->isEnabled(), measures);
        QCOMPARE(d.boton[2]->isEnabled(), loadPicture);
        QCOMPARE(d.Lri->text(), lri);
    }

    // The three text boxes are views of one stamp text. The test types and formats in one box,
    // visits the other formats and expects text and bold to arrive in all of them.
    void switchingFormatsKeepsOneText()
    {
        BrasolinFixture f(BrasolinFixture::Seed::None);
        Principal &w = f.window();
        brasolin::PrincipalTestDoor d(w);
        elegir(w, 1);
        d.texto[1]->setFocus();
        QTest::keyClicks(d.texto[1], "Sello de la casa");
        // "Sello" bold, by the toolbar.
        d.texto[1]->setSelStart(0);
        // Characters 0 to 4 are "Sello"; the space at 5 and the rest stay plain.
        d.texto[1]->setSelLength(5);
        boton(w, "negra")->trigger();
        // The stored RTF follows the bold change at once, without waiting for a format switch.
        QCOMPARE(d.TextoActual, d.texto[1]->TextRTF());
        // The round passes through format 0 too, which must not lose the text, and ends in format
        // 1, where it was typed. At each stop boxes 1 to 3 are all read, not just the one on
        // screen.
        for (int to : {2, 3, 0, 1}) {
            elegir(w, to);
            for (int i = 1; i <= 3; ++i) {
                QCOMPARE(d.texto[i]->Text(), "Sello de la casa");
                d.texto[i]->setSelStart(0);
                d.texto[i]->setSelLength(5);
                QCOMPARE(d.texto[i]->SelBold(), std::optional<bool>(true));
                // Characters 6 and 7 are "de", outside the bold word. Checking them shows that
                // bold did not spread over the whole text on its way through RTF.
                d.texto[i]->setSelStart(6);
                d.texto[i]->setSelLength(2);
                QCOMPARE(d.texto[i]->SelBold(), std::optional<bool>(false));
            }
        }
        // An edit in another format's box is the one stamp text again.
        elegir(w, 3);
        // A start equal to the text length puts the insertion point behind the last character, so
        // the new text is appended.
        d.texto[3]->setSelStart(d.texto[3]->TextLength());
        d.texto[3]->setSelText(" 2026");
        elegir(w, 2);
        QCOMPARE(d.texto[2]->Text(), "Sello de la casa 2026");
        QCOMPARE(d.texto[1]->Text(), "Sello de la casa 2026");
    }

    void boldToggles()
    {
        BrasolinFixture f;
        Principal &w = f.window();
        brasolin::PrincipalTestDoor d(w);
        elegir(w, 2);
        d.texto[2]->setText("ab");
        // Mixed bold becomes bold; bold becomes plain.
        d.texto[2]->setSelStart(0);
        d.texto[2]->setSelLength(1);
        d.texto[2]->setSelBold(true);
        seleccionarTodo(d.texto[2]);
        // SelBold() has three answers: true, false, and std::nullopt when the selection holds
        // both, as here with "a" bold and "b" plain.
        QCOMPARE(d.texto[2]->SelBold(), std::nullopt);
        boton(w, "negra")->trigger();
        QCOMPARE(d.texto[2]->SelBold(), std::optional<bool>(true));
        // The button must end up showing the state of the text, pressed after the first trigger
        // and released after the second, or the next click would mislead the user.
        QVERIFY(boton(w, "negra")->isChecked());
        boton(w, "negra")->trigger();
        QCOMPARE(d.texto[2]->SelBold(), std::optional<bool>(false));
        QVERIFY(!boton(w, "negra")->isChecked());
    }

    void fontAndSizeApplyToTheStampText_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("text to the right") << 1;
        QTest::newRow("text below") << 2;
        QTest::newRow("text only") << 3;
    }
    void fontAndSizeApplyToTheStampText()
    {
        QFETCH(int, format);
        BrasolinFixture f;
        Principal &w = f.window();
        brasolin::PrincipalTestDoor d(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        elegir(w, format);
        platform::RichTextBox *box = d.texto[format];
        box->setText("Administración 7");
        seleccionarTodo(box);

        // Checked first, so that a machine without the font fails here with the reason rather than
        // later with a puzzling font name.
        QVERIFY2(d.Combo1->findText("Liberation Serif") >= 0, "fonts-liberation2 is installed");
        testsupport::eligeDeLaLista(d.Combo1, "Liberation Serif");
        testsupport::eligeDeLaLista(d.tf, "12");

        QCOMPARE(box->SelFontName(), std::optional<QString>("Liberation Serif"));
        QCOMPARE(box->SelFontSize(), std::optional<double>(12));
        // The stamp text of every format carries it.
        elegir(w, format == 3 ? 1 : 3);
        platform::RichTextBox *other = d.textoActual();
        seleccionarTodo(other);
        QCOMPARE(other->SelFontName(), std::optional<QString>("Liberation Serif"));
        QCOMPARE(other->SelFontSize(), std::optional<double>(12));
    }

    // Typing into a list changes nothing by itself, however the typing ends: Enter is
    // the window's, and prints; leaving the list for another field applies nothing
    // either. Only choosing an entry applies it. The keys go to the list box itself,
    // where the user's typing goes.
    void typingInTheListsAppliesNothing_data()
    {
        // The column "list" names the box to type in, either "tf" for the sizes or "Combo1" for
        // the fonts; the test turns the name into the widget.
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");
        const struct {
            const char *tag;
            const char *list;
            const char *typed;
        } cases[] = {
            {"size of the list", "tf", "8"},
            {"size of the list, two digits", "tf", "12"},
            {"size not in the list", "tf", "14"},
            {"size erased", "tf", ""},
            {"size no number", "tf", "grande"},
            {"font as listed", "Combo1", "Liberation Serif"},
            {"font in small letters", "Combo1", "liberation mono"},
            {"font not installed", "Combo1", "Fuente Inexistente"},
        };
        // Each of the eight cases becomes two rows, one for each way the typing can end, so there
        // are 16 rows, such as "size erased, Enter".
        for (const auto &c : cases) {
            QTest::addRow("%s, Enter", c.tag) << c.list << c.typed << true;
            QTest::addRow("%s, another field", c.tag) << c.list << c.typed << false;
        }
    }
    void typingInTheListsAppliesNothing()
    {
        QFETCH(QString, list);
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        BrasolinFixture f;
        Principal &w = f.window();
        brasolin::PrincipalTestDoor d(w);
        auto backend = std::make_unique<platform::RecordingBackend>();
        // The printer takes ownership of the backend and the window of the printer. The plain
        // pointer is taken before the move, to read the recorded calls afterwards; it holds only
        // while the window keeps this printer.
        platform::RecordingBackend *rec = backend.get();
        d.setPrinter(std::make_unique<platform::Printer>(std::move(backend)));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        elegir(w, 1);
        platform::RichTextBox *box = d.texto[1];
        box->setText("Administración 7");
        seleccionarTodo(box);
        // A known start, Liberation Sans at 10 points. None of the typed values equals it, so a
        // value applied by mistake would show in the checks at the end.
        testsupport::eligeDeLaLista(d.Combo1, "Liberation Sans");
        testsupport::eligeDeLaLista(d.tf, "10");

        QComboBox *combo = list == "tf" ? d.tf : d.Combo1;
        QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
        QTRY_VERIFY(combo->hasFocus());
        // Ctrl+A and Backspace empty the box first; otherwise "8" would be added to the "10"
        // already there. For the rows with nothing to type, the box simply stays empty.
        QTest::keyClick(combo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(combo, Qt::Key_Backspace);
        QTest::keyClicks(combo, typed);
        // Proves that the keys arrived unchanged, for example that "liberation mono" was not
        // completed or recapitalised, before the effect of leaving the box is tested.
        QCOMPARE(combo->currentText(), typed);
        if (enter) {
            QTest::keyClick(combo, Qt::Key_Return);
            // A single BeginDoc shows that Enter started one print run, not two.
            QTRY_COMPARE(rec->callsOf(platform::PrintCall::BeginDoc).size(), 1);
        } else {
            QTest::mouseClick(d.Bin, Qt::LeftButton);
            QTRY_VERIFY(d.Bin->hasFocus());
            // That something did not happen cannot be waited for, so the pending events are
            // handled first; a print they set off would be recorded by the next line.
            QCoreApplication::processEvents();
            QVERIFY(rec->callsOf(platform::PrintCall::BeginDoc).isEmpty());
        }
        // The whole text is selected again because the checks read the selection, and a change to
        // just part of the text must fail as well.
        seleccionarTodo(box);
        QCOMPARE(box->SelFontName(), std::optional<QString>("Liberation Sans"));
        QCOMPARE(box->SelFontSize(), std::optional<double>(10));
        // Box 3 shows the shared stamp text, so this checks that the stored text was left alone
        // too, not only the box on screen.
        elegir(w, 3);
        seleccionarTodo(d.texto[3]);
        QCOMPARE(d.texto[3]->SelFontName(), std::optional<QString>("Liberation Sans"));
        QCOMPARE(d.texto[3]->SelFontSize(), std::optional<double>(10));
    }

    // The arrow keys over the closed list step through its entries, each one chosen.
    void arrowKeysChoose()
    {
        BrasolinFixture f;
        Principal &w = f.window();
        brasolin::PrincipalTestDoor d(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        elegir(w, 1);
        platform::RichTextBox *box = d.texto[1];
        box->setText("Administración 7");
        seleccionarTodo(box);
        testsupport::eligeDeLaLista(d.tf, "10");
        QTest::mouseClick(d.tf->lineEdit(), Qt::LeftButton);
        QTRY_VERIFY(d.tf->hasFocus());
        QTest::keyClick(d.tf, Qt::Key_Down);
        const QString chosen = d.tf->currentText();
        // The test does not fix which size comes after 10; it only asks that the key moved to
        // another entry of the list. The size of the text is then compared with that entry.
        QVERIFY2(chosen != QStringLiteral("10") && d.tf->findText(chosen) >= 0, qPrintable(chosen));
        seleccionarTodo(box);
        QCOMPARE(box->SelFontSize(), std::optional<double>(chosen.toDouble()));
    }

    // Choosing an entry of the list applies it.
    void choosingAnEntryApplies()
    {
        BrasolinFixture f;
        Principal &w = f.window();
        brasolin::PrincipalTestDoor d(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        elegir(w, 1);
        platform::RichTextBox *box = d.texto[1];
        box->setText("Administración 7");
        seleccionarTodo(box);
        testsupport::eligeDeLaLista(d.tf, "10");
        // The row is looked up by its text, so the test does not depend on the order of the sizes.
        const int nine = d.tf->findText(QStringLiteral("9"));
        QVERIFY(nine >= 0);
        d.tf->showPopup();
        QAbstractItemView *list = d.tf->view();
        // The list lies in a popup window of its own. It must be on screen before its rows have a
        // position that can be clicked.
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        const QRect item = list->visualRect(list->model()->index(nine, 0));
        // visualRect() counts from the viewport, so the click goes to the viewport and not to the
        // view around it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        QCOMPARE(d.tf->currentText(), QStringLiteral("9"));
        seleccionarTodo(box);
        QCOMPARE(box->SelFontSize(), std::optional<double>(9));
    }

    void emptySizeBecomesEight()
    {
        BrasolinFixture f;
        Principal &w = f.window();
        brasolin::PrincipalTestDoor d(w);
        elegir(w, 1);
        d.texto[1]->setText("x");
        seleccionarTodo(d.texto[1]);
        d.tf->setEditText(QString());
        // Emptying the box by code chooses no entry, so the handler is called directly. It must
        // fill in 8 both in the box and in the selected text.
        d.tf_Click();
        QCOMPARE(d.tf->currentText(), "8");
        QCOMPARE(d.texto[1]->SelFontSize(), std::optional<double>(8));
    }

    void selectionIsMirrored()
    {
        BrasolinFixture f;
        Principal &w = f.window();
        brasolin::PrincipalTestDoor d(w);
        elegir(w, 1);
        d.texto[1]->setText("uno dos");
        d.texto[1]->setSelStart(0);
        d.texto[1]->setSelLength(3);
        d.texto[1]->setSelBold(true);
        d.texto[1]->setSelFontSize(11);
        d.texto[1]->setSelFontName("Liberation Mono");
        // Goes to "dos" (character 4) and back into "uno" (character 1), so that what the controls
        // show comes from moving the selection, not from the formatting calls above.
        d.texto[1]->setSelStart(4);
        d.texto[1]->setSelStart(1);
        QVERIFY(boton(w, "negra")->isChecked());
        QCOMPARE(d.tf->currentText(), "11");
        QCOMPARE(d.Combo1->currentText(), "Liberation Mono");
        // A mixed selection releases "negra" and leaves the boxes as they were.
        seleccionarTodo(d.texto[1]);
        QVERIFY(!boton(w, "negra")->isChecked());
        QCOMPARE(d.tf->currentText(), "11");
        QCOMPARE(d.Combo1->currentText(), "Liberation Mono");
    }

    void customFormatIgnoresTheToolbar()
    {
        BrasolinFixture f;
        Principal &w = f.window();
        brasolin::PrincipalTestDoor d(w);
        // Box 3 carries the stamp text, so an unchanged RTF shows that "negra" did not format it
        // from format 0.
        const QByteArray before = d.texto[3]->TextRTF();
        boton(w, "negra")->trigger();
        boton(w, "rec")->trigger();
        // The frame starts visible, so a "rec" that was obeyed would leave VerMarco false. The
        // button must also still be pressed, to agree with the frame.
        QVERIFY(d.VerMarco);
        QVERIFY(boton(w, "rec")->isChecked());
        QVERIFY(d.Shape1->Visible());
        QCOMPARE(d.texto[3]->TextRTF(), before);
    }

    void frameAndLineShowOnBothPanels()
    {
        BrasolinFixture f;
        Principal &w = f.window();
        brasolin::PrincipalTestDoor d(w);
        elegir(w, 1);
        boton(w, "rec")->trigger();
        QVERIFY(!d.VerMarco);
        // Shape1 and Line1 have their counterparts in Shape10 and Line10. One click changes both
        // shapes and leaves both lines, so the two settings are independent.
        QVERIFY(!d.Shape1->Visible() && !d.Shape10->Visible());
        QVERIFY(d.Line1->Visible() && d.Line10->Visible());
        boton(w, "lin")->trigger();
        QVERIFY(!d.VerLinea);
        QVERIFY(!d.Line1->Visible() && !d.Line10->Visible());
        boton(w, "rec")->trigger();
        QVERIFY(d.VerMarco);
        QVERIFY(d.Shape1->Visible() && d.Shape10->Visible());
    }

    void refusedMeasures_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::newRow("width empty") << "Ancho"
                                     << "";
        QTest::newRow("width text") << "Ancho"
                                    << "veinte";
        QTest::newRow("width zero") << "Ancho"
                                    << "0";
        QTest::newRow("height negative") << "Alto"
                                         << "-4";
        QTest::newRow("height two separators") << "Alto"
                                               << "4,0.5";
        QTest::newRow("copies text") << "nc"
                                     << "dos";
        // 40000 is a proper number but above 32767, the largest a signed 16-bit count can hold.
        QTest::newRow("copies beyond a 16-bit count") << "nc"
                                                      << "40000";
        QTest::newRow("bottom margin empty") << "Bin"
                                             << "";
        // The second character is the capital letter O, not a zero.
        QTest::newRow("bottom margin text") << "Bin"
                                            << "1O";
    }
    void refusedMeasures()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        BrasolinFixture f;
        Principal &w = f.window();
        brasolin::PrincipalTestDoor d(w);
        QLineEdit *edit = nullptr;
        if (box == "Ancho")
            edit = d.Ancho;
        else if (box == "Alto")
            edit = d.Alto;
        else if (box == "nc")
            edit = d.nc;
        else
            edit = d.Bin;
        const QString before = edit->text();
        // Dialogs asked before the test's own action are counted, so that only the new ones are
        // judged.
        const int asked = int(f.dialogs.questions.size());
        edit->selectAll();
        // Typing an empty string sends no keys and would leave the old text standing, so the empty
        // rows clear the box instead.
        if (typed.isEmpty())
            edit->clear();
        else
            QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        // A refused box gets its earlier text back, so the window never keeps a measure it cannot
        // use.
        QCOMPARE(edit->text(), before);
        QCOMPARE(f.dialogs.questions.size(), asked + 1);
        QCOMPARE(f.dialogs.questions.last().title, "Agente de configuración");
        QVERIFY(f.messages().last().startsWith("Atención: "));
        QCOMPARE(d.MargenInferior, 10.0);
        // Enter on the refused box did not print (nor ask for a picture).
        QCOMPARE(f.dialogs.questions.size(), asked + 1);
    }

    void acceptedMeasures_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("margin");
        QTest::newRow("comma") << "7,5" << 7.5;
        QTest::newRow("point") << "7.5" << 7.5;
        QTest::newRow("whole") << "12" << 12.0;
    }
    void acceptedMeasures()
    {
        QFETCH(QString, typed);
        QFETCH(double, margin);
        BrasolinFixture f;
        Principal &w = f.window();
        brasolin::PrincipalTestDoor d(w);
        d.Bin->setText(typed);
        // The margin follows the text as it changes, before the field is checked. Point and comma
        // both count as the decimal separator, although the fixture sets the comma.
        QCOMPARE(d.MargenInferior, margin);
        QVERIFY(d.BinField->check());
        // Accepting a measure does not rewrite it: "7.5" keeps its point.
        QCOMPARE(d.Bin->text(), typed);
    }

    void closingSavesWhenTicked_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::newRow("ticked") << true;
        QTest::newRow("not ticked") << false;
    }
    void closingSavesWhenTicked()
    {
        QFETCH(bool, ticked);
        // Without the shipped file, parametros.dat can exist afterwards only if closing the window
        // wrote it.
        BrasolinFixture f(BrasolinFixture::Seed::None);
        Principal &w = f.window();
        brasolin::PrincipalTestDoor d(w);
        w.show();
        d.gs->setChecked(ticked);
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        QCOMPARE(QFile::exists(f.parametros()), ticked);
    }

    void clearingThePictureInTextOnly()
    {
        BrasolinFixture f;
        Principal &w = f.window();
        brasolin::PrincipalTestDoor d(w);
        elegir(w, 3);
        QCOMPARE(d.Lri->text(), "SIN IMAGEN");
        d.boton[6]->click();
        // Clearing replaces "SIN IMAGEN" with the empty path label even though the format is still
        // 3.
        QCOMPARE(d.Lri->text(), "Ruta de la imagen: ");
        QVERIFY(d.RutaImagen.isEmpty());
    }

    void choosingAPicture()
    {
        BrasolinFixture f;
        Principal &w = f.window();
        brasolin::PrincipalTestDoor d(w);
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = f.dir.filePath("sello.png");
        QVERIFY(image.save(path));
        f.dialogs.answer(platform::FileChoice{path, 1});
        d.boton[2]->click();
        QCOMPARE(f.dialogs.questions.last().title, "Abrir");
        // The window keeps the chosen path in capitals, hence toUpper() in the comparisons.
        QCOMPARE(d.RutaImagen, path.toUpper());
        QCOMPARE(d.Lri->text(), "Ruta de la imagen: " + path.toUpper());
        for (auto *image : {d.Image1[0], d.Image2[0], d.Image3[0]}) {
            QVERIFY(!image->Picture().isNull());
            QVERIFY(image->Visible());
        }
        // A picture twice as wide as high fills the custom frame's width less a millimetre.
        QCOMPARE(d.Image3[0]->Width(), d.Shape2->Width() - 0.1);
        // Cancelling keeps it; clearing empties every preview.
        d.boton[2]->click();
        // No answer was queued for this second dialog, which stands for the user cancelling it.
        QCOMPARE(d.RutaImagen, path.toUpper());
        d.boton[6]->click();
        QVERIFY(d.Image1[0]->Picture().isNull());
        QVERIFY(d.Image3[0]->Picture().isNull());
        QVERIFY(d.RutaImagen.isEmpty());
    }

    // A picture that does not load leaves the earlier picture and its path, in the
    // window and in the settings it saves.
    void aDamagedPictureKeepsTheEarlierOne_data()
    {
        QTest::addColumn<QString>("earlier");
        QTest::newRow("no picture") << "";
        QTest::newRow("a picture") << "chosen";
        QTest::newRow("a stored picture that is missing") << "missing";
    }
    void aDamagedPictureKeepsTheEarlierOne()
    {
        QFETCH(QString, earlier);
        BrasolinFixture f;
        const QString perdida = QStringLiteral("C:\\IMAGENES\\LOGO.BMP");
        if (earlier == "missing") {
            // The fixture creates the logo itself, so it has to be removed for the stored path to
            // lead nowhere.
            f.removeLogo();
            QByteArray bytes = testsupport::readAll(testsupport::fixture("brasolin/coma.dat"));
            // Turns the stored " 2 " line into " 0 ", so that the window opens in the custom
            // format. The bytes must be placed before f.window() reads them.
            bytes.replace("\r\n 2 \r\n", "\r\n 0 \r\n");
            f.placeParametros(bytes);
        }
        Principal &w = f.window();
        brasolin::PrincipalTestDoor d(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QString ruta;
        if (earlier == "chosen") {
            QImage image(30, 30, QImage::Format_RGB32);
            image.fill(Qt::blue);
            QVERIFY(image.save(f.dir.filePath("bueno.png")));
            f.dialogs.answer(platform::FileChoice{f.dir.filePath("bueno.png"), 1});
            d.boton[2]->click();
            ruta = f.dir.filePath("bueno.png").toUpper();
        } else if (earlier == "missing") {
            ruta = perdida;
        }
        QCOMPARE(d.RutaImagen, ruta);
        const QString lri = d.Lri->text();
        QCOMPARE(lri, "Ruta de la imagen: " + ruta);
        const bool hadPicture = !d.Image3[0]->Picture().isNull();
        // A stored path without its file is kept as text but gives no picture, so only the chosen
        // picture counts as loaded here.
        QCOMPARE(hadPicture, earlier == "chosen");
        const int asked = int(f.dialogs.questions.size());

        const QString roto = f.dir.filePath("roto.bmp");
        // The file begins with the letters of a bitmap but goes on as plain text, so it can be
        // opened and still not be decoded.
        QVERIFY(testsupport::writeAll(roto, QByteArray("BM esto no es un mapa de bits")));
        f.dialogs.answer(platform::FileChoice{roto, 1});
        d.boton[2]->click();

        QCOMPARE(f.dialogs.questions.size(), asked + 2); // the open dialog, then the message
        QVERIFY2(f.messages().last().startsWith("No se ha podido cargar la imagen " + roto.toUpper()),
                 qPrintable(f.messages().last()));
        QCOMPARE(f.dialogs.questions.last().title, "Brasolin");
        QCOMPARE(d.RutaImagen, ruta);
        QCOMPARE(d.Lri->text(), lri);
        QCOMPARE(!d.Image3[0]->Picture().isNull(), hadPicture);
        QVERIFY(w.GuardarParametros());
        const QList<QByteArray> lines = testsupport::readAll(f.parametros()).split('\n');
        // The path is the fifth line of the file. Lines end in CR LF, so splitting at LF leaves a
        // CR on each; with no earlier picture the line is just that CR. value(4) gives an empty
        // array if the file is shorter, which fails the comparison instead of crashing.
        QCOMPARE(lines.value(4), ruta.toLatin1() + "\r");
    }

    // A stored picture missing at start is said once; the custom format then names it
    // when asked to print, and the path stays for when the file is back.
    void aMissingStoredPicture()
    {
        BrasolinFixture f;
        f.removeLogo();
        QByteArray bytes = testsupport::readAll(testsupport::fixture("brasolin/coma.dat"));
        bytes.replace("\r\n 2 \r\n", "\r\n 0 \r\n");
        f.placeParametros(bytes);
        Principal &w = f.window();
        brasolin::PrincipalTestDoor d(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // One message, although several previews would have shown the picture.
        QCOMPARE(f.messages().size(), 1);
        QVERIFY2(f.messages()[0].startsWith("No se ha podido cargar la imagen C:\\IMAGENES\\LOGO.BMP: "),
                 qPrintable(f.messages()[0]));
        QCOMPARE(f.dialogs.questions[0].title, "Brasolin");
        QCOMPARE(f.dialogs.questions[0].icon, platform::vb::vbExclamation);
        QCOMPARE(d.Lri->text(), "Ruta de la imagen: C:\\IMAGENES\\LOGO.BMP");

        // Enter on the window asks for a print. As a path is stored, the refusal names that
        // picture rather than saying that none was selected.
        QTest::keyClick(&w, Qt::Key_Return);
        QCOMPARE(f.messages().size(), 2);
        QCOMPARE(f.messages()[1], "No se ha podido cargar la imagen C:\\IMAGENES\\LOGO.BMP, debe seleccionar "
                                  "otra para poder imprimir.");
        QCOMPARE(f.dialogs.questions[1].title, "Brasolin");
        QVERIFY(w.GuardarParametros());
        QVERIFY(testsupport::readAll(f.parametros()).contains("\r\nC:\\IMAGENES\\LOGO.BMP\r\n"));
    }

    // The address comes from the program's settings; without one, an example address.
    void makersPage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("opened");
        QTest::newRow("none stored") << QString() << "https://www.brasolin.example/";
        QTest::newRow("blank stored") << "  "
                                      << "https://www.brasolin.example/";
        QTest::newRow("stored") << "https://proveedor.example.org/sellos"
                                << "https://proveedor.example.org/sellos";
    }

    void makersPage()
    {
        QFETCH(QString, stored);
        QFETCH(QString, opened);
        BrasolinFixture f;
        // A null string means that nothing is stored at all, while the blank row does store its
        // two spaces; isNull() keeps the two cases apart. The address is saved before the window
        // loads.
        if (!stored.isNull())
            f.settings.saveSetting("Brasolin", "Settings", "PaginaFabricante", stored);
        Principal &w = f.window();
        brasolin::PrincipalTestDoor d(w);
        QCOMPARE(d.Label4->text(), opened);
        QTest::mouseClick(d.Label4, Qt::LeftButton);
        // Comparing the whole list shows that one click opened the address once.
        QCOMPARE(f.processes.openedAddresses, QList<QUrl>{QUrl(opened)});
        // From here the fake refuses to open anything, so the second click takes the failure road
        // and must tell the user.
        f.processes.openSucceeds = false;
        QTest::mouseClick(d.Label4, Qt::LeftButton);
        QCOMPARE(f.messages().last(), "No se ha podido lanzar el explorador");
        QCOMPARE(f.dialogs.questions.last().title, "Agente de errores");
        QCOMPARE(f.dialogs.questions.last().icon, platform::vb::vbInformation);
    }

    // BRASOLIN_SHOTS=<folder> keeps a picture of the window in each format.
    void screenshots()
    {
        // The folder must already exist: the test does not create it, and saving into a missing
        // folder fails the QVERIFY below.
        const QString folder = qEnvironmentVariable("BRASOLIN_SHOTS");
        if (folder.isEmpty())
            QSKIP("BRASOLIN_SHOTS not set");
        BrasolinFixture f;
        Principal &w = f.window();
        brasolin::PrincipalTestDoor d(w);
        QImage image(60, 90, QImage::Format_RGB32);
        image.fill(QColor(40, 90, 160));
        image.save(f.dir.filePath("s.png"));
        f.dialogs.answer(platform::FileChoice{f.dir.filePath("s.png"), 1});
        d.boton[2]->click();
        w.show();
        for (int i = 0; i < 4; ++i) {
            elegir(w, i);
            // The text is set once, in format 1; formats 2 and 3 then show it because the stamp
            // text is shared.
            if (i == 1) {
                d.texto[1]->setText("ADMINISTRACIÓN Nº 7\r\nCalle Mayor, 1\r\nMadrid");
                seleccionarTodo(d.texto[1]);
                d.texto[1]->setSelAlignment(platform::RichTextBox::rtfCenter);
                d.texto[1]->setSelStart(0);
                // 19 characters are exactly the first line, "ADMINISTRACIÓN Nº 7", so the address
                // below it stays plain while all three lines are centred.
                d.texto[1]->setSelLength(19);
                d.Toolbar1->Buttons("negra")->trigger();
            }
            QVERIFY(w.grab().save(folder + QStringLiteral("/formato%1.png").arg(i)));
        }
        // The page set-up is built directly and grabbed without being run, so no scripted answer
        // is needed for it.
        brasolin::cpag page(w, f.dialogs, u',');
        QVERIFY(page.grab().save(folder + "/cpag.png"));
        brasolin::vp preview;
        QVERIFY(preview.grab().save(folder + "/vp.png"));
    }
};

// Supplies main() with a QApplication, which the widgets need. The class is declared in a source
// file, so its generated moc code has to be included after it.
QTEST_MAIN(tst_Principal)
#include "tst_Principal.moc"
