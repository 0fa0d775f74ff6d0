/*
 * Adapts the shared print run to Korvad's sheets. The pool system becomes a letter and a column
 * count, the ticket block is wrapped in a callable, and perfilTirada joins both into the hook that
 * the run calls with the number of slips on a sheet. The pictures and the outline's place are
 * prepared apart, as snapshot parts.
 */
#include "korvad/printing/hojas_korvad.h"

#include "korvad/datos_participacion.h"
#include "korvad/pool_wizard/columnas_sistema.h"
#include "korvad/printing/ConfecBol.h"
#include "platform/units.h"

#include <memory>

namespace korvad {

ArgumentosQuiniela argumentosQuiniela(bool tablaDeCond, int sistema)
{
    ArgumentosQuiniela a;
    a.Systema = tablaDeCond;
    a.NumColumnsAP = ColumnasSistema(std::int16_t(sistema));
    // The letters of the wizard's labels for the conditioned, reduced and mixed systems.
    static const char *const letras[] = {"C", "R", "M"};
    // The check also keeps the index inside the array: system 2 reads letras[1], "R", while -1, 0
    // and 4 leave the letter empty.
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
    // The hook keeps its own copy of the arguments and takes over the callable, so the profile can
    // outlive both parameters. An empty callable sets no hook, since calling it would throw.
    if (quiniela && ConfecBol)
        perfil.bajoTextos = [q = *quiniela, ConfecBol = std::move(ConfecBol)](int posiciones) {
            ConfecBol(q.Systema, posiciones, q.TIPO_APUESTA, q.NumColumnsAP);
        };
    return perfil;
}

participation::SnapshotParts piezasFoto(const platform::Picture &logo, bool conLogo,
                                        const platform::Picture &juego, const platform::Picture &juego90,
                                        double shape3Top)
{
    using Marco = participation::SnapshotParts::Marco;
    participation::SnapshotParts p;
    p.twipsPorCm = TwipsPorCmVentana;
    // The logo is listed even when none was chosen; conLogo goes with it as its flag.
    p.imagenes = {
        {Marco::Image1_0, logo, conLogo}, {Marco::Image2, juego, true}, {Marco::Image3, juego90, true}};
    p.origenShape3 = QPointF(0, shape3Top);
    p.Tipo = 3;
    return p;
}

// 780 / 567 is about 1.376 cm, and that figure, not 780 itself, is converted back to twips.
double topShape3()
{
    // The window places its outline 780 twips down, kept in centimetres of 567 twips.
    return platform::units::cmToTwips(participation::Cifra::deTwips(780, platform::units::TwipsPerCm));
}

LlamadaConfecBol boletoDeTirada(platform::Printer &printer, const FotoQuiniela &foto,
                                const TicketFrames &marcos, double shape3Top, const QString &offset,
                                const QString &OFFSETY, bool hojaprueba)
{
    GeometriaBoleto geometria;
    geometria.MATRIZ_AP = cajaTwips(marcos.MATRIZ_AP);
    geometria.BOLETO_AP = cajaTwips(marcos.BOLETO_AP);
    geometria.MATRIZ_RES = cajaTwips(marcos.MATRIZ_RES);
    geometria.BOLETO_RES = cajaTwips(marcos.BOLETO_RES);
    geometria.Shape3Top = float(shape3Top);
    // Shared because std::function copies its callable: every copy of the hook draws through this
    // one block, which lives until the last copy goes.
    auto bloque = std::make_shared<BloqueBoleto>(printer, foto, geometria, offset, OFFSETY, hojaprueba);
    return [bloque](bool Systema, std::int32_t TTP, const QString &TIPO_APUESTA, std::int16_t NumColumnsAP) {
        bloque->ConfecBol(Systema, TTP, TIPO_APUESTA, NumColumnsAP);
    };
}

} // namespace korvad
