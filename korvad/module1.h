#pragma once
// The shared module of Korvad: the globals the start-up, the error traps, the
// wizards and the print run share. One instance lives in the program object; before
// the start-up sets them a text is empty, a number 0, a flag false and a picture
// empty. The football-pool bet (the forecast, the system matches, the conditions,
// the columns, the matchday) is part of it, read and written by its own names.

#include "korvad/files/composicion_archivo.h"
#include "korvad/files/imagenes_sistema.h"
#include "korvad/pool_wizard/apuesta_quiniela.h"
#include "korvad/pool_wizard/casillas_asistente.h"
#include "platform/pictures.h"

#include <QList>
#include <QString>
#include <array>
#include <cstdint>

namespace korvad {

struct Module1 : ApuestaQuiniela {
    // Error traps and the error agent.
    std::int32_t NumeroError = 0;
    QString DescripcionError;
    bool ErrorRegistrado = false;
    std::int16_t RespuestaAgente = 0; // answer in `hacer`: 0 repeat, 1 ignore, 2 cancel
    QString TextoDialogo;             // the question the Dialog windows show

    // The start-up's checks and the main window's close.
    bool ComprobacionFallida = false;
    bool AbandonarCarga = false; // the check window was left with Salir
    bool CerrandoPrograma = false;
    bool CambioRegional = false; // the close puts the user's separators back

    // The system calculator the program started, which the close ends.
    bool CalculadoraAbierta = false;
    qint64 ProcesoCalculadora = 0; // the id the processes service gave it

    QString CarpetaSistema;
    QString RutaHistorial; // CarpetaSistema & "\POIPOP2.INF"
    QString CarpetaWindows;

    // The game pictures placed on the slip that the program folder holds, as the
    // families' rows name them (0 "Gordo.wmf", 1 "Gordo90.wmf", 2 "Euromillones.WMF",
    // 3 "Euromillones90.WMF"); the last entry stays empty.
    GamePictureTable TablaImagenesJuego;

    // The lottery wizard's marks for the slip.
    std::array<bool, 55> NumerosBoleto{};
    std::array<bool, 11> EstrellasBoleto{};
    // The pool wizard's next activation leaves its bet boxes as they are (set while
    // a pools file sets the wizard's boxes itself).
    bool NoRecargarAsistente = false;

    // What a composition carries of the two wizards besides the pools bet; the file
    // commands read and write them whether or not a wizard is on screen.
    // The lottery wizard's grid marks, kept while the program runs; 0 of the numbers
    // and 10 of the stars are never marked by a click.
    std::array<bool, 55> NumerosMarcados{};
    std::array<bool, 11> EstrellasMarcadas{};
    Form11Juego JuegoForm11;                   // Form11.Option2
    QString TextoForm11;                       // Form11.TEXT1
    moduloadjuntoAjustes AjustesModuloadjunto; // sistema, PLQ
    QString LogoForm11;                        // the wizards' logo path boxes
    QString LogoModuloadjunto;
    // What the pool wizard's boxes hold besides its options above, loaded or not.
    CasillasAsistente CasillasQuiniela;
    // The window holds a composition the user works on (a file read, or one begun
    // from a model): a wizard loaded now takes its boxes from it and reads no basic
    // model over it. Only the start and "Nuevo" (also under "Reiniciar sesión"),
    // past their save question, leave the window without one.
    bool ComposicionAbierta = false;
};

} // namespace korvad
