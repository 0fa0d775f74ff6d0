#pragma once
// The warning before a long print run: print a test sheet instead, go on, or abort.
// The print command loads it for one question, with the texts it says, and takes the
// answer; it is gone once answered.

#include <QDialog>
#include <QString>
#include <optional>

class QLabel;
class QPushButton;

namespace participation {

class aviso : public QDialog {
    Q_OBJECT
public:
    // The texts the warning shows.
    struct Textos {
        QString esesto1;
        QString esesto2;
    };
    explicit aviso(const Textos &textos, QWidget *parent = nullptr);

    // The texts for a range whose last sheet is `d` sheets after its first; none when
    // the range is short enough to print without a warning.
    static std::optional<Textos> textosPara(double d);

    // What the user chose; closed without a choice, the run goes on.
    enum class Choice { GoOn, TestSheet, Abort };
    Choice choice() const { return choice_; }

private:
    friend class avisoTestDoor;

    QLabel *esesto1 = nullptr;
    QLabel *esesto2 = nullptr;
    QPushButton *Command1 = nullptr; // "HOJA DE PRUEBA"
    QPushButton *Command2 = nullptr; // "Continuar >>"
    QPushButton *Command3 = nullptr; // "Abortar"

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    Choice choice_ = Choice::GoOn;
};

} // namespace participation
