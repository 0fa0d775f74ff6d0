/*
 * Keeps the warning rules of the ticket wizard: reads them from the settings, lets the user edit
 * them in a modal dialog and writes them back. editaReglas runs the editing cycle: pon fills the
 * controls, Command1_Click checks the four number boxes, lee collects the values and guardaReglas
 * stores them. REGLAS_OK links dialog and caller; Command1_Click alone sets it to true, and
 * without it the edited values are dropped. Limits are 16-bit whole numbers, and reading and
 * writing must use the same keys.
 */
#include "korvad/pool_wizard/reglas.h"

#include "korvad/korvad_services.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/settings_store.h"
#include "platform/typed_input.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <optional>

namespace korvad {

namespace numfmt = platform::numfmt;

namespace {

const QString kSeccion = QStringLiteral("settings");
const QString kAtencion = QStringLiteral("ATENCION");

double numeroInicial(const QString &texto)
{
    try {
        return numfmt::val(texto);
    } catch (const platform::RuntimeError &) {
        return 0;
    }
}

// Rounded to a whole number as the old conversion did (halves to even); nothing
// when it does not fit 16 bits.
std::optional<std::int16_t> entero16(double v)
{
    // For example 2.5 gives 2 and 3.5 gives 4, while 32767.5 rounds to 32768 and gives nothing.
    try {
        return numfmt::cInt(v);
    } catch (const platform::RuntimeError &) {
        return std::nullopt;
    }
}

// A missing key counts as "1", so a rule is on until it is saved as off. Rounding comes before the
// comparison: "1.4" is on, "1.5" rounds to 2 and is off, and text without a number reads as 0,
// also off.
bool leeMarca(const platform::SettingsStore &s, const char *clave)
{
    const QString t =
        s.getSetting(KorvadServices::programName(), kSeccion, QLatin1String(clave), QStringLiteral("1"));
    return std::nearbyint(numeroInicial(t)) == 1;
}

// The default serves twice: for a missing key and for a value beyond 16 bits. With a default of 9,
// "40000" gives 9, but text without a number gives 0, because numeroInicial has already turned it
// into one.
std::int16_t leeLimite(const platform::SettingsStore &s, const char *clave, std::int16_t porDefecto)
{
    const QString t = s.getSetting(KorvadServices::programName(), kSeccion, QLatin1String(clave),
                                   QString::number(porDefecto));
    return entero16(numeroInicial(t)).value_or(porDefecto);
}

QCheckBox *casilla(QWidget *parent, const char *nombre, const QString &texto, int x, int y, int ancho)
{
    auto *c = new QCheckBox(texto, parent);
    c->setObjectName(QLatin1String(nombre));
    c->setGeometry(x, y, ancho, 22);
    return c;
}

// A number box in the blank gap of a check box's caption, just after `antes`.
QLineEdit *cajaEnHueco(QCheckBox *c, const char *nombre, const QString &antes)
{
    // The box is a sibling of the check box, so the two share coordinates and c->x() can be used
    // directly. The check box must already have its final position, caption and font.
    auto *e = new QLineEdit(c->parentWidget());
    e->setObjectName(QLatin1String(nombre));
    const int indicador = c->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, c) +
                          c->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, c);
    // The box fills the run of blanks the caption leaves after `antes`, short of the
    // word that follows, whatever the face makes of a blank.
    const QString texto = c->text();
    // The scan relies on the length of antes, so antes must be the exact start of the caption.
    // With "Avisar con más de " it begins at position 18 and stops at the next character that
    // isn't a blank.
    qsizetype fin = antes.size();
    while (fin < texto.size() && texto[fin] == u' ')
        ++fin;
    const QFontMetrics fm = c->fontMetrics();
    const int x = c->x() + indicador + fm.horizontalAdvance(antes) + 2;
    const int derecha = c->x() + indicador + fm.horizontalAdvance(texto.left(fin)) - 2;
    // Two pixels are left free at both ends and the width is capped at 40: a 60-pixel run of
    // blanks gives min(40, 56) = 40, a 30-pixel run gives 26.
    e->setGeometry(x, c->y(), std::min(40, derecha - x), c->height());
    e->setAlignment(Qt::AlignRight);
    // "9,5" typed the Spanish way reads as 9.5, not as 9.
    platform::commaAsDecimalPoint(e);
    return e;
}

} // namespace

