/*
 * Shows a fixed help window with three numbered steps for getting a print preview through a PDF
 * printer. The constructor does all the work: it sizes the window, centres it if it was given a
 * screen size, and lays out the labels and the close button, which are children of the dialog and
 * are deleted with it.
 */
#include "participation/window/AyudaVP.h"

#include "participation/window/twips.h"

#include <QLabel>
#include <QPushButton>

namespace participation {

AyudaVP::AyudaVP(QSize screen, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("¿Cómo obtener una vista preliminar?"));
    // A fixed tool window.
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    twips::clientSize(this, 6525, 4215);
    // A default QSize is -1 by -1, so without a screen size the window is not moved. This has to
    // follow the sizing above, because it uses the window's own size: 400 by 300 pixels on a 1000
    // by 800 screen goes to 300, 250.
    if (screen.width() > 0 && screen.height() > 0)
        move((screen.width() - width()) / 2, (screen.height() - height()) / 2);

    const QFont body = twips::font(QStringLiteral("Arial"), 8.25);
    // Positions and sizes are in twips. The long texts depend on the word wrap, as each label has
    // a fixed width.
    auto label = [&](const QString &text, double left, double top, double width, double height) {
        auto *l = new QLabel(text, this);
        l->setTextFormat(Qt::PlainText); // "<Programas>" is text, not markup
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setFont(body);
        twips::place(l, left, top, width, height);
        return l;
    };
    Label1 =
        label(QStringLiteral("   Para obtener vistas previas de sus trabajos o poder enviar una muestra por "
                             "correo electrónico únicamente deberá seguir los pasos que se indican a "
                             "continuación:"),
              270, 105, 6105, 645);
    Label2[0] = label(QStringLiteral("1.- En el menú <Programas>, seleccione instalar PDF Factory."), 885,
                      930, 5085, 285);
    Label2[1] = label(QStringLiteral("2.- Seleccione <Archivo->Configurar impresora> y en el cuadro de "
                                     "configuración, seleccionamos la impresora PDFFactory."),
                      885, 1515, 5085, 465);
    Label2[2] =
        label(QStringLiteral("3.- Ahora, cuando se imprima un trabajo nos saldrá una pantalla con una "
                             "vista preliminar del mismo. Entre otras tendremos la opción de \"enviar\" "
                             "(en inglés \"Send\")."),
              870, 2310, 5085, 660);

    Command1 = new QPushButton(QStringLiteral("&Cerrar"), this);
    Command1->setFont(body);
    twips::place(Command1, 2317, 3510, 1890, 360);
    connect(Command1, &QPushButton::clicked, this, &AyudaVP::Command1_Click);
}

void AyudaVP::Command1_Click()
{
    done(QDialog::Accepted);
}

} // namespace participation
