// Korvad's logo loaded through the picture backups, as the shop meets it: the list
// "RUTAS.DAT" beside the program, the copies in "COPIA DE IMÁGENES", every question
// and message of the agent, and the slip without a logo whenever none can be used.

#include "frmMain_test_door.h"
#include "hacer_test_door.h"
#include "logo_fixture.h"
#include "participation/files/picture_backup.h"
#include "platform/codepage1252.h"
#include "platform/errors.h"

#include <QPushButton>

using namespace logo;
using platform::FileChoice;
using namespace platform::vb;

namespace {

// Tail of the run-log line for a trap met while a picture loads. The tests match it with endsWith,
// because the error number and description before it depend on what failed.
const QString kCuando = QStringLiteral("..¿Cuando? Al cargar una imagen desde la participación.");

} // namespace

class tst_representacion : public QObject {
    Q_OBJECT
private slots:
    void firstLoadListsAndCopies()
    {
        LogoFixture f;
        const QString logo = f.fotos + "/Sello.bmp";
        QVERIFY(makeBitmap(logo, 100, 50));
        // Neither the list nor the folder may exist yet, or the checks below would not prove that
        // this load creates both.
        QVERIFY(!QFileInfo::exists(f.rutas()));
        QVERIFY(!QFileInfo::exists(f.programFile("COPIA DE IMÁGENES")));

        QString path = logo;
        door(f.w).representacion(path);
        QCOMPARE(path, logo);
        QCOMPARE(f.d().ficheroIMG, logo); // the case it was given
        QVERIFY(!f.d().erroneo);
        QVERIFY(f.dialogs.questions.isEmpty());
        QCOMPARE(bytesOf(f.rutas()), (logo + "\r\n").toUtf8());
        QCOMPARE(bytesOf(f.backup("SELLO.BMP")), bytesOf(logo));
        // representacion by itself leaves Image1 hidden and unstretched. It is representa that
        // ends with the frame visible and stretched, as the later tests check.
        QVERIFY(!door(f.w).Image1->Visible());
        QVERIFY(!door(f.w).Image1->Stretch());
        // Unstretched, the control takes the picture's own size: 100 pixels * 15 / 567 is about
        // 2.65 cm. The division is done in double and then cast, so both sides are rounded to
        // float alike and can be compared exactly.
        QCOMPARE(door(f.w).Image1->Width(), float(100 * 15 / 567.0));

        // Again, the file changed meanwhile: the list does not grow, the copy follows.
        QVERIFY(makeBitmap(logo, 30, 60, Qt::blue));
        path = logo;
        door(f.w).representacion(path);
        QCOMPARE(bytesOf(f.rutas()), (logo + "\r\n").toUtf8());
        // bytesOf(logo) now reads the blue 30 x 60 bitmap, so this fails if the copy from the
        // first load was left in place.
        QCOMPARE(bytesOf(f.backup("SELLO.BMP")), bytesOf(logo));
        QVERIFY(f.dialogs.questions.isEmpty());

        // Written in another case, as an old composition may name it: the same logo.
        const QString upper = f.fotos + "/SELLO.BMP";
        // Where the file system tells case apart, no file has exactly this name, so both the
        // lookup of the file and the search in the list have to ignore case.
        path = upper;
        door(f.w).representacion(path);
        QVERIFY(f.dialogs.questions.isEmpty());
        QCOMPARE(bytesOf(f.rutas()), (logo + "\r\n").toUtf8());
        // The slip keeps the spelling of the latest request, while the list keeps the one it was
        // first given.
        QCOMPARE(f.d().ficheroIMG, upper);
        QVERIFY(!f.d().erroneo);
    }

