// "Tamaño del logotipo" over a slip's two pictures: sizing them in proportion or
// alone, refusing what no window can show, the outline, bringing a picture into view,
// making it a background, undoing, and the close box taking it all back; Korvad's
// form with the logo alone.

#include "helper_workplace.h"
#include "participation/window/Tamano.h"
#include "participation/window/slip_objects.h"
#include "tamano_test_door.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace participation;
using platform::ScriptedDialogs;

namespace {

// The slip surface of a main window, on a 1280 x 1024 screen: its two pictures, the
// slip's frame, and the record fields the dialog sizes, as the main window hands them
// over (DalvoraV4 both pictures, Korvad the logo alone).
struct Slip : QWidget {
    Slip() : workplace(false)
    {
        workplace.workstation.setScreenSizeOverride(QSize(1280, 1024));
        Image1 = {new ImageBox(QStringLiteral("Image1"), this), new ImageBox(QStringLiteral("Image1"), this)};
        Shape3.Left = 0.5f;
        Shape3.Top = 0.75f;
        Shape3.Width = 19;
        Shape3.Height = 7;
        resize(900, 700);
        show();
        if (!QTest::qWaitForWindowExposed(this))
            QTest::qFail("the slip is not on screen", __FILE__, __LINE__);
    }

    TamanoDestino destino(bool logoOnly = false)
    {
        TamanoDestino d;
        d.Image1 = {Image1[0], logoOnly ? nullptr : Image1[1]};
        d.Ancho = {&datos.Ancho, logoOnly ? nullptr : &datos.Ancho2};
        d.Alto = {&datos.Alto, logoOnly ? nullptr : &datos.Alto2};
        d.Shape3 = &Shape3;
        d.Tipo = &datos.Tipo;
        d.modifica = &datos.modifica;
        d.ocultar = &TamanoOcultar;
        return d;
    }

    helperstest::Workplace workplace;
    platform::ScriptedDialogs &dialogs = workplace.dialogs;
    std::array<ImageBox *, 2> Image1{};
    ShapeObject Shape3;
    struct {
        double Ancho = 0, Alto = 0, Ancho2 = 0, Alto2 = 0;
        std::int16_t Tipo = 4;
        bool modifica = false;
    } datos;
    bool TamanoOcultar = false;
};

const QString Refusal =
    QStringLiteral("La medida indicada no es válida. Escriba un número de centímetros entre 0 y 400000.");

// Picture 1 at 6, 2 (4 x 5 cm), picture 2 at 4, 8 (5 x 2 cm), in binary-exact figures.
void preparaImagenes(Slip &w)
{
    w.Image1[0]->Move(6, 2, 4, 5);
    w.datos.Ancho = 4;
    w.datos.Alto = 5;
    w.Image1[1]->Move(4, 8, 5, 2);
    w.datos.Ancho2 = 5;
    w.datos.Alto2 = 2;
    w.datos.Tipo = 3;
    w.datos.modifica = false;
}

void comparaImagen(const ImageBox &img, float left, float top, float width, float height)
{
    QCOMPARE(img.Left(), left);
    QCOMPARE(img.Top(), top);
    QCOMPARE(img.Width(), width);
    QCOMPARE(img.Height(), height);
    QCOMPARE(img.geometry(), screenRect(img.geometryCm()));
}

// Steps on the open dialog: "1=6" sets Text1's text, "2=2.5" Text2's, "k1=0.5" types
// into Text1 key by key over its selected text ("k2" into Text2), "p=0" unticks "Proporcional",
// "img=1" chooses "Imagen 2".
void ejecuta(TamanoTestDoor &t, const QStringList &steps)
{
    for (const QString &s : steps) {
        const QString key = s.section(u'=', 0, 0);
        const QString value = s.section(u'=', 1);
        if (key == u"1")
            t.Text1->setText(value);
        else if (key == u"2")
            t.Text2->setText(value);
        else if (key == u"k1" || key == u"k2") {
            QLineEdit *box = key == u"k1" ? t.Text1 : t.Text2;
            QTest::mouseClick(box, Qt::LeftButton);
            box->selectAll();
            QTest::keyClicks(box, value);
        } else if (key == u"p")
            t.proporcional->setChecked(value == u"1");
        else if (key == u"img")
            t.Option1[value.toInt()]->click();
        else
            qFatal("unknown step %s", qPrintable(s));
    }
}

// Opens the dialog over the slip, as its window's size command does, and runs
// `action` on it while it is shown.
void abre(Slip &w, std::function<void(TamanoTestDoor &)> action)
{
    w.dialogs.answer(ScriptedDialogs::ModalAction([action](QDialog &d) {
        if (!QTest::qWaitForWindowExposed(&d))
            QTest::qFail("the dialog is not on screen", __FILE__, __LINE__);
        TamanoTestDoor t = door(static_cast<Tamano &>(d));
        action(t);
    }));
    mostrarTamano(w.destino(), w.dialogs, w.workplace.workstation.screenSize(), &w);
}

int mensajes(const Slip &w)
{
    int n = 0;
    for (const auto &q : w.dialogs.questions)
        n += q.kind == ScriptedDialogs::Kind::Message;
    return n;
}

} // namespace

