#pragma once
// The error agent's choice "Agente de errores": after a recorded error has been shown,
// the user repeats the failing operation, ignores the error or cancels the operation.
// The answer is left in the shared module's `RespuestaAgente`.
//
//   mostrarHacer(app);   // from the error agent's "&Aceptar"

#include <QDialog>
#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace korvad {

class KorvadApp;
struct Module1;

class hacer : public QDialog {
    Q_OBJECT
public:
    // Loading it sets `RespuestaAgente` to cancel, so that its close box cancels.
    explicit hacer(Module1 &module1, QWidget *parent = nullptr);

private:
    std::array<QPushButton *, 3> Command1{}; // "&Repetir", "&Ignorar", "&Cancelar"
    QLabel *Label1;
    QFrame *Line1;
    QFrame *Line2;

    void Command1_Click(int Index);

    Module1 &module1_;
};

// Loads `hacer`, shows it modally and unloads it; returns `RespuestaAgente`.
int mostrarHacer(KorvadApp &app);

} // namespace korvad
