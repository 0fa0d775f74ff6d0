// The main toolbar of both windows, built from the window's table of entries and
// addressed by key and by index.

#include "participation/window/slip_window.h"
#include "participation/window/toolbar_icons.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QToolBar>
#include <functional>
#include <utility>

namespace participation {

namespace {

// Name of the property that fillToolbar sets on each button and Key reads back; separators and the
// font lists never get it, so their key is empty.
const char *const KeyProperty = "toolbarKey";

} // namespace

QString SlipWindow::Key(const QAction *button)
{
    return button ? button->property(KeyProperty).toString() : QString();
}

// Returns the first button with that key. An empty key finds nothing; without that test it would
// match the first separator.
QAction *SlipWindow::Button(const QString &key) const
{
    for (QAction *b : Buttons)
        if (b && !key.isEmpty() && Key(b) == key)
            return b;
    return nullptr;
}

bool SlipWindow::ButtonDown(int index) const
{
    // Position 0 holds null, and value() gives null for a position outside the list, so both read
    // as not down.
    QAction *b = Buttons.value(index);
    return b && b->isChecked();
}

// Setting the state from code does not emit the toolbar's actionTriggered, so
// tbToolBar_ButtonClick is not run by it.
void SlipWindow::setButtonDown(int index, bool down)
{
    if (QAction *b = Buttons.value(index); b && b->isCheckable())
        b->setChecked(down);
}

QWidget *SlipWindow::fontListsRoom(int left)
{
    auto *room = new QWidget(tbToolBar);
    room->setObjectName(QStringLiteral("tbToolBar_fontLists"));
    auto *layout = new QHBoxLayout(room);
    layout->setContentsMargins(left, 0, 2, 0);
    layout->setSpacing(4);
    Combo1->setParent(room);
    Combo1->setFixedWidth(150);
    Combo2->setParent(room);
    Combo2->setFixedWidth(60);
    layout->addWidget(Combo1);
    layout->addWidget(Combo2);
    return room;
}

// Hands the matching command to `step` instead of running it, so the caller decides how it is run.
// False means the key is not in the table and nothing was done.
bool SlipWindow::commandKey(const QString &key, const Step &step)
{
    const std::pair<const char *, std::function<void()>> commands[] = {
        {"Nuevo", [this] { mnuFileNew_Click(); }},
        {"Abrir", [this] { FileOpen_CLICK(); }},
        {"Guardar", [this] { FileSave_Click(); }},
        {"Imprimir", [this] { mnuFilePrint_Click(); }},
        {"Aling", [this] { mnuAling_Click(); }},
        {"Modo automático", [this] { mnuModoAutomatico_Click(); }},
        {"tamagno", [this] { mnuTama_Click(); }},
        {"insertar", [this] { insertLogo(); }},
        {"Calculadora", [this] { mnucalc_Click(); }},
        {"Editar", [this] { EditarCaja(); }},
    };
    for (const auto &[name, command] : commands) {
        if (key == QString::fromUtf8(name)) {
            step(command);
            return true;
        }
    }
    return false;
}

void SlipWindow::fillToolbar(std::span<const ToolbarEntry> entries)
{
    using Kind = ToolbarEntry::Kind;
    tbToolBar->setIconSize(QSize(16, 16));
    tbToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Buttons.clear();
    // The null fills position 0, so entries count from 1. Separators and the font lists take a
    // position too: in button, separator, button, the second button is 3.
    Buttons.append(nullptr);
    for (const ToolbarEntry &e : entries) {
        QAction *a = nullptr;
        if (e.kind == Kind::Separator) {
            a = tbToolBar->addSeparator();
        } else if (e.kind == Kind::FontLists) {
            a = tbToolBar->addWidget(fontListsRoom(2));
        } else {
            const QString key = QString::fromUtf8(e.key);
            a = tbToolBar->addAction(toolbarIcon(key), QString());
            a->setToolTip(e.tip ? QString::fromUtf8(e.tip) : key);
            // The size before the append is the position this button is about to get: the first
            // entry is named tbToolBar_1.
            a->setObjectName(QStringLiteral("tbToolBar_%1").arg(Buttons.size()));
            a->setProperty(KeyProperty, key);
            a->setCheckable(e.kind == Kind::Check);
        }
        Buttons.append(a);
    }
    // Tying the connection to the window's widget ends it when that widget is destroyed, before
    // the captured `this` could be used through it.
    QObject::connect(tbToolBar, &QToolBar::actionTriggered, &slipWindowWidget(), [this](QAction *a) {
        if (!Key(a).isEmpty())
            tbToolBar_ButtonClick(a);
    });
}

} // namespace participation
