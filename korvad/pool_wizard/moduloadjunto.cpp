/*
 * Builds and runs the pool-bet wizard, a dialog of three pages. A tick goes from its control
 * through the lambdas of conecta into the module's shared state and then to its handler;
 * muestraCasillas is the way back, with siguiendo_ raised so that those handlers stay quiet. The
 * constructor builds the controls, Form_Load reads the settings and starts a model where no
 * composition is open, Form_Activate refills the pages when the dialog is shown, and Form_Unload
 * saves the reductions text once. Building comes before connecting, because the connections and
 * the helper objects hold pointers to finished controls.
 */
#include "korvad/pool_wizard/moduloadjunto.h"

#include "korvad/datos_participacion.h"
#include "korvad/files/imagenes_sistema.h"
#include "korvad/korvad_services.h"
#include "korvad/main_window_access.h"
#include "korvad/pool_wizard/Partidos.h"
#include "korvad/pool_wizard/casillas_asistente.h"
#include "korvad/pool_wizard/datos_boleto.h"
#include "korvad/pool_wizard/logo_asistente.h"
#include "korvad/pool_wizard/pagina_numeracion.h"
#include "korvad/pool_wizard/pagina_publicidad.h"
#include "korvad/pool_wizard/paneles_ayuda.h"
#include "participation/window/error_trap.h"
#include "participation/window/slip_objects.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/rich_text.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "platform/units.h"
#include "platform/workstation.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <optional>

namespace korvad {

namespace {

using platform::units::cmToPixelsRounded;
using platform::units::twipsToPixelsRounded;

namespace nf = platform::numfmt;

// The captions are read and saved under this spelling of the section, the reductions under the
// lower-case one below. A value must be read and saved under the same spelling, so keep each
// constant with its own keys.
const QString kSettings = QStringLiteral("Settings");
const QString kSettingsReglas = QStringLiteral("settings");
const QString kAtencion = QStringLiteral("ATENCION");
const QString kNinguno = QStringLiteral("Ninguno");

// Picture4 and Picture3 both start at the top of the page, so a row worked out from these two
// numbers lines up across the forecast, the columns and the system matches: match 14 stands at 36
// + 13 * 22 = 322 in each of them.
constexpr int kFila = 22;        // one row of the forecast, the columns and the system matches
constexpr int kPrimeraFila = 36; // top of the row of match 1
// Clears the tab bar, which ends at 4 + 24 = 28.
constexpr int kTopPaginas = 30;

QString blancos(int n)
{
    return QString(n, QLatin1Char(' '));
}

// The reductions text a user who never changed it reads on "DATOS OFICIALES".
QString lineaPorDefecto(int i)
{
    // These texts serve only while the store has no key for the line. Form_Unload saves the lines
    // under R1, R2 and so on, so once a user has closed the wizard a change made here no longer
    // reaches that user.
    switch (i) {
    case 1:
        return QStringLiteral("PRIMERA: 4 triples y 9 apuestas") + blancos(19) +
               QStringLiteral("SEGUNDA: 7 dobles y 16 apuestas");
    case 2:
        return QStringLiteral("1º") + blancos(3) + QStringLiteral("1 1 1 X X X 2 2 2") + blancos(25) +
               QStringLiteral("1º") + blancos(3) + QStringLiteral("1 1 X X X X 1 1 X X 1 1 X X 1 1");
    case 3:
        return QStringLiteral("2º") + blancos(3) + QStringLiteral("1 X 2 1 X 2 1 X 2") + blancos(25) +
               QStringLiteral("2º") + blancos(3) + QStringLiteral("1 1 X X X X 1 1 1 1 X X 1 1 X X");
    case 4:
        return QStringLiteral("3º") + blancos(3) + QStringLiteral("1 X 2 X 2 1 2 1 X") + blancos(25) +
               QStringLiteral("3º") + blancos(3) + QStringLiteral("1 1 X X 1 1 X X X X 1 1 1 1 X X");
    case 5:
        return QStringLiteral("4º") + blancos(3) + QStringLiteral("1 X 2 2 1 X X 2 1") + blancos(25) +
               QStringLiteral("4º") + blancos(3) + QStringLiteral("1 1 X X 1 1 X X 1 1 X X X X 1 1");
    case 6:
        return blancos(66) + QStringLiteral("5º") + blancos(3) +
               QStringLiteral("1 X 1 X X 1 X 1 1 X 1 X 1 X 1 X");
    case 7:
        return blancos(66) + QStringLiteral("6º") + blancos(3) +
               QStringLiteral("1 X 1 X 1 X 1 X X 1 X 1 1 X 1 X");
    case 8:
        return blancos(66) + QStringLiteral("7º") + blancos(3) +
               QStringLiteral("1 X 1 X 1 X 1 X 1 X 1 X X 1 X 1");
    case 9:
        return blancos(18) + QStringLiteral("TERCERA: 3 dobles y 3 triples-24 apuestas");
    case 10:
        return blancos(3) + QStringLiteral("Dobles") + blancos(3) + QStringLiteral("1º") + blancos(4) +
               QStringLiteral("1 1 1 X X X X X X 1 1 1 X X X 1 1 1 1 1 1 X X X");
    case 11:
        return blancos(19) + QStringLiteral("2º") + blancos(3) +
               QStringLiteral("1 1 1 1 1 1 X X X X X X X X X X X X 1 1 1 1 1 1");
    case 12:
        return blancos(19) + QStringLiteral("3º") + blancos(3) +
               QStringLiteral("1 1 1 1 1 1 X X X X X X 1 1 1 1 1 1 X X X X X X");
    case 13:
        return blancos(3) + QStringLiteral("Triples") + blancos(4) + QStringLiteral("1º") + blancos(3) +
               QStringLiteral("1 X 2 1 X 2 1 X 2 1 X 2 1 X 2 1 X 2 1 X 2 1 X 2");
    case 14:
        return blancos(19) + QStringLiteral("2º") + blancos(3) +
               QStringLiteral("1 X 2 1 X 2 1 X 2 1 X 2 X 2 1 2 1 X 2 1 X 2 1 X");
    case 15:
        return blancos(19) + QStringLiteral("3º") + blancos(3) +
               QStringLiteral("1 X 2 1 X 2 1 X 2 1 X 2 2 1 X X 2 1 2 1 X X 2 1");
    default:
        return {};
    }
}

QLabel *etiqueta(QWidget *parent, const QString &nombre, const QString &texto, const QRect &g)
{
    auto *l = new QLabel(texto, parent);
    l->setObjectName(nombre);
    l->setGeometry(g);
    return l;
}

QCheckBox *casilla(QWidget *parent, const QString &nombre, const QString &texto, const QRect &g)
{
    auto *c = new QCheckBox(texto, parent);
    c->setObjectName(nombre);
    c->setGeometry(g);
    return c;
}

QToolButton *botonImagen(QWidget *parent, const QString &nombre, QStyle::StandardPixmap icono,
                         const QString &consejo, const QRect &g)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(nombre);
    b->setIcon(b->style()->standardIcon(icono));
    b->setToolTip(consejo);
    b->setGeometry(g);
    return b;
}

void fondo(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    // A child label lets its parent show through unless it fills its own background; without this
    // the palette colour would have no effect.
    w->setAutoFillBackground(true);
}

QFont pequena(const QWidget *w, double puntos)
{
    // Starts from the widget's own font, so family and weight stay and only the size changes.
    QFont f = w->font();
    f.setPointSizeF(puntos);
    return f;
}

// Where a caption's prompt stands while its editor is up: beside the caption (to its
// left, above, to the right of the editor, below) on the first side where it stays
// inside its page or frame and off every other control shown there; where the
// controls around leave no such side, at the nearest free place.
QPoint sitioDelPrompt(const QWidget &prompt, const QWidget &rotulo, const QWidget &editor)
{
    // All positions are in the parent's coordinates, so prompt, caption and editor must share one
    // parent. The caption and the wider editor are joined, so the prompt keeps clear of both.
    const QRect g = editor.geometry() | rotulo.geometry();
    const QSize s = prompt.size();
    const QWidget *padre = prompt.parentWidget();
    auto libre = [&](const QPoint &p) {
        const QRect r(p, s);
        if (!padre->rect().contains(r))
            return false;
        // isHidden looks at a control's own flag, so the test holds even while the page around it
        // is not on screen. The caption is left out because it is hidden while its editor is up;
        // the editor is tested after the loop.
        for (QObject *o : padre->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (w && w != &prompt && w != &rotulo && w != &editor && !w->isHidden() &&
                w->geometry().intersects(r))
                return false;
        }
        return !editor.geometry().intersects(r);
    };
    // Centres the prompt on the height of the joined rectangle: one 22 high at y 100 with a prompt
    // 16 high gives 103.
    const int medio = g.y() + (g.height() - s.height()) / 2;
    for (const QPoint &p : {QPoint(g.x() - s.width() - 4, medio), QPoint(g.x(), g.y() - s.height() - 2),
                            QPoint(g.right() + 5, medio), QPoint(g.x(), g.bottom() + 3)})
        if (libre(p))
            return p;
    std::optional<QPoint> cerca;
    qint64 distancia = 0;
    // Tries the parent in steps of two pixels and keeps the free spot whose centre lies nearest.
    // The distance is compared before libre is called, since libre walks through the sibling
    // controls. On a tie the first spot found stays, the higher one and then the one further left.
    for (int y = 0; y + s.height() <= padre->height(); y += 2) {
        for (int x = 0; x + s.width() <= padre->width(); x += 2) {
            const QPoint p(x, y);
            const QPoint d = QRect(p, s).center() - g.center();
            const qint64 dd = qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
            if ((!cerca || dd < distancia) && libre(p)) {
                cerca = p;
                distancia = dd;
            }
        }
    }
    if (cerca)
        return *cerca;
    // No free spot at all: the prompt goes above the caption and may cover something. The inner
    // max keeps the upper bound from falling below 0 when the prompt is wider than its parent,
    // since std::clamp needs its bounds in order.
    return {std::clamp(g.x(), 0, std::max(0, padre->width() - s.width())),
            std::max(0, g.y() - s.height() - 2)};
}

} // namespace