// Four limits go with a mark that switches them on: XDBL with PLUSXDBL, XTRP with PLUSTRP, MXPS
// with MINUSXPS and PXPS with PLUSXPS. The spelling isn't regular, and settings already saved
// depend on it.
ReglasAsistente leeReglas(const platform::SettingsStore &s)
{
    ReglasAsistente r;
    r.ReglaND = leeMarca(s, "ND");
    r.ReglaNT = leeMarca(s, "NT");
    r.ReglaPLUSTRP = leeMarca(s, "PLUSTRP");
    r.ReglaPLUSXDBL = leeMarca(s, "PLUSXDBL");
    r.ReglaXDBL = leeLimite(s, "XDBL", 9);
    r.ReglaXTRP = leeLimite(s, "XTRP", 10);
    r.ReglaCCR = leeMarca(s, "CCR");
    r.ReglaMINUSXPS = leeMarca(s, "MINUSXPS");
    r.ReglaPLUSXPS = leeMarca(s, "PLUSXPS");
    r.ReglaMUC = leeMarca(s, "MUC");
    r.ReglaMXPS = leeLimite(s, "MXPS", 2);
    r.ReglaPXPS = leeLimite(s, "PXPS", 10);
    return r;
}

// The values go out one at a time, so a failure halfway leaves the earlier keys written and the
// later ones as they were. Marks are stored as "1" or "0", the form leeMarca reads.
void guardaReglas(platform::SettingsStore &s, const ReglasAsistente &r)
{
    const QString &app = KorvadServices::programName();
    const auto marca = [&](const char *clave, bool v) {
        s.saveSetting(app, kSeccion, QLatin1String(clave), v ? QStringLiteral("1") : QStringLiteral("0"));
    };
    marca("ND", r.ReglaND);
    marca("NT", r.ReglaNT);
    marca("PLUSTRP", r.ReglaPLUSTRP);
    marca("PLUSXDBL", r.ReglaPLUSXDBL);
    s.saveSetting(app, kSeccion, QStringLiteral("XDBL"), numfmt::toText(r.ReglaXDBL));
    s.saveSetting(app, kSeccion, QStringLiteral("XTRP"), numfmt::toText(r.ReglaXTRP));
    marca("CCR", r.ReglaCCR);
    marca("MINUSXPS", r.ReglaMINUSXPS);
    marca("PLUSXPS", r.ReglaPLUSXPS);
    marca("MUC", r.ReglaMUC);
    s.saveSetting(app, kSeccion, QStringLiteral("MXPS"), numfmt::str(r.ReglaMXPS));
    s.saveSetting(app, kSeccion, QStringLiteral("PXPS"), numfmt::str(r.ReglaPXPS));
}

