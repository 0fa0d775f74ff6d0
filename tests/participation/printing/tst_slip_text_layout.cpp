// The slip's glyph list and its replay, against the recording printer.

#include "participation/printing/slip_text_layout.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/printer.h"
#include "platform/rich_text.h"
#include "support/test_support.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>
#include <cmath>
#include <memory>

using namespace participation;
using platform::PrintCall;
using platform::Printer;
using platform::RecordingBackend;
using platform::RichTextBox;

namespace {

// Pairs a printer with the backend that records its calls. The printer owns the backend; rec is a
// plain pointer to it, taken before the move, and stays valid as long as the printer does. The
// tests of the replay use separate rigs for layout and drawing, so that the recorded calls do not
// mix.
struct Rig {
    RecordingBackend *rec;
    std::unique_ptr<Printer> printer;
    Rig()
    {
        auto backend = std::make_unique<RecordingBackend>(1200);
        rec = backend.get();
        printer = std::make_unique<Printer>(std::move(backend));
    }
};

QByteArray rtf(const QString &relative)
{
    return testsupport::readAll(testsupport::fixture(relative));
}

// The default slip: its design texts and geometry (twips), box 1 justified.
struct DefaultSlip {
    // These boxes must live as long as input, whose entries point at their documents.
    std::array<std::unique_ptr<RichTextBox>, participation::kSlipBoxes> boxes;
    SlipTextInput input;
    DefaultSlip()
    {
        // Left, top and width of each box in twips. No height is given: the text takes as many
        // lines as the width makes it need.
        static const double geometry[participation::kSlipBoxes][3] = {
            {7890, 1920, 2505}, {6645, 2985, 4965},  {6900, 4260, 2040}, {6645, 4830, 2565},
            {960, 3000, 1245},  {6690, 5580, 4830},  {3540, 4065, 2685}, {465, 4320, 2220},
            {915, 5415, 1320},  {10305, 4095, 1305}, {885, 2235, 1395},  {960, 1365, 1245},
            {9555, 4785, 2055}, {6795, 5250, 4665}};
        for (int i = 0; i < participation::kSlipBoxes; ++i) {
            boxes[i] = std::make_unique<RichTextBox>();
            boxes[i]->setTextRTF(testsupport::slipBoxRtf(i));
            input.boxes[i] =
                slipBox(*boxes[i]->document(), geometry[i][0], geometry[i][1], geometry[i][2], true, i == 1);
        }
        // The slip's outline. Its top is the origin for the records' Y, and its edges decide which
        // boxes are laid out: the right limit is 11880 and the bottom limit 795 + 5610 = 6405.
        input.shape3Top = 795;
        input.shape3Width = 11880;
        input.shape3Height = 5610;
        // The offsets are texts in millimetres, at 56.7 twips each: 5 gives 283.5 and 3 gives
        // 170.1. Both are subtracted from the positions, so positive offsets move the text left
        // and up.
        input.offset = QStringLiteral("5");
        input.OFFSETY = QStringLiteral("3");
    }
};

// Puts the printer in the record's font, reading the size from its text. The setting stays after
// the call, so a textWidth() or textHeight() that follows measures in this font and must come
// before the next change of font.
void useFont(Printer &p, const Glifo &g)
{
    p.setFontName(g.Fuente);
    p.setFontSize(platform::numfmt::val(g.Tamano));
    p.setFontBold(g.Negrita);
    p.setFontItalic(g.Cursiva);
    p.setFontUnderline(g.Subrayado);
}

// Measures one character by itself. The expected X positions are sums of such widths, so kerning
// between neighbours plays no part. The printer is left in the font of g.
double widthOf(Printer &p, const Glifo &g)
{
    useFont(p, g);
    return p.textWidth(g.Letra);
}

QString textOf(const QList<Glifo> &glifos)
{
    QString s;
    for (const Glifo &g : glifos)
        s += g.Letra;
    return s;
}

// Keeps the order of the list, so the first record is the box's first character. A box that was
// not laid out gives an empty list, on which front() must not be called.
QList<Glifo> ofBox(const QList<Glifo> &glifos, int caja)
{
    QList<Glifo> out;
    for (const Glifo &g : glifos)
        if (g.Caja == caja)
            out.append(g);
    return out;
}

// The lines of a box in one font: its records by their top.
QList<QList<Glifo>> linesOf(const QList<Glifo> &glifos)
{
    QList<QList<Glifo>> lines;
    for (const Glifo &g : glifos) {
        // A new line starts where Y changes. This holds for one font size alone: a larger
        // character stands higher on the same line, at about 920 beside 1000 in
        // charactersKeepTheirOwnFormat(), and would be split off. Each new list gets its record at
        // once, so front() does not meet an empty one.
        if (lines.isEmpty() || lines.back().front().Y != g.Y)
            lines.append(QList<Glifo>());
        lines.back().append(g);
    }
    return lines;
}

// One box alone on a slip whose top is at 0, no offsets.
SlipText layOutAlone(const SlipTextBox &box, Printer &p)
{
    // With origin and offsets at zero, the records' X and Y can be compared directly with the
    // box's left and top.
    SlipText text = beginSlipText(QStringLiteral("0"), QStringLiteral("0"), 0, p);
    layOutBox(text, 0, box, p);
    return text;
}

} // namespace