QColor moduloadjunto::colorFila()
{
    return participation::vbColor(15261380);
}

QColor moduloadjunto::colorAlerta()
{
    return participation::vbColor(255);
}

// ---------------------------------------------------------------------------------
// The window's design

moduloadjunto::moduloadjunto(KorvadServices &app, QWidget *parent)
    : QDialog(parent), app_(app), main_(app.mainWindow())
{
    setObjectName(QStringLiteral("moduloadjunto"));
    setWindowTitle(QStringLiteral("Asistente para crear participaciones para quinielas"));
    Module1 &m = app_.module1();
    // A window loaded afresh starts from its design, whatever an earlier one held;
    // over a pools composition already open it keeps what that composition chose
    // (its system, "PLQ" and the conditions table), which its load does not read again.
    m.CasillasQuiniela = CasillasAsistente{};
    // CasillasQuiniela has just been emptied, so the conditions-table tick is copied back from
    // TablaDeCond. The system and PLQ live in AjustesModuloadjunto, which this branch leaves as it
    // is.
    if (m.ComposicionAbierta && main_.datosParticipacion().TIPOAS) {
        m.CasillasQuiniela.TablaCond = m.TablaDeCond;
    } else {
        m.AjustesModuloadjunto.sistema = 0;
        m.AjustesModuloadjunto.PLQ = false;
    }

    // TabStrip1_Click brings the chosen page back to this same 2.9 cm, so the two values must
    // change together.
    const int left = cmToPixelsRounded(2.9);
    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->addTab(PaginaNumeracion::titulo());
    TabStrip1->addTab(PaginaPublicidad::titulo());
    TabStrip1->addTab(tituloApuestas());
    TabStrip1->setGeometry(left, 4, 640, 24);
    TabStrip1->setDrawBase(false);
    // A click on a tab takes the focus, as a click on any other control does, so a
    // caption being retitled is kept and its editor closed before the page changes.
    TabStrip1->setFocusPolicy(Qt::StrongFocus);

    numeracion = new PaginaNumeracion(this);
    publicidad = new PaginaPublicidad(this);
    auto *apuestas = new QWidget(this);
    apuestas->setObjectName(QStringLiteral("APUESTAS"));
    apuestas->resize(830, 456);
    // Same order as the tabs added above: TabStrip1_Click uses the tab's index to pick the page.
    Picture5 = {numeracion, publicidad, apuestas};
    for (QWidget *p : Picture5)
        p->move(left, kTopPaginas);

    for (int i = 0; i < 3; ++i)
        Label21[std::size_t(i)] = numeracion->Label21[std::size_t(i)];
    // Makes captions 3 to 12; with the three taken from the first page, all thirteen exist before
    // the loop below asks each for its place and parent.
    construyePaginaApuestas(apuestas);

    // The editors and prompts of the captions, hidden until a double click.
    const QString prompts[13] = {QStringLiteral("Tipo de moneda:"),
                                 QStringLiteral("Título:"),
                                 QStringLiteral("Título:"),
                                 QStringLiteral("Título:"),
                                 QStringLiteral("Título:"),
                                 QStringLiteral("Título:"),
                                 QStringLiteral("Título:"),
                                 QStringLiteral("Título:"),
                                 QStringLiteral("Contexto:"),
                                 QStringLiteral("Título:"),
                                 QStringLiteral("Letra en la tabla:"),
                                 QStringLiteral("Letra en la tabla:"),
                                 QStringLiteral("Letra en la tabla:")};
    // One index ties together a caption, its prompt, its editor and its stored key, so a new order
    // here would attach saved titles to the wrong captions.
    for (int i = 0; i < 13; ++i) {
        QLabel *rotulo = Label21[std::size_t(i)];
        QWidget *padre = rotulo->parentWidget();
        const QRect g = rotulo->geometry();
        auto *e = new QLineEdit(padre);
        e->setObjectName(QStringLiteral("intro_%1").arg(i));
        // A letter of the grid needs no wide editor, and one would cover its neighbours.
        e->setGeometry(g.x(), g.y(), std::max(g.width(), i >= 10 ? 28 : 60), 22);
        e->hide();
        intro[std::size_t(i)] = e;
        if (i == 0) {
            // The results frame already shows the currency's prompt beside its name.
            Label24[0] = numeracion->Label24_0;
        } else {
            QLabel *p = etiqueta(padre, QStringLiteral("Label24_%1").arg(i), prompts[i],
                                 QRect(g.x(), std::max(0, g.y() - 18), 130, 16));
            p->setAutoFillBackground(true);
            p->adjustSize();
            p->hide();
            Label24[std::size_t(i)] = p;
        }
        // The dialog watches the caption for a double click and the editor for losing the focus;
        // eventFilter handles both and the destructor takes both filters off.
        rotulo->installEventFilter(this);
        e->installEventFilter(this);
    }

    // Both helpers take amodifica by reference, so an edit on any page raises the one flag of the
    // dialog.
    datos = std::make_unique<DatosBoleto>(*numeracion, *publicidad, main_.datosParticipacion(), amodifica);
    datos->Text1 = Text1;
    logoAgente = std::make_unique<LogoAsistente>(app_, vistaPublicidad(*publicidad),
                                                 main_.datosParticipacion(), amodifica);
    logoAgente->conecta(publicidad->CambiarLogo, publicidad->Command3, publicidad->Check1);
    // logoAgente is looked up when the function is called, not now, so it must exist whenever
    // datos loads a logo.
    datos->CopiaSeguridadImagen = [this](QString &ruta) { logoAgente->CopiaSeguridadImagen(ruta); };
    datos->ayuda.pon(0, Command1[0], Picture1[0]);
    datos->ayuda.pon(1, Command1[1], Picture1[1]);
    datos->ayuda.pon(3, Command1[3], Picture1[3]);
    // Text numbers are not panel numbers: texts 1 and 3 both stand on panel 1, and text 5 stands
    // on panel 3.
    for (int i : {0, 1, 3, 5})
        datos->ayuda.ponTexto(i, Label6[std::size_t(i)]);

    // Comes after the building, so the options ticked by default while building do not write into
    // the module.
    conecta();

    resize(left + apuestas->width() + 6, kTopPaginas + apuestas->height() + 6);
    construyeBarra();
    // The tab bars chose their first tab before they were connected, so both handlers are run by
    // hand; until then the pages lie stacked on one spot. muestraCasillas then brings the controls
    // in line with the module.
    TabStrip1_Click();
    TbsOpcion_Click();
    muestraCasillas();
}

