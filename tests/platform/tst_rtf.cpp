/*
 * Checks rtf::read and rtf::write against plain QTextDocuments, without a box around them. Bytes
 * are read into a document, whose text and formats are inspected through small helpers, and many
 * tests then write it again and compare the bytes or read the result once more. Fixture files must
 * come back unchanged, while hand-written snippets cover single rules of the syntax, broken input
 * and very large input.
 */
#include "platform/rtf.h"
#include "support/test_support.h"

#include <QDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

using namespace platform;

namespace {

// Paragraphs joined by '\n', as the document holds them.
QString plain(const QTextDocument &doc)
{
    // The separators stand between paragraphs only, so an empty last paragraph shows as a trailing
    // '\n' and a single empty one as an empty string.
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        out << b.text();
    return out.join(u'\n');
}

// Reads the format of the character at pos. QTextCursor reports the format of the character before
// it, so the cursor is moved to pos + 1, which must exist. The const_cast is needed because a
// cursor takes a non-const document; nothing is changed through it.
QTextCharFormat formatAt(const QTextDocument &doc, int pos)
{
    QTextCursor c(const_cast<QTextDocument *>(&doc));
    c.setPosition(pos);
    c.setPosition(pos + 1, QTextCursor::KeepAnchor);
    return c.charFormat();
}

// The first family of the list, or an empty string when the format names none.
QString family(const QTextCharFormat &f)
{
    return f.fontFamilies().toStringList().value(0);
}

// Wraps a body in a header with Arial as font 0, the default, and Times New Roman as font 1. It
// has no colour table and sets no size, and the closing brace is added here, so the body must be
// balanced.
QByteArray rtfOf(const char *body)
{
    return QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1034{\\fonttbl{\\f0\\fswiss Arial;}"
                      "{\\f1\\froman Times New Roman;}}") +
           body + "}";
}

} // namespace

// The _data slots supply the rows for the slots they are named after. Sizes in RTF are half
// points, so \fs32 is expected as 16 points throughout.
class tst_rtf : public QObject {
    Q_OBJECT
private slots:
    void advertiserBoxIsExact()
    {
        const QByteArray want =
            "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1034{\\fonttbl{\\f0\\froman Times New "
            "Roman;}}\r\n\\viewkind4\\uc1\\pard\\f0\\fs32 Publicidad\r\n\\par }\r\n";
        // The file is compared with the literal first, so a changed fixture fails here and is not
        // mistaken for an error in reading or writing.
        QCOMPARE(testsupport::readAll(testsupport::fixture("rtf/box06.rtf")), want);
        QTextDocument doc;
        rtf::read(want, doc);
        QCOMPARE(plain(doc), QStringLiteral("Publicidad"));
        // The closing \par ends the only paragraph and must not open an empty second one.
        QCOMPARE(doc.blockCount(), 1);
        const QTextCharFormat f = formatAt(doc, 0);
        QCOMPARE(family(f), QStringLiteral("Times New Roman"));
        QCOMPARE(f.fontPointSize(), 16.0);
        QCOMPARE(rtf::write(doc), want);
    }

    void fixturesRoundTrip_data()
    {
        QTest::addColumn<QString>("path");
        const QDir dir(testsupport::fixture("rtf"));
        const QStringList files = dir.entryList({"*.rtf"}, QDir::Files, QDir::Name);
        // Without a lower limit, a wrong or emptied folder would give no rows and the round trip
        // would go untested.
        QVERIFY(files.size() >= 15);
        for (const QString &f : files)
            QTest::newRow(qPrintable(f)) << dir.filePath(f);
    }
    // wasRtf shows that the file went through the RTF path and was not taken as plain text; then
    // the writer must reproduce it byte for byte.
    void fixturesRoundTrip()
    {
        QFETCH(QString, path);
        const QByteArray bytes = testsupport::readAll(path);
        QTextDocument doc;
        QVERIFY(rtf::read(bytes, doc).wasRtf);
        QCOMPARE(rtf::write(doc), bytes);
    }

