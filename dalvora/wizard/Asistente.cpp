#include "dalvora/wizard/Asistente.h"

#include "dalvora/dalvora_app.h"
#include "dalvora/window/frmMain.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace dalvora {

Asistente::Asistente(DalvoraApp &app, QWidget *parent) : QDialog(parent), app_(app)
{
    setObjectName(QStringLiteral("Asistente"));
    setWindowTitle(QStringLiteral("Asistente para crear participaciones"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    Agno = new QLineEdit(this);
    Agno->setObjectName(QStringLiteral("Agno"));
    Agno->setMaxLength(4);
    form->addRow(QStringLiteral("Año del sorteo:"), Agno);
    layout->addLayout(form);
    Check1 = new QCheckBox(
        QStringLiteral("No tener en cuenta los cambios realizados para la caja de publicidad."), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    layout->addWidget(Check1);
    resize(520, 160);

    Form_Load();
    // Set from code or by the user alike, a change marks the wizard as changed.
    connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
    connect(Agno, &QLineEdit::textChanged, this, [this] { Agno_Change(); });
}

void Asistente::Form_Load()
{
    if (app_.isFrmMainLoaded())
        Agno->setText(app_.frmMainForm().Agno);
    amodifica = false;
}

void Asistente::Check1_Click()
{
    amodifica = true;
}

void Asistente::Agno_Change()
{
    amodifica = true;
}

} // namespace dalvora
