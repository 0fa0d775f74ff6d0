#pragma once
// The print-parameters dialog "Parámetros de impresión": what a print run prints (all
// sheets, a block of sheets or, with correlative numbering, a block of participations),
// the numbering base and options, a test sheet and the printer offsets, which it keeps
// in "PARAMS.DAT". The print command proposes the run (PrintProposal), shows it
// modally and takes the user's answer (PrintAnswer: what was typed, as numbers, read
// once as the dialog closes, the job numbered from the typed base, and the choices); the
// window is loaded once and only hidden between runs, so the boxes the proposal leaves
// alone keep their state. Each program gives its own controls, captions and places and
// the few rules in which its boxes differ; DalvoraV4's are the default.

#include "participation/printing/print_values.h"
#include "participation/window/control_table.h"
#include "participation/window/localizar.h"
#include "participation/window/ventana_impresion.h"

#include <QDialog>
#include <QPalette>
#include <QPointer>
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace platform {
class PrintSetup;
class Printer;
class PrinterChoice;
} // namespace platform

namespace participation {

// What one program's print dialog holds and how its boxes behave.
struct ImprimirConfig {
    // A hidden picture of a sheet of `n` slips (pageFrame), `columnas` side by side,
    // `ancho` x `alto` twips.
    static controls::Control hojas(const char *nombre, const char *padre, int n, int columnas, int ancho,
                                   int alto);
    // In the order they are made, which is the order the focus goes through them; each
    // is found afterwards by its object name (null: the program's dialog has none).
    std::vector<controls::Control> controles;
    QSize tamano;            // the dialog's client size, pixels
    bool tamanoFijo = false; // a fixed window without maximise and minimise boxes
    // "Cancelar" is the default button (Enter presses it unless a button that takes
    // Enter, one without `NoAutoDefault`, holds the focus), and "Aceptar" holds the
    // focus when the dialog opens.
    bool cancelarPorDefecto = false;
    // "Todo" chosen, and the range locked, from the start.
    bool empiezaEnTodo = false;
    // The spin controls' range, millimetres; `soloFlechas`: only their arrows move them.
    int offsetMinimo = -100, offsetMaximo = 100;
    bool soloFlechas = false;
    // The boxes of the base and the test sheet round their number to a whole one
    // (false: they cut it down to the whole one below).
    bool redondea = true;
    // "Aceptar" refuses a base that is no 32-bit whole number with a message of its own.
    bool compruebaBase = true;
    // "Aceptar" writes the range back into the boxes as the run takes it.
    bool reescribeRango = false;
    // "PARAMS.DAT" read line by line into the boxes and their spin controls (false:
    // as one record, a damaged one leaving the design's offsets).
    bool paramsPorLineas = false;
    // The background of the locked range boxes.
    QPalette::ColorRole fondoBloqueado = QPalette::Window;
    // "Command4"'s explanation; empty: the button says nothing.
    QString ayudaLocalizar;
    // A double click on "Part. por página" opens the page locator beside the dialog.
    bool localizadorDobleClic = false;
    // The page locator this dialog opens.
    localizarConfig localizador;
    // "Configurar" ("Command1"): the program's print set-up and its queue choice.
    std::function<platform::PrintSetup &()> printSetup;
    std::function<platform::PrinterChoice()> printerChoice;

    // DalvoraV4's dialog.
    static ImprimirConfig participaciones();
};

// The print set-up on the program's printer, never the system's default: the queue the
// program keeps is chosen first, and the one the user leaves is kept for the next start
// (the system's default stays). Raises the set-up's errors, a cancel included.
void configuraImpresora(platform::Printer &printer, platform::PrinterChoice choice,
                        platform::PrintSetup &setup);

// A hidden frame picturing a sheet of `n` slips as rectangles, `columns` side by side;
// `width` and `height` in twips.
QFrame *pageFrame(QWidget *parent, const QString &name, int n, int columns, double width, double height);

class Imprimir : public QDialog {
    Q_OBJECT
public:
    explicit Imprimir(VentanaImpresion ventana, QWidget *parent = nullptr);
    Imprimir(VentanaImpresion ventana, ImprimirConfig configuracion, QWidget *parent = nullptr);
    ~Imprimir() override;

