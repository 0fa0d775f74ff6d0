// The printer object against the recording back end: what reaches the device, in twips.

#include "platform/errors.h"
#include "platform/print_setup.h"
#include "platform/printer.h"

#include <QImage>
#include <QtTest>

using namespace platform;

namespace {

// Drives a Printer whose back end records the calls it gets instead of printing, then compares the
// recorded PrintCall list with the expected calls, positions in twips. Rig builds the pair: the
// printer owns the back end, and a raw pointer to it stays with the test for reading the calls and
// setting margins. A test sets properties, draws, then checks both the recording and what the
// printer says of itself: position, page, font. Documents open lazily, so the first output also
// records a BeginDoc. Captured drawings, called takes, are replayed and compared call by call.
struct Rig {
    RecordingBackend *rec;
    std::unique_ptr<Printer> printer;
    explicit Rig(double dpi = 1200)
    {
        auto backend = std::make_unique<RecordingBackend>(dpi);
        // Taken before the move, which leaves the unique_ptr null. The pointer is good only while
        // the printer that owns the back end lives.
        rec = backend.get();
        printer = std::make_unique<Printer>(std::move(backend));
    }
};

// Reduces a recording to the order of its calls, so that a test can compare a whole sequence
// without spelling out texts and positions.
QList<PrintCall::Kind> kinds(const QList<PrintCall> &calls)
{
    QList<PrintCall::Kind> out;
    for (const PrintCall &c : calls)
        out.append(c.kind);
    return out;
}

Picture solidPicture(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::red);
    return Picture::fromImage(img);
}

} // namespace

// Qt Test runs the private slots as tests and feeds the rows of a _data slot to the slot of the
// same name. The tests build a Rig of their own, so none depends on what another printed.
class tst_printer : public QObject {
    Q_OBJECT
private slots:
    void fontsAreMetricCompatible();
    void fontSizeIsWhatTheDeviceRealises_data();
    void fontSizeIsWhatTheDeviceRealises();
    void printMovesThePosition();
    void printBreaksEmbeddedLines();
    void printKeepsFontAndColour();
    void newPageIsLazy();
    void textBelowThePageAdvances_data();
    void textBelowThePageAdvances();
    void runOfGlyphsKeepsEveryPosition();
    void runBelowThePageAdvances();
    void linesAndBoxes();
    void aTakeIsSentAgainAsItWasDrawn();
    void aTakeIsRefusedWhereThePrinterStandsElsewhere();
    void pictures();
    void killDocDiscardsAndStartsAfresh();
    void paperSizes_data();
    void paperSizes();
    void badPropertyValuesRaise();
    void printableAreaIsTheOrigin();
    void scriptedSetupChangesOnlyThisPrinter();
};

void tst_printer::fontsAreMetricCompatible()
{
    // Arial 10 point: "Hola" is 2056/1000 em wide and a line 1.117 em high. The fonts
    // standing in for Arial must give those, or slips wrap differently than before.
    Rig r;
    r.printer->setFontName("Arial");
    r.printer->setFontSize(10);
    // A point is 20 twips, so this is the em in twips. It starts from the size realised, not the
    // 10 asked: at 1200 dpi that is 10.02 point, an em of 200.4 twips, and "Hola" should measure
    // about 412.
    const double em = r.printer->fontSize() * 20;
    QVERIFY(qAbs(r.printer->textWidth("Hola") - 2.056 * em) < 3);
    QVERIFY(qAbs(r.printer->textHeight("Hola") - 1.117 * em) < 3);
    // A CR LF pair counts as one line break, so two lines are twice as high as one. The width of a
    // text with breaks is that of its widest line.
    QVERIFY(qAbs(r.printer->textHeight("a\r\nb") - 2 * r.printer->textHeight("a")) < 0.01);
    QVERIFY(qAbs(r.printer->textWidth("ab\r\nabcd") - r.printer->textWidth("abcd")) < 0.01);
    r.printer->setFontName("Times New Roman");
    // The terms are the widths of H, o, l and a, 1.944 em together. The em measured under Arial
    // still serves because a change of name keeps the size.
    QVERIFY(qAbs(r.printer->textWidth("Hola") - (0.722 + 0.5 + 0.278 + 0.444) * em) < 3);
}