    // A listed logo that does not load is shown from its copy; the copy goes back
    // only where the file is missing: a file that is there is the user's to mend.
    void listedLogoIsRecovered_data()
    {
        // The two rows fail with different errors: a deleted file gives 53, file not found, and an
        // overwritten one gives 481, invalid picture.
        QTest::addColumn<bool>("damaged");
        QTest::newRow("deleted") << false;
        QTest::newRow("damaged") << true;
    }
    void listedLogoIsRecovered()
    {
        QFETCH(bool, damaged);
        LogoFixture f;
        const QString logo = f.fotos + "/Sello.bmp";
        QVERIFY(makeBitmap(logo, 60, 30));
        // Read before the file is spoilt, since afterwards the backup is the one place that still
        // holds these bytes.
        const QByteArray original = bytesOf(logo);
        QString path = logo;
        // This first load writes the list entry and the copy that the recovery below depends on.
        // Without it the logo would be unlisted and the user would be asked to look for another
        // one.
        door(f.w).representacion(path);
        if (damaged)
            QVERIFY(testsupport::writeAll(logo, "not a picture"));
        else
            QVERIFY(QFile::remove(logo));

        path = logo;
        door(f.w).representacion(path);
        QCOMPARE(f.messages(),
                 QStringList({platform::errorDescription(damaged ? 481 : 53),
                              " Se va a recuperar el archivo de las copias de seguridad de Korvad."}));
        QCOMPARE(f.dialogs.questions.at(0).title, QStringLiteral("Agente de seguridad"));
        QCOMPARE(f.dialogs.questions.at(0).icon, vbExclamation);
        QCOMPARE(f.dialogs.questions.at(1).title, QStringLiteral("Korvad"));
        QCOMPARE(f.dialogs.questions.at(1).icon, vbInformation);
        // A deleted file comes back byte for byte, while a damaged one keeps its bad content
        // although the slip shows the copy.
        QCOMPARE(bytesOf(logo), damaged ? QByteArray("not a picture") : original);
        // Loading normally refreshes the copy from the file. Here that must not happen, or the
        // damaged content would replace the last good picture.
        QCOMPARE(bytesOf(f.backup("SELLO.BMP")), original);
        QCOMPARE(f.d().ficheroIMG, logo);
        QVERIFY(!f.d().erroneo);
        // 60 * 15 / 567 is about 1.59 cm, the size of the original. In the damaged row the file
        // can no longer supply it, so the picture must have come from the copy.
        QCOMPARE(door(f.w).Image1->Width(), float(60 * 15 / 567.0));
        QCOMPARE(bytesOf(f.rutas()), (logo + "\r\n").toUtf8());
    }

    // Neither the file nor its copy: told, the path's last line dropped, and the slip
    // without a logo rather than the previous logo under a path that has none.
    void fileAndCopyGone()
    {
        LogoFixture f;
        const QString otro = f.fotos + "/Otro.bmp";
        const QString logo = f.fotos + "/Sello.bmp";
        QVERIFY(makeBitmap(otro, 40, 40, Qt::green));
        QVERIFY(makeBitmap(logo, 60, 30));
        QString path = otro;
        // Otro.bmp is put on the slip first, so that there is a previous logo which could wrongly
        // stay behind when the next one fails.
        f.w.representa(path);
        QCOMPARE(f.d().ficheroIMG, otro);
        path = logo;
        door(f.w).representacion(path);
        // A list that names the path twice, as an older program left it.
        QVERIFY(testsupport::writeAll(f.rutas(), (logo + "\r\n" + otro + "\r\n" + logo + "\r\n").toUtf8()));
        QVERIFY(QFile::remove(logo));
        QVERIFY(QFile::remove(f.backup("SELLO.BMP")));
        // Drops whatever the setup recorded, so that the indexes 0 to 2 below count from the
        // failing load.
        f.dialogs.questions.clear();

        path = logo;
        f.w.representa(path);
        // The message names the folder in the platform's own path form and in capitals, so the
        // expected text is built the same way instead of being written out.
        const QString carpeta =
            f.app.workstation().nativePath(f.app.programFolder() + "\\COPIA DE IMÁGENES\\");
        QCOMPARE(f.messages(),
                 QStringList(
                     {platform::errorDescription(53),
                      " Se va a recuperar el archivo de las copias de seguridad de Korvad.",
                      "ATENCION: Se ha manipulado el contenido del directorio >>" + carpeta.toUpper() +
                          " << , este directorio es de uso EXCLUSIVO para Korvad. Korvad posee un agente "
                          "que gestiona en todo momento las copias de seguridad de TODOS sus archivos de "
                          "imagen, por lo tanto es RECOMENDABLE que no manipule los archivos contenidos en "
                          "el directorio."}));
        QCOMPARE(f.dialogs.questions.at(2).title, QStringLiteral("Agente de seguridad"));
        QCOMPARE(f.dialogs.questions.at(2).icon, vbExclamation);
        // Of the three lines logo, otro, logo just the last is removed. The earlier mention of the
        // lost path stays, and so does the order of the rest.
        QCOMPARE(bytesOf(f.rutas()), (logo + "\r\n" + otro + "\r\n").toUtf8());
        QCOMPARE(f.d().ficheroIMG, QStringLiteral("Ninguno"));
        QCOMPARE(path, QStringLiteral("Ninguno"));
        // After representa the flag is down even though no logo was found. A direct call to
        // representacion without a usable logo leaves it up, as noLogoAsked shows.
        QVERIFY(!f.d().erroneo);
        QVERIFY(door(f.w).Image1->Visible());
        f.verifySinLogo();

        // The frame left behind takes the next logo.
        path = otro;
        f.w.representa(path);
        QCOMPARE(f.d().ficheroIMG, otro);
        // The height is checked for being finite because a scale worked out from an empty
        // picture's zero size would give infinity or NaN, and a frame in that state could not hold
        // the next logo.
        QVERIFY(near(door(f.w).Image1->Width(), kMarcoAncho));
        QVERIFY(std::isfinite(door(f.w).Image1->Height()) && door(f.w).Image1->Height() > 0);
    }

