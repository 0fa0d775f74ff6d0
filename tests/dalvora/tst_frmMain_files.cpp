#include "commands_fixture.h"
#include "dalvora/files/design_file.h"
#include "dalvora/window/shared_windows.h"
#include "frmMain_test_door.h"
#include "participation/files/path_helpers.h"
#include "participation/files/picture_backup.h"
#include "participation/window/ini.h"
#include "participation/window/ini_test_door.h"
#include "participation/window/program_profile.h"
#include "platform/codepage1252.h"
#include "platform/pictures.h"
#include "platform/text_file.h"
#include "support/figure_sweep.h"
#include "support/test_support.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <sys/stat.h>

using namespace dalvora;

namespace {

QStringList fileLines(const QString &path)
{
    return platform::readAllLines(path);
}

// A command's key on the main window, as the user presses it.
void ctrl(frmMain &w, Qt::Key k)
{
    QVERIFY(testsupport::activate(&w));
    QTest::keyClick(&w, k, Qt::ControlModifier);
}

QList<QByteArray> linesOf(const QByteArray &bytes)
{
    QList<QByteArray> l = bytes.split('\n');
    for (QByteArray &x : l)
        x.chop(x.endsWith('\r') ? 1 : 0);
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

// The lines of picture k's frame in a design file (height, left, top, width), and of
// its path: lines 75 to 80 for picture 0, the last six for picture 1.
QList<QByteArray> frameLines(const QList<QByteArray> &lines, int k)
{
    return lines.mid(k == 0 ? 74 : lines.size() - 6, 4);
}
QByteArray pathLine(const QList<QByteArray> &lines, int k)
{
    return lines.value(k == 0 ? 79 : lines.size() - 1);
}

// The user picks `model` in the start-model window, opened from its menu entry.
void pickStartModel(Session &s, frmMain &w, const QString &model)
{
    bool picked = false;
    s.dialogs.answer(platform::ScriptedDialogs::ModalAction([&](QDialog &d) {
        auto &window = static_cast<participation::ini &>(d);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QListWidgetItem *item = door(window).FLB->findItems(model, Qt::MatchExactly).value(0);
        QVERIFY(item);
        door(window).FLB->scrollToItem(item);
        QTest::mouseClick(door(window).FLB->viewport(), Qt::LeftButton, {},
                          door(window).FLB->visualItemRect(item).center());
        QTest::mouseClick(door(window).cmdOK, Qt::LeftButton);
        picked = true;
    }));
    choose(w, "initio");
    QVERIFY(picked);
    QVERIFY(s.app.module1().InicioDefinido);
}

} // namespace

class tst_frmMain_files : public QObject {
    Q_OBJECT
private slots:
    // Saved in one window, opened in another: the same slip.
    void saveThenOpenGivesTheSameSlip()
    {
        CommandsFixture f;
        frmMain &w = f->w();
        designSomething(w);
        const QString path = f->programFile("Archivos/pena.LOT");
        f->answerFile(path);
        QVERIFY(door(w).mnuArchivo_Click());
        QVERIFY(!w.datos.modifica);
        QCOMPARE(w.datos.ficheroLOT, path);
        QCOMPARE(door(w).Label2->text(), "Archivo: [" + path + "]");
        QVERIFY(logHas(*f, ">>>>>>>>>>>>>>>> SE HA GUARDADO EL ARCHIVO:" + path + " <<<<<<<<<<<<<<<<"));
        QCOMPARE(f->dialogs.questions.last().title, QStringLiteral("Guardar"));
        QCOMPARE(f->dialogs.questions.last().filter, QStringLiteral("Archivo de lotería |*.LOT"));

        CommandsFixture g;
        frmMain &o = g->w();
        g->answerFile(path);
        o.FileOpen_CLICK();
        QCOMPARE(o.datos.ficheroLOT, path);
        QVERIFY(!o.datos.modifica);
        QVERIFY(door(o).tapa->isHidden());
        QCOMPARE(door(o).ScaleMode, 7);
        QVERIFY(logHas(*g, "----------------------------------->NUEVO FICHERO ABIERTO: " + path));
        compareSlips(w, o);

        // Written again, the file is the same bytes.
        const QByteArray first = testsupport::readAll(path);
        touchSlip(o);
        o.FileSave_Click();
        QCOMPARE(testsupport::readAll(path), first);
    }

    // The window's own design saved unchanged: its twips written as the old window's
    // millimetre scale gives them.
    void defaultDesignHasTheOldDigits()
    {
        CommandsFixture f;
        frmMain &w = f->w();
        const QString path = f->programFile("Archivos/nuevo.LOT");
        f->answerFile(path);
        QVERIFY(door(w).mnuArchivo_Click());
        const QStringList lines = platform::readAllLines(path);
        QVERIFY(lines.size() > 77);
        QCOMPARE(lines[31], QStringLiteral(" 60.58958 ")); // Shape1.Left, 3435 twips
        QCOMPARE(lines[77], QStringLiteral(" 44.18542 ")); // Image1(0).Width, 2505 twips
    }