reglas::reglas(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("reglas"));
    setWindowTitle(QStringLiteral("Reglas para el asistente de confección de boletos"));
    setFixedSize(750, 370);

    Frame1 = new QGroupBox(QStringLiteral("TABLA DE PRONÓSTICOS"), this);
    Frame1->setGeometry(90, 8, 650, 122);
    // Three captions start with these words, so DBL, TRP and PPS share the prefix; rewording one
    // of those captions calls for a prefix of its own.
    const QString antesDBL = QStringLiteral("Avisar con más de ");
    C_PLUSDBL =
        casilla(Frame1, "C_PLUSDBL", QStringLiteral("Avisar con más de               dobles."), 12, 22, 300);
    DBL = cajaEnHueco(C_PLUSDBL, "DBL", antesDBL);
    C_PLUSTRP = casilla(Frame1, "C_PLUSTRP", QStringLiteral("Avisar con más de                triples."), 12,
                        46, 300);
    TRP = cajaEnHueco(C_PLUSTRP, "TRP", antesDBL);
    C_ND = casilla(Frame1, "C_ND", QStringLiteral("Avisar si no se marca ningún doble."), 12, 70, 470);
    C_NT = casilla(Frame1, "C_NT", QStringLiteral("Avisar si no se marca ningún triple."), 12, 94, 470);

    Frame2 = new QGroupBox(QStringLiteral("PARTIDOS EN SISTEMA ..."), this);
    Frame2->setGeometry(90, 138, 650, 78);
    C_PLUSXPS =
        casilla(Frame2, "C_PLUSXPS",
                QStringLiteral("Avisar con más de               partidos seleccionados."), 12, 22, 470);
    PPS = cajaEnHueco(C_PLUSXPS, "PPS", antesDBL);
    C_CCR = casilla(Frame2, "C_CCR",
                    QStringLiteral("Comprobar siempre que los partidos en sistema son dobles o triples en la "
                                   "tabla de pronósticos."),
                    12, 46, 630);

    Frame3 = new QGroupBox(QStringLiteral("CONDICIONES (Impuestas por el sistema de juego)"), this);
    Frame3->setGeometry(90, 224, 650, 86);
    C_MUC = casilla(Frame3, "C_MUC", QStringLiteral("Comprobar que se ha marcado al menos en una condición."),
                    12, 22, 470);
    C_MINUSXPS = casilla(Frame3, "C_MINUSXPS",
                         QStringLiteral("Obligatorio marcar al menos              partidos en  la columna "
                                        "PARTIDOS EN SISTEMA."),
                         12, 50, 630);
    MPM = cajaEnHueco(C_MINUSXPS, "MPM", QStringLiteral("Obligatorio marcar al menos "));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(64, 64));
    Image1->setGeometry(12, 16, 68, 68);

    Command1 = new QPushButton(QStringLiteral("&Aceptar"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(520, 325, 105, 30);
    Command1->setDefault(true);
    Command6 = new QPushButton(QStringLiteral("&Cancelar"), this);
    Command6->setObjectName(QStringLiteral("Command6"));
    Command6->setGeometry(635, 325, 105, 30);

    conexiones_ << connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    conexiones_ << connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    Form_Load();
}

reglas::~reglas()
{
    for (const QMetaObject::Connection &c : conexiones_)
        disconnect(c);
}

void reglas::Form_Load()
{
    // False until Command1_Click says otherwise, so leaving with Escape, which skips
    // Command6_Click, also counts as cancelled.
    REGLAS_OK = false;
}

void reglas::pon(const ReglasAsistente &r)
{
    DBL->setText(numfmt::toText(r.ReglaXDBL));
    TRP->setText(numfmt::toText(r.ReglaXTRP));
    C_PLUSDBL->setChecked(r.ReglaPLUSXDBL);
    C_PLUSTRP->setChecked(r.ReglaPLUSTRP);
    C_ND->setChecked(r.ReglaND);
    C_NT->setChecked(r.ReglaNT);
    C_CCR->setChecked(r.ReglaCCR);
    C_MUC->setChecked(r.ReglaMUC);
    C_MINUSXPS->setChecked(r.ReglaMINUSXPS);
    C_PLUSXPS->setChecked(r.ReglaPLUSXPS);
    MPM->setText(numfmt::toText(r.ReglaMXPS));
    PPS->setText(numfmt::toText(r.ReglaPXPS));
}

namespace {

// A limit of the dialog: the leading number of DBL and TRP (0 without one), the
// strict number of MPM and PPS; nothing when it is not a number or beyond 16 bits.
std::optional<std::int16_t> limite(const QLineEdit *caja, bool estricto)
{
    double v = 0;
    // "12x" shows the difference: the loose reading takes 12, the strict one gives nothing. A
    // number out of range, such as 40000, gives nothing in both.
    if (estricto) {
        try {
            v = numfmt::cDbl(caja->text());
        } catch (const platform::RuntimeError &) {
            return std::nullopt;
        }
    } else {
        v = numeroInicial(caja->text());
    }
    return entero16(v);
}

} // namespace

// The strict flags must match those in Command1_Click; otherwise a box could pass the check and be
// read here by another rule. After acceptance the four limits have values, so the fallback 0
// matters when lee runs on unchecked boxes.
ReglasAsistente reglas::lee() const
{
    ReglasAsistente r;
    r.ReglaXDBL = limite(DBL, false).value_or(0);
    r.ReglaXTRP = limite(TRP, false).value_or(0);
    r.ReglaPLUSXDBL = C_PLUSDBL->isChecked();
    r.ReglaPLUSTRP = C_PLUSTRP->isChecked();
    r.ReglaND = C_ND->isChecked();
    r.ReglaNT = C_NT->isChecked();
    r.ReglaCCR = C_CCR->isChecked();
    r.ReglaMUC = C_MUC->isChecked();
    r.ReglaMINUSXPS = C_MINUSXPS->isChecked();
    r.ReglaPLUSXPS = C_PLUSXPS->isChecked();
    r.ReglaMXPS = limite(MPM, true).value_or(0);
    r.ReglaPXPS = limite(PPS, true).value_or(0);
    return r;
}

// The boxes are checked in turn and the first bad one stops the process: the dialog stays open
// with that box selected, and REGLAS_OK isn't touched.
void reglas::Command1_Click()
{
    struct Caja {
        QLineEdit *caja;
        bool estricto;
        const char *nombre;
    };
    const Caja cajas[] = {
        {DBL, false, "el número de dobles"},
        {TRP, false, "el número de triples"},
        {PPS, true, "el número de partidos seleccionados"},
        {MPM, true, "el número mínimo de partidos en sistema"},
    };
    for (const Caja &c : cajas) {
        // The test asks whether there is a value, not whether it is nonzero, so a limit of 0 is
        // accepted.
        if (limite(c.caja, c.estricto))
            continue;
        // A box that holds a number can only be refused for its size.
        bool esNumero = !c.estricto;
        // The text is converted a second time to choose the message: "40000" is a number out of
        // range, "abc" isn't a number.
        if (c.estricto) {
            try {
                numfmt::cDbl(c.caja->text());
                esNumero = true;
            } catch (const platform::RuntimeError &) {
            }
        }
        const QString nombre = QString::fromUtf8(c.nombre);
        const QString texto =
            esNumero
                ? QStringLiteral("Atención: ") + nombre + QStringLiteral(" debe estar entre -32768 y 32767.")
                : QStringLiteral("Atención: ") + nombre + QStringLiteral(" debe ser un número.");
        if (dialogs_)
            dialogs_->msgBox(texto, platform::vb::vbExclamation, kAtencion);
        c.caja->setFocus();
        c.caja->selectAll();
        return;
    }
    // The flag is what editaReglas looks at when the modal call returns, so it is set before
    // hiding. The dialog is hidden, not destroyed, and its controls can still be read by lee.
    REGLAS_OK = true;
    hide();
}

void reglas::Command6_Click()
{
    // Unloading the dialog forgets that it was ever accepted.
    REGLAS_OK = false;
    reject();
}

void reglas::closeEvent(QCloseEvent *event)
{
    REGLAS_OK = false;
    QDialog::closeEvent(event);
}

bool editaReglas(platform::Dialogs &dialogs, platform::SettingsStore &store, ReglasAsistente &r,
                 QWidget *parent)
{
    reglas dialogo(parent);
    dialogo.setDialogs(&dialogs);
    dialogo.pon(r);
    dialogs.showModal(dialogo);
    if (!dialogo.REGLAS_OK)
        return false;
    // r is changed before saving, so if the store fails the new rules still apply in memory and
    // the function still returns true. On cancel r is left as it was.
    r = dialogo.lee();
    try {
        guardaReglas(store, r);
    } catch (const platform::RuntimeError &) {
        dialogs.msgBox(QStringLiteral("Atención: no se han podido guardar las reglas del asistente; se "
                                      "aplicarán sólo hasta que cierre Korvad."),
                       platform::vb::vbExclamation, kAtencion);
    }
    return true;
}

} // namespace korvad
