// A slip box shown on a surface and the same box in the print snapshot set their text up
// alike (no margin, the control's font where a character names none, lines broken at
// words, the frame's width), so the page breaks every line where the screen does; and
// each line shows across where the recording printer prints it, a centred or
// right-aligned line wider than its box too. Lines a box runs over another box's frame
// show there on that box's ground, whichever lies in front.

#include "participation/printing/slip_snapshot.h"
#include "participation/window/slip_objects.h"
#include "platform/printer.h"
#include "support/box_lines.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>
#include <algorithm>

using namespace participation;

namespace {

testsupport::BoxLines pageLines(QTextDocument &doc, double width)
{
    doc.setTextWidth(width);
    return testsupport::boxLines(doc);
}

// A slip box shown on a surface with `rtf` in its frame, and the snapshot of a slip
// document holding that box as box 0.
struct ShownBox {
    ShownBox(const QByteArray &rtf, float left, float widthCm, float heightCm) : box(0, &surface)
    {
        surface.resize(900, 400);
        box.Move(left, 1.0f, widthCm, heightCm);
        box.setTextRTF(rtf);
        surface.show();
    }
    bool exposed() { return QTest::qWaitForWindowExposed(&surface); }
    SlipSnapshot snapshot() const
    {
        DocumentoPapeleta d;
        d.RichTextBox2[0].marco = box.geometryCm();
        d.RichTextBox2[0].TextRTF = box.TextRTF();
        return fotoPapeleta(d, SnapshotParts{});
    }

    QWidget surface;
    SlipBox box;
};

// A paragraph aligned as `alignment` ("\\qc", "\\qr" or none), in Arial of `halfPoints`.
QByteArray aligned(const char *alignment, const QString &text, int halfPoints)
{
    return QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard") + alignment +
           "\\f0\\fs" + QByteArray::number(halfPoints) + ' ' + text.toLatin1() + "\\par }";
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
        ShownBox shownBox(rtf, 1.0f, widthCm, 0.5f);
        QVERIFY(shownBox.exposed());
        SlipBox &box = shownBox.box;
        const SlipSnapshot s = shownBox.snapshot();
        QTextDocument &page = *s.documentos[0];
        QCOMPARE(page.documentMargin(), box.document()->documentMargin());
        QCOMPARE(page.defaultFont(), box.document()->defaultFont());
        QCOMPARE(page.defaultTextOption().wrapMode(), box.document()->defaultTextOption().wrapMode());
        QCOMPARE(s.boxes[0].wrapWidth, double(box.frameOnWidget().width()));

        const testsupport::BoxLines shown = testsupport::boxLines(box);
        QVERIFY(!shown.isEmpty());
        QCOMPARE(pageLines(page, s.boxes[0].wrapWidth), shown);
    }

