// Every amount on the slip follows the wizard: each composition and basic model we
// ship, opened as the user opens it in its wizard, takes a first, second and third
// change of price and donation, and after each accept boxes 1, 2, 3 and 7 show the
// new figures on the screen and on every slip printed; the last run goes through
// CUPS and cups-pdf and is read back.
#include "form11_test_door.h"
#include "korvad/lottery_wizard/Form11.h"
#include "korvad/pool_wizard/moduloadjunto.h"
#include "korvad/pool_wizard/pagina_numeracion.h"
#include "korvad/window/Imprimir.h"
#include "korvad/window/frmMain.h"
#include "korvad_fixture.h"
#include "main_window_roads.h"
#include "moduloadjunto_test_door.h"
#include "participation/window/helper_windows.h"
#include "participation/window/imprimir_test_door.h"
#include "participation/window/resumen.h"
#include "participation/window/slip_objects.h"
#include "platform/print_setup.h"
#include "platform/printer.h"
#include "platform/printer_backends.h"
#include "support/pdf_support.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTabBar>
#include <QToolBar>
#include <QtTest>

namespace {

struct Cambio {
    const char *coste, *donativo, *total; // as typed
    const char *conDonativo;              // as the slip shows the sum
};
// A donation below 1 twice running (the second looks for what the first wrote), a
// price with decimals, then whole amounts; each total buys three participations.
const Cambio kCambios[] = {
    {"2", "0.4", "6", "2.4"},
    {"2.5", "0.5", "7.5", "3"},
    {"4", "1", "12", "5"},
};

void retype(QLineEdit *e, const QString &text)
{
    e->setFocus();
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
}

// Korvad's main window on screen, a recording printer, and the wizard of the file's
// kind with the file in it.
struct Escena {
    KorvadFixture f;
    korvad::frmMain *main = nullptr;
    bool quinielas = false;

    explicit Escena(bool q) : quinielas(q)
    {
        main = &f.app.frmMainForm();
        f.app.setMainWindow(main);
        main->show();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(main)); }();
        f.app.helpers().resumen();
        f.app.loadGamePictures();
        f.app.setPrintSetup(std::make_unique<platform::ScriptedPrintSetup>());
        QDir().mkpath(f.workstation.systemFolder());
        f.app.module1().RutaHistorial = f.workstation.systemFolder() + QStringLiteral("/POIPOP2.INF");
    }

    QString caja(int i) const { return main->RichTextBox2[std::size_t(i)]->Text(); }

    // The wizard shown: its load reads the basic model of its kind; `archivo`, when
    // given, is then opened through the wizard's own open command.
    void abreAsistente(const QString &archivo = QString())
    {
        if (quinielas) {
            korvad::moduloadjunto &w = f.app.moduloadjuntoForm();
            w.show();
            [&] { QVERIFY(QTest::qWaitForWindowExposed(&w)); }();
            if (!archivo.isEmpty()) {
                f.dialogs.answer(platform::FileChoice{archivo, 1});
                pulsa(w, QStringLiteral("Abrir archivo"));
            }
        } else {
            korvad::Form11 &w = f.app.form11Form();
            w.show();
            [&] { QVERIFY(QTest::qWaitForWindowExposed(&w)); }();
            if (!archivo.isEmpty()) {
                f.dialogs.answer(platform::FileChoice{archivo, 1});
                QTest::mouseClick(door(w).Command7, Qt::LeftButton);
            }
        }
    }

    static void pulsa(korvad::moduloadjunto &w, const QString &tecla)
    {
        QAction *a = door(w).Toolbar1->findChild<QAction *>(tecla);
        QVERIFY(a);
        QTest::mouseClick(door(w).Toolbar1->widgetForAction(a), Qt::LeftButton);
    }

    // The wizard shown again, the amounts typed and "Aceptar" clicked.
    void cambia(const Cambio &c)
    {
        if (quinielas) {
            korvad::moduloadjunto &w = f.app.moduloadjuntoForm();
            if (!w.isVisible()) {
                w.show();
                QVERIFY(QTest::qWaitForWindowExposed(&w));
            }
            QTest::mouseClick(door(w).TabStrip1, Qt::LeftButton, {}, door(w).TabStrip1->tabRect(0).center());
            retype(door(w).numeracion->Coste, QString::fromLatin1(c.coste));
            retype(door(w).numeracion->Donativo, QString::fromLatin1(c.donativo));
            retype(door(w).numeracion->Total, QString::fromLatin1(c.total));
            QCOMPARE(door(w).numeracion->CosteTotal->text(), QString::fromLatin1(c.conDonativo));
            pulsa(w, QStringLiteral("Aceptar"));
            QVERIFY(w.isHidden());
        } else {
            korvad::Form11 &w = f.app.form11Form();
            if (!w.isVisible()) {
                w.show();
                QVERIFY(QTest::qWaitForWindowExposed(&w));
            }
            retype(door(w).Coste, QString::fromLatin1(c.coste));
            retype(door(w).Donativo, QString::fromLatin1(c.donativo));
            retype(door(w).Total, QString::fromLatin1(c.total));
            QCOMPARE(door(w).CosteTotal->text(), QString::fromLatin1(c.conDonativo));
            QTest::mouseClick(door(w).Aceptar, Qt::LeftButton);
            QVERIFY(w.isHidden());
        }
    }

    // "Imprimir" with the dialog accepted as it comes and the warning's "continue".
    void imprime()
    {
        f.dialogs.answer(platform::ScriptedDialogs::ModalAction([](QDialog &d) {
            QTest::mouseClick(door(static_cast<korvad::Imprimir &>(d)).Aceptar, Qt::LeftButton);
        }));
        f.dialogs.answer(platform::ScriptedDialogs::ModalAction([](QDialog &d) {
            QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);
        }));
        eligeImprimir(*main);
        QCOMPARE(f.dialogs.pending(), 0);
    }
};

