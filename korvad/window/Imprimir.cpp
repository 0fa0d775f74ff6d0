/*
 * Describes the print dialog as data and creates no widget: a fixed size, a flat list of controls,
 * behaviour switches, the page locator's settings and two callbacks, all returned by value for
 * participation::Imprimir. Controls refer to each other by name, a child to its frame and a label
 * to its buddy, so a renamed control must be renamed wherever the list mentions it. Places inside
 * a frame count from that frame's corner.
 */
#include "korvad/window/Imprimir.h"

#include "participation/printing/params_dat.h"

namespace korvad {

participation::ImprimirConfig configuracionImprimir(std::function<platform::PrintSetup &()> printSetup,
                                                    std::function<platform::PrinterChoice()> printerChoice)
{
    using participation::controls::Kind;
    using participation::controls::Wraps;
    participation::ImprimirConfig c;
    // Fits the two columns below: the left one ends at 10 + 420 = 430, the right one runs from 440
    // to 650, and 10 pixels remain as margin.
    c.tamano = QSize(660, 430);
    c.tamanoFijo = true;
    // One constant serves as a frame's own name and as the parent of its controls, so the two
    // cannot drift apart. Each frame is listed before the controls it holds.
    const char *const F3 = "Frame3", *const F10 = "Frame10", *const F7 = "Frame7", *const F4 = "Frame4",
                      *const F2 = "Frame2", *const F1 = "Frame1";
    // The commands come first: "Aceptar" holds the focus when the dialog first opens.
    // The pictures of "Part. por página" are placed in twips: 60 x 72 and 110 x 72
    // pixels of the frame.
    c.controles = {
        {Kind::Button, "Aceptar", "", {440, 385, 100, 32}, "Aceptar"},
        {Kind::Button, "Cancelar", "", {550, 385, 100, 32}, "Cancelar"},
        {Kind::Group, F3, "", {10, 10, 420, 150}, "RANGO DE IMPRESION"},
        {.kind = Kind::Option, .name = "Option2_0", .parent = F3, .at = {10, 24, 20, 22}, .group = 1},
        {.kind = Kind::Label,
         .name = "Label4",
         .parent = F3,
         .at = {32, 24, 370, 22},
         .caption = "Todo",
         .buddy = "Option2_0"},
        {.kind = Kind::Option, .name = "Option2_1", .parent = F3, .at = {10, 48, 20, 22}, .group = 1},
        {.kind = Kind::Label,
         .name = "Label12",
         .parent = F3,
         .at = {32, 48, 370, 22},
         .caption = "Imprimir bloque de participaciones",
         .buddy = "Option2_1"},
        {Kind::Label, "Label2", F3, {10, 78, 110, 22}, "Desde la hoja nº"},
        {Kind::Field, "Desde", F3, {120, 78, 80, 22}, "1"},
        {Kind::Label, "Label3", F3, {215, 78, 80, 22}, "hasta la nº"},
        {Kind::Field, "Hasta", F3, {295, 78, 80, 22}, "maxpart"},
        {Kind::Button, "Command5", F3, {10, 110, 200, 28}, "Localizar participación"},
        {Kind::Label, "label13", "", {10, 170, 160, 22}, "Base de la numeración:"},
        {Kind::Field, "BASE", "", {170, 170, 90, 22}, "1"},
        {Kind::Check, "conceros", "", {10, 196, 420, 22}, "Añadir un cero a la izquierda"},
        {Kind::Button,
         "Command4",
         "",
         {10, 222, 420, 28},
         "¿Cómo localizar una hoja según el número de participación?"},
        {Kind::Group, F10, "", {10, 258, 420, 100}, "HOJA DE PRUEBA"},
        {Kind::Label, "Label14", F10, {10, 26, 120, 22}, "Hoja seleccionada:"},
        {Kind::Field, "prueba", F10, {130, 26, 70, 22}, "1"},
        {Kind::Button, "Command2", F10, {210, 22, 200, 30}, "PRUEBA DE PÁGINA 1"},
        {Kind::Button, "Command3", F10, {10, 60, 400, 28}, "Capturar la última participación"},
        {Kind::Group, F7, "", {440, 10, 210, 84}, "DISPOSITIVO SELECCIONADO"},
        {Kind::Label, "Label10", F7, {10, 22, 190, 22}, "Label10"},
        {Kind::Button, "Command1", F7, {10, 48, 190, 28}, "Configurar"},
        {Kind::Group, F4, "", {440, 100, 210, 96}, "Part. por página"},
        participation::ImprimirConfig::hojas("Frame5", F4, 3, 1, 900, 1080),
        participation::ImprimirConfig::hojas("Frame6", F4, 4, 1, 900, 1080),
        participation::ImprimirConfig::hojas("Frame8", F4, 8, 2, 1650, 1080),
        {Kind::Group, F2, "", {440, 202, 210, 62}},
        {Kind::Label, "Label9", F2, {10, 6, 190, 20}, "Offset (mm) [x,y]"},
        {Kind::Field,
         "offset",
         F2,
         {10, 30, 60, 22},
         QString::fromLatin1(participation::ParamsDat::OffsetDefecto)},
        {Kind::Spin, "UpDown1", F2, {72, 30, 18, 22}},
        {Kind::Field,
         "OFFSETY",
         F2,
         {110, 30, 60, 22},
         QString::fromLatin1(participation::ParamsDat::OffsetYDefecto)},
        {Kind::Spin, "UpDown2", F2, {172, 30, 18, 22}},
        {Kind::Group, F1, "", {440, 270, 210, 108}, "DATOS DE CLIENTE"},
        {Kind::Label,
         "Label1",
         F1,
         {10, 22, 150, 48},
         "Coste de la participación (en pesetas):",
         {},
         {},
         Wraps},
        {Kind::Label, "Label6", F1, {160, 22, 45, 48}, "Label6"},
        {Kind::Label, "Label8", F1, {10, 72, 150, 32}, "Dinero a jugar (en pesetas):", {}, {}, Wraps},
        {Kind::Label, "Label7", F1, {160, 72, 45, 32}, "Label7"},
    };
    // From here on, switches choose among the behaviours of the shared dialog; this function only
    // sets their values, and their effect lies in participation::Imprimir.
    c.cancelarPorDefecto = true;
    c.empiezaEnTodo = true;
    // Limits in millimetres, as the caption of Label9 says, and the same 0 to 30 that
    // korvad/printing/Imprimir.h declares. The two boxes themselves start from the defaults of
    // ParamsDat.
    c.offsetMinimo = 0;
    c.offsetMaximo = 30;
    c.soloFlechas = true;
    c.redondea = false;
    c.compruebaBase = false;
    c.reescribeRango = true;
    c.paramsPorLineas = true;
    // A palette role and not a fixed colour, so the background follows the desktop's own colours.
    c.fondoBloqueado = QPalette::Button;
    // The text quotes the caption of Command5, so a change to that caption has to be made here
    // too.
    c.ayudaLocalizar =
        QStringLiteral("Pulse \"Localizar participación\" y escriba el número de la participación: el "
                       "agente le indica en qué hoja se imprime y puede colocar esa hoja como inicio o "
                       "final del rango, o como hoja de prueba.");
    c.localizadorDobleClic = true;
    // Its locator searches when asked, for the whole part of the number typed.
    c.localizador.conBuscar = true;
    // The locator has its own switch, apart from the dialog's redondea above; changing one leaves
    // the other as it is. With the whole part taken, 12.7 is searched as 12.
    c.localizador.redondea = false;
    c.localizador.colocarEn = QStringLiteral("Colocar en la casilla..");
    c.localizador.mensajePapel = QStringLiteral("Atención: El tamaño de papel no es el apropiado");
    // Both parameters arrive by value and are moved on. They are stored as functions and not
    // called here, so the set-up dialog and the printer choice are not asked for while the
    // configuration is built; whatever the functions capture must still exist when the dialog
    // calls them.
    c.printSetup = std::move(printSetup);
    c.printerChoice = std::move(printerChoice);
    return c;
}

} // namespace korvad
