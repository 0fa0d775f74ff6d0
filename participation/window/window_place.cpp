/*
 * Converts window measures between stored twips and pixels, saves a window's rectangle, and
 * switches the regional separators and back. The two separator functions work as a pair through
 * the first entry of "Config.ini": "OK" marks a switch still to be undone, and "NO" one already
 * dealt with.
 */
#include "participation/window/window_place.h"

#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/regional.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "platform/units.h"
#include "platform/workstation.h"

#include <QWidget>
#include <cmath>

namespace participation {

int storedPixels(const QString &texto, bool medida)
{
    const double px = double(platform::numfmt::cSng(texto)) / platform::units::TwipsPerPixel;
    // Checked before rounding, since lround has no defined result for a value that does not fit.
    // NaN needs the finiteness test, because it would pass the comparison.
    if (!std::isfinite(px) || std::fabs(px) > double(QWIDGETSIZE_MAX))
        platform::raise(platform::err::Overflow);
    // Positions may be negative, sizes may not. The test precedes the rounding, so even -0.4 is
    // refused.
    if (medida && px < 0)
        platform::raise(platform::err::InvalidPropertyValue);
    // Halves round away from zero: 10.5 gives 11 and -10.5 gives -11.
    return int(std::lround(px));
}

QString twipsText(int pixels)
{
    return platform::numfmt::toTextSingle(float(pixels * platform::units::TwipsPerPixel));
}

void saveWindowRect(const QWidget &window, platform::SettingsStore &s, const QString &program)
{
    // A minimised window has no place worth keeping: the last one stays.
    if (window.isMinimized())
        return;
    // One write: a disk that fills cannot keep part of the place.
    s.saveSettings(program, QStringLiteral("Settings"),
                   {{QStringLiteral("MainLeft"), twipsText(window.pos().x())},
                    {QStringLiteral("MainTop"), twipsText(window.pos().y())},
                    {QStringLiteral("MainWidth"), twipsText(window.width())},
                    {QStringLiteral("MainHeight"), twipsText(window.height())}});
}

bool switchSeparators(platform::Workstation &ws, platform::Regional &r, const QString &programFolder)
{
    // Goes first because it decides the outcome: on failure the other separators and the file stay
    // untouched.
    if (!r.setDecimalSeparator(QStringLiteral(".")))
        return false;
    r.setThousandsSeparator(QStringLiteral(","));
    r.setMonetaryDecimalSeparator(QStringLiteral("."));
    r.setMonetaryThousandsSeparator(QStringLiteral(","));
    try {
        platform::TextFileWriter file(ws.nativePath(programFolder + QStringLiteral("\\Config.ini")));
        file.write({QStringLiteral("OK")});
        file.commit();
    } catch (const platform::RuntimeError &) {
    }
    return true;
}

bool restoreSeparators(platform::Workstation &ws, platform::Regional &r, const QString &programFolder)
{
    const QString config = ws.nativePath(programFolder + QStringLiteral("\\Config.ini"));
    bool cambio = false;
    try {
        platform::TextFileReader file(config);
        cambio = file.input() == QStringLiteral("OK");
    } catch (...) {
    }
    if (!cambio)
        return false;
    // Kept apart from the write below, so a failure here skips the remaining separators but "NO"
    // is still written.
    try {
        r.setDecimalSeparator(QStringLiteral(","));
        r.setThousandsSeparator(QStringLiteral("."));
        r.setMonetaryDecimalSeparator(QStringLiteral(","));
        r.setMonetaryThousandsSeparator(QStringLiteral("."));
    } catch (...) {
    }
    // With "NO" stored, a later call returns early and leaves the separators as they then are.
    try {
        platform::TextFileWriter file(config);
        file.write({QStringLiteral("NO")});
        file.commit();
    } catch (...) {
    }
    return true;
}

} // namespace participation
