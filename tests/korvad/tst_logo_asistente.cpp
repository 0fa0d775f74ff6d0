/*
 * Tests how the pool wizard loads a logo into its preview, keeps a backup copy of it under the
 * program folder and lists its path in RUTAS.DAT. LogoFixture puts a publicity page in a window
 * over a temporary workstation and wires its buttons to a LogoAsistente. A test queues dialog
 * answers, clicks a button or calls CopiaSeguridadImagen directly, then compares the logo box,
 * preview geometry, list, copies and recorded messages. Answers must be queued before the click,
 * because the dialogs open while it is handled. CopiaSeguridadImagen may replace the path it is
 * given, so the path handed back is checked too.
 */
#include "korvad/datos_participacion.h"
#include "korvad/files/composicion_archivo.h"
#include "korvad/module1.h"
#include "korvad/pool_wizard/datos_boleto.h"
#include "korvad/pool_wizard/logo_asistente.h"
#include "korvad/pool_wizard/moduloadjunto.h"
#include "korvad/pool_wizard/pagina_numeracion.h"
#include "korvad/pool_wizard/pagina_publicidad.h"
#include "korvad/window/frmMain.h"
#include "korvad_fixture.h"
#include "moduloadjunto_test_door.h"
#include "participation/window/helper_windows.h"
#include "participation/window/resumen.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolBar>
#include <QtTest>

using korvad::LogoAsistente;
using platform::ScriptedDialogs;
using namespace platform::vb;

namespace {

// Creates the parent folder first, because QImage::save does not make folders. The format is given
// explicitly, so it does not depend on the file's suffix. The result is false when the save fails,
// and callers wrap it in QVERIFY.
bool hazImagen(const QString &path, int w, int h)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    return img.save(path, "BMP");
}

// Reads the file as Latin-1 and splits it at CR LF. The piece after the final break is dropped, so
// "a\r\nb\r\n" gives two lines and not three. A file that cannot be opened and an empty file both
// give an empty list, so tests that care about the difference ask QFile::exists as well.
QStringList lineas(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList r = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    if (!r.isEmpty() && r.last().isEmpty())
        r.removeLast();
    return r;
}

// The page "   PUBLICIDAD   " of a shown wizard over Korvad on a temporary workstation.
struct LogoFixture : KorvadFixture {
    // Builds the page before the LogoAsistente that works on its controls, then wires the buttons
    // and shows the window. The folder for the copies is made here as well; sinCarpetaDeCopias
    // removes it again to test the case without it.
    LogoFixture()
    {
        ventana.resize(640, 390);
        pagina = new korvad::PaginaPublicidad(&ventana);
        pagina->move(4, 30);
        logo = std::make_unique<LogoAsistente>(app, korvad::vistaPublicidad(*pagina), main.record, amodifica);
        logo->conecta(pagina->CambiarLogo, pagina->Command3, pagina->Check1);
        ventana.show();
        fotos = dir.filePath("fotos");
        QDir().mkpath(fotos);
        QDir().mkpath(programFile(QStringLiteral("COPIA DE IMÁGENES")));
    }

    bool expuesta() { return QTest::qWaitForWindowExposed(&ventana); }
    QString rutas() const { return programFile(QStringLiteral("RUTAS.DAT")); }
    QString copia(const QString &nombre) const
    {
        return programFile(QStringLiteral("COPIA DE IMÁGENES/") + nombre);
    }
    QStringList mensajes() const { return testsupport::messageTexts(dialogs); }
    // The answer goes into the queue first, since the click opens the file dialog and runs the
    // whole load before it returns. A load that asks a further question needs its answer queued
    // too, so those tests write these two steps out themselves.
    void elige(const QString &path)
    {
        dialogs.answer(platform::FileChoice{path, 1});
        QTest::mouseClick(pagina->CambiarLogo, Qt::LeftButton);
    }
    participation::ImageBox &vista() { return *pagina->Image1; }
    // Checks that the preview is centred on a frame of 2.884 x 3.571 cm placed at 12.989, 0.185. A
    // picture 2.646 wide must have its left edge at 12.989 + (2.884 - 2.646) / 2 = 13.108. The
    // resting place, 13.109, is 0.001 off and so fails this check: a fitted logo and the resting
    // picture cannot be confused.
    bool centrada()
    {
        const double l = 12.989 + (2.884 - double(vista().Width())) / 2;
        const double t = 0.185 + (3.571 - double(vista().Height())) / 2;
        return qAbs(vista().Left() - l) < 1e-4 && qAbs(vista().Top() - t) < 1e-4;
    }
    // The resting state is the no-logo picture of Image2 at its fixed place and size. Geometry is
    // compared exactly, against float literals. Equal cache keys mean that both boxes hold the
    // same shared image, which is stricter than having equal pixels.
    bool enReposo()
    {
        return vista().Left() == 13.109f && vista().Top() == 0.291f && vista().Width() == 2.646f &&
               vista().Height() == 3.360f &&
               vista().picture().cacheKey() == pagina->Image2->picture().cacheKey();
    }

