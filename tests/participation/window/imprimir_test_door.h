/*
 * Binds references to the members of an `Imprimir` and forwards calls to its handlers, so a door
 * holds no state of its own beyond the window it stands on. A test gets one from `door()`, works
 * the controls or calls a handler, then reads the outcome through the same references or
 * `printBoxes()`. What a handler changes in the dialog therefore shows at once, with no refresh.
 * The dialog must outlive its door.
 */
#pragma once
// The tests' one way into the print dialog: its controls by the names its design gives
// them (null: the program's dialog has no such control), what it keeps of the run, and
// the handlers a test runs where a user's road would need a focus change or a double
// click the offscreen platform does not give.

#include "participation/window/Imprimir.h"
#include "participation/window/localizar.h"

namespace participation {

// Holding references, a door can be copied but not assigned; a copy is bound to the same dialog
// members as the door it came from.
class ImprimirTestDoor {
public:
    explicit ImprimirTestDoor(Imprimir &w) : window(w) {}

    // Must stay the first data member: the initialisers below read `window`, and members are
    // initialised in declaration order, so a reference placed above it would be bound through an
    // unset one.
    Imprimir &window;

    // The dialog was accepted (the old dialog's Aok), as its answer keeps it.
    const bool &Aok = window.respuesta_.aceptada;
    // `decltype` takes each member's type from the dialog, so pointer, array or plain value, the
    // line stays right if the type changes there. The reference is to the member itself, so a
    // pointer the dialog sets again later is seen here too.
    decltype(Imprimir::AuxDesde) &AuxDesde = window.AuxDesde;
    decltype(Imprimir::Frame3) &Frame3 = window.Frame3;
    decltype(Imprimir::Option2) &Option2 = window.Option2;
    decltype(Imprimir::Label4) &Label4 = window.Label4;
    decltype(Imprimir::Label12) &Label12 = window.Label12;
    decltype(Imprimir::selnumpart) &selnumpart = window.selnumpart;
    decltype(Imprimir::Label2) &Label2 = window.Label2;
    decltype(Imprimir::Desde) &Desde = window.Desde;
    decltype(Imprimir::Label3) &Label3 = window.Label3;
    decltype(Imprimir::Hasta) &Hasta = window.Hasta;
    decltype(Imprimir::lpi) &lpi = window.lpi;
    decltype(Imprimir::pi) &pi = window.pi;
    decltype(Imprimir::lfi) &lfi = window.lfi;
    decltype(Imprimir::pf) &pf = window.pf;
    decltype(Imprimir::Command5) &Command5 = window.Command5;
    decltype(Imprimir::label13) &label13 = window.label13;
    decltype(Imprimir::BASE) &BASE = window.BASE;
    decltype(Imprimir::conceros) &conceros = window.conceros;
    decltype(Imprimir::corre) &corre = window.corre;
    decltype(Imprimir::fondo) &fondo = window.fondo;
    decltype(Imprimir::Command4) &Command4 = window.Command4;
    decltype(Imprimir::Frame10) &Frame10 = window.Frame10;
    decltype(Imprimir::Label14) &Label14 = window.Label14;
    decltype(Imprimir::prueba) &prueba = window.prueba;
    decltype(Imprimir::Command2) &Command2 = window.Command2;
    decltype(Imprimir::Command3) &Command3 = window.Command3;
    decltype(Imprimir::Frame4) &Frame4 = window.Frame4;
    decltype(Imprimir::Frame5) &Frame5 = window.Frame5;
    decltype(Imprimir::Frame6) &Frame6 = window.Frame6;
    decltype(Imprimir::Frame8) &Frame8 = window.Frame8;
    decltype(Imprimir::Frame9) &Frame9 = window.Frame9;
    decltype(Imprimir::Frame7) &Frame7 = window.Frame7;
    decltype(Imprimir::Label10) &Label10 = window.Label10;
    decltype(Imprimir::Command1) &Command1 = window.Command1;
    decltype(Imprimir::Frame2) &Frame2 = window.Frame2;
    decltype(Imprimir::Label9) &Label9 = window.Label9;
    decltype(Imprimir::offset) &offset = window.offset;
    decltype(Imprimir::OFFSETY) &OFFSETY = window.OFFSETY;
    decltype(Imprimir::UpDown1) &UpDown1 = window.UpDown1;
    decltype(Imprimir::UpDown2) &UpDown2 = window.UpDown2;
    decltype(Imprimir::Frame1) &Frame1 = window.Frame1;
    decltype(Imprimir::Label8) &Label8 = window.Label8;
    decltype(Imprimir::Label7) &Label7 = window.Label7;
    decltype(Imprimir::Label1) &Label1 = window.Label1;
    decltype(Imprimir::Label6) &Label6 = window.Label6;
    decltype(Imprimir::Aceptar) &Aceptar = window.Aceptar;
    decltype(Imprimir::Cancelar) &Cancelar = window.Cancelar;

    // Asks the dialog anew on each call, unlike the references above; call it again after a change
    // to get the current answer.
    PrintBoxes printBoxes() const { return window.printBoxes(); }
    // Gives the locator itself, not a door onto it; its controls are reached with `door()` from
    // localizar_test_door.h.
    localizar *localizadorAbierto() const { return window.localizadorAbierto(); }

    // These run the handler directly, in the caller's turn and without the control's signal. The
    // call does not itself toggle or press the control, so a test sets the state the handler reads
    // beforehand.
    void Form_Load() { window.Form_Load(); }
    void Aceptar_Click() { window.Aceptar_Click(); }
    void Cancelar_Click() { window.Cancelar_Click(); }
    void Command1_Click() { window.Command1_Click(); }
    void Command2_Click() { window.Command2_Click(); }
    void Command3_Click() { window.Command3_Click(); }
    void Command4_Click() { window.Command4_Click(); }
    void Command5_Click() { window.Command5_Click(); }
    void Frame4_DblClick() { window.Frame4_DblClick(); }
    void BASE_Change() { window.BASE_Change(); }
    void prueba_Change() { window.prueba_Change(); }
    void selnumpart_Click() { window.selnumpart_Click(); }
    void corre_Click() { window.corre_Click(); }
    // The box's text has to be in place before this call, since no focus moves and nothing is
    // typed by it.
    void pi_LostFocus() { window.pi_LostFocus(); }
    void pf_LostFocus() { window.pf_LostFocus(); }
    void UpDown1_Change() { window.UpDown1_Change(); }
    void UpDown2_Change() { window.UpDown2_Change(); }
    // The index goes on unchecked, so it must be one that the dialog's own handler accepts.
    void Option2_Click(int index) { window.Option2_Click(index); }
};

// The parameter's type picks the overload, so `door(w)` gives the door that fits whichever window
// a test holds. A non-const reference also keeps a temporary dialog from being passed.
inline ImprimirTestDoor door(Imprimir &w)
{
    return ImprimirTestDoor(w);
}

} // namespace participation
