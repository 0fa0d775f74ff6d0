// The matchday editor's teams as the shop enters them: a name typed into a box stays
// the name typed, also when a team of the list starts with it or differs from it only
// in case, and a team picked from the open list is that team; each reaches the slip's
// ticket, the saved composition and the printed page as it was left in the box.

#include "pool_ticket_roads.h"
#include "support/test_support.h"

#include <QtTest>

class tst_Partidos : public QObject {
    Q_OBJECT
private slots:
    void aTeamStaysAsEntered_data();
    void aTeamStaysAsEntered();
    void theShippedPoolsFileRetyped();
};

void tst_Partidos::aTeamStaysAsEntered_data()
{
    QTest::addColumn<bool>("enCasa");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("completado"); // the list's team that starts with it
    QTest::newRow("home, the start of a name") << true << "Rayo"
                                               << "Rayo Vallecano";
    QTest::newRow("away, the start in small letters") << false << "real"
                                                      << "Real Madrid";
    QTest::newRow("home, a short start") << true << "Cart"
                                         << "Cartagena";
    QTest::newRow("away, a whole word of two teams") << false << "Real"
                                                     << "Real Madrid";
    QTest::newRow("home, a team in other case") << true << "real madrid"
                                                << "Real Madrid";
}

void tst_Partidos::aTeamStaysAsEntered()
{
    QFETCH(bool, enCasa);
    QFETCH(QString, tecleado);
    QFETCH(QString, completado);
    const QString elegido = QStringLiteral("Sevilla");
    const EntradaEquipo teclea{EntradaEquipo::Teclea, tecleado};
    const EntradaEquipo elige{EntradaEquipo::EligeDeLaLista, elegido};
    const QString local = enCasa ? tecleado : elegido;
    const QString visitante = enCasa ? elegido : tecleado;

    BoletoConEquipos b;
    b.hazApuesta({{1, enCasa ? teclea : elige, enCasa ? elige : teclea}});
    if (QTest::currentTestFailed())
        return;
    const auto &par = b.f.app.module1().EmparejamientosJornada[0];
    QCOMPARE(par.Local, local);
    QCOMPARE(par.Visitante, visitante);

    // The ticket on the slip.
    const QStringList enPantalla = b.BOLETO_AP().textos();
    QVERIFY2(enPantalla.contains(local), qPrintable(enPantalla.join(QLatin1Char('|'))));
    QVERIFY2(enPantalla.contains(QStringLiteral("-  ") + visitante), qPrintable(enPantalla.join('|')));

    // The composition saved.
    const QString archivo = b.f.dir.filePath(QStringLiteral("Jornada.MPQ"));
    guardaEn(b.f.dialogs, *b.f.main, archivo);
    const QByteArray bytes = testsupport::readAll(archivo);
    QVERIFY2(bytes.contains("\r\n" + local.toLatin1() + "\r\n" + visitante.toLatin1() + "\r\n"),
             bytes.constData());
    QVERIFY(!bytes.contains("\r\n" + completado.toLatin1() + "\r\n"));

    // The page printed.
    b.imprime();
    const QStringList impresos = b.impresos();
    QVERIFY2(impresos.contains(local), qPrintable(impresos.join(QLatin1Char('|'))));
    QVERIFY2(impresos.contains(QStringLiteral("-  ") + visitante), qPrintable(impresos.join('|')));
    for (const QString &t : impresos)
        QVERIFY2(!t.contains(completado), qPrintable(t));
}

// The shipped pools composition, opened with Ctrl+O: its match 4 is played away at
// "Real", and the same name typed again over it stays "Real" on the printed ticket.
void tst_Partidos::theShippedPoolsFileRetyped()
{
    BoletoConEquipos b;
    abreComposicion(b.f.dialogs, *b.f.main, b.f.programFile(QStringLiteral("archivos/Ejemplo.MPQ")));
    QCOMPARE(b.f.app.module1().EmparejamientosJornada[3].Visitante, QStringLiteral("Real"));
    b.hazApuesta({{4,
                   {EntradaEquipo::EligeDeLaLista, QStringLiteral("Athletic")},
                   {EntradaEquipo::Teclea, QStringLiteral("Real")}}});
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(b.f.app.module1().EmparejamientosJornada[3].Visitante, QStringLiteral("Real"));
    b.imprime();
    const QStringList impresos = b.impresos();
    QVERIFY2(impresos.contains(QStringLiteral("-  Real")), qPrintable(impresos.join(QLatin1Char('|'))));
    QVERIFY(!impresos.contains(QStringLiteral("-  Real Madrid")));
}

QTEST_MAIN(tst_Partidos)
#include "tst_Partidos.moc"