moduloadjunto::~moduloadjunto()
{
    // Child controls are destroyed after the dialog's own members, and one that still signalled
    // then would reach a half-gone object, so the connections go first.
    for (const QMetaObject::Connection &c : conexiones_)
        disconnect(c);
    for (int i = 0; i < 13; ++i) {
        Label21[std::size_t(i)]->removeEventFilter(this);
        intro[std::size_t(i)]->removeEventFilter(this);
    }
    // Still needs the text box and the check box, which live until the base class deletes the
    // children. It returns at once if the unload has already run.
    Form_Unload();
    // The panel and the logo agent hear the pages' signals: they go before the pages.
    datos.reset();
    logoAgente.reset();
}

void moduloadjunto::construyePaginaApuestas(QWidget *pagina)
{
    // The forecast: 15 rows of "1", "X", "2".
    auto *titulo = etiqueta(pagina, QStringLiteral("Label2_0"), QStringLiteral("P R O N Ó S T  I  C O S "),
                            {4, 2, 124, 16});
    // Taken before the title is made smaller, so the "1 X 2" heading is bold at the normal size.
    QFont negrita = titulo->font();
    negrita.setBold(true);
    titulo->setFont(pequena(titulo, 7.5));
    etiqueta(pagina, QStringLiteral("Label2_1"), QStringLiteral(" 1  X  2"), {36, 18, 70, 16})
        ->setFont(negrita);
    for (int r = 1; r <= 15; ++r) {
        const int y = kPrimeraFila + (r - 1) * kFila;
        QLabel *l = etiqueta(pagina, QStringLiteral("Label1_%1").arg(r - 1),
                             QString::number(r) + QLatin1Char('.'), {4, y, 28, 20});
        l->setAlignment(Qt::AlignCenter);
        // Rows 1 to 14 get the row background; row 15, which takes a single sign, gets coloured
        // text instead.
        if (r < 15) {
            fondo(l, colorFila());
        } else {
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, colorAlerta());
            l->setPalette(p);
        }
        Label1[std::size_t(r - 1)] = l;
        for (int s = 1; s <= 3; ++s) {
            // The key of a tick is the row times ten plus the sign, with 1 for "1", 2 for "X" and
            // 3 for "2", so the X of row 12 is 122. The module's forecast tables use the same key.
            const int k = r * 10 + s;
            C_pronos[std::size_t(k)] = casilla(pagina, QStringLiteral("C_pronos_%1").arg(k), QString(),
                                               {36 + (s - 1) * 22, y, 20, 20});
        }
    }
    Label5 = etiqueta(pagina, QStringLiteral("Label5"), QStringLiteral("<- MARQUE UN SOLO SIGNO"),
                      {104, kPrimeraFila + 14 * kFila, 150, 20});
    Label5->setFont(pequena(Label5, 7.5));
    Command4 = botonImagen(pagina, QStringLiteral("Command4"), QStyle::SP_DialogResetButton,
                           QStringLiteral("Borrar todos los pronósticos"), {4, 372, 28, 28});
    Command1[1] = botonAyuda(pagina, {36, 373});
    Command1[1]->setObjectName(QStringLiteral("Command1_1"));
    Picture1[1] = new PanelAyuda(pagina, {130, 30, 320, 230});
    Picture1[1]->setObjectName(QStringLiteral("Picture1_1"));
    Label6[1] = Picture1[1]->agregaTexto(textoAyuda(1), {10, 8, 280, 90});
    Label6[1]->setObjectName(QStringLiteral("Label6_1"));
    Label6[3] = Picture1[1]->agregaTexto(textoAyuda(3), {10, 100, 300, 120});
    Label6[3]->setObjectName(QStringLiteral("Label6_3"));

    Picture4 = new QFrame(pagina);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    Picture4->setFrameShape(QFrame::StyledPanel);
    Picture4->setGeometry(128, 0, 282, 344);
    construyeColumnas(Picture4);

    Picture3 = new QFrame(pagina);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setFrameShape(QFrame::StyledPanel);
    Picture3->setGeometry(412, 0, 418, 396);
    construyeSistema(Picture3);

    // The group keeps the two options exclusive between themselves, and its ids match the indexes
    // of Option2.
    auto *grupo = new QButtonGroup(pagina);
    const QString opciones[] = {QStringLiteral("Oficiales"), QStringLiteral("PLQ")};
    for (int i = 0; i < 2; ++i) {
        auto *o = new QRadioButton(opciones[i], pagina);
        o->setObjectName(QStringLiteral("Option2_%1").arg(i));
        o->setGeometry(4 + i * 92, 404, 90, 20);
        grupo->addButton(o, i);
        Option2[std::size_t(i)] = o;
    }
    Option2[0]->setChecked(true);
    Command9 = new QPushButton(QStringLiteral("Introducir partidos"), pagina);
    Command9->setObjectName(QStringLiteral("Command9"));
    Command9->setGeometry(190, 400, 160, 28);
    meq = casilla(pagina, QStringLiteral("meq"), QStringLiteral("Mostrar los equipos en el boleto"),
                  {360, 404, 230, 20});
    Command5 = new QPushButton(QStringLiteral("Editar reglas del asistente"), pagina);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setGeometry(626, 400, 200, 28);
    gestion = casilla(pagina, QStringLiteral("gestion"), QStringLiteral("Automatizar errores involuntarios"),
                      {4, 432, 300, 20});
    // In a dialog a push button is an auto-default one unless told otherwise, and Enter typed in a
    // text box would then press it.
    for (QPushButton *b : {Command9, Command5})
        b->setAutoDefault(false);
}

