#pragma once
// The preview window of the page setup: a fixed illustration of a sheet.

#include "brasolin/graphic_controls.h"

#include <QDialog>
#include <array>

class QPushButton;
class QScrollBar;

namespace brasolin {

class vpTestDoor;

class vp : public QDialog {
    Q_OBJECT
public:
    explicit vp(QWidget *parent = nullptr);

private:
    // The tests' adapter: it reads and drives what the window keeps to itself.
    friend class vpTestDoor;

    static const QString &caption();

    PictureBox *Picture1 = nullptr; // the viewport
    PictureBox *Picture2 = nullptr; // the sheet, larger than the viewport
    std::array<LineControl *, 5> Line1{};
    QScrollBar *HScroll1 = nullptr;
    QScrollBar *VScroll1 = nullptr;
    QPushButton *boton = nullptr;

    void boton_Click();
};

} // namespace brasolin
