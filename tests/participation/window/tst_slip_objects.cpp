// A slip box shown on a surface and the same box in the print snapshot set their text up
// alike (no margin, the control's font where a character names none, lines broken at
// words, the frame's width), so the page breaks every line where the screen does.

#include "participation/printing/slip_snapshot.h"
#include "participation/window/slip_objects.h"
#include "support/box_lines.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

using namespace participation;

namespace {

testsupport::BoxLines pageLines(QTextDocument &doc, double width)
{
    doc.setTextWidth(width);
    testsupport::BoxLines out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        doc.documentLayout()->blockBoundingRect(b);
        QList<QPair<int, int>> lines;
        const QTextLayout *tl = b.layout();
        for (int i = 0; tl && i < tl->lineCount(); ++i)
            lines.append({tl->lineAt(i).textStart(), tl->lineAt(i).textLength()});
        out.append(lines);
    }
    return out;
}

} // namespace

class tst_slip_objects : public QObject {
    Q_OBJECT
private slots:
    void screenAndPageBreakAlike_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<float>("widthCm");
        QTest::newRow("validity notice") << designRtf(QStringLiteral("Todo talón roto o enmendado será "
                                                                     "nulo. Caduca a los tres meses."),
                                                      QStringLiteral("Arial"), "fswiss", 8.5)
                                         << 8.519f;
        QTest::newRow("the same, narrower") << designRtf(QStringLiteral("Todo talón roto o enmendado será "
                                                                        "nulo. Caduca a los tres meses."),
                                                         QStringLiteral("Arial"), "fswiss", 8.5)
                                            << 3.1f;
        // No font of its own: the control's, on the page as on the screen.
        QTest::newRow("no font named")
            << QByteArray("{\\rtf1\\ansi\\ansicpg1252 Un texto sin fuente propia que ocupa varias "
                          "lineas de la caja\\par}")
            << 2.2f;
        QTest::newRow("word wider than the box")
            << designRtf(QStringLiteral("NUMERO PREMIADO"), QStringLiteral("Arial"), "fswiss", 16) << 1.9f;
        QTest::newRow("centred paragraphs")
            << QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}"
                          "\\pard\\qc\\f0\\fs24 Primera linea centrada y larga\\par Segunda\\par}")
            << 2.6f;
    }
    void screenAndPageBreakAlike()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(float, widthCm);
        QWidget surface;
        surface.resize(900, 400);
        SlipBox box(0, &surface);
        box.Move(1.0f, 1.0f, widthCm, 0.5f);
        box.setTextRTF(rtf);
        surface.show();
        QVERIFY(QTest::qWaitForWindowExposed(&surface));

        DocumentoPapeleta d;
        d.RichTextBox2[0].marco = box.geometryCm();
        d.RichTextBox2[0].TextRTF = box.TextRTF();
        const SlipSnapshot s = fotoPapeleta(d, PiezasFoto{});
        QTextDocument &page = *s.documentos[0];
        QCOMPARE(page.documentMargin(), box.document()->documentMargin());
        QCOMPARE(page.defaultFont(), box.document()->defaultFont());
        QCOMPARE(page.defaultTextOption().wrapMode(), box.document()->defaultTextOption().wrapMode());
        QCOMPARE(s.boxes[0].wrapWidth, double(box.frameOnWidget().width()));

        const testsupport::BoxLines shown = testsupport::boxLines(box);
        QVERIFY(!shown.isEmpty());
        QCOMPARE(pageLines(page, s.boxes[0].wrapWidth), shown);
    }
};

QTEST_MAIN(tst_slip_objects)
#include "tst_slip_objects.moc"
