// A box of Korvad's slip answers the mouse inside its frame alone: lines that "Depositario:"
// runs down over "Todo talón roto o enmendado..." still show there, but a press, a drag or
// a double click on them reaches the box below, whose frame it is. Every pointer event
// goes in through the shown window.

#include "frmMain_test_door.h"
#include "korvad/window/frmMain.h"
#include "korvad_fixture.h"
#include "participation/window/editar.h"
#include "support/box_frame_roads.h"

#include <QtTest>

using participation::SlipBox;
using namespace testsupport;

namespace {

constexpr int Depositario = 12;
constexpr int Validez = 5;

struct OverflowingSlip {
    KorvadFixture f;
    korvad::frmMain &w = f.app.frmMainForm();
    SlipBox &upper = *w.RichTextBox2[Depositario];
    SlipBox &lower = *w.RichTextBox2[Validez];

    // Lines added at the end of "Depositario:" until they run over the box below.
    bool overflowOntoLower()
    {
        w.showNormal();
        if (!shownActive(w))
            return false;
        clickAt(w, textPoint(upper, 3));
        if (w.focusWidget() != &upper)
            return false;
        QTest::keyClick(&upper, Qt::Key_End, Qt::ControlModifier);
        for (int i = 2; i < 12 && covered().height() < 8; ++i)
            typeKeys(w, QStringLiteral("\nlinea%1").arg(i));
        return covered().height() >= 8;
    }

    QRect covered() const { return drawnOnWindow(upper).intersected(frameOnWindow(lower)); }

    // Inside the lower box's frame, under the upper one's lines, in no other frame.
    QPoint onCovered() const { return covered().center(); }
};

} // namespace

class tst_korvad_box_frame : public QObject {
    Q_OBJECT
private slots:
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
        QVERIFY(s.overflowOntoLower());
        const QPoint p = onCovered ? s.onCovered() : textPoint(s.upper, 3);
        for (const SlipBox *b : s.w.RichTextBox2)
            if (b != &s.lower && b != &s.upper && b->isVisible())
                QVERIFY2(!frameOnWindow(*b).contains(p), qPrintable(b->objectName()));
        QVERIFY(!onCovered || !frameOnWindow(s.upper).contains(p));
        SlipBox &meant = onCovered ? s.lower : s.upper;
        SlipBox &other = onCovered ? s.upper : s.lower;
        const QString meantText = meant.Text();
        const QString otherText = other.Text();
        const float otherLeft = other.Left(), otherTop = other.Top();
        if (road == QStringLiteral("type")) {
            clickAt(s.w, p);
            QCOMPARE(s.w.focusWidget(), static_cast<QWidget *>(&meant));
            typeKeys(s.w, QStringLiteral("ZZ"));
            QCOMPARE(QString(meant.Text()).remove(QStringLiteral("ZZ")), meantText);
            QVERIFY2(meant.Text() != meantText, qPrintable(meant.Text()));
            QCOMPARE(other.Text(), otherText);
        } else if (road == QStringLiteral("right drag")) {
            const float left = meant.Left(), top = meant.Top();
            rightDragAt(s.w, p, QPoint(-10, 6));
            QVERIFY(qAbs(meant.Left() - (left - float(platform::units::pixelsToCm(10)))) < 0.01f);
            QVERIFY(qAbs(meant.Top() - (top + float(platform::units::pixelsToCm(6)))) < 0.01f);
            QCOMPARE(other.Left(), otherLeft);
            QCOMPARE(other.Top(), otherTop);
        } else {
            QString opened;
            s.f.dialogs.answer(platform::ScriptedDialogs::ModalAction(
                [&](QDialog &d) { opened = static_cast<participation::editar &>(d).RichTextBox1->Text(); }));
            doubleClickAt(s.w, p);
            QCOMPARE(opened, meantText);
        }
    }
};

QTEST_MAIN(tst_korvad_box_frame)
#include "tst_korvad_box_frame.moc"
