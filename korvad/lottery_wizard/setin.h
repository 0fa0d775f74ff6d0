#pragma once
// "Propiedades para FECHAS DE VALIDEZ": where the user sets how the lottery wizard
// composes its validity-date field. Shown modally over the wizard; "&Aceptar" stores
// the five settings as typed, "&Cancelar" and the close box store nothing. A store
// that cannot be written is reported and the window stays open with what was typed.

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace korvad {

class KorvadServices;

class setin : public QDialog {
    Q_OBJECT
public:
    // Loading the window runs Form_Load.
    explicit setin(KorvadServices &app, QWidget *parent = nullptr);
    ~setin() override;

private:
    QLabel *Label1;                          // the explanation
    std::array<QLineEdit *, 3> Text1{};      // 0 heading, 1 before each date, 2 after it
    std::array<QCheckBox *, 2> Check1{};     // 0 after the heading, 1 after each date
    std::array<QPushButton *, 2> Command8{}; // 0 "&Aceptar", 1 "&Cancelar"

    void Form_Load();
    void Command8_Click(int Index);

    KorvadServices &app_;
};

} // namespace korvad
