// The wizard window: its controls, placement, tabs, toolbar and help panel. The load
// and the field handlers are in asistente_campos.cpp, the file, logo and apply steps
// in asistente_archivos.cpp.

#include "dalvora/wizard/Asistente.h"

#include "dalvora/dalvora_app.h"
#include "dalvora/datos_participacion.h"
#include "dalvora/main_window_access.h"
#include "dalvora/window/shared_windows.h"
#include "dalvora/wizard/tour_asistente.h"
#include "platform/dialogs.h"
#include "platform/option_groups.h"
#include "platform/rich_text.h"
#include "platform/text_box.h"
#include "platform/units.h"
#include "platform/workstation.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>

using namespace participation;

namespace dalvora {

namespace {

constexpr int TwipsPorPixel = 15;

// Places a control at centimetres of its parent.
void ponCm(QWidget *w, double left, double top, double width, double height)
{
    w->setGeometry(screenRect(MarcoCm{float(left), float(top), float(width), float(height)}));
}

QLabel *etiqueta(QWidget *parent, const char *name, const QString &text, double left, double top,
                 double width, double height = 0.5, bool wrap = false)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(wrap);
    ponCm(l, left, top, width, height);
    return l;
}

QLineEdit *campo(QWidget *parent, const char *name, double left, double top, double width, int maxLength = 0)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    ponCm(e, left, top, width, 0.6);
    return e;
}

platform::PlainTextBox *campoVariasLineas(QWidget *parent, const char *name, double left, double top,
                                          double width, double height)
{
    auto *e = new platform::PlainTextBox(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setTabChangesFocus(true);
    ponCm(e, left, top, width, height);
    return e;
}

QGroupBox *marco(QWidget *parent, const char *name, const QString &title, double left, double top,
                 double width, double height)
{
    auto *g = new QGroupBox(title, parent);
    g->setObjectName(QString::fromLatin1(name));
    ponCm(g, left, top, width, height);
    return g;
}

// Gives `tip` to each of the widgets.
void tip(std::initializer_list<QWidget *> widgets, const QString &text)
{
    for (QWidget *w : widgets)
        w->setToolTip(text);
}

// The tour's key points, in the order of their menu.
const char *const kPuntosClave[][2] = {
    {"La fecha de sorteo", "Fecha"},
    {"Ampliar trabajos ya realizados", "Ampliar"},
    {"Datos del anunciante", "NOP"},
    {"¿3 ó 4 participaciones por página (ppp)?", "PPP"},
    {"¿Cómo abrir un modelo o plantilla?", "RefMod"},
    {"¿Cómo se leen las referencias de los modelos?", "RMO"},
    {"Formatos para INKJECT", "FR"},
    {"¿Cómo abrir un archivo existente?", "AA"},
    {"Poner varios números en juego", "VN"},
    {"", ""},
    {"Insertar un logotipo", "LOGO"},
};

} // namespace

// ---- PanelAsistente ----

PanelAsistente::PanelAsistente(QWidget *parent) : QFrame(parent), SlipPlaced(static_cast<QWidget &>(*this)) {}

void PanelAsistente::paintEvent(QPaintEvent *e)
{
    QFrame::paintEvent(e);
    QPainter painter(this);
    for (const ShapeObject *s : shapes)
        drawShape(painter, *s, 1.0 / TwipsPorPixel);
}

// ---- ReproductorNarracion ----

void ReproductorNarracion::setFileName(const QString &realPath)
{
    playing_ = false;
    fileName_ = QFileInfo(realPath).isFile() ? realPath : QString();
}

// ---- Asistente ----

Asistente::Asistente(DalvoraServices &app, MainWindowAccess &main, QWidget *parent)
    : QDialog(parent), app_(app), main_(main)
{
    buildWindow();
    connectHandlers();
    Form_Load();
    // ---- Spoken guide ----
    visita = std::make_unique<VisitaAsistente>(*this, app_.makeNarrationPlayer());
    // ---- end of the spoken guide ----
}

Asistente::~Asistente() = default;

int Asistente::Height() const
{
    return height() * TwipsPorPixel;
}

int Asistente::Width() const
{
    return width() * TwipsPorPixel;
}

int Asistente::Left() const
{
    return x() * TwipsPorPixel;
}

int Asistente::Top() const
{
    return y() * TwipsPorPixel;
}

