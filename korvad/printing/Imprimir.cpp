/*
 * Describes a print dialog as data: its size, its controls with their texts and places, and the
 * settings that adapt its behaviour. Nothing is shown or printed here; the function fills one
 * configuration and returns it, together with two callables that supply the print setup and the
 * printer choice. Controls refer to each other by name, so a container or a linked option has to
 * be spelled as in its own entry.
 */
#include "korvad/printing/Imprimir.h"

#include "participation/printing/params_dat.h"

namespace korvad {

// Both callables are taken by value and stored without being called, so they run when the holder
// of the configuration invokes them. printSetup returns a reference, so the setup it refers to
// must stay alive for as long as the result is used.
dalvora::ConfiguracionImprimir configuracionImprimir(std::function<platform::PrintSetup &()> printSetup,
                                                     std::function<platform::PrinterChoice()> printerChoice)
{
    using C = dalvora::ConfiguracionImprimir::Clase;
    dalvora::ConfiguracionImprimir c;
    // The controls have fixed places, so the size has to cover them: the right-hand frames end at
    // 440 + 210 = 650 and the two commands at 385 + 32 = 417, inside 660 by 430. Moving or
    // widening a control means checking these sums again.
    c.tamano = QSize(660, 430);
    c.tamanoFijo = true;
    // Each name serves twice, as the name of a group and as the container of its controls, and
    // sharing the string keeps both equal. Places inside a group count from its corner: Label10 at
    // 10, 22 in Frame7, itself at 440, 10, stands at 450, 32 in the window. An empty container
    // means the window itself. The two options have no text of their own; Label4 and Label12 carry
    // it and name their option in the last field.
    const QString F3 = QStringLiteral("Frame3"), F10 = QStringLiteral("Frame10"),
                  F7 = QStringLiteral("Frame7"), F4 = QStringLiteral("Frame4"), F2 = QStringLiteral("Frame2"),
                  F1 = QStringLiteral("Frame1");
    // The commands come first: "Aceptar" holds the focus when the dialog first opens.
    // The pictures of "Part. por página" are placed in twips: 60 x 72 and 110 x 72
    // pixels of the frame.
    c.controles = {
        {C::Boton, QStringLiteral("Aceptar"), {}, QStringLiteral("Aceptar"), {440, 385, 100, 32}},
        {C::Boton, QStringLiteral("Cancelar"), {}, QStringLiteral("Cancelar"), {550, 385, 100, 32}},
        {C::Grupo, F3, {}, QStringLiteral("RANGO DE IMPRESION"), {10, 10, 420, 150}},
        {C::Opcion, QStringLiteral("Option2_0"), F3, {}, {10, 24, 20, 22}},
        {C::Etiqueta,
         QStringLiteral("Label4"),
         F3,
         QStringLiteral("Todo"),
         {32, 24, 370, 22},
         false,
         QStringLiteral("Option2_0")},
        {C::Opcion, QStringLiteral("Option2_1"), F3, {}, {10, 48, 20, 22}},
        {C::Etiqueta,
         QStringLiteral("Label12"),
         F3,
         QStringLiteral("Imprimir bloque de participaciones"),
         {32, 48, 370, 22},
         false,
         QStringLiteral("Option2_1")},
        {C::Etiqueta, QStringLiteral("Label2"), F3, QStringLiteral("Desde la hoja nº"), {10, 78, 110, 22}},
        {C::Caja, QStringLiteral("Desde"), F3, QStringLiteral("1"), {120, 78, 80, 22}},
        {C::Etiqueta, QStringLiteral("Label3"), F3, QStringLiteral("hasta la nº"), {215, 78, 80, 22}},
        {C::Caja, QStringLiteral("Hasta"), F3, QStringLiteral("maxpart"), {295, 78, 80, 22}},
        {C::Boton,
         QStringLiteral("Command5"),
         F3,
         QStringLiteral("Localizar participación"),
         {10, 110, 200, 28}},
        {C::Etiqueta,
         QStringLiteral("label13"),
         {},
         QStringLiteral("Base de la numeración:"),
         {10, 170, 160, 22}},
        {C::Caja, QStringLiteral("BASE"), {}, QStringLiteral("1"), {170, 170, 90, 22}},
        {C::Casilla,
         QStringLiteral("conceros"),
         {},
         QStringLiteral("Añadir un cero a la izquierda"),
         {10, 196, 420, 22}},
        {C::Boton,
         QStringLiteral("Command4"),
         {},
         QStringLiteral("¿Cómo localizar una hoja según el número de participación?"),
         {10, 222, 420, 28}},
        {C::Grupo, F10, {}, QStringLiteral("HOJA DE PRUEBA"), {10, 258, 420, 100}},
        {C::Etiqueta,
         QStringLiteral("Label14"),
         F10,
         QStringLiteral("Hoja seleccionada:"),
         {10, 26, 120, 22}},
        {C::Caja, QStringLiteral("prueba"), F10, QStringLiteral("1"), {130, 26, 70, 22}},
        {C::Boton, QStringLiteral("Command2"), F10, QStringLiteral("PRUEBA DE PÁGINA 1"), {210, 22, 200, 30}},
        {C::Boton,
         QStringLiteral("Command3"),
         F10,
         QStringLiteral("Capturar la última participación"),
         {10, 60, 400, 28}},
        {C::Grupo, F7, {}, QStringLiteral("DISPOSITIVO SELECCIONADO"), {440, 10, 210, 84}},
        {C::Etiqueta, QStringLiteral("Label10"), F7, QStringLiteral("Label10"), {10, 22, 190, 22}},
        {C::Boton, QStringLiteral("Command1"), F7, QStringLiteral("Configurar"), {10, 48, 190, 28}},
        {C::Grupo, F4, {}, QStringLiteral("Part. por página"), {440, 100, 210, 96}},
        dalvora::ConfiguracionImprimir::Control::hojas(QStringLiteral("Frame5"), F4, 3, 1, 900, 1080),
        dalvora::ConfiguracionImprimir::Control::hojas(QStringLiteral("Frame6"), F4, 4, 1, 900, 1080),
        dalvora::ConfiguracionImprimir::Control::hojas(QStringLiteral("Frame8"), F4, 8, 2, 1650, 1080),
        {C::Grupo, F2, {}, QString(), {440, 202, 210, 62}},
        {C::Etiqueta, QStringLiteral("Label9"), F2, QStringLiteral("Offset (mm) [x,y]"), {10, 6, 190, 20}},
        {C::Caja,
         QStringLiteral("offset"),
         F2,
         QString::fromLatin1(dalvora::ParamsDat::OffsetDefecto),
         {10, 30, 60, 22}},
        {C::Giro, QStringLiteral("UpDown1"), F2, {}, {72, 30, 18, 22}},
        {C::Caja,
         QStringLiteral("OFFSETY"),
         F2,
         QString::fromLatin1(dalvora::ParamsDat::OffsetYDefecto),
         {110, 30, 60, 22}},
        {C::Giro, QStringLiteral("UpDown2"), F2, {}, {172, 30, 18, 22}},
        {C::Grupo, F1, {}, QStringLiteral("DATOS DE CLIENTE"), {440, 270, 210, 108}},
        {C::Etiqueta,
         QStringLiteral("Label1"),
         F1,
         QStringLiteral("Coste de la participación (en pesetas):"),
         {10, 22, 150, 48},
         true},
        {C::Etiqueta, QStringLiteral("Label6"), F1, QStringLiteral("Label6"), {160, 22, 45, 48}},
        {C::Etiqueta,
         QStringLiteral("Label8"),
         F1,
         QStringLiteral("Dinero a jugar (en pesetas):"),
         {10, 72, 150, 32},
         true},
        {C::Etiqueta, QStringLiteral("Label7"), F1, QStringLiteral("Label7"), {160, 72, 45, 32}},
    };
    c.cancelarPorDefecto = true;
    c.empiezaEnTodo = true;
    // Label9 gives the offsets in millimetres, so the limits are 0 and 30 mm. They have to be kept
    // on this side: BloqueBoleto takes the number in the text without checking a range. It
    // subtracts the offset, so values from 0 up move the block left and up, not right or down.
    c.offsetMinimo = 0;
    c.offsetMaximo = 30;
    c.soloFlechas = true;
    c.redondea = false;
    c.compruebaBase = false;
    c.reescribeRango = true;
    c.paramsPorLineas = true;
    // A palette role instead of a fixed colour, so the background follows the colours of the
    // desktop's style.
    c.fondoBloqueado = QPalette::Button;
    // The text quotes the caption of Command5, so a change to that caption has to be made here as
    // well. The three uses it offers for the sheet found match the boxes Desde, Hasta and prueba.
    c.ayudaLocalizar =
        QStringLiteral("Pulse \"Localizar participación\" y escriba el número de la participación: el "
                       "agente le indica en qué hoja se imprime y puede colocar esa hoja como inicio o "
                       "final del rango, o como hoja de prueba.");
    c.localizadorDobleClic = true;
    // The parameters are this function's own copies, so moving them hands over whatever they
    // captured without copying it again.
    c.printSetup = std::move(printSetup);
    c.printerChoice = std::move(printerChoice);
    return c;
}

} // namespace korvad
