/*
 * Binds references to the window's controls, menus and state, and forwards calls to its
 * procedures, so a test works on the live frmMain and not on copies. The constructor does all the
 * binding, and what is changed through a door is changed in the window. A door must therefore not
 * be used once its window is destroyed.
 */
#pragma once
// The tests' one way into DalvoraV4's main window: the controls a test clicks and types
// into as the user would, and the state it checks, as the window keeps them; the
// slip's shared part through SlipWindowTestDoor. What the window shows to the rest
// of the program the tests use on the window itself.

#include "dalvora/window/frmMain.h"
#include "support/slip_window_test_door.h"

#include <utility>

namespace dalvora {

class frmMainTestDoor : public participation::SlipWindowTestDoor {
public:
    // Every reference member needs an entry here or the class does not compile, so a new control
    // takes both a declaration below and an initialiser. Members are bound in the order they are
    // declared, whatever the order in this list.
    explicit frmMainTestDoor(frmMain &w)
        : SlipWindowTestDoor(w), window(w), Image1(w.Image1), Image2(w.Image2), Image3(w.Image3),
          Image4(w.Image4), Image5(w.Image5), ImageSecur(w.ImageSecur), Papeleta(w.Papeleta),
          Shape1(w.Shape1), Shape2(w.Shape2), Shape3(w.Shape3), Shape4(w.Shape4), Shape5(w.Shape5),
          Line1(w.Line1), Line2(w.Line2), Line3(w.Line3), Line4(w.Line4), Line5(w.Line5), Line6(w.Line6),
          tapa(w.tapa), Label2(w.Label2), Picture1(w.Picture1), Toolbar2(w.Toolbar2),
          Toolbar2Buttons(w.Toolbar2Buttons), Label5(w.Label5), Label1(w.Label1), mnuacce(w.mnuacce),
          ncd(w.ncd), mnuHelp(w.mnuHelp), mnuViewToolbar(w.mnuViewToolbar), mnuViewAccesos(w.mnuViewAccesos),
          mnucalc(w.mnucalc), clitra(w.clitra), reader(w.reader), mnuWebFabricante(w.mnuWebFabricante),
          mnutabla(w.mnutabla), mnuHelpContents(w.mnuHelpContents), mnuHelpAbout(w.mnuHelpAbout), Lic(w.Lic),
          CajaAgarrada(w.CajaAgarrada), Grupo(w.Grupo), DesfaseNumeracion(w.DesfaseNumeracion),
          TablaLef3(w.TablaLef3), TablaAlto4(w.TablaAlto4), ScaleMode(w.ScaleMode),
          TamanoOcultar(w.TamanoOcultar), dlgCommonDialog(w.dlgCommonDialog),
          RegistroHistorial(w.RegistroHistorial)
    {
    }

    frmMain &window;

    // ---- The slip.
    decltype(frmMain::Image1) &Image1;
    // decltype takes the type from frmMain's own declaration, so a member that changes type, or is
    // an array, needs no edit here.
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
    decltype(frmMain::Label2) &Label2;
    decltype(frmMain::Picture1) &Picture1;
    decltype(frmMain::Toolbar2) &Toolbar2;
    decltype(frmMain::Toolbar2Buttons) &Toolbar2Buttons;
    decltype(frmMain::Label5) &Label5;
    decltype(frmMain::Label1) &Label1;

    // ---- The menus of the window's own.
    decltype(frmMain::mnuacce) &mnuacce;
    decltype(frmMain::ncd) &ncd;
    decltype(frmMain::mnuHelp) &mnuHelp;
    decltype(frmMain::mnuViewToolbar) &mnuViewToolbar;
    decltype(frmMain::mnuViewAccesos) &mnuViewAccesos;
    decltype(frmMain::mnucalc) &mnucalc;
    decltype(frmMain::clitra) &clitra;
    decltype(frmMain::reader) &reader;
    decltype(frmMain::mnuWebFabricante) &mnuWebFabricante;
    decltype(frmMain::mnutabla) &mnutabla;
    decltype(frmMain::mnuHelpContents) &mnuHelpContents;
    decltype(frmMain::mnuHelpAbout) &mnuHelpAbout;
    decltype(frmMain::Lic) &Lic;

