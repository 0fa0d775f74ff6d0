// Feeds arbitrary bytes to the error agent's reader as "Agents.inf": looking a number
// up, among all records and among the first few, must not crash or hang, and a record
// read, written and read again must keep its texts.
#include "fuzz_support.h"
#include "participation/window/agents_inf.h"
#include "platform/errors.h"

#include <QtEndian>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = fuzzsupport::bytesOf(data, size);
    const QString path = fuzzsupport::scratch().filePath("Agents.inf");
    fuzzsupport::place(path, bytes);
    // The number of the first record, so that a lookup finds something now and then.
    const std::int32_t numero = size >= 4 ? qFromLittleEndian<qint32>(data) : 0;
    try {
        const std::optional<participation::agents::RegistroError> found =
            participation::agents::find(path, numero);
        participation::agents::find(path, numero + 1, 3);
        if (found) {
            const participation::agents::RegistroError again =
                participation::agents::readRecord(participation::agents::makeRecord(*found));
            if (again.codigo != found->codigo || again.descripcion != found->descripcion ||
                again.causa != found->causa || again.solucion != found->solucion)
                std::abort();
        }
    } catch (const platform::RuntimeError &) {
    }
    return 0;
}
