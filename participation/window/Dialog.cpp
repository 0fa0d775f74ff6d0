/*
 * Asks a question with three answers and leaves the outcome in dok and cierra. "Si" sets both,
 * "No" sets only cierra, and "Cancelar" clears both, so dok alone cannot tell "No" from a
 * cancelled question. Form_Load must run after the caller has set TextoDialogo, since the
 * constructor leaves the label without the question.
 */
#include "participation/window/Dialog.h"

#include "participation/window/dialog_common.h"
#include "participation/window/helper_windows.h"
#include "platform/workstation.h"

namespace participation {

Dialog::Dialog(HelperWindows &host) : host_(host)
{
    question::frameWindow(this, host.profile().dialogCaption, 6150, 2235, host.workstation().screenSize());
    Label1 = question::questionLabel(this, 285, 240, 5520, 1170);
    Frame1 = twips::rule(this, 120, 1560, 5880);
    OKButton = question::button(this, QStringLiteral("Si"), 615, 1710);
    CancelButton = question::button(this, QStringLiteral("Cancelar"), 4320, 1710);
    Command1 = question::button(this, QStringLiteral("No"), 2490, 1710);
    // Tab goes from "Si" to "Cancelar" and then "No", although "No" stands between them on screen.
    setTabOrder(OKButton, CancelButton);
    setTabOrder(CancelButton, Command1);
    OKButton->setFocus();
    connect(OKButton, &QPushButton::clicked, this, &Dialog::OKButton_Click);
    connect(Command1, &QPushButton::clicked, this, &Dialog::Command1_Click);
    connect(CancelButton, &QPushButton::clicked, this, &Dialog::CancelButton_Click);
}

void Dialog::Form_Load()
{
    Label1->setText(question::shown(host_.globals().TextoDialogo));
}

void Dialog::OKButton_Click()
{
    dok = true;
    cierra = true;
    done(QDialog::Accepted);
}

void Dialog::Command1_Click()
{
    dok = false;
    cierra = true;
    done(QDialog::Accepted);
}

void Dialog::CancelButton_Click()
{
    dok = false;
    cierra = false;
    done(QDialog::Rejected);
}

void Dialog::reject()
{
    CancelButton_Click();
}

} // namespace participation
