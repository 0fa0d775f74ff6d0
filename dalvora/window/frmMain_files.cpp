// Design files and basic models of the main window.

#include "dalvora/window/frmMain.h"

namespace dalvora {

void frmMain::LeeArchivo(const QString &path)
{
    // The design-file reader comes with the design files; until then the slip keeps
    // its design.
    Q_UNUSED(path);
}

} // namespace dalvora
