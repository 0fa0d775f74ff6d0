#pragma once
// "Acerca de": the program's version and description, its maker and a copyright
// warning, and a button that starts the system information tool. Korvad shows the
// same window with its own caption, version and description.

#include <QDialog>
#include <QSize>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace platform {
class Dialogs;
class Processes;
} // namespace platform

namespace participation {

struct ProgramProfile;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    // Centred on a screen of `screen` pixels (none: left where Qt puts it).
    frmAbout(const ProgramProfile &profile, platform::Processes &processes, platform::Dialogs &dialogs,
             QSize screen, QWidget *owner = nullptr);

private:
    friend class frmAboutTestDoor;

    QPushButton *cmdOK;
    QPushButton *cmdSysInfo;
    QLabel *lblVersion;
    QLabel *lblDescription;
    QGroupBox *Frame1;
    QLabel *lblWarning;
    QLabel *Label1; // maker
    QLabel *Label2; // street address
    QLabel *Label3; // telephone and fax
    QLabel *Label4; // line of rights
    QLabel *Image1;
    QLabel *Image2;
    QFrame *Shape1;
    QFrame *Line1;

    void cmdOK_Click();
    void cmdSysInfo_Click();
    // Starts the system information tool ("MSINFO32.EXE", mapped through the
    // processes service's settings), or says it is not available.
    void StartSysInfo();

    // The path the old program started the tool by.
    static const QString &rutaSysInfo();

private:
    platform::Processes &processes_;
    platform::Dialogs &dialogs_;
    QString programTitle_;
};

} // namespace participation
