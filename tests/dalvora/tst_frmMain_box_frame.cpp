// A box of DalvoraV4's slip answers the mouse inside its frame alone: the lines its text
// runs past the frame still show, over what lies there, but a press, a drag or a double
// click on that place reaches the box whose frame it is. What runs past the frame shows
// on the slip surface only, never over the lower strip, the status line or the footer.
// A selection dragged within its box moves there; nothing else is dropped into a box.
// Every pointer event goes in through the shown window.

#include "dalvora/window/frmMain.h"
#include "frmMain_test_door.h"
#include "participation/window/editar.h"
#include "startup_fixture.h"
#include "support/box_frame_roads.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QClipboard>
#include <QDrag>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolBar>
#include <QtTest>
#include <memory>

using namespace dalvora;
using namespace participation;
using namespace testsupport;

namespace {

constexpr int Autorizacion = 13;
constexpr int Validez = 5; // "Todo talón roto o enmendado será nulo..."

// The rectangle of each shown line holding `text`, in the window's pixels.
QList<QRect> linesOnWindow(SlipBox &box, const QString &text)
{
    QList<QRect> out;
    QTextDocument &doc = *box.document();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QRectF block = doc.documentLayout()->blockBoundingRect(b);
        const QTextLayout *tl = b.layout();
        for (int i = 0; tl && i < tl->lineCount(); ++i) {
            const QTextLine l = tl->lineAt(i);
            if (b.text().mid(l.textStart(), l.textLength()).trimmed() != text)
                continue;
            const QRect r = l.naturalTextRect().translated(block.topLeft()).toAlignedRect();
            out.append(QRect(onWindow(*box.viewport(), r.topLeft()), r.size()));
        }
    }
    return out;
}

// True when every pixel of `onWin` (window pixels) is one the box shows.
bool shownByBox(SlipBox &box, const QRect &onWin)
{
    const QRect local(box.mapFrom(box.window(), onWin.topLeft()), onWin.size());
    return !local.isEmpty() && QRegion(local).subtracted(box.visibleRegion()).isEmpty();
}

// What the desktop's drag hands the window at `p` (window pixels) while the pointer
// carries `data` there and lets go: the drag comes in and moves, and is dropped where it
// was taken, or leaves. True when the window took the drop.
bool dropAt(QWidget &window, QPoint p, const QMimeData *data)
{
    QWindow *w = screenOf(window);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(p, actions, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &enter);
    QDragMoveEvent move(p, actions, data, Qt::LeftButton, Qt::NoModifier);
    if (enter.isAccepted()) {
        move.setDropAction(enter.dropAction());
        move.accept();
    }
    QCoreApplication::sendEvent(w, &move);
    if (!move.isAccepted()) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(w, &leave);
        return false;
    }
    QDropEvent drop(p, actions, data, Qt::LeftButton, Qt::NoModifier);
    drop.setDropAction(move.dropAction());
    QCoreApplication::sendEvent(w, &drop);
    return drop.isAccepted();
}

// The drag a box's text starts, kept while the test hands what it carries to the window
// as the desktop's drag would while the pointer carries it: the offscreen desktop ends
// every drag at once, and the text lets it go.
class StartedDrag : public QObject {
public:
    explicit StartedDrag(QWidget &text) : text_(&text) { text.installEventFilter(this); }
    ~StartedDrag() override { delete kept_.data(); }
    QDrag *drag() const { return kept_ ? kept_.data() : text_->findChild<QDrag *>(); }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (watched == text_ && e->type() == QEvent::ChildAdded)
            static_cast<QChildEvent *>(e)->child()->installEventFilter(this);
        else if (e->type() == QEvent::DeferredDelete && qobject_cast<QDrag *>(watched) && !kept_) {
            kept_ = static_cast<QDrag *>(watched);
            return true;
        }
        return false;
    }

private:
    QPointer<QWidget> text_;
    QPointer<QDrag> kept_;
};

struct OverflowingSlip {
    StartupFixture f;
    frmMain &w = f.app.frmMainForm();
    SlipBox &upper = *w.RichTextBox2[Autorizacion];
    SlipBox &lower = *w.RichTextBox2[Validez];