void moduloadjunto::construyeColumnas(QWidget *panel)
{
    etiqueta(panel, QStringLiteral("Label7"), QStringLiteral(" 1  X  2"), {28, 18, 70, 16});
    // Slot m of these arrays belongs to match m and slot 0 is not filled, so loops over them must
    // start at 1.
    for (int m = 1; m <= kPoolMatches; ++m) {
        const int y = kPrimeraFila + (m - 1) * kFila;
        QLabel *l = etiqueta(panel, QStringLiteral("Label8_%1").arg(m), QString::number(m) + QLatin1Char('.'),
                             {2, y, 24, 20});
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        C_1[std::size_t(m)] = casilla(panel, QStringLiteral("C_1_%1").arg(m), QString(), {30, y, 20, 20});
        C_X[std::size_t(m)] = casilla(panel, QStringLiteral("C_X_%1").arg(m), QString(), {50, y, 20, 20});
        C_2[std::size_t(m)] = casilla(panel, QStringLiteral("C_2_%1").arg(m), QString(), {70, y, 20, 20});
    }
    LiCols = new QListWidget(panel);
    LiCols->setObjectName(QStringLiteral("LiCols"));
    LiCols->setGeometry(96, 6, 180, 118);
    cmdUp = botonImagen(panel, QStringLiteral("cmdUp"), QStyle::SP_ArrowUp,
                        QStringLiteral("Subir la columna"), {96, 128, 26, 26});
    cmdDown = botonImagen(panel, QStringLiteral("cmdDown"), QStyle::SP_ArrowDown,
                          QStringLiteral("Bajar la columna"), {126, 128, 26, 26});
    const QString nu[] = {QStringLiteral("Agregar columna"), QStringLiteral("Eliminar columna")};
    for (int i = 0; i < 2; ++i) {
        auto *b = new QPushButton(nu[i], panel);
        b->setObjectName(QStringLiteral("NuCol_%1").arg(i));
        b->setGeometry(96, 158 + i * 28, 180, 26);
        b->setAutoDefault(false);
        NuCol[std::size_t(i)] = b;
    }
    etiqueta(panel, QStringLiteral("Label9"), QStringLiteral("Nombre:"), {96, 216, 150, 16});
    NomCol = new QLineEdit(panel);
    NomCol->setObjectName(QStringLiteral("NomCol"));
    NomCol->setGeometry(96, 232, 180, 22);
    VerNomCol = casilla(panel, QStringLiteral("VerNomCol"), QStringLiteral("Mostrar nombres de las columnas"),
                        {96, 262, 184, 20});
    Col1 = casilla(panel, QStringLiteral("Col1"), QStringLiteral("Numerar sólo la primera columna"),
                   {96, 288, 184, 20});
    for (QCheckBox *c : {VerNomCol, Col1})
        c->setFont(pequena(c, 7));
}

void moduloadjunto::construyeSistema(QWidget *panel)
{
    // TbsOpcion_Click puts the chosen sub-page back at this same 500 twips, so the two values must
    // agree.
    const int left = twipsToPixelsRounded(500);
    TbsOpcion = new QTabBar(panel);
    TbsOpcion->setObjectName(QStringLiteral("TbsOpcion"));
    TbsOpcion->addTab(QStringLiteral("SISTEMA"));
    TbsOpcion->addTab(QStringLiteral("TABLA DE CONDICIONES"));
    TbsOpcion->addTab(QStringLiteral("DATOS OFICIALES"));
    TbsOpcion->setGeometry(left, 2, 332, 24);
    TbsOpcion->setDrawBase(false);
    TbsOpcion->setFocusPolicy(Qt::StrongFocus); // as TabStrip1
    TbsOpcion->setFont(pequena(TbsOpcion, 7.5));
    // The three sub-pages share one rectangle, and TbsOpcion_Click leaves only the one of the
    // current tab shown.
    for (int i = 0; i < 3; ++i) {
        auto *t = new QFrame(panel);
        t->setObjectName(QStringLiteral("tb_%1").arg(i));
        t->setFrameShape(QFrame::Box);
        t->setGeometry(left, 26, 332, 250);
        tb[std::size_t(i)] = t;
    }

    // "SISTEMA": the options, their letters in the grid, the matchday and the picture.
    QWidget *s = tb[0];
    auto *grupo = new QButtonGroup(s);
    // Option i is named by caption 3 + i, so options 0 to 4 use captions 3 to 7.
    for (int i = 0; i < 5; ++i) {
        auto *o = new QRadioButton(s);
        o->setObjectName(QStringLiteral("sistema_%1").arg(i));
        o->setGeometry(8, 10 + i * 26, 20, 20);
        grupo->addButton(o, i);
        sistema[std::size_t(i)] = o;
        Label21[std::size_t(3 + i)] =
            etiqueta(s, QStringLiteral("Label21_%1").arg(3 + i), QString(), {30, 10 + i * 26, 110, 20});
    }
    // Captions 10 to 12 stand on the rows of options 1 to 3, since both heights are 10 plus 26
    // times the index; options 0 and 4 have no letter.
    for (int k = 1; k <= 3; ++k) {
        QLabel *l =
            etiqueta(s, QStringLiteral("Label21_%1").arg(9 + k), QString(), {146, 10 + k * 26, 22, 20});
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        Label21[std::size_t(9 + k)] = l;
    }
    sistema[0]->setChecked(true);
    etiqueta(s, QStringLiteral("Label13"), QStringLiteral("Jornada:"), {8, 150, 60, 20});
    Text1 = new QLineEdit(s);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(70, 148, 150, 22);
    Image6 = etiqueta(s, QStringLiteral("Image6"), QString(), {176, 10, 148, 60});
    Image6->setAlignment(Qt::AlignCenter);
    QLabel *pie = etiqueta(s, QStringLiteral("Label14"), QStringLiteral("(Logotipo del tipo de sorteo)"),
                           {176, 72, 148, 30});
    pie->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    pie->setWordWrap(true);
    pie->setFont(pequena(pie, 7));

    // "TABLA DE CONDICIONES": three rows of counts 0 to 14.
    QWidget *c = tb[1];
    // Columns are 17 apart: column 14 starts at 74 + 14 * 17 = 312 and ends at 328, just inside
    // the frame's 332.
    for (int n = 0; n <= kPoolMatches; ++n) {
        QLabel *l =
            etiqueta(c, QStringLiteral("Label15_%1").arg(n), QString::number(n), {74 + n * 17, 4, 16, 16});
        l->setAlignment(Qt::AlignCenter);
        l->setFont(pequena(l, 7));
    }
    const QString filas[3] = {QStringLiteral("PRIMERA:\nVARIANTES"), QStringLiteral("SEGUNDA:\nEQUIS"),
                              QStringLiteral("TERCERA:\nDOSES")};
    for (int g = 1; g <= 3; ++g) {
        const int y = 22 + (g - 1) * 36;
        QLabel *l = etiqueta(c, QStringLiteral("Label16_%1").arg(g), filas[g - 1], {4, y, 70, 30});
        l->setFont(pequena(l, 7));
        for (int n = 0; n <= kPoolMatches; ++n) {
            // The key is the count times ten plus the row, so count 0 gives keys 1 to 3 and count
            // 14 in the third row gives 143.
            const int k = n * 10 + g;
            cond[std::size_t(k)] =
                casilla(c, QStringLiteral("cond_%1").arg(k), QString(), {74 + n * 17, y + 6, 16, 18});
        }
    }
    TablaCond = casilla(c, QStringLiteral("TablaCond"),
                        QStringLiteral("Visualizar o no la tabla de condiciones en el trabajo actual"),
                        {4, 134, 324, 20});
    TablaCond->setFont(pequena(TablaCond, 7.5));
    Command7 = botonImagen(c, QStringLiteral("Command7"), QStyle::SP_DialogResetButton,
                           QStringLiteral("Borrar la tabla de condiciones"), {4, 162, 28, 28});
    QLabel *nota =
        etiqueta(c, QStringLiteral("Label17"),
                 QStringLiteral("Afectan sólo al grupo de partidos elegidos en la columna de PARTIDOS EN "
                                "SISTEMA."),
                 {40, 160, 250, 36});
    nota->setWordWrap(true);
    nota->setFont(pequena(nota, 7.5));
    Command1[0] = botonAyuda(c, {298, 164});
    Command1[0]->setObjectName(QStringLiteral("Command1_0"));
    Picture1[0] = new PanelAyuda(c, {2, 2, 328, 246});
    Picture1[0]->setObjectName(QStringLiteral("Picture1_0"));
    Label6[0] = Picture1[0]->agregaTexto(textoAyuda(0), {8, 6, 290, 236});
    Label6[0]->setObjectName(QStringLiteral("Label6_0"));
    Label6[0]->setFont(pequena(Label6[0], 7.5));

    // "DATOS OFICIALES": the reductions text.
    QWidget *d = tb[2];
    Label3_3 = etiqueta(d, QStringLiteral("Label3_3"),
                        QStringLiteral("REDUCCIONES AUTORIZADAS Y GRUPOS DE PRONÓSTICOS"), {6, 4, 290, 30});
    Label3_3->setWordWrap(true);
    Label3_3->setFont(pequena(Label3_3, 7.5));
    Command1[3] = botonAyuda(d, {300, 6});
    Command1[3]->setObjectName(QStringLiteral("Command1_3"));
    RTF1 = new platform::RichTextBox(d);
    RTF1->setObjectName(QStringLiteral("RTF1"));
    RTF1->setGeometry(4, 36, 324, 210);
    // One shown line is one stored line: a line wider than the box scrolls instead of
    // wrapping, so saving never breaks a line in two.
    RTF1->setLineWrapMode(QTextEdit::NoWrap);
    // Lines run to about a hundred characters: the box scrolls to show them whole.
    RTF1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    RTF1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    RTF1->setFont(QFont(QStringLiteral("Courier New"), 8));
    // Stays hidden: leeReducciones sets the text here first and passes on to RTF1 what this box
    // gives back.
    RTF_PU = new platform::RichTextBox(d);
    RTF_PU->setObjectName(QStringLiteral("RTF_PU"));
    RTF_PU->hide();
    Picture1[3] = new PanelAyuda(d, {30, 36, 290, 120});
    Picture1[3]->setObjectName(QStringLiteral("Picture1_3"));
    Label6[5] = Picture1[3]->agregaTexto(textoAyuda(5), {8, 6, 250, 108});
    Label6[5]->setObjectName(QStringLiteral("Label6_5"));

    // Beside the sub-pages: the matches in the system.
    QLabel *pes = etiqueta(panel, QStringLiteral("Label21_9"), QString(), {366, 0, 50, 34});
    pes->setWordWrap(true);
    pes->setAlignment(Qt::AlignCenter);
    pes->setFont(pequena(pes, 6.5));
    Label21[9] = pes;
    for (int m = 1; m <= kPoolMatches; ++m)
        C_PC[std::size_t(m)] = casilla(panel, QStringLiteral("C_PC_%1").arg(m), QString::number(m),
                                       {370, kPrimeraFila + (m - 1) * kFila, 44, 20});
    Command6 = botonImagen(panel, QStringLiteral("Command6"), QStyle::SP_DialogResetButton,
                           QStringLiteral("Borrar los partidos en sistema"), {378, 346, 28, 28});
    QLabel *instruccion = etiqueta(panel, QStringLiteral("Label21_8"), QString(), {6, 282, 358, 72});
    instruccion->setWordWrap(true);
    instruccion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    instruccion->setFont(pequena(instruccion, 7.5));
    Label21[8] = instruccion;
}

