#include "platform/regional.h"

#include "platform/errors.h"
#include "platform/file_access.h"
#include "platform/settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>

namespace platform {

namespace {

const char *const kDecimal = "Number/Decimal";
const char *const kThousands = "Number/Thousands";
const char *const kMonDecimal = "Money/Decimal";
const char *const kMonThousands = "Money/Thousands";
const char *const kLanguage = "Language/Name";

QLocale localeFor(const char *category)
{
    QString name = Regional::environmentLocale(category);
    // "es_ES.UTF-8@euro" -> "es_ES"
    name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return QLocale::c();
    return QLocale(name);
}

} // namespace

Regional::Regional(QString file) : file_(std::move(file)) {}

QString Regional::environmentLocale(const char *category)
{
    for (const char *var : {"LC_ALL", category, "LANG"}) {
        const QString v = qEnvironmentVariable(var);
        if (!v.isEmpty())
            return v;
    }
    return QStringLiteral("C");
}

void Regional::seedIfNeeded() const
{
    if (QFileInfo::exists(file_))
        return;
    QDir().mkpath(QFileInfo(file_).absolutePath());
    const QLocale numeric = localeFor("LC_NUMERIC");
    const QLocale money = localeFor("LC_MONETARY");
    const QLocale messages = localeFor("LC_MESSAGES");
    QString language;
    if (messages.language() != QLocale::C) {
        // Windows named it "Español (España)"; the locale data says "español de España".
        language = messages.nativeLanguageName();
        const QString territory = messages.nativeTerritoryName();
        const QString suffix = QStringLiteral(" de ") + territory;
        if (language.endsWith(suffix))
            language.chop(suffix.size());
        language += QStringLiteral(" (") + territory + QLatin1Char(')');
    }
    try {
        updateIniFile(file_, [&](QSettings &s) {
            s.setValue(QLatin1String(kDecimal), numeric.decimalPoint());
            s.setValue(QLatin1String(kThousands), numeric.groupSeparator());
            s.setValue(QLatin1String(kMonDecimal), money.decimalPoint());
            s.setValue(QLatin1String(kMonThousands), money.groupSeparator());
            s.setValue(QLatin1String(kLanguage), language);
        });
    } catch (const RuntimeError &) {
        // Not written: the next call seeds again; meanwhile the values read empty.
    }
}

QString Regional::value(const char *key) const
{
    seedIfNeeded();
    // A FIFO or a device in the file's place would hold the reader for good: it reads
    // as empty, as a file that could not be seeded does.
    if (!fileaccess::isRegularFile(file_, 1024 * 1024))
        return QString();
    QSettings s(file_, QSettings::IniFormat);
    return s.value(QLatin1String(key)).toString();
}

bool Regional::store(const char *key, const QString &value, bool allowEmpty)
{
    if (value.isEmpty() && !allowEmpty)
        return false;
    seedIfNeeded();
    try {
        updateIniFile(file_, [&](QSettings &s) { s.setValue(QLatin1String(key), value); });
    } catch (const RuntimeError &) {
        return false; // the earlier file stays as it was
    }
    return true;
}

QString Regional::decimalSeparator() const
{
    return value(kDecimal);
}
QString Regional::thousandsSeparator() const
{
    return value(kThousands);
}
QString Regional::monetaryDecimalSeparator() const
{
    return value(kMonDecimal);
}
QString Regional::monetaryThousandsSeparator() const
{
    return value(kMonThousands);
}
QString Regional::languageName() const
{
    return value(kLanguage);
}

bool Regional::setDecimalSeparator(const QString &v)
{
    return store(kDecimal, v);
}
bool Regional::setThousandsSeparator(const QString &v)
{
    return store(kThousands, v);
}
bool Regional::setMonetaryDecimalSeparator(const QString &v)
{
    return store(kMonDecimal, v);
}
bool Regional::setMonetaryThousandsSeparator(const QString &v)
{
    return store(kMonThousands, v);
}
bool Regional::setLanguageName(const QString &v)
{
    return store(kLanguage, v, true);
}

} // namespace platform
