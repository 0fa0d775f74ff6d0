#include "dalvora/startup_windows.h"

#include "dalvora/dalvora_app.h"
#include "participation/window/agente.h"
#include "participation/window/resumen.h"
#include "platform/dialogs.h"

#include <QLabel>
#include <QProgressBar>

namespace dalvora {

void StartupWindows::loadRunLog()
{
    app_.resumen();
}

void StartupWindows::unloadRunLog()
{
    app_.unloadResumen();
}

void StartupWindows::addLog(const QString &line)
{
    app_.helpers().log(line);
}

QStringList StartupWindows::logLines() const
{
    return app_.helpers().resumenLoaded() ? app_.resumen().lines() : QStringList();
}

void StartupWindows::showChecksModal()
{
    // Loading the window runs the checks.
    app_.dialogs().showModal(app_.agente());
    markerLeft_ = app_.agente().Image1Left();
    markerTop_ = app_.agente().Image1Top();
}

void StartupWindows::showChecks()
{
    app_.agente().showProgress();
}

void StartupWindows::unloadChecks()
{
    if (app_.helpers().agenteLoaded())
        app_.unloadAgente();
}

void StartupWindows::moveMarkerDown(int twips)
{
    placeMarker(markerLeft_, markerTop_ + twips);
}

void StartupWindows::placeMarker(int leftTwips, int topTwips)
{
    markerLeft_ = leftTwips;
    markerTop_ = topTwips;
    if (app_.helpers().agenteLoaded()) {
        app_.agente().setImage1Left(leftTwips);
        app_.agente().setImage1Top(topTwips);
    }
}

void StartupWindows::setStatus(const QString &text)
{
    status_ = text;
    if (app_.helpers().agenteLoaded())
        app_.agente().etiqueta->setText(text);
}

void StartupWindows::repaintChecks()
{
    if (app_.helpers().agenteLoaded())
        app_.agente().repaint();
}

void StartupWindows::setProgressMaximum(int maximum)
{
    progressMaximum_ = maximum;
    if (app_.helpers().agenteLoaded())
        app_.agente().ProgressBar1->setMaximum(maximum);
}

void StartupWindows::setProgressValue(int value)
{
    progressValue_ = value;
    if (app_.helpers().agenteLoaded())
        app_.agente().ProgressBar1->setValue(value);
}

} // namespace dalvora
