#pragma once
// What Korvad makes of the shared print run its own way: three slips to an A4 sheet in
// bands 99 mm apart, the numbers centred in whole 16-bit twips, one document however
// long the run, and on a football-pool slip the pools ticket grid on every sheet,
// over the pictures and the cut line and under the texts.

#include "korvad/printing/foto_quiniela.h"
#include "participation/printing/print_run.h"
#include "participation/printing/slip_snapshot.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace korvad {

// What the pools ticket grid is drawn with.
struct ArgumentosQuiniela {
    bool Systema = false; // the pool wizard's conditions table
    QString TIPO_APUESTA; // "C", "R" or "M"; empty for the simple system
    std::int16_t NumColumnsAP = 0;
};

// The system letter and the bet columns of the pool wizard's system `sistema` (0
// simple, 1 conditioned, 2 reduced, 3 mixed, 4 custom; -1: none chosen). The columns
// are the ones the slip's grid is drawn with.
ArgumentosQuiniela argumentosQuiniela(bool tablaDeCond, int sistema);

// The pools ticket grid on the first `TTP` slips of the sheet being printed.
using LlamadaConfecBol = std::function<void(bool Systema, std::int32_t TTP, const QString &TIPO_APUESTA,
                                            std::int16_t NumColumnsAP)>;

// Korvad's run: `quiniela` for a football-pool composition, whose grid `ConfecBol`
// draws on every sheet (none drawn without it). The errors of the slip's text go to
// the caller.
participation::PerfilTirada perfilTirada(const std::optional<ArgumentosQuiniela> &quiniela,
                                         LlamadaConfecBol ConfecBol);

// What Korvad prints beside the slip document, whose figures are centimetres of
// 1440 / 2.54 twips: the entity's logo in Image1(0) when one was chosen (`conLogo`),
// then the game pictures, upright and turned; and the slip outline, which the files
// keep no place for, at the left edge and `shape3Top` twips down.
participation::SnapshotParts piezasFoto(const platform::Picture &logo, bool conLogo,
                                        const platform::Picture &juego, const platform::Picture &juego90,
                                        double shape3Top);
// Where the main window's slip outline stands, twips from the top of the surface.
double topShape3();

// The pools ticket block of a run on `printer`: the bet `foto`, the grids' frames in the
// design's centimetres (bets and conditions, counterfoil and ticket copy) over the
// outline `shape3Top` twips down, and the dialog's offsets, millimetres as typed.
struct TicketFrames {
    participation::MarcoCm MATRIZ_AP, BOLETO_AP, MATRIZ_RES, BOLETO_RES;
};
LlamadaConfecBol boletoDeTirada(platform::Printer &printer, const FotoQuiniela &foto,
                                const TicketFrames &marcos, double shape3Top, const QString &offset,
                                const QString &OFFSETY, bool hojaprueba);

} // namespace korvad