    QWidget ventana;
    korvad::PaginaPublicidad *pagina;
    // Handed to LogoAsistente in the constructor and changed through it, so it has to be declared
    // before logo: it is then initialised earlier and destroyed later.
    bool amodifica = false;
    // Declared after ventana and pagina, so it is destroyed before the window takes the page and
    // its controls down.
    std::unique_ptr<LogoAsistente> logo;
    QString fotos;
};

const QString kManipulado = QStringLiteral("ATENCION: Se ha manipulado el contenido del directorio >>");

} // namespace

class tst_logo_asistente : public QObject {
    Q_OBJECT
private slots:
    void rutas_data();
    void rutas();
    void ajuste_data();
    void ajuste();
    void primeraCargaYRecarga();
    void fuenteBorradaVuelve();
    void fuenteYCopiaBorradas();
    void eleccionEnLaCarpetaDeCopias();
    void mismoNombreDeOtraCarpeta_data();
    void mismoNombreDeOtraCarpeta();
    void rutaConComa();
    void sinCarpetaDeCopias();
    void listaIlegible();
    void dialogoCancelado();
    void borrarImagen();
    void casillaNop();
    void rutaVacia();
    void alAbrirElAsistente();
    void capturas();
};

void tst_logo_asistente::rutas_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("carpeta");
    // Both results come back in upper case, and the folder has no separator at its end. The name
    // is what follows the last separator, so a path ending in one has an empty name, and a bare
    // file name has an empty folder.
    QTest::newRow("folder and name") << "c:\\dir\\x.bmp"
                                     << "X.BMP"
                                     << "C:\\DIR";
    QTest::newRow("no folder") << "x.bmp"
                               << "X.BMP"
                               << "";
    QTest::newRow("ends in a separator") << "c:\\dir\\"
                                         << ""
                                         << "C:\\DIR";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void tst_logo_asistente::rutas()
{
    QFETCH(QString, path);
    QFETCH(QString, nombre);
    QFETCH(QString, carpeta);
    QCOMPARE(korvad::COGENOMBRE(path), nombre);
    QCOMPARE(korvad::COGEruta(path), carpeta);
}

// A picture at its own size, fitted into the 2.646 x 3.360 cm preview by the larger
// ratio and centred on the frame; a portrait logo stays inside it.
void tst_logo_asistente::ajuste_data()
{
    QTest::addColumn<double>("W");
    QTest::addColumn<double>("H");
    QTest::addColumn<double>("ancho");
    QTest::addColumn<double>("alto");
    // The ratios are 4 / 2.646 = 1.512 and 2 / 3.36 = 0.595. The larger one divides both sides,
    // which gives 2.646 x 1.323.
    QTest::newRow("4 x 2") << 4.0 << 2.0 << 2.646 << 1.323;
    QTest::newRow("square, by its width") << 5.0 << 5.0 << 2.646 << 2.646;
    // Here the height decides: 4 / 3.36 = 1.190 is more than 2 / 2.646 = 0.756, so the width
    // becomes 2 / 1.190 = 1.68.
    QTest::newRow("tall") << 2.0 << 4.0 << 1.68 << 3.36;
    // Higher than wide, yet the width decides: 3 / 2.646 = 1.134 against 3.2 / 3.36 = 0.952.
    // Choosing by orientation instead of by ratio would make this picture 3.15 cm wide, beyond the
    // preview.
    QTest::newRow("portrait a little narrower than high") << 3.0 << 3.2 << 2.646 << 2.8224;
    // The larger ratio is 1 / 2.646 = 0.378, below 1, so dividing by it enlarges the picture.
    QTest::newRow("small, scaled up") << 1.0 << 0.5 << 2.646 << 1.323;
}

