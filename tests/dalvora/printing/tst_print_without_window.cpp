// A shipped design printed with no window: read by the design file's codec alone, its
// pictures loaded from the files it names, its parameters and values worked out as the
// print command works them out, and printed through the shared run. The PDF comes out
// as the one the shown main window prints of the same file opened from its toolbar:
// the same words at the same places, and the same page to the eye, the advertiser's
// pictures and the background for mail included.

#include "dalvora/files/design_file.h"
#include "dalvora/frmMain_test_door.h"
#include "dalvora/printing/hojas_dalvora.h"
#include "dalvora/startup.h"
#include "dalvora/startup_fixture.h"
#include "dalvora/window/frmMain.h"
#include "participation/files/picture_backup.h"
#include "participation/printing/numeracion.h"
#include "participation/printing/print_run.h"
#include "participation/printing/slip_snapshot.h"
#include "participation/window/Imprimir.h"
#include "participation/window/imprimir_test_door.h"
#include "participation/window/slip_objects.h"
#include "platform/print_setup.h"
#include "platform/printer.h"
#include "platform/printer_backends.h"
#include "platform/units.h"
#include "support/pdf_support.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolBar>
#include <QtTest>
#include <algorithm>
#include <cstdlib>

using namespace dalvora;

using namespace participation;

namespace {

// The choices a person makes in the print dialog: a range of sheets, no offsets, the
// background as the case asks; the base and the numbering as the dialog proposes them.
constexpr int kDesde = 1;
constexpr int kHasta = 2;

// What a design's record names for a picture: what the shipped file names ("Ninguno"),
// a PNG or a BMP of the program's picture folder, or a file that is nowhere.
enum class PictureSource { ComoViene, Png, Bmp, Falta };

// The advertiser's pictures, in colours nothing else of a slip prints.
const QColor kColorPng(220, 30, 40);
const QColor kColorBmp(30, 60, 210);

QString rutaDe(PictureSource f)
{
    switch (f) {
    case PictureSource::Png:
        return QStringLiteral("Imágenes/logo.png");
    case PictureSource::Bmp:
        return QStringLiteral("Imágenes/sello.bmp");
    case PictureSource::Falta:
        return QStringLiteral("Imágenes/no está.bmp");
    case PictureSource::ComoViene:
        break;
    }
    return {};
}

// A small picture with a dark border, so that its frame shows on the page.
bool escribeFoto(const QString &path, const QColor &color, const char *format)
{
    QImage img(48, 32, QImage::Format_RGB32);
    img.fill(Qt::black);
    for (int y = 3; y < img.height() - 3; ++y)
        for (int x = 3; x < img.width() - 3; ++x)
            img.setPixelColor(x, y, color);
    return img.save(path, format);
}

// The slips' background for mail, as it shows between its lines.
const QColor kColorFondo(236, 255, 245);

// Pixels of a page within `tolerancia` of a colour.
int pixelesDe(const QImage &page, const QColor &color, int tolerancia = 24)
{
    int n = 0;
    const QImage img = page.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (std::abs(c.red() - color.red()) <= tolerancia &&
                std::abs(c.green() - color.green()) <= tolerancia &&
                std::abs(c.blue() - color.blue()) <= tolerancia)
                ++n;
        }
    return n;
}

// DalvoraV4 started as a user starts it, printing into a PDF.
struct Programa : TemporaryRoot, DalvoraSession {
    explicit Programa(const QString &pdf) : DalvoraSession(dir.filePath("ws"))
    {
        auto backend = std::make_unique<platform::PdfBackend>(pdf);
        pdf_ = backend.get();
        app.setPrinter(std::make_unique<platform::Printer>(std::move(backend)));
        app.setPrintSetup(std::make_unique<platform::ScriptedPrintSetup>());
    }

    bool arranca()
    {
        if (!Main(app))
            return false;
        main = &app.frmMainForm();
        QDir().mkpath(workstation.systemFolder());
        app.module1().FicheroHistorial = workstation.systemFolder() + QStringLiteral("/OIEMRUT3.INF");
        return QTest::qWaitForWindowExposed(main);
    }

