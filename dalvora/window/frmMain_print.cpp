// The print command of the main window: the dialog and the warning, the history
// record, the run's values, and the hand-over to the drawing of the sheets.

#include "dalvora/dalvora_app.h"
#include "dalvora/printing/hojas_dalvora.h"
#include "dalvora/window/frmMain.h"
#include "participation/printing/numeracion.h"
#include "participation/printing/print_run.h"
#include "participation/printing/registro_trabajo.h"
#include "participation/window/Imprimir.h"
#include "participation/window/aviso.h"
#include "participation/window/error_trap.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/print_setup.h"
#include "platform/printer.h"
#include "platform/printer_choice.h"
#include "platform/workstation.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace dalvora {

using namespace participation; // the core DalvoraV4 is written over

namespace {

const QString &mensajePapel()
{
    static const QString m =
        QStringLiteral("Atención: El tamaño de papel no es el apropiado, cambie la configuración "
                       "de la impresora al formato de papel -> A4.");
    return m;
}

} // namespace

VentanaImpresion frmMain::ventanaImpresion()
{
    return VentanaImpresion{app_.helpers(), [this]() -> platform::Printer & { return app_.printer(); }};
}

Imprimir &frmMain::ImprimirForm()
{
    if (!Imprimir_)
        Imprimir_ = new Imprimir(ventanaImpresion(), this);
    return *Imprimir_;
}

void frmMain::mnuFilePrintConfig_Click()
{
    try {
        configuraImpresora(app_.printer(), app_.printerChoice(), app_.printSetup());
    } catch (const platform::RuntimeError &e) {
        // Cancelling the set-up leaves the printer as it was.
        if (e.number() != platform::err::DialogCancelled)
            reportError(app_, e, QStringLiteral("..¿Cuando? Al configurar la impresora."));
    }
}

