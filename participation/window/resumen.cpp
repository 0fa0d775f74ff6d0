/*
 * Builds the run log window and keeps its lines. The list widget is the only store: addLine
 * appends a row and lines reads the rows back, whether or not the window is showing. The profile
 * gives the title, introduction and button text, while the help menu passes its three entries on
 * to the host, which must therefore outlive the window.
 */
#include "participation/window/resumen.h"

#include "participation/window/helper_windows.h"
#include "participation/window/twips.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace participation {

resumen::resumen(HelperWindows &host) : host_(host)
{
    const ProgramProfile &p = host.profile();
    setWindowTitle(p.runLogCaption);

    // The menu bar sits above the designed client area, as it did.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar = new QMenuBar(this);
    layout->setMenuBar(menuBar);
    auto *area = new QWidget(this);
    // Positions below are twips within this area. The label and the button share a right edge, 285
    // + 9570 = 8190 + 1665 = 9855, inside the width of 10065.
    twips::clientSize(area, 10065, 6570);
    layout->addWidget(area);

    mnuayud = menuBar->addMenu(QStringLiteral("Consultar &ayuda sobre.."));
    espacio = mnuayud->addAction(
        QStringLiteral("&Espacio insuficiente en disco; Falta de recursos, se bloquea el ordenador"));
    monit = mnuayud->addAction(QStringLiteral(
        "&Resolución de pantalla; no puedo ver toda la pantalla, veo la participación incompleta"));
    idioma = mnuayud->addAction(QStringLiteral(
        "&Configuración del idioma; Desaparece la participación al pulsar aceptar en el asistente"));

    Label1 = new QLabel(p.runLogIntro, area);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    twips::place(Label1, 285, 105, 9570, 795);

    List1 = new QListWidget(area);
    // Sorting would break the order in which the lines were logged.
    List1->setSortingEnabled(false);
    List1->setToolTip(QStringLiteral("Detalle del proceso de ejecución actual"));
    twips::place(List1, 45, 975, 9960, 4935);

    Command1 = new QPushButton(p.runLogButton, area);
    // A QDialog makes its push buttons auto-default, and Enter pressed in the list would then
    // close the log.
    Command1->setAutoDefault(false);
    twips::place(Command1, 8190, 6045, 1665, 420);

    // Computed once the menu has its title, since the bar's size hint depends on its contents. The
    // bar's height is added so that the area keeps its full designed height.
    setFixedSize(area->width(), area->height() + menuBar->sizeHint().height());

    connect(Command1, &QPushButton::clicked, this, &resumen::Command1_Click);
    connect(espacio, &QAction::triggered, this, &resumen::espacio_Click);
    connect(monit, &QAction::triggered, this, &resumen::monit_Click);
    connect(idioma, &QAction::triggered, this, &resumen::idioma_Click);
}

void resumen::addLine(const QString &line)
{
    List1->addItem(line);
}

// Returns a copy, top row first, with blank rows as empty strings.
QStringList resumen::lines() const
{
    QStringList all;
    all.reserve(List1->count());
    for (int i = 0; i < List1->count(); ++i)
        all.append(List1->item(i)->text());
    return all;
}

void resumen::Command1_Click()
{
    // Hidden, not unloaded: the log lives for the whole run.
    done(QDialog::Accepted);
}

void resumen::espacio_Click()
{
    host_.showAyudaEspacio();
}

void resumen::monit_Click()
{
    host_.showAyudaMonitor();
}

void resumen::idioma_Click()
{
    host_.showAyudaIdioma();
}

} // namespace participation
