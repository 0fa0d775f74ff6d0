#pragma once
// Shared build of the two question windows.

#include "participation/window/twips.h"
#include "platform/units.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace participation::question {

inline void frameWindow(QDialog *d, const QString &caption, double width, double height, QSize screen)
{
    d->setWindowTitle(caption);
    // Fixed border, no system menu and no close box: the buttons are the way out.
    d->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::MSWindowsFixedSizeDialogHint);
    twips::clientSize(d, width, height);
    if (screen.width() > 0 && screen.height() > 0)
        d->move((screen.width() - d->width()) / 2, (screen.height() - d->height()) / 2);
}

inline QLabel *questionLabel(QWidget *parent, double left, double top, double width, double height)
{
    auto *l = new QLabel(QStringLiteral("Label1"), parent);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setFont(twips::font(QStringLiteral("Arial"), 9.75));
    twips::place(l, left, top, width, height);
    return l;
}

// A question as the label shows it: a carriage return alone breaks the line too.
inline QString shown(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

inline QPushButton *button(QWidget *parent, const QString &caption, double left, double top)
{
    auto *b = new QPushButton(caption, parent);
    b->setFont(twips::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    // No default or cancel button, as designed.
    b->setAutoDefault(false);
    b->setDefault(false);
    twips::place(b, left, top, 1215, 375);
    return b;
}

} // namespace participation::question