    // ---- The window's state, read as it stands.
    decltype(frmMain::CajaAgarrada) &CajaAgarrada;
    // These references follow the window: to compare a value before and after an action, a test
    // must copy it first.
    decltype(frmMain::Grupo) &Grupo;
    decltype(frmMain::DesfaseNumeracion) &DesfaseNumeracion;
    decltype(frmMain::TablaLef3) &TablaLef3;
    decltype(frmMain::TablaAlto4) &TablaAlto4;
    decltype(frmMain::ScaleMode) &ScaleMode;
    decltype(frmMain::TamanoOcultar) &TamanoOcultar;
    decltype(frmMain::dlgCommonDialog) &dlgCommonDialog;
    decltype(frmMain::RegistroHistorial) &RegistroHistorial;

    // ---- The window's own procedures a test runs as its commands and handlers do.
    template <class... A> decltype(auto) LeeArchivo(A &&...a)
    {
        // The pack is forwarded, so an argument taken by reference is the caller's own variable,
        // and decltype(auto) hands back a reference as a reference. Default arguments still apply
        // when fewer are given, but a bare braced list cannot be deduced and needs its type named.
        return window.LeeArchivo(std::forward<A>(a)...);
    }
    bool GuardaArchivo() { return window.GuardaArchivo(); }
    bool mnuArchivo_Click() { return window.mnuArchivo_Click(); }
    bool mnuPlantilla_Click() { return window.mnuPlantilla_Click(); }
    void mnuFilePrint_Click() { window.mnuFilePrint_Click(); }
    void mnuViewToolbar_Click() { window.mnuViewToolbar_Click(); }
    void mnuViewAccesos_Click() { window.mnuViewAccesos_Click(); }
    // Gives the action for a key, in the form Toolbar2_ButtonClick takes. const covers the door
    // only: the window behind a reference member can still be changed.
    QAction *Toolbar2Button(const QString &key) const { return window.Toolbar2Button(key); }
    void Toolbar2_ButtonClick(QAction *button) { window.Toolbar2_ButtonClick(button); }
    template <class... A> decltype(auto) Image1_MouseDown(A &&...a)
    {
        // The handler is called directly and no mouse event is sent, so it gets just the arguments
        // the test passes.
        return window.Image1_MouseDown(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) Image1_MouseMove(A &&...a)
    {
        return window.Image1_MouseMove(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) Image2_MouseMove(A &&...a)
    {
        return window.Image2_MouseMove(std::forward<A>(a)...);
    }
    void Image1_DblClick(int index) { window.Image1_DblClick(index); }
    template <class... A> decltype(auto) representacion(A &&...a)
    {
        return window.representacion(std::forward<A>(a)...);
    }
    // Static, so no window is needed. Without the frmMain qualifier the call would find this
    // function and recurse without end.
    static QString COGENOMBRE(const QString &path) { return frmMain::COGENOMBRE(path); }
    static QString COGEruta(const QString &path) { return frmMain::COGEruta(path); }
    participation::Imprimir &ImprimirForm() { return window.ImprimirForm(); }
    QWidget *clientArea() const { return window.clientArea(); }
    void drawSlipGraphics(QPainter &painter, double devicePerTwip) const
    {
        window.drawSlipGraphics(painter, devicePerTwip);
    }
};

// A door on `w`, for a test that reaches in once.
inline frmMainTestDoor door(frmMain &w)
{
    // Returned by value, an unnamed door lasts to the end of the calling expression, as in
    // door(*main).Shape3.Top; the window's members it refers to live on with the window. Callers
    // outside dalvora need no qualifier, since the argument's namespace is searched too.
    return frmMainTestDoor(w);
}

} // namespace dalvora
