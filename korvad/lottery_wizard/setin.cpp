/*
 * Fills a small fixed-size dialog from five stored settings and writes them back when the user
 * accepts. The constructor builds the widgets and ends by loading the values, since loading writes
 * into widgets that must already exist. Both buttons lead to one handler that tells them apart by
 * index. Accepting saves through an error trap, and the trap's result decides whether the dialog
 * may close; cancelling goes straight to closing.
 */
#include "korvad/lottery_wizard/setin.h"

#include "korvad/korvad_services.h"
#include "korvad/lottery_wizard/ajustes_fechas.h"
#include "participation/window/error_trap.h"
#include "participation/window/twips.h"
#include "platform/settings_store.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace korvad {

namespace {

// The window was laid out in twips cut to whole pixels.
using participation::twips::rectTruncated;
using platform::units::twipsToPixelsTruncated;

} // namespace

setin::setin(KorvadServices &app, QWidget *parent) : QDialog(parent), app_(app)
{
    setObjectName(QStringLiteral("setin"));
    setWindowTitle(QStringLiteral("Propiedades para FECHAS DE VALIDEZ"));
    // Twips are 1/1440 inch: at 96 dpi, 15 to a pixel, this gives 498 by 222 pixels.
    setFixedSize(twipsToPixelsTruncated(7470), twipsToPixelsTruncated(3330));

    Label1 =
        new QLabel(QStringLiteral("     Aquí puede establecer el formato de composición para el campo FECHAS "
                                  "DE  VALIDEZ.  Estos   parámetros   los   tendrá   en  cuenta   el  "
                                  "asistente  para  componer dicho campo."),
                   this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setGeometry(rectTruncated(120, 90, 7230, 600));

    const char *etiquetas[3] = {
        "Encabezamiento:", "Texto anterior a cada fecha:", "Texto posterior a cada fecha:"};
    // The 960 twips between the first two rows leave room for the second check box at 1320.
    const int filas[3] = {840, 1800, 2250};
    for (int i = 0; i < 3; ++i) {
        auto *l = new QLabel(QString::fromUtf8(etiquetas[i]), this);
        l->setGeometry(rectTruncated(120, filas[i] + 30, 2400, 300));
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        // Row 0 ends at 2520 + 2700 = 5220, so the first check box fits beside it at 5340; the
        // other rows run on to 7350.
        Text1[i]->setGeometry(rectTruncated(2520, filas[i], i == 0 ? 2700 : 4830, 345));
    }
    Check1[0] = new QCheckBox(QStringLiteral("Retorno de carro"), this);
    Check1[0]->setGeometry(rectTruncated(5340, 840, 2010, 345));
    Check1[1] = new QCheckBox(QStringLiteral("Retorno de carro después de cada fecha"), this);
    Check1[1]->setGeometry(rectTruncated(2520, 1320, 4830, 345));
    for (int i = 0; i < 2; ++i)
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));

    Command8[0] = new QPushButton(QStringLiteral("&Aceptar"), this);
    Command8[0]->setGeometry(rectTruncated(6000, 2760, 1350, 435));
    Command8[1] = new QPushButton(QStringLiteral("&Cancelar"), this);
    Command8[1]->setGeometry(rectTruncated(4560, 2760, 1350, 435));
    for (int i = 0; i < 2; ++i) {
        Command8[i]->setObjectName(QStringLiteral("Command8_%1").arg(i));
        // Keeps Enter, pressed in a text box, from clicking a button.
        Command8[i]->setAutoDefault(false);
        // The index is captured by value because the click comes long after the loop has ended.
        connect(Command8[i], &QPushButton::clicked, this, [this, i] { Command8_Click(i); });
    }

    Form_Load();
}

setin::~setin()
{
    // The buttons are child widgets and outlive this destructor's body; cutting their signals
    // first means no click can reach a half-destroyed dialog.
    for (QPushButton *b : Command8)
        b->disconnect(this);
}

void setin::Form_Load()
{
    const AjustesFechas a = AjustesFechas::lee(app_.settings());
    Text1[0]->setText(a.Header);
    Text1[1]->setText(a.PrevText);
    Text1[2]->setText(a.PostText);
    Check1[0]->setChecked(a.Enter1);
    Check1[1]->setChecked(a.Enter2);
}

void setin::Command8_Click(int Index)
{
    if (Index == 0) {
        const QString &app = KorvadServices::programName();
        platform::SettingsStore &store_ = app_.settings();
        // All five saves share one trap, so an error in one skips those after it and the early
        // return below keeps the dialog open.
        const bool guardado = participation::trapError(
            app_.helpers(), QStringLiteral("..¿Cuando? Al guardar las propiedades del campo FECHAS."), [&] {
                store_.saveSetting(app, ajustes::Seccion, QStringLiteral("Header"), Text1[0]->text());
                store_.saveSetting(app, ajustes::Seccion, QStringLiteral("PrevText"), Text1[1]->text());
                store_.saveSetting(app, ajustes::Seccion, QStringLiteral("PostText"), Text1[2]->text());
                // Check marks are stored as the texts "1" and "0".
                store_.saveSetting(app, ajustes::Seccion, QStringLiteral("Enter1"),
                                   Check1[0]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
                store_.saveSetting(app, ajustes::Seccion, QStringLiteral("Enter2"),
                                   Check1[1]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
            });
        if (!guardado)
            return;
    }
    done(Index == 0 ? QDialog::Accepted : QDialog::Rejected);
}

} // namespace korvad
