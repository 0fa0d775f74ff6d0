/*
 * Checks that PONTEXTO replaces the whole text of a rich text box yet keeps its paragraph
 * alignment and character format. Each test fills a fresh box, formats it through the selection,
 * makes the call and reads the result back. The Sel properties act on the current selection, so
 * start and length have to be set before the format they are meant to reach.
 */
#include "participation/window/PONTEXTO.h"
#include "platform/rich_text.h"

#include <QtTest>

using platform::RichTextBox;

class tst_PONTEXTO : public QObject {
    Q_OBJECT
private slots:
    void keepsTheAlignment_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QString>("texto");
        QTest::newRow("centred number") << "40532" << int(RichTextBox::rtfCenter) << "71234";
        // With no characters left, the alignment has to survive on the empty paragraph itself.
        QTest::newRow("right, emptied") << "Depositario:" << int(RichTextBox::rtfRight) << "";
        QTest::newRow("left, two lines")
            << QStringLiteral("Nº xxxx") << int(RichTextBox::rtfLeft) << QStringLiteral("Nº xxxxx\r\notra");
    }
    void keepsTheAlignment()
    {
        QFETCH(QString, before);
        QFETCH(int, alignment);
        QFETCH(QString, texto);
        RichTextBox caja;
        caja.setText(before);
        caja.setSelStart(0);
        caja.setSelLength(caja.TextLength());
        caja.setSelAlignment(alignment);
        participation::PONTEXTO(texto, caja);
        QCOMPARE(caja.Text(), texto);
        QCOMPARE(caja.SelAlignment(), alignment);
    }

    void insertionPointTakesItsParagraph()
    {
        RichTextBox caja;
        caja.setText(QStringLiteral("uno\r\ndos"));
        // Line breaks count as two characters, so in "uno\r\ndos" position 5 is the "d". With no
        // length selected, only the second paragraph turns right, and its alignment is the one
        // expected afterwards.
        caja.setSelStart(5);
        caja.setSelAlignment(RichTextBox::rtfRight);
        participation::PONTEXTO(QStringLiteral("tres"), caja);
        QCOMPARE(caja.Text(), QStringLiteral("tres"));
        QCOMPARE(caja.SelAlignment(), RichTextBox::rtfRight);
    }

    void mixedAlignmentsStillReplaceTheText()
    {
        RichTextBox caja;
        caja.setText(QStringLiteral("uno\r\ndos"));
        caja.setSelStart(0);
        caja.setSelAlignment(RichTextBox::rtfCenter);
        caja.setSelStart(5);
        caja.setSelAlignment(RichTextBox::rtfRight);
        caja.setSelStart(0);
        caja.setSelLength(caja.TextLength());
        // An empty optional proves the selection really spans two alignments before the call.
        QCOMPARE(caja.SelAlignment(), std::nullopt);
        participation::PONTEXTO(QStringLiteral("nuevo"), caja);
        QCOMPARE(caja.Text(), QStringLiteral("nuevo"));
        // The first paragraph's alignment is the one expected to win.
        QCOMPARE(caja.SelAlignment(), RichTextBox::rtfCenter);
    }

    void keepsTheCharacterFormat()
    {
        RichTextBox caja;
        caja.setText(QStringLiteral("Son 6 €"));
        caja.setSelStart(0);
        caja.setSelLength(caja.TextLength());
        caja.setSelFontName(QStringLiteral("Arial"));
        caja.setSelFontSize(16);
        caja.setSelBold(true);
        participation::PONTEXTO(QStringLiteral("Son 7 €"), caja);
        caja.setSelStart(0);
        caja.setSelLength(caja.TextLength());
        QCOMPARE(caja.SelFontName(), QStringLiteral("Arial"));
        QCOMPARE(caja.SelFontSize(), 16.0);
        QCOMPARE(caja.SelBold(), true);
    }
};

QTEST_MAIN(tst_PONTEXTO)
#include "tst_PONTEXTO.moc"
