// The stamp picture fitted into each preview's frame, and what a failed load keeps.

#include "brasolin_fixture.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using brasolin::ImageControl;
using brasolin::Principal;
using brasolin::ShapeControl;

namespace {

// Writes a plain w by h pixel picture into the test's folder; `save` picks the format from the
// ending of `name`, so that ending has to be one Qt can write.
QString guardarImagen(const QTemporaryDir &dir, const QString &name, int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    const QString path = dir.filePath(name);
    image.save(path);
    return path;
}

// Loads a picture the way a user does. The answer is queued before the click because the file
// chooser is asked for while the click is being handled; the other order would leave it without a
// reply.
void elegirImagen(BrasolinFixture &f, const QString &path)
{
    f.dialogs.answer(platform::FileChoice{path, 1});
    QTest::mouseClick(f.door().boton[2], Qt::LeftButton);
}

} // namespace

// Pictures go in through the chooser or the settings file, and the results are read from the
// window's own controls: the three image controls, the stored path, its label and the messages.
class tst_cargar_imagen : public QObject {
    Q_OBJECT
private slots:
    void fitsEachFrame_data()
    {
        // Picture size in pixels; only its proportion matters to the expected sizes in cm, as the
        // frames limit the rest.
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        // Sizes in cm beside the text, above it, and alone.
        QTest::addColumn<QSizeF>("derecha");
        QTest::addColumn<QSizeF>("abajo");
        QTest::addColumn<QSizeF>("personalizado");
        // A square is held by the width beside the text (2.1225) and alone (3.472), but by the
        // height above it (1.408).
        QTest::newRow("square") << 60 << 60 << QSizeF(2.1225, 2.1225) << QSizeF(1.408, 1.408)
                                << QSizeF(3.472, 3.472);
        // A wide picture is held by the width in all three: 2.1225 / 4 = 0.5306, 3.234 / 4 =
        // 0.8085 and 3.472 / 4 = 0.868.
        QTest::newRow("4:1") << 200 << 50 << QSizeF(2.1225, 0.531) << QSizeF(3.234, 0.808)
                             << QSizeF(3.472, 0.868);
        // A tall picture is held by the height in all three: 3, 1.408 and 4.2, each halved for the
        // width.
        QTest::newRow("1:2") << 30 << 60 << QSizeF(1.5, 3) << QSizeF(0.704, 1.408) << QSizeF(2.1, 4.2);
        // 3 cm high would be too wide beside the text: refitted to the frame's width.
        QTest::newRow("9:10") << 90 << 100 << QSizeF(2.1225, 2.358) << QSizeF(1.267, 1.408)
                              << QSizeF(3.78, 4.2);
    }
    void fitsEachFrame()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(QSizeF, derecha);
        QFETCH(QSizeF, abajo);
        QFETCH(QSizeF, personalizado);
        BrasolinFixture f;
        Principal &win = f.window();
        brasolin::PrincipalTestDoor dw(win);
        const int before = f.messages().size(); // the settings file is missing
        elegirImagen(f, guardarImagen(f.dir, "sello.png", w, h));
        // Pairs each image control with the frame it is centred in and the column of expected
        // sizes that belongs to it; the shape numbers do not follow the image numbers.
        const std::array<std::tuple<ImageControl *, ShapeControl *, QSizeF>, 3> fits = {
            {{dw.Image1[0], dw.Shape3, derecha},
             {dw.Image2[0], dw.Shape4, abajo},
             {dw.Image3[0], dw.Shape2, personalizado}}};
        for (auto [image, frame, size] : fits) {
            QVERIFY(image->Visible());
            QVERIFY(image->Stretch());
            // The tolerance absorbs the rounding of the table: 2.1225 / 4 is 0.530625 against
            // 0.531 in the row.
            QVERIFY2(qAbs(image->Width() - size.width()) < 0.001,
                     qPrintable(QString::number(image->Width())));
            QVERIFY2(qAbs(image->Height() - size.height()) < 0.001,
                     qPrintable(QString::number(image->Height())));
            // Centred in its frame, overhanging it evenly when taller.
            QCOMPARE(image->Left() + image->Width() / 2, frame->Left() + frame->Width() / 2);
            QCOMPARE(image->Top() + image->Height() / 2, frame->Top() + frame->Height() / 2);
        }
        // One decoded picture behind the three previews.
        QCOMPARE(dw.Image1[0]->Picture().cacheKey(), dw.Image3[0]->Picture().cacheKey());
        QCOMPARE(dw.Image2[0]->Picture().cacheKey(), dw.Image3[0]->Picture().cacheKey());
        QVERIFY(dw.Image1[1]->Picture().isNull());
        // A successful load says nothing, so the count stays at what starting the program had
        // already produced.
        QCOMPARE(f.messages().size(), before);
    }

    void pathIsKeptInCapitals()
    {
        BrasolinFixture f;
        Principal &w = f.window();
        brasolin::PrincipalTestDoor d(w);
        const QString path = guardarImagen(f.dir, "logo.png", 20, 10);
        elegirImagen(f, path);
        QCOMPARE(d.RutaImagen, path.toUpper());
        QCOMPARE(d.Lri->text(), "Ruta de la imagen: " + path.toUpper());
    }

    // The two ways a load can fail: a file that is there but cannot be decoded, and a path that
    // leads nowhere.
    void failedLoadKeepsThePreviousPicture_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("not a picture") << testsupport::fixture("pictures/not_a_picture.bmp");
        QTest::newRow("missing") << QStringLiteral("/no/such/folder/logo.bmp");
    }
    // Loads a good picture first, then a bad one, and checks that path, label, pictures and fitted
    // size all still belong to the good one. A path changed without its picture would leave the
    // two out of step.
    void failedLoadKeepsThePreviousPicture()
    {
        QFETCH(QString, file);
        BrasolinFixture f;
        Principal &w = f.window();
        brasolin::PrincipalTestDoor d(w);
        const QString good = guardarImagen(f.dir, "bueno.png", 40, 40);
        elegirImagen(f, good);
        // The cache key identifies the picture's data, so an equal key afterwards means the same
        // picture is still held, not a similar one loaded again.
        const qint64 key = d.Image1[0]->Picture().cacheKey();
        const double width = d.Image3[0]->Width();
        const int before = f.messages().size();
        elegirImagen(f, file);
        // Exactly one more message: a failure is reported once, not once for each of the three
        // previews.
        QCOMPARE(f.messages().size(), before + 1);
        QVERIFY2(f.messages().last().startsWith("No se ha podido cargar la imagen " + file.toUpper()),
                 qPrintable(f.messages().last()));
        QCOMPARE(d.RutaImagen, good.toUpper());
        QCOMPARE(d.Lri->text(), "Ruta de la imagen: " + good.toUpper());
        for (ImageControl *image : {d.Image1[0], d.Image2[0], d.Image3[0]}) {
            QCOMPARE(image->Picture().cacheKey(), key);
            QVERIFY(image->Visible());
        }
        QCOMPARE(d.Image3[0]->Width(), width);
    }

    // A settings file whose picture path is "..\OUTSIDE\GONE.JPG", read at start by a
    // program started from a folder beside which such a picture lies: the picture shown
    // is the one the program folder's path names, inside the workstation.
    void relativePathStaysInTheWorkstation()
    {
        // Comes before the fixture, so the program already starts from the other folder when it is
        // built.
        testsupport::RunningElsewhere elsewhere;
        // The decoy is 90x10 and the right picture 20x40, so the size read at the end tells which
        // of the two was loaded.
        QImage decoy(90, 10, QImage::Format_RGB32);
        decoy.fill(Qt::blue);
        QVERIFY(decoy.save(elsewhere.outside() + "/gone.jpg", "PNG"));
        BrasolinFixture f;
        // The name on disk is in small letters while the settings line is in capitals, so the
        // lookup also has to get past the difference in case.
        const QString inside = f.workstation.root() + "/outside/gone.jpg";
        QVERIFY(QDir().mkpath(f.workstation.root() + "/outside"));
        QImage own(20, 40, QImage::Format_RGB32);
        own.fill(Qt::darkGreen);
        QVERIFY(own.save(inside, "PNG"));
        QByteArray bytes = testsupport::readAll(testsupport::fixture("brasolin/coma.dat"));
        // Without this check a fixture that no longer held the line would make the replacement do
        // nothing, and the test would run on the wrong path. The line ends on both sides tie the
        // match to the whole line.
        QVERIFY(bytes.contains("\r\nC:\\IMAGENES\\LOGO.BMP\r\n"));
        bytes.replace("\r\nC:\\IMAGENES\\LOGO.BMP\r\n", "\r\n..\\OUTSIDE\\GONE.JPG\r\n");
        // Put in place before the window is first reached, because the settings are read at start.
        f.placeParametros(bytes);

        brasolin::PrincipalTestDoor d = f.door();
        QCOMPARE(d.RutaImagen, QStringLiteral("..\\OUTSIDE\\GONE.JPG"));
        QVERIFY(d.Image3[0]->Visible());
        QCOMPARE(d.Image3[0]->Picture().toImage().size(), QSize(20, 40));
        QVERIFY(!f.messages().join('\n').contains("GONE.JPG"));
    }

    // The chooser lists enhanced metafiles by either ending, in all pictures and in
    // their own entry, and such a picture fills the previews.
    void enhancedMetafileIsListedAndLoads()
    {
        BrasolinFixture f;
        brasolin::PrincipalTestDoor d = f.door();
        const QString path = f.dir.filePath("sello.emf");
        QVERIFY(QFile::copy(testsupport::fixture("pictures/frame.emf"), path));
        elegirImagen(f, path);
        const platform::ScriptedDialogs::Question &q = f.dialogs.questions.last();
        QCOMPARE(q.kind, platform::ScriptedDialogs::Kind::Open);
        QCOMPARE(q.title, "Abrir");
        const QList<platform::FileFilter> filters = platform::parseFilter(q.filter);
        // The positions used below depend on this count and order: 0 is the entry for all pictures
        // and 5 the one for enhanced metafiles.
        QCOMPARE(filters.size(), 8);
        QCOMPARE(filters.at(0).description, "Archivos de imágenes ");
        QCOMPARE(filters.at(5).description, "Meta-Archivo mejorado (*.EFM)");
        // Both entries must take .emf as well as the .EFM that the description shows, in small
        // letters or capitals.
        for (int i : {0, 5})
            for (const char *name : {"sello.emf", "SELLO.EMF", "SELLO.EFM"})
                QVERIFY2(platform::matchesFilter(name, filters.at(i).patterns), name);
        // The entry just before must refuse the file, which shows that the patterns are not simply
        // matching everything.
        QVERIFY(!platform::matchesFilter("sello.emf", filters.at(4).patterns));
        QCOMPARE(d.RutaImagen, path.toUpper());
        for (ImageControl *image : {d.Image1[0], d.Image2[0], d.Image3[0]}) {
            QVERIFY(image->Picture().isMetafile());
            QVERIFY(image->Visible());
        }
        // Twice as wide as high, as the metafile's frame is.
        QVERIFY(qAbs(d.Image3[0]->Width() - 2 * d.Image3[0]->Height()) < 0.001);
    }

    // With no earlier picture to fall back on, a failed load must leave the path empty, since
    // printing relies on it to tell that there is no picture.
    void failedFirstLoadLeavesNoPath()
    {
        BrasolinFixture f;
        Principal &w = f.window();
        brasolin::PrincipalTestDoor d(w);
        elegirImagen(f, testsupport::fixture("pictures/not_a_picture.bmp"));
        QVERIFY(d.RutaImagen.isEmpty());
        // So the custom format refuses to print, as without a picture.
        QTest::mouseClick(d.boton[0], Qt::LeftButton);
        // The failed load has left a message of its own, so comparing the whole text proves that
        // the click on print added this one.
        QCOMPARE(f.messages().last(),
                 "No ha seleccionado ninguna imagen, debe seleccionar una para poder imprimir.");
    }
};

// Supplies a main() that creates the QApplication before any test runs, which the windows need to
// exist.
QTEST_MAIN(tst_cargar_imagen)
#include "tst_cargar_imagen.moc"
