// The print command of the main window: the dialog and the warning, the history
// record, the run's values, and the hand-over to the drawing of the sheets.

#include "dalvora/dalvora_app.h"
#include "dalvora/printing/Imprimir.h"
#include "dalvora/printing/aviso.h"
#include "dalvora/printing/numeracion.h"
#include "dalvora/printing/registro_trabajo.h"
#include "dalvora/printing/sheet_drawing.h"
#include "dalvora/window/error_trap.h"
#include "dalvora/window/frmMain.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/print_setup.h"
#include "platform/printer.h"
#include "platform/printer_choice.h"
#include "platform/workstation.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

namespace dalvora {

namespace nf = platform::numfmt;

namespace {

const QString &mensajePapel()
{
    static const QString m =
        QStringLiteral("Atención: El tamaño de papel no es el apropiado, cambie la configuración "
                       "de la impresora al formato de papel -> A4.");
    return m;
}

// Whole twips, a half to the even neighbour.
std::int32_t twipsPar(double v)
{
    return std::int32_t(std::nearbyint(v));
}

} // namespace

Imprimir &frmMain::ImprimirForm()
{
    if (!Imprimir_)
        Imprimir_ = new Imprimir(app_, *this, this);
    return *Imprimir_;
}

void frmMain::mnuFilePrintConfig_Click()
{
    platform::Printer &printer = app_.printer();
    platform::PrinterChoice choice = app_.printerChoice();
    try {
        choice.prepare(printer);
        app_.printSetup().execOrRaise(printer);
        // The program keeps the queue for its next start; the system's default stays.
        choice.remember(printer);
    } catch (const platform::RuntimeError &e) {
        // Cancelling the set-up leaves the printer as it was.
        if (e.number() != platform::err::DialogCancelled)
            reportError(app_, e, QStringLiteral("..¿Cuando? Al configurar la impresora."));
    }
}

void frmMain::mnuFilePrint_Click()
{
    using platform::vb::vbCritical;
    using platform::vb::vbExclamation;
    platform::Printer &printer = app_.printer();
    Imprimir &dlg = ImprimirForm();
    platform::Dialogs &dialogs = app_.dialogs();
    tirada_ = ValoresTirada{};
    HojasEntregadas.clear();
    RegistroHistorial = 0;

    // 1. The dialog as the run proposes it.
    dlg.Aok = false;
    dlg.BASE->setText(QString::number(BaseNum));
    dlg.conceros->setChecked(concero);
    dlg.corre->setChecked(corre);
    dlg.Option2[0]->setChecked(true);
    dlg.fondo->setChecked(false);
    dlg.Desde->setText(Imprimir::conBlanco(1));
    dlg.Hasta->setText(Imprimir::conBlanco(1));
    dlg.Label10->setText(printer.deviceName());
    dlg.Label7->setText(nf::toText(Total));
    dlg.Label6->setText(Imprimir::conBlanco(Coste + Donativo));
    for (QFrame *f : {dlg.Frame5, dlg.Frame6, dlg.Frame8, dlg.Frame9})
        f->hide();
    boletos = 0;
    hojaprueba = false;

    // 2. Paper and layout.
    const bool a4 = printer.paperSize() == platform::paper::A4;
    if (a4 && Tipo == 3) {
        dlg.Frame5->show();
        dlg.corre->setEnabled(false);
    } else if (a4 && Tipo == 4) {
        dlg.Frame6->show();
        dlg.corre->setEnabled(true);
    } else {
        dialogs.msgBox(mensajePapel(), vbExclamation, QStringLiteral("CONFIGURACION DE IMPRESORA"));
        mnuFilePrintConfig_Click();
        return;
    }

    // 3. Participations and sheets. The count is checked against the program's 32-bit
    // numbers here; the base, which the dialog may still change, is checked there.
    const numeracion::Calculo calculo = numeracion::calculaTirada(Total, Coste, 1, Tipo, corre);
    if (calculo.rechazo != numeracion::Rechazo::Ninguno) {
        dialogs.msgBox(numeracion::mensajeRechazo(calculo.rechazo),
                       calculo.rechazo == numeracion::Rechazo::Desbordamiento ? vbCritical : vbExclamation,
                       numeracion::tituloRechazo(calculo.rechazo));
        return;
    }
    const numeracion::Tirada &job = calculo.tirada;
    tirada_.cociente = Total / Coste;
    boletos = std::int32_t(job.participaciones);
    maximo = double(job.hojas());
    tirada_.hojaParcial = job.hojaParcial();
    dlg.Hasta->setText(Imprimir::conBlanco(maximo));
    dlg.Desde->setText(Imprimir::conBlanco(1));
    dlg.pi->setText(QStringLiteral("1"));
    dlg.pf->setText(QString::number(boletos));
    dlg.prueba->setText(Imprimir::conBlanco(1));

    // 4. Background choice and the partial sheet; Shape2 is read in centimetres.
    tirada_.fondoElegido = Tipo == 3 ? (Shape2.Left > 30 ? 2 : 1) : 0;
    tirada_.r = job.restantes();
    tirada_.c3 = job.correccion(3);
    tirada_.c4 = Tipo == 4 ? job.correccion(4) : 0;

    // 5-6. The proposed range, and the dialog.
    dlg.AuxDesde = float(Imprimir::Val(dlg.Desde->text()));
    dlg.AuxHasta = float(Imprimir::Val(dlg.Hasta->text()));
    sigue = true;
    dialogs.showModal(dlg);
    try {
        BaseNum = nf::cLng(dlg.BASE->text());
    } catch (const platform::RuntimeError &) {
        // Only a cancelled dialog gets here with a base that is no 32-bit number.
    }

    // 7. The warning before a long range.
    const double d = Imprimir::Val(dlg.Hasta->text()) - Imprimir::Val(dlg.Desde->text());
    if (sigue && !hojaprueba) {
        if (const auto textos = aviso::textosPara(d)) {
            aviso window(*this, this);
            window.esesto1->setText(textos->esesto1);
            window.esesto2->setText(textos->esesto2);
            dialogs.showModal(window);
        }
    }

    // 8. Cancelled, aborted, or the dialog closed without its checks: no document, no record.
    if (!sigue || !dlg.Aok)
        return;

    // 9.
    tirada_.conFondo = dlg.fondo->isChecked();

    // From here on the run has a document and a record. A failure is reported, the
    // document dropped, and the record stays not completed, as the history shows it.
    try {
        // 10. Begin the document and its first page.
        printer.setCurrentX(0);
        printer.setCurrentY(0);
        printer.print(QStringLiteral(" "));
        printer.setFontTransparent(true);

        // 11. A test sheet prints the sheet of the test box alone.
        if (hojaprueba) {
            printer.setFontTransparent(false);
            printer.setFontName(QStringLiteral("Arial"));
            printer.setFontItalic(true);
            printer.setFontStrikethru(false);
            printer.setFontUnderline(false);
            printer.setFontSize(6);
            dlg.Desde->setText(dlg.prueba->text());
            dlg.Hasta->setText(dlg.prueba->text());
            printer.setCurrentX(0);
            printer.setCurrentY(0);
        }

        // 12. The history record, not completed.
        DatosTirada datos;
        datos.momento = QDateTime::currentDateTime();
        datos.ficheroLOT = ficheroLOT;
        datos.FicheroIMG1 = FicheroIMG1;
        datos.textoBASE = dlg.BASE->text();
        datos.textoDesde = dlg.Desde->text();
        datos.textoHasta = dlg.Hasta->text();
        datos.selnumpart = dlg.selnumpart->isChecked();
        datos.textoPi = dlg.pi->text();
        datos.textoPf = dlg.pf->text();
        datos.Tipo = Tipo;
        datos.papel = std::int16_t(printer.paperSize());
        datos.hojaprueba = hojaprueba;
        datos.Total = Total;
        datos.Coste = Coste;
        HistorialTrabajos historial(app_.workstation().nativePath(app_.module1().FicheroHistorial));
        RegistroHistorial = historial.anade(registroDeTirada(datos));

        // 13.
        tirada_.rangoHastaFinal = !(float(Imprimir::Val(dlg.Hasta->text())) < dlg.AuxHasta);

        // 15.
        IMPRIMIENDO = true;
        if (!ImprimeTextos()) {
            // The user gave up on the slip's text: nothing of the run comes out, and
            // its record stays not completed.
            printer.killDoc();
            IMPRIMIENDO = false;
            ScaleMode = 7;
            return;
        }

        // 16. The number format, from the base the dialog accepted.
        const numeracion::Calculo conBase =
            numeracion::calculaTirada(Total, Coste, Imprimir::Val(dlg.BASE->text()), Tipo, corre);
        if (conBase.rechazo != numeracion::Rechazo::Ninguno)
            platform::raise(platform::err::Overflow);
        tirada_.participaciones = conBase.tirada.participaciones;
        tirada_.base = conBase.tirada.base;
        tirada_.formatoNumero = numeracion::formatoNumero(conBase.tirada, concero);
        tirada_.muestraNumero = QStringLiteral("Nº ") + tirada_.formatoNumero;

        // 17. Number places.
        NumerosCajas(tirada_.muestraNumero);

        // 18.
        tirada_.desfase = std::int64_t(
            std::nearbyint((Imprimir::Val(dlg.BASE->text()) - 1) + (Imprimir::Val(dlg.Desde->text()) - 1)));
        tirada_.paginaInicio = printer.page();

        // 19. The paper may have been changed in the dialog: nothing is drawn on another
        // paper, and the run does not count as done.
        if (printer.paperSize() != platform::paper::A4) {
            printer.killDoc();
            IMPRIMIENDO = false;
            ScaleMode = 7;
            dialogs.msgBox(mensajePapel(), vbExclamation, QStringLiteral("CONFIGURACION DE IMPRESORA"));
            return;
        }

        // 20.
        if (tirada_.conFondo)
            ImprimeFondo(tirada_.fondoElegido);

        // 21. Correlative numbering exists with four slips a sheet only.
        if (Tipo == 4 && corre) {
            ImprimeParticipacion();
        } else {
            const int caja = ImprimeHojas();
            if (caja >= 0) {
                AbortaDesborde(caja);
                return;
            }
        }

        // 22. The common end.
        FinTirada();
        historial.completa(RegistroHistorial);
    } catch (const platform::RuntimeError &e) {
        printer.killDoc();
        IMPRIMIENDO = false;
        ScaleMode = 7;
        reportError(app_, e, QStringLiteral("..¿Cuando? En plena ejecución, durante la impresión."));
    }
}

void frmMain::FinTirada()
{
    platform::Printer &printer = app_.printer();
    if (hojaprueba) {
        const int pen = printer.drawWidth();
        printer.setDrawWidth(3);
        const double w = printer.width();
        const double h = printer.height();
        printer.line(0, 0, w, h, QColor(Qt::black));
        printer.line(0, h, w, 0, QColor(Qt::black));
        printer.setDrawWidth(pen);
    }
    printer.endDoc();
    IMPRIMIENDO = false;
    ScaleMode = 7;
}

void frmMain::NumerosCajas(const QString &muestra)
{
    platform::Printer &printer = app_.printer();
    for (int b : {8, 9}) {
        SlipBox &box = *RichTextBox2[b];
        // Measured in the name and size the number is printed in, so that a box that
        // mixes sizes still has its number centred.
        const FormatoNumero f = formatoPrimerCaracter(box);
        if (f.nombre && !f.nombre->isEmpty())
            printer.setFontName(*f.nombre);
        if (f.tamano)
            printer.setFontSize(*f.tamano);
        const double w = printer.textWidth(muestra);
        const double left = double(box.Left()) * 567.0;
        const double width = double(box.Width()) * 567.0;
        if (b == 8)
            tirada_.x8 = twipsPar(left + twipsPar((width - w) / 2));
        else
            tirada_.x9 = twipsPar(left + (width - w) / 2);
    }
}

int frmMain::ImprimeHojas()
{
    Imprimir &dlg = ImprimirForm();
    platform::Printer &printer = app_.printer();
    numeracion::Tirada job;
    job.participaciones = tirada_.participaciones;
    job.base = tirada_.base;
    job.tipo = Tipo;
    const numeracion::Rango rango = numeracion::compruebaRango(Imprimir::Val(dlg.Desde->text()),
                                                               Imprimir::Val(dlg.Hasta->text()), job.hojas());
    if (rango.error != numeracion::ErrorRango::Ninguno)
        return -1; // a test sheet outside the job: nothing to draw
    const numeracion::PlanApilado plan(job, rango.desde, rango.hasta);
    if (plan.cuenta() == 0)
        return -1;
    for (std::int64_t h = plan.desde(); h <= plan.hasta(); ++h) {
        const numeracion::HojaPlan hp = plan.hoja(h);
        if (hp.posiciones > 0) {
            HojaEntregada e;
            e.hoja = hp.hoja;
            e.posiciones = hp.posiciones;
            e.numeros = hp.numeros;
            e.pruebaDesborde = hp.etapa == numeracion::Etapa::PrimeraHoja;
            e.pagina = printer.page();
            const int caja = ImprimeHoja(e);
            if (caja >= 0)
                return caja;
        }
        if (hp.tras == numeracion::Tras::NuevaPagina)
            printer.newPage();
        else if (hp.tras == numeracion::Tras::FinDocumento)
            printer.endDoc();
    }
    return -1;
}

void frmMain::ImprimeParticipacion()
{
    Imprimir &dlg = ImprimirForm();
    platform::Printer &printer = app_.printer();
    numeracion::Tirada job;
    job.participaciones = tirada_.participaciones;
    job.base = tirada_.base;
    job.tipo = 4;
    job.correlativa = true;
    const auto entero = [](const QString &t) {
        return std::int64_t(std::nearbyint(std::clamp(Imprimir::Val(t), -9e15, 9e15)));
    };
    const numeracion::TramoCorrelativo tramo =
        dlg.selnumpart->isChecked()
            ? numeracion::tramoPorParticipaciones(entero(dlg.pi->text()), entero(dlg.pf->text()),
                                                  job.participaciones)
            : numeracion::tramoPorHojas(entero(dlg.Desde->text()), entero(dlg.Hasta->text()),
                                        job.participaciones);
    const numeracion::PlanCorrelativo plan(job, tramo);
    for (std::int64_t k = 1; k <= plan.cuenta(); ++k) {
        const numeracion::HojaPlan hp = plan.hoja(k);
        HojaEntregada e;
        e.hoja = hp.hoja;
        e.posiciones = hp.posiciones;
        e.numeros = hp.numeros;
        e.pagina = printer.page();
        ImprimeHoja(e);
        if (hp.tras == numeracion::Tras::NuevaPagina)
            printer.newPage();
        else if (hp.tras == numeracion::Tras::FinDocumento)
            printer.endDoc();
    }
}

void frmMain::AbortaDesborde(int caja)
{
    platform::Printer &printer = app_.printer();
    QString texto = caja >= 0 && caja < int(RichTextBox2.size()) ? RichTextBox2[caja]->Text() : QString();
    if (texto.size() > 50)
        texto = texto.left(50) + QStringLiteral("...");
    // Nothing of the run comes out; its record stays not completed.
    printer.killDoc();
    IMPRIMIENDO = false;
    ScaleMode = 7;
    app_.dialogs().msgBox(
        QStringLiteral("Se ha producido un error inesperado en el transcurso de la impresión.") +
            QStringLiteral("\r\rATENCIÓN: Suba la caja que contiene el texto:\r< ") + texto +
            QStringLiteral(" >"),
        platform::vb::vbExclamation, QStringLiteral("Agente de errores"));
}

// The hand-overs to the slip drawing are in frmMain_sheets.cpp.

} // namespace dalvora
