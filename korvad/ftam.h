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

    // The caller's two fields, in centimetres as typed.
    QLineEdit *anch; // "Tamaño horizontal:"
    QLineEdit *alt;  // "Tamaño vertical:"

private:
    QLabel *Label1;        // "Tamaño horizontal:"
    QLabel *Label3;        // "cm"
    QLabel *Label2;        // "Tamaño vertical:"
    QLabel *Label4;        // "cm"
    QPushButton *Command1; // "&Ok"

    void Command1_Click();
};

} // namespace korvad
