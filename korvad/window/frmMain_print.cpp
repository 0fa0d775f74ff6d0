// The print command of Korvad's main window: the parameters and the warning, the job,
// the test sheet's watermark, the history record, and the hand-over to the shared print
// run. Whatever fails on the way ends the run with the job dropped.

#include "korvad/korvad_app.h"
#include "korvad/printing/ConfecBol.h"
#include "korvad/printing/foto_quiniela.h"
#include "korvad/window/Imprimir.h"
#include "korvad/window/frmMain.h"
#include "participation/printing/numeracion.h"
#include "participation/printing/print_run.h"
#include "participation/printing/registro_trabajo.h"
#include "participation/window/Imprimir.h"
#include "participation/window/aviso.h"
#include "participation/window/error_trap.h"
#include "participation/window/helper_windows.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/print_setup.h"
#include "platform/printer.h"
#include "platform/printer_choice.h"
#include "platform/units.h"
#include "platform/workstation.h"

#include <QDateTime>
#include <cmath>
#include <memory>
#include <optional>

namespace korvad {

namespace nm = participation::numeracion;

namespace {

using platform::vb::vbExclamation;
using platform::vb::vbOKOnly;

// The advice for a run short enough that only the test sheet is worth a word.
const QString &consejoCorto()
{
    static const QString t =
        QStringLiteral("  Antes de imprimir, sería conveniente realizar una HOJA DE PRUEBA para asegurarse "
                       "de que el resultado se ajusta a sus necesidades.");
    return t;
}

// Rows of "NULO" down the test sheet, on an opaque background.
void marcaDeAgua(platform::Printer &printer)
{
    participation::fuenteHojaPrueba(printer);
    QStringList nulos;
    for (int i = 0; i < 32; ++i)
        nulos.append(QStringLiteral("NULO"));
    const QString fila = nulos.join(QLatin1Char(' '));
    const float alto = float(printer.height());
    int v = 1;
    while (float(printer.currentY()) < alto - alto / 10) {
        ++v;
        printer.setCurrentX(0);
        printer.setCurrentY(v * 250.0);
        printer.print(fila);
    }
}

} // namespace

participation::VentanaImpresion frmMain::ventanaImpresion()
{
    return participation::VentanaImpresion{app_.helpers(),
                                           [this]() -> platform::Printer & { return app_.printer(); }};
}

Imprimir &frmMain::ImprimirForm()
{
    if (!Imprimir_)
        Imprimir_ = new Imprimir(
            ventanaImpresion(),
            configuracionImprimir([this]() -> platform::PrintSetup & { return app_.printSetup(); },
                                  [this] { return app_.printerChoice(); }),
            this);
    return *Imprimir_;
}

participation::SnapshotParts frmMain::piezasFoto() const
{
    return korvad::piezasFoto(Image1->picture(), datos.ficheroIMG != QStringLiteral("Ninguno"),
                              Image2->picture(), Image3->picture(),
                              platform::units::cmToTwips(shapes.at(4).Top));
}

LlamadaConfecBol frmMain::boletoDeTirada(platform::Printer &printer, const QString &offset,
                                         const QString &OFFSETY, bool hojaprueba) const
{
    const TicketFrames marcos{marcoDe(MATRIZ_AP), marcoDe(BOLETO_AP), marcoDe(MATRIZ_RES),
                              marcoDe(BOLETO_RES)};
    return korvad::boletoDeTirada(printer, tomaFotoQuiniela(app_.module1()), marcos,
                                  platform::units::cmToTwips(shapes.at(4).Top), offset, OFFSETY, hojaprueba);
}

ArgumentosQuiniela frmMain::argumentosDeTirada() const
{
    const FotoQuiniela f = tomaFotoQuiniela(app_.module1());
    return korvad::argumentosQuiniela(f.TablaDeCond, f.sistema);
}

void frmMain::mnuFilePrint_Click()
{
    endBoxEdits();
    DatosParticipacion &d = datos;
    platform::Printer &printer = app_.printer();
    platform::Dialogs &dialogs = app_.dialogs();
    const bool quiniela = d.TIPOAS;

    try {
        Imprimir &dlg = ImprimirForm();

        d.MAXIMO = 0;

        // A4 with three slips a sheet: the sheet has three bands and no fourth.
        if (printer.paperSize() != platform::paper::A4 || d.tipo != 3) {
            dialogs.msgBox(QStringLiteral("Atención: El tamaño de papel no es el apropiado"),
                           vbExclamation | vbOKOnly, QStringLiteral("CONFIGURACION DE IMPRESORA"));
            return;
        }

        // Participations and sheets, counted once for the dialog, the locator and the numbers.
        const nm::Calculo calculo = nm::calculaTirada(d.Total, d.Coste, 1, d.tipo);
        if (calculo.rechazo != nm::Rechazo::Ninguno) {
            const bool sin = calculo.rechazo == nm::Rechazo::SinParticipaciones;
            dialogs.msgBox(nm::mensajeRechazo(calculo.rechazo),
                           (sin ? vbExclamation : platform::vb::vbCritical) | vbOKOnly,
                           sin ? QStringLiteral("ATENCION") : nm::tituloRechazo(calculo.rechazo));
            return;
        }
        d.MAXIMO = double(calculo.tirada.hojas());

        // The dialog, proposing the whole run; the base is the one typed last time.
        participation::PrintProposal propuesta;
        propuesta.leadingZeros = d.concero;
        propuesta.correlative = corre_;
        propuesta.impresora = printer.deviceName();
        propuesta.Total = d.Total;
        propuesta.Coste = d.Coste;
        propuesta.Donativo = d.Donativo;
        propuesta.Tipo = d.tipo;
        propuesta.tirada = calculo.tirada;
        dlg.propose(propuesta);
        dialogs.showModal(dlg);
        // What the user chose, read once as the dialog closed.
        participation::PrintAnswer respuesta = dlg.answer();
        std::optional<participation::PrintValues> &valores = respuesta.valores;

        // The warning, for every run that is not a test sheet.
        if (respuesta.sigue && !respuesta.testSheetChosen) {
            const auto textos =
                valores ? participation::aviso::textosPara(valores->hasta - valores->desde) : std::nullopt;
            participation::aviso window(
                textos.value_or(participation::aviso::Textos{
                    consejoCorto(), QStringLiteral(" Se recomienda realizar una HOJA DE PRUEBA.")}),
                this);
            dialogs.showModal(window);
            if (window.choice() == participation::aviso::Choice::TestSheet)
                respuesta.testSheetChosen = true;
            else if (window.choice() == participation::aviso::Choice::Abort)
                respuesta.sigue = false;
        }
        d.concero = respuesta.leadingZerosChosen;
        corre_ = respuesta.correlativeChosen;
        // Cancelled, closed, or aborted in the warning: no job and no record.
        if (!respuesta.sigue || !respuesta.aceptada || !valores || !respuesta.tirada)
            return;
        // A test sheet asked for in the warning is the sheet of the test box, which
        // must be a sheet of the run; the next run proposes sheet 1 again.
        if (respuesta.testSheetChosen) {
            const double p = valores->prueba;
            if (!(p >= 1 && p <= d.MAXIMO && p == std::floor(p))) {
                dialogs.msgBox(
                    QStringLiteral("Ha seleccionado un número de página no válido, se va a proceder "
                                   "a corregirlo."),
                    vbExclamation | vbOKOnly, QStringLiteral("Agente de impresión"));
                return;
            }
        }

        // The job.
        printer.print();
        printer.setFontTransparent(true);
        if (respuesta.testSheetChosen) {
            valores->hojaDePrueba();
            marcaDeAgua(printer);
        }

        // The history record, not finished until the job is ended.
        participation::DatosTirada tirada;
        tirada.momento = QDateTime::currentDateTime();
        tirada.valores = *valores;
        tirada.papel = std::int16_t(printer.paperSize());
        tirada.ficheroLOT = d.ficheroLOT;
        // The logo as the workstation names it ("Ninguno" is no path).
        tirada.FicheroIMG1 = d.ficheroIMG.isEmpty() || d.ficheroIMG == QStringLiteral("Ninguno")
                                 ? d.ficheroIMG
                                 : app_.workstation().nativePath(d.ficheroIMG);
        tirada.Tipo = d.tipo;
        tirada.Total = d.Total;
        tirada.Coste = d.Coste;
        participation::RegistroTrabajo registroRun = participation::registroDeTirada(tirada);
        registroRun.IDENT = d.modifica ? QStringLiteral("True") : QStringLiteral("False");
        participation::HistorialTrabajos historial(
            app_.workstation().nativePath(app_.module1().RutaHistorial));
        RegistroHistorial = historial.anade(registroRun);

        // The sheets, by the shared run with Korvad's choices. The paper may have been
        // changed in the dialog's set-up: then nothing is drawn on it, and the run is not
        // recorded as done.
        ImpresionEnCurso = true;
        const participation::SlipSnapshot foto = participation::fotoPapeleta(documento, piezasFoto());
        const participation::ParametrosTirada p = participation::parametrosTirada(respuesta);
        std::optional<ArgumentosQuiniela> argumentos;
        LlamadaConfecBol boleto;
        if (quiniela) {
            argumentos = argumentosDeTirada();
            if (ConfecBol)
                boleto = ConfecBol(printer, valores->textoOffset, valores->textoOffsetY,
                                   respuesta.testSheetChosen);
        }
        participation::PrintRun run(printer, foto, p, {}, perfilTirada(argumentos, std::move(boleto)));
        switch (run.imprime().fin) {
        case participation::PrintRun::Fin::Completa:
            break;
        case participation::PrintRun::Fin::Abandonada:
            // Not given up here, the text's errors are raised; were it, nothing came out.
            ImpresionEnCurso = false;
            return;
        case participation::PrintRun::Fin::PapelNoA4:
            ImpresionEnCurso = false;
            dialogs.msgBox(QStringLiteral("Atención: El tamaño de papel no es el apropiado"),
                           vbExclamation | vbOKOnly, QStringLiteral("CONFIGURACION DE IMPRESORA"));
            return;
        case participation::PrintRun::Fin::Desborde:
            // A text ran off the first sheet: nothing of the run comes out and the
            // record stays unfinished.
            dialogs.msgBox(
                QStringLiteral("Se ha producido un error inesperado en el transcurso de la impresión."),
                vbExclamation | vbOKOnly, QStringLiteral("Agente de seguridad"));
            dialogs.msgBox(QStringLiteral("Atención: La composición excede de los límites permitidos."),
                           vbExclamation | vbOKOnly, QStringLiteral("ERROR EN LA IMPRESION"));
            printer.killDoc();
            ImpresionEnCurso = false;
            return;
        }
        ImpresionEnCurso = false;
        historial.completa(RegistroHistorial, d.modifica ? QStringLiteral("True") : QStringLiteral("False"));
    } catch (const platform::RuntimeError &e) {
        dialogs.msgBox(
            QStringLiteral("Se ha producido un error inesperado en el transcurso de la impresión."),
            vbExclamation | vbOKOnly, QStringLiteral("Agente de seguridad"));
        // The run ends whatever the agent is answered.
        participation::reportError(app_.helpers(), e,
                                   QStringLiteral("..¿Cuando? En plena ejecución del proceso de impresión."),
                                   participation::TrapLine::SeHaProducido);
        if (printer.documentOpen())
            printer.killDoc();
        ImpresionEnCurso = false;
    }
}

} // namespace korvad