    void boton(const QString &key)
    {
        QAction *a = main->Button(key);
        QVERIFY(a);
        QWidget *button = door(*main).tbToolBar->widgetForAction(a);
        QVERIFY2(button && button->isVisible(), qPrintable(key));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Opens the design from the toolbar and prints the dialog's range of sheets. A
    // picture that is nowhere: the offer to look for another one is declined.
    void abreEImprime(const QString &path, int faltan, bool fondo)
    {
        dialogs.answer(platform::FileChoice{path, 1});
        for (int i = 0; i < faltan; ++i)
            dialogs.answer(platform::vb::vbNo);
        boton(QStringLiteral("Abrir"));
        QCOMPARE(dialogs.pending(), 0);
        dialogs.answer(platform::ScriptedDialogs::ModalAction([fondo](QDialog &d) {
            auto dlg = door(static_cast<Imprimir &>(d));
            QTest::mouseClick(dlg.Option2[1], Qt::LeftButton);
            if (fondo) {
                QVERIFY(dlg.fondo && dlg.fondo->isVisible() && dlg.fondo->isEnabled());
                QTest::mouseClick(dlg.fondo, Qt::LeftButton);
                QVERIFY(dlg.fondo->isChecked());
            }
            dlg.Desde->setText(QString::number(kDesde));
            dlg.Hasta->setText(QString::number(kHasta));
            dlg.offset->setText(QStringLiteral("0"));
            dlg.OFFSETY->setText(QStringLiteral("0"));
            QTest::mouseClick(dlg.Aceptar, Qt::LeftButton);
        }));
        boton(QStringLiteral("Imprimir"));
    }

    QStringList documentos() const { return pdf_->documents(); }

    frmMain *main = nullptr;
    platform::PdfBackend *pdf_ = nullptr;
};

} // namespace

Q_DECLARE_METATYPE(PictureSource)

