/*
 * Edits a formatted text together with the size of the box that will hold it. Sizes and places are
 * kept in millimetres (place_) and become pixels in applyPlace. The size fields and their arrows
 * update each other through change events, which stop once the values agree. The flag maxim
 * chooses between a text area that fills the window and one in real size, and silences the size
 * handlers while it is set. Accepting writes text and sizes to destino_; cancelling writes
 * nothing. On each resize or show the bars are placed first, because both layouts measure them.
 */
#include "participation/window/editar.h"

#include "participation/window/twips.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/rich_text.h"
#include "platform/units.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <cmath>

namespace participation {

namespace {

namespace u = platform::units;

// The designed window: inner area and the bars, in twips.
constexpr double DesignWidth = 7920;
constexpr double DesignHeight = 5145;
constexpr double Toolbar1Twips = 420;
constexpr double Toolbar2Twips = 915;
// 85 mm is about 4819 twips, a little beyond 4725 where the second font list ends, so the first
// button starts clear of both lists.
constexpr double PlaceholderMm = 85;

// A normal button returns to its former state after a click; a check button keeps the state the
// click gave it.
constexpr int StyleNormal = 0;
constexpr int StyleCheck = 1;

// Doubles as a marker: Command1_Click writes no text back while the box still holds exactly this.
const QString DesignText = QStringLiteral("RichTextBox1");

double pxToMm(double px)
{
    return u::twipsToMm(u::pixelsToTwips(px));
}

// The inverse of pxToMm, but in whole pixels, so going there and back need not return the same
// measure.
int mmToPx(double mm)
{
    return twips::px(u::mmToTwips(mm));
}

// Whole numbers with halves to the even neighbour, as the old controls took them.
int roundEven(double v)
{
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return int(std::nearbyint(v));
}

// A new pixmap has undefined content; the icons draw only their strokes and rely on this
// transparent ground.
QPixmap blank()
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    return p;
}

QIcon letterIcon(QChar letter, bool bold, bool italic, bool underline)
{
    QPixmap p = blank();
    QPainter g(&p);
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(14);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    g.setFont(f);
    g.setPen(Qt::black);
    g.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString(letter));
    return QIcon(p);
}

// Lines of text aligned as the button aligns them; all full width when justified.
QIcon alignIcon(int alignment, bool justified)
{
    QPixmap p = blank();
    QPainter g(&p);
    g.setPen(QPen(Qt::black, 1));
    for (int i = 0; i < 5; ++i) {
        const int y = 2 + i * 3;
        // Even lines are 14 pixels long and odd ones 9. A short line starts at 1 when
        // left-aligned, at 1 + 5 / 2 = 3 when centred and at 15 - 9 = 6 when right-aligned, where
        // it ends at 14 like the long ones.
        const int len = justified || i % 2 == 0 ? 14 : 9;
        int x = 1;
        if (alignment == platform::RichTextBox::rtfCenter)
            x = 1 + (14 - len) / 2;
        else if (alignment == platform::RichTextBox::rtfRight)
            x = 15 - len;
        g.drawLine(x, y, x + len - 1, y);
    }
    return QIcon(p);
}

QIcon maximiseIcon()
{
    QPixmap p = blank();
    QPainter g(&p);
    g.setPen(QPen(Qt::black, 1));
    g.drawRect(1, 2, 13, 11);
    g.fillRect(1, 2, 14, 3, Qt::darkBlue);
    return QIcon(p);
}

// A double arrow across (width) or up and down (height), beside the size fields.
QPixmap arrowPicture(bool horizontal, QSize size)
{
    QPixmap p(size);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::darkBlue, 1.5));
    g.setBrush(Qt::darkBlue);
    const double w = size.width(), h = size.height();
    // Draws a closed triangle from the tip over two base points; the brush set above fills it.
    auto head = [&](QPointF tip, QPointF a, QPointF b) {
        QPainterPath path(tip);
        path.lineTo(a);
        path.lineTo(b);
        path.closeSubpath();
        g.drawPath(path);
    };
    if (horizontal) {
        const double y = h / 2;
        g.drawLine(QPointF(2, y), QPointF(w - 2, y));
        head(QPointF(1, y), QPointF(6, y - 3), QPointF(6, y + 3));
        head(QPointF(w - 1, y), QPointF(w - 6, y - 3), QPointF(w - 6, y + 3));
    } else {
        const double x = w / 2;
        g.drawLine(QPointF(x, 2), QPointF(x, h - 2));
        head(QPointF(x, 1), QPointF(x - 3, 6), QPointF(x + 3, 6));
        head(QPointF(x, h - 1), QPointF(x - 3, h - 6), QPointF(x + 3, h - 6));
    }
    return p;
}

} // namespace

