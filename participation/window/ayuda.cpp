/*
 * Builds fixed-size help windows from one shared layout. The base constructor creates and places
 * every control, and each derived class does no more than hand it the caption and the texts, so a
 * change of layout belongs in the base and a change of wording in the derived class. The button
 * ends the modal show through Command1_Click.
 */
#include "participation/window/ayuda.h"

#include "participation/window/program_profile.h"
#include "participation/window/twips.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace participation {

AyudaVentana::AyudaVentana(const QString &caption, const QString &description, const QString &solution,
                           const QString &solution2, const QString &remark)
{
    setWindowTitle(caption);
    // Naming the hints explicitly replaces Qt's default set for dialogs, so the title bar is
    // requested without a close button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    twips::clientSize(this, 7200, 4470);

    Image1 = new QLabel(this);
    Image1->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    twips::place(Image1, 240, 240, 600, 600);

    const QFont heading = twips::font(QStringLiteral("MS Sans Serif"), 9.75, true);
    const QFont body = twips::font(QStringLiteral("MS Sans Serif"), 8.25);
    // The text labels share one column and differ in text, font, top and height. The column starts
    // at 1080 and is 5880 wide, ending at 6960, which leaves 240 twips on the right, the same
    // margin the picture has on the left.
    auto label = [&](const QString &text, const QFont &font, double top, double height) {
        auto *l = new QLabel(text, this);
        l->setTextFormat(Qt::PlainText); // "<Español ...>" is text, not markup
        l->setFont(font);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        twips::place(l, 1080, top, 5880, height);
        return l;
    };
    Label1 = label(QStringLiteral("DESCRIPCIÓN:"), heading, 240, 255);
    Label2 = label(description, body, 540, 660);
    Label3 = label(QStringLiteral("SOLUCIÓN:"), heading, 1260, 255);
    Label4 = label(solution, body, 1560, 510);
    Label6 = label(solution2, body, 2100, 870);
    // The label is made even for an empty text, so its pointer stays usable; it is merely hidden.
    // The remark below keeps its fixed place at 3030 either way, so no other label moves.
    Label6->setVisible(!solution2.isEmpty());
    Label5 = label(remark, twips::font(QStringLiteral("MS Sans Serif"), 8.25, false), 3030, 660);
    Label5->setStyleSheet(QStringLiteral("font-style: italic"));

    Command1 = new QPushButton(QStringLiteral("&Aceptar"), this);
    Command1->setFont(twips::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    twips::place(Command1, 5760, 3870, 1215, 375);
    connect(Command1, &QPushButton::clicked, this, &AyudaVentana::Command1_Click);
}

void AyudaVentana::Command1_Click()
{
    // The opener unloads the window once the modal show has ended.
    done(QDialog::Accepted);
}

namespace {
// `what` continues the sentence after "Si no sabe como ", so it has to start with an infinitive; a
// comma before "debería" must come with it.
QString manuals(const QString &what)
{
    return QStringLiteral("Si no sabe como ") + what +
           QStringLiteral(" debería leerse los manuales de ayuda proporcionados por el fabricante de su "
                          "sistema operativo.");
}
} // namespace

// Nothing in these texts depends on the profile. The empty fourth argument hides the second
// paragraph.
AYUDAESPACIO::AYUDAESPACIO(const ProgramProfile &)
    : AyudaVentana(QStringLiteral("Ayuda sobre el espacio en disco"),
                   QStringLiteral("PROBLEMA DE ESPACIO EN LA UNIDAD PRINCIPAL"),
                   QStringLiteral("DEBERÍA LIBERAR ESPACIO EN SU UNIDAD PRINCIPAL DE DISCO DURO"), QString(),
                   manuals(QStringLiteral("liberar espacio en la unidad de disco")))
{
}

// The 800 x 600 is wording only: this class measures nothing, so a changed minimum has to be
// changed here by hand as well.
ayudamonitor::ayudamonitor(const ProgramProfile &)
    : AyudaVentana(QStringLiteral("Ayuda sobre la pantalla"),
                   QStringLiteral("LA RESOLUCIÓN DE PANTALLA DE SU EQUIPO NO ES LA REQUERIDA"),
                   QStringLiteral("DEBE CONFIGURAR LA RESOLUCIÓN DE SU MONITOR A UN MÍNIMO DE 800 x 600"),
                   QString(), manuals(QStringLiteral("configurar la resolución de su monitor,")))
{
}

// This window names the program, taken from the profile, and fills the second paragraph with the
// separators to set.
AYUDAIDIOMA::AYUDAIDIOMA(const ProgramProfile &profile)
    : AyudaVentana(
          QStringLiteral("Ayuda sobre configuración del idioma"),
          QStringLiteral("     EL IDIOMA CONFIGURADO EN SU SISTEMA NO ES EL APROPIADO PARA TRABAJAR CON ") +
              profile.systemNameUpper(),
          QStringLiteral("DEBE SELECCIONAR EL IDIOMA <Español (Alfabetización Internacional)> EN "
                         "CONFIGURACIÓN REGIONAL "),
          QStringLiteral("NORMALMENTE DEBERÁ CAMBIAR TAMBIÉN EL SÍMBOLO DE SEPARACIÓN DE MILES Y EL "
                         "SÍMBOLO DE SEPARACIÓN DECIMAL, PARA NÚMERO Y MONEDA. DEBERÁ PONER UN PUNTO "
                         "PARA SEPARACIÓN DECIMAL Y UNA COMA PARA SEPARACIÓN DE MILES."),
          manuals(QStringLiteral("configurar el idioma de su computadora,")))
{
}

} // namespace participation
