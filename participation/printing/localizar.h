#pragma once
// The page locator: the user types a participation number and reads on which sheet of
// the run it is printed (the stacked numbering makes that far from obvious), then
// puts that sheet into the range or the test sheet of the print dialog.

#include "participation/printing/numeracion.h"
#include "participation/printing/ventana_impresion.h"

#include <QDialog>
#include <cstdint>
#include <optional>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace participation {

class Imprimir;

// The boxes of the print dialog the locator reads (the base) and fills in (the range
// and the test sheet), and the option that opens the range for editing. Each program's
// dialog hands its own.
struct CasillasLocalizar {
    QLineEdit *BASE = nullptr;
    QLineEdit *Desde = nullptr;
    QLineEdit *Hasta = nullptr;
    QLineEdit *prueba = nullptr;
    QRadioButton *bloque = nullptr; // "Imprimir bloque de participaciones"
};

class localizar : public QDialog {
    Q_OBJECT
public:
    localizar(VentanaImpresion ventana, CasillasLocalizar casillas, QWidget *parent = nullptr);
    localizar(VentanaImpresion ventana, Imprimir &dialogo, QWidget *parent = nullptr);
    ~localizar() override;

    // Placement, layout check and the run's figures. False when the paper or the
    // layout is not one the locator knows: the message has been shown and the window
    // is not to be shown.
    bool Form_Load();

    QLabel *label1 = nullptr;
    QLineEdit *part = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLabel *parti = nullptr;
    QLabel *pagina = nullptr;
    QGroupBox *Frame2 = nullptr;
    QPushButton *Command3 = nullptr; // DESDE
    QPushButton *Command2 = nullptr; // HASTA
    QPushButton *Command4 = nullptr; // PÁGINA DE PRUEBA
    QPushButton *Command1 = nullptr; // Salir
    QGroupBox *Frame4 = nullptr;
    QFrame *Frame5 = nullptr, *Frame6 = nullptr, *Frame8 = nullptr, *Frame9 = nullptr;

    void part_Change();
    void part_Validate(); // the user has finished with the box

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    // The sheet found for the number in `part`.
    double hoja = 1;

private:
    // Where the number in `part` lies; none when there is no run to locate in.
    std::optional<numeracion::Localizacion> locate() const;

    VentanaImpresion main_;
    CasillasLocalizar dialogo_;
    double hojascompletas = 0;
    double participaciones = 0;
    int restantes = 0;
    bool valido_ = false; // the run's figures could be worked out (Coste not 0)
};

} // namespace participation