void moduloadjunto::conecta()
{
    Module1 &m = app_.module1();
    // The lambdas below keep this reference for the life of the dialog, so CasillasQuiniela must
    // be changed by assigning to it in place, as the constructor and muestraCasillas do.
    CasillasAsistente &c = m.CasillasQuiniela;
    // toggled fires for a change made by code as well as for a click. The module therefore follows
    // either one, while siguiendo_ holds back only the handlers.
    auto enlaza = [this](QAbstractButton *b, auto &&alCambiar) {
        conexiones_ << connect(b, &QAbstractButton::toggled, this,
                               std::forward<decltype(alCambiar)>(alCambiar));
    };
    for (int r = 1; r <= 15; ++r)
        for (int s = 1; s <= 3; ++s) {
            const int k = r * 10 + s;
            // The module is written before the handler runs, so C_pronos_Click already finds the
            // new value there.
            enlaza(C_pronos[std::size_t(k)], [this, &c, k](bool v) {
                c.C_pronos[std::size_t(k)] = v;
                if (!siguiendo_)
                    C_pronos_Click(k);
            });
        }
    for (int i = 1; i <= kPoolMatches; ++i) {
        enlaza(C_PC[std::size_t(i)], [this, &c, i](bool v) {
            c.C_PC[std::size_t(i)] = v;
            if (!siguiendo_)
                C_PC_Click(i);
        });
        // The column ticks are not copied into CasillasQuiniela here; for them the handler is the
        // only step, and with siguiendo_ raised nothing happens at all.
        enlaza(C_1[std::size_t(i)], [this, i](bool) {
            if (!siguiendo_)
                C_1_Click(i);
        });
        enlaza(C_X[std::size_t(i)], [this, i](bool) {
            if (!siguiendo_)
                C_X_Click(i);
        });
        enlaza(C_2[std::size_t(i)], [this, i](bool) {
            if (!siguiendo_)
                C_2_Click(i);
        });
    }
    for (int n = 0; n <= kPoolMatches; ++n)
        for (int g = 1; g <= 3; ++g) {
            const int k = n * 10 + g;
            enlaza(cond[std::size_t(k)], [this, &c, k](bool v) {
                c.cond[std::size_t(k)] = v;
                if (!siguiendo_)
                    cond_Click(k);
            });
        }
    for (int i = 0; i < 5; ++i)
        enlaza(sistema[std::size_t(i)], [this, &m, i](bool v) {
            // Choosing another option also signals the one that goes off. Only the one going on
            // may store its index, or the result would depend on the order of the two signals.
            if (!v)
                return;
            m.AjustesModuloadjunto.sistema = std::int16_t(i);
            if (!siguiendo_)
                sistema_Click(i);
        });
    enlaza(TablaCond, [this, &c](bool v) {
        c.TablaCond = v;
        if (!siguiendo_)
            TablaCond_Click();
    });
    for (int i = 0; i < 2; ++i)
        enlaza(Option2[std::size_t(i)], [this, &m, i](bool v) {
            if (!v)
                return;
            m.AjustesModuloadjunto.PLQ = i == 1;
            if (!siguiendo_)
                Option2_Click(i);
        });
    // These three have no handler of their own: copying the tick into the module is all that a
    // change does.
    enlaza(meq, [&c](bool v) { c.meq = v; });
    enlaza(VerNomCol, [&c](bool v) { c.VerNomCol = v; });
    enlaza(Col1, [&c](bool v) { c.Col1 = v; });
    conexiones_ << connect(Text1, &QLineEdit::textChanged, this, [this, &c](const QString &t) {
        c.Text1 = t;
        if (!siguiendo_)
            Text1_Change();
    });
    // Not held back by siguiendo_, so the module's copy of the path follows the box whoever sets
    // it, the logo agent included.
    conexiones_ << connect(publicidad->logo, &QLineEdit::textChanged, this,
                           [&m](const QString &t) { m.LogoModuloadjunto = t; });

    conexiones_ << connect(LiCols, &QListWidget::currentRowChanged, this, [this] {
        if (!siguiendo_)
            LiCols_Click();
    });
    conexiones_ << connect(NomCol, &QLineEdit::textChanged, this, [this] {
        if (!siguiendo_)
            NomCol_Change();
    });
    for (int i = 0; i < 2; ++i)
        conexiones_ << connect(NuCol[std::size_t(i)], &QPushButton::clicked, this,
                               [this, i] { NuCol_Click(i); });
    conexiones_ << connect(cmdUp, &QToolButton::clicked, this, [this] { cmdUp_Click(); });
    conexiones_ << connect(cmdDown, &QToolButton::clicked, this, [this] { cmdDown_Click(); });
    conexiones_ << connect(Command4, &QToolButton::clicked, this, [this] { Command4_Click(); });
    conexiones_ << connect(Command6, &QToolButton::clicked, this, [this] { Command6_Click(); });
    conexiones_ << connect(Command7, &QToolButton::clicked, this, [this] { Command7_Click(); });
    conexiones_ << connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    conexiones_ << connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
    conexiones_ << connect(TabStrip1, &QTabBar::currentChanged, this, [this] { TabStrip1_Click(); });
    conexiones_ << connect(TbsOpcion, &QTabBar::currentChanged, this, [this] { TbsOpcion_Click(); });
    // Signals for text set by code too, so opening an editor can run intro_Change; it then only
    // writes the caption's own text back.
    for (int i = 0; i < 13; ++i)
        conexiones_ << connect(intro[std::size_t(i)], &QLineEdit::textChanged, this,
                               [this, i] { intro_Change(i); });
}

