/*
 * Packs error entries into fixed-length records, unpacks them again, and searches or extends a
 * file of such records. append and bytesOf both go through makeRecord, so a base built in memory
 * has the same layout as one grown on disk; find decodes its match with readRecord, the inverse
 * step.
 */
#include "participation/window/agents_inf.h"

namespace participation::agents {

QString QUITAESPACIOS(const QString &texto)
{
    QString result;
    // Position 0 is the opening bracket. "[ab]   " gives "ab", "[a]b]" gives "a", and a text so
    // long that its closing bracket was cut off runs to the end of the field.
    for (qsizetype p = 1; p < texto.size() && texto.at(p) != QLatin1Char(']'); ++p)
        result.append(texto.at(p));
    return result;
}

platform::Record makeRecord(const RegistroError &r)
{
    platform::Record record(RecordLength);
    record.setInt32(CodigoOffset, r.codigo);
    const auto bracketed = [](const QString &t) { return QLatin1Char('[') + t + QLatin1Char(']'); };
    record.setText(DescripcionOffset, TextLength, bracketed(r.descripcion));
    record.setText(CausaOffset, TextLength, bracketed(r.causa));
    record.setText(SolucionOffset, TextLength, bracketed(r.solucion));
    return record;
}

RegistroError readRecord(const platform::Record &record)
{
    RegistroError r;
    r.codigo = record.int32(CodigoOffset);
    r.descripcion = QUITAESPACIOS(record.fixedText(DescripcionOffset, TextLength));
    r.causa = QUITAESPACIOS(record.fixedText(CausaOffset, TextLength));
    r.solucion = QUITAESPACIOS(record.fixedText(SolucionOffset, TextLength));
    return r;
}

std::optional<RegistroError> find(const QString &path, std::int32_t numero, int limit)
{
    const platform::RecordFile file(path, RecordLength);
    qint64 count = file.wholeRecordCount();
    if (limit > 0 && count > limit)
        count = limit;
    for (qint64 n = 1; n <= count; ++n) {
        const platform::Record record = file.read(n);
        // The number alone is compared, and the texts are decoded just for the match; stopping
        // here makes the earliest of several equal numbers win.
        if (record.int32(CodigoOffset) == numero)
            return readRecord(record);
    }
    return std::nullopt;
}

qint64 append(const QString &path, const RegistroError &r)
{
    platform::RecordFile file(path, RecordLength);
    const qint64 number = file.wholeRecordCount() + 1;
    file.write(number, makeRecord(r));
    return number;
}

QByteArray bytesOf(const QList<RegistroError> &records)
{
    QByteArray bytes;
    for (const RegistroError &r : records)
        bytes.append(makeRecord(r).bytes());
    return bytes;
}

} // namespace participation::agents
