/*
 * Checks two text helpers of the lottery wizard without opening its window: the line that lists
 * the marked numbers and stars, and the swap of an old amount for a new one inside a text box.
 * Marks travel as arrays of flags indexed by the number itself, built by the two small helpers and
 * carried through the data tables as metatypes. The amount tests put a sentence into a real text
 * box, run the replacement and read the box back. One test chains three replacements, so each
 * search depends on what the step before wrote.
 */
#include "korvad/lottery_game.h"
#include "korvad/lottery_wizard/aplica_loteria.h"
#include "korvad/pool_wizard/importes_asistente.h"
#include "platform/rich_text.h"

#include <QtTest>

using platform::RichTextBox;
using Numeros = std::array<bool, 55>;
using Estrellas = std::array<bool, 11>;

namespace {

// The index is the number itself, so the values must lie in 0..54; operator[] does not check them.
Numeros numeros(std::initializer_list<int> marcados)
{
    // The braces set every flag to false; without them the unmarked entries would be
    // indeterminate.
    Numeros n{};
    for (int i : marcados)
        n[std::size_t(i)] = true;
    return n;
}

Estrellas estrellas(std::initializer_list<int> marcadas)
{
    Estrellas e{};
    for (int i : marcadas)
        e[std::size_t(i)] = true;
    return e;
}

} // namespace

// QTest can only store a column type known to the metatype system. The aliases also keep the comma
// of std::array out of the macro's argument.
Q_DECLARE_METATYPE(Numeros)
Q_DECLARE_METATYPE(Estrellas)

class tst_aplica_loteria : public QObject {
    Q_OBJECT
private slots:
    void numbersText_data()
    {
        QTest::addColumn<int>("juego");
        QTest::addColumn<Numeros>("n");
        QTest::addColumn<Estrellas>("e");
        QTest::addColumn<QString>("texto");
        QTest::newRow("Bono-Loto") << korvad::optionIndex(korvad::LotteryGame::BonolotoMonday)
                                   << numeros({5, 12, 33}) << Estrellas{} << " 5- 12- 33";
        // Each number brings its own leading space, so the second star after " y " shows two
        // blanks.
        QTest::newRow("Euromillones")
            << korvad::optionIndex(korvad::LotteryGame::Euromillones) << numeros({5, 12, 33, 41, 47})
            << estrellas({3, 8}) << " 5- 12- 33- 41- 47- Estrellas: 3 y  8";
        QTest::newRow("El Gordo") << korvad::optionIndex(korvad::LotteryGame::Gordo) << numeros({5, 12})
                                  << estrellas({5}) << QStringLiteral(" 5- 12- NºClave: 5");
        // The keys are given as 9, 0 but come out as 0, 9: they are flags, so the order of marking
        // is lost. 0 is a key like the others.
        QTest::newRow("El Gordo, two keys in ascending order")
            << korvad::optionIndex(korvad::LotteryGame::Gordo) << numeros({54}) << estrellas({9, 0})
            << QStringLiteral(" 54- NºClave: 0 NºClave: 9");
        // The star has to be ignored, because this game's text has numbers only.
        QTest::newRow("Bono-Loto with a star left marked")
            << korvad::optionIndex(korvad::LotteryGame::BonolotoFriday) << numeros({1, 54}) << estrellas({2})
            << " 1- 54";
        QTest::newRow("Euromillones, stars only") << korvad::optionIndex(korvad::LotteryGame::Euromillones)
                                                  << Numeros{} << estrellas({10}) << " Estrellas: 10";
        QTest::newRow("nothing marked")
            << korvad::optionIndex(korvad::LotteryGame::Euromillones) << Numeros{} << Estrellas{} << "";
        QTest::newRow("no game chosen") << -1 << numeros({7}) << estrellas({3}) << " 7";
    }
    void numbersText()
    {
        QFETCH(int, juego);
        QFETCH(Numeros, n);
        QFETCH(Estrellas, e);
        QTEST(korvad::textoNumeros(n, e, juego), "texto");
    }

    void oldAmountReplaced_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<double>("viejo");
        QTest::addColumn<double>("nuevo");
        QTest::addColumn<QString>("queda");
        QTest::newRow("whole amount") << "Precio: 500 euros" << 500.0 << 450.0 << "Precio: 450 euros";
        QTest::newRow("below 1, as this wizard wrote it")
            << "Precio: 0.5 euros" << 0.5 << 0.75 << "Precio: 0.75 euros";
        QTest::newRow("below 1, as the Windows program wrote it")
            << "Precio: .5 euros" << 0.5 << 2.0 << "Precio: 2 euros";
        // The sign belongs to the amount; if only the 5 were replaced, the box would read -450.
        QTest::newRow("negative") << "Precio: -5 euros" << -5.0 << 450.0 << "Precio: 450 euros";
        // 500 is the tail of 1500 here, and a match inside a longer number must leave the text
        // alone.
        QTest::newRow("not a whole word") << "Precio: 1500 euros" << 500.0 << 450.0 << "Precio: 1500 euros";
        QTest::newRow("new amount below 1") << "Precio: 3 euros" << 3.0 << 0.3 << "Precio: 0.3 euros";
    }
    void oldAmountReplaced()
    {
        QFETCH(QString, texto);
        QFETCH(double, viejo);
        QFETCH(double, nuevo);
        RichTextBox caja;
        caja.setText(texto);
        korvad::importes::reemplazaImporte(caja, viejo, nuevo);
        QTEST(caja.Text(), "queda");
    }

    // What one acceptance wrote, the next one finds again.
    void acceptedTwiceBelowOne()
    {
        RichTextBox caja;
        caja.setText(QStringLiteral("Precio: 5 euros"));
        // The box goes 5, 0.5, -0.25, 7. Each call must return true, meaning it found the amount
        // in the form the previous call wrote.
        QVERIFY(korvad::importes::reemplazaImporte(caja, 5, 0.5));
        QVERIFY(korvad::importes::reemplazaImporte(caja, 0.5, -0.25));
        QVERIFY(korvad::importes::reemplazaImporte(caja, -0.25, 7));
        QCOMPARE(caja.Text(), QStringLiteral("Precio: 7 euros"));
    }
};

QTEST_MAIN(tst_aplica_loteria)
#include "tst_aplica_loteria.moc"
