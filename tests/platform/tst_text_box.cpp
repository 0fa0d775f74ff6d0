// The paste guard of both text boxes and of the one-line fields: a clipboard that holds
// nothing pastes nothing by any road and the box lives on with its text (a field with
// its selection too); a text copied and pasted still pastes.

#include "platform/rich_text.h"
#include "platform/text_box.h"
#include "support/empty_paste.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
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
    else if (kind == QLatin1String("line"))
        box = std::make_unique<QLineEdit>();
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
    if (auto *l = qobject_cast<const QLineEdit *>(box))
        return l->text();
    return static_cast<const QPlainTextEdit *>(box)->toPlainText();
}

// The kinds of box, each with the guard it takes.
constexpr const char *kKinds[] = {"rich", "plain", "line"};

} // namespace

class tst_text_box : public QObject {
    Q_OBJECT
private slots:
    // The one-line fields' guard, as each program's start installs it.
    void initTestCase() { platform::guardOneLineFields(*qApp); }

    void emptyClipboardPastesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<PasteRoad>("road");
        for (const char *kind : kKinds)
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
        // A field's text is selected, as to be replaced.
        auto *line = qobject_cast<QLineEdit *>(box.get());
        if (line)
            QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
        testsupport::emptyClipboard();
        testsupport::pasteBy(road, box.get());
        QVERIFY(box->isVisible());
        QCOMPARE(textOf(box.get()), QStringLiteral("abc"));
        if (line) {
            QCOMPARE(line->selectedText(), QStringLiteral("abc"));
            QTest::keyClick(line, Qt::Key_End);
        }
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
        for (const char *kind : kKinds)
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
        // The end of the text: Ctrl+End in a box, End in a one-line field.
        const bool line = qobject_cast<QLineEdit *>(box.get());
        QTest::keyClick(box.get(), Qt::Key_End, line ? Qt::NoModifier : Qt::ControlModifier);
        testsupport::pasteBy(road, box.get());
        QCOMPARE(textOf(box.get()), QStringLiteral("abcabc"));
    }

    // Where the desktop keeps a selection, the middle button pastes it where it is let go.
    void middleButtonPastesSelection_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : kKinds)
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void middleButtonPastesSelection()
    {
        QFETCH(QString, kind);
        if (!QGuiApplication::clipboard()->supportsSelection())
            QSKIP("this desktop keeps no selection");
        const std::unique_ptr<QWidget> box = typedBox(kind);
        QGuiApplication::clipboard()->setText(QStringLiteral("xy"), QClipboard::Selection);
        testsupport::pasteBy(PasteRoad::MiddleButton, box.get());
        QCOMPARE(textOf(box.get()), QStringLiteral("abcxy"));
    }

    // A field's context menu greys its "Pegar" while the clipboard holds no text and
    // offers it once a text is copied.
    void lineContextMenu()
    {
        const std::unique_ptr<QWidget> box = typedBox(QStringLiteral("line"));
        auto *line = static_cast<QLineEdit *>(box.get());
        QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
        testsupport::emptyClipboard();
        testsupport::pasteBy(PasteRoad::ContextMenu, line);
        QCOMPARE(line->text(), QStringLiteral("abc"));
        QCOMPARE(line->selectedText(), QStringLiteral("abc"));
        QGuiApplication::clipboard()->setText(QStringLiteral("xy"));
        testsupport::pasteBy(PasteRoad::ContextMenu, line);
        QCOMPARE(line->text(), QStringLiteral("xy"));
    }

    // A text dragged onto a field still drops where it is let go; data of no text does not.
    void lineTakesDroppedText()
    {
        const std::unique_ptr<QWidget> box = typedBox(QStringLiteral("line"));
        auto *line = static_cast<QLineEdit *>(box.get());
        const QPoint end(line->width() - 4, line->height() / 2);
        QMimeData text;
        text.setText(QStringLiteral("xy"));
        QDragEnterEvent enter(end, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(line, &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(end, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(line, &move);
        QDropEvent drop(QPointF(end), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(line, &drop);
        QCOMPARE(line->text(), QStringLiteral("abcxy"));

        QMimeData picture;
        picture.setImageData(QImage(4, 4, QImage::Format_RGB32));
        QDragEnterEvent refused(end, Qt::CopyAction, &picture, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(line, &refused);
        QVERIFY(!refused.isAccepted());
        QCOMPARE(line->text(), QStringLiteral("abcxy"));
    }

    // The guard is one: a second install finds it there.
    void lineGuardInstalledOnce()
    {
        platform::guardOneLineFields(*qApp);
        QCOMPARE(qApp->findChildren<QObject *>(QStringLiteral("platform::OneLineFieldGuard"),
                                               Qt::FindDirectChildrenOnly)
                     .size(),
                 1);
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
