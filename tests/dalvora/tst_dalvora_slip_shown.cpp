// What DalvoraV4's surface shows of a slip made through its wizard over a shipped
// design: every line of the boxes the wizard writes is one the user sees, inside its
// box, as the page prints it; a centred line stands across where it prints, one wider
// than its box too; and lines a box runs over the box below it stay shown there, as
// printed, whichever box was clicked last, the caret of an empty one too.

#include "asistente_test_door.h"
#include "dalvora/window/frmMain.h"
#include "dalvora/wizard/Asistente.h"
#include "frmMain_test_door.h"
#include "participation/window/Imprimir.h"
#include "participation/window/imprimir_test_door.h"
#include "participation/window/slip_objects.h"
#include "print_fixture.h"
#include "startup_fixture.h"
#include "support/box_frame_roads.h"
#include "support/box_lines.h"
#include "support/overflow_shown.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolBar>
#include <QtTest>

using namespace dalvora;
using testsupport::ShownLine;
using testsupport::shownLines;

namespace {

bool onScreen(QWidget &w, const QRectF &r)
{
    const QRect px = r.toAlignedRect();
    return w.isVisible() && !px.isEmpty() && QRegion(px).subtracted(w.visibleRegion()).isEmpty();
}

void escribe(QLineEdit *e, const QString &text)
{
    e->clear();
    QTest::keyClicks(e, text);
}

// Sheet 1 alone, printed through the print dialog as the user asks for it: the text
// runs of its page.
QList<platform::PrintCall> printsSheetOne(PrintFixture &f, frmMain &w)
{
    f.enDialogo([](participation::ImprimirTestDoor d) {
        marca(d.Option2[1]);
        teclea(d.Desde, QStringLiteral("1"));
        teclea(d.Hasta, QStringLiteral("1"));
        d.Aceptar->click();
    });
    door(w).mnuFilePrint_Click();
    QList<platform::PrintCall> runs;
    for (const platform::PrintCall &c : f.recorder->calls)
        if ((c.kind == platform::PrintCall::Glyphs || c.kind == platform::PrintCall::Text) && c.page == 1)
            runs.append(c);
    return runs;
}

} // namespace

class tst_dalvora_slip_shown : public QObject {
    Q_OBJECT
private slots:
    void wizardTextsShowInsideTheirBoxes_data()
    {
        QTest::addColumn<QString>("design");
        QTest::newRow("basic model") << "Modelos/Basico.MBS";
        QTest::newRow("example") << "Archivos/Ejemplo.LOT";
        QTest::newRow("example without donation") << "Archivos/Ejemplo sin donativo.LOT";
    }
    void wizardTextsShowInsideTheirBoxes()
    {
        QFETCH(QString, design);
        StartupFixture p;
        frmMain &m = p.app.frmMainForm();
        p.app.module1().CarpetaArchivos = p.app.programFolder() + "\\Archivos\\";
        p.app.module1().CarpetaModelos = p.app.programFolder() + "\\Modelos\\";
        p.app.module1().CarpetaImagenes = p.app.programFolder() + "\\Imágenes\\";
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        Asistente &w = p.app.asistenteForm();
        p.dialogs.answer(platform::FileChoice{p.programFile(design), 1});
        w.botonToolbar1(design.startsWith("Modelos") ? "Modelo" : "Archivo")->trigger();
        escribe(door(w).Coste, "3");
        escribe(door(w).Donativo, "0.75");
        escribe(door(w).Total, "3000");
        door(w).Numero->setPlainText("40532");
        w.botonToolbar1("Aceptar")->trigger();
        QVERIFY(w.isHidden());
        QCoreApplication::processEvents();
        if (m.datos.DONATIVOS)
            QCOMPARE(m.RichTextBox2[2]->Text(), QString("Donativo 0.75 €"));
        m.grab().save(QDir::tempPath() + "/dalvora_slip_" + QTest::currentDataTag() + ".png");
        for (int i : {0, 2, 3, 4, 7}) {
            participation::SlipBox &box = *m.RichTextBox2[std::size_t(i)];
            if (box.isHidden()) // prints nothing either
                continue;
            const QRect frame = box.frameOnWidget();
            for (const ShownLine &l : shownLines(box)) {
                QVERIFY2(onScreen(box, l.rect), qPrintable(QString("box %1: \"%2\"").arg(i).arg(l.text)));
                QVERIFY2(l.rect.bottom() <= frame.height() + 0.5 && l.rect.right() <= frame.width() + 0.5,
                         qPrintable(QString("box %1 runs past its frame: \"%2\" %3x%4 in %5x%6")
                                        .arg(i)
                                        .arg(l.text)
                                        .arg(l.rect.right())
                                        .arg(l.rect.bottom())
                                        .arg(frame.width())
                                        .arg(frame.height())));
            }
        }
    }

    // "NUMERO" centred and " PREMIADO" typed after it: "PREMIADO", wider than the box,
    // prints centred on it, starting left of the frame, and shows so; "NUMERO " above it
    // is centred with the blank it broke at, on paper as on screen. The two lines' places
    // are compared with each other, which neither the print offsets nor the slip's place
    // on the sheet move.
    void centredLineShowsWherePrinted()
    {
        PrintFixture f{PrintFixture::NewDesign{}};
        frmMain &w = *f.main;
        QVERIFY(testsupport::shownActive(w));
        participation::SlipBox &box = *w.RichTextBox2[10];
        testsupport::clickAt(w, testsupport::textPoint(box, 2));
        QCOMPARE(w.focusWidget(), static_cast<QWidget *>(&box));
        QTest::mouseClick(door(w).tbToolBar->widgetForAction(w.Button(QStringLiteral("Centrar"))),
                          Qt::LeftButton);
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
        testsupport::typeKeys(w, QStringLiteral(" PREMIADO"));
        QCOMPARE(box.Text(), QStringLiteral("NUMERO PREMIADO"));

        const QList<ShownLine> lines = shownLines(box);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[1].text, QStringLiteral("PREMIADO"));
        QVERIFY(lines[1].rect.left() < box.frameOnWidget().left());
        QVERIFY(onScreen(box, lines[1].rect));

