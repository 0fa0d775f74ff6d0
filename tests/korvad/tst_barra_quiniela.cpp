// The pool wizard's toolbar: the key dispatch, exact and in order, and "Cancelar"
// (also the close box and Escape), which puts the boxes back to the applied bet.

#include "frmMain_test_door.h"
#include "korvad/pool_wizard/barra_quiniela.h"
#include "korvad/pool_wizard/moduloadjunto.h"
#include "korvad/pool_wizard/pagina_numeracion.h"
#include "korvad/pool_wizard/pagina_publicidad.h"
#include "korvad/window/Imprimir.h"
#include "korvad/window/frmMain.h"
#include "korvad_fixture.h"
#include "main_window_roads.h"
#include "moduloadjunto_test_door.h"
#include "participation/window/helper_windows.h"
#include "participation/window/imprimir_test_door.h"
#include "participation/window/slip_objects.h"
#include "platform/print_setup.h"
#include "platform/printer.h"
#include "platform/printer_backends.h"
#include "support/pdf_support.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QToolBar>
#include <QtTest>

using korvad::moduloadjunto;

class tst_barra_quiniela : public QObject {
    Q_OBJECT
private slots:
    void keys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("rama");
        QTest::newRow("Acerca") << "Acerca"
                                << "Acerca";
        QTest::newRow("Aceptar") << "Aceptar"
                                 << "Aceptar";
        QTest::newRow("Cancelar") << "Cancelar"
                                  << "Cancelar";
        QTest::newRow("Abrir archivo") << "Abrir archivo"
                                       << "AbrirArchivo";
        QTest::newRow("Abrir modelo") << "Abrir modelo"
                                      << "AbrirModelo";
        QTest::newRow("case differs") << "aceptar"
                                      << "";
        QTest::newRow("a blank more") << "Abrir archivo "
                                      << "";
        QTest::newRow("the caption, not the key") << "Archivo"
                                                  << "";
    }
    void keys()
    {
        QFETCH(QString, key);
        QFETCH(QString, rama);
        QStringList hechas;
        korvad::TeclasBarra t;
        t.Acerca = [&] { hechas << "Acerca"; };
        t.Aceptar = [&] { hechas << "Aceptar"; };
        t.Cancelar = [&] { hechas << "Cancelar"; };
        t.AbrirArchivo = [&] { hechas << "AbrirArchivo"; };
        t.AbrirModelo = [&] { hechas << "AbrirModelo"; };
        korvad::Toolbar1_ButtonClick(key, t);
        QCOMPARE(hechas, rama.isEmpty() ? QStringList{} : QStringList{rama});
    }

    // Ticks, then "Cancelar" (the key, the close box or Escape): the boxes are the
    // applied bet again, each changed one having run its handler, and the wizard hides.
    void cancelRestoresTheBoxes_data()
    {
        QTest::addColumn<int>("como");
        QTest::newRow("Cancelar") << 0;
        QTest::newRow("close box") << 1;
        QTest::newRow("Escape") << 2;
    }
    void cancelRestoresTheBoxes()
    {
        QFETCH(int, como);
        KorvadFixture f;
        korvad::Module1 &m = f.app.module1();
        m.TablaPronosticos[11] = true;
        m.TablaPronosticos[12] = true;
        m.PartidosSistema[1] = true;
        m.TablaCondiciones[21] = true;
        moduloadjunto &w = f.app.moduloadjuntoForm();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(door(w).TabStrip1, Qt::LeftButton, {}, door(w).TabStrip1->tabRect(2).center());
        QVERIFY(door(w).C_pronos[11]->isChecked() && door(w).C_pronos[12]->isChecked());
        const QColor enSistema = door(w).Label1[0]->palette().color(QPalette::Window);
        // The user unticks "X" of match 1 (its row turns red) and ticks match 2's "1".
        QTest::mouseClick(door(w).C_pronos[12], Qt::LeftButton);
        QTest::mouseClick(door(w).C_pronos[21], Qt::LeftButton);
        QCOMPARE(door(w).Label1[0]->palette().color(QPalette::Window),
                 korvad::moduloadjuntoTestDoor::colorAlerta());
        if (como == 0) {
            QAction *cancelar = door(w).Toolbar1->findChild<QAction *>(QStringLiteral("Cancelar"));
            QVERIFY(cancelar);
            QTest::mouseClick(door(w).Toolbar1->widgetForAction(cancelar), Qt::LeftButton);
        } else if (como == 1) {
            w.close();
        } else {
            QTest::keyClick(&w, Qt::Key_Escape);
        }
        QVERIFY(w.isHidden());
        QVERIFY(f.app.isModuloadjuntoLoaded());
        for (int k = 11; k <= 153; ++k)
            if (k % 10 >= 1 && k % 10 <= 3)
                QCOMPARE(door(w).C_pronos[std::size_t(k)]->isChecked(), m.TablaPronosticos[std::size_t(k)]);
        QVERIFY(door(w).C_PC[1]->isChecked());
        QVERIFY(door(w).cond[21]->isChecked());
        // Match 1's handler ran on its way back: its row is in the system's colour again.
        QCOMPARE(door(w).Label1[0]->palette().color(QPalette::Window), enSistema);
        QVERIFY(f.main.record.modo);
        // The bet applied is untouched.
        QVERIFY(!m.TablaPronosticos[21]);
    }

    void cancelPutsTheRecordsLogoBack()
    {
        KorvadFixture f;
        moduloadjunto &w = f.app.moduloadjuntoForm();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        f.main.record.ficheroIMG = QStringLiteral("Ninguno");
        door(w).publicidad->logo->setText(QStringLiteral("otro.bmp"));
        door(w).Cancelar_Click();
        QCOMPARE(door(w).publicidad->logo->text(), QStringLiteral("Ninguno"));
        QCOMPARE(door(w).publicidad->Image1->picture().toImage(),
                 door(w).publicidad->Image2->picture().toImage());
    }

    // "Korvad" opens the about window over the main window; the wizard stays open.
    void aboutKey()
    {
        KorvadFixture f;
        korvad::frmMain &main = f.app.frmMainForm();
        f.app.setMainWindow(&main);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        moduloadjunto &w = f.app.moduloadjuntoForm();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        f.dialogs.questions.clear();
        QAction *acerca = door(w).Toolbar1->findChild<QAction *>(QStringLiteral("Acerca"));
        QVERIFY(acerca);
        QCOMPARE(acerca->text(), QStringLiteral("Korvad"));
        QCOMPARE(acerca->toolTip(), QStringLiteral("Acerca de Korvad"));
        QTest::mouseClick(door(w).Toolbar1->widgetForAction(acerca), Qt::LeftButton);
        QCOMPARE(f.dialogs.questions.size(), 1);
        QCOMPARE(f.dialogs.questions[0].kind, platform::ScriptedDialogs::Kind::Modal);
        QVERIFY(f.dialogs.questions[0].title.startsWith(QStringLiteral("Acerca de")));
        QVERIFY(w.isVisible());
    }

    // "Aceptar" by a click: the ticks become the applied bet, the slip's grid shows
    // them and the wizard hides.
    void acceptKey()
    {
        KorvadFixture f;
        korvad::frmMain &main = f.app.frmMainForm();
        f.app.setMainWindow(&main);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        moduloadjunto &w = f.app.moduloadjuntoForm();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(door(w).TabStrip1, Qt::LeftButton, {}, door(w).TabStrip1->tabRect(2).center());
        QTest::mouseClick(door(w).C_pronos[11], Qt::LeftButton);
        QTest::mouseClick(door(w).C_pronos[12], Qt::LeftButton);
        QAction *aceptar = door(w).Toolbar1->findChild<QAction *>(QStringLiteral("Aceptar"));
        QVERIFY(aceptar);
        QTest::mouseClick(door(w).Toolbar1->widgetForAction(aceptar), Qt::LeftButton);
        QVERIFY(w.isHidden());
        const korvad::Module1 &m = f.app.module1();
        QVERIFY(m.TablaPronosticos[11] && m.TablaPronosticos[12] && !m.TablaPronosticos[13]);
        QVERIFY(door(main).MATRIZ_AP->textos().contains(QStringLiteral("X")));
        QVERIFY(door(w).publicidad->Check1->isChecked());
    }

    // The advertiser's telephone and fax as the record holds them, 12 characters with
    // blanks: the wizard shows them whole though only 11 can be typed, "Aceptar" keeps
    // them whole in the record and on the slip, and leaves the advertiser box with no
    // stretch selected.
    void acceptKeepsTheFilledValuesWhole()
    {
        KorvadFixture f;
        korvad::frmMain &main = f.app.frmMainForm();
        f.app.setMainWindow(&main);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        moduloadjunto &w = f.app.moduloadjuntoForm();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The record as a composition read while the wizard was away left it; showing
        // the wizard again fills its boxes from it.
        w.hide();
        const QString tel = QStringLiteral("91 234 56 78");
        const QString fax = QStringLiteral("91 234 56 79");
        main.datos.anunciante.Razon = QStringLiteral("Bar Pepe");
        main.datos.anunciante.tel = tel;
        main.datos.anunciante.fax = fax;
        main.datos.anunciante.cp = QStringLiteral("28001");
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        korvad::PaginaPublicidad &p = *door(w).publicidad;
        QCOMPARE(p.telefono->text(), tel);
        QCOMPARE(p.fax->text(), fax);
        QCOMPARE(p.cp->text(), QStringLiteral("28001"));
        QTest::mouseClick(door(w).TabStrip1, Qt::LeftButton, {}, door(w).TabStrip1->tabRect(1).center());
        // A key more is refused; the number stays as it came.
        QTest::mouseClick(p.telefono, Qt::LeftButton);
        QTest::keyClick(p.telefono, Qt::Key_End);
        QTest::keyClick(p.telefono, Qt::Key_0);
        QCOMPARE(p.telefono->text(), tel);
        if (p.Check1->isChecked())
            QTest::mouseClick(p.Check1, Qt::LeftButton, {}, QPoint(6, p.Check1->height() / 2));
        QVERIFY(!p.Check1->isChecked());
        auto *caja6 = main.RichTextBox2[6];
        caja6->setSelStart(0);
        QAction *aceptar = door(w).Toolbar1->findChild<QAction *>(QStringLiteral("Aceptar"));
        QVERIFY(aceptar);
        QTest::mouseClick(door(w).Toolbar1->widgetForAction(aceptar), Qt::LeftButton);
        QVERIFY(w.isHidden());
        QCOMPARE(main.datos.anunciante.tel, tel);
        QCOMPARE(main.datos.anunciante.fax, fax);
        QVERIFY2(caja6->Text().contains(QStringLiteral("Tel. ") + tel + QStringLiteral(" - Fax: ") + fax),
                 qPrintable(caja6->Text()));
        QVERIFY(!caja6->textCursor().hasSelection());
        QCOMPARE(caja6->SelStart(), 0);
    }

    // The bet ticked in the wizard is the bet the shop sells: accepted over the default
    // pools slip and printed through CUPS and cups-pdf, one sheet carries the ticket block
    // with the forecast's signs on each of its three slips.
    void acceptedBetPrints()
    {
        if (!testsupport::cupsPdfQueueReachable())
            QSKIP(testsupport::noCupsPdfQueue);
        KorvadFixture f;
        const QString docName =
            QStringLiteral("tst_barra_quiniela_%1").arg(QCoreApplication::applicationPid());
        auto backend = std::make_unique<platform::CupsBackend>(testsupport::cupsPdfQueue);
        backend->setDocName(docName);
        f.app.setPrinter(std::make_unique<platform::Printer>(std::move(backend)));
        f.app.setPrintSetup(std::make_unique<platform::ScriptedPrintSetup>());
        QDir().mkpath(f.workstation.systemFolder());
        f.app.module1().RutaHistorial = f.workstation.systemFolder() + QStringLiteral("/POIPOP2.INF");
        korvad::frmMain &main = f.app.frmMainForm();
        f.app.setMainWindow(&main);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        moduloadjunto &w = f.app.moduloadjuntoForm();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        // Three participations of 2 euros: one sheet.
        QTest::mouseClick(door(w).TabStrip1, Qt::LeftButton, {}, door(w).TabStrip1->tabRect(0).center());
        for (auto [box, text] :
             {std::pair{door(w).numeracion->Coste, "2"}, std::pair{door(w).numeracion->Total, "6"}}) {
            box->setFocus();
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
            QTest::keyClicks(box, QString::fromLatin1(text));
        }
        // Match 1 "1", match 2 "X" and "2", match 15 "2".
        QTest::mouseClick(door(w).TabStrip1, Qt::LeftButton, {}, door(w).TabStrip1->tabRect(2).center());
        for (int i : {11, 22, 23, 153})
            QTest::mouseClick(door(w).C_pronos[std::size_t(i)], Qt::LeftButton);
        QAction *aceptar = door(w).Toolbar1->findChild<QAction *>(QStringLiteral("Aceptar"));
        QVERIFY(aceptar);
        QTest::mouseClick(door(w).Toolbar1->widgetForAction(aceptar), Qt::LeftButton);
        QVERIFY(w.isHidden());
        QVERIFY(main.datos.TIPOAS);
        QCOMPARE(main.datos.Total, 6.0);

        f.dialogs.answer(platform::ScriptedDialogs::ModalAction([](QDialog &d) {
            QTest::mouseClick(door(static_cast<korvad::Imprimir &>(d)).Aceptar, Qt::LeftButton);
        }));
        f.dialogs.answer(platform::ScriptedDialogs::ModalAction([](QDialog &d) {
            QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);
        }));
        const QDateTime since = QDateTime::currentDateTime();
        eligeImprimir(main);
        QCOMPARE(f.dialogs.pending(), 0);

        const QString pdf = testsupport::waitForCupsPdf(docName, since);
        QVERIFY2(!pdf.isEmpty(), "cups-pdf wrote no file");
        QCOMPARE(testsupport::pdfPageCount(pdf), 1);
        const QString text = testsupport::runTool(QStringLiteral("pdftotext"),
                                                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // Counterfoil and ticket of each of the three slips, each with the ticked signs
        // in their rows: "1" of match 1, "X" and "2" of match 2, "2" of match 15.
        QVERIFY2(text.count(QStringLiteral("APUESTAS")) == 6, qPrintable(text));
        QVERIFY2(text.count(QRegularExpression(QStringLiteral("\\b1º +1\\b"))) == 6, qPrintable(text));
        QVERIFY2(text.count(QRegularExpression(QStringLiteral("\\b2º +X 2\\b"))) == 6, qPrintable(text));
        QVERIFY2(text.count(QRegularExpression(QStringLiteral("15º +2\\b"))) == 6, qPrintable(text));
        QVERIFY2(text.count(QRegularExpression(QStringLiteral("\\b3º +[1X2](?![\\dº])"))) == 0,
                 qPrintable(text));
        if (!qEnvironmentVariableIsEmpty("KORVAD_KEEP_PDF"))
            QFile::copy(pdf, qEnvironmentVariable("KORVAD_KEEP_PDF"));
    }

    // KORVAD_SHOTS=<folder> keeps a picture of the wizard with its toolbar.
    void picture()
    {
        const QString carpeta = qEnvironmentVariable("KORVAD_SHOTS");
        if (carpeta.isEmpty())
            QSKIP("KORVAD_SHOTS not set");
        KorvadFixture f;
        moduloadjunto &w = f.app.moduloadjuntoForm();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.grab().save(carpeta + QStringLiteral("/moduloadjunto_barra.png")));
    }
};

QTEST_MAIN(tst_barra_quiniela)
#include "tst_barra_quiniela.moc"
