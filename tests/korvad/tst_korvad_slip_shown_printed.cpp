// What Korvad's surface shows of a slip is what its page prints. A slip made through
// the lottery wizard over the shipped basic model, one game at a time, is printed on
// the recording printer; every line printed for the donation box and the two number
// boxes must be a line the shown box lets the user see, at the height the paper has
// it, and the shipped model keeps each of those texts inside its box. With the
// donation turned off, neither the box nor its separator line shows. Lines a box runs
// over the box below it stay shown there, as printed, whichever box was clicked last.

#include "form11_test_door.h"
#include "frmMain_test_door.h"
#include "korvad/lottery_wizard/Form11.h"
#include "korvad/lottery_wizard/rejillas.h"
#include "korvad/window/frmMain.h"
#include "korvad_print_fixture.h"
#include "main_window_roads.h"
#include "participation/window/slip_objects.h"
#include "platform/units.h"
#include "support/box_frame_roads.h"
#include "support/box_lines.h"
#include "support/overflow_shown.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

using korvad::Form11;
using platform::PrintCall;

using testsupport::ShownLine;
using testsupport::shownLines;

namespace {

void retype(QLineEdit *e, const QString &text)
{
    e->setFocus();
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
}

void clickOption(QRadioButton *b)
{
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(7, b->height() / 2));
}

// A click in the middle of number n's box on the number grid, and of star box r.
void marcaNumero(Form11 &w, int n)
{
    const float ancho = (door(w).GridLp->anchoInterior() - 2 * korvad::rejilla::MargenIzquierdo) / 6;
    const float alto = (door(w).GridLp->altoInterior() - 2 * korvad::rejilla::MargenSuperior) / 10;
    const double x = korvad::rejilla::MargenIzquierdo + (n / 10 + 0.5) * ancho;
    const double y = korvad::rejilla::MargenSuperior + (n % 10 + 0.5) * alto;
    QTest::mouseClick(door(w).GridLp, Qt::LeftButton, {}, QPoint(int(x / 15), int(y / 15)));
}

void marcaEstrella(Form11 &w, int r)
{
    const float alto = (door(w).EstrellaClave->altoInterior() - 2 * korvad::rejilla::MargenSuperior) / 10;
    const double y = korvad::rejilla::MargenSuperior + (r + 0.5) * alto;
    QTest::mouseClick(door(w).EstrellaClave, Qt::LeftButton, {},
                      QPoint(int(door(w).EstrellaClave->anchoInterior() / 30), int(y / 15)));
}

// The text runs of the first page's top slip, in the font of `box`'s text.
QList<PrintCall> printedRuns(const platform::RecordingBackend &rec, participation::SlipBox &box)
{
    const QTextCharFormat f = QTextCursor(box.document()->begin()).charFormat();
    QList<PrintCall> out;
    for (const PrintCall &c : rec.calls) {
        if ((c.kind != PrintCall::Glyphs && c.kind != PrintCall::Text) || c.page != 1 || c.at.y() >= 5613)
            continue;
        if (qAbs(c.fontSize - f.fontPointSize()) > 0.01 || c.bold != (f.fontWeight() > QFont::Medium) ||
            c.italic != f.fontItalic())
            continue;
        out.append(c);
    }
    return out;
}

// True when every pixel of `r` (widget pixels) is one the widget shows on screen.
bool onScreen(QWidget &w, const QRectF &r)
{
    const QRect px = r.toAlignedRect().intersected(QRect(QPoint(0, 0), QSize(1 << 20, 1 << 20)));
    const QRegion visible = w.visibleRegion();
    return w.isVisible() && QRegion(px).subtracted(visible).isEmpty() && !px.isEmpty();
}

QString savedShot(QWidget &w, const QString &name)
{
    const QString path = QDir::tempPath() + QStringLiteral("/korvad_slip_") + name + QStringLiteral(".png");
    w.grab().save(path);
    return path;
}

struct Slip {
    KorvadPrintFixture f;

    // The wizard over the main window, as the start chooser or the menu shows it: its
    // opening loads the shipped basic model.
    Form11 &wizard()
    {
        Form11 &w = f.app.form11Form();
        if (!w.isVisible()) {
            w.show();
            [&] { QVERIFY(QTest::qWaitForWindowExposed(&w)); }();
        }
        return w;
    }