    // Opened through the window and saved again, a file comes back byte for byte,
    // also with figures that no single-precision centimetre gives back.
    void openedAndSavedComesBackWhole_data()
    {
        QTest::addColumn<double>("desde");
        QTest::addColumn<double>("paso");
        QTest::newRow("80 mm") << 80.00001 << 0.00013;
        QTest::newRow("93 mm") << 93.12347 << 0.00071;
        QTest::newRow("below 1 mm") << 0.1234567 << 0.0000113;
        QTest::newRow("negative") << -99.99991 << 0.00017;
    }
    void openedAndSavedComesBackWhole()
    {
        QFETCH(double, desde);
        QFETCH(double, paso);
        CommandsFixture f;
        frmMain &w = f->w();
        const QString path = f->programFile("Archivos/cifras.LOT");
        f->answerFile(path);
        QVERIFY(door(w).mnuArchivo_Click());
        // Every figure from Shape1 to Image1(0) replaced, as another program wrote them.
        QStringList lines = platform::readAllLines(path);
        for (int i = 30; i <= 77; ++i)
            lines[i] = platform::numfmt::printFormSingle(float(desde + (i - 30) * paso));
        platform::writeAllLines(path, lines);
        const QByteArray file = testsupport::readAll(path);

        CommandsFixture g;
        frmMain &o = g->w();
        g->answerFile(path);
        o.FileOpen_CLICK();
        QCOMPARE(o.datos.ficheroLOT, path);
        touchSlip(o);
        o.FileSave_Click();
        QCOMPARE(testsupport::readAll(path), file);
    }

    // A box nobody edited is saved with the rich text's lines as its file broke them,
    // however another program broke them.
    void unchangedBoxKeepsItsFilesLines_data()
    {
        QTest::addColumn<bool>("enUna"); // each box's rich text on one line, else each line halved
        QTest::newRow("one line a box") << true;
        QTest::newRow("every line broken in two") << false;
    }
    void unchangedBoxKeepsItsFilesLines()
    {
        QFETCH(bool, enUna);
        CommandsFixture f;
        frmMain &w = f->w();
        const QString path = f->programFile("Archivos/lineas.LOT");
        f->answerFile(path);
        QVERIFY(door(w).mnuArchivo_Click());
        const QStringList escritas = platform::readAllLines(path);
        QStringList lines;
        int cajas = 0;
        for (int i = 0; i < escritas.size(); ++i) {
            if (!escritas[i].startsWith(QStringLiteral("{\\rtf"))) {
                lines.append(escritas[i]);
                continue;
            }
            ++cajas;
            QStringList rtf;
            for (; escritas[i] != QStringLiteral("FINDEREGISTRO"); ++i)
                rtf.append(escritas[i]);
            if (enUna) {
                lines.append(rtf.join(QString()));
            } else {
                for (const QString &l : rtf)
                    lines << l.left(l.size() / 2) << l.mid(l.size() / 2);
            }
            lines.append(escritas[i]);
        }
        QCOMPARE(cajas, 14);
        QVERIFY(lines != escritas);
        platform::writeAllLines(path, lines);
        const QByteArray file = testsupport::readAll(path);

        CommandsFixture g;
        frmMain &o = g->w();
        g->answerFile(path);
        o.FileOpen_CLICK();
        QCOMPARE(o.datos.ficheroLOT, path);
        touchSlip(o);
        o.FileSave_Click();
        QCOMPARE(testsupport::readAll(path), file);
    }

    // Every millimetre figure a file can hold, in every place of the file, read by the
    // window into its slip and saved by it again, comes back with its own digits.
    void everyFigureThroughTheWindow_data() { testsupport::figureDecades(); }
    void everyFigureThroughTheWindow()
    {
        QFETCH(int, exponent);
        QFETCH(std::int64_t, first);
        QFETCH(std::int64_t, last);
        CommandsFixture f;
        frmMain &w = f->w();
        const QString path = f->programFile("Archivos/cifras.LOT");
        f->answerFile(path);
        QVERIFY(door(w).mnuArchivo_Click());
        // The window's own design as it saved it, with the figures of the row.
        DisenoArchivo d;
        QVERIFY(dalvora::leeDiseno(testsupport::readAll(path), d).errores.isEmpty());
        // The boxes' rich text in the lines the boxes write it in.
        for (std::size_t i = 0; i < d.documento.RichTextBox2.size(); ++i)
            d.documento.RichTextBox2[i].TextRTF = w.RichTextBox2[i]->TextRTF();
        QCOMPARE(dalvora::escribeDiseno(d), testsupport::readAll(path));
        const std::vector<participation::Cifra *> cifras = testsupport::figurasDelDocumento(d.documento, 2);
        QCOMPARE(testsupport::archivosCambiados(
                     exponent, first, last, cifras, 567, [&] { return dalvora::escribeDiseno(d); },
                     [&](const QByteArray &archivo) {
                         if (!testsupport::writeAll(path, archivo))
                             return QByteArray();
                         door(w).LeeArchivo(path);
                         touchSlip(w);
                         return door(w).GuardaArchivo() ? testsupport::readAll(path) : QByteArray();
                     }),
                 0);
    }

    // A picture of the design is loaded and given the frame the file holds.
    void pictureTravelsWithTheDesign()
    {
        CommandsFixture f;
        frmMain &w = f->w();
        w.datos.FicheroIMG1 = testsupport::fixture("pictures/small.gif");
        door(w).Image1[0]->Move(6.5f, 2.25f, 4.0f, 3.5f);
        const QString path = f->programFile("Archivos/foto.LOT");
        f->answerFile(path);
        choose(w, "mnuArchivo");
        QVERIFY(QFile::exists(path));

        CommandsFixture g;
        frmMain &o = g->w();
        g->answerFile(path);
        ctrl(o, Qt::Key_O);
        QCOMPARE(o.datos.ficheroLOT, path);
        QVERIFY(!logHas(*g, "error"));
        QVERIFY(door(o).Image1[0]->Visible());
        QVERIFY(!door(o).Image1[0]->picture().isNull());
        QVERIFY(o.datos.proporcion);
        QCOMPARE(door(o).Image1[0]->Left(), door(w).Image1[0]->Left());
        QCOMPARE(door(o).Image1[0]->Width(), float(o.datos.Ancho));
        QCOMPARE(door(o).Image1[0]->Height(), float(o.datos.Alto));
        // No picture: the placeholder, as the slip shows it.
        QCOMPARE(o.datos.FicheroIMG2, QStringLiteral("Ninguno"));
        QVERIFY(door(o).Image1[1]->Visible());
    }

