// The lottery wizard as the user meets it: shown over the main window, driven by
// keys and clicks; its prices, grids, draw dates, validity-date settings, and what
// it keeps and reloads when windows open over it or it is shown again.
#include "entrada_test_door.h"
#include "form11_test_door.h"
#include "frmMain_test_door.h"
#include "korvad/lottery_game.h"
#include "korvad/lottery_wizard/Form11.h"
#include "korvad/lottery_wizard/rejillas.h"
#include "korvad/lottery_wizard/setin.h"
#include "korvad/pool_wizard/logo_asistente.h"
#include "korvad/pool_wizard/paneles_ayuda.h"
#include "korvad/window/frmMain.h"
#include "korvad_fixture.h"
#include "participation/window/helper_windows.h"
#include "participation/window/resumen.h"
#include "rejilla_boleto_test_door.h"
#include "setin_test_door.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <optional>

using korvad::Form11;

namespace {

// The name the wizard's settings are stored under. Tests that save a setting beforehand must use
// it, or the wizard will not find the value.
const QString kApp = QStringLiteral("Korvad");

// The wizard loaded and shown as the main window shows it.
Form11 &shown(KorvadFixture &f)
{
    // form11Form() gives the loaded wizard, filled from the main window's data. A test must
    // therefore set f.main, the module and the settings before it calls this function.
    Form11 &w = f.app.form11Form();
    w.show();
    // QVERIFY contains a plain return, which a function that returns a reference cannot have, so
    // it sits in a lambda of its own. If the window never appears, the test is marked as failed
    // and the caller still gets the window.
    [&] { QVERIFY(QTest::qWaitForWindowExposed(&w)); }();
    return w;
}

void retype(QLineEdit *e, const QString &text)
{
    // Real keys are used so that the wizard reacts at each step: retyping "500" takes the box
    // through the empty text, "5" and "50" first. With an empty text, the box is just cleared.
    e->setFocus();
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
}

// A press of `button` at a point given in twips, as precise as the grid measures.
void press(QWidget *grid, QPointF twips, Qt::MouseButton button = Qt::LeftButton)
{
    // 15 twips make a pixel. The fraction is kept because the margins are checked to half a twip:
    // 53 and 53.5 twips both fall in pixel 3, and the QPoint of QTest::mouseClick could not tell
    // them apart.
    const QPointF local = twips / 15.0;
    // The pressed button is listed among the buttons held down, while the release below lists
    // none, as in a real click. sendEvent delivers at once, so the marks can be read as soon as
    // press returns.
    QMouseEvent down(QEvent::MouseButtonPress, local, grid->mapToGlobal(local), button, button,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(grid, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, local, grid->mapToGlobal(local), button, Qt::NoButton,
                   Qt::NoModifier);
    QCoreApplication::sendEvent(grid, &up);
}

// Clicks the day on the calendar as shown: its month is paged to first.
void clickDate(QCalendarWidget *cal, QDate date)
{
    // The page has to show the right month first, because the cell is then looked up by its day
    // number alone, and a page also holds days of the months next to it.
    cal->setCurrentPage(date.year(), date.month());
    auto *view = cal->findChild<QTableView *>();
    QVERIFY(view);
    QModelIndex cell;
    // December 2005 begins on a Thursday, so its page starts with the last days of November.
    // Looking for 30 finds 30 November first and 30 December later, and the later match wins. For
    // a day below 15 the first match is kept.
    const QString day = QString::number(date.day());
    for (int r = 0; r < view->model()->rowCount(); ++r)
        for (int c = 0; c < view->model()->columnCount(); ++c) {
            const QModelIndex i = view->model()->index(r, c);
            // Early days are looked for from the top, late ones from the bottom: the
            // neighbouring months' days fill the other end of the page.
            if (i.data().toString() == day && (date.day() >= 15 || !cell.isValid()))
                cell = i;
        }
    QVERIFY(cell.isValid());
    // An item view takes its mouse events on the viewport, and visualRect is given in the
    // viewport's coordinates, so both must be used together.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
}

// On its round box, as a radio button only takes clicks on its box and caption.
void clickOption(QRadioButton *b)
{
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(7, b->height() / 2));
}

void clickTool(Form11 &w, const char *key)
{
    // If no button has this key, the check returns before the click, and the test goes on marked
    // as failed.
    QToolButton *b = door(w).botonToolbar(QLatin1String(key));
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
}

QColor colourOf(QLabel *l)
{
    // The wizard shows the chosen game by changing this palette colour of the family's name: blue
    // for the chosen one, grey for the others once a game is set.
    return l->palette().color(QPalette::WindowText);
}

std::vector<int> marked(const korvad::Module1 &m)
{
    // Both grids go into one ascending list: a number stands for itself and star box r for 100 +
    // r. Numbers 10 and 35 with star box 2 give {10, 35, 102}. The loops also take in number 0 and
    // star 10, which no click on the grids sets, so a stray mark there shows up as well.
    std::vector<int> out;
    for (int n = 0; n <= 54; ++n)
        if (m.NumerosMarcados[std::size_t(n)])
            out.push_back(n);
    for (int r = 0; r <= 10; ++r)
        if (m.EstrellasMarcadas[std::size_t(r)])
            out.push_back(100 + r);
    return out;
}

} // namespace

// Most tests set the slip's data in f.main and open the wizard with shown. They work its controls
// through door(), then compare the controls, the shared module and f.main. Tests that need the
// real slip take frmMainForm() instead. Each test builds its own fixture, so no test depends on
// the order of the slots.
class tst_Form11 : public QObject {
    Q_OBJECT
private slots:
    // ---- Prices ----

    void pricesGiveTheResults_data()
    {
        QTest::addColumn<QString>("coste");
        QTest::addColumn<QString>("donativo");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("costeTotal");
        QTest::addColumn<QString>("boletos");
        QTest::addColumn<QString>("resto");
        // The donation counts in the price shown but not in the division: 500 + 100 gives 600,
        // while the 3 tickets are 1500 / 500. Dividing by 600 would give 2.
        QTest::newRow("whole") << "500"
                               << "100"
                               << "1500"
                               << "600"
                               << "3"
                               << "0.";
        // 1750 / 500 is 3.5, cut to 3 tickets, and 1750 - 3 * 500 leaves 250. A whole rest is
        // shown with its decimal point, hence "250.".
        QTest::newRow("remainder") << "500"
                                   << "100"
                                   << "1750"
                                   << "600"
                                   << "3"
                                   << "250.";
        // In binary, 1 - 3 * 0.3 comes out a hair above 0.1. The label must show 0.1, without the
        // trailing digits.
        QTest::newRow("tenths, rounding hides the binary rest") << "0.3"
                                                                << "0"
                                                                << "1"
                                                                << "0.3"
                                                                << "3"
                                                                << "0.1";
        // 1000 / -400 is -2.5, and cutting towards zero gives -2, where rounding down would give
        // -3. The rest is then 1000 - (-2 * -400) = 200.
        QTest::newRow("negative price counts towards zero") << "-400"
                                                            << "0"
                                                            << "1000"
                                                            << "-400"
                                                            << "-2"
                                                            << "200.";
    }
    void pricesGiveTheResults()
    {
        QFETCH(QString, coste);
        QFETCH(QString, donativo);
        QFETCH(QString, total);
        KorvadFixture f;
        Form11 &w = shown(f);
        // The order of typing does not matter to the final figures, since the labels follow the
        // boxes as they change. The total comes last, so the results below are those of the three
        // amounts together.
        retype(door(w).Coste, coste);
        retype(door(w).Donativo, donativo);
        retype(door(w).Total, total);
        // QTEST compares with the named column of the current row, which is why the three result
        // columns are not fetched above.
        QTEST(door(w).CosteTotal->text(), "costeTotal");
        QTEST(door(w).boletos->text(), "boletos");
        QTEST(door(w).resto->text(), "resto");
    }

