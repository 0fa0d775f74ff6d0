/*
 * Checks the record that DatosParticipacion holds at start-up and what running its initializer a
 * second time does to it. The first test is table driven: each row pairs an accessor with an
 * expected value, and every row reads a fresh record from datosIniciales(). The second test
 * dirties one record, calls Form_Initialize on it and compares the whole record with an expected
 * one built by hand. No window or application object is needed, so it runs without a GUI.
 */
#include "korvad/datos_participacion.h"

#include <QtTest>
#include <functional>

using korvad::DatosParticipacion;
using Campo = std::function<QVariant(const DatosParticipacion &)>;
Q_DECLARE_METATYPE(Campo)

class tst_datos_participacion : public QObject {
    Q_OBJECT
private slots:
    // Every field as the start-up leaves it, in declaration order.
    void startValues_data()
    {
        QTest::addColumn<Campo>("campo");
        QTest::addColumn<QVariant>("inicio");
        // Taking a Campo by value turns each captureless lambda into the one type the column
        // stores, and the plain bools, doubles and strings below become QVariants here.
        auto fila = [](const char *name, Campo c, QVariant v) { QTest::newRow(name) << c << v; };
// fromValue keeps the declared type of the member, which the type check in startValues depends on.
// The argument may be a path, as in anunciante.Razon.
#define CAMPO(f) [](const DatosParticipacion &d) { return QVariant::fromValue(d.f); }
        // A variant that holds an empty QString. A default QVariant() has no type at all and would
        // fail the type comparison.
        const QVariant vacio = QVariant::fromValue(QString());
        fila("unidadCD", CAMPO(unidadCD), vacio);
        fila("TIPOAS", CAMPO(TIPOAS), false);
        fila("CDOK", CAMPO(CDOK), false);
        fila("nov", CAMPO(nov), false);
        fila("proporcion", CAMPO(proporcion), true);
        fila("ficheroLOT", CAMPO(ficheroLOT), QStringLiteral("Nuevo"));
        fila("filtro", CAMPO(filtro), QStringLiteral("Archivo de lotería |*.MPL"));
        fila("modo", CAMPO(modo), false);
        fila("RUTAACCESO", CAMPO(RUTAACCESO), vacio);
        fila("DONATIVOS", CAMPO(DONATIVOS), true);
        fila("relear", CAMPO(relear), false);
        // A bare 0 would make an int variant, and the row would fail on its type although the
        // value is right.
        fila("seleccionado", CAMPO(seleccionado), QVariant::fromValue(std::int16_t(0)));
        fila("erroneo", CAMPO(erroneo), false);
        fila("concero", CAMPO(concero), true);
        fila("ficheroIMG", CAMPO(ficheroIMG), QStringLiteral("Ninguno"));
        fila("LEF", CAMPO(LEF), 6.403);
        fila("Total", CAMPO(Total), 0.0);
        fila("Coste", CAMPO(Coste), 0.0);
        fila("Donativo", CAMPO(Donativo), 0.0);
        fila("NumeJor", CAMPO(NumeJor), vacio);
        fila("ancho", CAMPO(ancho), 4.419);
        fila("alto", CAMPO(alto), 4.842);
        fila("MAXIMO", CAMPO(MAXIMO), 0.0);
        fila("c3ancho", CAMPO(c3ancho), 0.0);
        fila("c3alto", CAMPO(c3alto), 0.0);
        fila("c3lef", CAMPO(c3lef), 0.0);
        fila("c3top", CAMPO(c3top), 0.0);
        fila("c4ancho", CAMPO(c4ancho), 0.0);
        fila("c4alto", CAMPO(c4alto), 0.0);
        fila("c4lef", CAMPO(c4lef), 0.0);
        fila("c4top", CAMPO(c4top), 0.0);
        fila("Dia", CAMPO(Dia), QStringLiteral("22"));
        fila("Mes", CAMPO(Mes), QStringLiteral("12"));
        fila("Mesletras", CAMPO(Mesletras), QStringLiteral("Diciembre"));
        fila("Agno", CAMPO(Agno), QStringLiteral("2000"));
        fila("Razon", CAMPO(anunciante.Razon), vacio);
        fila("direccion", CAMPO(anunciante.direccion), vacio);
        fila("tel", CAMPO(anunciante.tel), vacio);
        fila("fax", CAMPO(anunciante.fax), vacio);
        fila("cp", CAMPO(anunciante.cp), vacio);
        fila("poblacion", CAMPO(anunciante.poblacion), vacio);
        fila("provincia", CAMPO(anunciante.provincia), vacio);
        fila("indice", CAMPO(indice), QVariant::fromValue(std::int16_t(0)));
        fila("tipo", CAMPO(tipo), QVariant::fromValue(std::int16_t(3)));
        fila("TOTALCEROS", CAMPO(TOTALCEROS), QVariant::fromValue(std::int16_t(0)));
        fila("modifica", CAMPO(modifica), false);
        fila("SELECCIONA", CAMPO(SELECCIONA), false);
        fila("pulsada", CAMPO(pulsada), false);
        fila("dibujar", CAMPO(dibujar), false);
        fila("hazlinea", CAMPO(hazlinea), false);
#undef CAMPO
    }
    void startValues()
    {
        QFETCH(Campo, campo);
        QFETCH(QVariant, inicio);
        const QVariant v = campo(korvad::datosIniciales());
        // Types go first because QVariant equality converts between numbers: an int 0 would equal
        // a 16-bit 0, and a field whose type had changed would pass unnoticed.
        QCOMPARE(v.metaType(), inicio.metaType());
        // Doubles match to within 0.0005, so 6.403 accepts anything between 6.4025 and 6.4035.
        if (inicio.metaType().id() == QMetaType::Double)
            // The logo's frame in centimetres, never in twips.
            QVERIFY2(std::abs(v.toDouble() - inicio.toDouble()) < 0.0005, qPrintable(v.toString()));
        else
            QCOMPARE(v, inicio);
    }

