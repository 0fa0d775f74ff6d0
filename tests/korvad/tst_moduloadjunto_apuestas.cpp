// The pool wizard's bets page driven by clicks: the forecast with its row colours,
// the single sign of match 15 and the rule warnings, the named bet columns, the
// system choice with its pictures, the matches in the system and the conditions.
#include "frmMain_test_door.h"
#include "korvad/files/composicion_archivo.h"
#include "korvad/pool_wizard/casillas_asistente.h"
#include "korvad/pool_wizard/moduloadjunto.h"
#include "korvad/window/frmMain.h"
#include "korvad_fixture.h"
#include "moduloadjunto_test_door.h"
#include "support/test_support.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using korvad::moduloadjunto;
using Kind = platform::ScriptedDialogs::Kind;

namespace {

const QString kDobles =
    QStringLiteral("   Está seleccionando un número de partidos DOBLES mayor de lo permitido "
                   "en las reglas del asistente.");
// The warning texts are compared for exact equality, spaces included: this one starts without
// blanks, while kDobles and kUnaSeleccion start with three.
const QString kLimiteSistema = QStringLiteral("Está seleccionando un número de partidos en sistema mayor al "
                                              "establecido como límite en las reglas del asistente.");
const QString kUnaSeleccion =
    QStringLiteral("   La fila correspondiente a este partido únicamente contiene una "
                   "selección. Debería contener dos selecciones o más, para ser "
                   "múltiple.");

// The bets page of the wizard, shown.
struct Apuestas : KorvadFixture {
    // The window has to be on screen before the tab is clicked, because the click position comes
    // from the tab's laid-out rectangle. A window that is not exposed in time only logs a warning
    // and the test goes on. Messages raised while the page opens are dropped, so avisos() starts
    // empty.
    Apuestas()
    {
        w = &app.moduloadjuntoForm();
        w->show();
        if (!QTest::qWaitForWindowExposed(w))
            qWarning("the wizard was not exposed");
        QTest::mouseClick(door(*w).TabStrip1, Qt::LeftButton, {}, door(*w).TabStrip1->tabRect(2).center());
        dialogs.questions.clear();
        // Shown over the stand-in, the wizard's activation sets the condition boxes through
        // their handler, which marks the job; only a composition read through "Abrir
        // archivo" leaves it unchanged, and the stand-in reads none.
        door(*w).amodifica = false;
    }
    // A left click at the button's centre goes through the widget's own event handling, so the box
    // toggles and its handlers run as they would for a user.
    void clic(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton); }
    // The forecast boxes are indexed by match times ten plus sign: match 3, sign 2 is box 32, and
    // match 15, sign 3 is box 153, the last one. Calling this twice for the same box ticks and
    // then unticks it.
    void signo(int partido, int s) { clic(door(*w).C_pronos[std::size_t(partido * 10 + s)]); }
    // Matches count from 1 but Label1 counts from 0, so match 3 reads Label1[2].
    QColor color(int partido) const
    {
        return door(*w).Label1[std::size_t(partido - 1)]->palette().color(QPalette::Window);
    }
    // Returns the texts of the message boxes recorded since the last clear, in order, skipping
    // other kinds of dialog. A box with another title, icon or button set adds an extra entry
    // before its text, so a comparison with the expected list fails even when the wording is
    // right.
    QStringList avisos() const
    {
        QStringList t;
        for (const auto &q : dialogs.questions)
            if (q.kind == Kind::Message) {
                if (q.title != QStringLiteral("ATENCION") || q.icon != platform::vb::vbExclamation ||
                    q.buttons != platform::vb::vbOKOnly)
                    t << QStringLiteral("<otro aviso>");
                t << q.text;
            }
        return t;
    }
    // Points at the form handed out by app; the fixture does not delete it.
    moduloadjunto *w = nullptr;
};

