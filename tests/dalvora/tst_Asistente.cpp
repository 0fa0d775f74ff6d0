/*
 * Drives the wizard through its own widgets and compares three holders of the same data: the
 * wizard's fields, the design record in the main window's `datos` and the text boxes of the slip.
 * Each test starts its own program on a temporary workstation. A test that needs other data
 * changes the record or the slip before it first asks for the wizard, which takes its fields from
 * them. The total and the donation choice reach the record as they are entered, while other fields
 * wait for "Aceptar". Dialogs are scripted, so an answer has to be queued before the action that
 * opens its dialog, and the questions asked are counted afterwards.
 */
#include "asistente_test_door.h"
#include "dalvora/startup.h"
#include "dalvora/window/frmMain.h"
#include "dalvora/wizard/Asistente.h"
#include "frmMain_test_door.h"
#include "participation/window/Dialog.h"
#include "participation/window/dialog_test_door.h"
#include "participation/window/resumen.h"
#include "participation/window/resumen_test_door.h"
#include "platform/text_file.h"
#include "startup_fixture.h"
#include "support/test_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFocusEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace dalvora;
using namespace participation;

namespace {

// Indexed by the month's own number, so entry 0 is empty and 6 gives "Junio"; the array needs all
// 13 entries because the constructor below copies that many.
const char *const kMeses[] = {"",      "Enero",  "Febrero",    "Marzo",   "Abril",     "Mayo",     "Junio",
                              "Julio", "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre"};

// The program as the start-up leaves it before the wizard: the main window on screen
// with the default slip, the surcharge on, nothing changed.
struct Programa : StartupFixture {
    Programa()
    {
        // The wizard turns the month number into its name for the record and the slip's text, so
        // the names have to be in place before any test accepts it.
        for (int i = 0; i < 13; ++i)
            app.module1().MesesLetras[std::size_t(i)] = QString::fromUtf8(kMeses[i]);
        // The tests of the open commands compare the folder their dialogs start in with these same
        // values, and check that the main window's dialog is back on CarpetaArchivos afterwards.
        app.module1().CarpetaArchivos = app.programFolder() + "\\Archivos\\";
        app.module1().CarpetaModelos = app.programFolder() + "\\Modelos\\";
        app.module1().CarpetaImagenes = app.programFolder() + "\\Imágenes\\";
        // A known starting point: with the surcharge on, the donation field shows the record's
        // figure, and with nothing changed the open commands go straight to the file dialog
        // without a save question.
        main().datos.DONATIVOS = true;
        main().datos.modifica = false;
        main().show();
        // qFail records the failure but does not leave the constructor; the test goes on with a
        // window that is not exposed and is reported as failed in any case.
        if (!QTest::qWaitForWindowExposed(&main()))
            QTest::qFail("the main window is not on screen", __FILE__, __LINE__);
    }
    // Only fetches the form, without showing it, so it can be used freely before the wizard exists
    // to prepare the record.
    frmMain &main() { return app.frmMainForm(); }
    // The wizard, put on screen over the main window the first time it is asked for.
    Asistente &wizard()
    {
        // The form is asked of the application at every call, so after unloadAsistente() the
        // reference given back is to the current wizard and one kept from before must not be used.
        Asistente &w = app.asistenteForm();
        // The flag is never reset: a wizard fetched here after unloadAsistente() is given back
        // without being shown or waited for. A test that needs a later one on screen has to show
        // it itself.
        if (!wizardShown_) {
            wizardShown_ = true;
            w.show();
            // QVERIFY cannot be used here, since it returns nothing and this method must return a
            // reference; qFail marks the test and the form is still handed over.
            if (!QTest::qWaitForWindowExposed(&w))
                QTest::qFail("the wizard is not on screen", __FILE__, __LINE__);
        }
        return w;
    }
    // Triggers the toolbar's action directly, without a mouse click, so it does not depend on
    // where the button lies. When the action opens dialogs, it comes back only once the scripted
    // answers have been used.
    void pulsa(const QString &key) { wizard().botonToolbar1(key)->trigger(); }
    // The slip's text comes back with "\r\n" between lines, unlike the wizard's multi-line fields,
    // which give "\n".
    QString caja(int i) { return main().RichTextBox2[std::size_t(i)]->Text(); }
    // Reads the lines of the summary window's list, where the program notes its failures, in the
    // order they are listed.
    QStringList log()
    {
        QStringList lines;
        for (int i = 0; i < door(app.resumen()).List1->count(); ++i)
            lines << door(app.resumen()).List1->item(i)->text();
        return lines;
    }

private:
    bool wizardShown_ = false;
};

// Sends the event straight to the widget and returns once it is handled. The real focus does not
// move, so the code that runs on leaving a field can be tried without another field reacting to
// being entered.
void sale(QWidget *w)
{
    QFocusEvent e(QEvent::FocusOut);
    QCoreApplication::sendEvent(w, &e);
}

// Types `text` key by key; a letter outside ASCII comes as the text of its key.
void teclea(QWidget *w, const QString &text)
{
    // The text must hold no line breaks, which are pressed as Return by the caller. In
    // "Autorización" only the "ó" takes the second branch, because the char form of keyClick is
    // meant for ASCII.
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(w, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The field passes through an empty text and then through each beginning of `text`, and handlers
// of its changes see all of them. In the total's field the clearing brings the record's total back
// selected, so the first key typed replaces it.
void escribe(QLineEdit *e, const QString &text)
{
    e->clear();
    teclea(e, text);
}

// Puts `text` over what the field holds at once, as pasting it does.
void pega(QLineEdit *e, const QString &text)
{
    // The field goes from the old text to the new one in a single change, with no half-typed value
    // in between. It overwrites the clipboard.
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
}

// Types `text` over what the box holds, a line at a time.
void escribe(QPlainTextEdit *e, const QString &text)
{
    // Selecting and deleting by key empties the box as a person would, and the Return pressed
    // between lines gives one "\n" each in toPlainText(), none before the first line.
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    const QStringList lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(e, Qt::Key_Return);
        teclea(e, lines[i]);
    }
}

// Clicks the box or option when it is not as wanted, on its mark.
void marca(QAbstractButton *b, bool on)
{
    // A check box or option may answer only to clicks on its mark and caption, so the middle of a
    // wide one could miss. A click cannot turn an option off, so options are chosen by asking for
    // the wanted one with true.
    if (b->isChecked() != on)
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

} // namespace

// QtTest runs each private slot as a test, once for each row of the slot of the same name ending
// in _data where there is one. The tests share no program, so their order does not matter.
class tst_Asistente : public QObject {
    Q_OBJECT
private slots:
    // The fields come from two places: most from the record, and the depositary's text from box 12
    // of the slip. All is set before wizard() is first called, as the form would not show what is
    // set later.
    void loadsFieldsFromRecord()
    {
        Programa p;
        frmMain &m = p.main();
        m.datos.BaseNum = 250;
        m.datos.anunciante.Razon = "Bar Pepe";
        m.datos.anunciante.direccion = "C/ Mayor, 3";
        m.datos.anunciante.cp = "28013";
        m.datos.anunciante.tel = "910000000";
        m.datos.anunciante.fax = "910000001";
        m.datos.anunciante.poblacion = "Madrid";
        m.datos.anunciante.provincia = "Madrid (prov.)";
        m.datos.Dia = "7";
        m.datos.Mes = "3";
        m.datos.Agno = "2009";
        m.datos.modifica = true;
        // Box 12 takes "\r\n" and the wizard's field is expected to give the same two lines with
        // "\n".
        PONTEXTO("Depositario:\r\nJuan", *m.RichTextBox2[12]);
        Asistente &w = p.wizard();
        QCOMPARE(w.windowTitle(), QString("Asistente para crear participaciones"));
        QCOMPARE(door(w).Bas->text(), QString("250"));
        QCOMPARE(door(w).Razon->text(), QString("Bar Pepe"));
        QCOMPARE(door(w).direccion->text(), QString("C/ Mayor, 3"));
        QCOMPARE(door(w).cp->text(), QString("28013"));
        QCOMPARE(door(w).telefono->text(), QString("910000000"));
        QCOMPARE(door(w).fax->text(), QString("910000001"));
        QCOMPARE(door(w).localidad->text(), QString("Madrid"));
        QCOMPARE(door(w).provincia->text(), QString("Madrid (prov.)"));
        // This number and the authorisation below are not set by the test: they are what the
        // wizard shows for the default slip.
        QCOMPARE(door(w).Numero->toPlainText(), QString("40532"));
        QCOMPARE(door(w).Autorizacion->toPlainText(), QString("Autorización:"));
        QCOMPARE(door(w).depositario->toPlainText(), QString("Depositario:\nJuan"));
        QCOMPARE(door(w).Dia->text(), QString("7"));
        QCOMPARE(door(w).Mes->text(), QString("3"));
        QCOMPARE(w.Agno->text(), QString("2009"));
        QCOMPARE(door(w).logo->text(), QString("Ninguno"));
        QVERIFY(w.amodifica); // as the main window's changed flag
        QVERIFY(door(w).Toolbar2->isEnabled());
        // The wizard opens at its lower height, with the help panel closed.
        QCOMPARE(door(w).Height(), AsistenteTestDoor::AlturaSinAyuda);
        QVERIFY(!w.ContextAyuda->isVisible());
    }

    // The load is divided by the price without the donation, whole participations only, and the
    // rest is what is left of the load. The donation counts only in the full price, and only with
    // the surcharge on.
    void summaryOfTheLoad_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("coste");
        QTest::addColumn<double>("donativo");
        QTest::addColumn<bool>("recargo");
        QTest::addColumn<QString>("donativoCampo");
        QTest::addColumn<QString>("costeTotal");
        QTest::addColumn<QString>("boletos");
        QTest::addColumn<QString>("resto");
        // 6000 / 5.4 gives 1111 whole participations worth 5999.4, which leaves 0.6; the full
        // price is 5.4 + 0.6 = 6.
        QTest::newRow("with donation") << 6000.0 << 5.4 << 0.6 << true << "0.6"
                                       << "6"
                                       << "1111"
                                       << "0.6";
        // The record still holds a donation of 0.6, but with the surcharge off the field shows 0
        // and the full price stays at 5.4. Count and rest are those of the row above.
        QTest::newRow("without donation") << 6000.0 << 5.4 << 0.6 << false << "0"
                                          << "5.4"
                                          << "1111"
                                          << "0.6";
        // 6000 / 6 is 1000 with nothing over, and the rest is shown as a plain "0".
        QTest::newRow("exact") << 6000.0 << 6.0 << 1.0 << true << "1"
                               << "7"
                               << "1000"
                               << "0";
        // A load of 10 does not pay for one participation of 20, so the count is 0 and the whole
        // load is the rest.
        QTest::newRow("less than one") << 10.0 << 20.0 << 0.0 << true << "0"
                                       << "20"
                                       << "0"
                                       << "10";
        // With no price there is nothing to divide by. The count expected is 1111, the same as the
        // default price of 5.4 gives, and the rest is 0.
        QTest::newRow("price 0") << 6000.0 << 0.0 << 0.6 << true << "0.6"
                                 << "0.6"
                                 << "1111"
                                 << "0";
    }
    void summaryOfTheLoad()
    {
        QFETCH(double, total);
        QFETCH(double, coste);
        QFETCH(double, donativo);
        QFETCH(bool, recargo);
        Programa p;
        frmMain &m = p.main();
        m.datos.Total = total;
        m.datos.Coste = coste;
        m.datos.Donativo = donativo;
        m.datos.DONATIVOS = recargo;
        Asistente &w = p.wizard();
        // Option 0 stands for the surcharge on and option 1 for off; the pair has to follow the
        // record's flag as loaded.
        QCOMPARE(w.Option1[0]->isChecked(), recargo);
        QCOMPARE(w.Option1[1]->isChecked(), !recargo);
        QTEST(door(w).Donativo->text(), "donativoCampo");
        QTEST(door(w).CosteTotal->text(), "costeTotal");
        QTEST(door(w).boletos->text(), "boletos");
        QTEST(door(w).resto->text(), "resto");
    }

    void priceZeroShowsNoLogo()
    {
        Programa p;
        // Both values are needed: the record does name a logo, and it is the price of 0 that makes
        // the wizard show "Ninguno" in its place.
        p.main().datos.Coste = 0;
        p.main().datos.FicheroIMG1 = "C:\\LOGOS\\BAR.BMP";
        QCOMPARE(door(p.wizard()).logo->text(), QString("Ninguno"));
    }

    void typingRecomputesTheSummary()
    {
        Programa p;
        Asistente &w = p.wizard();
        // Cleared by hand so that the flag found set further down can only come from the typing.
        w.amodifica = false;
        escribe(door(w).Coste, "6");
        escribe(door(w).Donativo, "1");
        QCOMPARE(door(w).CosteTotal->text(), QString("7"));
        QCOMPARE(door(w).boletos->text(), QString("1000"));
        QCOMPARE(door(w).resto->text(), QString("0"));
        QVERIFY(w.amodifica);
        // Back to the first figures, to see that the summary follows in both directions: 6000 /
        // 5.4 gives 1111 and a rest of 0.6 again.
        escribe(door(w).Coste, "5.4");
        escribe(door(w).Donativo, "0.6");
        QCOMPARE(door(w).CosteTotal->text(), QString("6"));
        QCOMPARE(door(w).boletos->text(), QString("1111"));
        QCOMPARE(door(w).resto->text(), QString("0.6"));
        // Letters in the price leave the summary alone.
        escribe(door(w).Coste, "abc");
        QCOMPARE(door(w).boletos->text(), QString("1111"));
    }

    void totalKeepsWhatIsTypedAndRoundsWhenLeft()
    {
        Programa p;
        Asistente &w = p.wizard();
        // The field keeps the decimals while the record already holds the rounded total: 600.5
        // goes up to 601, where rounding to the even number would give 600. The summary counts 601
        // / 5.4, that is 111, and the field shows 601 only on being left.
        escribe(door(w).Total, "600.5");
        QCOMPARE(door(w).Total->text(), QString("600.5"));
        QCOMPARE(p.main().datos.Total, 601.0);
        QCOMPARE(door(w).boletos->text(), QString("111"));
        sale(door(w).Total);
        QCOMPARE(door(w).Total->text(), QString("601"));
        // An emptied field shows the total again at once; the record keeps it.
        door(w).Total->clear();
        QCOMPARE(door(w).Total->text(), QString("601"));
        QCOMPARE(p.main().datos.Total, 601.0);
        sale(door(w).Total);
        QCOMPARE(door(w).Total->text(), QString("601"));
        // "Cancelar" keeps the new total in the record.
        escribe(door(w).Total, "3000");
        p.pulsa("Cancelar");
        QVERIFY(w.isHidden());
        QCOMPARE(p.main().datos.Total, 3000.0);
    }

    // Keys typed into "Importe total jugado:" over its 6000: a text that is no number
    // gives way at once to the total the record keeps, which stays; a field left with
    // no figure shows it selected, so what is typed next takes its place.
    void totalNeverStaysEmpty_data()
    {
        QTest::addColumn<QStringList>("teclas"); // "Ctrl+A", "Delete", "Backspace", "End" or a text
        QTest::addColumn<QString>("queda");      // the field after them
        QTest::addColumn<QString>("boletos");    // the summary's participations after them
        QTest::addColumn<QString>("luego");      // typed next
        QTest::addColumn<QString>("final");
        // Each Backspace leaves a shorter number that the record takes: 600, 60, 6. The last one
        // empties the field, so the 6 comes back selected. 6 / 5.4 is one participation, and the
        // 45 typed next replaces the 6.
        const QStringList borraCuatro{"End", "Backspace", "Backspace", "Backspace", "Backspace"};
        QTest::newRow("selected and deleted") << QStringList{"Ctrl+A", "Delete"} << "6000"
                                              << "1111"
                                              << "3000"
                                              << "3000";
        QTest::newRow("deleted key by key") << borraCuatro << "6"
                                            << "1"
                                            << "45"
                                            << "45";
        QTest::newRow("a letter over it all") << QStringList{"Ctrl+A", "x"} << "6000"
                                              << "1111"
                                              << "3000"
                                              << "3000";
        // "6000x" is refused and 6000 returns, but as the field had figures it is not selected:
        // the 5 typed next goes to the end and makes 60005.
        QTest::newRow("a letter at its end") << QStringList{"End", "x"} << "6000"
                                             << "1111"
                                             << "5"
                                             << "60005";
        QTest::newRow("a blank over it all") << QStringList{"Ctrl+A", " "} << "6000"
                                             << "1111"
                                             << "3000"
                                             << "3000";
    }
    void totalNeverStaysEmpty()
    {
        QFETCH(QStringList, teclas);
        QFETCH(QString, queda);
        QFETCH(QString, boletos);
        QFETCH(QString, luego);
        QFETCH(QString, final);
        Programa p;
        Asistente &w = p.wizard();
        QLineEdit *total = door(w).Total;
        QCOMPARE(total->text(), QString("6000"));
        // The click gives the field the focus, and the key rows then set the cursor or the
        // selection themselves with "End" or "Ctrl+A".
        QTest::mouseClick(total, Qt::LeftButton);
        for (const QString &t : teclas) {
            // The four names stand for keys; anything else is typed as text, the single blank
            // included.
            if (t == "Ctrl+A")
                QTest::keyClick(total, Qt::Key_A, Qt::ControlModifier);
            else if (t == "Delete")
                QTest::keyClick(total, Qt::Key_Delete);
            else if (t == "Backspace")
                QTest::keyClick(total, Qt::Key_Backspace);
            else if (t == "End")
                QTest::keyClick(total, Qt::Key_End);
            else
                teclea(total, t);
        }
        QCOMPARE(total->text(), queda);
        QCOMPARE(door(w).boletos->text(), boletos);
        // Record and field must agree after the keys, after the text typed next, and the field
        // must not change when it is left.
        QCOMPARE(p.main().datos.Total, queda.toDouble());
        teclea(total, luego);
        QCOMPARE(total->text(), final);
        QCOMPARE(p.main().datos.Total, final.toDouble());
        sale(total);
        QCOMPARE(total->text(), final);
    }

    void surchargeChoice()
    {
        Programa p;
        Asistente &w = p.wizard();
        // The 2 stays in the field and does not reach the record, which is why turning the
        // surcharge off and on again brings back 0.6 and a full price of 5.4 + 0.6 = 6.
        escribe(door(w).Donativo, "2");
        marca(w.Option1[1], true);
        QVERIFY(!p.main().datos.DONATIVOS);
        QCOMPARE(door(w).Donativo->text(), QString("0"));
        QCOMPARE(door(w).CosteTotal->text(), QString("5.4"));
        marca(w.Option1[0], true);
        QVERIFY(p.main().datos.DONATIVOS);
        QCOMPARE(door(w).Donativo->text(), QString("0.6")); // the record's, not the typed one
        QCOMPARE(door(w).CosteTotal->text(), QString("6"));
    }

    // 2024 is a leap year and 2023 is not. 2100 divides by 100 but not by 400, so February has 28
    // days, while 2000 divides by 400 and keeps the 29.
    void februaryFollowsTheGregorianRule_data()
    {
        QTest::addColumn<QString>("agno");
        QTest::addColumn<QString>("dia");
        QTest::newRow("2024") << "2024"
                              << "29";
        QTest::newRow("2023") << "2023"
                              << "28";
        QTest::newRow("2100") << "2100"
                              << "28";
        QTest::newRow("2000") << "2000"
                              << "29";
    }
    void februaryFollowsTheGregorianRule()
    {
        QFETCH(QString, agno);
        Programa p;
        Asistente &w = p.wizard();
        // A leap year and the month go in before the day, so that the 29 is already valid when
        // typed.
        escribe(w.Agno, "2024");
        escribe(door(w).Mes, "2");
        escribe(door(w).Dia, "29");
        sale(door(w).Mes);
        QCOMPARE(door(w).Dia->text(), QString("29"));
        // Pasted and not typed: the day is corrected as soon as the year changes, and on the way
        // to 2000 a text such as "200", no leap year, could already bring the 29 down to 28.
        pega(w.Agno, agno);
        QTEST(door(w).Dia->text(), "dia");
        // A day beyond the month, on leaving, goes back to the record's day.
        escribe(door(w).Dia, "30");
        sale(door(w).Dia);
        QCOMPARE(door(w).Dia->text(), p.main().datos.Dia);
    }

    // Fills the wizard, accepts it and follows each value to the record and to the slip's boxes.
    void acceptWritesRecordAndBoxes()
    {
        Programa p;
        frmMain &m = p.main();
        Asistente &w = p.wizard();
        escribe(door(w).Numero, "12345");
        escribe(door(w).Bas, "100");
        escribe(door(w).Coste, "3");
        escribe(door(w).Donativo, "1");
        escribe(door(w).Total, "3000");
        escribe(door(w).Dia, "5");
        escribe(door(w).Mes, "6");
        escribe(w.Agno, "2010");
        escribe(door(w).depositario, "Depositario:\nJuan");
        escribe(door(w).Autorizacion, "Autorización: 12");
        escribe(door(w).Razon, "Bar Pepe");
        escribe(door(w).localidad, "Madrid");
        // Unticked, so that the advertiser's data are written to box 6; with the mark on, that box
        // is left as it is.
        marca(w.Check1, false);
        p.pulsa("Aceptar");

        QVERIFY(w.isHidden());
        QVERIFY(!m.datos.IMPRIMIENDO);
        QCOMPARE(m.datos.BaseNum, 100);
        QCOMPARE(m.datos.Coste, 3.0);
        QCOMPARE(m.datos.Donativo, 1.0);
        QCOMPARE(m.datos.Total, 3000.0);
        QCOMPARE(m.datos.Dia, QString("5"));
        QCOMPARE(m.datos.Mes, QString("6"));
        // The 6 typed as the month selects entry 6 of the names set up by Programa.
        QCOMPARE(m.datos.Mesletras, QString("Junio"));
        QCOMPARE(m.datos.Agno, QString("2010"));
        QCOMPARE(m.datos.anunciante.Razon, QString("Bar Pepe"));
        QCOMPARE(m.datos.anunciante.poblacion, QString("Madrid"));
        QVERIFY(m.datos.modifica);
        QCOMPARE(p.caja(0), QString("12345"));
        // One field fills two boxes: the number goes to boxes 0 and 4, and the full price, 3 + 1 =
        // 4, to boxes 3 and 7.
        QCOMPARE(p.caja(4), QString("12345"));
        QVERIFY2(p.caja(1).contains("cantidad de 3 euros"), qPrintable(p.caja(1)));
        QVERIFY2(p.caja(1).contains("Junio"), qPrintable(p.caja(1)));
        QCOMPARE(p.caja(2), QString("Donativo 1 €"));
        QCOMPARE(p.caja(3), QString("Son 4 €"));
        QCOMPARE(p.caja(7), QString("Son 4 €"));
        QCOMPARE(p.caja(8), QString("Nº xxxxx"));
        // The day is filled up to two figures and the month is not: 5 and 6 give "05-6".
        QCOMPARE(p.caja(11), QString("05-6-2010"));
        QCOMPARE(p.caja(12), QString("Depositario:\r\nJuan"));
        QCOMPARE(p.caja(13), QString("Autorización: 12"));
        // The name takes the first line and the town the second; the advertiser's fields left
        // empty add nothing between them.
        QCOMPARE(p.caja(6), QString("Bar Pepe\r\nMadrid"));
        QCOMPARE(door(m).Label2->text(), QString("Archivo: [Nuevo.LOT]"));
        QCOMPARE(m.datos.FicheroIMG1, QString("Ninguno"));
        // Not a check: when the variable names a folder, a picture of the slip is left there to be
        // looked at.
        if (const QString grabs = qEnvironmentVariable("ASISTENTE_GRABS"); !grabs.isEmpty())
            m.grab().save(grabs + "/slip_after_accept.png");
    }

    // The donation chosen at each opening of the wizard, the last one left with
    // `boton`: the slip shows box 2 as the wizard left it, the saved design records what
    // the slip shows, and another window opening it shows the same.
    void donationChoiceIsSavedAndReopened_data()
    {
        // The list gives one opening of the wizard for each entry. `mostrada` is what the slip,
        // the saved file and a reopened design show, and `registro` what the record holds; they
        // differ only when the last opening is cancelled.
        QTest::addColumn<QList<int>>("opciones"); // Option1 index chosen at each opening
        QTest::addColumn<QString>("boton");       // how the last opening is left
        QTest::addColumn<bool>("mostrada");
        QTest::addColumn<bool>("registro");
        QTest::newRow("No accepted") << QList<int>{1} << "Aceptar" << false << false;
        QTest::newRow("Si accepted after No") << QList<int>{1, 0} << "Aceptar" << true << true;
        // The record takes the choice at once and keeps it; the slip does not.
        QTest::newRow("No cancelled") << QList<int>{1} << "Cancelar" << true << false;
    }
    void donationChoiceIsSavedAndReopened()
    {
        QFETCH(QList<int>, opciones);
        QFETCH(QString, boton);
        QFETCH(bool, mostrada);
        QFETCH(bool, registro);
        Programa p;
        frmMain &m = p.main();
        for (int i = 0; i < opciones.size(); ++i) {
            // Each opening needs a new form that reads the record as the last one left it. It is
            // shown here because p.wizard() shows only the first it hands out.
            p.app.unloadAsistente();
            Asistente &w = p.app.asistenteForm();
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            marca(w.Option1[opciones[i]], true);
            // Every opening but the last is accepted; only the last is left with the button under
            // test.
            w.botonToolbar1(i + 1 < opciones.size() ? QStringLiteral("Aceptar") : boton)->trigger();
            QVERIFY(w.isHidden());
        }
        // isHidden() tells whether the box itself was hidden, whatever the state of the windows
        // around it.
        QCOMPARE(m.RichTextBox2[2]->isHidden(), !mostrada);
        QCOMPARE(m.datos.DONATIVOS, registro);

        const QString path = p.programFile("Archivos/donativo.LOT");
        p.dialogs.answer(platform::FileChoice{path, 1});
        QAction *guardar = m.findChild<QAction *>(QStringLiteral("mnuArchivo"));
        QVERIFY(guardar);
        guardar->trigger();
        // The second line of the saved file holds the choice, and it follows the slip and not the
        // record: in "No cancelled" the record says false while the file says "True".
        QCOMPARE(platform::readAllLines(path).value(1), mostrada ? QString("True") : QString("False"));
        if (const QString grabs = qEnvironmentVariable("ASISTENTE_GRABS"); !grabs.isEmpty())
            m.grab().save(grabs + "/slip_donation_" + QString(QTest::currentDataTag()).replace(' ', '_') +
                          ".png");

        // A second program on a workstation of its own, so that the file is the only thing the two
        // have in common.
        Programa q;
        frmMain &o = q.main();
        q.dialogs.answer(platform::FileChoice{path, 1});
        // The Ctrl+O shortcut works only in the active window, and the first program's window is
        // still open.
        QVERIFY(testsupport::activate(&o));
        QTest::keyClick(&o, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(o.datos.ficheroLOT, path);
        QCOMPARE(o.RichTextBox2[2]->isHidden(), !mostrada);
        // The record of the reopened design takes the file's value, so it matches what the slip
        // shows even in the cancelled row, where the first program's record did not.
        QCOMPARE(o.datos.DONATIVOS, mostrada);
    }

    void applyingTwiceGivesTheSameSlip()
    {
        Programa p;
        frmMain &m = p.main();
        // The same entries for both passes, so that any difference afterwards comes from applying
        // them twice, such as a text added to the one already there.
        const auto rellena = [&](Asistente &w) {
            escribe(door(w).Numero, "777");
            escribe(door(w).Coste, "2.5");
            escribe(door(w).Donativo, "0.5");
            escribe(door(w).Total, "5000");
            escribe(door(w).Mes, "4");
            escribe(door(w).Razon, "Estanco");
        };
        rellena(p.wizard());
        p.pulsa("Aceptar");
        p.app.unloadAsistente();
        QList<QByteArray> primera;
        // The RTF is kept and not the plain text, so that a change of font or alignment in any box
        // is found too.
        for (SlipBox *b : m.RichTextBox2)
            primera << b->TextRTF();
        const auto linea =
            std::make_tuple(door(m).Line1.X1, door(m).Line1.Y1, door(m).Line1.X2, door(m).Line1.Y2);

        // This is a new wizard, loaded from the record and slip the first pass wrote, so its
        // fields already hold these values before they are typed again.
        rellena(p.wizard());
        p.pulsa("Aceptar");
        p.app.unloadAsistente();
        for (int i = 0; i < participation::kSlipBoxes; ++i)
            QCOMPARE(m.RichTextBox2[std::size_t(i)]->TextRTF(), primera[i]);
        QCOMPARE(std::make_tuple(door(m).Line1.X1, door(m).Line1.Y1, door(m).Line1.X2, door(m).Line1.Y2),
                 linea);
        QCOMPARE(m.datos.Coste, 2.5);
        QCOMPARE(m.datos.Mesletras, QString("Abril"));
    }

    // Box 6 is rewritten only with Check1 unticked. With no data it gets the word "Publicidad",
    // and with only a name it gets the name and its line break.
    void advertiserBox_data()
    {
        QTest::addColumn<bool>("check1");
        QTest::addColumn<QString>("razon");
        QTest::addColumn<QString>("caja6");
        QTest::newRow("no advertiser data") << false << ""
                                            << "Publicidad";
        QTest::newRow("name only") << false << "Bar Pepe"
                                   << "Bar Pepe\r\n";
        // This row's `caja6` is not compared: the box must keep the "Otra cosa" it had.
        QTest::newRow("box left alone") << true << "Bar Pepe"
                                        << "Publicidad";
    }
    void advertiserBox()
    {
        QFETCH(bool, check1);
        QFETCH(QString, razon);
        Programa p;
        // A text that none of the outcomes gives, so that a box left alone can be told from one
        // rewritten with "Publicidad".
        PONTEXTO("Otra cosa", *p.main().RichTextBox2[6]);
        Asistente &w = p.wizard();
        // All the fields are emptied first, as whatever one of them held would add to the box and
        // hide the case under test.
        for (QLineEdit *e : {door(w).Razon, door(w).direccion, door(w).localidad, door(w).cp,
                             door(w).provincia, door(w).telefono, door(w).fax})
            e->clear();
        escribe(door(w).Razon, razon);
        marca(w.Check1, check1);
        p.pulsa("Aceptar");
        if (check1)
            QCOMPARE(p.caja(6), QString("Otra cosa"));
        else
            QTEST(p.caja(6), "caja6");
        QCOMPARE(p.main().datos.anunciante.Razon, razon); // the record takes them either way
    }

    void cancelledOpenChangesNothing_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("filter");
        QTest::newRow("model") << "Modelo"
                               << "Modelo Básico |*.MBS";
        QTest::newRow("design file") << "Archivo"
                                     << "Archivo de lotería |*.LOT";
    }
    // Takes "Modelo" and "Archivo" up to the file dialog and cancels there; the wizard's fields,
    // the marks of change and the main window's caption must stay as set below.
    void cancelledOpenChangesNothing()
    {
        QFETCH(QString, key);
        Programa p;
        frmMain &m = p.main();
        // Marks the design as changed, so that the save question comes before the file dialog.
        m.datos.modifica = true;
        door(m).Label2->setText("Archivo: [BAR.LOT]");
        Asistente &w = p.wizard();
        escribe(w.Agno, "2011");
        marca(w.Check1, true);
        QVERIFY(w.amodifica);
        // The main window's open command asks about the unsaved design first: "No".
        p.dialogs.answer([](QDialog &d) {
            auto *question = qobject_cast<participation::Dialog *>(&d);
            QVERIFY(question);
            door(*question).Command1->click();
        });
        // An empty choice stands for the file dialog left with "Cancelar". The answers are used in
        // the order they were queued, so this one must follow the answer to the save question.
        p.dialogs.answer(platform::FileChoice{});
        p.pulsa(key);
        QCOMPARE(p.dialogs.questions.size(), 2);
        QCOMPARE(p.dialogs.questions[1].title, QString("Abrir"));
        QTEST(p.dialogs.questions[1].filter, "filter");
        // "Modelo" asks with its own filter, but the main window's dialog has to be left set for
        // design files, or its next open command would offer models.
        QCOMPARE(m.datos.filtro, QString("Archivo de lotería |*.LOT"));
        QCOMPARE(door(m).dlgCommonDialog.InitDir, p.app.module1().CarpetaArchivos);
        QCOMPARE(door(m).Label2->text(), QString("Archivo: [BAR.LOT]"));
        QCOMPARE(w.Agno->text(), QString("2011"));
        QVERIFY(w.Check1->isChecked());
        QVERIFY(w.amodifica);
        // Accepting afterwards keeps the design marked as changed.
        p.pulsa("Aceptar");
        QVERIFY(m.datos.modifica);
    }

    // A file name left in the main window's dialog by an earlier open must not pass
    // for one opened now when the save question is left with "Cancelar".
    void unansweredSaveQuestionOpensNothing()
    {
        Programa p;
        frmMain &m = p.main();
        m.datos.modifica = true;
        // The leftover name is a real danger only if the command looks at FileName without knowing
        // that no dialog was shown, which is the case tried here.
        door(m).dlgCommonDialog.FileName = p.programFile("Archivos/ANTERIOR.LOT");
        door(m).Label2->setText("Archivo: [BAR.LOT]");
        Asistente &w = p.wizard();
        marca(w.Check1, false);
        escribe(door(w).Razon, "Otro anunciante");
        p.dialogs.answer([](QDialog &d) {
            auto *question = qobject_cast<participation::Dialog *>(&d);
            QVERIFY(question);
            door(*question).CancelButton->click();
        });
        p.pulsa("Archivo");
        // One question only: the cancelled save question ends the command before the file dialog
        // is reached.
        QCOMPARE(p.dialogs.questions.size(), 1);
        QVERIFY(!w.Check1->isChecked());
        QCOMPARE(door(w).Razon->text(), QString("Otro anunciante"));
        QCOMPARE(door(m).Label2->text(), QString("Archivo: [BAR.LOT]"));
        QVERIFY(w.amodifica);
    }

    // The opposite of the cancelled case: once a model is opened, Check1 and the year are set
    // anew. Both are first given values that the opening must replace.
    void openedModelUpdatesTheWizard()
    {
        Programa p;
        frmMain &m = p.main();
        Asistente &w = p.wizard();
        marca(w.Check1, true);
        escribe(w.Agno, "1999");
        const QString modelo = p.programFile("Modelos/BASICO.MBS");
        // One answer is enough, since the design has no changes and no save question comes first.
        p.dialogs.answer(platform::FileChoice{modelo, 1});
        p.pulsa("Modelo");
        QCOMPARE(p.dialogs.questions[0].initialFolder, p.app.module1().CarpetaModelos);
        QVERIFY(door(m).Label2->text().startsWith("Modelo: ["));
        QVERIFY(!w.Check1->isChecked());
        QCOMPARE(w.Agno->text(), currentYearText());
        QVERIFY(!w.amodifica);
        QCOMPARE(m.datos.filtro, QString("Archivo de lotería |*.LOT"));
        QCOMPARE(door(m).dlgCommonDialog.InitDir, p.app.module1().CarpetaArchivos);
        // The name is emptied after use, so that a later open command left halfway finds no old
        // file there.
        QVERIFY(door(m).dlgCommonDialog.FileName.isEmpty());
    }

    void logoThatFailsToLoadLeavesTheSlipAlone()
    {
        Programa p;
        frmMain &m = p.main();
        // The key identifies the picture's data, so an equal key afterwards shows that the slip's
        // picture was not replaced, not even by an empty one.
        const qint64 antes = door(m).Image1[0]->picture().cacheKey();
        Asistente &w = p.wizard();
        escribe(door(w).logo, p.dir.filePath("no-such-logo.bmp"));
        p.pulsa("Aceptar");
        QCOMPARE(m.datos.FicheroIMG1, QString("Ninguno"));
        QCOMPARE(door(m).Image1[0]->picture().cacheKey(), antes);
        // The failure is told only in the log: the wizard closes, the record keeps "Ninguno" and
        // the last line ends with when it happened.
        QVERIFY(p.log().last().endsWith("..¿Cuando? A la salida del asistente."));
    }

    void chosenLogoIsPreviewedAndApplied()
    {
        Programa p;
        frmMain &m = p.main();
        QImage img(120, 60, QImage::Format_RGB32);
        img.fill(Qt::red);
        // A folder other than the program's own for pictures, so that the change of the remembered
        // folder can be seen.
        QDir(p.dir.path()).mkpath("Logos");
        const QString file = p.dir.filePath("Logos/bar.png");
        QVERIFY(img.save(file, "PNG"));
        Asistente &w = p.wizard();
        w.amodifica = false;
        p.dialogs.answer(platform::FileChoice{file, 1});
        w.CambiarLogo->click();
        QCOMPARE(p.dialogs.questions[0].filter, AsistenteTestDoor::filtroImagenes());
        // Enhanced metafiles are listed under both their names.
        QVERIFY(p.dialogs.questions[0].filter.startsWith(
            QStringLiteral("Archivos de imágenes |*.BMP;*.JPG;*.GIF;*.WMF;*.EFM;*.EMF;*.ICO;*.CUR|")));
        QVERIFY(p.dialogs.questions[0].filter.contains(
            QStringLiteral("Meta-Archivo mejorado (*.EFM)|*.EFM;*.EMF|")));
        // The path keeps its real case; the folder is remembered the old way, in capitals.
        QCOMPARE(door(w).logo->text(), file);
        QCOMPARE(p.app.module1().CarpetaImagenes, p.dir.filePath("Logos").toUpper());
        QVERIFY(w.amodifica);
        // 120 x 60 pixels is 3.17 x 1.59 cm: 3 cm wide in the preview, centred in its frame.
        QVERIFY(std::abs(door(w).Image1->Width() - 3.0f) < 0.001f);
        // Compares the middle of the picture with the middle of the frame Shape2, within a
        // thousandth of a centimetre because the places are floats.
        QVERIFY(std::abs(door(w).Image1->Left() + door(w).Image1->Width() / 2 -
                         (door(w).Shape2.Left + door(w).Shape2.Width / 2)) < 0.001f);
        QVERIFY(!door(w).Image1->isHidden());

        p.pulsa("Aceptar");
        QCOMPARE(m.datos.FicheroIMG1, file);
        QVERIFY(!door(m).Image1[0]->picture().isNull());
        // On the slip the logo has to fit the record's Ancho and Alto, whatever size it had in the
        // preview.
        QVERIFY(door(m).Image1[0]->Width() <= float(m.datos.Ancho) + 0.001f);
        QVERIFY(door(m).Image1[0]->Height() <= float(m.datos.Alto) + 0.001f);

        // "Borrar LOGOTIPO": no logo, the changed flag as it was.
        p.app.unloadAsistente();
        Asistente &w3 = p.wizard();
        // The design was marked as changed by the accepted wizard and a new one loads that mark,
        // so it is cleared to see that removing the logo does not set it.
        w3.amodifica = false;
        door(w3).sinimagen->click();
        QCOMPARE(door(w3).logo->text(), QString("Ninguno"));
        QVERIFY(!w3.amodifica);
        // Without a logo the preview goes back to its resting place instead of staying where the
        // last picture was centred.
        QCOMPARE(door(w3).Image1->Left(), 13.758f);
        QCOMPARE(door(w3).Image1->Top(), 4.868f);
    }

    void cancelledLogoChoiceChangesNothing()
    {
        Programa p;
        Asistente &w = p.wizard();
        w.amodifica = false;
        const QString carpeta = p.app.module1().CarpetaImagenes;
        w.CambiarLogo->click(); // no answer: Cancel
        QCOMPARE(door(w).logo->text(), QString("Ninguno"));
        QCOMPARE(p.app.module1().CarpetaImagenes, carpeta);
        QVERIFY(!w.amodifica);
    }

    // In a Qt dialog, Enter in a line edit can press the default button. Here it must neither open
    // a file dialog nor close the wizard, whichever of these fields has it.
    void enterInAFieldPressesNoButton()
    {
        Programa p;
        Asistente &w = p.wizard();
        w.show();
        for (QLineEdit *e : {door(w).Razon, door(w).Coste, door(w).logo})
            QTest::keyClick(e, Qt::Key_Return);
        QVERIFY(p.dialogs.questions.isEmpty());
        QVERIFY(w.isVisible());
    }

    void helpPanelAndPlacement()
    {
        Programa p;
        Asistente &w = p.wizard();
        // In twips, 15 to a pixel: the fixture's screen is 1024 pixels high, 15360 twips, and the
        // wizard's lower edge rests 500 above that, at 14860. A difference under one pixel is
        // allowed.
        const int fondo = 1024 * 15 - 500;
        QVERIFY(std::abs(door(w).Top() + door(w).Height() - fondo) < 15);
        // Centred on the 1280 pixels of the screen's width; dividing and multiplying by 15 brings
        // the place to a whole pixel.
        QCOMPARE(door(w).Left(), (1280 * 15 - door(w).Width()) / 2 / 15 * 15);
        p.pulsa("Ayuda");
        QCOMPARE(door(w).Height(), AsistenteTestDoor::AlturaConAyuda);
        QVERIFY(!w.ContextAyuda->isHidden());
        // The panel makes the window taller while its lower edge stays, so the top has to move up
        // by the same amount, and down again when the panel is closed.
        QVERIFY(std::abs(door(w).Top() + door(w).Height() - fondo) < 15);
        door(w).ayuda[1]->click();
        QCOMPARE(door(w).Height(), AsistenteTestDoor::AlturaSinAyuda);
        QVERIFY(w.ContextAyuda->isHidden());
        QVERIFY(std::abs(door(w).Top() + door(w).Height() - fondo) < 15);
        // The narration is not shipped: its key points are off, the rest works.
        QVERIFY(!w.puntosClave->isEnabled());
        QVERIFY(!w.Timer2->isActive());
    }

    void helpButtonOpensTheHelp()
    {
        Programa p;
        Asistente &w = p.wizard();
        door(w).ayude->click();
        QVERIFY(p.main().datos.CDOK);
        // The test suits a program folder with or without the help page: with it one file is
        // handed to the system, without it one message is shown.
        const bool shipped = QFileInfo(p.app.programFolder() + "/ayuda/ayuda.htm").isFile();
        if (shipped) {
            QCOMPARE(p.processes.openedFiles.size(), 1);
        } else {
            QCOMPARE(p.dialogs.questions.size(), 1);
            QCOMPARE(p.dialogs.questions[0].text, QString("No se encuentra el archivo de ayuda."));
        }
    }

    // The pages are not hidden but moved: the chosen one lies at 0.318 and the other at -50, out
    // of view to the left. Code that asks whether a page is hidden learns nothing about the tab.
    void tabsShowTheirPages()
    {
        Programa p;
        Asistente &w = p.wizard();
        QCOMPARE(w.TabStrip1->currentIndex(), 0);
        QCOMPARE(w.TabStrip1->tabText(0), QString("Datos económicos"));
        QCOMPARE(w.TabStrip1->tabText(1), QString("Datos publicitarios"));
        w.TabStrip1->setCurrentIndex(1);
        QCOMPARE(w.vt1[1]->Left(), 0.318f);
        QCOMPARE(w.vt1[0]->Left(), -50.0f);
        w.TabStrip1->setCurrentIndex(0);
        QCOMPARE(w.vt1[0]->Left(), 0.318f);
        QCOMPARE(w.vt1[1]->Left(), -50.0f);
    }

    // The keys are the words pulsa() is given in the other tests, so changing one breaks them too.
    // The captions keep the blanks around their words, which are part of the comparison.
    void toolbarCaptions()
    {
        Programa p;
        Asistente &w = p.wizard();
        QStringList captions, keys;
        for (QAction *a : door(w).Toolbar1->actions()) {
            captions << a->text();
            keys << a->data().toString();
        }
        QCOMPARE(keys, (QStringList{"Ayuda", "Archivo", "Modelo", "Cancelar", "Aceptar"}));
        QCOMPARE(captions, (QStringList{"        Ayuda        ", "   Abrir archivo  ", "    Abrir modelo  ",
                                        "     Cancelar     ", "     Aceptar      "}));
    }

    // Every control lies inside its page, frame or panel, and the pages inside the window.
    void everyControlFits()
    {
        Programa p;
        Asistente &w = p.wizard();
        door(w).ayuda_Click(0);
        const QString grabs = qEnvironmentVariable("ASISTENTE_GRABS");
        QList<QWidget *> parents{&w, w.vt1[0], w.vt1[1], w.ContextAyuda};
        // A geometry is relative to the widget's own parent, so only direct children are compared
        // with each container, and the contents of group boxes are checked one level further down.
        for (QWidget *parent : parents)
            for (QWidget *c : parent->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
                // The two pages are left out because the one not chosen lies outside the window on
                // purpose; the chosen one is checked on its own below.
                if (c->isHidden() || c->isWindow() || c == w.vt1[0] || c == w.vt1[1])
                    continue;
                QVERIFY2(parent->rect().contains(c->geometry()), qPrintable(c->objectName()));
                if (auto *g = qobject_cast<QGroupBox *>(c))
                    for (QWidget *cc : g->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                        QVERIFY2(g->rect().contains(cc->geometry()), qPrintable(cc->objectName()));
            }
        QVERIFY(w.rect().contains(w.vt1[0]->geometry()));
        if (!grabs.isEmpty()) {
            w.TabStrip1->setCurrentIndex(0);
            w.grab().save(grabs + "/asistente_1.png");
            w.TabStrip1->setCurrentIndex(1);
            w.grab().save(grabs + "/asistente_2.png");
        }
    }

    // The wizard is modal here, so the mark has to be read by an action run while it is open. If
    // the action never ran, `ticked` would stay false and the test would fail.
    void shownFromTheMenuWithCheck1Ticked()
    {
        Programa p;
        bool ticked = false;
        p.dialogs.answer(platform::ScriptedDialogs::ModalAction(
            [&](QDialog &d) { ticked = static_cast<Asistente &>(d).Check1->isChecked(); }));
        MuestraAsistente(p.app, true);
        QVERIFY(ticked);
        // The form does not outlive the call, so nothing may be read from the wizard after it
        // returns.
        QVERIFY(!p.app.isAsistenteLoaded());
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(tst_Asistente)
#include "tst_Asistente.moc"