void frmMain::mnuFilePrint_Click()
{
    endBoxEdits();
    using platform::vb::vbCritical;
    using platform::vb::vbExclamation;
    platform::Printer &printer = app_.printer();
    Imprimir &dlg = ImprimirForm();
    platform::Dialogs &dialogs = app_.dialogs();
    RegistroHistorial = 0;
    datos.boletos = 0;

    // 1-2. Paper and layout.
    const bool a4 = printer.paperSize() == platform::paper::A4;
    if (!a4 || (datos.Tipo != 3 && datos.Tipo != 4)) {
        dialogs.msgBox(mensajePapel(), vbExclamation, QStringLiteral("CONFIGURACION DE IMPRESORA"));
        mnuFilePrintConfig_Click();
        return;
    }

    // 3. Participations and sheets. The count is checked against the program's 32-bit
    // numbers here; the base, which the dialog may still change, is checked there.
    const numeracion::Calculo calculo =
        numeracion::calculaTirada(datos.Total, datos.Coste, 1, datos.Tipo, datos.corre);
    if (calculo.rechazo != numeracion::Rechazo::Ninguno) {
        dialogs.msgBox(numeracion::mensajeRechazo(calculo.rechazo),
                       calculo.rechazo == numeracion::Rechazo::Desbordamiento ? vbCritical : vbExclamation,
                       numeracion::tituloRechazo(calculo.rechazo));
        return;
    }
    const numeracion::Tirada &job = calculo.tirada;
    // Shape2 is read in centimetres.
    ValoresTirada tirada = dalvora::valoresTirada(datos, Shape2.Left);
    datos.boletos = std::int32_t(job.participaciones);
    datos.maximo = double(job.hojas());

    // 5-6. The dialog, proposing the whole run; only four slips a sheet may be
    // numbered either way.
    PrintProposal propuesta;
    propuesta.base = datos.BaseNum;
    propuesta.leadingZeros = datos.concero;
    propuesta.correlative = datos.corre;
    propuesta.correModificable = datos.Tipo == 4;
    propuesta.impresora = printer.deviceName();
    propuesta.Total = datos.Total;
    propuesta.Coste = datos.Coste;
    propuesta.Donativo = datos.Donativo;
    propuesta.Tipo = datos.Tipo;
    propuesta.tirada = job;
    dlg.propose(propuesta);
    dialogs.showModal(dlg);
    // What the user chose, read once as the dialog closed; the record keeps the
    // choices for the next run. Only a cancelled dialog has no values: its base was no
    // 32-bit number, and the program keeps the one it had.
    PrintAnswer respuesta = dlg.answer();
    std::optional<PrintValues> &valores = respuesta.valores;
    if (valores)
        datos.BaseNum = valores->base;

    // 7. The warning before a long range.
    if (respuesta.sigue && !respuesta.testSheetChosen && valores) {
        if (const auto textos = aviso::textosPara(valores->hasta - valores->desde)) {
            aviso window(*textos, this);
            dialogs.showModal(window);
            if (window.choice() == aviso::Choice::TestSheet)
                respuesta.testSheetChosen = true;
            else if (window.choice() == aviso::Choice::Abort)
                respuesta.sigue = false;
        }
    }
    datos.concero = respuesta.leadingZerosChosen;
    datos.corre = respuesta.correlativeChosen;

    // 8. Cancelled, aborted, or the dialog closed without its checks: no document, no record.
    if (!respuesta.sigue || !respuesta.aceptada || !valores || !respuesta.tirada)
        return;

    // 9.
    tirada.conFondo = valores->fondo;

    // From here on the run has a document and a record. A failure is reported, the
    // document dropped, and the record stays not completed, as the history shows it.
    try {
        // 10. Begin the document and its first page.
        printer.setCurrentX(0);
        printer.setCurrentY(0);
        printer.print(QStringLiteral(" "));
        printer.setFontTransparent(true);

        // 11. A test sheet prints the sheet of the test box alone.
        if (respuesta.testSheetChosen) {
            fuenteHojaPrueba(printer);
            valores->hojaDePrueba();
        }

        // 12. The history record, not completed.
        DatosTirada registro;
        registro.momento = QDateTime::currentDateTime();
        registro.valores = *valores;
        registro.papel = std::int16_t(printer.paperSize());
        registro.ficheroLOT = datos.ficheroLOT;
        registro.FicheroIMG1 = datos.FicheroIMG1;
        registro.Tipo = datos.Tipo;
        registro.Total = datos.Total;
        registro.Coste = datos.Coste;
        HistorialTrabajos historial(app_.workstation().nativePath(app_.module1().FicheroHistorial));
        RegistroHistorial = historial.anade(registroDeTirada(registro));

        // 15-22. The sheets. The run works in twips while it lasts.
        datos.IMPRIMIENDO = true;
        ScaleMode = 1;
        const SlipSnapshot foto = fotoPapeleta(documento, piezasFoto());
        const ParametrosTirada p = parametrosTirada(respuesta);
        // A failed step of the slip's text is reported and may be tried again.
        const auto reintentar = [this](const platform::RuntimeError &e) {
            reportError(app_, e,
                        QStringLiteral("..¿Cuando? En plena ejecución, al capturar los datos para la "
                                       "impresión."));
            return app_.dialogs().msgBox(QStringLiteral("¿Desea intentarlo de nuevo?"), platform::vb::vbYesNo,
                                         QStringLiteral("Agente de errores")) == platform::vb::vbYes;
        };
        PerfilTirada perfil;
        perfil.reintentar = reintentar;
        PrintRun run(printer, foto, p, std::move(tirada), std::move(perfil));
        const PrintRun::Resultado fin = run.imprime();
        datos.IMPRIMIENDO = false;
        ScaleMode = 7;
        switch (fin.fin) {
        case PrintRun::Fin::Completa:
            // Only a finished run counts as done in the history.
            historial.completa(RegistroHistorial);
            break;
        case PrintRun::Fin::Abandonada:
            // The user gave up on the slip's text; the record stays not completed.
            break;
        case PrintRun::Fin::PapelNoA4:
            dialogs.msgBox(mensajePapel(), vbExclamation, QStringLiteral("CONFIGURACION DE IMPRESORA"));
            break;
        case PrintRun::Fin::Desborde:
            printer.killDoc();
            AbortaDesborde(fin.textoCaja);
            break;
        }
    } catch (const platform::RuntimeError &e) {
        printer.killDoc();
        datos.IMPRIMIENDO = false;
        ScaleMode = 7;
        reportError(app_, e, QStringLiteral("..¿Cuando? En plena ejecución, durante la impresión."));
    }
}

void frmMain::AbortaDesborde(const QString &textoCaja)
{
    QString texto = textoCaja;
    if (texto.size() > 50)
        texto = texto.left(50) + QStringLiteral("...");
    // Nothing of the run came out; its record stays not completed.
    app_.dialogs().msgBox(
        QStringLiteral("Se ha producido un error inesperado en el transcurso de la impresión.") +
            QStringLiteral("\r\rATENCIÓN: Suba la caja que contiene el texto:\r< ") + texto +
            QStringLiteral(" >"),
        platform::vb::vbExclamation, QStringLiteral("Agente de errores"));
}

} // namespace dalvora