CasillasAsistente &moduloadjunto::casillas()
{
    return app_.module1().CasillasQuiniela;
}

void moduloadjunto::muestraCasillas()
{
    Module1 &m = app_.module1();
    // Copies and not references: the controls set below echo their values into the module through
    // the lambdas of conecta, so reading from the module meanwhile would read what is being
    // rewritten. Both copies are put back whole once the controls are set.
    const CasillasAsistente c = m.CasillasQuiniela;
    const moduloadjuntoAjustes ajustes = m.AjustesModuloadjunto;
    // Until this is lowered the ticks still reach the module, but the handlers behind the flag do
    // not run, so showing the state does not count as an edit by the user.
    siguiendo_ = true;
    for (int r = 1; r <= 15; ++r)
        for (int s = 1; s <= 3; ++s)
            C_pronos[std::size_t(r * 10 + s)]->setChecked(c.C_pronos[std::size_t(r * 10 + s)]);
    for (int i = 1; i <= kPoolMatches; ++i)
        C_PC[std::size_t(i)]->setChecked(c.C_PC[std::size_t(i)]);
    for (int n = 0; n <= kPoolMatches; ++n)
        for (int g = 1; g <= 3; ++g)
            cond[std::size_t(n * 10 + g)]->setChecked(c.cond[std::size_t(n * 10 + g)]);
    if (ajustes.sistema >= 0 && ajustes.sistema <= 4) {
        sistema[std::size_t(ajustes.sistema)]->setChecked(true);
    } else {
        // A system outside 0 to 4 means that no option is chosen. Qt refuses to untick the chosen
        // button of an exclusive group, so the group is opened for a moment; the off signals are
        // ignored by the lambdas.
        QButtonGroup *grupo = sistema[0]->group();
        grupo->setExclusive(false);
        for (QRadioButton *o : sistema)
            o->setChecked(false);
        grupo->setExclusive(true);
    }
    // sistema_Click is held back, so the picture is set here by hand. Picture4 below is shown or
    // hidden by hand for the same reason, in place of Option2_Click.
    ponImagenSistema(ajustes.sistema);
    TablaCond->setChecked(c.TablaCond);
    meq->setChecked(c.meq);
    Option2[ajustes.PLQ ? 1 : 0]->setChecked(true);
    Picture4->setVisible(ajustes.PLQ);
    VerNomCol->setChecked(c.VerNomCol);
    Col1->setChecked(c.Col1);
    Text1->setText(c.Text1);
    for (int i = 0; i < 13; ++i)
        Label21[std::size_t(i)]->setText(c.Label21[std::size_t(i)]);
    // An empty path in the module leaves the box with the text it has.
    if (!m.LogoModuloadjunto.isEmpty())
        publicidad->logo->setText(m.LogoModuloadjunto);
    siguiendo_ = false;
    m.CasillasQuiniela = c;
    m.AjustesModuloadjunto = ajustes;

    // The column list follows the columns, the current one kept where it still is.
    const int actual = LiCols->currentRow();
    rellenaLiCols();
    // siguiendo_ is down again, so a change of row here runs LiCols_Click. A row past the end of a
    // shortened list falls back to the last one, and in an empty list count() - 1 is -1, which
    // means no row.
    if (actual >= 0 && actual < LiCols->count())
        LiCols->setCurrentRow(actual);
    else
        LiCols->setCurrentRow(LiCols->count() - 1);
}

void moduloadjunto::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The desktop's own showing (a restore from the task bar) is no activation, and a
    // window closed over this one shows nothing anew.
    if (event->spontaneous())
        return;
    // Runs at each showing the program asks for, not just the first, so Form_Activate has to cope
    // with controls that are already filled.
    Form_Activate();
}

bool moduloadjunto::eventFilter(QObject *watched, QEvent *event)
{
    for (int i = 0; i < 13; ++i) {
        if (watched == Label21[std::size_t(i)] && event->type() == QEvent::MouseButtonDblClick) {
            Label21_DblClick(i);
            return true;
        }
        // The visibility test skips a focus loss that reaches an editor already hidden, so a title
        // is not saved and swapped back twice. The event is passed on afterwards, since the line
        // edit needs it for its own cursor and selection.
        if (watched == intro[std::size_t(i)] && event->type() == QEvent::FocusOut &&
            intro[std::size_t(i)]->isVisible())
            intro_LostFocus(i);
    }
    return QDialog::eventFilter(watched, event);
}

void moduloadjunto::colorea(int fila, const QColor &color)
{
    // fila counts from 1 and Label1 from 0, so fila must lie between 1 and 15.
    fondo(Label1[std::size_t(fila - 1)], color);
}

void moduloadjunto::aviso(const QString &texto)
{
    app_.dialogs().msgBox(texto, platform::vb::vbOKOnly | platform::vb::vbExclamation, kAtencion);
}

QString moduloadjunto::situacion() const
{
    return QStringLiteral("..¿Cuando? Al cargar el asistente de quinielas.");
}

// ---------------------------------------------------------------------------------
// Load, activation, unload

void moduloadjunto::Form_Load()
{
    // Every step is trapped on its own: one that fails is logged and shown in the
    // error agent and the load goes on, so the window never opens half set up.
    auto paso = [this](auto &&step) { participation::trapError(app_.helpers(), situacion(), step); };
    Module1 &m = app_.module1();
    DatosParticipacion &d = main_.datosParticipacion();
    platform::SettingsStore &store = app_.settings();
    const QString &programa = KorvadServices::programName();

    // Set after the constructor has used the earlier value to tell whether the open composition
    // was already one of pools.
    d.TIPOAS = true;
    paso([&] { meq->setChecked(m.MostrarEquipos == 1); });
    for (int i = 0; i < 13; ++i)
        paso([&] {
            // The caption shown now, which the constructor took from the module, is the default
            // for a missing key. The result goes to the module as well, or the next
            // muestraCasillas would put the old title back.
            const QString t =
                store.getSetting(programa, kSettings, QStringLiteral("Set") + QString::number(i),
                                 Label21[std::size_t(i)]->text());
            Label21[std::size_t(i)]->setText(t);
            m.CasillasQuiniela.Label21[std::size_t(i)] = t;
        });
    d.modo = true;
    paso([&] { leeReducciones(); });
    paso([&] { Reglas = leeReglas(store); });
    paso([&] {
        const QSize pantalla = app_.workstation().screenSize();
        move((pantalla.width() - width()) / 2, pantalla.height() - height() - twipsToPixelsRounded(400));
    });
    logoAgente->LogoCambiado = false;
    // Over a composition the window already holds, the wizard takes its boxes from it
    // when it is shown, as after "Abrir archivo": the basic model would throw away the
    // file's slip, its name and its changes. The model begins a composition only
    // where there is none.
    if (!m.ComposicionAbierta) {
        // Not wrapped in paso: it catches the errors of the index file itself and traps the model
        // load on its own.
        leePathFiles();
        paso([&] { main_.Image5ComoLogo(); });
        paso([&] {
            // Follows the model load, so the name that remains is "Nuevo" whatever the load has
            // set.
            d.ficheroLOT = QStringLiteral("Nuevo");
            main_.setLabel2Caption(QStringLiteral("Archivo: [") + d.ficheroLOT + QLatin1Char(']'));
        });
    }
    // Needs the slip boxes as the model has left them, so it comes after the model load.
    paso([&] { datos->CargaDatosBoleto(main_.slipBoxText(12), main_.slipBoxText(13)); });
    publicidad->Check1->setChecked(false);
    // Comes last because the filling above can raise the flag through the boxes' own handlers; the
    // wizard then starts with the state of the record and not with the traces of its own loading.
    amodifica = d.modifica;
}

