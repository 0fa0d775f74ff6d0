/*
 * Works through a text file in sequence, one line or value at a time. The reader holds the file's
 * bytes and one cursor, `pos_`; each read starts where the last one stopped and moves past one
 * separator, so `lineInput` and `input` can be mixed on the same reader. The writer's print calls
 * all funnel through `print`, which encodes the text into `file_`, and the file itself is replaced
 * only by the closing `commit`.
 */
#include "platform/text_file.h"

#include "platform/codepage1252.h"
#include "platform/errors.h"
#include "platform/file_access.h"
#include "platform/number_format.h"

#include <QFile>
#include <QFileInfo>

namespace platform {

namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';

bool isLineEnd(char c)
{
    return c == CR || c == LF;
}

// The number as Write # puts it: the Print # digits without the blanks around.
QString writeForm(double value)
{
    return numfmt::str(value).trimmed();
}

} // namespace

TextFileReader::TextFileReader(const QString &path)
{
    // A device or a FIFO is no file to read (53); a text far larger than any the
    // programs write reads as a damaged one (62).
    bytes_ = fileaccess::readRegularFile(path, MaxTextFileBytes, err::FileNotFound, err::InputPastEndOfFile);
}

TextFileReader TextFileReader::fromBytes(QByteArray bytes)
{
    TextFileReader reader;
    reader.bytes_ = std::move(bytes);
    return reader;
}

// Passes over one line end at most: "\r\n\r\n" takes two calls, so an empty line between two
// others is not lost. Anywhere else, or at the end, it leaves the cursor alone.
void TextFileReader::skipLineEnd()
{
    if (pos_ < bytes_.size() && bytes_[pos_] == CR) {
        ++pos_;
        if (pos_ < bytes_.size() && bytes_[pos_] == LF)
            ++pos_;
    } else if (pos_ < bytes_.size() && bytes_[pos_] == LF) {
        ++pos_;
    }
}

QString TextFileReader::lineInput()
{
    if (atEnd())
        raise(err::InputPastEndOfFile);
    const qsizetype start = pos_;
    // Only a CR stops the scan: "a\nb\r\nc" reads as "a\nb", then "c".
    while (pos_ < bytes_.size() && bytes_[pos_] != CR)
        ++pos_;
    const QByteArray line = bytes_.mid(start, pos_ - start);
    skipLineEnd();
    return cp1252::decode(line);
}

// Each call takes at least one byte, so loops until `atEnd` finish. The bytes `"a,b" x,3` give
// "a,b" and then "3". A comma just before a line end leaves that line end to the next call, which
// returns an empty value; a comma as the very last byte adds none.
QString TextFileReader::input()
{
    if (atEnd())
        raise(err::InputPastEndOfFile);
    while (pos_ < bytes_.size() && (bytes_[pos_] == ' ' || bytes_[pos_] == '\t'))
        ++pos_;
    QByteArray value;
    if (pos_ < bytes_.size() && bytes_[pos_] == '"') {
        ++pos_;
        const qsizetype start = pos_;
        // An unclosed quote ends with its line rather than swallowing the file.
        while (pos_ < bytes_.size() && bytes_[pos_] != '"' && !isLineEnd(bytes_[pos_]))
            ++pos_;
        value = bytes_.mid(start, pos_ - start);
        if (pos_ < bytes_.size() && bytes_[pos_] == '"')
            ++pos_;
        while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !isLineEnd(bytes_[pos_]))
            ++pos_;
    } else {
        const qsizetype start = pos_;
        while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !isLineEnd(bytes_[pos_]))
            ++pos_;
        value = bytes_.mid(start, pos_ - start);
        // Only unquoted values are trimmed here; blanks inside quotes belong to the value.
        while (!value.isEmpty() && (value.back() == ' ' || value.back() == '\t'))
            value.chop(1);
    }
    if (pos_ < bytes_.size() && bytes_[pos_] == ',')
        ++pos_;
    else
        skipLineEnd();
    return cp1252::decode(value);
}

// A closing CR LF adds no empty line: "a\r\nb\r\n" gives two lines, and an empty file gives none.
QStringList readAllLines(const QString &path)
{
    TextFileReader reader(path);
    QStringList lines;
    while (!reader.atEnd())
        lines << reader.lineInput();
    return lines;
}

QStringList readAllValues(const QString &path)
{
    TextFileReader reader(path);
    QStringList values;
    while (!reader.atEnd())
        values << reader.input();
    return values;
}

TextFileWriter::TextFileWriter(const QString &path, Mode mode) : file_(path)
{
    // The commit replaces the whole file, so appending means copying the earlier bytes in first,
    // undecoded. No line end is put after them: if the file ended in mid-line, the first text
    // printed continues that line.
    QByteArray earlier;
    if (mode == Mode::Append && QFileInfo::exists(path))
        earlier = fileaccess::readRegularFile(path, MaxTextFileBytes, err::PathFileAccessError,
                                              err::InputPastEndOfFile);
    if (QFileInfo(path).isDir() || !file_.open(QIODevice::WriteOnly))
        fileaccess::raiseOpenError(path, false);
    file_.write(earlier);
}

void TextFileWriter::print(const QString &text)
{
    file_.write(cp1252::encode(text));
}

void TextFileWriter::printLine(const QString &text)
{
    print(text);
    file_.write("\r\n", 2);
}

void TextFileWriter::printNumber(double value)
{
    printLine(numfmt::printForm(value, decimal_));
}

void TextFileWriter::printSingle(float value)
{
    printLine(numfmt::printFormSingle(value, decimal_));
}

void TextFileWriter::printBool(bool value)
{
    printLine(value ? QStringLiteral("True") : QStringLiteral("False"));
}

// The values "a,b", 3 and true give `"a,b",3,#TRUE#`. Numbers ignore `decimal_`, because a decimal
// comma would split the value in two when `input` reads it back.
void TextFileWriter::write(std::initializer_list<WriteValue> values)
{
    QString line;
    bool first = true;
    for (const WriteValue &item : values) {
        const auto &v = item.value();
        if (!first)
            line += u',';
        first = false;
        if (const auto *text = std::get_if<QString>(&v))
            line += u'"' + *text + u'"';
        else if (const auto *number = std::get_if<double>(&v))
            line += writeForm(*number);
        else
            line += std::get<bool>(v) ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#");
    }
    printLine(line);
}

void TextFileWriter::commit()
{
    fileaccess::commitSaveFile(file_);
}

void writeAllLines(const QString &path, const QStringList &lines)
{
    TextFileWriter writer(path);
    for (const QString &line : lines)
        writer.printLine(line);
    writer.commit();
}

} // namespace platform
