#pragma once
// Placing controls at the twip positions the windows were designed in.

#include "platform/units.h"

#include <QFont>
#include <QFrame>
#include <QRect>
#include <QString>
#include <QWidget>

namespace participation::twips {

inline int px(double twips)
{
    return platform::units::twipsToPixelsRounded(twips);
}

// A control's rectangle designed in twips, each measure cut to the whole pixels
// below, as the lottery wizard's windows were laid out.
inline QRect rectTruncated(int left, int top, int width, int height)
{
    using platform::units::twipsToPixelsTruncated;
    return QRect(twipsToPixelsTruncated(left), twipsToPixelsTruncated(top), twipsToPixelsTruncated(width),
                 twipsToPixelsTruncated(height));
}

// A control's rectangle designed in twips, each measure rounded to whole pixels.
inline QRect rect(double left, double top, double width, double height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

inline void place(QWidget *w, double left, double top, double width, double height)
{
    w->setGeometry(rect(left, top, width, height));
}

// A sunken horizontal rule of `width` twips, as the old windows drew their frames of
// height 30.
inline QFrame *rule(QWidget *parent, double left, double top, double width)
{
    auto *f = new QFrame(parent);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    place(f, left, top, width, 30);
    return f;
}

// A fixed window whose client area measures `width` x `height` twips.
inline void clientSize(QWidget *w, double width, double height)
{
    w->setFixedSize(px(width), px(height));
}

inline QFont font(const QString &family, double points, bool bold = false)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

} // namespace participation::twips
