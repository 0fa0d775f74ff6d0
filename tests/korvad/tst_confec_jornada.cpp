// The pools bet drawn on the slip's picture boxes: the forecast grid by system, with
// and without the teams, the conditions table, the bet columns, the matchday text and
// the team lines of Boleto_eq, read back from what each box drew.

#include "frmMain_test_door.h"
#include "korvad/pool_wizard/confec_jornada.h"
#include "korvad/window/frmMain.h"
#include "korvad_fixture.h"
#include "participation/window/helper_windows.h"
#include "platform/picture_box.h"
#include "platform/rich_text.h"
#include "pool_ticket_roads.h"

#include <QFontMetricsF>
#include <QImage>
#include <QtTest>
#include <cmath>

using korvad::CasillasJornada;
using korvad::indiceUnido;
using platform::PictureBox;

namespace {

// The main window's pools blocks at their design sizes, on a shown window.
struct Boleto {
    Boleto()
    {
        host.resize(900, 400);
        auto box = [this](int x, int wTwips) {
            auto *b = new PictureBox(&host);
            b->setGeometry(x, 10, int(std::lround(wTwips / 15.0)), int(std::lround(3146 / 15.0)));
            QFont f(QStringLiteral("Arial"));
            f.setPointSizeF(8.25);
            b->setFont(f);
            return b;
        };
        p.MATRIZ_AP = box(10, 850);
        p.BOLETO_AP = box(80, 850);
        p.MATRIZ_RES = box(320, 709);
        p.BOLETO_RES = box(380, 709);
        p.Matriz_Plq = box(440, 1305);
        p.Boleto_Plq = box(540, 1305);
        p.Boleto_eq = box(640, 2295);
        caja0 = new platform::RichTextBox(&host);
        caja0->setGeometry(10, 240, 300, 30);
        caja11 = new platform::RichTextBox(&host);
        caja11->setGeometry(10, 280, 300, 30);
        p.RichTextBox2_0 = caja0;
        p.RichTextBox2_11 = caja11;
        p.seleccionado = &seleccionado;
        host.show();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(&host)); }();
    }

    QWidget host;
    korvad::PizarrasJornada p;
    platform::RichTextBox *caja0 = nullptr;
    platform::RichTextBox *caja11 = nullptr;
    std::int16_t seleccionado = 0;
};

QList<double> verticales(const PictureBox &b)
{
    QList<double> xs;
    for (const auto &t : b.trazos())
        if (!t.esTexto && t.desde.x() == t.hasta.x() && !xs.contains(t.desde.x()))
            xs.append(t.desde.x());
    return xs;
}

QList<const PictureBox::Trazo *> textosIguales(const PictureBox &b, const QString &texto)
{
    QList<const PictureBox::Trazo *> r;
    for (const auto &t : b.trazos())
        if (t.esTexto && t.texto == texto)
            r.append(&t);
    return r;
}

// The row (1..16) whose band holds a text drawn at y.
int fila(const PictureBox &b, double y)
{
    return int(std::floor(y / (b.ScaleHeight() / 16.0)));
}

CasillasJornada apuestaTipica(std::int16_t sistema)
{
    CasillasJornada c;
    c.sistema = sistema;
    c.C_pronos[std::size_t(indiceUnido(1, 1))] = true;
    c.C_pronos[std::size_t(indiceUnido(2, 1))] = true; // a double
    c.C_pronos[std::size_t(indiceUnido(2, 2))] = true;
    c.C_pronos[std::size_t(indiceUnido(3, 1))] = true; // a triple
    c.C_pronos[std::size_t(indiceUnido(3, 2))] = true;
    c.C_pronos[std::size_t(indiceUnido(3, 3))] = true;
    c.C_pronos[std::size_t(indiceUnido(15, 3))] = true;
    c.C_PC[2] = true;
    c.C_PC[3] = true;
    c.Text1 = QStringLiteral("Jornada 12");
    return c;
}

