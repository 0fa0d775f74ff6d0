/*
 * Drives the alignment dialog over a real main window and checks what it does to the slip's boxes.
 * Each test builds its own `StartupFixture`; most then mark a group of boxes by border style and
 * hand `abre` an action that clicks options and closes the dialog. After `abre` returns, the test
 * compares the boxes' positions and `datos.modifica` with the expected ones. The group has to be
 * arranged before the dialog opens, and the action is queued before the call that shows it.
 */
#include "alinear_test_door.h"
#include "dalvora/startup_fixture.h"
#include "dalvora/window/frmMain.h"
#include "participation/window/Alinear.h"

#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace dalvora;
using namespace participation;
using platform::ScriptedDialogs;

namespace {

// Three boxes of the group and one box outside it, at geometry exact in binary.
const int grupo[3] = {0, 5, 9};
// Left, top, width and height in centimetres. The group spans 1 to 9 across and 1 to 5.5 down: box
// 9 gives the top and right edges (6 + 3), box 0 the left and box 5 the bottom (5 + 0.5).
const MarcoCm geometria[3] = {{1, 2, 4, 1}, {3, 5, 2, 0.5f}, {6, 1, 3, 2}};
// Lies beyond the group on both axes, so counting it by mistake would shift the results: the right
// edge would become 11 instead of 9.
const MarcoCm fuera = {10, 10, 1, 1};

// Border style 1 is what puts a box in the group. The style is cleared on all boxes first, so that
// only the three in `grupo` are left marked whatever the slip starts with.
void preparaGrupo(frmMain &w)
{
    for (SlipBox *box : w.RichTextBox2)
        box->setBorderStyle(0);
    for (int k = 0; k < 3; ++k) {
        SlipBox &box = *w.RichTextBox2[grupo[k]];
        box.Move(geometria[k].Left, geometria[k].Top, geometria[k].Width, geometria[k].Height);
        box.setBorderStyle(1);
    }
    w.RichTextBox2[12]->Move(fuera.Left, fuera.Top, fuera.Width, fuera.Height);
    // Cleared last, after the moves, so that a later true value comes from the dialog and not from
    // this setup.
    w.datos.modifica = false;
}

// Looks the radio button up by object name, so data rows can name options as text. It never
// returns null: `qFatal` ends the run on an unknown name.
QRadioButton *opcion(AlinearTestDoor &a, const QString &name)
{
    auto *b = a.window.findChild<QRadioButton *>(name);
    if (!b)
        qFatal("no option %s", qPrintable(name));
    return b;
}

// Opens the dialog from the main window and runs `action` on it once it is on screen.
void abre(StartupFixture &f, std::function<void(AlinearTestDoor &)> action)
{
    // Queued before the dialog is opened, because the scripted dialogs take their answer when the
    // modal call comes. A failed `QCOMPARE` in `action` leaves only the action; the test goes on
    // after `abre`.
    f.dialogs.answer(ScriptedDialogs::ModalAction([action](QDialog &d) {
        if (!QTest::qWaitForWindowExposed(&d))
            QTest::qFail("the dialog is not on screen", __FILE__, __LINE__);
        // The cast is unchecked, and holds because the only dialog opened with this answer is the
        // one from `mostrarAlinear`.
        AlinearTestDoor a = door(static_cast<Alinear &>(d));
        action(a);
    }));
    // Tests that arrange boxes first rely on this being the same window they arranged.
    mostrarAlinear(f.shownMain());
}

} // namespace

class tst_Alinear : public QObject {
    Q_OBJECT
private slots:
    void window()
    {
        StartupFixture f;
        abre(f, [](AlinearTestDoor &a) {
            QCOMPARE(a.window.windowTitle(), QStringLiteral("Alinear objetos"));
            QCOMPARE(a.window.size(), QSize(187, 236));
            QCOMPARE(a.Command1->text(), QStringLiteral("&Aceptar"));
            QCOMPARE(a.Command2->text(), QStringLiteral("&Cancelar"));
            QVERIFY(a.Option7->isChecked());
            QVERIFY(a.Option8->isChecked());
            // Mode 4 on either axis means no alignment, matching `Option7` for the vertical and
            // `Option8` for the horizontal.
            QCOMPARE(a.modoVertical, 4);
            QCOMPARE(a.modoHorizontal, 4);
            for (QRadioButton *b : a.window.findChildren<QRadioButton *>())
                QVERIFY(b->text().isEmpty());
        });
        // The size is compared first, and a failure returns, so index 0 below is valid.
        QCOMPARE(f.dialogs.questions.size(), 1);
        QCOMPARE(f.dialogs.questions[0].kind, ScriptedDialogs::Kind::Modal);
    }

