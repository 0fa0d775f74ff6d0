// The text boxes of the three programs, each reached as the user reaches it, over a
// clipboard that holds nothing: the paste key, Shift+Insert, the middle button and a
// drop paste nothing, the program lives on and the box keeps what was typed; a text
// put on the clipboard still pastes. One table, so every box the windows build is
// seen to take the one guard. The one-line fields, their text selected as a person
// selects it to replace it, take their guard from the application as each program's
// start prepares it, and their context menu's "Pegar" is tried too.

#include "brasolin/brasolin_fixture.h"
#include "brasolin/cpag.h"
#include "dalvora/asistente_test_door.h"
#include "dalvora/print_fixture.h"
#include "dalvora/startup_fixture.h"
#include "dalvora/wizard/Asistente.h"
#include "korvad/form11_test_door.h"
#include "korvad/korvad_print_fixture.h"
#include "korvad/lottery_wizard/Form11.h"
#include "korvad/moduloadjunto_test_door.h"
#include "korvad/pool_wizard/moduloadjunto.h"
#include "korvad/pool_wizard/pagina_numeracion.h"
#include "participation/window/editar.h"
#include "participation/window/editar_test_door.h"
#include "platform/application_setup.h"
#include "platform/rich_text.h"
#include "platform/text_box.h"
#include "support/empty_paste.h"
#include "support/named_control.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>
#include <functional>
#include <memory>

using testsupport::PasteRoad;

namespace {

// What a row does with its box once the program shows it.
using OnBox = std::function<void(QWidget *box)>;
// A program started over the tests' fakes, its window shown as the user opens it, and
// `onBox` run on the box.
using Reach = std::function<void(const OnBox &onBox)>;

QString textOf(const QWidget *box)
{
    if (auto *r = qobject_cast<const platform::RichTextBox *>(box))
        return r->Text();
    if (auto *p = qobject_cast<const QPlainTextEdit *>(box))
        return p->toPlainText();
    return QStringLiteral("<not a text box>");
}

// The shown window of the box raised and the box clicked into, as under the pointer.
bool clickInto(QWidget *box)
{
    if (!box->isVisible())
        return false;
    QWidget *window = box->window();
    window->activateWindow();
    if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000))
        return false;
    QWidget *target = testsupport::mouseTarget(box);
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(target->width() - 4, target->height() / 2));
    return box->hasFocus();
}

void dalvoraSlipBox(const OnBox &onBox)
{
    StartupFixture f;
    onBox(f.shownMain().RichTextBox2[6]);
}

// "Editar" of the toolbar opens the box editor on the current box.
void dalvoraBoxEditor(const OnBox &onBox)
{
    StartupFixture f;
    dalvora::frmMain &w = f.shownMain();
    bool shown = false;
    f.dialogs.answer(platform::ScriptedDialogs::ModalAction([&](QDialog &d) {
        auto &e = static_cast<participation::editar &>(d);
        shown = true;
        onBox(e.RichTextBox1);
        participation::door(e).Command2->click();
    }));
    w.Button(QStringLiteral("Editar"))->trigger();
    QVERIFY(shown);
}

template <class Field> void dalvoraWizard(const OnBox &onBox, Field field)
{
    StartupFixture f;
    f.shownMain();
    dalvora::Asistente &a = f.app.asistenteForm();
    a.show();
    QVERIFY(QTest::qWaitForWindowExposed(&a));
    onBox(field(dalvora::door(a)));
}

void korvadSlipBox(const OnBox &onBox)
{
    KorvadPrintFixture f;
    onBox(f.main->RichTextBox2[13]);
}

template <class Field> void korvadLotteryWizard(const OnBox &onBox, Field field)
{
    KorvadFixture f;
    korvad::Form11 &w = f.app.form11Form();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    onBox(field(korvad::door(w)));
}

// The pools wizard turned to its numbering page, as the user turns to it.
void korvadPoolWizard(const OnBox &onBox)
{
    KorvadFixture f;
    korvad::moduloadjunto &w = f.app.moduloadjuntoForm();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    korvad::PaginaNumeracion *page = korvad::door(w).numeracion;
    if (auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget() ? page->parentWidget()->parentWidget()
                                                                     : nullptr)) {
        const int index = tabs->indexOf(page);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
    }
    onBox(page->depositario);
}

// The stamp's first model chosen, as its option button is clicked, shows its text.
void brasolinStampText(const OnBox &onBox)
{
    BrasolinFixture f;
    QRadioButton *model = f.door().Modelo[1];
    QTest::mouseClick(model, Qt::LeftButton, {}, QPoint(7, model->height() / 2));
    onBox(f.door().texto[1]);
}

struct Row {
    const char *name;
    Reach reach;
};