// The right end of what a shown box shows between x0 and x1 (its pixels, x1 past its
// right edge for what runs on beside it) in the band of rows y0 to y1, leaving out the
// rules that cross the band: the last column holding a dark pixel, -1 for none. Read
// from the main window as the screen has it, whatever the box recorded.
int finDeTinta(QWidget &ventana, QWidget &caja, int x0, int x1, int y0, int y1)
{
    const QImage shot =
        ventana
            .grab(QRect(caja.mapTo(&ventana, QPoint(0, 0)), QSize(std::max(x1, caja.width()), caja.height())))
            .toImage();
    int fin = -1;
    for (int x = x0; x < x1 && x < shot.width(); ++x) {
        int oscuros = 0;
        for (int y = y0; y < y1 && y < shot.height(); ++y)
            oscuros += qGray(shot.pixel(x, y)) < 128;
        if (oscuros > 0 && oscuros < y1 - y0)
            fin = x;
    }
    return fin;
}

// Where a printed run of text ends, twips: its last character's place and width.
double finImpreso(const platform::PrintCall &c)
{
    QFont f(c.fontName);
    f.setPointSizeF(c.fontSize);
    f.setBold(c.bold);
    const QFontMetricsF fm(f);
    const double inicio = c.positions.isEmpty() ? c.at.x() : c.positions.last().x();
    const QString ultimo = c.positions.isEmpty() ? c.text : c.text.right(1);
    // Screen pixels of the metrics at 96 dots an inch, 15 twips each.
    return inicio + fm.horizontalAdvance(ultimo) * 96.0 / fm.fontDpi() * 15;
}

} // namespace

class tst_confec_jornada : public QObject {
    Q_OBJECT
private slots:
    void columnsBySystem_data()
    {
        QTest::addColumn<int>("sistema");
        QTest::addColumn<int>("columnas");
        QTest::newRow("Simple") << 0 << 5;
        QTest::newRow("Condicionado") << 1 << 6;
        QTest::newRow("Reducido") << 2 << 6;
        QTest::newRow("Mixto") << 3 << 6;
        QTest::newRow("Personalizado..") << 4 << 6;
        QTest::newRow("no system") << -1 << 5;
    }
    void columnsBySystem()
    {
        QFETCH(int, sistema);
        QFETCH(int, columnas);
        Boleto b;
        korvad::ApuestaQuiniela apuesta;
        korvad::ConfecJornada(apuestaTipica(std::int16_t(sistema)), apuesta, b.p);

        const PictureBox &m = *b.p.MATRIZ_AP;
        QVERIFY(m.isVisible() && b.p.BOLETO_AP->isVisible());
        const double cw = double(m.ScaleWidth()) / columnas;
        QList<double> esperadas;
        for (int c = 2; c <= columnas - 1; ++c)
            esperadas.append(double(float(c * cw)));
        QCOMPARE(verticales(m), esperadas);
        // Without the teams the ticket copy matches the counterfoil rule for rule.
        QCOMPARE(b.p.BOLETO_AP->width(), m.width());
        QCOMPARE(verticales(*b.p.BOLETO_AP), esperadas);
        QVERIFY(m.textos().contains(QStringLiteral("APUESTAS")));
        QVERIFY(b.p.BOLETO_AP->textos().contains(QStringLiteral("APUESTAS")));

        // The "*" of matches 2 and 3 in the system, only with a sixth column.
        const auto asteriscos = textosIguales(m, QStringLiteral("*"));
        QCOMPARE(asteriscos.size(), columnas == 6 ? 2 : 0);
        QCOMPARE(textosIguales(*b.p.BOLETO_AP, QStringLiteral("*")).size(), asteriscos.size());
        for (const auto *t : asteriscos)
            QVERIFY(fila(m, t->desde.y()) == 2 || fila(m, t->desde.y()) == 3);

        // Each ticked sign in its own column: match 3's triple, match 15's "2".
        QCOMPARE(textosIguales(m, QStringLiteral("1")).size(), 3);
        QCOMPARE(textosIguales(m, QStringLiteral("X")).size(), 2);
        const auto doses = textosIguales(m, QStringLiteral("2"));
        QCOMPARE(doses.size(), 2);
        for (const auto *t : doses) {
            const double centro = (t->desde.x() + t->hasta.x()) / 2;
            QVERIFY2(centro > 4 * cw && centro < 5 * cw, qPrintable(QString::number(centro)));
        }
        QCOMPARE(fila(m, doses.last()->desde.y()), 15);
        QStringList etiquetas;
        for (int r = 1; r <= 15; ++r)
            etiquetas << QString::number(r) + QStringLiteral("º");
        for (const QString &e : etiquetas)
            QCOMPARE(textosIguales(m, e).size(), 1);
    }

