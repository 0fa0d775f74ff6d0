#pragma once
// The page locator: the user types a participation number and reads on which sheet of
// the run it is printed (the stacked numbering makes that far from obvious), then
// puts that sheet into the range or the test sheet of the print dialog.

#include "participation/printing/numeracion.h"
#include "participation/printing/print_values.h"
#include "participation/window/ventana_impresion.h"

#include <QDialog>
#include <QString>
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
struct localizarBoxes {
    QLineEdit *BASE = nullptr;
    QLineEdit *Desde = nullptr;
    QLineEdit *Hasta = nullptr;
    QLineEdit *prueba = nullptr;
    QRadioButton *bloque = nullptr; // "Imprimir bloque de participaciones"
};

// How one program's locator reads its number and what it says; DalvoraV4's are the
// default. Each program hands its own with its print dialog.
struct localizarConfig {
    // A "Buscar" button locates the number, and only it does (false: every change of
    // the number box locates what the box holds).
    bool conBuscar = false;
    // The number is rounded to a whole one, a half away from zero (false: its whole
    // part, rounded down, is taken).
    bool redondea = true;
    // The title of the frame of the three placing buttons.
    QString colocarEn = QStringLiteral("Colocar en");
    // Said when the paper is not A4 or the layout not one of three or four a sheet.
    QString mensajePapel = QStringLiteral("Atención: El tamaño de papel no es el apropiado. Seleccione A4 en "
                                          "las propiedades de la impresora.");
};

class localizar : public QDialog {
    Q_OBJECT
public:
    // Over the run `propuesta` proposes, filling in `casillas`.
    localizar(VentanaImpresion ventana, PrintProposal propuesta, localizarBoxes casillas,
              localizarConfig configuracion, QWidget *parent = nullptr);
    // Over `dialogo` and the run it was proposed, with the configuration its program
    // handed to it.
    localizar(VentanaImpresion ventana, Imprimir &dialogo, QWidget *parent = nullptr);
    ~localizar() override;

    // Placement, layout check and the run's figures. False when the paper or the
    // layout is not one the locator knows: the message has been shown and the window
    // is not to be shown.
    bool Form_Load();

private:
    friend class localizarTestDoor;

    QLabel *label1 = nullptr;
    QLineEdit *part = nullptr;
    QPushButton *Buscar = nullptr; // null: the box locates by itself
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
    void Buscar_Click();

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    // The sheet found for the number in `part`.
    double hoja = 1;

    // The whole number, without sign, that a text of the number box asks for.
    std::int64_t numeroPedido(const QString &text) const;
    // Where `numero` lies; none when there is no run to locate in.
    std::optional<numeracion::Localizacion> locate(std::int64_t numero) const;
    // The proposed job in the stacked order, the one the locator finds numbers in.
    numeracion::Tirada apilada() const;
    // The sheet found and the result labels saying so.
    void muestra(const numeracion::Localizacion &l);

    VentanaImpresion main_;
    PrintProposal propuesta_;
    localizarBoxes dialogo_;
    localizarConfig configuracion_;
    double hojascompletas = 0;
    double participaciones = 0;
    int restantes = 0;
    bool valido_ = false; // the run's figures could be worked out (Coste not 0)
};

} // namespace participation