    // The user clicks at the end of "Autorización:" and adds two lines, which run over
    // "Todo talón roto o enmendado..." below it, as the page prints them.
    bool addTwoLines()
    {
        if (!shownActive(w))
            return false;
        clickAt(w, textPoint(upper, upper.document()->characterCount() - 1));
        if (w.focusWidget() != &upper)
            return false;
        typeKeys(w, QStringLiteral("\nlinea2\nlinea3"));
        return upper.Text() == QStringLiteral("Autorización:\r\nlinea2\r\nlinea3");
    }

    // A point on "enmendado", which the added lines cover: inside the lower box's frame
    // and outside the upper one's, but inside what the upper one draws.
    QPoint onEnmendado() const
    {
        const int at = lower.Text().indexOf(QStringLiteral("enmendado"));
        return textPoint(lower, at + 4);
    }
};

} // namespace

class tst_frmMain_box_frame : public QObject {
    Q_OBJECT
private slots:
    // The lines past the frame show over the lower box, where the page has them.
    void addedLinesShowOverTheBoxBelow()
    {
        OverflowingSlip s;
        QVERIFY(s.addTwoLines());
        const QRect upperFrame = frameOnWindow(s.upper);
        for (const QString &line : {QStringLiteral("linea2"), QStringLiteral("linea3")}) {
            const QList<QRect> shown = linesOnWindow(s.upper, line);
            QCOMPARE(shown.size(), 1);
            QVERIFY2(shown.first().bottom() > upperFrame.bottom(), qPrintable(line));
            QVERIFY2(shown.first().intersects(frameOnWindow(s.lower)) || line == QStringLiteral("linea3"),
                     qPrintable(line));
            QVERIFY2(shownByBox(s.upper, shown.first()), qPrintable(line));
        }
        const QPoint p = s.onEnmendado();
        QVERIFY(drawnOnWindow(s.upper).contains(p));
        QVERIFY(!upperFrame.contains(p));
        QVERIFY(frameOnWindow(s.lower).contains(p));
    }

    // On the covered point each of the mouse's roads reaches the lower box; in the
    // upper box's own frame they still reach the upper one.
    void pointerReachesTheFrameUnderIt_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("onCovered");
        for (const char *road : {"type", "right drag", "double click"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 on the covered text").arg(road)))
                << QString::fromLatin1(road) << true;
            QTest::newRow(qPrintable(QStringLiteral("%1 in the overflowing box's frame").arg(road)))
                << QString::fromLatin1(road) << false;
        }
    }
    void pointerReachesTheFrameUnderIt()
    {
        QFETCH(QString, road);
        QFETCH(bool, onCovered);
        OverflowingSlip s;
        QVERIFY(s.addTwoLines());
        SlipBox &meant = onCovered ? s.lower : s.upper;
        SlipBox &other = onCovered ? s.upper : s.lower;
        const QPoint p = onCovered ? s.onEnmendado() : textPoint(s.upper, 5);
        const QString meantText = meant.Text();
        const QString otherText = other.Text();
        const float otherLeft = other.Left(), otherTop = other.Top();
        if (road == QStringLiteral("type")) {
            clickAt(s.w, p);
            QCOMPARE(s.w.focusWidget(), static_cast<QWidget *>(&meant));
            typeKeys(s.w, QStringLiteral("ZZ"));
            QVERIFY2(meant.Text().contains(QStringLiteral("ZZ")), qPrintable(meant.Text()));
            QCOMPARE(QString(meant.Text()).remove(QStringLiteral("ZZ")), meantText);
            QCOMPARE(other.Text(), otherText);
            QCOMPARE(s.w.datos.indice, std::int16_t(meant.Index()));
        } else if (road == QStringLiteral("right drag")) {
            const float left = meant.Left(), top = meant.Top();
            rightDragAt(s.w, p, QPoint(30, 12));
            QVERIFY(qAbs(meant.Left() - (left + float(platform::units::pixelsToCm(30)))) < 0.01f);
            QVERIFY(qAbs(meant.Top() - (top + float(platform::units::pixelsToCm(12)))) < 0.01f);
            QCOMPARE(other.Left(), otherLeft);
            QCOMPARE(other.Top(), otherTop);
            QCOMPARE(door(s.w).CajaAgarrada, std::int16_t(100));
            QCOMPARE(meant.BorderStyle(), 1);
            QCOMPARE(other.BorderStyle(), 0);
        } else {
            QString opened;
            s.f.dialogs.answer(platform::ScriptedDialogs::ModalAction(
                [&](QDialog &d) { opened = static_cast<editar &>(d).RichTextBox1->Text(); }));
            doubleClickAt(s.w, p);
            QCOMPARE(opened, meantText);
            QCOMPARE(s.w.datos.indice, std::int16_t(meant.Index()));
        }
    }