class tst_print_without_window : public QObject {
    Q_OBJECT
private slots:
    void designPrintsAsTheShownWindowPrintsIt_data()
    {
        QTest::addColumn<QString>("design"); // in the program folder
        // The record's pictures; a copy of the design names them.
        QTest::addColumn<PictureSource>("foto1");
        QTest::addColumn<PictureSource>("foto2");
        QTest::addColumn<int>("tipo"); // slips a sheet of the copy; 0: as shipped
        QTest::addColumn<bool>("fondo");
        // The picture files deleted after the window's print: those it listed print from
        // their backup copies, as the window shows them when it opens the design again.
        QTest::addColumn<bool>("borradas");
        const PictureSource tal = PictureSource::ComoViene;
        QTest::newRow("example") << "Archivos/Ejemplo.LOT" << tal << tal << 0 << false << false;
        QTest::newRow("example without donation")
            << "Archivos/Ejemplo sin donativo.LOT" << tal << tal << 0 << false << false;
        QTest::newRow("basic model") << "Modelos/Basico.MBS" << tal << tal << 0 << false << false;
        QTest::newRow("example with a logo")
            << "Archivos/Ejemplo.LOT" << PictureSource::Png << tal << 0 << false << false;
        QTest::newRow("example with both pictures")
            << "Archivos/Ejemplo.LOT" << PictureSource::Bmp << PictureSource::Png << 0 << false << false;
        QTest::newRow("example with a picture that is nowhere")
            << "Archivos/Ejemplo.LOT" << PictureSource::Falta << PictureSource::Bmp << 0 << false << false;
        QTest::newRow("pictures gone since, from their backup copies")
            << "Archivos/Ejemplo.LOT" << PictureSource::Png << PictureSource::Bmp << 0 << false << true;
        QTest::newRow("example with the background")
            << "Archivos/Ejemplo.LOT" << tal << tal << 0 << true << false;
        QTest::newRow("logo and background, four a sheet")
            << "Archivos/Ejemplo.LOT" << PictureSource::Png << tal << 4 << true << false;
        QTest::newRow("basic model with a logo and the background")
            << "Modelos/Basico.MBS" << PictureSource::Bmp << tal << 0 << true << false;
    }
    void designPrintsAsTheShownWindowPrintsIt()
    {
        QFETCH(QString, design);
        QFETCH(PictureSource, foto1);
        QFETCH(PictureSource, foto2);
        QFETCH(int, tipo);
        QFETCH(bool, fondo);
        QFETCH(bool, borradas);
        QTemporaryDir out;
        QVERIFY(out.isValid());

        Programa p(out.filePath(QStringLiteral("ventana.pdf")));
        QVERIFY(p.arranca());
        QString path = p.programFile(design);
        const std::array<PictureSource, 2> fotos{foto1, foto2};
        if (tipo != 0 || foto1 != PictureSource::ComoViene || foto2 != PictureSource::ComoViene) {
            // A copy of the design naming its pictures by the paths the picture agent
            // keeps, in the program's picture folder.
            QVERIFY(QDir().mkpath(p.programFile(QStringLiteral("Imágenes"))));
            QVERIFY(escribeFoto(p.programFile(rutaDe(PictureSource::Png)), kColorPng, "PNG"));
            QVERIFY(escribeFoto(p.programFile(rutaDe(PictureSource::Bmp)), kColorBmp, "BMP"));
            DisenoArchivo copia;
            QVERIFY(dalvora::LeeArchivo(path, copia).errores.isEmpty());
            if (tipo == 4) {
                // Four a sheet: the texts below a quarter of a sheet would run off the
                // page, so they move up into it.
                copia.datos.Tipo = 4;
                const double fondoTwips = Shape3TopTwips + 4209.975 - 400;
                for (int i = 0; i < participation::kSlipBoxes; ++i) {
                    participation::MarcoCm &m = copia.documento.RichTextBox2[std::size_t(i)].marco;
                    const double alto = double(m.Height) * platform::units::TwipsPerCm;
                    if (i == 8)
                        m.Top = participation::cifraDeTwips(3500);
                    else if (i != 9 && double(m.Top) * platform::units::TwipsPerCm + alto > fondoTwips)
                        m.Top = participation::cifraDeTwips(fondoTwips - alto);
                }
            }
            for (std::size_t k = 0; k < fotos.size(); ++k)
                if (fotos[k] != PictureSource::ComoViene)
                    (k == 0 ? copia.datos.FicheroIMG1 : copia.datos.FicheroIMG2) =
                        p.programFile(rutaDe(fotos[k]));
            path = p.programFile(QStringLiteral("Archivos/Con fotos.LOT"));
            QVERIFY(testsupport::writeAll(path, dalvora::escribeDiseno(copia)));
        }

        // The shown window.
        p.abreEImprime(path, int(std::count(fotos.begin(), fotos.end(), PictureSource::Falta)), fondo);
        QVERIFY2(p.documentos().size() == 1, qPrintable(p.messages().join('\n')));
        const QString ventana = p.documentos().first();
        if (borradas) {
            for (const PictureSource f : {PictureSource::Png, PictureSource::Bmp})
                QVERIFY(QFile::remove(p.programFile(rutaDe(f))));
        }

        // No window: the codec, the record's job and the run.
        DisenoArchivo diseno;
        const ResultadoLectura lectura = dalvora::LeeArchivo(path, diseno);
        QVERIFY(lectura.errores.isEmpty());
        const DatosParticipacion &datos = diseno.datos;
        const participation::numeracion::Calculo calculo =
            participation::numeracion::calculaTirada(datos.Total, datos.Coste, 1, datos.Tipo, datos.corre);
        QCOMPARE(calculo.rechazo, participation::numeracion::Rechazo::Ninguno);
        // The dialog's answer: the range typed, the job numbered from the record's base,
        // and the record's numbering choices.
        participation::PrintAnswer dialogo;
        dialogo.valores = participation::PrintValues{};
        dialogo.valores->desde = kDesde;
        dialogo.valores->hasta = kHasta;
        dialogo.tirada = participation::numeracion::numeradaDesde(calculo.tirada, datos.BaseNum).tirada;
        dialogo.leadingZerosChosen = datos.concero;
        participation::ValoresTirada valores = valoresTirada(datos, diseno.documento.Shape2.Left);
        valores.conFondo = fondo;
        const participation::PictureBackup store(p.workstation, p.app.programFolder());
        const participation::SlipSnapshot foto =
            participation::fotoPapeleta(diseno.documento, piezasFotoDeArchivos(datos, store));

        const QString sinVentana = out.filePath(QStringLiteral("sin_ventana.pdf"));
        auto backend = std::make_unique<platform::PdfBackend>(sinVentana);
        platform::PdfBackend &pdf = *backend;
        platform::Printer printer(std::move(backend));
        // The document begun as the print command begins it.
        printer.setCurrentX(0);
        printer.setCurrentY(0);
        printer.print(QStringLiteral(" "));
        printer.setFontTransparent(true);
        participation::PrintRun run(printer, foto, participation::parametrosTirada(dialogo), valores);
        QCOMPARE(run.imprime().fin, participation::PrintRun::Fin::Completa);
        QCOMPARE(pdf.documents().size(), 1);

        const QStringList esperadas = testsupport::pdfWordBoxes(ventana);
        QVERIFY2(esperadas.filter(QStringLiteral(">Nº<")).size() >= 2, qPrintable(esperadas.join('\n')));
        QCOMPARE(testsupport::pdfWordBoxes(pdf.documents().first()), esperadas);
        const QImage vista = testsupport::pdfFirstPage(ventana, out.filePath(QStringLiteral("ventana")));
        QVERIFY(!vista.isNull());
        // The window's page shows each picture the record names and finds.
        for (const PictureSource f : {PictureSource::Png, PictureSource::Bmp}) {
            const bool nombrada = std::count(fotos.begin(), fotos.end(), f) > 0;
            const int pixeles = pixelesDe(vista, f == PictureSource::Png ? kColorPng : kColorBmp);
            QVERIFY2(nombrada ? pixeles > 20 : pixeles == 0, qPrintable(QString::number(pixeles)));
        }
        // And the background when it was ticked.
        const int deFondo = pixelesDe(vista, kColorFondo, 6);
        QVERIFY2(fondo ? deFondo > 1000 : deFondo == 0, qPrintable(QString::number(deFondo)));
        QVERIFY(testsupport::pdfFirstPage(pdf.documents().first(),
                                          out.filePath(QStringLiteral("sin_ventana"))) == vista);
    }
};

QTEST_MAIN(tst_print_without_window)
#include "tst_print_without_window.moc"
