#pragma once
// How to get a print preview: install the PDF printer and print to it.

#include <QDialog>
#include <QSize>
#include <array>

class QLabel;
class QPushButton;

namespace participation {

class AyudaVP : public QDialog {
    Q_OBJECT
public:
    explicit AyudaVP(QSize screen = QSize(), QWidget *parent = nullptr);

private:
    friend class AyudaVPTestDoor;

    QLabel *Label1;
    std::array<QLabel *, 3> Label2;
    QPushButton *Command1;

    void Command1_Click();
};

} // namespace participation