    void linesShowWhereTheyPrint_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<float>("widthCm");
        QTest::newRow("centred word wider than the box") << aligned("\\qc", "PREMIADOS", 32) << 1.5f;
        QTest::newRow("right-aligned word wider than the box") << aligned("\\qr", "PREMIADOS", 32) << 1.5f;
        QTest::newRow("centred word inside the box") << aligned("\\qc", "NUMERO", 32) << 4.0f;
        QTest::newRow("right-aligned word inside the box") << aligned("\\qr", "NUMERO", 32) << 4.0f;
        // The first line ends in the blank it broke at, which the page counts.
        QTest::newRow("centred, wrapped at a blank") << aligned("\\qc", "NUMERO PREMIADO", 32) << 2.46f;
        QTest::newRow("right-aligned, wrapped at a blank") << aligned("\\qr", "NUMERO PREMIADO", 32) << 2.46f;
        QTest::newRow("left, wider than the box") << aligned("", "PREMIADOS", 32) << 1.5f;
    }
    void linesShowWhereTheyPrint()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(float, widthCm);
        ShownBox shownBox(rtf, 5.0f, widthCm, 0.7f);
        QVERIFY(shownBox.exposed());
        SlipBox &box = shownBox.box;
        QWidget &surface = shownBox.surface;
        const SlipSnapshot s = shownBox.snapshot();
        SlipTextInput input;
        input.boxes[0] = s.boxes[0];
        input.shape3Width = 20000;
        input.shape3Height = 20000;
        auto backend = std::make_unique<platform::RecordingBackend>(1200);
        platform::Printer printer(std::move(backend));
        const SlipText printed = ImprimeTextos(input, printer);

        // The first character of each printed line, line by line (a new line, a new top).
        QList<std::int32_t> printedLefts;
        std::int32_t lastY = -1;
        for (const Glifo &g : printed.glifos)
            if (printedLefts.isEmpty() || g.Y != lastY) {
                printedLefts.append(g.X);
                lastY = g.Y;
            }
        QList<double> shownLefts; // twips from the surface's left edge
        QTextDocument &doc = *box.document();
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            const QTextLayout *tl = b.layout();
            for (int i = 0; tl && i < tl->lineCount(); ++i) {
                const QTextLine l = tl->lineAt(i);
                const QPointF onSurface = box.viewport()->mapTo(
                    &surface, QPointF(tl->position().x() + l.cursorToX(l.textStart()), 0));
                shownLefts.append(onSurface.x() * 15);
                // ... and the user sees the whole line.
                const QRect r = l.naturalTextRect().translated(tl->position()).toAlignedRect();
                QVERIFY2(QRegion(r).subtracted(box.visibleRegion()).isEmpty(),
                         qPrintable(QString::number(i)));
            }
        }
        QCOMPARE(shownLefts.size(), printedLefts.size());
        // Within what the screen's and the printer's widths of the same text differ by.
        for (qsizetype i = 0; i < shownLefts.size(); ++i)
            QVERIFY2(qAbs(shownLefts[i] - printedLefts[i]) <= 45,
                     qPrintable(QStringLiteral("line %1: shown at %2 twips, printed at %3")
                                    .arg(i)
                                    .arg(shownLefts[i])
                                    .arg(printedLefts[i])));
        // The frame stays where the design has it, whatever the text does past it.
        QCOMPARE(box.frameOnSurface(), screenRect(box.geometryCm()));
    }

    // On a blue surface, the lines a box runs over the frame of a box in front of it show
    // there, on that box's ground: the frame never shows the surface, behind the first
    // box, without it (hidden) or behind it (brought to the front).
    void linesShowOnTheGroundInFront()
    {
        QWidget surface;
        surface.resize(500, 200);
        QPalette blue = surface.palette();
        blue.setColor(QPalette::Window, QColor(0, 0, 255));
        surface.setPalette(blue);
        surface.setAutoFillBackground(true);
        SlipBox upper(0, &surface), lower(1, &surface);
        upper.Move(1.0f, 1.0f, 6.0f, 0.45f);
        upper.setTextRTF("{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 Arriba\\par linea2\\par "
                         "linea3\\par linea4\\par}");
        lower.Move(1.5f, 1.5f, 6.0f, 1.2f);
        lower.setTextRTF(aligned("\\qr", "Abajo", 20));
        surface.show();
        QVERIFY(QTest::qWaitForWindowExposed(&surface));
        const QRect frame = lower.frameOnSurface();
        QVERIFY(upper.geometry().bottom() > frame.top() + 20);

        // In the lower frame: pixels showing the surface, and pixels the upper box inks
        // (a grab of it alone, black on blue) that show light.
        const auto look = [&] {
            const QImage shown = surface.grab().toImage();
            const QImage ink = upper.grab().toImage();
            const auto black = [](QRgb p) { return std::max({qRed(p), qGreen(p), qBlue(p)}) < 80; };
            QPair<int, int> seen{0, 0};
            for (int y = frame.top(); y <= frame.bottom(); ++y)
                for (int x = frame.left(); x <= frame.right(); ++x) {
                    const QRgb p = shown.pixel(x, y);
                    seen.first += qBlue(p) - qRed(p) > 60;
                    const QPoint onUpper = QPoint(x, y) - upper.pos();
                    if (upper.isVisible() && ink.rect().contains(onUpper) && black(ink.pixel(onUpper)))
                        seen.second += qGray(p) > 96;
                }
            return seen;
        };
        const QPair<int, int> none{0, 0};
        QCOMPARE(look(), none);
        upper.setVisible(false);
        QCoreApplication::processEvents();
        QCOMPARE(look(), none);
        upper.setVisible(true);
        upper.raise();
        QCoreApplication::processEvents();
        QCOMPARE(look(), none);
    }

    // On a background picture, a box whose lines run below its frame and only partly
    // over the frame of a box in front: that box's ground gives way to them inside its
    // own frame alone. Outside both frames the picture shows around the letters, with
    // no patch of the front box's colour.
    void groundGivesWayOnlyInsideTheFrameInFront()
    {
        QWidget surface;
        surface.resize(500, 200);
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(QColor(0, 160, 0));
        for (int i = 0; i < 8; ++i)
            picture.setPixel(i, i, qRgb(0, 100, 0));
        QPalette withPicture = surface.palette();
        withPicture.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(picture)));
        surface.setPalette(withPicture);
        surface.setAutoFillBackground(true);
        SlipBox behind(0, &surface), front(1, &surface);
        behind.Move(1.0f, 1.0f, 6.0f, 0.45f);
        behind.setTextRTF("{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 Arriba\\par "
                          "linea2 con texto largo\\par linea3 con texto largo\\par}");
        front.Move(1.8f, 1.5f, 6.0f, 1.2f);
        front.setTextRTF(aligned("\\qr", "Abajo", 20));
        front.setBackColor(QColor(255, 255, 0));
        surface.show();
        QVERIFY(QTest::qWaitForWindowExposed(&surface));
        const QRect frontFrame = front.frameOnSurface();
        const QRect behindFrame = behind.frameOnSurface();
        // The lines below the frame behind start left of the frame in front.
        QVERIFY(behind.geometry().bottom() > frontFrame.top() + 20);
        QVERIFY(behind.geometry().left() < frontFrame.left() - 10);

        const auto yellow = [](QRgb p) { return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) < 80; };
        const QImage shown = surface.grab().toImage();
        int outside = 0;     // of both frames, in the front box's colour
        int lettersOver = 0; // inside the front frame, the lines behind shown on its ground
        int frontGround = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QPoint at(x, y);
                const QRgb p = shown.pixel(at);
                if (frontFrame.contains(at)) {
                    frontGround += yellow(p);
                    lettersOver += qGray(p) < 80 && behind.geometry().contains(at);
                } else if (!behindFrame.contains(at)) {
                    outside += yellow(p);
                }
            }
        QCOMPARE(outside, 0);
        QVERIFY(frontGround > 0);
        QVERIFY(lettersOver > 0);
        // Beside the letters, outside both frames, the picture itself.
        const QRect beside(behind.geometry().left(), frontFrame.top() + 1,
                           frontFrame.left() - behind.geometry().left(),
                           behind.geometry().bottom() - frontFrame.top());
        int picturePixels = 0;
        for (int y = beside.top(); y <= beside.bottom(); ++y)
            for (int x = beside.left(); x <= beside.right(); ++x)
                picturePixels += shown.pixel(x, y) == picture.pixel(x % 8, y % 8);
        QVERIFY2(picturePixels > beside.width() * beside.height() / 2,
                 qPrintable(QString::number(picturePixels)));
    }
};

QTEST_MAIN(tst_slip_objects)
#include "tst_slip_objects.moc"
