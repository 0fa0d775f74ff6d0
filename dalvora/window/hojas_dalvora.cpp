#include "dalvora/window/hojas_dalvora.h"

#include "participation/model/cifra.h"
#include "platform/units.h"

namespace dalvora {

QPointF origenShape3()
{
    // As the window keeps it, in centimetres of 567 twips.
    const auto twips = [](double t) {
        return platform::units::cmToTwips(participation::Cifra::deTwips(t, platform::units::TwipsPerCm));
    };
    return {twips(Shape3LeftTwips), twips(Shape3TopTwips)};
}

participation::PiezasFoto piezasFoto(const DatosParticipacion &datos,
                                     const std::array<platform::Picture, 2> &Image1,
                                     const std::array<participation::SlipSnapshot::Imagen, 3> &Papeleta)
{
    using Marco = participation::PiezasFoto::Marco;
    participation::PiezasFoto p;
    p.imagenes = {{Marco::Image1_0, Image1[0], datos.FicheroIMG1 != QStringLiteral("Ninguno")},
                  {Marco::Image1_1, Image1[1], datos.FicheroIMG2 != QStringLiteral("Ninguno")}};
    p.Papeleta = Papeleta;
    p.origenShape3 = origenShape3();
    p.Tipo = datos.Tipo;
    return p;
}

participation::ValoresTirada valoresTirada(const participation::numeracion::Tirada &job,
                                           const DatosParticipacion &datos, double shape2Left)
{
    participation::ValoresTirada v;
    v.cociente = datos.Total / datos.Coste;
    v.hojaParcial = job.hojaParcial();
    v.fondoElegido = datos.Tipo == 3 ? (shape2Left > 30 ? 2 : 1) : 0;
    v.r = job.restantes();
    v.c3 = job.correccion(3);
    v.c4 = datos.Tipo == 4 ? job.correccion(4) : 0;
    return v;
}

participation::ParametrosTirada parametrosTirada(participation::ParametrosTirada dialogo,
                                                 const DatosParticipacion &datos)
{
    dialogo.concero = datos.concero;
    dialogo.hojaprueba = datos.hojaprueba;
    return dialogo;
}

} // namespace dalvora
