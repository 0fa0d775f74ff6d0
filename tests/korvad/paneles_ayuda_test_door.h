#pragma once
// The tests' one way into a wizard's help panels: the help buttons and the texts the
// wizard handed them, to click as the user would.

#include "korvad/pool_wizard/paneles_ayuda.h"

#include <QLabel>
#include <QToolButton>
#include <array>
#include <map>

namespace korvad {

class PanelesAyudaTestDoor {
public:
    explicit PanelesAyudaTestDoor(const PanelesAyuda &p) : paneles(p) {}

    const PanelesAyuda &paneles;

    const std::array<QToolButton *, 4> &Command1 = paneles.Command1;
    const std::map<int, QLabel *> &Label6 = paneles.Label6;
};

inline PanelesAyudaTestDoor door(const PanelesAyuda &p)
{
    return PanelesAyudaTestDoor(p);
}

} // namespace korvad
