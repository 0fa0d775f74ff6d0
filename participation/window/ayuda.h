#pragma once
// The three help windows of the workstation checks: a picture, the problem, its
// solution and a closing remark, left with "&Aceptar". Opened from the checks
// window and from the run log's menu.

#include <QDialog>

class QLabel;
class QPushButton;

namespace participation {

struct ProgramProfile;

class AyudaVentana : public QDialog {
    Q_OBJECT
private:
    friend class AyudaVentanaTestDoor;

    QLabel *Image1;
    QLabel *Label1; // "DESCRIPCIÓN:"
    QLabel *Label2; // the problem
    QLabel *Label3; // "SOLUCIÓN:"
    QLabel *Label4; // the solution
    QLabel *Label6; // a second paragraph of the solution, when there is one
    QLabel *Label5; // the closing remark
    QPushButton *Command1;

    void Command1_Click();

protected:
    AyudaVentana(const QString &caption, const QString &description, const QString &solution,
                 const QString &solution2, const QString &remark);
};

class AYUDAESPACIO : public AyudaVentana {
    Q_OBJECT
public:
    explicit AYUDAESPACIO(const ProgramProfile &profile);
};

class ayudamonitor : public AyudaVentana {
    Q_OBJECT
public:
    explicit ayudamonitor(const ProgramProfile &profile);
};

class AYUDAIDIOMA : public AyudaVentana {
    Q_OBJECT
public:
    explicit AYUDAIDIOMA(const ProgramProfile &profile);
};

} // namespace participation