void Asistente::buildWindow()
{
    setObjectName(QStringLiteral("Asistente"));
    setWindowTitle(QStringLiteral("Asistente para crear participaciones"));
    setModal(true);
    // The window's controls were laid out for an 8-point sans-serif face.
    setFont(QFont(QStringLiteral("Arial"), 8));
    resize(Anchura / TwipsPorPixel, AlturaSinAyuda / TwipsPorPixel);

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Toolbar1->setIconSize(QSize(16, 16));
    Toolbar1->setGeometry(0, 0, Anchura / TwipsPorPixel, 34);
    const struct {
        const char *caption;
        const char *key;
        QStyle::StandardPixmap icon;
    } botones[] = {
        {"        Ayuda        ", "Ayuda", QStyle::SP_DialogHelpButton},
        {"   Abrir archivo  ", "Archivo", QStyle::SP_DialogOpenButton},
        {"    Abrir modelo  ", "Modelo", QStyle::SP_FileDialogDetailedView},
        {"     Cancelar     ", "Cancelar", QStyle::SP_DialogCancelButton},
        {"     Aceptar      ", "Aceptar", QStyle::SP_DialogApplyButton},
    };
    for (const auto &b : botones) {
        QAction *a = Toolbar1->addAction(style()->standardIcon(b.icon), QString::fromUtf8(b.caption));
        a->setIconText(QString::fromUtf8(b.caption));
        a->setData(QString::fromLatin1(b.key));
        a->setObjectName(QStringLiteral("Toolbar1_") + QString::fromLatin1(b.key));
    }

    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->addTab(QStringLiteral("Datos económicos"));
    TabStrip1->addTab(QStringLiteral("Datos publicitarios"));
    TabStrip1->setExpanding(false);
    ponCm(TabStrip1, 0.318, 1.0, 16.0, 0.65);

    buildPages();
    buildFrames();
    buildHelpPanel();

    RichTextBox1 = new platform::RichTextBox(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setVisible(false);

    // Enter in a field must not press a button of the window.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);
}

void Asistente::buildPages()
{
    for (int i = 0; i < 2; ++i) {
        vt1[i] = new PanelAsistente(this);
        vt1[i]->setObjectName(QStringLiteral("vt1_%1").arg(i));
        vt1[i]->setFrameShape(QFrame::StyledPanel);
        vt1[i]->setAutoFillBackground(true);
        vt1[i]->Move(i == 0 ? 0.318f : -50.0f, 1.65f, 16.0f, 8.0f);
    }

    // Economic data.
    QWidget *p = vt1[0];
    Label3 = etiqueta(p, "Label3", QStringLiteral("Número o números en juego:"), 0.3, 0.3, 5.3);
    Numero = campoVariasLineas(p, "Numero", 0.3, 0.85, 5.3, 1.9);
    Numero->setToolTip(QStringLiteral(
        "Número jugado en el sorteo. Si desea introducir más números, también puede hacerlo. Si lo hace, "
        "tendrá que modificar el tamaño de las cajas de texto correspondientes."));
    Label1 =
        etiqueta(p, "Label1", QStringLiteral("Coste del boleto (sin donativo o recargo):"), 5.9, 0.3, 7.3);
    Coste = campo(p, "Coste", 13.3, 0.25, 2.4);
    Coste->setToolTip(QStringLiteral("Es el coste de cada participación sin incluir el donativo"));
    Label8 = etiqueta(p, "Label8", QStringLiteral("Importe total jugado:"), 5.9, 1.05, 7.3);
    Total = campo(p, "Total", 13.3, 1.0, 2.4);
    Total->setToolTip(QStringLiteral("La modificación de este valor se tendrá en cuenta aunque se seleccione "
                                     "cancelar en este asistente."));
    Label7 =
        etiqueta(p, "Label7", QStringLiteral("(Para el separador decimal utilice el punto.)"), 5.9, 1.8, 9.8);
    Label24 =
        etiqueta(p, "Label24", QStringLiteral("Si juega varios números, será la suma de todos los importes."),
                 0.3, 2.85, 15.4);

    Frame5 = marco(p, "Frame5", QStringLiteral("Donativo o recargo"), 0.3, 3.5, 6.8, 2.3);
    Label2 = etiqueta(Frame5, "Label2", QStringLiteral("¿Ponemos recargo?:"), 0.3, 0.65, 3.4);
    Option1[0] = new QRadioButton(QStringLiteral("Sí"), Frame5);
    Option1[0]->setObjectName(QStringLiteral("Option1_0"));
    ponCm(Option1[0], 3.8, 0.6, 1.3, 0.6);
    Option1[1] = new QRadioButton(QStringLiteral("No"), Frame5);
    Option1[1]->setObjectName(QStringLiteral("Option1_1"));
    ponCm(Option1[1], 5.2, 0.6, 1.4, 0.6);
    platform::optionGroup(this, Option1);
    Label6 = etiqueta(Frame5, "Label6", QStringLiteral("Importe del recargo:"), 0.3, 1.45, 3.2);
    Donativo = campo(Frame5, "Donativo", 3.6, 1.4, 2.9);
    tip({Frame5, Label2, Option1[0], Option1[1], Label6, Donativo},
        QStringLiteral("El donativo no se tiene en cuenta en los cálculos"));

    Frame6 = marco(p, "Frame6", QStringLiteral("Otros datos"), 7.4, 3.5, 8.3, 4.3);
    Label11 = etiqueta(Frame6, "Label11", QStringLiteral("Depositario:"), 0.3, 0.6, 2.4);
    depositario = campoVariasLineas(Frame6, "depositario", 2.8, 0.55, 5.2, 1.3);
    depositario->setToolTip(QStringLiteral("Puede poner las líneas que le interesen"));
    Label13 = etiqueta(Frame6, "Label13", QStringLiteral("Autorización:"), 0.3, 2.0, 2.4);
    Autorizacion = campoVariasLineas(Frame6, "Autorizacion", 2.8, 1.95, 5.2, 1.3);
    Label25 =
        etiqueta(Frame6, "Label25",
                 QStringLiteral("Las cajas de depositario y autorización las puede utilizar para poner lo "
                                "que quiera. "),
                 0.3, 3.3, 7.7, 0.9, true);

    // Advertiser data.
    p = vt1[1];
    Frame4 = marco(p, "Frame4", QStringLiteral("Datos del anunciante"), 0.3, 0.2, 11.5, 5.0);
    Label4 = etiqueta(Frame4, "Label4", QStringLiteral("Nombre:"), 0.3, 0.65, 2.2);
    Razon = campo(Frame4, "Razon", 2.6, 0.6, 8.6);
    Label14 = etiqueta(Frame4, "Label14", QStringLiteral("Dirección:"), 0.3, 1.4, 2.2);
    direccion = campo(Frame4, "direccion", 2.6, 1.35, 8.6);
    Label15 = etiqueta(Frame4, "Label15", QStringLiteral("Localidad:"), 0.3, 2.15, 2.2);
    localidad = campo(Frame4, "localidad", 2.6, 2.1, 8.6);
    Label18 = etiqueta(Frame4, "Label18", QStringLiteral("CP:"), 0.3, 2.9, 2.2);
    cp = campo(Frame4, "cp", 2.6, 2.85, 2.4);
    Label19 = etiqueta(Frame4, "Label19", QStringLiteral("Provincia:"), 5.3, 2.9, 1.9);
    provincia = campo(Frame4, "provincia", 7.3, 2.85, 3.9);
    Label16 = etiqueta(Frame4, "Label16", QStringLiteral("Teléfono:"), 0.3, 3.65, 2.2);
    telefono = campo(Frame4, "telefono", 2.6, 3.6, 2.9);
    Label17 = etiqueta(Frame4, "Label17", QStringLiteral("Fax:"), 5.8, 3.65, 1.2);
    fax = campo(Frame4, "fax", 7.3, 3.6, 3.9);
    tip({Frame4, Label4, Razon, Label14, direccion, Label15, localidad, Label18, cp, Label19, provincia,
         Label16, telefono, Label17, fax},
        QStringLiteral(
            "Si NOP está seleccionado, los datos del anunciante no se tendrán en cuenta, excepto el "
            "logotipo."));
    Check1 = new QCheckBox(
        QStringLiteral("No tener en cuenta los cambios realizados para la caja de publicidad."), Frame4);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setToolTip(QStringLiteral(
        "Si lo selecciona, los datos del anunciante no se tendrán en cuenta, excepto el logotipo."));
    ponCm(Check1, 0.3, 4.3, 10.9, 0.6);

    Label20 = etiqueta(p, "Label20", QStringLiteral("Ubicación del logotipo:"), 0.3, 5.45, 5.0);
    logo = campo(p, "logo", 0.3, 5.95, 11.5);
    logo->setText(QStringLiteral("Ninguno"));
    logo->setToolTip(QStringLiteral(
        "La mejos extensión para los archivos de imagen es la BMP. Ya que no está comprimido."));
    CambiarLogo = new QPushButton(QStringLiteral("Seleccionar LOGOTIPO"), p);
    CambiarLogo->setObjectName(QStringLiteral("CambiarLogo"));
    ponCm(CambiarLogo, 0.3, 6.8, 5.6, 0.75);
    sinimagen = new QPushButton(QStringLiteral("Borrar LOGOTIPO"), p);
    sinimagen->setObjectName(QStringLiteral("sinimagen"));
    ponCm(sinimagen, 6.2, 6.8, 5.6, 0.75);
    tip({CambiarLogo, sinimagen},
        QStringLiteral(
            "Utilizar archivos comprimidos o demasiado grandes ralentizará el proceso de impresión."));

    // The preview: Shape2 is the frame the logo is fitted into; the empty preview is
    // Image2's size, centred in it.
    Shape1 = ShapeObject{QStringLiteral("Shape1"), 12.1f, 0.3f, 3.7f, 7.4f};
    Shape1.BorderColor = QColor(128, 128, 128);
    Shape2 = ShapeObject{QStringLiteral("Shape2"), 12.3f, 2.96f, 3.4f, 4.3f};
    vt1[1]->shapes = {&Shape1, &Shape2};
    Image2 = new ImageBox(QStringLiteral("Image2"), p);
    Image2->Move(13.7575f, 4.8675f, 0.485f, 0.485f);
    Image2->setVisible(false);
    Image1 = new ImageBox(QStringLiteral("Image1"), p);
    Image1->setToolTip(QStringLiteral("Zona de previsualización de la imagen del trabajo actual."));
    previewSinLogo();
}

void Asistente::buildFrames()
{
    Frame2 = marco(this, "Frame2", QStringLiteral("Fecha del sorteo"), 16.8, 1.0, 6.9, 2.5);
    Dia = campo(Frame2, "Dia", 0.3, 0.6, 1.1, 2);
    Mes = campo(Frame2, "Mes", 1.6, 0.6, 1.1, 2);
    Agno = campo(Frame2, "Agno", 2.9, 0.6, 1.6, 4);
    Label5 = etiqueta(Frame2, "Label5", QStringLiteral("Modifique las fechas SIEMPRE desde aquí."), 0.3, 1.35,
                      6.3, 0.9, true);
    tip({Frame2, Dia, Mes, Agno, Label5},
        QStringLiteral(
            "Si modifica la fecha del boleto, en la parte que va con letra (Ej. Junio por Julio) y no "
            "refleja los cambios en el asistente, en futuros trabajos el asistente no cambiará la "
            "fecha."));

    Frame3 = marco(this, "Frame3", QStringLiteral("Empezar la numeración en .."), 16.8, 3.65, 6.9, 2.5);
    Bas = campo(Frame3, "Bas", 0.3, 0.6, 3.0);
    Bas->setToolTip(
        QStringLiteral("Número con el que empieza la numeración correlativa de las participaciones"));
    Label23 = etiqueta(Frame3, "Label23",
                       QStringLiteral("Se utiliza para hacer ampliaciones de trabajos ya realizados."), 0.3,
                       1.3, 6.3, 1.0, true);

    Frame1 = marco(this, "Frame1", QStringLiteral("Resumen del trabajo a realizar"), 16.8, 6.3, 6.9, 3.2);
    Label9 = etiqueta(Frame1, "Label9", QStringLiteral("Coste del boleto:"), 0.3, 0.65, 3.3);
    CosteTotal = etiqueta(Frame1, "CosteTotal", QString(), 3.7, 0.65, 2.9);
    Label10 = etiqueta(Frame1, "Label10", QStringLiteral("Nº de boletos:"), 0.3, 1.4, 3.3);
    boletos = etiqueta(Frame1, "boletos", QStringLiteral("1111"), 3.7, 1.4, 2.9);
    Label12 = etiqueta(Frame1, "Label12", QStringLiteral("Sobran:"), 0.3, 2.15, 3.3);
    resto = etiqueta(Frame1, "resto", QStringLiteral("0"), 3.7, 2.15, 2.9);
    tip({Frame1, Label9, CosteTotal, Label10, boletos, Label12, resto},
        QStringLiteral("Información de las participaciones a generar"));
}

void Asistente::buildHelpPanel()
{
    ContextAyuda = new PanelAsistente(this);
    ContextAyuda->setObjectName(QStringLiteral("ContextAyuda"));
    ContextAyuda->setFrameShape(QFrame::StyledPanel);
    ContextAyuda->Move(0.0f, platform::units::twipsToCmF(AlturaSinAyuda),
                       platform::units::twipsToCmF(Anchura),
                       platform::units::twipsToCmF(AlturaConAyuda - AlturaSinAyuda));
    ContextAyuda->setVisible(false);

    QWidget *p = ContextAyuda;
    Label26 =
        etiqueta(p, "Label26", QStringLiteral("Ayuda del asistente para crear participacionnes de  Dalvora"),
                 0.3, 0.15, 13.0);
    QFont negrita = Label26->font();
    negrita.setBold(true);
    Label26->setFont(negrita);
    const char *const rotulos[] = {"Play", "Pausa", "Stop", "Volumen", "Barra de selección directa"};
    const double anchos[] = {1.3, 1.3, 1.3, 1.8, 5.0};
    double x = 0.3;
    for (int i = 0; i < 5; ++i) {
        Label27[i] = etiqueta(p, "Label27", QString::fromUtf8(rotulos[i]), x, 0.75, anchos[i]);
        Label27[i]->setObjectName(QStringLiteral("Label27_%1").arg(i));
        x += anchos[i] + 0.2;
    }
    Command3 = new QPushButton(p);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    ponCm(Command3, 13.6, 0.1, 0.8, 0.6);

    Toolbar2 = new QToolBar(p);
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    Toolbar2->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ponCm(Toolbar2, 0.3, 1.4, 13.8, 0.9);
    auto *menu = new QMenu(Toolbar2);
    for (const auto &punto : kPuntosClave) {
        QAction *a = punto[0][0] ? menu->addAction(QString::fromUtf8(punto[0])) : menu->addSeparator();
        a->setData(QString::fromLatin1(punto[1]));
    }
    puntosClave = new QToolButton(Toolbar2);
    puntosClave->setObjectName(QStringLiteral("Toolbar2_PC"));
    puntosClave->setText(
        QStringLiteral("  Ayuda hablada para el asistente de Dalvora.          Puntos clave---> "));
    puntosClave->setToolTip(QStringLiteral("Pulse en la flecha para desplegar los puntos clave"));
    puntosClave->setIcon(style()->standardIcon(QStyle::SP_MediaVolume));
    puntosClave->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    puntosClave->setPopupMode(QToolButton::MenuButtonPopup);
    puntosClave->setMenu(menu);
    Toolbar2->addWidget(puntosClave);

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(500);

    ayude = new QPushButton(QStringLiteral("Abrir la ayuda"), p);
    ayude->setObjectName(QStringLiteral("ayude"));
    ponCm(ayude, 14.6, 1.45, 4.3, 0.75);
    ayuda[1] = new QPushButton(QStringLiteral("Ocultar la ayuda"), p);
    ayuda[1]->setObjectName(QStringLiteral("ayuda_1"));
    ponCm(ayuda[1], 19.2, 1.45, 4.3, 0.75);
}

void Asistente::connectHandlers()
{
    connect(Toolbar1, &QToolBar::actionTriggered, this,
            [this](QAction *a) { Toolbar1_ButtonClick(a->data().toString()); });
    connect(TabStrip1, &QTabBar::currentChanged, this, [this] { TabStrip1_Click(); });
    connect(ayuda[1], &QPushButton::clicked, this, [this] { ayuda_Click(1); });
    connect(ayude, &QPushButton::clicked, this, [this] { ayude_Click(); });
    connect(CambiarLogo, &QPushButton::clicked, this, [this] { CambiarLogo_Click(); });
    connect(sinimagen, &QPushButton::clicked, this, [this] { sinimagen_Click(); });
    // Command3 is a picture only: clicking it does nothing.

    // A change from code runs the handler as a typed one does.
    for (QLineEdit *e : {Razon, direccion, telefono, fax, cp, localidad, provincia})
        connect(e, &QLineEdit::textChanged, this, [this] { marcaCambio(); });
    for (QPlainTextEdit *e : {depositario, Numero})
        connect(e, &QPlainTextEdit::textChanged, this, [this] { marcaCambio(); });
    connect(Check1, &QCheckBox::toggled, this, [this] { marcaCambio(); });
    connect(Agno, &QLineEdit::textChanged, this, [this] { Agno_Change(); });
    connect(Coste, &QLineEdit::textChanged, this, [this] { Coste_Change(); });
    connect(Donativo, &QLineEdit::textChanged, this, [this] { Coste_Change(); });
    connect(Total, &QLineEdit::textChanged, this, [this] { Total_Change(); });
    for (int i = 0; i < 2; ++i)
        connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                Option1_Click(i);
        });
    // The date checks and the total's rounding run when the focus leaves the field.
    for (QLineEdit *e : {Dia, Mes, Total})
        e->installEventFilter(this);
}