    // On the default slip, "Todo talón..." is grabbed under the lines of
    // "Autorización:" and moved with the group it belongs to; the band drawn over the
    // free surface still frames boxes.
    void groupAndBandOverTheCoveredBox()
    {
        OverflowingSlip s;
        QVERIFY(s.addTwoLines());
        SlipBox &depositario = *s.w.RichTextBox2[12];
        clickAt(s.w, textPoint(depositario, 2), Qt::ShiftModifier);
        clickAt(s.w, s.onEnmendado(), Qt::ShiftModifier);
        QCOMPARE(depositario.BorderStyle(), 1);
        QCOMPARE(s.lower.BorderStyle(), 1);
        QCOMPARE(s.upper.BorderStyle(), 0);
        const float upperTop = s.upper.Top();
        const float depositarioTop = depositario.Top(), lowerTop = s.lower.Top();
        rightDragAt(s.w, s.onEnmendado(), QPoint(0, 15));
        const float down = float(platform::units::pixelsToCm(15));
        QVERIFY(qAbs(s.lower.Top() - (lowerTop + down)) < 0.01f);
        QVERIFY(qAbs(depositario.Top() - (depositarioTop + down)) < 0.01f);
        QCOMPARE(s.upper.Top(), upperTop);

        // A band drawn from the free surface right of the boxes around the frame of
        // "Autorización:" (its lines below need not be inside).
        QWidget &client = *s.upper.parentWidget();
        const auto at = [&](int x, int y) {
            return onWindow(client, QPoint(int(std::lround(x / 15.0)), int(std::lround(y / 15.0))));
        };
        leftDragAt(s.w, at(11700, 5235), at(6700, 5520));
        QCOMPARE(s.upper.BorderStyle(), 1);
        QCOMPARE(depositario.BorderStyle(), 0);
        QCOMPARE(s.lower.BorderStyle(), 0);
    }

    // "NUMERO" centred and " PREMIADO" typed after it: the line wider than the box runs
    // out on both sides of the frame, centred on it as it prints; the frame stays where
    // it was and answers the mouse there, and a drag moves the box from its frame.
    void centredLineRunsOutOnBothSides()
    {
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        QVERIFY(shownActive(w));
        SlipBox &box = *w.RichTextBox2[10];
        const QRect frame = frameOnWindow(box);
        clickAt(w, textPoint(box, 2));
        QCOMPARE(w.focusWidget(), static_cast<QWidget *>(&box));
        QAction *centre = w.Button(QStringLiteral("Centrar"));
        QVERIFY(centre);
        QTest::mouseClick(door(w).tbToolBar->widgetForAction(centre), Qt::LeftButton);
        QCOMPARE(box.SelAlignment(), std::optional<int>(platform::RichTextBox::rtfCenter));
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
        typeKeys(w, QStringLiteral(" PREMIADO"));
        QCOMPARE(box.Text(), QStringLiteral("NUMERO PREMIADO"));
        QCOMPARE(frameOnWindow(box), frame);
        const QList<QRect> line = linesOnWindow(box, QStringLiteral("PREMIADO"));
        QCOMPARE(line.size(), 1);
        QVERIFY(line.first().left() < frame.left());
        QVERIFY(line.first().right() > frame.right());
        QVERIFY(qAbs(line.first().center().x() - frame.center().x()) <= 1);
        QVERIFY(shownByBox(box, line.first()));

        // What runs out on the left is drawn, never hit: a press there reaches the free
        // surface, which clears the group.
        box.setBorderStyle(1);
        clickAt(w, QPoint(line.first().left() + 1, line.first().center().y()));
        QCOMPARE(box.BorderStyle(), 0);

        const float left = box.Left(), top = box.Top();
        const QPoint from = frame.center();
        rightDragAt(w, from, QPoint(20, 0));
        QVERIFY(qAbs(box.Left() - (left + float(platform::units::pixelsToCm(20)))) < 0.01f);
        QCOMPARE(box.Top(), top);
        QCOMPARE(frameOnWindow(box), frame.translated(20, 0));
        // The readout after the release gives the pointer's place on the surface.
        const QPoint onClient = box.parentWidget()->mapFrom(&w, from + QPoint(20, 0));
        const QString readout = door(w).Label4->text();
        QVERIFY2(readout.startsWith(QStringLiteral("Posición X: ")), qPrintable(readout));
        const double shownX = readout.section(QStringLiteral("   "), 0, 0).section(u' ', 2).toDouble();
        QVERIFY2(qAbs(shownX - platform::units::pixelsToCm(onClient.x())) <= 0.03, qPrintable(readout));
    }

