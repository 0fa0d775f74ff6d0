#pragma once
// Option buttons as the old forms grouped them: each set is one choice, whatever
// parent its buttons sit on. Qt's own grouping of radio buttons takes every button
// below a parent, so a set on a dialog would swallow a set in a frame of that
// dialog; every set is given a group of its own here instead.

#include <QAbstractButton>
#include <QButtonGroup>
#include <initializer_list>

namespace platform {

// The buttons, in order (ids from 0), as one exclusive group owned by `owner`.
QButtonGroup *optionGroup(QObject *owner, std::initializer_list<QAbstractButton *> options);

template <typename Range> QButtonGroup *optionGroup(QObject *owner, const Range &options)
{
    auto *group = new QButtonGroup(owner);
    int id = 0;
    for (QAbstractButton *b : options)
        group->addButton(b, id++);
    return group;
}

// Turns an option off from code, as the old option buttons allowed: its set may be
// left with none on. A click by the user still only ever turns one on.
void setOptionOff(QAbstractButton *option);

} // namespace platform
