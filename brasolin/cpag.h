#pragma once
// Page setup: where the stamps fall on the sheet (left and top margins, the spacing
// between tickets, the printer offsets), on a diagram of a sheet with four stamps. It
// works on the stamp window's values and stores them only on "Aceptar".

#include "brasolin/graphic_controls.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class Dialogs;
}

namespace brasolin {

class Principal;
class cpagTestDoor;

class cpag : public QDialog {
    Q_OBJECT
public:
    // `decimal` is the user's decimal separator. Loading the window runs Form_Load.
    cpag(Principal &principal, platform::Dialogs &dialogs, QChar decimal, QWidget *parent = nullptr);

private:
    // The tests' adapter: it reads and drives what the window keeps to itself.
    friend class cpagTestDoor;

    static const QString &caption();

    PictureBox *Picture1 = nullptr;
    std::array<ShapeControl *, 4> Shape1{};
    std::array<QLabel *, 4> LSello{};
    ShapeControl *Shape2 = nullptr;
    ShapeControl *Shape3 = nullptr;
    std::array<QLineEdit *, 3> Text1{}; // 0 spacing, 1 left margin, 2 top margin
    QLineEdit *OfX = nullptr;
    QLineEdit *OfY = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr; // repeats the left margin between the columns
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    std::array<QPushButton *, 3> boton{}; // Cancelar, Aceptar, Vista preliminar

    void Form_Load();
    void boton_Click(int Index);
    void Text1_Change();

    void buildWindow();

    Principal &principal_;
    platform::Dialogs &dialogs_;
    QChar decimal_;
};

} // namespace brasolin
