#include "platform/metafile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <mutex>

namespace platform::metafile {

namespace {

constexpr quint32 PlaceableKey = 0x9AC6CDD7;
constexpr int PlaceableSize = 22;
constexpr int WmfHeaderSize = 18;
constexpr quint32 EmfSignature = 0x464D4520; // " EMF"
constexpr int EmfMinHeader = 88;
constexpr quint32 EmrHeader = 1;
constexpr quint32 EmrEof = 14;
constexpr quint16 MetaEof = 0x0000;
constexpr quint16 MetaSetWindowOrg = 0x020B;
constexpr quint16 MetaSetWindowExt = 0x020C;
// Far beyond any real picture; keeps a crafted file from keeping the converters busy for ages.
constexpr qsizetype MaxBytes = 64 * 1024 * 1024;
constexpr double TwipsPerInch = 1440.0;
constexpr double TwipsPerPixel = 15.0;

// The converter's SVG for a metafile of at most MaxBytes; anything far beyond is not a
// picture's drawing.
constexpr qsizetype MaxSvgBytes = 256 * 1024 * 1024;
constexpr int DefaultTimeLimitMs = 10000;

std::mutex converterMutex;
QString converterOverride;
std::atomic<int> timeLimitMs{DefaultTimeLimitMs};

QString converterProgram()
{
    {
        const std::lock_guard lock(converterMutex);
        if (!converterOverride.isEmpty())
            return converterOverride;
    }
    const QString fromEnvironment = qEnvironmentVariable("SUITE_METAFILE_CONVERTER");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QDir dir(QCoreApplication::instance()
                       ? QCoreApplication::applicationDirPath()
                       : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
    // Installed, helper programs lie in the suite's folder of libexec/; in the build
    // folder, beside the programs.
    const QString installed = dir.filePath(QStringLiteral("../libexec/lottery-suite/metafile-convert"));
    if (QFileInfo(installed).isExecutable())
        return QDir::cleanPath(installed);
    return dir.filePath(QStringLiteral("metafile-convert"));
}

// Runs the converter on `input` and returns what it wrote, or nothing when it could not
// start, failed, crashed, ran past the time limit (it is killed) or wrote far too much.
std::optional<QByteArray> convert(const QStringList &arguments, const QByteArray &input)
{
    const QDeadlineTimer deadline(timeLimitMs.load());
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(converterProgram(), arguments);
    if (!process.waitForStarted(int(std::max<qint64>(deadline.remainingTime(), 1))))
        return std::nullopt;
    process.write(input);
    process.closeWriteChannel();
    QByteArray output;
    auto stop = [&process] {
        process.kill();
        process.waitForFinished(-1);
        return std::nullopt;
    };
    while (process.state() != QProcess::NotRunning) {
        if (deadline.hasExpired())
            return stop();
        if (!process.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 1))) &&
            process.state() != QProcess::NotRunning && !deadline.hasExpired())
            // Its output closed, nothing more can be read: only its end is to be waited for.
            process.waitForFinished(int(std::max<qint64>(deadline.remainingTime(), 1)));
        output += process.readAllStandardOutput();
        if (output.size() > MaxSvgBytes)
            return stop();
    }
    output += process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 ||
        output.size() > MaxSvgBytes)
        return std::nullopt;
    return output;
}

quint16 u16(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}
qint16 i16(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<qint16>(b.constData() + at);
}
quint32 u32(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}
qint32 i32(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<qint32>(b.constData() + at);
}

void put16(QByteArray &b, qsizetype at, quint16 v)
{
    qToLittleEndian<quint16>(v, b.data() + at);
}
void put32(QByteArray &b, qsizetype at, quint32 v)
{
    qToLittleEndian<quint32>(v, b.data() + at);
}

QByteArray wmfSolidBlackBrush()
{
    QByteArray r(14, '\0');
    put32(r, 0, 7);
    put16(r, 4, 0x02FC); // CREATEBRUSHINDIRECT, BS_SOLID, black
    return r;
}

bool isPlainWmfHeader(const QByteArray &b, qsizetype at)
{
    if (b.size() < at + WmfHeaderSize)
        return false;
    const quint16 type = u16(b, at), headerWords = u16(b, at + 2), version = u16(b, at + 4);
    return (type == 1 || type == 2) && headerWords == 9 && (version == 0x0100 || version == 0x0300);
}

