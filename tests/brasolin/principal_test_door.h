#pragma once
// The tests' one way into the stamp window: the controls a test clicks and types into
// as the user would, and the state it checks, as the window keeps them. What the
// window shows to the rest of the program the tests use on the window itself.

#include "brasolin/Principal.h"

#include <array>
#include <cstdint>
#include <memory>

namespace brasolin {

class PrincipalTestDoor {
public:
    explicit PrincipalTestDoor(Principal &w)
        : window(w), Modelo(w.Modelo), PRE(w.PRE), texto(w.texto), Image1(w.Image1), Image2(w.Image2),
          Image3(w.Image3), Shape1(w.Shape1), Shape2(w.Shape2), Shape3(w.Shape3), Shape4(w.Shape4),
          Shape10(w.Shape10), Line1(w.Line1), Line10(w.Line10), Toolbar1(w.Toolbar1), tf(w.tf),
          Combo1(w.Combo1), medidas(w.medidas), Ancho(w.Ancho), Alto(w.Alto), Lmed(w.Lmed), nc(w.nc),
          Bin(w.Bin), Lri(w.Lri), gs(w.gs), mau(w.mau), boton(w.boton), Label4(w.Label4),
          RutaImagen(w.RutaImagen), TextoActual(w.TextoActual), Cargando(w.Cargando),
          ModeloActual(w.ModeloActual), VerMarco(w.VerMarco), VerLinea(w.VerLinea),
          MargenInferior(w.MargenInferior), BinField(w.BinField)
    {
    }

    Principal &window;

    // ---- Controls.
    const std::array<QRadioButton *, 4> &Modelo;
    const std::array<PictureBox *, 4> &PRE;
    const std::array<platform::RichTextBox *, 4> &texto;
    const std::array<ImageControl *, 2> &Image1;
    const std::array<ImageControl *, 2> &Image2;
    const std::array<ImageControl *, 2> &Image3;
    ShapeControl *const &Shape1;
    ShapeControl *const &Shape2;
    ShapeControl *const &Shape3;
    ShapeControl *const &Shape4;
    ShapeControl *const &Shape10;
    LineControl *const &Line1;
    LineControl *const &Line10;
    StampToolbar *const &Toolbar1;
    QComboBox *const &tf;
    QComboBox *const &Combo1;
    QGroupBox *const &medidas;
    QLineEdit *const &Ancho;
    QLineEdit *const &Alto;
    QLabel *const &Lmed;
    QLineEdit *const &nc;
    QLineEdit *const &Bin;
    QLabel *const &Lri;
    QCheckBox *const &gs;
    QCheckBox *const &mau;
    const std::array<QPushButton *, 7> &boton;
    QLabel *const &Label4;

    // ---- The window's state, read as it stands. The format alone may be set: no road
    // of the user's leads to a format the print run does not know.
    const QString &RutaImagen;
    const QByteArray &TextoActual;
    const bool &Cargando;
    std::int16_t &ModeloActual;
    const bool &VerMarco;
    const bool &VerLinea;
    const double &MargenInferior;
    MeasureField *const &BinField;

    // ---- Procedures the tests call where no control leads to them alone.
    platform::RichTextBox *textoActual() const { return window.textoActual(); }
    void tf_Click() { window.tf_Click(); }
    void Imprimir() { window.Imprimir(); }

    // ---- The outside world the tests hand in: a recording printer, a scripted set-up.
    platform::Printer &Printer() { return window.Printer(); }
    void setPrinter(std::unique_ptr<platform::Printer> printer) { window.setPrinter(std::move(printer)); }
    void setPrintSetup(platform::PrintSetup *setup) { window.setPrintSetup(setup); }
};

} // namespace brasolin
