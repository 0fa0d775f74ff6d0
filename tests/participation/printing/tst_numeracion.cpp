/*
 * Checks how a print run of numbered slips is laid out, three or four to a sheet, from the amounts
 * typed in to the order of the printed pages. A Tirada holds the run (participations, slips a
 * sheet, base number, correlative or not), and the other results derive from it: numero maps sheet
 * and position to a number, puesto maps it back, localiza adds handling for numbers outside the
 * job. PlanApilado and PlanCorrelativo then turn a range into sheets, each with its numbers and
 * what follows it. Table tests pin worked cases, while nested loops check the same rules over many
 * small runs.
 */
#include "participation/printing/numeracion.h"

#include <QRandomGenerator>
#include <QSet>
#include <QtTest>
#include <limits>

using namespace participation::numeracion;

// The enums travel through the test tables as QVariant values, so they are declared as meta types,
// outside the anonymous namespace as the macro requires.
Q_DECLARE_METATYPE(Rechazo)
Q_DECLARE_METATYPE(ErrorRango)

namespace {
// Fills the fields directly and so skips the checks of calculaTirada. Tests can then set up runs
// that function would refuse, such as the run of 0 participations given to localiza. By default
// numbering starts at 1 and goes down the stack, not along the sheet.
Tirada tirada(qint64 participaciones, int tipo, qint64 base = 1, bool correlativa = false)
{
    Tirada t;
    t.participaciones = participaciones;
    t.tipo = tipo;
    t.base = base;
    t.correlativa = correlativa;
    return t;
}

// The numbers of one sheet, top to bottom, as "1 4 7 9".
QString sheetNumbers(const Tirada &t, qint64 hoja)
{
    // An empty optional adds nothing, so a partial sheet gives a shorter text and a sheet outside
    // the job gives an empty one. No gap is shown for a missing position.
    QStringList out;
    for (int j = 1; j <= t.tipo; ++j) {
        if (const auto n = t.numero(hoja, j))
            out << QString::number(*n);
    }
    return out.join(u' ');
}

// One sheet as a token: "S4+" is a following sheet with four slips and a page break after it,
// "R2." a partial sheet with two slips and nothing after it. C marks a sheet of a correlative
// plan.
QString planText(const HojaPlan &h)
{
    // The letters and signs are indexed by the enumerators' values, so both arrays must keep the
    // order in which Etapa and Tras are declared. A new enumerator needs an entry here, or the
    // index runs past the array.
    static const char etapa[] = {'P', 'S', 'R', 'C'};
    static const char tras[] = {'.', '+', '|'};
    return QString("%1%2%3").arg(etapa[int(h.etapa)]).arg(h.posiciones).arg(tras[int(h.tras)]);
}

// The whole order of printing of a range, one token a sheet: stage (P first sheet,
// S following sheets, R partial sheet), positions drawn, and what follows (+ a page
// break, | the end of a document, . nothing).
QString planText(const PlanApilado &plan)
{
    QStringList out;
    // PlanApilado::hoja takes the sheet's number in the job, hence the loop from desde() and not
    // from 1. A refused range has a count of 0 and gives an empty text.
    for (qint64 s = plan.desde(); s < plan.desde() + plan.cuenta(); ++s)
        out << planText(plan.hoja(s));
    return out.join(u' ');
}
} // namespace