    // The total typed key by key reaches the main window at once, rounded; the box
    // keeps the keys and shows the stored amount once left.
    void totalTypedKeyByKey()
    {
        KorvadFixture f;
        f.main.record.Coste = 500;
        f.main.record.Total = 1500;
        Form11 &w = shown(f);
        // 1500.5 lies exactly halfway, and the record must get 1501. Rounding halves to the even
        // number would give 1500 and a rest of 0.
        retype(door(w).Total, QStringLiteral("1500.5"));
        QCOMPARE(door(w).Total->text(), QStringLiteral("1500.5"));
        QCOMPARE(f.main.record.Total, 1501.0);
        QCOMPARE(door(w).boletos->text(), QStringLiteral("3"));
        // The labels work with the rounded amount: 1501 - 3 * 500 leaves 1.
        QCOMPARE(door(w).resto->text(), QStringLiteral("1."));
        // Leaving the box is what replaces the typed text. Doing so during the typing would take
        // the "." away before the 5 could follow it.
        QTest::keyClick(door(w).Total, Qt::Key_Tab);
        QCOMPARE(door(w).Total->text(), QStringLiteral("1501"));
    }

    // The wizard opens with the slip's amounts; a price of 0 or one being retyped
    // leaves the results as they were, yet counts as a change.
    void unreadablePriceKeepsTheLabels_data()
    {
        QTest::addColumn<QString>("coste");
        // The three rows are the ways a price can fail to divide the total: a zero, nothing at
        // all, and text that is no number.
        QTest::newRow("zero") << "0";
        QTest::newRow("emptied") << "";
        QTest::newRow("letters") << "abc";
    }
    void unreadablePriceKeepsTheLabels()
    {
        QFETCH(QString, coste);
        KorvadFixture f;
        f.main.record.Coste = 500;
        f.main.record.Donativo = 100;
        f.main.record.Total = 1600;
        f.main.record.DONATIVOS = true;
        Form11 &w = shown(f);
        QCOMPARE(door(w).Coste->text(), QStringLiteral("500"));
        QCOMPARE(door(w).CosteTotal->text(), QStringLiteral("600"));
        QCOMPARE(door(w).boletos->text(), QStringLiteral("3"));
        QCOMPARE(door(w).resto->text(), QStringLiteral("100."));
        // Filling the boxes at opening changes their text too, but must not count as a change by
        // the user. Without this check, the last line of the test would prove nothing.
        QVERIFY(!w.amodifica);
        retype(door(w).Coste, coste);
        QCOMPARE(door(w).CosteTotal->text(), QStringLiteral("600"));
        QCOMPARE(door(w).boletos->text(), QStringLiteral("3"));
        QCOMPARE(door(w).resto->text(), QStringLiteral("100."));
        QVERIFY(w.amodifica);
    }

    // The record keeps a donation of 100 although DONATIVOS is off. The switch wins: the box shows
    // 0 and the price stays at 500, not 600.
    void noDonationShowsNought()
    {
        KorvadFixture f;
        f.main.record.Coste = 500;
        f.main.record.Donativo = 100;
        f.main.record.Total = 1500;
        f.main.record.DONATIVOS = false;
        Form11 &w = shown(f);
        QVERIFY(door(w).Option1[1]->isChecked());
        QCOMPARE(door(w).Donativo->text(), QStringLiteral("0"));
        QCOMPARE(door(w).CosteTotal->text(), QStringLiteral("500"));
        // Shown again, with "No" still selected, the donation is still nought.
        w.hide();
        // The second showing goes through mostrarForm11, so the box is read inside the answer,
        // while the dialog is up. The refill must not bring the stored 100 back.
        f.dialogs.answer([](QDialog &d) {
            auto &v = static_cast<Form11 &>(d);
            QCOMPARE(door(v).Donativo->text(), QStringLiteral("0"));
        });
        korvad::mostrarForm11(f.app);
    }

    // "Borrar" takes the logo off the main window at once, without counting as a change.
    void borrarRemovesTheLogoAtOnce()
    {
        KorvadFixture f;
        f.main.record.ficheroIMG = QStringLiteral("C:\\LOGOS\\TIENDA.BMP");
        Form11 &w = shown(f);
        QCOMPARE(door(w).logo->text(), QStringLiteral("C:\\LOGOS\\TIENDA.BMP"));
        // The flag is compared with its earlier value, so the check says just that the click
        // leaves it alone. LogoCambiado, the logo's own flag, does go up.
        const bool antes = w.amodifica;
        QTest::mouseClick(door(w).Command8, Qt::LeftButton);
        QCOMPARE(f.main.record.ficheroIMG, QStringLiteral("Ninguno"));
        QCOMPARE(f.main.logosQuitados, 1);
        QCOMPARE(door(w).logo->text(), QStringLiteral("Ninguno"));
        QVERIFY(door(w).logoAsistente().LogoCambiado);
        QCOMPARE(w.amodifica, antes);
        QVERIFY(door(w).Image1->isVisible());
        // Centred in its frame, to the pixel the centimetres round to.
        QVERIFY(
            (door(w).Image1->geometry().center() - door(w).Shape2->geometry().center()).manhattanLength() <=
            1);
        // Cancelling does not bring it back.
        QTest::mouseClick(door(w).Command6, Qt::LeftButton);
        QCOMPARE(f.main.record.ficheroIMG, QStringLiteral("Ninguno"));
    }

    // On the real slip the logo box shows the empty logo frame, at its size.
    void borrarEmptiesTheSlipsLogo()
    {
        KorvadFixture f;
        korvad::frmMain &main = f.app.frmMainForm();
        main.showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // A red picture at a size of its own, so that the comparisons with Image5 further down can
        // hold only if the button really put the empty frame there.
        QImage foto(40, 20, QImage::Format_RGB32);
        foto.fill(Qt::red);
        door(main).Image1->setPicture(platform::Picture::fromImage(foto));
        door(main).Image1->Move(door(main).Image1->Left(), door(main).Image1->Top(), 1.5f, 1.0f);
        main.datos.ficheroIMG = QStringLiteral("C:\\LOGOS\\TIENDA.BMP");
        Form11 &w = shown(f);
        QTest::mouseClick(door(w).Command8, Qt::LeftButton);
        QCOMPARE(main.datos.ficheroIMG, QStringLiteral("Ninguno"));
        // Equal cache keys mean that both boxes hold the same picture, not just two that look
        // alike.
        QCOMPARE(door(main).Image1->picture().cacheKey(), door(main).Image5->picture().cacheKey());
        QCOMPARE(door(main).Image1->Width(), door(main).Image5->Width());
        QCOMPARE(door(main).Image1->Height(), door(main).Image5->Height());
        QVERIFY(door(main).Image1->Visible());
    }

    // "Cambiar": the chosen picture is backed up and shown fitted inside the frame; the
    // logo box names it, and the choice counts as a logo change and a change.
    void cambiarShowsTheLogoFitted()
    {
        KorvadFixture f;
        const QString foto = f.dir.filePath(QStringLiteral("Retrato.png"));
        // The picture is far taller than it is wide, so it has to be scaled to stay inside the
        // frame. One that already fitted would pass without any scaling.
        QImage retrato(60, 200, QImage::Format_RGB32);
        retrato.fill(Qt::darkGreen);
        QVERIFY(retrato.save(foto));
        Form11 &w = shown(f);
        QVERIFY(!w.amodifica);
        // The file dialog opens inside the click, so its answer has to be waiting before the
        // button is pressed.
        f.dialogs.answer(platform::FileChoice{foto, 1});
        QTest::mouseClick(door(w).CambiarLogo, Qt::LeftButton);
        QCOMPARE(door(w).logo->text(), foto);
        QVERIFY(door(w).logoAsistente().LogoCambiado);
        QVERIFY(w.amodifica);
        QVERIFY(door(w).Image1->isVisible());
        QVERIFY(!door(w).Image1->picture().isNull());
        // The frame is widened by a pixel on each side, to allow for the rounding of positions to
        // whole pixels.
        QVERIFY(door(w).Shape2->geometry().adjusted(-1, -1, 1, 1).contains(door(w).Image1->geometry()));
        QVERIFY(!testsupport::filesIn(f.programFile(QStringLiteral("COPIA DE IMÁGENES"))).isEmpty());
        // The main window's logo is not touched until the wizard is accepted.
        QCOMPARE(f.main.record.ficheroIMG, QStringLiteral("Ninguno"));
    }

