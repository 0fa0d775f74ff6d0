/*
 * Turns a table of rows into widgets in three passes. The first makes, dresses and hands over each
 * control in row order; the second ties labels to their buddies; the third groups the options. The
 * vector `made` runs parallel to the rows, so the later passes reach a row's widget by its index.
 */
#include "participation/window/control_table.h"

#include "platform/option_groups.h"
#include "platform/rich_text.h"
#include "platform/text_box.h"
#include "platform/typed_input.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>
#include <vector>

namespace participation::controls {

namespace {

QWidget *make(const Control &row, QWidget *parent)
{
    switch (row.kind) {
    case Kind::Label:
        return new QLabel(row.caption, parent);
    case Kind::Field:
        return new QLineEdit(row.caption, parent);
    case Kind::Button: {
        auto *b = new QPushButton(row.caption, parent);
        // Qt makes push buttons inside a dialog auto-default by itself, so the flag has to switch
        // that off.
        if (row.flags & NoAutoDefault)
            b->setAutoDefault(false);
        return b;
    }
    case Kind::Check:
        return new QCheckBox(row.caption, parent);
    case Kind::Option:
        return new QRadioButton(row.caption, parent);
    case Kind::Group:
        return new QGroupBox(row.caption, parent);
    case Kind::Frame:
        return new QFrame(parent);
    case Kind::Box: {
        auto *f = new QFrame(parent);
        f->setFrameShape(QFrame::Box);
        return f;
    }
    case Kind::Text:
        return new platform::PlainTextBox(row.caption, parent);
    case Kind::RichText:
        return new platform::RichTextBox(parent);
    case Kind::Spin:
        return new QSpinBox(parent);
    case Kind::Made:
        // A row of this kind needs its `make` filled: an empty std::function throws when called,
        // and dress uses the result without testing it.
        return row.make(parent);
    }
    return nullptr;
}

// Applies just what the row sets; zero, empty or invalid entries leave the widget's own or
// inherited look.
void dress(const Control &row, QWidget *w)
{
    if (*row.name)
        w->setObjectName(QLatin1String(row.name));
    if (!row.at.isNull())
        w->setGeometry(row.at);
    if (row.limit > 0)
        if (auto *e = qobject_cast<QLineEdit *>(w))
            platform::limitTyping(e, row.limit);
    if (!row.tip.isEmpty())
        w->setToolTip(row.tip);
    if (row.pixels > 0 || row.bold) {
        // The widget already has its parent here, so this font is the inherited one and a row that
        // asks only for bold keeps family and size.
        QFont f = w->font();
        if (row.pixels > 0)
            f.setPixelSize(row.pixels);
        if (row.bold)
            f.setBold(true);
        w->setFont(f);
    }
    if (auto *l = qobject_cast<QLabel *>(w)) {
        if (row.align)
            l->setAlignment(row.align);
        if (row.flags & Wraps)
            l->setWordWrap(true);
    }
    if (row.ink.isValid() || row.paper.isValid()) {
        QPalette pal = w->palette();
        if (row.paper.isValid()) {
            // Without this a child widget does not paint its palette's window colour.
            w->setAutoFillBackground(true);
            pal.setColor(QPalette::Window, row.paper);
        }
        if (row.ink.isValid())
            pal.setColor(QPalette::WindowText, row.ink);
        w->setPalette(pal);
    }
    // An explicit hide survives the window's show(), which reveals the children that were not
    // hidden.
    if (row.flags & Hidden)
        w->hide();
}

} // namespace

void build(QWidget *window, std::span<const Control> rows)
{
    std::vector<QWidget *> made(rows.size(), nullptr);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Control &row = rows[i];
        QWidget *parent = window;
        if (*row.parent) {
            // A container of an earlier table of the same window is found as well.
            parent = window->findChild<QWidget *>(QLatin1String(row.parent));
            Q_ASSERT_X(parent, "controls::build", row.parent);
            if (!parent)
                parent = window;
        }
        QWidget *w = make(row, parent);
        dress(row, w);
        row.keep(w);
        made[i] = w;
    }
    // A pass of its own, because a label may stand before the control it names.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (*rows[i].buddy)
            if (auto *l = qobject_cast<QLabel *>(made[i])) {
                QWidget *buddy = window->findChild<QWidget *>(QLatin1String(rows[i].buddy));
                Q_ASSERT_X(buddy, "controls::build", rows[i].buddy);
                l->setBuddy(buddy);
            }
    std::vector<int> groups;
    // Collects each set once, by first appearance: rows with groups 2, 0, 1, 2 give the sets 2 and
    // 1. Zero means no set.
    for (const Control &row : rows)
        if (row.group != 0 && std::find(groups.begin(), groups.end(), row.group) == groups.end())
            groups.push_back(row.group);
    for (int g : groups) {
        std::vector<QAbstractButton *> options;
        // Grouped rows must be buttons; the cast turns another kind into a null entry.
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].group == g)
                options.push_back(qobject_cast<QAbstractButton *>(made[i]));
        platform::optionGroup(window, options);
    }
}

} // namespace participation::controls