const std::vector<Row> &rows()
{
    static const std::vector<Row> all{
        {"DalvoraV4, slip box", dalvoraSlipBox},
        {"DalvoraV4, Editar texto", dalvoraBoxEditor},
        {"DalvoraV4 wizard, Numero",
         [](const OnBox &o) {
             dalvoraWizard(o, [](const dalvora::AsistenteTestDoor &d) { return d.Numero; });
         }},
        {"DalvoraV4 wizard, depositario",
         [](const OnBox &o) {
             dalvoraWizard(o, [](const dalvora::AsistenteTestDoor &d) { return d.depositario; });
         }},
        {"Korvad, slip box", korvadSlipBox},
        {"Korvad lottery wizard, depositario",
         [](const OnBox &o) {
             korvadLotteryWizard(o, [](const korvad::Form11TestDoor &d) { return d.depositario; });
         }},
        {"Korvad lottery wizard, Text1",
         [](const OnBox &o) {
             korvadLotteryWizard(o, [](const korvad::Form11TestDoor &d) { return d.Text1; });
         }},
        {"Korvad pools wizard, depositario", korvadPoolWizard},
        {"Brasolin, stamp text", brasolinStampText},
    };
    return all;
}

// The line edit a one-line field edits: the field itself, or the one inside its spin
// box or editable combo box.
QLineEdit *lineOf(QWidget *field)
{
    return qobject_cast<QLineEdit *>(testsupport::mouseTarget(field));
}

// A print dialog's field, the dialog opened from "Archivo", "Imprimir..." and cancelled
// once `onBox` is done with it.
template <class Field> void dalvoraPrintDialog(const OnBox &onBox, Field field)
{
    PrintFixture f;
    bool shown = false;
    f.enDialogo([&](participation::ImprimirTestDoor d) {
        shown = true;
        onBox(field(d));
        d.Cancelar->click();
    });
    testsupport::namedControl<QAction>(*f.main, QStringLiteral("mnuFilePrint"))->trigger();
    QVERIFY(shown);
}

// The toolbar's font list, editable.
void dalvoraFontList(const OnBox &onBox)
{
    StartupFixture f;
    onBox(testsupport::namedControl<QComboBox>(f.shownMain(), QStringLiteral("Combo1")));
}

// Korvad's print dialog from "Archivo", "Imprimir...", cancelled once `onBox` is done.
template <class Field> void korvadPrintDialog(const OnBox &onBox, Field field)
{
    KorvadPrintFixture f;
    bool shown = false;
    f.enDialogo([&](participation::ImprimirTestDoor d) {
        shown = true;
        onBox(field(d));
        QTest::mouseClick(d.Cancelar, Qt::LeftButton);
    });
    testsupport::namedControl<QAction>(*f.main, QStringLiteral("mnuFilePrint"))->trigger();
    QVERIFY(shown);
}

void brasolinMeasure(const OnBox &onBox)
{
    BrasolinFixture f;
    onBox(f.door().Ancho);
}

// The page set-up opened from its button, cancelled once `onBox` is done.
void brasolinPageOffset(const OnBox &onBox)
{
    BrasolinFixture f;
    brasolin::PrincipalTestDoor w = f.door();
    bool shown = false;
    f.dialogs.answer(platform::ScriptedDialogs::ModalAction([&](QDialog &d) {
        auto *page = qobject_cast<brasolin::cpag *>(&d);
        QVERIFY(page);
        QVERIFY(QTest::qWaitForWindowExposed(page));
        shown = true;
        brasolin::cpagTestDoor c(*page);
        onBox(c.OfX);
        c.boton[0]->click();
    }));
    w.boton[5]->click();
    QVERIFY(shown);
}

struct FieldRow {
    const char *name;
    Reach reach;
    // A text the field takes as it is, pasted from a real clipboard (a sheet within the
    // run's, for "Hoja seleccionada").
    const char *pasted;
};

