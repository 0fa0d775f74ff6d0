#pragma once
// Korvad's print-parameters dialog "Parámetros de impresión": all sheets or a block of
// sheets, the numbering base and the leading zero, one test sheet, the printer and its
// offsets, which it keeps in "PARAMS.DAT". The print run fills it, shows it modally and
// reads it back; the window is loaded once and only hidden between runs, so its boxes
// keep what the user left in them.

#include "participation/printing/localizar.h"
#include "participation/printing/ventana_impresion.h"

#include <QDialog>
#include <QPointer>
#include <array>
#include <functional>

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
class PrinterChoice;
} // namespace platform

namespace korvad {

class Imprimir : public QDialog {
    Q_OBJECT
public:
    // The program's print set-up dialog, and where the program keeps the queue it chose.
    struct Configuracion {
        std::function<platform::PrintSetup &()> printSetup;
        std::function<platform::PrinterChoice()> printerChoice;
    };
    Imprimir(dalvora::VentanaImpresion ventana, Configuracion configuracion, QWidget *parent = nullptr);
    ~Imprimir() override;

    // ---- Public values ----
    bool aok = false;   // the range was accepted in this showing
    float AUXDESDE = 0; // Desde and Hasta as the print run proposed them
    float AUXHASTA = 0;

    // ---- Controls ----
    QGroupBox *Frame3 = nullptr;
    std::array<QRadioButton *, 2> Option2{};
    QLabel *Label4 = nullptr, *Label12 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Desde = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *Hasta = nullptr;
    QPushButton *Command5 = nullptr;
    QLabel *label13 = nullptr;
    QLineEdit *BASE = nullptr;
    QCheckBox *conceros = nullptr;
    QPushButton *Command4 = nullptr;
    QGroupBox *Frame10 = nullptr;
    QPushButton *Command2 = nullptr;
    QLabel *Label14 = nullptr;
    QLineEdit *prueba = nullptr;
    QPushButton *Command3 = nullptr;
    QGroupBox *Frame7 = nullptr;
    QLabel *Label10 = nullptr;
    QPushButton *Command1 = nullptr;
    QGroupBox *Frame4 = nullptr;
    QFrame *Frame5 = nullptr, *Frame6 = nullptr, *Frame8 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QLabel *Label9 = nullptr;
    QLineEdit *offset = nullptr;
    QSpinBox *UpDown1 = nullptr;
    QLineEdit *OFFSETY = nullptr;
    QSpinBox *UpDown2 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLabel *Label1 = nullptr, *Label6 = nullptr, *Label8 = nullptr, *Label7 = nullptr;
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
    void Option2_Click(int index);
    void prueba_Change();
    void BASE_Change();
    void UpDown1_Change();
    void UpDown2_Change();

    // The window's close box and Escape cancel the run, as "Cancelar" does.
    void reject() override;

    // The page locator opened by the double click, while it is open.
    dalvora::localizar *localizadorAbierto() const { return localizador_; }

    // The boxes the page locator reads and fills in.
    dalvora::CasillasLocalizar casillas() const;

    // The offsets the spin controls keep, millimetres.
    static constexpr int OffsetMinimo = 0;
    static constexpr int OffsetMaximo = 30;

private:
    void build();
    // The checks of "Aceptar"; false when one refused the values (its message shown,
    // a box corrected).
    bool compruebaParametros();
    void acepta();
    void rangoBloqueado(bool bloqueado);
    void error(const QString &mensaje);
    QString rutaParams() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

    dalvora::VentanaImpresion main_;
    Configuracion configuracion_;
    QPointer<dalvora::localizar> localizador_;
};

} // namespace korvad
