// Opening a box in the box editor, from the toolbar's "Editar" (the current box) or a
// double click on a box (which becomes current). The editor fills itself from the box
// and writes back the text, the size and the justification on "&Aceptar".

#include "dalvora/dalvora_app.h"
#include "dalvora/window/frmMain.h"
#include "participation/window/editar.h"
#include "participation/window/editar_caja.h"
#include "participation/window/error_trap.h"

#include <QComboBox>

namespace dalvora {

editar &frmMain::editarForm()
{
    if (!editar_) {
        editar_ = new editar(app_.profile(), app_.module1().CerrandoPrograma, this);
        QStringList names, sizes;
        for (int i = 0; i < Combo1->count(); ++i)
            names.append(Combo1->itemText(i));
        for (int i = 0; i < Combo2->count(); ++i)
            sizes.append(Combo2->itemText(i));
        editar_->addFontNames(names);
        editar_->addFontSizes(sizes);
    }
    return *editar_;
}

void frmMain::openInEditor(const QString &situation)
{
    auto trap = [&](const platform::RuntimeError &e) { reportError(app_, e, situation); };
    trapError(app_, situation, [&] {
        SlipBox &box = *RichTextBox2.at(datos.indice);
        float width = box.Width();
        float height = box.Height();
        CajaEnEdicion caja{box, width, height, CajaJustificada.at(datos.indice),
                           [&] { box.Move(box.Left(), box.Top(), width, height); }};
        editarCaja(editarForm(), app_.dialogs(), caja, trap);
    });
}

void frmMain::EditarCaja()
{
    const QString situation =
        QStringLiteral("..¿Cuando? En plena ejecución, al abrir el cuadro de edición desde el menú.");
    datos.modifica = true;
    openInEditor(situation);
}

void frmMain::RichTextBox2_DblClick(int Index)
{
    const QString situation =
        QStringLiteral("..¿Cuando? En plena ejecución, al abrir la ventana de edición con doble clic.");
    datos.modifica = true;
    datos.indice = std::int16_t(Index);
    openInEditor(situation);
}

} // namespace dalvora