    // A design whose picture is named "..\outside\gone.jpg", opened with Ctrl+O by a
    // program started from a folder beside which such a picture lies: the path is the
    // program folder's, so the picture shown is the workstation's, and where it is
    // missing the backup's restore writes it back there, never beside the process.
    void relativePictureStaysInTheWorkstation_data()
    {
        QTest::addColumn<bool>("restored");
        QTest::newRow("read") << false;
        QTest::newRow("restored from its backup") << true;
    }
    void relativePictureStaysInTheWorkstation()
    {
        QFETCH(bool, restored);
        testsupport::RunningElsewhere elsewhere;
        QImage decoy(40, 30, QImage::Format_RGB32);
        decoy.fill(Qt::blue);
        QVERIFY(decoy.save(elsewhere.outside() + "/gone.jpg", "PNG"));
        const QByteArray decoyBytes = testsupport::readAll(elsewhere.outside() + "/gone.jpg");

        CommandsFixture f;
        frmMain &w = f->w();
        const QString inside = f->workstation.root() + "/outside/gone.jpg";
        QVERIFY(QDir().mkpath(f->workstation.root() + "/outside"));
        const QByteArray picture = testsupport::readAll(testsupport::fixture("pictures/small.gif"));
        if (restored) {
            QVERIFY(QFile::remove(elsewhere.outside() + "/gone.jpg"));
            QVERIFY(QDir().mkpath(f->programFile("COPIA DE IMÁGENES")));
            QVERIFY(testsupport::writeAll(f->programFile("COPIA DE IMÁGENES/GONE.JPG"), picture));
            QVERIFY(testsupport::writeAll(f->programFile("RUTAS.DAT"), "..\\outside\\gone.jpg\r\n"));
        } else {
            QVERIFY(testsupport::writeAll(inside, picture));
        }
        DisenoArchivo d;
        QVERIFY(dalvora::LeeArchivo(f->programFile("Archivos/Ejemplo.LOT"), d).errores.isEmpty());
        d.datos.FicheroIMG1 = QStringLiteral("..\\outside\\gone.jpg");
        const QString path = f->programFile("Archivos/Fuera.LOT");
        QVERIFY(testsupport::writeAll(path, dalvora::escribeDiseno(d)));

        f->answerFile(path);
        ctrl(w, Qt::Key_O);
        QCOMPARE(f->dialogs.pending(), 0);
        QCOMPARE(testsupport::messageTexts(f->dialogs),
                 (restored
                      ? QStringList{"No se ha encontrado el archivo",
                                    participation::mensajes::M5(participation::ProgramProfile::dalvora())}
                      : QStringList{}));
        QCOMPARE(w.datos.FicheroIMG1, QStringLiteral("..\\outside\\gone.jpg"));
        QVERIFY(door(w).Image1[0]->Visible());
        QCOMPARE(door(w).Image1[0]->picture().naturalSizeTwips(),
                 platform::loadPicture(testsupport::fixture("pictures/small.gif")).naturalSizeTwips());
        QCOMPARE(testsupport::readAll(inside), picture);
        QCOMPARE(testsupport::filesIn(elsewhere.outside()),
                 restored ? QStringList{} : QStringList{"gone.jpg"});
        if (!restored)
            QCOMPARE(testsupport::readAll(elsewhere.outside() + "/gone.jpg"), decoyBytes);
    }

    // A shipped design opened with Ctrl+O, its pictures' tips rewritten in the file: the
    // slip shows the donation box as the file says and the tips on the pictures; saved,
    // the file keeps them, and another window opening it shows them again.
    void donationBoxAndPictureTipsTravelWithTheDesign_data()
    {
        QTest::addColumn<QString>("shipped");
        QTest::addColumn<bool>("donativo");
        QTest::newRow("box 2 hidden") << "Ejemplo sin donativo.LOT" << false;
        QTest::newRow("box 2 shown") << "Ejemplo.LOT" << true;
    }
    void donationBoxAndPictureTipsTravelWithTheDesign()
    {
        QFETCH(QString, shipped);
        QFETCH(bool, donativo);
        const QStringList tips{QStringLiteral("Logotipo de la peña"), QStringLiteral("Sello del bar")};
        CommandsFixture f;
        frmMain &w = f->w();
        QStringList lines = fileLines(f->programFile("Archivos/" + shipped));
        QCOMPARE(lines.value(1), donativo ? QStringLiteral("True") : QStringLiteral("False"));
        // The tip lines of picture 0 (after its frame) and of picture 1 (before its path).
        lines[78] = tips[0];
        lines[lines.size() - 2] = tips[1];
        const QString path = f->programFile("Archivos/consejos.LOT");
        platform::writeAllLines(path, lines);

        const auto showsTheDesign = [&](frmMain &o) {
            QCOMPARE(o.RichTextBox2[2]->isHidden(), !donativo);
            QCOMPARE(o.datos.DONATIVOS, donativo);
            for (int k = 0; k < 2; ++k)
                QCOMPARE(door(o).Image1[k]->toolTip(), tips[k]);
        };
        f->answerFile(path);
        ctrl(w, Qt::Key_O);
        QCOMPARE(w.datos.ficheroLOT, path);
        showsTheDesign(w);
        touchSlip(w);
        ctrl(w, Qt::Key_S);
        QVERIFY(!w.datos.modifica);
        const QStringList saved = fileLines(path);
        QCOMPARE(saved.value(1), lines[1]);
        QCOMPARE(saved.value(78), tips[0]);
        QCOMPARE(saved.value(saved.size() - 2), tips[1]);

        CommandsFixture g;
        frmMain &o = g->w();
        g->answerFile(path);
        ctrl(o, Qt::Key_O);
        QCOMPARE(o.datos.ficheroLOT, path);
        showsTheDesign(o);
    }

