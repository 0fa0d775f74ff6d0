/*
 * Runs the window in which a shop designs its stamp. The constructor creates the widgets first and
 * then loads defaults and saved settings into them, an order Form_Load depends on. Edits in a text
 * box, the font lists and the bold button meet in texto_Change, which keeps the stamp text as RTF
 * in TextoActual; Modelo_Click hands that copy to the three text boxes when the format changes.
 * ModeloActual decides which box the toolbar works on, and Cargando holds back both directions of
 * this exchange while settings load. Closing the window saves the design if the save box is
 * ticked.
 */
#include "brasolin/Principal.h"

#include "brasolin/cpag.h"
#include "brasolin/measures.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/option_groups.h"
#include "platform/processes.h"
#include "platform/regional.h"
#include "platform/rich_text.h"
#include "platform/settings_store.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace brasolin {

namespace {

// The maker's page, opened from the banner: a setting of the program, so a shop can
// point it at its supplier; until then a name reserved for examples, never a real site.
const QString PaginaSeccion = QStringLiteral("Settings");
const QString PaginaClave = QStringLiteral("PaginaFabricante");
const QString PaginaPorDefecto = QStringLiteral("https://www.brasolin.example/");

QString rutaLabel(const QString &ruta)
{
    return QStringLiteral("Ruta de la imagen: ") + ruta;
}

// A label that answers clicks.
class ClickFilter : public QObject {
public:
    ClickFilter(QObject *parent, std::function<void()> onClick)
        : QObject(parent), onClick_(std::move(onClick))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Any mouse button counts. The event is then passed on, since the base filter returns
        // false, so the watched widget still handles it.
        if (event->type() == QEvent::MouseButtonRelease)
            onClick_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onClick_;
};

// What the old lists did: typing into a list's box changes nothing by itself, and
// Enter there is the window's Enter (it presses the print button); only choosing an
// entry of the list applies it: a click or Enter in the open list, the arrow keys or
// the wheel over the closed one. Qt's editable combo box also takes a typed text
// that names an entry on Enter and on leaving the box; those are not choices.
class ListChoice : public QObject {
public:
    // The combo must already be editable, because lineEdit() is null otherwise. The combo owns
    // this filter, so callers create it with new and keep no pointer.
    ListChoice(QComboBox *combo, std::function<void()> onChoice, std::function<void()> onEnter)
        : QObject(combo), onChoice_(std::move(onChoice)), onEnter_(std::move(onEnter))
    {
        combo->installEventFilter(this);
        combo->lineEdit()->installEventFilter(this);
        // Asking for the view makes Qt build the popup, which sets filters of its own. The filter
        // installed last runs first, so this one can mark a choice before the popup acts on the
        // same event. Keys arrive at the view, mouse releases at its viewport.
        combo->view()->installEventFilter(this);
        combo->view()->viewport()->installEventFilter(this);
        popup_ = combo->view();
        viewport_ = combo->view()->viewport();
        // Qt emits activated for a typed text that matches an entry as well; choosing_ is what
        // tells a real choice from that.
        connect(combo, &QComboBox::activated, this, [this] {
            if (choosing_)
                onChoice_();
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Compared, never called: the list's widgets also send events while they are destroyed.
        const bool inList = watched == popup_ || watched == viewport_;
        switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent *>(event)->key();
            const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
            if (inList) {
                if (enter)
                    choose();
            } else if (enter) {
                onEnter_();
                // Swallowing the key keeps the combo from taking the typed text as an entry. It
                // also stops the key from climbing to Principal::keyPressEvent, which would press
                // the print button a second time.
                return true;
            } else if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
                       key == Qt::Key_PageDown) {
                choose();
            }
            break;
        }
        case QEvent::MouseButtonRelease:
            if (inList)
                choose();
            break;
        case QEvent::Wheel:
            // Over the open list the wheel only scrolls; over the closed box it moves to another
            // entry, which is a choice.
            if (!inList)
                choose();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The list takes the event just after this filter; the choice lasts that long.
    void choose()
    {
        choosing_ = true;
        // The flag cannot be cleared before the filter returns, because the combo emits activated
        // only after that. The zero timer clears it once the event loop runs again, and having
        // this object as context it is dropped if the filter dies first.
        QTimer::singleShot(0, this, [this] { choosing_ = false; });
    }

    std::function<void()> onChoice_;
    std::function<void()> onEnter_;
    const QObject *popup_ = nullptr;
    const QObject *viewport_ = nullptr;
    bool choosing_ = false;
};

// The toolbar's images: bold "N", a frame, a line.
QIcon toolIcon(const QString &key)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(Qt::black, 1));
    if (key == QLatin1String("negra")) {
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(14);
        f.setBold(true);
        p.setFont(f);
        p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("N"));
    } else if (key == QLatin1String("rec")) {
        // A one-pixel pen makes the drawn rectangle one pixel larger than the given size: columns
        // 2 to 13 and rows 3 to 12 of the 16 by 16 image.
        p.drawRect(2, 3, 11, 9);
    } else {
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(8, 2, 8, 14);
    }
    return QIcon(pm);
}

} // namespace