// The bets page of the wizard over the real main window, shown, where a composition
// is opened through the wizard's "Abrir archivo": its boxes as the file has them, and
// the job unchanged.
struct BetsFromFile : KorvadFixture {
    // The real window is registered with app before the wizard is asked for. Unlike Apuestas,
    // nothing here resets amodifica: a test calls abre() first to reach an unchanged job.
    BetsFromFile() : principal(app.frmMainForm())
    {
        app.setMainWindow(&principal);
        principal.show();
        if (!QTest::qWaitForWindowExposed(&principal))
            qWarning("the main window was not exposed");
        w = &app.moduloadjuntoForm();
        w->show();
        if (!QTest::qWaitForWindowExposed(w))
            qWarning("the wizard was not exposed");
        QTest::mouseClick(door(*w).TabStrip1, Qt::LeftButton, {}, door(*w).TabStrip1->tabRect(2).center());
    }
    // The file choice is queued before the click, since the dialog takes its answer from the
    // script while the click is being handled; pending() at 0 shows that the answer was used. A
    // failed QVERIFY or QCOMPARE returns from this helper only, so the calling test is marked
    // failed but keeps running. Messages raised by the opening are dropped at the end.
    void abre(const QString &archivo)
    {
        dialogs.answer(platform::FileChoice{archivo, 1});
        QAction *abrir = door(*w).Toolbar1->findChild<QAction *>(QStringLiteral("Abrir archivo"));
        QVERIFY(abrir);
        QTest::mouseClick(door(*w).Toolbar1->widgetForAction(abrir), Qt::LeftButton);
        QCOMPARE(dialogs.pending(), 0);
        dialogs.questions.clear();
    }
    korvad::frmMain &principal;
    moduloadjunto *w = nullptr;
};

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Every test builds its own fixture, so none relies on clicks made by
// another.
class tst_moduloadjunto_apuestas : public QObject {
    Q_OBJECT
private slots:
    void rowColoursOfAMatchInTheSystem();
    void matchFifteenHoldsOneSign();
    void tenthDoubleWarns();
    void verifyDbTr_data();
    void verifyDbTr();
    void clearingTheForecast();
    void columnsAddedRemovedAndMoved();
    void systemChoice_data();
    void systemChoice();
    void matchesInTheSystem();
    void eleventhMatchInTheSystemWarns();
    void clearingSystemAndConditions();
};

void tst_moduloadjunto_apuestas::rowColoursOfAMatchInTheSystem()
{
    Apuestas a;
    QCOMPARE(a.color(3), korvad::moduloadjuntoTestDoor::colorFila());
    // The plain row colour is pinned to its literal value as well, so a change of the constant
    // itself is noticed.
    QCOMPARE(korvad::moduloadjuntoTestDoor::colorFila(), QColor(196, 222, 232));
    // Match 3 joins the system with no sign ticked, which is fewer than two, so its row takes the
    // alert colour.
    a.clic(door(*a.w).C_PC[3]);
    QCOMPARE(a.color(3), korvad::moduloadjuntoTestDoor::colorAlerta());
    a.signo(3, 1);
    a.signo(3, 2);
    QCOMPARE(a.color(3), QColor(196, 222, 232));
    // Clicking sign 2 again unticks it, and the row is back to a single sign.
    a.signo(3, 2);
    QCOMPARE(a.color(3), QColor(255, 0, 0));
    // A match not in the system is never turned red by the forecast.
    a.signo(5, 1);
    // The second click takes the sign off again, so match 5 has passed through one sign and none
    // while staying plain.
    a.signo(5, 1);
    QCOMPARE(a.color(5), korvad::moduloadjuntoTestDoor::colorFila());
    // The clicks in the forecast do not mark the job changed.
    QVERIFY(!door(*a.w).amodifica);
}