    // ---- Grids ----

    void gridClicks_data()
    {
        QTest::addColumn<bool>("stars");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("mark"); // 1..54 a number, 100 + r a star box, 0 nothing
        // The number grid is 2205 x 3780 twips: hit cells of 349.8 x 368.4.
        QTest::newRow("left margin") << false << QPointF(53, 1000) << int(Qt::LeftButton) << 0;
        // The margins are 53 twips at the sides and 48 at top and bottom, and their edge belongs
        // to them. The right margin thus starts at 2205 - 53 = 2152 and the bottom one at 3780 -
        // 48 = 3732, while 53.5 is already inside.
        QTest::newRow("top margin") << false << QPointF(1000, 48) << int(Qt::LeftButton) << 0;
        QTest::newRow("right margin") << false << QPointF(2152, 1000) << int(Qt::LeftButton) << 0;
        QTest::newRow("bottom margin") << false << QPointF(1000, 3732) << int(Qt::LeftButton) << 0;
        QTest::newRow("just inside the left margin")
            << false << QPointF(53.5, 1000) << int(Qt::LeftButton) << 2;
        // A box's number is column * 10 + row. The first box of column 0 would be number 0, which
        // does not exist, so a click there marks nothing.
        QTest::newRow("empty box above 1") << false << QPointF(200, 200) << int(Qt::LeftButton) << 0;
        // Column 5 stops at 54. The height 2100 falls in row 5, since (2100 - 48) / 368.4 is 5.57,
        // and that would be 55. The next case, in row 9, would be 59.
        QTest::newRow("empty box below 54") << false << QPointF(2000, 2100) << int(Qt::LeftButton) << 0;
        QTest::newRow("lowest empty box") << false << QPointF(2000, 3700) << int(Qt::LeftButton) << 0;
        // The row is (3650 - 48) / 368.4 = 9.78, cut to 9, and the column is (200 - 53) / 349.8,
        // cut to 0: number 9.
        QTest::newRow("column 0 bottom row") << false << QPointF(200, 3650) << int(Qt::LeftButton) << 9;
        QTest::newRow("column 5 top row") << false << QPointF(2000, 200) << int(Qt::LeftButton) << 50;
        QTest::newRow("column 1 top row") << false << QPointF(500, 200) << int(Qt::LeftButton) << 10;
        // The column is (2000 - 53) / 349.8 = 5.57, cut to 5, and the row is (1700 - 48) / 368.4 =
        // 4.48, cut to 4: number 54, the highest there is.
        QTest::newRow("54") << false << QPointF(2000, 1700) << int(Qt::LeftButton) << 54;
        QTest::newRow("right button marks") << false << QPointF(500, 600) << int(Qt::RightButton) << 11;
        // The star grid is one column, 435 twips wide, with boxes counted from 0. Here box 0 is
        // real, unlike number 0 in the other grid. Its right margin starts at 435 - 53 = 382.
        QTest::newRow("star 0") << true << QPointF(200, 200) << int(Qt::LeftButton) << 100;
        QTest::newRow("star 9") << true << QPointF(200, 3700) << int(Qt::LeftButton) << 109;
        QTest::newRow("star left margin") << true << QPointF(53, 200) << int(Qt::LeftButton) << 0;
        QTest::newRow("star right margin") << true << QPointF(382, 200) << int(Qt::LeftButton) << 0;
        QTest::newRow("star bottom margin") << true << QPointF(200, 3732) << int(Qt::LeftButton) << 0;
    }
    void gridClicks()
    {
        QFETCH(bool, stars);
        QFETCH(QPointF, at);
        QFETCH(int, button);
        QFETCH(int, mark);
        KorvadFixture f;
        Form11 &w = shown(f);
        korvad::RejillaBoleto *grid = stars ? door(w).EstrellaClave : door(w).GridLp;
        press(grid, at, Qt::MouseButton(button));
        // A row with mark 0 expects an empty list, so a click on a margin or an empty box must
        // leave the module untouched and draw no cross.
        const std::vector<int> expected = mark ? std::vector<int>{mark} : std::vector<int>{};
        QCOMPARE(marked(f.app.module1()), expected);
        std::vector<QLine> crosses;
        if (mark)
            crosses = stars ? korvad::rejilla::cruzEstrella(mark - 100) : korvad::rejilla::cruzNumero(mark);
        // The grid keeps its strokes apart from the module's marks, so both are compared: a mark
        // without its cross, or the reverse, fails here.
        QCOMPARE(door(*grid).trazos(), crosses);
        // A second press on the same place unmarks it.
        press(grid, at, Qt::MouseButton(button));
        QCOMPARE(marked(f.app.module1()), std::vector<int>{});
        QVERIFY(door(*grid).trazos().empty());
    }

    // Crosses sit at the ticket's fixed pitch, whatever the hit cells measure.
    void crossesAtTheFixedPitch()
    {
        // Number 54 is in column 5, row 4. Its cross starts at 53 + 5 * 358 = 1843 and 48 + 4 *
        // 372 = 1536, and is 305 wide and 324 high. The hit cells are 349.8 by 368.4, so the two
        // measures must not be exchanged.
        QCOMPARE(korvad::rejilla::cruzNumero(54),
                 (std::vector<QLine>{QLine(1843, 1536, 2148, 1860), QLine(2148, 1536, 1843, 1860)}));
        // Star box 9 starts at 48 + 9 * 372 = 3396, with the same size of cross as a number. Each
        // cross is two diagonal lines, the falling one first.
        QCOMPARE(korvad::rejilla::cruzEstrella(9),
                 (std::vector<QLine>{QLine(53, 3396, 358, 3720), QLine(358, 3396, 53, 3720)}));
        // A grid no larger than its margins takes no click.
        QCOMPARE(korvad::rejilla::numeroEn(106, 3780, 53, 500), 0);
        // A height of 96 is just the two margins of 48, which leaves no room for boxes. The answer
        // for "no box" is -1 here, because 0 is a valid star box, while numeroEn can use 0.
        QCOMPARE(korvad::rejilla::casillaEstrellaEn(435, 96, 200, 48), -1);
    }

    // The button must empty the module's marks and both grids' strokes together, and does not
    // count as a change to the composition.
    void clearingButtonClearsBothGrids()
    {
        KorvadFixture f;
        Form11 &w = shown(f);
        // The points are twips cut to whole pixels, which is near enough in the middle of a box:
        // 500 / 15 is 33 pixels, or 495 twips, still column 1. The two points on this grid give 10
        // and 35, and the one on the star grid gives box 2.
        QTest::mouseClick(door(w).GridLp, Qt::LeftButton, {}, QPoint(500 / 15, 200 / 15));
        QTest::mouseClick(door(w).GridLp, Qt::LeftButton, {}, QPoint(1300 / 15, 2000 / 15));
        QTest::mouseClick(door(w).EstrellaClave, Qt::LeftButton, {}, QPoint(200 / 15, 1000 / 15));
        QCOMPARE(marked(f.app.module1()), (std::vector<int>{10, 35, 102}));
        // The star grid has boxes 0 to 9, so no click can set or clear entry 10. The button has to
        // clear the whole array, not just what the grid shows.
        f.app.module1().EstrellasMarcadas[10] = true; // as a design file may leave it
        const bool antes = w.amodifica;
        QTest::mouseClick(door(w).Command3, Qt::LeftButton);
        QCOMPARE(marked(f.app.module1()), std::vector<int>{});
        QVERIFY(door(*door(w).GridLp).trazos().empty());
        QVERIFY(door(*door(w).EstrellaClave).trazos().empty());
        QCOMPARE(w.amodifica, antes);
    }

