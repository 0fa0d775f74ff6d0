#pragma once
// The tests' one way into DalvoraV4's main window: the controls a test clicks and types
// into as the user would, and the state it checks, as the window keeps them; the
// slip's shared part through SlipWindowTestDoor. What the window shows to the rest
// of the program the tests use on the window itself.

#include "dalvora/window/frmMain.h"
#include "support/slip_window_test_door.h"

namespace dalvora {

class frmMainTestDoor : public participation::SlipWindowTestDoor {
public:
    explicit frmMainTestDoor(frmMain &w)
        : SlipWindowTestDoor(w), window(w), Image1(w.Image1), Image2(w.Image2), Image3(w.Image3),
          Image4(w.Image4), Image5(w.Image5), ImageSecur(w.ImageSecur), Papeleta(w.Papeleta),
          Shape1(w.Shape1), Shape2(w.Shape2), Shape3(w.Shape3), Shape4(w.Shape4), Shape5(w.Shape5),
          Line1(w.Line1), Line2(w.Line2), Line3(w.Line3), Line4(w.Line4), Line5(w.Line5), Line6(w.Line6),
          tapa(w.tapa), Frame2(w.Frame2), Frame3(w.Frame3), Label2(w.Label2), Picture1(w.Picture1),
          Toolbar2(w.Toolbar2), Toolbar2Buttons(w.Toolbar2Buttons), sbStatusBar(w.sbStatusBar),
          Label6(w.Label6), Label5(w.Label5), Label3(w.Label3), Label1(w.Label1), lblVersion(w.lblVersion),
          lblDerechos(w.lblDerechos), Image6(w.Image6), Image7(w.Image7), Line7(w.Line7), Line8(w.Line8),
          Line9(w.Line9), mnuView(w.mnuView), mnuacce(w.mnuacce), inst(w.inst), ncd(w.ncd),
          mnuHelp(w.mnuHelp), mnuViewToolbar(w.mnuViewToolbar), mnuViewAccesos(w.mnuViewAccesos),
          mnucalc(w.mnucalc), ListPtr(w.ListPtr), initio(w.initio), aces(w.aces), clitra(w.clitra),
          reader(w.reader), mnuBrasolin(w.mnuBrasolin), htmlar(w.htmlar),
          mnuWebFabricante(w.mnuWebFabricante), vp(w.vp), MNUERR(w.MNUERR), mnutabla(w.mnutabla),
          mnuHelpContents(w.mnuHelpContents), mnuHelpAbout(w.mnuHelpAbout), Lic(w.Lic),
          CajaAgarrada(w.CajaAgarrada), NumGrupo(w.NumGrupo), Grupo(w.Grupo), AgarreX(w.AgarreX),
          AgarreY(w.AgarreY), CursorX(w.CursorX), CursorY(w.CursorY), DesfaseNumeracion(w.DesfaseNumeracion),
          TablaAncho3(w.TablaAncho3), TablaAlto3(w.TablaAlto3), TablaLef3(w.TablaLef3),
          TablaAncho4(w.TablaAncho4), TablaAlto4(w.TablaAlto4), TablaLef4(w.TablaLef4),
          ScaleMode(w.ScaleMode), TamanoOcultar(w.TamanoOcultar), dlgCommonDialog(w.dlgCommonDialog),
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
    decltype(frmMain::ImageSecur) &ImageSecur;
    decltype(frmMain::Papeleta) &Papeleta;
    decltype(frmMain::Shape1) &Shape1;
    decltype(frmMain::Shape2) &Shape2;
    decltype(frmMain::Shape3) &Shape3;
    decltype(frmMain::Shape4) &Shape4;
    decltype(frmMain::Shape5) &Shape5;
    decltype(frmMain::Line1) &Line1;
    decltype(frmMain::Line2) &Line2;
    decltype(frmMain::Line3) &Line3;
    decltype(frmMain::Line4) &Line4;
    decltype(frmMain::Line5) &Line5;
    decltype(frmMain::Line6) &Line6;

