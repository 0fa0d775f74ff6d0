/*
 * Lays out a wizard page for ticket prices: amounts on the left, a frame of results on the right,
 * two boxes of free lines below and three hints at the foot. The constructor builds it in one pass
 * at absolute pixel positions, through small helpers that create, name and place a widget. The
 * results are fixed starting captions; nothing here recalculates them and no signal is connected.
 * Other code reaches the widgets through the public pointers the constructor fills.
 */
#include "korvad/pool_wizard/pagina_numeracion.h"

#include "platform/text_box.h"
#include "platform/typed_input.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace korvad {

namespace {

// The rectangle counts from the parent's corner, so the same helper serves the page and the inside
// of Frame3. The parent owns the label and deletes it.
QLabel *etiqueta(QWidget *parent, const char *nombre, const QString &texto, const QRect &g)
{
    auto *l = new QLabel(texto, parent);
    l->setObjectName(QLatin1String(nombre));
    l->setGeometry(g);
    return l;
}

QLineEdit *caja(QWidget *parent, const char *nombre, const QString &texto, const QRect &g,
                const QString &tip = QString())
{
    auto *e = new QLineEdit(texto, parent);
    e->setObjectName(QLatin1String(nombre));
    e->setGeometry(g);
    e->setToolTip(tip);
    return e;
}

platform::PlainTextBox *cajaLineas(QWidget *parent, const char *nombre, const QString &texto, const QRect &g,
                                   const QString &tip = QString())
{
    auto *e = new platform::PlainTextBox(texto, parent);
    e->setObjectName(QLatin1String(nombre));
    e->setGeometry(g);
    e->setToolTip(tip);
    // Tab moves on to the next control; left alone, a multi-line editor would take it as a
    // character of the text.
    e->setTabChangesFocus(true);
    return e;
}

} // namespace

PaginaNumeracion::PaginaNumeracion(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("NUMERACION"));
    resize(620, 330);

    // The starting values hang together: 500 plus a donation of 100 gives the 600 of CosteTotal,
    // while 1500 / 500 gives 3 tickets and 0 over, the donation being left out of the division.
    // Changing one amount means changing the captions in Frame3 as well.
    Label1_16 =
        etiqueta(this, "Label1_16", QStringLiteral("Coste del boleto (sin donativo)"), {10, 14, 200, 18});
    Coste = caja(this, "Coste", QStringLiteral("500"), {215, 12, 90, 22},
                 QStringLiteral("Es el coste de cada participación sin incluir el donativo"));
    Label2_8 = etiqueta(this, "Label2_8", QStringLiteral("Donativo"), {10, 44, 200, 18});
    Donativo = caja(this, "Donativo", QStringLiteral("100"), {215, 42, 90, 22},
                    QStringLiteral("El donativo no se tiene en cuenta en los cálculos"));
    // The group ids repeat the indices of Option1, so id 0 is SI and id 1 is NO.
    auto *grupo = new QButtonGroup(this);
    const char *const nombres[] = {"Option1_0", "Option1_1"};
    const QString textos[] = {QStringLiteral("SI"), QStringLiteral("NO")};
    // SI spans 315 to 359 and NO 365 to 409, one pixel before Frame3 starts at 410.
    for (int i = 0; i < 2; ++i) {
        Option1[std::size_t(i)] = new QRadioButton(textos[i], this);
        Option1[std::size_t(i)]->setObjectName(QLatin1String(nombres[i]));
        // "NO" stops short of the results frame beside it.
        Option1[std::size_t(i)]->setGeometry(315 + 50 * i, 42, 44, 22);
        grupo->addButton(Option1[std::size_t(i)], i);
    }
    // SI has to be the starting choice because CosteTotal starts with the donation included.
    Option1[0]->setChecked(true);
    Label25 = etiqueta(this, "Label25",
                       QStringLiteral("     Si se selecciona NO en donativo, la caja correspondiente al "
                                      "donativo, en el boleto, desaparecerá."),
                       {10, 68, 400, 34});
    // Wrapping lets the sentence use the 34 pixels of height; a wider label would run into Frame3,
    // since 10 + 400 already reaches its left edge at 410.
    Label25->setWordWrap(true);
    Label23 = etiqueta(this, "Label23", QStringLiteral("Importe total jugado "), {10, 112, 200, 18});
    Total = caja(this, "Total", QStringLiteral("1500"), {215, 110, 90, 22},
                 QStringLiteral("La modificación de este valor se tendrá en cuenta aunque se seleccione "
                                "cancelar en este asistente."));
    for (QLineEdit *e : {Coste, Donativo, Total})
        platform::commaAsDecimalPoint(e);

    Frame3 = new QGroupBox(QStringLiteral("Resultados"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setGeometry(410, 6, 200, 128);
    Frame3->setToolTip(QStringLiteral("Información de las participaciones a generar"));
    Label11 = etiqueta(Frame3, "Label11", QStringLiteral("Coste del boleto:"), {10, 24, 106, 18});
    CosteTotal = etiqueta(Frame3, "CosteTotal", QStringLiteral("600"), {122, 24, 72, 18});
    Label10 = etiqueta(Frame3, "Label10", QStringLiteral("Nº de boletos:"), {10, 48, 106, 18});
    boletos = etiqueta(Frame3, "boletos", QStringLiteral("3"), {122, 48, 72, 18});
    Label12 = etiqueta(Frame3, "Label12", QStringLiteral("Sobran:"), {10, 72, 106, 18});
    resto = etiqueta(Frame3, "resto", QStringLiteral("0"), {122, 72, 72, 18});
    Label24_0 = etiqueta(Frame3, "Label24_0", QStringLiteral("Tipo de moneda:"), {10, 96, 106, 18});
    Label21[0] = etiqueta(Frame3, "Label21_0", QStringLiteral("euros"), {122, 96, 72, 18});

    Label21[2] = etiqueta(this, "Label21_2", QStringLiteral("Depositario:"), {10, 146, 290, 18});
    depositario = cajaLineas(this, "depositario", QStringLiteral("No hay depositario\n"), {10, 166, 290, 78},
                             QStringLiteral("Puede poner las líneas que le interesen"));
    Label21[1] = etiqueta(this, "Label21_1", QStringLiteral("Libre elección:"), {320, 146, 290, 18});
    Autorizacion = cajaLineas(this, "Autorizacion", QString(), {320, 166, 290, 78});

    const QString explicaciones[] = {
        QStringLiteral("Haga doble clic sobre el nombre de la moneda (\"euros\") para cambiarlo."),
        QStringLiteral("En la caja del depositario puede poner cualquier otra cosa que le interese."),
        QStringLiteral("Los títulos de estas dos cajas se cambian del mismo modo, con un doble clic sobre "
                       "ellos."),
    };
    const char *const nombres27[] = {"Label27_0", "Label27_1", "Label27_2"};
    // The rows start at 254, 276 and 298; with 18 pixels of height the last ends at 316, inside
    // the page's 330.
    for (int i = 0; i < 3; ++i)
        Label27[std::size_t(i)] = etiqueta(this, nombres27[i], explicaciones[i], {10, 254 + 22 * i, 600, 18});
    // This is a copy, so changing gris alone would show nothing; it takes effect through
    // setPalette on the three labels.
    QPalette gris = Label27[0]->palette();
    gris.setColor(QPalette::WindowText, QColor(90, 90, 90));
    for (QLabel *l : Label27)
        l->setPalette(gris);
}

} // namespace korvad
