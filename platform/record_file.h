#pragma once
// Random-access files of fixed-length records, numbered from 1, as the old runtime
// kept them (the print history, the error agent's knowledge base). Fields are laid
// out by byte offset: little-endian integers and doubles, truth values as 16-bit
// -1/0, and fixed texts in code page 1252 padded with blanks.

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace platform {

// One record's bytes, built or taken apart by offset. A field that does not lie
// inside the record raises error 59.
class Record {
public:
    explicit Record(int length); // all zero bytes
    // The bytes cut or padded with zero bytes to `length`.
    Record(const QByteArray &bytes, int length);

    int length() const { return int(bytes_.size()); }
    const QByteArray &bytes() const { return bytes_; }

    std::int16_t int16(int offset) const;
    void setInt16(int offset, std::int16_t value);
    std::int32_t int32(int offset) const;
    void setInt32(int offset, std::int32_t value);
    double float64(int offset) const;
    void setFloat64(int offset, double value);
    // A truth value: any bits set read as true; written as -1 (0xFFFF) or 0.
    bool boolean(int offset) const;
    void setBoolean(int offset, bool value);

    // The field's `size` characters as stored, padding included.
    QString fixedText(int offset, int size) const;
    // The same without the blanks and zero bytes that pad it on the right.
    QString text(int offset, int size) const;
    // Left-aligned, padded with blanks, a longer text cut to `size` characters.
    void setText(int offset, int size, const QString &value);

private:
    void check(int offset, int size) const;

    QByteArray bytes_;
};

// Far beyond any file of records the programs keep (a print history of 100 000 runs
// is 164 MB); a write holds the whole file in memory.
inline constexpr qint64 MaxRecordFileBytes = 256 * 1024 * 1024;

// A file of records of one length. Every operation opens the file, works and closes
// it again, as the programs did; writes replace the file through a new copy written
// beside it, so a failure never leaves a half-written record.
class RecordFile {
public:
    enum class Open {
        CreateIfMissing, // as the old runtime's Open For Random: a missing file is created empty
        MustExist,       // a missing file raises 53
    };

    // Raises 59 for a length below 1, 76 when the folder is missing, 53 for a missing
    // file under MustExist or one that is no regular file (a FIFO, a device), 75 when
    // the file cannot be created or is a folder. The reads and writes raise the same.
    RecordFile(const QString &path, int recordLength, Open open = Open::CreateIfMissing);

    const QString &path() const { return path_; }
    int recordLength() const { return length_; }

    // Records up to the end of the file, a short last record counted as one (the
    // file may end right after the fields of its last record).
    qint64 recordCount() const;
    // Whole records only: a short last record is not counted.
    qint64 wholeRecordCount() const;

    // Record `number` (from 1); the part of it beyond the end of the file reads as
    // zero bytes, as the old runtime gave it. Raises 63 for a number below 1.
    Record read(qint64 number) const;
    // Writes record `number` (from 1): number count + 1 appends, a number further on
    // fills the gap with zero bytes. Raises 63 for a number below 1, 59 for a record
    // of another length, 61/70/75 when the file cannot be written.
    void write(qint64 number, const Record &record);
    // Writes the record after the last one (recordCount() + 1) and gives its number.
    qint64 append(const Record &record);

private:
    qint64 fileSize() const;

    QString path_;
    int length_;
};

} // namespace platform