    // The rows hold the text, font and size that the files must give, including half sizes such as
    // 8.5, which is \fs17.
    void designTexts_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("font");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        const QString tnr = QStringLiteral("Times New Roman"), arial = QStringLiteral("Arial");
        QTest::newRow("number") << "box00.rtf"
                                << "40532" << tnr << 48.0 << false << true;
        QTest::newRow("legal") << "box01.rtf"
                               << QStringLiteral(
                                      "         El portador de la presente participación interesa la "
                                      "cantidad de 5.4 euros en el número arriba indicado, "
                                      "correspondiente al sorteo de la Lotería Nacional, que se "
                                      "celebrará en Madrid el día 22 de Diciembre de 2003.")
                               << arial << 10.0 << false << false;
        QTest::newRow("donation") << "box02.rtf" << QStringLiteral("Donativo 0.6 €") << arial << 12.0 << false
                                  << false;
        QTest::newRow("price") << "box03.rtf" << QStringLiteral("Son 6 €") << arial << 16.0 << true << false;
        QTest::newRow("notice") << "box05.rtf"
                                << QStringLiteral(
                                       "Todo talón roto o enmendado será nulo. Caduca a los tres meses.")
                                << arial << 8.5 << false << false;
        QTest::newRow("stub price") << "box07.rtf" << QStringLiteral("Son 6 €") << arial << 14.5 << true
                                    << false;
        QTest::newRow("placeholder") << "box08.rtf" << QStringLiteral("Nº xxxxxxxx") << tnr << 12.0 << false
                                     << true;
        QTest::newRow("authorisation")
            << "box13.rtf" << QStringLiteral("Autorización:") << arial << 8.5 << false << false;
    }
    void designTexts()
    {
        QFETCH(QString, file);
        QFETCH(QString, text);
        QFETCH(QString, font);
        QFETCH(double, size);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QTextDocument doc;
        rtf::read(testsupport::readAll(testsupport::fixture("rtf/" + file)), doc);
        QCOMPARE(plain(doc), text);
        // The format is taken from the last character, so it has to hold to the end of the text.
        // The expected text must not be empty, or the position would be -1.
        const QTextCharFormat f = formatAt(doc, static_cast<int>(text.size()) - 1);
        QCOMPARE(family(f), font);
        QCOMPARE(f.fontPointSize(), size);
        QCOMPARE(f.fontWeight() > QFont::Medium, bold);
        QCOMPARE(f.fontItalic(), italic);
        // The mask removes the vertical bits of the alignment, which are of no interest here.
        QCOMPARE(doc.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    }

    void mixedFormats()
    {
        QTextDocument doc;
        rtf::read(testsupport::readAll(testsupport::fixture("rtf/mixed.rtf")), doc);
        // Five paragraphs, the fourth of them empty. It has to survive as a paragraph of its own.
        QCOMPARE(plain(doc), QStringLiteral("Centro rojo y subrayado\nDerecha Ω {llaves} \\\nTab\tfin í\n\n"
                                            "tachado normal"));
        const QTextBlock b0 = doc.begin();
        QCOMPARE(b0.blockFormat().alignment(), Qt::AlignHCenter);
        QCOMPARE(b0.next().blockFormat().alignment(), Qt::AlignRight);
        QCOMPARE(b0.next().next().blockFormat().alignment(), Qt::AlignLeft);
        QCOMPARE(doc.lastBlock().blockFormat().alignment(), Qt::AlignJustify);
        // Offsets here count a break as one character. On the first line, 7 is the start of
        // "rojo", 12 is the "y" and 15 lies within "subrayado".
        const QTextCharFormat red = formatAt(doc, 7);
        QCOMPARE(red.foreground().color(), QColor(255, 0, 0));
        QVERIFY(red.fontWeight() > QFont::Medium);
        QCOMPARE(family(red), QStringLiteral("Arial"));
        QCOMPARE(red.fontPointSize(), 9.0);
        const QTextCharFormat after = formatAt(doc, 12);
        // After the coloured word the foreground must be unset, not black, so that the text goes
        // back to the default colour.
        QVERIFY(!after.hasProperty(QTextFormat::ForegroundBrush));
        QVERIFY(after.fontWeight() <= QFont::Medium);
        QVERIFY(formatAt(doc, 15).fontUnderline());
        const int right = b0.next().position();
        QVERIFY(formatAt(doc, right).fontItalic());
        QCOMPARE(family(formatAt(doc, right)), QStringLiteral("Times New Roman"));
        QCOMPARE(formatAt(doc, b0.next().next().position()).foreground().color(), QColor(0, 0, 128));
        QVERIFY(formatAt(doc, doc.lastBlock().position()).fontStrikeOut());
    }

    void reading_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::newRow("hex escapes in 1252")
            << rtfOf("\\pard\\f0 a\\'f1o \\'80\\'93x\\'94\\par") << "año €“x”";
        QTest::newRow("unicode with fallback")
            << rtfOf("\\uc1 \\u937?\\u-4064?z") << QStringLiteral("Ω\uF020z");
        // A hex escape counts as one fallback character, so two of them are skipped, not eight
        // bytes.
        QTest::newRow("fallback of two") << rtfOf("\\uc2 \\u937\\'3f\\'3fz") << "Ωz";
        QTest::newRow("fallback none") << rtfOf("\\uc0 \\u937 z") << "Ωz";
        // Three fallback characters are announced but the group closes after one. The skipping
        // must end there, or it would swallow the "z".
        QTest::newRow("fallback stops at group") << rtfOf("\\uc3 {\\u937?}z") << "Ωz";
        QTest::newRow("starred destination") << rtfOf("a{\\*\\generator Msftedit 5.41;}b") << "ab";
        // The space that ends a control word belongs to it and is not text, even when the word is
        // unknown.
        QTest::newRow("unknown word and its space") << rtfOf("a\\foo12 b\\bar c") << "abc";
        QTest::newRow("skipped destinations")
            << rtfOf("{\\info{\\title x}}{\\stylesheet{\\s0 Normal;}}t") << "t";
        // The three bytes after \bin3 and its space are raw data, so their braces don't count. The
        // "}" after the "x" is the one that closes the picture.
        QTest::newRow("picture with binary") << rtfOf("{\\pict\\bin3 }}{x}y") << "y";
        // The instruction is a starred destination and is dropped, while the result group is
        // ordinary text.
        QTest::newRow("field result kept")
            << rtfOf("{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt enlace}}") << "enlace";
        QTest::newRow("symbols") << rtfOf("\\{\\}\\\\\\~\\-x") << "{}\\\u00A0x";
        // \line breaks the line inside the paragraph, as U+2028, and doesn't start a new one.
        QTest::newRow("line and tab") << rtfOf("a\\line b\\tab c") << "a\u2028b\tc";
        QTest::newRow("final par is the end mark") << rtfOf("a\\par b\\par ") << "a\nb";
        QTest::newRow("empty paragraphs kept") << rtfOf("a\\par\\par b") << "a\n\nb";
        QTest::newRow("raw line breaks ignored") << rtfOf("a\r\nb\nc") << "abc";
        QTest::newRow("escaped newline is par") << rtfOf("a\\\nb") << "a\nb";
        QTest::newRow("text after the document") << rtfOf("a") + "trailing"
                                                 << "a";
        // Without an RTF header the bytes are read as text in 1252: CR LF makes one break and 0xF3
        // is "ó".
        QTest::newRow("not rtf") << QByteArray("hola\r\nadi\xf3s") << QStringLiteral("hola\nadiós");
    }
    void reading()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QTextDocument doc;
        rtf::read(rtf, doc);
        QCOMPARE(plain(doc), text);
    }

    void laterRichEditOutput()
    {
        // Later versions of the control write a generator group, \lang, \fcharset and
        // "\par" before the closing brace, sometimes followed by a NUL.
        const QByteArray in(
            "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1034{\\fonttbl{\\f0\\fswiss\\fcharset0 "
            "Arial;}}\r\n{\\colortbl ;\\red0\\green0\\blue255;}\r\n{\\*\\generator Msftedit "
            "5.41.15.1507;}\\viewkind4\\uc1\\pard\\qc\\cf1\\lang1034\\b\\f0\\fs20 Texto\\par\r\n}\r\n");
        QTextDocument doc;
        rtf::read(in + QByteArray(1, '\0'), doc);
        QCOMPARE(plain(doc), QStringLiteral("Texto"));
        QCOMPARE(doc.begin().blockFormat().alignment(), Qt::AlignHCenter);
        QVERIFY(formatAt(doc, 0).fontWeight() > QFont::Medium);
        QCOMPARE(formatAt(doc, 0).foreground().color(), QColor(0, 0, 255));
        // The font's \fcharset is kept, while the generator group and \lang are not written back.
        // The layout is the writer's own, with the last \par on a line of its own.
        QCOMPARE(rtf::write(doc),
                 QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1034{\\fonttbl{\\f0\\fswiss"
                            "\\fcharset0 Arial;}}\r\n{\\colortbl ;\\red0\\green0\\blue255;}\r\n"
                            "\\viewkind4\\uc1\\pard\\qc\\cf1\\b\\f0\\fs20 Texto\r\n\\par }\r\n"));
    }

    // Closing a group brings back the font, size and attributes from before it. The \b outside a
    // group instead stays on until \plain clears it.
    void groupsRestoreFormat()
    {
        QTextDocument doc;
        rtf::read(rtfOf("\\f0\\fs20 a{\\b\\i\\f1\\fs40\\ul b}c\\b d\\plain e"), doc);
        QCOMPARE(plain(doc), QStringLiteral("abcde"));
        // The text is "abcde", so the letters b to e are at positions 1 to 4.
        const QTextCharFormat b = formatAt(doc, 1), c = formatAt(doc, 2), d = formatAt(doc, 3),
                              e = formatAt(doc, 4);
        QVERIFY(b.fontWeight() > QFont::Medium && b.fontItalic() && b.fontUnderline());
        QCOMPARE(b.fontPointSize(), 20.0);
        QCOMPARE(family(b), QStringLiteral("Times New Roman"));
        QVERIFY(c.fontWeight() <= QFont::Medium && !c.fontItalic() && !c.fontUnderline());
        QCOMPARE(c.fontPointSize(), 10.0);
        QCOMPARE(family(c), QStringLiteral("Arial"));
        QVERIFY(d.fontWeight() > QFont::Medium);
        QVERIFY(e.fontWeight() <= QFont::Medium);
        QCOMPARE(e.fontPointSize(), 12.0); // \plain: the default size
    }

    void writerEscapesAndBreaks()
    {
        QTextDocument doc;
        QTextCursor c(&doc);
        QTextCharFormat f;
        f.setFontFamilies({"Arial"});
        f.setFontPointSize(10);
        // The long run of "x" offers no place to break the line. The last two characters are not
        // in 1252, and the emoji needs two UTF-16 units: 0xD83D - 65536 = -10179 and 0xDE00 -
        // 65536 = -8704.
        c.insertText(QStringLiteral("{a}\\b ñ €") + QString(400, u'x') + QStringLiteral(" ẞ 😀"), f);
        c.insertBlock();
        c.insertText(QStringLiteral("segunda"), f);
        const QByteArray out = rtf::write(doc);
        QVERIFY(out.contains("\\{a\\}\\\\b \\'f1 \\'80"));
        QVERIFY(out.contains(" \\u7838? \\u-10179?\\u-8704?"));
        // Every line break stands before a backslash or a brace, or ends the text.
        for (qsizetype i = out.indexOf("\r\n"); i >= 0; i = out.indexOf("\r\n", i + 2))
            QVERIFY2(i + 2 == out.size() || out[i + 2] == '\\' || out[i + 2] == '{' || out[i + 2] == '}',
                     out.mid(i, 10).constData());
        // A space at the start of a line could be taken either as text or as the end of a control
        // word, so the writer must not put one there.
        QVERIFY(!out.contains('\n' + QByteArray(" ")));
        // Joined back with nothing between the lines it means the same.
        QByteArray joined = out;
        joined.replace("\r\n", "");
        QTextDocument back;
        rtf::read(joined, back);
        QCOMPARE(plain(back), plain(doc));
        // Reading the joined form and writing it again restores the same line breaks, so they
        // depend on the content alone.
        QCOMPARE(rtf::write(back), out);
    }

    void writerRange()
    {
        QTextDocument doc;
        rtf::read(testsupport::readAll(testsupport::fixture("rtf/box06.rtf")), doc);
        // The range is a start and an end that is not included: 2 to 5 of "Publicidad" is "bli". A
        // part ends without \par, which the reader reports as no trailing paragraph, whereas the
        // whole document has one.
        const QByteArray part = rtf::write(doc, 2, 5);
        QVERIFY(part.endsWith("\\fs32 bli}\r\n"));
        QTextDocument back;
        const rtf::ReadResult r = rtf::read(part, back);
        QVERIFY(!r.trailingParagraph);
        QCOMPARE(plain(back), QStringLiteral("bli"));
        QVERIFY(rtf::read(rtf::write(doc), back).trailingParagraph);
    }

    void emptyDocumentKeepsItsFormat()
    {
        QTextDocument doc;
        QTextCursor c(&doc);
        QTextCharFormat f;
        f.setFontFamilies({"Arial"});
        f.setFontPointSize(9);
        // An empty paragraph has no characters, so its font can only be held in the block's
        // character format. The writer has to take it from there, with 9 points as \fs18.
        c.setBlockCharFormat(f);
        const QByteArray out = rtf::write(doc);
        QVERIFY(out.contains("\\pard\\f0\\fs18\r\n\\par }"));
        QTextDocument back;
        rtf::read(out, back);
        QCOMPARE(plain(back), QString());
        QCOMPARE(back.begin().charFormat().fontPointSize(), 9.0);
        QCOMPARE(rtf::write(back), out);
    }

    void malformed_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("kept");
        QTest::newRow("unclosed groups") << QByteArray("{\\rtf1 Hola {\\b mundo") << "Hola mundo";
        QTest::newRow("extra closing") << QByteArray("{\\rtf1 a}}}}b") << "a";
        QTest::newRow("cut control word") << QByteArray("{\\rtf1 abc\\fs") << "abc";
        QTest::newRow("cut hex") << QByteArray("{\\rtf1 abc\\'f") << "abc";
        QTest::newRow("lone backslash") << QByteArray("{\\rtf1 abc\\") << "abc";
        // The numbers go far beyond the range of an int. They must neither overflow into odd
        // formats nor, as with the last \bin, make the reader run past the end.
        QTest::newRow("huge numbers")
            << QByteArray("{\\rtf1\\fs99999999999999999999 a\\f-99999999999 b\\cf4294967296 "
                          "c\\u99999999 d\\uc999999999 e\\bin99999999999")
            << "abce"; // 'd' is the fallback of the \\u
        QTest::newRow("huge negative unicode") << QByteArray("{\\rtf1 a\\u-99999 bc}") << "ac";
        // The "b" lies deeper than the reader follows and is dropped, but the braces are still
        // counted, so the "c" back in the outer group is kept.
        QTest::newRow("deep nesting")
            << QByteArray("{\\rtf1 a") + QByteArray(100000, '{') + "b" + QByteArray(100000, '}') + "c}"
            << "ac";
        // Half a surrogate pair can't stand as a character, so U+FFFD takes its place and its
        // fallback is still skipped.
        QTest::newRow("lone surrogate") << QByteArray("{\\rtf1 a\\u-10179?b}") << QStringLiteral("a\uFFFDb");
        // The length is given because the literal holds a NUL, at which the bytes would otherwise
        // end.
        QTest::newRow("nul and controls") << QByteArray("{\\rtf1 a\0\x01\x1f b}", 14) << "a b";
        // The first two are U+FDD0 and U+FDD1, which QTextDocument uses itself to mark frames,
        // followed by the object replacement character and the paragraph separator. As text they
        // would upset the document's structure, so they are dropped.
        QTest::newRow("frame markers") << QByteArray("{\\rtf1 a\\u-560?\\u-559?\\u65532?\\u8233?b}") << "ab";
        // 0x89 is the per mille sign in 1252. CR LF, LF and CR give the three breaks, and the
        // other control bytes are dropped.
        QTest::newRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "\u2030PNG\n\n\nIHDR";
        // The star applies to the outermost group, whose destination is then unknown, so the whole
        // content is skipped.
        QTest::newRow("star at top") << QByteArray("{\\rtf1\\* a}") << "";
        QTest::newRow("font table without end") << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fnil Ar") << "";
    }
    void malformed()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, kept);
        QTextDocument doc;
        rtf::read(rtf, doc);
        QCOMPARE(plain(doc), kept);
        // Whatever was kept must be written as RTF that reads back to the same text, so damage in
        // the input doesn't pass on to the output.
        const QByteArray out = rtf::write(doc);
        QTextDocument back;
        rtf::read(out, back);
        QCOMPARE(plain(back), kept);
    }

    // Found by fuzzing with inputs of megabytes: a file of line ends or of \\par made a
    // paragraph of each and took gigabytes, and a paragraph of many runs of text took
    // minutes. The paragraphs stop at a number no box comes near, and everything after
    // them is still read.
    void hugeDocuments_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("last");
        QTest::newRow("plain line ends") << QByteArray(1 << 20, '\r') + "end"
                                         << "end";
        // The first two rows differ in what reaches the end: once no more paragraphs are made, the
        // text of the remaining lines runs together in the last one, hence "xxend".
        QTest::newRow("plain lines") << QByteArray("x\r\n").repeated(300000) + "end"
                                     << "xxend";
        QTest::newRow("rtf pars") << "{\\rtf1 " + QByteArray("\\par ").repeated(300000) + "end}"
                                  << "end";
        // One paragraph of 600000 short runs, alternately bold and plain, which is the case where
        // time and not the number of paragraphs matters.
        QTest::newRow("rtf runs") << "{\\rtf1 " + QByteArray("\\b x\\b0 y").repeated(300000) + "end}"
                                  << "xyend";
    }
    void hugeDocuments()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, last);
        QTextDocument doc;
        rtf::read(bytes, doc);
        // The limit on paragraphs holds for plain text and RTF alike, and the check on the last
        // one shows that reading went on to the end of the input.
        QVERIFY(doc.blockCount() <= 20000);
        QVERIFY(doc.lastBlock().text().endsWith(last));
    }
};

// No widget or window is used here, so a QCoreApplication is enough and the test needs no display.
QTEST_GUILESS_MAIN(tst_rtf)
#include "tst_rtf.moc"
