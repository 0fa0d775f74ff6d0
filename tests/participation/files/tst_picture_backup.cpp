/*
 * Exercises how the main window loads a slip's two pictures while keeping a backup copy and a list
 * line for each one. Most tests call representacion directly with a path it may rewrite, then
 * compare four things: the path, the datos record, the picture box, and the bytes on disk in the
 * backup folder and RUTAS.DAT. Others go through representa or a mouse click, which also fit the
 * picture to its frame. Dialogs are scripted, so answers have to be queued before the call that
 * raises them, and the questions asked are read back afterwards.
 */
#include "dalvora/frmMain_test_door.h"
#include "dalvora/startup_fixture.h"
#include "dalvora/window/frmMain.h"
#include "participation/files/path_helpers.h"
#include "participation/files/picture_backup.h"
#include "participation/window/resumen.h"
#include "platform/codepage1252.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest>

using namespace dalvora;
using namespace participation;
using platform::ScriptedDialogs;
using namespace platform::vb;

namespace {

// Writes a one-colour BMP, creating its folder first, and returns whether the save succeeded.
// Tests vary the size or colour when two files must differ in their bytes.
bool makePicture(const QString &path, int w, int h, QColor colour = Qt::red)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    return img.save(path, "BMP");
}

// A file that cannot be opened reads as an empty array, so a comparison with empty bytes holds
// both for an absent file and for an empty one.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Converts pixels to the centimetres a box reports, at 15 twips to the pixel and 567 twips to the
// centimetre: 100 px is 1500 twips, about 2.646 cm. The sum is done in double and narrowed to
// float at the end, since the box sizes are compared as floats.
float cmOfPixels(int px)
{
    return float(px * 15 / 567.0);
}

// The main window over a temporary workstation, with a folder of pictures outside the
// program folder.
struct PictureFixture : StartupFixture {
    // The window is shown before the body runs. Whatever was asked during start-up is then
    // cleared, so that in the tests questions.at(0) is the first question raised by the test
    // itself.
    PictureFixture() : w(shownMain())
    {
        fotos = dir.filePath("fotos");
        QDir().mkpath(fotos);
        dialogs.questions.clear();
    }
    QString backup(const QString &name) const { return programFile("COPIA DE IMÁGENES/" + name); }
    QString rutas() const { return programFile("RUTAS.DAT"); }
    // Looks for a question of kind Modal among those recorded, whatever its position or text.
    bool agentShown() const
    {
        for (const auto &q : dialogs.questions) {
            if (q.kind == ScriptedDialogs::Kind::Modal)
                return true;
        }
        return false;
    }
    QStringList log() { return app.resumen().lines(); }
    // The user double-clicks picture k on the slip.
    void dobleClic(int k) { QTest::mouseDClick(door(w).Image1[k], Qt::LeftButton); }
    // The toolbar's "insertar": the logo's chooser, reached without pressing on the slip.
    void insertar()
    {
        QAction *a = w.Button(QStringLiteral("insertar"));
        QVERIFY(a);
        // The click goes to the widget the toolbar made for the action, not to the action itself,
        // so the button has to be visible as it would be for a user.
        QWidget *b = door(w).tbToolBar->widgetForAction(a);
        QVERIFY(b && b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton);
    }

    frmMain &w;
    QString fotos;
};

} // namespace

