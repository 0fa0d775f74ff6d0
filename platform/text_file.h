#pragma once
// Sequential text files as the old programs wrote and read them: code page 1252,
// lines ended by CR LF, values read the way the old runtime's Input # read them.
// Paths here are real file-system paths; the workstation maps program paths.

#include "platform/file_access.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <variant>

namespace platform {

// Far beyond any text the programs read (a composition with its boxes' RTF is about a
// megabyte).
inline constexpr qint64 MaxTextFileBytes = 16 * 1024 * 1024;

// A file opened for input. The whole file is read on opening (the files are small),
// so a reader never holds the file open. Reading past the end raises error 62.
class TextFileReader {
public:
    // Raises 53 when the file does not exist or is not a regular file (a device, a
    // FIFO), 76 when its folder does not, 75 when it cannot be read (a folder, no
    // permission), 62 when it is larger than MaxTextFileBytes.
    explicit TextFileReader(const QString &path);
    // Reads from bytes already in memory, as if they were a file.
    static TextFileReader fromBytes(QByteArray bytes);

    // EOF: nothing is left to read.
    bool atEnd() const { return pos_ >= bytes_.size(); }

    // Line Input #: the characters up to a CR or a CR LF, which is passed over; a
    // lone LF belongs to the line. The last line needs no line end.
    QString lineInput();

    // Input # into a text: leading blanks and tabs are skipped; a value ends at a
    // comma or at the end of the line; a value in double quotes loses them and may
    // hold commas (anything after the closing quote up to the next comma or line end
    // is passed over); an unquoted value loses its trailing blanks. An empty line is
    // an empty value.
    QString input();

private:
    TextFileReader() = default;
    void skipLineEnd();

    QByteArray bytes_;
    qsizetype pos_ = 0;
};

// Every line of a file, as Line Input reads them until EOF.
QStringList readAllLines(const QString &path);
// Every value of a file, as Input # reads them until EOF.
QStringList readAllValues(const QString &path);

// A value of a Write # statement: a text (written in quotes), a number (written
// bare, with "."), or a truth value (#TRUE# / #FALSE#).
class WriteValue {
public:
    WriteValue(const QString &text) : value_(text) {}
    WriteValue(const char *text) : value_(QString::fromUtf8(text)) {}
    WriteValue(double number) : value_(number) {}
    WriteValue(int number) : value_(double(number)) {}
    WriteValue(bool truth) : value_(truth) {}

    const std::variant<QString, double, bool> &value() const { return value_; }

private:
    std::variant<QString, double, bool> value_;
};

// A file opened for output or append. Nothing reaches the file until commit():
// the new contents are written beside it and renamed over it, so a failure never
// leaves half a file. A writer dropped without commit() leaves the old file as it was.
class TextFileWriter {
public:
    enum class Mode { Output, Append };

    // Raises 76 when the folder does not exist, 75 when the file cannot be created
    // there (a folder, FIFO or device of that name, a read-only folder).
    explicit TextFileWriter(const QString &path, Mode mode = Mode::Output);
    TextFileWriter(const TextFileWriter &) = delete;
    TextFileWriter &operator=(const TextFileWriter &) = delete;

    // The decimal separator of the numbers that Print # writes (the user's regional
    // one); "." unless set. Write # always writes ".".
    void setDecimalSeparator(QChar decimal) { decimal_ = decimal; }

    // Print # with a trailing ";": the text and no line end.
    void print(const QString &text);
    // Print #: the text, then CR LF.
    void printLine(const QString &text = QString());
    // Print # of a number, then CR LF: " 3 ", " .6 ", "-.5 " (15 digits, or 7 for a
    // single).
    void printNumber(double value);
    void printSingle(float value);
    // Print # of a truth value: "True" or "False".
    void printBool(bool value);

    // Write #: the values separated by commas, then CR LF. Write # of "OK" is the
    // bytes "OK" in quotes followed by CR LF.
    void write(std::initializer_list<WriteValue> values);

    // Replaces the file with what was written. Raises 61 when the disk is full, 70
    // when permission is denied, 75 for any other failure.
    void commit();

private:
    fileaccess::CheckedSaveFile file_;
    QChar decimal_ = u'.';
};

// Writes the lines, each followed by CR LF, replacing the file whole.
void writeAllLines(const QString &path, const QStringList &lines);

} // namespace platform
