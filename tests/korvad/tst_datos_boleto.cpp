/*
 * Drives the wizard's numbering and advertiser pages with simulated clicks and keys, and checks
 * what their controller shows in the boxes, writes into the shared record and marks as modified.
 * Asistente assembles the window, the pages, the controller and the help panels around one record
 * and one modified flag. A typical test adjusts datos, calls muestra to put a page on screen,
 * calls carga to fill the boxes, then types and compares boxes, record and flag. The record has to
 * be set before carga, because that is when the boxes are filled from it. Locale settings made at
 * the start stay in force for the tests that follow.
 */
#include "korvad/datos_participacion.h"
#include "korvad/pool_wizard/datos_boleto.h"
#include "korvad/pool_wizard/pagina_numeracion.h"
#include "korvad/pool_wizard/pagina_publicidad.h"
#include "korvad/pool_wizard/paneles_ayuda.h"
#include "paneles_ayuda_test_door.h"
#include "platform/text_box.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>
#include <clocale>

using korvad::DatosParticipacion;

namespace {

// The two pages placed as the wizard places them, with the help panels of its other
// pages, over a record of the main window.
struct Asistente {
    Asistente()
    {
        // The amounts most tests start from: 1500 at a price of 500 gives 3 tickets and nothing
        // left, and the price with donation is 500 + 100 = 600. The ticket count divides by the
        // price alone, not by the 600.
        datos = korvad::datosIniciales();
        datos.Coste = 500;
        datos.Donativo = 100;
        datos.Total = 1500;
        datos.DONATIVOS = true;
        datos.ficheroIMG = QStringLiteral("Ninguno");
        ventana.resize(640, 390);
        ventana.setWindowTitle(QStringLiteral("Asistente para crear participaciones para quinielas"));
        paginas = new QTabWidget(&ventana);
        paginas->setGeometry(4, 4, 632, 382);
        apuestas = new QWidget;
        numeracion = new korvad::PaginaNumeracion;
        publicidad = new korvad::PaginaPublicidad;
        // addTab takes ownership of the pages, created without a parent. The tab order fixes the
        // numbers passed to muestra: 0 bets, 1 numbering, 2 advertiser.
        paginas->addTab(apuestas, QStringLiteral("   APUESTAS Y SISTEMA DE JUEGO   "));
        paginas->addTab(numeracion, korvad::PaginaNumeracion::titulo());
        paginas->addTab(publicidad, korvad::PaginaPublicidad::titulo());
        Text1 = new QLineEdit(apuestas);
        // The pages must exist by now, and datos and amodifica are shared rather than copied:
        // tests change datos afterwards and reload, and read the flag to see what typing did.
        panel = std::make_unique<korvad::DatosBoleto>(*numeracion, *publicidad, datos, amodifica);
        // Text1 lies on the bets page, so it is handed over separately. It has to be set before
        // carga, which puts datos.NumeJor in it.
        panel->Text1 = Text1;
        // The bets page's panels: 0 the conditions, 1 the forecast, 3 the reductions.
        for (int n : {0, 1, 3}) {
            // Panels are 380 wide but start only 20 * n further right: panel 1 covers x from 40 to
            // 419 and panel 3 from 80 to 459. That overlap is what the stacking checks in
            // panelesDeAyuda rely on.
            auto *b = korvad::botonAyuda(apuestas, {10 + 30 * n, 40});
            auto *p = new korvad::PanelAyuda(apuestas, {20 + 20 * n, 70, 380, 230});
            panel->ayuda.pon(n, b, p);
        }
        // Text numbers are not panel numbers: texts 1 and 3 both lie on panel 1, and text 5 lies
        // on panel 3. Numbers 2 and 4 are left without a text.
        panel->ayuda.ponTexto(0,
                              panel->ayuda.Picture1[0]->agregaTexto(korvad::textoAyuda(0), {6, 6, 340, 216}));
        panel->ayuda.ponTexto(1,
                              panel->ayuda.Picture1[1]->agregaTexto(korvad::textoAyuda(1), {6, 6, 260, 40}));
        panel->ayuda.ponTexto(3,
                              panel->ayuda.Picture1[1]->agregaTexto(korvad::textoAyuda(3), {6, 50, 260, 40}));
        panel->ayuda.ponTexto(5,
                              panel->ayuda.Picture1[3]->agregaTexto(korvad::textoAyuda(5), {6, 6, 260, 60}));
        // Stands in for the logo agent by noting the path of each call, so a test can tell both
        // whether it was called and with what.
        panel->CopiaSeguridadImagen = [this](QString &ruta) { agente << ruta; };
    }

