#pragma once
// The picture of a main toolbar's button, by the button's key; an empty picture for a
// key without one.

#include <QIcon>
#include <QString>

namespace participation {

QIcon toolbarIcon(const QString &key);

} // namespace participation