    // A design with both pictures on disk, opened with Ctrl+O and saved with Ctrl+S ten
    // times over: the pictures show in the frames the file gives them and every save is
    // the file's own bytes, the frames' figures included.
    void picturesStayPutThroughTenOpensAndSaves()
    {
        CommandsFixture f;
        frmMain &w = f->w();
        const QString logo = f->programFile("Imágenes/logo.gif");
        const QString sello = f->programFile("Imágenes/sello.bmp");
        QVERIFY(QFile::copy(testsupport::fixture("pictures/small.gif"), logo));
        QImage rojo(60, 30, QImage::Format_RGB32);
        rojo.fill(Qt::red);
        QVERIFY(rojo.save(sello, "BMP"));

        // The shipped example with both pictures, in frames of whole millimetres; the
        // paths as the picture agent keeps them, in upper case.
        QList<QByteArray> lines = linesOf(testsupport::readAll(f->programFile("Archivos/Ejemplo.LOT")));
        const qsizetype n = lines.size();
        lines[74] = " 45 ";
        lines[77] = " 40 ";
        lines[79] = platform::cp1252::encode(logo.toUpper());
        lines[n - 6] = " 20 ";
        lines[n - 3] = " 60 ";
        lines[n - 1] = platform::cp1252::encode(sello.toUpper());
        QByteArray file;
        for (const QByteArray &l : lines)
            file += l + "\r\n";
        const QString path = f->programFile("Archivos/Con fotos.LOT");
        QVERIFY(testsupport::writeAll(path, file));
        QCOMPARE(frameLines(lines, 0), (QList<QByteArray>{" 45 ", " 64.02917 ", " 21.43125 ", " 40 "}));
        QCOMPARE(frameLines(lines, 1), (QList<QByteArray>{" 20 ", " 39.15833 ", " 83.87292 ", " 60 "}));

        for (int vez = 1; vez <= 10; ++vez) {
            f->answerFile(path);
            ctrl(w, Qt::Key_O);
            QCOMPARE(f->dialogs.pending(), 0);
            QCOMPARE(w.datos.ficheroLOT, path);
            for (int k = 0; k < 2; ++k) {
                QVERIFY(door(w).Image1[k]->Visible());
                QVERIFY(door(w).Image1[k]->picture().toImage() != door(w).Image5[k]->picture().toImage());
            }
            ctrl(w, Qt::Key_S);
            QVERIFY(logHas(*f, ">>>>>>>>>>>>>>>> SE HA GUARDADO EL ARCHIVO:" + path + " <<<<<<<<<<<<<<<<"));
            const QByteArray saved = testsupport::readAll(path);
            if (saved != file) {
                const QList<QByteArray> now = linesOf(saved);
                for (int i = 0; i < std::min(now.size(), lines.size()); ++i)
                    if (now[i] != lines[i])
                        qWarning() << "save" << vez << "line" << i + 1 << now[i] << "for" << lines[i];
            }
            QCOMPARE(saved, file);
        }
        QVERIFY(!logHas(*f, "error"));
        QVERIFY(testsupport::messageTexts(f->dialogs).isEmpty());
    }

