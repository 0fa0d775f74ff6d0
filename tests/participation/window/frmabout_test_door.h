#pragma once
// The tests' one way into frmAbout: the controls a test clicks, types into and reads as
// the user would, and the state the window keeps, as it keeps them.

#include "participation/window/frmAbout.h"

#include <utility>

namespace participation {

class frmAboutTestDoor {
public:
    explicit frmAboutTestDoor(frmAbout &w) : window(w) {}

    frmAbout &window;

    decltype(frmAbout::cmdOK) &cmdOK = window.cmdOK;
    decltype(frmAbout::cmdSysInfo) &cmdSysInfo = window.cmdSysInfo;
    decltype(frmAbout::Frame1) &Frame1 = window.Frame1;
    decltype(frmAbout::Label1) &Label1 = window.Label1;
    decltype(frmAbout::Label2) &Label2 = window.Label2;
    decltype(frmAbout::Label3) &Label3 = window.Label3;
    decltype(frmAbout::Label4) &Label4 = window.Label4;
    decltype(frmAbout::lblDescription) &lblDescription = window.lblDescription;
    decltype(frmAbout::lblVersion) &lblVersion = window.lblVersion;
    decltype(frmAbout::lblWarning) &lblWarning = window.lblWarning;
    template <class... A> decltype(auto) StartSysInfo(A &&...a)
    {
        return window.StartSysInfo(std::forward<A>(a)...);
    }
    template <class... A> static decltype(auto) rutaSysInfo(A &&...a)
    {
        return frmAbout::rutaSysInfo(std::forward<A>(a)...);
    }
};

inline frmAboutTestDoor door(frmAbout &w)
{
    return frmAboutTestDoor(w);
}

} // namespace participation