class tst_Tamano : public QObject {
    Q_OBJECT
private slots:
    void window()
    {
        Slip w;
        preparaImagenes(w);
        w.Image1[0]->setBorderStyle(1);
        abre(w, [](TamanoTestDoor &t) {
            QCOMPARE(t.window.windowTitle(), QStringLiteral("Tamaño del logotipo"));
            QCOMPARE(t.window.size(), QSize(329, 174));
            QCOMPARE(t.window.pos(), QPoint((1280 - 329) / 2, (1024 - 174) / 2));
            QCOMPARE(t.Option1[0]->text(), QStringLiteral("Imagen 1"));
            QCOMPARE(t.Option1[1]->text(), QStringLiteral("Imagen 2"));
            QVERIFY(t.Option1[0]->isChecked());
            QCOMPARE(t.X->text(), QStringLiteral("Horizontal:"));
            QCOMPARE(t.Label1->text(), QStringLiteral("Vertical:"));
            QCOMPARE(t.Label2->text(), QStringLiteral("cm"));
            QCOMPARE(t.Label3->text(), QStringLiteral("cm"));
            QCOMPARE(t.Command3->text(), QStringLiteral("Converti&r en fondo"));
            QCOMPARE(t.Command3->toolTip(),
                     QStringLiteral("Ajustar las medidas al tamaño de la participación"));
            QCOMPARE(t.Command4->text(), QStringLiteral("Localizar"));
            QCOMPARE(t.Command5->text(), QStringLiteral("&Deshacer"));
            QCOMPARE(t.Command2->text(), QStringLiteral("&Cancelar"));
            QCOMPARE(t.Command1->text(), QStringLiteral("&Aceptar"));
            QCOMPARE(t.proporcional->text(), QStringLiteral("Proporcional"));
            QCOMPARE(t.Check1->text(), QStringLiteral("Poner contorno para pantalla"));
            QVERIFY(t.proporcional->isChecked());
            QVERIFY(t.Check1->isChecked());
            QCOMPARE(t.Text1->text(), QStringLiteral("4."));
            QCOMPARE(t.Text2->text(), QStringLiteral("5."));
            // Eight characters typed at most.
            t.Text1->selectAll();
            QTest::keyClicks(t.Text1, "1.2345678");
            QCOMPARE(t.Text1->text(), QStringLiteral("1.234567"));
            t.Command2->click();
        });
    }

