/*
 * Lets the user resize one of up to two pictures, with each valid measure applied to the real
 * picture as it is typed. Capturar takes a snapshot of the chosen picture, which serves both as
 * the base for proportional scaling and as the state that undo and cancel return to. Edits pass
 * through medidaCambiada, which applies a size or marks its side as refused; the accept button
 * only checks those marks. The `suprimir` flag keeps the dialog's own writes to the boxes from
 * being taken for typing. The dialog works directly on the caller's data through TamanoDestino, so
 * what that points to must outlive it.
 */
#include "participation/window/Tamano.h"

#include "participation/window/slip_objects.h"
#include "participation/window/twips.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/option_groups.h"
#include "platform/workstation.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>

namespace participation {

namespace {

// At most eight characters typed; the dialog itself may write longer numbers.
class Ocho : public QValidator {
public:
    using QValidator::QValidator;
    // Returning Invalid makes the box reject the keystroke, so a ninth character never appears.
    // QLineEdit::setText does not go through the validator, which is what lets the dialog write
    // longer numbers.
    State validate(QString &input, int &) const override { return input.size() <= 8 ? Acceptable : Invalid; }
};

// The number at the start of a box's text: an empty box, or one that does not start
// with a number ("abc"), is 0. False when the number is beyond any size.
bool lee(const QLineEdit *box, double &v)
{
    // On failure `v` keeps its earlier value, so callers must check the result before they use it.
    try {
        v = platform::numfmt::val(box->text());
        return true;
    } catch (const platform::RuntimeError &) {
        return false;
    }
}

// At most four decimals, for show only: 7.40833 is written as 7.4083 while the picture keeps the
// full value.
QString formato(double v)
{
    return platform::numfmt::format(v, u"0.####");
}

} // namespace

Tamano::Tamano(TamanoDestino destino, platform::Dialogs &dialogs, QSize screen, QWidget *parent)
    : QDialog(parent), d_(destino), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("Tamaño"));
    setWindowTitle(QStringLiteral("Tamaño del logotipo"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    twips::clientSize(this, 4935, 2610);
    if (screen.width() > 0 && screen.height() > 0)
        move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
    setFont(twips::font(QStringLiteral("Arial"), 8.25));
    // Taken before anything here can set the flag, so that restaurado can put it back.
    modificaAlAbrir_ = *d_.modifica;

    // With no second picture there is no choice to offer: both Option1 pointers stay null and
    // elegida answers 0.
    if (d_.Image1[1]) {
        const char *textos[2] = {"Imagen 1", "Imagen 2"};
        const int lefts[2] = {465, 2685};
        for (int i = 0; i < 2; ++i) {
            Option1[i] = new QRadioButton(QString::fromLatin1(textos[i]), this);
            Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
            twips::place(Option1[i], lefts[i], 135, 1905, 240);
        }
        platform::optionGroup(this, Option1);
        // Checked before the signals are connected, so the first snapshot is taken once, by the
        // call to Capturar below.
        Option1[0]->setChecked(true);
    }
    auto regla = [this](const char *name, int top) {
        auto *f = new QFrame(this);
        f->setObjectName(QString::fromLatin1(name));
        f->setFrameShape(QFrame::HLine);
        f->setFrameShadow(QFrame::Sunken);
        twips::place(f, 75, top, 4815, 30);
        return f;
    };
    Frame2 = regla("Frame2", 510);
    Frame1 = regla("Frame1", 1935);

    auto etiqueta = [this](const char *name, const char *text, int left, int top, int w, int h) {
        auto *l = new QLabel(QString::fromUtf8(text), this);
        l->setObjectName(QString::fromLatin1(name));
        twips::place(l, left, top, w, h);
        return l;
    };
    auto caja = [this](const char *name, int top) {
        auto *t = new QLineEdit(this);
        t->setObjectName(QString::fromLatin1(name));
        // The box is the validator's parent and deletes it.
        t->setValidator(new Ocho(t));
        twips::place(t, 1035, top, 1110, 330);
        return t;
    };
    X = etiqueta("X", "Horizontal:", 180, 765, 870, 210);
    Text1 = caja("Text1", 705);
    Label2 = etiqueta("Label2", "cm", 2250, 750, 285, 255);
    Label1 = etiqueta("Label1", "Vertical:", 180, 1200, 870, 210);
    Text2 = caja("Text2", 1140);
    Label3 = etiqueta("Label3", "cm", 2250, 1170, 285, 255);

    auto boton = [this](const char *name, const char *text, int left, int top, int w, int h) {
        auto *b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        twips::place(b, left, top, w, h);
        return b;
    };
    Command3 = boton("Command3", "Converti&r en fondo", 2655, 645, 2175, 330);
    Command3->setToolTip(QStringLiteral("Ajustar las medidas al tamaño de la participación"));
    Command4 = boton("Command4", "Localizar", 2655, 1080, 2175, 315);

    proporcional = new QCheckBox(QStringLiteral("Proporcional"), this);
    proporcional->setObjectName(QStringLiteral("proporcional"));
    // Wide enough for its caption in our fonts; the space up to Check1 is free.
    twips::place(proporcional, 510, 1590, 1500, 225);
    Check1 = new QCheckBox(QStringLiteral("Poner contorno para pantalla"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    twips::place(Check1, 2250, 1590, 2535, 225);

    Command5 = boton("Command5", "&Deshacer", 225, 2055, 1200, 435);
    Command2 = boton("Command2", "&Cancelar", 2295, 2055, 1200, 435);
    Command1 = boton("Command1", "&Aceptar", 3615, 2055, 1200, 435);

    // Comes before the connections, so that filling in the boxes and ticks for the first time
    // triggers no handler.
    Capturar();

    for (QRadioButton *b : Option1)
        if (b)
            connect(b, &QRadioButton::toggled, this, [this](bool on) {
                // A change of choice toggles both buttons; only the one switched on takes a
                // snapshot. Undo and cancel then go back to this moment and for this picture only,
                // while changes made to the other one stay.
                if (on)
                    Capturar();
            });
    connect(Text1, &QLineEdit::textChanged, this, &Tamano::Text1_Change);
    connect(Text2, &QLineEdit::textChanged, this, &Tamano::Text2_Change);
    connect(Check1, &QCheckBox::toggled, this, &Tamano::Check1_Click);
    connect(Command3, &QPushButton::clicked, this, &Tamano::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Tamano::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Tamano::Command5_Click);
    connect(Command2, &QPushButton::clicked, this, &Tamano::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &Tamano::Command1_Click);
}

int Tamano::elegida() const
{
    // Also the index into tocada_, so it has to be 0 when there are no option buttons.
    return !Option1[0] || Option1[0]->isChecked() ? 0 : 1;
}

// Any size the picture can take, 0 included: a picture larger than the slip, or one
// shrunk to nothing, is the user's to make. Only a negative size, and one too large
// for the screen to place the picture at all, are not applied.
bool Tamano::cabe(double w, double h) const
{
    // An infinite or undefined product of the scaling fails these comparisons too and is refused.
    return w >= 0 && h >= 0 && w <= MedidaMaxima && h <= MedidaMaxima;
}

void Tamano::escribe(QLineEdit *box, const QString &text)
{
    // setText emits textChanged before it returns, so the flag covers exactly the change made
    // here.
    suprimir = true;
    box->setText(text);
    suprimir = false;
}

void Tamano::Capturar()
{
    // The border style is saved before Check1 is set, because once the signals are connected that
    // tick runs Check1_Click, which writes the picture's border.
    ImageBox &img = imagen();
    RefBorderStyle = std::int16_t(img.BorderStyle());
    RefTop = img.Top();
    RefLeft = img.Left();
    RefWidth = img.Width();
    RefHeight = img.Height();
    refAncho_ = ancho();
    refAlto_ = alto();
    // Remembers whether this snapshot is the picture as the dialog found it. One taken after an
    // edit, when the user comes back to a picture, is not, and restoring it must not count as
    // unchanged.
    refOriginal_ = !tocada_[elegida()];
    Check1->setChecked(RefBorderStyle == 1);
    proporcional->setChecked(true);
    // The boxes show rounded numbers, but escribe keeps them from being applied, so choosing a
    // picture never alters its size.
    escribe(Text1, formato(RefWidth));
    escribe(Text2, formato(RefHeight));
    rechazado_ = {};
}

void Tamano::cambiado()
{
    // Marked per picture, so that undoing one does not clear the flag while the other is still
    // changed.
    tocada_[elegida()] = true;
    *d_.modifica = true;
}

// The chosen picture is back as it was when chosen: when that is how the dialog found
// it and the other picture is untouched too, the design is as unchanged as it was.
void Tamano::restaurado()
{
    if (refOriginal_)
        tocada_[elegida()] = false;
    // If picture 2 was resized and picture 1 is then undone, tocada_[1] is still set and the
    // design stays marked as modified.
    if (!tocada_[0] && !tocada_[1])
        *d_.modifica = modificaAlAbrir_;
    rechazado_ = {};
}

void Tamano::Text1_Change()
{
    medidaCambiada(0);
}

void Tamano::Text2_Change()
{
    medidaCambiada(1);
}

// A typed width (lado 0) or height (lado 1) is applied at once, the other side
// following in proportion when asked; a size the picture cannot take is only marked
// refused, and "&Aceptar" says why.
void Tamano::medidaCambiada(int lado)
{
    if (suprimir)
        return;
    ImageBox &img = imagen();
    // Kept in a local so that the hide here and the show at the end always go together.
    const bool ocultar = *d_.ocultar;
    if (ocultar)
        img.hide();
    const bool esAncho = lado == 0;
    double v = 0;
    const bool leido = lee(esAncho ? Text1 : Text2, v);
    if (proporcional->isChecked()) {
        const double ref = esAncho ? RefWidth : RefHeight;
        // Scales from the snapshot, not from the current size, so rounding does not build up as
        // digits are typed. With a snapshot of 8 by 4, typing a width of 6 gives f = 0.75 and a
        // height of 3. A snapshot side of 0 has no ratio, so the other side becomes 0.
        const double f = ref == 0 ? 0 : v / ref;
        const double otra = f * (esAncho ? RefHeight : RefWidth);
        const double w = esAncho ? v : otra;
        const double h = esAncho ? otra : v;
        if (!leido || !cabe(w, h)) {
            // The picture keeps the last size that was accepted; only the box shows the refused
            // number.
            rechazado_[lado] = true;
        } else {
            ancho() = w;
            alto() = h;
            img.setWidth(float(w));
            img.setHeight(float(h));
            escribe(esAncho ? Text2 : Text1, formato(otra));
            // Both sides have just been given valid values, so an earlier refusal of either one no
            // longer holds.
            rechazado_ = {};
            cambiado();
        }
    } else if (!leido || !cabe(v, 0)) {
        // Only the typed side is tested here, with 0 standing in for the other, which does not
        // change.
        rechazado_[lado] = true;
    } else {
        if (esAncho) {
            ancho() = v;
            img.setWidth(float(v));
        } else {
            alto() = v;
            img.setHeight(float(v));
        }
        // The other side may still hold a refused number, so its mark is left alone.
        rechazado_[lado] = false;
        cambiado();
    }
    suprimir = false;
    if (ocultar)
        img.show();
}

void Tamano::Check1_Click()
{
    // The outline is for the screen only; the design does not keep it.
    imagen().setBorderStyle(Check1->isChecked() ? 1 : 0);
}

void Tamano::Command3_Click()
{
    ImageBox &img = imagen();
    // The picture stays hidden through the whole move and resize. Clearing `ocultar` meanwhile
    // keeps medidaCambiada from showing it again after the first of the two writes.
    img.hide();
    img.setLeft(d_.Shape3->Left);
    img.setTop(d_.Shape3->Top);
    cambiado();
    *d_.ocultar = false;
    rechazado_ = {};
    // Written with setText and not escribe, because here the change handlers are wanted: they
    // check and apply the numbers as if typed.
    Text1->setText(QStringLiteral("21"));
    Text2->setText(*d_.Tipo == 3 ? QStringLiteral("9.9") : QStringLiteral("7.425"));
    *d_.ocultar = true;
    img.show();
}

void Tamano::Command4_Click()
{
    // Moves the picture near the top left corner and leaves its size as it is. The move counts as
    // a change, and undo takes it back.
    ImageBox &img = imagen();
    img.hide();
    img.setLeft(10);
    img.setTop(10);
    cambiado();
    img.show();
}

void Tamano::devuelve()
{
    // Puts back the picture and the stored measures only; the boxes and the change marks are up to
    // the callers. The stored measures have their own saved copies, because the picture's setters
    // take the narrower float.
    ImageBox &img = imagen();
    img.setBorderStyle(RefBorderStyle);
    img.setWidth(float(RefWidth));
    img.setHeight(float(RefHeight));
    img.setTop(float(RefTop));
    img.setLeft(float(RefLeft));
    ancho() = refAncho_;
    alto() = refAlto_;
}

void Tamano::Command5_Click()
{
    ImageBox &img = imagen();
    img.hide();
    devuelve();
    // The picture already has its size back, so the boxes are written with the handlers silenced;
    // otherwise the first write could rescale the other side.
    escribe(Text1, platform::numfmt::toText(RefWidth));
    escribe(Text2, platform::numfmt::toText(RefHeight));
    restaurado();
    img.show();
}

void Tamano::Command2_Click()
{
    // Edits were applied as they were typed, so cancelling has to undo them before the dialog
    // closes.
    devuelve();
    restaurado();
    done(QDialog::Rejected);
}

void Tamano::reject()
{
    // Escape and the window's close button arrive here, and without this they would leave the
    // edits in place. Command2_Click ends with done, which does not call reject, so there is no
    // loop.
    Command2_Click();
}

void Tamano::Command1_Click()
{
    // The first refused side stops the closing, width before height, and its box is selected ready
    // for retyping. There is no size to apply here, since valid ones took effect while typing.
    for (int i = 0; i < 2; ++i) {
        if (!rechazado_[i])
            continue;
        dialogs_.msgBox(QStringLiteral("La medida indicada no es válida. Escriba un número de centímetros "
                                       "entre 0 y ") +
                            platform::numfmt::toText(MedidaMaxima) + QStringLiteral("."),
                        platform::vb::vbExclamation);
        QLineEdit *box = i == 0 ? Text1 : Text2;
        box->setFocus();
        box->selectAll();
        return;
    }
    *d_.modifica = true;
    done(QDialog::Accepted);
}

void mostrarTamano(const TamanoDestino &destino, platform::Dialogs &dialogs, QSize screen, QWidget *owner)
{
    // The dialog lives only for this call; its results are whatever it has left in the data behind
    // `destino`.
    Tamano dialogo(destino, dialogs, screen, owner);
    dialogs.showModal(dialogo);
}

} // namespace participation
