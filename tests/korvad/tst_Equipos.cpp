// The list of teams and the matchday: the team editor on "Equipos.txt" as it stands,
// names with commas kept whole, a list that is missing, short or cannot be written,
// and the matchday editor opened from the wizard.
#include "equipos_test_door.h"
#include "korvad/pool_wizard/Equipos.h"
#include "korvad/pool_wizard/Partidos.h"
#include "korvad/pool_wizard/equipos_txt.h"
#include "korvad/pool_wizard/moduloadjunto.h"
#include "korvad_fixture.h"
#include "moduloadjunto_test_door.h"
#include "support/list_choice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>

using Modal = platform::ScriptedDialogs::ModalAction;
using Kind = platform::ScriptedDialogs::Kind;

namespace {

// 42 lines in code page 1252, CR LF: "Atlético 1" .. and one with a comma.
QByteArray listaEnDisco()
{
    QByteArray b;
    for (int k = 1; k <= 42; ++k) {
        if (k == 7)
            b += "Real Sociedad, S.A.D.";
        else
            b += "Atl\xe9tico " + QByteArray::number(k);
        // The last line gets its break too, so comparing a rewritten file with these bytes also
        // checks that the closing CR LF is kept.
        b += "\r\n";
    }
    return b;
}

// QVERIFY returns from this helper alone: if the file does not open, the test is marked as failed
// but the caller runs on. The file closes when f goes out of scope, so the bytes are on disk
// before an editor reads them.
void escribe(const QString &ruta, const QByteArray &bytes)
{
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A file that cannot be opened gives an empty array, the same as an empty file, so compare the
// result with bytes that are not empty.
QByteArray lee(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Gives the entries in the order the box offers them, which matchdayFromTheWizard relies on to
// check the sorting.
QStringList lista(const QComboBox *c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

} // namespace

// The slots follow one pattern: write the list, queue an answer that works the dialog, call the
// function that opens it, then check the file and the module. The answer has to be queued first,
// because the checks after the call expect the dialog to be finished. Each slot builds its own
// KorvadFixture.
class tst_Equipos : public QObject {
    Q_OBJECT
private slots:
    void editorShowsTheFileAndRewritesTheSameBytes();
    void aNameWithACommaComesBackWhole();
    void missingOrShortList_data();
    void missingOrShortList();
    void aWriteThatFailsKeepsTheEditorOpen();
    void cancelWritesNothing();
    void matchdayFromTheWizard();
    void theShippedList();
};

void tst_Equipos::editorShowsTheFileAndRewritesTheSameBytes()
{
    KorvadFixture f;
    const QString ruta = f.programFile(QStringLiteral("Equipos.txt"));
    escribe(ruta, listaEnDisco());
    f.dialogs.answer(Modal([](QDialog &d) {
        // The cast is unchecked: the answers must be queued in the order the dialogs open, or a
        // lambda would treat one window as another.
        auto &e = static_cast<korvad::Equipos &>(d);
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        QCOMPARE(e.windowTitle(), QStringLiteral("Equipos en competición"));
        QCOMPARE(door(e).Text1[0]->text(), QStringLiteral("Atlético 1"));
        QCOMPARE(door(e).Text1[6]->text(), QStringLiteral("Real Sociedad, S.A.D."));
        QCOMPARE(door(e).Text1[41]->text(), QStringLiteral("Atlético 42"));
        // The boxes are split after the twentieth: 0 to 19 lie in Frame1 and 20 to 41 in Frame2.
        // Checking both sides of the border pins the place of the split.
        QVERIFY(door(e).Frame2->isAncestorOf(door(e).Text1[20]) &&
                door(e).Frame1->isAncestorOf(door(e).Text1[19]));
        QTest::mouseClick(door(e).Command1[0], Qt::LeftButton);
    }));
    korvad::mostrarEquipos(f.app);
    // Accepting without a change has to be a perfect round trip: é as one byte, the comma without
    // quotes around it, and CR LF after each line, the last included.
    QCOMPARE(lee(ruta), listaEnDisco());
    QCOMPARE(f.app.module1().EquiposCompeticion[41], QStringLiteral("Atlético 42"));
}

void tst_Equipos::aNameWithACommaComesBackWhole()
{
    KorvadFixture f;
    const QString ruta = f.programFile(QStringLiteral("Equipos.txt"));
    escribe(ruta, listaEnDisco());
    f.dialogs.answer(Modal([](QDialog &d) {
        auto &e = static_cast<korvad::Equipos &>(d);
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        QLineEdit *caja = door(e).Text1[1];
        caja->setFocus();
        caja->selectAll();
        // The two leading blanks and the comma are the point of this text: a reader that trims
        // names or splits them at commas would change it.
        QTest::keyClicks(caja, QStringLiteral("  Athletic, Club"));
        QTest::mouseClick(door(e).Command1[0], Qt::LeftButton);
    }));
    korvad::mostrarEquipos(f.app);
    QVERIFY(lee(ruta).contains("\r\n  Athletic, Club\r\nAtl\xe9tico 3\r\n"));

    // The matchday editor reads the list again: both names are whole, nothing shifted.
    f.dialogs.answer(Modal([](QDialog &d) {
        auto &p = static_cast<korvad::Partidos &>(d);
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        const QStringList l = lista(door(p).Text1[0]);
        // The names are looked up with contains and not by index, because this editor offers them
        // sorted and not in file order.
        QCOMPARE(l.size(), 42);
        QVERIFY(l.contains(QStringLiteral("  Athletic, Club")));
        QVERIFY(l.contains(QStringLiteral("Real Sociedad, S.A.D.")));
        QVERIFY(l.contains(QStringLiteral("Atlético 42")));
        QTest::mouseClick(door(p).Command1[1], Qt::LeftButton);
    }));
    korvad::mostrarPartidos(f.app);
    // The module keeps file order whatever the combo boxes show, so index 2 is still the third
    // line.
    QCOMPARE(f.app.module1().EquiposCompeticion[2], QStringLiteral("Atlético 3"));
    QCOMPARE(f.app.module1().EquiposCompeticion[1], QStringLiteral("  Athletic, Club"));
}

void tst_Equipos::missingOrShortList_data()
{
    QTest::addColumn<bool>("existe");
    QTest::addColumn<QByteArray>("contenido");
    QTest::newRow("missing") << false << QByteArray();
    // The last name has no break after it and must still be read, which makes three names and not
    // two.
    QTest::newRow("three names, no last break") << true << QByteArray("Uno\r\nDos\r\nTres");
}

void tst_Equipos::missingOrShortList()
{
    QFETCH(bool, existe);
    QFETCH(QByteArray, contenido);
    KorvadFixture f;
    const QString ruta = f.programFile(QStringLiteral("Equipos.txt"));
    // The fixture's folder comes with an Equipos.txt, so it has to go before the "missing" row can
    // mean anything.
    QFile::remove(ruta);
    if (existe)
        escribe(ruta, contenido);
    // The boxes offer just the names read: the 39 places that a list of three leaves free must not
    // show up as blank entries.
    const int nombres = existe ? 3 : 0;
    f.dialogs.answer(Modal([&](QDialog &d) {
        auto &p = static_cast<korvad::Partidos &>(d);
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        QCOMPARE(door(p).Text1[14]->count(), nombres);
        QCOMPARE(door(p).Text2[0]->count(), nombres);
        QTest::mouseClick(door(p).Command1[0], Qt::LeftButton);
    }));
    korvad::mostrarPartidos(f.app);
    f.dialogs.answer(Modal([&](QDialog &d) {
        auto &e = static_cast<korvad::Equipos &>(d);
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        QCOMPARE(door(e).Text1[0]->text(), existe ? QStringLiteral("Uno") : QString());
        QCOMPARE(door(e).Text1[2]->text(), existe ? QStringLiteral("Tres") : QString());
        QCOMPARE(door(e).Text1[3]->text(), QString());
        QTest::mouseClick(door(e).Command1[1], Qt::LeftButton);
    }));
    korvad::mostrarEquipos(f.app);
    // The matchday editor was accepted and the team editor cancelled. Neither may create a list
    // that was missing.
    QCOMPARE(QFile::exists(ruta), existe);
    // Nothing pending means both queued lambdas ran. Without this, a dialog that never opened
    // would skip its checks unnoticed.
    QCOMPARE(f.dialogs.pending(), 0);
}

void tst_Equipos::aWriteThatFailsKeepsTheEditorOpen()
{
    KorvadFixture f;
    const QString ruta = f.programFile(QStringLiteral("Equipos.txt"));
    // A list that cannot be written: a folder stands in its place.
    QVERIFY(QFile::remove(ruta));
    // Opening a folder for writing fails whatever rights the user has, so this forces the error
    // without touching permissions.
    QVERIFY(QDir().mkpath(ruta));
    // A value that neither the disk nor the typing can produce: if it is still there at the end,
    // the failed save did not reach the list in memory.
    f.app.module1().EquiposCompeticion[0] = QStringLiteral("Antes");
    bool abierta = false;
    f.dialogs.answer(Modal([&](QDialog &d) {
        auto &e = static_cast<korvad::Equipos &>(d);
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        door(e).Text1[0]->setFocus();
        door(e).Text1[0]->selectAll();
        QTest::keyClicks(door(e).Text1[0], QStringLiteral("Nuevo"));
        QTest::mouseClick(door(e).Command1[0], Qt::LeftButton);
        // Read between the two clicks: after the failed accept, and before the cancel that closes
        // the window.
        abierta = e.isVisible();
        QCOMPARE(door(e).Text1[0]->text(), QStringLiteral("Nuevo"));
        QTest::mouseClick(door(e).Command1[1], Qt::LeftButton);
    }));
    korvad::mostrarEquipos(f.app);
    QVERIFY(abierta);
    QList<platform::ScriptedDialogs::Question> avisos;
    // Other kinds of entry in questions are left out, so the count below is of message boxes
    // alone.
    for (const auto &q : f.dialogs.questions)
        if (q.kind == Kind::Message)
            avisos << q;
    QCOMPARE(avisos.size(), 1);
    QCOMPARE(avisos[0].title, QStringLiteral("Agente de errores"));
    QVERIFY(avisos[0].text.startsWith(QStringLiteral("No se ha podido guardar la lista de equipos")));
    QCOMPARE(f.app.module1().EquiposCompeticion[0], QStringLiteral("Antes"));
    QVERIFY(QFileInfo(ruta).isDir());
}

void tst_Equipos::cancelWritesNothing()
{
    KorvadFixture f;
    const QString ruta = f.programFile(QStringLiteral("Equipos.txt"));
    escribe(ruta, listaEnDisco());
    f.dialogs.answer(Modal([](QDialog &d) {
        auto &e = static_cast<korvad::Equipos &>(d);
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        door(e).Text1[5]->setFocus();
        QTest::keyClicks(door(e).Text1[5], QStringLiteral("zzz"));
        QTest::mouseClick(door(e).Command1[1], Qt::LeftButton);
    }));
    korvad::mostrarEquipos(f.app);
    QCOMPARE(lee(ruta), listaEnDisco());
    QCOMPARE(f.app.module1().EquiposCompeticion[5], QStringLiteral("Atlético 6"));
}

// "Introducir partidos": pairs chosen or typed are kept by "&Aceptar" (an empty row
// too), "&Cancelar" keeps the pairs as they were; the wizard's ticks stay either way.
void tst_Equipos::matchdayFromTheWizard()
{
    KorvadFixture f;
    escribe(f.programFile(QStringLiteral("Equipos.txt")), listaEnDisco());
    korvad::Module1 &m = f.app.module1();
    // "Viejo" and "Rival" are not in the list of teams, so this row also checks that the editor
    // shows a stored name it does not offer.
    m.EmparejamientosJornada[2] = {QStringLiteral("Viejo"), QStringLiteral("Rival")};
    korvad::moduloadjunto &w = f.app.moduloadjuntoForm();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(door(w).TabStrip1, Qt::LeftButton, {}, door(w).TabStrip1->tabRect(2).center());
    QTest::mouseClick(door(w).C_pronos[21], Qt::LeftButton);

    f.dialogs.answer(Modal([](QDialog &d) {
        auto &p = static_cast<korvad::Partidos &>(d);
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        QCOMPARE(p.windowTitle(), QStringLiteral("Partidos de la jornada"));
        QCOMPARE(door(p).Text1[2]->currentText(), QStringLiteral("Viejo"));
        const QStringList l = lista(door(p).Text1[0]);
        QStringList ordenada = l;
        // Sorted with the locale's own comparison, so the check holds under whatever locale the
        // test runs. As text, "Atlético 10" comes before "Atlético 2".
        std::sort(ordenada.begin(), ordenada.end(),
                  [](const QString &a, const QString &b) { return QString::localeAwareCompare(a, b) < 0; });
        QCOMPARE(l, ordenada);
        testsupport::eligeDeLaLista(door(p).Text1[0], QStringLiteral("Atlético 5"));
        door(p).Text2[0]->setFocus();
        // Row 0 covers both ways of filling a box: the home team is picked from the list, the
        // visitor is typed and is not in it.
        QTest::keyClicks(door(p).Text2[0], QStringLiteral("Club de fuera"));
        door(p).Text1[2]->setFocus();
        door(p).Text1[2]->lineEdit()->selectAll();
        QTest::keyClick(door(p).Text1[2], Qt::Key_Delete);
        door(p).Text2[2]->setFocus();
        door(p).Text2[2]->lineEdit()->selectAll();
        QTest::keyClick(door(p).Text2[2], Qt::Key_Delete);
        QTest::mouseClick(door(p).Command1[0], Qt::LeftButton);
    }));
    QTest::mouseClick(door(w).Command9, Qt::LeftButton);
    QCOMPARE(m.EmparejamientosJornada[0].Local, QStringLiteral("Atlético 5"));
    QCOMPARE(m.EmparejamientosJornada[0].Visitante, QStringLiteral("Club de fuera"));
    QCOMPARE(m.EmparejamientosJornada[2], korvad::Emparejamiento{});
    // The flag must be down again once the editor has closed. If it stayed up, the wizard's next
    // showing could skip the refill checked at the end.
    QVERIFY(!m.NoRecargarAsistente);

    // A copy, not a reference, so that it still holds the earlier pairs when the module is
    // compared with it after the cancel.
    const auto pares = m.EmparejamientosJornada;
    f.dialogs.answer(Modal([](QDialog &d) {
        auto &p = static_cast<korvad::Partidos &>(d);
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        door(p).Text1[4]->setFocus();
        QTest::keyClicks(door(p).Text1[4], QStringLiteral("Otro"));
        QTest::mouseClick(door(p).Command1[1], Qt::LeftButton);
    }));
    QTest::mouseClick(door(w).Command9, Qt::LeftButton);
    QCOMPARE(m.EmparejamientosJornada, pares);
    QVERIFY(door(w).C_pronos[21]->isChecked());
    // The next showing refills as ever: nothing was left pending by the editor.
    w.hide();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(!door(w).C_pronos[21]->isChecked());
}

// A new program folder holds the list we ship: 42 names in the file's own form, which
// the Windows program's reading of a line (a comma ends a name, a quote or a blank
// at its start is dropped) reads as this one does; the matchday editor offers them
// and the team editor shows the first division, then the second.
void tst_Equipos::theShippedList()
{
    KorvadFixture f;
    const QByteArray bytes = lee(f.programFile(QStringLiteral("Equipos.txt")));
    QVERIFY(bytes.endsWith("\r\n"));
    // Dropping the last LF keeps split from adding an empty piece: "A\r\nB\r\n" gives "A\r" and
    // "B\r", so the number of pieces is the number of names.
    QList<QByteArray> lineas = bytes.chopped(1).split('\n');
    QCOMPARE(lineas.size(), 42);
    QStringList nombres;
    for (QByteArray &l : lineas) {
        QVERIFY2(l.endsWith('\r'), l.constData());
        l.chop(1);
        QVERIFY(!l.isEmpty());
        QVERIFY2(!l.contains(',') && !l.contains('\r') && l[0] != '"' && l[0] != ' ', l.constData());
        nombres << QString::fromLatin1(l); // code page 1252 and Latin-1 agree on every letter used
    }
    QCOMPARE(nombres.size(), 42);
    // A set drops repeats, so 42 here means that no team is listed twice.
    QCOMPARE(QSet<QString>(nombres.begin(), nombres.end()).size(), 42);
    QVERIFY(nombres.mid(0, 20).contains(QStringLiteral("Atlético")));
    QVERIFY(nombres.mid(20).contains(QStringLiteral("Málaga")));

    f.dialogs.answer(Modal([&](QDialog &d) {
        auto &p = static_cast<korvad::Partidos &>(d);
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        // Both lists get the same plain sort, since the editor's locale order may differ from it.
        // What is compared is the names, not their order.
        QStringList l = lista(door(p).Text2[14]);
        l.sort();
        QStringList esperada = nombres;
        esperada.sort();
        QCOMPARE(l, esperada);
        QTest::mouseClick(door(p).Command1[1], Qt::LeftButton);
    }));
    korvad::mostrarPartidos(f.app);
    f.dialogs.answer(Modal([&](QDialog &d) {
        auto &e = static_cast<korvad::Equipos &>(d);
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        for (int k = 0; k < 42; ++k)
            QCOMPARE(door(e).Text1[std::size_t(k)]->text(), nombres[k]);
        QTest::mouseClick(door(e).Command1[1], Qt::LeftButton);
    }));
    korvad::mostrarEquipos(f.app);
    QCOMPARE(f.dialogs.pending(), 0);
}

// The macro starts a QApplication, which the widgets need. The moc file is included below because
// a class with Q_OBJECT is declared in this source file.
QTEST_MAIN(tst_Equipos)
#include "tst_Equipos.moc"
