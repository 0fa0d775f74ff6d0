// What the user may type into a text box with a typing rule, key by key, and what the
// program may still put there.

#include "platform/typed_input.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QtTest>

class tst_typed_input : public QObject {
    Q_OBJECT

    static void retype(QLineEdit &box, const QString &text)
    {
        QTest::keyClick(&box, Qt::Key_End);
        QTest::keyClicks(&box, text);
    }

private slots:
    // A telephone of 11 characters at most: the program's 12-character number with
    // blanks stays whole; typing can only shorten it or keep its length.
    void limitHoldsTypingOnly_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("backspaces");
        QTest::addColumn<QString>("shown");
        QTest::newRow("set whole") << "91 234 56 78"
                                   << "" << 0 << "91 234 56 78";
        QTest::newRow("nothing typed past it") << "91 234 56 78"
                                               << "9" << 0 << "91 234 56 78";
        QTest::newRow("shortened, then typed to the limit") << "91 234 56 78"
                                                            << "12" << 2 << "91 234 56 1";
        QTest::newRow("typed into an empty box") << ""
                                                 << "912345678901" << 0 << "91234567890";
    }
    void limitHoldsTypingOnly()
    {
        QFETCH(QString, set);
        QFETCH(QString, typed);
        QFETCH(int, backspaces);
        QFETCH(QString, shown);
        QLineEdit box;
        platform::limitTyping(&box, 11);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setFocus();
        box.setText(set);
        QCOMPARE(box.text(), set);
        QTest::keyClick(&box, Qt::Key_End);
        for (int i = 0; i < backspaces; ++i)
            QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClicks(&box, typed);
        QCOMPARE(box.text(), shown);
        // The program may always put a longer text back.
        box.setText(QStringLiteral("+34 91 234 56 78"));
        QCOMPARE(box.text(), QStringLiteral("+34 91 234 56 78"));
    }

    // A paste past the limit is refused whole; one within it goes in.
    void pasteWithinTheLimit()
    {
        QLineEdit box;
        platform::limitTyping(&box, 5);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setFocus();
        QApplication::clipboard()->setText(QStringLiteral("280010"));
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box.text(), QString());
        QApplication::clipboard()->setText(QStringLiteral("28001"));
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box.text(), QStringLiteral("28001"));
    }

    // An amount typed the Spanish way: the comma is the decimal point, each change
    // seen once with the point in it.
    void commaIsTheDecimalPoint_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("price") << "2,5"
                               << "2.5";
        QTest::newRow("donation") << "0,5"
                                  << "0.5";
        QTest::newRow("point typed") << "2.5"
                                     << "2.5";
        QTest::newRow("whole") << "500"
                               << "500";
    }
    void commaIsTheDecimalPoint()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QLineEdit box;
        platform::commaAsDecimalPoint(&box);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setFocus();
        QStringList changes;
        connect(&box, &QLineEdit::textChanged, this, [&](const QString &t) { changes << t; });
        retype(box, typed);
        QCOMPARE(box.text(), shown);
        QCOMPARE(changes.size(), typed.size());
        for (const QString &c : changes)
            QVERIFY2(!c.contains(QLatin1Char(',')), qPrintable(c));
        QCOMPARE(box.cursorPosition(), shown.size());
    }

    void pastedCommaIsThePoint()
    {
        QLineEdit box;
        platform::commaAsDecimalPoint(&box);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setFocus();
        QApplication::clipboard()->setText(QStringLiteral("1,25"));
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box.text(), QStringLiteral("1.25"));
    }

    // What the program puts in the box is its own: no comma is changed there.
    void programTextKeptAsSet()
    {
        QLineEdit box;
        platform::commaAsDecimalPoint(&box);
        platform::limitTyping(&box, 3);
        box.setText(QStringLiteral("1,500"));
        QCOMPARE(box.text(), QStringLiteral("1,500"));
    }
};

QTEST_MAIN(tst_typed_input)
#include "tst_typed_input.moc"
