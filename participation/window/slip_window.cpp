// The current box: entering a box or changing its selection makes it current and
// shows its format on the toolbar and the font lists; fonts chosen from the lists;
// cut, copy and paste of plain text and undo on the current box; the box editor; the
// toolbar's format and mode keys.
//
// A selection that mixes fonts, sizes, styles or alignments has no single value: the
// buttons stay up and the lists keep their text. While a print run rewrites the boxes
// their handlers do nothing, so the run's own edits neither move the toolbar nor mark
// the design as changed.

#include "participation/window/slip_window.h"

#include "participation/files/picture_backup.h"
#include "participation/window/Dialog.h"
#include "participation/window/editar.h"
#include "participation/window/editar_caja.h"
#include "participation/window/error_trap.h"
#include "participation/window/helper_windows.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/rich_text.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QWidget>
#include <QWindow>

namespace participation {

SlipWindow::~SlipWindow() = default;

void SlipWindow::connectSlipEditing()
{
    QWidget *w = &slipWindowWidget();
    for (SlipBox *box : RichTextBox2) {
        const int i = box->Index();
        QObject::connect(box, &platform::RichTextBox::LostFocus, w, [this, i] { RichTextBox2_LostFocus(i); });
        QObject::connect(box, &platform::RichTextBox::GotFocus, w, [this, i] { RichTextBox2_GotFocus(i); });
        QObject::connect(box, &platform::RichTextBox::SelChange, w, [this, i] { RichTextBox2_SelChange(i); });
        QObject::connect(box, &platform::RichTextBox::DblClick, w, [this, i] { RichTextBox2_DblClick(i); });
        // Every edit of a box is an unsaved change, whatever made it.
        QObject::connect(box, &platform::RichTextBox::Change, w, [this] {
            CamposPapeleta c = campos();
            if (!c.imprimiendo)
                c.modifica = true;
        });
    }
    auto action = [w](const char *name, const char *text, std::function<void()> handler) {
        auto *a = new QAction(QString::fromUtf8(text), w);
        a->setObjectName(QString::fromLatin1(name));
        QObject::connect(a, &QAction::triggered, w, std::move(handler));
        return a;
    };
    mnuCortar = action("mnuCortar", "C&ortar sin formato", [this] { mnuCortar_Click(); });
    mnuCopiar = action("mnuCopiar", "&Copiar sin formato", [this] { mnuCopiar_Click(); });
    mnuPegar = action("mnuPegar", "&Pegar", [this] { mnuPegar_Click(); });
    mnuEditUndo = action("mnuEditUndo", "&Deshacer", [this] { mnuEditUndo_Click(); });
    // A choice from a list, not the filling of the lists or a text set from code.
    QObject::connect(Combo1, &QComboBox::activated, w, [this] { Combo1_Click(); });
    QObject::connect(Combo2, &QComboBox::activated, w, [this] { Combo2_Click(); });
}

void SlipWindow::disconnectSlipEditing()
{
    QWidget *w = &slipWindowWidget();
    for (SlipBox *box : RichTextBox2)
        if (box)
            box->disconnect(w);
    if (Combo1)
        Combo1->disconnect(w);
    if (Combo2)
        Combo2->disconnect(w);
}

void SlipWindow::setCurrentMark(int index, bool previous)
{
    // The current box shows its selection even while the focus is elsewhere (the
    // toolbar, the font lists).
    if (index >= 0 && index < kSlipBoxes)
        RichTextBox2[index]->setHideSelection(previous);
}

void SlipWindow::followSelection()
{
    using platform::RichTextBox;
    const std::int16_t indice = campos().indice;
    const SlipBox &box = *RichTextBox2.at(indice);
    const bool justified = CajaJustificada.at(indice);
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

void SlipWindow::RichTextBox2_GotFocus(int Index)
{
    CamposPapeleta c = campos();
    if (c.imprimiendo)
        return;
    const QString situation =
        QStringLiteral("..¿Cuando? En plena ejecución, al recuperar el control la caja de texto nº") +
        displayNumber(Index) + QStringLiteral(".");
    if (!trapStep(situation, [&] {
            if (CajaAnterior != c.indice)
                setCurrentMark(CajaAnterior, true);
        }))
        return;
    if (!trapStep(situation, [&] { setCurrentMark(Index, false); }))
        return;
    if (!trapStep(situation, [&] { c.indice = std::int16_t(Index); }))
        return;
    if (!trapStep(situation, [&] { followSelection(); }))
        return;
    trapStep(situation, [&] {
        if (CajaAnterior != c.indice)
            setCurrentMark(CajaAnterior, true);
    });
}

void SlipWindow::RichTextBox2_SelChange(int Index)
{
    CamposPapeleta c = campos();
    if (c.imprimiendo)
        return;
    const QString situation =
        QStringLiteral("..¿Cuando? En plena ejecución, al cambiar el contenido de la caja de texto nº") +
        displayNumber(Index) + QStringLiteral(".");
    if (!trapStep(situation, [&] {
            CajaAnterior = c.indice;
            c.indice = std::int16_t(Index);
            c.modifica = true;
        }))
        return;
    if (!trapStep(situation, [&] {
            const bool some = RichTextBox2.at(Index)->SelLength() > 0;
            mnuCortar->setEnabled(some);
            mnuCopiar->setEnabled(some);
        }))
        return;
    if (!trapStep(situation, [&] { followSelection(); }))
        return;
    if (!trapStep(situation, [&] {
            if (CajaAnterior != c.indice)
                setCurrentMark(CajaAnterior, true);
        }))
        return;
    trapStep(situation, [&] { setCurrentMark(c.indice, false); });
}

void SlipWindow::RichTextBox2_LostFocus(int Index)
{
    Q_UNUSED(Index);
    CajaAnterior = campos().indice;
}

void SlipWindow::Combo1_Click()
{
    CamposPapeleta c = campos();
    try {
        RichTextBox2.at(c.indice)->setSelFontName(Combo1->currentText());
        c.modifica = true;
    } catch (const platform::RuntimeError &) {
        // A name the box refuses leaves the box as it was.
    }
}

void SlipWindow::Combo2_Click()
{
    CamposPapeleta c = campos();
    try {
        RichTextBox2.at(c.indice)->setSelFontSize(platform::numfmt::val(Combo2->currentText()));
        c.modifica = true;
    } catch (const platform::RuntimeError &) {
        // A size the box refuses (0, negative, too large) leaves the box as it was.
    }
}

void SlipWindow::mnuCopiar_Click()
{
    QClipboard *clip = QGuiApplication::clipboard();
    clip->clear();
    clip->setText(RichTextBox2.at(campos().indice)->SelText());
}

void SlipWindow::mnuCortar_Click()
{
    mnuCopiar_Click();
    RichTextBox2.at(campos().indice)->setSelText(QString());
}

void SlipWindow::mnuPegar_Click()
{
    RichTextBox2.at(campos().indice)->setSelText(QGuiApplication::clipboard()->text());
}

void SlipWindow::mnuEditUndo_Click()
{
    SlipBox &box = *RichTextBox2.at(campos().indice);
    const QByteArray before = box.TextRTF();
    box.Undo();
    // The box undoes quietly; what it took back is still a change of the design.
    if (box.TextRTF() != before)
        campos().modifica = true;
}

void SlipWindow::endBoxEdits()
{
    for (SlipBox *box : RichTextBox2)
        if (box)
            box->endEdit();
}

// ---- The box editor -------------------------------------------------------------------

editar &SlipWindow::editarForm()
{
    if (!editar_) {
        editar_ = new editar(programProfile(), closingProgram(), &slipWindowWidget());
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

void SlipWindow::unloadEditar()
{
    delete editar_;
    editar_ = nullptr;
}

void SlipWindow::openInEditor(const QString &situation)
{
    auto trap = [&](const platform::RuntimeError &e) { reportStep(e, situation); };
    trapStep(situation, [&] {
        const std::int16_t indice = campos().indice;
        SlipBox &box = *RichTextBox2.at(indice);
        float width = box.Width();
        float height = box.Height();
        CajaEnEdicion caja{box, width, height, CajaJustificada.at(indice),
                           [&] { box.Move(box.Left(), box.Top(), width, height); }};
        editarCaja(editarForm(), windowDialogs(), caja, trap);
    });
}

void SlipWindow::EditarCaja()
{
    const QString situation =
        QStringLiteral("..¿Cuando? En plena ejecución, al abrir el cuadro de edición desde el menú.");
    campos().modifica = true;
    openInEditor(situation);
}

void SlipWindow::RichTextBox2_DblClick(int Index)
{
    const QString situation =
        QStringLiteral("..¿Cuando? En plena ejecución, al abrir la ventana de edición con doble clic.");
    CamposPapeleta c = campos();
    c.modifica = true;
    c.indice = std::int16_t(Index);
    openInEditor(situation);
}

// ---- The toolbar's format and mode keys ----------------------------------------------

bool SlipWindow::formatKey(const QString &key, const Step &step)
{
    CamposPapeleta c = campos();
    auto box = [&]() -> SlipBox & {
        if (c.indice < 0 || c.indice >= kSlipBoxes)
            platform::raise(platform::err::SubscriptOutOfRange);
        return *RichTextBox2[c.indice];
    };
    auto press = [&](const char *k, bool down) {
        return step([&] {
            QAction *b = Button(QString::fromUtf8(k));
            if (!b)
                platform::raise(platform::err::SubscriptOutOfRange);
            b->setChecked(down);
        });
    };
    if (key == QStringLiteral("Negrita")) {
        // A mixed selection reads as not bold: the click makes all of it bold.
        if (step([&] { box().setSelBold(!box().SelBold().value_or(false)); }))
            step([&] { c.modifica = true; });
        return true;
    }
    if (key == QStringLiteral("Cursiva")) {
        if (step([&] { box().setSelItalic(!box().SelItalic().value_or(false)); }))
            step([&] { c.modifica = true; });
        return true;
    }
    if (key == QStringLiteral("Subrayado")) {
        if (step([&] { box().setSelUnderline(!box().SelUnderline().value_or(false)); }))
            step([&] { c.modifica = true; });
        return true;
    }
    static const char *const family[] = {"Alinear a la izquierda", "Centrar", "Alinear a la derecha",
                                         "Justificar"};
    static const int alignment[] = {platform::RichTextBox::rtfLeft, platform::RichTextBox::rtfCenter,
                                    platform::RichTextBox::rtfRight, platform::RichTextBox::rtfLeft};
    for (int which = 0; which < 4; ++which) {
        if (key != QString::fromUtf8(family[which]))
            continue;
        // A justified box shows left-aligned; its flag makes the printer justify it.
        if (!press(family[which], true) || !step([&] { box().setSelAlignment(alignment[which]); }))
            return true;
        for (int k = 0; k < 4; ++k)
            if (k != which && !press(family[k], false))
                return true;
        if (step([&] { c.modifica = true; }))
            step([&] { CajaJustificada.at(c.indice) = which == 3; });
        return true;
    }
    if (key == QStringLiteral("Añadir")) {
        // Each mode switches the other one off, button and all, so the two buttons
        // always show the mode that is on.
        if (!modoGrupo) {
            if (!press("Añadir", true))
                return true;
            modoGrupo = true;
            c.pulsada = true;
            c.dibujar = false;
            modoLinea = false;
            press("Linea", false);
        } else {
            if (!press("Añadir", false))
                return true;
            c.pulsada = false;
            modoGrupo = false;
        }
        return true;
    }
    if (key == QStringLiteral("Linea")) {
        if (modoLinea) {
            modoLinea = false;
            c.dibujar = false;
            press("Linea", false);
        } else {
            modoLinea = true;
            c.dibujar = true;
            c.pulsada = false;
            modoGrupo = false;
            if (press("Linea", true))
                press("Añadir", false);
        }
        return true;
    }
    return false;
}

std::optional<QString> SlipWindow::pideArchivo(Eleccion eleccion, const QString &filter,
                                               const QString &folder, const QString &fileName)
{
    platform::FileDialogRequest request;
    request.title = eleccion == Eleccion::Abrir ? QStringLiteral("Abrir") : QStringLiteral("Guardar");
    request.filter = filter;
    request.initialFolder = folder;
    request.fileName = fileName;
    request.cancelError = true;
    try {
        return eleccion == Eleccion::Abrir ? windowDialogs().openFile(request).fileName
                                           : windowDialogs().saveFile(request).fileName;
    } catch (const platform::RuntimeError &) {
        return std::nullopt; // cancelled
    }
}

QString SlipWindow::rotulo(const QString &nombre)
{
    return QStringLiteral("Archivo: [") + nombre + QLatin1Char(']');
}

bool SlipWindow::guardaConNombre(QString &fichero, const QString &nombre, QLabel &label,
                                 const std::function<bool()> &guarda)
{
    const QString anterior = fichero;
    const QString rotuloAnterior = label.text();
    fichero = nombre;
    label.setText(rotulo(fichero));
    if (guarda())
        return true;
    fichero = anterior;
    label.setText(rotuloAnterior);
    return false;
}

bool SlipWindow::preguntaGuardarCambios()
{
    HelperWindows &host = windowHelpers();
    // A command that comes due while the question is answered (a button's delayed
    // click, a timer) asks nothing over it and does not go on: unloading the question
    // here would destroy the window being answered.
    if (host.dialogLoaded() && host.dialog().isVisible())
        return false;
    if (host.dialogLoaded())
        host.unloadDialog();
    Dialog &question = host.dialog();
    windowDialogs().showModal(question);
    const bool dok = question.dok;
    const bool cierra = question.cierra;
    bool guardado = true;
    if (dok)
        guardado = FileSave_Click();
    host.unloadDialog();
    return cierra && (!dok || guardado);
}

bool SlipWindow::admiteCierre()
{
    if (cerrada_)
        return true;
    bool cancel = false;
    Form_Unload(cancel);
    return !cancel;
}

void SlipWindow::ata(SlipPlaced &objeto, MarcoCm &entrada)
{
    objeto.enlaza(entrada);
    atados_.push_back(&objeto);
}

void SlipWindow::ata(ImageBox &imagen, ImagenPapeleta &entrada)
{
    imagen.enlaza(entrada);
    atados_.push_back(&imagen);
    imagenesAtadas_.push_back(&imagen);
}

void SlipWindow::ataCajas()
{
    for (std::size_t i = 0; i < RichTextBox2.size(); ++i) {
        SlipBox *box = RichTextBox2[i];
        box->enlaza(documento.RichTextBox2[i]);
        atados_.push_back(box);
        // From the window's first steps on, whatever the program writes into the box is
        // no step of the user's to take back.
        QObject::connect(box, &platform::RichTextBox::ContentChange, &slipWindowWidget(), [this, box] {
            if (programWrites())
                box->clearUndo();
        });
    }
}

bool SlipWindow::programWrites()
{
    if (programWrites_ > 0 || campos().imprimiendo)
        return true;
    // The user types into a box of the window shown, with no window of ours over it.
    const QWidget &w = slipWindowWidget();
    if (!w.isVisible())
        return true;
    const QWindow *modal = QGuiApplication::modalWindow();
    return modal && modal != w.window()->windowHandle();
}

DocumentoPapeleta SlipWindow::documentoActual() const
{
    return documento;
}

void SlipWindow::muestraDocumento(const DocumentoPapeleta &nuevo)
{
    documento = nuevo;
    for (SlipPlaced *o : atados_)
        o->place();
    // Another design is shown: nothing of the one before is to be taken back, not even
    // in a box it leaves as it was.
    for (SlipBox *box : RichTextBox2) {
        box->muestra();
        box->clearUndo();
    }
    for (ImageBox *imagen : imagenesAtadas_)
        imagen->muestra();
    muestraFiguras();
    // The current box holds new text: the toolbar and the font lists show its state now,
    // not when a click happens to move its caret.
    followSelection();
}

void SlipWindow::setLine1Cm(const LineaCm &linea)
{
    documento.Line[0] = linea;
    muestraFiguras();
}

QString SlipWindow::pideImagen(const QString &folder)
{
    return pideArchivo(Eleccion::Abrir, filtroImagenes(), folder).value_or(QString());
}

} // namespace participation
