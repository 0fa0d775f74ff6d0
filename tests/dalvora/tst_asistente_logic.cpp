/*
 * Checks the wizard logic at two levels. The first tests feed typed text to free functions for the
 * price summary, the total, the surcharge and the draw date, and compare the texts or values that
 * come back. The later ones build a whole slip of rich text boxes, apply a set of wizard fields to
 * it together with a participation record, and then read boxes, fields and record again. Applying
 * finds the record's old values in the text and replaces them, so record and slip must agree
 * before a call. Each test builds its own data, so their order does not matter.
 */
#include "dalvora/wizard/aplica_asistente.h"
#include "dalvora/wizard/asistente_totales.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/rich_text.h"
#include "support/test_support.h"

#include <QtTest>
#include <memory>
#include <vector>

using platform::RichTextBox;
namespace as = dalvora::asistente;

namespace {

// The month number is the index, 1 to 12, so entry 0 is an empty filler: 3 gives "Marzo". Months
// such as 0 or 13 have to be rejected before the lookup, because 0 would give an empty name and 13
// lies past the end.
const std::array<QString, 13> kMeses = {QString(),
                                        QStringLiteral("Enero"),
                                        QStringLiteral("Febrero"),
                                        QStringLiteral("Marzo"),
                                        QStringLiteral("Abril"),
                                        QStringLiteral("Mayo"),
                                        QStringLiteral("Junio"),
                                        QStringLiteral("Julio"),
                                        QStringLiteral("Agosto"),
                                        QStringLiteral("Septiembre"),
                                        QStringLiteral("Octubre"),
                                        QStringLiteral("Noviembre"),
                                        QStringLiteral("Diciembre")};

// The default slip: 14 boxes from their design RTF, inside a surface that is never shown.
struct Boleto {
    // Declared before the boxes because it is their parent: the raw pointers in cajas own nothing,
    // and the surface deletes the boxes when the slip is destroyed.
    QWidget superficie;
    std::array<RichTextBox *, participation::kSlipBoxes> cajas{};
    participation::LineaCm Line1{11.534f, 8.280f, 16.349f, 8.280f};
    // Collects error numbers in the order they are reported. It is not cleared between calls to
    // aplica, so a second call on the same slip adds to the list of the first.
    std::vector<int> errores;

    Boleto()
    {
        for (int i = 0; i < participation::kSlipBoxes; ++i) {
            cajas[i] = new RichTextBox(&superficie);
            cajas[i]->setTextRTF(testsupport::slipBoxRtf(i));
        }
    }
    QString texto(int i) const { return cajas[i]->Text(); }

