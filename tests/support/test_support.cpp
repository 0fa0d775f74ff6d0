#include "support/test_support.h"

#include "platform/dialogs.h"
#include "platform/errors.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace testsupport {

QString fixture(const QString &relative)
{
    return QStringLiteral(SUITE_FIXTURES) + QLatin1Char('/') + relative;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    savedCurrent_ = saved.rlim_cur;
    savedMaximum_ = saved.rlim_max;
    savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit lowered{rlim_t(bytes), saved.rlim_max};
    setrlimit(RLIMIT_FSIZE, &lowered);
}

FileSizeLimit::~FileSizeLimit()
{
    const rlimit saved{rlim_t(savedCurrent_), rlim_t(savedMaximum_)};
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler_);
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

QStringList messageTexts(const platform::ScriptedDialogs &dialogs)
{
    QStringList texts;
    for (const auto &q : dialogs.questions)
        if (q.kind == platform::ScriptedDialogs::Kind::Message)
            texts << q.text;
    return texts;
}

int errorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const platform::RuntimeError &e) {
        return e.number();
    }
    return 0;
}

QByteArray slipBoxRtf(int box)
{
    return readAll(fixture(QStringLiteral("rtf/box%1.rtf").arg(box, 2, 10, QLatin1Char('0'))));
}

QByteArray le16(qint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le32(qint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le64(double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    QByteArray b(8, '\0');
    qToLittleEndian(bits, b.data());
    return b;
}

} // namespace testsupport
