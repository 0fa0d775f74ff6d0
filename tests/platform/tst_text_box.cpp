// The paste guard of both text boxes: a clipboard that holds nothing pastes nothing by
// any road and the box lives on with its text; a text copied and pasted still pastes.

#include "platform/rich_text.h"
#include "platform/text_box.h"
#include "support/empty_paste.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QtTest>
#include <memory>

using testsupport::PasteRoad;

namespace {

// A shown box of `kind` with the focus, the user's "abc" typed into it.
std::unique_ptr<QWidget> typedBox(const QString &kind)
{
    std::unique_ptr<QWidget> box;
    if (kind == QLatin1String("rich"))
        box = std::make_unique<platform::RichTextBox>();
    else
        box = std::make_unique<platform::PlainTextBox>();
    box->resize(200, 60);
    box->show();
    box->activateWindow();
    box->setFocus();
    if (!QTest::qWaitForWindowActive(box.get()))
        qWarning("the box's window is not active");
    QTest::keyClicks(box.get(), QStringLiteral("abc"));
    return box;
}

QString textOf(const QWidget *box)
{
    if (auto *r = qobject_cast<const platform::RichTextBox *>(box))
        return r->Text();
    return static_cast<const QPlainTextEdit *>(box)->toPlainText();
}

} // namespace

class tst_text_box : public QObject {
    Q_OBJECT
private slots:
    void emptyClipboardPastesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<PasteRoad>("road");
        for (const char *kind : {"rich", "plain"})
            for (const auto &r : testsupport::kPasteRoads)
                QTest::newRow(
                    qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(kind), QLatin1String(r.name))))
                    << QString::fromLatin1(kind) << r.road;
    }
    void emptyClipboardPastesNothing()
    {
        QFETCH(QString, kind);
        QFETCH(PasteRoad, road);
        const std::unique_ptr<QWidget> box = typedBox(kind);
        QCOMPARE(textOf(box.get()), QStringLiteral("abc"));
        testsupport::emptyClipboard();
        testsupport::pasteBy(road, box.get());
        QVERIFY(box->isVisible());
        QCOMPARE(textOf(box.get()), QStringLiteral("abc"));
        // The box still takes what the user types, where the caret stood.
        QTest::keyClicks(box.get(), QStringLiteral("d"));
        QCOMPARE(textOf(box.get()), QStringLiteral("abcd"));
    }

    // Nothing to paste is no reason for the guard to refuse a text: copied with the keys
    // and pasted by each road that reads the clipboard.
    void copiedTextPastes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<PasteRoad>("road");
        for (const char *kind : {"rich", "plain"})
            for (PasteRoad road : {PasteRoad::Keys, PasteRoad::ShiftInsert})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(
                    QLatin1String(kind),
                    road == PasteRoad::Keys ? QStringLiteral("Ctrl+V") : QStringLiteral("Shift+Insert"))))
                    << QString::fromLatin1(kind) << road;
    }
    void copiedTextPastes()
    {
        QFETCH(QString, kind);
        QFETCH(PasteRoad, road);
        testsupport::emptyClipboard();
        const std::unique_ptr<QWidget> box = typedBox(kind);
        QTest::keyClick(box.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("abc"));
        QTest::keyClick(box.get(), Qt::Key_End, Qt::ControlModifier);
        testsupport::pasteBy(road, box.get());
        QCOMPARE(textOf(box.get()), QStringLiteral("abcabc"));
    }

    void offersPaste()
    {
        QVERIFY(!platform::offersPaste(nullptr));
        QMimeData data;
        QVERIFY(!platform::offersPaste(&data));
        data.setText(QString());
        QVERIFY(platform::offersPaste(&data));
    }
};

QTEST_MAIN(tst_text_box)
#include "tst_text_box.moc"
