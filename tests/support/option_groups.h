#pragma once
// Whether the option buttons of a shown window are each one choice: every set has a
// group of its own, and a click on an option leaves exactly that option of its set on
// and every other option of the window as it was.

#include <QList>
#include <QStringList>

class QWidget;

namespace testsupport {

struct OptionWalk {
    QStringList faults;     // one line per fault; empty when all hold
    QList<int> clickedSets; // the sizes of the sets whose options were clicked, in order
};

// Clicks every option button that is shown and enabled in `window`, one after the
// other, as the user would. An option button of the window (shown or not) outside an
// explicit group is a fault as well.
OptionWalk walkOptions(QWidget &window);

} // namespace testsupport