void tst_moduloadjunto_apuestas::matchFifteenHoldsOneSign()
{
    Apuestas a;
    a.signo(15, 1);
    // Ticking another sign of match 15 releases the one before it, here box 151.
    a.signo(15, 2);
    QVERIFY(!door(*a.w).C_pronos[151]->isChecked());
    QVERIFY(door(*a.w).C_pronos[152]->isChecked());
    a.signo(15, 3);
    QVERIFY(!door(*a.w).C_pronos[152]->isChecked() && door(*a.w).C_pronos[153]->isChecked());
    // A click on the sign already held clears it, so match 15 can go back to no sign at all, which
    // a plain radio group would not allow.
    a.signo(15, 3);
    for (int k = 151; k <= 153; ++k)
        QVERIFY(!door(*a.w).C_pronos[std::size_t(k)]->isChecked());
    QVERIFY(!door(*a.w).oem);
    // No sign of match 15 counts as a double.
    std::int16_t d = 0, t = 0;
    a.signo(15, 1);
    door(*a.w).Get_DbTr(d, t);
    QCOMPARE(d, std::int16_t(0));
}

// The warning starts at ten doubles, not above ten: nine matches with signs 1 and 3 stay silent,
// and so does the first sign of match 10, which leaves nine doubles. Its second sign makes the
// tenth.
void tst_moduloadjunto_apuestas::tenthDoubleWarns()
{
    Apuestas a;
    for (int p = 1; p <= 9; ++p) {
        a.signo(p, 1);
        a.signo(p, 3);
    }
    QVERIFY(a.avisos().isEmpty());
    a.signo(10, 1);
    QVERIFY(a.avisos().isEmpty());
    a.signo(10, 2);
    QCOMPARE(a.avisos(), QStringList{kDobles});
    // Every later forecast click warns while ten doubles stand.
    a.signo(11, 1);
    QCOMPARE(a.avisos(), (QStringList{kDobles, kDobles}));
    std::int16_t d = 0, t = 0;
    a.dialogs.questions.clear();
    door(*a.w).Get_DbTr(d, t);
    // Match 11 has one sign and is not counted, so the total stays at ten.
    QCOMPARE(d, std::int16_t(10));
    QCOMPARE(t, std::int16_t(0));
}

void tst_moduloadjunto_apuestas::verifyDbTr_data()
{
    QTest::addColumn<int>("dobles");
    QTest::addColumn<int>("triples");
    QTest::addColumn<QString>("aviso");
    QTest::newRow("none at all") << 0 << 0 << "No ha seleccionado ningún DOBLE ni TRIPLE.";
    // Triples do not stand in for doubles: two of them still leave the double reported as missing.
    QTest::newRow("two triples") << 0 << 2 << "No ha seleccionado ningún DOBLE.";
    QTest::newRow("a double") << 1 << 0 << "No ha seleccionado ningún TRIPLE.";
    QTest::newRow("both") << 1 << 1 << QString();
}

// Builds the requested number of doubles and triples with clicks, then calls the check directly.
// Verify_DbTr must return true exactly when the row expects no warning.
void tst_moduloadjunto_apuestas::verifyDbTr()
{
    QFETCH(int, dobles);
    QFETCH(int, triples);
    QFETCH(QString, aviso);
    Apuestas a;
    int p = 1;
    // The match counter p runs on from one loop to the next, so no match is used twice: with one
    // double and one triple, match 1 gets signs 1 and 2, and match 2 gets all three.
    for (int i = 0; i < dobles; ++i, ++p) {
        a.signo(p, 1);
        a.signo(p, 2);
    }
    for (int i = 0; i < triples; ++i, ++p)
        for (int s = 1; s <= 3; ++s)
            a.signo(p, s);
    a.dialogs.questions.clear();
    QCOMPARE(door(*a.w).Verify_DbTr(), aviso.isEmpty());
    QCOMPARE(a.avisos(), aviso.isEmpty() ? QStringList() : QStringList{aviso});
}

void tst_moduloadjunto_apuestas::clearingTheForecast()
{
    Apuestas a;
    a.clic(door(*a.w).C_PC[2]);
    a.signo(2, 1);
    a.signo(2, 2);
    a.signo(15, 3);
    a.dialogs.questions.clear();
    a.clic(door(*a.w).Command4);
    for (int p = 1; p <= 15; ++p)
        for (int s = 1; s <= 3; ++s)
            QVERIFY(!door(*a.w).C_pronos[std::size_t(p * 10 + s)]->isChecked());
    // The shared copy must follow the boxes. The comparison covers all 154 entries, including
    // indices that belong to no sign.
    QVERIFY((a.app.module1().CasillasQuiniela.C_pronos == std::array<bool, 154>{}));
    // Each untick ran its click: the match in the system is red again.
    QCOMPARE(a.color(2), korvad::moduloadjuntoTestDoor::colorAlerta());
    // Single sign clicks leave the job unmarked, as rowColoursOfAMatchInTheSystem checks, but the
    // clearing button marks it.
    QVERIFY(door(*a.w).amodifica);
}

