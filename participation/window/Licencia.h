#pragma once
// The licence agreement: "Licencia.rtf" of the program folder in a rich text box,
// and "&Imprimir", which prints a picture of the licence page (the window's hidden
// Image1) on one page of the current printer.

#include "platform/pictures.h"

#include <QDialog>
#include <QSize>
#include <array>

class QLabel;
class QPushButton;

namespace platform {
class Dialogs;
class Printer;
class RichTextBox;
} // namespace platform

namespace participation {

class Licencia : public QDialog {
    Q_OBJECT
public:
    // `programFolder` is the real program folder; loading the window runs Form_Load.
    Licencia(QString programFolder, platform::Printer &printer, platform::Dialogs &dialogs,
             QSize screen = QSize(), QWidget *parent = nullptr);

private:
    friend class LicenciaTestDoor;

    platform::RichTextBox *RichTextBox1;
    std::array<QPushButton *, 2> Command1; // 0 "&Cerrar", 1 "&Imprimir"
    QLabel *Image1;                        // hidden; holds the licence page picture

    void Form_Load();
    void Command1_Click(int Index);

    // The licence page picture: 1134 x 1588 pixels.
    const platform::Picture &imagenLicencia() const { return picture_; }
    static QSize tamanoImagen() { return {1134, 1588}; }
    // Where the picture lands on the page, twips.
    static constexpr double anchoImpreso = 11310.7;
    static constexpr double altoImpreso = 15996.1;

    QString rutaLicencia() const;

    void pintaImagen();
    void imprime();

    QString programFolder_;
    platform::Printer &printer_;
    platform::Dialogs &dialogs_;
    platform::Picture picture_;
};

} // namespace participation