QByteArray placeableHeader(qint16 left, qint16 top, qint16 right, qint16 bottom, quint16 inch)
{
    QByteArray h(PlaceableSize, '\0');
    put32(h, 0, PlaceableKey);
    put16(h, 6, quint16(left));
    put16(h, 8, quint16(top));
    put16(h, 10, quint16(right));
    put16(h, 12, quint16(bottom));
    put16(h, 14, inch);
    quint16 sum = 0;
    for (int i = 0; i < 20; i += 2)
        sum ^= u16(h, i);
    put16(h, 20, sum);
    return h;
}

// libwmf decodes the bitmaps inside a metafile without checking them (a header size it
// does not expect sends it into an endless loop), so a bitmap must be plainly sound:
// a known header, sane dimensions and depth, and all its rows inside the record.
bool dibLooksSound(const QByteArray &r, qsizetype at)
{
    const qsizetype n = r.size() - at;
    if (at < 0 || n < 40)
        return false;
    const quint32 headerSize = u32(r, at);
    const qint32 width = i32(r, at + 4), height = i32(r, at + 8);
    const quint16 planes = u16(r, at + 12), depth = u16(r, at + 14);
    const quint32 compression = u32(r, at + 16), used = u32(r, at + 32);
    if (headerSize != 40 && headerSize != 108 && headerSize != 124)
        return false;
    if (width <= 0 || width > 16384 || height == 0 || height > 16384 || height < -16384 || planes != 1)
        return false;
    if (depth != 1 && depth != 4 && depth != 8 && depth != 16 && depth != 24 && depth != 32)
        return false;
    const bool rle = (compression == 1 && depth == 8) || (compression == 2 && depth == 4);
    const bool fields = compression == 3 && (depth == 16 || depth == 32);
    if (compression != 0 && !rle && !fields)
        return false;
    const qint64 colours = used ? qint64(used) : (depth <= 8 ? (qint64(1) << depth) : 0);
    if (colours > 256)
        return false;
    const qint64 masks = fields && headerSize == 40 ? 12 : 0;
    const qint64 bitsAt = qint64(headerSize) + masks + colours * 4;
    if (bitsAt >= n)
        return false;
    if (rle)
        return true;
    const qint64 rowBytes = (qint64(width) * depth + 31) / 32 * 4;
    return bitsAt + rowBytes * std::abs(qint64(height)) <= n;
}

// The record as it may go to libwmf, or nothing when it is to be left out. A pattern
// brush with a bad bitmap becomes a plain black brush, so the objects after it keep
// their numbers.
std::optional<QByteArray> checkedBitmapRecord(const QByteArray &record, quint16 function)
{
    const quint32 words = u32(record, 0);
    const quint32 bare = (function >> 8) + 3u; // the form without a bitmap
    qsizetype dibAt = -1;
    switch (function) {
    case 0x0940: // DIBBITBLT
        dibAt = words == bare ? -1 : 6 + 16;
        break;
    case 0x0B41: // DIBSTRETCHBLT
        dibAt = words == bare ? -1 : 6 + 20;
        break;
    case 0x0F43: // STRETCHDIB
        dibAt = 6 + 22;
        break;
    case 0x0D33: // SETDIBTODEV
        dibAt = 6 + 18;
        break;
    case 0x0142: // DIBCREATEPATTERNBRUSH
        if (record.size() >= 10 && u16(record, 6) != 3 && dibLooksSound(record, 6 + 4))
            return record;
        return wmfSolidBlackBrush();
    default:
        return record;
    }
    if (dibAt < 0)
        return record;
    if (!dibLooksSound(record, dibAt))
        return std::nullopt;
    return record;
}

// A WMF rebuilt from its good records: a placeable header (the file's own, or one made
// from the window of a plain file), the standard header with its sizes recomputed, the
// records that lie wholly inside the file, and an end record.
struct CleanWmf {
    QByteArray bytes;
    QSizeF sizeTwips; // empty when the file gives no frame: libwmf's extent decides
};

