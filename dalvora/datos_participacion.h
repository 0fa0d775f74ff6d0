#pragma once
// DalvoraV4's participation record: what the slip says (entity, draw, prices,
// numbering, pictures), the few flags of the design surface and the numbering
// choices the last print run leaves for the next. The main window holds one; the design file's
// codec and the wizard work on it too. The member initializers are the record as a
// new design starts it; the picture measures then follow the design's pictures and
// the year is the current one.

#include "participation/wizard/anunciante.h"

#include <QString>
#include <cstdint>

namespace dalvora {

struct DatosParticipacion {
    std::int32_t BaseNum = 0; // number of the first participation
    std::int32_t nada = 0;
    bool CDOK = false;      // the help file was opened
    bool proporcion = true; // fitting a picture keeps its proportions
    QString ficheroLOT = QStringLiteral("Nuevo.LOT");
    QString filtro = QStringLiteral("Archivo de lotería |*.LOT"); // of the next open or save dialog
    QString RutaAcceso;
    bool DONATIVOS = true; // the slip carries a donation (box 2 shown)
    bool erroneo = false;  // the last picture load failed
    // The numbering choices of the last print run, proposed to the next.
    bool concero = true;
    bool corre = false;
    QString FicheroIMG1 = QStringLiteral("Ninguno");
    QString FicheroIMG2 = QStringLiteral("Ninguno");
    // The frames the two pictures are fitted into, centimetres.
    double Lef = 0;
    double lef2 = 0;
    double Ancho2 = 0;
    double Alto2 = 0;
    // Euros.
    double Total = 6000;
    double Coste = 5.4;
    double Donativo = 0.6;
    double Ancho = 0;
    double Alto = 0;
    double maximo = 0; // sheets of the last print run
    QString Dia = QStringLiteral("22");
    QString Mes = QStringLiteral("12");
    QString Mesletras = QStringLiteral("Diciembre");
    QString Agno;
    participation::Anunciante anunciante;
    std::int16_t indice = 0; // the current box
    std::int16_t Tipo = 3;   // participations per sheet: 3 or 4
    std::int16_t TOTALCEROS = 0;
    bool modifica = false; // the design has unsaved changes
    // State of the design surface.
    bool SELECCIONA = false;
    bool pulsada = false;
    bool dibujar = false;
    bool hazlinea = false;
    bool IMPRIMIENDO = false; // the boxes are being rewritten by program
    std::int32_t boletos = 0; // participations of the run

    bool operator==(const DatosParticipacion &) const = default;

    // A new design: the file, the pictures, the layout, the amounts, the draw date
    // (in the year `agno`) and the entity as a new design has them. The rest of the
    // record (editing state, numbering choices, picture frames) stays as it is.
    void nuevoDiseno(const QString &agno)
    {
        const DatosParticipacion d;
        ficheroLOT = d.ficheroLOT;
        FicheroIMG1 = d.FicheroIMG1;
        FicheroIMG2 = d.FicheroIMG2;
        Tipo = d.Tipo;
        Total = d.Total;
        Coste = d.Coste;
        Donativo = d.Donativo;
        Dia = d.Dia;
        Mes = d.Mes;
        Mesletras = d.Mesletras;
        Agno = agno;
        anunciante = d.anunciante;
    }
};

} // namespace dalvora