    // The marks outlast a cancel but not an unload of the window.
    void unloadClearsTheMarks()
    {
        KorvadFixture f;
        Form11 &w = shown(f);
        QTest::mouseClick(door(w).GridLp, Qt::LeftButton, {}, QPoint(500 / 15, 200 / 15));
        QTest::mouseClick(door(w).EstrellaClave, Qt::LeftButton, {}, QPoint(200 / 15, 1000 / 15));
        // Cancelling hides the window but leaves the marks in the shared module. They go when the
        // window is unloaded, or are set again from the ticket when it is next shown.
        QTest::mouseClick(door(w).Command6, Qt::LeftButton);
        QCOMPARE(marked(f.app.module1()), (std::vector<int>{10, 102}));
        // The marks are read from the module afterwards, not from the window: w must not be used
        // once it has been unloaded.
        f.app.unloadForm11();
        QCOMPARE(marked(f.app.module1()), std::vector<int>{});
    }

    // The crosses show on the picture itself.
    void crossIsPainted()
    {
        KorvadFixture f;
        Form11 &w = shown(f);
        // The picture is taken before the click as well, so the test can tell a new cross from
        // something dark that was already printed there.
        const QImage before = door(w).GridLp->grab().toImage();
        QTest::mouseClick(door(w).GridLp, Qt::LeftButton, {}, QPoint(200 / 15, 1000 / 15)); // 2
        const QImage after = door(w).GridLp->grab().toImage();
        // The centre of box 2's cross is dark only once it is marked.
        const QPoint centre((53 + 152) / 15, (48 + 2 * 372 + 162) / 15);
        // Box 2 is in column 0, row 2. Its cross has its centre at 53 + 152 = 205 and 48 + 2 * 372
        // + 162 = 954 twips, or pixel 13, 63, where both strokes meet.
        QVERIFY(qGray(before.pixel(centre)) > 128);
        QVERIFY(qGray(after.pixel(centre)) < 128);
    }

    // ---- Game and draw dates ----

    void calendarChoosesTheDraw_data()
    {
        QTest::addColumn<int>("before"); // option set first, -1 none
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("option");
        // Friday has two games, Viernes (6) and Euromillones (7). A date on a Friday keeps 7 if it
        // was already set and otherwise chooses 6.
        QTest::newRow("Friday keeps Euromillones") << 7 << QDate(2005, 12, 23) << 7;
        QTest::newRow("Friday otherwise Viernes") << 3 << QDate(2005, 12, 23) << 6;
        QTest::newRow("Friday with none chosen") << -1 << QDate(2005, 12, 23) << 6;
        // Option 1 is the Saturday draw alone and option 0 is Thursday and Saturday together. The
        // calendar always goes to 0, even when 1 was set before.
        QTest::newRow("Saturday never 'SÁBADO' alone") << 1 << QDate(2005, 12, 24) << 0;
        QTest::newRow("Sunday El Gordo") << -1 << QDate(2005, 12, 25) << 2;
        QTest::newRow("Monday") << -1 << QDate(2005, 12, 19) << 3;
        QTest::newRow("Wednesday") << -1 << QDate(2005, 12, 21) << 5;
        QTest::newRow("Thursday") << 7 << QDate(2005, 12, 22) << 0;
    }
    void calendarChoosesTheDraw()
    {
        QFETCH(int, before);
        QFETCH(QDate, date);
        QFETCH(int, option);
        KorvadFixture f;
        Form11 &w = shown(f);
        // The calendar lies below the window's lower edge until this button makes the window
        // taller, so it must be opened before a date is clicked.
        QTest::mouseClick(door(w).Command4[0], Qt::LeftButton);
        if (before >= 0)
            clickOption(door(w).Option2[std::size_t(before)]);
        clickDate(door(w).MonthView1, date);
        // The whole row of options is checked, so an earlier choice left on beside the new one
        // would fail as well.
        for (int i = 0; i < korvad::kLotteryGames; ++i)
            QCOMPARE(door(w).Option2[std::size_t(i)]->isChecked(), i == option);
    }

    void chosenGameIsHighlighted()
    {
        KorvadFixture f;
        Form11 &w = shown(f);
        // With no game chosen, no family may show its logo.
        for (QLabel *l : {door(w).Image3, door(w).Image5, door(w).Image6, door(w).Image8})
            QVERIFY(!l->isVisible());
        clickOption(door(w).Option2[0]);
        QCOMPARE(colourOf(door(w).Label7[0]), QColor(0, 0, 255));
        QVERIFY(door(w).Image5->isVisible());
        // Option 4 is Martes, which belongs to BONO-LOTO, the second family. The choice must turn
        // the earlier name grey and hide its logo as well as light up the new ones.
        clickOption(door(w).Option2[4]);
        QCOMPARE(colourOf(door(w).Label7[0]), QColor(128, 128, 128));
        QCOMPARE(colourOf(door(w).Label7[1]), QColor(0, 0, 255));
        QVERIFY(!door(w).Image5->isVisible());
        QVERIFY(door(w).Image8->isVisible());
        QVERIFY(!door(w).Image3->isVisible() && !door(w).Image6->isVisible());
    }

    // The game frame as the wizard shows it: every option of the game table, top to
    // bottom in the table's order, then every family's name, each inside the frame and
    // clear of the others; clicking an option lights its family's name alone and shows
    // that family's logo alone.
    void gameFrameShowsTheTable()
    {
        KorvadFixture f;
        Form11 &w = shown(f);
        auto *frame = testsupport::namedControl<QGroupBox>(w, QLatin1String("Frame1"));
        QCOMPARE(frame->title(), QStringLiteral("Tipo de sorteo"));
        // The list is taken by value, so sorting it leaves the caller's alone. findChildren gives
        // the controls in the order they were created, which says nothing about where they stand.
        const auto deArriba = [](auto list) {
            std::sort(list.begin(), list.end(), [](QWidget *a, QWidget *b) { return a->y() < b->y(); });
            return list;
        };
        const QList<QRadioButton *> opciones = deArriba(frame->findChildren<QRadioButton *>());
        QList<QLabel *> nombres, logos;
        // Logos are labels without text and names are labels with text, which is how the two
        // groups are told apart without knowing their names.
        for (QLabel *l : deArriba(frame->findChildren<QLabel *>()))
            (l->text().isEmpty() ? logos : nombres) << l;
        QStringList textos, enLaTabla;
        for (QRadioButton *o : opciones)
            textos << o->text();
        for (const korvad::GameOptionRow &r : korvad::kGameOptionRows)
            enLaTabla << QString::fromUtf8(r.caption);
        QCOMPARE(textos, enLaTabla);
        // The captions are also written out here. Compared with the table alone, a slip in the
        // table would pass, because the window takes the same text from it.
        QCOMPARE(textos, (QStringList{"La Primitiva (JUEVES Y SÁBADO) ", "La Primitiva (SÁBADO)",
                                      "El Gordo de La Primitiva (DOMINGO)", "Lunes", "Martes", "Miércoles",
                                      "Viernes", "Euromillones(VIERNES)"}));
        textos.clear();
        enLaTabla.clear();
        for (QLabel *l : nombres)
            textos << l->text();
        for (const korvad::GameFamilyRow &r : korvad::kGameFamilyRows)
            enLaTabla << QString::fromUtf8(r.caption);
        QCOMPARE(textos, enLaTabla);
        QCOMPARE(textos,
                 (QStringList{"LOTERÍA PRIMITIVA", "BONO-LOTO", "El GORDO DE LA PRIMITIVA", "EUROMILLONES"}));
        QCOMPARE(logos.size(), korvad::kGameFamilies);
        // Read as laid out: each whole and alone in its place, the names under the options.
        QList<QWidget *> filas(opciones.begin(), opciones.end());
        filas.append(QList<QWidget *>(nombres.begin(), nombres.end()));
        // The rows are compared in pairs from top to bottom. QRect::bottom() is the last row of
        // pixels inside, so "less than the next top" allows neighbours that touch but none that
        // overlap.
        for (qsizetype i = 0; i < filas.size(); ++i) {
            QVERIFY2(filas[i]->isVisible(), qPrintable(filas[i]->objectName()));
            QVERIFY2(frame->rect().contains(filas[i]->geometry()), qPrintable(filas[i]->objectName()));
            if (i > 0)
                QVERIFY2(filas[i - 1]->geometry().bottom() < filas[i]->geometry().top(),
                         qPrintable(filas[i]->objectName()));
        }
        for (const korvad::GameOptionRow &r : korvad::kGameOptionRows) {
            // The index in the sorted list can be used as the option's index, because the captions
            // were found above to stand in the table's order.
            clickOption(opciones[korvad::optionIndex(r.game)]);
            const korvad::GameFamilyRow &familia = korvad::familyRow(r.family);
            for (QLabel *l : nombres)
                QCOMPARE(colourOf(l), l->text() == QString::fromUtf8(familia.caption)
                                          ? QColor(0, 0, 255)
                                          : QColor(128, 128, 128));
            // A logo counts as shown when it is visible and really has a picture. Comparing with a
            // list of one name requires that logo and forbids the others.
            QStringList vistos;
            for (QLabel *l : logos)
                if (l->isVisible() && !l->pixmap().isNull())
                    vistos << l->objectName();
            QCOMPARE(vistos, QStringList{QLatin1String(familia.logo)});
        }
    }