void tst_moduloadjunto_apuestas::columnsAddedRemovedAndMoved()
{
    Apuestas a;
    korvad::Module1 &m = a.app.module1();
    a.clic(door(*a.w).Option2[1]);
    QVERIFY(door(*a.w).Picture4->isVisible());
    // Moving with nothing there changes nothing.
    a.clic(door(*a.w).cmdDown);
    // Removing from an empty list must not take the count below zero.
    a.clic(door(*a.w).NuCol[1]);
    QCOMPARE(m.NumeroColumnas, std::int16_t(0));

    const QString nombres[] = {QStringLiteral("Uno"), QStringLiteral("Dos"), QStringLiteral("Tres")};
    // A new column becomes the selected one with an empty name box, so the typing and ticks that
    // follow go to it. Column k gets signs 1 and 2 of match k, which lets later checks tell the
    // columns apart by their boxes as well as by name.
    for (int k = 1; k <= 3; ++k) {
        a.clic(door(*a.w).NuCol[0]);
        QCOMPARE(door(*a.w).LiCols->currentRow(), k - 1);
        QVERIFY(door(*a.w).NomCol->text().isEmpty());
        QTest::keyClicks(door(*a.w).NomCol, nombres[k - 1]);
        a.clic(door(*a.w).C_1[std::size_t(k)]);
        a.clic(door(*a.w).C_2[std::size_t(k)]);
    }
    QCOMPARE(door(*a.w).LiCols->count(), 3);
    // List entries are labelled by position, not by the typed name, so they have to be renumbered
    // after a removal.
    for (int k = 1; k <= 3; ++k)
        QCOMPARE(door(*a.w).LiCols->item(k - 1)->text(), QStringLiteral("Columna %1").arg(k));
    QCOMPARE(m.ColumnaApuesta[3].Nombre, QStringLiteral("Tres"));
    // Signos is indexed by match and then by sign, with 0, 1 and 2 standing for the boxes C_1, C_X
    // and C_2.
    QVERIFY(m.ColumnaApuesta[3].Signos[3][0] && !m.ColumnaApuesta[3].Signos[3][1] &&
            m.ColumnaApuesta[3].Signos[3][2]);
    QVERIFY(!door(*a.w).amodifica);

    // The second one goes: the third takes its place, the last entry is selected.
    QTest::mouseClick(door(*a.w).LiCols->viewport(), Qt::LeftButton, {},
                      door(*a.w).LiCols->visualItemRect(door(*a.w).LiCols->item(1)).center());
    QCOMPARE(door(*a.w).NomCol->text(), QStringLiteral("Dos"));
    QVERIFY(door(*a.w).C_1[2]->isChecked());
    a.clic(door(*a.w).NuCol[1]);
    QCOMPARE(m.NumeroColumnas, std::int16_t(2));
    QCOMPARE(door(*a.w).LiCols->count(), 2);
    QCOMPARE(door(*a.w).LiCols->item(1)->text(), QStringLiteral("Columna 2"));
    QCOMPARE(door(*a.w).LiCols->currentRow(), 1);
    QCOMPARE(m.ColumnaApuesta[2].Nombre, QStringLiteral("Tres"));
    QVERIFY(m.ColumnaApuesta[2].Signos[3][0]);
    QCOMPARE(door(*a.w).NomCol->text(), QStringLiteral("Tres"));
    // The boxes are reloaded from the column now selected: "Tres" has match 3 ticked, and the tick
    // that "Dos" had on match 2 is gone.
    QVERIFY(door(*a.w).C_1[3]->isChecked() && !door(*a.w).C_1[2]->isChecked());

    // The last one moved up and back down again.
    a.clic(door(*a.w).cmdDown); // already the last: nothing
    QCOMPARE(m.ColumnaApuesta[2].Nombre, QStringLiteral("Tres"));
    // Moving up swaps the column with its neighbour, and the selection travels with it: "Tres"
    // goes from place 2 to place 1 and "Uno" to place 2. The labels stay "Columna 1" and "Columna
    // 2", as they name places.
    a.clic(door(*a.w).cmdUp);
    QCOMPARE(door(*a.w).LiCols->currentRow(), 0);
    QCOMPARE(m.ColumnaApuesta[1].Nombre, QStringLiteral("Tres"));
    QCOMPARE(m.ColumnaApuesta[2].Nombre, QStringLiteral("Uno"));
    QCOMPARE(door(*a.w).LiCols->item(0)->text(), QStringLiteral("Columna 1"));
    a.clic(door(*a.w).cmdDown);
    QCOMPARE(m.ColumnaApuesta[2].Nombre, QStringLiteral("Tres"));

    // The rest go: no column, no selection, every column box unticked.
    a.clic(door(*a.w).NuCol[1]);
    a.clic(door(*a.w).NuCol[1]);
    QCOMPARE(m.NumeroColumnas, std::int16_t(0));
    // Columns are stored from index 1, so one unused element remains when the count is 0.
    QCOMPARE(m.ColumnaApuesta.size(), 1);
    QCOMPARE(door(*a.w).LiCols->count(), 0);
    QCOMPARE(door(*a.w).LiCols->currentRow(), -1);
    for (int p = 1; p <= korvad::kPoolMatches; ++p)
        QVERIFY(!door(*a.w).C_1[std::size_t(p)]->isChecked() &&
                !door(*a.w).C_X[std::size_t(p)]->isChecked() && !door(*a.w).C_2[std::size_t(p)]->isChecked());
    // A name typed with no column is kept nowhere.
    QTest::keyClicks(door(*a.w).NomCol, QStringLiteral("x"));
    QCOMPARE(m.ColumnaApuesta.size(), 1);

    // "Oficiales" hides the panel; the columns are kept either way.
    a.clic(door(*a.w).NuCol[0]);
    a.clic(door(*a.w).Option2[0]);
    QVERIFY(!door(*a.w).Picture4->isVisible());
    QCOMPARE(m.NumeroColumnas, std::int16_t(1));
    QVERIFY(!m.AjustesModuloadjunto.PLQ);
}