    void teamsOnTheTicketCopy_data()
    {
        QTest::addColumn<int>("sistema");
        QTest::newRow("Simple") << 0;
        QTest::newRow("Mixto") << 3;
    }
    void teamsOnTheTicketCopy()
    {
        QFETCH(int, sistema);
        Boleto b;
        korvad::ApuestaQuiniela apuesta;
        for (int k = 0; k < 15; ++k)
            apuesta.EmparejamientosJornada[std::size_t(k)] = {QStringLiteral("Local %1").arg(k + 1),
                                                              QStringLiteral("Visitante %1").arg(k + 1)};
        CasillasJornada c = apuestaTipica(std::int16_t(sistema));
        c.meq = true;
        korvad::ConfecJornada(c, apuesta, b.p);

        const PictureBox &t = *b.p.BOLETO_AP;
        QCOMPARE(t.width(), 227); // 6 cm
        QVERIFY(t.textos().contains(QStringLiteral("P A R T I D O S")));
        QVERIFY(!t.textos().contains(QStringLiteral("APUESTAS")));
        QVERIFY(b.p.MATRIZ_AP->textos().contains(QStringLiteral("APUESTAS")));
        QCOMPARE(b.p.MATRIZ_AP->width(), 57);

        // The last column (the "2" of the simple bet, the "*" of a system) ends at the
        // right edge.
        const int columnas = sistema == 0 ? 5 : 6;
        const double cw = b.p.MATRIZ_AP->ScaleWidth() / double(columnas);
        const double ultimaRegla = verticales(t).last();
        QVERIFY(std::abs(ultimaRegla + cw - t.ScaleWidth()) <= 0.5);
        for (const auto *d : textosIguales(t, QStringLiteral("2"))) {
            const double fin = (d->desde.x() + d->hasta.x()) / 2 + cw / 2;
            QVERIFY(std::abs(fin - (sistema == 0 ? double(t.ScaleWidth()) : ultimaRegla)) <= 0.5);
        }

        // Teams only for matches with a sign: 1, 2 (twice, once a sign), 3 (three times), 15.
        QCOMPARE(textosIguales(t, QStringLiteral("Local 1")).size(), 1);
        QCOMPARE(textosIguales(t, QStringLiteral("Local 3")).size(), 3);
        QCOMPARE(textosIguales(t, QStringLiteral("-  Visitante 15")).size(), 1);
        QCOMPARE(textosIguales(t, QStringLiteral("Local 4")).size(), 0);
        const auto local = textosIguales(t, QStringLiteral("Local 1"));
        QCOMPARE(local.first()->desde.x(), 30.0);
    }

