/*
 * Tests the locator, which works out the sheet a participation number is printed on and can pass
 * that sheet to the print dialog. Numbers run down through the sheets position by position, so the
 * slips cut into stacks: 30 numbers at four a sheet need 8 sheets and give stacks of 8, 8, 7 and
 * 7. Some tests put a locator straight over a print dialog, mostly through the Locator struct;
 * others run the whole print command of either program through imprimeYLocaliza(), whose callbacks
 * act while the dialogs are open.
 */
#include "korvad/korvad_print_fixture.h"
#include "participation/printing/localizar.h"
#include "print_fixture.h"

#include <QGroupBox>
#include <QtTest>

using namespace dalvora;
using namespace participation;
using Kind = platform::ScriptedDialogs::Kind;

namespace {

// What the user does in the print dialog before pressing "Localizar participación",
// and then in the locator it opens.
using EnDialogo = std::function<void(Imprimir &, platform::Printer &)>;
using EnLocalizador = std::function<void(localizar &)>;

// The program's print command, a job of 30 participations at 1 each, each program
// laying out its own sheet (DalvoraV4 four slips a sheet, Korvad three); in the print
// dialog `antes`, then its locator button, `en` in the locator, and the dialog is
// cancelled (no locator is expected without `en`). The dialogs asked, and `despues`
// in the dialog once the locator is gone.
template <class Fixture>
QList<platform::ScriptedDialogs::Question>
imprimeYLocalizaEn(Fixture &f, const EnDialogo &antes, const EnLocalizador &en, const EnDialogo &despues)
{
    f.main->datos.Total = 30;
    f.main->datos.Coste = 1;
    // The two scripts are queued in the order the dialogs open. The first is still running when
    // its click on Command5 opens the locator, so the second runs nested inside it and `despues`
    // sees the dialog after the locator is done. The lambdas hold references to this function's
    // arguments, which works because they run before mnuFilePrint_Click() returns.
    f.dialogs.answer(platform::ScriptedDialogs::ModalAction([&](QDialog &d) {
        auto &dialogo = static_cast<Imprimir &>(d);
        if (antes)
            antes(dialogo, f.app.printer());
        QTest::mouseClick(dialogo.Command5, Qt::LeftButton);
        if (despues)
            despues(dialogo, f.app.printer());
        QTest::mouseClick(dialogo.Cancelar, Qt::LeftButton);
    }));
    // Without `en` no script waits for a locator; one that opened anyway would show up among the
    // questions returned.
    if (en)
        f.dialogs.answer(platform::ScriptedDialogs::ModalAction([&](QDialog &l) {
            auto &window = static_cast<localizar &>(l);
            window.activateWindow();
            // Focus, and with it the handling of typed keys, depends on the window being active.
            // qFail() records the failure without leaving the lambda, so the script still reaches
            // Command1, its last step.
            if (!QTest::qWaitForWindowActive(&window))
                QTest::qFail("the locator is not the active window", __FILE__, __LINE__);
            en(window);
            QTest::mouseClick(window.Command1, Qt::LeftButton);
        }));
    f.main->mnuFilePrint_Click();
    // Handed back by value, since the fixture holding the list is gone once imprimeYLocaliza()
    // returns.
    return f.dialogs.questions;
}

// Keeps the order in which the dialogs were asked, so a nested one comes after the one that opened
// it.
QStringList titulos(const QList<platform::ScriptedDialogs::Question> &preguntas, Kind kind)
{
    QStringList r;
    for (const auto &q : preguntas)
        if (q.kind == kind)
            r << q.title;
    return r;
}

// The fixture lives for this one call only. Callers therefore copy what they want to check into
// their own variables inside the callbacks, and use just the questions afterwards. A name other
// than "DalvoraV4" runs Korvad.
QList<platform::ScriptedDialogs::Question> imprimeYLocaliza(const QString &programa, const EnDialogo &antes,
                                                            const EnLocalizador &en,
                                                            const EnDialogo &despues = {})
{
    if (programa == QStringLiteral("DalvoraV4")) {
        PrintFixture f;
        return imprimeYLocalizaEn(f, antes, en, despues);
    }
    KorvadPrintFixture f;
    return imprimeYLocalizaEn(f, antes, en, despues);
}

// A locator over the print dialog, built without running the print command. The fixture has to
// outlive it, because dialogo refers to a form taken from there. A test looks at `loaded` to learn
// whether Form_Load() accepted the paper and the layout.
struct Locator {
    explicit Locator(PrintFixture &f, double total, double coste, int tipo,
                     const QString &base = QStringLiteral("1"))
        : dialogo((f.main->datos.Total = total, f.main->datos.Coste = coste,
                   f.main->datos.Tipo = std::int16_t(tipo), f.main->ImprimirForm())),
          window(f.main->ventanaImpresion(), dialogo)
    {
        // The base goes in before Form_Load(), and the comma expression above sets total, price
        // and layout before ImprimirForm() is called, so the locator loads with the job of the
        // test complete.
        dialogo.BASE->setText(base);
        loaded = window.Form_Load();
    }
    // Has to stay declared before window: members are initialised in this order, and window is
    // constructed from dialogo.
    Imprimir &dialogo;
    localizar window;
    bool loaded = false;
};

} // namespace