    // A box read as a number: its leading decimal number, 0 when there is none. A
    // number too large for a double reads as infinite, which every check refuses.
    static double Val(const QString &text);
    // A number as the dialog writes it into a box: one leading blank unless negative.
    static QString conBlanco(double value);

    // A new question: the run as the command knows it, shown in the boxes it proposes
    // (the range of all its sheets, the test sheet 1, the base, the numbering choices,
    // the printer, the amounts and the picture of its sheet) and checked against.
    void propose(const PrintProposal &proposal);
    const PrintProposal &proposal() const { return propuesta_; }
    // What the user chose, read once as the dialog closed; the typed values and the
    // job are none while the dialog is shown.
    const PrintAnswer &answer() const { return respuesta_; }
    // The window's close button and Escape cancel the run, as Cancelar does.
    void reject() override;

    // The boxes the page locator reads and fills in, and how the program's locator
    // works.
    localizarBoxes casillas() const;
    const localizarConfig &configuracionLocalizador() const { return configuracion_.localizador; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    friend class ImprimirTestDoor;

    // ---- Values ----
    float AuxDesde = 0; // the first sheet proposed

    // ---- Controls ---- (null: the program's dialog has no such control)
    QGroupBox *Frame3 = nullptr;
    std::array<QRadioButton *, 2> Option2{};
    QLabel *Label4 = nullptr, *Label12 = nullptr; // the options' captions, when apart
    QRadioButton *selnumpart = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Desde = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *Hasta = nullptr;
    QLabel *lpi = nullptr;
    QLineEdit *pi = nullptr;
    QLabel *lfi = nullptr;
    QLineEdit *pf = nullptr;
    QPushButton *Command5 = nullptr;
    QLabel *label13 = nullptr;
    QLineEdit *BASE = nullptr;
    QCheckBox *conceros = nullptr;
    QCheckBox *corre = nullptr;
    QCheckBox *fondo = nullptr;
    QPushButton *Command4 = nullptr;
    QGroupBox *Frame10 = nullptr;
    QLabel *Label14 = nullptr;
    QLineEdit *prueba = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QGroupBox *Frame4 = nullptr;
    QFrame *Frame5 = nullptr, *Frame6 = nullptr, *Frame8 = nullptr, *Frame9 = nullptr;
    QGroupBox *Frame7 = nullptr;
    QLabel *Label10 = nullptr;
    QPushButton *Command1 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QLabel *Label9 = nullptr;
    QLineEdit *offset = nullptr;
    QLineEdit *OFFSETY = nullptr;
    QSpinBox *UpDown1 = nullptr;
    QSpinBox *UpDown2 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLabel *Label8 = nullptr, *Label7 = nullptr, *Label1 = nullptr, *Label6 = nullptr;
    QPushButton *Aceptar = nullptr;
    QPushButton *Cancelar = nullptr;

    // ---- Handlers ----
    void Form_Load();
    void Aceptar_Click();
    void Cancelar_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    // The double click on "Part. por página": the page locator, which stays open
    // beside the dialog (the same one again while it is open).
    void Frame4_DblClick();
    void BASE_Change();
    void prueba_Change();
    void Option2_Click(int index);
    void selnumpart_Click();
    void corre_Click();
    void pi_LostFocus();
    void pf_LostFocus();
    void UpDown1_Change();
    void UpDown2_Change();

    // The boxes as they stand.
    PrintBoxes printBoxes() const;
    // The page locator opened by the double click, while it is open.
    localizar *localizadorAbierto() const { return localizador_; }

    void build();
    QString rutaParams() const;
    QString entero(const QString &text) const;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The checks of Aceptar: the orientation, the range and the numbering base.
    // False when one refused the values (its message shown, a box corrected).
    bool compruebaParametros();
    void acepta();
    void muestraHojas(bool hojas);
    void rangoBloqueado(bool bloqueado);
    void error(const QString &mensaje);

    VentanaImpresion main_;
    ImprimirConfig configuracion_;
    QPointer<localizar> localizador_;
    PrintProposal propuesta_;
    PrintAnswer respuesta_;
};

} // namespace participation
