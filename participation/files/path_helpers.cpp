/*
 * Splits and compares paths as plain text without touching the disk; the upper-case variants and
 * samePath build on the same few helpers.
 */
#include "participation/files/path_helpers.h"

#include <QDir>

namespace participation {

namespace {

qsizetype lastSeparator(const QString &path)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        const QChar c = path.at(i);
        if (c == u'\\' || c == u'/')
            return i;
    }
    return -1;
}

QString comparable(const QString &path)
{
    QString p = path.toUpper();
    p.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return p;
}

} // namespace

// Both sides are cleaned as text and compared with regard to case. The added "/" stops a mere
// prefix from matching: "/data/foto2" is not within "/data/foto". A root folder already ends in
// "/" and gets no second one.
bool liesWithin(const QString &path, const QString &folder)
{
    const QString p = QDir::cleanPath(path);
    const QString f = QDir::cleanPath(folder);
    return p == f || p.startsWith(f.endsWith(u'/') ? f : f + u'/');
}

QString namePart(const QString &path)
{
    return path.mid(lastSeparator(path) + 1);
}

// "C:\LOGO.BMP" gives "C:", without the separator.
QString folderPart(const QString &path)
{
    const qsizetype i = lastSeparator(path);
    return i <= 0 ? QString() : path.left(i);
}

QString COGENOMBRE(const QString &path)
{
    return namePart(path).toUpper();
}

QString COGEruta(const QString &path)
{
    return folderPart(path).toUpper();
}

bool samePath(const QString &a, const QString &b)
{
    return comparable(a) == comparable(b);
}

} // namespace participation
