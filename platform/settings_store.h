#pragma once
// The per-user settings store the programs keep their window places and wizard texts in:
// application, section and key, each value a text. One INI file per application in a
// folder of the workstation. Section and key names match without regard to case, as
// the old store (a registry tree) did, so "Settings" and "settings" are one section.

#include <QList>
#include <QPair>
#include <QString>
#include <functional>

class QSettings;

namespace platform {

// Applies `edit` to the INI file at `path` and replaces the file whole with the result.
// QSettings writes its file in one go but renames it over the earlier one even when a
// full disk cut it short, so the edit is made on a scratch copy, read back to prove it
// whole, and only then written over the file through the checked writer. Raises 75 when
// the new version cannot be made (61 when its disk is full), 61/70/75 when it cannot be
// written; the earlier file is left as it was. An earlier file the settings reader cannot
// read (not an INI file) is kept as "<file>.dañado" and the new version begun empty.
void updateIniFile(const QString &path, const std::function<void(QSettings &)> &edit);

class SettingsStore {
public:
    // `folder` holds one "<application>.ini" per application; it is created on the first save.
    explicit SettingsStore(QString folder);

    const QString &folder() const { return folder_; }

    // The stored text, or `defaultValue` when the application, section or key is missing.
    // A file that is no regular file (a FIFO, a device) reads as missing, never waited
    // on; saving over it raises 75. Empty names raise error 5.
    QString getSetting(const QString &application, const QString &section, const QString &key,
                       const QString &defaultValue = QString()) const;

    // Stores `value`, keeping the spelling of an existing section or key. Empty names raise
    // error 5; a file that cannot be written raises error 75 (61 for a full disk) and is
    // left as it was.
    void saveSetting(const QString &application, const QString &section, const QString &key,
                     const QString &value);

    // Stores several keys of one section, in their order, in one write: all of them
    // or, when the file cannot be written, none. Names and errors as saveSetting.
    void saveSettings(const QString &application, const QString &section,
                      const QList<QPair<QString, QString>> &values);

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