// Layout turns boxes into a list of Glifo records, and SlipTextReplay draws that list later; the
// last three tests cover the second step. Where widths or heights matter, the tests measure with
// the printer that did the layout, so the expected places follow from its font metrics and not
// from fixed numbers.
class tst_slip_text_layout : public QObject {
    Q_OBJECT
private slots:
    void defaultSlipHoldsEveryLaidOutBoxInOrder()
    {
        Rig rig;
        DefaultSlip slip;
        const SlipText text = ImprimeTextos(slip.input, *rig.printer);
        QCOMPARE(text.origenx, 0);
        QCOMPARE(text.origeny, 795);
        QCOMPARE(text.desplx, 283.5);
        QVERIFY(qFuzzyCompare(text.desply, 170.1));
        for (int i = 0; i < participation::kSlipBoxes; ++i) {
            // ImprimeTextos() gives boxes 8 and 9 no records even when they are visible, so their
            // expected text is empty whatever their documents hold.
            const QString expected = i == 8 || i == 9 ? QString() : slip.boxes[i]->Text();
            QCOMPARE(textOf(ofBox(text.glifos, i)), expected);
        }
        // Box numbers must not fall along the list. The replay draws in list order, so this is
        // also the order in which the boxes are printed.
        for (qsizetype k = 1; k < text.glifos.size(); ++k)
            QVERIFY(text.glifos[k - 1].Caja <= text.glifos[k].Caja);
        // The large number: one line in one font, from the box's corner less the offsets.
        const QList<Glifo> number = ofBox(text.glifos, 0);
        QCOMPARE(number.front().X, 7606); // 7890 - 283.5, the half to the even neighbour
        // x keeps the exact sum and is rounded afresh for each record. Adding widths to the
        // rounded X would let the error grow along the line.
        double x = 7890 - 283.5;
        for (const Glifo &g : number) {
            QCOMPARE(g.Y, 955); // 1920 - 795 - 170.1
            QCOMPARE(g.X, platform::numfmt::cLng(x));
            x += widthOf(*rig.printer, g);
        }
        // The document was opened with one blank at the page's corner.
        const QList<PrintCall> texts = rig.rec->callsOf(PrintCall::Text);
        // The layout measures but prints nothing else; a second text call here would mean that it
        // had drawn part of the slip.
        QCOMPARE(texts.size(), 1);
        QCOMPARE(texts.front().text, QStringLiteral(" "));
        QCOMPARE(texts.front().at, QPointF(0, 0));
    }