    void muestra(int pagina)
    {
        // The page is selected before the window shows, and the wait keeps clicks and focus
        // changes from reaching a window that is not on screen yet.
        paginas->setCurrentIndex(pagina);
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    }

    void carga(const QString &caja12 = QStringLiteral("Depositario: Peña\r\n"),
               const QString &caja13 = QString())
    {
        // The first text ends up in the depositario box and the second in Autorizacion.
        panel->CargaDatosBoleto(caja12, caja13);
        // Cleared after loading, so that a true seen later comes from what the test does next.
        amodifica = false;
    }

    // Replaces a box's text key by key.
    static void escribe(QLineEdit *caja, const QString &texto)
    {
        // The click gives the box the focus, as a user would. Delete empties it before the first
        // key, so the page sees an empty text and then every prefix: "250" passes through "", "2"
        // and "25". An empty texto leaves the box empty.
        QTest::mouseClick(caja, Qt::LeftButton);
        caja->selectAll();
        QTest::keyClick(caja, Qt::Key_Delete);
        QTest::keyClicks(caja, texto);
    }

    // The controller works on these two, so they are declared first and outlive it.
    DatosParticipacion datos;
    bool amodifica = false;
    // Owns the tab widget and, through it, the pages and Text1; the raw pointers below only refer
    // to them.
    QWidget ventana;
    QTabWidget *paginas;
    QWidget *apuestas;
    korvad::PaginaNumeracion *numeracion;
    korvad::PaginaPublicidad *publicidad;
    QLineEdit *Text1;
    // Declared after ventana and therefore destroyed before it, while the pages it refers to still
    // exist. ventanaDestruida covers the opposite order.
    std::unique_ptr<korvad::DatosBoleto> panel;
    // Paths received by CopiaSeguridadImagen, in call order.
    QStringList agente;
};

QColor colorDe(const QWidget *w)
{
    // Reads the resolved palette, so a caption without a colour of its own gives the inherited
    // one, which is what colorDelFoco expects once the focus has left.
    return w->palette().color(QPalette::WindowText);
}

// Colour of a field's caption while that field has the focus.
const QColor kAzul(0, 0, 255);

} // namespace

// QtTest runs the private slots in the order declared here, initTestCase first, and takes the rows
// of a test from the slot of the same name ending in _data. Tests build their own window and
// record, so none depends on data left by another.
class tst_datos_boleto : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void carga_data();
    void carga();
    void cargaAnunciante();
    void totalTecleado_data();
    void totalTecleado();
    void importesConComa();
    void precioCeroNoTocaElTotal();
    void precioVacioGuardaElTotal();
    void donativo();
    void marcaModificado_data();
    void marcaModificado();
    void colorDelFoco_data();
    void colorDelFoco();
    void panelesDeAyuda();
    void ventanaDestruida();
    void capturas();
};

// The user of this workstation writes "," for decimals; the amounts are "." anyway.
void tst_datos_boleto::initTestCase()
{
    // Both the Qt default and the C library are switched, so number formatting or parsing that
    // followed either locale would use a comma and miss expected texts such as "2.5".
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    std::setlocale(LC_NUMERIC, "es_ES.UTF-8");
}

