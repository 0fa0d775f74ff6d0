#include "korvad/lottery_wizard/Form11.h"

#include "korvad/datos_participacion.h"
#include "korvad/main_window_access.h"

#include <QCheckBox>
#include <QLabel>

namespace korvad {

namespace {

QCheckBox *casillaNop(QWidget *parent, const char *name, const QString &tip, QPoint at, QLabel *&nop,
                      const char *labelName)
{
    auto *c = new QCheckBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setToolTip(tip);
    c->setGeometry(at.x(), at.y(), 20, 20);
    nop = new QLabel(QStringLiteral("NOP"), parent);
    nop->setObjectName(QLatin1String(labelName));
    nop->setGeometry(at.x() + 22, at.y(), 40, 20);
    return c;
}

} // namespace

Form11::Form11(MainWindowAccess &main, QWidget *parent) : QDialog(parent), main_(main)
{
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral("Asistente para crear participaciones de La Primitiva y Bono Loto"));
    resize(640, 390);
    Check1 = casillaNop(this, "Check1",
                        QStringLiteral("SI lo selecciona, los datos del anunciante no se tendrán en cuenta, "
                                       "excepto el logotipo."),
                        QPoint(20, 20), Label1, "Label1");
    Check2 = casillaNop(
        this, "Check2",
        QStringLiteral("SI lo selecciona, los datos de FECHAS DE VALIDEZ no se tendrán en cuenta."),
        QPoint(20, 50), Label2, "Label2");
    Check3 =
        casillaNop(this, "Check3",
                   QStringLiteral("SI lo selecciona, los nuevos números introducidos en PRONÓSTICOS no se "
                                  "tendrán en cuenta."),
                   QPoint(20, 80), Label3, "Label3");
    Form_Load();
}

void Form11::Form_Load()
{
    Check1->setChecked(false);
    Check2->setChecked(false);
    Check3->setChecked(false);
    DatosParticipacion &d = main_.datos();
    d.TIPOAS = false;
    amodifica = d.modifica;
}

} // namespace korvad
