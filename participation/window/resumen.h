#pragma once
// The run log: every line the program logs during one run, in the order written,
// shown modally from the help menu or the error agent. Nothing is saved.

#include <QDialog>
#include <QStringList>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;

namespace participation {

class HelperWindows;

class resumen : public QDialog {
    Q_OBJECT
public:
    explicit resumen(HelperWindows &host);

    // Appends `line` as written (leading blanks kept; "" is a blank row).
    void addLine(const QString &line);
    QStringList lines() const;

private:
    friend class resumenTestDoor;

    QMenuBar *menuBar;
    QMenu *mnuayud;
    QAction *espacio;
    QAction *monit;
    QAction *idioma;
    QLabel *Label1;
    QListWidget *List1;
    QPushButton *Command1;

    void Command1_Click();
    void espacio_Click();
    void monit_Click();
    void idioma_Click();

private:
    HelperWindows &host_;
};

} // namespace participation
