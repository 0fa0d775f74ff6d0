#include "brasolin_fixture.h"
#include "cpag_test_door.h"
#include "vp_test_door.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using brasolin::cpag;
using brasolin::cpagTestDoor;
using brasolin::Principal;

namespace {

// Opens the page setup from the stamp window and runs `action` on it.
void configurar(BrasolinFixture &f, std::function<void(cpagTestDoor &)> action)
{
    brasolin::PrincipalTestDoor w = f.door(); // loaded first: its own messages come before
    f.dialogs.answer(platform::ScriptedDialogs::ModalAction([action](QDialog &d) {
        auto *page = qobject_cast<cpag *>(&d);
        QVERIFY(page);
        QVERIFY2(QTest::qWaitForWindowExposed(page), "the page setup is not on screen");
        cpagTestDoor door(*page);
        action(door);
    }));
    QTest::mouseClick(w.boton[5], Qt::LeftButton);
}

// Clicks into a box, selects what it holds and types `text` over it, key by key.
void teclea(QLineEdit *box, const QString &text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

QStringList boxes(const cpagTestDoor &c)
{
    return {c.Text1[0]->text(), c.Text1[1]->text(), c.Text1[2]->text(), c.OfX->text(), c.OfY->text()};
}

} // namespace

class tst_cpag : public QObject {
    Q_OBJECT
private slots:
    void showsTheWindowsValues_data()
    {
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("comma") << "," << QStringList{"1,25", "7,5", "3", "-2", "0,5"};
        QTest::newRow("point") << "." << QStringList{"1.25", "7.5", "3", "-2", "0.5"};
    }
    void showsTheWindowsValues()
    {
        QFETCH(QString, decimal);
        QFETCH(QStringList, shown);
        BrasolinFixture f(decimal);
        f.placeFixture("coma.dat");
        QStringList seen;
        QString label;
        configurar(f, [&](cpagTestDoor &c) {
            seen = boxes(c);
            label = c.Label2->text();
        });
        QCOMPARE(f.dialogs.questions.last().title, "Configurar página");
        QCOMPARE(seen, shown);
        QCOMPARE(label, shown[1]);
    }

    void firstOpeningShowsZeros()
    {
        BrasolinFixture f;
        QStringList seen;
        configurar(f, [&](cpagTestDoor &c) { seen = boxes(c); });
        QCOMPARE(seen, QStringList(5, "0"));
    }

    void leftMarginIsRepeated()
    {
        BrasolinFixture f;
        QString label;
        configurar(f, [&](cpagTestDoor &c) {
            teclea(c.Text1[1], "9");
            teclea(c.Text1[0], "4");
            label = c.Label2->text();
        });
        QCOMPARE(label, "9");
    }

    void acceptStores()
    {
        BrasolinFixture f(",");
        bool closed = false;
        configurar(f, [&](cpagTestDoor &c) {
            teclea(c.Text1[1], "12");
            teclea(c.Text1[2], "4,5");
            teclea(c.Text1[0], "1.5");
            teclea(c.OfX, "-3");
            teclea(c.OfY, "2,25");
            QTest::mouseClick(c.boton[1], Qt::LeftButton);
            closed = !c.window.isVisible() && c.window.result() == QDialog::Accepted;
        });
        QVERIFY(closed);
        Principal &w = f.window();
        QCOMPARE(w.Izq, 12.0);
        QCOMPARE(w.Sup, 4.5);
        QCOMPARE(w.Inter, 1.5);
        QCOMPARE(w.OfX, -3.0);
        QCOMPARE(w.OfY, 2.25);
        // The settings file has them, in the user's format.
        QVERIFY(w.GuardarParametros());
        const QList<QByteArray> lines = testsupport::readAll(f.parametros()).split('\n');
        const int end = int(lines.indexOf("FINDEREGISTRO\r"));
        QVERIFY(end > 0);
        QCOMPARE(lines.mid(end + 3, 6),
                 (QList<QByteArray>{"12\r", "4,5\r", "1,5\r", "1\r", "-3\r", "2,25\r"}));
        // The next opening starts from them.
        QStringList seen;
        configurar(f, [&](cpagTestDoor &c) { seen = boxes(c); });
        QCOMPARE(seen, (QStringList{"1,5", "12", "4,5", "-3", "2,25"}));
    }

