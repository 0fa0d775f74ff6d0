/*
 * Asks a yes/no question and keeps the answer in dok. "No" and a dismissed window both leave dok
 * false; they differ in cierra and in the dialog result, Accepted against Rejected. Form_Load
 * copies the question from the host's globals, so the text must be set before it runs.
 */
#include "participation/window/Dialogo.h"

#include "participation/window/dialog_common.h"
#include "participation/window/helper_windows.h"
#include "platform/workstation.h"

namespace participation {

Dialogo::Dialogo(HelperWindows &host) : host_(host)
{
    question::frameWindow(this, host.profile().dialogoCaption, 6120, 2370, host.workstation().screenSize());
    Label1 = question::questionLabel(this, 225, 180, 5580, 1530);
    Frame1 = twips::rule(this, 105, 1800, 5880);
    OKButton = question::button(this, QStringLiteral("Si"), 240, 1920);
    Command1 = question::button(this, QStringLiteral("No"), 4680, 1920);
    setTabOrder(OKButton, Command1);
    OKButton->setFocus();
    connect(OKButton, &QPushButton::clicked, this, &Dialogo::OKButton_Click);
    connect(Command1, &QPushButton::clicked, this, &Dialogo::Command1_Click);
}

void Dialogo::Form_Load()
{
    Label1->setText(question::shown(host_.globals().TextoDialogo));
}

void Dialogo::OKButton_Click()
{
    dok = true;
    cierra = true;
    done(QDialog::Accepted);
}

void Dialogo::Command1_Click()
{
    dok = false;
    cierra = true;
    done(QDialog::Accepted);
}

// Clears both flags, so an answer from an earlier showing does not survive a dismissal.
void Dialogo::reject()
{
    dok = false;
    cierra = false;
    done(QDialog::Rejected);
}

} // namespace participation