    // Running the initializer again brings its start values back, the filter after the
    // new kind, and leaves the amounts, the box index, the kind and the print flags.
    void initializingAgainKeepsWhatItDoesNotName()
    {
        // Each value set below differs from its start value, so a field that is kept and one that
        // is reset cannot look alike.
        DatosParticipacion d = korvad::datosIniciales();
        d.TIPOAS = true;
        d.Total = 120;
        d.Coste = 3;
        d.Donativo = 0.5;
        d.indice = 7;
        d.MAXIMO = 40;
        d.ficheroLOT = QStringLiteral("C:\\Korvad\\archivos\\JORNADA.MPQ");
        d.anunciante.Razon = QStringLiteral("Peña La Bola");
        d.tipo = 4;
        d.modifica = true;
        // Three different arguments, so that a swapped pair would show: they are expected back as
        // LEF 1, ancho 2 and alto 3.
        d.Form_Initialize(1, 2, 3);

        // Only what must differ from a fresh record is named here. ficheroLOT, Razon, tipo and
        // modifica are not, so they have to return to "Nuevo", empty, 3 and false.
        DatosParticipacion esperado = korvad::datosIniciales();
        esperado.TIPOAS = true;
        // Follows from TIPOAS being true before the call; with false, the filter is the lottery
        // one.
        esperado.filtro = QStringLiteral("Archivo de quinielas |*.MPQ");
        esperado.Total = 120;
        esperado.Coste = 3;
        esperado.Donativo = 0.5;
        esperado.indice = 7;
        esperado.MAXIMO = 40;
        esperado.LEF = 1;
        esperado.ancho = 2;
        esperado.alto = 3;
        QVERIFY(d == esperado);
        // One changed amount must break the equality; otherwise an operator== that returned true
        // for everything would satisfy the check above.
        esperado.Coste = 4;
        QVERIFY(!(d == esperado));
    }
};

QTEST_GUILESS_MAIN(tst_datos_participacion)
#include "tst_datos_participacion.moc"
