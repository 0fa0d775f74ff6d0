#include "dalvora/startup.h"

#include "dalvora/dalvora_app.h"
#include "dalvora/window/frmMain.h"
#include "dalvora/wizard/Asistente.h"
#include "participation/window/frmSplash.h"
#include "participation/window/paso_de_carga.h"
#include "participation/window/startup_windows.h"
#include "participation/window/window_place.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/printer_choice.h"
#include "platform/processes.h"
#include "platform/regional.h"
#include "platform/text_file.h"
#include "platform/workstation.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QLineEdit>
#include <QLocale>

namespace dalvora {

using namespace participation; // the core DalvoraV4 is written over

namespace {

struct StartOptions {
    bool calculator = false;
};

// Reads "InicioDLV3.txt" value by value; sections in any case, "1" and "-->" exact.
StartOptions readStartOptions(DalvoraApp &app, Module1 &m)
{
    StartOptions options;
    platform::TextFileReader file(
        app.workstation().nativePath(app.programFolder() + QStringLiteral("\\InicioDLV3.txt")));
    while (!file.atEnd()) {
        const QString section = file.input().toUpper();
        if (section == QStringLiteral("[CONFIGURACIÓN REGIONAL]")) {
            file.input();
        } else if (section == QStringLiteral("[CALCULADORA]")) {
            options.calculator = file.input() == QStringLiteral("1");
        } else if (section == QStringLiteral("[INICIO]")) {
            const QString marker = file.input();
            m.InicioDefinido = true;
            if (marker == QStringLiteral("-->"))
                m.ModeloInicio = file.input();
        }
    }
    return options;
}

void processEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

} // namespace

void fillMesesLetras(Module1 &m)
{
    static const char *const names[12] = {"Enero",      "Febrero", "Marzo",     "Abril",
                                          "Mayo",       "Junio",   "Julio",     "Agosto",
                                          "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    for (int i = 0; i < 12; ++i)
        m.MesesLetras[i + 1] = QString::fromLatin1(names[i]);
}

QString currentYearText()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat).right(4).trimmed();
}