void tst_logo_asistente::ajuste()
{
    QFETCH(double, W);
    QFETCH(double, H);
    QFETCH(double, ancho);
    QFETCH(double, alto);
    LogoFixture f;
    QVERIFY(f.expuesta());
    // Hidden and not stretched beforehand, so the checks on Visible and Stretch below prove that
    // ajusta turns both on. The width and height set here are the picture's own size, which ajusta
    // reads from the box.
    f.vista().hide();
    f.vista().setStretch(false);
    f.vista().setWidth(float(W));
    f.vista().setHeight(float(H));
    f.logo->ajusta();
    QVERIFY(qAbs(f.vista().Width() - ancho) < 1e-3);
    QVERIFY(qAbs(f.vista().Height() - alto) < 1e-3);
    QVERIFY(f.vista().Width() <= 2.646f + 1e-4f && f.vista().Height() <= 3.360f + 1e-4f);
    QVERIFY(f.centrada());
    QVERIFY(f.vista().Visible());
    QVERIFY(f.vista().Stretch());
    // The scale is kept as original size over shown size: 4 / 2.646 = 1.512 for the first row, and
    // below 1 for a logo that was enlarged.
    QVERIFY(qAbs(f.logo->EscalaLogo - W / ancho) < 1e-3);
}

// Follows one logo through its first choice and a second load. The first creates the list and the
// copy, flags the change and leaves the record alone; the second must not list the path again.
void tst_logo_asistente::primeraCargaYRecarga()
{
    LogoFixture f;
    QVERIFY(f.expuesta());
    const QString ruta = f.fotos + "/Logo.bmp";
    QVERIFY(hazImagen(ruta, 151, 76)); // about 4 x 2 cm
    QVERIFY(!QFile::exists(f.rutas()));
    f.elige(ruta);
    QCOMPARE(f.pagina->logo->text(), ruta);
    QVERIFY(f.logo->LogoCambiado);
    QVERIFY(f.amodifica);
    QCOMPARE(lineas(f.rutas()), QStringList{ruta});
    QVERIFY(QFile::exists(f.copia("LOGO.BMP")));
    QVERIFY(qAbs(f.vista().Width() - 2.646) < 1e-3);
    // The width fills the preview and the height follows the proportions of the image: 2.646 * 76
    // / 151 = 1.332 cm.
    QVERIFY(qAbs(f.vista().Height() - 2.646 * 76 / 151) < 1e-3);
    QVERIFY(f.centrada());
    QVERIFY(f.vista().Visible());
    QVERIFY(f.mensajes().isEmpty());
    QCOMPARE(f.main.record.ficheroIMG, QStringLiteral("Ninguno")); // the record waits for "Aceptar"

    // Loaded again, from the wizard's opening: no new line, the copy refreshed.
    QFile::remove(f.copia("LOGO.BMP"));
    QString otra = ruta;
    // Called directly, without a dialog, on a path that is already listed. The copy was removed
    // just before, so finding it again shows that a reload writes it even when the list needs no
    // new line.
    f.logo->CopiaSeguridadImagen(otra);
    QCOMPARE(otra, ruta);
    QCOMPARE(lineas(f.rutas()), QStringList{ruta});
    QVERIFY(QFile::exists(f.copia("LOGO.BMP")));
}

// With the original gone but its copy still there, the agent puts the file back at its old path
// and loads it from there. The path stays as it was and is not listed a second time.
void tst_logo_asistente::fuenteBorradaVuelve()
{
    LogoFixture f;
    QVERIFY(f.expuesta());
    const QString ruta = f.fotos + "/Logo.bmp";
    QVERIFY(hazImagen(ruta, 100, 100));
    f.elige(ruta);
    QVERIFY(QFile::remove(ruta));
    QString path = ruta;
    f.logo->CopiaSeguridadImagen(path);
    QCOMPARE(path, ruta);
    QVERIFY(QFile::exists(ruta));
    const QStringList m = f.mensajes();
    // The first load gives no message, so both belong to the recovery. The second one announces
    // that the file comes from the copies.
    QCOMPARE(m.size(), 2);
    QCOMPARE(m[1], QStringLiteral(" Se va a recuperar el archivo de las copias de seguridad de Korvad."));
    QCOMPARE(lineas(f.rutas()), QStringList{ruta});
    QVERIFY(f.vista().Visible());
    QVERIFY(f.centrada());
}