void tst_moduloadjunto_apuestas::systemChoice_data()
{
    QTest::addColumn<int>("opcion");
    QTest::addColumn<QString>("imagen");
    QTest::addColumn<bool>("tabla");
    QTest::newRow("Condicionado") << 1 << "QCOND" << true;
    QTest::newRow("Reducido") << 2 << "QRED" << false;
    QTest::newRow("Mixto") << 3 << "MIXTO" << true;
}

void tst_moduloadjunto_apuestas::systemChoice()
{
    QFETCH(int, opcion);
    QFETCH(QString, imagen);
    QFETCH(bool, tabla);
    Apuestas a;
    // Taken before the click, so that the later comparison shows the picture really changed.
    const QImage antes = door(*a.w).Image6->pixmap().toImage();
    a.clic(door(*a.w).sistema[std::size_t(opcion)]);
    QCOMPARE(a.main.imagenesJuego, imagen);
    QCOMPARE(door(*a.w).TablaCond->isChecked(), tabla);
    QCOMPARE(a.app.module1().CasillasQuiniela.TablaCond, tabla);
    QCOMPARE(a.app.module1().AjustesModuloadjunto.sistema, std::int16_t(opcion));
    QVERIFY(door(*a.w).Image6->pixmap().toImage() != antes);
    QVERIFY(door(*a.w).amodifica);

    // "Personalizado.." changes no picture and leaves the table box, but marks the job.
    a.clic(door(*a.w).sistema[4]);
    QCOMPARE(a.main.imagenesJuego, imagen);
    QCOMPARE(door(*a.w).TablaCond->isChecked(), tabla);
    {
        // The same from a composition of that system, opened unchanged.
        BetsFromFile b;
        // The job in the first wizard is already marked by the earlier choice, so it cannot show
        // that "Personalizado.." marks it by itself. A second fixture opens a composition that
        // already has the system under test and starts unmarked.
        korvad::ComposicionArchivo c = korvad::leeComposicion(
            testsupport::readAll(b.programFile(QStringLiteral("archivos/Ejemplo.MPQ"))));
        c.ajustes.sistema = std::int16_t(opcion);
        c.ajustes.TablaDeCond = tabla;
        const QString archivo = b.dir.filePath(QStringLiteral("Sistema.MPQ"));
        // The altered composition is saved under a new name in the fixture's own directory, and
        // the example it was read from is not written to.
        korvad::GuardaArchivo(archivo, c);
        b.abre(archivo);
        QVERIFY(door(*b.w).sistema[std::size_t(opcion)]->isChecked());
        QCOMPARE(door(*b.w).TablaCond->isChecked(), tabla);
        QVERIFY(!door(*b.w).amodifica);
        // Both pictures are recorded after the opening and before the click, as the opening may
        // itself have set them.
        const QImage vista = door(*b.w).Image6->pixmap().toImage();
        const QImage juego = korvad::door(b.principal).Image2->picture().toImage();
        QTest::mouseClick(door(*b.w).sistema[4], Qt::LeftButton);
        QCOMPARE(korvad::door(b.principal).Image2->picture().toImage(), juego);
        QCOMPARE(door(*b.w).Image6->pixmap().toImage(), vista);
        QCOMPARE(door(*b.w).TablaCond->isChecked(), tabla);
        QVERIFY(door(*b.w).amodifica);
    }

    // "Simple" afterwards unticks the table.
    a.clic(door(*a.w).sistema[0]);
    QCOMPARE(a.main.imagenesJuego, QStringLiteral("SIMPLE"));
    QVERIFY(!door(*a.w).TablaCond->isChecked());
}

