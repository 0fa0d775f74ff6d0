#include "participation/printing/localizar.h"
#include "print_fixture.h"

#include <QGroupBox>
#include <QtTest>

using namespace dalvora;
using Kind = platform::ScriptedDialogs::Kind;

namespace {

struct Locator {
    explicit Locator(PrintFixture &f, double total, double coste, int tipo,
                     const QString &base = QStringLiteral("1"))
        : dialogo((f.main->datos.Total = total, f.main->datos.Coste = coste,
                   f.main->datos.Tipo = std::int16_t(tipo), f.main->ImprimirForm())),
          window(f.main->ventanaImpresion(), dialogo)
    {
        dialogo.BASE->setText(base);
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
        PrintFixture f;
        Locator l(f, 60, 2, 4);
        QVERIFY(l.loaded);
        QCOMPARE(l.window.windowTitle(), QStringLiteral("Agente de localización"));
        QCOMPARE(l.window.parti->text(), QStringLiteral("La participación nº 1"));
        QCOMPARE(l.window.pagina->text(), QStringLiteral("se encuentra en la página 1."));
        QCOMPARE(l.window.hoja, 1.0);
        QVERIFY(l.window.Frame6->isVisibleTo(&l.window));
        QVERIFY(!l.window.Frame5->isVisibleTo(&l.window));
        // Bottom edge just above the bottom of the screen, centred across it.
        QCOMPARE(l.window.y() + l.window.height(), 1024 - 3);
        QCOMPARE(l.window.x(), 640 - l.window.width() / 2);
        // Shown, every placing button holds its whole caption inside the frame.
        l.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&l.window));
        for (QPushButton *b : {l.window.Command3, l.window.Command2, l.window.Command4}) {
            QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->text()));
            QVERIFY(l.window.Frame2->rect().contains(b->geometry()));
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
        PrintFixture f;
        Locator l(f, total, 1, tipo, base);
        QVERIFY(l.loaded);
        l.window.show();
        l.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&l.window));
        l.window.part->setFocus();
        l.window.part->selectAll();
        for (int i = 0; i < typed.size(); ++i) {
            QTest::keyClick(l.window.part, typed.at(i).toLatin1());
            QCOMPARE(l.window.part->text(), typed.left(i + 1));
        }
        const QString pagina =
            QStringLiteral("se encuentra en la página") + Imprimir::conBlanco(sheet) + QStringLiteral(".");
        QCOMPARE(l.window.hoja, double(sheet));
        QCOMPARE(l.window.parti->text(), QStringLiteral("La participación nº") + box);
        QCOMPARE(l.window.pagina->text(), pagina);
        QTest::keyClick(l.window.part, Qt::Key_Return);
        QCOMPARE(l.window.part->text(), box);
        QCOMPARE(l.window.hoja, double(sheet));
        QCOMPARE(l.window.parti->text(), QStringLiteral("La participación nº") + box);
        QCOMPARE(l.window.pagina->text(), pagina);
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
        l.window.part->selectAll();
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
        f.main->datos.maximo = 8;
        l.dialogo.Option2[0]->setChecked(true);
        l.window.part->setText(QStringLiteral("17"));
        l.window.Command4->click();
        QCOMPARE(l.dialogo.prueba->text(), QStringLiteral("1"));
        QVERIFY(l.dialogo.Option2[0]->isChecked()); // the test sheet leaves the option
        l.window.part->setText(QStringLiteral("30"));
        l.window.Command3->click();
        QCOMPARE(l.dialogo.Desde->text(), QStringLiteral(" 7"));
        QVERIFY(l.dialogo.Option2[1]->isChecked());
        l.dialogo.Option2[0]->setChecked(true);
        l.window.part->setText(QStringLiteral("16"));
        l.window.Command2->click();
        QCOMPARE(l.dialogo.Hasta->text(), QStringLiteral(" 8"));
        QVERIFY(l.dialogo.Option2[1]->isChecked());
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
        PrintFixture f;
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
        Locator l(f, 30, 0, 4);
        QVERIFY(l.loaded);
        l.window.part->setText(QStringLiteral("5"));
        QCOMPARE(l.window.pagina->text(), QStringLiteral("se encuentra en la página 1."));
    }

    void openedFromTheDialog()
    {
        PrintFixture f;
        f.main->datos.maximo = 38;
        Imprimir &d = f.main->ImprimirForm();
        f.dialogs.answer(platform::ScriptedDialogs::ModalAction([](QDialog &w) {
            auto &loc = static_cast<localizar &>(w);
            loc.part->setText(QStringLiteral("150"));
            loc.Command3->click();
            loc.Command1->click();
        }));
        d.Command5->click();
        QCOMPARE(d.Desde->text(), QStringLiteral(" 37"));
        QCOMPARE(f.preguntas(Kind::Modal).size(), 1);
        QCOMPARE(f.preguntas(Kind::Modal)[0].title, QStringLiteral("Agente de localización"));
    }
};

QTEST_MAIN(tst_localizar)
#include "tst_localizar.moc"
