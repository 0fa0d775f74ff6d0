/*
 * Builds and runs the small modal dialog that asks whether to repeat, ignore or cancel a failed
 * operation. The constructor lays out the text and three buttons; a button's click writes its
 * index into the shared module and closes the dialog. mostrarHacer shows the dialog, unloads it
 * and then reads the answer from the module, which outlives the window.
 */
#include "korvad/hacer.h"

#include "korvad/korvad_app.h"
#include "korvad/module1.h"
#include "platform/dialogs.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace korvad {

hacer::hacer(Module1 &module1, QWidget *parent) : QDialog(parent), module1_(module1)
{
    setObjectName(QStringLiteral("hacer"));
    setWindowTitle(QStringLiteral("Agente de errores"));
    setFixedSize(470, 250);

    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    Line1->setGeometry(10, 8, 450, 4);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(15, 18, 440, 160);
    Label1->setText(QStringLiteral(
        "      Según el tipo de error producido, el sistema queda inmerso en un bucle infinito, con lo que "
        "el "
        "usuario no tiene más opción que cerrar el sistema pulsando las teclas Ctrl+Alt+ Supr. El Sistema "
        "Dalvora le da la opción de elegir la operación a realizar con el error pro- ducido. Puede pulsar en "
        "repetir para intentar realizar la operación de nuevo, o bien ignorar el error producido y continuar "
        "con la operación solicitada. Si pulsa en repetir o ignorar y el error persiste, recomendamos que "
        "pulse en cancelar para abortar la operación solicitada."));

    Line2 = new QFrame(this);
    Line2->setObjectName(QStringLiteral("Line2"));
    Line2->setFrameShape(QFrame::HLine);
    Line2->setFrameShadow(QFrame::Sunken);
    Line2->setGeometry(10, 186, 450, 4);

    const QString textos[3] = {QStringLiteral("&Repetir"), QStringLiteral("&Ignorar"),
                               QStringLiteral("&Cancelar")};
    for (int i = 0; i < 3; ++i) {
        auto *b = new QPushButton(textos[i], this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setGeometry(15 + i * 150, 200, 140, 34);
        b->setAutoDefault(false);
        // The lambda copies i, so each button still reports its own index after the loop has
        // ended.
        connect(b, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        Command1[i] = b;
    }

    module1_.RespuestaAgente = 2;
}

void hacer::Command1_Click(int Index)
{
    module1_.RespuestaAgente = std::int16_t(Index);
    // All three buttons end with Accepted, so the dialog's result cannot tell them apart; only
    // RespuestaAgente does.
    done(QDialog::Accepted);
}

int mostrarHacer(KorvadApp &app)
{
    app.dialogs().showModal(app.hacerForm());
    // Unloading makes the next hacerForm() build a new dialog, whose constructor presets 2 again;
    // a kept one would leave the previous answer standing if it were closed without a button.
    app.unloadHacer();
    return app.module1().RespuestaAgente;
}

} // namespace korvad
