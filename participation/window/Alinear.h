#pragma once
// "Alinear objetos": lines up the text boxes of the group (the boxes framed with
// BorderStyle 1) along one horizontal and/or one vertical edge of the group's bounding
// rectangle. A small preview shows the chosen options on three sample shapes of the
// dialog's own; it never touches the slip. Korvad carries the same window.
//
//   mostrarAlinear(window);   // mnuAling_Click and the toolbar key "Aling"

#include <QDialog>
#include <cstdint>
#include <span>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace participation {

class SlipBox;
class SlipWindow;

class Alinear : public QDialog {
    Q_OBJECT
public:
    // `boxes`: the slip's text boxes 0 to 13; `modifica`: the design's changed flag.
    Alinear(std::span<SlipBox *const> boxes, bool &modifica, QWidget *parent = nullptr);

    // A shape of the preview, in twips of the dialog (relative to Frame1).
    struct Muestra {
        float Left = 0, Top = 0, Width = 0, Height = 0;
    };

private:
    friend class AlinearTestDoor;

    // 1 tops, 2 middles, 3 bottoms, 4 none (Top); 1 lefts, 2 centres, 3 rights, 4 none (Left).
    std::int16_t modoVertical = 4;
    std::int16_t modoHorizontal = 4;

    QGroupBox *Frame1, *Frame2, *Frame3;
    Muestra Shape1, Shape2, Shape3, Shape4;
    QRadioButton *Option1, *Option4, *Option3, *Option7; // vertical: tops, middles, bottoms, none
    QRadioButton *Option2, *Option6, *Option5, *Option8; // horizontal: lefts, centres, rights, none
    QPushButton *Command2;                               // "&Cancelar"
    QPushButton *Command1;                               // "&Aceptar"

    void Command1_Click();
    void Command2_Click();

    // The close box and Escape close without change, as "&Cancelar".
    void reject() override;

    void ponVertical(std::int16_t modo);
    void ponHorizontal(std::int16_t modo);
    void dibujaMuestra(QGroupBox &marco);

    std::span<SlipBox *const> boxes_;
    bool &modifica_;
    Muestra diseno2_, diseno3_, diseno4_; // the samples' design geometry
};

// Loads the dialog over the main window's boxes, shows it modally and unloads it.
void mostrarAlinear(SlipWindow &w);

} // namespace participation
