// A shipped composition of each kind printed with no window: read by the composition
// codec alone, its pictures and pools ticket block worked out as the print command
// works them out, and printed through the shared run with Korvad's choices. The PDF
// comes out as the one the shown main window prints of the same file opened with
// "Abrir": the same words at the same places, and the same page to the eye.

#include "korvad/datos_participacion.h"
#include "korvad/files/composicion_apuesta.h"
#include "korvad/files/composicion_archivo.h"
#include "korvad/files/imagenes_sistema.h"
#include "korvad/module1.h"
#include "korvad/printing/foto_quiniela.h"
#include "korvad/printing/hojas_korvad.h"
#include "korvad/window/Imprimir.h"
#include "korvad/window/frmMain.h"
#include "korvad_fixture.h"
#include "participation/printing/numeracion.h"
#include "participation/printing/print_run.h"
#include "participation/printing/print_values.h"
#include "participation/printing/slip_snapshot.h"
#include "participation/window/imprimir_test_door.h"
#include "platform/print_setup.h"
#include "platform/printer.h"
#include "platform/printer_backends.h"
#include "support/pdf_support.h"
#include "support/test_support.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What a person chooses in the print dialog: the first sheet, numbers with zeros,
// base 1 and no offsets.
constexpr int kDesde = 1;
constexpr int kHasta = 1;

} // namespace

class tst_korvad_print_without_window : public QObject {
    Q_OBJECT
private slots:
    void compositionPrintsAsTheShownWindowPrintsIt_data()
    {
        QTest::addColumn<QString>("composicion"); // in the program folder
        QTest::newRow("lottery") << "archivos/Ejemplo.MPL";
        QTest::newRow("pools") << "archivos/Ejemplo.MPQ";
    }
    void compositionPrintsAsTheShownWindowPrintsIt()
    {
        QFETCH(QString, composicion);
        QTemporaryDir out;
        QVERIFY(out.isValid());

        // The shown window: the file opened with "Abrir" (Ctrl+O), printed with Ctrl+P.
        KorvadFixture f;
        auto ventanaBackend =
            std::make_unique<platform::PdfBackend>(out.filePath(QStringLiteral("ventana.pdf")));
        platform::PdfBackend &ventanaPdf = *ventanaBackend;
        f.app.setPrinter(std::make_unique<platform::Printer>(std::move(ventanaBackend)));
        f.app.setPrintSetup(std::make_unique<platform::ScriptedPrintSetup>());
        QDir().mkpath(f.workstation.systemFolder());
        f.app.module1().RutaHistorial = f.workstation.systemFolder() + QStringLiteral("/POIPOP2.INF");
        f.app.loadGamePictures();
        korvad::frmMain &w = f.app.frmMainForm();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QString path = f.programFile(composicion);
        QVERIFY(testsupport::activate(&w));
        f.dialogs.answer(platform::FileChoice{path, 1});
        QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
        f.dialogs.answer(platform::ScriptedDialogs::ModalAction([](QDialog &dialogo) {
            auto d = door(static_cast<korvad::Imprimir &>(dialogo));
            QTest::mouseClick(d.Option2[1], Qt::LeftButton);
            d.Desde->setText(QString::number(kDesde));
            d.Hasta->setText(QString::number(kHasta));
            d.BASE->setText(QStringLiteral("1"));
            d.offset->setText(QStringLiteral("0"));
            d.OFFSETY->setText(QStringLiteral("0"));
            d.conceros->setChecked(true);
            QTest::mouseClick(d.Aceptar, Qt::LeftButton);
        }));
        // The warning before every run: "Continuar".
        f.dialogs.answer(platform::ScriptedDialogs::ModalAction([](QDialog &d) {
            QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);
        }));
        QVERIFY(testsupport::activate(&w));
        QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(ventanaPdf.documents().size(), 1);
        const QString ventana = ventanaPdf.documents().first();