    // The composition's files read and write the game options through the shared
    // module: the wizard opens with the game a file chose, and every choice, by click,
    // by calendar or cleared by "Nuevo", is what a save writes.
    void gameFollowsTheComposition()
    {
        KorvadFixture f;
        // Set before the wizard is loaded, as when a file is read first. The opening must take the
        // choice over and also light its name and logo, as a click would.
        f.app.module1().JuegoForm11.Option2[7] = true;
        Form11 &w = shown(f);
        QVERIFY(door(w).Option2[7]->isChecked());
        QCOMPARE(colourOf(door(w).Label7[3]), QColor(0, 0, 255));
        QVERIFY(door(w).Image3->isVisible());
        clickOption(door(w).Option2[2]);
        QCOMPARE(f.app.module1().JuegoForm11.Option2,
                 (std::array<bool, korvad::kLotteryGames>{0, 0, 1, 0, 0, 0, 0, 0}));
        QTest::mouseClick(door(w).Command4[0], Qt::LeftButton);
        // 19 December 2005 is a Monday, so the calendar moves the choice from 2 to 3. The module
        // must follow although no option was clicked.
        clickDate(door(w).MonthView1, QDate(2005, 12, 19));
        QCOMPARE(f.app.module1().JuegoForm11.Option2,
                 (std::array<bool, korvad::kLotteryGames>{0, 0, 0, 1, 0, 0, 0, 0}));
        clickTool(w, "Refresh");
        QCOMPARE(f.app.module1().JuegoForm11.Option2, (std::array<bool, korvad::kLotteryGames>{}));
        // A file read while the wizard is loaded sets the options through it.
        f.app.module1().JuegoForm11.Option2 = {0, 0, 0, 0, 1, 0, 0, 0};
        // The wizard does not watch the module, so after changing JuegoForm11 directly this call
        // is needed to bring the options, the names and the logos into line.
        w.aplicaJuego();
        QVERIFY(door(w).Option2[4]->isChecked());
        QVERIFY(door(w).Image8->isVisible());
        // No game at all is a case of its own: Qt ignores setChecked(false) on the checked button
        // of an exclusive group, so copying the array onto the buttons one by one would leave the
        // last choice on.
        f.app.module1().JuegoForm11.Option2 = {};
        w.aplicaJuego();
        for (QRadioButton *o : door(w).Option2)
            QVERIFY(!o->isChecked());
    }

