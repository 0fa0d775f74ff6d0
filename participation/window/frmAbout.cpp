/*
 * Builds a fixed-size information window from a program profile and starts an external tool on
 * request. The constructor creates and places the widgets, taking the wording from the file-local
 * helpers, and wires the two buttons last. Accepting ends the dialog, while the other button goes
 * through the processes service and falls back to a message box, leaving the window open either
 * way.
 */
#include "participation/window/frmAbout.h"

#include "participation/window/program_profile.h"
#include "participation/window/twips.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/processes.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace participation {

namespace {

QString caption(const ProgramProfile &p)
{
    return QStringLiteral("Acerca de ") + p.systemName;
}

// The professional profile is the one that carries the lower number, 3.0; the other shows 4.0.
QString version(const ProgramProfile &p)
{
    return p.professional ? QStringLiteral("Versión 3.0") : QStringLiteral("Versión 4.0");
}

// The runs of blanks are part of the texts: the label spreads its lines with them.
QString description(const ProgramProfile &p)
{
    if (p.professional)
        return QStringLiteral("     Aplicación    diseñada    específicamente   para el desarrollo de "
                              "participaciones  de  lotería y 1X2. Este programa posee unos asistentes "
                              "específicos para cada sistema, los cuales nos hacen unas  preguntas  "
                              "básicas  con  las  que  crean  íntegramente el modelo. ");
    return QStringLiteral("     Aplicación diseñada específicamente para el desarrollo de  participaciones  "
                          "de  lotería.  Este  programa  posee  un asistente   para   la  creación  de  "
                          "las  participaciones,  este asistente  nos  hace  unas  preguntas básicas con  "
                          "las  que crea íntegramente el modelo. ");
}

// Plain text keeps Qt from reading a caption as markup, and wrapping lets long texts fill the
// given box. The box is in twips relative to `parent`, which also owns the label.
QLabel *label(QWidget *parent, const QString &text, double left, double top, double width, double height,
              const QFont &font)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setFont(font);
    twips::place(l, left, top, width, height);
    return l;
}

// The 480 twip box matches the 32 pixel icon at 15 twips to a pixel (480 / 15 = 32), so a change
// of one size needs the other changed too.
QLabel *picture(QWidget *parent, QStyle::StandardPixmap which, double left, double top)
{
    auto *l = new QLabel(parent);
    l->setPixmap(QApplication::style()->standardIcon(which).pixmap(32, 32));
    l->setAlignment(Qt::AlignCenter);
    twips::place(l, left, top, 480, 480);
    return l;
}

} // namespace

const QString &frmAbout::rutaSysInfo()
{
    // Built once on the first call and kept until the program ends, so the returned reference
    // stays valid for callers.
    static const QString path =
        QStringLiteral("C:\\Archivos de programa\\Archivos comunes\\Microsoft Shared\\MSInfo\\MSINFO32.EXE");
    return path;
}