void tst_datos_boleto::carga_data()
{
    // Values are streamed in the order of these columns and must have exactly their types: 500
    // instead of 500.0 would be an int in a double column and stop the run.
    QTest::addColumn<bool>("DONATIVOS");
    QTest::addColumn<double>("Coste");
    QTest::addColumn<double>("Donativo");
    QTest::addColumn<double>("Total");
    QTest::addColumn<QStringList>("cajas"); // Coste, Donativo, Total
    QTest::addColumn<bool>("si");
    QTest::addColumn<QStringList>("resultados"); // CosteTotal, boletos, resto
    QTest::addColumn<double>("totalGuardado");

    // A whole remainder is shown with its point, "0." or "100.", while the ticket count has none.
    QTest::newRow("donations on") << true << 500.0 << 100.0 << 1500.0 << QStringList{"500", "100", "1500"}
                                  << true << QStringList{"600", "3", "0."} << 1500.0;
    // With donations off the box shows 0 and the price stays 500, though the record still holds
    // 100; the test checks that this 100 survives.
    QTest::newRow("donations off") << false << 500.0 << 100.0 << 1500.0 << QStringList{"500", "0", "1500"}
                                   << false << QStringList{"500", "3", "0."} << 1500.0;
    QTest::newRow("something left") << true << 500.0 << 100.0 << 1600.0 << QStringList{"500", "100", "1600"}
                                    << true << QStringList{"600", "3", "100."} << 1600.0;
    // 1000 / 300 is cut to 3 tickets, which take 900 and leave 100.
    QTest::newRow("300 into 1000") << false << 300.0 << 0.0 << 1000.0 << QStringList{"300", "0", "1000"}
                                   << false << QStringList{"300", "3", "100."} << 1000.0;
    QTest::newRow("decimal price") << true << 2.5 << 0.5 << 10.0 << QStringList{"2.5", "0.5", "10"} << true
                                   << QStringList{"3", "4", "0."} << 10.0;
    // 4 * 2.35 = 9.4 leaves 0.6. In binary the subtraction gives slightly less than 0.6, and that
    // noise must not reach the label.
    QTest::newRow("remainder with decimals") << true << 2.35 << 0.0 << 10.0 << QStringList{"2.35", "0", "10"}
                                             << true << QStringList{"2.35", "4", "0.6"} << 10.0;
    // Filling the box is not typing in it: the record's total stays as it was.
    QTest::newRow("total with decimals opens as it is")
        << true << 500.0 << 100.0 << 1500.5 << QStringList{"500", "100", "1500.5"} << true
        << QStringList{"600", "3", "0.5"} << 1500.5;
    // A price of 0 never divides: the results keep their design captions.
    QTest::newRow("price 0") << true << 0.0 << 100.0 << 1500.7 << QStringList{"0", "100", "1500.7"} << true
                             << QStringList{"100", "3", "0"} << 1500.7;
}

void tst_datos_boleto::carga()
{
    QFETCH(bool, DONATIVOS);
    QFETCH(double, Coste);
    QFETCH(double, Donativo);
    QFETCH(double, Total);
    QFETCH(QStringList, cajas);
    QFETCH(bool, si);
    QFETCH(QStringList, resultados);
    QFETCH(double, totalGuardado);

    Asistente a;
    // These replace the amounts set by Asistente and must be in place before carga reads them.
    a.datos.DONATIVOS = DONATIVOS;
    a.datos.Coste = Coste;
    a.datos.Donativo = Donativo;
    a.datos.Total = Total;
    a.muestra(1);
    a.carga();
    const korvad::PaginaNumeracion &n = *a.numeracion;
    QCOMPARE(n.Coste->text(), cajas[0]);
    QCOMPARE(n.Donativo->text(), cajas[1]);
    QCOMPARE(n.Total->text(), cajas[2]);
    QCOMPARE(n.Option1[0]->isChecked(), si);
    QCOMPARE(n.Option1[1]->isChecked(), !si);
    QCOMPARE(n.CosteTotal->text(), resultados[0]);
    QCOMPARE(n.boletos->text(), resultados[1]);
    QCOMPARE(n.resto->text(), resultados[2]);
    // Compared with the unrounded value: 1500.5 must not become 1501 merely because the page was
    // opened.
    QCOMPARE(a.datos.Total, totalGuardado);
    // Opening changes nothing else of the record.
    QCOMPARE(a.datos.Coste, Coste);
    QCOMPARE(a.datos.Donativo, Donativo);
}