    // A picture of the design that is nowhere, the search for another one answered
    // "No": the picture falls back to the placeholder's frame of its layout, and the
    // save writes that frame as the old window writes its twips, the width 2505 as
    // " 44.18542 ".
    void missingPictureAnsweredNoWritesThePlaceholdersTwips_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("k");
        QTest::addColumn<QList<QByteArray>>("frame");
        using L = QList<QByteArray>;
        // Image5 for three a sheet, Image4 for four (left, top, width, height in twips):
        // 3630 1215 2505 2745, 2220 4755 2505 1230; 3630 1200 2505 1875, 2220 3675 2505 1095.
        QTest::newRow("3 a sheet, picture 0")
            << 3 << 0 << L{" 48.41875 ", " 64.02917 ", " 21.43125 ", " 44.18542 "};
        QTest::newRow("3 a sheet, picture 1")
            << 3 << 1 << L{" 21.69583 ", " 39.15833 ", " 83.87292 ", " 44.18542 "};
        QTest::newRow("4 a sheet, picture 0")
            << 4 << 0 << L{" 33.07292 ", " 64.02917 ", " 21.16667 ", " 44.18542 "};
        QTest::newRow("4 a sheet, picture 1")
            << 4 << 1 << L{" 19.31458 ", " 39.15833 ", " 64.82291 ", " 44.18542 "};
    }
    void missingPictureAnsweredNoWritesThePlaceholdersTwips()
    {
        QFETCH(int, tipo);
        QFETCH(int, k);
        QFETCH(QList<QByteArray>, frame);
        CommandsFixture f;
        frmMain &w = f->w();
        DisenoArchivo d;
        QVERIFY(dalvora::LeeArchivo(f->programFile("Archivos/Ejemplo.LOT"), d).errores.isEmpty());
        d.datos.Tipo = std::int16_t(tipo);
        (k == 0 ? d.datos.FicheroIMG1 : d.datos.FicheroIMG2) = f->programFile("Imágenes/no está.bmp");
        d.documento.Image1[k].marco = {participation::cifraDeMm(30, 567), participation::cifraDeMm(30, 567),
                                       participation::cifraDeMm(30, 567), participation::cifraDeMm(30, 567)};
        const QString path = f->programFile("Archivos/Sin foto.LOT");
        QVERIFY(testsupport::writeAll(path, dalvora::escribeDiseno(d)));
        QCOMPARE(frameLines(linesOf(testsupport::readAll(path)), k),
                 (QList<QByteArray>{" 30 ", " 30 ", " 30 ", " 30 "}));

        f->answerFile(path);
        f->dialogs.answer(platform::vb::vbNo);
        ctrl(w, Qt::Key_O);
        QCOMPARE(f->dialogs.pending(), 0);
        QCOMPARE(testsupport::messageTexts(f->dialogs),
                 QStringList{QStringLiteral(
                     " Ha ocurrido un problema al acceder a la imagen de esta participación, tampoco se ha "
                     "encontrado. Si lo prefiere puede seleccionar una imagen alternativa. ¿Desea buscar una "
                     "imagen usted mismo? ")});
        QVERIFY(door(w).Image1[k]->Visible());
        QCOMPARE(door(w).Image1[k]->geometry(),
                 (tipo == 3 ? door(w).Image5[k] : door(w).Image4[k])->geometry());

        ctrl(w, Qt::Key_S);
        const QList<QByteArray> lines = linesOf(testsupport::readAll(path));
        QCOMPARE(frameLines(lines, k), frame);
        QCOMPARE(pathLine(lines, k), QByteArray("Ninguno"));
    }

    // The start model shipped opens without a fault and comes back unchanged.
    void startModelRoundTrip()
    {
        CommandsFixture f;
        frmMain &w = f->w();
        const QString model = f->app.programFolder() + "\\Modelos\\Basico.MBS";
        f->answerFile(model);
        ctrl(w, Qt::Key_O);
        QVERIFY(!logHas(*f, "Se ha producido el error"));
        const QString copy = f->programFile("Archivos/copia.LOT");
        f->answerFile(copy);
        choose(w, "mnuArchivo");
        QCOMPARE(w.datos.ficheroLOT, copy);
        QCOMPARE(testsupport::readAll(copy), testsupport::readAll(f->programFile("Modelos/Basico.MBS")));
    }

    // A failed save keeps the design unsaved, reports it, and the earlier file stays.
    void failedSaveKeepsEverything_data()
    {
        QTest::addColumn<bool>("missingFolder");
        QTest::addColumn<int>("error");
        QTest::newRow("folder missing") << true << 76;
        QTest::newRow("measure beyond range") << false << 6;
    }
    void failedSaveKeepsEverything()
    {
        QFETCH(bool, missingFolder);
        QFETCH(int, error);
        CommandsFixture f;
        const QString path =
            missingFolder ? f->programFile("NoExiste/pena.LOT") : f->programFile("Archivos/pena.LOT");
        // An earlier run saved the design there; this one opens it, and meanwhile its
        // folder went away, or another program wrote the file.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        f->answerFile(path);
        choose(f->w(), "mnuArchivo");
        QVERIFY(QFile::exists(path));
        f.restart();
        frmMain &w = f->w();
        f->answerFile(path);
        ctrl(w, Qt::Key_O);
        QCOMPARE(w.datos.ficheroLOT, path);
        if (missingFolder)
            QVERIFY(QDir(QFileInfo(path).absolutePath()).removeRecursively());
        else
            QVERIFY(testsupport::writeAll(path, "earlier\r\n"));
        touchSlip(w);
        if (!missingFolder)
            door(w).documento.Shape1.Width = 3.0e38f; // no single holds it in millimetres
        QVERIFY(!w.FileSave_Click());
        QVERIFY(w.datos.modifica);
        QVERIFY(f->app.module1().ErrorRegistrado);
        QCOMPARE(f->app.module1().NumeroError, error);
        QVERIFY(logHas(*f, QStringLiteral("Se ha producido el error: [ %1]").arg(error)));
        QVERIFY(logHas(*f, "..¿Cuando? En plena ejecución, al intentar guardar el archivo " + path + "."));
        QVERIFY(!logHas(*f, "SE HA GUARDADO EL ARCHIVO"));
        if (missingFolder)
            QVERIFY(!QFile::exists(path));
        else
            QCOMPARE(testsupport::readAll(path), QByteArray("earlier\r\n"));
    }

    // Save As to a name that cannot be written: the design keeps its old name.
    void failedSaveAsKeepsTheName()
    {
        CommandsFixture f;
        frmMain &w = f->w();
        touchSlip(w);
        f->answerFile(f->programFile("NoExiste/pena.LOT"));
        QVERIFY(!w.FileSave_Click());
        QCOMPARE(w.datos.ficheroLOT, QStringLiteral("Nuevo.LOT"));
        QCOMPARE(door(w).Label2->text(), QStringLiteral("Archivo: [Nuevo.LOT]"));
        QVERIFY(w.datos.modifica);
    }

