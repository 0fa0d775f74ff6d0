#pragma once
// The pool wizard's "Aceptar": the bet boxes become the applied bet (the forecast,
// the conditions, the matches in the system, the teams option and TablaDeCond), the
// bet is checked against the wizard's rules (warnings only), and the main window takes
// the donation, the logo, the grid drawing, the amounts, the matchday, the numbering
// placeholder, the free-choice and depositary lines, the advertiser and the system's
// picture. The old prices are replaced where they stand in the slip's boxes, which
// does not count as a change; the composition ends modified as the wizard was.
//
// Each operation is trapped on its own: one that fails writes its line in the run log
// ("..¿Cuando? Al cargar un archivo o modelo para quinielas.", or "loterías." in a
// lottery composition), opens the error agent, and the next operation runs.

#include "korvad/pool_wizard/confec_jornada.h"
#include "korvad/pool_wizard/reglas.h"
#include "participation/wizard/anunciante.h"

#include <QString>
#include <functional>

namespace korvad {

class KorvadServices;

// What the step reads of the wizard besides its bet boxes.
struct PanelQuiniela {
    bool TablaCond = false;
    bool Option1NO = false; // the donation pair's "NO" is selected
    QString logo = QStringLiteral("Ninguno");
    bool LogoCambiado = false;
    QString Total, Coste, Donativo; // the boxes as typed
    QString CosteTotal;             // the caption of the price with donation
    QString Autorizacion, depositario;
    participation::Anunciante anunciante; // Razon, direccion, telefono, fax, cp, localidad, provincia
    bool Check1 = true;                   // NOP: the advertiser box is left as it is
    bool amodifica = false;
};

// The open dialog on "\archivos\" with the pools filter, whatever the composition's
// kind, then the reading of the chosen file. Returns whether a file was chosen; then
// the main window's file caption names it.
bool abreArchivoQuiniela(KorvadServices &app);

// The open dialog on "\modelos\" with the models' filter of the composition's kind,
// then the reading of the chosen model; the main window's dialog, filter and reading
// mode are put back for compositions whether or not a model was opened.
void abreModeloQuiniela(KorvadServices &app);

// Runs the step on the program's main window and shared module. `casillas` are the
// wizard's bet boxes; `Verify_DbTr` gives the doubles and triples warnings. `panel`
// ends with Check1 ticked. The caller hides the wizard.
void AceptarQuiniela(KorvadServices &app, const CasillasJornada &casillas, PanelQuiniela &panel,
                     const ReglasAsistente &reglas, const std::function<void()> &Verify_DbTr);

// The rule check alone (the warnings under "ATENCION"), on the boxes as they stand.
void compruebaReglas(platform::Dialogs &dialogs, const CasillasJornada &casillas, bool TablaCond,
                     const ReglasAsistente &reglas, const std::function<void()> &Verify_DbTr);

} // namespace korvad
