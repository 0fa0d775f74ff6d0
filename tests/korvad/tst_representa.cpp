// Korvad's logo fitted into its frame and chosen by the user, and the game pictures
// resized through "Tamaños especiales", driven on the shown window as a person does.

#include "frmMain_test_door.h"
#include "ftam_test_door.h"
#include "hacer_test_door.h"
#include "logo_fixture.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "support/captions_fit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

using namespace logo;
using platform::FileChoice;
using namespace platform::vb;

namespace {

// The retry choice after the agent's "&Aceptar": one of its buttons.
Modal eleccion(int boton)
{
    return [boton](QDialog &d) {
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto *h = qobject_cast<korvad::hacer *>(&d);
        QVERIFY(h);
        QTest::mouseClick(door(*h).Command1[std::size_t(boton)], Qt::LeftButton);
    };
}

void doubleClick(QWidget *w)
{
    QTest::mouseDClick(w, Qt::LeftButton, {}, w->rect().center());
}

// "Tamaños especiales" filled key by key and confirmed with "&Ok", or closed.
Modal tamanos(QString ancho, QString alto, bool cierra, QStringList *shown = nullptr)
{
    return [=](QDialog &d) {
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto &t = static_cast<korvad::ftam &>(d);
        if (shown)
            *shown = {t.anch->text(), t.alt->text()};
        for (QLineEdit *e : {t.anch, t.alt}) {
            const QString text = e == t.anch ? ancho : alto;
            if (text.isNull())
                continue; // left as shown
            e->setFocus();
            e->selectAll();
            QTest::keyClick(e, Qt::Key_Delete);
            QTest::keyClicks(e, text);
        }
        if (cierra)
            d.close();
        else
            QTest::mouseClick(door(t).Command1, Qt::LeftButton);
    };
}

} // namespace

