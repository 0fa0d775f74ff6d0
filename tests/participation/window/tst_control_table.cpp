// Windows made from tables of controls: the rows' names, places and captions on the
// shown window, containers of an earlier table, Tab walking the rows' order, each
// set of options one choice, typing limits as the user types, and a label's wrapping
// caption and the control its shortcut reaches.

#include "participation/window/control_table.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

using namespace participation::controls;

namespace {

// A dialog filled by two calls of build(), one per table. Each row's keep address receives the
// control made for it, so after construction the tests reach the controls through these members,
// which start null.
struct Ventana : QDialog {
    QGroupBox *marco = nullptr;
    QLineEdit *nombre = nullptr, *cp = nullptr, *otro = nullptr;
    QRadioButton *si = nullptr, *no = nullptr, *a = nullptr, *b = nullptr;
    QLabel *nota = nullptr;
    QPushButton *boton = nullptr;
    QLabel *rotulo = nullptr;
    QSpinBox *giro = nullptr;

    Ventana()
    {
        // Positional rows fill the first fields in order; designated rows skip some. Places given
        // through tw() are in twips and are cut to pixels, so marco's 60, 60, 3000, 1500 becomes
        // 4, 4, 200, 100. Plain braces hold pixels.
        const Control primera[] = {
            {Kind::Group, "marco", "", tw(60, 60, 3000, 1500), "Datos", {}, &marco},
            {Kind::Field, "nombre", "marco", tw(90, 270, 1500, 300), "c/", "El nombre", &nombre},
            {.kind = Kind::Field,
             .name = "cp",
             .parent = "marco",
             .at = {10, 40, 60, 22},
             .keep = &cp,
             .limit = 5},
            {.kind = Kind::Option,
             .name = "si",
             .at = {10, 120, 40, 20},
             .caption = "Si",
             .keep = &si,
             .group = 1},
            {.kind = Kind::Option,
             .name = "no",
             .at = {60, 120, 40, 20},
             .caption = "No",
             .keep = &no,
             .group = 1},
            {.kind = Kind::Option,
             .name = "a",
             .at = {10, 150, 40, 20},
             .caption = "A",
             .keep = &a,
             .group = 2},
            {.kind = Kind::Option,
             .name = "b",
             .at = {60, 150, 40, 20},
             .caption = "B",
             .keep = &b,
             .group = 2},
        };
        // This table goes first because a row of the next one names marco as its parent, and that
        // frame has to exist by then.
        build(this, primera);
        // The second table places a control in the first one's frame.
        const Control segunda[] = {
            {Kind::Field, "otro", "marco", {10, 70, 80, 22}, {}, {}, &otro},
            {.kind = Kind::Label,
             .name = "nota",
             .at = {120, 120, 80, 20},
             .caption = "Nota",
             .keep = &nota,
             .flags = Hidden,
             .bold = true},
            {Kind::Button, "boton", "", {120, 150, 80, 24}, "&Vale", {}, &boton, NoAutoDefault},
            // The label names a control made after it.
            {.kind = Kind::Label,
             .name = "rotulo",
             .at = {210, 10, 80, 40},
             .caption = "&Giro de la hoja",
             .keep = &rotulo,
             .flags = Wraps,
             .buddy = "giro"},
            {Kind::Spin, "giro", "", {210, 50, 40, 22}, {}, {}, &giro},
        };
        build(this, segunda);
        // Large enough for all the rows: rotulo reaches x 290 and boton y 174.
        resize(300, 200);
    }
};

} // namespace

// Each test makes its own Ventana, so focus, typed text and checked options start anew. Each also
// waits until the window is exposed before it checks or drives the controls.
class tst_control_table : public QObject {
    Q_OBJECT
private slots:
    void rowsAreTheShownControls()
    {
        Ventana w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // findChild also searches children of children, so it finds nombre by object name inside
        // marco. Equal pointers show that name and keep lead to the same control.
        QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("nombre")), w.nombre);
        QCOMPARE(w.nombre->parentWidget(), w.marco);
        QCOMPARE(w.otro->parentWidget(), w.marco);
        // Twips cut to the whole pixels below: 90/15 = 6, 270/15 = 18, 1500/15 = 100, 300/15 = 20.
        QCOMPARE(w.nombre->geometry(), QRect(6, 18, 100, 20));
        QCOMPARE(w.marco->geometry(), QRect(4, 4, 200, 100));
        QCOMPARE(w.nombre->text(), QStringLiteral("c/"));
        QCOMPARE(w.nombre->toolTip(), QStringLiteral("El nombre"));
        QCOMPARE(w.marco->title(), QStringLiteral("Datos"));
        // This means something only once the window is shown, since children of a hidden window
        // are not visible either.
        QVERIFY(!w.nota->isVisible());
        QVERIFY(w.nota->font().bold());
        // A push button in a QDialog is auto-default unless told otherwise, so this fails if the
        // row's flag is dropped.
        QVERIFY(!w.boton->autoDefault());
    }

    void tabWalksTheRows()
    {
        Ventana w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.nombre->setFocus();
        QTRY_VERIFY(w.nombre->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(w.cp->hasFocus());
        // The second table's rows follow the first's.
        w.otro->setFocus();
        QTRY_VERIFY(w.otro->hasFocus());
        // From otro the next row is nota, a hidden label that takes no focus, so Tab lands on
        // boton. It also leaves marco on the way: the order follows the rows, not the parents.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(w.boton->hasFocus());
    }

    void eachSetIsOneChoice()
    {
        Ventana w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.si, Qt::LeftButton);
        QTest::mouseClick(w.a, Qt::LeftButton);
        // All four options sit directly on the window, where Qt would by default make siblings one
        // exclusive set. Only the group numbers let si and a be checked together.
        QVERIFY(w.si->isChecked());
        QVERIFY(w.a->isChecked());
        QTest::mouseClick(w.no, Qt::LeftButton);
        QVERIFY(!w.si->isChecked());
        QVERIFY(w.no->isChecked());
        QVERIFY(w.a->isChecked());
        QTest::mouseClick(w.b, Qt::LeftButton);
        QVERIFY(!w.a->isChecked());
        QVERIFY(w.no->isChecked());
    }

    void fieldTakesItsLimit()
    {
        Ventana w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.cp->setFocus();
        QTest::keyClicks(w.cp, QStringLiteral("2800512"));
        QCOMPARE(w.cp->text(), QStringLiteral("28005"));
        w.otro->setFocus();
        QTest::keyClicks(w.otro, QStringLiteral("2800512"));
        // The row for otro gives no limit, so all seven digits stay, where cp kept the first five.
        QCOMPARE(w.otro->text(), QStringLiteral("2800512"));
    }

    void labelNamesItsControl()
    {
        Ventana w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.rotulo->wordWrap());
        QVERIFY(!w.nota->wordWrap());
        QCOMPARE(w.giro->geometry(), QRect(210, 50, 40, 22));
        w.nombre->setFocus();
        QTRY_VERIFY(w.nombre->hasFocus());
        // Alt+G comes from the & in rotulo's caption. The focus was put on nombre first, so giro
        // can only get it through the label's shortcut.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
        QTRY_VERIFY(w.giro->hasFocus());
    }
};

QTEST_MAIN(tst_control_table)
#include "tst_control_table.moc"