    // "Nuevo" starts the field again and drops the game, Euromillones aside.
    void nuevoStartsAgain_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("stays");
        QTest::newRow("El Gordo") << 2 << false;
        QTest::newRow("Euromillones") << 7 << true;
    }
    void nuevoStartsAgain()
    {
        QFETCH(int, option);
        QFETCH(bool, stays);
        KorvadFixture f;
        Form11 &w = shown(f);
        QTest::mouseClick(door(w).Command4[0], Qt::LeftButton);
        clickOption(door(w).Option2[std::size_t(option)]);
        // 30 December 2005 is a Friday. Starting from El Gordo, the date moves the choice to
        // Viernes, which "Nuevo" then drops. Starting from Euromillones, the choice stays at 7
        // throughout.
        clickDate(door(w).MonthView1, QDate(2005, 12, 30));
        QVERIFY(door(w).Text1->Text().endsWith(QStringLiteral("30/12/2005-")));
        clickTool(w, "Refresh");
        QCOMPARE(door(w).Text1->Text(), QStringLiteral("FECHAS DE VALIDEZ\r\n"));
        QCOMPARE(door(w).Option2[std::size_t(option)]->isChecked(), stays);
        QCOMPARE(door(w).Image3->isVisible(), stays);
        QVERIFY(!door(w).Image6->isVisible());
        // The first three families are grey in both rows. The fourth, Euromillones, is checked
        // apart, because it stays lit when its option does.
        for (int k = 0; k < 3; ++k)
            QCOMPARE(colourOf(door(w).Label7[std::size_t(k)]), QColor(128, 128, 128));
        QCOMPARE(colourOf(door(w).Label7[3]), stays ? QColor(0, 0, 255) : QColor(128, 128, 128));
    }

    // Enter2 decides whether a line break follows each date. By default the dates run on in one
    // line, with the "-" after each as the separator.
    void datesComposeTheField_data()
    {
        QTest::addColumn<QString>("enter2"); // stored, or empty for none
        QTest::addColumn<QString>("field");
        QTest::newRow("defaults") << QString()
                                  << QStringLiteral("FECHAS DE VALIDEZ\r\n24/12/2005-31/12/2005-");
        QTest::newRow("a line each") << QStringLiteral("1")
                                     << QStringLiteral("FECHAS DE VALIDEZ\r\n24/12/2005-\r\n31/12/2005-\r\n");
    }
    void datesComposeTheField()
    {
        QFETCH(QString, enter2);
        QFETCH(QString, field);
        KorvadFixture f;
        // The settings are read when the wizard loads, so the value has to be stored before shown
        // is called.
        if (!enter2.isEmpty())
            f.settings.saveSetting(kApp, QStringLiteral("settings"), QStringLiteral("Enter2"), enter2);
        f.main.cajas[11] = QStringLiteral("FECHAS DE VALIDEZ\r\n");
        Form11 &w = shown(f);
        QTest::mouseClick(door(w).Command4[0], Qt::LeftButton);
        clickDate(door(w).MonthView1, QDate(2005, 12, 24));
        clickDate(door(w).MonthView1, QDate(2005, 12, 31));
        QCOMPARE(door(w).Text1->Text(), field);
        // Both dates are Saturdays, which choose option 0 even though no game was set before.
        QVERIFY(door(w).Option2[0]->isChecked());
    }

    // Undo goes back a single date click. It restores the field's text as it was before that click
    // and never touches the chosen game.
    void deshacerUndoesTheLastDateOnly()
    {
        KorvadFixture f;
        f.main.cajas[11] = QStringLiteral("FECHAS DE VALIDEZ\r\n");
        Form11 &w = shown(f);
        QTest::mouseClick(door(w).Command4[0], Qt::LeftButton);
        // Before any date click there is nothing to undo: the typed field stays.
        door(w).Text1->setFocus();
        // Ctrl+End puts the caret after the closing line break, so the typed word starts the
        // second line and the dates are added after it.
        QTest::keyClick(door(w).Text1, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(door(w).Text1, QStringLiteral("Sorteos"));
        clickTool(w, "Deshacer");
        QCOMPARE(door(w).Text1->Text(), QStringLiteral("FECHAS DE VALIDEZ\r\nSorteos"));
        clickDate(door(w).MonthView1, QDate(2005, 12, 24));
        clickDate(door(w).MonthView1, QDate(2005, 12, 31));
        clickTool(w, "Deshacer");
        QCOMPARE(door(w).Text1->Text(), QStringLiteral("FECHAS DE VALIDEZ\r\nSorteos24/12/2005-"));
        // The second undo in a row changes nothing: the step was used up, and the click on the
        // 24th can no longer be taken back.
        clickTool(w, "Deshacer");
        QCOMPARE(door(w).Text1->Text(), QStringLiteral("FECHAS DE VALIDEZ\r\nSorteos24/12/2005-"));
        QVERIFY(door(w).Option2[0]->isChecked());
    }

    // The toolbar's "info" key opens the fourth help panel, which the Command2 button with the
    // same index closes again.
    void ayudaShowsTheDateHelp()
    {
        KorvadFixture f;
        Form11 &w = shown(f);
        QTest::mouseClick(door(w).Command4[0], Qt::LeftButton);
        QVERIFY(!door(w).Picture1[3]->isVisible());
        clickTool(w, "info");
        QVERIFY(door(w).Picture1[3]->isVisible());
        QVERIFY(
            door(w).Label6[5]->text().contains(QString(186, u' ') + QStringLiteral("Con este botón podrá")));
        QTest::mouseClick(door(w).Command2[3], Qt::LeftButton);
        QVERIFY(!door(w).Picture1[3]->isVisible());
    }

    // A help button shows its panel in front; a click on a text brings its panel
    // forward; the panel's own button hides it.
    void helpPanels()
    {
        KorvadFixture f;
        Form11 &w = shown(f);
        // The panels exist from the start and are merely hidden, so opening one is a matter of
        // showing it and bringing it to the front.
        for (auto *p : door(w).Picture1)
            QVERIFY(!p->isVisible());
        QTest::mouseClick(door(w).Command1[1], Qt::LeftButton);
        QTest::mouseClick(door(w).Command1[2], Qt::LeftButton);
        QVERIFY(door(w).Picture1[1]->isVisible() && door(w).Picture1[2]->isVisible());
        QVERIFY(door(w).Label6[3]->text().startsWith(QStringLiteral("Para quitar la selección")));
        QVERIFY(door(w).Label6[2]->text().contains(QString(60, u' ') + QStringLiteral("ATENCIÓN") +
                                                   QString(57, u' ') + QStringLiteral("Es  conveniente")));
        QTest::mouseClick(door(w).Label6[3], Qt::LeftButton);
        // Qt keeps a parent's children in stacking order, and raising a widget moves it to the end
        // of the list. Panel 2 was opened last and lay in front, so panel 1 coming later now
        // proves that the click raised it.
        const QList<QObject *> orden = w.children();
        QVERIFY(orden.indexOf(door(w).Picture1[1]) > orden.indexOf(door(w).Picture1[2]));
        QTest::mouseClick(door(w).Command2[1], Qt::LeftButton);
        QVERIFY(!door(w).Picture1[1]->isVisible());
        QVERIFY(door(w).Picture1[2]->isVisible());
    }

    // The help texts are set a little smaller than the window's font, which is given
    // in pixels, and setting them warns of nothing.
    void helpTextsHaveTheSmallerFont()
    {
        // Set before the fixture is made, so a warning during loading is caught too. A font given
        // in pixels has a point size of -1, and a smaller size worked out from that makes Qt warn
        // about the point size.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Point size")));
        KorvadFixture f;
        Form11 &w = shown(f);
        QTest::mouseClick(door(w).Command1[1], Qt::LeftButton);
        QVERIFY(door(w).Picture1[1]->isVisible());
        // The size must be positive here, or "smaller than the window's" below would have nothing
        // to be compared with.
        const int ventana = w.font().pixelSize();
        QVERIFY(ventana > 0);
        for (int i : {0, 1, 2, 3, 5}) {
            const QFont texto = door(w).Label6[std::size_t(i)]->font();
            QVERIFY2(texto.pixelSize() > 0 && texto.pixelSize() < ventana, qPrintable(QString::number(i)));
        }
    }

    // ---- Validity-date settings ----

    void panelButtonOpensAndClosesTheDates()
    {
        // The window has two heights, 5865 and 8625 twips. The part with the dates is always
        // there, below the lower edge of the window while it is closed.
        KorvadFixture f;
        Form11 &w = shown(f);
        // 1280 x 1024 pixels: 19200 x 15360 twips.
        QCOMPARE(door(w).alturaTwips(), 5865);
        QCOMPARE(w.pos(),
                 QPoint((19200 - korvad::Form11TestDoor::Anchura) / 2 / 15, (15360 - 5865 - 400) / 15));
        QVERIFY(door(w).Frame2->geometry().top() >= w.height());
        QTest::mouseClick(door(w).Command4[0], Qt::LeftButton);
        QCOMPARE(door(w).alturaTwips(), 8625);
        // The top moves from (15360 - 5865 - 400) / 15 = 606 to 422 pixels. With heights of 391
        // and 575 pixels the lower edge stays at 997, so the window grows upwards and leaves 400
        // twips of the screen free below it.
        QCOMPARE(w.y(), (15360 - 8625 - 400) / 15);
        QCOMPARE(door(w).Command4[0]->text(), QStringLiteral(">> Asistente para generar FECHAS DE VALIDEZ"));
        QVERIFY(door(w).Frame2->geometry().bottom() < w.height());
        QTest::mouseClick(door(w).Command4[0], Qt::LeftButton);
        QCOMPARE(door(w).alturaTwips(), 5865);
        QCOMPARE(door(w).Command4[0]->text(), QStringLiteral("<< Asistente para generar FECHAS DE VALIDEZ"));
    }

    // The rows tell a setting that was never stored from one stored as empty: "-" means that
    // nothing is saved, while "" saves an empty heading, which must not be replaced by the
    // default.
    void storedSettingsAtLoad_data()
    {
        QTest::addColumn<QString>("header"); // "-" for none stored
        QTest::addColumn<QString>("enter1");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("box");
        QTest::newRow("none stored") << "-"
                                     << "-"
                                     << "FECHAS DE VALIDEZ\r\n"
                                     << true;
        QTest::newRow("Enter1 0") << "-"
                                  << "0"
                                  << "FECHAS DE VALIDEZ" << false;
        QTest::newRow("Enter1 2 reads off") << "-"
                                            << "2"
                                            << "FECHAS DE VALIDEZ" << false;
        QTest::newRow("Enter1 not a number") << "-"
                                             << "si"
                                             << "FECHAS DE VALIDEZ" << false;
        // The stored text is read as a number and rounded, and just 1 switches the line break on.
        // So 0.6 counts as 1, while 2 and "si" read as off.
        QTest::newRow("Enter1 0.6 rounds to 1") << "-"
                                                << "0.6"
                                                << "FECHAS DE VALIDEZ\r\n"
                                                << true;
        QTest::newRow("empty heading stays empty") << ""
                                                   << "1"
                                                   << "\r\n"
                                                   << true;
    }
    void storedSettingsAtLoad()
    {
        QFETCH(QString, header);
        QFETCH(QString, enter1);
        QFETCH(QString, field);
        QFETCH(bool, box);
        KorvadFixture f;
        if (header != QLatin1String("-"))
            f.settings.saveSetting(kApp, QStringLiteral("settings"), QStringLiteral("Header"), header);
        if (enter1 != QLatin1String("-"))
            f.settings.saveSetting(kApp, QStringLiteral("settings"), QStringLiteral("Enter1"), enter1);
        // The window is loaded but not yet shown, so the two comparisons that follow see what
        // loading does by itself.
        Form11 &w = f.app.form11Form();
        QCOMPARE(door(w).Text1->Text(), field);
        QCOMPARE(door(w).Text2->Text(), field);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The checks run inside the dialog. If it never opened they would be skipped in silence,
        // and this flag turns that into a failure.
        bool seen = false;
        f.dialogs.answer([&](QDialog &d) {
            auto &s = static_cast<korvad::setin &>(d);
            QVERIFY(QTest::qWaitForWindowExposed(&s));
            QCOMPARE(s.windowTitle(), QStringLiteral("Propiedades para FECHAS DE VALIDEZ"));
            QCOMPARE(door(s).Check1[0]->isChecked(), box);
            QCOMPARE(door(s).Text1[2]->text(), QStringLiteral("-"));
            seen = true;
        });
        QTest::mouseClick(door(w).Command4[1], Qt::LeftButton);
        QVERIFY(seen);
    }

    // "&Cancelar" stores nothing; "&Aceptar" stores what was typed, and only the dates
    // clicked afterwards take the new separator.
    void settingsWindowCancelsOrStores_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("Cancelar") << false;
        QTest::newRow("Aceptar") << true;
    }
    void settingsWindowCancelsOrStores()
    {
        QFETCH(bool, accept);
        KorvadFixture f;
        f.main.cajas[11] = QStringLiteral("FECHAS DE VALIDEZ\r\n");
        Form11 &w = shown(f);
        QTest::mouseClick(door(w).Command4[0], Qt::LeftButton);
        clickDate(door(w).MonthView1, QDate(2005, 12, 24));
        f.dialogs.answer([&](QDialog &d) {
            auto &s = static_cast<korvad::setin &>(d);
            retype(door(s).Text1[2], QStringLiteral(" y "));
            // The box for Enter2 is off by default, so one click turns it on, and a line break
            // will follow the dates clicked from then on.
            QTest::mouseClick(door(s).Check1[1], Qt::LeftButton);
            QTest::mouseClick(door(s).Command8[accept ? 0 : 1], Qt::LeftButton);
            QVERIFY(!s.isVisible());
        });
        QTest::mouseClick(door(w).Command4[1], Qt::LeftButton);
        auto stored = f.settings.getAllSettings(kApp, QStringLiteral("settings"));
        // Sorted by key, so the comparison does not depend on the order in which the store returns
        // its entries.
        std::sort(stored.begin(), stored.end());
        if (accept)
            QCOMPARE(stored, (QList<QPair<QString, QString>>{{"Enter1", "1"},
                                                             {"Enter2", "1"},
                                                             {"Header", "FECHAS DE VALIDEZ"},
                                                             {"PostText", " y "},
                                                             {"PrevText", ""}}));
        else
            QVERIFY(stored.isEmpty());
        // Accepting stores all five settings, also those not touched, and the wizard takes the new
        // separator at once. After a cancel it still has the "-" it was loaded with.
        QCOMPARE(door(w).PostText, accept ? QStringLiteral(" y ") : QStringLiteral("-"));
        // The field keeps what it had, and the next date takes the settings in force.
        QCOMPARE(door(w).Text1->Text(), QStringLiteral("FECHAS DE VALIDEZ\r\n24/12/2005-"));
        clickDate(door(w).MonthView1, QDate(2005, 12, 31));
        QCOMPARE(door(w).Text1->Text(),
                 accept ? QStringLiteral("FECHAS DE VALIDEZ\r\n24/12/2005-31/12/2005 y \r\n")
                        : QStringLiteral("FECHAS DE VALIDEZ\r\n24/12/2005-31/12/2005-"));
    }

    // A store that cannot be written is reported; the window stays open with what was
    // typed and the earlier settings stay as they were. The disk is a file-size limit, or
    // a small tmpfs left with a page (the disk full, 61).
    void settingsThatCannotBeStored_data()
    {
        QTest::addColumn<bool>("smallDisk");
        QTest::newRow("file-size limit") << false;
        QTest::newRow("small disk") << true;
    }
    void settingsThatCannotBeStored()
    {
        QFETCH(bool, smallDisk);
        std::unique_ptr<testsupport::SmallDisk> disk;
        if (smallDisk) {
            if (!testsupport::SmallDisk::unavailable().isEmpty())
                QSKIP(qPrintable(testsupport::SmallDisk::unavailable()));
            // Made before the fixture and so destroyed after it: the disk is still there while the
            // fixture cleans up.
            disk = std::make_unique<testsupport::SmallDisk>();
            QVERIFY(disk->isValid());
        }
        KorvadFixture f;
        // One setting is stored first, so there is a file whose bytes can be compared afterwards.
        // The failed save must leave it exactly as it was, not cut short or half written.
        f.settings.saveSetting(kApp, QStringLiteral("settings"), QStringLiteral("PostText"),
                               QStringLiteral("-"));
        const QByteArray antes = testsupport::readAll(f.settings.fileFor(kApp));
        Form11 &w = shown(f);
        bool abierta = false;
        f.dialogs.answer([&](QDialog &d) {
            auto &s = static_cast<korvad::setin &>(d);
            // The text alone is longer than the 512 bytes that the file-size limit allows, so the
            // save is bound to fail in that row.
            retype(door(s).Text1[0], QString(1000, u'x'));
            // Queued from inside the running answer, because the error window opens on top of the
            // settings window, during the click further down.
            f.dialogs.answer([](QDialog &) {}); // the error agent
            {
                // The limit ends with this block, so it covers the click and nothing that is
                // written later. In the other row the disk is filled here and gets its room back
                // right after the block.
                std::optional<testsupport::FileSizeLimit> lleno;
                if (disk)
                    QVERIFY(disk->leaveFree(testsupport::SmallDisk::Page));
                else
                    lleno.emplace(512);
                QTest::mouseClick(door(s).Command8[0], Qt::LeftButton);
            }
            if (disk)
                disk->makeRoom();
            abierta = s.isVisible();
            QCOMPARE(door(s).Text1[0]->text(), QString(1000, u'x'));
        });
        QTest::mouseClick(door(w).Command4[1], Qt::LeftButton);
        QVERIFY(abierta);
        QCOMPARE(testsupport::readAll(f.settings.fileFor(kApp)), antes);
        QVERIFY(f.app.module1().ErrorRegistrado);
        // The number is checked for the full disk alone. With the file-size limit, it is enough
        // that an error was recorded.
        if (disk)
            QCOMPARE(f.app.module1().NumeroError, 61);
        QCOMPARE(door(w).Header, QStringLiteral("FECHAS DE VALIDEZ"));
    }

    // ---- What the wizard keeps and what it reloads ----

    // A window of ours over the wizard closing (the settings window) leaves every mark,
    // date and typed field as it was.
    void windowOverTheWizardKeepsTheWork()
    {
        KorvadFixture f;
        f.main.record.anunciante.Razon = QStringLiteral("Loterías Sol");
        f.main.cajas[11] = QStringLiteral("FECHAS DE VALIDEZ\r\n");
        // The ticket's own numbers are kept apart from the marks and are copied into them when the
        // wizard opens, so 7 is marked before any click.
        f.app.module1().NumerosBoleto[7] = true;
        Form11 &w = shown(f);
        QCOMPARE(marked(f.app.module1()), std::vector<int>{7});
        QTest::mouseClick(door(w).GridLp, Qt::LeftButton, {}, QPoint(1300 / 15, 2000 / 15)); // 35
        QTest::mouseClick(door(w).EstrellaClave, Qt::LeftButton, {}, QPoint(200 / 15, 1000 / 15));
        QTest::mouseClick(door(w).Command4[0], Qt::LeftButton);
        clickDate(door(w).MonthView1, QDate(2005, 12, 24));
        retype(door(w).Razon, QStringLiteral("Administracion 5"));
        retype(door(w).Total, QStringLiteral("3000"));
        // Both ways of closing the settings window are tried in turn on the same wizard, so the
        // second round also shows that the first one did no harm.
        for (bool accept : {true, false}) {
            f.dialogs.answer([&](QDialog &d) {
                QTest::mouseClick(door(static_cast<korvad::setin &>(d)).Command8[accept ? 0 : 1],
                                  Qt::LeftButton);
            });
            QTest::mouseClick(door(w).Command4[1], Qt::LeftButton);
            QCOMPARE(marked(f.app.module1()), (std::vector<int>{7, 35, 102}));
            // Two crosses of two strokes each, for 7 and 35. The third mark, 102, is drawn on the
            // star grid.
            QCOMPARE(door(*door(w).GridLp).trazos().size(), std::size_t(4));
            QCOMPARE(door(w).Text1->Text(), QStringLiteral("FECHAS DE VALIDEZ\r\n24/12/2005-"));
            QCOMPARE(door(w).Razon->text(), QStringLiteral("Administracion 5"));
            QCOMPARE(door(w).Total->text(), QStringLiteral("3000"));
        }
    }

    // Cancelled and shown again, the wizard shows the main window's values; the total
    // typed had reached the main window at once.
    void shownAgainAfterCancelShowsTheMainWindow_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancelar") << false;
        QTest::newRow("Escape") << true;
    }
    void shownAgainAfterCancelShowsTheMainWindow()
    {
        QFETCH(bool, escape);
        KorvadFixture f;
        f.main.record.anunciante.Razon = QStringLiteral("Loterías Sol");
        f.main.record.Coste = 500;
        f.main.record.Total = 1500;
        f.main.cajas[11] = QStringLiteral("FECHAS DE VALIDEZ\r\n");
        // The main window's text breaks lines with CR LF, while toPlainText gives a bare LF, which
        // is why the expected text differs.
        f.main.cajas[12] = QStringLiteral("Juan\r\nPlaza Mayor");
        f.app.module1().NumerosBoleto[7] = true;
        Form11 &w = shown(f);
        QCOMPARE(door(w).depositario->toPlainText(), QStringLiteral("Juan\nPlaza Mayor"));
        QTest::mouseClick(door(w).GridLp, Qt::LeftButton, {}, QPoint(1300 / 15, 2000 / 15));
        QTest::mouseClick(door(w).Command4[0], Qt::LeftButton);
        clickDate(door(w).MonthView1, QDate(2005, 12, 24));
        retype(door(w).Razon, QStringLiteral("Administracion 5"));
        retype(door(w).Total, QStringLiteral("3000"));
        // The total is the one field written through at once, so it survives the cancel. The name
        // typed above it does not, as the checks on Razon show.
        QCOMPARE(f.main.record.Total, 3000.0);
        if (escape)
            QTest::keyClick(&w, Qt::Key_Escape);
        else
            QTest::mouseClick(door(w).Command6, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(f.main.record.anunciante.Razon, QStringLiteral("Loterías Sol"));

        bool seen = false;
        f.dialogs.answer([&](QDialog &d) {
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            // The same window object comes up again, so the old values are gone because it was
            // refilled, not because a new one was made.
            QCOMPARE(&d, &w);
            QCOMPARE(door(w).Razon->text(), QStringLiteral("Loterías Sol"));
            QCOMPARE(door(w).Text1->Text(), QStringLiteral("FECHAS DE VALIDEZ\r\n"));
            QCOMPARE(door(w).Total->text(), QStringLiteral("3000"));
            // The 35 that was clicked is gone and the ticket's own 7 is back: showing the wizard
            // sets the marks again from NumerosBoleto.
            QCOMPARE(marked(f.app.module1()), std::vector<int>{7});
            QCOMPARE(door(*door(w).GridLp).trazos(), korvad::rejilla::cruzNumero(7));
            seen = true;
        });
        korvad::mostrarForm11(f.app);
        QVERIFY(seen);
    }

    // Some controls count as a change and others do not. Check2 and Check1 are clicked one after
    // the other because they differ in this: the first leaves the flag down, the second raises it.
    void changeTracking()
    {
        KorvadFixture f;
        Form11 &w = shown(f);
        QVERIFY(!w.amodifica);
        // The free text, the dates, the grids and the game leave the flag alone.
        QTest::mouseClick(door(w).Autorizacion, Qt::LeftButton);
        QTest::keyClicks(door(w).Autorizacion, QStringLiteral("Libre"));
        QTest::mouseClick(door(w).GridLp, Qt::LeftButton, {}, QPoint(500 / 15, 200 / 15));
        clickOption(door(w).Option2[3]);
        QTest::mouseClick(w.Check2, Qt::LeftButton);
        QVERIFY(!w.amodifica);
        QTest::mouseClick(w.Check1, Qt::LeftButton);
        QVERIFY(w.amodifica);
        // A new lottery job chosen in the chooser loads the wizard afresh, unchanged;
        // typing into an advertiser's field marks it.
        bool antes = true, despues = false;
        // The answers are used up in the order they were queued: the first goes to the chooser,
        // whose button opens the wizard, and the second to the wizard itself.
        f.dialogs.answer([&](QDialog &d) {
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            QTest::mouseClick(door(static_cast<korvad::Entrada &>(d)).Command1[1], Qt::LeftButton);
        });
        f.dialogs.answer([&](QDialog &d) {
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            auto &nuevo = static_cast<Form11 &>(d);
            antes = nuevo.amodifica;
            QTest::mouseClick(door(nuevo).cp, Qt::LeftButton);
            QTest::keyClicks(door(nuevo).cp, QStringLiteral("28"));
            despues = nuevo.amodifica;
            d.close();
        });
        korvad::mostrarEntrada(f.app);
        // Both variables start with the value that fails, so the test also fails if the wizard
        // never opened and the second answer did not run.
        QVERIFY(!antes);
        QVERIFY(despues);
    }

    // A step of the opening that fails is reported, and the rest still fills the window.
    void failingOpeningStepIsReported()
    {
        KorvadFixture f;
        // Makes one step of the opening fail on purpose. The amounts in the record are set as
        // well, to show that the steps after it are still carried out.
        f.main.falla13 = true;
        f.main.record.Coste = 250;
        f.main.record.anunciante.provincia = QStringLiteral("Sevilla");
        f.dialogs.answer([](QDialog &) {}); // the error agent
        Form11 &w = f.app.form11Form();
        // The error must leave its traces in three places: a line in the summary, the flag in the
        // module and a single dialog. One failure reported twice would fail the counts.
        const QStringList lines = f.app.helpers().resumen().lines();
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines[0].endsWith(QStringLiteral("..¿Cuando? Al cargar el asistente de lotería.")));
        QVERIFY(f.app.module1().ErrorRegistrado);
        QCOMPARE(f.dialogs.questions.size(), 1);
        QCOMPARE(door(w).Coste->text(), QStringLiteral("250"));
    }

    // ---- The look, at both heights, over the default slip ----
    void screenshots()
    {
        KorvadFixture f;
        korvad::frmMain &main = f.app.frmMainForm();
        main.showNormal();
        main.move(0, 0);
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        Form11 &w = f.app.form11Form();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(door(w).GridLp, Qt::LeftButton, {}, QPoint(500 / 15, 200 / 15));
        QTest::mouseClick(door(w).EstrellaClave, Qt::LeftButton, {}, QPoint(200 / 15, 1000 / 15));
        clickOption(door(w).Option2[7]);
        // Without this variable nothing is saved, and the test still checks the two heights, so it
        // can run unattended.
        const QString dir = qEnvironmentVariable("FORM11_CAPTURAS");
        const QImage cerrada = w.grab().toImage();
        // The whole screen, the wizard over the slip, for a person to look at.
        auto pantalla = [&](const char *name) {
            if (dir.isEmpty())
                return;
            // Gives the screen time to paint, because grabWindow(0) takes what the whole screen
            // shows at that moment, unlike w.grab(), which has the widget draw itself.
            QTest::qWait(200);
            QGuiApplication::primaryScreen()->grabWindow(0).save(dir + QLatin1Char('/') +
                                                                 QLatin1String(name));
        };
        pantalla("Form11_pantalla_5865.png");
        QCOMPARE(cerrada.height(), 5865 / 15);
        QTest::mouseClick(door(w).Command4[0], Qt::LeftButton);
        // A Friday, so Euromillones, chosen above, stays selected in the second picture too.
        clickDate(door(w).MonthView1, QDate(2005, 12, 23));
        const QImage abierta = w.grab().toImage();
        pantalla("Form11_pantalla_8625.png");
        // The grabbed picture is measured in pixels: 8625 / 15 is 575, against 391 for the closed
        // window.
        QCOMPARE(abierta.height(), 8625 / 15);
        if (!dir.isEmpty()) {
            cerrada.save(dir + QStringLiteral("/Form11_5865.png"));
            abierta.save(dir + QStringLiteral("/Form11_8625.png"));
        }
    }
};

// The tests need a QApplication, which this macro creates before it runs the slots, and the moc
// output for the class declared above.
QTEST_MAIN(tst_Form11)
#include "tst_Form11.moc"