// ---------------------------------------------------------------------------------
// The up-down control

editar::UpDown::UpDown(QWidget *parent) : QWidget(parent)
{
    upButton = new QToolButton(this);
    upButton->setArrowType(Qt::UpArrow);
    upButton->setAutoRepeat(true);
    downButton = new QToolButton(this);
    downButton->setArrowType(Qt::DownArrow);
    downButton->setAutoRepeat(true);
    // The range is enforced here, in the button handlers. setValue takes what it is given, so code
    // that calls it has to keep to the range itself.
    connect(upButton, &QToolButton::clicked, this, [this] {
        if (value_ < Max)
            setValue(std::min(Max, value_ + Increment));
    });
    connect(downButton, &QToolButton::clicked, this, [this] {
        if (value_ > Min)
            setValue(std::max(Min, value_ - Increment));
    });
}

void editar::UpDown::setValue(int v)
{
    // This test ends the circle between a field and its arrows: the field sets the value, Change
    // writes the field, and the second call with the same value stops here.
    if (v == value_)
        return;
    value_ = v;
    if (Change)
        Change();
}

void editar::UpDown::resizeEvent(QResizeEvent *)
{
    // The lower button takes the odd pixel: a height of 19 splits into 9 and 10, leaving no gap.
    const int half = height() / 2;
    upButton->setGeometry(0, 0, width(), half);
    downButton->setGeometry(0, half, width(), height() - half);
}

// ---------------------------------------------------------------------------------
// The window

