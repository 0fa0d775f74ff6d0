#pragma once
// The warning before a long print run: print a test sheet instead, go on, or abort.
// The print run loads it for one question and it is gone once answered.

#include "participation/window/ventana_impresion.h"

#include <QDialog>
#include <QString>
#include <optional>

class QLabel;
class QPushButton;

namespace participation {

class aviso : public QDialog {
    Q_OBJECT
public:
    explicit aviso(VentanaImpresion ventana, QWidget *parent = nullptr);

    // The texts the warning shows for a range whose last sheet is `d` sheets after
    // its first; none when the range is short enough to print without a warning.
    struct Textos {
        QString esesto1;
        QString esesto2;
    };
    static std::optional<Textos> textosPara(double d);

    QLabel *esesto1 = nullptr;
    QLabel *esesto2 = nullptr;
    QPushButton *Command1 = nullptr; // "HOJA DE PRUEBA"
    QPushButton *Command2 = nullptr; // "Continuar >>"
    QPushButton *Command3 = nullptr; // "Abortar"

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

private:
    VentanaImpresion main_;
};

} // namespace participation
