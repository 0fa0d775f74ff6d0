#pragma once
// The save question: "Si", "No" or "Cancelar" about the current design. The caller
// sets TextoDialogo, shows the window modally, reads dok and cierra, then unloads it.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace participation {

class HelperWindows;

class Dialog : public QDialog {
    Q_OBJECT
public:
    explicit Dialog(HelperWindows &host);

    // Takes the question from TextoDialogo.
    void Form_Load();

    bool dok = false;    // answered "Si"
    bool cierra = false; // took a decision ("Si" or "No")

private:
    friend class DialogTestDoor;

    QLabel *Label1;
    QFrame *Frame1;
    QPushButton *OKButton;     // "Si"
    QPushButton *CancelButton; // "Cancelar"
    QPushButton *Command1;     // "No"

    void OKButton_Click();
    void Command1_Click();
    void CancelButton_Click();

    // Escape or the close box count as "Cancelar".
    void reject() override;

    HelperWindows &host_;
};

} // namespace participation