    void cancelLeavesTheValues_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("Cancelar") << true;
        QTest::newRow("Esc") << false;
    }
    void cancelLeavesTheValues()
    {
        QFETCH(bool, byButton);
        BrasolinFixture f(",");
        f.placeFixture("coma.dat");
        configurar(f, [&](cpagTestDoor &c) {
            for (QLineEdit *e : {c.Text1[0], c.Text1[1], c.Text1[2], c.OfX, c.OfY})
                teclea(e, "99");
            if (byButton)
                QTest::mouseClick(c.boton[0], Qt::LeftButton);
            else
                QTest::keyClick(&c.window, Qt::Key_Escape);
            QVERIFY(!c.window.isVisible());
        });
        Principal &w = f.window();
        QCOMPARE(w.Izq, 7.5);
        QCOMPARE(w.Sup, 3.0);
        QCOMPARE(w.Inter, 1.25);
        QCOMPARE(w.OfX, -2.0);
        QCOMPARE(w.OfY, 0.5);
    }

    void refusesWhatIsNotANumber_data()
    {
        QTest::addColumn<int>("box"); // 0..2 Text1, 3 OfX, 4 OfY
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("left margin empty")
            << 1 << ""
            << "Atención: el margen izquierdo debe ser un número de milímetros.";
        QTest::newRow("top margin text") << 2 << "tres"
                                         << "Atención: el margen superior debe ser un número de milímetros.";
        QTest::newRow("spacing two points")
            << 0 << "1.2.3"
            << "Atención: la separación entre billetes debe ser un número de milímetros.";
        QTest::newRow("offset x blank") << 3 << "  "
                                        << "Atención: el offset horizontal debe ser un número de milímetros.";
        QTest::newRow("offset y text") << 4 << "5mm"
                                       << "Atención: el offset vertical debe ser un número de milímetros.";
    }
    void refusesWhatIsNotANumber()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        BrasolinFixture f(",");
        f.placeFixture("coma.dat");
        bool stillOpen = false;
        configurar(f, [&](cpagTestDoor &c) {
            QLineEdit *edits[] = {c.Text1[0], c.Text1[1], c.Text1[2], c.OfX, c.OfY};
            for (QLineEdit *e : edits)
                teclea(e, "8");
            teclea(edits[box], typed);
            QTest::mouseClick(c.boton[1], Qt::LeftButton);
            stillOpen = c.window.isVisible();
        });
        QVERIFY(stillOpen);
        QCOMPARE(f.dialogs.questions.at(f.dialogs.questions.size() - 1).text, message);
        QCOMPARE(f.dialogs.questions.last().title, "Agente de configuración");
        // Nothing was stored, not even the boxes that held numbers.
        Principal &w = f.window();
        QCOMPARE(w.Izq, 7.5);
        QCOMPARE(w.Sup, 3.0);
        QCOMPARE(w.Inter, 1.25);
        QCOMPARE(w.OfX, -2.0);
        QCOMPARE(w.OfY, 0.5);
    }

    void previewIsShownOverIt()
    {
        BrasolinFixture f;
        configurar(f, [&f](cpagTestDoor &c) {
            // The preview's own closing button, answered inside the page setup.
            f.dialogs.answer(platform::ScriptedDialogs::ModalAction([](QDialog &p) {
                auto *preview = qobject_cast<brasolin::vp *>(&p);
                QVERIFY(preview);
                QVERIFY2(QTest::qWaitForWindowExposed(preview), "the preview is not on screen");
                brasolin::vpTestDoor door(*preview);
                QCOMPARE(door.Picture1->width(), door.Picture1->height());
                QTest::mouseClick(door.boton, Qt::LeftButton);
                QVERIFY(!preview->isVisible());
            }));
            QTest::mouseClick(c.boton[2], Qt::LeftButton);
            QVERIFY(c.window.isVisible());
        });
        QCOMPARE(f.dialogs.questions.last().title, "Vista preliminar");
    }
};

QTEST_MAIN(tst_cpag)
#include "tst_cpag.moc"