class tst_picture_backup : public QObject {
    Q_OBJECT
private slots:
    // The first load of a picture creates the backup folder, copies the file there under its name
    // in capitals, and adds the path to the list in its own case. The box is left hidden and
    // unstretched at the picture's natural size; placing it in the frame is not part of this call.
    void firstLoadMakesBackupAndListLine()
    {
        PictureFixture f;
        const QString logo = f.fotos + "/Logo.bmp";
        QVERIFY(makePicture(logo, 100, 200));
        QVERIFY(!QFileInfo::exists(f.programFile("COPIA DE IMÁGENES")));

        // A separate variable is passed because representacion takes the path by reference and can
        // replace it, for instance with "Ninguno"; logo stays intact for the comparisons.
        QString path = logo;
        door(f.w).representacion(path, 0);
        QCOMPARE(path, logo); // the real case is kept
        QCOMPARE(f.w.datos.FicheroIMG1, logo);
        QVERIFY(!f.w.datos.erroneo);
        QVERIFY(f.dialogs.questions.isEmpty());
        QCOMPARE(bytesOf(f.backup("LOGO.BMP")), bytesOf(logo));
        QCOMPARE(bytesOf(f.rutas()), (logo + "\r\n").toUtf8());
        ImageBox &box = *door(f.w).Image1[0];
        QVERIFY(!box.Visible());
        QVERIFY(!box.Stretch());
        QCOMPARE(box.Width(), cmOfPixels(100));
        QCOMPARE(box.Height(), cmOfPixels(200));

        // Again, with the file changed: the list stays, the copy follows the file.
        QVERIFY(makePicture(logo, 30, 40, Qt::blue));
        path = logo;
        door(f.w).representacion(path, 0);
        QCOMPARE(bytesOf(f.rutas()), (logo + "\r\n").toUtf8());
        QCOMPARE(bytesOf(f.backup("LOGO.BMP")), bytesOf(logo));
        QVERIFY(f.dialogs.questions.isEmpty());
    }

    // The first load makes the copy and the list line that the second one needs to bring the
    // deleted file back. This uses picture 1, whose path is recorded in FicheroIMG2.
    void deletedPictureIsRestored()
    {
        PictureFixture f;
        const QString logo = f.fotos + "/Logo.bmp";
        QVERIFY(makePicture(logo, 60, 30));
        const QByteArray original = bytesOf(logo);
        QString path = logo;
        door(f.w).representacion(path, 1);
        QVERIFY(QFile::remove(logo));

        path = logo;
        door(f.w).representacion(path, 1);
        // Two messages in order: the text of error 53, file not found, as an exclamation, then the
        // notice of the recovery as information.
        QCOMPARE(f.messages(),
                 QStringList({platform::errorDescription(53),
                              " Se va a recuperar el archivo de las copias de seguridad de DALVORA."}));
        QCOMPARE(f.dialogs.questions.at(0).title, QStringLiteral("Agente de seguridad"));
        QCOMPARE(f.dialogs.questions.at(0).icon, vbExclamation);
        QCOMPARE(f.dialogs.questions.at(1).icon, vbInformation);
        QCOMPARE(bytesOf(logo), original);
        QCOMPARE(path, logo);
        QCOMPARE(f.w.datos.FicheroIMG2, logo);
        QCOMPARE(door(f.w).Image1[1]->Width(), cmOfPixels(60));
        // Recovering the file does not list it a second time.
        QCOMPARE(bytesOf(f.rutas()), (logo + "\r\n").toUtf8());
    }

    // A file that is there but does not load is left alone, and the good copy is kept.
    void brokenPictureIsNotOverwritten()
    {
        PictureFixture f;
        const QString logo = f.fotos + "/Logo.bmp";
        QVERIFY(makePicture(logo, 60, 30));
        const QByteArray good = bytesOf(logo);
        QString path = logo;
        door(f.w).representacion(path, 0);
        QVERIFY(testsupport::writeAll(logo, "not a picture"));

        path = logo;
        door(f.w).representacion(path, 0);
        // Error 481 is the invalid picture error. value(0) gives an empty string when there was no
        // message, so the comparison fails cleanly instead of reading past the list.
        QCOMPARE(f.messages().value(0), platform::errorDescription(481));
        QCOMPARE(bytesOf(logo), QByteArray("not a picture"));
        QCOMPARE(bytesOf(f.backup("LOGO.BMP")), good);
        // The text file has no width of its own, so 60 px can only come from the good picture, and
        // the path stays the user's instead of becoming "Ninguno".
        QCOMPARE(door(f.w).Image1[0]->Width(), cmOfPixels(60));
        QCOMPARE(path, logo);
    }