void tst_logo_asistente::fuenteYCopiaBorradas()
{
    LogoFixture f;
    QVERIFY(f.expuesta());
    const QString ruta = f.fotos + "/Logo.bmp";
    const QString otra = f.fotos + "/Otro.bmp";
    QVERIFY(hazImagen(ruta, 100, 100));
    f.elige(ruta);
    // Listed twice (an older run), with another path between.
    QVERIFY(testsupport::writeAll(f.rutas(), (ruta + "\r\n" + otra + "\r\n" + ruta + "\r\n").toLatin1()));
    // With the original and the copy both gone there is nothing to restore from. The path comes
    // back as "Ninguno" and the preview ends up hidden, not at its resting place.
    QVERIFY(QFile::remove(ruta));
    QVERIFY(QFile::remove(f.copia("LOGO.BMP")));
    QString path = ruta;
    f.logo->CopiaSeguridadImagen(path);
    QCOMPARE(path, QStringLiteral("Ninguno"));
    QVERIFY(f.mensajes().last().startsWith(kManipulado));
    // The list is rewritten with the repeated path kept once, at its first position. The path
    // stays listed although its file no longer exists.
    QCOMPARE(lineas(f.rutas()), (QStringList{ruta, otra}));
    QVERIFY(!f.vista().Visible());
}

void tst_logo_asistente::eleccionEnLaCarpetaDeCopias()
{
    LogoFixture f;
    QVERIFY(f.expuesta());
    const QString enCopias = f.copia("Foto.bmp");
    QVERIFY(hazImagen(enCopias, 80, 60));
    f.dialogs.answer(platform::FileChoice{enCopias, 1});
    // Second in the queue: the file choice answers the "Abrir" dialog, and this one answers the
    // question raised because the chosen file lies in the copies folder.
    f.dialogs.answer(vbYes);
    QTest::mouseClick(f.pagina->CambiarLogo, Qt::LeftButton);
    const QString esperada = f.app.programFolder() + QStringLiteral("/copia de FOTO.BMP");
    QVERIFY2(QFile::exists(esperada), qPrintable(f.pagina->logo->text()));
    QVERIFY(f.pagina->logo->text().endsWith(QStringLiteral("copia de FOTO.BMP")));
    // The duplicate made in the program folder becomes the logo and is then backed up like any
    // other, so the copies folder holds two files. Only the duplicate gets a line in the list.
    QCOMPARE(testsupport::filesIn(f.programFile(QStringLiteral("COPIA DE IMÁGENES"))),
             (QStringList{"Foto.bmp", "copia de FOTO.BMP"}));
    QCOMPARE(lineas(f.rutas()).size(), 1);
    QVERIFY(f.mensajes()[1].startsWith(QStringLiteral("Se ha creado una copia de FOTO.BMP en ")));
    QVERIFY(f.mensajes()[1].endsWith(f.app.programFolder() + QLatin1Char('/')));
    QVERIFY(f.vista().Visible());

    // Answered No: no logo, nothing written.
    LogoFixture g;
    // A second workstation, independent of f, so nothing from the Yes case can make these checks
    // pass.
    QVERIFY(g.expuesta());
    QVERIFY(hazImagen(g.copia("Foto.bmp"), 80, 60));
    g.dialogs.answer(platform::FileChoice{g.copia("Foto.bmp"), 1});
    g.dialogs.answer(vbNo);
    QTest::mouseClick(g.pagina->CambiarLogo, Qt::LeftButton);
    QCOMPARE(g.pagina->logo->text(), QStringLiteral("Ninguno"));
    QVERIFY(!g.logo->LogoCambiado);
    QVERIFY(!QFile::exists(g.rutas()));
    QVERIFY(g.enReposo());
}

void tst_logo_asistente::mismoNombreDeOtraCarpeta_data()
{
    QTest::addColumn<int>("respuesta");
    QTest::newRow("Yes") << vbYes;
    QTest::newRow("No") << vbNo;
}