    void betColumns()
    {
        Boleto b;
        korvad::ApuestaQuiniela apuesta;
        for (int k = 0; k < 4; ++k)
            apuesta.agregaColumna();
        auto &col1 = apuesta.ColumnaApuesta[1].Signos;
        col1[1] = {true, true, true};  // 1X2
        col1[2] = {false, true, true}; // X2
        apuesta.ColumnaApuesta[4].Signos[14] = {true, false, false};
        CasillasJornada c = apuestaTipica(0);
        c.PLQ = true;
        korvad::ConfecJornada(c, apuesta, b.p);

        for (PictureBox *col : {b.p.Matriz_Plq, b.p.Boleto_Plq}) {
            QCOMPARE(col->width(), 76); // 2 cm
            QVERIFY(col->isVisible());
            QCOMPARE(verticales(*col).size(), 4);
            QCOMPARE(textosIguales(*col, QStringLiteral("1X2")).size(), 1);
            QCOMPARE(textosIguales(*col, QStringLiteral("X2")).size(), 1);
            const auto uno = textosIguales(*col, QStringLiteral("1"));
            QCOMPARE(uno.size(), 1);
            QCOMPARE(fila(*col, uno.first()->desde.y()), 14);
            QCOMPARE(uno.first()->desde.x(), double(float(3 * col->ScaleWidth() / 4.0)));
            // Row 15 of every column is empty; nothing stands above row 1.
            for (const auto &t : col->trazos())
                if (t.esTexto) {
                    QVERIFY(fila(*col, t.desde.y()) >= 1);
                    QVERIFY(fila(*col, t.desde.y()) <= 14);
                }
        }
    }

    void columnBoxesLeftAlone_data()
    {
        QTest::addColumn<bool>("PLQ");
        QTest::addColumn<int>("columnas");
        QTest::newRow("Oficiales with columns") << false << 3;
        QTest::newRow("PLQ without columns") << true << 0;
    }
    void columnBoxesLeftAlone()
    {
        QFETCH(bool, PLQ);
        QFETCH(int, columnas);
        Boleto b;
        b.p.Matriz_Plq->Print(QStringLiteral("antes"));
        b.p.Boleto_Plq->hide();
        korvad::ApuestaQuiniela apuesta;
        for (int k = 0; k < columnas; ++k)
            apuesta.agregaColumna();
        CasillasJornada c = apuestaTipica(1);
        c.PLQ = PLQ;
        korvad::ConfecJornada(c, apuesta, b.p);
        QCOMPARE(b.p.Matriz_Plq->textos(), QStringList{QStringLiteral("antes")});
        QCOMPARE(b.p.Matriz_Plq->width(), 87);
        QVERIFY(b.p.Boleto_Plq->isHidden());
    }

    void conditionsTable()
    {
        Boleto b;
        korvad::ApuestaQuiniela apuesta;
        CasillasJornada c = apuestaTipica(1);
        apuesta.TablaDeCond = true;
        korvad::ConfecJornada(c, apuesta, b.p);
        for (PictureBox *res : {b.p.MATRIZ_RES, b.p.BOLETO_RES}) {
            QVERIFY(res->isVisible());
            QStringList esperado{QStringLiteral("V"), QStringLiteral("X"), QStringLiteral("2")};
            for (int n = 0; n <= 15; ++n)
                esperado << QString::number(n);
            QCOMPARE(res->textos(), esperado);
        }

        // Two conditions ticked: an "X" in the V column at count 2, in the "2" column at 14.
        c.cond[std::size_t(indiceUnido(2, 1))] = true;
        c.cond[std::size_t(indiceUnido(14, 3))] = true;
        korvad::ConfecJornada(c, apuesta, b.p);
        const PictureBox &m = *b.p.MATRIZ_RES;
        const double cw = m.ScaleWidth() / 5.0;
        auto equis = textosIguales(m, QStringLiteral("X"));
        QCOMPARE(equis.size(), 3); // the heading and two marks
        QCOMPARE(equis[1]->desde.x(), double(float(2 * cw + 1)));
        QCOMPARE(fila(m, equis[1]->desde.y()), 3);
        QCOMPARE(equis[2]->desde.x(), double(float(4 * cw + 1)));
        QCOMPARE(fila(m, equis[2]->desde.y()), 15);

        // Without the table: both boxes end cleared and hidden.
        apuesta.TablaDeCond = false;
        korvad::ConfecJornada(c, apuesta, b.p);
        for (PictureBox *res : {b.p.MATRIZ_RES, b.p.BOLETO_RES}) {
            QVERIFY(res->isHidden());
            QVERIFY(res->trazos().isEmpty());
        }
    }

