#include "participation/window/editar_caja.h"

#include "participation/window/editar.h"
#include "platform/dialogs.h"
#include "platform/number_format.h"
#include "platform/rich_text.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

namespace participation {

namespace {

using Trap = std::function<void(const platform::RuntimeError &)>;

// One step of the opening: a run-time error is handed on and the next step runs.
template <class Step> void step(const Trap &trap, Step &&s)
{
    try {
        s();
    } catch (const platform::RuntimeError &e) {
        if (trap)
            trap(e);
    }
}

// A size in centimetres as whole millimetres (the product in single precision, as the
// box keeps its size; halves to the even neighbour). Error 6 when it does not fit.
std::int32_t millimetres(float cm)
{
    const float mm = cm * 10.0f;
    return platform::numfmt::cLng(double(mm));
}

} // namespace

void llenarEditor(editar &ventana, CajaEnEdicion &caja, const Trap &trap)
{
    using platform::RichTextBox;
    // While real size is in force the size fields' handlers place the text area at
    // the box's size; the full-window layout then replaces it.
    step(trap, [&] { ventana.maxim = false; });
    step(trap, [&] {
        const int w = millimetres(caja.Width);
        ventana.UpDown1->setValue(w);
        ventana.Text1->setText(QString::number(w));
    });
    step(trap, [&] {
        const int h = millimetres(caja.Height);
        ventana.UpDown2->setValue(h);
        ventana.Text2->setText(QString::number(h));
    });
    step(trap, [&] {
        ventana.maxim = true;
        ventana.Maximizar->setChecked(true);
    });
    step(trap, [&] { ventana.layoutFullWindow(); });
    step(trap, [&] { ventana.setSizeControlsEnabled(false); });
    step(trap, [&] {
        ventana.RichTextBox1->setTextRTF(caja.box.TextRTF());
        // The editor starts where the box's selection is, so that the alignment
        // taken from it lands on the same paragraphs and an untouched box comes back
        // as it went.
        ventana.RichTextBox1->setSelStart(caja.box.SelStart());
        ventana.RichTextBox1->setSelLength(caja.box.SelLength());
    });
    // A selection that mixes fonts or alignments has no single value to show: the
    // lists and the alignment stay as they are.
    step(trap, [&] {
        if (const auto name = caja.box.SelFontName())
            ventana.Combo1->setEditText(*name);
        if (const auto size = caja.box.SelFontSize())
            ventana.Combo2->setEditText(platform::numfmt::toText(*size));
    });
    step(trap, [&] {
        if (const auto a = caja.box.SelAlignment())
            ventana.RichTextBox1->setSelAlignment(*a);
    });
    step(trap, [&] { ventana.justi = caja.CajaJustificada; });
    step(trap, [&] {
        const std::optional<int> a = ventana.RichTextBox1->SelAlignment();
        auto only = [&](QAction *down) {
            for (QAction *b : {ventana.AlineacionIzquierda, ventana.Centrar, ventana.AlineacionDerecha,
                               ventana.Justificar})
                b->setChecked(b == down);
        };
        if (!ventana.justi && a == RichTextBox::rtfLeft)
            only(ventana.AlineacionIzquierda);
        if (a == RichTextBox::rtfCenter)
            only(ventana.Centrar);
        if (a == RichTextBox::rtfRight)
            only(ventana.AlineacionDerecha);
        if (ventana.justi) {
            only(ventana.Justificar);
            ventana.RichTextBox1->setSelAlignment(RichTextBox::rtfLeft);
        }
    });
    step(trap, [&] { ventana.RichTextBox1_SelChange(); });
    ventana.setDestino({&caja.box, &caja.Width, &caja.Height, caja.placeBox});
}

bool editarCaja(editar &ventana, platform::Dialogs &dialogs, CajaEnEdicion caja, const Trap &trap)
{
    llenarEditor(ventana, caja, trap);
    const bool accepted = dialogs.showModal(ventana) == QDialog::Accepted;
    ventana.setDestino({});
    // Only an accepted edit changes the box, its justification included.
    if (accepted)
        caja.CajaJustificada = ventana.justi;
    return accepted;
}

} // namespace participation
