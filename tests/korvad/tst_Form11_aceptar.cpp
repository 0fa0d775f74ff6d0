// The lottery wizard's "&Aceptar" and its file buttons as the user meets them: the
// wizard shown over Korvad's main window, typed into and clicked; what the slip, the
// record, the run log and the questions asked show afterwards. Also the basic model
// its opening loads from "PathFiles.dat".
#include "form11_test_door.h"
#include "frmMain_test_door.h"
#include "korvad/datos_participacion.h"
#include "korvad/files/imagenes_sistema.h"
#include "korvad/lottery_wizard/Form11.h"
#include "korvad/lottery_wizard/rejillas.h"
#include "korvad/pool_wizard/logo_asistente.h"
#include "korvad/window/Imprimir.h"
#include "korvad/window/frmMain.h"
#include "korvad_fixture.h"
#include "main_window_roads.h"
#include "participation/window/helper_windows.h"
#include "participation/window/imprimir_test_door.h"
#include "participation/window/resumen.h"
#include "participation/window/slip_objects.h"
#include "participation/wizard/edicion_boleto.h"
#include "platform/number_format.h"
#include "platform/print_setup.h"
#include "platform/printer.h"
#include "platform/printer_backends.h"
#include "platform/text_file.h"
#include "platform/units.h"
#include "support/pdf_support.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using korvad::Form11;
using Kind = platform::ScriptedDialogs::Kind;

namespace {

// The tail of every run-log line that belongs to the acceptance step. lineasSalida() filters by
// it, so errors logged on other occasions are not counted.
const QString kSalida = QStringLiteral("..¿Cuando? A la salida del asistente.");

// Korvad's main window shown, and the wizard loaded over it (its opening reads the
// basic model the shipped index names).
struct Escena {
    // main points to a form owned by this fixture's app, so it is valid only as long as the Escena
    // that holds both.
    KorvadFixture f;
    korvad::frmMain *main = nullptr;

    Escena()
    {
        main = &f.app.frmMainForm();
        main->show();
        // QVERIFY returns from the function it stands in. Inside the lambda a failure is recorded
        // but only the lambda is left, and the rest of the constructor still runs.
        [&] { QVERIFY(QTest::qWaitForWindowExposed(main)); }();
        f.app.helpers().resumen();
        f.app.loadGamePictures();
    }
    // The live record, not a copy: tests read results through it and also set values in it before
    // accepting. A value they want to compare later has to be copied out first.
    korvad::DatosParticipacion &d() { return main->datos; }
    QString caja(int i) const { return main->RichTextBox2[std::size_t(i)]->Text(); }
    // Shows the wizard if it is hidden and hands back the app's form either way. Accepting hides
    // it, so a test that accepts twice calls this again in between; references taken earlier stay
    // good because the same form is reopened.
    Form11 &asistente()
    {
        Form11 &w = f.app.form11Form();
        if (!w.isVisible()) {
            w.show();
            // The lambda is needed here: QVERIFY expands to a return without a value, which a
            // function returning a reference cannot contain.
            [&] { QVERIFY(QTest::qWaitForWindowExposed(&w)); }();
        }
        return w;
    }
    // Picks the lines of the run log that end in kSalida, in log order. An empty result means that
    // the acceptance logged no error.
    QStringList lineasSalida()
    {
        QStringList r;
        for (const QString &l : f.app.helpers().resumen().lines())
            if (l.endsWith(kSalida))
                r << l;
        return r;
    }
};

// Replaces a field's text by keystrokes, not by setText, so whatever the wizard does on each
// change happens as it would for a user: select all, delete, then one key at a time. The field
// therefore passes through an empty state and through each partial text, such as "4" and "45" on
// the way to "450".
void retype(QLineEdit *e, const QString &text)
{
    e->setFocus();
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
}

void clickOption(QRadioButton *b)
{
    // The click goes 7 pixels from the left edge at half height, on the round mark itself. The
    // default, the centre of the widget, can fall to the right of a short caption, where a radio
    // button does not respond.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(7, b->height() / 2));
}

void clickBox(QCheckBox *c)
{
    // As in clickOption, the point lies on the tick mark, because the centre of a wide check box
    // may be outside the part that reacts.
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(7, c->height() / 2));
}

// A click in the middle of number n's box on the number grid, and of star box r.
void marcaNumero(Form11 &w, int n)
{
    // The grid is six columns of ten rows inside a margin on every side, so both margins come off
    // before dividing. Numbers run down the columns: the tens give the column and the units the
    // row.
    const float ancho = (door(w).GridLp->anchoInterior() - 2 * korvad::rejilla::MargenIzquierdo) / 6;
    const float alto = (door(w).GridLp->altoInterior() - 2 * korvad::rejilla::MargenSuperior) / 10;
    // n / 10 is an integer division and must stay one; the 0.5 then moves to the middle of the
    // box. Number 47 gives column 4 and row 7, so the point is 4.5 widths across and 7.5 heights
    // down.
    const double x = korvad::rejilla::MargenIzquierdo + (n / 10 + 0.5) * ancho;
    const double y = korvad::rejilla::MargenSuperior + (n % 10 + 0.5) * alto;
    // The grid's measures are in twips and the mouse position in pixels, at 15 twips to the pixel.
    QTest::mouseClick(door(w).GridLp, Qt::LeftButton, {}, QPoint(int(x / 15), int(y / 15)));
}

void marcaEstrella(Form11 &w, int r)
{
    // The stars are a single column of ten rows, so only r from 0 to 9 lands inside it. Star 8 is
    // clicked 8.5 row heights below the top margin.
    const float alto = (door(w).EstrellaClave->altoInterior() - 2 * korvad::rejilla::MargenSuperior) / 10;
    const double y = korvad::rejilla::MargenSuperior + (r + 0.5) * alto;
    // Dividing the width by 30 does two things at once: by 2 for the middle of the column and by
    // 15 for pixels.
    QTest::mouseClick(door(w).EstrellaClave, Qt::LeftButton, {},
                      QPoint(int(door(w).EstrellaClave->anchoInterior() / 30), int(y / 15)));
}

void acepta(Form11 &w)
{
    QTest::mouseClick(door(w).Aceptar, Qt::LeftButton);
}

QImage imagenDe(const platform::Picture &p)
{
    // Pictures are compared as QImage because its equality goes by size and pixel content, so two
    // separately loaded copies of one picture count as equal.
    return p.toImage();
}

// A picture file of w x h pixels at `ruta`.
void guardaImagen(const QString &ruta, int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(200, 30, 30));
    // The format is named, so the extension of `ruta` does not decide it. A failure here leaves
    // only this helper: the test is marked as failed but goes on with its next line.
    QVERIFY(img.save(ruta, "BMP"));
}