bool Main(DalvoraApp &app, const QStringList &arguments)
{
    Module1 &m = app.module1();
    platform::Dialogs &dialogs = app.dialogs();
    platform::Workstation &ws = app.workstation();
    StartupWindows &windows = app.startupWindows();
    // From the regional switch on, a failing step is passed over and the start-up goes on.
    const PasoDeCarga paso;
    StartOptions options;
    QString programFolder;

    // Up to the start options, any failure ends the program.
    try {
        programFolder = app.programFolder();
        // The program folder is a real one: the folders under it are written the same way,
        // as the file dialogs hand them back.
        m.CarpetaArchivos = ws.nativePath(programFolder + QStringLiteral("\\Archivos\\"));
        m.CarpetaModelos = ws.nativePath(programFolder + QStringLiteral("\\Modelos\\"));
        m.CarpetaImagenes = ws.nativePath(programFolder + QStringLiteral("\\Imágenes\\"));

        const QString decimal = app.regional().decimalSeparator();
        m.SeparadorDecimal =
            platform::numfmt::format(0.0, u"#.#", decimal.isEmpty() ? QChar(u'.') : decimal.at(0));
        m.CambioRegional = m.SeparadorDecimal == QStringLiteral(",");

        m.InicioDefinido = false;
        options = readStartOptions(app, m);
    } catch (const platform::RuntimeError &e) {
        dialogs.msgBox(QStringLiteral("Error grave. Identificador: ") + QString::number(e.number()) +
                           QStringLiteral(" Descripción: ") + e.description(),
                       platform::vb::vbCritical, QStringLiteral("Seguridad"));
        return false;
    }

    // Spanish separators: switch them to "." and "," and start afresh. A run that was
    // itself started by this switch and still finds "," goes on instead of restarting
    // without end; so does a run whose switch could not be stored.
    if (m.SeparadorDecimal == QStringLiteral(",") && !arguments.contains(QLatin1String(RestartMarker))) {
        bool switched = false;
        paso([&] { switched = switchSeparators(app.workstation(), app.regional(), programFolder); });
        if (switched) {
            paso([&] {
                m.RutaPrograma = programFolder + QStringLiteral("\\DALVORAV4.EXE");
                m.IdPrograma =
                    std::int32_t(app.processes().start(m.RutaPrograma, {QString::fromLatin1(RestartMarker)},
                                                       platform::WindowStyle::NormalFocus));
            });
            if (m.IdPrograma == 0)
                paso([&] {
                    dialogs.msgBox(QStringLiteral("No se ha podido lanzar Dalvora."),
                                   platform::vb::vbExclamation, QStringLiteral("Agente de configuración"));
                });
            return false;
        }
    }

    m.SeparadorDecimal = QStringLiteral(".");
    m.NumeroError = -1;
    m.ErrorRegistrado = false;
    m.ComprobacionFallida = false;
    m.CerrandoPrograma = false;

    paso([&] {
        m.CarpetaSistema = ws.systemFolder();
        m.FicheroHistorial = ws.nativePath(m.CarpetaSistema + QStringLiteral("\\OIEMRUT3.INF"));
    });

    paso([&] {
        app.frmSplashForm().show();
        processEvents();
    });
    paso([&] { windows.loadRunLog(); });
    paso([&] { windows.showChecksModal(); });
    if (m.SalidaSolicitada) {
        paso([&] { windows.unloadRunLog(); });
        paso([&] { windows.unloadChecks(); });
        paso([&] { app.unloadFrmSplash(); });
        return false;
    }
    paso([&] {
        windows.showChecks();
        if (app.isFrmSplashLoaded())
            app.frmSplashForm().repaint();
    });

    if (!compruebaImpresora(paso, 0, windows, ws, dialogs, QStringLiteral("Dalvora"), 350,
                            [&] { app.unloadFrmSplash(); }))
        return false;
    // The queue chosen in the program's own print set-up, when one was; one that is no
    // longer installed is said once and the default printer is used.
    paso([&] {
        platform::PrinterChoice choice = app.printerChoice();
        const QString perdida = choice.dropMissing();
        if (!perdida.isEmpty()) {
            windows.addLog(QStringLiteral("       Impresora elegida en el programa no instalada: ") +
                           perdida);
            windows.addLog(QStringLiteral("           Se usa la impresora predeterminada del sistema."));
            windows.addLog(QString());
            dialogs.msgBox(platform::PrinterChoice::missingMessage(perdida), platform::vb::vbExclamation,
                           QStringLiteral("Agente de configuración"));
        } else if (const QString elegida = choice.queue(); !elegida.isEmpty()) {
            windows.addLog(QStringLiteral("       Impresora elegida en el programa: ") + elegida);
            windows.addLog(QString());
        }
    });

    paso([&] {
        windows.setStatus(QStringLiteral("Inicializando links"));
        windows.repaintChecks();
    });
    fillMesesLetras(m);
    paso([&] {
        windows.placeMarker(5070, 735);
        windows.setStatus(QStringLiteral("Inicializando motores"));
        windows.repaintChecks();
    });

    paso([&] { app.frmMainForm().datos.DONATIVOS = true; });

    paso([&] {
        windows.moveMarkerDown(350);
        windows.setStatus(QStringLiteral("Cargando asistente de Dalvora"));
        windows.repaintChecks();
    });
    paso([&] {
        Asistente &wizard = app.asistenteForm();
        wizard.Check1->setChecked(false);
        // Unticking the box marks the wizard as changed; the fresh wizard is not.
        wizard.amodifica = false;
    });
    paso([&] {
        windows.moveMarkerDown(350);
        windows.setStatus(QStringLiteral("Inicializando herramientas"));
        windows.repaintChecks();
    });
    paso([&] { app.unloadFrmSplash(); });

    paso([&] {
        if (!app.isFrmMainLoaded())
            return;
        frmMain &main = app.frmMainForm();
        main.show();
        main.datos.modifica = false;
    });

    if (m.ComprobacionFallida)
        paso([&] {
            dialogs.msgBox(
                QStringLiteral("Se ha producido algún error durante la carga del programa, consulte el "
                               "resumen de carga en el menú ayuda de Dalvora para obtener más "
                               "información."),
                platform::vb::vbInformation, QStringLiteral("DALVORA"));
        });
    paso([&] { windows.unloadChecks(); });
    paso([&] { m.CarpetaWindows = ws.windowsFolder(); });

    if (options.calculator) {
        paso([&] {
            m.RutaPrograma = m.CarpetaWindows + QStringLiteral("\\CALC.EXE");
            m.IdPrograma = std::int32_t(
                app.processes().start(m.RutaPrograma, {}, platform::WindowStyle::MinimizedNoFocus));
            m.ProcesoPrograma = m.IdPrograma;
            m.CalculadoraLanzada = true;
            if (m.IdPrograma == 0) {
                dialogs.msgBox(
                    QStringLiteral("Se ha intentado lanzar la carculadora del sistema como accesorio de "
                                   "DALVORA pero el Agente de inicialización no la ha encontrado. "
                                   "Asegúrese de que la tiene correctamente instalada. Consulte la "
                                   "ayuda de Windows"),
                    platform::vb::vbInformation, QStringLiteral("Agente de inicialización"));
                m.CalculadoraLanzada = false;
            }
        });
    } else {
        m.CalculadoraLanzada = false;
    }

    paso([&] {
        if (app.isAsistenteLoaded())
            app.asistenteForm().Agno->setText(currentYearText());
    });
    paso([&] {
        if (!app.isAsistenteLoaded())
            return;
        dialogs.showModal(app.asistenteForm());
        app.unloadAsistente();
    });
    return app.isFrmMainLoaded();
}

} // namespace dalvora
