/*
 * Looks up an error code in the knowledge base and shows its description, cause and solution, or a
 * notice that nothing is known. The code comes from the host's globals or from what the user
 * types, and both ways lead into BuscaError. An unknown error may then be appended to the base by
 * RegistraError, so that a later search can find it. The constructor makes the widgets, and
 * Form_Load must run after it to decide which of them show. The globals, pending error, profile
 * and dialogs belong to the HelperWindows host, which must outlive the window.
 */
#include "participation/window/LISTAR.h"

#include "participation/window/Dialogo.h"
#include "participation/window/agents_inf.h"
#include "participation/window/helper_windows.h"
#include "participation/window/twips.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/text_box.h"
#include "platform/workstation.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <optional>

namespace participation {

namespace {

const QString AgentTitle = QStringLiteral("Agente de errores");

// Makes a wrapped label at a place given in twips. Plain text is forced because some of these
// labels later hold texts read from the knowledge base, and Qt would otherwise render anything
// that looks like HTML as markup.
QLabel *label(QWidget *parent, const QString &text, const QFont &font, double l, double t, double w, double h,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *x = new QLabel(text, parent);
    x->setTextFormat(Qt::PlainText);
    x->setFont(font);
    x->setAlignment(align);
    x->setWordWrap(true);
    twips::place(x, l, t, w, h);
    return x;
}

// A double holds each 32-bit integer exactly, so the widening changes no code.
QString numberText(std::int32_t n)
{
    return platform::numfmt::str(double(n));
}

} // namespace

// Only builds, places and connects the widgets. Captions such as DESERROR and CAUSERROR are
// placeholders, which Form_Load hides and a successful search replaces.
LISTAR::LISTAR(HelperWindows &host) : host_(host)
{
    const ProgramProfile &p = host.profile();
    setWindowTitle(AgentTitle);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    twips::clientSize(this, 9555, 5880);
    const QSize screen = host.workstation().screenSize();
    // With an empty screen size the sum would give a negative position, so the window is then left
    // where the window system puts it.
    if (screen.width() > 0 && screen.height() > 0)
        move((screen.width() - width()) / 2, (screen.height() - height()) / 2);

    const QFont sans975 = twips::font(QStringLiteral("MS Sans Serif"), 9.75);
    const QFont sansBold = twips::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QFont times12 = twips::font(QStringLiteral("Times New Roman"), 12);
    const QFont times12Bold = twips::font(QStringLiteral("Times New Roman"), 12, true);
    const QFont sans12Bold = twips::font(QStringLiteral("MS Sans Serif"), 12, true);
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;

    modo = label(this, QStringLiteral("tipo de arranque"), times12, 180, 105, 9000, 255, centred);
    Label1 = label(this, QStringLiteral("Código de error:"), sans975, 345, 533, 1515, 255);
    Label1->setWordWrap(false);
    numerr = new QLineEdit(QStringLiteral("Introduzca código"), this);
    numerr->setFont(sans975);
    twips::place(numerr, 1935, 480, 1785, 360);
    // Shares the place of numerr. Form_Load shows one and hides the other: a fixed code when an
    // error opened the agent, a box to type in otherwise.
    lerror = label(this, QStringLiteral("Label3"), sans975, 1935, 480, 1785, 345);
    lerror->setWordWrap(false);
    buscar = new QPushButton(QStringLiteral("&Buscar información"), this);
    buscar->setFont(sansBold);
    // With auto-default off here and on both Command1 buttons, Enter in the number box neither
    // starts a search nor closes the window; that takes a click or a caption's mnemonic.
    buscar->setAutoDefault(false);
    buscar->setToolTip(QStringLiteral("Busca información sobre el error indicado en Código de error"));
    twips::place(buscar, 3840, 473, 2490, 375);
    Frame2 = twips::rule(this, 120, 885, 9285);

    Label2 = label(this, QStringLiteral("DESCRIPCIÓN"), times12Bold, 247, 975, 9030, 255, centred);
    descripcion = label(this, QStringLiteral("DESERROR"), sans975, 247, 1305, 9030, 990, centred);
    Label4 = label(this, QStringLiteral("CAUSA"), times12Bold, 247, 2340, 9030, 255, centred);
    causa = label(this, QStringLiteral("CAUSERROR"), sans975, 247, 2730, 9030, 990, centred);
    Label6 = label(this, QStringLiteral("SOLUCIÓN"), sans12Bold, 247, 3675, 9030, 255, centred);
    solucion = label(this, QStringLiteral("SOLERROR"), sans975, 247, 4050, 9030, 990, centred);

    // Text1 and Image1 lie over the area of the description, cause and solution labels, which is
    // why a search without a result hides those before it shows these two.
    Text1 = new platform::PlainTextBox(this);
    Text1->setFont(times12);
    Text1->setReadOnly(true);
    Text1->setPlainText(QStringLiteral("No se dispone de información relativa a este error\n"
                                       "Si el error se ha producido durante la ejecución del sistema ") +
                        p.systemName +
                        QStringLiteral(", póngase en contacto\ncon el servicio de asistencia técnica del "
                                       "fabricante del programa."));
    twips::place(Text1, 1282, 1110, 6960, 930);
    Text1->hide();

    Image1 = label(this, QStringLiteral("Servicio de asistencia técnica de ") + p.systemName, sans12Bold, 75,
                   2655, 9345, 2175, Qt::AlignCenter);
    Image1->setFrameShape(QFrame::Box);
    Image1->hide();

    Label3 = label(this, QStringLiteral("BUSCANDO.."), sans12Bold, 2955, 2790, 3615, 300, centred);
    Label3->hide();
    Frame1 = twips::rule(this, 135, 5100, 9285);

    Command1[0] = new QPushButton(QStringLiteral("&Listar el proceso de ejecución"), this);
    Command1[0]->setToolTip(QStringLiteral("Le da un informe exaustivo de todo lo acontecido durante la "
                                           "ejecución del sistema ") +
                            p.systemName);
    twips::place(Command1[0], 360, 5265, 3135, 510);
    Command1[1] = new QPushButton(QStringLiteral("&Aceptar"), this);
    Command1[1]->setToolTip(QStringLiteral("Abandonar el Agente de errores"));
    twips::place(Command1[1], 7800, 5280, 1425, 510);
    for (int i = 0; i < 2; ++i) {
        Command1[i]->setFont(sansBold);
        Command1[i]->setAutoDefault(false);
        // The index is captured by value, since the loop variable is gone by the time a button is
        // pressed.
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }

    connect(buscar, &QPushButton::clicked, this, &LISTAR::buscar_Click);
    connect(numerr, &QLineEdit::textChanged, this, &LISTAR::numerr_Change);
}

void LISTAR::showTexts(bool visible)
{
    for (QLabel *l : {Label2, descripcion, Label4, causa, Label6, solucion})
        l->setVisible(visible);
}

void LISTAR::Form_Load()
{
    // ErrorRegistrado is read once here, so it must be set, with NumeroError, before the window is
    // loaded.
    HelperGlobals &g = host_.globals();
    if (g.ErrorRegistrado) {
        modo->setText(QStringLiteral("APERTURA AUTOMÁTICA DEL AGENTE DE ERRORES"));
        numerr->hide();
        buscar->hide();
        showTexts(false);
        lerror->setText(numberText(g.NumeroError));
        lerror->show();
        // The search runs inside the load, so its message boxes and its question can come up
        // before Form_Load returns.
        BuscaError(g.NumeroError);
    } else {
        modo->setText(QStringLiteral("APERTURA MANUAL DEL AGENTE DE ERRORES"));
        numerr->show();
        buscar->show();
        lerror->hide();
        showTexts(false);
    }
}

QString LISTAR::QUITAESPACIOS(const QString &texto)
{
    return agents::QUITAESPACIOS(texto);
}

// `what` is the start of a sentence that goes on with " la base de conocimientos", so callers pass
// it without a closing blank, as in "No se ha podido leer".
void LISTAR::reportBaseError(const QString &what, int number, const QString &description)
{
    host_.dialogs().msgBox(what +
                               QStringLiteral(" la base de conocimientos del Agente de errores (Agents.inf). "
                                              "Error: [") +
                               platform::numfmt::str(number) + QStringLiteral("] ") + description,
                           platform::vb::vbExclamation, AgentTitle);
}

// Ends in one of three ways: a record was found and is shown; the base could not be read, which is
// reported and shown as no information; or the base holds no such record, and the error may be
// registered.
void LISTAR::BuscaError(std::int32_t numero)
{
    const ProgramProfile &p = host_.profile();
    Label3->show();
    std::optional<agents::RegistroError> found;
    // Both an unreadable base and a missing record leave `found` empty; this flag keeps them
    // apart.
    bool readable = true;
    try {
        found = agents::find(host_.knowledgeBasePath(), numero, p.agentRecordLimit);
    } catch (const platform::RuntimeError &e) {
        Label3->hide();
        reportBaseError(QStringLiteral("No se ha podido leer"), e.number(), e.description());
        readable = false;
    }
    Label3->hide();

    if (found) {
        descripcion->setText(found->descripcion);
        causa->setText(found->causa);
        solucion->setText(found->solucion);
        showTexts(true);
        return;
    }
    showTexts(false);
    Text1->show();
    Image1->show();
    // What could not be read is not known to be missing: nothing is registered.
    if (!readable)
        return;

    // The number and description to register are copied into locals below, so they stay the same
    // whatever happens to the pending error while the question is open.
    const std::optional<platform::RuntimeError> &pending = host_.pendingError();
    std::int32_t number = 0;
    QString description;
    // The profile picks what is registered. With this flag set it is the code searched for, and
    // the description stays empty when no error is pending.
    if (p.agentRegistersLookedUp) {
        if (numero < 0)
            return;
        number = numero;
        if (pending)
            description = pending->description();
    } else {
        // Without the flag only a pending error with a positive number is registered, under its
        // own number: a search for 5 with error 53 pending would register 53. A manual search with
        // nothing pending ends here.
        if (!pending || pending->number() <= 0)
            return;
        number = pending->number();
        description = pending->description();
    }

    // The question dialog belongs to the host and is reused, so its title and text are set for
    // each use.
    Dialogo &question = host_.dialogo();
    question.setWindowTitle(AgentTitle);
    question.Label1->setText(QStringLiteral(
        "El agente de errores ha buscado información acerca del error producido pero no ha encontrado nada, "
        "se "
        "dispone a conectar con la central de errores para informar sobre el mismo. ¿Desea obtener más "
        "información sobre el error producido?"));
    host_.dialogs().showModal(question);
    // The answer only decides whether the details are shown; the error is registered either way.
    // `dok` has to be read before unloadDialogo.
    if (question.dok)
        host_.dialogs().msgBox(QStringLiteral("Error: [") + numberText(number) + QStringLiteral("] ") +
                                   description,
                               platform::vb::vbExclamation, QStringLiteral("Central de errores"));
    host_.unloadDialogo();
    RegistraError(number, description);
}

bool LISTAR::RegistraError(std::int32_t numero, const QString &texto)
{
    // Cause and solution get a fixed "undetermined" text, so a later search that finds the record
    // has something to show in all three places. A failed write is reported and returned as false,
    // which BuscaError does not act on.
    agents::RegistroError r;
    r.codigo = numero;
    r.descripcion = texto.toUpper();
    r.causa = QStringLiteral("SIN DETERMINAR");
    r.solucion = QStringLiteral("SIN DETERMINAR");
    try {
        agents::append(host_.knowledgeBasePath(), r);
    } catch (const platform::RuntimeError &e) {
        reportBaseError(QStringLiteral("No se ha podido registrar el error en"), e.number(), e.description());
        return false;
    }
    host_.dialogs().msgBox(
        QStringLiteral("El error ha quedado registrado en el Agente de errores, la próxima vez "
                       "que lo inicie podrá ver la información de nuevo"),
        platform::vb::vbInformation, QStringLiteral("Central de errores"));
    return true;
}

void LISTAR::buscar_Click()
{
    // Stays empty for anything that is no code, so one message serves each case. The box's initial
    // text "Introduzca código" has no number, reads as 0 and is refused.
    std::optional<std::int32_t> numero;
    try {
        const double value = platform::numfmt::val(numerr->text());
        // 0 (or no number) is no code; a number beyond 32 bits is none either.
        if (value != 0)
            numero = platform::numfmt::cLng(value);
    } catch (const platform::RuntimeError &) {
        numero.reset();
    }
    if (!numero) {
        host_.dialogs().msgBox(QStringLiteral("Código de error no válido."), platform::vb::vbExclamation,
                               AgentTitle);
        return;
    }
    BuscaError(*numero);
}

void LISTAR::numerr_Change()
{
    // The notice belongs to the previous code, so it goes as soon as the number is edited.
    // isHidden asks about the widget's own state, whereas isVisible would also be false while the
    // window itself is not shown.
    if (!Text1->isHidden())
        Text1->hide();
    if (!Image1->isHidden())
        Image1->hide();
}

void LISTAR::Command1_Click(int index)
{
    // The listing leaves the agent open behind it; only the other button closes the window.
    if (index == 0) {
        host_.showResumen();
        return;
    }
    // The hook is optional and runs only when a trapped error opened the agent, before the dialog
    // closes.
    if (host_.globals().ErrorRegistrado && host_.agentAcceptHook())
        host_.agentAcceptHook()();
    done(QDialog::Accepted);
}

} // namespace participation