// Copies are stored by upper-cased file name alone, so a/Logo.bmp and b/LOGO.bmp both claim
// LOGO.BMP. The user is asked before the first copy is replaced; both answers are run.
void tst_logo_asistente::mismoNombreDeOtraCarpeta()
{
    QFETCH(int, respuesta);
    LogoFixture f;
    QVERIFY(f.expuesta());
    const QString primera = f.fotos + "/a/Logo.bmp";
    const QString segunda = f.fotos + "/b/LOGO.bmp";
    QVERIFY(hazImagen(primera, 50, 50));
    // The two images differ in width, 50 and 90 pixels, so the width of LOGO.BMP tells afterwards
    // which of them the copy was made from.
    QVERIFY(hazImagen(segunda, 90, 30));
    f.elige(primera);
    f.main.record.ficheroIMG = primera; // the main window's logo
    // Kept as raw bytes, so that the No case can show the list was not even rewritten.
    const QByteArray lista = testsupport::readAll(f.rutas());
    f.dialogs.answer(platform::FileChoice{segunda, 1});
    f.dialogs.answer(respuesta);
    QTest::mouseClick(f.pagina->CambiarLogo, Qt::LeftButton);
    QVERIFY(f.mensajes().last().startsWith(
        QStringLiteral("Existe una copia de seguridad con el nombre: LOGO.BMP")));
    if (respuesta == vbYes) {
        QCOMPARE(f.pagina->logo->text(), segunda);
        QCOMPARE(lineas(f.rutas()), (QStringList{primera, segunda}));
        QCOMPARE(QImage(f.copia("LOGO.BMP")).width(), 90);
    } else {
        // No: the preview shows the main window's logo again.
        QCOMPARE(f.pagina->logo->text(), primera);
        QVERIFY(f.vista().Visible());
        // The first image is 50 x 50, so its width limits it and it is shown as a square of 2.646
        // cm.
        QVERIFY(qAbs(f.vista().Width() - 2.646) < 1e-3 && qAbs(f.vista().Height() - 2.646) < 1e-3);
        QCOMPARE(testsupport::readAll(f.rutas()), lista);
        QCOMPARE(QImage(f.copia("LOGO.BMP")).width(), 50);
    }
}

void tst_logo_asistente::rutaConComa()
{
    LogoFixture f;
    QVERIFY(f.expuesta());
    // The comma and the ñ test the reading of the list. A path cut at its comma, or changed by the
    // encoding, would not match on the second load and would be listed again.
    const QString ruta = f.fotos + "/Peña, Club/Logo.bmp";
    QVERIFY(hazImagen(ruta, 60, 60));
    f.elige(ruta);
    QString otra = ruta;
    f.logo->CopiaSeguridadImagen(otra);
    QCOMPARE(otra, ruta);
    QCOMPARE(lineas(f.rutas()).size(), 1);
    QVERIFY(f.mensajes().isEmpty());
}

void tst_logo_asistente::sinCarpetaDeCopias()
{
    LogoFixture f;
    QVERIFY(f.expuesta());
    // The fixture made this folder; without it, the load has to create it before it can write the
    // copy.
    QVERIFY(QDir(f.programFile(QStringLiteral("COPIA DE IMÁGENES"))).removeRecursively());
    const QString ruta = f.fotos + "/Logo.bmp";
    QVERIFY(hazImagen(ruta, 60, 60));
    f.elige(ruta);
    QCOMPARE(f.pagina->logo->text(), ruta);
    QVERIFY(QFile::exists(f.copia("LOGO.BMP")));
    QCOMPARE(lineas(f.rutas()), QStringList{ruta});
}

// A list that cannot be read goes to the error agent with the wizard's situation, and
// the wizard keeps the main window's logo.
void tst_logo_asistente::listaIlegible()
{
    LogoFixture f;
    QVERIFY(f.expuesta());
    QVERIFY(QDir().mkpath(f.rutas())); // a folder where the list should be
    f.main.record.ficheroIMG = QStringLiteral("C:\\LOGOS\\ANTES.BMP");
    const QString ruta = f.fotos + "/Logo.bmp";
    QVERIFY(hazImagen(ruta, 60, 60));
    // A separate variable, because the call overwrites it: the failed load hands back the record's
    // logo in place of the path asked for.
    QString path = ruta;
    f.logo->CopiaSeguridadImagen(path);
    QCOMPARE(path, QStringLiteral("C:\\LOGOS\\ANTES.BMP"));
    const QStringList log = f.app.helpers().resumen().lines();
    QVERIFY(!log.isEmpty());
    QVERIFY2(log.last().startsWith(QStringLiteral("Error: [")), qPrintable(log.last()));
    QVERIFY(log.last().endsWith(QStringLiteral("..¿Cuando? Al cargar una imagen desde el asistente.")));
    QVERIFY(f.app.module1().ErrorRegistrado);
}

