#pragma once
// The pool wizard's twelve rules and the dialog that edits them, "Reglas para el
// asistente de confección de boletos". The rules only ever warn about the bet the
// user builds (doubles, triples, matches in the system, conditions); they are kept
// per user in the settings store, application "Korvad", section "settings", so they
// survive between runs, and the wizard holds them while it is open.

#include <QDialog>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class Dialogs;
class SettingsStore;
} // namespace platform

namespace korvad {

struct ReglasAsistente {
    bool ReglaND = true;       // warn when no double is marked
    bool ReglaNT = true;       // warn when no triple is marked
    bool ReglaPLUSTRP = true;  // warn above ReglaXTRP triples
    bool ReglaPLUSXDBL = true; // warn above ReglaXDBL doubles
    std::int16_t ReglaXDBL = 9;
    std::int16_t ReglaXTRP = 10;
    // Matches in the system must be doubles or triples; also whether the accept step
    // checks any rule at all.
    bool ReglaCCR = true;
    bool ReglaMINUSXPS = true; // require at least ReglaMXPS matches in the system
    bool ReglaPLUSXPS = true;  // warn above ReglaPXPS matches in the system
    bool ReglaMUC = true;      // require at least one ticked condition
    std::int16_t ReglaMXPS = 2;
    std::int16_t ReglaPXPS = 10;

    bool operator==(const ReglasAsistente &) const = default;
};

// The rules as stored; a missing key takes its default. A flag is on when its text's
// leading number rounds to 1. A limit is its leading number rounded; one beyond 16
// bits reads as its default, so a damaged store never stops the wizard's load.
ReglasAsistente leeReglas(const platform::SettingsStore &store);

// Writes the twelve keys in their order: flags "1" or "0", the doubles and triples
// limits as "9", the system limits with a blank for the sign (" 2", "-2"). Raises the
// store's error when it cannot be written.
void guardaReglas(platform::SettingsStore &store, const ReglasAsistente &r);

class reglas : public QDialog {
    Q_OBJECT
public:
    explicit reglas(QWidget *parent = nullptr);
    ~reglas() override;

    // Fills the boxes from the rules.
    void pon(const ReglasAsistente &r);
    // The rules as the boxes give them, once Command1_Click accepted them.
    ReglasAsistente lee() const;

    void setDialogs(platform::Dialogs *dialogs) { dialogs_ = dialogs; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    friend class reglasTestDoor;
    friend bool editaReglas(platform::Dialogs &dialogs, platform::SettingsStore &store, ReglasAsistente &r,
                            QWidget *parent);

    // Set by "&Aceptar" once the four number boxes hold valid limits.
    bool REGLAS_OK = false;

    QGroupBox *Frame1; // "TABLA DE PRONÓSTICOS"
    QCheckBox *C_PLUSDBL;
    QLineEdit *DBL;
    QCheckBox *C_PLUSTRP;
    QLineEdit *TRP;
    QCheckBox *C_ND;
    QCheckBox *C_NT;
    QGroupBox *Frame2; // "PARTIDOS EN SISTEMA ..."
    QCheckBox *C_PLUSXPS;
    QLineEdit *PPS;
    QCheckBox *C_CCR;
    QGroupBox *Frame3; // "CONDICIONES (Impuestas por el sistema de juego)"
    QCheckBox *C_MUC;
    QCheckBox *C_MINUSXPS;
    QLineEdit *MPM;
    QLabel *Image1;        // the decorative picture
    QPushButton *Command1; // "&Aceptar"
    QPushButton *Command6; // "&Cancelar"

    void Form_Load();

    // Checks the four limits: a refused one is named in a message titled "ATENCION"
    // and gets the focus, and the dialog stays open. The dialogs are the program's.
    void Command1_Click();
    void Command6_Click();

    platform::Dialogs *dialogs_ = nullptr;
    QList<QMetaObject::Connection> conexiones_;
};

// The wizard's "Editar reglas del asistente" (`Command5`): the dialog, filled from
// `r`, shown modally; accepted, its values replace `r` and are stored. Cancelled or
// closed, nothing changes. True when the rules were accepted.
bool editaReglas(platform::Dialogs &dialogs, platform::SettingsStore &store, ReglasAsistente &r,
                 QWidget *parent = nullptr);

} // namespace korvad
