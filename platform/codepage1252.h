#pragma once
// Windows code page 1252, the single-byte encoding of every file the old programs
// wrote. One table of our own, used everywhere, so no codec of the system is needed.

#include <QByteArray>
#include <QChar>
#include <QString>

namespace platform::cp1252 {

// The character a byte stands for (bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, unassigned
// in the code page, map to the C1 control of the same value, as Windows does).
QChar toUnicode(unsigned char byte);
QString decode(const QByteArray &bytes);

// The byte for a character, or -1 when the code page has none.
int fromUnicode(QChar c);
// Characters the code page lacks become '?', as the old runtime wrote them.
QByteArray encode(const QString &text);

} // namespace platform::cp1252
