#include "platform/record_file.h"

#include "platform/codepage1252.h"
#include "platform/errors.h"
#include "platform/file_access.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cstring>

namespace platform {

Record::Record(int length) : bytes_(qMax(length, 0), '\0') {}

Record::Record(const QByteArray &bytes, int length) : bytes_(bytes.left(qMax(length, 0)))
{
    if (bytes_.size() < length)
        bytes_.append(QByteArray(length - bytes_.size(), '\0'));
}

void Record::check(int offset, int size) const
{
    if (offset < 0 || size < 0 || qint64(offset) + size > bytes_.size())
        raise(err::BadRecordLength);
}

std::int16_t Record::int16(int offset) const
{
    check(offset, 2);
    return qFromLittleEndian<qint16>(bytes_.constData() + offset);
}

void Record::setInt16(int offset, std::int16_t value)
{
    check(offset, 2);
    qToLittleEndian<qint16>(value, bytes_.data() + offset);
}

std::int32_t Record::int32(int offset) const
{
    check(offset, 4);
    return qFromLittleEndian<qint32>(bytes_.constData() + offset);
}

void Record::setInt32(int offset, std::int32_t value)
{
    check(offset, 4);
    qToLittleEndian<qint32>(value, bytes_.data() + offset);
}

double Record::float64(int offset) const
{
    check(offset, 8);
    const quint64 bits = qFromLittleEndian<quint64>(bytes_.constData() + offset);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void Record::setFloat64(int offset, double value)
{
    check(offset, 8);
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian<quint64>(bits, bytes_.data() + offset);
}

bool Record::boolean(int offset) const
{
    return int16(offset) != 0;
}

void Record::setBoolean(int offset, bool value)
{
    setInt16(offset, value ? -1 : 0);
}

QString Record::fixedText(int offset, int size) const
{
    check(offset, size);
    return cp1252::decode(bytes_.mid(offset, size));
}

QString Record::text(int offset, int size) const
{
    check(offset, size);
    int end = size;
    while (end > 0 && (bytes_[offset + end - 1] == ' ' || bytes_[offset + end - 1] == '\0'))
        --end;
    return cp1252::decode(bytes_.mid(offset, end));
}

void Record::setText(int offset, int size, const QString &value)
{
    check(offset, size);
    QByteArray field = cp1252::encode(value.left(size)).left(size);
    field.append(QByteArray(size - field.size(), ' '));
    std::memcpy(bytes_.data() + offset, field.constData(), std::size_t(size));
}

RecordFile::RecordFile(const QString &path, int recordLength, Open open) : path_(path), length_(recordLength)
{
    if (recordLength < 1)
        raise(err::BadRecordLength);
    const QFileInfo info(path);
    if (info.isDir())
        fileaccess::raiseOpenError(path, false);
    if (info.exists()) {
        // A FIFO or a device in the file's place is refused here, before a read waits
        // on it or a write replaces it.
        QFile file;
        fileaccess::openRegularFile(file, path, err::FileNotFound);
        return;
    }
    if (open == Open::MustExist)
        fileaccess::raiseOpenError(path, true);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fileaccess::raiseOpenError(path, false);
}

qint64 RecordFile::fileSize() const
{
    QFile file;
    fileaccess::openRegularFile(file, path_, err::FileNotFound);
    return file.size();
}

qint64 RecordFile::recordCount() const
{
    return (fileSize() + length_ - 1) / length_;
}

qint64 RecordFile::wholeRecordCount() const
{
    return fileSize() / length_;
}

Record RecordFile::read(qint64 number) const
{
    if (number < 1)
        raise(err::BadRecordNumber);
    QFile file;
    fileaccess::openRegularFile(file, path_, err::FileNotFound);
    const qint64 offset = (number - 1) * length_;
    QByteArray bytes;
    if (offset < file.size()) {
        if (!file.seek(offset))
            raise(err::DeviceIOError);
        bytes = file.read(length_);
        if (file.error() != QFileDevice::NoError)
            raise(err::DeviceIOError);
    }
    return Record(bytes, length_);
}

void RecordFile::write(qint64 number, const Record &record)
{
    if (number < 1)
        raise(err::BadRecordNumber);
    if (record.length() != length_)
        raise(err::BadRecordLength);
    QByteArray contents;
    if (QFileInfo::exists(path_))
        contents = fileaccess::readRegularFile(path_, MaxRecordFileBytes, err::FileNotFound,
                                               err::InputPastEndOfFile);
    const qint64 offset = (number - 1) * length_;
    if (contents.size() < offset + length_)
        contents.append(QByteArray(offset + length_ - contents.size(), '\0'));
    std::memcpy(contents.data() + offset, record.bytes().constData(), std::size_t(length_));

    fileaccess::CheckedSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        fileaccess::raiseOpenError(path_, false);
    file.write(contents);
    fileaccess::commitSaveFile(file);
}

qint64 RecordFile::append(const Record &record)
{
    const qint64 number = recordCount() + 1;
    write(number, record);
    return number;
}

} // namespace platform
