#pragma once
// The tests' one way into frmSplash: the controls a test clicks, types into and reads as
// the user would, and the state the window keeps, as it keeps them.

#include "participation/window/frmSplash.h"

#include <utility>

namespace participation {

class frmSplashTestDoor {
public:
    explicit frmSplashTestDoor(frmSplash &w) : window(w) {}

    frmSplash &window;

    decltype(frmSplash::imgLogo) &imgLogo = window.imgLogo;
    decltype(frmSplash::lblCopyright) &lblCopyright = window.lblCopyright;
    decltype(frmSplash::lblPlatform) &lblPlatform = window.lblPlatform;
    decltype(frmSplash::lblTrademarks) &lblTrademarks = window.lblTrademarks;
    decltype(frmSplash::lblVersion) &lblVersion = window.lblVersion;
    decltype(frmSplash::lblWarning) &lblWarning = window.lblWarning;
};

inline frmSplashTestDoor door(frmSplash &w)
{
    return frmSplashTestDoor(w);
}

} // namespace participation
