#include "platform/settings_store.h"

#include "platform/errors.h"
#include "platform/file_access.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStorageInfo>
#include <QTemporaryDir>

namespace platform {

namespace {

bool validName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

void requireName(const QString &name)
{
    if (!validName(name))
        raise(err::InvalidProcedureCall);
}

// The stored spelling of `wanted` among `names`, or an empty text.
QString findNoCase(const QStringList &names, const QString &wanted)
{
    for (const QString &n : names) {
        if (n.compare(wanted, Qt::CaseInsensitive) == 0)
            return n;
    }
    return QString();
}

// Far beyond any settings file of the programs.
constexpr qint64 kMaxSettingsBytes = 16 * 1024 * 1024;

// The settings reader opens its file by name and reads it whole: a FIFO in the file's
// place would hold the program for good, a device never end. Such a file reads as no
// settings at all, as a missing one does, and a save refuses it (75).
bool readable(const QString &path)
{
    return fileaccess::isRegularFile(path, kMaxSettingsBytes);
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        raise(err::PathFileAccessError);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        raise(err::PathFileAccessError);
    return bytes;
}

void writeScratch(const QString &path, const QByteArray &bytes)
{
    fileaccess::CheckedSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        raise(fileaccess::writeErrorNumber(file.error()));
    file.write(bytes);
    fileaccess::commitSaveFile(file);
}

// The settings writer writes its file in one go and does not see a disk that took only
// part of it: the copy reads back wrong. When that disk is left with next to no room,
// the disk was full; otherwise the new version could not be made.
[[noreturn]] void raiseDraftFailure(const QString &folder)
{
    constexpr qint64 nextToNoRoom = 64 * 1024;
    const QStorageInfo disk(folder);
    raise(disk.isValid() && disk.bytesAvailable() < nextToNoRoom ? err::DiskFull : err::PathFileAccessError);
}

// A settings file the settings reader cannot make sense of would stop every later save
// (it refuses to write over it): it is kept under another name and a new one begun.
void setAsideUnreadable(const QString &path)
{
    const QString aside = path + QStringLiteral(".dañado");
    QFile::remove(aside);
    if (!QFile::rename(path, aside))
        raise(err::PathFileAccessError);
}

using Values = QList<QPair<QString, QVariant>>;

Values valuesOf(const QSettings &s)
{
    Values values;
    for (const QString &key : s.allKeys())
        values.append({key, s.value(key)});
    return values;
}

} // namespace

void updateIniFile(const QString &path, const std::function<void(QSettings &)> &edit)
{
    const QFileInfo info(path);
    if (info.isDir())
        raise(err::PathFileAccessError);
    const bool existed = info.exists();
    const QByteArray earlier =
        existed ? fileaccess::readRegularFile(path, kMaxSettingsBytes, err::PathFileAccessError,
                                              err::PathFileAccessError)
                : QByteArray();
    QDateTime earlierTime = existed ? info.lastModified() : QDateTime();

    QTemporaryDir scratch;
    if (!scratch.isValid())
        raise(err::PathFileAccessError);
    QString draft = scratch.filePath(QStringLiteral("draft.ini"));
    if (existed) {
        writeScratch(draft, earlier);
        if (QSettings(draft, QSettings::IniFormat).status() == QSettings::FormatError) {
            setAsideUnreadable(path);
            earlierTime = QDateTime();
            // A new name: the settings reader remembers what it read under the old one.
            draft = scratch.filePath(QStringLiteral("fresh.ini"));
        }
    }
    Values expected;
    {
        QSettings s(draft, QSettings::IniFormat);
        edit(s);
        s.sync();
        if (s.status() != QSettings::NoError)
            raiseDraftFailure(scratch.path());
        expected = valuesOf(s);
    }
    // Read back under a name QSettings has not seen: it would answer from its memory.
    const QByteArray bytes = QFile::exists(draft) ? readBytes(draft) : QByteArray();
    const QString proof = scratch.filePath(QStringLiteral("proof.ini"));
    writeScratch(proof, bytes);
    {
        const QSettings check(proof, QSettings::IniFormat);
        if (check.status() != QSettings::NoError || valuesOf(check) != expected)
            raiseDraftFailure(scratch.path());
    }

    fileaccess::CheckedSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        raise(fileaccess::writeErrorNumber(out.error()));
    out.write(bytes);
    fileaccess::commitSaveFile(out);

    // QSettings knows a file changed on disk by its size and time, to the millisecond;
    // a quick second save of the same size would otherwise be read from its memory.
    if (earlierTime.isValid() && QFileInfo(path).lastModified() <= earlierTime) {
        QFile touched(path);
        if (touched.open(QIODevice::ReadOnly))
            touched.setFileTime(earlierTime.addMSecs(1), QFileDevice::FileModificationTime);
    }
}

SettingsStore::SettingsStore(QString folder) : folder_(std::move(folder)) {}

QString SettingsStore::fileFor(const QString &application) const
{
    return folder_ + QLatin1Char('/') + application + QStringLiteral(".ini");
}

QString SettingsStore::getSetting(const QString &application, const QString &section, const QString &key,
                                  const QString &defaultValue) const
{
    requireName(application);
    requireName(section);
    requireName(key);
    if (!readable(fileFor(application)))
        return defaultValue;
    QSettings s(fileFor(application), QSettings::IniFormat);
    const QString group = findNoCase(s.childGroups(), section);
    if (group.isEmpty())
        return defaultValue;
    s.beginGroup(group);
    const QString k = findNoCase(s.childKeys(), key);
    if (k.isEmpty())
        return defaultValue;
    return s.value(k).toString();
}

void SettingsStore::saveSetting(const QString &application, const QString &section, const QString &key,
                                const QString &value)
{
    saveSettings(application, section, {{key, value}});
}

void SettingsStore::saveSettings(const QString &application, const QString &section,
                                 const QList<QPair<QString, QString>> &values)
{
    requireName(application);
    requireName(section);
    for (const auto &[key, value] : values)
        requireName(key);
    if (!QDir().mkpath(folder_))
        raise(err::PathFileAccessError);
    updateIniFile(fileFor(application), [&](QSettings &s) {
        QString group = findNoCase(s.childGroups(), section);
        if (group.isEmpty())
            group = section;
        s.beginGroup(group);
        for (const auto &[key, value] : values) {
            QString k = findNoCase(s.childKeys(), key);
            if (k.isEmpty())
                k = key;
            s.setValue(k, value);
        }
        s.endGroup();
    });
}

void SettingsStore::deleteSetting(const QString &application, const QString &section, const QString &key)
{
    requireName(application);
    requireName(section);
    if (!key.isEmpty())
        requireName(key);
    // What is missing is found before anything is written.
    if (!readable(fileFor(application)))
        raise(err::InvalidProcedureCall);
    {
        QSettings r(fileFor(application), QSettings::IniFormat);
        const QString group = findNoCase(r.childGroups(), section);
        if (group.isEmpty())
            raise(err::InvalidProcedureCall);
        if (!key.isEmpty()) {
            r.beginGroup(group);
            if (findNoCase(r.childKeys(), key).isEmpty())
                raise(err::InvalidProcedureCall);
        }
    }
    updateIniFile(fileFor(application), [&](QSettings &s) {
        const QString group = findNoCase(s.childGroups(), section);
        if (key.isEmpty()) {
            s.remove(group);
        } else {
            s.beginGroup(group);
            s.remove(findNoCase(s.childKeys(), key));
            s.endGroup();
        }
    });
}

QList<QPair<QString, QString>> SettingsStore::getAllSettings(const QString &application,
                                                             const QString &section) const
{
    requireName(application);
    requireName(section);
    QList<QPair<QString, QString>> all;
    if (!readable(fileFor(application)))
        return all;
    QSettings s(fileFor(application), QSettings::IniFormat);
    const QString group = findNoCase(s.childGroups(), section);
    if (group.isEmpty())
        return all;
    s.beginGroup(group);
    for (const QString &k : s.childKeys())
        all.append({k, s.value(k).toString()});
    return all;
}

} // namespace platform
