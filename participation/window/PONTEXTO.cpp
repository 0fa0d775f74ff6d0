#include "participation/window/PONTEXTO.h"

#include "platform/rich_text.h"

namespace participation {

void PONTEXTO(QString texto, platform::RichTextBox &caja)
{
    // A selection over paragraphs of different alignments has no single one; the
    // first paragraph's is kept then, so the text is still replaced.
    std::int16_t alineacion = static_cast<std::int16_t>(platform::RichTextBox::rtfLeft);
    if (const auto a = caja.SelAlignment())
        alineacion = static_cast<std::int16_t>(*a);
    else {
        const int inicio = caja.SelStart();
        caja.setSelStart(inicio);
        alineacion = static_cast<std::int16_t>(caja.SelAlignment().value_or(platform::RichTextBox::rtfLeft));
    }
    caja.setText(texto);
    caja.setSelAlignment(alineacion);
}

} // namespace participation
