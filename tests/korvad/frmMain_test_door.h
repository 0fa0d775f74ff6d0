#pragma once
// The tests' one way into Korvad's main window: the controls a test clicks and types
// into as the user would, and the state it checks, as the window keeps them; the
// slip's shared part through SlipWindowTestDoor. What the window shows to the rest
// of the program the tests use on the window itself.

#include "korvad/window/frmMain.h"
#include "support/slip_window_test_door.h"

namespace korvad {

class frmMainTestDoor : public participation::SlipWindowTestDoor {
public:
    explicit frmMainTestDoor(frmMain &w)
        : SlipWindowTestDoor(w), window(w), Image1(w.Image1), Image2(w.Image2), Image3(w.Image3),
          Image4(w.Image4), Image5(w.Image5), MATRIZ_AP(w.MATRIZ_AP), MATRIZ_RES(w.MATRIZ_RES),
          BOLETO_AP(w.BOLETO_AP), BOLETO_RES(w.BOLETO_RES), Matriz_Plq(w.Matriz_Plq),
          Boleto_Plq(w.Boleto_Plq), Boleto_eq(w.Boleto_eq), shapes(w.shapes), lines(w.lines),
          Label1(w.Label1), Label5(w.Label5), Label2(w.Label2), Frame1(w.Frame1), Label7(w.Label7),
          Toolbar1(w.Toolbar1), mnuacce(w.mnuacce), mnuHelp(w.mnuHelp), RS(w.RS), mnucalc(w.mnucalc),
          mnutabla(w.mnutabla), mnuHelpContents(w.mnuHelpContents), mnuHelpAbout(w.mnuHelpAbout),
          ConfecBol(w.ConfecBol), ImpresionEnCurso(w.ImpresionEnCurso), dlgCommonDialog(w.dlgCommonDialog),
          CajaArrastrada(w.CajaArrastrada), LimiteIzquierdo(w.LimiteIzquierdo),
          LimiteDerecho(w.LimiteDerecho), LimiteSuperior(w.LimiteSuperior), LimiteInferior(w.LimiteInferior),
          RegistroHistorial(w.RegistroHistorial)
    {
    }

    frmMain &window;

    // ---- The slip.
    decltype(frmMain::Image1) &Image1;
    decltype(frmMain::Image2) &Image2;
    decltype(frmMain::Image3) &Image3;
    decltype(frmMain::Image4) &Image4;
    decltype(frmMain::Image5) &Image5;
    decltype(frmMain::MATRIZ_AP) &MATRIZ_AP;
    decltype(frmMain::MATRIZ_RES) &MATRIZ_RES;
    decltype(frmMain::BOLETO_AP) &BOLETO_AP;
    decltype(frmMain::BOLETO_RES) &BOLETO_RES;
    decltype(frmMain::Matriz_Plq) &Matriz_Plq;
    decltype(frmMain::Boleto_Plq) &Boleto_Plq;
    decltype(frmMain::Boleto_eq) &Boleto_eq;
    decltype(frmMain::shapes) &shapes;
    decltype(frmMain::lines) &lines;

    // ---- Other controls.
    decltype(frmMain::Label1) &Label1;
    decltype(frmMain::Label5) &Label5;
    decltype(frmMain::Label2) &Label2;
    decltype(frmMain::Frame1) &Frame1;
    decltype(frmMain::Label7) &Label7;
    decltype(frmMain::Toolbar1) &Toolbar1;

    // ---- The menus of the window's own.
    decltype(frmMain::mnuacce) &mnuacce;
    decltype(frmMain::mnuHelp) &mnuHelp;
    decltype(frmMain::RS) &RS;
    decltype(frmMain::mnucalc) &mnucalc;
    decltype(frmMain::mnutabla) &mnutabla;
    decltype(frmMain::mnuHelpContents) &mnuHelpContents;
    decltype(frmMain::mnuHelpAbout) &mnuHelpAbout;

    // ---- What a print run is handed.
    decltype(frmMain::ConfecBol) &ConfecBol;

    // ---- The window's state, read as it stands.
    decltype(frmMain::ImpresionEnCurso) &ImpresionEnCurso;
    decltype(frmMain::dlgCommonDialog) &dlgCommonDialog;
    decltype(frmMain::CajaArrastrada) &CajaArrastrada;
    decltype(frmMain::LimiteIzquierdo) &LimiteIzquierdo;
    decltype(frmMain::LimiteDerecho) &LimiteDerecho;
    decltype(frmMain::LimiteSuperior) &LimiteSuperior;
    decltype(frmMain::LimiteInferior) &LimiteInferior;
    decltype(frmMain::RegistroHistorial) &RegistroHistorial;

    // ---- Procedures the tests call where no control leads to them alone.
    void Form_Load() { window.Form_Load(); }
    void mnuArchivo_Click() { window.mnuArchivo_Click(); }
    ComposicionArchivo composicionActual() const { return window.composicionActual(); }
    static QRect pixelsOf(double left, double top, double width, double height)
    {
        return frmMain::pixelsOf(left, top, width, height);
    }
    bool DialogoGuardar() { return window.DialogoGuardar(); }
    void mnuPlantilla_Click() { window.mnuPlantilla_Click(); }
    bool PreguntaGuardar() { return window.PreguntaGuardar(); }
    QString COGENOMBRE(const QString &path) const { return window.COGENOMBRE(path); }
    QString COGEruta(const QString &path) const { return window.COGEruta(path); }
    void aplicaComposicion(const ComposicionArchivo &c, bool modo) { window.aplicaComposicion(c, modo); }
    void Image1_DblClick(std::int16_t Index = 0) { window.Image1_DblClick(Index); }
    void Image2_DblClick() { window.Image2_DblClick(); }
    void insertLogo() { window.insertLogo(); }
    void representaLogo(bool proporcion) { window.representaLogo(proporcion); }
    void RS_Click() { window.RS_Click(); }
    participation::Imprimir &ImprimirForm() { return window.ImprimirForm(); }
    void representacion(QString &path) { window.representacion(path); }
    QWidget *clientArea() const { return window.clientArea(); }
    participation::ShapeObject &Shape3() { return window.Shape3(); }
    participation::ShapeObject &Shape5() { return window.Shape5(); }
    participation::LineObject &Line1() { return window.Line1(); }
};

// A door on `w`, for a test that reaches in once.
inline frmMainTestDoor door(frmMain &w)
{
    return frmMainTestDoor(w);
}

} // namespace korvad
