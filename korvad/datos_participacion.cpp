#include "korvad/datos_participacion.h"

namespace korvad {

void DatosParticipacion::Form_Initialize(double logoLeft, double logoWidth, double logoHeight)
{
    erroneo = false;
    NumeJor.clear();
    proporcion = true;
    concero = true;
    filtro = TIPOAS ? FiltroQuinielas : FiltroLoteria;
    ficheroLOT = QStringLiteral("Nuevo");
    ficheroIMG = QStringLiteral("Ninguno");
    Dia = QStringLiteral("22");
    Mes = QStringLiteral("12");
    Mesletras = QStringLiteral("Diciembre");
    Agno = QStringLiteral("2000");
    anunciante = {};
    tipo = 3;
    ancho = logoWidth;
    alto = logoHeight;
    LEF = logoLeft;
    DONATIVOS = true;
    modifica = false;
}

DatosParticipacion datosIniciales()
{
    using namespace logo_diseno;
    DatosParticipacion d;
    d.Form_Initialize(LeftTwips / TwipsPorCmVentana, WidthTwips / TwipsPorCmVentana,
                      HeightTwips / TwipsPorCmVentana);
    return d;
}

} // namespace korvad