    // "portador" selected in the large box with the left button, pressed on and dragged
    // to the end of the box's text moves there, in one edit that one undo takes back;
    // let go on itself it stays, and only the selection goes. The drag of another box's
    // selection, which starts as it leaves that box, and a text of another program are
    // refused there.
    void textDraggedWithinItsBox_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("onItself");
        QTest::newRow("its own selection") << "own" << false;
        QTest::newRow("its own selection, back on itself") << "own" << true;
        QTest::newRow("another box's selection") << "box" << false;
        QTest::newRow("another program's text") << "program" << false;
    }
    void textDraggedWithinItsBox()
    {
        QFETCH(QString, from);
        QFETCH(bool, onItself);
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        QVERIFY(shownActive(w));
        SlipBox &box = *w.RichTextBox2[1];
        SlipBox &donativo = *w.RichTextBox2[2];
        const QString text = box.Text();
        const QString otherText = donativo.Text();
        const int portador = text.indexOf(QStringLiteral("portador"));
        const QPoint target =
            onItself ? textPoint(box, portador + 5) : textPoint(box, box.document()->characterCount() - 1);
        QVERIFY(frameOnWindow(box).contains(target));

        QMimeData outside;
        outside.setText(QStringLiteral("ajeno"));
        const QMimeData *carried = &outside;
        std::unique_ptr<StartedDrag> started;
        if (from != QStringLiteral("program")) {
            SlipBox &source = from == QStringLiteral("own") ? box : donativo;
            const QString word =
                from == QStringLiteral("own") ? QStringLiteral("portador") : QStringLiteral("Donativo");
            const int at = source.Text().indexOf(word);
            leftDragAt(w, textPoint(source, at), textPoint(source, at + int(word.size())));
            QCOMPARE(source.SelText(), word);
            // Pressed on the selection and moved away: the drag starts, carrying the word.
            started = std::make_unique<StartedDrag>(*source.viewport());
            QTest::mousePress(screenOf(w), Qt::LeftButton, {}, textPoint(source, at + 2));
            QTest::mouseMove(screenOf(w),
                             textPoint(source, at + 2) + QPoint(0, 3 * QApplication::startDragDistance()));
            const QDrag *drag = started->drag();
            QVERIFY(drag);
            carried = drag->mimeData();
            QVERIFY(carried);
            QCOMPARE(carried->text(), word);
        }
        const bool modified = w.datos.modifica;
        const bool taken = dropAt(w, target, carried);
        if (from != QStringLiteral("program"))
            QTest::mouseRelease(screenOf(w), Qt::LeftButton, {}, target);
        if (from != QStringLiteral("own")) {
            QVERIFY(!taken);
            QCOMPARE(box.Text(), text);
            QCOMPARE(donativo.Text(), otherText);
            return;
        }
        QVERIFY(taken);
        QCOMPARE(w.focusWidget(), static_cast<QWidget *>(&box));
        if (onItself) {
            QCOMPARE(box.Text(), text);
            QCOMPARE(box.SelText(), QString());
            QCOMPARE(w.datos.modifica, modified);
            return;
        }
        QString moved = text;
        moved.remove(portador, 8);
        moved += QStringLiteral("portador");
        QCOMPARE(box.Text(), moved);
        QVERIFY(w.datos.modifica);
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box.Text(), text);
    }

    // Beside the drag, "portador" selected in the large box keeps the frame's other
    // roads: a click on it puts the caret there, typed keys and a paste replace it, and
    // a drag with the right button from it moves the box, its text as it was.
    void roadsBesideTheDrag_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("becomes"); // "portador" in the box's text becomes this
        QTest::newRow("click on the selection") << "click"
                                                << "portador";
        QTest::newRow("typed over the selection") << "type"
                                                  << "tenedor";
        QTest::newRow("pasted over the selection") << "paste"
                                                   << "titular";
        QTest::newRow("right drag from the selection") << "right drag"
                                                       << "portador";
    }
    void roadsBesideTheDrag()
    {
        QFETCH(QString, road);
        QFETCH(QString, becomes);
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        QVERIFY(shownActive(w));
        SlipBox &box = *w.RichTextBox2[1];
        const QString text = box.Text();
        const int at = text.indexOf(QStringLiteral("portador"));
        leftDragAt(w, textPoint(box, at), textPoint(box, at + 8));
        QCOMPARE(w.focusWidget(), static_cast<QWidget *>(&box));
        QCOMPARE(box.SelText(), QStringLiteral("portador"));
        const float left = box.Left(), top = box.Top();
        std::unique_ptr<StartedDrag> started = std::make_unique<StartedDrag>(*box.viewport());
        if (road == QStringLiteral("click")) {
            clickAt(w, textPoint(box, at + 3));
            QCOMPARE(box.SelText(), QString());
            QCOMPARE(box.textCursor().position(), at + 3);
        } else if (road == QStringLiteral("type")) {
            typeKeys(w, becomes);
        } else if (road == QStringLiteral("paste")) {
            QGuiApplication::clipboard()->setText(becomes);
            QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        } else {
            rightDragAt(w, textPoint(box, at + 3), QPoint(24, 9));
            QVERIFY(qAbs(box.Left() - (left + float(platform::units::pixelsToCm(24)))) < 0.01f);
            QVERIFY(qAbs(box.Top() - (top + float(platform::units::pixelsToCm(9)))) < 0.01f);
        }
        QVERIFY2(!started->drag(), "a drag of the text started");
        QCOMPARE(box.Text(), QString(text).replace(at, 8, becomes));
        if (road != QStringLiteral("right drag")) {
            QCOMPARE(box.Left(), left);
            QCOMPARE(box.Top(), top);
        }
    }

    // A box padded with many lines shows them on the slip surface only: the lower
    // strip, the status line and the footer keep their pixels.
    void longTextStaysOnTheSlipSurface()
    {
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        QVERIFY(shownActive(w));
        SlipBox &box = *w.RichTextBox2[Validez];
        clickAt(w, textPoint(box, 3));
        QCOMPARE(w.focusWidget(), static_cast<QWidget *>(&box));
        QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
        // Below the slip surface, but for the readout, which follows the pointer.
        QWidget *readout = w.findChild<QWidget *>(QStringLiteral("Frame2"));
        QVERIFY(readout);
        const auto below = [&] {
            QImage shot = w.grab().toImage();
            const QRect r(onWindow(*readout, QPoint(0, 0)), readout->size());
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    shot.setPixel(x, y, 0);
            const int top = onWindow(*door(w).Picture1, QPoint(0, 0)).y();
            return shot.copy(0, top, shot.width(), shot.height() - top);
        };
        const QImage before = below();
        QString padding;
        for (int i = 0; i < 30; ++i)
            padding += QStringLiteral("\nRELLENO %1").arg(i);
        typeKeys(w, padding);
        QVERIFY(box.Text().endsWith(QStringLiteral("RELLENO 29")));
        QVERIFY(drawnOnWindow(box).bottom() > onWindow(*door(w).Picture1, QPoint(0, 0)).y() + 200);
        // The first padded line shows on the slip, under the frame.
        const QList<QRect> first = linesOnWindow(box, QStringLiteral("RELLENO 0"));
        QCOMPARE(first.size(), 1);
        QVERIFY(shownByBox(box, first.first()));
        const QImage after = below();
        QCOMPARE(after.size(), before.size());
        QVERIFY2(after == before, "the padded text shows below the slip surface");

        // Brought to the front by a grab, it still keeps off them.
        rightDragAt(w, textPoint(box, 3), QPoint(4, 0));
        QVERIFY(below() == before);
    }
};

QTEST_MAIN(tst_frmMain_box_frame)
#include "tst_frmMain_box_frame.moc"