const std::vector<FieldRow> &fieldRows()
{
    static const std::vector<FieldRow> all{
        {"DalvoraV4 wizard, Coste",
         [](const OnBox &o) {
             dalvoraWizard(o, [](const dalvora::AsistenteTestDoor &d) { return d.Coste; });
         },
         "7"},
        {"DalvoraV4 print dialog, BASE",
         [](const OnBox &o) {
             dalvoraPrintDialog(o, [](const participation::ImprimirTestDoor &d) { return d.BASE; });
         },
         "7"},
        {"DalvoraV4 print dialog, offset",
         [](const OnBox &o) {
             dalvoraPrintDialog(o, [](const participation::ImprimirTestDoor &d) { return d.offset; });
         },
         "7"},
        {"DalvoraV4 print dialog, spin box UpDown1",
         [](const OnBox &o) {
             dalvoraPrintDialog(o, [](const participation::ImprimirTestDoor &d) { return d.UpDown1; });
         },
         "7"},
        {"DalvoraV4, font list", dalvoraFontList, "Arial"},
        // "Base de la numeración" and "Hoja seleccionada", whose change handlers write
        // "0" over an emptied box.
        {"Korvad print dialog, BASE",
         [](const OnBox &o) {
             korvadPrintDialog(o, [](const participation::ImprimirTestDoor &d) { return d.BASE; });
         },
         "7"},
        {"Korvad print dialog, prueba",
         [](const OnBox &o) {
             korvadPrintDialog(o, [](const participation::ImprimirTestDoor &d) { return d.prueba; });
         },
         "2"},
        {"Brasolin, Ancho", brasolinMeasure, "7"},
        {"Brasolin page set-up, OfX", brasolinPageOffset, "7"},
    };
    return all;
}

} // namespace

class tst_text_box_programs : public QObject {
    Q_OBJECT
private slots:
    // As each program's main() prepares its application.
    void initTestCase() { platform::prepareApplication(*qApp); }

    void emptyClipboardPastesNothing_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<PasteRoad>("road");
        for (int i = 0; i < int(rows().size()); ++i)
            for (const auto &r : testsupport::kPasteRoads)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(
                    QLatin1String(rows()[std::size_t(i)].name), QLatin1String(r.name))))
                    << i << r.road;
    }
    void emptyClipboardPastesNothing()
    {
        QFETCH(int, box);
        QFETCH(PasteRoad, road);
        bool reached = false;
        rows()[std::size_t(box)].reach([&](QWidget *b) {
            reached = true;
            QVERIFY2(clickInto(b), "the box did not take the click");
            QTest::keyClicks(b, QStringLiteral("abc"));
            const QString typed = textOf(b);
            QVERIFY2(typed.contains(QStringLiteral("abc")), qPrintable(typed));
            const QPointer<QWidget> alive(b);
            testsupport::emptyClipboard();
            testsupport::pasteBy(road, b);
            QVERIFY(alive);
            QVERIFY(b->isVisible());
            QCOMPARE(textOf(b), typed);
            // A text copied afterwards pastes where the caret stands.
            QGuiApplication::clipboard()->setText(QStringLiteral("xyz"));
            QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(textOf(b).size(), typed.size() + 3);
            QVERIFY(textOf(b).contains(QStringLiteral("xyz")));
        });
        QVERIFY(reached);
    }

    // A field's text selected to be replaced, then a paste of nothing: the field keeps
    // its text and its selection, so its change handler never runs and Ctrl+Z still
    // knows the field's history; a text on the clipboard still pastes over the selection.
    void emptyClipboardKeepsSelectedField_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<PasteRoad>("road");
        for (int i = 0; i < int(fieldRows().size()); ++i)
            for (const auto &r : testsupport::kLinePasteRoads)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(
                    QLatin1String(fieldRows()[std::size_t(i)].name), QLatin1String(r.name))))
                    << i << r.road;
    }
    void emptyClipboardKeepsSelectedField()
    {
        QFETCH(int, field);
        QFETCH(PasteRoad, road);
        const FieldRow &row = fieldRows()[std::size_t(field)];
        bool reached = false;
        row.reach([&](QWidget *f) {
            reached = true;
            QLineEdit *line = lineOf(f);
            QVERIFY2(line, "the field edits no line");
            QVERIFY2(clickInto(f), "the field did not take the click");
            if (line->text().isEmpty())
                QTest::keyClicks(f, QStringLiteral("12"));
            QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
            const QString shown = line->text();
            QVERIFY(!shown.isEmpty());
            QCOMPARE(line->selectedText(), shown);

            testsupport::emptyClipboard();
            testsupport::pasteBy(road, f);
            QVERIFY(f->isVisible());
            QCOMPARE(line->text(), shown);
            QCOMPARE(line->selectedText(), shown);

            // Typed over and taken back: the field shows what it showed.
            QVERIFY(f->hasFocus());
            QTest::keyClicks(f, QStringLiteral("2"));
            QVERIFY2(line->text() != shown, qPrintable(line->text()));
            QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(line->text(), shown);

            const QString pasted = QString::fromUtf8(row.pasted);
            QGuiApplication::clipboard()->setText(pasted);
            QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
            QVERIFY2(line->text().contains(pasted), qPrintable(line->text()));
            QVERIFY2(!line->text().contains(shown) || shown.contains(pasted), qPrintable(line->text()));
        });
        QVERIFY(reached);
    }
};

QTEST_MAIN(tst_text_box_programs)
#include "tst_text_box_programs.moc"