    // ---- Other controls and the header.
    decltype(frmMain::tapa) &tapa;
    decltype(frmMain::Frame2) &Frame2;
    decltype(frmMain::Frame3) &Frame3;
    decltype(frmMain::Label2) &Label2;
    decltype(frmMain::Picture1) &Picture1;
    decltype(frmMain::Toolbar2) &Toolbar2;
    decltype(frmMain::Toolbar2Buttons) &Toolbar2Buttons;
    decltype(frmMain::sbStatusBar) &sbStatusBar;
    decltype(frmMain::Label6) &Label6;
    decltype(frmMain::Label5) &Label5;
    decltype(frmMain::Label3) &Label3;
    decltype(frmMain::Label1) &Label1;
    decltype(frmMain::lblVersion) &lblVersion;
    decltype(frmMain::lblDerechos) &lblDerechos;
    decltype(frmMain::Image6) &Image6;
    decltype(frmMain::Image7) &Image7;
    decltype(frmMain::Line7) &Line7;
    decltype(frmMain::Line8) &Line8;
    decltype(frmMain::Line9) &Line9;

    // ---- The menus of the window's own.
    decltype(frmMain::mnuView) &mnuView;
    decltype(frmMain::mnuacce) &mnuacce;
    decltype(frmMain::inst) &inst;
    decltype(frmMain::ncd) &ncd;
    decltype(frmMain::mnuHelp) &mnuHelp;
    decltype(frmMain::mnuViewToolbar) &mnuViewToolbar;
    decltype(frmMain::mnuViewAccesos) &mnuViewAccesos;
    decltype(frmMain::mnucalc) &mnucalc;
    decltype(frmMain::ListPtr) &ListPtr;
    decltype(frmMain::initio) &initio;
    decltype(frmMain::aces) &aces;
    decltype(frmMain::clitra) &clitra;
    decltype(frmMain::reader) &reader;
    decltype(frmMain::mnuBrasolin) &mnuBrasolin;
    decltype(frmMain::htmlar) &htmlar;
    decltype(frmMain::mnuWebFabricante) &mnuWebFabricante;
    decltype(frmMain::vp) &vp;
    decltype(frmMain::MNUERR) &MNUERR;
    decltype(frmMain::mnutabla) &mnutabla;
    decltype(frmMain::mnuHelpContents) &mnuHelpContents;
    decltype(frmMain::mnuHelpAbout) &mnuHelpAbout;
    decltype(frmMain::Lic) &Lic;

    // ---- The window's state, read as it stands.
    decltype(frmMain::CajaAgarrada) &CajaAgarrada;
    decltype(frmMain::NumGrupo) &NumGrupo;
    decltype(frmMain::Grupo) &Grupo;
    decltype(frmMain::AgarreX) &AgarreX;
    decltype(frmMain::AgarreY) &AgarreY;
    decltype(frmMain::CursorX) &CursorX;
    decltype(frmMain::CursorY) &CursorY;
    decltype(frmMain::DesfaseNumeracion) &DesfaseNumeracion;
    decltype(frmMain::TablaAncho3) &TablaAncho3;
    decltype(frmMain::TablaAlto3) &TablaAlto3;
    decltype(frmMain::TablaLef3) &TablaLef3;
    decltype(frmMain::TablaAncho4) &TablaAncho4;
    decltype(frmMain::TablaAlto4) &TablaAlto4;
    decltype(frmMain::TablaLef4) &TablaLef4;
    decltype(frmMain::ScaleMode) &ScaleMode;
    decltype(frmMain::TamanoOcultar) &TamanoOcultar;
    decltype(frmMain::dlgCommonDialog) &dlgCommonDialog;
    decltype(frmMain::RegistroHistorial) &RegistroHistorial;
};

// A door on `w`, for a test that reaches in once.
inline frmMainTestDoor door(frmMain &w)
{
    return frmMainTestDoor(w);
}

} // namespace dalvora
