// The main toolbar: 31 entries addressed by key and by index, one click handler. The
// style, alignment and colour commands act on the current box (`indice`); the two
// toggles are the add mode of the group and the line tool.

#include "dalvora/dalvora_app.h"
#include "dalvora/window/frmMain.h"
#include "dalvora/window/shared_windows.h"
#include "participation/window/toolbar_icons.h"
#include "platform/dialogs.h"
#include "platform/errors.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QToolBar>

namespace dalvora {

namespace {

enum class Kind { Normal, Check, Separator, Placeholder };

struct Entry {
    const char *key; // also the tooltip unless `tip` is given
    const char *tip;
    Kind kind;
};

// In the bar's order; the index of an entry is its position from 1.
const Entry toolbarEntries[] = {
    {"Nuevo", nullptr, Kind::Normal},
    {"Abrir", nullptr, Kind::Normal},
    {"Guardar", nullptr, Kind::Normal},
    {"", nullptr, Kind::Separator},
    {"Imprimir", nullptr, Kind::Normal},
    {"", nullptr, Kind::Separator},
    {"Negrita", nullptr, Kind::Check},
    {"Cursiva", nullptr, Kind::Check},
    {"Subrayado", nullptr, Kind::Check},
    {"", nullptr, Kind::Separator},
    {"Alinear a la izquierda", nullptr, Kind::Check},
    {"Centrar", nullptr, Kind::Check},
    {"Alinear a la derecha", nullptr, Kind::Check},
    {"Justificar", nullptr, Kind::Check},
    {"", nullptr, Kind::Separator},
    {"", nullptr, Kind::Placeholder},
    {"", nullptr, Kind::Separator},
    {"Modo automático", nullptr, Kind::Normal},
    {"", nullptr, Kind::Separator},
    {"Añadir", "Añadir al grupo (igual con tecla Shift)", Kind::Check},
    {"Aling", "Alinear objetos", Kind::Normal},
    {"Editar", "Editar caja de texto actual", Kind::Normal},
    {"", nullptr, Kind::Separator},
    {"tamagno", "Variar tamaño del logotipo", Kind::Normal},
    {"insertar", "Cambiar imagen", Kind::Normal},
    {"", nullptr, Kind::Separator},
    {"Linea", "Dibujar línea", Kind::Check},
    {"", nullptr, Kind::Separator},
    {"Calculadora", "Abre la calculadora del sistema", Kind::Normal},
    {"", nullptr, Kind::Separator},
    {"Tcolor", "Color del texto", Kind::Normal},
};

const char *const KeyProperty = "toolbarKey";

} // namespace

QString frmMain::Key(const QAction *button)
{
    return button ? button->property(KeyProperty).toString() : QString();
}

QAction *frmMain::Button(const QString &key) const
{
    for (QAction *b : Buttons)
        if (b && !key.isEmpty() && Key(b) == key)
            return b;
    return nullptr;
}

bool frmMain::ButtonDown(int index) const
{
    QAction *b = Buttons.value(index);
    return b && b->isChecked();
}

void frmMain::setButtonDown(int index, bool down)
{
    if (QAction *b = Buttons.value(index); b && b->isCheckable())
        b->setChecked(down);
}

void frmMain::buildToolbar()
{
    tbToolBar->setIconSize(QSize(16, 16));
    tbToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Buttons.clear();
    Buttons.append(nullptr);
    for (const Entry &e : toolbarEntries) {
        QAction *a = nullptr;
        switch (e.kind) {
        case Kind::Separator:
            a = tbToolBar->addSeparator();
            break;
        case Kind::Placeholder: {
            // The room of the two font lists.
            auto *room = new QWidget(tbToolBar);
            room->setObjectName(QStringLiteral("tbToolBar_fontLists"));
            auto *layout = new QHBoxLayout(room);
            layout->setContentsMargins(2, 0, 2, 0);
            layout->setSpacing(4);
            Combo1->setParent(room);
            Combo1->setFixedWidth(150);
            Combo2->setParent(room);
            Combo2->setFixedWidth(60);
            layout->addWidget(Combo1);
            layout->addWidget(Combo2);
            a = tbToolBar->addWidget(room);
            break;
        }
        default: {
            const QString key = QString::fromUtf8(e.key);
            a = tbToolBar->addAction(toolbarIcon(key), QString());
            a->setToolTip(e.tip ? QString::fromUtf8(e.tip) : key);
            a->setObjectName(QStringLiteral("tbToolBar_%1").arg(Buttons.size()));
            a->setProperty(KeyProperty, key);
            a->setCheckable(e.kind == Kind::Check);
            break;
        }
        }
        Buttons.append(a);
    }
    connect(tbToolBar, &QToolBar::actionTriggered, this, [this](QAction *a) { tbToolBar_ButtonClick(a); });
}

void frmMain::tbToolBar_ButtonClick(QAction *Button)
{
    // A failing step is skipped without a word and the next one runs; only the colour
    // command looks at whether something failed.
    bool cancelled = false;
    auto step = [&](auto &&s) {
        try {
            s();
        } catch (const platform::RuntimeError &) {
            cancelled = true;
        }
    };
    auto box = [&]() -> SlipBox & {
        if (datos.indice < 0 || datos.indice >= 14)
            platform::raise(platform::err::SubscriptOutOfRange);
        return *RichTextBox2[datos.indice];
    };
    const QString key = Key(Button);
    if (key == QStringLiteral("Nuevo")) {
        step([&] { mnuFileNew_Click(); });
    } else if (key == QStringLiteral("Abrir")) {
        step([&] { FileOpen_CLICK(); });
    } else if (key == QStringLiteral("Guardar")) {
        step([&] { FileSave_Click(); });
    } else if (key == QStringLiteral("Imprimir")) {
        step([&] { mnuFilePrint_Click(); });
    } else if (key == QStringLiteral("Aling")) {
        step([&] { mnuAling_Click(); });
    } else if (key == QStringLiteral("Modo automático")) {
        step([&] { mnuModoAutomatico_Click(); });
    } else if (key == QStringLiteral("tamagno")) {
        step([&] { mnuTama_Click(); });
    } else if (key == QStringLiteral("insertar")) {
        step([&] { Image1_DblClick(0); });
    } else if (key == QStringLiteral("Calculadora")) {
        step([&] { mnucalc_Click(outsidePrograms(app_)); });
    } else if (key == QStringLiteral("Editar")) {
        step([&] { EditarCaja(); });
    } else if (formatKey(key, [&](const std::function<void()> &s) {
                   step(s);
                   return true;
               })) {
        // The format and mode keys, shared with Korvad's window.
    } else if (key == QStringLiteral("Tcolor")) {
        QColorDialog dlgCommonDialog(QColor(0, 0, 0), this);
        dlgCommonDialog.setObjectName(QStringLiteral("dlgCommonDialog"));
        QColor chosen;
        step([&] {
            if (app_.dialogs().showModal(dlgCommonDialog) != QDialog::Accepted)
                platform::raise(platform::err::DialogCancelled);
            chosen = dlgCommonDialog.selectedColor().isValid() ? dlgCommonDialog.selectedColor()
                                                               : dlgCommonDialog.currentColor();
        });
        if (cancelled)
            return;
        step([&] { box().setSelColor(chosen); });
        step([&] { datos.modifica = true; });
    }
}

} // namespace dalvora