void tst_datos_boleto::cargaAnunciante()
{
    Asistente a;
    // The record and the page use different names for some fields: tel fills telefono and
    // poblacion fills localidad.
    a.datos.anunciante.Razon = QStringLiteral("Peña La Quiniela");
    a.datos.anunciante.direccion = QStringLiteral("C/ Mayor, 3");
    a.datos.anunciante.cp = QStringLiteral("28013");
    a.datos.anunciante.tel = QStringLiteral("915550000");
    a.datos.anunciante.fax = QStringLiteral("915550001");
    a.datos.anunciante.poblacion = QStringLiteral("Madrid");
    a.datos.anunciante.provincia = QStringLiteral("Madrid");
    a.datos.NumeJor = QStringLiteral("Jornada 12");
    a.muestra(2);
    a.carga(QStringLiteral("Depositario: Peña"), QStringLiteral("Autorizado: Juan"));
    const korvad::PaginaPublicidad &p = *a.publicidad;
    QCOMPARE(p.Razon->text(), a.datos.anunciante.Razon);
    QCOMPARE(p.direccion->text(), a.datos.anunciante.direccion);
    QCOMPARE(p.cp->text(), a.datos.anunciante.cp);
    QCOMPARE(p.telefono->text(), a.datos.anunciante.tel);
    QCOMPARE(p.fax->text(), a.datos.anunciante.fax);
    QCOMPARE(p.localidad->text(), a.datos.anunciante.poblacion);
    QCOMPARE(p.provincia->text(), a.datos.anunciante.provincia);
    QCOMPARE(a.Text1->text(), QStringLiteral("Jornada 12"));
    QCOMPARE(a.numeracion->depositario->toPlainText(), QStringLiteral("Depositario: Peña"));
    QCOMPARE(a.numeracion->Autorizacion->toPlainText(), QStringLiteral("Autorizado: Juan"));
    // "Ninguno" is shown and not handed to the logo agent; nor is a logo that failed.
    QCOMPARE(p.logo->text(), QStringLiteral("Ninguno"));
    QVERIFY(a.agente.isEmpty());
    // A real path this time, but with erroneo set: the box shows it and the agent is still not
    // called.
    a.datos.ficheroIMG = QStringLiteral("C:\\LOGOS\\PEÑA.BMP");
    a.datos.erroneo = true;
    a.carga();
    QVERIFY(a.agente.isEmpty());
    QCOMPARE(p.logo->text(), a.datos.ficheroIMG);
    a.datos.erroneo = false;
    a.carga();
    // Exactly one entry after three loads: only the last had both a real path and erroneo cleared.
    QCOMPARE(a.agente, QStringList{a.datos.ficheroIMG});
}

// The total box keeps what is typed key by key; the main window's total takes it
// rounded at once, and the box shows that on leaving.
void tst_datos_boleto::totalTecleado_data()
{
    QTest::addColumn<double>("datos");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<double>("guardado");
    QTest::addColumn<QString>("alSalir");
    QTest::addColumn<QString>("boletos");

    // Halves round up: 1500.5 is stored as 1501, where rounding to the nearest even number would
    // give 1500.
    QTest::newRow("1500.5") << 1500.0 << "1500.5" << 1501.0 << "1501"
                            << "3";
    // The count uses the rounded total: 1500 / 500 gives 3, while 1499.5 / 500 would be cut to 2.
    QTest::newRow("1499.5") << 1500.0 << "1499.5" << 1500.0 << "1500"
                            << "3";
    QTest::newRow("2000") << 1500.0 << "2000" << 2000.0 << "2000"
                          << "4";
    // The comma is the decimal point, shown as ".": never cut there.
    QTest::newRow("decimal comma") << 1500.0 << "1500,5" << 1501.0 << "1501"
                                   << "3";
    // The digits before the first letter count as the amount. The box keeps "2000x" until the
    // focus leaves.
    QTest::newRow("letter after the digits") << 1500.0 << "2000x" << 2000.0 << "2000"
                                             << "4";
    // No amount can be read from an empty box, so the record and the count stay, and leaving the
    // box shows the stored total again.
    QTest::newRow("emptied") << 1500.0 << "" << 1500.0 << "1500"
                             << "3";
    QTest::newRow("letters only") << 1500.0 << "abc" << 1500.0 << "1500"
                                  << "3";
    // The box refilled on leaving is not typed in: a stored total with decimals stays.
    QTest::newRow("emptied over 1500.5") << 1500.5 << "" << 1500.5 << "1500.5"
                                         << "3";
}

