/*
 * Runs the wizard's logo loading on real BMP files and checks where the preview ends up, what is
 * recorded and what the user is asked. Each test builds its own WizardFixture, calls run() with a
 * path, and then reads that path and FicheroIMG1 back, since the call may rewrite both. The
 * outcomes covered are a load, an empty path, a missing file, a failing backup and a declined
 * question.
 */
#include "dalvora/files/wizard_picture_backup.h"
#include "dalvora/startup_fixture.h"
#include "participation/window/resumen.h"
#include "participation/window/slip_objects.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest>

using namespace dalvora;
using namespace participation;
using dalvora::asistente::CopiaSeguridadImagen;
using platform::ScriptedDialogs;
using namespace platform::vb;

namespace {

// Creates the folder first, because QImage::save does not, and gives back false when the file
// cannot be written, so callers check the result.
bool makePicture(const QString &path, int w, int h)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    return img.save(path, "BMP");
}

// The wizard's logo panel: the preview, the no-logo picture and the frame, placed as
// the wizard places them.
struct WizardFixture : StartupFixture {
    WizardFixture() : panel(new QWidget), preview("Image1", panel.get()), sinImagen("Image2", panel.get())
    {
        // Places and sizes are in centimetres, written as twips over 567: 1695 / 567 is 2.99 cm.
        preview.Move(5700 / 567.f, 300 / 567.f, 1695 / 567.f, 2265 / 567.f);
        sinImagen.Move(30 / 567.f, 75 / 567.f, 1695 / 567.f, 2265 / 567.f);
        QImage blank(20, 20, QImage::Format_RGB32);
        blank.fill(Qt::white);
        sinImagen.setPicture(platform::Picture::fromImage(blank));
        fotos = dir.filePath("fotos");
        QDir().mkpath(fotos);
    }
    asistente::VistaLogo vista() { return {preview, sinImagen, frame}; }
    void run(QString &path) { CopiaSeguridadImagen(app, vista(), FicheroIMG1, escala, path); }

    // Declared before the two image boxes because members are initialised in declaration order and
    // both take this widget as their parent.
    std::unique_ptr<QWidget> panel;
    ImageBox preview;
    ImageBox sinImagen;
    MarcoCm frame{5565 / 567.f, 105 / 567.f, 1950 / 567.f, 2655 / 567.f};
    QString FicheroIMG1 = QStringLiteral("Ninguno");
    double escala = -1;
    QString fotos;
};

} // namespace

class tst_wizard_picture_backup : public QObject {
    Q_OBJECT
private slots:
    void fit_data()
    {
        QTest::addColumn<int>("px");
        QTest::addColumn<int>("py");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        // At 15 twips a pixel this is 10.58 by 7.94 cm; brought to 3 cm wide, the height is 300 *
        // 3 / 400 = 2.25, within the limit of 4.
        QTest::newRow("4 x 3: 3 wide") << 400 << 300 << 3.0 << 2.25;
        // At 3 cm wide it would be 9 cm high, so the height limits instead: 100 * 4 / 300 = 1.33
        // wide.
        QTest::newRow("2 x 6: 4 high") << 100 << 300 << 4.0 / 3 << 4.0;
        // 2.49 x 5 cm: its height less 3 is within its width, and yet it must not come
        // out 6 cm high.
        QTest::newRow("tall logo stays inside") << 94 << 189 << 94 * 4.0 / 189 << 4.0;
        QTest::newRow("square") << 50 << 50 << 3.0 << 3.0;
    }
    void fit()
    {
        QFETCH(int, px);
        QFETCH(int, py);
        QFETCH(double, width);
        QFETCH(double, height);
        WizardFixture f;
        const QString logo = f.fotos + "/Logo.bmp";
        QVERIFY(makePicture(logo, px, py));
        f.FicheroIMG1 = "C:\\ANTES.BMP";
        QString path = logo;
        f.run(path);
        QCOMPARE(path, logo);
        QCOMPARE(f.FicheroIMG1, QStringLiteral("C:\\ANTES.BMP")); // a load never records the logo
        QVERIFY(f.dialogs.questions.isEmpty());
        QVERIFY(qAbs(f.preview.Width() - width) < 0.001);
        QVERIFY(qAbs(f.preview.Height() - height) < 0.001);
        QVERIFY(f.preview.Width() <= 3.0001f && f.preview.Height() <= 4.0001f);
        // The preview is centred in the frame: 3 cm wide in a frame of 3.44 that starts at 9.81
        // leaves 0.22 on each side, so it starts at 10.03.
        QVERIFY(qAbs(f.preview.Left() - (f.frame.Left + (f.frame.Width - f.preview.Width()) / 2)) < 0.0001);
        QVERIFY(qAbs(f.preview.Top() - (f.frame.Top + (f.frame.Height - f.preview.Height()) / 2)) < 0.0001);
        QVERIFY(f.preview.Visible());
        QVERIFY(f.preview.Stretch());
        // The scale is the natural width over the shown one: 400 pixels give 10.58 / 3 = 3.53.
        const double W = px * 15 / 567.0;
        QVERIFY(qAbs(f.escala - W / width) < 0.001);
        // Backed up as the main window's agent does.
        QVERIFY(QFileInfo::exists(f.programFile("COPIA DE IMÁGENES/LOGO.BMP")));
    }