    // The preview moves the dialog's own samples and nothing of the slip.
    void preview_data()
    {
        QTest::addColumn<QString>("option");
        // Each row aligns one axis and leaves the other at the design values, which are lefts
        // 1215, 877, 75 and tops 180, 1530, 975.
        QTest::addColumn<QList<float>>("expected"); // Shape2, Shape3, Shape4: left, top
        QTest::newRow("tops") << "Option1" << QList<float>{1215, 180, 877, 180, 75, 180};
        // Shape2 has the highest top and Shape3 the lowest bottom, so Shape3's centred top is (180
        // + 1530) / 2 = 855 whatever its height.
        QTest::newRow("middles") << "Option4" << QList<float>{1215, 930, 877, 855, 75, 975};
        QTest::newRow("bottoms") << "Option3" << QList<float>{1215, 1680, 877, 1530, 75, 1770};
        QTest::newRow("lefts") << "Option2" << QList<float>{75, 180, 75, 1530, 75, 975};
        // Shape4 has the leftmost edge and Shape2 the rightmost, so Shape2 lands at (75 + 1215) /
        // 2 = 645. Shape3 moves by only half a unit, from 877 to 877.5.
        QTest::newRow("centres") << "Option6" << QList<float>{645, 180, 877.5f, 1530, 772.5f, 975};
        QTest::newRow("rights") << "Option5" << QList<float>{1215, 180, 1680, 1530, 1470, 975};
    }
    void preview()
    {
        QFETCH(QString, option);
        QFETCH(QList<float>, expected);
        StartupFixture f;
        frmMain &w = f.shownMain();
        preparaGrupo(w);
        abre(f, [&](AlinearTestDoor &a) {
            opcion(a, option)->click();
            const AlinearTestDoor::Muestra *m[3] = {&a.Shape2, &a.Shape3, &a.Shape4};
            for (int k = 0; k < 3; ++k) {
                // Positions are stored in pairs: for k = 1, Shape3's left is `expected[2]` and its
                // top `expected[3]`.
                QCOMPARE(m[k]->Left, expected[2 * k]);
                QCOMPARE(m[k]->Top, expected[2 * k + 1]);
            }
            // Back to no alignment gives the design layout again.
            a.Option7->click();
            // Both axes are reset because the row's option may belong to either one.
            a.Option8->click();
            QCOMPARE(a.Shape2.Left, 1215.f);
            QCOMPARE(a.Shape2.Top, 180.f);
            a.Command2->click();
        });
        // The dialog was cancelled, so box 0 must still have the left that `preparaGrupo` gave it.
        QCOMPARE(w.RichTextBox2[0]->Left(), 1.f);
        QVERIFY(!w.datos.modifica);
    }

