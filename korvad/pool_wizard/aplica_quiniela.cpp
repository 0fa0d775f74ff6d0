/*
 * Carries the pool wizard's choices to the run's bet, the record and the slip, and opens pools
 * files and basic models through the main window's open command. Accepting first copies the bet,
 * then gives warnings that do not stop it, and then updates the slip part by part. Those parts run
 * in separate error traps, so one failure does not hold up the rest. The record and Module1 are
 * shared with the main window, so the order in which old values are read and new ones stored
 * matters.
 */
#include "korvad/pool_wizard/aplica_quiniela.h"

#include "korvad/datos_participacion.h"
#include "korvad/files/imagenes_sistema.h"
#include "korvad/korvad_services.h"
#include "korvad/main_window_access.h"
#include "korvad/pool_wizard/barra_quiniela.h"
#include "korvad/pool_wizard/importes_asistente.h"
#include "participation/window/PONTEXTO.h"
#include "participation/window/error_trap.h"
#include "participation/window/slip_objects.h"
#include "participation/wizard/bloque_anunciante.h"
#include "participation/wizard/edicion_boleto.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/pictures.h"
#include "platform/units.h"
#include "platform/workstation.h"

namespace korvad {

namespace {

// Stands for "no logo" both in the wizard's choice and in the record's ficheroIMG.
const QString kNinguno = QStringLiteral("Ninguno");

void atencion(platform::Dialogs &dialogs, const QString &texto)
{
    dialogs.msgBox(texto, platform::vb::vbOKOnly | platform::vb::vbExclamation, QStringLiteral("ATENCION"));
}

// The logo chosen in the wizard on the slip, fitted into its frame. The picture is
// loaded before anything changes: a file that does not load leaves the slip's logo
// and its path as they were, and the error is reported.
void ponLogo(KorvadServices &app, MainWindowAccess &main, const QString &logo)
{
    DatosParticipacion &d = main.datosParticipacion();
    if (logo == kNinguno) {
        d.ficheroIMG = kNinguno;
        main.quitaLogoDelSlip();
        return;
    }
    const platform::Picture picture = platform::loadPicture(app.workstation().nativePath(logo));
    const QSizeF twips = picture.naturalSizeTwips();
    // Brings the picture's natural size from twips to centimetres before it is fitted to the
    // frame.
    const double w = twips.width() / TwipsPorCmRaton;
    const double h = twips.height() / TwipsPorCmRaton;
    // A frame without width or height has no ratio: reported, and the logo stays.
    const auto g = participation::asistente::escalaLogo(w, h, d.ancho, d.alto, d.LEF);
    // Raised before the record or the slip is touched; the trap around this call in
    // AceptarQuiniela receives it.
    if (!g)
        platform::raise(platform::err::DivisionByZero);
    d.ficheroIMG = logo;
    participation::ImageBox &img = main.imagenBoleto(1);
    // The box is hidden while picture and measures change. Stretching comes back on last, so the
    // picture fills the size just computed.
    img.hide();
    img.setStretch(false);
    img.setPicture(picture);
    img.setWidth(float(g->Width));
    img.setHeight(float(g->Height));
    img.setLeft(float(g->Left));
    img.show();
    img.setStretch(true);
}

} // namespace

bool abreArchivoQuiniela(KorvadServices &app)
{
    MainWindowAccess &main = app.mainWindow();
    DatosParticipacion &d = main.datosParticipacion();
    // The dialog starts with an empty file name, so a name still empty after the command means
    // that nothing was chosen.
    main.preparaDialogo(QString(), app.programFolder() + QStringLiteral("\\archivos\\"));
    d.filtro = FiltroQuinielas;
    d.modo = true;
    main.mnuFileOpen_Click();
    if (main.dialogoFileName().isEmpty())
        return false;
    main.setLabel2Caption(participation::asistente::rotuloArchivo(d.ficheroLOT));
    // True says that a file was named, not that its reading succeeded.
    return true;
}

void abreModeloQuiniela(KorvadServices &app)
{
    MainWindowAccess &main = app.mainWindow();
    DatosParticipacion &d = main.datosParticipacion();
    // False asks for a basic model instead of a composition; it has to be set before the open
    // command runs.
    d.modo = false;
    main.preparaDialogo(QString(), app.programFolder() + QStringLiteral("\\modelos\\"));
    d.filtro = d.TIPOAS ? QStringLiteral("Modelo básico para quinielas |*.QBS")
                        : QStringLiteral("Modelo básico para loterías |*.LBS");
    // Whatever the reading does, the next dialog is again for compositions.
    const auto restaura = [&] {
        // TIPOAS is looked at when this runs, after the reading, so the filter follows the kind of
        // slip then in the window.
        d.modo = true;
        main.preparaDialogo(QString(), app.programFolder() + QStringLiteral("\\archivos\\"));
        d.filtro = d.TIPOAS ? FiltroQuinielas : FiltroLoteria;
    };
    try {
        main.mnuFileOpen_Click();
    } catch (...) {
        // An error also passes through the restoring step, and is then thrown on to the caller.
        restaura();
        throw;
    }
    restaura();
}

void compruebaReglas(platform::Dialogs &dialogs, const CasillasJornada &c, bool TablaCond,
                     const ReglasAsistente &r, const std::function<void()> &Verify_DbTr)
{
    // This one rule turns off every check below, including the Verify_DbTr call.
    if (!r.ReglaCCR)
        return;
    // Calling an empty std::function would throw, so the callback is optional.
    if (Verify_DbTr)
        Verify_DbTr();
    if (c.sistema != 0) {
        int partidos = 0;
        for (int m = 1; m <= kPoolMatches; ++m)
            partidos += c.C_PC[std::size_t(m)] ? 1 : 0;
        // Both limits are themselves allowed. With a minimum of 4, choosing 3 matches gives the
        // second message, 4 gives none, and 0 gives only the first.
        if (partidos == 0)
            atencion(dialogs, QStringLiteral("No ha elegido ningún partido para el sistema."));
        else if (r.ReglaMINUSXPS && partidos < r.ReglaMXPS)
            atencion(
                dialogs,
                QStringLiteral("Ha elegido un número de partidos para el sistema inferior al establecido."));
        if (r.ReglaPLUSXPS && partidos > r.ReglaPXPS)
            atencion(dialogs, QStringLiteral("Ha elegido demasiados partidos para el sistema."));
    }
    if (TablaCond) {
        int condiciones = 0;
        // n starts at 0, so each of the three groups has kPoolMatches + 1 marks.
        for (int g = 1; g <= 3; ++g)
            for (int n = 0; n <= kPoolMatches; ++n)
                condiciones += c.cond[std::size_t(indiceUnido(n, g))] ? 1 : 0;
        if (r.ReglaMUC && condiciones == 0)
            atencion(dialogs, QStringLiteral("Debería seleccionar al menos una condición."));
    }
}

void AceptarQuiniela(KorvadServices &app, const CasillasJornada &c, PanelQuiniela &panel,
                     const ReglasAsistente &reglas, const std::function<void()> &Verify_DbTr)
{
    Module1 &m = app.module1();
    MainWindowAccess &main = app.mainWindow();
    DatosParticipacion &d = main.datosParticipacion();
    const QString cuando = situacionBarra(d.TIPOAS);
    // The trap's result is dropped on purpose of going on: a failed step is followed by the next
    // one.
    const auto paso = [&](auto &&hacer) { participation::trapError(app.helpers(), cuando, hacer); };
    using importes::numeroInicial;
    using importes::reemplazaImporte;

    // The applied bet.
    m.TablaDeCond = panel.TablaCond;
    d.modo = true;
    m.MostrarEquipos = c.meq ? 1 : 0;
    // Forecasts cover 15 matches, while the conditions and system matches below run up to
    // kPoolMatches.
    for (int p = 1; p <= 15; ++p)
        for (int s = 1; s <= 3; ++s)
            m.TablaPronosticos[std::size_t(indiceUnido(p, s))] = c.C_pronos[std::size_t(indiceUnido(p, s))];
    for (int g = 1; g <= 3; ++g)
        for (int n = 0; n <= kPoolMatches; ++n)
            m.TablaCondiciones[std::size_t(indiceUnido(n, g))] = c.cond[std::size_t(indiceUnido(n, g))];
    for (int p = 1; p <= kPoolMatches; ++p)
        m.PartidosSistema[std::size_t(p)] = c.C_PC[std::size_t(p)];

    // The bet is already copied here; the checks return nothing and can only warn.
    paso([&] { compruebaReglas(app.dialogs(), c, panel.TablaCond, reglas, Verify_DbTr); });

    // The donation, and the line above the price with donation.
    if (panel.Option1NO) {
        paso([&] { main.cajaBoleto(2).setVisible(false); });
        d.DONATIVOS = false;
        paso([&] {
            // Bringing both ends together makes the line invisible, and is also the mark by which
            // the other branch knows that it must be drawn again.
            LineaCm l = main.Line1Cm();
            l.X2 = l.X1;
            l.Y2 = l.Y1;
            main.setLine1Cm(l);
        });
    } else {
        paso([&] { main.cajaBoleto(2).setVisible(true); });
        d.DONATIVOS = true;
        paso([&] {
            LineaCm l = main.Line1Cm();
            // Only a collapsed line is rebuilt; one already visible keeps its place. For box 3 at
            // left 5, top 10 and width 3, it runs from 4.8 to 8.2 at height 9.7.
            if (l.X1 == l.X2 && l.Y1 == l.Y2) {
                const MarcoCm caja3 = main.marcoCaja(3);
                // Single precision, as the window keeps its measures.
                l.X1 = double(float(caja3.Left) - 0.2f);
                l.X2 = double(float(caja3.Left) + float(caja3.Width) + 0.2f);
                l.Y1 = l.Y2 = double(float(caja3.Top) - 0.3f);
                main.setLine1Cm(l);
            }
        });
    }

    if (panel.LogoCambiado)
        paso([&] { ponLogo(app, main, panel.logo); });

    d.NumeJor = c.Text1;
    // Module1 is passed with the new bet in it, so this has to come after the copying above.
    paso([&] { ConfecJornada(c, m, main.pizarrasJornada()); });

    d.Total = numeroInicial(panel.Total);
    // Kept aside so that changing the prices in the boxes does not alter the flag; it is put back
    // after the last replacement.
    const bool modificaguardado = d.modifica;
    // The prices the boxes still show, as this program or the Windows one wrote them.
    const double costeViejo = d.Coste, donativoViejo = d.Donativo;
    const double conDonativo = numeroInicial(panel.CosteTotal);
    // Each box has its old amount exchanged for the new one. If cost 2 and donation 0.5 become 4
    // and 1, box 1 goes from 2 to 4, box 2 from 0.5 to 1, and boxes 3 and 7 from 2.5 to the
    // wizard's own total.
    paso([&] { reemplazaImporte(main.cajaBoleto(1), costeViejo, numeroInicial(panel.Coste)); });
    paso([&] { reemplazaImporte(main.cajaBoleto(2), donativoViejo, numeroInicial(panel.Donativo)); });
    for (int caja : {3, 7})
        paso([&] { reemplazaImporte(main.cajaBoleto(caja), costeViejo + donativoViejo, conDonativo); });
    d.modifica = modificaguardado;

    paso([&] { main.setLabel2Caption(participation::asistente::rotuloArchivo(d.ficheroLOT)); });
    // Stored only now, after the old prices were read from these fields, yet before the number
    // marker, which is worked out from d.Coste.
    d.Donativo = numeroInicial(panel.Donativo);
    d.Coste = numeroInicial(panel.Coste);

    // The outer trap covers working out the marker; the inner ones let box 9 be written even if
    // box 8 fails.
    paso([&] {
        const QString marcador = participation::asistente::marcadorNumero(d.Total, d.Coste);
        paso([&] { participation::PONTEXTO(marcador, main.cajaBoleto(8)); });
        paso([&] { participation::PONTEXTO(marcador, main.cajaBoleto(9)); });
    });
    paso([&] { participation::PONTEXTO(panel.Autorizacion, main.cajaBoleto(13)); });
    paso([&] { participation::PONTEXTO(panel.depositario, main.cajaBoleto(12)); });

    // The record takes the advertiser whether or not box 6 is rebuilt.
    const participation::Anunciante &a = panel.anunciante;
    d.anunciante = a;
    if (!panel.Check1)
        paso([&] { participation::asistente::ConstruyeBloqueAnunciante(a, main.cajaBoleto(6)); });

    // The system's picture; the custom system (and none) keeps the slip's.
    const QString nombre = nombreImagenSistema(c.sistema);
    if (!nombre.isEmpty())
        paso([&] { main.ponImagenesJuego(nombre); });

    // Once set, a further acceptance with the same panel leaves box 6 alone unless the flag is
    // cleared in between.
    panel.Check1 = true;
    // The wizard's own flag has the last word over the value restored above.
    d.modifica = panel.amodifica;
}

} // namespace korvad