    // Line1 is passed by address, so what applying does to the line can be read back from this
    // object. The three last numbers place box 3 in centimetres (left, top, width), and the
    // redrawn line is worked out from them.
    as::BoletoAsistente vista()
    {
        return as::BoletoAsistente{cajas, kMeses, &Line1, 11.720f, 8.519f, 4.524f};
    }
    // Errors arrive through the callback while the step goes on, so a test has to look at errores
    // to learn that a part failed. Both c and d are changed in place: the day in c loses its
    // leading zero, for example, and a slip without surcharge gets its donation set to 0.
    as::ResultadoAplicacion aplica(as::CamposAsistente &c, dalvora::DatosParticipacion &d)
    {
        auto v = vista();
        return as::AplicaAsistente(
            c, d, v, [this](const platform::RuntimeError &e) { errores.push_back(e.number()); });
    }
};

// The record of the default participation, as the boxes of the default slip show it.
dalvora::DatosParticipacion registroPorDefecto()
{
    // These values are what the replacement searches for. With Coste at 5.4, "5.4" in box 1
    // becomes the new price; a value that is not in the box leaves the text as it is, which
    // dayIsReplacedAsAWholeWordOnly uses on purpose.
    dalvora::DatosParticipacion d;
    d.BaseNum = 1;
    d.Total = 6000;
    d.Coste = 5.4;
    d.Donativo = 0.6;
    d.Dia = QStringLiteral("22");
    d.Mes = QStringLiteral("12");
    d.Mesletras = QStringLiteral("Diciembre");
    d.Agno = QStringLiteral("2003");
    d.ficheroLOT = QStringLiteral("Nuevo.LOT");
    return d;
}

// Every value that ends up in box 1 differs from the default record, so a replacement that did not
// happen shows in the text. The day has a leading zero to test how it is normalised, and
// CosteTotal is set by hand to 6 + 1 = 7 because the summary functions are not run before
// applying.
as::CamposAsistente camposNuevos()
{
    as::CamposAsistente c;
    c.Bas = QStringLiteral("250");
    c.Numero = QStringLiteral("71234");
    c.Coste = QStringLiteral("6");
    c.Donativo = QStringLiteral("1");
    c.Total = QStringLiteral("6000");
    c.Dia = QStringLiteral("07");
    c.Mes = QStringLiteral("3");
    c.Agno = QStringLiteral("2009");
    c.Autorizacion = QStringLiteral("Autorización: 123");
    c.depositario = QStringLiteral("Depositario: Peña Los Amigos");
    c.anunciante.Razon = QStringLiteral("Bar Manolo");
    c.resumen.CosteTotal = QStringLiteral("7");
    c.amodifica = true;
    return c;
}

struct Formato {
    QString fuente;
    double puntos;
    bool negrita;
};

// Reads the format through the selection, so it moves the selection of the box. A property that
// varies within the range comes back without a value and turns into "<mixed>", -1 or false. For
// bold, false can therefore mean mixed as well as not bold; only true is conclusive.
Formato formatoDe(RichTextBox &caja, int inicio, int largo)
{
    caja.setSelStart(inicio);
    caja.setSelLength(largo);
    return {caja.SelFontName().value_or(QStringLiteral("<mixed>")), caja.SelFontSize().value_or(-1),
            caja.SelBold().value_or(false)};
}

} // namespace

