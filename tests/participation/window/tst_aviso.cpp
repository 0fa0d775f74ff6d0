// The warning before a long print run: the texts for the run's length, and its
// buttons giving the choice as its answer.

#include "aviso_test_door.h"
#include "participation/window/aviso.h"
#include "print_window.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace participation;
using printtest::PrintWindow;

namespace {

// The texts are compared exactly, so the leading blanks count, here and in the constants below.
const QString importante = QStringLiteral("  Va a imprimir una cantidad de hojas importante, por tanto sería "
                                          "conveniente realizar una HOJA DE PRUEBA "
                                          "para asegurarse de que el resultado se ajusta a sus necesidades.");
const QString recomienda = QStringLiteral(" Se recomienda realizar una HOJA DE PRUEBA.");
const QString muyImportante = QStringLiteral(
    "  Va a imprimir una cantidad de hojas muy importante, por tanto se recomienda que realice una HOJA DE "
    "PRUEBA para asegurarse de que el resultado se ajusta a sus necesidades.");
const QString bloques =
    QStringLiteral("  Además, para rangos tan amplios, se recomienda que realice las impresiones "
                   "por bloques para no sobrecalentar la impresora y no saturar el disco duro.");
const QString titulo = QStringLiteral("Agente de Impresión:  A V I S O");

} // namespace

// Tests the choice of texts on its own first, then the window that shows them.
class tst_aviso : public QObject {
    Q_OBJECT
private slots:
    // The rows sit on both sides of each limit. A value of 10 gives no warning and 10.5 the first
    // form; 500 still gives the first form and 500.5 the second. A negative value gives none.
    void differenceNotCount_data()
    {
        QTest::addColumn<double>("d");
        QTest::addColumn<int>("form"); // 0 none, 1 importante, 2 muy importante
        QTest::newRow("10") << 10.0 << 0;
        QTest::newRow("10.5") << 10.5 << 1;
        QTest::newRow("500") << 500.0 << 1;
        QTest::newRow("500.5") << 500.5 << 2;
        QTest::newRow("negative") << -20.0 << 0;
    }
    void differenceNotCount()
    {
        QFETCH(double, d);
        QFETCH(int, form);
        const auto t = aviso::textosPara(d);
        QCOMPARE(t.has_value(), form != 0);
        // For form 0 the optional is empty and must not be dereferenced.
        if (t) {
            QCOMPARE(t->esesto1, form == 1 ? importante : muyImportante);
            QCOMPARE(t->esesto2, form == 1 ? recomienda : bloques);
        }
    }

    // Each answer is tried on a new window in its own block, so no choice carries over and the
    // window is destroyed before its parent, which is declared first.
    void buttonsSetTheRecord()
    {
        PrintWindow m;
        const aviso::Textos textos{importante, recomienda};
        {
            aviso w(textos, &m.main);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QCOMPARE(door(w).esesto1->text(), importante);
            QCOMPARE(door(w).esesto2->text(), recomienda);
            door(w).Command1->click();
            // The click closes the window but does not destroy it, so the choice can still be read
            // afterwards.
            QVERIFY(!w.isVisible());
            QVERIFY(w.choice() == aviso::Choice::TestSheet);
            QVERIFY(w.choice() != aviso::Choice::Abort);
        }
        {
            aviso w(textos, &m.main);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            door(w).Command3->click();
            QVERIFY(w.choice() == aviso::Choice::Abort);
            QVERIFY(w.choice() != aviso::Choice::TestSheet);
        }
        {
            // Closed without a choice, the run goes on.
            aviso w(textos, &m.main);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            // No button is pressed, so this shows the answer the window holds by default.
            w.close();
            QVERIFY(w.choice() == aviso::Choice::GoOn);
        }
        // The title is set on construction: this window has no parent and is never shown.
        QCOMPARE(aviso(textos).windowTitle(), titulo);
    }
};

// Creates the application object that the widgets in these tests need before any of them is built.
QTEST_MAIN(tst_aviso)
#include "tst_aviso.moc"
