#pragma once
// Whether the captions of a shown window are seen whole: every label, button, check
// box, option button and frame title measured at the control's own font against the
// room the style leaves it. A label that draws its text upright says so by its
// property "verticalText"; a control may stand in a run of blanks a caption leaves
// for it.

#include <QStringList>

class QWidget;

namespace testsupport {

// One line per caption that does not fit: its control, its text, the pixels it needs
// and the pixels it has (or the control that covers it). Empty when all fit.
QStringList clippedCaptions(QWidget &window);

// The words of `text` that are Qt's English, left untranslated (none in Spanish).
QStringList englishIn(const QString &text);
// One line per caption, tip or title the shown window shows with such a word.
QStringList englishCaptions(QWidget &window);

// Saves a picture of `window` as <name>.png in the folder the environment variable
// SUITE_GRABS names, for a person to look at; does nothing without it.
void grabForLooking(QWidget &window, const QString &name);

} // namespace testsupport