bool Asistente::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == Dia)
            Dia_Validate();
        else if (watched == Mes)
            Mes_Validate();
        else if (watched == Total)
            Total_Salir();
    }
    return QDialog::eventFilter(watched, event);
}

void Asistente::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    Form_Resize();
}

// Centred across the screen, the bottom edge 500 twips above the screen's bottom, so
// the window grows upwards when the help panel opens.
void Asistente::Form_Resize()
{
    const QSize pantalla = app_.workstation().screenSize();
    const int left = (pantalla.width() * TwipsPorPixel - Width()) / 2;
    const int top = pantalla.height() * TwipsPorPixel - Height() - 500;
    move(left / TwipsPorPixel, top / TwipsPorPixel);
}

void Asistente::TabStrip1_Click()
{
    switch (TabStrip1->currentIndex() + 1) {
    case 1:
        vt1[0]->setLeft(0.318f);
        vt1[1]->setLeft(-50.0f);
        break;
    case 2:
        vt1[1]->setLeft(0.318f);
        vt1[0]->setLeft(-50.0f);
        break;
    default:
        break;
    }
}

void Asistente::ayuda_Click(int index)
{
    Q_UNUSED(index); // the toolbar's button and the panel's toggle alike
    if (Height() != AlturaConAyuda) {
        ContextAyuda->setVisible(true);
        resize(width(), AlturaConAyuda / TwipsPorPixel);
    } else {
        ContextAyuda->setVisible(false);
        resize(width(), AlturaSinAyuda / TwipsPorPixel);
    }
    // A hidden window gets its resize event only when shown: place it now.
    Form_Resize();
}

