#pragma once
// What a program's start-up and its main window's initialisation use of the run log
// (`resumen`) and the checks window (`agente`), in one place: adding run-log lines, the checks
// shown modally and then as the progress display. The progress calls reach the checks
// window only while it is loaded; the values are kept here as well.

#include <QString>
#include <QStringList>

namespace participation {

class HelperWindows;

class StartupWindows {
public:
    explicit StartupWindows(HelperWindows &host) : host_(host) {}

    // The run log, loaded hidden for the whole run.
    void loadRunLog();
    void unloadRunLog();
    void addLog(const QString &line);
    // Every line of the run log, first to last.
    QStringList logLines() const;

    // The checks window: shown modally it runs the checks (ComprobacionFallida,
    // SalidaSolicitada); shown again modeless it is the progress display.
    void showChecksModal();
    void showChecks();
    void unloadChecks();
    void moveMarkerDown(int twips);
    void placeMarker(int leftTwips, int topTwips);
    void setStatus(const QString &text);
    void repaintChecks();
    void setProgressMaximum(int maximum);
    void setProgressValue(int value);

    // What the progress display shows, for the start-up's own use and its tests.
    QString status() const { return status_; }
    int markerLeft() const { return markerLeft_; }
    int markerTop() const { return markerTop_; }
    int progressMaximum() const { return progressMaximum_; }
    int progressValue() const { return progressValue_; }

private:
    HelperWindows &host_;
    QString status_;
    int markerLeft_ = 75;
    int markerTop_ = 735;
    int progressMaximum_ = 100;
    int progressValue_ = 0;
};

} // namespace participation
