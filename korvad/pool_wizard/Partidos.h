#pragma once
// The matchday editor "Partidos de la jornada": the home and away team of each of the
// 15 matches, chosen from the list of teams or typed. It opens on the list in
// "Equipos.txt" and the matchday's pairs; "&Aceptar" keeps the pairs as they read,
// "&Cancelar" leaves them as they were.

#include <QDialog>
#include <array>

class QComboBox;
class QPushButton;

namespace korvad {

class KorvadServices;

class Partidos : public QDialog {
    Q_OBJECT
public:
    explicit Partidos(KorvadServices &app, QWidget *parent = nullptr);
    ~Partidos() override;

    void Form_Load();

private:
    // Row i is match i + 1: Text1(i) the home team, Text2(i) the away team.
    std::array<QComboBox *, 15> Text1{};
    std::array<QComboBox *, 15> Text2{};
    std::array<QPushButton *, 2> Command1{}; // "&Aceptar", "&Cancelar"

    void Command1_Click(int Index);

    KorvadServices &app_;
    QList<QMetaObject::Connection> conexiones_;
};

// Loads the matchday editor, shows it modally and unloads it.
void mostrarPartidos(KorvadServices &app, QWidget *parent = nullptr);

} // namespace korvad