StampToolbar::StampToolbar(QWidget *parent) : QToolBar(parent) {}

// Finds a button by the object name that addButton gave it, and returns null for an unknown key.
// Callers here use the result unchecked, so they must pass a key that buildToolbar added.
QAction *StampToolbar::Buttons(const QString &key) const
{
    for (QAction *a : actions())
        if (a->objectName() == key)
            return a;
    return nullptr;
}

QAction *StampToolbar::addButton(const QString &key, const QIcon &icon, const QString &tip)
{
    QAction *a = addAction(icon, QString());
    a->setObjectName(key);
    // A checkable action flips its own state before it emits triggered, so a click handler that
    // reads isChecked() already sees the new state.
    a->setCheckable(true);
    a->setToolTip(tip);
    return a;
}

const QString &Principal::caption()
{
    static const QString c = QStringLiteral("Zodozori de billetes de Lotería Nacional");
    return c;
}

Principal::Principal(const Services &services, QString programFolder, QWidget *parent)
    : QWidget(parent), services_(services), programFolder_(std::move(programFolder))
{
    buildWindow();
    Form_Load();
}

Principal::~Principal()
{
    // The lists finish their entry while the window's children are being destroyed,
    // after this window has gone; nothing of it may hear them then.
    for (QComboBox *list : {Combo1, tf}) {
        list->disconnect(this);
        // The line above cuts only the connections whose receiver is this window. ListChoice
        // connects activated with itself as receiver, yet its callback calls into the window, so
        // every receiver of that signal has to go.
        QObject::disconnect(list, &QComboBox::activated, nullptr, nullptr);
    }
}

QString Principal::parametrosPath() const
{
    return programFolder_ + QStringLiteral("/parametros.dat");
}

// Asks the settings store on each call: once for the banner's text and again for each click. A
// blank value and a failed read both give the default, so the result is never empty.
QString Principal::paginaFabricante() const
{
    try {
        const QString pagina =
            services_.settings
                .getSetting(ModuloSellador::programName(), PaginaSeccion, PaginaClave, PaginaPorDefecto)
                .trimmed();
        return pagina.isEmpty() ? PaginaPorDefecto : pagina;
    } catch (const platform::RuntimeError &) {
        return PaginaPorDefecto;
    }
}

// Gives null for format 0, and callers take that as "nothing to format". The range check also
// keeps a ModeloActual outside 1 to 3 from indexing the array.
platform::RichTextBox *Principal::textoActual() const
{
    return ModeloActual >= 1 && ModeloActual <= 3 ? texto[ModeloActual] : nullptr;
}

