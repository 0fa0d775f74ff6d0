// The main toolbar's table (SlipWindow builds the bar from it) and its click handler.
// The style, alignment and colour commands act on the current box (`indice`); the two
// toggles are the add mode of the group and the line tool.

#include "dalvora/dalvora_app.h"
#include "dalvora/window/frmMain.h"
#include "dalvora/window/shared_windows.h"
#include "platform/dialogs.h"
#include "platform/errors.h"

#include <QAction>
#include <QColorDialog>

using namespace participation;

namespace dalvora {

namespace {

using Kind = ToolbarEntry::Kind;

// In the bar's order; the index of an entry is its position from 1.
const ToolbarEntry toolbarEntries[] = {
    {"Nuevo", nullptr, Kind::Normal},
    {"Abrir", nullptr, Kind::Normal},
    {"Guardar", nullptr, Kind::Normal},
    {"", nullptr, Kind::Separator},
    {"Imprimir", nullptr, Kind::Normal},
    {"", nullptr, Kind::Separator},
    {"Negrita", nullptr, Kind::Check},
    {"Cursiva", nullptr, Kind::Check},
    {"Subrayado", nullptr, Kind::Check},
    {"", nullptr, Kind::Separator},
    {"Alinear a la izquierda", nullptr, Kind::Check},
    {"Centrar", nullptr, Kind::Check},
    {"Alinear a la derecha", nullptr, Kind::Check},
    {"Justificar", nullptr, Kind::Check},
    {"", nullptr, Kind::Separator},
    {"", nullptr, Kind::FontLists},
    {"", nullptr, Kind::Separator},
    {"Modo automático", nullptr, Kind::Normal},
    {"", nullptr, Kind::Separator},
    {"Añadir", "Añadir al grupo (igual con tecla Shift)", Kind::Check},
    {"Aling", "Alinear objetos", Kind::Normal},
    {"Editar", "Editar caja de texto actual", Kind::Normal},
    {"", nullptr, Kind::Separator},
    {"tamagno", "Variar tamaño del logotipo", Kind::Normal},
    {"insertar", "Cambiar imagen", Kind::Normal},
    {"", nullptr, Kind::Separator},
    {"Linea", "Dibujar línea", Kind::Check},
    {"", nullptr, Kind::Separator},
    {"Calculadora", "Abre la calculadora del sistema", Kind::Normal},
    {"", nullptr, Kind::Separator},
    {"Tcolor", "Color del texto", Kind::Normal},
};

} // namespace

void frmMain::buildToolbar()
{
    fillToolbar(toolbarEntries);
}

void frmMain::tbToolBar_ButtonClick(QAction *Button)
{
    // A failing step is skipped without a word and the next one runs; only the colour
    // command looks at whether something failed.
    bool cancelled = false;
    auto step = [&](auto &&s) {
        try {
            s();
        } catch (const platform::RuntimeError &) {
            cancelled = true;
        }
    };
    auto box = [&]() -> SlipBox & {
        if (datos.indice < 0 || datos.indice >= participation::kSlipBoxes)
            platform::raise(platform::err::SubscriptOutOfRange);
        return *RichTextBox2[datos.indice];
    };
    const QString key = Key(Button);
    const Step skipping = [&](const std::function<void()> &s) {
        step(s);
        return true;
    };
    // The command, format and mode keys, shared with Korvad's window.
    if (commandKey(key, skipping) || formatKey(key, skipping))
        return;
    if (key == QStringLiteral("Tcolor")) {
        QColorDialog dlgCommonDialog(QColor(0, 0, 0), this);
        dlgCommonDialog.setObjectName(QStringLiteral("dlgCommonDialog"));
        QColor chosen;
        step([&] {
            if (app_.dialogs().showModal(dlgCommonDialog) != QDialog::Accepted)
                platform::raise(platform::err::DialogCancelled);
            chosen = dlgCommonDialog.selectedColor().isValid() ? dlgCommonDialog.selectedColor()
                                                               : dlgCommonDialog.currentColor();
        });
        if (cancelled)
            return;
        step([&] { box().setSelColor(chosen); });
        step([&] { datos.modifica = true; });
    }
}

} // namespace dalvora
