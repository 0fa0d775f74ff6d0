#pragma once
// The plain yes/no question: "Si" or "No"; the error agent asks through it. The
// caller reads dok and cierra after the modal show, then unloads it.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace participation {

class HelperWindows;

class Dialogo : public QDialog {
    Q_OBJECT
public:
    explicit Dialogo(HelperWindows &host);

    // Takes the question from TextoDialogo.
    void Form_Load();

    QLabel *Label1;
    bool dok = false;

private:
    friend class DialogoTestDoor;

    QFrame *Frame1;
    QPushButton *OKButton; // "Si"
    QPushButton *Command1; // "No"

    bool cierra = false;

    void OKButton_Click();
    void Command1_Click();

    // Escape or the close box: no decision, as a cancelled question.
    void reject() override;

    HelperWindows &host_;
};

} // namespace participation