    void make(int game, const QList<int> &numbers, const QList<int> &stars, bool donation)
    {
        Form11 &w = wizard();
        clickOption(door(w).Option2[std::size_t(game)]);
        for (int n : numbers)
            marcaNumero(w, n);
        for (int s : stars)
            marcaEstrella(w, s);
        clickOption(door(w).Option1[donation ? 0 : 1]);
        retype(door(w).Coste, QStringLiteral("3"));
        retype(door(w).Donativo, donation ? QStringLiteral("0.75") : QStringLiteral("0"));
        retype(door(w).Total, QStringLiteral("30"));
        QTest::mouseClick(door(w).Aceptar, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        f.main->activateWindow();
        QCoreApplication::processEvents();
    }

    void print()
    {
        f.aceptaDialogo();
        f.continuar();
        eligeImprimir(*f.main);
        QVERIFY(f.hayTrabajo());
    }

    participation::SlipBox &box(int i) { return *f.main->RichTextBox2[std::size_t(i)]; }
};

struct Game {
    int option;
    QList<int> numbers;
    QList<int> stars;
    QString text; // boxes 4 and 10 afterwards
};

} // namespace

class tst_korvad_slip_shown_printed : public QObject {
    Q_OBJECT
private slots:
    // The widest text of one bet of each game, with a donation of cents.
    void everyPrintedLineIsShown_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QList<int>>("stars");
        QTest::addColumn<QString>("text");
        QTest::newRow("La Primitiva")
            << 0 << QList<int>{44, 45, 46, 47, 48, 49} << QList<int>{} << " 44- 45- 46- 47- 48- 49";
        QTest::newRow("El Gordo de La Primitiva")
            << 2 << QList<int>{50, 51, 52, 53, 54} << QList<int>{9} << " 50- 51- 52- 53- 54- NºClave: 9";
        QTest::newRow("Bono-Loto") << 6 << QList<int>{44, 45, 46, 47, 48, 49} << QList<int>{}
                                   << " 44- 45- 46- 47- 48- 49";
        QTest::newRow("Euromillones") << 7 << QList<int>{46, 47, 48, 49, 50} << QList<int>{8, 9}
                                      << " 46- 47- 48- 49- 50- Estrellas: 8 y  9";
        QTest::newRow("Euromillones, the stars of the report")
            << 7 << QList<int>{5, 12, 33, 41, 9} << QList<int>{4, 8}
            << " 5- 9- 12- 33- 41- Estrellas: 4 y  8";
    }
    void everyPrintedLineIsShown()
    {
        QFETCH(int, option);
        QFETCH(QList<int>, numbers);
        QFETCH(QList<int>, stars);
        QFETCH(QString, text);
        Slip s;
        s.make(option, numbers, stars, true);
        QCOMPARE(s.box(4).Text(), text);
        QCOMPARE(s.box(10).Text(), text);
        QCOMPARE(s.box(2).Text(), QStringLiteral("Donativo 0.75 euros"));
        savedShot(*s.f.main, QTest::currentDataTag());
        s.print();

        for (int i : {2, 4, 10}) {
            participation::SlipBox &box = s.box(i);
            const QList<ShownLine> lines = shownLines(box);
            const QList<PrintCall> runs = printedRuns(*s.f.recorder, box);
            QVERIFY2(!lines.isEmpty(), qPrintable(QString::number(i)));
            // Every line of the box prints, at its own height below the box's first line.
            double firstY = 0;
            for (qsizetype l = 0; l < lines.size(); ++l) {
                const ShownLine &line = lines[l];
                const auto it = std::find_if(runs.cbegin(), runs.cend(),
                                             [&](const PrintCall &c) { return c.text == line.text; });
                QVERIFY2(it != runs.cend(),
                         qPrintable(QStringLiteral("box %1 line \"%2\" not printed").arg(i).arg(line.text)));
                if (l == 0)
                    firstY = it->at.y();
                const double printedBelow = it->at.y() - firstY;
                const double shownBelow = (line.rect.top() - lines[0].rect.top()) * 15;
                QVERIFY2(qAbs(printedBelow - shownBelow) <= 45,
                         qPrintable(QStringLiteral("box %1 line %2: %3 twips printed, %4 shown")
                                        .arg(i)
                                        .arg(l)
                                        .arg(printedBelow)
                                        .arg(shownBelow)));
                // ... and the user sees it.
                QVERIFY2(onScreen(box, line.rect),
                         qPrintable(QStringLiteral("box %1 line \"%2\" hidden").arg(i).arg(line.text)));
            }
            // The shipped model holds the text within its box, on paper as on screen.
            const QRect frame = box.frameOnWidget();
            QVERIFY2(lines.back().rect.bottom() <= frame.height() + 0.5,
                     qPrintable(QStringLiteral("box %1 runs below its frame").arg(i)));
            QVERIFY2(lines.back().rect.right() <= frame.width() + 0.5,
                     qPrintable(QStringLiteral("box %1 runs past its frame").arg(i)));
        }
    }

    // Text typed past a box's frame shows below it, as the page prints it, and the box's
    // frame stays what it was.
    void textPastTheFrameShowsBelowIt()
    {
        Slip s;
        s.make(7, {5, 12}, {}, true);
        participation::SlipBox &box = s.box(10);
        const participation::MarcoCm before = box.geometryCm();
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(&box, QStringLiteral(" y una segunda linea que no cabe en la caja"));
        QCoreApplication::processEvents();
        savedShot(*s.f.main, QStringLiteral("typed"));
        const QList<ShownLine> lines = shownLines(box);
        QVERIFY(lines.size() > 1);
        QVERIFY(lines.back().rect.bottom() > box.frameOnWidget().height());
        for (const ShownLine &l : lines)
            QVERIFY2(onScreen(box, l.rect), qPrintable(l.text));
        QCOMPARE(box.geometryCm().Height, before.Height);
        QCOMPARE(box.geometryCm().Width, before.Width);
        s.print();
        const QList<PrintCall> runs = printedRuns(*s.f.recorder, box);
        for (const ShownLine &l : lines)
            QVERIFY2(
                std::any_of(runs.cbegin(), runs.cend(), [&](const PrintCall &c) { return c.text == l.text; }),
                qPrintable(l.text));
    }

    // Lines given with Enter at the end of a box run down over the box below it. They
    // show there, as the page prints them, after a click into that box brings it to the
    // front, and after a click back into the first one.
    void overflowShownWhateverWasClicked_data()
    {
        QTest::addColumn<bool>("pools");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("lower");
        QTest::newRow("lottery slip, \"Depositario:\" over the validity") << false << 12 << 5;
        QTest::newRow("pools slip, the matchday over the box below") << true << 0 << 1;
    }
    void overflowShownWhateverWasClicked()
    {
        QFETCH(bool, pools);
        QFETCH(int, upper);
        QFETCH(int, lower);
        using namespace testsupport;
        Slip s;
        korvad::frmMain &w = *s.f.main;
        QVERIFY(shownActive(w));
        if (pools)
            abreComposicion(s.f.dialogs, w, s.f.programFile(QStringLiteral("archivos/Ejemplo.MPQ")));
        else
            s.make(7, {5, 12}, {}, true);
        QCOMPARE(w.datos.TIPOAS, pools);
        participation::SlipBox &up = s.box(upper);
        participation::SlipBox &low = s.box(lower);
        overflowStaysShown(
            w, up, low,
            [&](participation::SlipBox &clicked, QPoint p) {
                clickAt(w, p);
                QCOMPARE(w.focusWidget(), static_cast<QWidget *>(&clicked));
            },
            QStringLiteral("korvad_slip_overflow_%1").arg(upper));
        if (QTest::currentTestFailed())
            return;
        s.print();
        QList<PrintCall> runs;
        for (const PrintCall &c : s.f.recorder->calls)
            if ((c.kind == PrintCall::Glyphs || c.kind == PrintCall::Text) && c.page == 1)
                runs.append(c);
        const QString fault = overflowPrintedAsShown(up, low, runs);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Donation "No": box 2 goes, and the separator line above the price collapses to a
    // point that leaves no mark on the surface.
    void noDonationShowsNoLine()
    {
        Slip s;
        s.make(7, {5, 12, 33, 41, 47}, {3, 8}, false);
        QVERIFY(s.box(2).isHidden());
        const korvad::LineaCm l = s.f.main->Line1Cm();
        QCOMPARE(l.X2, l.X1);
        QCOMPARE(l.Y2, l.Y1);
        s.f.main->repaint();
        const QImage shot = s.f.main->grab().toImage().convertToFormat(QImage::Format_RGB32);
        savedShot(*s.f.main, QStringLiteral("no_donation"));
        const QPoint at = door(*s.f.main).clientArea()->mapTo(
            s.f.main, QPoint(int(std::floor(platform::units::cmToPixels(l.X1))),
                             int(std::floor(platform::units::cmToPixels(l.Y1)))));
        // The point and its neighbours: all the slip's ground around it.
        const QRgb ground = shot.pixel(at + QPoint(4, 4));
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                QCOMPARE(shot.pixel(at + QPoint(dx, dy)), ground);
    }
};

QTEST_MAIN(tst_korvad_slip_shown_printed)
#include "tst_korvad_slip_shown_printed.moc"
