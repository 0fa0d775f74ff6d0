#pragma once
// What both main windows do alike when they open and close: their rectangle kept in
// the settings store in twips, and the user's separators put back when "Config.ini"
// in the program folder says a start-up switched them; and that switch itself, which
// both start-ups make on a desktop with a decimal comma.

#include <QString>

class QWidget;

namespace platform {
class Regional;
class SettingsStore;
class Workstation;
} // namespace platform

namespace participation {

// A stored measure in twips as pixels; a text that is not a number raises 13, a
// measure no window can take 6 (overflow) or, for a size (`medida`), a negative one 380.
int storedPixels(const QString &texto, bool medida);

// Pixels as the stored text of a measure in twips.
QString twipsText(int pixels);

// "MainLeft", "MainTop", "MainWidth", "MainHeight" under "Settings", in this order and
// in one write of the store (all four or none); a minimised window keeps the last ones
// stored.
void saveWindowRect(const QWidget &window, platform::SettingsStore &settings, const QString &program);

// The programs work with "." as the decimal separator: with "," found, the four
// separators become "." "," "." "," and "OK" is written to "Config.ini", so that the
// main window's close puts them back. Returns whether the decimal separator could be
// stored ("Config.ini" is written only then; a failure to write it passes unseen).
bool switchSeparators(platform::Workstation &workstation, platform::Regional &regional,
                      const QString &programFolder);

// Reads "Config.ini": on "OK" the four separators become "," "." "," "." and "NO" is
// written back. Failures pass unseen: a missing file changes and creates nothing.
// Returns whether the file asked for it.
bool restoreSeparators(platform::Workstation &workstation, platform::Regional &regional,
                       const QString &programFolder);

} // namespace participation
