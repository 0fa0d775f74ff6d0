#pragma once
// "Tamaños especiales": the width and height of a game picture on the slip, in the
// main window's centimetres. The caller fills both fields, shows the window, reads the
// fields back once "&Ok" has hidden it and unloads it; the text is kept as typed.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace korvad {

class ftam : public QDialog {
    Q_OBJECT
public:
    explicit ftam(QWidget *parent = nullptr);

    QLabel *Label1; // "Tamaño horizontal:"
    QLineEdit *anch;
    QLabel *Label3; // "cm"
    QLabel *Label2; // "Tamaño vertical:"
    QLineEdit *alt;
    QLabel *Label4;        // "cm"
    QPushButton *Command1; // "&Ok"

    void Command1_Click();
};

} // namespace korvad