void tst_datos_boleto::totalTecleado()
{
    QFETCH(double, datos);
    QFETCH(QString, tecleado);
    QFETCH(double, guardado);
    QFETCH(QString, alSalir);
    QFETCH(QString, boletos);

    Asistente a;
    a.datos.Total = datos;
    a.muestra(1);
    a.carga();
    korvad::PaginaNumeracion &n = *a.numeracion;
    Asistente::escribe(n.Total, tecleado);
    // Until the box is left its text is exactly what was typed, apart from commas turned into
    // points; rounding reaches only the record.
    QCOMPARE(n.Total->text(), QString(tecleado).replace(QLatin1Char(','), QLatin1Char('.')));
    // A comma is replaced by a single character, so the lengths match and the cursor must sit
    // after the last key typed.
    QCOMPARE(n.Total->cursorPosition(), tecleado.size());
    QCOMPARE(a.datos.Total, guardado);
    QCOMPARE(n.boletos->text(), boletos);
    // Holds for every row, including those where the stored total does not change, such as the
    // emptied box.
    QVERIFY(a.amodifica);
    // Leaving the box triggers the refill from the record; the second comparison of datos.Total
    // shows that the refill does not write back.
    QTest::keyClick(n.Total, Qt::Key_Tab);
    QVERIFY(!n.Total->hasFocus());
    QCOMPARE(n.Total->text(), alSalir);
    QCOMPARE(a.datos.Total, guardado);
}

// A price and a donation typed the Spanish way, key by key: the comma is the decimal
// point, and the results follow the amounts shown.
void tst_datos_boleto::importesConComa()
{
    Asistente a;
    a.muestra(1);
    a.carga();
    korvad::PaginaNumeracion &n = *a.numeracion;
    // Price and donation come first, so the total is typed against the new price: 2.5 + 0.5 = 3 is
    // shown, and 10 / 2.5 = 4 tickets leave nothing.
    Asistente::escribe(n.Coste, QStringLiteral("2,5"));
    Asistente::escribe(n.Donativo, QStringLiteral("0,5"));
    Asistente::escribe(n.Total, QStringLiteral("10"));
    QCOMPARE(n.Coste->text(), QStringLiteral("2.5"));
    QCOMPARE(n.Donativo->text(), QStringLiteral("0.5"));
    QCOMPARE(n.CosteTotal->text(), QStringLiteral("3"));
    QCOMPARE(n.boletos->text(), QStringLiteral("4"));
    QCOMPARE(n.resto->text(), QStringLiteral("0."));
    QCOMPARE(a.datos.Total, 10.0);
}

void tst_datos_boleto::precioCeroNoTocaElTotal()
{
    Asistente a;
    a.muestra(1);
    a.carga();
    korvad::PaginaNumeracion &n = *a.numeracion;
    Asistente::escribe(n.Coste, QStringLiteral("0"));
    // Taken after the price became 0, since only the effect of typing a total is under test. The
    // flag is cleared for the same reason: typing the price has already set it.
    const QStringList antes = {n.CosteTotal->text(), n.boletos->text(), n.resto->text()};
    a.amodifica = false;
    Asistente::escribe(n.Total, QStringLiteral("999.5"));
    QTest::keyClick(n.Total, Qt::Key_Tab);
    // With a price of 0 a typed total is ignored altogether: the record keeps 1500, and leaving
    // the box neither rounds nor replaces the 999.5.
    QCOMPARE(a.datos.Total, 1500.0);
    QCOMPARE(n.Total->text(), QStringLiteral("999.5"));
    QCOMPARE((QStringList{n.CosteTotal->text(), n.boletos->text(), n.resto->text()}), antes);
    QVERIFY(!a.amodifica);
}