std::optional<CleanWmf> cleanWmf(const QByteArray &in)
{
    qsizetype headerAt = 0;
    bool placeable = false;
    if (in.size() >= PlaceableSize && u32(in, 0) == PlaceableKey) {
        placeable = true;
        headerAt = PlaceableSize;
    }
    if (!isPlainWmfHeader(in, headerAt))
        return std::nullopt;

    CleanWmf out;
    QByteArray records;
    quint32 maxRecordWords = 3;
    std::optional<QPoint> windowOrg, windowExt;
    qsizetype pos = headerAt + WmfHeaderSize;
    while (pos + 6 <= in.size()) {
        const quint32 words = u32(in, pos);
        const quint16 function = u16(in, pos + 4);
        if (function == MetaEof)
            break;
        if (words < 3 || qsizetype(words) > (in.size() - pos) / 2)
            break; // a record running past the end: the rest is damage
        const qsizetype length = qsizetype(words) * 2;
        if ((function == MetaSetWindowOrg || function == MetaSetWindowExt) && words >= 5) {
            const QPoint p(i16(in, pos + 8), i16(in, pos + 6));
            if (function == MetaSetWindowOrg && !windowOrg)
                windowOrg = p;
            if (function == MetaSetWindowExt && !windowExt)
                windowExt = p;
        }
        const QByteArray record = in.mid(pos, length);
        pos += length;
        const std::optional<QByteArray> kept = checkedBitmapRecord(record, function);
        if (!kept)
            continue;
        records.append(*kept);
        maxRecordWords = std::max(maxRecordWords, quint32(kept->size() / 2));
    }
    QByteArray eof(6, '\0');
    put32(eof, 0, 3);
    records.append(eof);

    QByteArray header = in.mid(headerAt, WmfHeaderSize);
    put16(header, 0, 1); // memory metafile: embedded file names are not followed
    put32(header, 6, quint32((WmfHeaderSize + records.size()) / 2));
    put32(header, 12, maxRecordWords);
    put16(header, 16, 0);

    if (placeable) {
        const int left = i16(in, 6), top = i16(in, 8), right = i16(in, 10), bottom = i16(in, 12);
        const int inch = u16(in, 14);
        if (inch == 0 || right == left || bottom == top)
            return std::nullopt;
        out.sizeTwips = QSizeF(std::abs(right - left) * TwipsPerInch / inch,
                               std::abs(bottom - top) * TwipsPerInch / inch);
        out.bytes = in.left(PlaceableSize);
    } else if (windowExt && windowExt->x() != 0 && windowExt->y() != 0) {
        // A plain metafile is played in device pixels: its window is its frame.
        const QPoint org = windowOrg.value_or(QPoint());
        const int right = org.x() + windowExt->x(), bottom = org.y() + windowExt->y();
        constexpr int lo = std::numeric_limits<qint16>::min(), hi = std::numeric_limits<qint16>::max();
        if (right >= lo && right <= hi && bottom >= lo && bottom <= hi) {
            out.bytes = placeableHeader(qint16(org.x()), qint16(org.y()), qint16(right), qint16(bottom), 96);
            out.sizeTwips =
                QSizeF(std::abs(windowExt->x()) * TwipsPerPixel, std::abs(windowExt->y()) * TwipsPerPixel);
        }
    }
    out.bytes += header + records;
    return out;
}

std::optional<Svg> wmfToSvg(const QByteArray &in)
{
    const std::optional<CleanWmf> wmf = cleanWmf(in);
    if (!wmf)
        return std::nullopt;
    // A frame of 0 x 0 lets libwmf's extent decide.
    const bool framed = !wmf->sizeTwips.isEmpty();
    const QStringList arguments{QStringLiteral("wmf"),
                                QString::number(framed ? wmf->sizeTwips.width() : 0.0, 'g', 17),
                                QString::number(framed ? wmf->sizeTwips.height() : 0.0, 'g', 17)};
    const std::optional<QByteArray> output = convert(arguments, wmf->bytes);
    if (!output)
        return std::nullopt;
    // "<width> <height> <frame width> <frame height>" in a line, then the SVG.
    const qsizetype lineEnd = output->indexOf('\n');
    if (lineEnd < 0)
        return std::nullopt;
    const QList<QByteArray> fields = output->left(lineEnd).split(' ');
    if (fields.size() != 4)
        return std::nullopt;
    double numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = fields[i].toDouble(&ok);
        if (!ok || !std::isfinite(numbers[i]) || numbers[i] <= 0)
            return std::nullopt;
    }
    Svg result;
    result.document = output->mid(lineEnd + 1);
    if (result.document.isEmpty())
        return std::nullopt;
    result.viewBox = QRectF(0, 0, numbers[0], numbers[1]);
    result.sizeTwips = QSizeF(numbers[2], numbers[3]);
    return result;
}