void tst_moduloadjunto_apuestas::matchesInTheSystem()
{
    Apuestas a;
    a.signo(4, 2);
    // Match 4 has one sign when it joins the system, so the one-selection text appears; match 5
    // further down has none and gets a different text.
    a.clic(door(*a.w).C_PC[4]);
    QCOMPARE(a.avisos(), QStringList{kUnaSeleccion});
    QCOMPARE(a.color(4), korvad::moduloadjuntoTestDoor::colorAlerta());
    // Taking the match out of the system raises no second warning and gives the row its plain
    // colour back.
    a.clic(door(*a.w).C_PC[4]);
    QCOMPARE(a.avisos().size(), 1);
    QCOMPARE(a.color(4), korvad::moduloadjuntoTestDoor::colorFila());
    a.dialogs.questions.clear();
    a.clic(door(*a.w).C_PC[5]);
    QCOMPARE(a.avisos(), QStringList{QStringLiteral("   La fila correspondiente a este partido no contiene "
                                                    "selección alguna. Por lo menos debería contener dos "
                                                    "selecciones para ser múltiple.")});
    // The tick reaches CasillasQuiniela at once, while PartidosSistema is not touched by the
    // click.
    QVERIFY(a.app.module1().CasillasQuiniela.C_PC[5]);
    QVERIFY(!a.app.module1().PartidosSistema[5]);
    QVERIFY(!door(*a.w).amodifica);
}