void tst_datos_boleto::precioVacioGuardaElTotal()
{
    Asistente a;
    a.muestra(1);
    a.carga();
    korvad::PaginaNumeracion &n = *a.numeracion;
    // An empty price is not treated like a typed 0: the total is still stored, rounded from 2250.4
    // to 2250, and refilled on leaving. Only the count and the remainder stay as they were.
    Asistente::escribe(n.Coste, QString());
    const QStringList antes = {n.boletos->text(), n.resto->text()};
    Asistente::escribe(n.Total, QStringLiteral("2250.4"));
    QCOMPARE(a.datos.Total, 2250.0);
    QCOMPARE((QStringList{n.boletos->text(), n.resto->text()}), antes);
    QTest::keyClick(n.Total, Qt::Key_Tab);
    QCOMPARE(n.Total->text(), QStringLiteral("2250"));
}

void tst_datos_boleto::donativo()
{
    Asistente a;
    a.muestra(1);
    a.carga();
    korvad::PaginaNumeracion &n = *a.numeracion;

    // "0" typed with SI: nothing recomputed, not marked modified.
    Asistente::escribe(n.Donativo, QStringLiteral("0"));
    // Still 500 + 100: neither the emptied box nor the 0 after it changed the result.
    QCOMPARE(n.CosteTotal->text(), QStringLiteral("600"));
    QVERIFY(!a.amodifica);
    Asistente::escribe(n.Donativo, QStringLiteral("250"));
    QCOMPARE(n.CosteTotal->text(), QStringLiteral("750"));
    QVERIFY(a.amodifica);

    QTest::mouseClick(n.Option1[1], Qt::LeftButton);
    // Choosing NO puts 0 in the box and takes the donation out of the price, 750 back to 500.
    QCOMPARE(n.Donativo->text(), QStringLiteral("0"));
    QCOMPARE(n.CosteTotal->text(), QStringLiteral("500"));
    // Back to SI: the main window's donation, not the one typed before.
    a.amodifica = false;
    QTest::mouseClick(n.Option1[0], Qt::LeftButton);
    QCOMPARE(n.Donativo->text(), QStringLiteral("100"));
    QCOMPARE(n.CosteTotal->text(), QStringLiteral("600"));
    QVERIFY(a.amodifica);
    // The 250 typed earlier never reached the record, which is why SI brings back 100.
    QCOMPARE(a.datos.Donativo, 100.0);

    // An emptied donation keeps the price with donation; the count still follows the price.
    Asistente::escribe(n.Donativo, QString());
    Asistente::escribe(n.Coste, QStringLiteral("700"));
    // The sum stays at 600 although the price is now 700, because the donation box is empty. The
    // count does move: 1500 / 700 is cut to 2 tickets, which take 1400 and leave 100.
    QCOMPARE(n.CosteTotal->text(), QStringLiteral("600"));
    QCOMPARE(n.boletos->text(), QStringLiteral("2"));
    QCOMPARE(n.resto->text(), QStringLiteral("100."));
}

void tst_datos_boleto::marcaModificado_data()
{
    // These are object names, which the test looks up with findChild, so a renamed widget makes
    // its row fail at the lookup.
    QTest::addColumn<QString>("caja");
    for (const char *c : {"Razon", "direccion", "localidad", "telefono", "fax", "cp", "provincia",
                          "Autorizacion", "depositario", "Coste"})
        QTest::newRow(c) << c;
}

void tst_datos_boleto::marcaModificado()
{
    QFETCH(QString, caja);
    Asistente a;
    a.muestra(2);
    a.carga();
    QWidget *w = a.ventana.findChild<QWidget *>(caja);
    QVERIFY(w);
    // The box has to be on the visible page before it is clicked. The cast gives both branches a
    // common type, as the two page classes are different pointer types.
    a.paginas->setCurrentWidget(a.numeracion->isAncestorOf(w) ? static_cast<QWidget *>(a.numeracion)
                                                              : a.publicidad);
    QTest::mouseClick(w, Qt::LeftButton);
    QTest::keyClicks(w, QStringLiteral("0"));
    QVERIFY(a.amodifica);
}

void tst_datos_boleto::colorDelFoco_data()
{
    QTest::addColumn<QString>("campo");
    // Object names of the captions that must turn blue. An option colours two: the caption of the
    // choice and its own text.
    QTest::addColumn<QStringList>("rotulos");
    QTest::newRow("Razon") << "Razon" << QStringList{"Label4_15"};
    QTest::newRow("cp") << "cp" << QStringList{"Label18"};
    QTest::newRow("free choice, retitled") << "Autorizacion" << QStringList{"Label21_1"};
    QTest::newRow("depositario") << "depositario" << QStringList{"Label21_2"};
    QTest::newRow("Coste") << "Coste" << QStringList{"Label1_16"};
    QTest::newRow("Total") << "Total" << QStringList{"Label23"};
    QTest::newRow("option NO") << "Option1_1" << QStringList{"Label2_8", "Option1_1"};
}