std::optional<QByteArray> cleanEmf(const QByteArray &in)
{
    if (in.size() < EmfMinHeader || u32(in, 0) != EmrHeader || u32(in, 40) != EmfSignature)
        return std::nullopt;
    const quint32 headerSize = u32(in, 4);
    if (headerSize < EmfMinHeader || headerSize % 4 || headerSize > quint32(in.size()))
        return std::nullopt;

    QByteArray out;
    quint32 count = 0;
    qsizetype pos = 0;
    bool ended = false;
    while (pos + 8 <= in.size()) {
        const quint32 type = u32(in, pos), size = u32(in, pos + 4);
        if (size < 8 || size % 4 || qsizetype(size) > in.size() - pos)
            break;
        if (pos > 0 && type == EmrHeader)
            break; // a second header is damage
        out.append(in.constData() + pos, qsizetype(size));
        ++count;
        pos += size;
        if (type == EmrEof) {
            ended = true;
            break;
        }
    }
    if (!ended) {
        QByteArray eof(20, '\0');
        put32(eof, 0, EmrEof);
        put32(eof, 4, 20);
        put32(eof, 12, 16);
        put32(eof, 16, 20);
        out.append(eof);
        ++count;
    }
    put32(out, 48, quint32(out.size()));
    put32(out, 52, count);
    return out;
}

std::optional<Svg> emfToSvg(const QByteArray &in)
{
    std::optional<QByteArray> emf = cleanEmf(in);
    if (!emf)
        return std::nullopt;
    const QByteArray &b = *emf;
    // The bounds are inclusive device pixels; a crafted file may put their corners at
    // both ends of the 32-bit range, so their size is worked out past int.
    const double boundsLeft = i32(b, 8), boundsTop = i32(b, 12);
    const double boundsWidth = double(i32(b, 16)) - boundsLeft + 1,
                 boundsHeight = double(i32(b, 20)) - boundsTop + 1;
    const double frameLeft = i32(b, 24), frameTop = i32(b, 28);
    const double frameWidth = double(i32(b, 32)) - frameLeft, frameHeight = double(i32(b, 36)) - frameTop;
    const double deviceX = i32(b, 72), deviceY = i32(b, 76), mmX = i32(b, 80), mmY = i32(b, 84);

    Svg result;
    // The frame is in hundredths of a millimetre; the drawing in pixels of the reference device.
    double pxPerUnitX = 96.0 / 2540.0, pxPerUnitY = 96.0 / 2540.0;
    if (deviceX > 0 && deviceY > 0 && mmX > 0 && mmY > 0) {
        pxPerUnitX = deviceX / (mmX * 100.0);
        pxPerUnitY = deviceY / (mmY * 100.0);
    }
    if (frameWidth > 0 && frameHeight > 0) {
        result.sizeTwips = QSizeF(frameWidth * TwipsPerInch / 2540.0, frameHeight * TwipsPerInch / 2540.0);
        // libemf2svg moves the bounds' corner to the origin.
        result.viewBox = QRectF(frameLeft * pxPerUnitX - boundsLeft, frameTop * pxPerUnitY - boundsTop,
                                frameWidth * pxPerUnitX, frameHeight * pxPerUnitY);
    } else if (boundsWidth > 0 && boundsHeight > 0) {
        result.sizeTwips = QSizeF(boundsWidth * TwipsPerPixel, boundsHeight * TwipsPerPixel);
        result.viewBox = QRectF(0, 0, boundsWidth, boundsHeight);
    } else {
        return std::nullopt;
    }

    std::optional<QByteArray> document = convert({QStringLiteral("emf")}, b);
    if (!document || document->isEmpty())
        return std::nullopt;
    result.document = *document;
    return result;
}

} // namespace

void setConverter(const QString &program)
{
    const std::lock_guard lock(converterMutex);
    converterOverride = program;
}

void setConverterTimeLimit(int msecs)
{
    timeLimitMs = msecs > 0 ? msecs : DefaultTimeLimitMs;
}

Kind detect(const QByteArray &bytes)
{
    if (bytes.size() >= 4 && u32(bytes, 0) == PlaceableKey)
        return Kind::Wmf;
    if (bytes.size() >= 44 && u32(bytes, 0) == EmrHeader && u32(bytes, 40) == EmfSignature)
        return Kind::Emf;
    if (isPlainWmfHeader(bytes, 0))
        return Kind::Wmf;
    return Kind::None;
}

std::optional<Svg> toSvg(const QByteArray &bytes)
{
    if (bytes.size() > MaxBytes)
        return std::nullopt;
    switch (detect(bytes)) {
    case Kind::Wmf:
        return wmfToSvg(bytes);
    case Kind::Emf:
        return emfToSvg(bytes);
    case Kind::None:
        break;
    }
    return std::nullopt;
}

} // namespace platform::metafile
