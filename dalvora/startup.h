#pragma once
// The start-up of DalvoraV4: folders, start options, the regional switch and restart,
// the workstation checks, the printer check, the main window and the wizard over it.

#include <QString>
#include <QStringList>

namespace dalvora {

class DalvoraApp;
struct Module1;

// The argument the run started after the regional switch gets. A run that carries it
// and still finds "," as the decimal separator does not switch and restart again.
inline constexpr char RestartMarker[] = "--tras-cambio-regional";

// Runs the whole start-up. True when the program lives on in its main window; false
// when it has ended (fatal error, restart, no printer, the user chose to leave).
// `arguments` are the program's own (QCoreApplication::arguments()).
bool Main(DalvoraApp &app, const QStringList &arguments = {});

// MesesLetras 1 to 12: "Enero" to "Diciembre"; entry 0 stays empty.
void fillMesesLetras(Module1 &m);

// The current year as the old program found it: the last four characters of today's
// date in the user's long date format, blanks trimmed.
QString currentYearText();

} // namespace dalvora
