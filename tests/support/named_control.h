#pragma once
// The controls of a window by the object names its design gives them, as a test
// door hands them out. A name that is missing, or that two controls share, stops
// the test at once: a door never hands out the wrong control.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QWidget>
#include <QtGlobal>
#include <array>
#include <cstddef>

namespace testsupport {

template <class T> T *namedControl(const QWidget &window, const QString &name)
{
    const QList<T *> found = window.findChildren<T *>(name);
    if (found.size() != 1)
        qFatal("%s: %lld controls named %s", qPrintable(window.objectName()), qlonglong(found.size()),
               qPrintable(name));
    return found.front();
}

// Elements `first` to N - 1 named "<name>_<index>"; the ones below `first` stay null.
template <class T, std::size_t N>
std::array<T *, N> namedControls(const QWidget &window, const QString &name, std::size_t first = 0)
{
    std::array<T *, N> controls{};
    for (std::size_t i = first; i < N; ++i)
        controls[i] = namedControl<T>(window, name + QLatin1Char('_') + QString::number(i));
    return controls;
}

} // namespace testsupport
