/*
 * Checks the bet that the pool wizard and the composition files share: marks kept at joined
 * indices and a list of extra columns. A fixture file is read into a composition, brought into the
 * shared tables with traeApuesta and taken back with llevaApuesta; the written bytes must equal
 * the file's. The column tests work on a bare ApuestaQuiniela, whose list keeps an empty entry at
 * 0 once it has storage, so real columns start at 1. A reading that lacks parts of the bet must
 * also clear what the tables held.
 */
#include "korvad/files/composicion_apuesta.h"
#include "korvad/files/composicion_archivo.h"
#include "korvad/module1.h"
#include "korvad/pool_wizard/apuesta_quiniela.h"
#include "support/test_support.h"

#include <QtTest>

using korvad::ApuestaQuiniela;
using korvad::ColumnaApuesta;

namespace {

// Signs count from 0 here, while the joined index counts them from 1: sign 0 of a column
// corresponds to second part 1 of indiceUnido.
ColumnaApuesta columna(const QString &nombre, int partido, int signo)
{
    ColumnaApuesta c;
    c.Nombre = nombre;
    c.Signos[partido][signo] = true;
    return c;
}

} // namespace

class tst_apuesta_quiniela : public QObject {
    Q_OBJECT
private slots:
    void indicesUnidos_data();
    void indicesUnidos();
    void columnasAgregarYQuitar();
    void quitarLaUltimaDejaSoloElCero();
    void quitarFueraDeRango();
    void archivoIdaYVueltaPorLasTablas();
    void lecturaSinColumnasVaciaLasTablas();
};

// The fixture's pools file marks match 1 "1", match 2 "X", match 15 "2", and the
// conditions count 0 group 1 and count 14 group 3: they land at their joined index
// in the shared tables, and nowhere else.
void tst_apuesta_quiniela::indicesUnidos_data()
{
    QTest::addColumn<bool>("pronostico"); // else a condition
    QTest::addColumn<int>("primero");
    QTest::addColumn<int>("segundo");
    QTest::addColumn<int>("indice");
    // The joined index is ten times the first part plus the second: 15 and 3 give 153, 0 and 1
    // give 1.
    QTest::newRow("match 1 sign 1") << true << 1 << 1 << 11;
    QTest::newRow("match 2 sign X") << true << 2 << 2 << 22;
    QTest::newRow("match 15 sign 2") << true << 15 << 3 << 153;
    QTest::newRow("count 0 group 1") << false << 0 << 1 << 1;
    QTest::newRow("count 14 group 3") << false << 14 << 3 << 143;
}

void tst_apuesta_quiniela::indicesUnidos()
{
    QFETCH(bool, pronostico);
    QFETCH(int, primero);
    QFETCH(int, segundo);
    QFETCH(int, indice);
    QCOMPARE(korvad::indiceUnido(primero, segundo), indice);
    // A first part of two digits still joins without clashing, 10 * 10 + 2.
    QCOMPARE(korvad::indiceUnido(10, 2), 102);

    korvad::Module1 m;
    korvad::traeApuesta(korvad::LeeArchivo(testsupport::fixture("korvad/quinielas.MPQ")), m);
    if (pronostico) {
        QVERIFY(m.TablaPronosticos[std::size_t(indice)]);
        // The count proves that the three marks of the fixture are the only ones; checking the
        // single index would miss a stray mark.
        QCOMPARE(std::count(m.TablaPronosticos.begin(), m.TablaPronosticos.end(), true), 3);
        // Nothing outside the used 11..13 .. 151..153.
        for (std::size_t i = 0; i < m.TablaPronosticos.size(); ++i)
            if (i < 11 || i % 10 == 0 || i % 10 > 3)
                QVERIFY2(!m.TablaPronosticos[i], qPrintable(QString::number(i)));
    } else {
        QVERIFY(m.TablaCondiciones[std::size_t(indice)]);
        QCOMPARE(std::count(m.TablaCondiciones.begin(), m.TablaCondiciones.end(), true), 2);
    }
}

void tst_apuesta_quiniela::columnasAgregarYQuitar()
{
    ApuestaQuiniela a;
    QVERIFY(a.ColumnaApuesta.isEmpty()); // no storage before the first column
    QCOMPARE(a.NumeroColumnas, std::int16_t(0));

    for (int k = 1; k <= 3; ++k) {
        a.agregaColumna();
        QCOMPARE(a.NumeroColumnas, std::int16_t(k));
        // The size is one more than the count because of the entry at 0, so the newest column is
        // at index k.
        QCOMPARE(a.ColumnaApuesta.size(), k + 1);
        QCOMPARE(a.ColumnaApuesta[k], ColumnaApuesta{}); // no sign, no name
    }
    a.ColumnaApuesta[1] = columna(QStringLiteral("uno"), 1, 0);
    a.ColumnaApuesta[2] = columna(QStringLiteral("dos"), 7, 1);
    a.ColumnaApuesta[3] = columna(QStringLiteral("tres"), 14, 2);

    // Removing the middle column moves the third down to 2, name and signs together; the checks on
    // both signs would catch a move of the name alone.
    a.quitaColumna(2);
    QCOMPARE(a.NumeroColumnas, std::int16_t(2));
    QCOMPARE(a.ColumnaApuesta.size(), 3);
    QCOMPARE(a.ColumnaApuesta[1].Nombre, QStringLiteral("uno"));
    QCOMPARE(a.ColumnaApuesta[2].Nombre, QStringLiteral("tres"));
    QVERIFY(a.ColumnaApuesta[2].Signos[14][2]);
    QVERIFY(!a.ColumnaApuesta[2].Signos[7][1]);
    // columnas() leaves out the entry at 0, so the result is a plain list of the two real columns.
    QCOMPARE(a.columnas(), (QList<ColumnaApuesta>{columna("uno", 1, 0), columna("tres", 14, 2)}));
}

