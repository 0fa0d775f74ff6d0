#pragma once
// What DalvoraV4 hands the shared print run beside its slip document, worked out from
// its record alone: the pictures, the run's parameters and the values the run starts
// with. The main window's print command takes this road, and so does a design printed
// with no window.

#include "dalvora/datos_participacion.h"
#include "participation/printing/numeracion.h"
#include "participation/printing/print_run.h"
#include "participation/printing/slip_snapshot.h"
#include "platform/pictures.h"

#include <QPointF>
#include <array>

namespace dalvora {

// Where the slip outline Shape3 stands on the design surface, twips; the files keep
// only its size.
inline constexpr int Shape3LeftTwips = 45;
inline constexpr int Shape3TopTwips = 795;
QPointF origenShape3();

// The advertiser's pictures in Image1(0) and Image1(1), each printed when the record
// names its file (not "Ninguno"), the three backgrounds of a sheet, and the outline's
// place.
participation::PiezasFoto piezasFoto(const DatosParticipacion &datos,
                                     const std::array<platform::Picture, 2> &Image1,
                                     const std::array<participation::SlipSnapshot::Imagen, 3> &Papeleta = {});

// The values known before the dialog, from the job the record gives: the partial
// sheet, the corrections of positions 3 and 4, and the background a slip of three
// picks by where its frame Shape2 starts (`shape2Left`, centimetres).
participation::ValoresTirada valoresTirada(const participation::numeracion::Tirada &job,
                                           const DatosParticipacion &datos, double shape2Left);

// The run's parameters: the dialog's (the job with its base, the range, the offsets)
// with the record's numbering options.
participation::ParametrosTirada parametrosTirada(participation::ParametrosTirada dialogo,
                                                 const DatosParticipacion &datos);

} // namespace dalvora