void Principal::buildWindow()
{
    setWindowTitle(caption());

    Picture2 = new PictureBox(this);
    Picture2->setBorderStyle(0);
    Picture2->setBackColor(QColor(0x1f, 0x3f, 0x7f));
    Picture2->setFixedSize(600, 56);
    Image4 = new ImageControl(Picture2);
    Image4->move(0, 0, twipsCm(1200), twipsCm(840));
    Label1 = new QLabel(QStringLiteral("BRASOLIN"), Picture2);
    Label1->setGeometry(12, 6, 300, 26);
    QFont big = Label1->font();
    big.setPointSize(16);
    big.setBold(true);
    Label1->setFont(big);
    Label1->setStyleSheet(QStringLiteral("color: white"));
    Label3 = new QLabel(QStringLiteral("Sellador de billetes de Lotería Nacional"), Picture2);
    Label3->setGeometry(12, 32, 320, 18);
    Label3->setStyleSheet(QStringLiteral("color: white"));
    Label4 = new QLabel(paginaFabricante(), Picture2);
    Label4->setGeometry(380, 32, 210, 18);
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label4->setStyleSheet(QStringLiteral("color: #ffd860; text-decoration: underline"));
    Label4->setCursor(Qt::PointingHandCursor);
    Label4->installEventFilter(new ClickFilter(Label4, [this] { Label4_Click(); }));

    Picture1 = new PictureBox(this);
    Picture1->setBorderStyle(0);
    Picture1->setBackColor(palette().color(QPalette::Window));
    Picture1->setFixedSize(600, 322);

    Frame1 = new QGroupBox(QStringLiteral("Formato"), Picture1);
    Frame1->setGeometry(4, 2, 250, 124);
    const QStringList modelos = {QStringLiteral("Personalizado"),
                                 QStringLiteral("Imagen + texto a la derecha"),
                                 QStringLiteral("Imagen + texto abajo"), QStringLiteral("Sólo texto")};
    for (int i = 0; i < 4; ++i) {
        Modelo[i] = new QRadioButton(modelos[i], Frame1);
        Modelo[i]->setGeometry(12, 20 + i * 25, 230, 22);
        // Checked before the signal is connected, so Modelo_Click does not run now, while the
        // panels, the text boxes and the toolbar are still null.
        Modelo[i]->setChecked(i == 0);
        // A change of format toggles two buttons, the one left and the one chosen. Passing on only
        // the "on" half gives one Modelo_Click per change, also when code checks the button.
        connect(Modelo[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                Modelo_Click(i);
        });
    }
    platform::optionGroup(this, Modelo);

    buildPreviews();
    buildToolbar();

    medidas = new QGroupBox(QStringLiteral("Medidas (sólo personalizado)"), Picture1);
    medidas->setGeometry(264, 42, 330, 82);
    LAncho = new QLabel(QStringLiteral("Ancho:"), medidas);
    LAncho->setGeometry(12, 24, 50, 22);
    Ancho = new QLineEdit(QStringLiteral("25"), medidas);
    Ancho->setGeometry(62, 24, 70, 22);
    LAlto = new QLabel(QStringLiteral("Alto:"), medidas);
    LAlto->setGeometry(160, 24, 40, 22);
    Alto = new QLineEdit(QStringLiteral("40"), medidas);
    Alto->setGeometry(200, 24, 70, 22);
    Lmed = new QLabel(QStringLiteral("medidas en milímetros"), medidas);
    Lmed->setGeometry(12, 52, 300, 20);

    Label2 = new QLabel(QStringLiteral("Nº de copias:"), Picture1);
    Label2->setGeometry(264, 134, 90, 22);
    nc = new QLineEdit(QStringLiteral("1"), Picture1);
    nc->setGeometry(360, 134, 60, 22);
    nc->setToolTip(QStringLiteral("Número de hojas a imprimir"));
    Label5 = new QLabel(QStringLiteral("Pie de pág."), Picture1);
    Label5->setGeometry(264, 162, 90, 22);
    Bin = new QLineEdit(QStringLiteral("10"), Picture1);
    Bin->setGeometry(360, 162, 60, 22);
    Bin->setToolTip(QStringLiteral("Margen inferior de NO impresión"));
    // Connected after the starting "10" is set, so that text does not trigger Bin_Change;
    // Form_Load gives MargenInferior the same 10.
    connect(Bin, &QLineEdit::textChanged, this, [this] { Bin_Change(); });

    gs = new QCheckBox(QStringLiteral("Guardar al salir"), Picture1);
    gs->setGeometry(264, 192, 160, 22);
    gs->setChecked(true);
    gs->setStyleSheet(QStringLiteral("color: red"));
    mau = new QCheckBox(QStringLiteral("Medidas de papel automáticas"), Picture1);
    mau->setGeometry(264, 216, 160, 22);
    mau->setVisible(false);
    connect(mau, &QCheckBox::toggled, this, [this] { mau_Click(); });

    Lri = new QLabel(QStringLiteral("Ruta de imagen:"), Picture1);
    // Below the preview panels: PRE(0), the tallest, ends at 299.
    Lri->setGeometry(4, 300, 424, 20);
    Lri->setTextInteractionFlags(Qt::TextSelectableByMouse);

    const QStringList captions = {QStringLiteral("Im&primir"),      QStringLiteral("&Salir"),
                                  QStringLiteral("Cargar i&magen"), QStringLiteral("Configurar &impresora"),
                                  QStringLiteral("&Guardar ahora"), QStringLiteral("&Configurar página"),
                                  QStringLiteral("&Borrar imagen")};
    // The order of the captions is the numbering that boton_Click switches on, so a caption cannot
    // move without its case. The last button starts at 132 + 6 * 26 = 288 and ends at 312, inside
    // the 322 pixels of Picture1.
    for (int i = 0; i < 7; ++i) {
        boton[i] = new QPushButton(captions[i], Picture1);
        boton[i]->setGeometry(440, 132 + i * 26, 154, 24);
        connect(boton[i], &QPushButton::clicked, this, [this, i] { boton_Click(i); });
    }
    boton[0]->setDefault(true);
    boton[4]->setToolTip(QStringLiteral("¿Guardamos los cambios ahora?"));

    Image5 = new ImageControl(Picture1);
    Image5->setVisible(false);

    auto &dialogs = services_.dialogs;
    AnchoField = new MeasureField(Ancho, Measure::StampWidth, dialogs);
    AltoField = new MeasureField(Alto, Measure::StampHeight, dialogs);
    ncField = new MeasureField(nc, Measure::Copies, dialogs);
    BinField = new MeasureField(Bin, Measure::BottomMargin, dialogs);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Picture2);
    layout->addWidget(Picture1);
    // The window takes the layout's own size and cannot be resized. With no margins or spacing
    // that is 600 wide and 56 + 322 = 378 high.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void Principal::buildPreviews()
{
    const auto T = twipsCm;
    for (int i = 0; i < 4; ++i) {
        PRE[i] = new PictureBox(Picture1);
        PRE[i]->setVisible(i == 0);
    }
    // At 96 dots per inch a pixel is 15 twips. The panels therefore start at 131 or 132, just
    // under Frame1, which ends at 126, and this one reaches (1980 + 2505) / 15 = 299. They overlap
    // each other, which works because Modelo_Click shows one at a time.
    PRE[0]->moveCm(T(660), T(1980), T(2190), T(2505));
    PRE[1]->moveCm(T(60), T(1980), T(3705), T(2340));
    PRE[2]->moveCm(T(795), T(1965), T(2070), T(2355));
    PRE[3]->moveCm(T(60), T(1980), T(3705), T(2355));

    // Format 0: the picture alone.
    Shape2 = new ShapeControl(PRE[0]);
    Shape2->move(T(90), T(60), T(2025), T(2355));
    Shape2->setBorderColor(Qt::lightGray);
    // Two image controls share one rectangle here, and likewise in formats 1 and 2. Code that
    // changes the picture has to treat both, as the clearing in boton_Click does.
    for (int k = 0; k < 2; ++k) {
        Image3[k] = new ImageControl(PRE[0]);
        Image3[k]->setStretch(true);
        Image3[k]->move(T(90), T(75), T(2010), T(2340));
    }

    // Format 1: picture, line, text to the right, all in a frame.
    Shape3 = new ShapeControl(PRE[1]);
    Shape3->move(T(105), T(105), T(1260), T(2115));
    Shape3->setBorderColor(Qt::lightGray);
    for (int k = 0; k < 2; ++k) {
        Image1[k] = new ImageControl(PRE[1]);
        Image1[k]->setStretch(true);
        Image1[k]->move(T(120), T(120), T(1215), T(2100));
    }
    Shape1 = new ShapeControl(PRE[1]);
    Shape1->move(T(75), T(60), T(3555), T(2205));
    Line1 = new LineControl(PRE[1]);
    // The line stands between the picture, whose right edge is 120 + 1215 = 1335, and the text,
    // which starts at 1410. It spans the full height of Shape1, from 60 to 60 + 2205 = 2265, so
    // moving one of these means moving the others.
    Line1->setEnds(T(1365), T(60), T(1365), T(2265));

    // Format 2: picture band on top, line, text below, all in a frame.
    Shape5 = new ShapeControl(PRE[2]);
    Shape5->move(T(30), T(30), T(1965), T(855));
    Shape5->setVisible(false);
    Shape4 = new ShapeControl(PRE[2]);
    Shape4->move(T(60), T(30), T(1890), T(855));
    Shape4->setBorderColor(Qt::lightGray);
    for (int k = 0; k < 2; ++k) {
        Image2[k] = new ImageControl(PRE[2]);
        Image2[k]->setStretch(true);
        Image2[k]->move(T(75), T(60), T(1875), T(795));
    }
    Shape10 = new ShapeControl(PRE[2]);
    Shape10->move(T(30), T(30), T(1965), T(2250));
    Line10 = new LineControl(PRE[2]);
    Line10->setEnds(T(30), T(915), T(1980), T(915));

    texto[1] = new platform::RichTextBox(PRE[1]);
    PictureBox::placeCm(texto[1], T(1410), T(120), T(2175), T(2115));
    texto[2] = new platform::RichTextBox(PRE[2]);
    PictureBox::placeCm(texto[2], T(60), T(945), T(1905), T(1290));
    texto[3] = new platform::RichTextBox(PRE[3]);
    PictureBox::placeCm(texto[3], T(30), T(45), T(3600), T(2235));
    for (int i = 1; i <= 3; ++i) {
        platform::RichTextBox *t = texto[i];
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(10);
        t->setFont(f);
        t->setCurrentFont(f);
        t->setText(QStringLiteral("TEXTO"));
        connect(t, &platform::RichTextBox::Change, this, [this, i] { texto_Change(i); });
        connect(t, &platform::RichTextBox::SelChange, this, [this, i] { texto_SelChange(i); });
    }
}

