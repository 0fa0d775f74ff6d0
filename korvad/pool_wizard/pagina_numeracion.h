#pragma once
// The pool wizard's page "   NUMERACIÓN   ": the price of a participation, the
// donation with its option "SI" / "NO", the total amount played and the results
// worked out from them (frame "Resultados"), the depositary and free-choice lines.
// The wizard window places it among its pages; DatosBoleto gives it its behaviour.

#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace platform {
class PlainTextBox;
} // namespace platform

namespace korvad {

class PaginaNumeracion : public QWidget {
    Q_OBJECT
public:
    explicit PaginaNumeracion(QWidget *parent = nullptr);

    static QString titulo() { return QStringLiteral("   NUMERACIÓN   "); }

    QLabel *Label1_16; // "Coste del boleto (sin donativo)"
    QLineEdit *Coste;
    QLabel *Label2_8; // "Donativo"
    QLineEdit *Donativo;
    std::array<QRadioButton *, 2> Option1{}; // "SI", "NO"
    QLabel *Label23;                         // "Importe total jugado "
    QLineEdit *Total;

    QLabel *CosteTotal;
    QLabel *boletos;
    QLabel *resto;
    QLabel *Label24_0; // "Tipo de moneda:"

    // 0 the currency, 1 "Libre elección:", 2 "Depositario:"; the user may retitle them.
    std::array<QLabel *, 3> Label21{};
    platform::PlainTextBox *depositario;
    platform::PlainTextBox *Autorizacion;

private:
    // Captions and frames only the page itself lays out.
    QLabel *Label25;
    QGroupBox *Frame3;                 // "Resultados"
    QLabel *Label11;                   // "Coste del boleto:"
    QLabel *Label10;                   // "Nº de boletos:"
    QLabel *Label12;                   // "Sobran:"
    std::array<QLabel *, 3> Label27{}; // how the captions are changed
};

} // namespace korvad