void tst_datos_boleto::colorDelFoco()
{
    QFETCH(QString, campo);
    QFETCH(QStringList, rotulos);
    Asistente a;
    a.muestra(1);
    a.carga();
    // The caption is changed after loading, so the colouring cannot depend on the wording of the
    // label.
    a.numeracion->Label21[1]->setText(QStringLiteral("Autorizaciones:"));
    QWidget *w = a.ventana.findChild<QWidget *>(campo);
    QVERIFY(w);
    a.paginas->setCurrentWidget(a.numeracion->isAncestorOf(w) ? static_cast<QWidget *>(a.numeracion)
                                                              : a.publicidad);
    // Focus is set directly, without a click, so the option row does not switch the donation
    // choice on the way. A widget on a hidden page would not get the focus, hence the page change
    // above.
    w->setFocus(Qt::TabFocusReason);
    QVERIFY(w->hasFocus());
    for (const QString &r : rotulos)
        QCOMPARE(colorDe(a.ventana.findChild<QWidget *>(r)), kAzul);
    // For depositario and Autorizacion this also requires Tab to move on instead of entering a tab
    // in the text.
    QTest::keyClick(w, Qt::Key_Tab);
    QVERIFY(!w->hasFocus());
    for (const QString &r : rotulos)
        QCOMPARE(colorDe(a.ventana.findChild<QWidget *>(r)),
                 QApplication::palette().color(QPalette::WindowText));
}

void tst_datos_boleto::panelesDeAyuda()
{
    Asistente a;
    a.muestra(2);
    korvad::PanelesAyuda &ay = a.panel->ayuda;
    korvad::PaginaPublicidad &p = *a.publicidad;
    // No carga here: the help buttons have to work before any data is loaded.
    QVERIFY(!p.Picture1_2->isVisible());
    QTest::mouseClick(p.Command1_2, Qt::LeftButton);
    QVERIFY(p.Picture1_2->isVisible());
    // In front of everything on its page: the topmost child at its centre is the panel's.
    const QPoint centro = p.Picture1_2->geometry().center();
    // childAt returns the innermost widget, so a text lying on the panel is as good an answer as
    // the panel itself. The centre is in the coordinates of the panel's parent, which has to be
    // the page for this lookup to hold.
    QWidget *arriba = p.childAt(centro);
    QVERIFY(arriba == p.Picture1_2 || p.Picture1_2->isAncestorOf(arriba));
    QTest::mouseClick(p.Picture1_2->Command2, Qt::LeftButton);
    QVERIFY(!p.Picture1_2->isVisible());
    QTest::mouseClick(p.Command1_2, Qt::LeftButton);
    QVERIFY(p.Picture1_2->isVisible());

    // On the bets page two panels overlap; a click on a text brings its panel forward.
    a.paginas->setCurrentWidget(a.apuestas);
    QTest::mouseClick(door(ay).Command1[1], Qt::LeftButton);
    QTest::mouseClick(door(ay).Command1[3], Qt::LeftButton);
    // raise() moves a widget to the end of its parent's list of children, so of two panels the one
    // with the higher index is in front.
    const auto delante = [&](int n) {
        const QList<QObject *> hijos = a.apuestas->children();
        const int i1 = int(hijos.indexOf(ay.Picture1[1]));
        const int i3 = int(hijos.indexOf(ay.Picture1[3]));
        return n == 1 ? i1 > i3 : i3 > i1;
    };
    // The panel opened last comes out on top.
    QVERIFY(delante(3));
    // QTest delivers the click straight to the given widget, so this text can be clicked even
    // though panel 3 covers it.
    QTest::mouseClick(door(ay).Label6.at(3), Qt::LeftButton); // Label6(3) lies on Picture1(1)
    QVERIFY(delante(1));
    QTest::mouseClick(door(ay).Label6.at(5), Qt::LeftButton);
    QVERIFY(delante(3));
    ay.Label6_Click(4); // no such text: nothing
    QVERIFY(delante(3));
    // x = 290 lies to the right of both texts, which end at 265, so this is a click on the panel's
    // own surface.
    QTest::mouseClick(ay.Picture1[1], Qt::LeftButton, {}, {290, 140});
    QVERIFY(delante(1));
    // Panels stay open while the window is hidden and shown again.
    a.ventana.hide();
    // isVisible is true only when the ancestors are visible too, so the window and the bets page
    // must be back before the panels are checked. Panel 0 was never opened and stays hidden.
    a.muestra(0);
    QVERIFY(ay.Picture1[1]->isVisible() && ay.Picture1[3]->isVisible());
    QVERIFY(!ay.Picture1[0]->isVisible());
}