editar::editar(const ProgramProfile &profile, const bool &CerrandoPrograma, QWidget *parent)
    : QDialog(parent), profile_(profile), CerrandoPrograma_(CerrandoPrograma)
{
    setWindowTitle(QStringLiteral("Editar texto"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);

    // The professional program has no menu; menuHeight() and placeBars() test menuBar for that
    // case.
    if (!profile_.professional) {
        menuBar = new QMenuBar(this);
        Edit = menuBar->addMenu(QStringLiteral("Edición"));
        Undo = Edit->addAction(QStringLiteral("&Deshacer"));
        sp1 = Edit->addSeparator();
        Cut = Edit->addAction(QStringLiteral("C&ortar sin formato"));
        Copy = Edit->addAction(QStringLiteral("&Copiar sin formato"));
        Paste = Edit->addAction(QStringLiteral("&Pegar"));
        connect(Undo, &QAction::triggered, this, &editar::Undo_Click);
        connect(Cut, &QAction::triggered, this, &editar::Cut_Click);
        connect(Copy, &QAction::triggered, this, &editar::Copy_Click);
        connect(Paste, &QAction::triggered, this, &editar::Paste_Click);
    }

    // Everything designed sits in the inner area, below the menu bar.
    client_ = new QWidget(this);

    Toolbar1 = new QToolBar(client_);
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setIconSize(QSize(16, 16));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Buttons as narrow as the old bar's, so that all eleven fit the designed width.
    Toolbar1->setContentsMargins(0, 0, 0, 0);
    Toolbar1->layout()->setContentsMargins(0, 0, 0, 0);
    Toolbar1->layout()->setSpacing(0);
    Toolbar1->setStyleSheet(QStringLiteral("QToolBar { padding: 0px; spacing: 0px; border: 0px; }"
                                           "QToolButton { padding: 1px; margin: 0px; }"));

    // The null entry makes positions count from 1. The placeholder is 1, the styles 2 to 4, the
    // alignments 6 to 9 and the last button 11; separators take 5 and 10. Inserting a button
    // shifts the numbers that ButtonDown and setButtonDown take.
    Buttons.append(nullptr);
    auto *room = new QWidget(Toolbar1);
    room->setFixedSize(mmToPx(PlaceholderMm), twips::px(315));
    Buttons.append(Toolbar1->addWidget(room));
    // The key is both the tool tip and the action's data, and Toolbar1_ButtonClick chooses its
    // command by it, so a key changed here has to be changed there too.
    auto addButton = [&](const QString &key, const QIcon &icon, int style) {
        QAction *a = Toolbar1->addAction(icon, QString());
        a->setToolTip(key);
        a->setData(key);
        a->setCheckable(true);
        a->setProperty("buttonStyle", style);
        Buttons.append(a);
        // `triggered` comes from the user's click and not from setChecked(), so code can show a
        // state without running the command. Qt has already toggled the action when this runs,
        // hence the negation that restores it.
        connect(a, &QAction::triggered, this, [this, a](bool checked) {
            // A normal button does not stay down when clicked; only code sets it.
            if (a->property("buttonStyle").toInt() == StyleNormal)
                a->setChecked(!checked);
            Toolbar1_ButtonClick(a);
        });
        return a;
    };
    Negrita = addButton(QStringLiteral("Negrita"), letterIcon(u'N', true, false, false), StyleNormal);
    Italica = addButton(QStringLiteral("Itálica"), letterIcon(u'K', false, true, false), StyleNormal);
    Subrayada = addButton(QStringLiteral("Subrayada"), letterIcon(u'S', false, false, true), StyleNormal);
    Buttons.append(Toolbar1->addSeparator());
    AlineacionIzquierda = addButton(QStringLiteral("Alineación izquierda"),
                                    alignIcon(platform::RichTextBox::rtfLeft, false), StyleCheck);
    Centrar =
        addButton(QStringLiteral("Centrar"), alignIcon(platform::RichTextBox::rtfCenter, false), StyleCheck);
    AlineacionDerecha = addButton(QStringLiteral("Alineación derecha"),
                                  alignIcon(platform::RichTextBox::rtfRight, false), StyleCheck);
    Justificar =
        addButton(QStringLiteral("Justificar"), alignIcon(platform::RichTextBox::rtfLeft, true), StyleCheck);
    Buttons.append(Toolbar1->addSeparator());
    Maximizar = addButton(QStringLiteral("Maximizar"), maximiseIcon(), StyleCheck);

    // The font lists sit on the bar at their designed places, over the placeholder's room.
    Combo1 = new QComboBox(Toolbar1);
    Combo1->setEditable(true);
    // Otherwise a name typed and confirmed with Enter would be added to the list.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setToolTip(QStringLiteral("Seleccione fuente"));
    Combo1->setEditText(QStringLiteral("Combo1"));
    twips::place(Combo1, 120, 0, 3840, 315);
    Combo2 = new QComboBox(Toolbar1);
    Combo2->setEditable(true);
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    Combo2->setEditText(QStringLiteral("Combo2"));
    twips::place(Combo2, 4005, 0, 720, 315);
    Combo1->raise();
    Combo2->raise();
    // `activated` reports the user's choice alone; the texts that code writes into the lists do
    // not reformat the selection.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });

    RichTextBox1 = new platform::RichTextBox(client_);
    {
        const QFont f = twips::font(QStringLiteral("MS Sans Serif"), 8.5);
        RichTextBox1->setFont(f);
        RichTextBox1->document()->setDefaultFont(f);
        RichTextBox1->setText(DesignText);
    }
    // Connected after the design text is set, so loading that text runs no handler.
    connect(RichTextBox1, &platform::RichTextBox::SelChange, this, &editar::RichTextBox1_SelChange);

    Toolbar2 = new QWidget(client_);
    Toolbar2->setAutoFillBackground(true);
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));

    Command1 = new QPushButton(QStringLiteral("&Aceptar"), Toolbar2);
    Command1->setFont(twips::font(Command1->font().family(), Command1->font().pointSizeF(), true));
    // With auto-default left on, Enter in a size field would press this button and close the
    // window.
    Command1->setAutoDefault(false);
    twips::place(Command1, 315, 293, 1455, 375);
    Command2 = new QPushButton(QStringLiteral("&Cancelar"), Toolbar2);
    Command2->setFont(Command1->font());
    Command2->setAutoDefault(false);
    twips::place(Command2, 1950, 293, 1455, 375);
    connect(Command1, &QPushButton::clicked, this, &editar::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &editar::Command2_Click);

    Frame1 = new QGroupBox(QStringLiteral("Ancho y alto de la caja de texto"), Toolbar2);
    twips::place(Frame1, 3750, 90, 4125, 780);
    Image1 = new QLabel(Frame1);
    twips::place(Image1, 375, 360, 345, 420);
    // The picture is drawn at the label's pixel size, so the label must have been placed before.
    Image1->setPixmap(arrowPicture(true, Image1->size()));
    Text1 = new QLineEdit(QStringLiteral("Text1"), Frame1);
    twips::place(Text1, 795, 345, 975, 285);
    UpDown1 = new UpDown(Frame1);
    twips::place(UpDown1, 1785, 345, 240, 285);
    Image2 = new QLabel(Frame1);
    twips::place(Image2, 2370, 345, 480, 285);
    Image2->setPixmap(arrowPicture(false, Image2->size()));
    Text2 = new QLineEdit(QStringLiteral("Text1"), Frame1);
    twips::place(Text2, 2730, 345, 975, 285);
    UpDown2 = new UpDown(Frame1);
    twips::place(UpDown2, 3720, 345, 240, 285);
    UpDown1->Change = [this] { UpDown1_Change(); };
    UpDown2->Change = [this] { UpDown2_Change(); };
    // Connected after the fields have their first text, so building the window does not yet size
    // the box.
    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    connect(Text2, &QLineEdit::textChanged, this, [this] { Text2_Change(); });

    resize(twips::px(DesignWidth), twips::px(DesignHeight) + menuHeight());
    // Qt holds back the resize event of a hidden window until it is shown, so the bars are placed
    // directly to have their heights ready.
    placeBars();
}

