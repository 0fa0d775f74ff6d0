#pragma once
// The pool wizard's page "   PUBLICIDAD   ": the advertiser's data (frame "Datos del
// anunciante", with its NOP box and help panel), the logo's path and its buttons, and
// the logo preview `Image1` framed by `Shape7`. The wizard window places it among
// its pages; DatosBoleto and the logo agent give it its behaviour.

#include "participation/wizard/campos_anunciante.h"
#include "platform/pictures.h"

#include <QWidget>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace participation {
class ImageBox;
}

namespace korvad {

class PanelAyuda;

// The no-logo picture a wizard's `Image2` holds: neutral, 2.646 x 3.360 cm.
platform::Picture imagenSinLogo();

class PaginaPublicidad : public QWidget {
    Q_OBJECT
public:
    explicit PaginaPublicidad(QWidget *parent = nullptr);

    static QString titulo() { return QStringLiteral("   PUBLICIDAD   "); }

    QLabel *Label4_15; // "Razón Social:"
    QLineEdit *Razon;
    QLabel *Label14; // "Dirección:"
    QLineEdit *direccion;
    QLabel *Label15; // "Localidad:"
    QLineEdit *localidad;
    QLabel *Label16; // "Teléfono:"
    QLineEdit *telefono;
    QLabel *Label17; // "Fax:"
    QLineEdit *fax;
    QLabel *Label18; // "C.P.:"
    QLineEdit *cp;
    QLabel *Label19; // "Provincia:"
    QLineEdit *provincia;
    // The seven advertiser fields, filled and read as the other wizards do theirs.
    participation::CamposAnunciante campos() const
    {
        return {Razon, direccion, cp, telefono, fax, localidad, provincia};
    }
    QCheckBox *Check1;
    QToolButton *Command1_2; // opens the advertiser help panel
    PanelAyuda *Picture1_2;  // the advertiser help panel
    QLabel *Label6_2;        // its text

    QLineEdit *logo;
    QPushButton *CambiarLogo;
    QPushButton *Command3; // "Borrar imagen "

    // The preview, in the wizard's centimetres.
    participation::ImageBox *Image1;
    // Holds the no-logo picture and the preview's resting size; never shown.
    participation::ImageBox *Image2;

    // Shape7: left, top, width, height in centimetres.
    static constexpr double Shape7Left = 12.989;
    static constexpr double Shape7Top = 0.185;
    static constexpr double Shape7Width = 2.884;
    static constexpr double Shape7Height = 3.571;

private:
    // Captions and frames only the page itself lays out.
    QGroupBox *Frame4; // "Datos del anunciante"
    QLabel *NOP;
    QLabel *Label20; // "Logotipo:"
    QFrame *Shape7;  // the preview's frame
};

} // namespace korvad