void tst_logo_asistente::dialogoCancelado()
{
    LogoFixture f;
    QVERIFY(f.expuesta());
    // An empty choice stands for a cancelled dialog. Cancelling must leave the logo box, the
    // preview and both change flags as they were.
    f.dialogs.answer(platform::FileChoice{});
    QTest::mouseClick(f.pagina->CambiarLogo, Qt::LeftButton);
    QCOMPARE(f.dialogs.questions.size(), 1);
    const ScriptedDialogs::Question &q = f.dialogs.questions[0];
    QCOMPARE(q.kind, ScriptedDialogs::Kind::Open);
    QCOMPARE(q.title, QStringLiteral("Abrir"));
    QVERIFY(q.filter.startsWith(QStringLiteral("Archivos de imágenes |*.BMP;*.JPG;*.GIF;*.WMF;*.EFM;")));
    QCOMPARE(f.pagina->logo->text(), QStringLiteral("Ninguno"));
    QVERIFY(!f.logo->LogoCambiado);
    QVERIFY(!f.amodifica);
    QVERIFY(f.enReposo());
    QVERIFY(f.vista().Visible());
}

// A composition with a logo, opened with the pool wizard's "Abrir archivo" over the
// main window, leaves the wizard unchanged; "Borrar imagen " puts the no-logo picture
// back at its resting place and marks the logo and the wizard as changed, leaving the
// list of logos as it was.
void tst_logo_asistente::borrarImagen()
{
    LogoFixture f;
    const QString ruta = f.fotos + "/Logo.bmp";
    QVERIFY(hazImagen(ruta, 151, 76));
    // Takes the sample composition shipped with the program, changes only its logo and saves it
    // under a new name, so the file opened below is complete in every other respect.
    korvad::ComposicionArchivo composicion =
        korvad::leeComposicion(testsupport::readAll(f.programFile(QStringLiteral("archivos/Ejemplo.MPQ"))));
    composicion.ficheroIMG = ruta;
    const QString archivo = f.dir.filePath(QStringLiteral("ConLogo.MPQ"));
    korvad::GuardaArchivo(archivo, composicion);

    korvad::frmMain &main = f.app.frmMainForm();
    f.app.setMainWindow(&main);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    korvad::moduloadjunto &w = f.app.moduloadjuntoForm();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const korvad::moduloadjuntoTestDoor d = door(w);
    f.dialogs.answer(platform::FileChoice{archivo, 1});
    QAction *abrir = d.Toolbar1->findChild<QAction *>(QStringLiteral("Abrir archivo"));
    QVERIFY(abrir);
    QTest::mouseClick(d.Toolbar1->widgetForAction(abrir), Qt::LeftButton);
    QTest::mouseClick(d.TabStrip1, Qt::LeftButton, {}, d.TabStrip1->tabRect(1).center());
    korvad::PaginaPublicidad &p = *d.publicidad;
    QVERIFY(p.isVisible());
    QCOMPARE(p.logo->text(), ruta);
    QVERIFY(!d.logoCambiado());
    QVERIFY(!d.amodifica);

    // Read after the composition has been opened, so that only the effect of the delete button is
    // measured.
    const QByteArray lista = testsupport::readAll(f.rutas());
    QTest::mouseClick(p.Command3, Qt::LeftButton);
    QCOMPARE(p.logo->text(), QStringLiteral("Ninguno"));
    QVERIFY(d.logoCambiado());
    QVERIFY(d.amodifica);
    const participation::ImageBox &vista = *p.Image1;
    QVERIFY(vista.Visible());
    QVERIFY(qAbs(vista.Left() - 13.109) < 1e-3 && qAbs(vista.Top() - 0.291) < 1e-3);
    QCOMPARE(vista.Width(), 2.646f);
    QCOMPARE(vista.Height(), 3.360f);
    QCOMPARE(vista.picture().cacheKey(), p.Image2->picture().cacheKey());
    QCOMPARE(testsupport::readAll(f.rutas()), lista);
}