    void matchdayTextAndSelection()
    {
        Boleto b;
        b.caja11->setText(QStringLiteral("antes"));
        b.caja11->setSelAlignment(platform::RichTextBox::rtfCenter);
        b.caja0->setSelAlignment(platform::RichTextBox::rtfRight);
        korvad::ConfecJornada(apuestaTipica(0), korvad::ApuestaQuiniela{}, b.p);
        QCOMPARE(b.caja11->Text(), QStringLiteral("Jornada 12"));
        QCOMPARE(b.caja0->Text(), QStringLiteral("Jornada 12"));
        QCOMPARE(b.caja11->SelAlignment(), std::optional<int>(platform::RichTextBox::rtfCenter));
        QCOMPARE(b.caja0->SelAlignment(), std::optional<int>(platform::RichTextBox::rtfRight));
        QCOMPARE(b.seleccionado, std::int16_t(11));
    }

    void teamLines()
    {
        Boleto b;
        korvad::ApuestaQuiniela apuesta;
        for (int k = 0; k < 15; ++k)
            apuesta.EmparejamientosJornada[std::size_t(k)] = {QStringLiteral("L%1").arg(k + 1),
                                                              QStringLiteral("V%1").arg(k + 1)};
        b.p.Boleto_eq->hide();
        b.p.Boleto_eq->Print(QStringLiteral("antes"));
        korvad::PintaEquipos(apuesta, b.p);
        const PictureBox &eq = *b.p.Boleto_eq;
        QVERIFY(eq.isVisible());
        QStringList esperado{QStringLiteral("antes")};
        for (int k = 1; k <= korvad::kPoolMatches; ++k)
            esperado << QStringLiteral("L%1").arg(k) << QStringLiteral("V%1").arg(k);
        QCOMPARE(eq.textos(), esperado);
        QCOMPARE(eq.FontSize(), 6.0);
        // Fourteen lines at the forecast grid's pitch, home at 10 and away at 85.
        const auto &t = eq.trazos();
        const double paso = t[3].desde.y() - t[1].desde.y();
        QVERIFY(paso > 10 && paso < 16);
        QCOMPARE(t[1].desde, QPointF(10, 10));
        QCOMPARE(t[2].desde, QPointF(85, 10));
        QCOMPARE(t[27].desde.y(), double(float(10 + 13 * paso)));
    }

