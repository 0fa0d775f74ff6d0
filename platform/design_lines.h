#pragma once
// The pieces the programs' design files have in common: plain text in code page
// 1252, one value a line, CR LF, numbers in the forms Print # gives them and truth
// values as "True" and "False". The files are built whole in memory and written in
// one step, so a value that cannot be written, or a failing disk, leaves the earlier
// file as it was.
//
// Geometry is kept as the windows keep it, single-precision centimetres, while the
// files hold millimetres: a window switches its scale to millimetres while it reads
// or writes, and these conversions give what that switch gives for the window's own
// centimetre (a number of twips).

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace platform::design_lines {

// The lines of a file, in the order written.
class LineWriter {
public:
    // A text unchanged. A line end inside it would shift every later line of the
    // file; a lone LF is part of its line when read back, so every break inside the
    // value is written as a lone LF.
    void text(const QString &value);
    // Print # of a number: " 3 ", " .5 ", "-.5 " (15 digits, or 7 for a single).
    void number(double value);
    void single(float value);
    // A measure of the window in centimetres, written as millimetres (single).
    void measure(float cm, double twipsPerCm);
    // "True" or "False".
    void flag(bool value);
    // A whole number in signed form (Str$): " 3", "-1".
    void signedWhole(std::int32_t value);
    // A whole number as its digits alone: "3", "-1".
    void digits(std::int32_t value);
    // Bytes as they are (a rich text), then CR LF.
    void raw(const QByteArray &bytes);

    const QByteArray &bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

// A flag line is true only when it is exactly "True".
bool isTrue(const QString &line);

// The millimetres the window's scale switch gives for centimetres of `twipsPerCm`
// twips, and back: reading gives the centimetres whose millimetres are the ones read,
// so a file written, read and written again has the same bytes. Raise 6 beyond the
// single range.
float mmFromCm(float cm, double twipsPerCm);
float cmFromMm(float mm, double twipsPerCm);

// Writes the bytes over the file at path, whole or not at all: a failure raises
// (75/76 when it cannot be created, 61/70/75 when it cannot be completed) and leaves
// any earlier file as it was.
void writeWhole(const QString &path, const QByteArray &bytes);

} // namespace platform::design_lines
