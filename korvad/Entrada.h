#pragma once
// The game chooser "Bienvenido a Korvad, ¿Qué trabajo quiere realizar?": the user
// picks the kind of job, football pools or lottery games, and the matching wizard
// opens over the main window from within the same click.
//
//   mostrarEntrada(app);   // end of the start-up, and "Reiniciar sesión"

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

namespace korvad {

class KorvadApp;

class Entrada : public QDialog {
    Q_OBJECT
public:
    explicit Entrada(KorvadApp &app, QWidget *parent = nullptr);

private:
    QLabel *Image1; // the game logos of El Gordo and Euromillones
    QLabel *Image2;
    std::array<QPushButton *, 2> Command1{}; // 0 football pools, 1 lottery games

    void Command1_Click(int Index);

    KorvadApp &app_;
};

// Loads the chooser, shows it modally and unloads it once it has closed, whether by a
// choice (after the chosen wizard has closed) or by its close box.
void mostrarEntrada(KorvadApp &app);

} // namespace korvad