    // A pools file opened on the main window before the wizard was ever shown: the
    // blocks show its bet, and the wizard is not loaded over it (its load would read
    // the basic model and name the composition "Nuevo").
    void poolsFileBeforeTheWizard()
    {
        KorvadFixture f;
        korvad::frmMain &w = f.app.frmMainForm();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        f.app.helpers().resumen();
        const QString archivo = f.programFile(QStringLiteral("archivos/Ejemplo.MPQ"));
        w.datos.TIPOAS = true;
        w.datos.modo = true;
        w.MODELOP(archivo);

        QVERIFY(!f.app.isModuloadjuntoLoaded());
        QCOMPARE(w.datos.ficheroLOT, archivo);
        QCOMPARE(w.datos.seleccionado, std::int16_t(11));
        QCOMPARE(w.RichTextBox2[11]->Text(), QStringLiteral("Jornada 12"));
        QCOMPARE(w.RichTextBox2[0]->Text(), QStringLiteral("Jornada 12"));
        QVERIFY(door(w).MATRIZ_AP->isVisible() && door(w).BOLETO_AP->isVisible());
        // The file's teams: the ticket copy 6 cm wide under "P A R T I D O S".
        QVERIFY(door(w).BOLETO_AP->textos().contains(QStringLiteral("P A R T I D O S")));
        QVERIFY(door(w).BOLETO_AP->textos().contains(QStringLiteral("Madrid")));
        QCOMPARE(door(w).BOLETO_AP->width(), 227);
        // One sign a match, the "*" of matches 3 and 7, the conditions table shown.
        int signos = 0;
        for (const QString &t : door(w).MATRIZ_AP->textos())
            signos += t == QStringLiteral("1") || t == QStringLiteral("X") || t == QStringLiteral("2");
        QCOMPARE(signos, 15);
        QCOMPARE(textosIguales(*door(w).MATRIZ_AP, QStringLiteral("*")).size(), 2);
        QVERIFY(door(w).MATRIZ_RES->isVisible());
        QCOMPARE(textosIguales(*door(w).MATRIZ_RES, QStringLiteral("X")).size(), 3);
        if (const QString carpeta = qEnvironmentVariable("KORVAD_SHOTS"); !carpeta.isEmpty())
            QVERIFY(w.grab().save(carpeta + QStringLiteral("/confec_jornada_frmMain.png")));
    }

    // A team longer than its place on the ticket, entered in the matchday editor: the
    // home team runs on over the away team's place, the away team over the sign
    // columns. The shown ticket and the printed one both carry the name whole, past
    // the same place, and end it at about the same place (the paper sets the names a
    // few pixels from where the screen does, and in bold).
    void aLongTeamShowsAsItPrints_data()
    {
        QTest::addColumn<bool>("enCasa");
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("visitante");
        QTest::addColumn<int>("signo");
        QTest::addColumn<bool>("pasaElBorde"); // the name runs on past the ticket's right edge
        QTest::newRow("home") << true << "Real Club Deportivo Mallorca"
                              << "Eibar" << 1 << false;
        // The "2" ticked: its column is the last, clear of the name.
        QTest::newRow("away") << false << "Eibar"
                              << "Deportivo de La Coruña B" << 3 << false;
        // Over the slip beside the ticket, where the paper prints it over "Donativo".
        QTest::newRow("away past the edge") << false << "Eibar"
                                            << "Unión Deportiva Las Palmas de Gran Canaria" << 1 << true;
    }
    void aLongTeamShowsAsItPrints()
    {
        QFETCH(bool, enCasa);
        QFETCH(QString, local);
        QFETCH(QString, visitante);
        QFETCH(int, signo);
        QFETCH(bool, pasaElBorde);
        const QString largo = enCasa ? local : QStringLiteral("-  ") + visitante;
        BoletoConEquipos b;
        b.hazApuesta({{1, {EntradaEquipo::Teclea, local}, {EntradaEquipo::Teclea, visitante}, signo}});
        if (QTest::currentTestFailed())
            return;
        PictureBox &t = b.BOLETO_AP();
        QCOMPARE(t.width(), 227);
        const double cw = door(*b.f.main).MATRIZ_AP->ScaleWidth() / 5.0;
        const double rh = t.ScaleHeight() / 16.0;
        // Shown: the home team at 30, the away team at 95; the sign columns begin three
        // columns from the right edge.
        const double inicio = enCasa ? 30 : 95;
        const double limite = enCasa ? 95 : t.ScaleWidth() - 3 * cw;
        // What the row shows short of the signs the name is not to meet: the sign columns
        // for the home team, the "2"'s column (the last) for the away team.
        // Past the edge: as far as the name goes and a little more.
        QCOMPARE(inicio + t.TextWidth(largo) > t.ScaleWidth(), pasaElBorde);
        const double hasta =
            pasaElBorde ? inicio + t.TextWidth(largo) + 4 : t.ScaleWidth() - (enCasa ? 3 : 1) * cw;
        const int enPantalla = finDeTinta(*b.f.main, t, int(inicio), int(std::floor(hasta)),
                                          int(std::ceil(rh)) + 1, int(std::floor(2 * rh)) - 1);
        if (const QString carpeta = qEnvironmentVariable("KORVAD_SHOTS"); !carpeta.isEmpty())
            QVERIFY(t.grab().save(carpeta +
                                  QStringLiteral("/confec_jornada_%1.png").arg(QTest::currentDataTag())));

        b.imprime();
        // The first ticket copy: its outline is the 6 cm wide one highest on the page.
        std::optional<platform::PrintCall> marco, nombre, fuera;
        auto primero = [](std::optional<platform::PrintCall> &o, const platform::PrintCall &c) {
            if (!o || c.at.y() < o->at.y())
                o = c;
        };
        for (const platform::PrintCall &c : b.f.recorder->calls) {
            if (c.page != 1)
                continue;
            if (c.kind == platform::PrintCall::Box && qAbs(c.to.x() - c.at.x() - 6 * 567) < 20)
                primero(marco, c);
            if (c.text == largo)
                primero(nombre, c);
            if (c.text == QStringLiteral("-  ") + visitante)
                primero(fuera, c);
        }
        QVERIFY(marco && nombre && fuera);
        const double xB = marco->at.x();
        // Printed whole, past the away team's start or the sign columns' (three columns
        // from the ticket's right edge).
        QCOMPARE(nombre->positions.size(), largo.size());
        const double limiteEnPapel = enCasa ? fuera->at.x() : marco->to.x() - 3 * cw * 15;
        const double enPapel = (finImpreso(*nombre) - xB) / 15;
        QVERIFY2(
            finImpreso(*nombre) > limiteEnPapel + 45,
            qPrintable(QStringLiteral("printed to %1 of %2").arg(finImpreso(*nombre)).arg(limiteEnPapel)));
        // Shown whole, and past the same place.
        QVERIFY2(
            qAbs(enPantalla - (inicio + t.TextWidth(largo))) <= 3,
            qPrintable(QStringLiteral("shown to %1 of %2").arg(enPantalla).arg(inicio + t.TextWidth(largo))));
        QVERIFY2(enPantalla > limite + 3,
                 qPrintable(QStringLiteral("shown to %1 of %2").arg(enPantalla).arg(limite)));
        QVERIFY2(qAbs(enPantalla - enPapel) <= 16,
                 qPrintable(QStringLiteral("shown to %1, printed to %2").arg(enPantalla).arg(enPapel)));
    }

