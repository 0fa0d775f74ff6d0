// The current box: entering a box or changing its selection makes it current and
// shows its format on the toolbar and the font lists; fonts chosen from the lists;
// cut, copy and paste of plain text and undo on the current box.
//
// A selection that mixes fonts, sizes, styles or alignments has no single value: the
// buttons stay up and the lists keep their text.

#include "dalvora/dalvora_app.h"
#include "dalvora/window/frmMain.h"
#include "participation/window/error_trap.h"
#include "platform/number_format.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>

namespace dalvora {

void frmMain::connectFormat()
{
    auto action = [this](const char *name, const char *text, void (frmMain::*handler)()) {
        auto *a = new QAction(QString::fromUtf8(text), this);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    mnuCortar = action("mnuCortar", "C&ortar sin formato", &frmMain::mnuCortar_Click);
    mnuCopiar = action("mnuCopiar", "&Copiar sin formato", &frmMain::mnuCopiar_Click);
    mnuPegar = action("mnuPegar", "&Pegar", &frmMain::mnuPegar_Click);
    mnuEditUndo = action("mnuEditUndo", "&Deshacer", &frmMain::mnuEditUndo_Click);
    // A choice from a list, not the filling of the lists or a text set from code.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
}

void frmMain::setCurrentMark(int index, bool previous)
{
    // The current box shows its selection even while the focus is elsewhere (the
    // toolbar, the font lists).
    if (index >= 0 && index < 14)
        RichTextBox2[index]->setHideSelection(previous);
}

void frmMain::followSelection()
{
    using platform::RichTextBox;
    const SlipBox &box = *RichTextBox2.at(datos.indice);
    const bool justified = CajaJustificada.at(datos.indice);
    const std::optional<int> a = box.SelAlignment();
    auto down = [&](const char *key, bool on) {
        if (QAction *b = Button(QString::fromUtf8(key)))
            b->setChecked(on);
    };
    down("Alinear a la izquierda", a == RichTextBox::rtfLeft && !justified);
    down("Centrar", a == RichTextBox::rtfCenter && !justified);
    down("Alinear a la derecha", a == RichTextBox::rtfRight && !justified);
    down("Justificar", justified);
    down("Negrita", box.SelBold().value_or(false));
    down("Cursiva", box.SelItalic().value_or(false));
    down("Subrayado", box.SelUnderline().value_or(false));
    // A selection that mixes sizes or fonts has no single one to show; the lists keep
    // their text, so picking from them still starts from what was last shown.
    if (const auto size = box.SelFontSize())
        Combo2->setEditText(platform::numfmt::toText(*size));
    if (const auto name = box.SelFontName())
        Combo1->setEditText(*name);
}

void frmMain::RichTextBox2_GotFocus(int Index)
{
    if (datos.IMPRIMIENDO)
        return;
    const QString situation =
        QStringLiteral("..¿Cuando? En plena ejecución, al recuperar el control la caja de texto nº") +
        displayNumber(Index) + QStringLiteral(".");
    trapError(app_, situation, [&] {
        if (CajaAnterior != datos.indice)
            setCurrentMark(CajaAnterior, true);
    });
    trapError(app_, situation, [&] { setCurrentMark(Index, false); });
    trapError(app_, situation, [&] { datos.indice = std::int16_t(Index); });
    trapError(app_, situation, [&] { followSelection(); });
    trapError(app_, situation, [&] {
        if (CajaAnterior != datos.indice)
            setCurrentMark(CajaAnterior, true);
    });
}

void frmMain::RichTextBox2_SelChange(int Index)
{
    if (datos.IMPRIMIENDO)
        return;
    const QString situation =
        QStringLiteral("..¿Cuando? En plena ejecución, al cambiar el contenido de la caja de texto nº") +
        displayNumber(Index) + QStringLiteral(".");
    trapError(app_, situation, [&] {
        CajaAnterior = datos.indice;
        datos.indice = std::int16_t(Index);
        datos.modifica = true;
    });
    trapError(app_, situation, [&] {
        const bool some = RichTextBox2.at(Index)->SelLength() > 0;
        mnuCortar->setEnabled(some);
        mnuCopiar->setEnabled(some);
    });
    trapError(app_, situation, [&] { followSelection(); });
    trapError(app_, situation, [&] {
        if (CajaAnterior != datos.indice)
            setCurrentMark(CajaAnterior, true);
    });
    trapError(app_, situation, [&] { setCurrentMark(datos.indice, false); });
}

void frmMain::Combo1_Click()
{
    try {
        RichTextBox2.at(datos.indice)->setSelFontName(Combo1->currentText());
        datos.modifica = true;
    } catch (const platform::RuntimeError &) {
        // A name the box refuses leaves the box as it was.
    }
}

void frmMain::Combo2_Click()
{
    try {
        RichTextBox2.at(datos.indice)->setSelFontSize(platform::numfmt::val(Combo2->currentText()));
        datos.modifica = true;
    } catch (const platform::RuntimeError &) {
        // A size the box refuses (0, negative, too large) leaves the box as it was.
    }
}

void frmMain::mnuCopiar_Click()
{
    QClipboard *clip = QGuiApplication::clipboard();
    clip->clear();
    clip->setText(RichTextBox2.at(datos.indice)->SelText());
}

void frmMain::mnuCortar_Click()
{
    mnuCopiar_Click();
    RichTextBox2.at(datos.indice)->setSelText(QString());
}

void frmMain::mnuPegar_Click()
{
    RichTextBox2.at(datos.indice)->setSelText(QGuiApplication::clipboard()->text());
}

void frmMain::mnuEditUndo_Click()
{
    SlipBox &box = *RichTextBox2.at(datos.indice);
    const QByteArray before = box.TextRTF();
    box.Undo();
    // The box undoes quietly; what it took back is still a change of the design.
    if (box.TextRTF() != before)
        datos.modifica = true;
}

} // namespace dalvora
