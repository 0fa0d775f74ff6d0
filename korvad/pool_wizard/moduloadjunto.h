#pragma once
// The football-pool wizard "Asistente para crear participaciones para quinielas". So
// far the window and what its load does to the main window's record; the teams, the
// forecast, the systems and the slip's grids come with their own pages.

#include <QDialog>

namespace korvad {

class MainWindowAccess;

class moduloadjunto : public QDialog {
    Q_OBJECT
public:
    // Loading the window runs Form_Load.
    explicit moduloadjunto(MainWindowAccess &main, QWidget *parent = nullptr);

    void Form_Load();

private:
    MainWindowAccess &main_;
};

} // namespace korvad