void escribe(const QString &ruta, const QByteArray &bytes)
{
    // The old content is dropped by Truncate, and the file is flushed and closed when f goes out
    // of scope, so a reader that runs after this call sees exactly `bytes`.
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray lee(const QString &ruta)
{
    QFile f(ruta);
    // A file that cannot be opened reads the same as an empty one, so a comparison of two results
    // does not by itself prove that the file exists.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Returns copies of the questions of one kind in the order they were asked. It is a snapshot:
// questions asked later are not in it, so a test that wants a before and an after calls it twice.
QList<platform::ScriptedDialogs::Question> deTipo(const platform::ScriptedDialogs &d, Kind k)
{
    QList<platform::ScriptedDialogs::Question> r;
    for (const auto &q : d.questions)
        if (q.kind == k)
            r << q;
    return r;
}

} // namespace

// QTest runs each private slot as a test, once for every row of its "_data" companion where it has
// one. The functions build their own fixture inside the body, so each row starts from a newly
// opened main window.
class tst_Form11_aceptar : public QObject {
    Q_OBJECT
private slots:
    // ---- The donation and the line above the price with donation ----

    // The donation chosen in the wizard at each "&Aceptar": the saved composition's
    // donation line says what the slip shows, and another window opening it shows the
    // same.
    void donationChoiceIsSavedAndReopened_data()
    {
        // Index 0 is "Si" and index 1 is "No". A list with two entries means two acceptances, with
        // the wizard reopened between them.
        QTest::addColumn<QList<int>>("opciones"); // Option1 index chosen at each acceptance
        QTest::addColumn<bool>("mostrada");
        QTest::newRow("No") << QList<int>{1} << false;
        QTest::newRow("Si after No") << QList<int>{1, 0} << true;
    }
    void donationChoiceIsSavedAndReopened()
    {
        QFETCH(QList<int>, opciones);
        QFETCH(bool, mostrada);
        Escena e;
        // Each pass has to call asistente() again, since the acceptance before it hid the wizard.
        for (int opcion : opciones) {
            Form11 &w = e.asistente();
            clickOption(door(w).Option1[std::size_t(opcion)]);
            acepta(w);
            QVERIFY(!w.isVisible());
        }
        // isHidden() tells whether the box itself was hidden. isVisible() would also depend on the
        // window around it.
        QCOMPARE(e.main->RichTextBox2[2]->isHidden(), !mostrada);
        QCOMPARE(e.d().DONATIVOS, mostrada);
        const QString path = e.f.programFile(QStringLiteral("archivos/donativo.MPL"));
        guardaEn(e.f.dialogs, *e.main, path);
        // The donation flag is the twelfth line of the saved file, written as the word True or
        // False. value() gives an empty string for a file that is too short, so the comparison
        // fails instead of reading past the end.
        QCOMPARE(platform::readAllLines(path).value(11), mostrada ? QString("True") : QString("False"));

        // A second fixture with its own main window: what it shows about the donation after
        // opening has to come from the file and not from state left by the acceptances above. The
        // first one stays alive, as the file lies in its program folder.
        Escena otra;
        abreComposicion(otra.f.dialogs, *otra.main, path);
        QCOMPARE(otra.d().ficheroLOT, path);
        QCOMPARE(otra.main->RichTextBox2[2]->isHidden(), !mostrada);
        QCOMPARE(otra.d().DONATIVOS, mostrada);
    }

    void donationHidesBoxTwoAndTheLine()
    {
        Escena e;
        // The basic model's line stays where it is while the donation is shown.
        Form11 &w = e.asistente();
        // Read after the wizard is loaded, because its opening puts the basic model on the slip.
        // Taken earlier, it would be the line of whatever the main window showed before.
        const korvad::LineaCm antes = e.main->Line1Cm();
        clickOption(door(w).Option1[0]);
        acepta(w);
        QVERIFY(!w.isVisible());
        QCOMPARE(e.main->Line1Cm().X1, antes.X1);
        QCOMPARE(e.main->Line1Cm().X2, antes.X2);
        QVERIFY(e.d().DONATIVOS);

        // "No": box 2 goes and the line collapses to its first end.
        clickOption(door(e.asistente()).Option1[1]);
        // w is still the right form here: asistente() on the line above only showed it again.
        acepta(w);
        QVERIFY(e.main->RichTextBox2[2]->isHidden());
        QVERIFY(!e.d().DONATIVOS);
        // A line whose two ends coincide has no length, and this is how the line is removed. Its
        // first end keeps the old X1.
        korvad::LineaCm l = e.main->Line1Cm();
        QCOMPARE(l.X2, l.X1);
        QCOMPARE(l.Y2, l.Y1);
        QCOMPARE(l.X1, antes.X1);

        // "Si" again: box 2 is back and the line is drawn 0.2 cm beyond box 3 on each
        // side and 0.3 cm above it.
        clickOption(door(e.asistente()).Option1[0]);
        acepta(w);
        QVERIFY(!e.main->RichTextBox2[2]->isHidden());
        QVERIFY(e.d().DONATIVOS);
        // The frame of box 3 is read after the acceptance, since the expected line is worked out
        // from where the box stands now.
        const korvad::MarcoCm c3 = e.main->marcoCaja(3);
        l = e.main->Line1Cm();
        // Both sides are narrowed to float because QCOMPARE on floats allows for rounding; 0.2 and
        // 0.3 have no exact binary form, so a strict comparison could fail on the last digit.
        QCOMPARE(float(l.X1), float(c3.Left - 0.2));
        QCOMPARE(float(l.X2), float(c3.Left + c3.Width + 0.2));
        QCOMPARE(float(l.Y1), float(c3.Top - 0.3));
        QCOMPARE(float(l.Y2), float(c3.Top - 0.3));
    }

    // A price and a donation typed the Spanish way are recorded as shown, with the
    // comma as the decimal point; the results follow them.
    void amountsTypedWithACommaAreRecorded()
    {
        Escena e;
        Form11 &w = e.asistente();
        clickOption(door(w).Option1[0]);
        retype(door(w).Coste, QStringLiteral("2,5"));
        retype(door(w).Donativo, QStringLiteral("0,5"));
        retype(door(w).Total, QStringLiteral("10"));
        // Checked before accepting: the comma is already a point in the field and the results have
        // followed. The price with donation is 2.5 + 0.5 = 3, while the number of tickets divides
        // the total by the bare price, 10 / 2.5 = 4.
        QCOMPARE(door(w).Coste->text(), QStringLiteral("2.5"));
        QCOMPARE(door(w).Donativo->text(), QStringLiteral("0.5"));
        QCOMPARE(door(w).CosteTotal->text(), QStringLiteral("3"));
        QCOMPARE(door(w).boletos->text(), QStringLiteral("4"));
        acepta(w);
        // The record is read only after "&Aceptar", the step under test, and holds numbers where
        // the fields hold text.
        QCOMPARE(e.d().Coste, 2.5);
        QCOMPARE(e.d().Donativo, 0.5);
        QCOMPARE(e.d().Total, 10.0);
    }

    // The advertiser box is written line by line through selections; after "Aceptar"
    // it shows no stretch selected, the caret where the user left it.
    void advertiserBoxLeftUnselected()
    {
        Escena e;
        Form11 &w = e.asistente();
        auto *caja6 = e.main->RichTextBox2[6];
        // The caret is put at a known place other than the start, so the last check can tell a
        // restored caret from one that was merely reset to 0.
        caja6->setSelStart(3);
        retype(door(w).Razon, QStringLiteral("Bar Pepe"));
        retype(door(w).telefono, QStringLiteral("91 234 56 78"));
        retype(door(w).provincia, QStringLiteral("Madrid"));
        acepta(w);
        QVERIFY(e.caja(6).startsWith(QStringLiteral("Bar Pepe")));
        // The selection is checked twice, once through the box's own SelLength and once through
        // Qt's text cursor, so the two accounts must agree.
        QCOMPARE(caja6->SelLength(), 0);
        QVERIFY(!caja6->textCursor().hasSelection());
        QCOMPARE(caja6->SelStart(), 3);
    }

    // ---- The logo ----

    void chosenLogoFitsItsFrame()
    {
        Escena e;
        // A picture three times as wide as high, into a square frame half its width.
        const QString ruta = e.f.dir.filePath(QStringLiteral("logo.bmp"));
        guardaImagen(ruta, 240, 80);
        // The picture's width in centimetres: 240 pixels at 15 twips are 3600 twips, which is 2.5
        // inches or about 6.35 cm.
        const double W = 240 * 15 / platform::units::TwipsPerCm;
        Form11 &w = e.asistente();
        // The frame is set after asistente() because the opening loads a model into this same
        // record and could replace the values.
        e.d().ancho = W / 2;
        e.d().alto = W / 2;
        e.d().LEF = 4.25;
        // Answers are queued before the click that raises the question. The file dialog runs
        // inside the click and takes its answer from the queue.
        e.f.dialogs.answer(platform::FileChoice{ruta, 1});
        QTest::mouseClick(door(w).CambiarLogo, Qt::LeftButton);
        QVERIFY(door(w).logoAsistente().LogoCambiado);
        // The path is taken from the wizard's own field and not from `ruta`; it is this text that
        // the record must hold after the acceptance.
        const QString elegido = door(w).logo->text();
        acepta(w);
        participation::ImageBox &img = *door(*e.main).Image1;
        QCOMPARE(e.d().ficheroIMG, elegido);
        QVERIFY(img.isVisible());
        QVERIFY(img.Stretch());
        // The picture is 3 to 1 and the frame square, so the width is the limit: it fills W / 2,
        // about 3.18 cm, and the height follows as a third of that, W / 6, about 1.06 cm. Filling
        // the frame's height instead would distort the logo.
        QCOMPARE(img.Width(), float(W / 2));
        QCOMPARE(img.Height(), float(W / 6));
        QCOMPARE(img.Left(), 4.25f);
        // Only the box is scaled. The picture inside keeps its 240 by 80 pixels and is stretched
        // when drawn.
        QCOMPARE(imagenDe(img.picture()).size(), QSize(240, 80));
        QVERIFY(e.lineasSalida().isEmpty());
    }

    // A logo whose file is damaged after it was chosen: the slip keeps its logo and
    // the record the path of that logo; one line is logged, the agent shown once, and
    // the steps after it still run.
    void unreadableLogoKeepsTheOldOne()
    {
        Escena e;
        const QString ruta = e.f.dir.filePath(QStringLiteral("logo.bmp"));
        guardaImagen(ruta, 120, 60);
        Form11 &w = e.asistente();
        // The path, the picture and the width are all copied out before anything is chosen, so
        // that the checks after the failed load have the old state to compare with.
        const QString fichero = e.d().ficheroIMG;
        const QImage antes = imagenDe(door(*e.main).Image1->picture());
        const float anchoAntes = door(*e.main).Image1->Width();
        e.f.dialogs.answer(platform::FileChoice{ruta, 1});
        QTest::mouseClick(door(w).CambiarLogo, Qt::LeftButton);
        // The file is spoiled only after the wizard has taken it, so choosing the logo succeeds
        // and the failure comes when the acceptance loads it. The write goes to the path in the
        // wizard's field, the one that will be read.
        escribe(door(w).logo->text(), "no es una imagen");
        retype(door(w).Autorizacion, QStringLiteral("Libre 7"));
        // Counted just before the acceptance, so that the later comparison shows a dialog raised
        // by it and not one left from the opening.
        const int modales = deTipo(e.f.dialogs, Kind::Modal).size();
        acepta(w);
        QCOMPARE(e.d().ficheroIMG, fichero);
        QCOMPARE(imagenDe(door(*e.main).Image1->picture()), antes);
        QCOMPARE(door(*e.main).Image1->Width(), anchoAntes);
        QVERIFY(door(*e.main).Image1->isVisible());
        const QStringList lineas = e.lineasSalida();
        QCOMPARE(lineas.size(), 1);
        QVERIFY2(lineas[0].startsWith(QStringLiteral("Error: [ 481]")), qPrintable(lineas[0]));
        QVERIFY(deTipo(e.f.dialogs, Kind::Modal).size() > modales);
        // Boxes 13 and 8 show that the failure did not end the acceptance: the authorisation typed
        // above and the participation number are still written.
        QCOMPARE(e.caja(13), QStringLiteral("Libre 7"));
        QVERIFY(e.main->RichTextBox2[8]->Text().startsWith(QStringLiteral("Nº x")));
        QVERIFY(!w.isVisible());
    }

    // ---- Prices and the participation number ----

    void pricesReplacedWhereTheyStand_data()
    {
        QTest::addColumn<QString>("caja1");
        QTest::addColumn<double>("costeViejo");
        QTest::addColumn<QString>("coste");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("queda");
        // The marker has one x more than the whole part of total / price has digits. 9000 / 450 =
        // 20 gives three, 1500 / 450 = 3.33 gives two and 9000 / 30 = 300 gives four.
        QTest::addColumn<QString>("marcador");
        QTest::newRow("500 euros") << "Cuesta 500 euros." << 500.0 << "450"
                                   << "9000"
                                   << "Cuesta 450 euros."
                                   << "Nº xxx";
        // The old price is a number in the record and has to be found again as text in box 1. This
        // row and the next cover both ways of writing one half, with and without the leading zero.
        QTest::newRow("old 0.5") << "Cuesta 0.5 euros." << 0.5 << "450"
                                 << "1500"
                                 << "Cuesta 450 euros."
                                 << "Nº xx";
        QTest::newRow("old 0.5 as the Windows program left it") << "Cuesta .5 euros." << 0.5 << "450"
                                                                << "1500"
                                                                << "Cuesta 450 euros."
                                                                << "Nº xx";
        // The minus sign belongs to the price and is replaced with it; "Cuesta -450 euros." would
        // mean that only the digits had been matched.
        QTest::newRow("old -5") << "Cuesta -5 euros." << -5.0 << "450"
                                << "1500"
                                << "Cuesta 450 euros."
                                << "Nº xx";
        // 1500 / 0.5 = 3000 has four digits, hence five x. The new price is written with its
        // leading zero.
        QTest::newRow("new price below 1") << "Cuesta 5 euros." << 5.0 << "0.5"
                                           << "1500"
                                           << "Cuesta 0.5 euros."
                                           << "Nº xxxxx";
        // 500 occurs inside 1500 but is not a word of its own, so the text stays as it was. The
        // record still takes the new price, and the marker follows it.
        QTest::newRow("old price not a whole word") << "Cuesta 1500 euros." << 500.0 << "450"
                                                    << "1500"
                                                    << "Cuesta 1500 euros."
                                                    << "Nº xx";
        QTest::newRow("1500 / 500") << "Cuesta 5 euros." << 5.0 << "500"
                                    << "1500"
                                    << "Cuesta 500 euros."
                                    << "Nº xx";
        QTest::newRow("9000 / 30") << "Cuesta 5 euros." << 5.0 << "30"
                                   << "9000"
                                   << "Cuesta 30 euros."
                                   << "Nº xxxx";
        // No count can be worked out with a price of 0. The marker falls back to a single x, the
        // price is still written and, as the test checks at its end, no error is logged.
        QTest::newRow("price 0") << "Cuesta 5 euros." << 5.0 << "0"
                                 << "9000"
                                 << "Cuesta 0 euros."
                                 << "Nº x";
    }
    void pricesReplacedWhereTheyStand()
    {
        QFETCH(QString, caja1);
        QFETCH(double, costeViejo);
        QFETCH(QString, coste);
        QFETCH(QString, total);
        Escena e;
        // Loads the wizard without showing it. Its opening reads the basic model onto the slip, so
        // it has to run before box 1 and the old price are set by hand, or it would overwrite
        // them.
        e.f.app.form11Form();
        reescribeCaja(*e.main, 1, caja1);
        // This is the price the acceptance looks for in box 1. It comes from the record, not from
        // what the wizard's field last showed.
        e.d().Coste = costeViejo; // as the composition's file gave it
        Form11 &w = e.asistente();
        retype(door(w).Coste, coste);
        retype(door(w).Total, total);
        acepta(w);
        // QTEST compares with the column of that name in the current row. Boxes 8 and 9 must carry
        // the same marker.
        QTEST(e.caja(1), "queda");
        QTEST(e.caja(8), "marcador");
        QTEST(e.caja(9), "marcador");
        QCOMPARE(e.d().Coste, platform::numfmt::val(coste));
        QCOMPARE(e.d().Total, platform::numfmt::val(total));
        QVERIFY(e.lineasSalida().isEmpty());
    }

    // Accepting twice with a price below 1 still finds the price the first time wrote.
    void priceBelowOneFoundAgain()
    {
        Escena e;
        // As in pricesReplacedWhereTheyStand, the opening must be over before box 1 and its price
        // are set.
        e.f.app.form11Form();
        reescribeCaja(*e.main, 1, QStringLiteral("Cuesta 5 euros."));
        e.d().Coste = 5; // as the composition's file gave it
        Form11 &w = e.asistente();
        retype(door(w).Coste, QStringLiteral("0.5"));
        acepta(w);
        QCOMPARE(e.caja(1), QStringLiteral("Cuesta 0.5 euros."));
        // The price to be found is now the 0.5 recorded by the first acceptance. The second
        // replacement works only if the text written then matches the form in which the number is
        // searched for.
        retype(door(e.asistente()).Coste, QStringLiteral("3"));
        acepta(w);
        QCOMPARE(e.caja(1), QStringLiteral("Cuesta 3 euros."));
    }

    // ---- Numbers, stars and keys, and the game's pictures ----

    void numbersAndGamePictures_data()
    {
        QTest::addColumn<int>("juego");
        QTest::addColumn<QList<int>>("numeros");
        QTest::addColumn<QList<int>>("estrellas");
        QTest::addColumn<QString>("texto");
        // Every number has a space before it and a hyphen between it and the next, so the text
        // starts with a space. With no stars in the game nothing follows the last number.
        QTest::newRow("Bono-Loto") << 3 << QList<int>{5, 12, 33} << QList<int>{} << " 5- 12- 33";
        QTest::newRow("Euromillones") << 7 << QList<int>{5, 12, 33, 41, 47} << QList<int>{3, 8}
                                      << " 5- 12- 33- 41- 47- Estrellas: 3 y  8";
        QTest::newRow("El Gordo") << 2 << QList<int>{5, 12} << QList<int>{5}
                                  << QStringLiteral(" 5- 12- NºClave: 5");
        // Star 4 is left out of the slip's text because this game has none, yet it stays marked in
        // EstrellasBoleto, as the loop over the stars below expects.
        QTest::newRow("La Primitiva, a star left marked")
            << 1 << QList<int>{1, 49} << QList<int>{4} << " 1- 49";
        QTest::newRow("nothing marked") << 7 << QList<int>{} << QList<int>{} << "";
    }
    void numbersAndGamePictures()
    {
        QFETCH(int, juego);
        QFETCH(QList<int>, numeros);
        QFETCH(QList<int>, estrellas);
        Escena e;
        Form11 &w = e.asistente();
        QTest::mouseClick(door(w).Command3, Qt::LeftButton);
        // The row's `juego` is the index of the option button, and the picture checks at the end
        // branch on the same number.
        clickOption(door(w).Option2[std::size_t(juego)]);
        for (int n : numeros)
            marcaNumero(w, n);
        for (int r : estrellas)
            marcaEstrella(w, r);
        acepta(w);
        QTEST(e.caja(4), "texto");
        QTEST(e.caja(10), "texto");
        const korvad::Module1 &m = e.f.app.module1();
        // Every position is compared, not just the marked ones, so a number left over from the
        // model or recorded one place off fails as well.
        for (int n = 1; n <= 54; ++n)
            QCOMPARE(m.NumerosBoleto[std::size_t(n)], numeros.contains(n));
        for (int k = 0; k <= 10; ++k)
            QCOMPARE(m.EstrellasBoleto[std::size_t(k)], estrellas.contains(k));
        const auto &tabla = m.TablaImagenesJuego;
        const QImage arriba = imagenDe(door(*e.main).Image2->picture());
        const QImage girada = imagenDe(door(*e.main).Image3->picture());
        // Two null images compare equal, so without this check the comparisons below could pass
        // with no picture loaded at all.
        QVERIFY(!arriba.isNull());
        if (juego == 7) {
            QCOMPARE(arriba, imagenDe(tabla[2]));
            QCOMPARE(girada, imagenDe(tabla[3]));
        } else if (juego == 2) {
            QCOMPARE(arriba, imagenDe(tabla[0]));
            QCOMPARE(girada, imagenDe(tabla[1]));
        } else {
            // In this branch indexes 0 and 1 share one picture and the others take the second. The
            // name with "90" added gives the version for Image3, so the row with game 3 compares
            // against BONOLOTO and BONOLOTO90.
            const QString nombre = juego <= 1 ? QStringLiteral("PRIMI") : QStringLiteral("BONOLOTO");
            QCOMPARE(arriba, imagenDe(korvad::imagenSistema(nombre)));
            QCOMPARE(girada, imagenDe(korvad::imagenSistema(nombre + QStringLiteral("90"))));
        }
    }

    // As a user: Euromillones, five numbers, two stars, price 450, accepted over the
    // slip the wizard opened with. The slip shows the numbers line and the price; the
    // window's picture shows them too (FORM11_CAPTURAS=<folder> keeps it).
    void euromillonesAsAUser()
    {
        Escena e;
        e.main->showNormal();
        e.main->move(0, 0);
        Form11 &w = e.asistente();
        clickOption(door(w).Option2[7]);
        for (int n : {5, 12, 33, 41, 47})
            marcaNumero(w, n);
        marcaEstrella(w, 3);
        marcaEstrella(w, 8);
        retype(door(w).Coste, QStringLiteral("450"));
        retype(door(w).Total, QStringLiteral("9000"));
        acepta(w);
        QVERIFY(!w.isVisible());
        const QString numeros = QStringLiteral(" 5- 12- 33- 41- 47- Estrellas: 3 y  8");
        QCOMPARE(e.caja(4), numeros);
        QCOMPARE(e.caja(10), numeros);
        // The spaces on both sides make sure that 450 stands as a price of its own and is not part
        // of a longer number.
        QVERIFY2(e.caja(1).contains(QStringLiteral(" 450 ")), qPrintable(e.caja(1)));
        // 9000 / 450 = 20 has two digits, so the marker has three x.
        QCOMPARE(e.caja(8), QStringLiteral("Nº xxx"));
        QCOMPARE(e.d().Coste, 450.0);
        QVERIFY(e.d().modifica);
        // Lets the event loop handle what the acceptance left pending, such as repaints, before
        // the window is captured.
        QTest::qWait(50);
        const QImage imagen = e.main->grab().toImage();
        QVERIFY(!imagen.isNull());
        const QString dir = qEnvironmentVariable("FORM11_CAPTURAS");
        if (!dir.isEmpty())
            QVERIFY(imagen.save(dir + QStringLiteral("/frmMain_euromillones.png")));
    }

    // What the wizard put on the slip is what the shop sells: one sheet printed through
    // CUPS and cups-pdf carries the numbers and stars and the price typed in the wizard.
    void acceptedSlipPrintsWhatWasTyped()
    {
        // QSKIP leaves the test function at once, so without a reachable queue no window is built
        // and nothing is sent to print.
        if (!testsupport::cupsPdfQueueReachable())
            QSKIP(testsupport::noCupsPdfQueue);
        Escena e;
        // The process number makes the document name particular to this run, so the PDF found
        // later is not confused with that of another run.
        const QString docName =
            QStringLiteral("tst_Form11_aceptar_%1").arg(QCoreApplication::applicationPid());
        // The backend is held by its concrete type until its name is set. The next step moves it
        // into the Printer, and from then on this pointer is empty.
        auto backend = std::make_unique<platform::CupsBackend>(testsupport::cupsPdfQueue);
        backend->setDocName(docName);
        e.f.app.setPrinter(std::make_unique<platform::Printer>(std::move(backend)));
        e.f.app.setPrintSetup(std::make_unique<platform::ScriptedPrintSetup>());
        QDir().mkpath(e.f.workstation.systemFolder());
        e.f.app.module1().RutaHistorial = e.f.workstation.systemFolder() + QStringLiteral("/POIPOP2.INF");

        Form11 &w = e.asistente();
        clickOption(door(w).Option2[7]);
        for (int n : {5, 12, 33, 41, 47})
            marcaNumero(w, n);
        marcaEstrella(w, 3);
        marcaEstrella(w, 8);
        retype(door(w).Coste, QStringLiteral("450"));
        retype(door(w).Total, QStringLiteral("1350")); // three participations: one sheet
        acepta(w);
        QVERIFY(!w.isVisible());

        // The print dialog accepted as it comes, then the warning's "continue".
        e.f.dialogs.answer(platform::ScriptedDialogs::ModalAction([](QDialog &d) {
            // The cast is not checked at run time. It is right only because the print dialog is
            // the first modal window to open, so the two answers must be queued in the order in
            // which the windows appear.
            QTest::mouseClick(door(static_cast<korvad::Imprimir &>(d)).Aceptar, Qt::LeftButton);
        }));
        e.f.dialogs.answer(platform::ScriptedDialogs::ModalAction([](QDialog &d) {
            QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);
        }));
        // Taken before the print is ordered, so the file this job produces cannot be older than
        // it.
        const QDateTime since = QDateTime::currentDateTime();
        eligeImprimir(*e.main);
        // Both queued answers must have been used, which shows that the print dialog and the
        // warning each appeared.
        QCOMPARE(e.f.dialogs.pending(), 0);

        const QString pdf = testsupport::waitForCupsPdf(docName, since);
        QVERIFY2(!pdf.isEmpty(), "cups-pdf wrote no file");
        QCOMPARE(testsupport::pdfPageCount(pdf), 1);
        // simplified() turns each run of white space, line ends included, into one space. That is
        // why the text looked for below has "3 y 8" with single spaces while the slip itself has
        // two before the 8.
        const QString text =
            testsupport::runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
        // At least three occurrences, one for each participation on the sheet: 1350 / 450 = 3.
        QVERIFY2(text.count(QStringLiteral("5- 12- 33- 41- 47- Estrellas: 3 y 8")) >= 3, qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral(" 450 ")), qPrintable(text));
        // Each of the three slips with its number, in the zero format of three participations.
        for (int n = 1; n <= 3; ++n)
            QVERIFY2(text.count(QStringLiteral("Nº 0%1").arg(n)) == 2, qPrintable(text));
    }

    // ---- The three "NOP" boxes ----

    void nopBoxesLeaveTheirBoxes_data()
    {
        // `nop` says which of the three check boxes is ticked, and `intactas` lists the slip boxes
        // that it must keep as they were.
        QTest::addColumn<int>("nop");
        QTest::addColumn<QList<int>>("intactas");
        QTest::newRow("advertiser") << 1 << QList<int>{6};
        QTest::newRow("validity dates") << 2 << QList<int>{0, 11};
        QTest::newRow("numbers") << 3 << QList<int>{4, 10};
    }
    void nopBoxesLeaveTheirBoxes()
    {
        QFETCH(int, nop);
        QFETCH(QList<int>, intactas);
        Escena e;
        Form11 &w = e.asistente();
        std::array<QString, participation::kSlipBoxes> antes;
        for (int i = 0; i < participation::kSlipBoxes; ++i)
            antes[std::size_t(i)] = e.caja(i);
        // auto makes this a copy of the array. A reference would change along with the acceptance
        // and always compare equal.
        const auto numerosAntes = e.f.app.module1().NumerosBoleto;
        retype(door(w).Razon, QStringLiteral("Bar Pepe"));
        // This field is not cleared first, unlike those filled through retype(); the keys are
        // added to what it already holds.
        door(w).Text1->setFocus();
        QTest::keyClicks(door(w).Text1, QStringLiteral("Valido hasta el 1/1/2027"));
        clickOption(door(w).Option2[3]);
        // Every row changes the advertiser, the dates and the numbers, so the one ticked box alone
        // decides which changes stay off the slip.
        marcaNumero(w, 7);
        QCheckBox *casilla = nop == 1 ? w.Check1 : nop == 2 ? w.Check2 : w.Check3;
        clickBox(casilla);
        // A click toggles, so this also shows that the box was clear before it.
        QVERIFY(casilla->isChecked());
        acepta(w);
        // These five are the boxes of the three groups together. Those of the ticked group must be
        // equal to before, and the others must differ, so an acceptance that wrote nothing would
        // fail too.
        for (int i : {0, 4, 6, 10, 11}) {
            if (intactas.contains(i))
                QCOMPARE(e.caja(i), antes[std::size_t(i)]);
            else
                QVERIFY2(e.caja(i) != antes[std::size_t(i)], qPrintable(QString::number(i)));
        }
        // The number record follows its slip boxes: it stays the same only in the "numbers" row,
        // and in the other two the 7 marked above makes it differ.
        QCOMPARE(e.f.app.module1().NumerosBoleto == numerosAntes, nop == 3);
        // The advertiser's record takes the fields whatever its box does.
        QCOMPARE(e.d().anunciante.Razon, QStringLiteral("Bar Pepe"));
        // Accepted, the three boxes are ticked and the design is changed.
        QVERIFY(w.Check1->isChecked() && w.Check2->isChecked() && w.Check3->isChecked());
        QVERIFY(e.d().modifica);
    }

    // ---- The basic model of the opening ----

    void basicModelIndex_data()
    {
        // When `hay` is false no index is written at all and `indice` is not used, which is a
        // different case from an index that exists but is empty.
        QTest::addColumn<bool>("hay");
        QTest::addColumn<QByteArray>("indice");
        QTest::addColumn<QString>("modelo"); // relative path of the model read, or empty
        QTest::addColumn<QStringList>("mensajes");
        const QString loterias = QStringLiteral("Korvad|No se puede localizar modelo básico para <Loterías>. "
                                                "Póngase en contacto con sus distribuidor.");
        QTest::newRow("missing") << false << QByteArray() << QString()
                                 << QStringList{
                                        QStringLiteral("Agente de errores|No se puede localizar el fichero "
                                                       "PathFiles. Este fichero debería estar en el "
                                                       "directorio de la aplicación: %1. Si no lo "
                                                       "encuentra puede que lo haya eliminado sin querer. "
                                                       "Puede copiarlo de nuevo desde el CD-ROM del sistema "
                                                       "Korvad, en el directorio <Config>. NO ES NECESARIO "
                                                       "REINSTALAR TODO EL SISTEMA."),
                                        QStringLiteral("Agente de errores|Se recomienda cerrar Korvad y "
                                                       "solucionar el problema, de lo contrario podría "
                                                       "ocasionar graves problemas al asistente.")};
        QTest::newRow("empty") << true << QByteArray() << QString() << QStringList{loterias};
        QTest::newRow("only the pools section")
            << true << QByteArray("[QUIN-COND]\r\nmodelos\\Basico.QBS\r\n") << QString()
            << QStringList{loterias};
        // The section name is matched with its case: [loto] counts as no section, with the same
        // message as an empty index.
        QTest::newRow("lower case section")
            << true << QByteArray("[loto]\r\nmodelos\\Basico.LBS\r\n") << QString() << QStringList{loterias};
        // The section is found but no item follows it, and this ends in the same message as a
        // missing section.
        QTest::newRow("section as the last item")
            << true << QByteArray("[QUIN-COND]\r\nmodelos\\Basico.QBS\r\n[LOTO]\r\n") << QString()
            << QStringList{loterias};
        QTest::newRow("path on the next line")
            << true << QByteArray("[QUIN-COND]\r\nmodelos\\Basico.QBS\r\n[LOTO]\r\nmodelos\\Propio.LBS\r\n")
            << "modelos\\Propio.LBS" << QStringList{};
        // A comma separates items just as a line end does, so the path is the item after [LOTO] in
        // either layout.
        QTest::newRow("path after a comma")
            << true << QByteArray("[LOTO],modelos\\Propio.LBS\r\n") << "modelos\\Propio.LBS" << QStringList{};
        // Quotation marks keep the comma inside the item; without them the path would end at
        // "modelos\Propio".
        QTest::newRow("quoted path with a comma")
            << true << QByteArray("[LOTO]\r\n\"modelos\\Propio, 2.LBS\"\r\n") << "modelos\\Propio, 2.LBS"
            << QStringList{};
    }
    void basicModelIndex()
    {
        QFETCH(bool, hay);
        QFETCH(QByteArray, indice);
        QFETCH(QString, modelo);
        QFETCH(QStringList, mensajes);
        Escena e;
        const QString carpeta = e.f.app.programFolder();
        // A model of our own, known by its example's advertiser.
        for (const char *nombre : {"Propio.LBS", "Propio, 2.LBS"})
            QVERIFY(QFile::copy(e.f.programFile(QStringLiteral("archivos/Ejemplo.MPL")),
                                e.f.programFile(QStringLiteral("modelos/") + QLatin1String(nombre))));
        // The shipped index is removed in every row, so the "missing" row really has none and the
        // others see only their own bytes.
        QFile::remove(e.f.programFile(QStringLiteral("PathFiles.dat")));
        if (hay)
            escribe(e.f.programFile(QStringLiteral("PathFiles.dat")), indice);
        // Set to the wrong kind on purpose, so that finding it false afterwards proves that the
        // opening sets it.
        e.d().TIPOAS = true;
        const int antes = int(e.f.dialogs.questions.size());
        // The index has to be in place before this call, since loading the wizard for the first
        // time is what reads it.
        Form11 &w = e.asistente();
        QStringList vistos;
        for (int i = antes; i < e.f.dialogs.questions.size(); ++i) {
            const auto &q = e.f.dialogs.questions[i];
            if (q.kind == Kind::Message) {
                vistos << q.title + u'|' + q.text;
                QCOMPARE(q.icon, platform::vb::vbExclamation);
            }
        }
        // The folder is known only at run time, so the %1 in the first message is filled in here.
        // The second message has no such place.
        if (!mensajes.isEmpty())
            mensajes[0] = mensajes[0].arg(carpeta);
        QCOMPARE(vistos, mensajes);
        QVERIFY(!e.d().TIPOAS);
        // The model's path as the workstation names it, whatever the index wrote.
        const QString leido = modelo.isEmpty() ? QStringLiteral("Nuevo")
                                               : carpeta + u'/' + QString(modelo).replace(u'\\', u'/');
        // "modelos\Propio.LBS" in the index becomes the program folder, a slash and
        // "modelos/Propio.LBS". When no model was read, the composition is called "Nuevo".
        QCOMPARE(e.d().ficheroLOT, leido);
        QCOMPARE(door(*e.main).Label2->text(), QStringLiteral("Archivo: [") + leido + u']');
        QCOMPARE(door(w).Razon->text(), modelo.isEmpty() ? QString() : QStringLiteral("Peña Los Amigos"));
        // The rest of the opening ran: the fields show the main window's record.
        QCOMPARE(door(w).Coste->text(), platform::numfmt::toText(e.d().Coste));
        const QStringList log = e.f.app.helpers().resumen().lines();
        // Two truth values are compared: the log must have the line when a model was read and must
        // not have it when none was.
        QCOMPARE(log.contains(QStringLiteral("----------------------------------->NUEVO FICHERO ABIERTO: ") +
                              leido),
                 !modelo.isEmpty());
    }

    // The basic model the opening read is the current composition, but "Guardar" never
    // writes over it: whatever the case of its extension, it goes through Save As.
    void basicModelIsSavedAsANewFile()
    {
        Escena e;
        const QString modelo = e.f.programFile(QStringLiteral("modelos/Propio.lbs"));
        QVERIFY(QFile::copy(e.f.programFile(QStringLiteral("modelos/Basico.LBS")), modelo));
        // The index is rewritten before the wizard is loaded, as its opening reads it. The lower
        // case extension is the point of the case.
        escribe(e.f.programFile(QStringLiteral("PathFiles.dat")), "[LOTO]\r\nmodelos\\Propio.lbs\r\n");
        Form11 &w = e.asistente();
        QCOMPARE(e.d().ficheroLOT, modelo); // as the workstation names it
        const QByteArray antes = lee(modelo);
        retype(door(w).Razon, QStringLiteral("Bar Pepe"));
        acepta(w);
        const QString nueva = e.f.programFile(QStringLiteral("archivos/Nueva.MPL"));
        e.f.dialogs.answer(platform::FileChoice{nueva, 1});
        QVERIFY(e.main->FileSave_Click());
        // Exactly one Save question proves that "Guardar" asked for a name instead of writing
        // straight to the model.
        const auto guardar = deTipo(e.f.dialogs, Kind::Save);
        QCOMPARE(guardar.size(), 1);
        QCOMPARE(guardar[0].filter, korvad::FiltroLoteria);
        QCOMPARE(lee(modelo), antes);
        QVERIFY(lee(nueva).contains("Bar Pepe"));
        // After saving, the current composition is the new file, while the comparison of bytes
        // above shows the model untouched.
        QCOMPARE(e.d().ficheroLOT, nueva);
    }

    // ---- The file buttons ----

    void loadModelButton_data()
    {
        QTest::addColumn<bool>("quinielas");
        QTest::addColumn<QStringList>("preguntas"); // kind|title|text or filter
        QTest::addColumn<QString>("filtroFinal");
        QTest::addColumn<QString>("modelo");
        QTest::newRow("lottery") << false
                                 << QStringList{QStringLiteral(
                                        "Open|Abrir|Modelo básico para loterías |*.LBS")}
                                 << korvad::FiltroLoteria << "archivos/Ejemplo.MPL";
        // With the record set to football pools inside the lottery wizard, one warning comes
        // before the file dialog and another after it. The load still goes on, with the filter and
        // the model of the pools.
        QTest::newRow("football pools")
            << true
            << QStringList{QStringLiteral("Message|ATENCION|¡Existe un cruce entre asistentes!.CODE: 235. Se "
                                          "recomienda cerrar la aplicación."),
                           QStringLiteral("Open|Abrir|Modelo básico para quinielas |*.QBS"),
                           QStringLiteral("Message|ATENCION|¡Existe un cruce entre asistentes!.CODE:236. Se "
                                          "recomienda cerrar la aplicación.")}
            << korvad::FiltroQuinielas << "modelos/Basico.QBS";
    }
    void loadModelButton()
    {
        QFETCH(bool, quinielas);
        QFETCH(QStringList, preguntas);
        QFETCH(QString, modelo);
        const QString modeloRelativo = modelo;
        Escena e;
        Form11 &w = e.asistente();
        // Has to come after asistente(), because the opening sets TIPOAS to false.
        e.d().TIPOAS = quinielas;
        const QString fichero = e.d().ficheroLOT;
        const int antes = int(e.f.dialogs.questions.size());
        // The user picks a model: its data are read, not its name.
        const QString ruta = e.f.programFile(modeloRelativo);
        // The queue follows the order of the questions: OK to the first warning, then the file,
        // then OK to the second. The lottery row asks only for the file.
        if (quinielas)
            e.f.dialogs.answer(platform::vb::vbOK);
        e.f.dialogs.answer(platform::FileChoice{ruta, 1});
        if (quinielas)
            e.f.dialogs.answer(platform::vb::vbOK);
        QTest::mouseClick(door(w).cAMBIARmODELO, Qt::LeftButton);
        QStringList vistas;
        // Only questions raised since the click are looked at, and only messages and open dialogs
        // go into the list. Both are written as kind, title and text, so one comparison checks
        // content and order together.
        for (int i = antes; i < e.f.dialogs.questions.size(); ++i) {
            const auto &q = e.f.dialogs.questions[i];
            if (q.kind == Kind::Message) {
                vistas << QStringLiteral("Message|") + q.title + u'|' + q.text;
                QCOMPARE(q.icon, platform::vb::vbCritical);
            } else if (q.kind == Kind::Open) {
                vistas << QStringLiteral("Open|") + q.title + u'|' + q.filter;
                QVERIFY2(q.initialFolder.endsWith(QStringLiteral("modelos/")) ||
                             q.initialFolder.endsWith(QStringLiteral("modelos\\")),
                         qPrintable(q.initialFolder));
            }
        }
        QCOMPARE(vistas, preguntas);
        QTEST(e.d().filtro, "filtroFinal");
        QVERIFY(e.d().modo);
        QVERIFY(w.amodifica);
        // The composition keeps the name it had before: a model gives its data without becoming
        // the current file.
        QCOMPARE(e.d().ficheroLOT, fichero);
        QVERIFY(e.f.app.helpers().resumen().lines().contains(
            QStringLiteral("----------------------------------->NUEVO MODELO ABIERTO: ") + ruta));
        QCOMPARE(e.main->dialogoFileName(), QString());
    }

    // A step of "Cargar &modelo" that fails is logged with the kind of composition and
    // the steps after it still run.
    void loadModelFailureIsLoggedAndPassedOver_data()
    {
        QTest::addColumn<bool>("quinielas");
        QTest::addColumn<QString>("cuando");
        QTest::addColumn<QString>("filtro");
        QTest::newRow("lottery") << false << "..¿Cuando? Al cargar un archivo .MPL." << korvad::FiltroLoteria;
        QTest::newRow("football pools")
            << true << "..¿Cuando? Al cargar un archivo .MPQ." << korvad::FiltroQuinielas;
    }
    void loadModelFailureIsLoggedAndPassedOver()
    {
        QFETCH(bool, quinielas);
        QFETCH(QString, cuando);
        // This test uses the fixture's own main window in place of Korvad's, because it has a
        // switch that makes opening a file fail.
        KorvadFixture f;
        f.main.show();
        Form11 &w = f.app.form11Form();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        f.main.record.TIPOAS = quinielas;
        f.main.fallaApertura = true;
        // A precondition: the flag must be clear now, or finding it set at the end would not show
        // that the steps after the failure ran.
        QVERIFY(!w.amodifica);
        QTest::mouseClick(door(w).cAMBIARmODELO, Qt::LeftButton);
        QStringList lineas;
        for (const QString &l : f.app.helpers().resumen().lines())
            if (l.contains(QStringLiteral("¿Cuando? Al cargar un archivo")))
                lineas << l;
        // The search above takes any line about loading a file, whatever its extension. One with
        // the wrong kind is therefore counted too, and is then caught by the check on the ending.
        QCOMPARE(lineas.size(), 1);
        QVERIFY2(lineas[0].startsWith(QStringLiteral("Error: [ 53]")), qPrintable(lineas[0]));
        QVERIFY(lineas[0].endsWith(cuando));
        QCOMPARE(f.app.module1().NumeroError, 53);
        QVERIFY(f.app.module1().ErrorRegistrado);
        // The filter, modo and amodifica are set in spite of the failed opening, as in the
        // successful load of loadModelButton().
        QTEST(f.main.record.filtro, "filtro");
        QVERIFY(f.main.record.modo);
        QVERIFY(w.amodifica);
    }

    void openFileButton()
    {
        Escena e;
        Form11 &w = e.asistente();
        retype(door(w).Razon, QStringLiteral("Bar Pepe"));
        QVERIFY(w.amodifica);
        // Cancelled, nothing changes in the wizard.
        QTest::mouseClick(door(w).Command7, Qt::LeftButton);
        // No answer had been queued for this click, so the dialog counted as cancelled. The single
        // question shows that it was asked.
        const auto abrir = deTipo(e.f.dialogs, Kind::Open);
        QCOMPARE(abrir.size(), 1);
        QCOMPARE(abrir[0].filter, korvad::FiltroLoteria);
        QCOMPARE(door(w).Razon->text(), QStringLiteral("Bar Pepe"));
        QVERIFY(w.amodifica);
        // A composition chosen: the wizard shows what the main window read.
        const QString ejemplo = e.f.programFile(QStringLiteral("archivos/Ejemplo.MPL"));
        e.f.dialogs.answer(platform::FileChoice{ejemplo, 1});
        QTest::mouseClick(door(w).Command7, Qt::LeftButton);
        QCOMPARE(e.d().ficheroLOT, ejemplo);
        QCOMPARE(door(*e.main).Label2->text(), participation::asistente::rotuloArchivo(ejemplo));
        QCOMPARE(door(w).Razon->text(), QStringLiteral("Peña Los Amigos"));
        // Opening a composition clears the flag that the typing had set, since the fields now
        // match what was read.
        QVERIFY(!w.amodifica);
        QVERIFY(w.isVisible());
    }

    // Accepting without touching anything still leaves the design changed: ticking
    // the advertiser's box by code counts as a change.
    void acceptingMarksTheDesignChanged()
    {
        Escena e;
        Form11 &w = e.asistente();
        // A composition just opened in the wizard and not touched since.
        e.f.dialogs.answer(platform::FileChoice{e.f.programFile(QStringLiteral("archivos/Ejemplo.MPL")), 1});
        QTest::mouseClick(door(w).Command7, Qt::LeftButton);
        // Both flags must be clear before the acceptance, or the last check would prove nothing.
        QVERIFY(!e.d().modifica);
        QVERIFY(!w.amodifica);
        acepta(w);
        QVERIFY(e.d().modifica);
    }
};

// Supplies main() with the application object that the windows need. The moc file is included
// after it because the class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(tst_Form11_aceptar)
#include "tst_Form11_aceptar.moc"
