#pragma once
// The advertiser block of the slip's box 6: the advertiser's name, address,
// telephone and fax, postcode and town, and province, one line each in its own font,
// centred; "Publicidad" when the wizard has no advertiser data at all.

#include "participation/wizard/anunciante.h"

#include <QString>

namespace platform {
class RichTextBox;
}

namespace participation::asistente {

// The seven advertiser fields; a field is present when its text is not empty
// (blanks count as present). Each program's wizard fills one from its own fields.
using participation::Anunciante;

// The block's lines joined by carriage returns, or "Publicidad" when all seven fields
// are empty.
QString textoBloqueAnunciante(const Anunciante &a);

// Writes box 6 anew (whatever it held goes): the block is composed in the work box in
// "Arial" 9, centred ("Publicidad" in "Times New Roman" 16), its rich text copied
// into `caja6`, and each line then given its font there. Positions count a line break
// as two characters, as the box does. `caja6` keeps the selection it had, cut to the
// new text.
void ConstruyeBloqueAnunciante(const Anunciante &a, platform::RichTextBox &trabajo,
                               platform::RichTextBox &caja6);
// The same with a work box of its own.
void ConstruyeBloqueAnunciante(const Anunciante &a, platform::RichTextBox &caja6);

} // namespace participation::asistente