    // KORVAD_SHOTS=<folder> keeps a picture of the main window above and of the blocks with teams, columns
    // and conditions.
    void picture()
    {
        const QString carpeta = qEnvironmentVariable("KORVAD_SHOTS");
        if (carpeta.isEmpty())
            QSKIP("KORVAD_SHOTS not set");
        Boleto b;
        korvad::ApuestaQuiniela apuesta;
        for (int k = 0; k < 15; ++k)
            apuesta.EmparejamientosJornada[std::size_t(k)] = {QStringLiteral("Real Sociedad"),
                                                              QStringLiteral("Atlético de Madrid")};
        for (int k = 0; k < 3; ++k)
            apuesta.agregaColumna();
        apuesta.ColumnaApuesta[2].Signos[5] = {true, true, true};
        apuesta.TablaDeCond = true;
        CasillasJornada c = apuestaTipica(1);
        c.meq = true;
        c.PLQ = true;
        c.cond[std::size_t(indiceUnido(3, 2))] = true;
        korvad::ConfecJornada(c, apuesta, b.p);
        korvad::PintaEquipos(apuesta, b.p);
        QVERIFY(b.host.grab().save(carpeta + QStringLiteral("/confec_jornada.png")));
    }
};

QTEST_MAIN(tst_confec_jornada)
#include "tst_confec_jornada.moc"