    // Both limits are inclusive: a left of 11880 and a top of 6405 still count as on the slip, one
    // twip more does not. The test also reads the box after the chosen one, so a row must not pick
    // the last box, nor 7 or 8, whose successors are not laid out.
    void boxesOffTheSlipOrHiddenAreLeftOut_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<bool>("laidOut");
        QTest::newRow("hidden") << 3 << false << 6645.0 << 4830.0 << false;
        QTest::newRow("first hidden") << 0 << false << 7890.0 << 1920.0 << false;
        QTest::newRow("left at the slip's width") << 3 << true << 11880.0 << 4830.0 << true;
        QTest::newRow("one twip further right") << 3 << true << 11881.0 << 4830.0 << false;
        QTest::newRow("top at the slip's bottom") << 3 << true << 6645.0 << 6405.0 << true;
        QTest::newRow("one twip lower") << 3 << true << 6645.0 << 6406.0 << false;
    }
    void boxesOffTheSlipOrHiddenAreLeftOut()
    {
        QFETCH(int, box);
        QFETCH(bool, visible);
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(bool, laidOut);
        Rig rig;
        DefaultSlip slip;
        slip.input.boxes[box].visible = visible;
        slip.input.boxes[box].left = left;
        slip.input.boxes[box].top = top;
        const SlipText text = ImprimeTextos(slip.input, *rig.printer);
        QCOMPARE(ofBox(text.glifos, box).isEmpty(), !laidOut);
        // The boxes after it are each taken for themselves.
        QCOMPARE(textOf(ofBox(text.glifos, box + 1)), slip.boxes[box + 1]->Text());
    }

    void nothingToLayOutGivesAnEmptyList()
    {
        Rig rig;
        DefaultSlip slip;
        for (SlipTextBox &b : slip.input.boxes)
            b.visible = false;
        slip.input.boxes[8].visible = slip.input.boxes[9].visible = true; // never laid out
        QVERIFY(ImprimeTextos(slip.input, *rig.printer).glifos.isEmpty());
    }

    // dx and dy are the expected shifts in twips. The number at the start of the text counts and
    // the rest is ignored: 2.5mm gives 2.5 * 56.7 = 141.75. A text without a number gives 0, and a
    // negative offset moves the text the other way.
    void offsetsMoveEveryRecord_data()
    {
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("offsetY");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::newRow("5 and 3 mm") << "5"
                                    << "3" << 283.5 << 170.1;
        QTest::newRow("leading number of the text") << " 2.5mm"
                                                    << "-1" << 141.75 << -56.7;
        QTest::newRow("no number") << "abc"
                                   << "" << 0.0 << 0.0;
    }
    void offsetsMoveEveryRecord()
    {
        QFETCH(QString, offset);
        QFETCH(QString, offsetY);
        QFETCH(double, dx);
        QFETCH(double, dy);
        Rig rig;
        DefaultSlip slip;
        slip.input.offset = slip.input.OFFSETY = QStringLiteral("0");
        const SlipText plain = ImprimeTextos(slip.input, *rig.printer);
        slip.input.offset = offset;
        slip.input.OFFSETY = offsetY;
        const SlipText moved = ImprimeTextos(slip.input, *rig.printer);
        // qFuzzyCompare() does not work when one of the values is 0, as in the last row, so 1 is
        // added to both sides.
        QVERIFY(qFuzzyCompare(1 + moved.desplx, 1 + dx));
        QVERIFY(qFuzzyCompare(1 + moved.desply, 1 + dy));
        QCOMPARE(moved.glifos.size(), plain.glifos.size());
        for (qsizetype k = 0; k < plain.glifos.size(); ++k) {
            // Both positions were rounded separately, each by up to half a twip, so their
            // difference may be off by one.
            QVERIFY(std::abs(plain.glifos[k].X - dx - moved.glifos[k].X) <= 1);
            QVERIFY(std::abs(plain.glifos[k].Y - dy - moved.glifos[k].Y) <= 1);
        }
    }

    void slipOriginIsTheOutlineTopToAWholeTwip_data()
    {
        QTest::addColumn<double>("top");
        QTest::addColumn<int>("origeny");
        QTest::newRow("whole") << 795.0 << 795;
        QTest::newRow("half up to even") << 795.5 << 796;
        QTest::newRow("half down to even") << 794.5 << 794;
    }
    void slipOriginIsTheOutlineTopToAWholeTwip()
    {
        QFETCH(double, top);
        QFETCH(int, origeny);
        Rig rig;
        const SlipText text = beginSlipText(QStringLiteral("0"), QStringLiteral("0"), top, *rig.printer);
        QCOMPARE(text.origeny, origeny);
        QCOMPARE(text.origenx, 0);
    }

    void justifiedLinesReachTheRightEdge_data()
    {
        QTest::addColumn<bool>("justified");
        QTest::newRow("justified") << true;
        QTest::newRow("natural") << false;
    }
    void justifiedLinesReachTheRightEdge()
    {
        QFETCH(bool, justified);
        Rig rig;
        Printer &p = *rig.printer;
        RichTextBox box;
        box.setTextRTF(rtf(QStringLiteral("slip_layout/justified.rtf")));
        const double left = 6645, width = 4965;
        const SlipText text = layOutAlone(slipBox(*box.document(), left, 2985, width, true, justified), p);
        const QList<QList<Glifo>> lines = linesOf(text.glifos);
        QVERIFY2(lines.size() >= 4, "both paragraphs wrap");
        int spread = 0;
        for (const QList<Glifo> &line : lines) {
            const QString s = textOf(line);
            // The last line of a paragraph keeps its natural spacing even in a justified box. The
            // test knows these lines by the words that end the fixture's paragraphs, so a change
            // to that text must be made here as well.
            const bool lastOfParagraph =
                s.endsWith(QStringLiteral("veintidós.")) || s.endsWith(QStringLiteral("caja."));
            double W = 0;
            for (const Glifo &g : line)
                W += widthOf(p, g);
            if (justified && !lastOfParagraph) {
                ++spread;
                // The free width is shared out as one gap before each character, the first
                // included. With 65 characters and W = 4900 the gap is (4965 - 4900) / 65 = 1: the
                // first character stands at 6646 and the last ends at 6645 + 65 + 4900 = 11610,
                // the right edge.
                const double gap = (width - W) / line.size();
                QVERIFY(gap > 0);
                QCOMPARE(line.front().X, platform::numfmt::cLng(left + gap));
                QVERIFY(std::abs(line.back().X + widthOf(p, line.back()) - (left + width)) <= 0.5);
            } else {
                // Natural spacing from the box's left edge.
                double x = left;
                for (const Glifo &g : line) {
                    QCOMPARE(g.X, platform::numfmt::cLng(x));
                    x += widthOf(p, g);
                }
                QVERIFY(x < left + width);
            }
        }
        // Keeps the test from passing without having checked anything: the justified row must have
        // spread at least two lines.
        QCOMPARE(spread > 1, justified);
    }

    void linesBreakWhereTheBoxBreaksThem()
    {
        Rig rig;
        RichTextBox box;
        box.setTextRTF(rtf(QStringLiteral("rtf/box01.rtf")));
        // At 15 twips a pixel the width is 331 pixels. The box must wrap at the width given to
        // slipBox(), or the two sets of line breaks could not agree.
        box.resize(qRound(4965 / 15.0), 64); // as the surface sizes it
        const SlipText text =
            layOutAlone(slipBox(*box.document(), 6645, 2985, 4965, true, true), *rig.printer);
        QCOMPARE(textOf(text.glifos), box.Text()); // one paragraph: record k is position k
        QVERIFY(box.GetLineFromChar(box.TextLength() - 1) >= 2);
        for (int k = 1; k < text.glifos.size(); ++k) {
            // Asks just whether two neighbours share a line, so line numbers and heights need not
            // be compared. Equal Y stands for the same line because the box does not mix font
            // sizes.
            const bool sameLine = box.GetLineFromChar(k) == box.GetLineFromChar(k - 1);
            QCOMPARE(text.glifos[k].Y == text.glifos[k - 1].Y, sameLine);
        }
    }

    void alignmentPlacesTheLine_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<double>("share"); // of the free width before the line
        QTest::newRow("left") << int(RichTextBox::rtfLeft) << 0.0;
        QTest::newRow("centre") << int(RichTextBox::rtfCenter) << 0.5;
        QTest::newRow("right") << int(RichTextBox::rtfRight) << 1.0;
    }
    void alignmentPlacesTheLine()
    {
        QFETCH(int, alignment);
        QFETCH(double, share);
        Rig rig;
        Printer &p = *rig.printer;
        RichTextBox box;
        box.setTextRTF(rtf(QStringLiteral("rtf/box03.rtf")));
        // The alignment applies to the selection, so the whole text is selected first.
        box.setSelStart(0);
        box.setSelLength(box.TextLength());
        box.setSelAlignment(alignment);
        const double left = 6645, width = 4000;
        const SlipText text = layOutAlone(slipBox(*box.document(), left, 4830, width, true, false), p);
        QCOMPARE(textOf(text.glifos), QStringLiteral("Son 6 €"));
        double W = 0;
        for (const Glifo &g : text.glifos)
            W += widthOf(p, g);
        // If the line were 1000 twips wide, 3000 of the 4000 would be free, and it would start at
        // 6645, 8145 or 9645 for left, centre and right.
        double x = left + share * (width - W);
        for (const Glifo &g : text.glifos) {
            QCOMPARE(g.Y, 4830);
            QCOMPARE(g.X, platform::numfmt::cLng(x));
            x += widthOf(p, g);
        }
        if (alignment == RichTextBox::rtfRight)
            QVERIFY(std::abs(x - (left + width)) < 1e-6);
    }

    void charactersKeepTheirOwnFormat()
    {
        Rig rig;
        Printer &p = *rig.printer;
        RichTextBox box;
        box.setTextRTF(rtf(QStringLiteral("slip_layout/sizes.rtf")));
        const double top = 1000;
        const SlipText text = layOutAlone(slipBox(*box.document(), 500, top, 6000, true, false), p);
        QCOMPARE(textOf(text.glifos), QStringLiteral("diez CATORCE diez finabajo"));
        // Positions in the text: 5 is the C of CATORCE, 18 the f of fin and 21 the a of abajo. The
        // break between the two lines has no record, so abajo follows fin directly.
        const Glifo &d = text.glifos[0], &c = text.glifos[5], &f = text.glifos[18], &a = text.glifos[21];
        QCOMPARE(d.Fuente, QStringLiteral("Arial"));
        QCOMPARE(d.Tamano, QStringLiteral("10"));
        QVERIFY(!d.Negrita && !d.Cursiva && !d.Subrayado);
        QCOMPARE(d.Color, 0);
        QCOMPARE(c.Fuente, QStringLiteral("Times New Roman"));
        QCOMPARE(c.Tamano, QStringLiteral("14"));
        QVERIFY(c.Negrita && !c.Cursiva);
        QCOMPARE(c.Color, 255); // red, as the old colour value
        QCOMPARE(f.Letra, QStringLiteral("f"));
        QVERIFY(f.Cursiva && f.Subrayado && !f.Negrita);
        // The small characters sit at the line top, the large ones higher by the sizes'
        // difference; the next line comes down by the tallest character's height.
        QCOMPARE(d.Y, 1000);
        QCOMPARE(f.Y, 1000);
        useFont(p, c);
        // Both values are read while the font of c is set. The size is asked of the printer
        // because it may not be exactly 14. A point is 20 twips, so the rise is about (14 - 10) *
        // 20 = 80 and Y about 920.
        const double printed14 = p.fontSize(), tall = p.textHeight();
        QCOMPARE(c.Y, platform::numfmt::cLng(top - (printed14 - 10) * 20));
        QVERIFY(std::abs(c.Y - (top - 80)) <= 1);
        QCOMPARE(a.Letra, QStringLiteral("a"));
        QCOMPARE(a.Y, platform::numfmt::cLng(top + tall));
        QCOMPARE(a.X, 500);
        for (const Glifo &g : text.glifos)
            QVERIFY(g.Caja == 0);
    }

    void emptyParagraphsTakeALineAndPrintNothing()
    {
        Rig rig;
        Printer &p = *rig.printer;
        RichTextBox box;
        box.setTextRTF(rtf(QStringLiteral("rtf/box02.rtf"))); // Arial 12
        box.setText(QStringLiteral("uno\r\n\r\ndos"));
        const SlipText text = layOutAlone(slipBox(*box.document(), 100, 200, 3000, true, false), p);
        QCOMPARE(textOf(text.glifos), QStringLiteral("unodos"));
        useFont(p, text.glifos[0]);
        const double h = p.textHeight();
        QCOMPARE(text.glifos[0].Y, 200);
        // Record 3 is the d of dos. Two line heights lie above it, one for uno and one for the
        // empty paragraph, which takes the same height as the text around it.
        QCOMPARE(text.glifos[3].Y, platform::numfmt::cLng(200 + 2 * h));
        QCOMPARE(text.glifos[3].X, 100);
    }

    void aFailingBoxAddsNothing()
    {
        Rig rig;
        // A document written by other means than the box, with a size no printer takes.
        QTextDocument doc;
        QTextCursor cursor(&doc);
        QTextCharFormat normal, huge;
        normal.setFontPointSize(10);
        huge.setFontPointSize(3000);
        // The two good characters come before the bad one. A layout that added records as it went
        // would leave a and b in the list when c fails, so the box's records must be added
        // together at the end or taken back.
        cursor.insertText(QStringLiteral("ab"), normal);
        cursor.insertText(QStringLiteral("c"), huge);
        SlipTextBox bad;
        bad.document = &doc;
        bad.width = 3000;
        SlipText text = beginSlipText(QStringLiteral("0"), QStringLiteral("0"), 0, *rig.printer);
        RichTextBox good;
        good.setTextRTF(rtf(QStringLiteral("rtf/box03.rtf")));
        layOutBox(text, 3, slipBox(*good.document(), 0, 0, 3000, true, false), *rig.printer);
        const qsizetype before = text.glifos.size();
        QVERIFY(before > 0);
        QVERIFY_THROWS_EXCEPTION(platform::RuntimeError, layOutBox(text, 2, bad, *rig.printer));
        QCOMPARE(text.glifos.size(), before);
        // Once the document is mended the same box lays out, at its own wrap width.
        cursor.setPosition(2);
        cursor.setPosition(3, QTextCursor::KeepAnchor);
        cursor.setCharFormat(normal);
        // The layout works on the caller's document, not on a copy, so the wrap width it had
        // before must be in place again afterwards.
        const double oldWidth = doc.textWidth();
        layOutBox(text, 2, bad, *rig.printer);
        QCOMPARE(textOf(ofBox(text.glifos, 2)), QStringLiteral("abc"));
        QCOMPARE(doc.textWidth(), oldWidth);
    }

    void replayDrawsRunsAtTheComputedPlaces()
    {
        Rig layoutRig;
        DefaultSlip slip;
        const SlipText text = ImprimeTextos(slip.input, *layoutRig.printer);
        const SlipTextReplay replay(text.glifos);

        // Runs cover the list in order, each of one format on one line.
        qsizetype covered = 0;
        // A run is a stretch of records that one call can draw. Record run.first + k belongs to
        // the k-th character of its text, which holds because a record carries one letter.
        for (const SlipTextReplay::Run &run : replay.runs()) {
            QCOMPARE(run.first, int(covered));
            for (qsizetype k = 0; k < run.text.size(); ++k) {
                const Glifo &g = text.glifos[run.first + k];
                const Glifo &g0 = text.glifos[run.first];
                QCOMPARE(run.topLefts[k], QPointF(g.X, g.Y));
                QVERIFY(g.Y == g0.Y && g.Fuente == g0.Fuente && g.Tamano == g0.Tamano &&
                        g.Negrita == g0.Negrita && g.Color == g0.Color && g.Caja == g0.Caja);
            }
            covered += run.text.size();
        }
        QCOMPARE(covered, text.glifos.size());
        // One font per box in the default slip: one run per line.
        QCOMPARE(qsizetype(std::count_if(replay.runs().begin(), replay.runs().end(),
                                         [](const SlipTextReplay::Run &r) { return r.caja == 1; })),
                 linesOf(ofBox(text.glifos, 1)).size());

        Rig rig;
        const QList<double> shifts{0, 5613.3, 11226.6};
        // An empty result means that no box ran off the page; the last argument turns that test
        // on.
        QVERIFY(!replay.draw(*rig.printer, shifts, true).has_value());
        const QList<PrintCall> calls = rig.rec->callsOf(PrintCall::Glyphs);
        QCOMPARE(calls.size(), replay.runs().size() * shifts.size());
        for (qsizetype r = 0; r < replay.runs().size(); ++r) {
            const SlipTextReplay::Run &run = replay.runs()[r];
            const Glifo &g = text.glifos[run.first];
            for (qsizetype j = 0; j < shifts.size(); ++j) {
                // Calls come run by run, each run on the three slips before the next one: run 2 on
                // the middle slip is call 2 * 3 + 1 = 7.
                const PrintCall &call = calls[r * shifts.size() + j];
                QCOMPARE(call.text, run.text);
                QCOMPARE(call.page, 1);
                QCOMPARE(call.fontName, g.Fuente);
                QCOMPARE(call.bold, g.Negrita);
                QCOMPARE(call.italic, g.Cursiva);
                QCOMPARE(call.color, colorOf(g.Color));
                QVERIFY(std::abs(call.fontSize - platform::numfmt::val(g.Tamano)) < 0.1);
                for (qsizetype k = 0; k < run.text.size(); ++k) {
                    const Glifo &gk = text.glifos[run.first + k];
                    // The shift is added to the whole-twip Y and the sum is not rounded again, so
                    // 5613.3 keeps its fraction.
                    QCOMPARE(call.positions[k], QPointF(gk.X, gk.Y + shifts[j]));
                }
            }
        }

        // One slip at a time, as the correlative run draws them.
        Rig one;
        replay.draw(*one.printer, 4209.975);
        const QList<PrintCall> single = one.rec->callsOf(PrintCall::Glyphs);
        QCOMPARE(single.size(), replay.runs().size());
        QCOMPARE(single.front().positions.front(), QPointF(text.glifos[0].X, text.glifos[0].Y + 4209.975));
    }

    void replayStopsAtTheBoxThatRunsOffThePage()
    {
        Rig layoutRig;
        DefaultSlip slip;
        const SlipText text = ImprimeTextos(slip.input, *layoutRig.printer);
        const SlipTextReplay replay(text.glifos);
        Rig rig;
        Printer &p = *rig.printer;
        // Top of the fourth slip at the pitch for four a sheet: 12629.925 twips.
        const double shift = 3 * 4209.975;
        // The first record, in list order, whose cell reaches below the page on the last slip.
        std::int32_t expected = -1;
        // The largest shift is enough here, because the same record on the slip at 0 lies higher.
        // Heights depend on the font, so each record's font is set before measuring. Nothing is
        // drawn on p yet, so the page count starts clean for the replay.
        for (const Glifo &g : text.glifos) {
            useFont(p, g);
            if (g.Y + shift + p.textHeight() > p.scaleHeight()) {
                expected = g.Caja;
                break;
            }
        }
        QVERIFY(expected >= 0);
        const std::optional<std::int32_t> stopped = replay.draw(p, QList<double>{0, shift}, true);
        QVERIFY(stopped.has_value());
        QCOMPARE(*stopped, expected);
        // The printer has already gone on to a further page when draw() returns, so the box number
        // reports an overflow that has happened, not one that was avoided.
        QVERIFY(p.page() > 1);
        // Without the test the whole text is drawn.
        Rig all;
        QVERIFY(!replay.draw(*all.printer, QList<double>{0, shift}, false).has_value());
        QCOMPARE(all.rec->callsOf(PrintCall::Glyphs).size(), replay.runs().size() * 2);
    }

    void emptyFontNameOrSizeKeepThePrinters()
    {
        QList<Glifo> glifos(3);
        for (int k = 0; k < 3; ++k) {
            glifos[k].Letra = QString(QChar(u'a' + k));
            glifos[k].X = 100 * k;
            glifos[k].Y = 50;
        }
        // Just the first record names a font. An empty name and size mean no change, so the other
        // two records continue its run; taking them for a different font would split the text into
        // several calls.
        glifos[0].Fuente = QStringLiteral("Times New Roman");
        glifos[0].Tamano = QStringLiteral("12");
        const SlipTextReplay replay(glifos);
        QCOMPARE(replay.runs().size(), 1);
        Rig rig;
        // Arial is set beforehand to show that the font named by the run replaces the printer's
        // own.
        rig.printer->setFontName(QStringLiteral("Arial"));
        replay.draw(*rig.printer, 0);
        const QList<PrintCall> calls = rig.rec->callsOf(PrintCall::Glyphs);
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.front().fontName, QStringLiteral("Times New Roman"));
        QCOMPARE(calls.front().text, QStringLiteral("abc"));
    }
};

// Text documents and fonts need a GUI application, so the guiless main would not do here.
QTEST_MAIN(tst_slip_text_layout)
#include "tst_slip_text_layout.moc"