// The texts of each printed slip, page and band, as one line of words.
QList<QString> papeletas(const QList<platform::PrintCall> &calls)
{
    QMap<std::pair<int, int>, QStringList> porPapeleta;
    for (const platform::PrintCall &c : calls) {
        if (c.kind != platform::PrintCall::Text && c.kind != platform::PrintCall::Glyphs)
            continue;
        const int banda = int(c.at.y() / 5613.3);
        porPapeleta[{c.page, banda}].append(c.text);
    }
    QList<QString> r;
    for (const QStringList &t : porPapeleta)
        r.append(t.join(QLatin1Char(' ')).simplified());
    return r;
}

// What boxes 1, 2, 3 and 7 read with the amounts of `c`.
QString precio(const Cambio &c)
{
    return QStringLiteral("cantidad de %1 euros").arg(QString::fromLatin1(c.coste));
}
QString donativo(const Cambio &c)
{
    return QStringLiteral("Donativo %1 euros").arg(QString::fromLatin1(c.donativo));
}
QString conDonativo(const Cambio &c)
{
    return QStringLiteral("Son %1 euros").arg(QString::fromLatin1(c.conDonativo));
}

} // namespace

class tst_importes_asistente : public QObject {
    Q_OBJECT
private slots:
    void shippedFilesFollowThreeChanges_data()
    {
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<bool>("quinielas");
        QTest::addColumn<bool>("modelo");
        QTest::newRow("Basico.LBS, the lottery wizard's model") << "modelos/Basico.LBS" << false << true;
        QTest::newRow("Ejemplo.MPL opened in the lottery wizard") << "archivos/Ejemplo.MPL" << false << false;
        QTest::newRow("Basico.QBS, the pool wizard's model") << "modelos/Basico.QBS" << true << true;
        QTest::newRow("Ejemplo.MPQ opened in the pool wizard") << "archivos/Ejemplo.MPQ" << true << false;
    }
    void shippedFilesFollowThreeChanges()
    {
        QFETCH(QString, ruta);
        QFETCH(bool, quinielas);
        QFETCH(bool, modelo);
        Escena e(quinielas);
        const QString archivo = e.f.programFile(ruta);
        e.abreAsistente(modelo ? QString() : archivo);
        if (!modelo)
            QCOMPARE(e.main->datos.ficheroLOT, archivo);
        // As the file holds them: the price 5, the donation 0.6 and their sum.
        QCOMPARE(e.main->datos.Coste, 5.0);
        QCOMPARE(e.main->datos.Donativo, 0.6);
        QVERIFY2(e.caja(1).contains(QStringLiteral("cantidad de 5 euros")), qPrintable(e.caja(1)));
        QCOMPARE(e.caja(2), QStringLiteral("Donativo .6 euros"));
        QCOMPARE(e.caja(3), QStringLiteral("Son 5.6 euros"));
        QCOMPARE(e.caja(7), QStringLiteral("Son 5.6 euros"));

        for (const Cambio &c : kCambios) {
            const QString cuando = QStringLiteral("price %1, donation %2")
                                       .arg(QString::fromLatin1(c.coste), QString::fromLatin1(c.donativo));
            e.cambia(c);
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(e.caja(1).contains(precio(c)), qPrintable(cuando + ": " + e.caja(1)));
            QCOMPARE(e.caja(2), donativo(c));
            QCOMPARE(e.caja(3), conDonativo(c));
            QCOMPARE(e.caja(7), conDonativo(c));
            for (int i : {1, 2, 3, 7})
                QVERIFY2(e.main->RichTextBox2[std::size_t(i)]->isVisible(), qPrintable(cuando));

            auto backend = std::make_unique<platform::RecordingBackend>();
            platform::RecordingBackend *recorder = backend.get();
            e.f.app.setPrinter(std::make_unique<platform::Printer>(std::move(backend)));
            e.imprime();
            const QList<QString> impresas = papeletas(recorder->calls);
            QCOMPARE(impresas.size(), 3);
            for (const QString &p : impresas) {
                QVERIFY2(p.contains(precio(c)), qPrintable(cuando + ": " + p));
                QVERIFY2(p.contains(donativo(c)), qPrintable(cuando + ": " + p));
                QVERIFY2(p.count(conDonativo(c)) == 2, qPrintable(cuando + ": " + p));
                QVERIFY2(!p.contains(QStringLiteral(".6 ")), qPrintable(cuando + ": " + p));
            }
        }

        // The last run on paper, through CUPS and cups-pdf, read back.
        if (!testsupport::cupsPdfQueueReachable())
            QSKIP(testsupport::noCupsPdfQueue);
        const QString docName = QStringLiteral("tst_importes_asistente_%1_%2")
                                    .arg(QCoreApplication::applicationPid())
                                    .arg(QFileInfo(ruta).suffix());
        auto backend = std::make_unique<platform::CupsBackend>(testsupport::cupsPdfQueue);
        backend->setDocName(docName);
        e.f.app.setPrinter(std::make_unique<platform::Printer>(std::move(backend)));
        const QDateTime since = QDateTime::currentDateTime();
        e.imprime();
        const QString pdf = testsupport::waitForCupsPdf(docName, since);
        QVERIFY2(!pdf.isEmpty(), "cups-pdf wrote no file");
        QCOMPARE(testsupport::pdfPageCount(pdf), 1);
        const QString text =
            testsupport::runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
        const Cambio &ultimo = kCambios[std::size(kCambios) - 1];
        QVERIFY2(text.count(precio(ultimo)) == 3, qPrintable(text));
        QVERIFY2(text.count(donativo(ultimo)) == 3, qPrintable(text));
        QVERIFY2(text.count(conDonativo(ultimo)) == 6, qPrintable(text));
        for (int n = 1; n <= 3; ++n)
            QVERIFY2(text.count(QStringLiteral("Nº 0%1").arg(n)) == 2, qPrintable(text));
        for (const char *viejo : {"5.6", ".6", "0.5", "2.5", "2.4"})
            QVERIFY2(!text.contains(QString::fromLatin1(viejo)), viejo);
        // The page as a person sees it, beside the test's working folder.
        const QString png =
            QDir::current().filePath(QStringLiteral("tst_importes_asistente_") + QFileInfo(ruta).suffix());
        testsupport::runTool(QStringLiteral("pdftoppm"),
                             {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                              QStringLiteral("-singlefile"), pdf, png});
        QVERIFY(!QImage(png + QStringLiteral(".png")).isNull());
        if (!QTest::currentTestFailed())
            QFile::remove(pdf);
    }
};

QTEST_MAIN(tst_importes_asistente)
#include "tst_importes_asistente.moc"
