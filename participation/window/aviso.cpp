/*
 * Asks one question with three buttons before a long print run. textosPara decides from the range
 * whether to ask and with which wording; the constructor shows that wording. Each button stores
 * its answer in choice_ and then closes the dialog with the same accepted result, so the caller
 * has to read choice() and not the result of exec().
 */
#include "participation/window/aviso.h"

#include "participation/window/twips.h"

#include <QLabel>
#include <QPushButton>

namespace participation {

aviso::aviso(const Textos &textos, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("aviso"));
    setWindowTitle(QStringLiteral("Agente de Impresión:  A V I S O"));
    resize(twips::px(7200), twips::px(3900));
    esesto1 = new QLabel(this);
    esesto1->setObjectName(QStringLiteral("esesto1"));
    esesto1->setWordWrap(true);
    // Labels and buttons keep a margin of 225 twips: 225 + 6750 + 225 fills the width of 7200, as
    // do three buttons of 2100 with gaps of 225.
    twips::place(esesto1, 225, 225, 6750, 1350);
    esesto1->setText(textos.esesto1);
    esesto2 = new QLabel(this);
    esesto2->setObjectName(QStringLiteral("esesto2"));
    esesto2->setWordWrap(true);
    twips::place(esesto2, 225, 1650, 6750, 1050);
    esesto2->setText(textos.esesto2);
    Command1 = new QPushButton(QStringLiteral("HOJA DE PRUEBA"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    twips::place(Command1, 225, 3000, 2100, 480);
    Command2 = new QPushButton(QStringLiteral("Continuar >>"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    twips::place(Command2, 2550, 3000, 2100, 480);
    Command3 = new QPushButton(QStringLiteral("Abortar"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    twips::place(Command3, 4875, 3000, 2100, 480);
    connect(Command1, &QPushButton::clicked, this, &aviso::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &aviso::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &aviso::Command3_Click);
}

std::optional<aviso::Textos> aviso::textosPara(double d)
{
    // Written as a negation so that a NaN also ends here. A difference of 10, which is 11 sheets,
    // prints unasked; 11 is the first whole difference that warns.
    if (!(d > 10))
        return std::nullopt;
    // The larger limit is tested first, since such ranges also pass the lower one. 500 still gets
    // the milder texts, 501 the stronger.
    if (d > 500)
        return Textos{
            QStringLiteral("  Va a imprimir una cantidad de hojas muy importante, por tanto se recomienda "
                           "que realice una HOJA DE PRUEBA para asegurarse de que el resultado se ajusta "
                           "a sus necesidades."),
            QStringLiteral("  Además, para rangos tan amplios, se recomienda que realice las impresiones "
                           "por bloques para no sobrecalentar la impresora y no saturar el disco duro.")};
    return Textos{
        QStringLiteral("  Va a imprimir una cantidad de hojas importante, por tanto sería conveniente "
                       "realizar una HOJA DE PRUEBA para asegurarse de que el resultado se ajusta a sus "
                       "necesidades."),
        QStringLiteral(" Se recomienda realizar una HOJA DE PRUEBA.")};
}

void aviso::Command1_Click()
{
    choice_ = Choice::TestSheet;
    accept();
}

void aviso::Command2_Click()
{
    choice_ = Choice::GoOn;
    accept();
}

void aviso::Command3_Click()
{
    // Aborting is also an accepted close; only choice_ tells it from the other answers.
    choice_ = Choice::Abort;
    accept();
}

} // namespace participation