class tst_localizar : public QObject {
    Q_OBJECT
private slots:
    void startTexts()
    {
        PrintFixture f;
        Locator l(f, 60, 2, 4);
        QVERIFY(l.loaded);
        QCOMPARE(l.window.windowTitle(), QStringLiteral("Agente de localización"));
        QCOMPARE(l.window.parti->text(), QStringLiteral("La participación nº 1"));
        QCOMPARE(l.window.pagina->text(), QStringLiteral("se encuentra en la página 1."));
        QCOMPARE(l.window.hoja, 1.0);
        // Nothing is shown yet, so isVisible() would be false for both frames; isVisibleTo() tells
        // which one will appear with the window.
        QVERIFY(l.window.Frame6->isVisibleTo(&l.window));
        QVERIFY(!l.window.Frame5->isVisibleTo(&l.window));
        // Bottom edge just above the bottom of the screen, centred across it.
        QCOMPARE(l.window.y() + l.window.height(), 1024 - 3);
        QCOMPARE(l.window.x(), 640 - l.window.width() / 2);
        // Shown, every placing button holds its whole caption inside the frame.
        l.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&l.window));
        // geometry() is in the coordinates of the button's parent, so the containment test holds
        // only while the buttons are direct children of Frame2.
        for (QPushButton *b : {l.window.Command3, l.window.Command2, l.window.Command4}) {
            QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->text()));
            QVERIFY(l.window.Frame2->rect().contains(b->geometry()));
        }
    }

    // Typed key by key into the shown window: the box keeps exactly what was typed and
    // the results follow every key; Enter then shows the number located.
    void locates_data()
    {
        // The base is the first number of the job. locates() uses a price of 1, so the total is
        // also the count of numbers. The expected box begins with a blank, in the place where a
        // negative number has its sign.
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("box"); // after Enter
        QTest::addColumn<int>("sheet");
        // 30 participations, four a sheet: 8 sheets, the last with two slips.
        QTest::newRow("8") << 30.0 << 4 << "1"
                           << "8"
                           << " 8" << 8;
        // 16 ends the second stack, 9 to 16, on the last sheet; 17 then begins the third stack
        // back on sheet 1.
        QTest::newRow("16") << 30.0 << 4 << "1"
                            << "16"
                            << " 16" << 8;
        QTest::newRow("17") << 30.0 << 4 << "1"
                            << "17"
                            << " 17" << 1;
        // The last two stacks have seven numbers each, 17 to 23 and 24 to 30, so 30 is on sheet 7
        // and sheet 8 has no slip in that position.
        QTest::newRow("30") << 30.0 << 4 << "1"
                            << "30"
                            << " 30" << 7;
        // Past the end of the job the last number is located in its place.
        QTest::newRow("31 beyond") << 30.0 << 4 << "1"
                                   << "31"
                                   << " 30" << 7;
        // Rounded to 13, the fifth number of the stack from 9 to 16.
        QTest::newRow("12.6") << 30.0 << 4 << "1"
                              << "12.6"
                              << " 13" << 5;
        // The sign is dropped, and 5 is located.
        QTest::newRow("-5") << 30.0 << 4 << "1"
                            << "-5"
                            << " 5" << 5;
        // Three a sheet, 10 sheets, no partial sheet.
        QTest::newRow("3x10: 10") << 30.0 << 3 << "1"
                                  << "10"
                                  << " 10" << 10;
        // With full stacks of ten, 11 and 21 each begin a new stack on sheet 1.
        QTest::newRow("3x10: 11") << 30.0 << 3 << "1"
                                  << "11"
                                  << " 11" << 1;
        QTest::newRow("3x10: 21") << 30.0 << 3 << "1"
                                  << "21"
                                  << " 21" << 1;
        // Three a sheet, 10 participations on 4 sheets: position 2 holds three numbers.
        QTest::newRow("3, one left: 8") << 10.0 << 3 << "1"
                                        << "8"
                                        << " 8" << 1;
        // Ten numbers from 101 at four a sheet need 3 sheets, with stacks of 3, 3, 2 and 2. The
        // fourth stack is 109 and 110, which puts 110 on sheet 2.
        QTest::newRow("base 101: 110") << 10.0 << 4 << "101"
                                       << "110"
                                       << " 110" << 2;
        QTest::newRow("base 101: 111") << 10.0 << 4 << "101"
                                       << "111"
                                       << " 110" << 2;
        // A hundred numbers fill 25 sheets exactly. 150 is the 50th, the end of the second stack.
        QTest::newRow("base 101, 100 numbers: 150") << 100.0 << 4 << "101"
                                                    << "150"
                                                    << " 150" << 25;
        // Cut to the last number, 200, which ends the fourth stack, 176 to 200.
        QTest::newRow("base 101, 100 numbers: 1111") << 100.0 << 4 << "101"
                                                     << "1111"
                                                     << " 200" << 25;
        // Below the base no slip holds the number: its place in the run is the sheet.
        QTest::newRow("below the base") << 10.0 << 4 << "101"
                                        << "3"
                                        << " 3" << -97;
        // The place in the run is number - base + 1: 100 - 101 + 1 is 0, and for 3 the same sum
        // gives -97.
        QTest::newRow("just below the base") << 10.0 << 4 << "101"
                                             << "100"
                                             << " 100" << 0;
    }
    void locates()
    {
        QFETCH(double, total);
        QFETCH(int, tipo);
        QFETCH(QString, base);
        QFETCH(QString, typed);
        QFETCH(QString, box);
        QFETCH(int, sheet);
        PrintFixture f;
        Locator l(f, total, 1, tipo, base);
        QVERIFY(l.loaded);
        l.window.show();
        l.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&l.window));
        l.window.part->setFocus();
        l.window.part->selectAll();
        // A box rewritten between keys would spoil the number being typed: for "16" it has to read
        // "1" and then "16", not " 1" after the first key.
        for (int i = 0; i < typed.size(); ++i) {
            QTest::keyClick(l.window.part, typed.at(i).toLatin1());
            QCOMPARE(l.window.part->text(), typed.left(i + 1));
        }
        // No blank is written after "página" because conBlanco() brings it; a negative sheet has
        // its minus sign there, as in "página-97.".
        const QString pagina =
            QStringLiteral("se encuentra en la página") + Imprimir::conBlanco(sheet) + QStringLiteral(".");
        // Before Enter the labels already show the number located while the box may still differ:
        // with "31" typed they say 30. Enter is what brings the box into line.
        QCOMPARE(l.window.hoja, double(sheet));
        QCOMPARE(l.window.parti->text(), QStringLiteral("La participación nº") + box);
        QCOMPARE(l.window.pagina->text(), pagina);
        QTest::keyClick(l.window.part, Qt::Key_Return);
        QCOMPARE(l.window.part->text(), box);
        QCOMPARE(l.window.hoja, double(sheet));
        QCOMPARE(l.window.parti->text(), QStringLiteral("La participación nº") + box);
        QCOMPARE(l.window.pagina->text(), pagina);
        // Enter can press a default button in a dialog; here it has to finish the entry and leave
        // the window open.
        QVERIFY(l.window.isVisible());
    }

    // With base 101 each digit of "150" is located as it comes, and none rewrites the box.
    void typedKeyByKey()
    {
        PrintFixture f;
        Locator l(f, 100, 1, 4, QStringLiteral("101"));
        QVERIFY(l.loaded);
        l.window.show();
        l.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&l.window));
        l.window.part->setFocus();
        // With the start text selected, the first key replaces it instead of adding to it.
        l.window.part->selectAll();
        // Below the base the sheet is number - 101 + 1, so 1 gives -99 and 15 gives -85. 150 is
        // the 50th of the hundred numbers and ends the second stack of 25.
        const struct {
            char key;
            const char *box, *parti, *pagina;
        } steps[] = {
            {'1', "1", "La participación nº 1", "se encuentra en la página-99."},
            {'5', "15", "La participación nº 15", "se encuentra en la página-85."},
            {'0', "150", "La participación nº 150", "se encuentra en la página 25."},
        };
        for (const auto &s : steps) {
            QTest::keyClick(l.window.part, s.key);
            QCOMPARE(l.window.part->text(), QString::fromUtf8(s.box));
            QCOMPARE(l.window.parti->text(), QString::fromUtf8(s.parti));
            QCOMPARE(l.window.pagina->text(), QString::fromUtf8(s.pagina));
        }
        // SHOTS=<folder> keeps a picture of the window as the user sees it now.
        if (const QString folder = qEnvironmentVariable("SHOTS"); !folder.isEmpty())
            QVERIFY(l.window.grab().save(folder + QStringLiteral("/localizar_150.png")));
        // Going on to a placing button finishes the entry: the box shows the number
        // located and the sheet goes into the dialog.
        QTest::keyClicks(l.window.part, QStringLiteral("0"));
        QCOMPARE(l.window.part->text(), QStringLiteral("1500"));
        // The box holds "1500" until this click. The job ends at 200, the 25th number of the
        // fourth stack, so 25 is the sheet that goes into Desde.
        QTest::mouseClick(l.window.Command3, Qt::LeftButton);
        QCOMPARE(l.window.part->text(), QStringLiteral(" 200"));
        QCOMPARE(l.window.parti->text(), QStringLiteral("La participación nº 200"));
        QCOMPARE(l.dialogo.Desde->text(), QStringLiteral(" 25"));
        QVERIFY(l.dialogo.Option2[1]->isChecked());
    }

    void placingButtons()
    {
        PrintFixture f;
        Locator l(f, 30, 1, 4);
        // Eight sheets are what 30 numbers at four a sheet need.
        f.main->datos.maximo = 8;
        l.dialogo.Option2[0]->setChecked(true);
        // 17 begins the third stack, on sheet 1. The button's click() does not move the focus, so
        // the number has to be placed without the box being left first.
        l.window.part->setText(QStringLiteral("17"));
        l.window.Command4->click();
        // The sheet goes into prueba without the leading blank that Desde and Hasta get.
        QCOMPARE(l.dialogo.prueba->text(), QStringLiteral("1"));
        QVERIFY(l.dialogo.Option2[0]->isChecked()); // the test sheet leaves the option
        l.window.part->setText(QStringLiteral("30"));
        l.window.Command3->click();
        QCOMPARE(l.dialogo.Desde->text(), QStringLiteral(" 7"));
        QVERIFY(l.dialogo.Option2[1]->isChecked());
        // Set back so that Command2 has to switch to the other option by itself, as Command3 did.
        l.dialogo.Option2[0]->setChecked(true);
        l.window.part->setText(QStringLiteral("16"));
        l.window.Command2->click();
        QCOMPARE(l.dialogo.Hasta->text(), QStringLiteral(" 8"));
        QVERIFY(l.dialogo.Option2[1]->isChecked());
    }

    void notA4_data()
    {
        // Two separate grounds for refusal, with one message for both: paper other than A4, and
        // layout 5 even on A4.
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("tipo");
        QTest::newRow("A3") << platform::paper::A3 << 4;
        QTest::newRow("layout 5") << platform::paper::A4 << 5;
    }
    void notA4()
    {
        QFETCH(int, paper);
        QFETCH(int, tipo);
        PrintFixture f;
        // Has to come before the Locator, whose constructor already calls Form_Load(), where the
        // paper is checked.
        f.app.printer().setPaperSize(paper);
        Locator l(f, 30, 1, tipo);
        QVERIFY(!l.loaded);
        const auto messages = f.preguntas(Kind::Message);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].text,
                 QStringLiteral("Atención: El tamaño de papel no es el apropiado. Seleccione A4 en "
                                "las propiedades de la impresora."));
        QCOMPARE(messages[0].title, QStringLiteral("CONFIGURACION DE IMPRESORA"));
        QCOMPARE(messages[0].icon, platform::vb::vbExclamation);
    }

    void noPriceLocatesNothing()
    {
        PrintFixture f;
        // A price of 0 does not stop the window from loading, but the page line keeps its start
        // text. At a price of 1 the same 5 would be on page 5.
        Locator l(f, 30, 0, 4);
        QVERIFY(l.loaded);
        l.window.part->setText(QStringLiteral("5"));
        QCOMPARE(l.window.pagina->text(), QStringLiteral("se encuentra en la página 1."));
    }

    // Each program's locator as its print dialog opens it: DalvoraV4's follows every key
    // and rounds the number; Korvad's says nothing until "Buscar" (or Enter) and takes
    // the whole part below the number. The sheet found goes into the dialog's range.
    void eachProgramsLocator_data()
    {
        // Both programs print the same 30 numbers but stack them differently, so one number can
        // have two answers: 30 is on sheet 7 in DalvoraV4 and on sheet 10 in Korvad.
        QTest::addColumn<QString>("programa");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<bool>("conIntro"); // Enter rather than a click on "Buscar"
        QTest::addColumn<QString>("caja");  // the number located, as the box then shows it
        QTest::addColumn<int>("hoja");
        // DalvoraV4: eight sheets, stacks of 8, 8, 7 and 7 numbers.
        QTest::newRow("DalvoraV4: 1.7 is 2") << "DalvoraV4"
                                             << "1.7" << true << " 2" << 2;
        QTest::newRow("DalvoraV4: 12.7 is 13") << "DalvoraV4"
                                               << "12.7" << true << " 13" << 5;
        // 12 is the fourth number of the stack from 9 to 16 and 13 the fifth, so the direction of
        // rounding changes the sheet.
        QTest::newRow("DalvoraV4: 12.4 is 12") << "DalvoraV4"
                                               << "12.4" << true << " 12" << 4;
        QTest::newRow("DalvoraV4: 31 is beyond") << "DalvoraV4"
                                                 << "31" << true << " 30" << 7;
        QTest::newRow("DalvoraV4: -5") << "DalvoraV4"
                                       << "-5" << true << " 5" << 5;
        // Korvad: ten sheets, stacks of 10.
        QTest::newRow("Korvad: 1.7 is 1") << "Korvad"
                                          << "1.7" << false << " 1" << 1;
        // Cut to 12, the second number of the stack from 11 to 20.
        QTest::newRow("Korvad: 12.7 is 12") << "Korvad"
                                            << "12.7" << false << " 12" << 2;
        QTest::newRow("Korvad: 12.7, Enter") << "Korvad"
                                             << "12.7" << true << " 12" << 2;
        QTest::newRow("Korvad: 31 is beyond") << "Korvad"
                                              << "31" << false << " 30" << 10;
        QTest::newRow("Korvad: -5") << "Korvad"
                                    << "-5" << false << " 5" << 5;
        // The number at the start counts and the words after it are ignored.
        QTest::newRow("Korvad: 17 and words") << "Korvad"
                                              << "17 bis" << false << " 17" << 7;
        // Text without a number counts as 0, one below the first number, which gives sheet 0. It
        // is shown and placed in the dialog like the others.
        QTest::newRow("Korvad: no number") << "Korvad"
                                           << "bis" << false << " 0" << 0;
    }
    void eachProgramsLocator()
    {
        QFETCH(QString, programa);
        QFETCH(QString, tecleado);
        QFETCH(bool, conIntro);
        QFETCH(QString, caja);
        QFETCH(int, hoja);
        const bool korvad = programa == QStringLiteral("Korvad");
        const QString inicioParti = QStringLiteral("La participación nº 1");
        const QString inicioPagina = QStringLiteral("se encuentra en la página 1.");
        const QString parti = QStringLiteral("La participación nº") + caja;
        const QString pagina =
            QStringLiteral("se encuentra en la página") + Imprimir::conBlanco(hoja) + QStringLiteral(".");
        QString titulo, desde;
        bool buscar = false, bloque = false;
        QStringList tecleo, resultados;
        // Values are gathered in the callbacks and compared afterwards. A QCOMPARE that failed
        // inside a lambda would leave only the lambda, with its remaining clicks undone.
        const auto preguntas = imprimeYLocaliza(
            programa, {},
            [&](localizar &l) {
                titulo = l.Frame2->title();
                // Looked up by object name, so a locator without the button just gives null and
                // buscar stays false, as expected for DalvoraV4.
                auto *boton = l.findChild<QPushButton *>(QStringLiteral("Buscar"));
                buscar = boton && boton->isVisible() && boton->text() == QStringLiteral("Buscar");
                l.part->setFocus();
                l.part->selectAll();
                // Key by key: the box keeps what was typed, and the results either follow
                // each key or keep their start until the user searches.
                for (int i = 0; i < tecleado.size(); ++i) {
                    QTest::keyClick(l.part, tecleado.at(i).toLatin1());
                    tecleo << l.part->text();
                }
                // The first two entries are the labels before the search; the box and both labels
                // after it follow as three more.
                resultados << l.parti->text() << l.pagina->text();
                if (conIntro)
                    QTest::keyClick(l.part, Qt::Key_Return);
                else if (boton)
                    QTest::mouseClick(boton, Qt::LeftButton);
                resultados << l.part->text() << l.parti->text() << l.pagina->text();
                QTest::mouseClick(l.Command3, Qt::LeftButton);
            },
            [&](Imprimir &d, platform::Printer &) {
                desde = d.Desde->text();
                bloque = d.Option2[1]->isChecked();
            });
        QCOMPARE(titulo, korvad ? QStringLiteral("Colocar en la casilla..") : QStringLiteral("Colocar en"));
        QCOMPARE(buscar, korvad);
        QStringList escrito;
        for (int i = 0; i < tecleado.size(); ++i)
            escrito << tecleado.left(i + 1);
        QCOMPARE(tecleo, escrito);
        // Before the search, then the box and the results after it.
        const QStringList antes =
            korvad ? QStringList{inicioParti, inicioPagina} : QStringList{parti, pagina};
        // In DalvoraV4 the labels are final before Enter, so they appear twice over. In Korvad the
        // first pair is still the start text for number 1.
        QCOMPARE(resultados, antes + QStringList({caja, parti, pagina}));
        QCOMPARE(desde, Imprimir::conBlanco(hoja));
        QVERIFY(bloque);
        // The print dialog was asked first and the locator from within it, so their titles come in
        // that order.
        QCOMPARE(titulos(preguntas, Kind::Modal), (QStringList{QStringLiteral("Parámetros de impresión"),
                                                               QStringLiteral("Agente de localización")}));
        QCOMPARE(titulos(preguntas, Kind::Message), QStringList());
    }

    // The paper changed to one the locator cannot picture while the dialog was open:
    // each program's message, and no locator.
    void eachProgramsPaperMessage_data()
    {
        QTest::addColumn<QString>("programa");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("DalvoraV4") << "DalvoraV4"
                                   << "Atención: El tamaño de papel no es el apropiado. Seleccione A4 en las "
                                      "propiedades de la impresora.";
        QTest::newRow("Korvad") << "Korvad"
                                << "Atención: El tamaño de papel no es el apropiado";
    }
    void eachProgramsPaperMessage()
    {
        QFETCH(QString, programa);
        QFETCH(QString, mensaje);
        // The paper changes from the `antes` callback, with the print dialog already open, so the
        // check has to take place when Command5 is pressed. The empty `en` leaves no script
        // waiting for a locator.
        const auto preguntas = imprimeYLocaliza(
            programa, [](Imprimir &, platform::Printer &p) { p.setPaperSize(platform::paper::A3); }, {});
        // The print dialog is the only modal window, so the refused locator did not appear at all.
        QCOMPARE(titulos(preguntas, Kind::Modal), QStringList{QStringLiteral("Parámetros de impresión")});
        QList<platform::ScriptedDialogs::Question> mensajes;
        for (const auto &q : preguntas)
            if (q.kind == Kind::Message)
                mensajes << q;
        QCOMPARE(mensajes.size(), 1);
        // Korvad's text stops short of the advice to select A4, so the two messages are compared
        // whole.
        QCOMPARE(mensajes[0].text, mensaje);
        QCOMPARE(mensajes[0].title, QStringLiteral("CONFIGURACION DE IMPRESORA"));
        QCOMPARE(mensajes[0].icon, platform::vb::vbExclamation);
    }

    void openedFromTheDialog()
    {
        PrintFixture f;
        // A job of 150 numbers at four a sheet needs 38 sheets, with stacks of 38, 38, 37 and 37,
        // which puts 150 at the end of the last stack, on sheet 37.
        f.main->datos.maximo = 38;
        Imprimir &d = f.main->ImprimirForm();
        f.dialogs.answer(platform::ScriptedDialogs::ModalAction([](QDialog &w) {
            auto &loc = static_cast<localizar &>(w);
            loc.part->setText(QStringLiteral("150"));
            loc.Command3->click();
            loc.Command1->click();
        }));
        // The locator's script runs within this click, so Desde can be read straight after it.
        d.Command5->click();
        QCOMPARE(d.Desde->text(), QStringLiteral(" 37"));
        // The print dialog is not counted because the test took the form directly and did not go
        // through the print command.
        QCOMPARE(f.preguntas(Kind::Modal).size(), 1);
        QCOMPARE(f.preguntas(Kind::Modal)[0].title, QStringLiteral("Agente de localización"));
    }
};

QTEST_MAIN(tst_localizar)
#include "tst_localizar.moc"