    // With the picture and its copy both gone but the path still listed, nothing can be recovered:
    // the user is warned, the path becomes "Ninguno" and one list line is removed.
    void manipulatedBackupFolder()
    {
        PictureFixture f;
        const QString logo = f.fotos + "/Logo.bmp";
        const QString other = f.fotos + "/Otra.bmp";
        // The folder exists but is empty, which is the state of a backup whose copies were taken
        // away by hand.
        QDir().mkpath(f.programFile("COPIA DE IMÁGENES"));
        // Neither the file nor its copy are there; the path is listed twice.
        QVERIFY(testsupport::writeAll(f.rutas(),
                                      (logo + "\r\n" + other + "\r\n" + logo.toUpper() + "\r\n").toUtf8()));

        QString path = logo;
        door(f.w).representacion(path, 0);
        const QStringList m = f.messages();
        QCOMPARE(m.size(), 3);
        // The warning quotes the folder in capitals and with its closing slash, so the expected
        // text is built the same way.
        const QString folder = (f.app.programFolder() + "/COPIA DE IMÁGENES/").toUpper();
        QCOMPARE(m.at(2),
                 "ATENCION: Se ha manipulado el contenido del directorio >>" + folder +
                     " << , este directorio es de uso EXCLUSIVO para Dalvora. Dalvora posee un agente que "
                     "gestiona en todo momento las copias de seguridad de TODOS sus archivos de imagen, "
                     "por lo tanto es RECOMENDABLE que no manipule los archivos contenidos en el "
                     "directorio.");
        // The slot ends without a picture, yet erroneo stays clear, unlike the declined picture in
        // missingUnlistedPictureDeclined.
        QCOMPARE(path, QStringLiteral("Ninguno"));
        QVERIFY(!f.w.datos.erroneo);
        // The last line naming the path goes; the others stay.
        QCOMPARE(bytesOf(f.rutas()), (logo + "\r\n" + other + "\r\n").toUtf8());
    }