    void sizing_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("picture");
        QTest::addColumn<QList<double>>("size"); // picture width, height; field width, height
        QTest::addColumn<QString>("text1");
        QTest::addColumn<QString>("text2");
        QTest::newRow("width") << QStringList{"1=6"} << 0 << QList<double>{6, 7.5, 6, 7.5} << "6"
                               << "7.5";
        QTest::newRow("twice the width of picture 2")
            << QStringList{"img=1", "1=10"} << 1 << QList<double>{10, 4, 10, 4} << "10"
            << "4.";
        QTest::newRow("height") << QStringList{"2=2.5"} << 0 << QList<double>{2, 2.5, 2, 2.5} << "2."
                                << "2.5";
        QTest::newRow("width then height")
            << QStringList{"1=6", "2=2.5"} << 0 << QList<double>{2, 2.5, 2, 2.5} << "2."
            << "2.5";
        QTest::newRow("width then width")
            << QStringList{"1=6", "1=3"} << 0 << QList<double>{3, 3.75, 3, 3.75} << "3"
            << "3.75";
        QTest::newRow("four decimals")
            << QStringList{"1=1.234567"} << 0 << QList<double>{1.234567, 1.54320875, 1.234567, 1.54320875}
            << "1.234567"
            << "1.5432";
        // Proportions come from the picture as it was chosen, not from earlier typing.
        QTest::newRow("proportions from the reference")
            << QStringList{"p=0", "1=8", "p=1", "2=2.5"} << 0 << QList<double>{2, 2.5, 2, 2.5} << "2."
            << "2.5";
        QTest::newRow("width alone") << QStringList{"p=0", "1=7"} << 0 << QList<double>{7, 5, 7, 5} << "7"
                                     << "5.";
        QTest::newRow("height alone")
            << QStringList{"p=0", "2=9.9"} << 0 << QList<double>{4, 9.9, 4, 9.9} << "4."
            << "9.9";
        QTest::newRow("the slip's width")
            << QStringList{"p=0", "1=21"} << 0 << QList<double>{21, 5, 21, 5} << "21"
            << "5.";
        // Typing goes through "0" and "0." on its way, a picture of no size, and ends at 0.5.
        QTest::newRow("typed key by key")
            << QStringList{"k1=0.5"} << 0 << QList<double>{0.5, 0.625, 0.5, 0.625} << "0.5"
            << "0.625";
        QTest::newRow("a leading number")
            << QStringList{"1=3cm"} << 0 << QList<double>{3, 3.75, 3, 3.75} << "3cm"
            << "3.75";
        // No size is checked against the slip: 0 and sizes larger than the slip are taken.
        QTest::newRow("width 0") << QStringList{"1=0"} << 0 << QList<double>{0, 0, 0, 0} << "0"
                                 << "0.";
        QTest::newRow("height 0") << QStringList{"2=0"} << 0 << QList<double>{0, 0, 0, 0} << "0."
                                  << "0";
        QTest::newRow("empty") << QStringList{"1="} << 0 << QList<double>{0, 0, 0, 0} << ""
                               << "0.";
        // The reference is kept: a number typed again sizes in proportion.
        QTest::newRow("cleared, then typed again")
            << QStringList{"1=", "1=6"} << 0 << QList<double>{6, 7.5, 6, 7.5} << "6"
            << "7.5";
        // A text that does not start with a number is 0, as an empty box is.
        QTest::newRow("letters typed") << QStringList{"k1=abc"} << 0 << QList<double>{0, 0, 0, 0} << "abc"
                                       << "0.";
        QTest::newRow("a letter before the number")
            << QStringList{"p=0", "k2=x5"} << 0 << QList<double>{4, 0, 4, 0} << "4."
            << "x5";
        QTest::newRow("letters, then a number typed")
            << QStringList{"k1=abc", "k1=6"} << 0 << QList<double>{6, 7.5, 6, 7.5} << "6"
            << "7.5";
        QTest::newRow("wider than the slip")
            << QStringList{"p=0", "1=21.01"} << 0 << QList<double>{21.01, 5, 21.01, 5} << "21.01"
            << "5.";
        QTest::newRow("taller than the slip")
            << QStringList{"p=0", "2=10"} << 0 << QList<double>{4, 10, 4, 10} << "4."
            << "10";
        QTest::newRow("a width that makes it taller than the slip")
            << QStringList{"1=9"} << 0 << QList<double>{9, 11.25, 9, 11.25} << "9"
            << "11.25";
    }
    void sizing()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, picture);
        QFETCH(QList<double>, size);
        QFETCH(QString, text1);
        QFETCH(QString, text2);
        Slip w;
        preparaImagenes(w);
        abre(w, [&](TamanoTestDoor &t) {
            ejecuta(t, steps);
            QCOMPARE(t.Text1->text(), text1);
            QCOMPARE(t.Text2->text(), text2);
            QVERIFY(w.datos.modifica); // the slip has changed already
            t.Command1->click();
            QVERIFY(!t.window.isVisible());
        });
        const ImageBox &img = *w.Image1[picture];
        QCOMPARE(img.Width(), float(size[0]));
        QCOMPARE(img.Height(), float(size[1]));
        QCOMPARE(picture == 0 ? w.datos.Ancho : w.datos.Ancho2, size[2]);
        QCOMPARE(picture == 0 ? w.datos.Alto : w.datos.Alto2, size[3]);
        QCOMPARE(img.Left(), picture == 0 ? 6.f : 4.f);
        QVERIFY(img.Visible());
        QVERIFY(w.datos.modifica);
        QCOMPARE(mensajes(w), 0);
    }

    // A size the picture cannot take (negative, beyond any number, or too large for the
    // screen) leaves the picture and the record as they were, and "&Aceptar" says why and
    // keeps the dialog open.
    void refused_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("negative width") << QStringList{"1=-3"};
        QTest::newRow("beyond any number") << QStringList{"1=1E999"};
        QTest::newRow("negative height, not proportional") << QStringList{"p=0", "2=-1"};
        QTest::newRow("too large for the screen") << QStringList{"p=0", "1=500000"};
        QTest::newRow("a width that makes it too large") << QStringList{"1=390000"};
    }
    void refused()
    {
        QFETCH(QStringList, steps);
        Slip w;
        preparaImagenes(w);
        abre(w, [&](TamanoTestDoor &t) {
            ejecuta(t, steps);
            comparaImagen(*w.Image1[0], 6, 2, 4, 5);
            QCOMPARE(mensajes(w), 0);
            t.Command1->click();
            QVERIFY(t.window.isVisible());
            QCOMPARE(mensajes(w), 1);
            const auto &q = w.dialogs.questions.last();
            QCOMPARE(q.text, Refusal);
            QCOMPARE(q.icon, platform::vb::vbExclamation);
            QCOMPARE(q.buttons, platform::vb::vbOKOnly);
            // A size the slip takes clears the refusal.
            t.proporcional->setChecked(true);
            t.Text1->setText(QStringLiteral("2"));
            t.Command1->click();
            QVERIFY(!t.window.isVisible());
        });
        QCOMPARE(mensajes(w), 1);
        comparaImagen(*w.Image1[0], 6, 2, 2, 2.5);
        QCOMPARE(w.datos.Ancho, 2.0);
        QCOMPARE(w.datos.Alto, 2.5);
    }

    // The close box and Escape put the picture back as "&Cancelar" does, and a design
    // that was unchanged on opening is unchanged again.
    void closingTakesBack_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("modificaBefore");
        QTest::newRow("Cancelar") << 0 << false;
        QTest::newRow("close box") << 1 << false;
        QTest::newRow("Escape") << 2 << false;
        QTest::newRow("close box, design already changed") << 1 << true;
    }
    void closingTakesBack()
    {
        QFETCH(int, how);
        QFETCH(bool, modificaBefore);
        Slip w;
        preparaImagenes(w);
        w.datos.Alto = 4.5; // the frame of a fitting, not the picture's own height
        w.datos.modifica = modificaBefore;
        abre(w, [&](TamanoTestDoor &t) {
            t.Text1->setText(QStringLiteral("6"));
            t.Check1->click();
            t.Command4->click();
            comparaImagen(*w.Image1[0], 10, 10, 6, 7.5);
            QCOMPARE(w.Image1[0]->BorderStyle(), 1);
            QVERIFY(w.datos.modifica);
            if (how == 0)
                t.Command2->click();
            else if (how == 1)
                t.window.close();
            else
                QTest::keyClick(&t.window, Qt::Key_Escape);
            QVERIFY(!t.window.isVisible());
        });
        comparaImagen(*w.Image1[0], 6, 2, 4, 5);
        QCOMPARE(w.Image1[0]->BorderStyle(), 0);
        QCOMPARE(w.datos.Ancho, 4.0);
        QCOMPARE(w.datos.Alto, 4.5);
        QCOMPARE(w.datos.modifica, modificaBefore);
    }

    // "&Cancelar" takes back the picture chosen last; what was done to the other one
    // stays, and so does the mark of a changed design.
    void cancelAfterSwitching()
    {
        Slip w;
        preparaImagenes(w);
        abre(w, [&](TamanoTestDoor &t) {
            t.Text1->setText(QStringLiteral("3"));
            t.Option1[1]->click();
            QCOMPARE(t.Text1->text(), QStringLiteral("5."));
            QCOMPARE(t.Text2->text(), QStringLiteral("2."));
            QVERIFY(t.proporcional->isChecked());
            t.Text2->setText(QStringLiteral("3"));
            comparaImagen(*w.Image1[1], 4, 8, 7.5, 3);
            t.window.close();
        });
        comparaImagen(*w.Image1[0], 6, 2, 3, 3.75);
        comparaImagen(*w.Image1[1], 4, 8, 5, 2);
        QCOMPARE(w.datos.Ancho, 3.0);
        QCOMPARE(w.datos.Alto, 3.75);
        QCOMPARE(w.datos.Ancho2, 5.0);
        QCOMPARE(w.datos.Alto2, 2.0);
        QVERIFY(w.datos.modifica);
    }

    void acceptMarksTheDesign()
    {
        Slip w;
        preparaImagenes(w);
        abre(w, [](TamanoTestDoor &t) { t.Command1->click(); });
        comparaImagen(*w.Image1[0], 6, 2, 4, 5);
        QVERIFY(w.datos.modifica);
    }

    // The outline is for the screen only: it does not mark the design as changed.
    void outline()
    {
        Slip w;
        preparaImagenes(w);
        abre(w, [&](TamanoTestDoor &t) {
            QVERIFY(!t.Check1->isChecked());
            t.Check1->click();
            QCOMPARE(w.Image1[0]->BorderStyle(), 1);
            QVERIFY(!w.datos.modifica);
            t.Command1->click();
        });
        QCOMPARE(w.Image1[0]->BorderStyle(), 1);
    }

    void locate()
    {
        Slip w;
        preparaImagenes(w);
        w.Image1[0]->hide();
        abre(w, [](TamanoTestDoor &t) {
            t.Command4->click();
            t.Command1->click();
        });
        comparaImagen(*w.Image1[0], 10, 10, 4, 5);
        QVERIFY(w.Image1[0]->Visible());
        QCOMPARE(w.datos.Ancho, 4.0);
        QVERIFY(w.datos.modifica);
    }

    void background_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("proportional");
        QTest::addColumn<int>("picture");
        QTest::addColumn<QList<double>>("size");
        QTest::addColumn<QString>("text1");
        QTest::addColumn<QString>("text2");
        QTest::newRow("three a sheet") << 3 << false << 0 << QList<double>{21, 9.9} << "21"
                                       << "9.9";
        QTest::newRow("four a sheet") << 4 << false << 0 << QList<double>{21, 7.425} << "21"
                                      << "7.425";
        // The second write decides: 21 cm wide (26.25 high), then 9.9 high in proportion.
        QTest::newRow("proportional, tall") << 3 << true << 0 << QList<double>{7.92, 9.9} << "7.92"
                                            << "9.9";
        // The slip's height decides, and the width follows it past the slip's.
        QTest::newRow("proportional, wide") << 3 << true << 1 << QList<double>{24.75, 9.9} << "24.75"
                                            << "9.9";
    }
    void background()
    {
        QFETCH(int, tipo);
        QFETCH(bool, proportional);
        QFETCH(int, picture);
        QFETCH(QList<double>, size);
        QFETCH(QString, text1);
        QFETCH(QString, text2);
        Slip w;
        preparaImagenes(w);
        w.datos.Tipo = std::int16_t(tipo);
        w.Image1[picture]->hide();
        abre(w, [&](TamanoTestDoor &t) {
            if (picture == 1)
                t.Option1[1]->click();
            t.proporcional->setChecked(proportional);
            t.Command3->click();
            QCOMPARE(t.Text1->text(), text1);
            QCOMPARE(t.Text2->text(), text2);
            t.Command1->click();
            QVERIFY(!t.window.isVisible());
        });
        QCOMPARE(mensajes(w), 0);
        comparaImagen(*w.Image1[picture], w.Shape3.Left, w.Shape3.Top, float(size[0]), float(size[1]));
        QVERIFY(w.Image1[picture]->Visible());
        QVERIFY(w.TamanoOcultar);
        QVERIFY(w.datos.modifica);
    }

    void undo()
    {
        Slip w;
        preparaImagenes(w);
        w.Image1[0]->Move(6, 2, 4.419f, 5);
        w.datos.Ancho = 4.419;
        abre(w, [&](TamanoTestDoor &t) {
            QCOMPARE(t.Text1->text(), QStringLiteral("4.419"));
            t.Text1->setText(QStringLiteral("6"));
            t.Check1->click();
            t.Command4->click();
            t.Command5->click();
            QVERIFY(t.window.isVisible());
            comparaImagen(*w.Image1[0], 6, 2, 4.419f, 5);
            QCOMPARE(w.Image1[0]->BorderStyle(), 0);
            QVERIFY(t.Check1->isChecked()); // keeps its state
            QCOMPARE(t.Text1->text(), QStringLiteral("4.41900014877319"));
            QCOMPARE(t.Text2->text(), QStringLiteral("5"));
            QCOMPARE(w.datos.Ancho, 4.419);
            QVERIFY(!w.datos.modifica);
            // Sizing after undoing still works from the reference.
            t.Text2->setText(QStringLiteral("2.5"));
            QCOMPARE(w.Image1[0]->Width(), float(4.419f / 2.0));
            t.Command2->click();
        });
        comparaImagen(*w.Image1[0], 6, 2, 4.419f, 5);
        QVERIFY(!w.datos.modifica);
    }

    // Korvad's form: the logo only, no choice of picture.
    void logoOnly()
    {
        Slip w;
        preparaImagenes(w);
        Tamano dialogo(w.destino(true), w.dialogs, {}, &w);
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
        TamanoTestDoor t = door(dialogo);
        QVERIFY(!t.Option1[0]);
        QVERIFY(!t.Option1[1]);
        QCOMPARE(t.elegida(), 0);
        t.Text1->setText(QStringLiteral("2"));
        comparaImagen(*w.Image1[0], 6, 2, 2, 2.5);
        QCOMPARE(w.datos.Alto, 2.5);
    }

    // SHOTS=<folder> keeps pictures of the dialog and of the slip with an outlined
    // picture made a background.
    void screenshot()
    {
        const QString folder = qEnvironmentVariable("SHOTS");
        if (folder.isEmpty())
            QSKIP("SHOTS not set");
        Slip w;
        abre(w, [&](TamanoTestDoor &t) {
            QVERIFY(t.window.grab().save(folder + "/Tamano.png"));
            t.Option1[1]->click();
            t.Check1->click();
            t.proporcional->setChecked(false);
            t.Command3->click();
            t.Command1->click();
        });
        QVERIFY(w.grab().save(folder + "/Tamano_fondo.png"));
    }
};

QTEST_MAIN(tst_Tamano)
#include "tst_Tamano.moc"
