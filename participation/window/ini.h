#pragma once
// The start-model window: lists the basic models of the models folder and rewrites the
// start-options file "InicioDLV3.txt" with the one picked, which the rest of this run
// and every later start use.

#include <QDialog>
#include <QString>

class QLabel;
class QListWidget;
class QPushButton;

namespace participation {

class HelperWindows;

// The globals of the program's shared module the window reads and writes.
struct IniGlobals {
    const QString &SeparadorDecimal; // written into the file; "." while unset
    bool &InicioDefinido;            // set with ModeloInicio once the file holds the pick
    QString &ModeloInicio;
};

class ini : public QDialog {
    Q_OBJECT
public:
    // Creating the window loads it (Form_Load); show it through the program's dialogs.
    // The helper windows give the program folder, the dialogs and the error trap.
    ini(HelperWindows &helpers, IniGlobals globals, QWidget *parent = nullptr);

    void Form_Load();
    void FLB_Click();
    void cmdOK_Click();
    void cmdCANCEL_Click();

private:
    friend class iniTestDoor;

    QLabel *Label1 = nullptr;
    QLabel *lmod = nullptr;
    QLabel *Label2 = nullptr;
    QListWidget *FLB = nullptr; // the "*.MBS" files of the models folder
    QLabel *Label3 = nullptr;
    QLabel *lnmod = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCANCEL = nullptr;

    QString ModeloElegido;
    bool InicioLeido = false;
    // The calculator choice the file held when the window opened; written back as it was.
    bool Calculadora = false;

    QString fichero() const;

    HelperWindows &helpers_;
    IniGlobals globals_;
};

// Loads the window, shows it modally and unloads it.
void muestraIni(HelperWindows &helpers, IniGlobals globals, QWidget *parent = nullptr);

} // namespace participation
