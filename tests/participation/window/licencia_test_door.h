#pragma once
// The tests' one way into Licencia's controls, which carry no names of their own, to
// click and read as the user would.

#include "participation/window/Licencia.h"
#include "platform/rich_text.h"

#include <QLabel>
#include <QPushButton>
#include <array>

namespace participation {

class LicenciaTestDoor {
public:
    explicit LicenciaTestDoor(Licencia &w) : window(w) {}

    Licencia &window;

    platform::RichTextBox *const RichTextBox1 = window.RichTextBox1;
    const std::array<QPushButton *, 2> Command1 = window.Command1; // 0 "&Cerrar", 1 "&Imprimir"
    QLabel *const Image1 = window.Image1;                          // hidden; holds the licence page picture

    const platform::Picture &imagenLicencia() const { return window.imagenLicencia(); }
    void Command1_Click(int index) { window.Command1_Click(index); }
};

inline LicenciaTestDoor door(Licencia &w)
{
    return LicenciaTestDoor(w);
}

} // namespace participation