// Qt Test runs each private slot as a test. Where a slot has a twin ending in _data, that one runs
// first and the test is repeated for each of its rows, with QFETCH reading the columns by name and
// exact type. This is why the literals carry ll where a column is qint64.
class tst_numeracion : public QObject {
    Q_OBJECT
private slots:
    void fromAmounts_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("coste");
        QTest::addColumn<double>("base");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<Rechazo>("rechazo");
        QTest::addColumn<qint64>("participaciones");
        QTest::addColumn<qint64>("hojas");
        QTest::addColumn<int>("restantes");
        QTest::newRow("300 / 2, four") << 300.0 << 2.0 << 1.0 << 4 << Rechazo::Ninguno << 150ll << 38ll << 2;
        QTest::newRow("30 / 2.5, three") << 30.0 << 2.5 << 1.0 << 3 << Rechazo::Ninguno << 12ll << 4ll << 0;
        // In doubles 0.3 / 0.1 comes out just under 3, so cutting off the fraction would lose a
        // slip. The three slips leave one sheet with 3 on it.
        QTest::newRow("0.3 / 0.1") << 0.3 << 0.1 << 1.0 << 4 << Rechazo::Ninguno << 3ll << 1ll << 3;
        QTest::newRow("base rounded to even")
            << 30.0 << 1.0 << 12.5 << 4 << Rechazo::Ninguno << 30ll << 8ll << 2;
        QTest::newRow("price 0") << 300.0 << 0.0 << 1.0 << 4 << Rechazo::SinParticipaciones << 0ll << 0ll
                                 << 0;
        QTest::newRow("total below price")
            << 1.0 << 2.0 << 1.0 << 3 << Rechazo::SinParticipaciones << 0ll << 0ll << 0;
        QTest::newRow("negative total")
            << -300.0 << 2.0 << 1.0 << 4 << Rechazo::SinParticipaciones << 0ll << 0ll << 0;
        QTest::newRow("five a sheet") << 300.0 << 2.0 << 1.0 << 5 << Rechazo::TipoNoValido << 0ll << 0ll << 0;
        QTest::newRow("beyond 32 bits of slips")
            << 1e12 << 1.0 << 1.0 << 4 << Rechazo::Desbordamiento << 0ll << 0ll << 0;
        QTest::newRow("infinite quotient")
            << 1e308 << 1e-10 << 1.0 << 4 << Rechazo::Desbordamiento << 0ll << 0ll << 0;
        // The last number is base + participations - 1: 2147483549 + 99 = 2147483648, one past the
        // limit. The next row starts one lower and ends on 2147483647, which is still accepted.
        QTest::newRow("last number past 2^31 - 1")
            << 100.0 << 1.0 << 2147483549.0 << 4 << Rechazo::Desbordamiento << 100ll << 25ll << 0;
        QTest::newRow("last number 2^31 - 1")
            << 100.0 << 1.0 << 2147483548.0 << 4 << Rechazo::Ninguno << 100ll << 25ll << 0;
        QTest::newRow("huge base") << 100.0 << 1.0 << 1e300 << 4 << Rechazo::Desbordamiento << 100ll << 0ll
                                   << 0;
    }
    void fromAmounts()
    {
        QFETCH(double, total);
        QFETCH(double, coste);
        QFETCH(double, base);
        QFETCH(int, tipo);
        QFETCH(Rechazo, rechazo);
        QFETCH(qint64, participaciones);
        QFETCH(qint64, hojas);
        QFETCH(int, restantes);
        const Calculo c = calculaTirada(total, coste, base, tipo);
        QCOMPARE(c.rechazo, rechazo);
        // The message and the title must be empty for an accepted run and filled for every kind of
        // refusal in the table, so a new Rechazo value needs both texts.
        QCOMPARE(mensajeRechazo(rechazo).isEmpty(), rechazo == Rechazo::Ninguno);
        QCOMPARE(tituloRechazo(rechazo).isEmpty(), rechazo == Rechazo::Ninguno);
        // An overflow still goes on to the counts, because calculaTirada may have worked them out
        // before it refused: with base 2147483549 the run keeps its 100 participations and 25
        // sheets. For the other refusals the counts are not compared.
        if (rechazo != Rechazo::Ninguno && rechazo != Rechazo::Desbordamiento)
            return;
        QCOMPARE(c.tirada.participaciones, participaciones);
        // 0 in the hojas column means that the row says nothing about sheets or remainder, as with
        // the huge base, where just the 100 participations are checked.
        if (hojas == 0)
            return;
        QCOMPARE(c.tirada.hojas(), hojas);
        QCOMPARE(c.tirada.restantes(), restantes);
    }

    // Position j on sheet s holds place (j - 1) * sheets + s - correccion(j). The correction makes
    // up for the earlier positions that are blank on the partial sheet. With 9 slips on 3 sheets
    // of four, r is 1 and sheet 3 has a slip at position 1 alone. Position 2 then ends at 5,
    // position 3 starts at 7 - 1 = 6 and position 4 at 10 - 2 = 8.
    void corrections_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<qint64>("participaciones");
        QTest::addColumn<int>("c3");
        QTest::addColumn<int>("c4");
        QTest::newRow("four, r 0") << 4 << 12ll << 0 << 0;
        QTest::newRow("four, r 1") << 4 << 9ll << 1 << 2;
        QTest::newRow("four, r 2") << 4 << 150ll << 0 << 1;
        QTest::newRow("four, r 3") << 4 << 11ll << 0 << 0;
        QTest::newRow("three, r 0") << 3 << 12ll << 0 << 0;
        QTest::newRow("three, r 1") << 3 << 13ll << 1 << 0;
        QTest::newRow("three, r 2") << 3 << 14ll << 0 << 0;
    }
    void corrections()
    {
        QFETCH(int, tipo);
        QFETCH(qint64, participaciones);
        QFETCH(int, c3);
        QFETCH(int, c4);
        const Tirada t = tirada(participaciones, tipo);
        QCOMPARE(t.correccion(1), 0);
        QCOMPARE(t.correccion(2), 0);
        QCOMPARE(t.correccion(3), c3);
        // A sheet of three has no fourth position; the 0 in c4 for those rows is a filler.
        if (tipo == 4)
            QCOMPARE(t.correccion(4), c4);
    }

    // Without correlativa the numbers run down the stack: each position carries consecutive
    // numbers from sheet to sheet. With it they run along the sheet, so sheet 3 of a run of 10 in
    // fours starts at 2 * 4 + 1 = 9.
    void sheets_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<qint64>("participaciones");
        QTest::addColumn<qint64>("base");
        QTest::addColumn<bool>("correlativa");
        QTest::addColumn<qint64>("hoja");
        QTest::addColumn<QString>("numbers");
        QTest::newRow("10, four, sheet 1") << 4 << 10ll << 1ll << false << 1ll << "1 4 7 9";
        QTest::newRow("10, four, sheet 3") << 4 << 10ll << 1ll << false << 3ll << "3 6";
        QTest::newRow("9, four, sheet 1") << 4 << 9ll << 1ll << false << 1ll << "1 4 6 8";
        QTest::newRow("9, four, sheet 3") << 4 << 9ll << 1ll << false << 3ll << "3";
        QTest::newRow("11, four, sheet 1") << 4 << 11ll << 1ll << false << 1ll << "1 4 7 10";
        QTest::newRow("11, four, sheet 3") << 4 << 11ll << 1ll << false << 3ll << "3 6 9";
        QTest::newRow("10, correlative, sheet 1") << 4 << 10ll << 1ll << true << 1ll << "1 2 3 4";
        QTest::newRow("10, correlative, sheet 3") << 4 << 10ll << 1ll << true << 3ll << "9 10";
        QTest::newRow("9, correlative, sheet 3") << 4 << 9ll << 1ll << true << 3ll << "9";
        QTest::newRow("11, correlative, sheet 3") << 4 << 11ll << 1ll << true << 3ll << "9 10 11";
        QTest::newRow("7, three") << 3 << 7ll << 1ll << false << 1ll << "1 4 6";
        QTest::newRow("9, three, base 100, sheet 2") << 3 << 9ll << 100ll << false << 2ll << "101 104 107";
        QTest::newRow("13, three, sheet 2") << 3 << 13ll << 1ll << false << 2ll << "2 7 11";
        QTest::newRow("13, three, sheet 5") << 3 << 13ll << 1ll << false << 5ll << "5";
        // The correlative flag has an effect on sheets of four alone. This row sets it for sheets
        // of three and expects the same numbers as the row without it.
        QTest::newRow("three ignores correlative") << 3 << 13ll << 1ll << true << 2ll << "2 7 11";
        QTest::newRow("18, four, base 101, sheet 1")
            << 4 << 18ll << 101ll << false << 1ll << "101 106 111 115";
        // 18 slips take 5 sheets with 2 on the last, so position 4 is corrected by 1: its place on
        // sheet 4 is 15 + 4 - 1 = 18, and base 101 turns that into 118.
        QTest::newRow("18, four, base 101, sheet 4")
            << 4 << 18ll << 101ll << false << 4ll << "104 109 114 118";
        QTest::newRow("18, four, base 101, sheet 5") << 4 << 18ll << 101ll << false << 5ll << "105 110";
        QTest::newRow("30, four, partial sheet 8") << 4 << 30ll << 1ll << false << 8ll << "8 16";
        QTest::newRow("150, four, sheet 38") << 4 << 150ll << 1ll << false << 38ll << "38 76";
        QTest::newRow("off the job") << 4 << 10ll << 1ll << false << 4ll << "";
        QTest::newRow("sheet 0") << 4 << 10ll << 1ll << false << 0ll << "";
    }
    void sheets()
    {
        QFETCH(int, tipo);
        QFETCH(qint64, participaciones);
        QFETCH(qint64, base);
        QFETCH(bool, correlativa);
        QFETCH(qint64, hoja);
        QFETCH(QString, numbers);
        QCOMPARE(sheetNumbers(tirada(participaciones, tipo, base, correlativa), hoja), numbers);
    }

    // Property: over all sheets and positions the numbers are exactly base .. base +
    // participations - 1, each once, and each number's place gives it back.
    void everyNumberOnce()
    {
        for (const bool correlativa : {false, true}) {
            for (const int tipo : {3, 4}) {
                // Bases of 0 and -7 put zero and negative numbers on valid slips, so a number's
                // value cannot serve as a sign that a slip is missing.
                for (const qint64 base : {1ll, 0ll, 101ll, -7ll}) {
                    for (qint64 n = 1; n <= 130; ++n) {
                        const Tirada t = tirada(n, tipo, base, correlativa);
                        QSet<qint64> seen;
                        // The loops go one step outside the job on each side: sheet 0, the sheet
                        // after the last, position 0 and position tipo + 1 must all come back
                        // empty.
                        for (qint64 s = 0; s <= t.hojas() + 1; ++s) {
                            for (int j = 0; j <= tipo + 1; ++j) {
                                const auto num = t.numero(s, j);
                                QCOMPARE(num.has_value(), j >= 1 && j <= t.posicionesEn(s));
                                // Tests whether there is a number, not whether it is nonzero; with
                                // base 0 the first slip's number is 0 and must still be counted.
                                if (!num)
                                    continue;
                                QVERIFY2(*num >= base && *num < base + n, qPrintable(QString::number(*num)));
                                QVERIFY(!seen.contains(*num));
                                seen.insert(*num);
                                QCOMPARE(t.puesto(*num), std::optional(Puesto{s, j}));
                            }
                        }
                        // Each number seen was in range and new, so a count of n leaves no gap:
                        // the set is exactly base to base + n - 1. The two numbers just outside
                        // must have no place.
                        QCOMPARE(qint64(seen.size()), n);
                        QVERIFY(!t.puesto(base - 1));
                        QVERIFY(!t.puesto(base + n));
                    }
                }
            }
        }
    }

    // The same at the top of the 32-bit range, where products of sheets and positions
    // pass 2^31.
    void largeRuns()
    {
        // The fixed seed gives the same runs each time, so a failure can be repeated.
        QRandomGenerator g(38);
        const qint64 top = NumeroMaximo;
        for (int i = 0; i < 200; ++i) {
            const int tipo = g.bounded(2) ? 4 : 3;
            const qint64 n = top - qint64(g.bounded(1000));
            // The base is chosen so that the last number is exactly the highest one allowed: n =
            // top - 999 gives base 1000, and 1000 + n - 1 = top. A run of 2147483647 in fours
            // takes 536870912 sheets, and those times 4 are 2147483648, more than a signed 32-bit
            // integer holds.
            const Tirada t = tirada(n, tipo, top - n + 1, g.bounded(2) != 0);
            QCOMPARE(compruebaTirada(t), Rechazo::Ninguno);
            QCOMPARE(t.ultimoNumero(), top);
            for (int k = 0; k < 20; ++k) {
                // The draw is below n and its fraction is cut off, so num stays within base to
                // base + n - 1 and must have a place.
                const qint64 num = t.base + qint64(g.bounded(double(n)));
                const auto p = t.puesto(num);
                QVERIFY(p);
                QCOMPARE(t.numero(*p), std::optional(num));
            }
            const auto last = t.puesto(top);
            QVERIFY(last);
            // The shortcut for the sheet of the last slip must agree with the general lookup for
            // the last number.
            QCOMPARE(hojaUltimaParticipacion(t), last->hoja);
        }
    }

    // The limits are rounded half to even before they are checked against 38 sheets. A last sheet
    // outside 1 to 38 gives Superior, and this takes precedence: 1 to 0 is Superior although the
    // first also exceeds the last. Inferior stands for a first sheet below 1 or above a last sheet
    // that is itself in range. The rounded values come back even when refused.
    void rangeCheck_data()
    {
        QTest::addColumn<double>("desde");
        QTest::addColumn<double>("hasta");
        QTest::addColumn<ErrorRango>("error");
        QTest::addColumn<qint64>("wantDesde");
        QTest::addColumn<qint64>("wantHasta");
        QTest::newRow("all") << 1.0 << 38.0 << ErrorRango::Ninguno << 1ll << 38ll;
        QTest::newRow("5 to 3") << 5.0 << 3.0 << ErrorRango::Inferior << 5ll << 3ll;
        QTest::newRow("to 40 of 38") << 1.0 << 40.0 << ErrorRango::Superior << 1ll << 40ll;
        QTest::newRow("last empty") << 1.0 << 0.0 << ErrorRango::Superior << 1ll << 0ll;
        QTest::newRow("first empty") << 0.0 << 5.0 << ErrorRango::Inferior << 0ll << 5ll;
        QTest::newRow("negative first") << -3.0 << 5.0 << ErrorRango::Inferior << -3ll << 5ll;
        QTest::newRow("negative last") << 1.0 << -3.0 << ErrorRango::Superior << 1ll << -3ll;
        QTest::newRow("halves to even") << 2.5 << 3.5 << ErrorRango::Ninguno << 2ll << 4ll;
        QTest::newRow("38.5 is 38") << 1.0 << 38.5 << ErrorRango::Ninguno << 1ll << 38ll;
        QTest::newRow("39.5 is 40") << 1.0 << 39.5 << ErrorRango::Superior << 1ll << 40ll;
        QTest::newRow("0.4 is 0") << 0.4 << 2.0 << ErrorRango::Inferior << 0ll << 2ll;
        // A value too large for the integer type comes back as 0, still with the error set, so
        // hasta has to be read together with error.
        QTest::newRow("huge last") << 1.0 << 1e30 << ErrorRango::Superior << 1ll << 0ll;
    }
    void rangeCheck()
    {
        QFETCH(double, desde);
        QFETCH(double, hasta);
        QFETCH(ErrorRango, error);
        QFETCH(qint64, wantDesde);
        QFETCH(qint64, wantHasta);
        const Rango r = compruebaRango(desde, hasta, 38);
        QCOMPARE(r.error, error);
        QCOMPARE(r.desde, wantDesde);
        QCOMPARE(r.hasta, wantHasta);
    }

    // The rows fit a width taken from base + participations, one past the last number. 99 slips
    // from 1 give 100 and so three digits, though the last slip is 99; 98 slips give 99 and two
    // digits. The concero flag adds one more zero.
    void numberText_data()
    {
        QTest::addColumn<qint64>("base");
        QTest::addColumn<qint64>("participaciones");
        QTest::addColumn<bool>("concero");
        QTest::addColumn<QString>("formato");
        QTest::addColumn<qint64>("numero");
        QTest::addColumn<QString>("texto");
        QTest::newRow("150") << 1ll << 150ll << false << "000" << 1ll << QString::fromUtf8("Nº 001");
        QTest::newRow("150, last") << 1ll << 150ll << false << "000" << 150ll << QString::fromUtf8("Nº 150");
        QTest::newRow("99 with a zero")
            << 1ll << 99ll << true << "0000" << 7ll << QString::fromUtf8("Nº 0007");
        QTest::newRow("99") << 1ll << 99ll << false << "000" << 99ll << QString::fromUtf8("Nº 099");
        QTest::newRow("98") << 1ll << 98ll << false << "00" << 98ll << QString::fromUtf8("Nº 98");
        QTest::newRow("8") << 1ll << 8ll << false << "0" << 8ll << QString::fromUtf8("Nº 8");
        QTest::newRow("base 1000") << 1000ll << 10ll << false << "0000" << 1009ll
                                   << QString::fromUtf8("Nº 1009");
        QTest::newRow("top of 32 bits") << 2147483548ll << 100ll << false << "0000000000" << 2147483647ll
                                        << QString::fromUtf8("Nº 2147483647");
        // The sign stands outside the padding: -7 in the format "00" becomes -07.
        QTest::newRow("negative base")
            << -10ll << 5ll << false << "00" << -7ll << QString::fromUtf8("Nº -07");
    }
    void numberText()
    {
        QFETCH(qint64, base);
        QFETCH(qint64, participaciones);
        QFETCH(bool, concero);
        QFETCH(QString, formato);
        QFETCH(qint64, numero);
        QFETCH(QString, texto);
        QCOMPARE(formatoNumero(tirada(participaciones, 4, base), concero), formato);
        QCOMPARE(textoNumero(numero, formato), texto);
    }

    // A number past the end is set back to the last one and flagged as corrected. One below the
    // base is left as it is and not flagged.
    void locator_data()
    {
        QTest::addColumn<qint64>("participaciones");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<qint64>("base");
        QTest::addColumn<bool>("correlativa");
        QTest::addColumn<qint64>("numero");
        QTest::addColumn<qint64>("hoja");
        QTest::addColumn<qint64>("located");
        QTest::newRow("30: 8") << 30ll << 4 << 1ll << false << 8ll << 8ll << 8ll;
        QTest::newRow("30: 16") << 30ll << 4 << 1ll << false << 16ll << 8ll << 16ll;
        QTest::newRow("30: 17") << 30ll << 4 << 1ll << false << 17ll << 1ll << 17ll;
        QTest::newRow("30: 30") << 30ll << 4 << 1ll << false << 30ll << 7ll << 30ll;
        QTest::newRow("30: 31 set back") << 30ll << 4 << 1ll << false << 31ll << 7ll << 30ll;
        // 28 slips in threes take 10 sheets, and sheet 10 has just one slip. Position 2 therefore
        // ends at 19, and 20 opens position 3 on sheet 1. In the next row the sheets are full,
        // position 2 reaches 20 and position 3 opens with 21.
        QTest::newRow("three, r 1: 2M") << 28ll << 3 << 1ll << false << 20ll << 1ll << 20ll;
        QTest::newRow("three, full: 21") << 30ll << 3 << 1ll << false << 21ll << 1ll << 21ll;
        // The last number is 110, place 10 of the job. On 3 sheets with 2 slips on the last,
        // position 4 starts at place 9, so place 10 is on sheet 2.
        QTest::newRow("base 101: 111 set back") << 10ll << 4 << 101ll << false << 111ll << 2ll << 110ll;
        // On no slip: its place in the job, zero or less, stands for the sheet.
        QTest::newRow("below the base") << 10ll << 4 << 101ll << false << 5ll << -95ll << 5ll;
        QTest::newRow("just below the base") << 10ll << 4 << 101ll << false << 100ll << 0ll << 100ll;
        QTest::newRow("correlative: 30") << 30ll << 4 << 1ll << true << 30ll << 8ll << 30ll;
        QTest::newRow("correlative: 17") << 30ll << 4 << 1ll << true << 17ll << 5ll << 17ll;
        QTest::newRow("one partial sheet") << 3ll << 4 << 1ll << false << 9ll << 1ll << 3ll;
    }
    void locator()
    {
        QFETCH(qint64, participaciones);
        QFETCH(int, tipo);
        QFETCH(qint64, base);
        QFETCH(bool, correlativa);
        QFETCH(qint64, numero);
        QFETCH(qint64, hoja);
        QFETCH(qint64, located);
        const auto l = localiza(tirada(participaciones, tipo, base, correlativa), numero);
        QVERIFY(l);
        QCOMPARE(l->puesto.hoja, hoja);
        QCOMPARE(l->numero, located);
        QCOMPARE(l->corregido, located != numero);
    }

    // Property: the sheet the locator gives holds the number, for every number of the
    // job, and is never 0; a number below the base gets its place, with no position.
    void locatorFindsEveryNumber()
    {
        for (const bool correlativa : {false, true}) {
            for (const int tipo : {3, 4}) {
                for (qint64 n = 1; n <= 60; ++n) {
                    const Tirada t = tirada(n, tipo, 50, correlativa);
                    // With base 50 the numbers run from ten below the base to six past the last
                    // slip, so both ways of missing the job are covered along with the job itself.
                    for (qint64 num = 40; num <= 50 + n + 5; ++num) {
                        const auto l = localiza(t, num);
                        QVERIFY(l);
                        if (num < 50) {
                            // Position 0 tells callers that there is no slip. The sheet is then
                            // just num - base + 1: 49 gives 0 and 40 gives -9, so it must not be
                            // used as a sheet to print without looking at the position.
                            QCOMPARE(l->puesto, (Puesto{num - 50 + 1, 0}));
                            QCOMPARE(l->numero, num);
                            QVERIFY(!l->corregido);
                            continue;
                        }
                        QVERIFY(l->puesto.hoja >= 1 && l->puesto.hoja <= t.hojas());
                        // Compared with l->numero and not with num, because numbers past the end
                        // were set back to the last slip.
                        QCOMPARE(t.numero(l->puesto), std::optional(l->numero));
                    }
                }
            }
        }
        // A run without slips has no last number to fall back on, so the result is empty; callers
        // have to test it first.
        QVERIFY(!localiza(tirada(0, 4), 1));
    }

    // The sign is dropped and halves go away from zero, so -2.5 gives 3. The sheet limits in
    // compruebaRango round halves to even instead, where 2.5 gives 2. A value beyond 64 bits stops
    // at the largest qint64.
    void searchedNumber_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<qint64>("want");
        QTest::newRow("12.6") << 12.6 << 13ll;
        QTest::newRow("half away from zero") << 2.5 << 3ll;
        QTest::newRow("-5") << -5.0 << 5ll;
        QTest::newRow("-2.5") << -2.5 << 3ll;
        QTest::newRow("huge") << 1e300 << std::numeric_limits<qint64>::max();
    }
    void searchedNumber()
    {
        QFETCH(double, valor);
        QFETCH(qint64, want);
        QCOMPARE(numeroBuscado(valor), want);
    }

    void lastParticipationSheet_data()
    {
        QTest::addColumn<qint64>("participaciones");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("correlativa");
        QTest::addColumn<qint64>("hoja");
        // 150 slips on 38 sheets leave 2 on the last, so position 4 is blank there and its last
        // slip, number 150, lies on sheet 37. The sheet with the last number need not be the last
        // sheet.
        QTest::newRow("150, four") << 150ll << 4 << false << 37ll;
        QTest::newRow("152, four, full sheets") << 152ll << 4 << false << 38ll;
        QTest::newRow("3, four: sheet 1, not 0") << 3ll << 4 << false << 1ll;
        QTest::newRow("2, three: sheet 1, not 0") << 2ll << 3 << false << 1ll;
        QTest::newRow("150, correlative") << 150ll << 4 << true << 38ll;
    }
    void lastParticipationSheet()
    {
        QFETCH(qint64, participaciones);
        QFETCH(int, tipo);
        QFETCH(bool, correlativa);
        QFETCH(qint64, hoja);
        QCOMPARE(hojaUltimaParticipacion(tirada(participaciones, tipo, 1, correlativa)), hoja);
    }

    // P belongs to the first sheet of the range, wherever that lies in the job. A partial sheet is
    // R even when it is also the first. The last sheet of the range has no page break after it,
    // which would otherwise feed a blank page.
    void stackedPlan_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<qint64>("participaciones");
        QTest::addColumn<qint64>("desde");
        QTest::addColumn<qint64>("hasta");
        QTest::addColumn<QString>("plan");
        QTest::newRow("15 of three, all") << 3 << 15ll << 1ll << 5ll << "P3+ S3+ S3+ S3+ S3.";
        QTest::newRow("14 of three, all") << 3 << 14ll << 1ll << 5ll << "P3+ S3+ S3+ S3+ R2.";
        QTest::newRow("one sheet") << 4 << 150ll << 7ll << 7ll << "P4.";
        QTest::newRow("the partial sheet alone") << 4 << 150ll << 38ll << 38ll << "R2.";
        QTest::newRow("first and partial") << 4 << 150ll << 37ll << 38ll << "P4+ R2.";
        QTest::newRow("to the end, no remainder") << 4 << 152ll << 35ll << 38ll << "P4+ S4+ S4+ S4.";
        QTest::newRow("stops before the partial") << 4 << 150ll << 35ll << 37ll << "P4+ S4+ S4.";
        QTest::newRow("fewer than a sheet") << 4 << 3ll << 1ll << 1ll << "R3.";
        QTest::newRow("exactly a sheet") << 4 << 4ll << 1ll << 1ll << "P4.";
        QTest::newRow("a sheet and one") << 4 << 5ll << 1ll << 2ll << "P4+ R1.";
        QTest::newRow("18, sheets 2 to 4") << 4 << 18ll << 2ll << 4ll << "P4+ S4+ S4.";
        // 18 slips in fours make 5 sheets. A range that reaches past them is refused whole and not
        // cut to fit, unlike the sheet range of a correlative plan.
        QTest::newRow("range beyond the job") << 4 << 18ll << 2ll << 6ll << "";
        QTest::newRow("range reversed") << 4 << 18ll << 3ll << 2ll << "";
    }
    void stackedPlan()
    {
        QFETCH(int, tipo);
        QFETCH(qint64, participaciones);
        QFETCH(qint64, desde);
        QFETCH(qint64, hasta);
        QFETCH(QString, plan);
        QCOMPARE(planText(PlanApilado(tirada(participaciones, tipo), desde, hasta)), plan);
    }

    // Property: every range prints its sheets with the numbers the job puts on them,
    // whichever sheet it starts on.
    void stackedPlanNumbers()
    {
        for (const int tipo : {3, 4}) {
            for (qint64 n = 1; n <= 40; ++n) {
                const Tirada t = tirada(n, tipo, 101);
                for (qint64 d = 1; d <= t.hojas(); ++d) {
                    for (qint64 h = d; h <= t.hojas(); ++h) {
                        const PlanApilado plan(t, d, h);
                        QCOMPARE(plan.cuenta(), h - d + 1);
                        for (qint64 s = d; s <= h; ++s) {
                            const HojaPlan hp = plan.hoja(s);
                            QCOMPARE(hp.posiciones, t.posicionesEn(s));
                            // Positions count from 1 and the numeros array from 0. Entries from
                            // posiciones on are not compared, so they should not be relied on.
                            for (int j = 1; j <= hp.posiciones; ++j)
                                QCOMPARE(std::optional(hp.numeros[std::size_t(j - 1)]), t.numero(s, j));
                            QCOMPARE(hp.tras == Tras::Nada, s == h);
                        }
                    }
                }
            }
        }
    }

    // Long runs go to the printer in documents: ended after the sheets D + 2501,
    // D + 5001, ..., with no page break after them.
    void stackedDocuments()
    {
        // 24001 slips give 6000 full sheets and a partial one. From sheet 1 the first document
        // ends at 1 + 2501 = 2502 and the second at 1 + 5001 = 5002.
        const Tirada t = tirada(4 * 6000 + 1, 4);
        const PlanApilado plan(t, 1, t.hojas());
        QCOMPARE(plan.hoja(1).tras, Tras::NuevaPagina);
        QCOMPARE(plan.hoja(2501).tras, Tras::NuevaPagina);
        QCOMPARE(plan.hoja(2502).tras, Tras::FinDocumento);
        QCOMPARE(plan.hoja(2503).tras, Tras::NuevaPagina);
        // The first sheet of a new document is still a following sheet; the first-sheet stage
        // belongs to the range and does not start again with each document.
        QCOMPARE(plan.hoja(2503).etapa, Etapa::HojasSiguientes);
        QCOMPARE(plan.hoja(5002).tras, Tras::FinDocumento);
        QCOMPARE(plan.hoja(6000).tras, Tras::NuevaPagina); // the partial sheet follows
        QCOMPARE(planText(plan.hoja(6001)), QString("R1."));
        // The document ends are counted from the start of the range, not from sheet 1: 10 + 2501 =
        // 2511. The next would be 5011, past the range, so sheet 3000 simply ends it.
        const PlanApilado fromTen(t, 10, 3000);
        QCOMPARE(fromTen.hoja(2511).tras, Tras::FinDocumento);
        QCOMPARE(fromTen.hoja(2510).tras, Tras::NuevaPagina);
        QCOMPARE(fromTen.hoja(3000).tras, Tras::Nada);
    }

    // A range is given either in sheets or in participations, and both are cut to the job.
    // Participations count from 1 whatever the base, so with base 10 participation 6 carries
    // number 15.
    void correlativePlan_data()
    {
        QTest::addColumn<qint64>("participaciones");
        QTest::addColumn<bool>("porHojas");
        QTest::addColumn<qint64>("desde");
        QTest::addColumn<qint64>("hasta");
        QTest::addColumn<QString>("plan");
        QTest::addColumn<QString>("first");
        QTest::newRow("6 by sheets 1 to 2") << 6ll << true << 1ll << 2ll << "C4+ C2."
                                            << "10 11 12 13";
        QTest::newRow("ends on a fourth slip") << 8ll << true << 1ll << 2ll << "C4+ C4."
                                               << "10 11 12 13";
        QTest::newRow("sheets beyond the job") << 6ll << true << 2ll << 9ll << "C2."
                                               << "14 15";
        // Slips are packed from the first position of the first sheet. Participations 6 to 13 fill
        // two whole sheets, although in the full job 6 would be the second slip of sheet 2.
        QTest::newRow("participations 6 to 13") << 100ll << false << 6ll << 13ll << "C4+ C4."
                                                << "15 16 17 18";
        QTest::newRow("participations 6 to 7") << 100ll << false << 6ll << 7ll << "C2."
                                               << "15 16";
        QTest::newRow("last below first") << 100ll << false << 40ll << 17ll << ""
                                          << "";
        QTest::newRow("first below 1") << 100ll << false << 0ll << 2ll << "C2."
                                       << "10 11";
        QTest::newRow("last beyond the job") << 10ll << false << 9ll << 500ll << "C2."
                                             << "18 19";
    }
    void correlativePlan()
    {
        QFETCH(qint64, participaciones);
        QFETCH(bool, porHojas);
        QFETCH(qint64, desde);
        QFETCH(qint64, hasta);
        QFETCH(QString, plan);
        QFETCH(QString, first);
        const Tirada t = tirada(participaciones, 4, 10, true);
        const TramoCorrelativo tramo = porHojas ? tramoPorHojas(desde, hasta, participaciones)
                                                : tramoPorParticipaciones(desde, hasta, participaciones);
        const PlanCorrelativo p(t, tramo);
        QStringList tokens;
        // PlanCorrelativo::hoja takes a count from 1 within the range, not the sheet's number in
        // the job as PlanApilado does.
        for (qint64 k = 1; k <= p.cuenta(); ++k)
            tokens << planText(p.hoja(k));
        QCOMPARE(tokens.join(u' '), plan);
        QStringList numbers;
        if (p.cuenta() > 0) {
            const HojaPlan h = p.hoja(1);
            for (int j = 0; j < h.posiciones; ++j)
                numbers << QString::number(h.numeros[std::size_t(j)]);
        }
        QCOMPARE(numbers.join(u' '), first);
    }

    // 101 sheets (404 slips): four documents of 100 slips and one of 4.
    void correlativeDocuments()
    {
        const Tirada t = tirada(1000, 4, 1, true);
        const PlanCorrelativo p(t, tramoPorHojas(1, 101, t.participaciones));
        QCOMPARE(p.cuenta(), qint64(101));
        // Starts at 1 because FinDocumento stands between two documents; the last sheet has Nada
        // after it, so the fifth document is never closed by a mark.
        int documents = 1;
        qint64 slips = 0, inDocument = 0;
        for (qint64 k = 1; k <= p.cuenta(); ++k) {
            const HojaPlan h = p.hoja(k);
            slips += h.posiciones;
            inDocument += h.posiciones;
            // Checked before the count goes back to 0, so the sheet that closes a document is
            // included. Four closed documents of at most 100 slips, with 404 in total and 4 in the
            // last, must hold exactly 100 each.
            QVERIFY(inDocument <= ParticipacionesPorDocumento);
            if (h.tras == Tras::FinDocumento) {
                ++documents;
                inDocument = 0;
            }
        }
        QCOMPARE(documents, 5);
        QCOMPARE(slips, qint64(404));
        QCOMPARE(inDocument, qint64(4));
        QCOMPARE(p.hoja(101).numeros[3], qint64(404));
    }
};

// No window is needed, so a core application is enough. The class is declared in a .cpp file, and
// its moc output has to be included after it for the slots to be found and linked.
QTEST_GUILESS_MAIN(tst_numeracion)
#include "tst_numeracion.moc"
