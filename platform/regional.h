#pragma once
// The user's regional number settings as the programs see them: decimal and thousands
// separators for numbers and for money, and the language name. They live in a per-user
// file of the workstation, seeded from the system locale (LC_NUMERIC, LC_MONETARY,
// LC_MESSAGES) on first use. Switching them changes that file only, never the
// operating system's locale.

#include <QString>

namespace platform {

class Regional {
public:
    // `file` is the per-user INI file; it is written on first use when missing.
    explicit Regional(QString file);

    const QString &file() const { return file_; }

    QString decimalSeparator() const;
    QString thousandsSeparator() const;
    QString monetaryDecimalSeparator() const;
    QString monetaryThousandsSeparator() const;
    // The language as the desktop names it in its own language, e.g. "español (España)".
    QString languageName() const;

    // Each returns false when the setting could not be stored (the old call's result);
    // an empty separator is refused.
    bool setDecimalSeparator(const QString &value);
    bool setThousandsSeparator(const QString &value);
    bool setMonetaryDecimalSeparator(const QString &value);
    bool setMonetaryThousandsSeparator(const QString &value);
    bool setLanguageName(const QString &value);

    // The locale name the environment gives for a category ("LC_NUMERIC"...), following
    // LC_ALL, then the category, then LANG; "C" when none is set.
    static QString environmentLocale(const char *category);

private:
    QString value(const char *key) const;
    bool store(const char *key, const QString &value, bool allowEmpty = false);
    void seedIfNeeded() const;

    QString file_;
};

} // namespace platform