void tst_printer::fontSizeIsWhatTheDeviceRealises_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("asked");
    QTest::addColumn<double>("realised");
    // A size is rounded to whole device dots: 10 point at 1200 dpi is 166.67 dots, taken as 167,
    // or 10.02 point. At 600 dpi 83.33 becomes 83, or 9.96 point. 12 point is exactly 100 dots and
    // stays as asked.
    QTest::newRow("10 pt at 1200 dpi") << 1200.0 << 10.0 << 167 * 72 / 1200.0;
    QTest::newRow("10 pt at 600 dpi") << 600.0 << 10.0 << 83 * 72 / 600.0;
    QTest::newRow("12 pt at 600 dpi") << 600.0 << 12.0 << 12.0;
    QTest::newRow("8.25 pt at 300 dpi") << 300.0 << 8.25 << 34 * 72 / 300.0;
}

void tst_printer::fontSizeIsWhatTheDeviceRealises()
{
    QFETCH(double, dpi);
    QFETCH(double, asked);
    QFETCH(double, realised);
    Rig r(dpi);
    r.printer->setFontSize(asked);
    QCOMPARE(r.printer->fontSize(), realised);
    // Setting the size just read must change nothing, or code that saves and restores a font would
    // drift a little each time.
    r.printer->setFontSize(r.printer->fontSize());
    QCOMPARE(r.printer->fontSize(), realised);
}

void tst_printer::printMovesThePosition()
{
    Rig r;
    Printer &p = *r.printer;
    p.setFontName("Arial");
    p.setFontSize(12);
    const double w = p.textWidth("Nº ");
    const double h = p.textHeight("Nº ");
    p.setCurrentX(1000);
    p.setCurrentY(2000);
    p.print("Nº ", false);
    // The advance is the printed text's, in its own font, whenever it is read.
    p.setFontSize(30);
    QCOMPARE(p.currentX(), 1000 + w);
    // Back to 12 point before the next print, since the line it finishes is expected to be h high,
    // and h was measured at that size.
    p.setFontSize(12);
    QCOMPARE(p.currentY(), 2000.0);
    p.print("7");
    QCOMPARE(p.currentX(), 0.0);
    QCOMPARE(p.currentY(), 2000 + h);
    // With no text, print only moves down a line. No Text call reaches the device, which is why
    // just two are counted below.
    p.print();
    QCOMPARE(p.currentY(), 2000 + 2 * h);

    const QList<PrintCall> texts = r.rec->callsOf(PrintCall::Text);
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts[0].text, QString("Nº "));
    QCOMPARE(texts[0].at, QPointF(1000, 2000));
    QCOMPARE(texts[1].text, QString("7"));
    QCOMPARE(texts[1].at, QPointF(1000 + w, 2000));
    QCOMPARE(texts[1].page, 1);
    QCOMPARE(r.rec->calls.front().kind, PrintCall::BeginDoc);
}

void tst_printer::printBreaksEmbeddedLines()
{
    Rig r;
    Printer &p = *r.printer;
    p.setCurrentX(300);
    p.setCurrentY(400);
    const double h = p.textHeight("x");
    // Only the first piece starts at the current x; the one after the break goes to x 0, a line
    // lower. As the last argument is false, the position stays at the end of "dos".
    p.print("uno\r\ndos", false);
    const QList<PrintCall> texts = r.rec->callsOf(PrintCall::Text);
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts[0].at, QPointF(300, 400));
    QCOMPARE(texts[1].at, QPointF(0, 400 + h));
    QCOMPARE(p.currentX(), p.textWidth("dos"));
}

void tst_printer::printKeepsFontAndColour()
{
    Rig r;
    Printer &p = *r.printer;
    p.setFontName("Times New Roman");
    p.setFontSize(14);
    p.setFontBold(true);
    p.setFontItalic(true);
    p.setFontUnderline(true);
    p.setFontStrikethru(true);
    p.setFontTransparent(false);
    p.setForeColor(QColor(0, 0, 255));
    p.print("Sorteo");
    const PrintCall c = r.rec->callsOf(PrintCall::Text).front();
    QCOMPARE(c.fontName, QString("Times New Roman"));
    // Compared with the size the printer reports, since 14 point is not a whole number of dots at
    // 1200 dpi: 233.33 becomes 233, or 13.98 point.
    QCOMPARE(c.fontSize, p.fontSize());
    QVERIFY(c.bold && c.italic && c.underline && c.strikethru);
    QVERIFY(!c.transparent);
    QCOMPARE(c.color, QColor(0, 0, 255));
    // An empty name leaves the font as it is.
    p.setFontName(QString());
    QCOMPARE(p.fontName(), QString("Times New Roman"));
}