void moduloadjunto::leeReducciones()
{
    platform::SettingsStore &store = app_.settings();
    const QString &programa = KorvadServices::programName();
    // The count of lines: at least the fifteen of the design, and no more than a
    // 16-bit count; a text that reads as anything else is the design's fifteen.
    int N = 15;
    try {
        const double v =
            nf::val(store.getSetting(programa, kSettingsReglas, QStringLiteral("N"), QStringLiteral("15")));
        const double redondo = std::nearbyint(v);
        // A stored "40" gives 40, while "7", "40000" and a text that is not a number all leave 15.
        // The number is tested as a double, before the conversion to int could overflow.
        if (redondo > 15 && redondo <= 32767)
            N = int(redondo);
    } catch (const platform::RuntimeError &) {
        N = 15;
    }
    // There are N + 1 entries because slot 0 stays empty, so that line i of the text is entry i
    // and key R followed by i.
    while (LineasReduccion.size() < N + 1)
        LineasReduccion.append(QString());
    LineasReduccion.resize(N + 1);
    // Only the exact text "1" ticks the box, and a missing key counts as "1". Form_Unload writes
    // the same key back.
    gestion->setChecked(store.getSetting(programa, kSettingsReglas, QStringLiteral("Kashmir"),
                                         QStringLiteral("1")) == QLatin1String("1"));
    for (int i = 1; i <= N; ++i)
        LineasReduccion[i] =
            store.getSetting(programa, kSettingsReglas, QStringLiteral("R") + QString::number(i),
                             i <= 15 ? lineaPorDefecto(i) : QString());

    QString texto;
    // Empty lines are left out, which keeps the ones blanked by Form_Unload from showing as blank
    // rows at the end. A gap between two lines closes up as well, so the lines after it move up by
    // one.
    for (int i = 1; i <= N; ++i)
        if (!LineasReduccion[i].isEmpty())
            texto += LineasReduccion[i] + QChar(13);
    RTF1->setText(QString());
    RTF_PU->setText(texto);
    RTF1->setText(RTF_PU->Text());
}

void moduloadjunto::leePathFiles()
{
    DatosParticipacion &d = main_.datosParticipacion();
    Module1 &m = app_.module1();
    const QString carpeta = app_.programFolder();

    AbriendoPathFiles = true;
    ErrorPathFiles = false;
    // -1 stands for no error here; a failed opening replaces it with the number of the error.
    m.NumeroError = -1;
    // Held in an optional so that the reader opened inside the try outlives it, and can be closed
    // by reset before the model is loaded.
    std::optional<platform::TextFileReader> in;
    try {
        in.emplace(app_.workstation().nativePath(carpeta + QStringLiteral("/PathFiles.dat")));
    } catch (const platform::RuntimeError &e) {
        m.NumeroError = e.number();
        m.DescripcionError = e.description();
        ErrorPathFiles = true;
    }
    AbriendoPathFiles = false;

    if (ErrorPathFiles) {
        const int estilo = platform::vb::vbOKOnly | platform::vb::vbExclamation;
        const QString agente = QStringLiteral("Agente de errores");
        app_.dialogs().msgBox(
            QStringLiteral("No se puede localizar el fichero PathFiles. Este fichero debería estar en el "
                           "directorio de la aplicación: ") +
                carpeta +
                QStringLiteral(
                    ". Si no lo encuentra puede que lo haya eliminado sin querer. Puede copiarlo de "
                    "nuevo desde el CD-ROM del sistema Korvad, en el directorio <Config>. NO ES "
                    "NECESARIO REINSTALAR TODO EL SISTEMA."),
            estilo, agente);
        app_.dialogs().msgBox(QStringLiteral("Se recomienda cerrar Korvad y solucionar el problema, de lo "
                                             "contrario podría ocasionar graves problemas al asistente."),
                              estilo, agente);
        // Without the index no model can be looked up, so the main window initialises itself
        // instead. The name, the cleared error and the type are set before that call.
        d.ficheroLOT = QStringLiteral("Nuevo");
        main_.setLabel2Caption(QStringLiteral("Archivo: [") + d.ficheroLOT + QLatin1Char(']'));
        m.NumeroError = -1;
        ErrorPathFiles = false;
        d.TIPOAS = true;
        participation::trapError(app_.helpers(), situacion(), [&] { main_.Form_Initialize(); });
        return;
    }

    // The model's path follows the marker; a marker with nothing after it names no model.
    QString modelo;
    bool encontrado = false;
    try {
        while (!in->atEnd()) {
            if (in->input() == QLatin1String("[QUIN-COND]")) {
                if (!in->atEnd()) {
                    modelo = in->input();
                    encontrado = !modelo.isEmpty();
                }
                // The first marker decides: the search stops here even when nothing follows it.
                break;
            }
        }
    } catch (const platform::RuntimeError &) {
        encontrado = false;
    }
    in.reset();
    if (!encontrado) {
        app_.dialogs().msgBox(
            QStringLiteral("No se puede localizar modelo básico para <Quinielas>. Póngase en "
                           "contacto con sus distribuidor."),
            platform::vb::vbOKOnly | platform::vb::vbExclamation, KorvadServices::programName());
        // Leaves before the pictures are cleared, so a missing model does not touch what the main
        // window shows.
        return;
    }
    d.modo = true;
    participation::trapError(app_.helpers(), situacion(), [&] {
        main_.CLEAR_PICTURES();
        // The index names a model of the program folder, never one outside it.
        main_.MODELOP(carpeta + QLatin1Char('\\') + modelo, carpeta);
    });
}

