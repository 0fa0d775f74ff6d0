// A shipped design printed with no window: read by the design file's codec alone, its
// pictures, parameters and values worked out as the print command works them out, and
// printed through the shared run. The PDF comes out as the one the shown main window
// prints of the same file opened from its toolbar: the same words at the same places,
// and the same page to the eye.

#include "dalvora/files/design_file.h"
#include "dalvora/startup.h"
#include "dalvora/window/frmMain.h"
#include "dalvora/window/hojas_dalvora.h"
#include "frmMain_test_door.h"
#include "participation/printing/numeracion.h"
#include "participation/printing/print_run.h"
#include "participation/printing/slip_snapshot.h"
#include "participation/window/Imprimir.h"
#include "platform/print_setup.h"
#include "platform/printer.h"
#include "platform/printer_backends.h"
#include "startup_fixture.h"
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

using namespace dalvora;

using namespace participation;

namespace {

// The choices a person makes in the print dialog: a range of sheets, no offsets, no
// background; the base and the numbering as the dialog proposes them.
constexpr int kDesde = 1;
constexpr int kHasta = 2;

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

    // Opens the design from the toolbar and prints the dialog's range of sheets.
    void abreEImprime(const QString &path)
    {
        dialogs.answer(platform::FileChoice{path, 1});
        boton(QStringLiteral("Abrir"));
        dialogs.answer(platform::ScriptedDialogs::ModalAction([](QDialog &d) {
            auto &dlg = static_cast<Imprimir &>(d);
            QTest::mouseClick(dlg.Option2[1], Qt::LeftButton);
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

class tst_print_without_window : public QObject {
    Q_OBJECT
private slots:
    void designPrintsAsTheShownWindowPrintsIt_data()
    {
        QTest::addColumn<QString>("design"); // in the program folder
        QTest::newRow("example") << "Archivos/Ejemplo.LOT";
        QTest::newRow("example without donation") << "Archivos/Ejemplo sin donativo.LOT";
        QTest::newRow("basic model") << "Modelos/Basico.MBS";
    }
    void designPrintsAsTheShownWindowPrintsIt()
    {
        QFETCH(QString, design);
        QTemporaryDir out;
        QVERIFY(out.isValid());

        // The shown window.
        Programa p(out.filePath(QStringLiteral("ventana.pdf")));
        QVERIFY(p.arranca());
        const QString path = p.programFile(design);
        p.abreEImprime(path);
        QCOMPARE(p.documentos().size(), 1);
        const QString ventana = p.documentos().first();

        // No window: the codec, the record's job and the run.
        DisenoArchivo diseno;
        const ResultadoLectura lectura = dalvora::LeeArchivo(path, diseno);
        QVERIFY(lectura.errores.isEmpty());
        const DatosParticipacion &datos = diseno.datos;
        const participation::numeracion::Calculo calculo =
            participation::numeracion::calculaTirada(datos.Total, datos.Coste, 1, datos.Tipo, datos.corre);
        QCOMPARE(calculo.rechazo, participation::numeracion::Rechazo::Ninguno);
        participation::ParametrosTirada dialogo;
        dialogo.tirada = participation::numeracion::numeradaDesde(calculo.tirada, datos.BaseNum).tirada;
        dialogo.desde = kDesde;
        dialogo.hasta = kHasta;
        participation::ValoresTirada valores =
            valoresTirada(calculo.tirada, datos, diseno.documento.Shape2.Left);
        valores.conFondo = false;
        const participation::SlipSnapshot foto =
            participation::fotoPapeleta(diseno.documento, piezasFoto(datos, {}));

        const QString sinVentana = out.filePath(QStringLiteral("sin_ventana.pdf"));
        auto backend = std::make_unique<platform::PdfBackend>(sinVentana);
        platform::PdfBackend &pdf = *backend;
        platform::Printer printer(std::move(backend));
        // The document begun as the print command begins it.
        printer.setCurrentX(0);
        printer.setCurrentY(0);
        printer.print(QStringLiteral(" "));
        printer.setFontTransparent(true);
        participation::PrintRun run(printer, foto, parametrosTirada(dialogo, datos), valores);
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

QTEST_MAIN(tst_print_without_window)
#include "tst_print_without_window.moc"