void tst_printer::newPageIsLazy()
{
    Rig r;
    Printer &p = *r.printer;
    p.print(" ");
    QCOMPARE(p.page(), 1);
    p.setCurrentX(500);
    // The page number and position change at once, but the device gets its NewPage only with the
    // next output. The break before endDoc is therefore dropped: page() reads 3 while the
    // recording holds a single NewPage, and no blank sheet comes out at the end.
    p.newPage();
    QCOMPARE(p.page(), 2);
    QCOMPARE(p.currentX(), 0.0);
    p.print("b");
    p.newPage();
    QCOMPARE(p.page(), 3);
    p.endDoc();
    QCOMPARE(p.page(), 1);
    QCOMPARE(kinds(r.rec->calls),
             (QList<PrintCall::Kind>{PrintCall::BeginDoc, PrintCall::Text, PrintCall::NewPage,
                                     PrintCall::Text, PrintCall::EndDoc}));
    QCOMPARE(r.rec->callsOf(PrintCall::Text)[1].page, 2);

    // An EndDoc with nothing printed sends nothing; the next output opens a new document.
    r.rec->calls.clear();
    p.endDoc();
    QVERIFY(r.rec->calls.isEmpty());
    p.print("c");
    QCOMPARE(kinds(r.rec->calls), (QList<PrintCall::Kind>{PrintCall::BeginDoc, PrintCall::Text}));
    QCOMPARE(r.rec->calls[1].page, 1);
}

void tst_printer::textBelowThePageAdvances_data()
{
    QTest::addColumn<double>("shortfall"); // twips the line reaches below the printable area
    QTest::addColumn<bool>("advances");
    QTest::newRow("fits exactly") << 0.0 << false;
    QTest::newRow("a twip short") << 1.0 << true;
    QTest::newRow("below the page") << 5000.0 << true;
}

void tst_printer::textBelowThePageAdvances()
{
    QFETCH(double, shortfall);
    QFETCH(bool, advances);
    Rig r;
    Printer &p = *r.printer;
    p.print(" ");
    const double h = p.textHeight("x");
    p.setCurrentX(700);
    // Puts the bottom of the line at scaleHeight() plus the shortfall. With 0 it ends right on the
    // edge and stays; with 1 it is a twip over and moves to the next page.
    p.setCurrentY(p.scaleHeight() - h + shortfall);
    p.print("x");
    QCOMPARE(p.page(), advances ? 2 : 1);
    const PrintCall c = r.rec->callsOf(PrintCall::Text).back();
    QCOMPARE(c.page, advances ? 2 : 1);
    QCOMPARE(r.rec->callsOf(PrintCall::NewPage).size(), advances ? 1 : 0);
    if (advances) {
        // The text that moved starts at the page's origin in both directions: the x of 700 set
        // before is not kept.
        QCOMPARE(c.at, QPointF(0, 0));
        QCOMPARE(p.currentY(), h);
    }
}

void tst_printer::runOfGlyphsKeepsEveryPosition()
{
    Rig r;
    Printer &p = *r.printer;
    p.setFontName("Arial");
    p.setFontSize(9);
    const QList<QPointF> at{{100, 200}, {180, 200}, {260, 215}};
    p.printRun("Nº1", at);
    const QList<PrintCall> runs = r.rec->callsOf(PrintCall::Glyphs);
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs[0].text, QString("Nº1"));
    QCOMPARE(runs[0].positions, at);
    QCOMPARE(runs[0].fontName, QString("Arial"));
    // The position ends after the last character: its own x, 260, plus its width, on its own y.
    // Spacing between the earlier characters plays no part.
    QCOMPARE(p.currentX(), 260 + p.textWidth("1"));
    QCOMPARE(p.currentY(), 215.0);
    // Two characters against three positions: a run needs exactly one position per character.
    QVERIFY_THROWS_EXCEPTION(RuntimeError, p.printRun("ab", at));
}

void tst_printer::runBelowThePageAdvances()
{
    Rig r;
    Printer &p = *r.printer;
    const double bottom = p.scaleHeight();
    // The second character starts 10 twips above the edge, too little for a line, so the run moves
    // as a whole. Both positions go up by bottom - 1000, which puts them at 0 and 990 and keeps
    // the distance between them.
    p.printRun("ab", {{0, bottom - 1000}, {0, bottom - 10}});
    QCOMPARE(p.page(), 2);
    const PrintCall c = r.rec->callsOf(PrintCall::Glyphs).front();
    QCOMPARE(c.page, 2);
    QCOMPARE(c.positions, (QList<QPointF>{{0, 0}, {0, 990}}));
}

