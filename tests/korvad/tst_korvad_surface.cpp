// Korvad's design surface driven with the mouse: the rubber band either way and its
// strict edges, the add-to-group clicks, the drag of one box against its four limits,
// the free drags of the logo, the game pictures and the pools blocks, the readout, the
// line tool, and the hold that every release ends.

#include "frmMain_test_door.h"
#include "korvad/files/composicion_archivo.h"
#include "korvad/window/frmMain.h"
#include "korvad_fixture.h"
#include "main_window_roads.h"
#include "participation/window/slip_objects.h"
#include "platform/units.h"
#include "support/test_support.h"

#include <QAction>
#include <QLabel>
#include <QScreen>
#include <QToolBar>
#include <QtTest>
#include <cmath>

namespace {

korvad::frmMain &shown(KorvadFixture &f)
{
    korvad::frmMain &w = f.app.frmMainForm();
    w.showNormal();
    w.resize(1000, 700);
    [&] { QVERIFY(QTest::qWaitForWindowExposed(&w)); }();
    return w;
}

QList<int> marked(const korvad::frmMain &w)
{
    QList<int> out;
    for (const participation::SlipBox *b : w.RichTextBox2)
        if (b->BorderStyle() == 1)
            out.append(b->Index());
    return out;
}

void clickKey(korvad::frmMain &w, const QString &key)
{
    QAction *a = w.Button(key);
    QVERIFY(a);
    QTest::mouseClick(door(w).tbToolBar->widgetForAction(a), Qt::LeftButton);
}

// A drag with `button` from `from` to `to`, in pixels of the widget pressed; the
// moves go to it in a few steps, as the toolkit's grab sends them while it moves, and
// the release comes over `releasedOver` (the pressed widget when null).
void drag(QWidget *pressed, Qt::MouseButton button, QPoint from, QPoint to, QWidget *releasedOver = nullptr)
{
    QTest::mousePress(pressed, button, {}, from);
    const QPoint globalFrom = pressed->mapToGlobal(from);
    const QPoint globalTo = pressed->mapToGlobal(to);
    for (int k = 1; k <= 4; ++k)
        QTest::mouseMove(pressed, pressed->mapFromGlobal(globalFrom + (globalTo - globalFrom) * k / 4));
    QWidget *over = releasedOver ? releasedOver : pressed;
    QTest::mouseRelease(over, button, {}, over->mapFromGlobal(globalTo));
}

float cmOfPixels(int px)
{
    return float(platform::units::pixelsToCm(px));
}

} // namespace