editar::~editar() = default;

int editar::menuHeight() const
{
    return menuBar ? menuBar->sizeHint().height() : 0;
}

// ---------------------------------------------------------------------------------
// Buttons and lists

QString editar::Key(const QAction *button)
{
    return button ? button->data().toString() : QString();
}

// Finds a button by its key. The placeholder and the separators have an empty key, which is why an
// empty search key is refused instead of matching one of them.
QAction *editar::Button(const QString &key) const
{
    for (QAction *a : Buttons)
        if (a && Key(a) == key && !key.isEmpty())
            return a;
    return nullptr;
}

bool editar::ButtonDown(int index) const
{
    // QList::value returns null for a position outside the list, so a wrong index reads as a
    // button that is up.
    const QAction *a = Buttons.value(index);
    return a && a->isCheckable() && a->isChecked();
}

void editar::setButtonDown(int index, bool down)
{
    QAction *a = Buttons.value(index);
    if (a && a->isCheckable())
        a->setChecked(down);
}

void editar::addFontNames(const QStringList &names)
{
    // Filling an empty list makes Qt select its first entry and overwrite the edit text, so the
    // text is saved and put back.
    const QString text = Combo1->currentText();
    Combo1->addItems(names);
    Combo1->setEditText(text);
}

void editar::addFontSizes(const QStringList &sizes)
{
    const QString text = Combo2->currentText();
    Combo2->addItems(sizes);
    Combo2->setEditText(text);
}

// ---------------------------------------------------------------------------------
// Measures and the two layouts

double editar::ScaleWidth() const
{
    return pxToMm(width());
}

double editar::ScaleHeight() const
{
    // The menu strip is left out, since the text box is placed inside client_, which starts below
    // it.
    return pxToMm(height() - menuHeight());
}

double editar::Toolbar1Height() const
{
    return pxToMm(Toolbar1->height());
}

double editar::Toolbar2Height() const
{
    return pxToMm(Toolbar2->height());
}

