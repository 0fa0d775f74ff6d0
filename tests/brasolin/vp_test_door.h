#pragma once
// The tests' one way into the page setup's preview: its viewport and its button.

#include "brasolin/vp.h"

namespace brasolin {

class vpTestDoor {
public:
    explicit vpTestDoor(vp &v) : window(v), Picture1(v.Picture1), boton(v.boton) {}

    vp &window;

    PictureBox *const &Picture1;
    QPushButton *const &boton;
};

} // namespace brasolin
