#pragma once
// A window's controls written as a table, one row a control, in the order they
// are made: that order is also the order Tab walks and the order they stack in.
// The rows say what the designer's form said (kind, name, parent, place, caption,
// tip, font, group); what the controls do stays in code beside the table.

#include "participation/window/twips.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <span>

namespace participation::controls {

enum class Kind {
    Label,    // QLabel
    Field,    // QLineEdit; the caption is its first text
    Button,   // QPushButton
    Check,    // QCheckBox
    Option,   // QRadioButton
    Group,    // QGroupBox; the caption is its title
    Frame,    // QFrame
    Box,      // QFrame drawn as a box
    Text,     // platform::PlainTextBox; the caption is its first text
    RichText, // platform::RichTextBox
    Spin,     // QSpinBox
    Made,     // whatever `make` returns
};

enum Flag : unsigned {
    Hidden = 1,        // made hidden; the window shows it when it applies
    NoAutoDefault = 2, // a button Enter presses only as the dialog's default, never by focus
    Wraps = 4,         // a label's caption wraps onto further lines
};

// Where the window keeps a control: any pointer to a pointer of the control's class.
class Keep {
public:
    Keep() = default;
    template <class W>
    Keep(W **slot)
        : keep_([slot](QWidget *w) {
              *slot = dynamic_cast<W *>(w);
              Q_ASSERT_X(*slot, "controls::Keep", "a row's kind differs from where the window keeps it");
          })
    {
    }
    void operator()(QWidget *w) const
    {
        if (keep_)
            keep_(w);
    }

private:
    std::function<void(QWidget *)> keep_;
};

struct Control {
    Kind kind;
    const char *name = "";   // the object name; "" for a caption nothing reads
    const char *parent = ""; // the object name of a container made before; "" is the window
    QRect at = {};           // in the parent's pixels (see `tw`)
    QString caption = {};
    QString tip = {};
    Keep keep = {};
    unsigned flags = 0;
    int pixels = 0;    // a font size of its own, in pixels; 0 inherits the parent's
    bool bold = false; // the parent's font, bold
    Qt::Alignment align = {};
    QColor ink = {};   // the text's colour; invalid inherits
    QColor paper = {}; // a background filled in this colour; invalid draws none
    int limit = 0;     // characters a field takes (platform::limitTyping); 0 is no limit
    int group = 0;     // options of one table with the same number form one set, ids in row order
    std::function<QWidget *(QWidget *parent)> make = {};
    const char *buddy = ""; // a label's: the object name of the control it names, made anywhere in the table
};

// The tables' short name for a place designed in twips (cut to whole pixels).
inline QRect tw(int left, int top, int width, int height)
{
    return twips::rectTruncated(left, top, width, height);
}

// Makes the rows' controls on `window`, in order. Each set of options is then
// grouped (platform::optionGroup, owned by the window), in the order the sets
// first appear: a window that made a set before other controls ends its table there.
void build(QWidget *window, std::span<const Control> rows);

} // namespace participation::controls
