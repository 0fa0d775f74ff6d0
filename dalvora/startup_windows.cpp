#include "dalvora/startup_windows.h"

#include "dalvora/dalvora_app.h"
#include "platform/number_format.h"

namespace dalvora {

void StartupWindows::loadRunLog() {}

void StartupWindows::unloadRunLog() {}

void StartupWindows::addLog(const QString &line)
{
    log_.append(line);
}

QStringList StartupWindows::logLines() const
{
    return log_;
}

void StartupWindows::showChecksModal()
{
    app_.module1().SalidaSolicitada = false;
    markerLeft_ = 75;
    // The checks leave the marker beside the disk step.
    markerTop_ = 735 + 2 * 350;
}

void StartupWindows::showChecks() {}

void StartupWindows::unloadChecks() {}

void StartupWindows::moveMarkerDown(int twips)
{
    markerTop_ += twips;
}

void StartupWindows::placeMarker(int leftTwips, int topTwips)
{
    markerLeft_ = leftTwips;
    markerTop_ = topTwips;
}

void StartupWindows::setStatus(const QString &text)
{
    status_ = text;
}

void StartupWindows::repaintChecks() {}

void StartupWindows::setProgressMaximum(int maximum)
{
    progressMaximum_ = maximum;
}

void StartupWindows::setProgressValue(int value)
{
    progressValue_ = value;
}

void StartupWindows::reportError(int number, const QString &description, const QString &when)
{
    Module1 &m = app_.module1();
    m.NumeroError = number;
    addLog(QStringLiteral("Error: [") + platform::numfmt::str(number) + QStringLiteral("]") + description +
           when);
    m.ErrorRegistrado = true;
}

} // namespace dalvora
