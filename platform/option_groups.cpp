/*
 * Gives buttons ids from 0 in an exclusive group, and unchecks a button by lifting its exclusivity
 * for a moment.
 */
#include "platform/option_groups.h"

namespace platform {

QButtonGroup *optionGroup(QObject *owner, std::initializer_list<QAbstractButton *> options)
{
    auto *group = new QButtonGroup(owner);
    int id = 0;
    for (QAbstractButton *b : options)
        group->addButton(b, id++);
    return group;
}

void setOptionOff(QAbstractButton *option)
{
    if (!option->isChecked())
        return;
    QButtonGroup *group = option->group();
    if (!group) {
        const bool auto_ = option->autoExclusive();
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(auto_);
        return;
    }
    // An exclusive group refuses to uncheck its checked button, so the flag is dropped first and
    // then restored as found.
    const bool exclusive = group->exclusive();
    group->setExclusive(false);
    option->setChecked(false);
    group->setExclusive(exclusive);
}

} // namespace platform