    // Save goes through Save As for a new design and for a model, whatever the case
    // of its extension; any other design is written in place.
    void saveInPlaceOrAs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("asks");
        QTest::newRow("new") << "Nuevo.LOT" << true;
        QTest::newRow("model") << "Modelos/a.MBS" << true;
        QTest::newRow("model, small letters") << "Modelos/a.mbs" << true;
        QTest::newRow("design") << "Archivos/a.LOT" << false;
    }
    void saveInPlaceOrAs()
    {
        QFETCH(QString, name);
        QFETCH(bool, asks);
        CommandsFixture f;
        frmMain &w = f->w();
        const QString current = name == "Nuevo.LOT" ? name : f->programFile(name);
        if (current != name) {
            // A design opened from that file, which another program wrote over since.
            f->answerFile(current);
            choose(w, "mnuArchivo");
            f->answerFile(current);
            ctrl(w, Qt::Key_O);
            QCOMPARE(w.datos.ficheroLOT, current);
            QVERIFY(testsupport::writeAll(current, "earlier\r\n"));
            f->dialogs.questions.clear();
        }
        touchSlip(w);
        const QString chosen = f->programFile("Archivos/elegido.LOT");
        f->answerFile(chosen);
        QVERIFY(w.FileSave_Click());
        QCOMPARE(f->dialogs.questions.size(), asks ? 1 : 0);
        if (asks) {
            QCOMPARE(f->dialogs.questions[0].kind, platform::ScriptedDialogs::Kind::Save);
            QCOMPARE(f->dialogs.questions[0].initialFolder, f->app.module1().CarpetaArchivos);
            QCOMPARE(w.datos.ficheroLOT, chosen);
            QVERIFY(QFile::exists(chosen));
            if (current != name)
                QCOMPARE(testsupport::readAll(current), QByteArray("earlier\r\n"));
        } else {
            QCOMPARE(w.datos.ficheroLOT, current);
            QCOMPARE(fileLines(current).first(), QStringLiteral(" 3 "));
        }
    }

    // A name typed without an extension is saved as typed.
    void saveAsKeepsTheTypedName()
    {
        CommandsFixture f;
        frmMain &w = f->w();
        const QString chosen = f->programFile("Archivos/sinextension");
        f->answerFile(chosen);
        QVERIFY(door(w).mnuArchivo_Click());
        QVERIFY(QFile::exists(chosen));
        QCOMPARE(w.datos.ficheroLOT, chosen);
    }

    // A basic model is written without its pictures; the slip keeps them.
    void basicModelWithoutPictures()
    {
        CommandsFixture f;
        frmMain &w = f->w();
        w.datos.FicheroIMG1 = QStringLiteral("C:\\Fotos\\logo.bmp");
        w.datos.FicheroIMG2 = QStringLiteral("C:\\Fotos\\otra.bmp");
        w.datos.filtro = QStringLiteral("otro |*.*");
        const QString model = f->programFile("Modelos/mio.MBS");
        f->answerFile(model);
        QVERIFY(door(w).mnuPlantilla_Click());
        QCOMPARE(f->dialogs.questions[0].filter, QStringLiteral("Modelo Básico |*.MBS"));
        QCOMPARE(f->dialogs.questions[0].initialFolder, f->app.module1().CarpetaModelos);
        const QStringList lines = fileLines(model);
        QCOMPARE(lines[79], QStringLiteral("Ninguno"));
        QCOMPARE(lines.last(), QStringLiteral("Ninguno"));
        QCOMPARE(w.datos.FicheroIMG1, QStringLiteral("C:\\Fotos\\logo.bmp"));
        QCOMPARE(w.datos.FicheroIMG2, QStringLiteral("C:\\Fotos\\otra.bmp"));
        QCOMPARE(w.datos.filtro, QStringLiteral("Archivo de lotería |*.LOT"));
        QCOMPARE(door(w).dlgCommonDialog.InitDir, f->app.module1().CarpetaArchivos);
        QCOMPARE(w.datos.ficheroLOT, model);
    }

    // Open shows the current design by the 25-character rule, opened or not.
    void openShowsTheName_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("shown");
        QTest::newRow("25") << 25 << QString(25, u'a');
        QTest::newRow("26") << 26 << ".." + QString(26, u'a');
        QTest::newRow("40") << 40 << ".." + QString(40, u'a').right(26);
    }
    void openShowsTheName()
    {
        QFETCH(int, length);
        QFETCH(QString, shown);
        CommandsFixture f;
        frmMain &w = f->w();
        w.datos.ficheroLOT = QString(length, u'a');
        w.FileOpen_CLICK(); // cancelled
        QCOMPARE(door(w).Label2->text(), "Archivo: [" + shown + "]");
        QCOMPARE(w.datos.ficheroLOT, QString(length, u'a'));
        QCOMPARE(f->dialogs.questions[0].title, QStringLiteral("Abrir"));
        QCOMPARE(f->dialogs.questions[0].initialFolder, f->app.module1().CarpetaArchivos);
        QVERIFY(!logHas(*f, "NUEVO FICHERO ABIERTO"));
    }

    // The reader reports each bad line and still finishes: cover hidden, flags cleared.
    void badLineIsReportedAndSkipped()
    {
        CommandsFixture f;
        frmMain &w = f->w();
        const QString good = f->programFile("Archivos/bueno.LOT");
        door(w).documento.Shape1.Left = 6.25f;
        f->answerFile(good);
        choose(w, "mnuArchivo");
        QCOMPARE(w.datos.ficheroLOT, good);
        QStringList lines = fileLines(good);
        lines[30] = QStringLiteral("no es un número"); // Shape1.Height
        const QString bad = f->programFile("Archivos/malo.LOT");
        platform::writeAllLines(bad, lines);
        door(w).documento.Shape1.Height = 1.0f;
        door(w).documento.Shape1.Left = 1.0f;
        w.muestraFiguras();
        touchSlip(w);
        f->answerNo(); // the changes just made are not kept
        f->answerFile(bad);
        ctrl(w, Qt::Key_O);
        QCOMPARE(f->dialogs.pending(), 0);
        QCOMPARE(float(door(w).Shape1.Height), 1.0f);
        QCOMPARE(float(door(w).Shape1.Left), 6.25f); // the line after it is read as usual
        QVERIFY(logHas(*f, "Se ha producido el error: [ 13]"));
        QVERIFY(logHas(*f, "..¿Cuando? En plena ejecución, al abrir el archivo " + bad + "."));
        QVERIFY(door(w).tapa->isHidden());
        QVERIFY(!w.datos.modifica);
        QVERIFY(logHas(*f, "NUEVO FICHERO ABIERTO: " + bad));
    }

    // New keeps the layout without a start model, sets the record's defaults and
    // opens the wizard; with one it reads the model.
    void newDesign_data()
    {
        QTest::addColumn<bool>("startModel");
        QTest::newRow("no start model") << false;
        QTest::newRow("start model") << true;
    }
    void newDesign()
    {
        QFETCH(bool, startModel);
        CommandsFixture f;
        frmMain &w = f->w();
        designSomething(w);
        f->answerFile(f->programFile("Archivos/antes.LOT")); // saved, so New asks nothing
        choose(w, "mnuArchivo");
        QVERIFY(!w.datos.modifica);
        f->dialogs.questions.clear();
        const QByteArray box6 = w.RichTextBox2[6]->TextRTF();
        if (startModel) {
            pickStartModel(*f, w, QStringLiteral("Basico.MBS"));
            f->dialogs.questions.clear();
        }
        w.mnuFileNew_Click();
        QCOMPARE(door(w).Label2->text(), QStringLiteral("Archivo: [Nuevo.LOT]"));
        QCOMPARE(w.datos.Tipo, std::int16_t(3));
        QCOMPARE(w.datos.Total, 6000.0);
        QCOMPARE(w.datos.Dia, QStringLiteral("22"));
        QVERIFY(w.datos.anunciante.Razon.isEmpty());
        QCOMPARE(door(w).CajaAgarrada, std::int16_t(100));
        QVERIFY(!w.datos.modifica);
        QVERIFY(!f->app.isAsistenteLoaded());
        QCOMPARE(f->dialogs.questions.size(), 1); // the wizard, shown modally
        QVERIFY(logHas(*f, "SE HA SOLICITADO NUEVO FICHERO"));
        if (startModel) {
            // A real path, written with one kind of separator.
            QCOMPARE(w.datos.ficheroLOT, f->app.programFolder() + "/Modelos/Basico.MBS");
            QVERIFY(w.RichTextBox2[6]->TextRTF() != box6);
            QVERIFY(logHas(*f, "NUEVO FICHERO ABIERTO"));
        } else {
            QCOMPARE(w.datos.ficheroLOT, QStringLiteral("Nuevo.LOT"));
            QCOMPARE(w.RichTextBox2[6]->TextRTF(), box6);
            QVERIFY((door(w).CajaJustificada == std::array<bool, participation::kSlipBoxes>{}));
        }
    }

    // The save question's text: the model question for any case of "MBS".
    void questionText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        const QString model =
            QStringLiteral("¿Desea guardar los cambios, realizados en el modelo, en un archivo nuevo?");
        QTest::newRow("model") << "C:\\m\\a.MBS" << model;
        QTest::newRow("model, small letters") << "C:\\m\\a.mbs" << model;
        QTest::newRow("design") << "C:\\d\\a.LOT"
                                << QStringLiteral("¿Desea guardar los cambios en el archivo\rC:\\d\\a.LOT ?");
    }
    void questionText()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        CommandsFixture f;
        frmMain &w = f->w();
        w.datos.ficheroLOT = name;
        touchSlip(w);
        f->answerCancelar();
        QVERIFY(!w.PreguntaGuardar());
        QCOMPARE(f->app.module1().TextoDialogo, text);
        QVERIFY(!f->app.helpers().dialogLoaded());
    }

    // The three answers before New and Open, and a "Si" whose save did not happen.
    void saveQuestion_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<bool>("saved");
        for (const char *command : {"new", "open"}) {
            QTest::addRow("%s, Si", command) << command << "si" << true << true;
            QTest::addRow("%s, No", command) << command << "no" << true << false;
            QTest::addRow("%s, Cancelar", command) << command << "cancelar" << false << false;
            QTest::addRow("%s, Si, Save As cancelled", command)
                << command << "si, save as cancelled" << false << false;
            QTest::addRow("%s, Si, save fails", command) << command << "si, save fails" << false << false;
        }
    }
    void saveQuestion()
    {
        QFETCH(QString, command);
        QFETCH(QString, answer);
        QFETCH(bool, goesOn);
        QFETCH(bool, saved);
        CommandsFixture f;
        frmMain &w = f->w();
        const QString other = f->programFile("Archivos/otro.LOT");
        f->answerFile(other);
        choose(w, "mnuArchivo");
        QVERIFY(QFile::exists(other));

        designSomething(w);
        const QString current = fileForAnswer(*f, answer);
        w.datos.ficheroLOT = current;
        touchSlip(w);

        if (answer.startsWith("si"))
            f->answerSi();
        else if (answer == "no")
            f->answerNo();
        else
            f->answerCancelar();
        if (answer == "si, save as cancelled")
            f->answerFile(QString());
        if (answer == "si, save fails")
            f->dialogs.answer(platform::ScriptedDialogs::ModalAction([](QDialog &) {})); // the error agent
        if (command == "open" && goesOn)
            f->answerFile(other);

        if (command == "new")
            w.mnuFileNew_Click();
        else
            w.FileOpen_CLICK();

        QCOMPARE(f->dialogs.pending(), 0);
        QCOMPARE(QFile::exists(current), saved);
        QCOMPARE(logHas(*f, "-----------------SE HA CERRADO EL ARCHIVO: " + current + "-----------------"),
                 goesOn);
        if (goesOn) {
            QCOMPARE(w.datos.ficheroLOT, command == "new" ? QStringLiteral("Nuevo.LOT") : other);
            QVERIFY(!w.datos.modifica);
            QCOMPARE(w.datos.anunciante.Razon, QString());
        } else {
            QCOMPARE(w.datos.ficheroLOT, current);
            QVERIFY(w.datos.modifica);
            QCOMPARE(w.datos.anunciante.Razon, QStringLiteral("Peña El Árbol"));
        }
    }

    // A design whose picture names a device or a FIFO opens with "Abrir" at once: the
    // picture is refused as no picture (481), the user is asked whether to look for
    // another, and the rest of the design is the file's.
    void pictureThatIsNoFile_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("/dev/zero") << false;
        QTest::newRow("FIFO nobody writes") << true;
    }
    void pictureThatIsNoFile()
    {
        QFETCH(bool, fifo);
        CommandsFixture f;
        frmMain &w = f->w();
        QString picture = QStringLiteral("/dev/zero");
        if (fifo) {
            picture = f->programFile("Imágenes/tubo.bmp");
            QDir().mkpath(QFileInfo(picture).absolutePath());
            QVERIFY(::mkfifo(QFile::encodeName(picture).constData(), 0600) == 0);
        }
        designSomething(w);
        w.datos.FicheroIMG1 = picture;
        const QString path = f->programFile("Archivos/tubo.LOT");
        f->answerFile(path);
        choose(w, "mnuArchivo");
        QVERIFY(QFile::exists(path));

        CommandsFixture g;
        frmMain &o = g->w();
        g->answerFile(path);
        g->dialogs.answer(platform::vb::vbNo);
        o.FileOpen_CLICK();
        QCOMPARE(g->dialogs.pending(), 0);
        QCOMPARE(g->app.module1().NumeroError, platform::err::InvalidPicture);
        QCOMPARE(o.datos.ficheroLOT, path);
        QCOMPARE(o.datos.FicheroIMG1, QStringLiteral("Ninguno"));
        QCOMPARE(o.RichTextBox2[6]->toPlainText(), w.RichTextBox2[6]->toPlainText());
        QVERIFY(logHas(*g, "----------------------------------->NUEVO FICHERO ABIERTO: " + path));
    }

    // Unchanged: no question at all.
    void unchangedDesignAsksNothing()
    {
        CommandsFixture f;
        frmMain &w = f->w();
        QVERIFY(!w.datos.modifica); // as the start-up leaves it
        QVERIFY(w.PreguntaGuardar());
        QVERIFY(f->dialogs.questions.isEmpty());
    }

    // The main window's name and folder procedures are the shared ones.
    void pathProceduresAreTheShared_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("windows path") << "C:\\Datos\\Prueba.lot";
        QTest::newRow("name only") << "Logo.bmp";
        QTest::newRow("ends in separator") << "C:\\Fotos\\";
        QTest::newRow("empty") << QString();
        QTest::newRow("accents upper") << "C:\\Imágenes\\año.gif";
        QTest::newRow("program path of a real folder") << "/srv/DalvoraV4\\copia de LOGO.BMP";
    }
    void pathProceduresAreTheShared()
    {
        QFETCH(QString, path);
        QCOMPARE(frmMainTestDoor::COGENOMBRE(path), participation::COGENOMBRE(path));
        QCOMPARE(frmMainTestDoor::COGEruta(path), participation::COGEruta(path));
    }

    // The model picked in the start-model window is what New reads afterwards.
    void newReadsTheStartModelPicked()
    {
        CommandsFixture f;
        frmMain &w = f->w();
        designSomething(w);
        f->answerFile(f->app.programFolder() + "/Modelos/Mio.MBS");
        choose(w, "mnuPlantilla");
        QVERIFY(!w.datos.modifica);
        pickStartModel(*f, w, QStringLiteral("Mio.MBS"));
        w.mnuFileNew_Click();
        QCOMPARE(w.datos.ficheroLOT, f->app.programFolder() + "/Modelos/Mio.MBS"); // one real path
        QCOMPARE(w.datos.anunciante.Razon, QStringLiteral("Peña El Árbol"));
    }
};

QTEST_MAIN(tst_frmMain_files)
#include "tst_frmMain_files.moc"