void tst_apuesta_quiniela::quitarLaUltimaDejaSoloElCero()
{
    ApuestaQuiniela a;
    a.agregaColumna();
    a.ColumnaApuesta[1] = columna(QStringLiteral("única"), 3, 1);
    a.quitaColumna(1);
    QCOMPARE(a.NumeroColumnas, std::int16_t(0));
    // Storage does not go back to empty: the entry at 0 stays, unlike in a fresh bet, where the
    // list has no entries.
    QCOMPARE(a.ColumnaApuesta.size(), 1);
    QCOMPARE(a.ColumnaApuesta[0], ColumnaApuesta{});
    QVERIFY(a.columnas().isEmpty());

    // And a column added afterwards starts clean.
    a.agregaColumna();
    QCOMPARE(a.ColumnaApuesta.size(), 2);
    // The slot had been used by a named column, so this shows nothing of it is carried over.
    QCOMPARE(a.ColumnaApuesta[1], ColumnaApuesta{});
}

void tst_apuesta_quiniela::quitarFueraDeRango()
{
    ApuestaQuiniela a;
    a.quitaColumna(1); // no storage, nothing to remove
    QVERIFY(a.ColumnaApuesta.isEmpty());
    a.agregaColumna();
    a.agregaColumna();
    // A full copy, so the comparison below covers every field and not just the number of columns.
    const ApuestaQuiniela antes = a;
    // With two columns the valid range is 1..2: 0 is the reserved entry, 3 the first past the end
    // and 32767 the largest 16-bit value.
    for (int k : {0, -1, 3, 32767})
        a.quitaColumna(k);
    QCOMPARE(a, antes);
}

// A pools file read into the shared tables and written from them again keeps its
// bytes: the tables hold everything the file's bet says.
void tst_apuesta_quiniela::archivoIdaYVueltaPorLasTablas()
{
    const QByteArray bytes = testsupport::readAll(testsupport::fixture("korvad/quinielas.MPQ"));
    QVERIFY(!bytes.isEmpty());

    korvad::ComposicionArchivo pantalla;
    korvad::aplicaLectura(korvad::leeComposicion(bytes), true, pantalla);
    korvad::Module1 m;
    korvad::traeApuesta(pantalla, m);
    QCOMPARE(m.NumeroColumnas, std::int16_t(2));
    QCOMPARE(m.ColumnaApuesta.size(), 3);
    QCOMPARE(m.ColumnaApuesta[2].Nombre, QStringLiteral("La de Pepe"));
    QVERIFY(m.ColumnaApuesta[2].Signos[14][0]);
    QCOMPARE(m.EmparejamientosJornada[14].Visitante, QStringLiteral("Visitante 14"));
    // The entry after the fifteenth match must stay blank, which shows the pairings are not
    // shifted by one.
    QCOMPARE(m.EmparejamientosJornada[15], korvad::Emparejamiento{});
    QCOMPARE(m.MostrarEquipos, std::int16_t(1));

    // Everything of the bet in the snapshot comes from the tables alone.
    korvad::ComposicionArchivo escrita = pantalla;
    escrita.TablaPronosticos = {};
    escrita.PartidosSistema = {};
    escrita.TablaCondiciones = {};
    escrita.EmparejamientosJornada = {};
    escrita.MostrarEquipos = 0;
    escrita.Columnas.clear();
    // Inverted rather than cleared: a fixed value could happen to be right already and hide that
    // llevaApuesta did not write it.
    escrita.ajustes.TablaDeCond = !pantalla.ajustes.TablaDeCond;
    korvad::llevaApuesta(m, escrita);
    QCOMPARE(korvad::escribeComposicion(escrita), bytes);
}

// A pools file that ends before its columns leaves none of the earlier ones; a
// matchday that the file does not reach is emptied.
void tst_apuesta_quiniela::lecturaSinColumnasVaciaLasTablas()
{
    korvad::ComposicionArchivo completa = korvad::LeeArchivo(testsupport::fixture("korvad/quinielas.MPQ"));
    korvad::ComposicionArchivo corta = completa;
    // The flags say which parts the reading reached. The data is still in corta, so the test also
    // shows that the flags decide and not the contents.
    corta.conEmparejamientos = corta.conMostrarEquipos = corta.conColumnas = false;

    korvad::Module1 m;
    // Old contents are put into the tables and, through completa, into the screen's composition;
    // both must be gone after the reading.
    m.agregaColumna();
    m.EmparejamientosJornada[0] = {QStringLiteral("Viejo"), QStringLiteral("Rival")};
    korvad::ComposicionArchivo pantalla = completa;
    korvad::aplicaLectura(corta, true, pantalla);
    korvad::traeApuesta(pantalla, m);
    QCOMPARE(m.NumeroColumnas, std::int16_t(0));
    // Only the reserved entry at 0 is left, the same state as after removing the last column.
    QCOMPARE(m.ColumnaApuesta.size(), 1);
    QCOMPARE(m.EmparejamientosJornada[0], korvad::Emparejamiento{});
}

// Runs with a core application only, so code tested here must not need widgets.
QTEST_GUILESS_MAIN(tst_apuesta_quiniela)
#include "tst_apuesta_quiniela.moc"