// The check box is wired by conecta like the buttons. A click marks the wizard as changed but
// leaves the logo alone.
void tst_logo_asistente::casillaNop()
{
    LogoFixture f;
    QVERIFY(f.expuesta());
    QTest::mouseClick(f.pagina->Check1, Qt::LeftButton);
    QVERIFY(f.amodifica);
    QVERIFY(f.pagina->Check1->isChecked());
    QCOMPARE(f.pagina->logo->text(), QStringLiteral("Ninguno"));
}

// An empty path means no logo: it becomes "Ninguno", the resting picture is shown and no list is
// created.
void tst_logo_asistente::rutaVacia()
{
    LogoFixture f;
    QVERIFY(f.expuesta());
    QString path;
    f.logo->CopiaSeguridadImagen(path);
    QCOMPARE(path, QStringLiteral("Ninguno"));
    QVERIFY(f.enReposo());
    QVERIFY(!QFile::exists(f.rutas()));
    QVERIFY(f.mensajes().isEmpty());
}

// The panel's filling runs the agent on the main window's logo: the preview shows it,
// the logo box keeps the record's path, and the record is not touched.
void tst_logo_asistente::alAbrirElAsistente()
{
    LogoFixture f;
    QVERIFY(f.expuesta());
    const QString ruta = f.fotos + "/Logo.bmp";
    QVERIFY(hazImagen(ruta, 60, 120));
    korvad::PaginaNumeracion numeracion;
    korvad::DatosBoleto panel(numeracion, *f.pagina, f.main.record, f.amodifica);
    // Links the panel to the logo agent, as the panel reaches it only through this callback. The
    // path goes on by reference, so a replacement made by the agent reaches the panel.
    panel.CopiaSeguridadImagen = [&](QString &p) { f.logo->CopiaSeguridadImagen(p); };
    f.main.record.ficheroIMG = ruta;
    f.main.record.erroneo = false;
    panel.CargaDatosBoleto(QString(), QString());
    QCOMPARE(f.pagina->logo->text(), ruta);
    QCOMPARE(f.main.record.ficheroIMG, ruta);
    QCOMPARE(lineas(f.rutas()), QStringList{ruta});
    QVERIFY(f.vista().Visible());
    // 60 x 120 pixels is twice as high as wide, so the height fills 3.36 cm and the width is half
    // of that, 1.68.
    QVERIFY(qAbs(f.vista().Height() - 3.36) < 1e-3 && qAbs(f.vista().Width() - 1.68) < 1e-3);
    QVERIFY(f.centrada());
    // Showing the logo the composition already has is not a change by the user, so the flag stays
    // down.
    QVERIFY(!f.logo->LogoCambiado);
}

// KORVAD_SHOTS=<folder> keeps a picture of the page with a wide and a tall logo.
void tst_logo_asistente::capturas()
{
    const QString carpeta = qEnvironmentVariable("KORVAD_SHOTS");
    if (carpeta.isEmpty())
        QSKIP("KORVAD_SHOTS not set");
    LogoFixture f;
    QVERIFY(f.expuesta());
    const QString ancho = f.fotos + "/Ancho.bmp";
    // A name different from the first logo's, so the second choice does not raise the question
    // about an existing copy. The image made for it, 113 x 121 pixels, is slightly higher than
    // wide, but its width still decides the scale.
    const QString alto = f.fotos + "/Alto.bmp";
    QImage a(151, 76, QImage::Format_RGB32);
    a.fill(QColor(200, 40, 40));
    QVERIFY(a.save(ancho, "BMP"));
    QImage b(113, 121, QImage::Format_RGB32);
    b.fill(QColor(40, 120, 200));
    QVERIFY(b.save(alto, "BMP"));
    f.elige(ancho);
    QVERIFY(f.ventana.grab().save(carpeta + "/logo_ancho.png"));
    f.elige(alto);
    QVERIFY(f.ventana.grab().save(carpeta + "/logo_alto.png"));
}

// Supplies main() with a GUI application. The test class is declared in this .cpp, so its moc
// output has to be included after it, or the slots would have no meta-object.
QTEST_MAIN(tst_logo_asistente)
#include "tst_logo_asistente.moc"