void tst_moduloadjunto_apuestas::eleventhMatchInTheSystemWarns()
{
    Apuestas a;
    // The loops below are built around a limit of ten, so a different rule value should fail here
    // first.
    QCOMPARE(door(*a.w).Reglas.ReglaPXPS, std::int16_t(10));
    // Eleven matches get two signs each, so that ticking them into the system does not raise the
    // warnings about too few selections.
    for (int p = 1; p <= 11; ++p) {
        a.signo(p, 1);
        a.signo(p, 2);
    }
    for (int p = 1; p <= 10; ++p)
        a.clic(door(*a.w).C_PC[std::size_t(p)]);
    a.dialogs.questions.clear(); // the doubles' own warnings
    // Unticking and ticking the tenth match passes from ten to nine and back to ten without a
    // message: reaching the limit is allowed, and only going past it warns.
    a.clic(door(*a.w).C_PC[10]);
    a.clic(door(*a.w).C_PC[10]);
    QVERIFY(a.avisos().isEmpty());
    a.clic(door(*a.w).C_PC[11]);
    QCOMPARE(a.avisos(), QStringList{kLimiteSistema});
    // Taking the eleventh match out again adds no message, so the list still holds the one from
    // before.
    a.clic(door(*a.w).C_PC[11]);
    QCOMPARE(a.avisos().size(), 1);
}

void tst_moduloadjunto_apuestas::clearingSystemAndConditions()
{
    {
        Apuestas a;
        for (int p = 1; p <= 12; ++p)
            a.clic(door(*a.w).C_PC[std::size_t(p)]);
        // The condition boxes lie behind the second tab of TbsOpcion, so it is selected before
        // they are clicked.
        QTest::mouseClick(door(*a.w).TbsOpcion, Qt::LeftButton, {},
                          door(*a.w).TbsOpcion->tabRect(1).center());
        a.clic(door(*a.w).cond[1]);
        a.clic(door(*a.w).cond[143]);
        QVERIFY(door(*a.w).amodifica);
    }

    // A composition with twelve matches in the system and two conditions, opened
    // unchanged: each clearing key alone marks the job.
    BetsFromFile b;
    korvad::ComposicionArchivo c =
        korvad::leeComposicion(testsupport::readAll(b.programFile(QStringLiteral("archivos/Ejemplo.MPQ"))));
    for (int p = 1; p <= 12; ++p)
        c.PartidosSistema[std::size_t(p)] = true;
    // Condition 143 is the last index of the 144 entries, so the upper end is covered too.
    c.TablaCondiciones[1] = c.TablaCondiciones[143] = true;
    const QString archivo = b.dir.filePath(QStringLiteral("Sistema.MPQ"));
    korvad::GuardaArchivo(archivo, c);
    b.abre(archivo);
    // Twelve matches exceed the limit of ten that applies to clicks, yet the file's boxes are all
    // taken over when it is opened.
    QVERIFY(door(*b.w).C_PC[1]->isChecked() && door(*b.w).C_PC[12]->isChecked());
    QVERIFY(!door(*b.w).amodifica);
    QTest::mouseClick(door(*b.w).Command6, Qt::LeftButton);
    for (int p = 1; p <= korvad::kPoolMatches; ++p)
        QVERIFY(!door(*b.w).C_PC[std::size_t(p)]->isChecked());
    // Clearing goes down from twelve, so eleven matches, still over the limit, may remain on the
    // way, and no warning may come of it.
    QVERIFY(b.dialogs.questions.isEmpty());
    QVERIFY(door(*b.w).amodifica);

    // Command6 has marked the job, so the same file is opened again to get an unmarked one;
    // otherwise the last check could not be credited to Command7.
    b.abre(archivo);
    QTest::mouseClick(door(*b.w).TbsOpcion, Qt::LeftButton, {}, door(*b.w).TbsOpcion->tabRect(1).center());
    QVERIFY(door(*b.w).cond[1]->isChecked() && door(*b.w).cond[143]->isChecked());
    // Checked after the tab change, which shows that switching tabs does not mark the job.
    QVERIFY(!door(*b.w).amodifica);
    QTest::mouseClick(door(*b.w).Command7, Qt::LeftButton);
    QVERIFY(!door(*b.w).cond[1]->isChecked() && !door(*b.w).cond[143]->isChecked());
    QVERIFY((b.app.module1().CasillasQuiniela.cond == std::array<bool, 144>{}));
    QVERIFY(door(*b.w).amodifica);
}

// Supplies main() with a QApplication, which the widgets need. The .moc include after it is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_moduloadjunto_apuestas)
#include "tst_moduloadjunto_apuestas.moc"