// Qt Test runs each private slot as a test, except those ending in _data, which fill the table for
// the slot of the same name. That slot then runs once per row, and QFETCH and QTEST look the
// columns up by name, so a renamed column has to change in both places.
class tst_asistente_logic : public QObject {
    Q_OBJECT
private slots:
    // ---- Summary and totals ----
    void summary_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("coste");
        QTest::addColumn<QString>("donativo");
        QTest::addColumn<QString>("costeTotal");
        QTest::addColumn<QString>("boletos");
        QTest::addColumn<QString>("resto");
        // The number of slips comes from the price without the donation: 6000 / 5.4 = 1111.1, cut
        // to 1111, and 6000 - 1111 * 5.4 = 0.6 is left over. The donation only enters the price
        // total, 5.4 + 0.6 = 6.
        QTest::newRow("default slip") << 6000.0 << "5.4"
                                      << "0.6"
                                      << "6"
                                      << "1111"
                                      << "0.6";
        QTest::newRow("whole price") << 6000.0 << "6"
                                     << "1"
                                     << "7"
                                     << "1000"
                                     << "0";
        // No slip fits, since 10 / 20 is cut to 0, so the whole total of 10 is left over. This
        // counts as a valid result, not a failure.
        QTest::newRow("price above total") << 10.0 << "20"
                                           << "0"
                                           << "20"
                                           << "0"
                                           << "10";
        // In binary floating point 0.3 / 0.1 comes out just below 3, so plain truncation would
        // give 2 slips and a remainder of 0.1.
        QTest::newRow("0.3 / 0.1 is 3") << 0.3 << "0.1"
                                        << "0"
                                        << "0.1"
                                        << "3"
                                        << "0";
    }
    void summary()
    {
        QFETCH(double, total);
        QFETCH(QString, coste);
        QFETCH(QString, donativo);
        as::ResumenTrabajo r;
        QVERIFY(as::costeCambiado(total, coste, donativo, r));
        QTEST(r.CosteTotal, "costeTotal");
        QTEST(r.boletos, "boletos");
        QTEST(r.resto, "resto");
    }

    void unreadableOrZeroPriceKeepsTheSummary_data()
    {
        QTest::addColumn<QString>("coste");
        QTest::addColumn<QString>("donativo");
        QTest::newRow("zero") << "0"
                              << "0.6";
        QTest::newRow("letters") << "abc"
                                 << "0.6";
        QTest::newRow("empty") << ""
                               << "0.6";
        QTest::newRow("donation unreadable") << "5.4"
                                             << "x";
    }
    void unreadableOrZeroPriceKeepsTheSummary()
    {
        QFETCH(QString, coste);
        QFETCH(QString, donativo);
        // Starts from a filled summary, so that a function which cleared or partly wrote the texts
        // before failing would be caught.
        as::ResumenTrabajo r{QStringLiteral("6"), QStringLiteral("1111"), QStringLiteral("0.6"), 1111.1};
        QVERIFY(!as::costeCambiado(6000, coste, donativo, r));
        QCOMPARE(r.CosteTotal, QStringLiteral("6"));
        QCOMPARE(r.boletos, QStringLiteral("1111"));
        QCOMPARE(r.resto, QStringLiteral("0.6"));
    }

    void overflowingQuotientUpdatesOnlyThePrice()
    {
        as::ResumenTrabajo r{QStringLiteral("6"), QStringLiteral("1111"), QStringLiteral("0.6"), 0};
        // 6000 / 0.000000001 is 6e12, more than a 32-bit count can hold. The price total is
        // written before that is found out, so a false result does not mean that the summary is
        // untouched: here only boletos and resto keep their old texts.
        QVERIFY(!as::costeCambiado(6000, QStringLiteral("0.000000001"), QStringLiteral("0"), r));
        QCOMPARE(r.CosteTotal, platform::numfmt::toText(1e-9));
        QCOMPARE(r.boletos, QStringLiteral("1111"));
        QCOMPARE(r.resto, QStringLiteral("0.6"));
    }

    void summaryOnLoad()
    {
        as::ResumenTrabajo r;
        // The flag says whether the donation counts: true gives 5.4 + 0.6 = 6, and the last case
        // below, with false, gives 5.4 alone.
        QVERIFY(as::resumenDeCarga(6000, QStringLiteral("5.4"), QStringLiteral("0.6"), true, r));
        QCOMPARE(r.CosteTotal, QStringLiteral("6"));
        QCOMPARE(r.boletos, QStringLiteral("1111"));
        QCOMPARE(r.resto, QStringLiteral("0.6"));

        // A price of 0 leaves the labels as the window was created with them.
        as::ResumenTrabajo cero;
        // Loading returns true even with a price of 0, unlike costeCambiado, which returns false
        // for it. The texts compared next are those of a default-constructed summary.
        QVERIFY(as::resumenDeCarga(6000, QStringLiteral("0"), QStringLiteral("0.6"), false, cero));
        QCOMPARE(cero.CosteTotal, QStringLiteral("0"));
        QCOMPARE(cero.boletos, QStringLiteral("1111"));
        QCOMPARE(cero.resto, QStringLiteral("0"));

        as::ResumenTrabajo sinRecargo;
        as::resumenDeCarga(6000, QStringLiteral("5.4"), QStringLiteral("0.6"), false, sinRecargo);
        QCOMPARE(sinRecargo.CosteTotal, QStringLiteral("5.4"));
    }

    // Typing 600.5 key by key keeps the point and the 5; leaving the field rounds.
    void totalTypedKeyByKey()
    {
        double total = 6000;
        as::ResumenTrabajo r;
        const QStringList teclas = {QStringLiteral("6"), QStringLiteral("60"), QStringLiteral("600"),
                                    QStringLiteral("600."), QStringLiteral("600.5")};
        // The record holds a whole number after every key: "600." still reads as 600, and 600.5
        // goes up to 601, where rounding halves to even would give 600. The typed text itself is
        // not rewritten until totalAlSalir supplies "601" on leaving the field.
        const QList<double> esperado = {6, 60, 600, 600, 601};
        for (int i = 0; i < teclas.size(); ++i) {
            QVERIFY(as::totalCambiado(teclas[i], total, QStringLiteral("6"), QStringLiteral("0"), r));
            QCOMPARE(total, esperado[i]);
        }
        // 601 / 6 is 100.17, so 100 slips; the count follows the rounded total.
        QCOMPARE(r.boletos, QStringLiteral("100"));
        QCOMPARE(as::totalAlSalir(total), QStringLiteral("601"));
    }

    void unreadableTotalKeepsTheRecord_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("emptied") << "";
        QTest::newRow("letter") << "60a";
        QTest::newRow("two points") << "6.0.0";
    }
    void unreadableTotalKeepsTheRecord()
    {
        QFETCH(QString, texto);
        double total = 6000;
        as::ResumenTrabajo r;
        // The result is not checked, only that total keeps its value. "60a" must not be read as 60
        // here, although a price such as "6x" does reach the record as its leading number when the
        // slip is applied.
        as::totalCambiado(texto, total, QStringLiteral("5.4"), QStringLiteral("0.6"), r);
        QCOMPARE(total, 6000.0);
        QCOMPARE(as::totalAlSalir(total), QStringLiteral("6000"));
    }

    void surchargeChoice()
    {
        // The first argument is the position of the choice: 0 is "Sí" and 1 is "No". Choosing "No"
        // sets the donation text to 0, and the price total falls back to the bare price.
        const auto no = as::eligeRecargo(1, 0.6, QStringLiteral("5.4"));
        QCOMPARE(no.DONATIVOS, false);
        QCOMPARE(no.Donativo, QStringLiteral("0"));
        QCOMPARE(no.CosteTotal, QStringLiteral("5.4"));
        // "Sí" brings back the record's donation, not the one last typed.
        const auto si = as::eligeRecargo(0, 0.6, QStringLiteral("5.4"));
        QCOMPARE(si.DONATIVOS, true);
        QCOMPARE(si.Donativo, QStringLiteral("0.6"));
        QCOMPARE(si.CosteTotal, QStringLiteral("6"));
    }

    // ---- Draw date ----
    void leapYears_data()
    {
        QTest::addColumn<QString>("agno");
        QTest::addColumn<bool>("bisiesto");
        QTest::newRow("2000") << "2000" << true;
        QTest::newRow("2024") << "2024" << true;
        QTest::newRow("2100") << "2100" << false;
        QTest::newRow("1900") << "1900" << false;
        QTest::newRow("2023") << "2023" << false;
        // Year 0 divides evenly by 400, so an empty field counts as a leap year and 29 February
        // stays allowed while the year is still blank.
        QTest::newRow("empty reads as 0") << "" << true;
        QTest::newRow("beyond 32 bits") << "9E99" << false;
    }
    void leapYears()
    {
        QFETCH(QString, agno);
        QTEST(as::bisiestoDe(agno), "bisiesto");
    }

    void dayCheck_data()
    {
        QTest::addColumn<QString>("agno");
        QTest::addColumn<QString>("mes");
        QTest::addColumn<QString>("dia");
        QTest::addColumn<QString>("queda"); // empty: the typed day stands
        QTest::newRow("29 Feb 2024") << "2024"
                                     << "2"
                                     << "29"
                                     << "";
        // 2100 divides by 100 but not by 400, so February has 28 days. The day that comes back is
        // the 22 passed as the fallback, not the nearest valid day.
        QTest::newRow("29 Feb 2100") << "2100"
                                     << "2"
                                     << "29"
                                     << "22";
        QTest::newRow("31 Feb 2024") << "2024"
                                     << "2"
                                     << "31"
                                     << "22";
        QTest::newRow("28 Feb 2023") << "2023"
                                     << "2"
                                     << "28"
                                     << "";
        // Only February has a limit of its own; every other month accepts days up to 31, so 31
        // April stands.
        QTest::newRow("31 April") << "2023"
                                  << "4"
                                  << "31"
                                  << "";
        QTest::newRow("32 May") << "2023"
                                << "5"
                                << "32"
                                << "22";
        QTest::newRow("day 0") << "2023"
                               << "5"
                               << "0"
                               << "22";
        QTest::newRow("empty day") << "2023"
                                   << "5"
                                   << ""
                                   << "22";
        QTest::newRow("letters") << "2023"
                                 << "5"
                                 << "ab"
                                 << "22";
        // "3a" is accepted and stays as typed, while "ab", with no digit to start from, falls back
        // to 22.
        QTest::newRow("digit and letter") << "2023"
                                          << "5"
                                          << "3a"
                                          << "";
    }
    void dayCheck()
    {
        QFETCH(QString, agno);
        QFETCH(QString, mes);
        QFETCH(QString, dia);
        QFETCH(QString, queda);
        const auto r = as::compruebaDia(as::bisiestoDe(agno), dia, mes, QStringLiteral("22"));
        // No value means that the typed day stands. It is turned into an empty string to match the
        // empty queda column.
        QCOMPARE(r.value_or(QString()), queda);
    }

    void monthCheck_data()
    {
        QTest::addColumn<QString>("agno");
        QTest::addColumn<QString>("mes");
        QTest::addColumn<QString>("mesQueda");
        QTest::addColumn<QString>("diaQueda");
        QTest::newRow("February 2024") << "2024"
                                       << "2"
                                       << ""
                                       << "29";
        // The typed day is 31, so February brings it down to the last day of the month, 28 here
        // and 29 in a leap year. This differs from compruebaDia, which goes back to the recorded
        // day.
        QTest::newRow("February 2023") << "2023"
                                       << "2"
                                       << ""
                                       << "28";
        QTest::newRow("February 2100") << "2100"
                                       << "2"
                                       << ""
                                       << "28";
        QTest::newRow("March") << "2023"
                               << "3"
                               << ""
                               << "";
        // An invalid month is replaced by the recorded 12, and the day of 31 is left alone.
        QTest::newRow("13, no February fix") << "2023"
                                             << "13"
                                             << "12"
                                             << "";
        QTest::newRow("0") << "2023"
                           << "0"
                           << "12"
                           << "";
    }
    void monthCheck()
    {
        QFETCH(QString, agno);
        QFETCH(QString, mes);
        const auto r =
            as::compruebaMes(as::bisiestoDe(agno), mes, QStringLiteral("31"), QStringLiteral("12"));
        QTEST(r.Mes.value_or(QString()), "mesQueda");
        QTEST(r.Dia.value_or(QString()), "diaQueda");
    }

    void yearEditedAwayFromLeap()
    {
        QCOMPARE(as::diaTrasCambioDeAgno(as::bisiestoDe(QStringLiteral("2024")), QStringLiteral("2"),
                                         QStringLiteral("29")),
                 std::nullopt);
        // "202" is what the field holds while the last digit of the year is being retyped. 202 is
        // not a leap year, so 29 February already becomes 28 before the year is complete.
        QCOMPARE(as::diaTrasCambioDeAgno(as::bisiestoDe(QStringLiteral("202")), QStringLiteral("2"),
                                         QStringLiteral("29")),
                 QStringLiteral("28"));
    }

    // ---- Applying to the slip ----
    void applyWritesTheBoxes()
    {
        Boleto b;
        auto d = registroPorDefecto();
        auto c = camposNuevos();
        const auto r = b.aplica(c, d);

        QVERIFY(b.errores.empty());
        QCOMPARE(b.texto(0), QStringLiteral("71234"));
        QCOMPARE(b.texto(4), QStringLiteral("71234"));
        QVERIFY2(b.texto(1).contains(QStringLiteral("la cantidad de 6 euros")), qPrintable(b.texto(1)));
        QVERIFY2(b.texto(1).contains(QStringLiteral("el día 7 de Marzo de 2009.")), qPrintable(b.texto(1)));
        QVERIFY(b.texto(1).startsWith(QStringLiteral("         El portador")));
        QCOMPARE(b.texto(2), QStringLiteral("Donativo 1 €"));
        QCOMPARE(b.texto(3), QStringLiteral("Son 7 €"));
        QCOMPARE(b.texto(7), QStringLiteral("Son 7 €"));
        QCOMPARE(b.texto(8), QStringLiteral("Nº xxxxx"));
        QCOMPARE(b.texto(9), QStringLiteral("Nº xxxxx"));
        // Box 11 shows the day with two digits, while the sentence in box 1, the record and the
        // wizard field all get 7. The month is not padded in the same way.
        QCOMPARE(b.texto(11), QStringLiteral("07-3-2009"));
        QCOMPARE(b.texto(12), QStringLiteral("Depositario: Peña Los Amigos"));
        QCOMPARE(b.texto(13), QStringLiteral("Autorización: 123"));
        QCOMPARE(b.texto(6), QStringLiteral("Bar Manolo\r\n"));
        QCOMPARE(b.texto(5),
                 QStringLiteral("Todo talón roto o enmendado será nulo. Caduca a los tres meses."));

        // The replaced values keep the format of the text they replace.
        RichTextBox &caja3 = *b.cajas[3];
        // Position 4 of "Son 7 €" is the replaced digit itself, so this reads the format of the
        // inserted text and not that of its surroundings.
        const Formato f3 = formatoDe(caja3, 4, 1);
        QCOMPARE(f3.fuente, QStringLiteral("Arial"));
        QCOMPARE(f3.puntos, 16.0);
        QCOMPARE(f3.negrita, true);
        RichTextBox &caja1 = *b.cajas[1];
        const int mes = static_cast<int>(b.texto(1).indexOf(QStringLiteral("Marzo")));
        QCOMPARE(formatoDe(caja1, mes, 5).puntos, 10.0);

        // The record.
        QCOMPARE(d.BaseNum, 250);
        QCOMPARE(d.Dia, QStringLiteral("7"));
        QCOMPARE(c.Dia, QStringLiteral("7"));
        QCOMPARE(d.Mes, QStringLiteral("3"));
        QCOMPARE(d.Mesletras, QStringLiteral("Marzo"));
        QCOMPARE(d.Agno, QStringLiteral("2009"));
        QCOMPARE(d.Coste, 6.0);
        QCOMPARE(d.Donativo, 1.0);
        QCOMPARE(d.Total, 6000.0);
        QCOMPARE(d.anunciante.Razon, QStringLiteral("Bar Manolo"));
        QCOMPARE(d.modifica, true);
        QCOMPARE(d.FicheroIMG1, QStringLiteral("Ninguno"));
        QVERIFY(r.logoNinguno);
        QCOMPARE(r.rotuloArchivo, QStringLiteral("Archivo: [Nuevo.LOT]"));
        QCOMPARE(d.DONATIVOS, true);
        QCOMPARE(d.IMPRIMIENDO, false);
        // isHidden() is the right question here: the surface is never shown, so isVisible() would
        // be false for all boxes.
        QVERIFY(!b.cajas[2]->isHidden());
    }

    void applyingTwiceGivesTheSameSlip()
    {
        Boleto b;
        auto d = registroPorDefecto();
        auto c = camposNuevos();
        b.aplica(c, d);
        std::array<QByteArray, participation::kSlipBoxes> antes;
        for (int i = 0; i < participation::kSlipBoxes; ++i)
            antes[i] = b.cajas[i]->TextRTF();
        // On the second run the old and new values are equal, so each replacement finds its own
        // result. Comparing RTF rather than plain text also catches formatting that drifts from
        // one run to the next.
        const auto dAntes = d;
        b.aplica(c, d);
        for (int i = 0; i < participation::kSlipBoxes; ++i)
            QVERIFY2(b.cajas[i]->TextRTF() == antes[i], qPrintable(QStringLiteral("box %1").arg(i)));
        QCOMPARE(d.Dia, dAntes.Dia);
        QCOMPARE(d.Mesletras, dAntes.Mesletras);
        QCOMPARE(d.Coste, dAntes.Coste);
        QVERIFY(b.errores.empty());
    }

    // Only a whole word in the last 50 characters is the old day: not "22" in "2022",
    // not "22" in the price near the start.
    void dayIsReplacedAsAWholeWordOnly()
    {
        Boleto b;
        RichTextBox &caja1 = *b.cajas[1];
        caja1.setText(QStringLiteral(
            "La cantidad de 22 euros en el número arriba indicado, para el sorteo que se celebrará el 5 de "
            "Diciembre de 2022."));
        auto d = registroPorDefecto();
        // Price, year and month are chosen so that none of them alters the sentence: 99 does not
        // occur in it, and 1999 and month 12 are the same before and after. Any change to the text
        // would then come from the day, 22 to 9.
        d.Coste = 99; // not in the box
        d.Agno = QStringLiteral("1999");
        auto c = camposNuevos();
        c.Dia = QStringLiteral("9");
        c.Mes = QStringLiteral("12");
        c.Agno = QStringLiteral("1999");
        b.aplica(c, d);
        QCOMPARE(caja1.Text(), QStringLiteral("La cantidad de 22 euros en el número arriba indicado, para el "
                                              "sorteo que se celebrará el 5 de Diciembre de 2022."));

        // Within the last 50 characters and as a word, it is replaced.
        caja1.setText(QStringLiteral("Sorteo del 22 de Diciembre de 2022."));
        // The first call stored 9 and 1999 in the record, so the old day and year have to be set
        // again to match the new sentence. That sentence has 35 characters and lies wholly within
        // the last 50.
        d.Dia = QStringLiteral("22");
        d.Agno = QStringLiteral("2022");
        c.Agno = QStringLiteral("2022");
        b.aplica(c, d);
        QCOMPARE(caja1.Text(), QStringLiteral("Sorteo del 9 de Diciembre de 2022."));
    }

    void withoutSurcharge()
    {
        Boleto b;
        auto d = registroPorDefecto();
        auto c = camposNuevos();
        c.Coste = QStringLiteral("5.4");
        c.Donativo = QStringLiteral("0.6");
        c.resumen.CosteTotal = QStringLiteral("6");
        // This flag overrides the typed amounts: the donation of 0.6 and the total of 6 set just
        // above are rewritten to 0 and 5.4, in the fields as well as in the boxes.
        c.sinRecargo = true;
        c.amodifica = false;
        b.aplica(c, d);
        QCOMPARE(c.Donativo, QStringLiteral("0"));
        QCOMPARE(c.resumen.CosteTotal, QStringLiteral("5.4"));
        QCOMPARE(b.texto(2), QStringLiteral("Donativo 0 €"));
        QVERIFY(b.cajas[2]->isHidden());
        QCOMPARE(b.texto(3), QStringLiteral("Son 5.4 €"));
        QCOMPARE(b.texto(7), QStringLiteral("Son 5.4 €"));
        QCOMPARE(d.DONATIVOS, false);
        // The line is collapsed to a single point, with its end moved onto its start, so nothing
        // of it is left to draw.
        QCOMPARE(b.Line1.X2, b.Line1.X1);
        QCOMPARE(b.Line1.Y2, b.Line1.Y1);
        QCOMPARE(d.modifica, true); // the donation field changed

        // Back to "Sí": box 2 shown, the line drawn above box 3 again.
        c.sinRecargo = false;
        c.Donativo = QStringLiteral("0.6");
        c.resumen.CosteTotal = QStringLiteral("6");
        b.aplica(c, d);
        QVERIFY(!b.cajas[2]->isHidden());
        QCOMPARE(b.texto(2), QStringLiteral("Donativo 0.6 €"));
        QCOMPARE(b.texto(3), QStringLiteral("Son 6 €"));
        // The line is computed again from box 3, not restored: it starts at 11.72 - 0.2 = 11.52
        // cm, ends at 11.72 + 4.524 + 0.2 = 16.444 cm, and lies 0.3 cm above the top, at 8.219 cm.
        QCOMPARE(b.Line1.X1, 11.720f - 0.2f);
        QCOMPARE(b.Line1.X2, 11.720f + 4.524f + 0.2f);
        QCOMPARE(b.Line1.Y1, 8.519f - 0.3f);
        QCOMPARE(b.Line1.Y2, 8.519f - 0.3f);
    }

    void monthOutOfRangeLeavesTheMonthName_data()
    {
        QTest::addColumn<QString>("mes");
        QTest::newRow("0") << "0";
        QTest::newRow("13") << "13";
        QTest::newRow(".4 rounds to 0") << ".4";
    }
    void monthOutOfRangeLeavesTheMonthName()
    {
        QFETCH(QString, mes);
        Boleto b;
        auto d = registroPorDefecto();
        auto c = camposNuevos();
        c.Mes = mes;
        b.aplica(c, d);
        QCOMPARE(d.Mesletras, QStringLiteral("Diciembre"));
        // Day and year are still replaced around the old month name, so a bad month holds back
        // only its own part. Box 11, checked next, takes the month exactly as typed, even ".4".
        QVERIFY(b.texto(1).contains(QStringLiteral("7 de Diciembre de 2009")));
        QCOMPARE(b.texto(11), QStringLiteral("07-") + mes + QStringLiteral("-2009"));
        QVERIFY(b.errores.empty());
    }

    void advertiserBoxLeftAloneWhenTicked()
    {
        Boleto b;
        // Taken as RTF, so a rewrite with the same words but another format would also count as a
        // change. The tick protects only the box; the advertiser's data still goes into the
        // record.
        const QByteArray antes = b.cajas[6]->TextRTF();
        auto d = registroPorDefecto();
        auto c = camposNuevos();
        c.Check1 = true;
        c.anunciante.provincia = QStringLiteral("Madrid");
        b.aplica(c, d);
        QCOMPARE(b.cajas[6]->TextRTF(), antes);
        QCOMPARE(d.anunciante.Razon, QStringLiteral("Bar Manolo"));
        QCOMPARE(d.anunciante.provincia, QStringLiteral("Madrid"));
    }

    // A part that fails is reported and skipped; the rest of the step runs.
    void failingPartsAreReportedAndSkipped()
    {
        Boleto b;
        auto d = registroPorDefecto();
        auto c = camposNuevos();
        c.Bas = QString();
        c.Coste = QStringLiteral("6x");
        b.aplica(c, d);
        // One mismatch comes from the empty base number, which leaves BaseNum at 1, and one from
        // the price "6x", which leaves "5.4" in box 1. The record still takes 6 for the price, so
        // the text of the box and the record are handled separately.
        QCOMPARE(b.errores, (std::vector<int>{platform::err::TypeMismatch, platform::err::TypeMismatch}));
        QCOMPARE(d.BaseNum, 1);
        QVERIFY(b.texto(1).contains(QStringLiteral("cantidad de 5.4 euros")));
        QCOMPARE(d.Coste, 6.0); // leading number
        QCOMPARE(b.texto(0), QStringLiteral("71234"));
        // The flag has to be down again even after parts of the step have failed.
        QCOMPARE(d.IMPRIMIENDO, false);
    }
};

// Creates the application object that the widgets need before the first slot runs. The include
// below is required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_asistente_logic)
#include "tst_asistente_logic.moc"