class tst_korvad_surface : public QObject {
    Q_OBJECT
private slots:
    // A band round box 2 alone, drawn from each corner to the opposite one.
    void bandSelectsTheSameBoxesWhicheverWayItIsDrawn_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        const QPoint tl(459, 255), br(612, 310);
        QTest::newRow("down right") << tl << br;
        QTest::newRow("up left") << br << tl;
        QTest::newRow("down left") << QPoint(br.x(), tl.y()) << QPoint(tl.x(), br.y());
        QTest::newRow("up right") << QPoint(tl.x(), br.y()) << QPoint(br.x(), tl.y());
    }
    void bandSelectsTheSameBoxesWhicheverWayItIsDrawn()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        QWidget *surface = door(w).clientArea();
        QCOMPARE(surface->childAt(from), nullptr);
        QCOMPARE(surface->childAt(to), nullptr);
        drag(surface, Qt::LeftButton, from, to);
        QCOMPARE(marked(w), QList<int>{2});
        QVERIFY(!door(w).Shape5().Visible);
        QVERIFY(!w.datos.SELECCIONA);
    }

    // The band while it is drawn, over the boxes it crosses.
    void bandShowsWhileItIsDrawn()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        QWidget *surface = door(w).clientArea();
        QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(459, 255));
        QTest::mouseMove(surface, QPoint(540, 330));
        QVERIFY(door(w).Shape5().Visible);
        QCOMPARE(door(w).Shape5().Left, cmOfPixels(459));
        QCOMPARE(door(w).Shape5().Width, cmOfPixels(540) - cmOfPixels(459));
        QWidget *overlay = surface->findChild<QWidget *>(QStringLiteral("Shape5"));
        QVERIFY(overlay && overlay->isVisible());
        const QImage shot = w.grab().toImage();
        shot.save(QDir::temp().filePath("korvad_surface_band.png"));
        QTest::qWait(100); // a real display paints the band first
        const QPixmap screen = w.screen()->grabWindow(0);
        if (!screen.isNull())
            screen.save(QDir::temp().filePath("korvad_surface_band_screen.png"));
        // The dotted outline crosses box 2 (white) at the band's right edge.
        const QPoint edge = surface->mapTo(&w, QPoint(539, 290));
        bool dark = false;
        for (int dy = -3; dy <= 3; ++dy)
            dark = dark || qGray(shot.pixel(edge + QPoint(0, dy))) < 100;
        QVERIFY(dark);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(540, 330));
        QVERIFY(!overlay->isVisible());
    }

    // The band's edges are strict: a box lying on one, or sticking out, stays out.
    void boxOnTheBandsEdgeIsOut_data()
    {
        QTest::addColumn<float>("dl");
        QTest::addColumn<float>("dt");
        QTest::addColumn<float>("dr");
        QTest::addColumn<float>("db");
        QTest::addColumn<bool>("in");
        QTest::newRow("inside") << 0.1f << 0.1f << 0.1f << 0.1f << true;
        QTest::newRow("left edge") << 0.0f << 0.1f << 0.1f << 0.1f << false;
        QTest::newRow("top edge") << 0.1f << 0.0f << 0.1f << 0.1f << false;
        QTest::newRow("right edge") << 0.1f << 0.1f << 0.0f << 0.1f << false;
        QTest::newRow("bottom edge") << 0.1f << 0.1f << 0.1f << 0.0f << false;
        QTest::newRow("sticking out") << -0.1f << 0.1f << 0.1f << 0.1f << false;
    }
    void boxOnTheBandsEdgeIsOut()
    {
        QFETCH(float, dl);
        QFETCH(float, dt);
        QFETCH(float, dr);
        QFETCH(float, db);
        QFETCH(bool, in);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        const participation::SlipBox &b = *w.RichTextBox2[2];
        w.Form_MouseDown(1, 0, b.Left() - dl, b.Top() - dt);
        w.Form_MouseMove(1, 0, b.Left() + b.Width() + dr, b.Top() + b.Height() + db);
        w.Form_MouseUp(1, 0, b.Left() + b.Width() + dr, b.Top() + b.Height() + db);
        QCOMPARE(marked(w), in ? QList<int>{2} : QList<int>{});
    }

    // Outside the add mode a new band empties the group first; inside it the band
    // keeps the marks and adds to them.
    void newBandEmptiesTheGroupOutsideTheAddMode_data()
    {
        QTest::addColumn<bool>("addMode");
        QTest::addColumn<QList<int>>("after");
        QTest::newRow("normal") << false << QList<int>{2};
        QTest::newRow("add mode") << true << QList<int>{2, 13};
    }
    void newBandEmptiesTheGroupOutsideTheAddMode()
    {
        QFETCH(bool, addMode);
        QFETCH(QList<int>, after);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        w.RichTextBox2[13]->setBorderStyle(1);
        if (addMode)
            clickKey(w, QStringLiteral("Añadir"));
        QCOMPARE(w.datos.pulsada, addMode);
        drag(door(w).clientArea(), Qt::LeftButton, QPoint(459, 255), QPoint(612, 310));
        QCOMPARE(marked(w), after);
    }

    // In the add mode a left click on a box turns its mark over; a right click and a
    // click outside the mode leave it.
    void addModeTogglesOnALeftClickOnly_data()
    {
        QTest::addColumn<bool>("addMode");
        QTest::addColumn<int>("button");
        QTest::addColumn<QList<int>>("afterOne");
        QTest::addColumn<QList<int>>("afterTwo");
        QTest::newRow("add mode, left") << true << int(Qt::LeftButton) << QList<int>{3} << QList<int>{};
        QTest::newRow("add mode, right") << true << int(Qt::RightButton) << QList<int>{} << QList<int>{};
        QTest::newRow("normal, left") << false << int(Qt::LeftButton) << QList<int>{} << QList<int>{};
    }
    void addModeTogglesOnALeftClickOnly()
    {
        QFETCH(bool, addMode);
        QFETCH(int, button);
        QFETCH(QList<int>, afterOne);
        QFETCH(QList<int>, afterTwo);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        if (addMode)
            clickKey(w, QStringLiteral("Añadir"));
        QWidget *box = w.RichTextBox2[3]->viewport();
        QTest::mouseClick(box, Qt::MouseButton(button), {}, QPoint(10, 5));
        QCOMPARE(marked(w), afterOne);
        QTest::mouseClick(box, Qt::MouseButton(button), {}, QPoint(12, 5));
        QCOMPARE(marked(w), afterTwo);
        QCOMPARE(door(w).CajaArrastrada, 100);
    }

    // A right drag moves the held box alone; each axis stops strictly inside its
    // limits while the other one goes on.
    void boxDragKeepsInsideItsLimits_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<bool>("movesX");
        QTest::addColumn<bool>("movesY");
        // Box 3: 11.72 to 16.24 cm across, 8.52 to 9.18 cm down; 37.8 pixels a cm.
        QTest::newRow("free") << 40 << 20 << true << true;
        QTest::newRow("right limit") << 200 << 20 << false << true;
        QTest::newRow("left limit") << -420 << 20 << false << true;
        QTest::newRow("top limit") << 20 << -300 << true << false;
        QTest::newRow("bottom limit") << 20 << 200 << true << false;
    }
    void boxDragKeepsInsideItsLimits()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(bool, movesX);
        QFETCH(bool, movesY);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        participation::SlipBox &b = *w.RichTextBox2[3];
        participation::SlipBox &other = *w.RichTextBox2[2];
        b.setBorderStyle(1);
        other.setBorderStyle(1); // the group does not move with it
        const float left = b.Left(), top = b.Top(), otherLeft = other.Left();
        QTest::mousePress(b.viewport(), Qt::RightButton, {}, QPoint(20, 10));
        QCOMPARE(door(w).CajaArrastrada, 3);
        const QPoint start = b.viewport()->mapToGlobal(QPoint(20, 10));
        // One step each way, so a step past a limit is refused whole.
        QTest::mouseMove(b.viewport(), b.viewport()->mapFromGlobal(start + QPoint(dx, 0)));
        QTest::mouseMove(b.viewport(), b.viewport()->mapFromGlobal(start + QPoint(dx, dy)));
        QTest::mouseRelease(b.viewport(), Qt::RightButton, {},
                            b.viewport()->mapFromGlobal(start + QPoint(dx, dy)));
        const float expectX = movesX ? left + cmOfPixels(dx) : left;
        const float expectY = movesY ? top + cmOfPixels(dy) : top;
        QVERIFY2(std::abs(b.Left() - expectX) < 0.01f, qPrintable(QString::number(b.Left())));
        QVERIFY2(std::abs(b.Top() - expectY) < 0.01f, qPrintable(QString::number(b.Top())));
        QVERIFY(b.Left() > door(w).LimiteIzquierdo && b.Left() + b.Width() < door(w).LimiteDerecho);
        QVERIFY(b.Top() > door(w).LimiteSuperior && b.Top() + b.Height() < door(w).LimiteInferior);
        QCOMPARE(other.Left(), otherLeft);
        QVERIFY(w.datos.modifica);
        QCOMPARE(door(w).CajaArrastrada, 100);
    }

    // The pressed box comes to the front of the boxes and pictures; the pools grids,
    // the tool strips and the cover stay above it.
    void pressedBoxComesToTheFront()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        QWidget *box = w.RichTextBox2[0];
        const QObjectList &order = door(w).clientArea()->children();
        auto frontBox = [&] {
            QObject *last = nullptr;
            for (QObject *o : order)
                if (qobject_cast<participation::SlipBox *>(o) || qobject_cast<participation::ImageBox *>(o))
                    last = o;
            return last;
        };
        QVERIFY(frontBox() != box);
        QTest::mouseClick(w.RichTextBox2[0]->viewport(), Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(frontBox(), static_cast<QObject *>(box));
        for (QWidget *above : std::initializer_list<QWidget *>{
                 door(w).MATRIZ_AP, door(w).BOLETO_AP, door(w).Matriz_Plq, door(w).Boleto_eq,
                 door(w).Toolbar1, door(w).tbToolBar, door(w).Frame1})
            QVERIFY2(order.indexOf(above) > order.indexOf(box), qPrintable(above->objectName()));
    }

    // The logo, the game pictures and the pools blocks follow the right button
    // anywhere, off the slip too; only the logo changes a record field, `LEF`.
    void picturesAndBlocksDragWithoutLimits_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *n : {"Image1", "Image2", "Image3", "MATRIZ_AP", "Matriz_Plq", "Boleto_Plq",
                              "MATRIZ_RES", "BOLETO_AP", "BOLETO_RES"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    void picturesAndBlocksDragWithoutLimits()
    {
        QFETCH(QString, name);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        auto *object = door(w).clientArea()->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
        QVERIFY(object);
        object->show();
        object->raise();
        const double lef = w.datos.LEF;
        const QPoint before = object->pos();
        // Up and to the left, past the slip's top edge.
        drag(object, Qt::RightButton, QPoint(10, 10), QPoint(10 - 120, 10 - 150));
        QVERIFY(std::abs(object->x() - (before.x() - 120)) <= 1);
        QVERIFY(std::abs(object->y() - (before.y() - 150)) <= 1);
        QVERIFY(object->y() * 15 < 780); // above the slip
        QVERIFY(w.datos.modifica);
        if (name == QStringLiteral("Image1"))
            QVERIFY(std::abs(w.datos.LEF - (lef - 120 * 15 / (1440 / 2.54))) < 0.01);
        else
            QCOMPARE(w.datos.LEF, lef);
    }

    // A press on the logo or a game picture, the first click of a double click,
    // already marks the design; a left press on a pools block does not.
    void pressOnAPictureMarksTheDesign_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("marks");
        QTest::newRow("logo, left") << "Image1" << int(Qt::LeftButton) << true;
        QTest::newRow("game picture, left") << "Image2" << int(Qt::LeftButton) << true;
        QTest::newRow("block, left") << "Matriz_Plq" << int(Qt::LeftButton) << false;
        QTest::newRow("block, right") << "Matriz_Plq" << int(Qt::RightButton) << true;
    }
    void pressOnAPictureMarksTheDesign()
    {
        QFETCH(QString, name);
        QFETCH(int, button);
        QFETCH(bool, marks);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        auto *object = door(w).clientArea()->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
        object->raise();
        QTest::mousePress(object, Qt::MouseButton(button), {}, QPoint(5, 5));
        QCOMPARE(w.datos.modifica, marks);
        QTest::mouseRelease(object, Qt::MouseButton(button), {}, QPoint(5, 5));
    }

    // The readout over the free surface: X from the window's edge, Y from the slip
    // outline's top, "###0.00" in the user's separator.
    void readoutOfThePointer_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");
        QTest::newRow("point") << "."
                               << "Posición X: 3.46   Posición Y: 2.00";
        QTest::newRow("comma") << ","
                               << "Posición X: 3,46   Posición Y: 2,00";
    }
    void readoutOfThePointer()
    {
        QFETCH(QString, separator);
        QFETCH(QString, text);
        KorvadFixture f;
        f.regional.setDecimalSeparator(separator);
        korvad::frmMain &w = shown(f);
        QCOMPARE(door(w).Label4->text(), QStringLiteral("Coordenadas"));
        w.Form_MouseMove(0, 0, 3.456f, door(w).Shape3().Top + 2.0f);
        QCOMPARE(door(w).Label4->text(), text);
    }

    void readoutFollowsTheMouse()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        QTest::mouseMove(door(w).clientArea(), QPoint(459, 255));
        const QString expected = QStringLiteral("Posición X: %1   Posición Y: %2")
                                     .arg(cmOfPixels(459), 0, 'f', 2)
                                     .arg(cmOfPixels(255) - door(w).Shape3().Top, 0, 'f', 2);
        QTRY_COMPARE(door(w).Label4->text(), expected);
    }

    // With "Linea" on a left drag on the free surface places the line's ends; a second
    // drag moves the same line. No box is grouped meanwhile.
    void lineToolDrawsAndMovesTheOneLine()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        w.RichTextBox2[13]->setBorderStyle(1);
        clickKey(w, QStringLiteral("Linea"));
        QVERIFY(w.datos.dibujar);
        const std::size_t lines = door(w).lines.size();
        drag(door(w).clientArea(), Qt::LeftButton, QPoint(459, 255), QPoint(612, 310));
        QCOMPARE(door(w).Line1().X1, cmOfPixels(459));
        QCOMPARE(door(w).Line1().Y1, cmOfPixels(255));
        QCOMPARE(door(w).Line1().X2, cmOfPixels(612));
        QCOMPARE(door(w).Line1().Y2, cmOfPixels(310));
        QVERIFY(w.datos.modifica);
        QVERIFY(!w.datos.hazlinea);
        QVERIFY(!door(w).Shape5().Visible);
        drag(door(w).clientArea(), Qt::LeftButton, QPoint(100, 400), QPoint(300, 420));
        QCOMPARE(door(w).Line1().X1, cmOfPixels(100));
        QCOMPARE(door(w).Line1().Y2, cmOfPixels(420));
        QCOMPARE(door(w).lines.size(), lines);
        QCOMPARE(marked(w), QList<int>{13});
    }

    // What the user moves on the surface is what the composition saved next holds and
    // what the paper prints: the slip has one set of figures, in the window's
    // centimetres, whatever centimetre the surface draws in.
    void movedIsSavedAndPrinted_data()
    {
        QTest::addColumn<bool>("linea");
        QTest::newRow("logo dragged") << false;
        QTest::newRow("line drawn") << true;
    }
    void movedIsSavedAndPrinted()
    {
        QFETCH(bool, linea);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        const float antes = door(w).Image1->Left();
        if (linea) {
            clickKey(w, QStringLiteral("Linea"));
            drag(door(w).clientArea(), Qt::LeftButton, QPoint(459, 255), QPoint(612, 310));
        } else {
            drag(door(w).Image1, Qt::RightButton, QPoint(10, 10), QPoint(50, 30));
            QVERIFY(door(w).Image1->Left() != antes);
        }
        QVERIFY(w.datos.modifica);
        const QString path = f.programFile("archivos/Movido.MPL");
        f.dialogs.answer(platform::FileChoice{path, 1});
        door(w).mnuArchivo_Click();
        QVERIFY(QFileInfo(path).isFile());

        const korvad::ComposicionArchivo c = korvad::LeeArchivo(path);
        const participation::SlipSnapshot foto =
            participation::fotoPapeleta(door(w).documento, w.piezasFoto());
        constexpr double T = korvad::TwipsPorCmVentana;
        // The file holds the shown figures (to the file's seven digits), the paper prints them.
        const auto igual = [](const participation::Cifra &enArchivo, float mostrado) {
            return std::abs(enArchivo.cm() - mostrado) < 1e-5f;
        };
        if (linea) {
            const participation::LineObject &l = door(w).Line1();
            // The surface draws in centimetres of 567 twips.
            const auto ventana = [](float cm567) { return float(platform::units::cmToTwips(cm567) / T); };
            QVERIFY(igual(c.documento.Line[0].X1, ventana(l.X1)));
            QVERIFY(igual(c.documento.Line[0].Y2, ventana(l.Y2)));
            QVERIFY(std::abs(foto.Line1.x1() - platform::units::cmToTwips(l.X1)) < 0.01);
            QVERIFY(std::abs(foto.Line1.y2() - platform::units::cmToTwips(l.Y2)) < 0.01);
        } else {
            QVERIFY(igual(c.documento.Image1[0].marco.Left, door(w).Image1->Left()));
            QVERIFY(igual(c.documento.Image1[0].marco.Top, door(w).Image1->Top()));
            QCOMPARE(foto.imagenes[0].rect.left(), double(door(w).Image1->Left()) * T);
            QCOMPARE(foto.imagenes[0].rect.top(), double(door(w).Image1->Top()) * T);
        }
    }

    // A pools block dragged with the right button on an opened composition: "Guardar"
    // writes its new place and the size the file gave it, figure for figure; every
    // other line stays as it was.
    void movedBlockKeepsItsSize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("linea"); // the block's first line in the file: its height
        QTest::newRow("MATRIZ_AP") << "MATRIZ_AP" << 2;
        QTest::newRow("MATRIZ_RES") << "MATRIZ_RES" << 6;
        QTest::newRow("BOLETO_AP") << "BOLETO_AP" << 10;
        QTest::newRow("BOLETO_RES") << "BOLETO_RES" << 14;
    }
    void movedBlockKeepsItsSize()
    {
        QFETCH(QString, name);
        QFETCH(int, linea);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        const QString archivo = f.programFile(QStringLiteral("archivos/Ejemplo.MPQ"));
        const QList<QByteArray> antes = testsupport::readAll(archivo).split('\n');
        abreComposicion(f.dialogs, w, archivo);
        auto *block = door(w).clientArea()->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
        QVERIFY(block && block->isVisible());
        block->raise();
        const QRect puesto = block->geometry();
        drag(block, Qt::RightButton, QPoint(10, 10), QPoint(40, 25));
        QCOMPARE(block->size(), puesto.size());
        QVERIFY(block->x() != puesto.x() && block->y() != puesto.y());
        guardaEn(f.dialogs, w, archivo);

        const QList<QByteArray> despues = testsupport::readAll(archivo).split('\n');
        QCOMPARE(despues.size(), antes.size());
        // Height, left, top, width: the place is new, the size is the file's.
        QVERIFY(despues[linea + 1] != antes[linea + 1]);
        QVERIFY(despues[linea + 2] != antes[linea + 2]);
        for (qsizetype i = 0; i < antes.size(); ++i)
            if (i != linea + 1 && i != linea + 2)
                QVERIFY2(despues[i] == antes[i], qPrintable(QStringLiteral("line %1: %2 for %3")
                                                                .arg(i)
                                                                .arg(QString::fromLatin1(despues[i]))
                                                                .arg(QString::fromLatin1(antes[i]))));
    }

    // Any release ends the hold of a box, so the band and the pictures work at once
    // after a release away from the box.
    void anyReleaseEndsTheHold_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("surface") << "surface";
        QTest::newRow("picture") << "picture";
        QTest::newRow("box") << "box";
    }
    void anyReleaseEndsTheHold()
    {
        QFETCH(QString, where);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        w.RichTextBox2_MouseDown(5, 1, 0, 30, 30);
        QCOMPARE(door(w).CajaArrastrada, 5);
        if (where == QStringLiteral("surface"))
            w.Form_MouseUp(1, 0, 3, 3);
        else if (where == QStringLiteral("picture"))
            QTest::mouseRelease(door(w).Image2, Qt::LeftButton, {}, QPoint(5, 5));
        else
            w.RichTextBox2_MouseUp(7, 1, 0, 0, 0);
        QCOMPARE(door(w).CajaArrastrada, 100);
        drag(door(w).clientArea(), Qt::LeftButton, QPoint(459, 255), QPoint(612, 310));
        QCOMPARE(marked(w), QList<int>{2});
    }
};

QTEST_MAIN(tst_korvad_surface)
#include "tst_korvad_surface.moc"