class tst_representa : public QObject {
    Q_OBJECT
private slots:
    // Pictures of an exact size (metafiles of whole centimetres) in a frame 4 x 4
    // at left 1: the larger ratio decides, the logo is centred on the frame and its
    // top stays; stretched, it takes the frame and stays where it was.
    void fit_data()
    {
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<bool>("proporcion");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("left"); // < 0: where it was
        QTest::newRow("8 x 2, wider than the frame") << 8.0 << 2.0 << true << 4.0 << 1.0 << 1.0;
        QTest::newRow("1 x 2, small and tall: enlarged") << 1.0 << 2.0 << true << 2.0 << 4.0 << 2.0;
        QTest::newRow("3 x 3, the frame's proportions") << 3.0 << 3.0 << true << 4.0 << 4.0 << 1.0;
        QTest::newRow("8 x 2 stretched") << 8.0 << 2.0 << false << 4.0 << 4.0 << -1.0;
    }
    void fit()
    {
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(bool, proporcion);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, left);
        LogoFixture f;
        const QString logo = f.fotos + "/Logo.wmf";
        QVERIFY(makeMetafile(logo, int(w * 567), int(h * 567)));
        f.d().ancho = 4;
        f.d().alto = 4;
        f.d().LEF = 1;
        f.d().proporcion = proporcion;
        const float top = door(f.w).Image1->Top();
        const float oldLeft = door(f.w).Image1->Left();
        QString path = logo;
        f.w.representa(path);
        QVERIFY2(f.dialogs.questions.isEmpty(), qPrintable(f.messages().join('\n')));
        QCOMPARE(path, logo);
        QCOMPARE(f.d().ficheroIMG, logo);
        QVERIFY(!f.d().erroneo);
        QVERIFY(door(f.w).Image1->Visible());
        QVERIFY(door(f.w).Image1->Stretch());
        QVERIFY2(near(door(f.w).Image1->Width(), width),
                 qPrintable(QString::number(door(f.w).Image1->Width())));
        QVERIFY2(near(door(f.w).Image1->Height(), height),
                 qPrintable(QString::number(door(f.w).Image1->Height())));
        QVERIFY(near(door(f.w).Image1->Left(), left < 0 ? oldLeft : left));
        QCOMPARE(door(f.w).Image1->Top(), top);
        QVERIFY(f.d().proporcion == proporcion);
    }

    // A frame without width (from a file or the size dialog) is reported as the
    // fitting's error; the user's answer decides, and no size is ever infinite.
    void zeroFrameIsReported_data()
    {
        QTest::addColumn<int>("boton");
        QTest::addColumn<bool>("shown");
        QTest::newRow("&Cancelar") << 2 << false;
        QTest::newRow("&Ignorar") << 1 << true;
    }
    void zeroFrameIsReported()
    {
        QFETCH(int, boton);
        QFETCH(bool, shown);
        LogoFixture f;
        const QString logo = f.fotos + "/Logo.wmf";
        QVERIFY(makeMetafile(logo, 2 * 567, 567));
        f.d().ancho = 0;
        f.d().alto = 4;
        f.d().LEF = 1;
        f.dialogs.answer(agente(true));
        f.dialogs.answer(eleccion(boton));
        QString path = logo;
        f.w.representa(path);
        QVERIFY(f.agentShown());
        QCOMPARE(f.log().last(), "Error: [ 11]" + platform::errorDescription(11) +
                                     "..¿Cuando? En plena ejecución, al escalar la imagen " + logo + ".");
        QCOMPARE(f.app.module1().NumeroError, 11);
        QCOMPARE(door(f.w).Image1->Visible(), shown);
        QCOMPARE(door(f.w).Image1->Stretch(), shown);
        QVERIFY(std::isfinite(door(f.w).Image1->Width()) && std::isfinite(door(f.w).Image1->Height()));
        QVERIFY(std::isfinite(door(f.w).Image1->Left()));
        if (shown) {
            // The width's ratio counts as 0: the height decides.
            QVERIFY(near(door(f.w).Image1->Height(), 4));
            QVERIFY(near(door(f.w).Image1->Width(), 8));
        }
    }

    // The reading of a composition fits the logo it names into the frame it read;
    // a basic model's logo keeps its proportions.
    void fromAComposition_data()
    {
        QTest::addColumn<bool>("proporcion");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::newRow("composition: the frame read") << false << 5.0 << 5.0;
        QTest::newRow("model: its proportions") << true << 5.0 << 2.5;
    }
    void fromAComposition()
    {
        QFETCH(bool, proporcion);
        QFETCH(double, width);
        QFETCH(double, height);
        LogoFixture f;
        const QString logo = f.fotos + "/Logo.wmf";
        QVERIFY(makeMetafile(logo, 4 * 567, 2 * 567));
        f.d().ficheroIMG = logo;
        f.d().ancho = 5;
        f.d().alto = 5;
        f.d().LEF = 2;
        door(f.w).representaLogo(proporcion);
        QVERIFY(f.d().proporcion);
        QCOMPARE(f.d().ficheroIMG, logo);
        QVERIFY(door(f.w).Image1->Visible());
        QVERIFY(near(door(f.w).Image1->Width(), width));
        QVERIFY(near(door(f.w).Image1->Height(), height));
    }

    // The chooser, opened by a double click on the logo.
    void chooser()
    {
        LogoFixture f;
        const QString logo = f.fotos + "/Sello.bmp";
        QVERIFY(makeBitmap(logo, 120, 40));
        f.dialogs.answer(FileChoice{logo, 1});
        doubleClick(door(f.w).Image1);
        QCOMPARE(f.dialogs.questions.size(), 1);
        const auto &q = f.dialogs.questions.at(0);
        QCOMPARE(q.kind, platform::ScriptedDialogs::Kind::Open);
        QCOMPARE(q.title, QStringLiteral("Abrir"));
        QCOMPARE(q.initialFolder, f.app.workstation().nativePath(f.app.programFolder() + "\\imágenes\\"));
        QVERIFY(
            q.filter.startsWith("Archivos de imágenes |*.BMP;*.JPG;*.GIF;*.WMF;*.EFM;*.EMF;*.ICO;*.CUR|"));
        QVERIFY(q.filter.contains("Meta-Archivo mejorado (*.EFM)|*.EFM;*.EMF|"));
        QVERIFY(f.d().modifica);
        QCOMPARE(f.d().ficheroIMG, logo);
        QVERIFY(near(door(f.w).Image1->Width(), f.d().ancho));
        QVERIFY(door(f.w).Image1->Visible());
    }

    void chooserCancelled()
    {
        LogoFixture f;
        const participation::MarcoCm before = door(f.w).Image1->geometryCm();
        f.dialogs.answer(FileChoice{});
        door(f.w).insertLogo();
        QCOMPARE(f.dialogs.questions.size(), 1);
        QVERIFY(!f.d().modifica);
        QCOMPARE(f.d().ficheroIMG, QStringLiteral("Ninguno"));
        QCOMPARE(door(f.w).Image1->Width(), before.Width);
        QVERIFY(door(f.w).Image1->Visible());
    }

    // A wide and a tall logo chosen on the slip: each fills its frame one way and is
    // centred on it.
    void wideAndTallOnTheSlip_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("wide") << 300 << 60;
        QTest::newRow("tall") << 60 << 300;
    }
    void wideAndTallOnTheSlip()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        LogoFixture f;
        // A lottery slip, uncovered as after the start chooser: the pools blocks,
        // which lie over the logo's frame, are not on it.
        f.w.setLabel7Caption(QString());
        for (QWidget *block : {door(f.w).Matriz_Plq, door(f.w).Boleto_Plq, door(f.w).Boleto_eq})
            block->hide();
        const QString logo = f.fotos + "/Logo.bmp";
        QVERIFY(makeBitmap(logo, w, h, QColor(0x20, 0x40, 0xC0)));
        const int top = door(f.w).Image1->geometry().top();
        f.dialogs.answer(FileChoice{logo, 1});
        door(f.w).insertLogo();
        QCOMPARE(f.d().ficheroIMG, logo);
        QApplication::processEvents();
        const QRect marco = door(f.w).Image5->geometry();
        const QRect img = door(f.w).Image1->geometry();
        QVERIFY(qAbs(img.center().x() - marco.center().x()) <= 1);
        QCOMPARE(img.top(), top); // its top is kept
        if (w > h) {
            QCOMPARE(img.width(), marco.width());
            QVERIFY(img.height() < marco.height());
        } else {
            QCOMPARE(img.height(), marco.height());
            QVERIFY(img.width() < marco.width());
        }
        // What the slip shows: the logo's colour at its centre, the slip's beside it.
        testsupport::grabForLooking(f.w, QStringLiteral("korvad-logo-") + QTest::currentDataTag());
        // The slip lies on the client area, below the menu bar.
        const QImage shot = f.w.grab().toImage();
        const QPoint onWindow = door(f.w).clientArea()->pos();
        QCOMPARE(shot.pixelColor(img.center() + onWindow), QColor(0x20, 0x40, 0xC0));
        const QPoint outside =
            w > h ? QPoint(img.center().x(), img.bottom() + 3) : QPoint(img.right() + 3, img.center().y());
        QVERIFY(shot.pixelColor(outside + onWindow) != QColor(0x20, 0x40, 0xC0));
    }

    // The game pictures' sizes typed into "Tamaños especiales": the leading number
    // of each field; a size no picture can take is refused and the old one kept, as
    // is the size when the dialog is closed by its close box.
    void gamePictureSizes_data()
    {
        QTest::addColumn<bool>("turned"); // Image3 instead of Image2
        QTest::addColumn<QString>("ancho");
        QTest::addColumn<QString>("alto");
        QTest::addColumn<bool>("cierra");
        QTest::addColumn<double>("width"); // < 0: the old size
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("refused");
        QTest::newRow("3,5 reads 3") << false << "3,5"
                                     << "2" << false << 3.0 << 2.0 << false;
        QTest::newRow("abc reads 0") << false << "abc"
                                     << "1.25" << false << 0.0 << 1.25 << false;
        QTest::newRow("2.5 cm reads 2.5") << true << "2.5 cm"
                                          << "7" << false << 2.5 << 7.0 << false;
        QTest::newRow("negative refused") << false << "-1"
                                          << "2" << false << -1.0 << -1.0 << true;
        QTest::newRow("beyond single refused") << true << "4"
                                               << "1E39" << false << -1.0 << -1.0 << true;
        QTest::newRow("left as shown") << false << QString() << QString() << false << -1.0 << -1.0 << false;
        QTest::newRow("close box") << true << "9"
                                   << "9" << true << -1.0 << -1.0 << false;
    }
    void gamePictureSizes()
    {
        QFETCH(bool, turned);
        QFETCH(QString, ancho);
        QFETCH(QString, alto);
        QFETCH(bool, cierra);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(bool, refused);
        LogoFixture f;
        participation::ImageBox *picture = turned ? door(f.w).Image3 : door(f.w).Image2;
        participation::ImageBox *other = turned ? door(f.w).Image2 : door(f.w).Image3;
        const participation::MarcoCm before = picture->geometryCm();
        const participation::MarcoCm otherBefore = other->geometryCm();
        QStringList shown;
        f.dialogs.answer(tamanos(ancho, alto, cierra, &shown));
        doubleClick(picture);
        QCOMPARE(shown, QStringList({platform::numfmt::toTextSingle(before.Width),
                                     platform::numfmt::toTextSingle(before.Height)}));
        QVERIFY(!f.app.isFtamLoaded());
        const bool changes = width >= 0;
        QCOMPARE(picture->Width(), changes ? float(width) : float(before.Width));
        QCOMPARE(picture->Height(), changes ? float(height) : float(before.Height));
        QCOMPARE(picture->Left(), before.Left);
        QCOMPARE(picture->Top(), before.Top);
        QCOMPARE(f.d().modifica, changes);
        QCOMPARE(other->Width(), otherBefore.Width);
        QCOMPARE(other->Height(), otherBefore.Height);
        if (refused) {
            QCOMPARE(f.messages().size(), 1);
            QVERIFY(f.messages().at(0).startsWith("Atención: "));
            QCOMPARE(f.dialogs.questions.last().icon, vbExclamation);
        } else {
            QVERIFY(f.messages().isEmpty());
        }
    }
};

QTEST_MAIN(tst_representa)
#include "tst_representa.moc"
