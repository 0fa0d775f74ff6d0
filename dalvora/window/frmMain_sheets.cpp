// The slip drawing of the main window's print run: the slip's text laid out once, the
// background, and each sheet drawn from the one prepared slip.

#include "dalvora/dalvora_app.h"
#include "dalvora/printing/Imprimir.h"
#include "dalvora/printing/sheet_drawing.h"
#include "dalvora/printing/slip_text_layout.h"
#include "dalvora/window/error_trap.h"
#include "dalvora/window/frmMain.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/printer.h"

#include <QLineEdit>

namespace dalvora {

bool frmMain::ImprimeTextos()
{
    // The run works in twips from here on.
    ScaleMode = 1;
    TextosTirada_.reset();
    DibujoTirada_.reset();
    Imprimir &dlg = ImprimirForm();
    platform::Printer &printer = app_.printer();
    const SlipTextInput in = entradaTextos(*this, dlg.offset->text(), dlg.OFFSETY->text());
    auto texto = std::make_shared<SlipText>();

    // A failed step is reported and may be tried again; giving up ends the run. The
    // boxes are only read (their wrap width is given back after each), so there is
    // nothing on the surface to put back.
    const auto paso = [&](auto &&step) {
        for (;;) {
            try {
                step();
                return true;
            } catch (const platform::RuntimeError &e) {
                reportError(app_, e,
                            QStringLiteral("..¿Cuando? En plena ejecución, al capturar los datos para la "
                                           "impresión."));
                if (app_.dialogs().msgBox(QStringLiteral("¿Desea intentarlo de nuevo?"),
                                          platform::vb::vbYesNo,
                                          QStringLiteral("Agente de errores")) != platform::vb::vbYes)
                    return false;
            }
        }
    };
    if (!paso([&] { *texto = beginSlipText(in.offset, in.OFFSETY, in.shape3Top, printer); }))
        return false;
    for (int i = 0; i < int(in.boxes.size()); ++i) {
        const SlipTextBox &box = in.boxes[std::size_t(i)];
        if (!isLaidOut(i, box, in.shape3Top, in.shape3Width, in.shape3Height))
            continue;
        if (!paso([&] { layOutBox(*texto, i, box, printer); }))
            return false;
    }
    TextosTirada_ = std::move(texto);
    return true;
}

void frmMain::ImprimeFondo(int k)
{
    const double dx = TextosTirada_ ? TextosTirada_->desplx : 0;
    const double dy = TextosTirada_ ? TextosTirada_->desply : 0;
    dalvora::ImprimeFondo(app_.printer(), *this, k, dx, dy);
}

int frmMain::ImprimeHoja(const HojaEntregada &hoja)
{
    HojasEntregadas.push_back(hoja);
    if (!DibujoTirada_) {
        // Prepared at the first sheet, once the run has measured the number places.
        if (!TextosTirada_)
            TextosTirada_ = std::make_shared<SlipText>();
        DibujoTirada_ = std::make_shared<const DibujoPapeleta>(
            preparaPapeleta(*this, *TextosTirada_, tirada_.x8, tirada_.x9, tirada_.formatoNumero));
    }
    const std::optional<std::int32_t> caja = dalvora::ImprimeHoja(
        app_.printer(), *DibujoTirada_, hoja.posiciones, hoja.numeros, hoja.pruebaDesborde);
    return caja ? int(*caja) : -1;
}

} // namespace dalvora
