// Files Korvad opens by a name another file holds, when that name is no picture or
// text file at all: a composition's logo that is a device, a FIFO, a folder or far too
// large, opened through "Abrir"; a basic model in PathFiles.dat that climbs to
// /dev/zero or names a FIFO, opened by the pool wizard. Each is refused at once with
// the error a bad file of its kind gives, and the rest of the opening goes as usual.

#include "frmMain_test_door.h"
#include "hacer_test_door.h"
#include "korvad/files/composicion_archivo.h"
#include "korvad/hacer.h"
#include "korvad/pool_wizard/moduloadjunto.h"
#include "korvad/window/frmMain.h"
#include "korvad_fixture.h"
#include "participation/window/LISTAR.h"
#include "participation/window/helper_windows.h"
#include "participation/window/listar_test_door.h"
#include "participation/window/resumen.h"
#include "platform/pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QtTest>
#include <functional>
#include <sys/stat.h>

using korvad::ComposicionArchivo;
using Modal = platform::ScriptedDialogs::ModalAction;
using Kind = platform::ScriptedDialogs::Kind;

namespace {

korvad::frmMain &shown(KorvadFixture &f)
{
    korvad::frmMain &w = f.app.frmMainForm();
    w.show();
    [&] { QVERIFY(QTest::qWaitForWindowExposed(&w)); }();
    f.app.helpers().resumen();
    return w;
}

QStringList mensajes(const KorvadFixture &f)
{
    QStringList m;
    for (const auto &q : f.dialogs.questions)
        if (q.kind == Kind::Message)
            m << q.text;
    return m;
}

Modal aceptarAgente()
{
    return [](QDialog &d) {
        auto *agente = qobject_cast<participation::LISTAR *>(&d);
        QVERIFY(agente);
        QVERIFY(QTest::qWaitForWindowExposed(agente));
        QTest::mouseClick(door(*agente).Command1[1], Qt::LeftButton);
    };
}

Modal cancelar()
{
    return [](QDialog &d) {
        auto *h = qobject_cast<korvad::hacer *>(&d);
        QVERIFY(h);
        QVERIFY(QTest::qWaitForWindowExposed(h));
        QTest::mouseClick(door(*h).Command1[2], Qt::LeftButton);
    };
}

bool makeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool isFifo(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// A file of `size` bytes that takes no room: a bitmap's signature, then a hole.
bool makeSparse(const QString &path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("BM", 2) == 2 && file.resize(size);
}

const QString kQ7 = QStringLiteral(
    " Ha ocurrido un problema al acceder a la imagen de esta participación, tampoco se ha encontrado. Si lo "
    "prefiere puede seleccionar una imagen alternativa. ¿Desea buscar una imagen usted mismo? ");

} // namespace

class tst_korvad_named_files : public QObject {
    Q_OBJECT

    // A copy of the shipped lottery composition whose logo is `logo`.
    static QString composicionCon(KorvadFixture &f, const QString &logo)
    {
        ComposicionArchivo c = korvad::LeeArchivo(f.programFile("archivos/Ejemplo.MPL"));
        c.ficheroIMG = logo;
        const QString archivo = f.programFile("archivos/Logo.MPL");
        [&] { QVERIFY(testsupport::writeAll(archivo, korvad::escribeComposicion(c))); }();
        return archivo;
    }

    static QString backupFolder(KorvadFixture &f)
    {
        return f.workstation.nativePath(f.app.programFolder() + QStringLiteral("\\COPIA DE IMÁGENES"));
    }

private slots:
    // Opened with "Abrir", the composition loads; its logo is refused at once, the user
    // is asked whether to look for another one, and nothing of it is copied or listed.
    void logoThatIsNoPicture_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("error");
        QTest::newRow("/dev/zero") << "device" << platform::err::InvalidPicture;
        QTest::newRow("FIFO nobody writes") << "fifo" << platform::err::InvalidPicture;
        QTest::newRow("folder") << "folder" << platform::err::FileNotFound;
        QTest::newRow("past the size limit") << "huge" << platform::err::InvalidPicture;
    }
    void logoThatIsNoPicture()
    {
        QFETCH(QString, kind);
        QFETCH(int, error);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        const QString logo = kind == "device" ? QStringLiteral("/dev/zero") : f.dir.filePath("Sello.bmp");
        if (kind == "fifo")
            QVERIFY(makeFifo(logo));
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(logo));
        else if (kind == "huge")
            QVERIFY(makeSparse(logo, platform::MaxPictureFileBytes + 1));
        const QString archivo = composicionCon(f, logo);

