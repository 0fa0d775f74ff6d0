/*
 * Finds the radio buttons of a window, reports those without a button group, then clicks the
 * usable ones in turn and compares check states around each click. Faults are gathered as text, so
 * one failure does not end the walk.
 */
#include "support/option_groups.h"

#include <QButtonGroup>
#include <QHash>
#include <QRadioButton>
#include <QtTest>

namespace testsupport {

namespace {

QString nameOf(const QAbstractButton *b)
{
    QString n = b->objectName();
    if (n.isEmpty())
        n = b->text();
    return n.isEmpty() ? QStringLiteral("(sin nombre)") : n;
}

} // namespace

OptionWalk walkOptions(QWidget &window)
{
    OptionWalk out;
    const QList<QRadioButton *> all = window.findChildren<QRadioButton *>();
    for (QRadioButton *b : all)
        if (!b->group())
            out.faults << nameOf(b) + QStringLiteral(": not in a group of its own");
    QList<QButtonGroup *> seen;
    for (QRadioButton *b : all) {
        // Tested at each button's turn, since an earlier click may have hidden or disabled it.
        if (!b->group() || !b->isVisible() || !b->isEnabled())
            continue;
        // Taken anew for each click, because the clicks before it have already moved the choices.
        QHash<QRadioButton *, bool> before;
        for (QRadioButton *o : all)
            before.insert(o, o->isChecked());
        // On the indicator, which every option has, with or without a caption.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        QButtonGroup *g = b->group();
        if (!seen.contains(g)) {
            seen << g;
            out.clickedSets << int(g->buttons().size());
        }
        if (!b->isChecked())
            out.faults << nameOf(b) + QStringLiteral(": not on after its click");
        // Hidden and disabled members count too; 0 or 2 on is a fault, even when the clicked one
        // is on.
        int on = 0;
        for (QAbstractButton *o : g->buttons())
            on += o->isChecked() ? 1 : 0;
        if (on != 1)
            out.faults << nameOf(b) + QStringLiteral(": %1 options of its set on").arg(on);
        for (QRadioButton *o : all)
            if (o->group() != g && o->isChecked() != before.value(o))
                out.faults << nameOf(b) + QStringLiteral(": its click changed ") + nameOf(o);
    }
    return out;
}

} // namespace testsupport
