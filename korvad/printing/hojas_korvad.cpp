#include "korvad/printing/hojas_korvad.h"

#include "korvad/pool_wizard/columnas_sistema.h"

namespace korvad {

ArgumentosQuiniela argumentosQuiniela(bool tablaDeCond, int sistema)
{
    ArgumentosQuiniela a;
    a.Systema = tablaDeCond;
    a.NumColumnsAP = ColumnasSistema(std::int16_t(sistema));
    // The letters of the wizard's labels for the conditioned, reduced and mixed systems.
    static const char *const letras[] = {"C", "R", "M"};
    if (sistema >= 1 && sistema <= 3)
        a.TIPO_APUESTA = QString::fromLatin1(letras[sistema - 1]);
    return a;
}

participation::PerfilTirada perfilTirada(const std::optional<ArgumentosQuiniela> &quiniela,
                                         LlamadaConfecBol ConfecBol)
{
    participation::PerfilTirada perfil;
    perfil.numerosEn16Bits = true;
    perfil.hojasPorDocumento = 0;
    if (quiniela && ConfecBol)
        perfil.bajoTextos = [q = *quiniela, ConfecBol = std::move(ConfecBol)](int posiciones) {
            ConfecBol(q.Systema, posiciones, q.TIPO_APUESTA, q.NumColumnsAP);
        };
    return perfil;
}

} // namespace korvad
