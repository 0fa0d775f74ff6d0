#pragma once
// The printer a program's print set-up chose, kept in that program's own settings (the
// system's default printer is never changed) and taken up again at the next start. A
// queue the system no longer offers is dropped and the program follows the default.

#include <QString>

namespace platform {

class Printer;
class SettingsStore;
class Workstation;

class PrinterChoice {
public:
    // Kept under `application`, section "Impresora", key "Dispositivo".
    PrinterChoice(SettingsStore &settings, const Workstation &workstation, QString application);

    // The queue the last accepted set-up chose; empty when none was chosen.
    QString stored() const;
    // The stored queue while the system still offers it; empty otherwise (the default).
    QString queue() const;
    // At start: a stored queue the system no longer offers is forgotten and returned, so
    // the program can say so once; empty when there is nothing to say.
    QString dropMissing();
    // Puts the printer on the stored queue when the system offers it.
    void apply(Printer &printer) const;

    // Before the set-up dialog: without a choice of its own the printer follows the
    // system's default printer; with one it opens on that queue.
    void prepare(Printer &printer) const;
    // After an accepted set-up: keeps the printer's queue (none: the default again).
    // Raises error 75 when it cannot be kept; the printer carries it all the same.
    void remember(const Printer &printer);

    // What the program tells the user when its queue is gone.
    static QString missingMessage(const QString &queue);

private:
    SettingsStore &settings_;
    const Workstation &workstation_;
    QString application_;
};

} // namespace platform
