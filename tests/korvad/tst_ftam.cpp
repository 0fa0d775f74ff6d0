/*
 * Exercises the small window that asks for a horizontal and a vertical size. One test shows it
 * alone and compares its texts. The other goes through the application: it fills the fields as a
 * caller would, queues an answer that types and confirms, shows the window modally, and reads the
 * fields once it has closed. The form must outlive its closing, because the caller takes the
 * result straight from it.
 */
#include "ftam_test_door.h"
#include "korvad_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class tst_ftam : public QObject {
    Q_OBJECT
private slots:
    void looksAsDesigned()
    {
        // Built directly, without the application, so the texts are those of the form before any
        // caller fills it.
        korvad::ftam w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Tamaños especiales"));
        QCOMPARE(door(w).Label1->text(), QStringLiteral("Tamaño horizontal:"));
        QCOMPARE(door(w).Label2->text(), QStringLiteral("Tamaño vertical:"));
        QCOMPARE(door(w).Label3->text(), QStringLiteral("cm"));
        QCOMPARE(door(w).Label4->text(), QStringLiteral("cm"));
        QCOMPARE(w.anch->text(), QStringLiteral("0.00"));
        QCOMPARE(w.alt->text(), QStringLiteral("0.00"));
        QCOMPARE(door(w).Command1->text(), QStringLiteral("&Ok"));
    }

    // "&Ok" hides the window and the caller reads both fields as they were typed, be
    // they numbers or not: checking them is the caller's job.
    void okKeepsWhatWasTyped_data()
    {
        QTest::addColumn<QString>("horizontal");
        QTest::addColumn<QString>("vertical");
        QTest::addColumn<bool>("enter"); // confirmed with Enter instead of a click
        QTest::newRow("sizes") << "4.5"
                               << "2.25" << false;
        QTest::newRow("Enter") << "3"
                               << "1.5" << true;
        QTest::newRow("not a number") << "ancho"
                                      << "" << false;
    }
    void okKeepsWhatWasTyped()
    {
        QFETCH(QString, horizontal);
        QFETCH(QString, vertical);
        QFETCH(bool, enter);
        KorvadFixture f;
        korvad::ftam &w = f.app.ftamForm();
        // As the main window fills them from the picture.
        w.anch->setText(QStringLiteral("4.00"));
        w.alt->setText(QStringLiteral("2.00"));
        bool oculta = false;
        // Queued before showModal, which runs it while the window is up. A QVERIFY that fails in
        // here leaves only the lambda, so oculta stays false and the check after showModal stops
        // the test.
        f.dialogs.answer([&](QDialog &d) {
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            auto &t = static_cast<korvad::ftam &>(d);
            for (QLineEdit *e : {t.anch, t.alt}) {
                e->setFocus();
                e->selectAll();
                // Needed for the row with an empty vertical size: keyClicks with no text sends
                // nothing, and the "2.00" set earlier would remain.
                QTest::keyClick(e, Qt::Key_Delete);
                QTest::keyClicks(e, e == t.anch ? horizontal : vertical);
            }
            // Return goes to the field that was typed last, not to the button, so the window
            // itself has to confirm.
            if (enter)
                QTest::keyClick(t.alt, Qt::Key_Return);
            else
                QTest::mouseClick(door(t).Command1, Qt::LeftButton);
            oculta = !d.isVisible();
        });
        f.dialogs.showModal(w);
        QVERIFY(oculta);
        QCOMPARE(w.anch->text(), horizontal);
        QCOMPARE(w.alt->text(), vertical);
        f.app.unloadFtam();
        QVERIFY(!f.app.isFtamLoaded());
        // Asking for the form after unloading it gives a new one with its design text, so sizes
        // typed earlier do not come back.
        QCOMPARE(f.app.ftamForm().anch->text(), QStringLiteral("0.00"));
    }
};

QTEST_MAIN(tst_ftam)
#include "tst_ftam.moc"
