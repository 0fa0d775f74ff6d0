#pragma once
// The per-user settings store the programs keep their window places and wizard texts in:
// application, section and key, each value a text. One INI file per application in a
// folder of the workstation. Section and key names match without regard to case, as
// the old store (a registry tree) did, so "Settings" and "settings" are one section.

#include <QList>
#include <QPair>
#include <QString>

namespace platform {

class SettingsStore {
public:
    // `folder` holds one "<application>.ini" per application; it is created on the first save.
    explicit SettingsStore(QString folder);

    const QString &folder() const { return folder_; }

    // The stored text, or `defaultValue` when the application, section or key is missing.
    // Empty names raise error 5.
    QString getSetting(const QString &application, const QString &section, const QString &key,
                       const QString &defaultValue = QString()) const;

    // Stores `value`, keeping the spelling of an existing section or key. Empty names raise
    // error 5; a file that cannot be written raises error 75.
    void saveSetting(const QString &application, const QString &section, const QString &key,
                     const QString &value);

    // Removes one key, or the whole section when `key` is empty. Deleting what does not
    // exist raises error 5, as the old store did.
    void deleteSetting(const QString &application, const QString &section, const QString &key = QString());

    // Every key of a section with its value; empty for a missing section.
    QList<QPair<QString, QString>> getAllSettings(const QString &application, const QString &section) const;

    QString fileFor(const QString &application) const;

private:
    QString folder_;
};

} // namespace platform
