#pragma once
// The logo of a Korvad wizard: the preview (`Image1`) in its frame, the buttons that
// choose a logo ("Cambiar imagen") and remove it ("Borrar imagen "), the NOP box of
// the advertiser's data, and the backup agent the wizard runs on a logo before it
// shows it, on the one picture-backup load of the participation core. The agent
// works on the preview only: the logo reaches the main window's record through the
// wizard's "Aceptar", which reads `logo` when LogoCambiado is set.
//
// The pool wizard's preview rests at 13.109, 0.291 cm in `Shape7`; the lottery
// wizard's at 13.758, 4.868 cm in `Shape2`: the differences are the VistaLogo.

#include "participation/window/slip_objects.h"

#include <QObject>
#include <QString>

class QAbstractButton;
class QLineEdit;

namespace korvad {

class KorvadServices;
class PaginaPublicidad;
struct DatosParticipacion;

// The path helpers as the wizards name them: the name after the last "\" and the
// folder before it, both upper-cased.
QString COGENOMBRE(const QString &path);
QString COGEruta(const QString &path);

struct VistaLogo {
    participation::ImageBox *Image1 = nullptr; // the preview
    participation::ImageBox *Image2 = nullptr; // holds the no-logo picture and the resting size
    participation::MarcoCm marco;              // the frame the preview is centred in
    float reposoLeft = 0;                      // the resting place, centimetres
    float reposoTop = 0;
    QLineEdit *logo = nullptr; // the logo's path, "Ninguno" for none
};

// The pool wizard's, on its page "   PUBLICIDAD   ".
VistaLogo vistaPublicidad(PaginaPublicidad &pagina);

class LogoAsistente : public QObject {
    Q_OBJECT
public:
    // The preview starts at rest and shown.
    LogoAsistente(KorvadServices &app, const VistaLogo &vista, DatosParticipacion &datos, bool &amodifica,
                  QObject *parent = nullptr);
    ~LogoAsistente() override;

    // Connects the buttons' clicks to their handlers.
    void conecta(QAbstractButton *CambiarLogo, QAbstractButton *Command3, QAbstractButton *Check1);

    const VistaLogo vista;

    bool LogoCambiado = false; // chosen or removed since the window was loaded
    float EscalaLogo = 0;      // the last fit's factor

    // The preview at rest: the no-logo picture at its resting place and size.
    void alReposo();
    // A picture just loaded at its own size, fitted: divided by the larger of its
    // width over the resting width and its height over the resting height, so it stays
    // inside the frame both ways with its proportions, then centred on the frame and
    // shown.
    void ajusta();

    // Backs the picture up and shows it fitted. `path` comes back as the logo the
    // wizard must use: as given when it loaded, the working copy's path after a pick
    // inside the backup folder, "Ninguno" for none, and the main window's logo after an
    // error the error agent was shown.
    void CopiaSeguridadImagen(QString &path);

    void CambiarLogo_Click();
    void Command3_Click();
    void Check1_Click();

private:
    void centra();

    KorvadServices &app_;
    DatosParticipacion &registro_;
    bool &amodifica_;
    QList<QMetaObject::Connection> conexiones_;
};

} // namespace korvad