void tst_printer::linesAndBoxes()
{
    Rig r;
    Printer &p = *r.printer;
    p.setDrawWidth(3);
    p.line(0, 0, p.width(), p.height());
    QCOMPARE(p.currentX(), double(p.width()));
    p.setDrawWidth(1);
    p.setForeColor(Qt::darkGreen);
    // The corners are given in reverse. The device gets them sorted, top left (100, 300) and
    // bottom right (500, 900), and with no colour given the box takes the fore colour.
    p.box(500, 900, 100, 300);
    p.box(10, 20, 30, 40, QColor(Qt::black), true);
    const QList<PrintCall> lines = r.rec->callsOf(PrintCall::Line);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0].at, QPointF(0, 0));
    QCOMPARE(lines[0].to, QPointF(11906, 16838));
    QCOMPARE(lines[0].width, 3);
    QCOMPARE(lines[0].color, QColor(Qt::black));
    const QList<PrintCall> boxes = r.rec->callsOf(PrintCall::Box);
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[0].at, QPointF(100, 300));
    QCOMPARE(boxes[0].to, QPointF(500, 900));
    QCOMPARE(boxes[0].color, QColor(Qt::darkGreen));
    QVERIFY(!boxes[0].filled);
    QVERIFY(boxes[1].filled);
    // Drawing moves the position too: it ends at the second corner of the last box.
    QCOMPARE(p.currentX(), 30.0);
    QCOMPARE(p.currentY(), 40.0);
    QVERIFY_THROWS_EXCEPTION(RuntimeError, p.setDrawWidth(0));
}

namespace {

// The drawing calls from `from` on, as the device got them.
QList<PrintCall> callsFrom(const RecordingBackend &rec, qsizetype from)
{
    return rec.calls.mid(from);
}

// The page is left out of the comparison on purpose: a take replayed on page 2 has to count as
// equal to the drawing made on page 1.
bool sameCalls(const QList<PrintCall> &a, const QList<PrintCall> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const PrintCall &x = a[i], &y = b[i];
        if (x.kind != y.kind || x.at != y.at || x.to != y.to || x.size != y.size || x.text != y.text ||
            x.positions != y.positions || x.fontName != y.fontName || x.fontSize != y.fontSize ||
            x.bold != y.bold || x.color != y.color || x.width != y.width || x.filled != y.filled ||
            x.pictureKey != y.pictureKey || x.transparent != y.transparent)
            return false;
    }
    return true;
}

} // namespace

void tst_printer::aTakeIsSentAgainAsItWasDrawn()
{
    Rig r;
    Printer &p = *r.printer;
    p.setFontName("Arial");
    p.print("abierto");
    const Picture pic = solidPicture(4, 4);
    // Everything drawn here names its own coordinates and the font size is set first, so the take
    // does not hang on the current position. It gives four calls: a run, a line, a box and a
    // picture.
    const auto draw = [&] {
        p.setFontSize(7);
        p.setFontBold(true);
        p.printRun("AB", {QPointF(100, 200), QPointF(180, 200)});
        p.setDrawWidth(3);
        p.line(0, 0, 500, 500);
        p.box(10, 10, 90, 90, Qt::black, true);
        p.paintPicture(pic, 300, 300, 200, 100);
        p.setFontBold(false);
        p.setDrawWidth(1);
    };
    p.setFontSize(10);
    const qsizetype start = r.rec->calls.size();
    const PrintTake take = p.capture(draw);
    QVERIFY(!take.empty());
    const QList<PrintCall> drawn = callsFrom(*r.rec, start);
    QCOMPARE(drawn.size(), 4);
    const double x = p.currentX(), y = p.currentY(), size = p.fontSize();

    // Back where it began: the take gives the very calls, and leaves the printer as drawing did.
    p.setFontSize(10);
    // A position other than the one the take began at, which must not matter here. The font size
    // does matter, and is put back to 10 because the drawing left it at 7.
    p.setCurrentX(5000);
    const qsizetype again = r.rec->calls.size();
    QVERIFY(p.replay(take));
    QVERIFY(sameCalls(callsFrom(*r.rec, again), drawn));
    QCOMPARE(p.fontSize(), size);
    QCOMPARE(p.fontBold(), false);
    QCOMPARE(p.drawWidth(), 1);
    QCOMPARE(p.currentX(), x);
    QCOMPARE(p.currentY(), y);

    // On a later page the same.
    p.newPage();
    p.setFontSize(10);
    const qsizetype later = r.rec->calls.size();
    QVERIFY(p.replay(take));
    const QList<PrintCall> onPage2 = callsFrom(*r.rec, later);
    // The pending page break goes out ahead of the replayed calls, so the comparison skips the
    // first one.
    QCOMPARE(onPage2.front().kind, PrintCall::NewPage);
    QVERIFY(sameCalls(onPage2.mid(1), drawn));
}