    void emptyPathShowsNoLogo()
    {
        WizardFixture f;
        f.FicheroIMG1 = "C:\\ANTES.BMP";
        QString path;
        f.run(path);
        QCOMPARE(path, QStringLiteral("Ninguno"));
        QCOMPARE(f.FicheroIMG1, QStringLiteral("Ninguno"));
        // The no-logo picture goes to a fixed place, not to the middle of the frame, which would
        // put its left edge at 10.04.
        QCOMPARE(f.preview.Left(), 13.758f);
        QCOMPARE(f.preview.Top(), 4.868f);
        QCOMPARE(f.preview.Width(), f.sinImagen.Width());
        QCOMPARE(f.preview.Height(), f.sinImagen.Height());
        QCOMPARE(f.preview.picture().cacheKey(), f.sinImagen.picture().cacheKey());
        QVERIFY(f.dialogs.questions.isEmpty());
        QVERIFY(!QFileInfo::exists(f.programFile("RUTAS.DAT")));
    }

    // A new logo that does not load keeps the one the wizard had: the record's path and
    // the preview stay, so the wizard can go back to it.
    void failedLogoKeepsTheOldOne()
    {
        WizardFixture f;
        const QString old = f.fotos + "/Viejo.bmp";
        QVERIFY(makePicture(old, 300, 300));
        QString path = old;
        f.run(path);
        // A load leaves FicheroIMG1 alone, so the test has to record the old logo itself before
        // the second run.
        f.FicheroIMG1 = old;
        const MarcoCm before = f.preview.geometryCm();
        const qint64 picture = f.preview.picture().cacheKey();

        path = f.fotos + "/Falta.bmp";
        f.run(path);
        QCOMPARE(f.messages(),
                 QStringList("Ha ocurrido un problema al acceder a la imagen, asegurese de que la "
                             "ruta y el nombre de archivo son correctos."));
        QCOMPARE(f.dialogs.questions.at(0).title, QStringLiteral("Agente de errores"));
        // The path is reset although the record is not; with an empty path both become Ninguno.
        QCOMPARE(path, QStringLiteral("Ninguno"));
        QCOMPARE(f.FicheroIMG1, old);
        QCOMPARE(f.preview.picture().cacheKey(), picture);
        QCOMPARE(f.preview.Left(), before.Left);
        QCOMPARE(f.preview.Width(), before.Width);
        QVERIFY(f.preview.Visible());
        QVERIFY(f.preview.Stretch());
    }

    void errorPathGivesBackTheRecordedLogo()
    {
        WizardFixture f;
        // A plain file under the backup folder's name stands where the folder is needed, so the
        // backup fails with error 75.
        QVERIFY(testsupport::writeAll(f.programFile("COPIA DE IMÁGENES"), "in the way"));
        const QString logo = f.fotos + "/Logo.bmp";
        QVERIFY(makePicture(logo, 10, 10));
        f.FicheroIMG1 = "C:\\ANTES.BMP";
        QString path = logo;
        f.run(path);
        QCOMPARE(path, QStringLiteral("C:\\ANTES.BMP"));
        QCOMPARE(f.app.module1().NumeroError, 75);
        QVERIFY(f.app.module1().ErrorRegistrado);
        QCOMPARE(f.app.resumen().lines().last(), "Error: [75]" + platform::errorDescription(75) +
                                                     "..¿Cuando? Al cargar una imagen desde el asistente.");
        QCOMPARE(f.dialogs.questions.last().kind, ScriptedDialogs::Kind::Modal);
        // QFile::size() gives 0 for a missing file as well as an empty one, so this holds either
        // way as long as no path was written.
        QCOMPARE(QFile(f.programFile("RUTAS.DAT")).size(), 0);
    }

    void declinedSameNameLeavesNoLogo()
    {
        WizardFixture f;
        // The list already holds LOGO.BMP from another folder. Logo.bmp has the same name once
        // case is ignored, so the run asks one question, and the No must be queued before it.
        QVERIFY(testsupport::writeAll(f.programFile("RUTAS.DAT"), "C:\\OTRA\\LOGO.BMP\r\n"));
        const QString logo = f.fotos + "/Logo.bmp";
        QVERIFY(makePicture(logo, 10, 10));
        f.FicheroIMG1 = "C:\\ANTES.BMP";
        f.dialogs.answer(vbNo);
        QString path = logo;
        f.run(path);
        QCOMPARE(f.messages().size(), 1);
        QCOMPARE(path, QStringLiteral("Ninguno"));
        QCOMPARE(f.FicheroIMG1, QStringLiteral("Ninguno"));
        // Declining hides the preview, whereas a missing file leaves it on show.
        QVERIFY(!f.preview.Visible());
    }
};

QTEST_MAIN(tst_wizard_picture_backup)
#include "tst_wizard_picture_backup.moc"
