#pragma once
// The participation wizard, as far as the start-up and the main window use it: its
// check box for the advertiser box, the changed flag and the year box. Loading it
// fills its fields from the main window's participation record.

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace dalvora {

class DalvoraApp;

class Asistente : public QDialog {
    Q_OBJECT
public:
    explicit Asistente(DalvoraApp &app, QWidget *parent = nullptr);

    // The wizard's data have been changed.
    bool amodifica = false;

    QCheckBox *Check1 = nullptr;
    QLineEdit *Agno = nullptr;

private:
    void Form_Load();
    void Check1_Click();
    void Agno_Change();

    DalvoraApp &app_;
};

} // namespace dalvora