// Both services are kept by reference and must outlive the window. Of the profile only the title
// is stored, for the message box in StartSysInfo(); the other texts are used up here, so the
// profile may go once construction is over.
frmAbout::frmAbout(const ProgramProfile &profile, platform::Processes &processes, platform::Dialogs &dialogs,
                   QSize screen, QWidget *owner)
    : QDialog(owner), processes_(processes), dialogs_(dialogs), programTitle_(profile.programTitle)
{
    setWindowTitle(caption(profile));
    // Fixed dialog border, no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The size has to be set before the centring below, which reads width() and height().
    twips::clientSize(this, 7170, 4575);
    // At 15 twips to a pixel the window is 478 by 305, so a 1024 by 768 screen puts it at (1024 -
    // 478) / 2 = 273 and (768 - 305) / 2 = 231. An empty size skips the move.
    if (screen.width() > 0 && screen.height() > 0)
        move((screen.width() - width()) / 2, (screen.height() - height()) / 2);

    const QFont body = twips::font(QStringLiteral("Arial"), 8.25);
    const QFont bold = twips::font(QStringLiteral("Arial"), 8.25, true);

    // The frame is created before the icon because later siblings are drawn on top. The icon's 480
    // twips sit inside the frame's 600 with 60 to spare on each side.
    Shape1 = new QFrame(this);
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setFrameShadow(QFrame::Sunken);
    twips::place(Shape1, 180, 180, 600, 600);
    Image1 = picture(this, QStyle::SP_ComputerIcon, 240, 240);

    lblVersion =
        label(this, version(profile), 1050, 240, 3600, 330, twips::font(QStringLiteral("Arial"), 12, true));
    lblDescription = label(this, description(profile), 1050, 660, 5880, 1140, body);
    // Replaces the left alignment that label() has just set; the top alignment has to be given
    // again, as the call sets both directions.
    lblDescription->setAlignment(Qt::AlignJustify | Qt::AlignTop);

    Line1 = new QFrame(this);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    twips::place(Line1, 240, 1890, 6690, 30);

    Label1 = label(this, QStringLiteral("Dalvora - Programas para administraciones de lotería"), 240, 2010,
                   5100, 240, bold);
    Label2 = label(this, QStringLiteral("Dirección: la de su distribuidor autorizado"), 240, 2250, 5100, 240,
                   body);
    Label3 = label(this, QStringLiteral("Teléfono y fax: los de su distribuidor autorizado"), 240, 2490, 5100,
                   240, body);
    Label4 = label(
        this, QStringLiteral("© ") + profile.systemName + QStringLiteral(". Todos los derechos reservados."),
        240, 2730, 5100, 240, body);
    Image2 = picture(this, QStyle::SP_FileDialogInfoView, 6060, 2130);

    Frame1 = new QGroupBox(QStringLiteral("Advertencia"), this);
    Frame1->setFont(bold);
    twips::place(Frame1, 240, 3030, 4920, 1380);
    // The parent here is the group box, so the position counts from its corner: 105 inside a frame
    // at 240 is 345 twips from the window's left edge.
    lblWarning =
        label(Frame1,
              QStringLiteral("Este programa está protegido por las leyes de derechos de autor y por los "
                             "tratados internacionales. La reproducción o distribución no autorizadas "
                             "de este programa, o de cualquier parte del mismo, puede dar lugar a "
                             "responsabilidades civiles y penales."),
              105, 255, 4710, 1050, body);

    cmdOK = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdOK->setFont(body);
    cmdOK->setDefault(true);
    twips::place(cmdOK, 5310, 3210, 1680, 375);
    cmdSysInfo = new QPushButton(QStringLiteral("Info. del &sistema..."), this);
    cmdSysInfo->setFont(body);
    // Without this the button would become the default while it has the focus, and Enter would
    // start the tool instead of pressing "Aceptar".
    cmdSysInfo->setAutoDefault(false);
    twips::place(cmdSysInfo, 5310, 3690, 1680, 375);

    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
}

void frmAbout::cmdOK_Click()
{
    // The opener unloads the window once the modal show has ended.
    done(QDialog::Accepted);
}

void frmAbout::cmdSysInfo_Click()
{
    StartSysInfo();
}

void frmAbout::StartSysInfo()
{
    // The tool is whatever the processes service maps the old name to; any failure
    // on the way ends in the same message.
    qint64 id = 0;
    // A raised RuntimeError and a returned 0 are treated alike, so the test below covers both.
    // Other exception types are not caught here.
    try {
        id = processes_.start(rutaSysInfo(), {}, platform::WindowStyle::NormalFocus);
    } catch (const platform::RuntimeError &) {
        id = 0;
    }
    if (id == 0)
        dialogs_.msgBox(QStringLiteral("La información del sistema no está disponible en este momento"),
                        platform::vb::vbOKOnly, programTitle_);
}

} // namespace participation
