#pragma once
// The team editor "Equipos en competición": the 42 names of the list of teams, 20 of
// the first division and 22 of the second. It opens on "Equipos.txt" as it stands on
// disk (the names of the run when there is no such file); "&Aceptar" keeps the names
// for the run and writes them over the file.
//
//   mostrarEquipos(app);   // the main window's "&Editar equipos" and "MEQ"

#include <QDialog>
#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace korvad {

class KorvadServices;

class Equipos : public QDialog {
    Q_OBJECT
public:
    explicit Equipos(KorvadServices &app, QWidget *parent = nullptr);
    ~Equipos() override;

    void Form_Load();

private:
    QGroupBox *Frame1; // "PRIMERA DIVISIÓN"
    QGroupBox *Frame2; // "SEGUNDA DIVISIÓN"
    // 0 to 19 the first division, 20 to 41 the second: EquiposCompeticion 0 to 41.
    std::array<QLineEdit *, 42> Text1{};
    std::array<QPushButton *, 2> Command1{}; // "&Aceptar", "&Cancelar"

    // 0 keeps and writes the names, then closes; 1 closes. A write that fails is told
    // and the window stays open with what was typed, the earlier file unchanged.
    void Command1_Click(int Index);

    KorvadServices &app_;
    QList<QMetaObject::Connection> conexiones_;
};

// Loads the team editor, shows it modally and unloads it.
void mostrarEquipos(KorvadServices &app);

} // namespace korvad