void tst_printer::aTakeIsRefusedWhereThePrinterStandsElsewhere()
{
    Rig r;
    Printer &p = *r.printer;
    p.setFontName("Arial");
    p.setFontSize(10);
    // A take that opened the document is no take.
    QVERIFY(p.capture([&] { p.line(0, 0, 10, 10); }).empty());
    // Nor one that turned a page.
    QVERIFY(p.capture([&] {
                 // The document is already open: the capture above drew its line even though its
                 // take came back empty. Only the page break can spoil this one.
                 p.newPage();
                 p.line(0, 0, 10, 10);
             }).empty());
    // Nor one that failed; the error goes on to the caller.
    QVERIFY_THROWS_EXCEPTION(RuntimeError, p.capture([&] { p.setDrawWidth(0); }));

    // A take at the current position is sent again only from the same position.
    p.setCurrentX(1000);
    p.setCurrentY(1000);
    // This print starts wherever the printer stands, so the take is tied to (1000, 1000).
    const PrintTake here = p.capture([&] { p.print("aquí", false); });
    QVERIFY(!here.empty());
    const qsizetype n = r.rec->calls.size();
    p.setCurrentX(2000);
    p.setCurrentY(1000);
    QVERIFY(!p.replay(here));
    p.setCurrentX(1000);
    QVERIFY(p.replay(here));
    // One more call, from the replay that was accepted. A refused replay returns false and sends
    // nothing, leaving the caller to draw afresh.
    QCOMPARE(r.rec->calls.size(), n + 1);

    // One that places everything itself goes anywhere, but not in another colour or font.
    const PrintTake placed = p.capture([&] { p.line(0, 0, 10, 10); });
    p.setForeColor(Qt::red);
    QVERIFY(!p.replay(placed));
    p.setForeColor(Qt::black);
    p.setFontSize(20);
    // Refused although a line uses no font: the state at the start is compared as a whole, not by
    // what the drawing needs.
    QVERIFY(!p.replay(placed));
    // The second extra call is the captured line itself, since capture draws on the device while
    // it records.
    QCOMPARE(r.rec->calls.size(), n + 2);
}

void tst_printer::pictures()
{
    Rig r;
    Printer &p = *r.printer;
    const Picture logo = solidPicture(40, 20);
    p.paintPicture(logo, 100, 200, 3000, 1500);
    p.paintPicture(logo, 0, 4209.975);
    const QList<PrintCall> pics = r.rec->callsOf(PrintCall::Picture);
    QCOMPARE(pics.size(), 2);
    QCOMPARE(pics[0].at, QPointF(100, 200));
    QCOMPARE(pics[0].size, QSizeF(3000, 1500));
    QCOMPARE(pics[0].pictureKey, logo.cacheKey());
    QCOMPARE(pics[1].at, QPointF(0, 4209.975));
    QCOMPARE(pics[1].size, QSizeF(600, 300)); // 15 twips a pixel
    try {
        p.paintPicture(Picture(), 0, 0, 10, 10);
        QFAIL("a missing picture must raise");
    } catch (const RuntimeError &e) {
        QCOMPARE(e.number(), err::InvalidPicture);
    }
}

void tst_printer::killDocDiscardsAndStartsAfresh()
{
    Rig r;
    Printer &p = *r.printer;
    p.print("a");
    p.newPage();
    p.print("b");
    QCOMPARE(p.page(), 2);
    p.killDoc();
    QCOMPARE(p.page(), 1);
    QVERIFY(!p.documentOpen());
    QCOMPARE(r.rec->calls.back().kind, PrintCall::KillDoc);
    r.rec->calls.clear();
    // With no document open there is nothing to discard, so no second KillDoc is sent.
    p.killDoc();
    QVERIFY(r.rec->calls.isEmpty());
    p.print("c");
    QCOMPARE(r.rec->calls.front().kind, PrintCall::BeginDoc);
}

