/*
 * Checks the helpers in participation::asistente that build the number placeholder, the file
 * caption, the logo's geometry and the whole-word replacement in a text box. Each _data slot fills
 * named rows, and Qt Test runs the slot of the same name once per row, where QFETCH reads the
 * inputs and QTEST compares the result with the named column. The logo slot has no table and
 * compares its values directly.
 */
#include "participation/wizard/edicion_boleto.h"
#include "platform/rich_text.h"

#include <QtTest>

using platform::RichTextBox;
namespace as = participation::asistente;

class tst_edicion_boleto : public QObject {
    Q_OBJECT
private slots:
    void numberPlaceholder_data()
    {
        // Row values must match the column type exactly, hence 6000.0: a plain 6000 would be an
        // int and stop the test.
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("coste");
        QTest::addColumn<QString>("marcador");
        // 6000 / 5.4 is 1111.1, so 1111 participations; its four digits give five x's, one more
        // than the number has.
        QTest::newRow("1111 participations") << 6000.0 << 5.4 << "Nº xxxxx";
        QTest::newRow("1000") << 6000.0 << 6.0 << "Nº xxxxx";
        // With no price there is no quotient, and a single x is expected, one fewer than for zero
        // participations.
        QTest::newRow("price 0") << 6000.0 << 0.0 << "Nº x";
        QTest::newRow("none") << 0.0 << 5.0 << "Nº xx";
        QTest::newRow("negative") << -25.0 << 5.0 << "Nº xx";
        QTest::newRow("half to even") << 25.0 << 10.0 << "Nº xx";       // 2.5 rounds to 2
        // Rounding comes before the digits are counted: 10 takes three x's, where cutting 9.5 to 9
        // would give two.
        QTest::newRow("10 participations") << 95.0 << 10.0 << "Nº xxx"; // 9.5 rounds to 10
    }
    void numberPlaceholder()
    {
        QFETCH(double, total);
        QFETCH(double, coste);
        QTEST(as::marcadorNumero(total, coste), "marcador");
    }

    void fileCaption_data()
    {
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<QString>("rotulo");
        // 3 + 43 + 4 makes exactly 50 characters, a length still shown whole.
        const QString cincuenta = QStringLiteral("C:\\") + QString(43, u'a') + QStringLiteral(".LOT");
        QTest::newRow("50 characters") << cincuenta << QStringLiteral("Archivo: [") + cincuenta + "]";
        // 3 + 53 + 4 makes 60, so two dots stand before the last 51: 47 b's and the extension.
        const QString sesenta = QStringLiteral("C:\\") + QString(53, u'b') + QStringLiteral(".LOT");
        QTest::newRow("60 characters") << sesenta << QStringLiteral("Archivo: [..") + sesenta.right(51) + "]";
    }
    void fileCaption()
    {
        QFETCH(QString, ruta);
        QTEST(as::rotuloArchivo(ruta), "rotulo");
    }

    void logoFitsItsFrame()
    {
        // The picture is twice as wide as the frame's 4.418, so both sides are halved and the left
        // edge stays at 6.402.
        const auto g = as::escalaLogo(8.836, 4.841, 4.418, 4.841, 6.402);
        QVERIFY(g);
        QCOMPARE(g->Width, 4.418);
        QCOMPARE(g->Height, 4.841 / 2);
        QCOMPARE(g->Left, 6.402);
        // A frame 0 wide gives no geometry at all; marcoLogo still has to return one for it, as
        // checked next.
        QVERIFY(!as::escalaLogo(10, 10, 0, 4.841, 6.402));

        // With no ratio to keep, the picture keeps its size, centred across the frame.
        const as::GeometriaLogo fijo = as::marcoLogo(3, 2, 0, 4.841, 6.402);
        QCOMPARE(fijo.Width, 3.0);
        QCOMPARE(fijo.Height, 2.0);
        // A frame 0 wide has its centre on its left edge, so half the picture's width of 3 is
        // taken from 6.402.
        QCOMPARE(fijo.Left, 6.402 - 1.5);
        const as::GeometriaLogo ajustado = as::marcoLogo(8.836, 4.841, 4.418, 4.841, 6.402);
        QCOMPARE(ajustado.Width, g->Width);
        QCOMPARE(ajustado.Left, g->Left);
    }

    // An old amount is looked up as a whole word anywhere in the box, whatever its case,
    // and only the word found is replaced.
    void replacesTheWholeWordOnly_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("viejo");
        QTest::addColumn<QString>("nuevo");
        QTest::addColumn<bool>("hallado");
        QTest::addColumn<QString>("queda");
        QTest::newRow("amount in a sentence") << "Cuesta 500 euros"
                                              << "500"
                                              << "450" << true << "Cuesta 450 euros";
        QTest::newRow("part of a longer number") << "Cuesta 1500 euros"
                                                 << "500"
                                                 << "450" << false << "Cuesta 1500 euros";
        QTest::newRow("case ignored") << "cinco EUROS"
                                      << "euros"
                                      << "pesetas" << true << "cinco pesetas";
        // The line break bounds the word, and has to come back from the box as the same \r\n.
        QTest::newRow("on the second line") << "Sorteo\r\n5 euros"
                                            << "5"
                                            << "6" << true << "Sorteo\r\n6 euros";
        // Empty old text counts as not found, so 450 is not inserted anywhere.
        QTest::newRow("empty old text") << "Cuesta 500 euros"
                                        << ""
                                        << "450" << false << "Cuesta 500 euros";
    }
    void replacesTheWholeWordOnly()
    {
        QFETCH(QString, texto);
        QFETCH(QString, viejo);
        QFETCH(QString, nuevo);
        RichTextBox caja;
        caja.setText(texto);
        // The box is edited in place, so the replacement has to run before its text is read.
        QTEST(as::reemplazaEnCaja(caja, viejo, nuevo), "hallado");
        QTEST(caja.Text(), "queda");
    }
};

QTEST_MAIN(tst_edicion_boleto)
#include "tst_edicion_boleto.moc"
