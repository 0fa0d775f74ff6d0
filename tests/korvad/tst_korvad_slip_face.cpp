// Korvad's slip on screen as it prints, read from grabs of the shown window: one face
// colour under the boxes, the pools grids whole over the boxes after "Aceptar" over
// the shipped pools model, nothing of the pools layout on a lottery slip, whose logo
// is seen and taken by the mouse, the tool strips above a picture dragged up, and a
// grouped box that keeps every line of its text.

#include "frmMain_test_door.h"
#include "korvad/pool_wizard/moduloadjunto.h"
#include "korvad/window/frmMain.h"
#include "korvad_fixture.h"
#include "logo_fixture.h"
#include "moduloadjunto_test_door.h"
#include "participation/window/Dialog.h"
#include "participation/window/dialog_test_door.h"
#include "participation/window/slip_objects.h"
#include "platform/picture_box.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTabBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolBar>
#include <QtTest>

namespace {

using Modal = platform::ScriptedDialogs::ModalAction;

korvad::frmMain &shown(KorvadFixture &f)
{
    korvad::frmMain &w = f.app.frmMainForm();
    f.app.setMainWindow(&w);
    w.showNormal();
    w.resize(1000, 700);
    [&] { QVERIFY(QTest::qWaitForWindowExposed(&w)); }();
    return w;
}

QImage shot(QWidget &w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A point of the slip in the design's twips, in pixels of the window.
QPoint onWindow(korvad::frmMain &w, int x, int y)
{
    return door(w).clientArea()->mapTo(&w, QPoint(x / 15, y / 15));
}

// The pixels of `block`'s drawing (its solid ink) that the window does not show.
struct Ink {
    int drawn = 0;
    int hidden = 0;
};
Ink inkOf(korvad::frmMain &w, const QImage &window, platform::PictureBox *block)
{
    Ink ink;
    const QImage own = block->imagen().convertToFormat(QImage::Format_ARGB32);
    const QPoint at = block->mapTo(&w, QPoint(0, 0));
    for (int y = 0; y < std::min(own.height(), block->height()); ++y)
        for (int x = 0; x < std::min(own.width(), block->width()); ++x) {
            const QRgb p = own.pixel(x, y);
            if (qAlpha(p) != 255)
                continue;
            ++ink.drawn;
            if ((window.pixel(at + QPoint(x, y)) & 0xFFFFFF) != (p & 0xFFFFFF))
                ++ink.hidden;
        }
    return ink;
}

// The logo's own pixels that the window does not show where no box lies over it (the
// boxes lie above the pictures, on paper as on screen).
int logoHidden(korvad::frmMain &w, const QImage &window)
{
    const QImage own = door(w).Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = door(w).Image1->mapTo(&w, QPoint(0, 0));
    int hidden = 0;
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x) {
            const QPoint p = at + QPoint(x, y);
            bool underBox = false;
            for (const participation::SlipBox *b : w.RichTextBox2)
                underBox |= b->isVisible() && QRect(b->mapTo(&w, QPoint(0, 0)), b->size()).contains(p);
            if (!underBox && window.pixel(p) != own.pixel(x, y))
                ++hidden;
        }
    return hidden;
}

QList<platform::PictureBox *> blocks(korvad::frmMain &w)
{
    return {door(w).MATRIZ_AP,  door(w).MATRIZ_RES, door(w).BOLETO_AP, door(w).BOLETO_RES,
            door(w).Matriz_Plq, door(w).Boleto_Plq, door(w).Boleto_eq};
}

QStringList visibleBlocks(korvad::frmMain &w)
{
    QStringList out;
    for (platform::PictureBox *b : blocks(w))
        if (b->isVisible())
            out.append(b->objectName());
    return out;
}

// The control the mouse reaches at the centre of `target`.
QWidget *topAt(korvad::frmMain &w, QWidget *target)
{
    return door(w).clientArea()->childAt(target->mapTo(door(w).clientArea(), target->rect().center()));
}

// A click on the wizard's check box `box`, on the page that holds it.
void tick(korvad::moduloadjunto &wizard, QCheckBox *box)
{
    for (int i = 0; i < door(wizard).TabStrip1->count() && !box->isVisible(); ++i) {
        QTest::mouseClick(door(wizard).TabStrip1, Qt::LeftButton, {},
                          door(wizard).TabStrip1->tabRect(i).center());
        for (int j = 0;
             door(wizard).TbsOpcion->isVisible() && j < door(wizard).TbsOpcion->count() && !box->isVisible();
             ++j)
            QTest::mouseClick(door(wizard).TbsOpcion, Qt::LeftButton, {},
                              door(wizard).TbsOpcion->tabRect(j).center());
    }
    QVERIFY(box->isVisible());
    QTest::mouseClick(box, Qt::LeftButton);
}

// The pool wizard over the shipped pools model, accepted with a click on "Aceptar".
void acceptPools(KorvadFixture &f, bool conditions, bool teams)
{
    korvad::moduloadjunto &wizard = f.app.moduloadjuntoForm();
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    if (conditions != door(wizard).TablaCond->isChecked())
        tick(wizard, door(wizard).TablaCond);
    if (teams != door(wizard).meq->isChecked())
        tick(wizard, door(wizard).meq);
    QTest::mouseClick(door(wizard).TabStrip1, Qt::LeftButton, {},
                      door(wizard).TabStrip1->tabRect(2).center());
    for (int i : {11, 22, 23, 153})
        QTest::mouseClick(door(wizard).C_pronos[std::size_t(i)], Qt::LeftButton);
    QAction *aceptar = door(wizard).Toolbar1->findChild<QAction *>(QStringLiteral("Aceptar"));
    QVERIFY(aceptar);
    QTest::mouseClick(door(wizard).Toolbar1->widgetForAction(aceptar), Qt::LeftButton);
    QVERIFY(wizard.isHidden());
}

// The save question, when there is one, answered "No".
void answerNoIfAsked(KorvadFixture &f, korvad::frmMain &w)
{
    if (!w.datos.modifica)
        return;
    f.dialogs.answer(Modal([](QDialog &d) {
        auto *q = qobject_cast<participation::Dialog *>(&d);
        QVERIFY(q);
        QTest::mouseClick(door(*q).Command1, Qt::LeftButton);
    }));
}

void keepShot(QWidget &w, const QString &name)
{
    const QString folder = qEnvironmentVariable("KORVAD_SHOTS");
    if (!folder.isEmpty())
        w.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

class tst_korvad_slip_face : public QObject {
    Q_OBJECT
private slots:
    // The face, a box's empty room and a box's margin are one colour, the window
    // background's.
    void faceIsOneColour()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        const QImage s = shot(w);
        const QRgb white = qRgb(255, 255, 255);
        QCOMPARE(s.pixel(onWindow(w, 1500, 5200)), white);                     // the free face
        QCOMPARE(s.pixel(onWindow(w, 1642, 3052)), white);                     // inside empty box 4
        QCOMPARE(s.pixel(w.RichTextBox2[12]->mapTo(&w, QPoint(1, 1))), white); // box 12's corner
        QCOMPARE(s.pixel(onWindow(w, 11000, 6000)), white);                    // the face's lower right
    }

    // After "Aceptar" over the shipped pools model every grid shows whole, over the
    // boxes it meets, with the conditions and with the teams too.
    void poolsGridsShowWhole_data()
    {
        QTest::addColumn<bool>("conditions");
        QTest::addColumn<bool>("teams");
        QTest::newRow("bet only") << false << false;
        QTest::newRow("conditions and teams") << true << true;
    }
    void poolsGridsShowWhole()
    {
        QFETCH(bool, conditions);
        QFETCH(bool, teams);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        acceptPools(f, conditions, teams);
        QVERIFY(w.datos.TIPOAS);
        QStringList expected{QStringLiteral("MATRIZ_AP"), QStringLiteral("BOLETO_AP")};
        if (conditions)
            expected = QStringList{QStringLiteral("MATRIZ_AP"), QStringLiteral("MATRIZ_RES"),
                                   QStringLiteral("BOLETO_AP"), QStringLiteral("BOLETO_RES")};
        for (const QString &name : expected)
            QVERIFY2(visibleBlocks(w).contains(name), qPrintable(visibleBlocks(w).join(' ')));
        QVERIFY(!door(w).Boleto_eq->isVisible());
        QApplication::processEvents();
        const QImage s = shot(w);
        keepShot(w, QStringLiteral("quinielas_%1").arg(QTest::currentDataTag()).replace(' ', '_'));
        for (platform::PictureBox *b : blocks(w)) {
            if (!b->isVisible())
                continue;
            const Ink ink = inkOf(w, s, b);
            QVERIFY2(ink.drawn > 100, qPrintable(b->objectName()));
            QVERIFY2(ink.hidden == 0, qPrintable(b->objectName() + QStringLiteral(": ") +
                                                 QString::number(ink.hidden) + QStringLiteral(" of ") +
                                                 QString::number(ink.drawn) + QStringLiteral(" hidden")));
        }
        // A box pressed comes to the front of the boxes, not over the grids.
        QTest::mousePress(w.RichTextBox2[6]->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(w.RichTextBox2[6]->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        const QImage after = shot(w);
        for (platform::PictureBox *b : blocks(w))
            if (b->isVisible())
                QVERIFY2(inkOf(w, after, b).hidden == 0, qPrintable(b->objectName()));
    }

    // A lottery slip shows its logo whole and the mouse reaches it: at start, and
    // after a pools composition gave way to a lottery file with a tall logo chosen by
    // a double click on it.
    void lotteryLogoSeenAndGrabbed()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        QVERIFY(!w.datos.TIPOAS);
        QCOMPARE(visibleBlocks(w), QStringList());
        QCOMPARE(topAt(w, door(w).Image1), static_cast<QWidget *>(door(w).Image1));
        QCOMPARE(logoHidden(w, shot(w)), 0);

        acceptPools(f, true, true);
        answerNoIfAsked(f, w);
        f.dialogs.answer(platform::FileChoice{f.programFile("archivos/Ejemplo.MPL"), 1});
        w.FileOpen_CLICK();
        QVERIFY(!w.datos.TIPOAS);
        QCOMPARE(visibleBlocks(w), QStringList());

        const QString tall = f.dir.filePath("fotos/Alto.bmp");
        QVERIFY(logo::makeBitmap(tall, 40, 300, Qt::darkGreen));
        f.dialogs.answer(platform::FileChoice{tall, 1});
        QWidget *top = topAt(w, door(w).Image1);
        QCOMPARE(top, static_cast<QWidget *>(door(w).Image1));
        QTest::mouseDClick(top, Qt::LeftButton, {}, top->rect().center());
        QCOMPARE(w.datos.ficheroIMG, tall);
        QVERIFY(door(w).Image1->height() > 2 * door(w).Image1->width());
        QCOMPARE(topAt(w, door(w).Image1), static_cast<QWidget *>(door(w).Image1));
        QApplication::processEvents();
        const QImage s = shot(w);
        keepShot(w, QStringLiteral("loteria_logo_alto"));
        QCOMPARE(s.pixel(door(w).Image1->mapTo(&w, door(w).Image1->rect().center())),
                 QColor(Qt::darkGreen).rgb());
        QCOMPARE(logoHidden(w, s), 0);
    }

    // The logo dragged up with the right button goes under the tool strips.
    void pictureDraggedUpStaysUnderTheStrips()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        const QImage before = shot(w);
        const QPoint from = door(w).Image1->rect().center();
        const int up =
            door(w).Image1->mapTo(door(w).clientArea(), from).y() - door(w).Toolbar1->geometry().center().y();
        const QPoint globalFrom = door(w).Image1->mapToGlobal(from);
        QTest::mousePress(door(w).Image1, Qt::RightButton, {}, from);
        // The moves reach the picture pressed, measured from where it stands at each.
        for (int k = 1; k <= 4; ++k) {
            const QPoint global = globalFrom - QPoint(0, up * k / 4);
            QMouseEvent move(QEvent::MouseMove, QPointF(door(w).Image1->mapFromGlobal(global)),
                             QPointF(global), Qt::NoButton, Qt::RightButton, Qt::NoModifier);
            QApplication::sendEvent(door(w).Image1, &move);
        }
        QTest::mouseRelease(door(w).Image1, Qt::RightButton, {}, door(w).Image1->rect().center());
        QVERIFY(door(w).Image1->geometry().intersects(door(w).Toolbar1->geometry()));
        const QImage after = shot(w);
        keepShot(w, QStringLiteral("logo_bajo_la_barra"));
        // The strip's pixels over the logo are the strip's as they were.
        const QRect over = door(w).Image1->geometry().intersected(door(w).Toolbar1->geometry());
        const QRect onW(door(w).clientArea()->mapTo(&w, over.topLeft()), over.size());
        int changed = 0;
        for (int y = onW.top(); y <= onW.bottom(); ++y)
            for (int x = onW.left(); x <= onW.right(); ++x)
                changed += after.pixel(x, y) != before.pixel(x, y);
        QCOMPARE(changed, 0);
        QCOMPARE(door(w).clientArea()->childAt(over.center()) == door(w).Image1, false);
    }

    // Box 5 put into the group keeps its last line: the mark takes no room from the
    // text, which lies where it lay out of the group.
    void groupedBoxKeepsItsText()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        participation::SlipBox &box = *w.RichTextBox2[5];
        QVERIFY(box.toPlainText().endsWith(QStringLiteral("tres meses.")));
        // Where the text's lines lie: how many, and the last one's bottom.
        auto lines = [&box] {
            const QTextBlock last = box.document()->lastBlock();
            const QTextLayout *layout = last.layout();
            const QTextLine line = layout->lineAt(layout->lineCount() - 1);
            return std::pair{layout->lineCount(),
                             box.document()->documentLayout()->blockBoundingRect(last).top() + line.y() +
                                 line.height()};
        };
        const auto out = lines();
        const QSize room = box.viewport()->size();
        QAction *add = w.Button(QStringLiteral("Añadir"));
        QTest::mouseClick(door(w).tbToolBar->widgetForAction(add), Qt::LeftButton);
        QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, QPoint(20, 5));
        QCOMPARE(box.BorderStyle(), 1);
        QApplication::processEvents();
        QCOMPARE(box.viewport()->size(), room);
        const QImage in = box.grab().toImage();
        keepShot(box, QStringLiteral("caja5_agrupada"));
        // The mark shows round the edge; the text lies as it lay, every line inside.
        QVERIFY(qGray(in.pixel(0, 0)) < 100);
        QVERIFY(qGray(in.pixel(in.width() - 1, in.height() - 1)) < 100);
        QCOMPARE(lines(), out);
        QVERIFY2(out.second <= room.height() + 0.5, qPrintable(QString::number(out.second)));
    }
};

QTEST_MAIN(tst_korvad_slip_face)
#include "tst_korvad_slip_face.moc"