// The wizard window goes with its pages and the panel in whatever order its children
// fall: nothing of the panel runs on a page being destroyed.
void tst_datos_boleto::ventanaDestruida()
{
    // The record and the flag live on the stack, outside the window, so they can still be read
    // after it is gone.
    DatosParticipacion datos = korvad::datosIniciales();
    bool amodifica = false;
    auto *ventana = new QWidget;
    auto *numeracion = new korvad::PaginaNumeracion(ventana);
    auto *publicidad = new korvad::PaginaPublicidad(ventana);
    publicidad->move(0, 340);
    // Here the window owns the controller as well, as its last child, so it is deleted after the
    // pages it works on.
    auto *panel = new korvad::DatosBoleto(*numeracion, *publicidad, datos, amodifica, ventana);
    panel->CargaDatosBoleto(QStringLiteral("Depositario"), QString());
    ventana->show();
    QVERIFY(QTest::qWaitForWindowExposed(ventana));
    // The total box is left focused with typed text, the state in which losing the focus would
    // normally refill it.
    numeracion->Total->setFocus();
    QTest::keyClicks(numeracion->Total, QStringLiteral("7"));
    // Known values set just before the deletion: a handler running during it and storing a total
    // or setting the flag would show up in the checks below.
    datos.Total = 0;
    amodifica = false;
    delete ventana; // pages first, then the panel
    QCOMPARE(datos.Total, 0.0);
    QVERIFY(!amodifica);
}

// KORVAD_SHOTS=<folder> keeps a picture of each page.
void tst_datos_boleto::capturas()
{
    const QString carpeta = qEnvironmentVariable("KORVAD_SHOTS");
    // Without the variable the test counts as skipped, not failed. The folder must already exist,
    // because saving does not create it and a failed save fails the test.
    if (carpeta.isEmpty())
        QSKIP("KORVAD_SHOTS not set");
    Asistente a;
    a.datos.anunciante.Razon = QStringLiteral("Peña La Quiniela");
    a.datos.anunciante.direccion = QStringLiteral("C/ Mayor, 3");
    a.muestra(1);
    a.carga();
    QVERIFY(a.ventana.grab().save(carpeta + "/numeracion.png"));
    // A widget has the focus only in the active window, so the window is activated first;
    // otherwise the second picture might not show the blue caption.
    a.ventana.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&a.ventana));
    a.numeracion->Coste->setFocus();
    QVERIFY(a.ventana.grab().save(carpeta + "/numeracion_foco.png"));
    a.muestra(2);
    QVERIFY(a.ventana.grab().save(carpeta + "/publicidad.png"));
    QTest::mouseClick(a.publicidad->Command1_2, Qt::LeftButton);
    QVERIFY(a.ventana.grab().save(carpeta + "/publicidad_ayuda.png"));
    a.muestra(0);
    QTest::mouseClick(door(a.panel->ayuda).Command1[0], Qt::LeftButton);
    QVERIFY(a.ventana.grab().save(carpeta + "/apuestas_ayuda.png"));
}

// Supplies main with a QApplication, which the widgets need. The .moc include has to follow the
// class, since Q_OBJECT is used in a source file and its generated code refers to the full
// definition.
QTEST_MAIN(tst_datos_boleto)
#include "tst_datos_boleto.moc"
