/*
 * Passes start-up's calls on to the windows that the host owns or loads, and remembers the marker
 * position, status text and progress figures itself. Each setter stores its value first and
 * touches the checks window only if it is loaded, so a progress call never loads it.
 */
#include "participation/window/startup_windows.h"

#include "participation/window/agente.h"
#include "participation/window/helper_windows.h"
#include "participation/window/resumen.h"
#include "platform/dialogs.h"

#include <QLabel>
#include <QProgressBar>

namespace participation {

void StartupWindows::loadRunLog()
{
    host_.resumen();
}

void StartupWindows::unloadRunLog()
{
    host_.unloadResumen();
}

void StartupWindows::addLog(const QString &line)
{
    host_.log(line);
}

QStringList StartupWindows::logLines() const
{
    // An unloaded log reads as an empty list.
    return host_.resumenLoaded() ? host_.resumen().lines() : QStringList();
}

void StartupWindows::showChecksModal()
{
    // Loading the window runs the checks.
    host_.dialogs().showModal(host_.agente());
    // Read once the modal run has ended, so that later moves start from where the window left the
    // marker.
    markerLeft_ = host_.agente().Image1Left();
    markerTop_ = host_.agente().Image1Top();
}

void StartupWindows::showChecks()
{
    host_.agente().showProgress();
}

void StartupWindows::unloadChecks()
{
    if (host_.agenteLoaded())
        host_.unloadAgente();
}

// Counts from the last kept position, so calls add up: from the initial 735, two moves of 100 give
// 935.
void StartupWindows::moveMarkerDown(int twips)
{
    placeMarker(markerLeft_, markerTop_ + twips);
}

void StartupWindows::placeMarker(int leftTwips, int topTwips)
{
    markerLeft_ = leftTwips;
    markerTop_ = topTwips;
    if (host_.agenteLoaded()) {
        host_.agente().setImage1Left(leftTwips);
        host_.agente().setImage1Top(topTwips);
    }
}

void StartupWindows::setStatus(const QString &text)
{
    status_ = text;
    if (host_.agenteLoaded())
        host_.agente().etiqueta->setText(text);
}

void StartupWindows::repaintChecks()
{
    if (host_.agenteLoaded())
        host_.agente().repaint();
}

void StartupWindows::setProgressMaximum(int maximum)
{
    progressMaximum_ = maximum;
    if (host_.agenteLoaded())
        host_.agente().ProgressBar1->setMaximum(maximum);
}

void StartupWindows::setProgressValue(int value)
{
    progressValue_ = value;
    if (host_.agenteLoaded())
        host_.agente().ProgressBar1->setValue(value);
}

} // namespace participation
