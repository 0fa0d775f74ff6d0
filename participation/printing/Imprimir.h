#pragma once
// The print-parameters dialog "Parámetros de impresión": what a print run prints (all
// sheets, a block of sheets or, with correlative numbering, a block of participations),
// the numbering base and options, a test sheet and the printer offsets, which it keeps
// in "PARAMS.DAT". The print run fills it, shows it modally and reads it back; the
// window is loaded once and only hidden between runs, so its controls keep their state.

#include "participation/printing/ventana_impresion.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace dalvora {

// A hidden frame picturing a sheet of `n` slips as rectangles, `columns` side by side;
// `width` and `height` in twips.
QFrame *pageFrame(QWidget *parent, const QString &name, int n, int columns, double width, double height);

class Imprimir : public QDialog {
    Q_OBJECT
public:
    explicit Imprimir(VentanaImpresion ventana, QWidget *parent = nullptr);

    // A box read as a number: its leading decimal number, 0 when there is none. A
    // number too large for a double reads as infinite, which every check refuses.
    static double Val(const QString &text);
    // A number as the dialog writes it into a box: one leading blank unless negative.
    static QString conBlanco(double value);

    // ---- Public values ----
    bool Aok = false;   // the dialog was accepted
    float AuxDesde = 0; // the range the print run proposed
    float AuxHasta = 0;

    // ---- Controls ----
    QGroupBox *Frame3 = nullptr;
    std::array<QRadioButton *, 2> Option2{};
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
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();
    void BASE_Change();
    void prueba_Change();
    void Option2_Click(int index);
    void selnumpart_Click();
    void corre_Click();
    void pi_LostFocus();
    void pf_LostFocus();
    void UpDown1_Change();
    void UpDown2_Change();

    // The window's close button and Escape cancel the run, as Cancelar does.
    void reject() override;

private:
    void build();
    // The checks of Aceptar: the orientation, the range and the numbering base.
    // False when one refused the values (its message shown, a box corrected).
    bool compruebaParametros();
    void acepta();
    void muestraHojas(bool hojas);
    void rangoBloqueado(bool bloqueado);
    void error(const QString &mensaje);

    VentanaImpresion main_;
};

} // namespace dalvora
