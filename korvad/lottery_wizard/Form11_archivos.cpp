// The lottery wizard's file buttons, "Abrir archiv&o" and "Cargar &modelo", and the
// step of its opening that loads the basic lottery model named in "PathFiles.dat".
// The files themselves are read by the main window.

#include "korvad/datos_participacion.h"
#include "korvad/files/path_files.h"
#include "korvad/korvad_services.h"
#include "korvad/lottery_wizard/Form11.h"
#include "korvad/main_window_access.h"
#include "participation/window/error_trap.h"
#include "participation/wizard/edicion_boleto.h"
#include "platform/dialogs.h"
#include "platform/errors.h"

namespace korvad {

namespace {

using namespace platform::vb;

const QString kAtencion = QStringLiteral("ATENCION");
const QString kModeloQuinielas = QStringLiteral("Modelo básico para quinielas |*.QBS");
const QString kModeloLoteria = QStringLiteral("Modelo básico para loterías |*.LBS");

} // namespace

QString Form11::carpeta(const char *sub) const
{
    return app_.programFolder() + QLatin1Char('\\') + QLatin1String(sub) + QLatin1Char('\\');
}

void Form11::Command7_Click()
{
    DatosParticipacion &d = main_.datosParticipacion();
    main_.preparaDialogo(QString(), carpeta("archivos"));
    d.filtro = d.TIPOAS ? FiltroQuinielas : FiltroLoteria;
    d.modo = true;
    main_.mnuFileOpen_Click();
    // A file was chosen (whether or not it could be read): the wizard shows what the
    // main window now holds.
    if (!main_.dialogoFileName().isEmpty()) {
        main_.setLabel2Caption(participation::asistente::rotuloArchivo(d.ficheroLOT));
        Form_Activate();
        amodifica = false;
    }
}

void Form11::cAMBIARmODELO_Click()
{
    DatosParticipacion &d = main_.datosParticipacion();
    // Each step is trapped; the situation names the kind of composition at the time.
    auto paso = [&](auto &&step) {
        try {
            step();
        } catch (const platform::RuntimeError &e) {
            participation::reportError(app_.helpers(), e,
                                       d.TIPOAS ? QStringLiteral("..¿Cuando? Al cargar un archivo .MPQ.")
                                                : QStringLiteral("..¿Cuando? Al cargar un archivo .MPL."));
        }
    };
    d.modo = false;
    paso([&] { main_.preparaDialogo(QString(), carpeta("modelos")); });
    paso([&] {
        if (d.TIPOAS) {
            app_.dialogs().msgBox(
                QStringLiteral("¡Existe un cruce entre asistentes!.CODE: 235. Se recomienda "
                               "cerrar la aplicación."),
                vbOKOnly + vbCritical, kAtencion);
            d.filtro = kModeloQuinielas;
        } else {
            d.filtro = kModeloLoteria;
        }
    });
    paso([&] { main_.mnuFileOpen_Click(); });
    // The model chose the game: the options show it as the slip's pictures do.
    paso([&] { aplicaJuego(); });
    d.modo = true;
    paso([&] { main_.preparaDialogo(QString(), carpeta("archivos")); });
    paso([&] {
        if (d.TIPOAS) {
            app_.dialogs().msgBox(QStringLiteral("¡Existe un cruce entre asistentes!.CODE:236. Se recomienda "
                                                 "cerrar la aplicación."),
                                  vbOKOnly + vbCritical, kAtencion);
            d.filtro = FiltroQuinielas;
        } else {
            d.filtro = FiltroLoteria;
        }
    });
    amodifica = true;
}

void Form11::pasoModeloBasico()
{
    const QString cuando = QStringLiteral("..¿Cuando? Al cargar el asistente de lotería.");
    auto paso = [&](auto &&step) { participation::trapError(app_.helpers(), cuando, step); };
    DatosParticipacion &d = main_.datosParticipacion();
    platform::Dialogs &dlg = app_.dialogs();

    AbriendoPathFiles = true;
    SinPathFiles = false;
    std::optional<QString> modelo;
    try {
        modelo = modeloBasicoDe(app_.workstation(), app_.programFolder(), SeccionLoteria);
    } catch (const platform::RuntimeError &) {
        SinPathFiles = true;
    }
    // The index has been read whole and closed by now, on every path.
    AbriendoPathFiles = false;

    if (SinPathFiles) {
        dlg.msgBox(
            QStringLiteral("No se puede localizar el fichero PathFiles. Este fichero debería estar en el "
                           "directorio de la aplicación: ") +
                app_.programFolder() +
                QStringLiteral(". Si no lo encuentra puede que lo haya eliminado sin querer. Puede "
                               "copiarlo de nuevo desde el CD-ROM del sistema Korvad, en el directorio "
                               "<Config>. NO ES NECESARIO REINSTALAR TODO EL SISTEMA."),
            vbOKOnly + vbExclamation, QStringLiteral("Agente de errores"));
        dlg.msgBox(
            QStringLiteral("Se recomienda cerrar Korvad y solucionar el problema, de lo contrario podría "
                           "ocasionar graves problemas al asistente."),
            vbOKOnly + vbExclamation, QStringLiteral("Agente de errores"));
        d.ficheroLOT = QStringLiteral("Nuevo");
        paso([&] { main_.setLabel2Caption(participation::asistente::rotuloArchivo(d.ficheroLOT)); });
        SinPathFiles = false;
        d.TIPOAS = false;
        paso([&] { main_.Form_Initialize(); });
        return;
    }
    if (!modelo) {
        // Also an index whose "[LOTO]" is its last item: the opening goes on with the
        // design the main window has.
        dlg.msgBox(QStringLiteral("No se puede localizar modelo básico para <Loterías>. Póngase en contacto "
                                  "con sus distribuidor."),
                   vbOKOnly + vbExclamation, QStringLiteral("Korvad"));
        return;
    }
    // Read as the current file: the main window saves it through Save As, so that the
    // model itself is never written over.
    d.modo = true;
    paso([&] { main_.CLEAR_PICTURES(); });
    // The index names a model of the program folder, never one outside it.
    paso([&] { main_.MODELOP(rutaModeloBasico(app_.programFolder(), *modelo), app_.programFolder()); });
}

} // namespace korvad
