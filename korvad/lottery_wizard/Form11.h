#pragma once
// The lottery-games wizard "Asistente para crear participaciones de La Primitiva y
// Bono Loto" (La Primitiva, Bono-Loto, El Gordo and Euromillones). So far the window
// and what its load does to the main window's record; the game, the grids, the
// advertiser's data and the prices come with their own pages.

#include <QDialog>

class QCheckBox;
class QLabel;

namespace korvad {

class MainWindowAccess;

class Form11 : public QDialog {
    Q_OBJECT
public:
    // Loading the window runs Form_Load.
    explicit Form11(MainWindowAccess &main, QWidget *parent = nullptr);

    // The "NOP" boxes: leave out of the slip the advertiser's data (but the logo), the
    // validity dates, and newly entered forecast numbers.
    QCheckBox *Check1;
    QCheckBox *Check2;
    QCheckBox *Check3;
    QLabel *Label1; // "NOP" beside each box
    QLabel *Label2;
    QLabel *Label3;

    // The wizard's data were changed: starts as the main window's `modifica`.
    bool amodifica = false;

    void Form_Load();

private:
    MainWindowAccess &main_;
};

} // namespace korvad
