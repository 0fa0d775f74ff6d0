/*
 * Remembers which print queue the user chose in the settings store and selects it on a Printer,
 * but only while the workstation still lists it. Reads go through stored(), where an unreadable
 * settings file counts as no choice, and queue() then filters out names that are gone.
 */
#include "platform/printer_choice.h"

#include "platform/errors.h"
#include "platform/printer.h"
#include "platform/settings_store.h"
#include "platform/workstation.h"

namespace platform {

namespace {

const QString Seccion = QStringLiteral("Impresora");
const QString Clave = QStringLiteral("Dispositivo");

} // namespace

PrinterChoice::PrinterChoice(SettingsStore &settings, const Workstation &workstation, QString application)
    : settings_(settings), workstation_(workstation), application_(std::move(application))
{
}

QString PrinterChoice::stored() const
{
    try {
        return settings_.getSetting(application_, Seccion, Clave).trimmed();
    } catch (const RuntimeError &) {
        // A settings file that cannot be read leaves the program on the default.
        return QString();
    }
}

QString PrinterChoice::queue() const
{
    const QString name = stored();
    if (name.isEmpty() || !workstation_.printerQueues().contains(name))
        return QString();
    return name;
}

// Returns the forgotten name, or an empty string when nothing was stored or the queue still
// exists.
QString PrinterChoice::dropMissing()
{
    const QString name = stored();
    if (name.isEmpty() || workstation_.printerQueues().contains(name))
        return QString();
    try {
        settings_.deleteSetting(application_, Seccion, Clave);
    } catch (const RuntimeError &) {
        // Still said once now; the next start says it again.
    }
    return name;
}

// Without a usable choice the printer stays as it is, whereas prepare() puts it back on the
// default.
void PrinterChoice::apply(Printer &printer) const
{
    const QString name = queue();
    if (!name.isEmpty() && printer.deviceName() != name)
        printer.usePrinter(name);
}

void PrinterChoice::prepare(Printer &printer) const
{
    const QString own = queue();
    if (own.isEmpty())
        printer.useDefaultPrinter();
    else if (printer.deviceName() != own)
        printer.usePrinter(own);
}

// An empty device name clears the stored choice. The stored() test avoids deleting an entry that
// is not there.
void PrinterChoice::remember(const Printer &printer)
{
    const QString chosen = printer.deviceName().trimmed();
    if (!chosen.isEmpty())
        settings_.saveSetting(application_, Seccion, Clave, chosen);
    else if (!stored().isEmpty())
        settings_.deleteSetting(application_, Seccion, Clave);
}

QString PrinterChoice::missingMessage(const QString &queue)
{
    return QStringLiteral("La impresora %1, elegida en la configuración de la impresora, ya no está "
                          "instalada. Se imprimirá en la impresora predeterminada del sistema.")
        .arg(queue);
}

} // namespace platform