    void modes_data()
    {
        QTest::addColumn<QString>("vertical");
        QTest::addColumn<QString>("horizontal");
        QTest::addColumn<QList<float>>("lefts");
        QTest::addColumn<QList<float>>("tops");
        QTest::addColumn<bool>("modifica");
        // The starting lefts and tops from `geometria`, expected again on the axis a row does not
        // align.
        const QList<float> l0{1, 3, 6}, t0{2, 5, 1};
        // Accepting with no alignment on either axis must not mark the design as changed.
        QTest::newRow("none") << "Option7"
                              << "Option8" << l0 << t0 << false;
        QTest::newRow("tops") << "Option1"
                              << "Option8" << l0 << QList<float>{1, 1, 1} << true;
        // The group's middle is (1 + 5.5) / 2 = 3.25, and half of each height is taken off: 3.25 -
        // 0.5 = 2.75, 3.25 - 0.25 = 3, 3.25 - 1 = 2.25.
        QTest::newRow("middles") << "Option4"
                                 << "Option8" << l0 << QList<float>{2.75f, 3, 2.25f} << true;
        // The lowest box (box 5) stays where it is; the others end on its bottom edge.
        QTest::newRow("bottoms") << "Option3"
                                 << "Option8" << l0 << QList<float>{4.5f, 5, 3.5f} << true;
        QTest::newRow("lefts") << "Option7"
                               << "Option2" << QList<float>{1, 1, 1} << t0 << true;
        // The centre is (1 + 9) / 2 = 5, less half of each width: 5 - 2 = 3, 5 - 1 = 4, 5 - 1.5 =
        // 3.5.
        QTest::newRow("centres") << "Option7"
                                 << "Option6" << QList<float>{3, 4, 3.5f} << t0 << true;
        // Right edges meet at 9, so the lefts are 9 - 4, 9 - 2 and 9 - 3.
        QTest::newRow("rights") << "Option7"
                                << "Option5" << QList<float>{5, 7, 6} << t0 << true;
        // The combined rows repeat the values of the single ones, which shows that one axis does
        // not disturb the other.
        QTest::newRow("tops and lefts")
            << "Option1"
            << "Option2" << QList<float>{1, 1, 1} << QList<float>{1, 1, 1} << true;
        QTest::newRow("bottoms and rights")
            << "Option3"
            << "Option5" << QList<float>{5, 7, 6} << QList<float>{4.5f, 5, 3.5f} << true;
    }
    void modes()
    {
        QFETCH(QString, vertical);
        QFETCH(QString, horizontal);
        QFETCH(QList<float>, lefts);
        QFETCH(QList<float>, tops);
        QFETCH(bool, modifica);
        StartupFixture f;
        frmMain &w = f.shownMain();
        preparaGrupo(w);
        abre(f, [&](AlinearTestDoor &a) {
            opcion(a, vertical)->click();
            opcion(a, horizontal)->click();
            a.Command1->click();
            QVERIFY(!a.window.isVisible());
        });
        for (int k = 0; k < 3; ++k) {
            const SlipBox &box = *w.RichTextBox2[grupo[k]];
            QCOMPARE(box.Left(), lefts[k]);
            QCOMPARE(box.Top(), tops[k]);
            // Alignment moves boxes but must not resize them.
            QCOMPARE(box.Width(), geometria[k].Width);
            QCOMPARE(box.Height(), geometria[k].Height);
            // The box on screen has to follow its centimetre geometry, not just the stored
            // numbers.
            QCOMPARE(box.frameOnSurface(), screenRect(box.geometryCm()));
        }
        const SlipBox &otra = *w.RichTextBox2[12];
        QCOMPARE(otra.Left(), fuera.Left);
        QCOMPARE(otra.Top(), fuera.Top);
        QCOMPARE(w.datos.modifica, modifica);
    }

    // On the slip's own figures (twips of the design, not exact in binary) the box
    // with the lowest bottom edge and the one with the largest right edge keep their
    // places to the last bit.
    void lowestBoxStays()
    {
        StartupFixture f;
        frmMain &w = f.shownMain();
        for (SlipBox *box : w.RichTextBox2)
            box->setBorderStyle(0);
        for (int i : {1, 3, 5})
            w.RichTextBox2[i]->setBorderStyle(1);
        // Read before the dialog opens, since the expected values below derive from the starting
        // places.
        const float top5 = w.RichTextBox2[5]->Top();   // lowest bottom: 5580 + 255 twips
        const float left1 = w.RichTextBox2[1]->Left(); // largest right: 6645 + 4965 twips
        // Summed in double so that the expected positions are rounded to float only once, at the
        // end.
        const double bottom5 = double(top5) + double(w.RichTextBox2[5]->Height());
        const double right1 = double(left1) + double(w.RichTextBox2[1]->Width());
        abre(f, [](AlinearTestDoor &a) {
            a.Option3->click();
            a.Option5->click();
            a.Command1->click();
        });
        QCOMPARE(w.RichTextBox2[5]->Top(), top5);
        QCOMPARE(w.RichTextBox2[1]->Left(), left1);
        const SlipBox &b = *w.RichTextBox2[3];
        // Box 3 has to end on box 5's bottom edge and box 1's right edge, less its own height and
        // width.
        QCOMPARE(b.Top(), float(bottom5 - double(b.Height())));
        QCOMPARE(b.Left(), float(right1 - double(b.Width())));
    }

