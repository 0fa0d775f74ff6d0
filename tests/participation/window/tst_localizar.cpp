// The page locator over the print dialog of a window that prints: where a number is
// printed as the user types it, the sheet put into the dialog's range or test sheet,
// the paper it refuses, and how a program's configuration makes it search, round
// and word its frame and message.

#include "imprimir_test_door.h"
#include "localizar_test_door.h"
#include "participation/window/localizar.h"
#include "print_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace participation;
using Kind = platform::ScriptedDialogs::Kind;
using printtest::PrintWindow;

namespace {

struct Locator {
    explicit Locator(PrintWindow &f, double total, double coste, int tipo,
                     const QString &base = QStringLiteral("1"))
        : dialogo((f.figuras(total, coste, tipo), f.propuesto())), window(f.ventanaImpresion(), dialogo)
    {
        door(dialogo).BASE->setText(base);
        loaded = window.Form_Load();
    }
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
        PrintWindow f;
        Locator l(f, 60, 2, 4);
        QVERIFY(l.loaded);
        QCOMPARE(l.window.windowTitle(), QStringLiteral("Agente de localización"));
        QCOMPARE(door(l.window).parti->text(), QStringLiteral("La participación nº 1"));
        QCOMPARE(door(l.window).pagina->text(), QStringLiteral("se encuentra en la página 1."));
        QCOMPARE(door(l.window).hoja, 1.0);
        QVERIFY(door(l.window).Frame6->isVisibleTo(&l.window));
        QVERIFY(!door(l.window).Frame5->isVisibleTo(&l.window));
        // Bottom edge just above the bottom of the screen, centred across it.
        QCOMPARE(l.window.y() + l.window.height(), 1024 - 3);
        QCOMPARE(l.window.x(), 640 - l.window.width() / 2);
        // Shown, every placing button holds its whole caption inside the frame.
        l.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&l.window));
        for (QPushButton *b : {door(l.window).Command3, door(l.window).Command2, door(l.window).Command4}) {
            QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->text()));
            QVERIFY(door(l.window).Frame2->rect().contains(b->geometry()));
        }
    }

    // Typed key by key into the shown window: the box keeps exactly what was typed and
    // the results follow every key; Enter then shows the number located.
    void locates_data()
    {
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
        QTest::newRow("16") << 30.0 << 4 << "1"
                            << "16"
                            << " 16" << 8;
        QTest::newRow("17") << 30.0 << 4 << "1"
                            << "17"
                            << " 17" << 1;
        QTest::newRow("30") << 30.0 << 4 << "1"
                            << "30"
                            << " 30" << 7;
        QTest::newRow("31 beyond") << 30.0 << 4 << "1"
                                   << "31"
                                   << " 30" << 7;
        QTest::newRow("12.6") << 30.0 << 4 << "1"
                              << "12.6"
                              << " 13" << 5;
        QTest::newRow("-5") << 30.0 << 4 << "1"
                            << "-5"
                            << " 5" << 5;
        // Three a sheet, 10 sheets, no partial sheet.
        QTest::newRow("3x10: 10") << 30.0 << 3 << "1"
                                  << "10"
                                  << " 10" << 10;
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
        QTest::newRow("base 101: 110") << 10.0 << 4 << "101"
                                       << "110"
                                       << " 110" << 2;
        QTest::newRow("base 101: 111") << 10.0 << 4 << "101"
                                       << "111"
                                       << " 110" << 2;
        QTest::newRow("base 101, 100 numbers: 150") << 100.0 << 4 << "101"
                                                    << "150"
                                                    << " 150" << 25;
        QTest::newRow("base 101, 100 numbers: 1111") << 100.0 << 4 << "101"
                                                     << "1111"
                                                     << " 200" << 25;
        // Below the base no slip holds the number: its place in the run is the sheet.
        QTest::newRow("below the base") << 10.0 << 4 << "101"
                                        << "3"
                                        << " 3" << -97;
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
        PrintWindow f;
        Locator l(f, total, 1, tipo, base);
        QVERIFY(l.loaded);
        l.window.show();
        l.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&l.window));
        door(l.window).part->setFocus();
        door(l.window).part->selectAll();
        for (int i = 0; i < typed.size(); ++i) {
            QTest::keyClick(door(l.window).part, typed.at(i).toLatin1());
            QCOMPARE(door(l.window).part->text(), typed.left(i + 1));
        }
        const QString pagina =
            QStringLiteral("se encuentra en la página") + Imprimir::conBlanco(sheet) + QStringLiteral(".");
        QCOMPARE(door(l.window).hoja, double(sheet));
        QCOMPARE(door(l.window).parti->text(), QStringLiteral("La participación nº") + box);
        QCOMPARE(door(l.window).pagina->text(), pagina);
        QTest::keyClick(door(l.window).part, Qt::Key_Return);
        QCOMPARE(door(l.window).part->text(), box);
        QCOMPARE(door(l.window).hoja, double(sheet));
        QCOMPARE(door(l.window).parti->text(), QStringLiteral("La participación nº") + box);
        QCOMPARE(door(l.window).pagina->text(), pagina);
        QVERIFY(l.window.isVisible());
    }

    // With base 101 each digit of "150" is located as it comes, and none rewrites the box.
    void typedKeyByKey()
    {
        PrintWindow f;
        Locator l(f, 100, 1, 4, QStringLiteral("101"));
        QVERIFY(l.loaded);
        l.window.show();
        l.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&l.window));
        door(l.window).part->setFocus();
        door(l.window).part->selectAll();
        const struct {
            char key;
            const char *box, *parti, *pagina;
        } steps[] = {
            {'1', "1", "La participación nº 1", "se encuentra en la página-99."},
            {'5', "15", "La participación nº 15", "se encuentra en la página-85."},
            {'0', "150", "La participación nº 150", "se encuentra en la página 25."},
        };
        for (const auto &s : steps) {
            QTest::keyClick(door(l.window).part, s.key);
            QCOMPARE(door(l.window).part->text(), QString::fromUtf8(s.box));
            QCOMPARE(door(l.window).parti->text(), QString::fromUtf8(s.parti));
            QCOMPARE(door(l.window).pagina->text(), QString::fromUtf8(s.pagina));
        }
        // SHOTS=<folder> keeps a picture of the window as the user sees it now.
        if (const QString folder = qEnvironmentVariable("SHOTS"); !folder.isEmpty())
            QVERIFY(l.window.grab().save(folder + QStringLiteral("/localizar_150.png")));
        // Going on to a placing button finishes the entry: the box shows the number
        // located and the sheet goes into the dialog.
        QTest::keyClicks(door(l.window).part, QStringLiteral("0"));
        QCOMPARE(door(l.window).part->text(), QStringLiteral("1500"));
        QTest::mouseClick(door(l.window).Command3, Qt::LeftButton);
        QCOMPARE(door(l.window).part->text(), QStringLiteral(" 200"));
        QCOMPARE(door(l.window).parti->text(), QStringLiteral("La participación nº 200"));
        QCOMPARE(door(l.dialogo).Desde->text(), QStringLiteral(" 25"));
        QVERIFY(door(l.dialogo).Option2[1]->isChecked());
    }

    void placingButtons()
    {
        PrintWindow f;
        Locator l(f, 30, 1, 4);
        door(l.dialogo).Option2[0]->setChecked(true);
        door(l.window).part->setText(QStringLiteral("17"));
        door(l.window).Command4->click();
        QCOMPARE(door(l.dialogo).prueba->text(), QStringLiteral("1"));
        QVERIFY(door(l.dialogo).Option2[0]->isChecked()); // the test sheet leaves the option
        door(l.window).part->setText(QStringLiteral("30"));
        door(l.window).Command3->click();
        QCOMPARE(door(l.dialogo).Desde->text(), QStringLiteral(" 7"));
        QVERIFY(door(l.dialogo).Option2[1]->isChecked());
        door(l.dialogo).Option2[0]->setChecked(true);
        door(l.window).part->setText(QStringLiteral("16"));
        door(l.window).Command2->click();
        QCOMPARE(door(l.dialogo).Hasta->text(), QStringLiteral(" 8"));
        QVERIFY(door(l.dialogo).Option2[1]->isChecked());
    }

    void notA4_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("tipo");
        QTest::newRow("A3") << platform::paper::A3 << 4;
        QTest::newRow("layout 5") << platform::paper::A4 << 5;
    }
    void notA4()
    {
        QFETCH(int, paper);
        QFETCH(int, tipo);
        PrintWindow f;
        f.printer().setPaperSize(paper);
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
        PrintWindow f;
        Locator l(f, 30, 0, 4);
        QVERIFY(l.loaded);
        door(l.window).part->setText(QStringLiteral("5"));
        QCOMPARE(door(l.window).pagina->text(), QStringLiteral("se encuentra en la página 1."));
    }

    // A program's configuration of the locator, over the same dialog: DalvoraV4's
    // follows every key and rounds the number; with "Buscar" it says nothing until
    // "Buscar" (or Enter) and takes the whole part below the number. Thirty
    // participations at 1 each, four a sheet (eight sheets, stacks of 8, 8, 7 and 7) or
    // three (ten sheets, stacks of 10). The sheet found goes into the dialog's range.
    void configuration_data()
    {
        QTest::addColumn<bool>("conBuscar");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<bool>("conIntro"); // Enter rather than a click on "Buscar"
        QTest::addColumn<QString>("caja");  // the number located, as the box then shows it
        QTest::addColumn<int>("hoja");
        QTest::newRow("every key: 1.7 is 2") << false << 4 << "1.7" << true << " 2" << 2;
        QTest::newRow("every key: 12.7 is 13") << false << 4 << "12.7" << true << " 13" << 5;
        QTest::newRow("every key: 12.4 is 12") << false << 4 << "12.4" << true << " 12" << 4;
        QTest::newRow("every key: 31 is beyond") << false << 4 << "31" << true << " 30" << 7;
        QTest::newRow("every key: -5") << false << 4 << "-5" << true << " 5" << 5;
        QTest::newRow("Buscar: 1.7 is 1") << true << 3 << "1.7" << false << " 1" << 1;
        QTest::newRow("Buscar: 12.7 is 12") << true << 3 << "12.7" << false << " 12" << 2;
        QTest::newRow("Buscar: 12.7, Enter") << true << 3 << "12.7" << true << " 12" << 2;
        QTest::newRow("Buscar: 31 is beyond") << true << 3 << "31" << false << " 30" << 10;
        QTest::newRow("Buscar: -5") << true << 3 << "-5" << false << " 5" << 5;
        QTest::newRow("Buscar: 17 and words") << true << 3 << "17 bis" << false << " 17" << 7;
        QTest::newRow("Buscar: no number") << true << 3 << "bis" << false << " 0" << 0;
    }
    void configuration()
    {
        QFETCH(bool, conBuscar);
        QFETCH(int, tipo);
        QFETCH(QString, tecleado);
        QFETCH(bool, conIntro);
        QFETCH(QString, caja);
        QFETCH(int, hoja);
        const QString inicioParti = QStringLiteral("La participación nº 1");
        const QString inicioPagina = QStringLiteral("se encuentra en la página 1.");
        const QString parti = QStringLiteral("La participación nº") + caja;
        const QString pagina =
            QStringLiteral("se encuentra en la página") + Imprimir::conBlanco(hoja) + QStringLiteral(".");
        PrintWindow f;
        f.figuras(30, 1, tipo);
        Imprimir &d = f.propuesto();
        door(d).BASE->setText(QStringLiteral("1"));
        localizarConfig configuracion;
        configuracion.conBuscar = conBuscar;
        configuracion.redondea = !conBuscar;
        configuracion.colocarEn =
            conBuscar ? QStringLiteral("Colocar en la casilla..") : QStringLiteral("Colocar en");
        localizar l(
            f.ventanaImpresion(), f.propuesta(),
            localizarBoxes{door(d).BASE, door(d).Desde, door(d).Hasta, door(d).prueba, door(d).Option2[1]},
            configuracion, &f.main);
        QVERIFY(l.Form_Load());
        l.show();
        l.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&l));
        QCOMPARE(door(l).Frame2->title(), configuracion.colocarEn);
        auto *boton = l.findChild<QPushButton *>(QStringLiteral("Buscar"));
        QCOMPARE(boton && boton->isVisible() && boton->text() == QStringLiteral("Buscar"), conBuscar);
        door(l).part->setFocus();
        door(l).part->selectAll();
        // Key by key: the box keeps what was typed, and the results either follow each
        // key or keep their start until the user searches.
        for (int i = 0; i < tecleado.size(); ++i) {
            QTest::keyClick(door(l).part, tecleado.at(i).toLatin1());
            QCOMPARE(door(l).part->text(), tecleado.left(i + 1));
        }
        QCOMPARE(door(l).parti->text(), conBuscar ? inicioParti : parti);
        QCOMPARE(door(l).pagina->text(), conBuscar ? inicioPagina : pagina);
        if (conIntro)
            QTest::keyClick(door(l).part, Qt::Key_Return);
        else
            QTest::mouseClick(boton, Qt::LeftButton);
        QCOMPARE(door(l).part->text(), caja);
        QCOMPARE(door(l).parti->text(), parti);
        QCOMPARE(door(l).pagina->text(), pagina);
        QTest::mouseClick(door(l).Command3, Qt::LeftButton);
        QCOMPARE(door(d).Desde->text(), Imprimir::conBlanco(hoja));
        QVERIFY(door(d).Option2[1]->isChecked());
        QVERIFY(f.preguntas(Kind::Message).isEmpty());
    }

    // A paper the locator cannot picture: the configuration's message, and no locator.
    void configurationsPaperMessage_data()
    {
        QTest::addColumn<QString>("mensaje"); // empty: the default, DalvoraV4's
        QTest::addColumn<QString>("dicho");
        QTest::newRow("default") << QString()
                                 << "Atención: El tamaño de papel no es el apropiado. Seleccione A4 en las "
                                    "propiedades de la impresora.";
        QTest::newRow("a program's own") << "Atención: El tamaño de papel no es el apropiado"
                                         << "Atención: El tamaño de papel no es el apropiado";
    }
    void configurationsPaperMessage()
    {
        QFETCH(QString, mensaje);
        QFETCH(QString, dicho);
        PrintWindow f;
        f.figuras(30, 1, f.Tipo);
        Imprimir &d = f.propuesto();
        f.printer().setPaperSize(platform::paper::A3);
        localizarConfig configuracion;
        if (!mensaje.isEmpty())
            configuracion.mensajePapel = mensaje;
        localizar l(
            f.ventanaImpresion(), f.propuesta(),
            localizarBoxes{door(d).BASE, door(d).Desde, door(d).Hasta, door(d).prueba, door(d).Option2[1]},
            configuracion, &f.main);
        QVERIFY(!l.Form_Load());
        const auto messages = f.preguntas(Kind::Message);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].text, dicho);
        QCOMPARE(messages[0].title, QStringLiteral("CONFIGURACION DE IMPRESORA"));
        QCOMPARE(messages[0].icon, platform::vb::vbExclamation);
    }

    void openedFromTheDialog()
    {
        PrintWindow f;
        Imprimir &d = f.propuesto();
        f.dialogs.answer(platform::ScriptedDialogs::ModalAction([](QDialog &w) {
            auto &loc = static_cast<localizar &>(w);
            door(loc).part->setText(QStringLiteral("150"));
            door(loc).Command3->click();
            door(loc).Command1->click();
        }));
        door(d).Command5->click();
        QCOMPARE(door(d).Desde->text(), QStringLiteral(" 37"));
        QCOMPARE(f.preguntas(Kind::Modal).size(), 1);
        QCOMPARE(f.preguntas(Kind::Modal)[0].title, QStringLiteral("Agente de localización"));
    }
};

QTEST_MAIN(tst_localizar)
#include "tst_localizar.moc"
