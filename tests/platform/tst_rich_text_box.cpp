/*
 * Drives a RichTextBox through its public interface and checks the text, formats, selection,
 * signals, layout and undo steps that come back. Content enters as RTF bytes, as plain text or as
 * simulated keys, and is read back through the Sel properties, TextRTF or a second box that serves
 * as the yardstick. Positions given to the box count a line break as two characters, unlike Qt's
 * own document, so the literal offsets below depend on that. Formats are set on the current
 * selection or caret, which makes the order of selecting, formatting and setting text part of what
 * is checked.
 */
#include "platform/errors.h"
#include "platform/rich_text.h"
#include "support/box_lines.h"
#include "support/test_support.h"

#include <QSignalSpy>
#include <QtTest>

using namespace platform;

namespace {

// Returns the raw bytes of a file in the fixtures' rtf folder, with no decoding, so that a round
// trip can be compared byte for byte.
QByteArray fixtureRtf(const char *name)
{
    return testsupport::readAll(testsupport::fixture(QStringLiteral("rtf/") + name));
}

// The start has to be set first: setSelStart leaves an insertion point at the new place, so a
// length set before it would be lost. Both numbers count a line break as two characters.
void select(RichTextBox &box, int start, int length)
{
    box.setSelStart(start);
    box.setSelLength(length);
}

// How a box on screen is handed its new content.
void replaceContent(RichTextBox &box, const QString &how, const QByteArray &rtf)
{
    // The three names match the rows of the "how" column; another name would leave the box
    // unchanged.
    if (how == "setTextRTF") {
        box.setTextRTF(rtf);
    } else if (how == "setSelRTF") {
        // With the whole text selected, setSelRTF replaces it instead of inserting at the caret.
        // TextLength counts in the same units as select, so breaks are covered too.
        select(box, 0, box.TextLength());
        box.setSelRTF(rtf);
    } else if (how == "setText") {
        // A throwaway box turns the RTF into plain text, since setText carries no formats of its
        // own.
        RichTextBox source;
        source.setTextRTF(rtf);
        select(box, 0, 0); // the text takes the caret's formats
        // The same font, size and alignment are set on whichever box is being filled. What the box
        // held before therefore can't show through, and two boxes filled this way can be compared
        // by their RTF.
        box.setSelFontName(QStringLiteral("Arial"));
        box.setSelFontSize(10);
        box.setSelAlignment(RichTextBox::rtfLeft);
        box.setText(source.Text());
    }
}

} // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data fills the table of
// rows for the slot it is named after. The tests build their own boxes, so no state passes from
// one to the next.
class tst_rich_text_box : public QObject {
    Q_OBJECT
private slots:
    // The rows give file names only; fixtureRtf adds the folder. The mixed file brings several
    // paragraphs, fonts and colours, where the advertiser file holds one word in one format.
    void rtfRoundTripsThroughTheBox_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("advertiser") << "box06.rtf";
        QTest::newRow("legal") << "box01.rtf";
        QTest::newRow("mixed") << "mixed.rtf";
    }
    // What goes in must come out byte for byte, so the box may not normalise or reorder the RTF.
    // Feeding its output to a second box shows that the output is as good a source as the file.
    void rtfRoundTripsThroughTheBox()
    {
        QFETCH(QString, file);
        const QByteArray bytes = fixtureRtf(qPrintable(file));
        RichTextBox box;
        box.setTextRTF(bytes);
        QCOMPARE(box.TextRTF(), bytes);
        // Checked after the load, so reading RTF has to leave the document with this margin and
        // not with Qt's default of 4.
        QCOMPARE(box.document()->documentMargin(), 1.0);
        RichTextBox copy;
        copy.setTextRTF(box.TextRTF());
        QCOMPARE(copy.TextRTF(), bytes);
    }

    // Sets two different formats from code, carries them to another box as RTF and reads them
    // there. The sizes 14.5 and 8.5 are deliberate: RTF stores half points, so they travel as 29
    // and 17 and must not be rounded to whole points.
    void formatsSetInTheBoxSurviveItsRtf()
    {
        RichTextBox box;
        box.setText(QStringLiteral("uno\r\ndos tres"));
        select(box, 0, 3);
        box.setSelFontName(QStringLiteral("Times New Roman"));
        box.setSelFontSize(14.5);
        box.setSelBold(true);
        box.setSelColor(QColor(0, 128, 0));
        box.setSelAlignment(RichTextBox::rtfCenter);
        // "uno" takes 0 to 2 and the break 3 and 4, so "dos" starts at 5 and "tres" at 9. Counting
        // the break as one character would select the wrong letters here.
        select(box, 9, 4);
        box.setSelFontName(QStringLiteral("Arial"));
        box.setSelFontSize(8.5);
        box.setSelItalic(true);
        box.setSelUnderline(true);
        box.setSelAlignment(RichTextBox::rtfRight);

        RichTextBox copy;
        copy.setTextRTF(box.TextRTF());
        QCOMPARE(copy.Text(), QStringLiteral("uno\r\ndos tres"));
        select(copy, 0, 3);
        QCOMPARE(copy.SelFontName(), QStringLiteral("Times New Roman"));
        QCOMPARE(copy.SelFontSize(), 14.5);
        QCOMPARE(copy.SelBold(), true);
        // The attributes that were not set are read as well, so that italic from the second range
        // or bold from the first can't leak into the other.
        QCOMPARE(copy.SelItalic(), false);
        QCOMPARE(copy.SelColor(), QColor(0, 128, 0));
        QCOMPARE(copy.SelAlignment(), RichTextBox::rtfCenter);
        select(copy, 9, 4);
        QCOMPARE(copy.SelFontName(), QStringLiteral("Arial"));
        QCOMPARE(copy.SelFontSize(), 8.5);
        QCOMPARE(copy.SelItalic(), true);
        QCOMPARE(copy.SelUnderline(), true);
        QCOMPARE(copy.SelBold(), false);
        QCOMPARE(copy.SelAlignment(), RichTextBox::rtfRight);
        // Writing the copy gives the same bytes as writing the original, so nothing is gained or
        // lost on the way, including what the getters above don't show.
        QCOMPARE(copy.TextRTF(), box.TextRTF());
    }

    // A getter returns a value only when the whole selection shares it, and std::nullopt when it
    // differs within the selection. The two must stay apart: false means "not bold anywhere",
    // nullopt means "some of each".
    void mixedSelectionIsUndetermined()
    {
        RichTextBox box;
        box.setTextRTF(fixtureRtf("mixed.rtf"));
        select(box, 0, 11); // "Centro rojo": plain and bold, black and red
        QCOMPARE(box.SelBold(), std::nullopt);
        QCOMPARE(box.SelColor(), std::nullopt);
        // The properties that are the same across both words still give their value; one mixed
        // property does not make the others undetermined.
        QCOMPARE(box.SelFontName(), QStringLiteral("Arial"));
        QCOMPARE(box.SelFontSize(), 9.0);
        QCOMPARE(box.SelItalic(), false);
        QCOMPARE(box.SelAlignment(), RichTextBox::rtfCenter);
        // The first line has 23 characters and its break is at 23 and 24. The range 20 to 29 is
        // thus "ado", the break and "Derec", which also mixes underlined with plain text.
        select(box, 20, 10); // over the first break: two fonts, sizes, alignments
        QCOMPARE(box.SelFontName(), std::nullopt);
        QCOMPARE(box.SelFontSize(), std::nullopt);
        QCOMPARE(box.SelUnderline(), std::nullopt);
        QCOMPARE(box.SelAlignment(), std::nullopt);
        // Position 7 is the "r" of "rojo", inside the bold red run.
        select(box, 7, 1); // one character
        QCOMPARE(box.SelBold(), true);
        QCOMPARE(box.SelColor(), QColor(255, 0, 0));
        box.setSelStart(0); // an insertion point reads the format it types with
        QCOMPARE(box.SelBold(), false);
    }

    // Checks the mapping between the box's positions, where a break is CR and LF, and Qt's, where
    // it is one separator. With three breaks in the text, the box's length of 12 corresponds to 9
    // in Qt.
    void positionsCountBreaksAsTwo()
    {
        RichTextBox box;
        box.setText(QStringLiteral("ab\r\ncd\r\n\r\nef"));
        QCOMPARE(box.Text(), QStringLiteral("ab\r\ncd\r\n\r\nef"));
        QCOMPARE(box.TextLength(), 12);
        // The same place in both counts: old with two characters to a break, qt with one.
        struct Case {
            int old, qt;
        };
        // Position 3 lies between the CR and the LF and goes forward to the start of "cd", the
        // same Qt position as 4. Position 8 has passed two breaks, hence 8 - 2 = 6. Position 40 is
        // beyond the end and stops at the end, 9.
        for (const Case c : {Case{0, 0}, Case{2, 2}, Case{3, 3}, Case{4, 3}, Case{6, 5}, Case{8, 6},
                             Case{10, 7}, Case{12, 9}, Case{40, 9}})
            QCOMPARE(box.toQtPosition(c.old), c.qt);
        // The way back has one answer for each Qt position: 3 gives 4, the start of the line, and
        // not the 3 inside the break.
        for (const Case c : {Case{0, 0}, Case{2, 2}, Case{4, 3}, Case{8, 6}, Case{10, 7}, Case{12, 9}})
            QCOMPARE(box.fromQtPosition(c.qt), c.old);
        select(box, 4, 2);
        QCOMPARE(box.SelText(), QStringLiteral("cd"));
        select(box, 2, 2);
        QCOMPARE(box.SelText(), QStringLiteral("\r\n"));
        // Both ends, 3 and 4, map to Qt position 3, so the selection is empty.
        select(box, 3, 1); // the line feed alone selects nothing
        QCOMPARE(box.SelText(), QString());
        // Covers three breaks, so SelLength must be counted back in two-character breaks: 1 + 2 +
        // 2 + 2 + 2 + 1 = 10, while Qt's own selection is 7 long.
        select(box, 1, 10);
        QCOMPARE(box.SelStart(), 1);
        QCOMPARE(box.SelLength(), 10);
        QCOMPARE(box.SelText(), QStringLiteral("b\r\ncd\r\n\r\ne"));
        // A start past the end is moved to the end, but a negative start or length raises
        // RuntimeError and is not clamped.
        box.setSelStart(100);
        QCOMPARE(box.SelStart(), 12);
        QVERIFY_THROWS_EXCEPTION(RuntimeError, box.setSelStart(-1));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, box.setSelLength(-1));
    }

    // The expected positions count the break as two: the first "22" is at 7, "Diciembre" at 13,
    // the break at 22 and 23, "2022" at 27 and the last "22" at 37. A result of -1 means nothing
    // was found.
    void find_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("options");
        QTest::addColumn<int>("found");
        const int w = RichTextBox::rtfWholeWord;
        // "el día 22 de Diciembre\r\nde 2022. Son 22"
        QTest::newRow("first") << "22" << 0 << w << 7;
        // Position 8 is already the second digit of the first "22", so that one is out. The "22"
        // that ends "2022" fails the whole-word rule, which leaves the one at 37.
        QTest::newRow("from a position") << "22" << 8 << w << 37;
        QTest::newRow("not inside a word") << "202" << 0 << w << -1;
        QTest::newRow("part of a word without the option") << "202" << 0 << 0 << 27;
        QTest::newRow("case ignored") << "diciembre" << 0 << w << 13;
        QTest::newRow("case kept") << "diciembre" << 0 << (w | RichTextBox::rtfMatchCase) << -1;
        // The "de" at 10 lies before the start, so the search must cross the break and still
        // answer in the box's count: 24, where Qt's own position would be 23.
        QTest::newRow("after the break") << "de" << 12 << w << 24;
        // The full stop ends a word, so "2022" counts as whole.
        QTest::newRow("before the dot") << "2022" << 0 << w << 27;
        // Unlike setSelStart, Find takes a negative start as the beginning of the text.
        QTest::newRow("negative start") << "el" << -40 << w << 0;
        QTest::newRow("missing") << "23" << 0 << w << -1;
        // An empty search string finds nothing; it does not match at the start position.
        QTest::newRow("empty") << "" << 0 << w << -1;
    }
    void find()
    {
        QFETCH(QString, what);
        QFETCH(int, start);
        QFETCH(int, options);
        QFETCH(int, found);
        RichTextBox box;
        box.setText(QStringLiteral("el día 22 de Diciembre\r\nde 2022. Son 22"));
        // The caret is put at 1, where no row expects a match, so a search that fails can be seen
        // to leave it alone.
        box.setSelStart(1);
        QCOMPARE(box.Find(what, start, -1, options), found);
        if (found >= 0) {
            // A hit becomes the selection, which is what lets setSelText replace it straight
            // after.
            QCOMPARE(box.SelStart(), found);
            QCOMPARE(box.SelLength(), what.size());
        } else {
            QCOMPARE(box.SelStart(), 1);
        }
    }

    // Find selects the match and setSelText replaces the selection, and the new text must take the
    // format of what it replaces.
    void findThenReplaceKeepsTheFormat()
    {
        RichTextBox box;
        box.setTextRTF(fixtureRtf("box03.rtf")); // "Son 6 €" bold
        QCOMPARE(box.Find(QStringLiteral("6"), 0, -1, RichTextBox::rtfWholeWord), 4);
        box.setSelText(QStringLiteral("6.5"));
        QCOMPARE(box.Text(), QStringLiteral("Son 6.5 €"));
        // The text is now 9 characters, two more than before. A single value for the whole range
        // shows that the inserted "6.5" is as bold and as large as its neighbours.
        select(box, 0, 9);
        QCOMPARE(box.SelBold(), true);
        QCOMPARE(box.SelFontSize(), 16.0);
        // With rtfNoHighlight the position is returned but the selection stays as it was, so the
        // length is still the 9 set above and not 1.
        QCOMPARE(box.Find(QStringLiteral("6"), 0, -1, RichTextBox::rtfNoHighlight), 4);
        QCOMPARE(box.SelLength(), 9);
    }

    // Counts the Change signals that come from code. A setter emits one when the content really
    // changes and none when it is given what the box already holds.
    void settingTextFromCode()
    {
        RichTextBox box;
        QSignalSpy change(&box, &RichTextBox::Change);
        box.setSelFontName(QStringLiteral("Arial"));
        box.setSelFontSize(9);
        box.setSelAlignment(RichTextBox::rtfCenter);
        // Formats set on an empty box alter no text and emit nothing, but they are kept for the
        // text that follows.
        QCOMPARE(change.count(), 0);
        box.setText(QStringLiteral("Nombre\rCalle"));
        QCOMPARE(change.count(), 1);
        // The lone CR above was already taken as a line break, so this is the same text spelled
        // differently and brings no signal.
        box.setText(QStringLiteral("Nombre\r\nCalle"));
        QCOMPARE(change.count(), 1); // unchanged
        QCOMPARE(box.Text(), QStringLiteral("Nombre\r\nCalle"));
        // Both paragraphs must have the format set while the box was empty, including the
        // alignment, which belongs to the paragraph and so has to pass to the second one.
        select(box, 0, box.TextLength());
        QCOMPARE(box.SelFontName(), QStringLiteral("Arial"));
        QCOMPARE(box.SelFontSize(), 9.0);
        QCOMPARE(box.SelAlignment(), RichTextBox::rtfCenter);
        // The box's own RTF given back to it is no change either.
        box.setTextRTF(box.TextRTF());
        QCOMPARE(change.count(), 1);
        box.setTextRTF(fixtureRtf("box06.rtf"));
        QCOMPARE(change.count(), 2);
        QCOMPARE(box.Text(), QStringLiteral("Publicidad"));
        box.setSelText(QStringLiteral("x"));
        QCOMPARE(change.count(), 3);
        // Bytes that don't start as RTF are taken as plain text; they neither throw nor empty the
        // box.
        box.setTextRTF("no es rtf");
        QCOMPARE(box.Text(), QStringLiteral("no es rtf"));
    }

    void composedBlockCopiedIntoAnotherBox()
    {
        // A work box composes plain lines in Arial 9, centred; its RTF goes into the
        // slip's box, whose lines are then formatted by positions with two-character
        // line breaks. A second run starts from a box that held another format.
        RichTextBox work;
        // Gives the work box a format that the first run has to replace completely: no Times New
        // Roman or size 16 may remain in the composed lines.
        work.setSelFontName(QStringLiteral("Times New Roman"));
        work.setSelFontSize(16);
        work.setText(QStringLiteral("Publicidad"));
        for (int run = 0; run < 2; ++run) {
            work.setSelFontName(QStringLiteral("Arial"));
            work.setSelFontSize(9);
            // Emptying the box must keep the font just set at the caret. The alignment is then set
            // on the one empty paragraph, and the text put in afterwards takes it on both lines.
            work.setText(QString());
            work.setSelAlignment(RichTextBox::rtfCenter);
            work.setText(QStringLiteral("Loterías Sol\rTel. 912345678"));
            RichTextBox box;
            box.setTextRTF(work.TextRTF());
            QCOMPARE(box.Text(), QStringLiteral("Loterías Sol\r\nTel. 912345678"));
            // "Loterías Sol" is 12 characters, the break is at 12 and 13, and the second line runs
            // from 14 for another 14 characters.
            select(box, 0, 12);
            box.setSelBold(true);
            box.setSelFontName(QStringLiteral("Times New Roman"));
            box.setSelFontSize(12);
            select(box, 14, 14);
            QCOMPARE(box.SelText(), QStringLiteral("Tel. 912345678"));
            box.setSelFontSize(8);
            select(box, 14, 14);
            // Only the size was changed on the second line, so its font comes from the work box,
            // and the bold of the first line must not have reached it.
            QCOMPARE(box.SelFontName(), QStringLiteral("Arial"));
            QCOMPARE(box.SelFontSize(), 8.0);
            QCOMPARE(box.SelBold(), false);
            QCOMPARE(box.SelAlignment(), RichTextBox::rtfCenter);
            select(box, 0, 12);
            QCOMPARE(box.SelFontName(), QStringLiteral("Times New Roman"));
            QCOMPARE(box.SelAlignment(), RichTextBox::rtfCenter);
            // A selection over both paragraphs gives one alignment, since formatting the
            // characters left the paragraphs centred.
            select(box, 0, box.TextLength());
            QCOMPARE(box.SelAlignment(), RichTextBox::rtfCenter);
        }
    }

    // SelChange comes when the selection really moves: setting the start to the 2 it already has
    // is silent, while extending it by setSelLength counts as a change.
    void selectionChangeSignal()
    {
        RichTextBox box;
        box.setText(QStringLiteral("abcdef"));
        QSignalSpy sel(&box, &RichTextBox::SelChange);
        box.setSelStart(2);
        QCOMPARE(sel.count(), 1);
        box.setSelStart(2);
        QCOMPARE(sel.count(), 1);
        box.setSelLength(3);
        QCOMPARE(sel.count(), 2);
        QCOMPARE(box.SelText(), QStringLiteral("cde"));
    }

    // One key gives one Change and one SelChange, since typing also moves the caret. An arrow key
    // moves the caret without touching the text, so only SelChange goes up.
    void typingEmitsChangeAndSelChange()
    {
        RichTextBox box;
        box.setText(QStringLiteral("ab"));
        box.setSelStart(2);
        // The spies are attached after the text and caret are set, so their counts start from zero
        // at the first key.
        QSignalSpy change(&box, &RichTextBox::Change);
        QSignalSpy sel(&box, &RichTextBox::SelChange);
        QTest::keyClicks(&box, QStringLiteral("cd"));
        QCOMPARE(box.Text(), QStringLiteral("abcd"));
        QCOMPARE(change.count(), 2);
        QCOMPARE(sel.count(), 2);
        QTest::keyClick(&box, Qt::Key_Left);
        QCOMPARE(change.count(), 2);
        QCOMPARE(sel.count(), 3);
        QCOMPARE(box.SelStart(), 3);
    }

    // SelRTF yields the selection alone, and setSelRTF puts it in at the caret with its formats.
    void selRtfCopiesFormattedText()
    {
        RichTextBox from;
        from.setTextRTF(fixtureRtf("mixed.rtf"));
        select(from, 7, 4);
        const QByteArray part = from.SelRTF();
        RichTextBox to;
        to.setText(QStringLiteral("[]"));
        select(to, 1, 0);
        to.setSelRTF(part);
        // The piece goes in within the line: no paragraph break may come along with it, or the
        // closing bracket would drop to a second line.
        QCOMPARE(to.Text(), QStringLiteral("[rojo]"));
        select(to, 1, 4);
        QCOMPARE(to.SelBold(), true);
        QCOMPARE(to.SelColor(), QColor(255, 0, 0));
    }

    // GetLineFromChar counts lines from 0 as they are laid out, wrapped ones included, and has to
    // work for a box that was never shown. The narrow width makes the first paragraph wrap.
    void lineOfAPosition()
    {
        RichTextBox box;
        box.setBorderStyle(0);
        box.resize(70, 200); // hidden, as the print run's boxes may be
        box.setTextRTF(fixtureRtf("box05.rtf"));
        // Adds a second, short paragraph, so that the first line after the wrapped paragraph is
        // known to be exactly one further on.
        box.setText(box.Text() + QStringLiteral("\r\nfin"));
        QCOMPARE(box.GetLineFromChar(0), 0);
        const int lastOfFirst = box.GetLineFromChar(box.Text().indexOf(u'\r') - 1);
        QVERIFY(lastOfFirst > 1); // the long paragraph wraps
        // The position of the break itself still belongs to the last line of the paragraph it
        // ends, not to the next line.
        QCOMPARE(box.GetLineFromChar(box.Text().indexOf(u'\r')), lastOfFirst);
        QCOMPARE(box.GetLineFromChar(box.TextLength() - 1), lastOfFirst + 1);
        // A position past the end answers with the last line.
        QCOMPARE(box.GetLineFromChar(10000), lastOfFirst + 1);
    }

    // A box already on screen given a new content lays it out at once, line for line
    // as a box given it before it was shown, and paints it the same.
    void shownBoxLaysOutReplacedContent_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("wraps"); // the first paragraph takes more than one line
        // Three ways of replacing by four pairs of contents make twelve rows. The pairs go from
        // short to long, long to long, one paragraph to several and back, so that a line layout
        // left over from the old content would show.
        for (const char *how : {"setTextRTF", "setSelRTF", "setText"}) {
            QTest::addRow("%s, legal text over advertiser", how) << how << "box06.rtf"
                                                                 << "box01.rtf" << true;
            QTest::addRow("%s, legal text over legal text", how) << how << "box01.rtf"
                                                                 << "box05.rtf" << true;
            QTest::addRow("%s, paragraphs over legal text", how) << how << "box01.rtf"
                                                                 << "mixed.rtf" << false;
            QTest::addRow("%s, short text over paragraphs", how) << how << "mixed.rtf"
                                                                 << "box12.rtf" << false;
        }
    }
    void shownBoxLaysOutReplacedContent()
    {
        QFETCH(QString, how);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, wraps);
        // Both boxes are children of one window and have the same size, side by side without
        // overlapping, so that their line breaks and their pictures can be compared directly.
        QWidget surface;
        surface.resize(360, 260);
        RichTextBox shown(&surface);
        shown.setGeometry(10, 10, 150, 220);
        shown.setTextRTF(fixtureRtf(qPrintable(before)));
        RichTextBox fresh(&surface);
        fresh.setGeometry(190, 10, 150, 220);
        // The yardstick gets the new content before the window is shown, while the other box is
        // still holding the old one.
        replaceContent(fresh, how, fixtureRtf(qPrintable(after)));
        surface.show();
        QVERIFY(QTest::qWaitForWindowExposed(&surface));

        // The replacement must happen after the window is exposed; done earlier, both boxes would
        // take the same path and the comparison would show nothing.
        replaceContent(shown, how, fixtureRtf(qPrintable(after)));
        QCOMPARE(shown.TextRTF(), fresh.TextRTF());
        const auto lines = testsupport::boxLines(shown);
        QCOMPARE(lines, testsupport::boxLines(fresh));
        QVERIFY(testsupport::everyParagraphLaidOut(shown));
        // The list has one entry for each paragraph, holding its lines. This confirms that the
        // wrapping rows really wrap, so two equal but unwrapped layouts can't pass.
        QCOMPARE(lines.first().size() > 1, wraps);
        QCOMPARE(shown.GetLineFromChar(shown.TextLength()), fresh.GetLineFromChar(fresh.TextLength()));
        shown.clearFocus(); // no caret in the picture
        QCOMPARE(shown.grab().toImage(), fresh.grab().toImage());
    }

    // An empty first paragraph given a format from code keeps its line too.
    void emptyShownBoxTakesAFormat()
    {
        // The box is shown empty first, so the format reaches a paragraph that is already laid out
        // and has no characters to carry it.
        RichTextBox box;
        box.resize(150, 60);
        box.setText(QString());
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setSelFontSize(20);
        box.setSelBold(true);
        const auto lines = testsupport::boxLines(box);
        // One paragraph with one line: the format change must not leave the empty paragraph
        // without a line.
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().size(), 1);
        QTest::keyClicks(box.viewport(), QStringLiteral("Uno dos tres cuatro cinco seis siete"));
        // The typed words don't fit in a box 150 wide at size 20, so the line has to wrap as the
        // text grows. The checks below show that the typing took the format set while the box was
        // empty.
        QVERIFY(testsupport::boxLines(box).first().size() > 1);
        select(box, 0, 3);
        QCOMPARE(box.SelBold(), true);
        QCOMPARE(box.SelFontSize(), 20.0);
    }

    void undoTakesBackTheLastEdit()
    {
        RichTextBox box;
        box.setText(QStringLiteral("hola"));
        // Text given by setText is the starting point, not an edit, so there is nothing to take
        // back yet. Text put in by setSelText is one.
        QVERIFY(!box.CanUndo());
        select(box, 4, 0);
        box.setSelText(QStringLiteral(" mundo"));
        QVERIFY(box.CanUndo());
        box.Undo();
        QCOMPARE(box.Text(), QStringLiteral("hola"));
    }

    // Text typed after the caret was moved, or after a replacement from code, is an
    // edit apart from what was typed before, even where the two meet; typing without a
    // move is one edit.
    void anEditEndsWhenTheCaretMoves_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("between");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("afterUndo");
        // What remains when the two texts are separate edits: Undo takes back " Y2" alone. When
        // they are one edit, both go and "Publicidad" is left.
        const QString kept = QStringLiteral("Publicidad Y1");
        QTest::newRow("nothing: one edit") << "typed"
                                           << ""
                                           << "typed"
                                           << "Publicidad";
        QTest::newRow("a click elsewhere and back") << "typed"
                                                    << "click away"
                                                    << "typed" << kept;
        QTest::newRow("a click where the caret is") << "typed"
                                                    << "click in place"
                                                    << "typed" << kept;
        QTest::newRow("the arrow keys away and back") << "typed"
                                                      << "arrows"
                                                      << "typed" << kept;
        QTest::newRow("Home and End") << "typed"
                                      << "home end"
                                      << "typed" << kept;
        QTest::newRow("the caret set from code and back") << "typed"
                                                          << "code"
                                                          << "typed" << kept;
        QTest::newRow("the edit ended") << "typed"
                                        << "endEdit"
                                        << "typed" << kept;
        // Here nothing moves the caret between the two; the change from typing to a replacement
        // from code has to end the edit by itself.
        QTest::newRow("a replacement from code after typing") << "typed"
                                                              << ""
                                                              << "setSelText" << kept;
        QTest::newRow("rich text put in after typing") << "typed"
                                                       << ""
                                                       << "setSelRTF" << kept;
        QTest::newRow("typing after a replacement from code") << "setSelText"
                                                              << ""
                                                              << "typed" << kept;
        QTest::newRow("typing after rich text put in") << "setSelRTF"
                                                       << ""
                                                       << "typed" << kept;
    }
    void anEditEndsWhenTheCaretMoves()
    {
        QFETCH(QString, first);
        QFETCH(QString, between);
        QFETCH(QString, second);
        QFETCH(QString, afterUndo);
        // Puts the text in at the caret in one of the three ways. In the RTF, the space after
        // \fs16 only ends the control word, so the text's own leading space survives. The text is
        // not escaped and must hold no braces or backslashes.
        auto put = [](RichTextBox &box, const QString &how, const QString &text) {
            if (how == "typed")
                QTest::keyClicks(&box, text);
            else if (how == "setSelText")
                box.setSelText(text);
            else
                box.setSelRTF("{\\rtf1\\ansi {\\fonttbl{\\f0 MS Sans Serif;}}\\f0\\fs16 " + text.toLatin1() +
                              "}");
        };
        RichTextBox box;
        box.resize(300, 80);
        box.setText(QStringLiteral("Publicidad"));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setFocus();
        const int end = box.TextLength();
        // Gives the point in the viewport where the caret stands at a position of the box. The
        // position is converted first, because QTextCursor counts in Qt's way.
        auto caretAt = [&](int position) {
            QTextCursor c(box.document());
            c.setPosition(box.toQtPosition(position));
            return box.cursorRect(c).center();
        };
        QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, caretAt(end));
        QCOMPARE(box.SelStart(), end);
        put(box, first, QStringLiteral(" Y1"));
        QCOMPARE(box.Text(), QStringLiteral("Publicidad Y1"));
        // Taken after the first text is in, 13, as the place that the moves below must come back
        // to.
        const int typedEnd = box.TextLength();
        if (between == "click away") {
            QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, caretAt(3));
            QCOMPARE(box.SelStart(), 3);
            QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, caretAt(typedEnd));
        } else if (between == "click in place") {
            QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, caretAt(typedEnd));
        } else if (between == "arrows") {
            // Two steps left and two right end where they began, so only the movement itself can
            // separate the edits.
            QTest::keyClick(&box, Qt::Key_Left);
            QTest::keyClick(&box, Qt::Key_Left);
            QTest::keyClick(&box, Qt::Key_Right);
            QTest::keyClick(&box, Qt::Key_Right);
        } else if (between == "home end") {
            QTest::keyClick(&box, Qt::Key_Home);
            QTest::keyClick(&box, Qt::Key_End);
        } else if (between == "code") {
            box.setSelStart(0);
            box.setSelStart(typedEnd);
        } else if (between == "endEdit") {
            box.endEdit();
        }
        // Whatever the route, the caret is back right behind the first text. The second text
        // therefore touches it, and a merge based on position alone would join the two.
        QCOMPARE(box.SelStart(), typedEnd);
        put(box, second, QStringLiteral(" Y2"));
        QCOMPARE(box.Text(), QStringLiteral("Publicidad Y1 Y2"));
        box.Undo();
        QCOMPARE(box.Text(), afterUndo);
    }

    // An undo ends the edit too: what is typed after it is taken back on its own, and
    // never takes with it what the undo left.
    void typingAfterAnUndoIsANewEdit_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Undo") << false;
        QTest::newRow("the undo key") << true;
    }
    void typingAfterAnUndoIsANewEdit()
    {
        QFETCH(bool, byKey);
        RichTextBox box;
        box.resize(300, 80);
        box.setText(QStringLiteral("Publicidad"));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_End);
        QTest::keyClicks(&box, QStringLiteral(" Y1"));
        // The backspace is an edit of its own, apart from the typing before it, so the undo below
        // brings back just the "1".
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(box.Text(), QStringLiteral("Publicidad Y"));
        if (byKey)
            QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
        else
            box.Undo();
        QCOMPARE(box.Text(), QStringLiteral("Publicidad Y1"));
        // The undo leaves the caret behind the restored character, at the end, so the next keys go
        // in directly after it.
        QCOMPARE(box.SelStart(), box.TextLength());
        QTest::keyClicks(&box, QStringLiteral(" Y3"));
        box.Undo();
        QCOMPARE(box.Text(), QStringLiteral("Publicidad Y1"));
    }

    // Once the history is cleared, nothing done before is taken back, and what is typed
    // after is the one edit Undo takes back.
    void clearedHistoryTakesNothingBack()
    {
        RichTextBox box;
        box.resize(300, 80);
        box.setText(QStringLiteral("Publicidad"));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_End);
        QTest::keyClicks(&box, QStringLiteral(" Y1"));
        // Typing, a character format and a paragraph format are all put in the history, so that
        // clearing it has each kind to forget.
        select(box, 0, 10);
        box.setSelBold(true);
        box.setSelAlignment(RichTextBox::rtfCenter);
        const QByteArray escrito = box.TextRTF();
        box.clearUndo();
        QVERIFY(!box.CanUndo());
        box.Undo();
        // Comparing RTF and not just text catches an undo that took back the bold or the centring.
        // With an empty history, Undo does nothing and does not throw.
        QCOMPARE(box.TextRTF(), escrito);
        select(box, box.TextLength(), 0);
        QTest::keyClicks(&box, QStringLiteral(" Y2"));
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box.TextRTF(), escrito);
        // The key already took back " Y2", the only edit since the clearing; one more Undo must
        // not reach the edits before it.
        box.Undo();
        QCOMPARE(box.TextRTF(), escrito);
    }

    void frameColourAndMouse()
    {
        RichTextBox box;
        QCOMPARE(box.BorderStyle(), 1);
        box.setBorderStyle(0);
        QCOMPARE(box.BorderStyle(), 0);
        QCOMPARE(box.frameWidth(), 0);
        box.setBorderStyle(1);
        QCOMPARE(box.frameWidth(), 1);
        // The border style is 0 or 1, and 2 is refused with RuntimeError instead of being rounded
        // to a valid one.
        QVERIFY_THROWS_EXCEPTION(RuntimeError, box.setBorderStyle(2));
        box.setBackColor(QColor(0xEC, 0xFF, 0xF5));
        QCOMPARE(box.BackColor(), QColor(0xEC, 0xFF, 0xF5));

        box.resize(200, 60);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QSignalSpy down(&box, &RichTextBox::MouseDown);
        QSignalSpy dbl(&box, &RichTextBox::DblClick);
        QTest::mousePress(box.viewport(), Qt::RightButton, Qt::ShiftModifier, QPoint(10, 20));
        QCOMPARE(down.count(), 1);
        // The arguments are button, modifiers, x and y: 2 for the right button and 1 for Shift.
        QCOMPARE(down[0][0].toInt(), 2);
        QCOMPARE(down[0][1].toInt(), 1);
        // The press is given in the viewport, which starts inside the frame, but the signal counts
        // from the box's own corner at 15 units to a pixel: (10 + 1) * 15 = 165 across and (20 +
        // 1) * 15 = 315 down.
        QCOMPARE(down[0][2].toDouble(), (10 + 1) * 15.0); // one pixel of frame
        QCOMPARE(down[0][3].toDouble(), (20 + 1) * 15.0);
        QTest::mouseDClick(box.viewport(), Qt::LeftButton, {}, QPoint(10, 20));
        QCOMPARE(dbl.count(), 1);
    }
};

// The boxes are widgets, so the program needs the full QApplication that this macro creates. The
// moc include follows because the class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(tst_rich_text_box)
#include "tst_rich_text_box.moc"