    void negativePositionsCount()
    {
        StartupFixture f;
        frmMain &w = f.shownMain();
        preparaGrupo(w);
        // Makes box 9 the smallest on both axes. A search that passed over negative values would
        // settle on left 1 and top 2 from the other boxes.
        w.RichTextBox2[9]->Move(-2, -1.5f, 3, 2);
        abre(f, [](AlinearTestDoor &a) {
            a.Option1->click();
            a.Option2->click();
            a.Command1->click();
        });
        for (int i : grupo) {
            QCOMPARE(w.RichTextBox2[i]->Left(), -2.f);
            QCOMPARE(w.RichTextBox2[i]->Top(), -1.5f);
        }
    }

    void emptyGroupChangesNothing()
    {
        StartupFixture f;
        frmMain &w = f.shownMain();
        preparaGrupo(w);
        // The positions from `preparaGrupo` stay as known values to compare with, but no box is
        // left in the group.
        for (SlipBox *box : w.RichTextBox2)
            box->setBorderStyle(0);
        abre(f, [](AlinearTestDoor &a) {
            a.Option3->click();
            a.Option6->click();
            a.Command1->click();
        });
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(w.RichTextBox2[grupo[k]]->Left(), geometria[k].Left);
            QCOMPARE(w.RichTextBox2[grupo[k]]->Top(), geometria[k].Top);
        }
        QVERIFY(!w.datos.modifica);
    }

    // With only box 5 marked, the group's middle is its own: (5 + 5.5) / 2 - 0.25 = 5, so it does
    // not move. The flag is set all the same, unlike with an empty group.
    void singleBoxStaysButMarksTheDesign()
    {
        StartupFixture f;
        frmMain &w = f.shownMain();
        preparaGrupo(w);
        w.RichTextBox2[0]->setBorderStyle(0);
        w.RichTextBox2[9]->setBorderStyle(0);
        abre(f, [](AlinearTestDoor &a) {
            a.Option4->click();
            a.Command1->click();
        });
        QCOMPARE(w.RichTextBox2[5]->Left(), 3.f);
        QCOMPARE(w.RichTextBox2[5]->Top(), 5.f);
        QVERIFY(w.datos.modifica);
    }

    // "&Cancelar", the close box and Escape leave the slip alone, and the next opening
    // starts from no alignment again.
    void closingWithoutApplying_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Cancelar") << 0;
        QTest::newRow("close box") << 1;
        QTest::newRow("Escape") << 2;
    }
    void closingWithoutApplying()
    {
        QFETCH(int, how);
        StartupFixture f;
        frmMain &w = f.shownMain();
        preparaGrupo(w);
        abre(f, [how](AlinearTestDoor &a) {
            // Choices that would move the group if applied, box 0 to left 5 and top 1, so
            // unchanged positions prove something.
            a.Option1->click();
            a.Option5->click();
            if (how == 0)
                a.Command2->click();
            else if (how == 1)
                a.window.close();
            else
                QTest::keyClick(&a.window, Qt::Key_Escape);
            QVERIFY(!a.window.isVisible());
        });
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(w.RichTextBox2[grupo[k]]->Left(), geometria[k].Left);
            QCOMPARE(w.RichTextBox2[grupo[k]]->Top(), geometria[k].Top);
        }
        QVERIFY(!w.datos.modifica);
        // A second opening over the same main window. The first one's preview had put Shape3 at
        // top 180, so 1530 shows that nothing of it was kept.
        abre(f, [](AlinearTestDoor &a) {
            QVERIFY(a.Option7->isChecked());
            QVERIFY(a.Option8->isChecked());
            QCOMPARE(a.Shape3.Top, 1530.f);
        });
    }

    // SHOTS=<folder> keeps pictures of the dialog, as it opens and with options chosen.
    void screenshot()
    {
        const QString folder = qEnvironmentVariable("SHOTS");
        if (folder.isEmpty())
            QSKIP("SHOTS not set");
        StartupFixture f;
        abre(f, [&](AlinearTestDoor &a) {
            // Saving does not create the folder; if it is missing, `save` returns false and the
            // check fails.
            QVERIFY(a.window.grab().save(folder + "/Alinear.png"));
            a.Option3->click();
            a.Option6->click();
            QVERIFY(a.window.grab().save(folder + "/Alinear_abajo_centro.png"));
        });
    }
};

// Supplies `main` with an application object. The .moc include after it is needed because the
// `Q_OBJECT` class is declared in this source file, not in a header.
QTEST_MAIN(tst_Alinear)
#include "tst_Alinear.moc"