        const QList<platform::PrintCall> runs = printsSheetOne(f, w);
        // The top slip's "NUMERO " and "PREMIADO".
        QList<QPointF> printed;
        for (const QString &text : {QStringLiteral("NUMERO "), QStringLiteral("PREMIADO")})
            for (const platform::PrintCall &c : runs)
                if (c.text == text) {
                    printed.append(c.at);
                    break;
                }
        QCOMPARE(printed.size(), 2);
        const double printedAcross = printed[1].x() - printed[0].x();
        const double shownAcross = (lines[1].rect.left() - lines[0].rect.left()) * 15;
        QVERIFY2(
            qAbs(printedAcross - shownAcross) <= 45,
            qPrintable(QStringLiteral("\"PREMIADO\" starts %1 twips from \"NUMERO\" on paper, %2 on screen")
                           .arg(printedAcross)
                           .arg(shownAcross)));
    }

    // Lines given with Enter at the end of a box run down over the box below it. They
    // show there, as the page prints them, whichever box lies in front: the one made
    // later, or the one a click with the right button (a grab) brought forward, then
    // the first one brought back.
    void overflowShownWhateverWasClicked_data()
    {
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("lower");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("the large text over the donation, clicked") << 1 << 2 << Qt::LeftButton;
        QTest::newRow("\"Autorización:\" over the validity, grabbed") << 13 << 5 << Qt::RightButton;
    }
    void overflowShownWhateverWasClicked()
    {
        QFETCH(int, upper);
        QFETCH(int, lower);
        QFETCH(Qt::MouseButton, button);
        using namespace testsupport;
        PrintFixture f{PrintFixture::NewDesign{}};
        frmMain &w = *f.main;
        QVERIFY(shownActive(w));
        participation::SlipBox &up = *w.RichTextBox2[std::size_t(upper)];
        participation::SlipBox &low = *w.RichTextBox2[std::size_t(lower)];
        overflowStaysShown(
            w, up, low,
            [&](participation::SlipBox &, QPoint p) { QTest::mouseClick(screenOf(w), button, {}, p); },
            QStringLiteral("dalvora_overflow_%1").arg(upper));
        if (QTest::currentTestFailed())
            return;
        const QList<platform::PrintCall> runs = printsSheetOne(f, w);
        const QString fault = overflowPrintedAsShown(up, low, runs);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // "Autorización:" runs two lines over the validity notice, which a grab brings to
    // the front; back in "Autorización:" the user opens an empty line there: its caret
    // shows over the notice, and the notice's ground comes back once the box is left.
    void caretShownOverTheBoxInFront()
    {
        using namespace testsupport;
        QStyleHints &hints = *QGuiApplication::styleHints();
        const int flash = hints.cursorFlashTime();
        const auto blinkAgain = qScopeGuard([&] { hints.setCursorFlashTime(flash); });
        hints.setCursorFlashTime(0); // the caret stays on
        StartupFixture f;
        frmMain &w = f.app.frmMainForm();
        QVERIFY(shownActive(w));
        participation::SlipBox &up = *w.RichTextBox2[13];
        participation::SlipBox &low = *w.RichTextBox2[5];
        clickAt(w, textPoint(up, up.document()->characterCount() - 1));
        typeKeys(w, QStringLiteral("\nlinea2\nlinea3"));
        QCOMPARE(linesOver(up, low).size(), 2);
        QTest::mouseClick(screenOf(w), Qt::RightButton, {}, textPoint(low, 1));
        clickAt(w, textPoint(up, 1));
        QCOMPARE(w.focusWidget(), static_cast<QWidget *>(&up));
        QTest::keyClick(&up, Qt::Key_End, Qt::ControlModifier);
        for (const Qt::Key k : {Qt::Key_Home, Qt::Key_Return, Qt::Key_Up})
            QTest::keyClick(&up, k);
        QCOMPARE(up.Text(), QStringLiteral("Autorización:\r\nlinea2\r\n\r\nlinea3"));
        QString fault = caretShown(w, up, low);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        fault = overflowInkShown(w, up, low, QStringLiteral("an empty line opened"));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        // The caret gone with the focus, the notice's ground is whole where it stood.
        const QRect c = up.cursorRect();
        const QRect stood =
            QRect(onWindow(*up.viewport(), c.topLeft()), c.size()).intersected(frameOnWindow(low));
        clickAt(w, textPoint(low, 1));
        QCOMPARE(w.focusWidget(), static_cast<QWidget *>(&low));
        const QImage shown = w.grab().toImage();
        const QImage own = low.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QPoint at = onWindow(low, QPoint(0, 0));
        for (int y = stood.top(); y <= stood.bottom(); ++y) {
            const QRgb p = own.pixel(stood.left() - at.x(), y - at.y());
            QVERIFY2(qAlpha(p) == 255,
                     qPrintable(QStringLiteral("row %1 of the notice has no ground").arg(y)));
            QCOMPARE(shown.pixel(stood.left(), y), p);
        }
    }
};

QTEST_MAIN(tst_dalvora_slip_shown)
#include "tst_dalvora_slip_shown.moc"