// Both layouts and sizeField change place_ and then call this to move the text box. The limits are
// written back into place_, so it keeps the values really used.
void editar::applyPlace()
{
    // A window made smaller than its bars would give the text area a negative size,
    // which no control can take: it is then simply not seen.
    place_.Width = std::max(0.0f, place_.Width);
    place_.Height = std::max(0.0f, place_.Height);
    RichTextBox1->setGeometry(mmToPx(place_.Left), mmToPx(place_.Top), mmToPx(place_.Width),
                              mmToPx(place_.Height));
}

// Leaves 2 mm free on each side. In the designed window, 139.7 by 90.75 mm with bars of 7.41 and
// 16.14, the text area becomes about 135.7 by 63.2 mm with its top at 9.41.
void editar::layoutFullWindow()
{
    const double W = ScaleWidth(), H = ScaleHeight(), T1 = Toolbar1Height(), T2 = Toolbar2Height();
    place_.Width = float(W - 4);
    place_.Left = 2;
    place_.Height = float(H - T1 - T2 - 4);
    place_.Top = float(T1 + 2);
    applyPlace();
}

// Takes the size from the two fields and centres it between the bars. In the designed window a box
// of 50 by 30 mm gets left 44.85 and top (90.75 - 7.41 - 16.14 - 30) / 2 + 7.41, about 26. A box
// larger than the space gets a left below zero or a top above the lower edge of the first bar.
void editar::layoutRealSize()
{
    const double W = ScaleWidth(), H = ScaleHeight(), T1 = Toolbar1Height(), T2 = Toolbar2Height();
    const double w = fieldValue(Text1->text()), h = fieldValue(Text2->text());
    place_.Top = float((H - T1 - T2 - h) / 2 + T1);
    place_.Height = float(h);
    place_.Left = float((W - w) / 2);
    place_.Width = float(w);
    applyPlace();
}

void editar::setSizeControlsEnabled(bool enabled)
{
    Text1->setEnabled(enabled);
    Text2->setEnabled(enabled);
    UpDown1->setEnabled(enabled);
    UpDown2->setEnabled(enabled);
}

// Turns a failed reading into infinity, so callers need no error handling of their own: their
// upper limits, 1000 for a size and 1638 for a font, reject it.
double editar::fieldValue(const QString &text)
{
    try {
        return platform::numfmt::val(text);
    } catch (const platform::RuntimeError &) {
        // Beyond any number: as far out of range as a value can be.
        return HUGE_VAL;
    }
}

// Has to run before either layout, which reads the bars' heights. The second bar is held at the
// bottom edge and the first at the top, both at a fixed height.
void editar::placeBars()
{
    const int w = width();
    const int h = height() - menuHeight();
    if (menuBar)
        menuBar->setGeometry(0, 0, w, menuHeight());
    client_->setGeometry(0, menuHeight(), w, h);
    Toolbar1->setGeometry(0, 0, w, twips::px(Toolbar1Twips));
    Toolbar2->setGeometry(0, h - twips::px(Toolbar2Twips), w, twips::px(Toolbar2Twips));
}

// ---------------------------------------------------------------------------------
// Handlers

void editar::RichTextBox1_SelChange()
{
    // A selection that mixes a style shows its button up; a mixed font or size has no
    // single one to show, and its list keeps the text it had.
    Negrita->setChecked(RichTextBox1->SelBold().value_or(false));
    Italica->setChecked(RichTextBox1->SelItalic().value_or(false));
    Subrayada->setChecked(RichTextBox1->SelUnderline().value_or(false));
    // setEditText does not count as a choice from the list, so showing the font here does not
    // write it back to the text.
    if (const auto size = RichTextBox1->SelFontSize())
        Combo2->setEditText(platform::numfmt::toText(*size));
    if (const auto name = RichTextBox1->SelFontName())
        Combo1->setEditText(*name);
}