        // No window: the codec, the program's pictures and pools block, and the run.
        const korvad::ComposicionArchivo c = korvad::LeeArchivo(path);
        const auto imagenes = korvad::imagenesJuego(c, f.app.module1().TablaImagenesJuego);
        QVERIFY(imagenes);
        const participation::SlipSnapshot foto = participation::fotoPapeleta(
            c.documento, korvad::piezasFoto({}, c.ficheroIMG != QStringLiteral("Ninguno"), imagenes->arriba,
                                            imagenes->girada, korvad::topShape3()));
        // The dialog's boxes as the person left them, read as the dialog reads them; the
        // record's amounts and the tick of zeros as the window keeps them; and the job
        // from 1 numbered from the typed base, as the dialog checks it.
        participation::PrintBoxes cajas;
        cajas.BASE = QStringLiteral("1");
        cajas.Desde = QString::number(kDesde);
        cajas.Hasta = QString::number(kHasta);
        cajas.offset = cajas.OFFSETY = QStringLiteral("0");
        cajas.conceros = true;
        const participation::PrintValues valores = participation::readPrintValues(cajas);
        korvad::DatosParticipacion datos;
        datos.Total = c.Total;
        datos.Coste = c.Coste;
        datos.tipo = c.tipo;
        datos.concero = valores.leadingZerosTicked;
        const participation::numeracion::Calculo trabajo = participation::numeracion::numeradaDesde(
            participation::numeracion::calculaTirada(datos.Total, datos.Coste, 1, datos.tipo).tirada,
            valores.base);
        QCOMPARE(trabajo.rechazo, participation::numeracion::Rechazo::Ninguno);
        participation::PrintAnswer respuesta;
        respuesta.valores = valores;
        respuesta.tirada = trabajo.tirada;
        respuesta.leadingZerosChosen = datos.concero;
        const participation::ParametrosTirada p = participation::parametrosTirada(respuesta);

        const QString sinVentana = out.filePath(QStringLiteral("sin_ventana.pdf"));
        auto backend = std::make_unique<platform::PdfBackend>(sinVentana);
        platform::PdfBackend &pdf = *backend;
        platform::Printer printer(std::move(backend));
        std::optional<korvad::ArgumentosQuiniela> argumentos;
        korvad::LlamadaConfecBol boleto;
        if (c.TIPOAS) {
            // The composition's bet in the program's tables, as a reading puts it there.
            korvad::Module1 tablas;
            korvad::traeApuesta(c, tablas);
            const korvad::FotoQuiniela apuesta = korvad::tomaFotoQuiniela(tablas, c);
            argumentos = korvad::argumentosQuiniela(apuesta.TablaDeCond, apuesta.sistema);
            boleto = korvad::boletoDeTirada(
                printer, apuesta, {c.MATRIZ_AP, c.BOLETO_AP, c.MATRIZ_RES, c.BOLETO_RES}, korvad::topShape3(),
                QStringLiteral("0"), QStringLiteral("0"), false);
        }
        // The document begun as the print command begins it.
        printer.print();
        printer.setFontTransparent(true);
        participation::PrintRun run(printer, foto, p, {},
                                    korvad::perfilTirada(argumentos, std::move(boleto)));
        QCOMPARE(run.imprime().fin, participation::PrintRun::Fin::Completa);
        QCOMPARE(pdf.documents().size(), 1);

        const QStringList esperadas = testsupport::pdfWordBoxes(ventana);
        QVERIFY2(esperadas.filter(QStringLiteral(">Nº<")).size() >= 2, qPrintable(esperadas.join('\n')));
        QCOMPARE(testsupport::pdfWordBoxes(pdf.documents().first()), esperadas);
        const QImage vista = testsupport::pdfFirstPage(ventana, out.filePath(QStringLiteral("ventana")));
        QVERIFY(!vista.isNull());
        QVERIFY(testsupport::pdfFirstPage(pdf.documents().first(),
                                          out.filePath(QStringLiteral("sin_ventana"))) == vista);
    }
};

QTEST_MAIN(tst_korvad_print_without_window)
#include "tst_korvad_print_without_window.moc"