        f.dialogs.answer(platform::FileChoice{archivo, 1});
        f.dialogs.answer(platform::vb::vbNo);
        w.FileOpen_CLICK();
        QCOMPARE(f.dialogs.pending(), 0);
        QCOMPARE(mensajes(f), QStringList{kQ7});
        QCOMPARE(f.app.module1().NumeroError, error);

        // The composition is open, without a logo.
        const korvad::DatosParticipacion &d = w.datosParticipacion();
        QCOMPARE(d.ficheroLOT, archivo);
        QCOMPARE(d.ficheroIMG, QStringLiteral("Ninguno"));
        QVERIFY(door(w).Image1->isVisible());
        QCOMPARE(door(w).Image1->picture().toImage(), door(w).Image5->picture().toImage());
        QCOMPARE(door(w).composicionActual().anunciante.Razon, korvad::LeeArchivo(archivo).anunciante.Razon);
        QVERIFY(
            f.app.helpers().resumen().lines().contains("----------------------------------->NUEVO FICHERO "
                                                       "ABIERTO: " +
                                                       archivo));
        // Nothing was copied or listed, and the named file is as it was.
        QVERIFY(QDir(backupFolder(f)).entryList(QDir::Files).isEmpty());
        const QString rutas = f.workstation.nativePath(f.app.programFolder() + QStringLiteral("\\RUTAS.DAT"));
        QVERIFY(!testsupport::readAll(rutas).contains("Sello") &&
                !testsupport::readAll(rutas).contains("zero"));
        if (kind == "fifo") {
            QVERIFY(isFifo(logo));
        }
    }

    // A logo that loaded once and was backed up, then replaced by a FIFO: the user is
    // told "Imagen no válida" and the logo comes from its copy; the FIFO stays.
    void listedLogoBecomesAFifo()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        const QString logo = f.dir.filePath("Sello.bmp");
        QImage image(60, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(logo, "BMP"));
        const QString archivo = composicionCon(f, logo);
        f.dialogs.answer(platform::FileChoice{archivo, 1});
        w.FileOpen_CLICK();
        QVERIFY(mensajes(f).isEmpty());
        QVERIFY(QFileInfo::exists(backupFolder(f) + "/SELLO.BMP"));

        QVERIFY(QFile::remove(logo));
        QVERIFY(makeFifo(logo));
        f.dialogs.questions.clear();
        f.dialogs.answer(platform::FileChoice{archivo, 1});
        w.FileOpen_CLICK();
        QCOMPARE(f.dialogs.pending(), 0);
        QCOMPARE(mensajes(f).value(0), platform::errorDescription(platform::err::InvalidPicture));
        QCOMPARE(f.app.module1().NumeroError, platform::err::InvalidPicture);
        QCOMPARE(w.datosParticipacion().ficheroIMG, logo);
        QCOMPARE(door(w).Image1->picture().toImage().pixelColor(5, 5), QColor(Qt::red));
        QVERIFY(isFifo(logo));
    }

    // "Nuevo" after a pools composition opens the pool wizard over the model PathFiles.dat
    // names: one that is no file is refused as a missing one is (53), the agent is shown,
    // and the wizard still opens.
    void basicModelThatIsNoFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("..\\..\\dev\\zero") << "device";
        QTest::newRow("FIFO nobody writes") << "fifo";
        QTest::newRow("missing, as it was") << "missing";
    }
    void basicModelThatIsNoFile()
    {
        QFETCH(QString, kind);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        const QString ejemplo = f.programFile("archivos/Ejemplo.MPQ");
        f.dialogs.answer(platform::FileChoice{ejemplo, 1});
        w.FileOpen_CLICK();
        QVERIFY(w.datosParticipacion().TIPOAS);

        // Far more ".." than the program folder is deep: they end at the root.
        QString modelo = QStringLiteral("..\\").repeated(40) + QStringLiteral("dev\\zero");
        if (kind == "fifo") {
            modelo = QStringLiteral("modelos\\Tubo.QBS");
            QVERIFY(makeFifo(f.programFile("modelos/Tubo.QBS")));
        } else if (kind == "missing") {
            modelo = QStringLiteral("modelos\\Falta.QBS");
        }
        QVERIFY(testsupport::writeAll(f.programFile("PathFiles.dat"),
                                      "[QUIN-COND]\r\n" + modelo.toUtf8() + "\r\n"));

        f.dialogs.questions.clear();
        f.dialogs.answer(aceptarAgente());
        f.dialogs.answer(cancelar());
        bool mostrado = false;
        f.dialogs.answer(Modal([&](QDialog &d) {
            mostrado = qobject_cast<korvad::moduloadjunto *>(&d) && QTest::qWaitForWindowExposed(&d);
        }));
        QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(f.dialogs.pending(), 0);
        QVERIFY(mostrado);
        QCOMPARE(f.app.module1().NumeroError, platform::err::FileNotFound);
        const QString linea = QStringLiteral("Se ha producido el error: [ 53]");
        // The run log names the file as the workstation does.
        const QString cuando = "..¿Cuando? En plena ejecución, al abrir el archivo " +
                               f.workstation.nativePath(f.app.programFolder() + "\\" + modelo) + ".";
        const QStringList log = f.app.helpers().resumen().lines();
        QVERIFY2(std::any_of(log.begin(), log.end(),
                             [&](const QString &l) { return l.startsWith(linea) && l.endsWith(cuando); }),
                 qPrintable(log.join('\n')));
        // Nothing of the model was read: the wizard starts a new composition.
        QCOMPARE(w.datosParticipacion().ficheroLOT, QStringLiteral("Nuevo"));
        QVERIFY(!log.last().contains("ABIERTO"));
    }

    // "Nuevo" opens the wizard over the model PathFiles.dat names, relative to the
    // program folder: one whose name leads out of it is refused as a missing one is,
    // though a model lies there, and nothing of it is read.
    void basicModelOutsideTheProgramFolder_data()
    {
        QTest::addColumn<bool>("quinielas");
        QTest::addColumn<QString>("modelo"); // as the index names it
        QTest::addColumn<bool>("dentro");
        QTest::newRow("lottery, missing") << false << "modelos\\Falta.LBS" << true;
        QTest::newRow("lottery, beside the workstation") << false << "..\\..\\outside\\Fuera.LBS" << false;
        QTest::newRow("lottery, workstation's own folder") << false << "modelos\\..\\..\\Fuera.LBS" << false;
        QTest::newRow("lottery, forward slashes") << false << "../../outside/Fuera.LBS" << false;
        QTest::newRow("pools, beside the workstation") << true << "..\\..\\outside\\Fuera.QBS" << false;
    }
    void basicModelOutsideTheProgramFolder()
    {
        QFETCH(bool, quinielas);
        QFETCH(QString, modelo);
        QFETCH(bool, dentro);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        f.dialogs.answer(platform::FileChoice{
            f.programFile(quinielas ? "archivos/Ejemplo.MPQ" : "archivos/Ejemplo.MPL"), 1});
        w.FileOpen_CLICK();
        QCOMPARE(w.datosParticipacion().TIPOAS, quinielas);
        const QString basico = f.programFile(quinielas ? "modelos/Basico.QBS" : "modelos/Basico.LBS");
        const QString ruta =
            QDir::cleanPath(f.app.programFolder() + "/" + QString(modelo).replace('\\', '/'));
        if (!dentro) {
            QVERIFY(QDir().mkpath(QFileInfo(ruta).absolutePath()));
            QVERIFY(QFile::copy(basico, ruta));
        }
        QVERIFY(
            testsupport::writeAll(f.programFile("PathFiles.dat"),
                                  (quinielas ? "[QUIN-COND]\r\n" : "[LOTO]\r\n") + modelo.toUtf8() + "\r\n"));

        f.dialogs.questions.clear();
        f.dialogs.answer(aceptarAgente());
        f.dialogs.answer(cancelar());
        bool mostrado = false;
        f.dialogs.answer(Modal([&](QDialog &d) { mostrado = QTest::qWaitForWindowExposed(&d); }));
        QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(f.dialogs.pending(), 0);
        QVERIFY(mostrado);
        // Told as a missing model: the agent, the retry window and the line of the run log.
        QCOMPARE(f.app.module1().NumeroError, platform::err::FileNotFound);
        const QString linea = QStringLiteral("Se ha producido el error: [ 53]");
        const QString cuando = "..¿Cuando? En plena ejecución, al abrir el archivo " + ruta + ".";
        const QStringList log = f.app.helpers().resumen().lines();
        QVERIFY2(std::any_of(log.begin(), log.end(),
                             [&](const QString &l) { return l.startsWith(linea) && l.endsWith(cuando); }),
                 qPrintable(log.join('\n')));
        // Nothing of it was read, and the composition is not named after it.
        QVERIFY(!log.join('\n').contains("ABIERTO: " + ruta));
        QVERIFY(w.datosParticipacion().ficheroLOT != ruta);
    }
};

QTEST_MAIN(tst_korvad_named_files)
#include "tst_korvad_named_files.moc"