void editar::Toolbar1_ButtonClick(QAction *Button)
{
    const QString key = Key(Button);
    auto alignment = [&](QAction *down, int align, bool justified) {
        // The four alignments act as one set. Clicking the one already down has just released it,
        // and this puts it down again.
        for (QAction *a : {AlineacionIzquierda, Centrar, AlineacionDerecha, Justificar})
            a->setChecked(a == down);
        RichTextBox1->setSelAlignment(align);
        // Justified text is given to the box as left-aligned; justi alone keeps the difference.
        justi = justified;
    };
    // A style that the selection mixes cannot be turned over: nothing changes.
    if (key == QLatin1String("Negrita")) {
        if (const auto on = RichTextBox1->SelBold())
            RichTextBox1->setSelBold(!*on);
    } else if (key == QStringLiteral("Itálica")) {
        if (const auto on = RichTextBox1->SelItalic())
            RichTextBox1->setSelItalic(!*on);
    } else if (key == QLatin1String("Subrayada")) {
        if (const auto on = RichTextBox1->SelUnderline())
            RichTextBox1->setSelUnderline(!*on);
    } else if (key == QStringLiteral("Alineación izquierda")) {
        alignment(AlineacionIzquierda, platform::RichTextBox::rtfLeft, false);
    } else if (key == QLatin1String("Centrar")) {
        alignment(Centrar, platform::RichTextBox::rtfCenter, false);
    } else if (key == QStringLiteral("Alineación derecha")) {
        alignment(AlineacionDerecha, platform::RichTextBox::rtfRight, false);
    } else if (key == QLatin1String("Justificar")) {
        alignment(Justificar, platform::RichTextBox::rtfLeft, true);
    } else if (key == QLatin1String("Maximizar")) {
        // This enlarges the text area within the window, not the window itself. In that state the
        // size fields no longer describe what is seen, so they are disabled.
        if (!maxim) {
            layoutFullWindow();
            setSizeControlsEnabled(false);
            maxim = true;
        } else {
            layoutRealSize();
            setSizeControlsEnabled(true);
            maxim = false;
        }
    }
}

void editar::Combo1_Click()
{
    const QString name = Combo1->currentText();
    if (!name.isEmpty())
        RichTextBox1->setSelFontName(name);
}

void editar::Combo2_Click()
{
    // A size no font can take leaves the selection as it is.
    const double size = fieldValue(Combo2->currentText());
    if (size > 0 && size <= 1638)
        RichTextBox1->setSelFontSize(size);
}

// Shared by both fields: brings the text into range, moves the arrows' value along, then resizes
// and centres the box in one direction. Setting the value or the text can enter this method again
// before the call returns. With the arrows at 5, a pasted "0.3" rounds to 0, Change writes "0",
// the inner call replaces it by "1", and the box ends 1 mm in size.
void editar::sizeField(QLineEdit *field, UpDown *upDown, bool width)
{
    if (maxim)
        return;
    const double v = fieldValue(field->text());
    if (v > 0 && v <= 1000) {
        upDown->setValue(roundEven(v));
    } else {
        // Zero, negative, not a number or too large: the smallest box instead.
        field->setText(QStringLiteral("1"));
    }
    const double W = ScaleWidth(), H = ScaleHeight(), T1 = Toolbar1Height(), T2 = Toolbar2Height();
    // Read again, because either branch above may have changed the field meanwhile.
    const double n = fieldValue(field->text());
    if (width) {
        double left = (W - n) / 2;
        // The professional program places the left edge on whole millimetres: 44.85 becomes 45.
        // The top is not rounded in either program.
        if (profile_.professional)
            left = roundEven(left);
        place_.Left = float(left);
        place_.Width = float(n);
    } else {
        place_.Top = float((H - T1 - T2 - n) / 2 + T1);
        place_.Height = float(n);
    }
    applyPlace();
    // Usually the value already agrees and setValue returns at once.
    if (n > 0 && n <= 1000)
        upDown->setValue(roundEven(n));
}

void editar::Text1_Change()
{
    sizeField(Text1, UpDown1, true);
}

void editar::Text2_Change()
{
    sizeField(Text2, UpDown2, false);
}

void editar::UpDown1_Change()
{
    if (maxim)
        return;
    // A value above 1000 is set to 900, which raises Change again, and that second pass writes
    // "900" into the field. No text is written for the value that was too high.
    if (UpDown1->Value() <= 1000)
        Text1->setText(QString::number(UpDown1->Value()));
    else
        UpDown1->setValue(900);
}