void tst_printer::paperSizes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("orient");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // Millimetres to twips, rounded: 210 / 25.4 * 1440 = 11905.5 gives 11906, and 297 gives 16838.
    // Landscape swaps the two and leaves the paper code alone.
    QTest::newRow("A4") << paper::A4 << orientation::Portrait << 11906 << 16838;
    QTest::newRow("A4 landscape") << paper::A4 << orientation::Landscape << 16838 << 11906;
    QTest::newRow("A3") << paper::A3 << orientation::Portrait << 16838 << 23811;
    QTest::newRow("custom") << paper::User << orientation::Portrait << 12187 << 18878;
}

void tst_printer::paperSizes()
{
    QFETCH(int, code);
    QFETCH(int, orient);
    QFETCH(int, width);
    QFETCH(int, height);
    Rig r;
    Printer &p = *r.printer;
    // A custom size is set by its measures alone; doing so makes the paper code User, as the check
    // of paperSize() below expects. The numbers must match those of the "custom" row.
    if (code == paper::User)
        p.setCustomPaperSize(QSizeF(12187, 18878));
    else
        p.setPaperSize(code);
    p.setOrientation(orient);
    QCOMPARE(p.paperSize(), code);
    QCOMPARE(p.orientation(), orient);
    QCOMPARE(p.width(), width);
    QCOMPARE(p.height(), height);
}

void tst_printer::badPropertyValuesRaise()
{
    Rig r;
    Printer &p = *r.printer;
    // The unary plus turns each lambda into a plain function pointer. Lambdas have distinct types,
    // and the braced list needs a single one.
    for (auto set : {+[](Printer &q) { q.setPaperSize(77); }, +[](Printer &q) { q.setOrientation(3); },
                     +[](Printer &q) { q.setCopies(0); }, +[](Printer &q) { q.setFontSize(0); },
                     +[](Printer &q) { q.setCustomPaperSize(QSizeF(0, 100)); }}) {
        try {
            set(p);
            QFAIL("expected error 380");
        } catch (const RuntimeError &e) {
            QCOMPARE(e.number(), err::InvalidPropertyValue);
        }
    }
    // The refused paper code and custom size left the earlier paper in place.
    QCOMPARE(p.paperSize(), paper::A4);
    p.setCopies(3);
    QCOMPARE(p.copies(), 3);
}

void tst_printer::printableAreaIsTheOrigin()
{
    // Coordinates start at the printable area, which is smaller than the paper.
    Rig r;
    // Left, top, right, bottom. The sides take 340 + 340 = 680 twips off the width, the top and
    // bottom 240 + 480 = 720 off the height. width() still gives the whole sheet.
    r.rec->marginsTwips = QMarginsF(340, 240, 340, 480);
    Printer &p = *r.printer;
    QCOMPARE(p.width(), 11906);
    QVERIFY(qAbs(p.scaleWidth() - (11905.51 - 680)) < 0.01);
    QVERIFY(qAbs(p.scaleHeight() - (16837.8 - 720)) < 0.01);
    p.print("top");
    QCOMPARE(r.rec->callsOf(PrintCall::Text).front().at, QPointF(0, 0));
}

void tst_printer::scriptedSetupChangesOnlyThisPrinter()
{
    Rig r;
    Printer &p = *r.printer;
    ScriptedPrintSetup setup;
    setup.answers.append({true, paper::A3, orientation::Landscape, 2, std::nullopt});
    // A cancelled answer that still names a paper: the A3 checked at the end shows that nothing of
    // it is applied.
    setup.answers.append({false, paper::A4, {}, {}, {}});
    QVERIFY(setup.exec(p));
    QCOMPARE(p.paperSize(), paper::A3);
    QCOMPARE(p.orientation(), orientation::Landscape);
    QCOMPARE(p.copies(), 2);
    try {
        // Where exec returns false on a cancelled dialog, execOrRaise raises an error, so a caller
        // cannot carry on by ignoring the result.
        setup.execOrRaise(p);
        QFAIL("a cancelled dialog raises");
    } catch (const RuntimeError &e) {
        QCOMPARE(e.number(), err::DialogCancelled);
    }
    QCOMPARE(p.paperSize(), paper::A3);
    // A cancelled dialog counts as shown too.
    QCOMPARE(setup.shown, 2);
}

// The test class is declared in this source file, so its moc code has to be included here, after
// the class.
QTEST_MAIN(tst_printer)
#include "tst_printer.moc"
