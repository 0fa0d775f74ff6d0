#pragma once
// "Tamaño del logotipo": the width and height of one of the slip's two pictures, its
// outline on the screen, bringing it back into view, making it a background at the
// slip's size, and taking back what was done. Every change shows on the slip at once.
// Sizes in the main window's centimetres.
//
// Korvad carries the same window with one picture only (the logo) and no choice of
// picture: give it a target whose second picture is null.
//
//   mostrarTamano(destino, dialogs, screen, &window);   // mnuTama_Click, toolbar "tamagno"

#include <QDialog>
#include <QSize>
#include <array>
#include <cstdint>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class Dialogs;
}

namespace participation {

class ImageBox;
struct ShapeObject;

// What the dialog works on, all owned by the main window.
struct TamanoDestino {
    std::array<ImageBox *, 2> Image1{}; // [1] null: the logo only, no choice of picture
    std::array<double *, 2> Ancho{};    // record fields: Ancho, Ancho2
    std::array<double *, 2> Alto{};     // Alto, Alto2
    const ShapeObject *Shape3 = nullptr;
    const std::int16_t *Tipo = nullptr;
    bool *modifica = nullptr;
    bool *ocultar = nullptr; // hide while resizing; outlives the dialog
};

class Tamano : public QDialog {
    Q_OBJECT
public:
    // `dialogs` shows the message for a size the slip cannot take; `screen` centres it.
    Tamano(TamanoDestino destino, platform::Dialogs &dialogs, QSize screen = QSize(),
           QWidget *parent = nullptr);

private:
    friend class TamanoTestDoor;

    std::array<QRadioButton *, 2> Option1{}; // "Imagen 1", "Imagen 2" (null in Korvad)
    QFrame *Frame2, *Frame1;
    QLabel *X, *Label2, *Label1, *Label3;
    QLineEdit *Text1; // width
    QLineEdit *Text2; // height
    QPushButton *Command3, *Command4, *Command5, *Command2, *Command1;
    QCheckBox *proporcional;
    QCheckBox *Check1;

    // The reference geometry of the chosen picture, taken when it was chosen.
    double RefLeft = 0, RefTop = 0, RefWidth = 0, RefHeight = 0;
    std::int16_t RefBorderStyle = 0;
    bool suprimir = false;

    // The chosen picture: 0 the logo, 1 the second picture.
    int elegida() const;

    void Capturar();
    void Text1_Change();
    void Text2_Change();
    void Check1_Click();
    void Command3_Click(); // "Converti&r en fondo"
    void Command4_Click(); // "Localizar"
    void Command5_Click(); // "&Deshacer"
    void Command2_Click(); // "&Cancelar"
    void Command1_Click(); // "&Aceptar"

    // The close box and Escape act as "&Cancelar".
    void reject() override;

    // The largest width or height, in centimetres, a picture can be given: beyond it
    // the picture would be larger than any window can be.
    static constexpr double MedidaMaxima = 400000;

    ImageBox &imagen() const { return *d_.Image1[elegida()]; }
    double &ancho() const { return *d_.Ancho[elegida()]; }
    double &alto() const { return *d_.Alto[elegida()]; }
    bool cabe(double w, double h) const;
    void medidaCambiada(int lado);
    void cambiado();
    void restaurado();
    void devuelve();
    void escribe(QLineEdit *box, const QString &text);

    TamanoDestino d_;
    platform::Dialogs &dialogs_;
    // The record fields as they were when the picture was chosen.
    double refAncho_ = 0, refAlto_ = 0;
    // Whether the reference is the picture as it was when the dialog opened.
    bool refOriginal_ = true;
    // Pictures changed since the dialog opened, and the changed flag then.
    std::array<bool, 2> tocada_{};
    bool modificaAlAbrir_ = false;
    // A box whose typed size was refused and not applied.
    std::array<bool, 2> rechazado_{};
};

// Loads the dialog over the main window's pictures, shows it modally and unloads it.
void mostrarTamano(const TamanoDestino &destino, platform::Dialogs &dialogs, QSize screen, QWidget *owner);

} // namespace participation