void editar::UpDown2_Change()
{
    if (maxim)
        return;
    // The height follows the same rule: 1001 ends as 900 in both the arrows and the field.
    if (UpDown2->Value() <= 1000)
        Text2->setText(QString::number(UpDown2->Value()));
    else
        UpDown2->setValue(900);
}

void editar::Command1_Click()
{
    if (destino_.box) {
        // The design content means no box was ever loaded: nothing to write.
        if (RichTextBox1->Text() != DesignText)
            destino_.box->setTextRTF(RichTextBox1->TextRTF());
        // The field's millimetres are stored divided by ten: 85 becomes 8.5. A null pointer means
        // that measure is not wanted.
        if (destino_.Width)
            *destino_.Width = float(fieldValue(Text1->text()) / 10);
        if (destino_.Height)
            *destino_.Height = float(fieldValue(Text2->text()) / 10);
        // Called after both sizes are stored, so the callback can read the new values.
        if (destino_.placeBox)
            destino_.placeBox();
    }
    // The next show starts with the text area filling the window, since Form_Resize follows this
    // flag. Cancelling leaves the flag as it was.
    maxim = true;
    if (destino_.box && !profile_.professional)
        destino_.box->repaint();
    done(QDialog::Accepted);
}

void editar::Command2_Click()
{
    // destino_ is not touched, so the edits stay in this window.
    done(QDialog::Rejected);
}

void editar::Form_Resize()
{
    placeBars();
    const double outer = u::pixelsToTwips(frameGeometry().width());
    // Keeps the size frame 150 twips from the right, measured with the outer width, borders
    // included: 8160 - 4125 - 150 puts it at 3885.
    Frame1->move(twips::px(outer - u::pixelsToTwips(Frame1->width()) - 150), Frame1->y());
    // Applies the current state anew, since a changed window size makes the former placement wrong
    // in both layouts.
    if (maxim) {
        Maximizar->setChecked(true);
        layoutFullWindow();
        setSizeControlsEnabled(false);
    } else {
        Maximizar->setChecked(false);
        layoutRealSize();
        setSizeControlsEnabled(true);
    }
}

void editar::Undo_Click()
{
    RichTextBox1->Undo();
}

void editar::Copy_Click()
{
    QClipboard *clip = QGuiApplication::clipboard();
    clip->clear();
    // Only characters are taken, so the formatting stays behind; line ends become single line
    // feeds before they reach the clipboard.
    QString text = RichTextBox1->SelText();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    clip->setText(text);
}

void editar::Cut_Click()
{
    // Must come first: the next step removes the selection that is being copied.
    Copy_Click();
    RichTextBox1->setSelText(QString());
}

void editar::Paste_Click()
{
    // Asks the clipboard for its plain text, so formatting from elsewhere is not brought in; a
    // current selection is replaced.
    RichTextBox1->setSelText(QGuiApplication::clipboard()->text());
}

// ---------------------------------------------------------------------------------
// Window events

void editar::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    Form_Resize();
}

void editar::showEvent(QShowEvent *e)
{
    // Centres on the first show only; later shows keep the place the user gave the window.
    if (!centred_) {
        centred_ = true;
        if (const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen()) {
            const QRect r = s->availableGeometry();
            move(r.center() - QPoint(width() / 2, height() / 2));
        }
    }
    QDialog::showEvent(e);
    // Run on each show, because maxim or the fields may have changed while hidden without any
    // resize event to follow them.
    Form_Resize();
}

void editar::closeEvent(QCloseEvent *e)
{
    if (!CerrandoPrograma_) {
        // Closing while the program runs only hides the window, as "&Cancelar".
        e->ignore();
        Command2_Click();
        return;
    }
    e->accept();
    // Calling done() besides accepting the event also ends a modal exec() with a rejected result.
    QDialog::done(QDialog::Rejected);
}

// Escape arrives here, so it takes the same way out as the cancel button. Command2_Click calls
// done() and not reject(), so there is no recursion.
void editar::reject()
{
    Command2_Click();
}

} // namespace participation