void Principal::buildToolbar()
{
    Toolbar1 = new StampToolbar(Picture1);
    Toolbar1->setGeometry(264, 8, 330, 30);
    Toolbar1->setIconSize(QSize(16, 16));
    Toolbar1->addButton(QStringLiteral("negra"), toolIcon(QStringLiteral("negra")),
                        QStringLiteral("Pone el texto seleccionado en negrita"));
    // The frame and line buttons start pressed to agree with VerMarco and VerLinea, which
    // Form_Load sets to true.
    Toolbar1->addButton(QStringLiteral("rec"), toolIcon(QStringLiteral("rec")), QString())->setChecked(true);
    Toolbar1->addButton(QStringLiteral("lin"), toolIcon(QStringLiteral("lin")), QString())->setChecked(true);
    // This loop has to come before the separator and the two lists are added, as those become
    // actions of the toolbar too and would be connected with an empty key.
    for (QAction *a : Toolbar1->actions()) {
        const QString key = a->objectName();
        // Triggered fires for the user's clicks and not for setChecked, so texto_SelChange can
        // refresh the bold button without formatting the text again.
        connect(a, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
    }
    Toolbar1->addSeparator();

    Combo1 = new QComboBox(Toolbar1);
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setMinimumWidth(170);
    Combo1->setEditText(QStringLiteral("Arial"));
    Toolbar1->addWidget(Combo1);
    // The print runs once the key has been handled, not inside the list's own key event.
    const auto imprimeDespues = [this] {
        // The button does not exist yet when this lambda is made. That is harmless, because it
        // reads boton[0] through the window when Enter is pressed.
        QMetaObject::invokeMethod(boton[0], &QPushButton::click, Qt::QueuedConnection);
    };
    new ListChoice(
        Combo1, [this] { Combo1_Click(); }, imprimeDespues);

    tf = new QComboBox(Toolbar1);
    tf->setEditable(true);
    tf->setInsertPolicy(QComboBox::NoInsert);
    for (int s = 5; s <= 12; ++s)
        tf->addItem(QString::number(s));
    // Set after the items, because the first item added to an empty combo becomes current and
    // would put "5" in the box.
    tf->setEditText(QStringLiteral("10"));
    tf->setToolTip(QStringLiteral("Asigna el tamaño al texto seleccionado"));
    tf->setMinimumWidth(56);
    Toolbar1->addWidget(tf);
    new ListChoice(
        tf, [this] { tf_Click(); }, imprimeDespues);
}

// Switches the frames of formats 1 and 2 together, whichever is on show, so a change of format
// needs no refresh. showLine does the same for the lines.
void Principal::showFrame(bool on)
{
    Shape1->setVisible(on);
    Shape10->setVisible(on);
}

void Principal::showLine(bool on)
{
    Line1->setVisible(on);
    Line10->setVisible(on);
}

void Principal::Form_Load()
{
    // While this is set, texto_Change does not copy box contents into TextoActual and Modelo_Click
    // does not overwrite the boxes with it.
    Cargando = true;

    QStringList fonts = QFontDatabase::families();
    fonts.sort(Qt::CaseInsensitive);
    Combo1->addItems(fonts);
    // Filling the empty list made its first font current and replaced the text in the box, so the
    // default name is put back.
    Combo1->setEditText(QStringLiteral("Arial"));

    // The defaults come before LeerParametros, since a read that fails part way leaves the later
    // values untouched and those must already hold something usable.
    MargenInferior = 10;
    OfX = 0;
    OfY = 0;
    Izq = 0;
    Sup = 0;
    Inter = 0;

    for (int i = 1; i <= 3; ++i) {
        // Alignment applies to the selection, so the whole text is selected before it is centred.
        texto[i]->setSelStart(0);
        texto[i]->setSelLength(texto[i]->TextLength());
        texto[i]->setSelAlignment(platform::RichTextBox::rtfCenter);
    }

    VerMarco = true;
    showFrame(true);
    VerLinea = true;
    showLine(true);

    if (LeerParametros()) {
        if (!RutaImagen.isEmpty())
            CargarImagen(RutaImagen);
        // The label is written after the load because CargarImagen takes RutaImagen by reference
        // and can change it.
        Lri->setText(rutaLabel(RutaImagen));
    }
    Cargando = false;
    comprobarImpresora();
}

void Principal::Modelo_Click(int Index)
{
    for (int i = 0; i < 4; ++i)
        PRE[i]->setVisible(i == Index);
    ModeloActual = std::int16_t(Index);
    Toolbar1->setEnabled(Index != 0);
    Toolbar1->setVisible(Index != 0);
    // Text typed in one format reaches the others here: all three boxes receive the shared copy,
    // not just the one coming into view.
    if (!Cargando)
        for (int i = 1; i <= 3; ++i)
            texto[i]->setTextRTF(TextoActual);
    const QList<QWidget *> medida = {medidas, Ancho, Alto, LAncho, LAlto, Lmed};
    if (Index == 3) {
        boton[2]->setEnabled(false);
        Lri->setText(QStringLiteral("SIN IMAGEN"));
        return;
    }
    boton[2]->setEnabled(true);
    // Puts the path back after format 3, which replaces it with "SIN IMAGEN".
    Lri->setText(rutaLabel(RutaImagen));
    for (QWidget *w : medida)
        w->setEnabled(Index == 0);
}

// Runs on the box's Change signal and is also called directly by the font, size and bold handlers,
// so that a change of format alone reaches TextoActual as well.
void Principal::texto_Change(int Index)
{
    if (!Cargando)
        TextoActual = texto[Index]->TextRTF();
}

// Follows the current format's box, not the one that signalled. When the selection yields no
// single value, the bold button is released while the size and font boxes keep their last text.
// setEditText does not emit activated, so showing a value here does not apply it to the selection.
void Principal::texto_SelChange(int)
{
    platform::RichTextBox *box = textoActual();
    if (!box)
        return;
    Toolbar1->Buttons(QStringLiteral("negra"))->setChecked(box->SelBold().value_or(false));
    if (const auto size = box->SelFontSize())
        tf->setEditText(numberText(*size, decimalSeparator(services_.regional)));
    if (const auto name = box->SelFontName())
        Combo1->setEditText(*name);
}

void Principal::Combo1_Click()
{
    if (platform::RichTextBox *box = textoActual()) {
        box->setSelFontName(Combo1->currentText());
        texto_Change(ModeloActual);
    }
}

void Principal::tf_Click()
{
    platform::RichTextBox *box = textoActual();
    if (!box)
        return;
    if (tf->currentText().isEmpty())
        tf->setEditText(QStringLiteral("8"));
    // Sizes go in whole points; a text that is no number, or a size the box cannot
    // take, is not applied.
    const auto size = readNumber(tf->currentText());
    // The limits are tested on the number before rounding, so 0.9 is refused outright. A refused
    // text stays in the box and the selection keeps its size.
    if (!size || *size < 1 || *size > 1638)
        return;
    box->setSelFontSize(platform::numfmt::cInt(*size));
    texto_Change(ModeloActual);
}

void Principal::Toolbar1_ButtonClick(const QString &key)
{
    QAction *button = Toolbar1->Buttons(key);
    platform::RichTextBox *box = textoActual();
    if (!box) {
        // The custom format has no text, frame or line: the buttons keep their state.
        if (key == QLatin1String("rec"))
            button->setChecked(VerMarco);
        else if (key == QLatin1String("lin"))
            button->setChecked(VerLinea);
        else
            button->setChecked(false);
        return;
    }
    if (key == QLatin1String("negra")) {
        // Bold is decided by the selection and not by the button's state. A selection with no
        // single value counts as not bold, so the first click makes all of it bold and the next
        // one removes it.
        const bool bold = box->SelBold().value_or(false);
        box->setSelBold(!bold);
        button->setChecked(!bold);
        // A change of format is an edit of the stamp text too.
        texto_Change(ModeloActual);
    } else if (key == QLatin1String("rec")) {
        VerMarco = button->isChecked();
        showFrame(VerMarco);
    } else if (key == QLatin1String("lin")) {
        VerLinea = button->isChecked();
        showLine(VerLinea);
    }
}

bool Principal::checkMeasures()
{
    // Stops at the first refused box, in this order, so later boxes are not checked until that one
    // is right.
    for (MeasureField *f : {AnchoField, AltoField, ncField, BinField})
        if (!f->check())
            return false;
    return true;
}

void Principal::boton_Click(int Index)
{
    auto &dialogs = services_.dialogs;
    switch (Index) {
    case 0:
        if (!checkMeasures())
            return;
        // A picture is required only in format 0, where it is the whole stamp; the formats with
        // text print without one.
        if (!RutaImagen.isEmpty() || ModeloActual != 0)
            Imprimir();
        else
            dialogs.msgBox(
                QStringLiteral(
                    "No ha seleccionado ninguna imagen, debe seleccionar una para poder imprimir."),
                platform::vb::vbOKOnly, ModuloSellador::programName());
        return;
    case 1:
        // Goes through closeEvent, so leaving by this button saves under the same condition as
        // closing the window.
        close();
        return;
    case 2: {
        platform::FileDialogRequest request;
        request.title = QStringLiteral("Abrir");
        // "*.EMF" beside the "*.EFM" the captions always named, so enhanced metafiles show,
        // as in the other programs' picture dialogs.
        request.filter =
            QStringLiteral("Archivos de imágenes |*.BMP;*.JPG;*.GIF;*.WMF;*.EFM;*.EMF;*.ICO;*.CUR|"
                           "Bitmap de windows (*.BMP)|*.BMP|Archivo comprimido JPEG (*.JPG)|*.JPG|"
                           "CompuServe GIF (*.GIF)|*.GIF|Meta-Archivo de windows (*.WMF)|*.WMF|"
                           "Meta-Archivo mejorado (*.EFM)|*.EFM;*.EMF|Archivo de icono (*.ICO)|*.ICO|"
                           "Archivo de cursor (*.CUR)|*.CUR");
        request.filterIndex = 1;
        const platform::FileChoice choice = dialogs.openFile(request);
        // An empty name means no file was chosen, and the present picture stays.
        if (choice.fileName.isEmpty())
            return;
        // A picture that does not load leaves the earlier one, and its path, in place.
        QString ruta = choice.fileName;
        // The load works on the local copy, which it may alter, so RutaImagen takes the resulting
        // path and only after a success.
        if (CargarImagen(ruta))
            RutaImagen = ruta;
        return;
    }
    case 3:
        ConfigurarImpresora();
        return;
    case 4:
        GuardarParametros();
        return;
    case 5: {
        // The dialog holds a reference to this window, whose public page values it reads and
        // writes. It lives on the stack until showModal returns.
        cpag dialog(*this, dialogs, decimalSeparator(services_.regional), this);
        dialogs.showModal(dialog);
        return;
    }
    case 6:
        RutaImagen.clear();
        Lri->setText(rutaLabel(RutaImagen));
        // All six image controls are cleared, not just those of the current format, because
        // Modelo_Click only switches panels and would bring an old picture back into view.
        for (auto *images : {&Image1, &Image2, &Image3})
            for (ImageControl *image : *images)
                image->setPicture(Image5->Picture());
        return;
    default:
        return;
    }
}

// Runs at each change of the text, so the margin follows the box without waiting for the edit to
// end.
void Principal::Bin_Change()
{
    // While the box holds no number (cleared to type a new one) the last margin stays.
    if (const auto margin = acceptedValue(Measure::BottomMargin, Bin->text()))
        MargenInferior = *margin;
}

void Principal::Form_Unload()
{
    if (gs->isChecked())
        GuardarParametros();
}

void Principal::closeEvent(QCloseEvent *event)
{
    // The result of the save is not consulted: the window closes even when the settings could not
    // be written.
    Form_Unload();
    event->accept();
}

// Qt's default-button handling exists only in dialogs and this is a plain widget, so Enter and
// Escape are mapped here. Keys arrive only when the focused child leaves them unhandled, and
// click() does nothing on a disabled button.
void Principal::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        boton[0]->click();
        return;
    case Qt::Key_Escape:
        boton[1]->click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void Principal::Label4_Click()
{
    // The address is read again at the click and can differ from the banner's text if the setting
    // changed since the window was built.
    if (!services_.processes.openAddress(QUrl(paginaFabricante())))
        services_.dialogs.msgBox(QStringLiteral("No se ha podido lanzar el explorador"),
                                 platform::vb::vbInformation, QStringLiteral("Agente de errores"));
}

} // namespace brasolin
