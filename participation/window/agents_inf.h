#pragma once
// "Agents.inf", the error agent's knowledge base: records of 769 bytes with no
// header, each a 32-bit error number (little-endian) and three texts of 255
// characters in code page 1252 (description, cause, solution), each stored as
// "[" + text + "]" padded with blanks or cut to 255. The base only grows at its end;
// the first record of a number is the one that counts.

#include "platform/record_file.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

namespace participation::agents {

inline constexpr int RecordLength = 769;
inline constexpr int CodigoOffset = 0;
inline constexpr int DescripcionOffset = 4;
inline constexpr int CausaOffset = 259;
inline constexpr int SolucionOffset = 514;
inline constexpr int TextLength = 255;

// A record's contents as shown: the texts without their brackets and padding.
struct RegistroError {
    std::int32_t codigo = 0;
    QString descripcion;
    QString causa;
    QString solucion;
};

// The text of a padded field: from its second character up to the first "]" at or
// after it, or to the end.
QString QUITAESPACIOS(const QString &texto);

// A record with each text bracketed and padded (or cut) to its field.
platform::Record makeRecord(const RegistroError &r);
RegistroError readRecord(const platform::Record &record);

// The first record of `numero` among the first `limit` whole records (0: all).
// A missing base is created empty. Raises the file's run-time error when the base
// cannot be opened or read.
std::optional<RegistroError> find(const QString &path, std::int32_t numero, int limit = 0);

// Appends `r` as record k + 1 after the k whole records and returns k + 1. Raises
// the file's run-time error when it cannot be written.
qint64 append(const QString &path, const RegistroError &r);

// The bytes of a base holding `records` in this order.
QByteArray bytesOf(const QList<RegistroError> &records);

} // namespace participation::agents
