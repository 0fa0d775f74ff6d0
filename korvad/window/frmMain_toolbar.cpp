// Korvad's main toolbar: 27 positions addressed by key and by position, one click
// handler whose trap names the key pressed. The format, alignment and mode keys are
// the ones DalvoraV4's window has (SlipWindow::formatKey); "CUADRO" shows or hides the
// grid on the slip face; "ENTRAR" restarts the session. The font lists stand after the
// last key, and the strip below the bar holds the position readout and the file label.

#include "korvad/korvad_app.h"
#include "korvad/window/frmMain.h"
#include "participation/window/twips.h"

#include <QAction>
#include <QLabel>
#include <QToolBar>

namespace korvad {

namespace {

using Kind = participation::ToolbarEntry::Kind;

// In the bar's order; the position of an entry is its index from 1.
const participation::ToolbarEntry toolbarEntries[] = {
    {"Nuevo", nullptr, Kind::Normal},
    {"Abrir", nullptr, Kind::Normal},
    {"Guardar", nullptr, Kind::Normal},
    {"Imprimir", nullptr, Kind::Normal},
    {"", nullptr, Kind::Separator},
    {"Negrita", nullptr, Kind::Check},
    {"Cursiva", nullptr, Kind::Check},
    {"Subrayado", nullptr, Kind::Check},
    {"Alinear a la izquierda", nullptr, Kind::Check},
    {"Centrar", nullptr, Kind::Check},
    {"Alinear a la derecha", nullptr, Kind::Check},
    {"Justificar", nullptr, Kind::Check},
    {"", nullptr, Kind::Separator},
    {"Modo automático", nullptr, Kind::Normal},
    {"CUADRO", "Ver/Ocultar cuadrícula", Kind::Check},
    {"", nullptr, Kind::Separator},
    {"Añadir", "Añadir al grupo", Kind::Check},
    {"Aling", "Alinear objetos", Kind::Normal},
    {"Editar", "Editar caja de texto actual", Kind::Normal},
    {"tamagno", "Variar tamaño del logotipo", Kind::Normal},
    {"insertar", "Cambiar imagen", Kind::Normal},
    {"Linea", "Dibujar línea", Kind::Check},
    {"", nullptr, Kind::Separator},
    {"Calculadora", "Abre la calculadora del sistema", Kind::Normal},
    {"ENTRAR", "Reiniciar sesión", Kind::Normal},
    {"", nullptr, Kind::Separator},
    {"MEQ", "Editar equipos en competición", Kind::Normal},
};

} // namespace

void frmMain::buildToolbar()
{
    tbToolBar = new QToolBar(client_);
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar->setMovable(false);
    // The strips are solid: a picture dragged up under them does not show through.
    tbToolBar->setAutoFillBackground(true);
    participation::twips::place(tbToolBar, 0, 0, 12400, 390);
    fillToolbar(toolbarEntries);
    // The font lists, after the last key.
    tbToolBar->addSeparator();
    tbToolBar->addWidget(fontListsRoom(6));

    // The strip of the readout and the file label.
    Toolbar1 = new QWidget(client_);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setAutoFillBackground(true);
    participation::twips::place(Toolbar1, 0, 390, 12400, 390);
    Label4 = new QLabel(QStringLiteral("Coordenadas"), Toolbar1);
    Label4->setObjectName(QStringLiteral("Label4"));
    participation::twips::place(Label4, 90, 60, 4200, 270);
    Label2->setParent(Toolbar1);
    participation::twips::place(Label2, 4500, 60, 7800, 270);
    Label2->show();
}

void frmMain::tbToolBar_ButtonClick(QAction *Button)
{
    const QString key = Key(Button);
    const QString situation =
        QStringLiteral("..¿Cuando? En plena ejecución, al pulsar ") + key + QLatin1Char('.');
    auto step = [&](const std::function<void()> &s) { return trapStep(situation, s); };
    if (key == QStringLiteral("CUADRO")) {
        step([&] {
            participation::ShapeObject &face = Shape3();
            face.FillStyle = face.FillStyle == 6 ? 1 : 6;
            update();
        });
    } else if (key == QStringLiteral("ENTRAR")) {
        step([&] { RS_Click(); });
    } else if (key == QStringLiteral("MEQ")) {
        // The key opens the teams editor, as the menu entry does.
        step([&] { mnu_meq_Click(); });
    } else if (!commandKey(key, step)) {
        formatKey(key, step);
    }
}

} // namespace korvad
