#include "platform/settings_store.h"

#include "platform/errors.h"

#include <QDir>
#include <QSettings>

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

} // namespace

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
    requireName(application);
    requireName(section);
    requireName(key);
    if (!QDir().mkpath(folder_))
        raise(err::PathFileAccessError);
    QSettings s(fileFor(application), QSettings::IniFormat);
    QString group = findNoCase(s.childGroups(), section);
    if (group.isEmpty())
        group = section;
    s.beginGroup(group);
    QString k = findNoCase(s.childKeys(), key);
    if (k.isEmpty())
        k = key;
    s.setValue(k, value);
    s.endGroup();
    s.sync();
    if (s.status() != QSettings::NoError)
        raise(err::PathFileAccessError);
}

void SettingsStore::deleteSetting(const QString &application, const QString &section, const QString &key)
{
    requireName(application);
    requireName(section);
    if (!key.isEmpty())
        requireName(key);
    QSettings s(fileFor(application), QSettings::IniFormat);
    const QString group = findNoCase(s.childGroups(), section);
    if (group.isEmpty())
        raise(err::InvalidProcedureCall);
    if (key.isEmpty()) {
        s.remove(group);
    } else {
        s.beginGroup(group);
        const QString k = findNoCase(s.childKeys(), key);
        if (k.isEmpty())
            raise(err::InvalidProcedureCall);
        s.remove(k);
        s.endGroup();
    }
    s.sync();
    if (s.status() != QSettings::NoError)
        raise(err::PathFileAccessError);
}

QList<QPair<QString, QString>> SettingsStore::getAllSettings(const QString &application,
                                                             const QString &section) const
{
    requireName(application);
    requireName(section);
    QList<QPair<QString, QString>> all;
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