void Asistente::ayude_Click()
{
    mnuHelpContents_Click(outsidePrograms(app_), principal().datosParticipacion().CDOK);
}

QAction *Asistente::botonToolbar1(const QString &key) const
{
    for (QAction *a : Toolbar1->actions())
        if (a->data().toString() == key)
            return a;
    return nullptr;
}

void Asistente::paraVisita()
{
    Timer2->stop();
    pararCapitulo = true;
    MediaPlayer1.Pause();
    if (visita) // the spoken guide: every stretch ended, the narration paused
        visita->recorrido().detener();
}

void Asistente::Toolbar1_ButtonClick(const QString &key)
{
    if (key == QLatin1String("Aceptar")) {
        paraVisita();
        AplicaAsistente();
    } else if (key == QLatin1String("Cancelar")) {
        paraVisita();
        hide();
    } else if (key == QLatin1String("Modelo")) {
        CargaModelo();
    } else if (key == QLatin1String("Archivo")) {
        CargaArchivo();
    } else if (key == QLatin1String("Ayuda")) {
        ayuda_Click(0);
    }
}

// Paths split at their last "\" as the program writes them, or "/" as the file
// dialogs hand them out.
static qsizetype ultimoSeparador(const QString &path)
{
    return std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
}

QString Asistente::COGENOMBRE(const QString &path)
{
    return path.mid(ultimoSeparador(path) + 1).toUpper();
}

QString Asistente::COGEruta(const QString &path)
{
    const qsizetype i = ultimoSeparador(path);
    return i <= 0 ? QString() : path.left(i).toUpper();
}

void MuestraAsistente(DalvoraApp &app, bool check1)
{
    Asistente &w = app.asistenteForm();
    w.Check1->setChecked(check1);
    if (!check1)
        w.amodifica = false;
    app.dialogs().showModal(w);
    app.unloadAsistente();
}

} // namespace dalvora
