/*
 * Checks the main window as it stands after startup: the slip's boxes, pictures, lines and shapes,
 * the default participation, the toolbar's lists and the startup log. Each test builds its own
 * StartupFixture and takes its window from shownMain(), so a box that one test moves or hides is
 * not the one the next test sees. Positions are written in twips and converted to the centimetres
 * the window keeps before they are compared. A slot ending in _data supplies the rows for the slot
 * it is named after, which opens a new window for each row.
 */
#include "dalvora/window/frmMain.h"
#include "frmMain_test_door.h"
#include "participation/window/startup_windows.h"
#include "participation/window/twips.h"
#include "platform/units.h"
#include "startup_fixture.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QtTest>
#include <cmath>

using namespace dalvora;
using namespace participation;
namespace units = platform::units;

namespace {

// Works for any object with Left, Top, Width and Height in centimetres, so boxes and pictures
// share it. The expected value goes through the same float conversion as the window's own, which
// keeps rounding out of the comparison. A failed QCOMPARE leaves only this helper: the test is
// marked as failed, but its caller runs on.
template <class T> void compareGeometry(const T &o, int left, int top, int width, int height)
{
    QCOMPARE(o.Left(), units::twipsToCmF(left));
    QCOMPARE(o.Top(), units::twipsToCmF(top));
    QCOMPARE(o.Width(), units::twipsToCmF(width));
    QCOMPARE(o.Height(), units::twipsToCmF(height));
}

} // namespace

