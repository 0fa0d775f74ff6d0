#pragma once
// The tests' one way into the page setup: the boxes a test types into, the buttons it
// clicks and the label it reads.

#include "brasolin/cpag.h"

#include <array>

namespace brasolin {

class cpagTestDoor {
public:
    explicit cpagTestDoor(cpag &c)
        : window(c), Text1(c.Text1), OfX(c.OfX), OfY(c.OfY), Label2(c.Label2), boton(c.boton)
    {
    }

    cpag &window;

    const std::array<QLineEdit *, 3> &Text1; // 0 spacing, 1 left margin, 2 top margin
    QLineEdit *const &OfX;
    QLineEdit *const &OfY;
    QLabel *const &Label2;
    const std::array<QPushButton *, 3> &boton; // Cancelar, Aceptar, Vista preliminar
};

} // namespace brasolin