void moduloadjunto::Form_Activate()
{
    Module1 &m = app_.module1();
    DatosParticipacion &d = main_.datosParticipacion();
    // First what a reading set while the window was away (the system, the options).
    muestraCasillas();
    // oem stays raised while the ticks are filled. siguiendo_ is down by now, so each tick that
    // changes below does run its handler, with oem true.
    oem = true;
    meq->setChecked(m.MostrarEquipos == 1);
    // Good for one showing: the controls stay as muestraCasillas has just left them, and the flag
    // is dropped so that the next showing reloads. oem has to be lowered on this way out too.
    if (m.NoRecargarAsistente) {
        oem = false;
        m.NoRecargarAsistente = false;
        return;
    }
    // The module's tables win over CasillasQuiniela, which muestraCasillas has just shown. Where
    // the two differ the tick changes here, and its lambda carries the new value back into
    // CasillasQuiniela.
    for (int r = 1; r <= 15; ++r)
        for (int s = 1; s <= 3; ++s)
            C_pronos[std::size_t(r * 10 + s)]->setChecked(m.TablaPronosticos[std::size_t(r * 10 + s)]);
    for (int i = 1; i <= kPoolMatches; ++i)
        C_PC[std::size_t(i)]->setChecked(m.PartidosSistema[std::size_t(i)]);
    for (int n = 0; n <= kPoolMatches; ++n)
        for (int g = 1; g <= 3; ++g)
            cond[std::size_t(n * 10 + g)]->setChecked(m.TablaCondiciones[std::size_t(n * 10 + g)]);
    oem = false;

    publicidad->logo->setText(d.ficheroIMG);
    // A record with no logo at all has nothing to back up either.
    if (!d.ficheroIMG.isEmpty() && d.ficheroIMG != kNinguno) {
        // The agent rewrites the path it is given, for instance to "Ninguno" when the picture
        // cannot be found, so it gets a copy and the record keeps its own.
        QString copia = d.ficheroIMG;
        participation::trapError(app_.helpers(), situacion(),
                                 [&] { logoAgente->CopiaSeguridadImagen(copia); });
    }
    participation::trapError(app_.helpers(), situacion(),
                             [&] { datos->CargaDatosBoleto(main_.slipBoxText(12), main_.slipBoxText(13)); });
    m.NoRecargarAsistente = false;
}

void moduloadjunto::Form_Unload()
{
    // The settings are written once for each dialog, whether the unload is asked for earlier or
    // comes from the destructor.
    if (descargada_)
        return;
    descargada_ = true;
    platform::SettingsStore &store = app_.settings();
    const QString &programa = KorvadServices::programName();

    // The text as the box shows it, line by line; the break that ends the last line
    // starts no line of its own.
    QStringList lineas = RTF1->Text().split(QStringLiteral("\r\n"));
    if (lineas.size() > 1 && lineas.constLast().isEmpty())
        lineas.removeLast();
    // An emptied box still counts as one line, since a split gives at least one piece: R1 is saved
    // empty and the rest are blanked.
    const int cuenta = int(lineas.size());

    // The earlier count is read before N is overwritten, because it tells how far old lines may
    // reach. Anything unreadable or out of range counts as 15.
    int anterior = 15;
    try {
        const double v =
            nf::val(store.getSetting(programa, kSettingsReglas, QStringLiteral("N"), QStringLiteral("15")));
        if (std::isfinite(v) && v > 15 && v <= 32767)
            anterior = int(std::nearbyint(v));
    } catch (const platform::RuntimeError &) {
    }

    // Rebuilt with an empty slot 0, so that entry i is again the line saved under R followed by i.
    LineasReduccion.clear();
    LineasReduccion.append(QString());
    LineasReduccion.append(lineas);
    // The lines past the text are blanked up to the last one a load may read, so a
    // line taken out does not come back at the next load; the count keeps the lines
    // past the fifteenth.
    participation::trapError(
        app_.helpers(), QStringLiteral("..¿Cuando? Al cerrar el asistente de quinielas."), [&] {
            for (int i = 1; i <= cuenta; ++i)
                store.saveSetting(programa, kSettingsReglas, QStringLiteral("R") + QString::number(i),
                                  LineasReduccion[i]);
            // With 20 lines before and 17 now, R18 to R20 are blanked and N becomes 17; with 10
            // now, R11 to R20 are blanked and N becomes 15. An empty text is stored rather than
            // nothing, since a missing key up to 15 would bring the default line back.
            for (int i = cuenta + 1; i <= std::max(anterior, 15); ++i)
                store.saveSetting(programa, kSettingsReglas, QStringLiteral("R") + QString::number(i),
                                  QString());
            // Written after the lines, so an error while saving one of them leaves the old count
            // in place.
            store.saveSetting(programa, kSettingsReglas, QStringLiteral("N"),
                              QString::number(std::max(15, cuenta)));
            store.saveSetting(programa, kSettingsReglas, QStringLiteral("Kashmir"),
                              gestion->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        });
}

// ---------------------------------------------------------------------------------
// Pages and captions

void moduloadjunto::TabStrip1_Click()
{
    // Pages other than the current one are both hidden and moved off the left edge; with no
    // current tab the index is -1 and every page goes away.
    const int s = TabStrip1->currentIndex();
    for (int i = 0; i < TabStrip1->count(); ++i) {
        QWidget *p = Picture5[std::size_t(i)];
        if (i == s) {
            p->move(cmToPixelsRounded(2.9), kTopPaginas);
            p->show();
        } else {
            p->move(cmToPixelsRounded(-50), kTopPaginas);
            p->hide();
        }
    }
}

void moduloadjunto::TbsOpcion_Click()
{
    // Only the horizontal place changes, so each sub-page keeps the height it was built at.
    const int s = TbsOpcion->currentIndex();
    for (int i = 0; i < TbsOpcion->count(); ++i) {
        QWidget *p = tb[std::size_t(i)];
        if (i == s) {
            p->move(twipsToPixelsRounded(500), p->y());
            p->show();
        } else {
            p->move(twipsToPixelsRounded(-20000), p->y());
            p->hide();
        }
    }
}

void moduloadjunto::Label21_DblClick(int Index)
{
    QLineEdit *e = intro[std::size_t(Index)];
    QLabel *rotulo = Label21[std::size_t(Index)];
    QLabel *prompt = Label24[std::size_t(Index)];
    e->setText(rotulo->text());
    // The editor takes the caption's place; the prompt stands beside them.
    rotulo->hide();
    // The caption must already be hidden here, because sitioDelPrompt treats its place as free
    // apart from the editor. Prompt 0 belongs to the results frame and keeps its place.
    if (Index != 0)
        prompt->move(sitioDelPrompt(*prompt, *rotulo, *e));
    prompt->show();
    prompt->raise();
    e->show();
    e->raise();
    // Comes after show, since a hidden editor cannot take the focus, and it is the later loss of
    // that focus that saves the title and closes the editor.
    e->setFocus();
}

void moduloadjunto::intro_Change(int Index)
{
    // The caption and the module follow key by key, so when the focus leaves there is only the
    // saving left to do; no earlier title is kept to go back to.
    const QString t = intro[std::size_t(Index)]->text();
    Label21[std::size_t(Index)]->setText(t);
    casillas().Label21[std::size_t(Index)] = t;
}

void moduloadjunto::intro_LostFocus(int Index)
{
    // A failed save is trapped and reported, so the lines below still close the editor and bring
    // the caption back. The key is the one that Form_Load reads.
    participation::trapError(
        app_.helpers(), QStringLiteral("..¿Cuando? Al guardar un título del asistente de quinielas."), [&] {
            app_.settings().saveSetting(KorvadServices::programName(), kSettings,
                                        QStringLiteral("Set") + QString::number(Index),
                                        Label21[std::size_t(Index)]->text());
        });
    // Prompt 0 is a fixed label of the results frame and stays shown.
    if (Index != 0)
        Label24[std::size_t(Index)]->hide();
    intro[std::size_t(Index)]->hide();
    Label21[std::size_t(Index)]->show();
}

void moduloadjunto::Text1_Change()
{
    amodifica = true;
}

// ---------------------------------------------------------------------------------
// Rules and teams

void moduloadjunto::Command5_Click()
{
    editaReglas(app_.dialogs(), app_.settings(), Reglas, this);
}

void moduloadjunto::Command9_Click()
{
    mostrarPartidos(app_, this);
}

void moduloadjunto::Option2_Click(int Index)
{
    // Only shows or hides the columns panel; the lambda in conecta has already stored the choice
    // in PLQ when this runs.
    Picture4->setVisible(Index == 1);
}

} // namespace korvad