    void noLogoAsked_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("empty") << "";
        QTest::newRow("Ninguno") << "Ninguno";
    }
    void noLogoAsked()
    {
        QFETCH(QString, path);
        LogoFixture f;
        door(f.w).representacion(path);
        // An empty path is rewritten to "Ninguno" in the caller's variable, so both rows end with
        // the same value.
        QCOMPARE(path, QStringLiteral("Ninguno"));
        QVERIFY(f.d().erroneo);
        QVERIFY(f.dialogs.questions.isEmpty());
        // Asking for no logo must not create the list as a side effect.
        QVERIFY(!QFileInfo::exists(f.rutas()));
        f.verifySinLogo();
    }

    // A picture taken straight from the backup folder is worked on through a copy in
    // the program folder, or not at all.
    void pickedInTheBackupFolder_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    void pickedInTheBackupFolder()
    {
        QFETCH(bool, yes);
        LogoFixture f;
        // Placed in the backup folder by hand, with no list beside the program, so the refusal has
        // to come from the folder the path points to and not from a list entry.
        const QString inside = f.backup("SUELTO.BMP");
        QVERIFY(makeBitmap(inside, 20, 20));
        // Values set by hand so that the "No" branch can show they survive a refused load.
        f.d().ancho = 3;
        f.d().alto = 2;
        f.d().LEF = 1.5;
        const participation::MarcoCm before = door(f.w).Image1->geometryCm();
        f.dialogs.answer(yes ? vbYes : vbNo);
        QString path = inside;
        door(f.w).representacion(path);
        QCOMPARE(f.dialogs.questions.at(0).text,
                 QStringLiteral("¡No se permite trabajar directamente con los archivos de este directorio!. "
                                "Deberá copiar el archivo en una ruta alternativa, ¿Desea que el agente de "
                                "seguridad realice esta tarea por usted?"));
        QCOMPARE(f.dialogs.questions.at(0).title, QStringLiteral("Agente de seguridad"));
        QCOMPARE(f.dialogs.questions.at(0).buttons, vbYesNo);
        if (!yes) {
            QCOMPARE(f.dialogs.questions.size(), 1);
            QVERIFY(f.d().erroneo);
            // On "No" Image1 takes the picture held by Image4, but its frame and the stored
            // measures stay as they were.
            QVERIFY(door(f.w).Image1->picture().toImage() == door(f.w).Image4->picture().toImage());
            QCOMPARE(door(f.w).Image1->Width(), before.Width);
            QCOMPARE(door(f.w).Image1->Left(), before.Left);
            QCOMPARE(f.d().ancho, 3.0);
            QCOMPARE(f.d().LEF, 1.5);
            QVERIFY(!QFileInfo::exists(f.programFile("copia de SUELTO.BMP")));
            QVERIFY(!QFileInfo::exists(f.rutas()));
            return;
        }
        const QString copia = f.programFile("copia de SUELTO.BMP");
        QCOMPARE(f.messages().at(1),
                 "Se ha creado una copia de SUELTO.BMP en " + f.app.programFolder() + "/");
        QCOMPARE(f.dialogs.questions.at(1).icon, vbInformation);
        QCOMPARE(bytesOf(copia), bytesOf(inside));
        // path is redirected to the new copy, so the caller goes on with a file outside the backup
        // folder.
        QCOMPARE(path, copia);
        QCOMPARE(f.d().ficheroIMG, copia);
        QVERIFY(!f.d().erroneo);
        QCOMPARE(bytesOf(f.rutas()), (copia + "\r\n").toUtf8());
        // The working copy is then treated like any other logo: it is listed, and it gets a backup
        // under its new name beside SUELTO.BMP.
        QCOMPARE(bytesOf(f.backup("copia de SUELTO.BMP")), bytesOf(inside));
    }

    // Two logos of one name from two folders share one copy, only if the user says so.
    void sameNameFromAnotherFolder_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    void sameNameFromAnotherFolder()
    {
        QFETCH(bool, yes);
        LogoFixture f;
        // The names differ in case as well as folder, so the clash must be found without regard to
        // case. Size and colour differ too, which lets the byte comparisons tell whose picture is
        // in the backup.
        const QString first = f.fotos + "/a/Sello.bmp";
        const QString second = f.fotos + "/b/SELLO.bmp";
        QVERIFY(makeBitmap(first, 10, 10, Qt::red));
        QVERIFY(makeBitmap(second, 20, 10, Qt::blue));
        QString path = first;
        door(f.w).representacion(path);
        f.dialogs.answer(yes ? vbYes : vbNo);
        path = second;
        door(f.w).representacion(path);
        QCOMPARE(
            f.messages(),
            QStringList({"Existe una copia de seguridad con el nombre: SELLO.BMP, que procede de una ruta "
                         "diferente.¿Está seguro de que se trata de la misma imagen?"}));
        QCOMPARE(f.dialogs.questions.at(0).title, QStringLiteral("Agente de seguridad"));
        QCOMPARE(f.dialogs.questions.at(0).buttons, vbYesNo);
        if (yes) {
            QCOMPARE(bytesOf(f.rutas()), (first + "\r\n" + second + "\r\n").toUtf8());
            // "Yes" adds a second line but still leaves a single copy, overwritten by the newer
            // picture. From then on the first path would also be recovered with the second one's
            // content.
            QCOMPARE(bytesOf(f.backup("SELLO.BMP")), bytesOf(second));
            QCOMPARE(f.d().ficheroIMG, second);
            QVERIFY(!f.d().erroneo);
        } else {
            QCOMPARE(bytesOf(f.rutas()), (first + "\r\n").toUtf8());
            QCOMPARE(bytesOf(f.backup("SELLO.BMP")), bytesOf(first));
            // A refusal leaves list, copy and ficheroIMG on the first logo. The refused load shows
            // in erroneo and in the slip drawn without a logo.
            QCOMPARE(f.d().ficheroIMG, first);
            QVERIFY(f.d().erroneo);
            f.verifySinLogo();
        }
    }

    void pathWithAComma()
    {
        LogoFixture f;
        const QString logo = f.fotos + "/Bar Pepe, S.L./Logo.bmp";
        QVERIFY(makeBitmap(logo, 10, 10));
        // The second pass reads back the line written by the first. Were the line split at its
        // comma, the path would come back as ".../Bar Pepe", the logo would seem unlisted and the
        // list would grow or a question appear.
        for (int i = 0; i < 2; ++i) {
            QString path = logo;
            door(f.w).representacion(path);
        }
        QCOMPARE(bytesOf(f.rutas()), (logo + "\r\n").toUtf8());
        QVERIFY(f.dialogs.questions.isEmpty());
        QCOMPARE(f.d().ficheroIMG, logo);
    }

    // A path from a shop's Windows file is found in the program folder and kept as
    // written.
    void windowsPathFromAShopsFile()
    {
        LogoFixture f;
        // Differs from the Windows path in drive, folders, separators and case, the accented
        // letter included. What the two share is the tail, the folder "imágenes" and the file
        // name.
        const QString real = f.programFile("imágenes/Sello.bmp");
        QVERIFY(makeBitmap(real, 10, 20));
        const QString windows = QStringLiteral("C:\\Archivos de programa\\Korvad\\IMÁGENES\\SELLO.BMP");
        QString path = windows;
        door(f.w).representacion(path);
        QVERIFY(!f.d().erroneo);
        QCOMPARE(f.d().ficheroIMG, windows);
        // The list is written in code page 1252, where "Á" is the single byte C1; UTF-8 would take
        // two, C3 81. The other tests can compare with toUtf8 because ASCII characters have the
        // same bytes in both.
        QCOMPARE(bytesOf(f.rutas()), platform::cp1252::encode(windows + "\r\n"));
        QCOMPARE(bytesOf(f.backup("SELLO.BMP")), bytesOf(real));
        QVERIFY(f.dialogs.questions.isEmpty());
    }

    // An unlisted logo that does not load: the user may look for another one.
    void missingUnlistedLogo_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("No") << int(vbNo);
        QTest::newRow("Yes, chooser cancelled") << int(vbYes);
    }
    void missingUnlistedLogo()
    {
        QFETCH(int, answer);
        LogoFixture f;
        const QString old = f.fotos + "/Viejo.bmp";
        QVERIFY(makeBitmap(old, 50, 50, Qt::green));
        QString path = old;
        f.w.representa(path);
        const participation::MarcoCm before = door(f.w).Image1->geometryCm();
        f.dialogs.questions.clear();
        f.dialogs.answer(answer);
        // An empty FileChoice stands for a cancelled chooser. It is queued for both rows, but with
        // "No" the chooser is not opened and the answer stays unused.
        f.dialogs.answer(FileChoice{});
        path = f.fotos + "/no-esta.bmp";
        f.w.representa(path);
        // value(0) yields an empty string when nothing was asked, so the comparison fails cleanly
        // where at(0) would stop the whole run.
        QCOMPARE(
            f.messages().value(0),
            QStringLiteral(" Ha ocurrido un problema al acceder a la imagen de esta participación, tampoco "
                           "se ha encontrado. Si lo prefiere puede seleccionar una imagen alternativa. "
                           "¿Desea buscar una imagen usted mismo? "));
        QCOMPARE(f.dialogs.questions.at(0).title, QStringLiteral("Agente de errores"));
        QVERIFY(door(f.w).Image1->Visible());
        QVERIFY(door(f.w).Image1->Stretch());
        QVERIFY(!f.d().erroneo);
        if (answer == vbNo) {
            QCOMPARE(f.dialogs.questions.size(), 1);
            // "No" gives up the logo altogether, the previous one included, whereas cancelling the
            // chooser below keeps it.
            QCOMPARE(f.d().ficheroIMG, QStringLiteral("Ninguno"));
            f.verifySinLogo();
        } else {
            QCOMPARE(f.dialogs.questions.at(1).kind, platform::ScriptedDialogs::Kind::Open);
            // Nothing changed: the old logo where it was.
            QCOMPARE(f.d().ficheroIMG, old);
            QCOMPARE(door(f.w).Image1->Width(), before.Width);
            QCOMPARE(door(f.w).Image1->Left(), before.Left);
            QVERIFY(door(f.w).Image1->picture().toImage().pixelColor(1, 1) == QColor(Qt::green));
        }
        // The path that failed to load is not listed, whichever answer was given.
        QCOMPARE(bytesOf(f.rutas()), (old + "\r\n").toUtf8());
    }

    // The pick made from that question is the logo: the chooser that led to the
    // question stores nothing over it.
    void nestedPickIsKept()
    {
        LogoFixture f;
        const QString good = f.fotos + "/Bueno.bmp";
        QVERIFY(makeBitmap(good, 80, 40, Qt::blue));
        const QString missing = f.fotos + "/no-esta.bmp";
        // The order matters: the double click opens a chooser that picks the missing file, the
        // question about it is answered "Yes", and a second chooser, opened inside the first one's
        // handling, picks the good file.
        f.dialogs.answer(FileChoice{missing, 1});
        f.dialogs.answer(vbYes);
        f.dialogs.answer(FileChoice{good, 1});
        door(f.w).Image1_DblClick(0);
        QCOMPARE(f.dialogs.pending(), 0);
        // When the inner pick is done, control returns to the outer chooser's code, which still
        // holds the missing path. Storing it there would undo the pick.
        QCOMPARE(f.d().ficheroIMG, good);
        QVERIFY(f.d().modifica);
        QVERIFY(!f.d().erroneo);
        QVERIFY(door(f.w).Image1->Visible());
        QVERIFY(door(f.w).Image1->Stretch());
        // The stored width has to agree with the frame on screen after the nested load as well.
        QVERIFY(near(door(f.w).Image1->Width(), f.d().ancho));
        QCOMPARE(bytesOf(f.rutas()), (good + "\r\n").toUtf8());
    }

    // A list that cannot be read: the run-log line, the error agent, and no logo
    // whatever the user answers there.
    void unreadableList_data()
    {
        QTest::addColumn<bool>("acepta");
        QTest::addColumn<int>("boton");
        // With the agent closed the choice window does not come up, so -1 is a filler there. The
        // other rows use 0 to 2 as the index into Command1.
        QTest::newRow("agent closed") << false << -1;
        QTest::newRow("&Repetir") << true << 0;
        QTest::newRow("&Ignorar") << true << 1;
        QTest::newRow("&Cancelar") << true << 2;
    }
    void unreadableList()
    {
        QFETCH(bool, acepta);
        QFETCH(int, boton);
        LogoFixture f;
        // A folder with the list's name passes a test for existence but cannot be opened as a
        // file, which forces the read error on any platform.
        QVERIFY(QDir().mkpath(f.rutas())); // there, but no file to read
        const QString logo = f.fotos + "/Sello.bmp";
        QVERIFY(makeBitmap(logo, 10, 10));
        f.dialogs.answer(agente(acepta));
        if (acepta) {
            // Runs while the choice window is open and representacion is still waiting inside it.
            // Without the click the modal window would have nothing to close it.
            f.dialogs.answer([boton](QDialog &d) {
                QVERIFY(QTest::qWaitForWindowExposed(&d));
                auto *h = qobject_cast<korvad::hacer *>(&d);
                QVERIFY(h);
                QTest::mouseClick(door(*h).Command1[std::size_t(boton)], Qt::LeftButton);
            });
        }
        QString path = logo;
        door(f.w).representacion(path);
        QVERIFY(f.agentShown());
        const QStringList log = f.log();
        QVERIFY(!log.isEmpty());
        QVERIFY2(log.last().startsWith("Error: [") && log.last().endsWith(kCuando), qPrintable(log.last()));
        QVERIFY(f.app.module1().NumeroError > 0);
        // The number is taken from NumeroError because the error raised for opening a folder is
        // not fixed here. The space after the bracket belongs to the format, as in "Error: [ 53]".
        QVERIFY(log.last().startsWith("Error: [ " + QString::number(f.app.module1().NumeroError) + "]"));
        QVERIFY(f.d().erroneo);
        QCOMPARE(path, QStringLiteral("Ninguno"));
        QCOMPARE(f.d().ficheroIMG, QStringLiteral("Ninguno"));
        // The list is read before anything is copied, so a failure there leaves no backup behind.
        QVERIFY(!QFileInfo::exists(f.backup("SELLO.BMP")));
        f.verifySinLogo();
    }

    // The backup folder is made when it is missing, and a path is listed only once its
    // copy exists.
    void backupFolderCannotBeMade()
    {
        LogoFixture f;
        // A plain file that already has the folder's name makes creating the folder fail.
        QVERIFY(testsupport::writeAll(f.programFile("COPIA DE IMÁGENES"), "a file in its way"));
        const QString logo = f.fotos + "/Sello.bmp";
        QVERIFY(makeBitmap(logo, 10, 10));
        QString path = logo;
        door(f.w).representacion(path);
        QVERIFY(f.agentShown());
        QVERIFY(f.log().last().endsWith(kCuando));
        // The path is written after the copy succeeds. In the other order a failed copy would
        // leave a listed logo with no backup to recover it from.
        QCOMPARE(bytesOf(f.rutas()), QByteArray());
        QVERIFY(f.d().erroneo);
        f.verifySinLogo();
    }
};

// The Q_OBJECT class is defined in this .cpp, so its moc file has to be included after it;
// otherwise the class's meta-object would be undefined at link time.
QTEST_MAIN(tst_representacion)
#include "tst_representacion.moc"
