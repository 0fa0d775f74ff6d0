#pragma once
// The error agent: explains a run-time error from the knowledge base "Agents.inf"
// and adds to it the trapped errors it does not know. Loaded afresh for every show;
// the load picks the opening: automatic on NumeroError when ErrorRegistrado is set
// (an error trap opened it), else manual (the user types a number and searches).

#include <QDialog>
#include <array>
#include <cstdint>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class PlainTextBox;
} // namespace platform

namespace participation {

class HelperWindows;

class LISTAR : public QDialog {
    Q_OBJECT
public:
    explicit LISTAR(HelperWindows &host);

    void Form_Load();

private:
    friend class LISTARTestDoor;

    QLabel *modo;
    QLabel *Label1;
    QLineEdit *numerr;
    QLabel *lerror;
    QPushButton *buscar;
    QFrame *Frame2;
    QLabel *Label2;
    QLabel *descripcion;
    QLabel *Label4;
    QLabel *causa;
    QLabel *Label6;
    QLabel *solucion;
    platform::PlainTextBox *Text1;
    QLabel *Image1;
    QLabel *Label3;
    QFrame *Frame1;
    std::array<QPushButton *, 2> Command1{};

    static QString QUITAESPACIOS(const QString &texto);
    void BuscaError(std::int32_t numero);
    // Returns whether the record was written.
    bool RegistraError(std::int32_t numero, const QString &texto);

    void buscar_Click();
    void numerr_Change();
    void Command1_Click(int index);

private:
    void showTexts(bool visible);
    void reportBaseError(const QString &what, int number, const QString &description);

    HelperWindows &host_;
};

} // namespace participation