// Qt Test finds the tests through the private slots and runs them in the order they are declared;
// a new check must be a private slot to be run at all.
class tst_frmMain_slip : public QObject {
    Q_OBJECT
private slots:
    // One row for each index of RichTextBox2 from 0 to 13. The last column holds left, top, width
    // and height in that order, and boxes() reads it by position, so swapping two numbers moves or
    // reshapes the expected box.
    void boxes_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("font");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QList<int>>("twips");
        const int c = platform::RichTextBox::rtfCenter;
        const int l = platform::RichTextBox::rtfLeft;
        QTest::newRow("0 number") << 0 << "40532"
                                  << "Times New Roman" << 48.0 << false << true << c
                                  << QList<int>{7890, 1920, 2505, 1110};
        // The leading spaces are part of the expected text. The alignment is left although the box
        // counts as justified: that is kept apart, in CajaJustificada, which boxes() checks for
        // this index alone.
        QTest::newRow("1 legal text")
            << 1
            << "         El portador de la presente participación interesa la cantidad de 5.4 euros en el "
               "número "
               "arriba indicado, correspondiente al sorteo de la Lotería Nacional, que se celebrará en "
               "Madrid el "
               "día 22 de Diciembre de 2003."
            << "Arial" << 10.0 << false << false << l << QList<int>{6645, 2985, 4965, 960};
        QTest::newRow("2 donation") << 2 << "Donativo 0.6 €"
                                    << "Arial" << 12.0 << false << false << c
                                    << QList<int>{6900, 4260, 2040, 285};
        QTest::newRow("3 price") << 3 << "Son 6 €"
                                 << "Arial" << 16.0 << true << false << c
                                 << QList<int>{6645, 4830, 2565, 375};
        QTest::newRow("4 stub number")
            << 4 << "40532"
            << "Times New Roman" << 24.0 << false << true << c << QList<int>{960, 3000, 1245, 615};
        QTest::newRow("5 validity") << 5 << "Todo talón roto o enmendado será nulo. Caduca a los tres meses."
                                    << "Arial" << 8.5 << false << false << c
                                    << QList<int>{6690, 5580, 4830, 255};
        QTest::newRow("6 advertiser")
            << 6 << "Publicidad"
            << "Times New Roman" << 16.0 << false << false << c << QList<int>{3540, 4065, 2685, 1770};
        QTest::newRow("7 stub price")
            << 7 << "Son 6 €"
            << "Arial" << 14.5 << true << false << c << QList<int>{465, 4320, 2220, 375};
        // The x's only hold the place: a printed slip carries its own number after "Nº ", once
        // where this box stands and once where box 9 stands. The font and size given here are the
        // ones those numbers print in.
        QTest::newRow("8 stub running number")
            << 8 << "Nº xxxxxxxx"
            << "Times New Roman" << 12.0 << false << true << c << QList<int>{915, 5415, 1320, 285};
        QTest::newRow("9 running number")
            << 9 << "Nº xxxxxxxx"
            << "Times New Roman" << 12.0 << false << true << c << QList<int>{10305, 4095, 1305, 255};
        QTest::newRow("10 caption") << 10 << "NUMERO"
                                    << "Arial" << 16.0 << false << false << c
                                    << QList<int>{885, 2235, 1395, 375};
        QTest::newRow("11 stub date")
            << 11 << "22-12-2000"
            << "Arial" << 12.0 << false << false << c << QList<int>{960, 1365, 1245, 240};
        QTest::newRow("12 depositary")
            << 12 << "Depositario:"
            << "Arial" << 8.5 << false << false << l << QList<int>{9555, 4785, 2055, 615};
        QTest::newRow("13 authorisation")
            << 13 << "Autorización:"
            << "Arial" << 8.5 << false << false << l << QList<int>{6795, 5250, 4665, 240};
    }
    void boxes()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(QString, font);
        QFETCH(double, size);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(int, alignment);
        QFETCH(QList<int>, twips);
        StartupFixture f;
        frmMain &w = f.shownMain();
        SlipBox &box = *w.RichTextBox2[index];
        QCOMPARE(box.Index(), index);
        compareGeometry(box, twips[0], twips[1], twips[2], twips[3]);
        // The frame on the drawing surface is checked apart from the centimetres, so a box that
        // stores the right measures but is laid out elsewhere still fails.
        QCOMPARE(box.frameOnSurface(), participation::twips::rect(twips[0], twips[1], twips[2], twips[3]));
        QCOMPARE(box.Text(), text);
        // The Sel properties describe the selection, so the whole text is selected first. They
        // return an empty optional when the selection mixes values; comparing with a filled one
        // therefore also proves that the font, size and style are the same from the first
        // character to the last.
        box.setSelStart(0);
        box.setSelLength(box.TextLength());
        QCOMPARE(box.SelFontName(), std::optional<QString>(font));
        QCOMPARE(box.SelFontSize(), std::optional<double>(size));
        QCOMPARE(box.SelBold(), std::optional<bool>(bold));
        QCOMPARE(box.SelItalic(), std::optional<bool>(italic));
        QCOMPARE(box.SelAlignment(), std::optional<int>(alignment));
        QCOMPARE(box.BackColor(), QColor(0xEC, 0xFF, 0xF5));
        QCOMPARE(box.BorderStyle(), 0);
        QVERIFY(box.Visible());
        // Box 1, the legal text, is the one box flagged as justified; for the other rows the flag
        // must be false.
        QCOMPARE(door(w).CajaJustificada[index], index == 1);
    }

    // Compares byte for byte, line ends included, because the RTF has to match what the control
    // itself writes. RTF gives sizes in half points, so 16 points become \fs32 and the 14.5 of the
    // second case \fs29, which is how a size ending in .5 stays a whole number.
    void designRtfIsTheControlsOwn()
    {
        QCOMPARE(designRtf("Publicidad", "Times New Roman", "froman", 16),
                 QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1034{\\fonttbl{\\f0\\froman Times New "
                            "Roman;}}\r\n\\viewkind4\\uc1\\pard\\f0\\fs32 Publicidad\r\n\\par }\r\n"));
        // The euro sign is the code-page character 0x80.
        QCOMPARE(designRtf("Son 6 €", "Arial", "fswiss", 14.5, true),
                 testsupport::readAll(testsupport::fixture("rtf/box07.rtf")));
        // Boxes whose alignment the initialisation leaves alone write their design RTF.
        StartupFixture f;
        // designRtf needs no window, so the fixture is built only here, for the two boxes whose
        // RTF is read back from the live control.
        frmMain &w = f.shownMain();
        QCOMPARE(w.RichTextBox2[12]->TextRTF(), testsupport::readAll(testsupport::fixture("rtf/box12.rtf")));
        QCOMPARE(w.RichTextBox2[13]->TextRTF(), testsupport::readAll(testsupport::fixture("rtf/box13.rtf")));
    }

    // The texts are compared exactly, down to the leading space and the two closing dots. Boxes 8
    // and 9 share a tooltip because the numbers of both are filled in by printing.
    void tooltips()
    {
        StartupFixture f;
        frmMain &w = f.shownMain();
        QCOMPARE(w.RichTextBox2[6]->toolTip(), QString("Aquí van los datos del anunciante.."));
        QCOMPARE(w.RichTextBox2[8]->toolTip(), QString("Se genera con la impresión.."));
        QCOMPARE(w.RichTextBox2[9]->toolTip(), QString("Se genera con la impresión.."));
        QCOMPARE(door(w).Image1[0]->ToolTipText(),
                 QString(" Haga doble click para variar la imagen del anunciante.."));
        QCOMPARE(door(w).Image1[1]->ToolTipText(),
                 QString(" Haga doble click para variar la imagen del anunciante.."));
    }

    // The names are keys into the map that pictures() builds, so each must be spelled the same in
    // both places. The twips are left, top, width and height, as for the boxes.
    void pictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QList<int>>("twips");
        QTest::newRow("Image1(0)") << "Image1_0" << true << QList<int>{3630, 1215, 2505, 2745};
        QTest::newRow("Image1(1)") << "Image1_1" << true << QList<int>{2220, 4755, 2505, 1230};
        QTest::newRow("Image2") << "Image2" << true << QList<int>{6576, 1247, 5131, 680};
        QTest::newRow("Image3") << "Image3" << true << QList<int>{2778, 1446, 480, 4252};
        // Image4 has the left edge and width of the matching Image1 but is less tall: 1875 against
        // 2745 twips for the first picture, 1095 against 1230 for the second.
        QTest::newRow("Image4(0)") << "Image4_0" << false << QList<int>{3630, 1200, 2505, 1875};
        QTest::newRow("Image4(1)") << "Image4_1" << false << QList<int>{2220, 3675, 2505, 1095};
        // The Image5 pair has exactly the frames of the Image1 pair, but hidden.
        QTest::newRow("Image5(0)") << "Image5_0" << false << QList<int>{3630, 1215, 2505, 2745};
        QTest::newRow("Image5(1)") << "Image5_1" << false << QList<int>{2220, 4755, 2505, 1230};
        QTest::newRow("ImageSecur") << "ImageSecur" << false << QList<int>{-540, 8175, 2505, 2745};
        // The three Papeleta pictures are hidden and also lie far below the slip: their top is at
        // 28346 twips, about 50 cm, while the slip's panel ends at 795 + 5610 = 6405.
        QTest::newRow("Papeleta(0)") << "Papeleta_0" << false << QList<int>{0, 28346, 11906, 4195};
        QTest::newRow("Papeleta(1)") << "Papeleta_1" << false << QList<int>{0, 28346, 11906, 5613};
        QTest::newRow("Papeleta(2)") << "Papeleta_2" << false << QList<int>{345, 28346, 11906, 5613};
    }
    void pictures()
    {
        QFETCH(QString, name);
        QFETCH(bool, visible);
        QFETCH(QList<int>, twips);
        StartupFixture f;
        frmMain &w = f.shownMain();
        // The map is built inside the test because the pointers exist only once the window does. A
        // row whose name is not in it makes at() throw instead of passing unnoticed.
        const std::map<QString, ImageBox *> all = {
            {"Image1_0", door(w).Image1[0]},     {"Image1_1", door(w).Image1[1]},
            {"Image2", door(w).Image2},          {"Image3", door(w).Image3},
            {"Image4_0", door(w).Image4[0]},     {"Image4_1", door(w).Image4[1]},
            {"Image5_0", door(w).Image5[0]},     {"Image5_1", door(w).Image5[1]},
            {"ImageSecur", door(w).ImageSecur},  {"Papeleta_0", door(w).Papeleta[0]},
            {"Papeleta_1", door(w).Papeleta[1]}, {"Papeleta_2", door(w).Papeleta[2]}};
        const ImageBox &img = *all.at(name);
        compareGeometry(img, twips[0], twips[1], twips[2], twips[3]);
        QCOMPARE(img.Visible(), visible);
        // Stretch matters because frames and pictures differ slightly in size: Image2's frame is
        // 5131 by 680 twips and its picture 5130 by 675.
        QVERIFY(img.Stretch());
        QVERIFY(!img.picture().isNull());
    }

    void pictureSizesAndStock()
    {
        StartupFixture f;
        frmMain &w = f.shownMain();
        // One placeholder for the participation pictures and their stock holders.
        const qint64 key = door(w).Image1[0]->picture().cacheKey();
        // Equal cache keys show that these hold the very same picture as Image1(0), not just one
        // that looks alike.
        for (const ImageBox *img : {door(w).Image1[1], door(w).Image4[0], door(w).Image4[1],
                                    door(w).Image5[0], door(w).Image5[1], door(w).ImageSecur})
            QCOMPARE(img->picture().cacheKey(), key);
        // The natural size belongs to the picture and not to its frame: these are whole pixels at
        // 15 twips each, as in 2505 / 15 = 167, while a frame such as Papeleta(0)'s, 11906 wide,
        // need not be.
        QCOMPARE(door(w).Image1[0]->picture().naturalSizeTwips(), QSizeF(2505, 2745));
        QCOMPARE(door(w).Image2->picture().naturalSizeTwips(), QSizeF(5130, 675));
        QCOMPARE(door(w).Image3->picture().naturalSizeTwips(), QSizeF(480, 4245));
        QCOMPARE(door(w).Papeleta[0]->picture().naturalSizeTwips(), QSizeF(11910, 4200));
        QCOMPARE(door(w).Papeleta[1]->picture().naturalSizeTwips(), QSizeF(11910, 5610));
        QCOMPARE(door(w).Papeleta[2]->picture().naturalSizeTwips(), QSizeF(11910, 5610));
    }

    void linesAndShapes()
    {
        StartupFixture f;
        frmMain &w = f.shownMain();
        // The ends are given in twips and the width as the BorderWidth number, without conversion.
        // As in compareGeometry, a failure leaves only the lambda, so the remaining lines are
        // still checked.
        auto line = [](const LineObject &l, int x1, int y1, int x2, int y2, QColor colour, int width) {
            QCOMPARE(l.X1, units::twipsToCmF(x1));
            QCOMPARE(l.Y1, units::twipsToCmF(y1));
            QCOMPARE(l.X2, units::twipsToCmF(x2));
            QCOMPARE(l.Y2, units::twipsToCmF(y2));
            QCOMPARE(l.BorderColor, colour);
            QCOMPARE(l.BorderWidth, width);
            QVERIFY(l.Visible);
        };
        line(door(w).Line1, 6540, 4695, 9270, 4695, Qt::black, 1);
        line(door(w).Line2, 3390, 794, 3390, 6406, QColor(0, 0x40, 0), 3);
        line(door(w).Line3, 62, 5953, 11906, 5953, Qt::blue, 5);
        line(door(w).Line4, 570, 795, 570, 6390, Qt::blue, 5);
        line(door(w).Line5, 57, 1077, 11906, 1077, Qt::blue, 5);
        line(door(w).Line6, 11625, 795, 11625, 6390, Qt::blue, 5);

        // Takes the border style before the fill style; both are plain ints, so swapping them
        // compiles and only shows as a failed comparison.
        auto shape = [](const ShapeObject &s, int l, int t, int wd, int h, int border, int fill,
                        bool visible) {
            QCOMPARE(s.Left, units::twipsToCmF(l));
            QCOMPARE(s.Top, units::twipsToCmF(t));
            QCOMPARE(s.Width, units::twipsToCmF(wd));
            QCOMPARE(s.Height, units::twipsToCmF(h));
            QCOMPARE(s.BorderStyle, border);
            QCOMPARE(s.FillStyle, fill);
            QCOMPARE(s.Visible, visible);
        };
        shape(door(w).Shape4, 170, 990, 11775, 5520, 0, 0, true);
        shape(door(w).Shape3, 45, 795, 11880, 5610, 1, 0, true);
        shape(door(w).Shape1, 3435, 794, 75, 5612, 0, 0, true);
        shape(door(w).Shape2, 6265, 794, 75, 5612, 0, 0, true);
        shape(door(w).Shape5, 195, 975, 315, 210, 3, 1, false);
        QCOMPARE(door(w).Shape3.FillColor, QColor(0xEC, 0xFF, 0xF5));
        QCOMPARE(door(w).Shape1.FillColor, QColor(0x76, 0xE9, 0xC4));
        // Pins the conversion to 567 twips per centimetre: 5610 / 567 = 9.8942, inside the
        // tolerance, while the exact 1440 / 2.54 would give 9.8954 and fail.
        QVERIFY(std::abs(door(w).Shape3.Height - 9.894f) < 0.0005f);
        QVERIFY(door(w).tapa->isHidden());
        QCOMPARE(door(w).tapa->geometry(),
                 QRect(0, 32, units::twipsToPixelsRounded(12472), units::twipsToPixelsRounded(8850)));
    }

    // The screen and a device in other units draw the same picture of the slip.
    void oneDrawPath_data()
    {
        // The scale is in pixels per twip: 1/15 is the screen's, and 0.2 puts a pixel every 5
        // twips, three times as fine.
        QTest::addColumn<double>("perTwip");
        QTest::newRow("screen") << 1.0 / 15;
        QTest::newRow("finer device") << 0.2;
    }
    void oneDrawPath()
    {
        QFETCH(double, perTwip);
        StartupFixture f;
        frmMain &w = f.shownMain();
        QImage img(int(12472 * perTwip), int(7000 * perTwip), QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            // The inner block ends the painter before any pixel is read, so the drawing is
            // finished by the time pixelColor looks at it.
            QPainter p(&img);
            door(w).drawSlipGraphics(p, perTwip);
        }
        // Takes a point in slip twips to its pixel at the current scale, so one list of points
        // serves both rows: (570, 3000) is pixel (38, 200) on the screen and (114, 600) on the
        // finer device.
        auto at = [&](int x, int y) { return img.pixelColor(int(x * perTwip), int(y * perTwip)); };
        QCOMPARE(at(8000, 1077), QColor(Qt::blue));         // top of the blue frame
        QCOMPARE(at(570, 3000), QColor(Qt::blue));          // its left edge
        QCOMPARE(at(3390, 3000), QColor(0, 0x40, 0));       // stub separator
        QCOMPARE(at(3470, 3000), QColor(0x76, 0xE9, 0xC4)); // bar of the advertiser column
        // This point lies inside both Shape4 and Shape3, so finding the panel's colour also proves
        // that Shape3 is painted over Shape4.
        QCOMPARE(at(2000, 2000), QColor(0xEC, 0xFF, 0xF5)); // the panel
        // At 6450 the point is below Shape3, which ends at 6405, and still within Shape4, which
        // runs to 990 + 5520 = 6510.
        QCOMPARE(at(11900, 6450), QColor(64, 64, 64));      // the shadow past the panel
        QCOMPARE(at(12300, 3000), QColor(Qt::white));       // outside the slip
    }

    void defaultParticipation()
    {
        StartupFixture f;
        frmMain &w = f.shownMain();
        QCOMPARE(w.datos.BaseNum, 0);
        QVERIFY(w.datos.proporcion);
        QCOMPARE(w.datos.ficheroLOT, QString("Nuevo.LOT"));
        QCOMPARE(w.datos.filtro, QString("Archivo de lotería |*.LOT"));
        QVERIFY(w.datos.DONATIVOS);
        QVERIFY(!w.datos.erroneo);
        QVERIFY(w.datos.concero);
        QVERIFY(!w.datos.corre);
        QCOMPARE(w.datos.FicheroIMG1, QString("Ninguno"));
        QCOMPARE(w.datos.FicheroIMG2, QString("Ninguno"));
        // The amounts agree with the texts the boxes show: 5.4 in box 1, 0.6 in box 2 and their
        // sum, 6, in boxes 3 and 7.
        QCOMPARE(w.datos.Total, 6000.0);
        QCOMPARE(w.datos.Coste, 5.4);
        QCOMPARE(w.datos.Donativo, 0.6);
        QCOMPARE(w.datos.Dia, QString("22"));
        QCOMPARE(w.datos.Mes, QString("12"));
        QCOMPARE(w.datos.Mesletras, QString("Diciembre"));
        // The year follows the clock, unlike the date in box 1's text, which says 2003.
        QCOMPARE(w.datos.Agno, QString::number(QDate::currentDate().year()));
        for (const QString *s : {&w.datos.anunciante.Razon, &w.datos.anunciante.direccion,
                                 &w.datos.anunciante.tel, &w.datos.anunciante.fax, &w.datos.anunciante.cp,
                                 &w.datos.anunciante.poblacion, &w.datos.anunciante.provincia})
            QVERIFY(s->isEmpty());
        QCOMPARE(w.datos.Tipo, std::int16_t(3));
        QCOMPARE(w.datos.indice, std::int16_t(0));
        // These six repeat the frames of Image1(0) and Image1(1). The expected values are computed
        // as floats and then widened, because the fields carry float rounding: 2505 / 567 worked
        // out in double would differ by more than QCOMPARE allows for doubles.
        QCOMPARE(w.datos.Ancho, double(units::twipsToCmF(2505)));
        QCOMPARE(w.datos.Alto, double(units::twipsToCmF(2745)));
        QCOMPARE(w.datos.Lef, double(units::twipsToCmF(3630)));
        QCOMPARE(w.datos.Ancho2, double(units::twipsToCmF(2505)));
        QCOMPARE(w.datos.Alto2, double(units::twipsToCmF(1230)));
        QCOMPARE(w.datos.lef2, double(units::twipsToCmF(2220)));
        QVERIFY(!w.datos.modifica);
        QVERIFY(!w.datos.IMPRIMIENDO);
        QCOMPARE(door(w).CajaAgarrada, std::int16_t(100));
        QCOMPARE(door(w).DesfaseNumeracion, 1);
        QVERIFY(!door(w).modoGrupo);
        QVERIFY(!door(w).modoLinea);
        QCOMPARE(door(w).ScaleMode, 7);
        QCOMPARE(door(w).TablaAlto4[0], 3.5);
        QCOMPARE(door(w).TablaAlto4[1], 1.25);
        QCOMPARE(door(w).TablaLef3[2], 0.0);
        QCOMPARE(w.windowTitle(), QString("DALVORA"));
    }

    void labelsAndFontLists()
    {
        StartupFixture f;
        frmMain &w = f.shownMain();
        QCOMPARE(door(w).Label2->text(), QString("Archivo: [Nuevo.LOT]"));
        QCOMPARE(door(w).Label4->text(), QString("Coordenadas"));
        QCOMPARE(door(w).Combo1->toolTip(), QString("Seleccione fuente"));
        const QStringList fonts = QFontDatabase::families();
        // The list must hold the system's families in the order Qt gives them, so the test adapts
        // to the fonts installed on the machine.
        QCOMPARE(door(w).Combo1->count(), int(fonts.size()));
        for (int i = 0; i < fonts.size(); ++i)
            QCOMPARE(door(w).Combo1->itemText(i), fonts[i]);
        // Sizes 8 to 60 make 53 entries, with size s at index s - 8.
        QCOMPARE(door(w).Combo2->count(), 53);
        for (int s = 8; s <= 60; ++s)
            QCOMPARE(door(w).Combo2->itemText(s - 8), QString::number(s));
        // The font and size shown are those of box 0, Times New Roman 48.
        QCOMPARE(door(w).Combo1->currentText(), QString("Times New Roman"));
        QCOMPARE(door(w).Combo2->currentText(), QString("48"));
        QCOMPARE(f.app.startupWindows().progressMaximum(), int(fonts.size()));
        // The bar's last value is the index of the last font, counted from 0, so it stops one
        // short of its maximum: with 40 fonts, 39 of 40.
        QCOMPARE(f.app.startupWindows().progressValue(), int(fonts.size()) - 1);
        QCOMPARE(f.app.startupWindows().status(), QString("Cargando fuentes del sistema"));
    }

    void startBanner()
    {
        StartupFixture f;
        f.shownMain();
        const QStringList log = f.app.startupWindows().logLines();
        // Makes sure there are five lines to take, so that size() - 5 below cannot go negative.
        // Only the end of the log is compared; what startup wrote before the banner may vary.
        QVERIFY(log.size() >= 5);
        const QStringList banner = log.mid(log.size() - 5);
        QCOMPARE(banner,
                 QStringList({"", QString(100, '-'),
                              "------------------>> SISTEMA DALVORA INICIALIZADO // ARCHIVO:Nuevo.LOT "
                              "<<------------------",
                              "PROCESO DE EJECUCIÓN", ""}));
        QVERIFY(!f.app.module1().ErrorRegistrado);
    }

    // Hiding a box must affect only its visibility, so that its text is still there to be read
    // while it is hidden.
    void hiddenDonationBoxKeepsItsText()
    {
        StartupFixture f;
        frmMain &w = f.shownMain();
        w.RichTextBox2[2]->hide();
        QVERIFY(!w.RichTextBox2[2]->Visible());
        QCOMPARE(w.RichTextBox2[2]->Text(), QString("Donativo 0.6 €"));
    }

    void movingKeepsCentimetres()
    {
        StartupFixture f;
        frmMain &w = f.shownMain();
        w.RichTextBox2[0]->setLeft(1.5f);
        QCOMPARE(w.RichTextBox2[0]->Left(), 1.5f);
        // The widget sits on whole pixels: 1.5 * 567 / 15 = 56.7, rounded to 57. Working the
        // centimetres back from that pixel would give 57 * 15 / 567 = 1.508, so Left() has to
        // return the stored value.
        QCOMPARE(w.RichTextBox2[0]->x(), int(std::lround(1.5 * 567 / 15)));
    }
};

// Supplies main() with the application object that widgets need. The .moc file is included after
// it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_frmMain_slip)
#include "tst_frmMain_slip.moc"