    void fileInsideBackupFolder_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("no") << vbNo;
        QTest::newRow("yes, copied out") << vbYes;
    }
    // A picture chosen from inside the backup folder is not used in place. On no, the slot falls
    // back to the placeholder; on yes, the file is copied to the program folder and that copy is
    // then loaded, backed up and listed like any other picture.
    void fileInsideBackupFolder()
    {
        QFETCH(int, answer);
        PictureFixture f;
        const QString inside = f.backup("X.BMP");
        QVERIFY(makePicture(inside, 20, 20));
        f.dialogs.answer(answer);
        QString path = inside;
        door(f.w).representacion(path, 0);
        QCOMPARE(f.dialogs.questions.at(0).title, QStringLiteral("Agente de seguridad"));
        QVERIFY(f.dialogs.questions.at(0).text.startsWith("¡No se permite trabajar directamente"));
        if (answer == vbNo) {
            QCOMPARE(path, QStringLiteral("Ninguno"));
            QVERIFY(f.w.datos.erroneo);
            // Equal cache keys mean that both boxes share the same image data, so this shows the
            // placeholder itself is in use and not merely a similar picture.
            QCOMPARE(door(f.w).Image1[0]->picture().cacheKey(), door(f.w).Image4[0]->picture().cacheKey());
            QCOMPARE(f.dialogs.questions.size(), 1);
            // Refusing leaves no trace in the list: the file is not even created.
            QVERIFY(!QFileInfo::exists(f.rutas()));
            return;
        }
        const QString pf = f.app.programFolder();
        QCOMPARE(f.messages().value(1), "Se ha creado una copia de X.BMP en " + pf + "/");
        const QString copia = pf + "/copia de X.BMP"; // one real path
        QCOMPARE(path, copia);
        QCOMPARE(f.w.datos.FicheroIMG1, copia);
        QCOMPARE(bytesOf(f.programFile("copia de X.BMP")), bytesOf(inside));
        // The copy gets a backup under its own new name, beside the X.BMP it was made from.
        QCOMPARE(bytesOf(f.backup("copia de X.BMP")), bytesOf(inside));
        QCOMPARE(bytesOf(f.rutas()), (copia + "\r\n").toUtf8());
    }

    void sameNameFromAnotherFolder_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("no") << vbNo;
        QTest::newRow("yes") << vbYes;
    }
    // Backups are stored by file name alone, so two pictures called LOGO.BMP from different
    // folders compete for one copy. The user decides whether they are the same image: no leaves
    // the list and the old copy untouched, yes replaces the copy and adds a line.
    void sameNameFromAnotherFolder()
    {
        QFETCH(int, answer);
        PictureFixture f;
        // Green and 10 by 10 here against red and 40 by 20 for the new file, so the bytes tell
        // which of the two the backup holds.
        QVERIFY(makePicture(f.backup("LOGO.BMP"), 10, 10, Qt::green));
        const QByteArray oldCopy = bytesOf(f.backup("LOGO.BMP"));
        const QByteArray list = "C:\\OTRA\\LOGO.BMP\r\n";
        QVERIFY(testsupport::writeAll(f.rutas(), list));
        const QString logo = f.fotos + "/Logo.bmp";
        QVERIFY(makePicture(logo, 40, 20));

        f.dialogs.answer(answer);
        QString path = logo;
        door(f.w).representacion(path, 0);
        QCOMPARE(f.messages(),
                 QStringList("Existe una copia de seguridad con el nombre: LOGO.BMP, que procede de "
                             "una ruta diferente.¿Está seguro de que se trata de la misma imagen?"));
        if (answer == vbNo) {
            QCOMPARE(path, QStringLiteral("Ninguno"));
            QVERIFY(f.w.datos.erroneo);
            QCOMPARE(bytesOf(f.rutas()), list);
            QCOMPARE(bytesOf(f.backup("LOGO.BMP")), oldCopy);
        } else {
            QCOMPARE(path, logo);
            // The earlier line is kept and the new one is added after it, so both paths now share
            // the one copy.
            QCOMPARE(bytesOf(f.rutas()), list + (logo + "\r\n").toUtf8());
            QCOMPARE(bytesOf(f.backup("LOGO.BMP")), bytesOf(logo));
        }
    }

    void noPictureFallsBackByLayout_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("k");
        QTest::newRow("3, picture 0") << 3 << 0;
        QTest::newRow("3, picture 1") << 3 << 1;
        QTest::newRow("4, picture 0") << 4 << 0;
        QTest::newRow("4, picture 1") << 4 << 1;
    }
    // An empty path counts as no picture: nothing is asked or listed, and the box takes the place,
    // size and image of a holder chosen by Tipo, Image5 for 3 and Image4 for 4.
    void noPictureFallsBackByLayout()
    {
        QFETCH(int, tipo);
        QFETCH(int, k);
        PictureFixture f;
        f.w.datos.Tipo = std::int16_t(tipo);
        // The box is first moved to values of its own, so the geometry compared below must have
        // been copied from the holder during the call.
        door(f.w).Image1[k]->Move(1, 1, 1, 1);
        QString path;
        door(f.w).representacion(path, k);
        QCOMPARE(path, QStringLiteral("Ninguno"));
        QVERIFY(f.w.datos.erroneo);
        QVERIFY(f.dialogs.questions.isEmpty());
        QVERIFY(!QFileInfo::exists(f.rutas()));
        const ImageBox &holder = *(tipo == 3 ? door(f.w).Image5[k] : door(f.w).Image4[k]);
        const ImageBox &box = *door(f.w).Image1[k];
        QCOMPARE(box.Left(), holder.Left());
        QCOMPARE(box.Top(), holder.Top());
        QCOMPARE(box.Width(), holder.Width());
        QCOMPARE(box.Height(), holder.Height());
        QCOMPARE(box.picture().cacheKey(), holder.picture().cacheKey());
        QVERIFY(box.Visible());
        QVERIFY(box.Stretch());
        // The frame in the record is reset as well, with the width 4.419 in all four rows. For
        // Tipo 3 and picture 1, Alto2 becomes 1.931 and lef2 becomes 3.916; picture 0 uses Alto
        // and Lef.
        const double alto = tipo == 3 ? (k == 0 ? 4.842 : 1.931) : (k == 0 ? 3.5 : 1.25);
        const double lef = tipo == 3 ? (k == 0 ? 6.403 : 3.916) : (k == 0 ? 6.403 : 3.91);
        QCOMPARE(k == 0 ? f.w.datos.Ancho : f.w.datos.Ancho2, 4.419);
        QCOMPARE(k == 0 ? f.w.datos.Alto : f.w.datos.Alto2, alto);
        QCOMPARE(k == 0 ? f.w.datos.Lef : f.w.datos.lef2, lef);
    }

    // A missing file that was never listed has no copy to recover, so the user gets a single
    // question from the error agent instead of the security agent's messages. Answering no leaves
    // "Ninguno" and sets erroneo.
    void missingUnlistedPictureDeclined()
    {
        PictureFixture f;
        f.dialogs.answer(vbNo);
        QString path = f.fotos + "/Nada.bmp";
        door(f.w).representacion(path, 0);
        QCOMPARE(f.messages().size(), 1);
        QCOMPARE(f.dialogs.questions.at(0).title, QStringLiteral("Agente de errores"));
        QVERIFY(f.messages().at(0).startsWith(" Ha ocurrido un problema al acceder a la imagen de esta"));
        QCOMPARE(path, QStringLiteral("Ninguno"));
        QVERIFY(f.w.datos.erroneo);
    }

    // The user looks for another picture from the chooser's own failed pick: the nested
    // pick is the one the slot keeps.
    void nestedPickIsKept()
    {
        PictureFixture f;
        const QString good = f.fotos + "/Bueno.bmp";
        QVERIFY(makePicture(good, 100, 200));
        // The answers are used in this order: a file that does not exist, yes to looking for
        // another, then the good file from the second chooser.
        f.dialogs.answer(platform::FileChoice{f.fotos + "/Falta.bmp", 1});
        f.dialogs.answer(vbYes);
        f.dialogs.answer(platform::FileChoice{good, 1});
        f.dobleClic(0);
        // Nothing left pending proves that the second chooser was really opened.
        QCOMPARE(f.dialogs.pending(), 0);
        QCOMPARE(f.w.datos.FicheroIMG1, good);
        const ImageBox &box = *door(f.w).Image1[0];
        QVERIFY(box.Visible());
        // Visible, stretched and as high as Alto: a pick by double-click ends with the picture
        // fitted to the frame, which representacion alone does not do.
        QVERIFY(box.Stretch());
        QCOMPARE(box.Height(), float(f.w.datos.Alto));
        QVERIFY(!f.w.datos.erroneo);
    }

    // The same route, but the second chooser returns an empty choice. The slot shows the Image5
    // placeholder and erroneo ends clear, so a cancelled search does not count as an error.
    void nestedPickCancelled()
    {
        PictureFixture f;
        f.dialogs.answer(platform::FileChoice{f.fotos + "/Falta.bmp", 1});
        f.dialogs.answer(vbYes);
        f.dialogs.answer(platform::FileChoice{});
        f.dobleClic(1);
        QCOMPARE(f.w.datos.FicheroIMG2, QStringLiteral("Ninguno"));
        QCOMPARE(door(f.w).Image1[1]->picture().cacheKey(), door(f.w).Image5[1]->picture().cacheKey());
        QVERIFY(door(f.w).Image1[1]->Visible());
        QVERIFY(!f.w.datos.erroneo);
    }

    void pathWithCommaIsFoundAgain()
    {
        PictureFixture f;
        const QString logo = f.fotos + "/Tienda, S.L.bmp";
        QVERIFY(makePicture(logo, 10, 10));
        // The second pass has to recognise the line the first one wrote. The comma must be read as
        // part of the path, or the list would not stay at one line without any question.
        for (int i = 0; i < 2; ++i) {
            QString path = logo;
            door(f.w).representacion(path, 0);
            QCOMPARE(path, logo);
        }
        QCOMPARE(bytesOf(f.rutas()), (logo + "\r\n").toUtf8());
        QVERIFY(f.dialogs.questions.isEmpty());
    }

    // Nothing is listed when the backup copy could not be made.
    void backupFolderCannotBeCreated()
    {
        PictureFixture f;
        // A plain file takes the folder's name, so the folder cannot be created and error 75, path
        // or file access, is raised.
        QVERIFY(testsupport::writeAll(f.programFile("COPIA DE IMÁGENES"), "a file in the way"));
        const QString logo = f.fotos + "/Logo.bmp";
        QVERIFY(makePicture(logo, 10, 10));
        QString path = logo;
        door(f.w).representacion(path, 0);
        QCOMPARE(path, QStringLiteral("Ninguno"));
        QVERIFY(f.w.datos.erroneo);
        QVERIFY(f.agentShown());
        QCOMPARE(f.app.module1().NumeroError, 75);
        // The failure is also logged, with the number, its description and the moment it happened,
        // as the last line.
        QCOMPARE(f.log().last(), "Error: [ 75]" + platform::errorDescription(75) +
                                     "..¿Cuando? Al cargar una imagen desde la participación.");
        QCOMPARE(bytesOf(f.rutas()), QByteArray());
    }

    // The frame is 4.419 wide and 4.842 high, with its left edge at 6.403; width, height and left
    // are what the box should have after the fit.
    void fit_data()
    {
        QTest::addColumn<int>("px");
        QTest::addColumn<int>("py");
        QTest::addColumn<bool>("proporcion");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("left");
        // At half as wide as high, the width is 4.842 / 2 = 2.421. The spare 4.419 - 2.421 = 1.998
        // is split evenly, so left is 6.403 + 0.999 = 7.402.
        QTest::newRow("2 x 4: height fills") << 100 << 200 << true << 2.421 << 4.842 << 7.402;
        // At twice as wide as high, the width is the limit: 4.419 / 2 = 2.2095 high, and with no
        // spare width the left edge stays at 6.403.
        QTest::newRow("8 x 4: width fills") << 400 << 200 << true << 4.419 << 2.2095 << 6.403;
        // Without proportion the box takes the whole frame size and keeps the left of 1 it had
        // before the call; Lef is not applied.
        QTest::newRow("stretched to the frame") << 400 << 200 << false << 4.419 << 4.842 << 1.0;
    }
    void fit()
    {
        QFETCH(int, px);
        QFETCH(int, py);
        QFETCH(bool, proporcion);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, left);
        PictureFixture f;
        const QString logo = f.fotos + "/Logo.bmp";
        QVERIFY(makePicture(logo, px, py));
        f.w.datos.Ancho = 4.419;
        f.w.datos.Alto = 4.842;
        f.w.datos.Lef = 6.403;
        f.w.datos.proporcion = proporcion;
        // Top starts at 2.5 and must come out unchanged in every row, since the fit centres the
        // picture across but not down.
        door(f.w).Image1[0]->Move(1, 2.5f, 1, 1);
        QString path = logo;
        f.w.representa(path, 0);
        const ImageBox &box = *door(f.w).Image1[0];
        QCOMPARE(path, logo);
        // A tolerance is needed because the box sizes are compared elsewhere as floats, while the
        // expected figures are doubles.
        QVERIFY(qAbs(box.Width() - width) < 0.001);
        QVERIFY(qAbs(box.Height() - height) < 0.001);
        QVERIFY(qAbs(box.Left() - left) < 0.001);
        QCOMPARE(box.Top(), 2.5f);
        QVERIFY(box.Visible());
        QVERIFY(box.Stretch());
        // Scale mode 7 is centimetres, the unit of all the figures above, and it must still be in
        // force after the call.
        QCOMPARE(door(f.w).ScaleMode, 7);
    }

    // For an empty path representacion sets erroneo, but representa ends with it clear. The old
    // FicheroIMG2 is put there so that its change to "Ninguno" can be seen.
    void noPictureLeavesErroneoClear()
    {
        PictureFixture f;
        QString path;
        f.w.datos.FicheroIMG2 = "C:\\X.BMP";
        f.w.representa(path, 1);
        QCOMPARE(path, QStringLiteral("Ninguno"));
        QCOMPARE(f.w.datos.FicheroIMG2, QStringLiteral("Ninguno"));
        QVERIFY(!f.w.datos.erroneo);
        QVERIFY(door(f.w).Image1[1]->Visible());
        QVERIFY(door(f.w).Image1[1]->Stretch());
    }

    void chooser()
    {
        PictureFixture f;
        const QString logo = f.fotos + "/Logo.bmp";
        QVERIFY(makePicture(logo, 100, 200));
        // Read before the click, because a successful pick moves CarpetaImagenes to the folder of
        // the chosen picture.
        const QString before = f.app.module1().CarpetaImagenes;
        f.dialogs.answer(platform::FileChoice{logo, 1});
        f.dobleClic(0);
        const auto &q = f.dialogs.questions.at(0);
        QCOMPARE(q.kind, ScriptedDialogs::Kind::Open);
        QCOMPARE(q.title, QStringLiteral("Abrir"));
        QCOMPARE(q.initialFolder, before);
        const QList<platform::FileFilter> filters = platform::parseFilter(q.filter);
        QCOMPARE(filters.size(), 8);
        // The description says EFM, but that is only the label: the patterns behind it match emf
        // files, in any mix of case.
        QCOMPARE(filters.at(5).description, QStringLiteral("Meta-Archivo mejorado (*.EFM)"));
        QVERIFY(platform::matchesFilter("logo.emf", filters.at(0).patterns));
        QVERIFY(platform::matchesFilter("Logo.Emf", filters.at(5).patterns));
        QVERIFY(platform::matchesFilter("foto.jpg", filters.at(0).patterns));
        QCOMPARE(f.app.module1().CarpetaImagenes, f.fotos);
        QCOMPARE(f.w.datos.FicheroIMG1, logo);
        QVERIFY(f.w.datos.modifica);
        QCOMPARE(door(f.w).Image1[0]->Height(), float(f.w.datos.Alto));
    }

    // Cancelling must change nothing: the change flag, the remembered folder and the recorded
    // picture all stay as they were. One question shows that the chooser did open.
    void chooserCancelled()
    {
        PictureFixture f;
        const QString before = f.app.module1().CarpetaImagenes;
        const QString recorded = f.w.datos.FicheroIMG1;
        QVERIFY(!f.w.datos.modifica); // as the start-up leaves it
        f.insertar();
        QCOMPARE(f.dialogs.questions.size(), 1);
        QVERIFY(!f.w.datos.modifica);
        QCOMPARE(f.app.module1().CarpetaImagenes, before);
        QCOMPARE(f.w.datos.FicheroIMG1, recorded);
    }

    void windowsPathFromAnOldDesign_data()
    {
        QTest::addColumn<QString>("where"); // the file the shop has here
        QTest::addColumn<QString>("path");
        // The part of the path below the old program folder, IMÁGENES\LOGO.BMP, is looked for
        // under the present one without regard to case, and so reaches Imágenes/Logo.bmp.
        QTest::newRow("program folder by its relative part")
            << "Imágenes/Logo.bmp"
            << "C:\\Archivos de programa\\Dalvora\\IMÁGENES\\LOGO.BMP";
        // Nothing in this folder matches the present program folder, so just the name VIEJO.BMP is
        // used, and it is found among the backups.
        QTest::newRow("backup folder by its name") << "COPIA DE IMÁGENES/VIEJO.BMP"
                                                   << "C:\\FOTOS VIEJAS\\VIEJO.BMP";
    }
    void windowsPathFromAnOldDesign()
    {
        QFETCH(QString, where);
        QFETCH(QString, path);
        PictureFixture f;
        QVERIFY(makePicture(f.programFile(where), 30, 60));
        // The list as the Windows program wrote it, in code page 1252.
        QVERIFY(testsupport::writeAll(f.rutas(), platform::cp1252::encode(path + "\r\n")));
        QString p = path;
        door(f.w).representacion(p, 0);
        // The file is read from its new place, but the path and the record keep the Windows form,
        // so the design still holds the path it came with.
        QCOMPARE(p, path);
        QCOMPARE(f.w.datos.FicheroIMG1, path);
        QVERIFY(f.dialogs.questions.isEmpty());
        QCOMPARE(door(f.w).Image1[0]->Width(), cmOfPixels(30));
        QCOMPARE(bytesOf(f.backup(COGENOMBRE(path))), bytesOf(f.programFile(where)));
        // The list is byte for byte the same: the line was recognised in code page 1252 and
        // neither repeated nor rewritten in UTF-8.
        QCOMPARE(bytesOf(f.rutas()), platform::cp1252::encode(path + "\r\n"));
        // The old folder must not be created on this machine as a side effect of the search.
        QVERIFY(!QFileInfo::exists(f.workstation.root() + "/FOTOS VIEJAS"));
    }

    // A path that climbs out of its drive is not followed out of the program folder.
    void climbingWindowsPathStaysInside()
    {
        PictureFixture f;
        // The picture really exists outside the program folder, so following the ".." steps could
        // load it; the refusal is not just due to a missing file.
        QVERIFY(makePicture(f.dir.filePath("fuera.bmp"), 10, 10));
        // The path counts as missing, so the user is asked, and no ends in "Ninguno".
        f.dialogs.answer(vbNo);
        QString path = "C:\\..\\..\\..\\fuera.bmp";
        door(f.w).representacion(path, 0);
        QCOMPARE(path, QStringLiteral("Ninguno"));
        QVERIFY(f.w.datos.erroneo);
    }
};

QTEST_MAIN(tst_picture_backup)
#include "tst_picture_backup.moc"
