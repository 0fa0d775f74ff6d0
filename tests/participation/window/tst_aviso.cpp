// The warning before a long print run: the texts for the run's length, and its
// buttons handing the choice back to the window that prints.

#include "participation/window/aviso.h"
#include "print_window.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace participation;
using printtest::PrintWindow;

namespace {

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

class tst_aviso : public QObject {
    Q_OBJECT
private slots:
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
        if (t) {
            QCOMPARE(t->esesto1, form == 1 ? importante : muyImportante);
            QCOMPARE(t->esesto2, form == 1 ? recomienda : bloques);
        }
    }

    void buttonsSetTheRecord()
    {
        PrintWindow m;
        m.hojaprueba = false;
        m.sigue = true;
        {
            aviso w(m.ventanaImpresion(), &m.main);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.Command1->click();
            QVERIFY(!w.isVisible());
            QVERIFY(m.hojaprueba);
            QVERIFY(m.sigue);
        }
        {
            m.hojaprueba = false;
            aviso w(m.ventanaImpresion(), &m.main);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.Command3->click();
            QVERIFY(!m.sigue);
            QVERIFY(!m.hojaprueba);
        }
        QCOMPARE(aviso(m.ventanaImpresion()).windowTitle(), titulo);
    }
};

QTEST_MAIN(tst_aviso)
#include "tst_aviso.moc"
