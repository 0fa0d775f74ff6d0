// Feeds arbitrary bytes to the error agent's reader as "Agents.inf": looking a number
// up, among all records and among the first few, must not crash or hang, and a record
// read, written and read again must keep its texts.
#include "fuzz_support.h"
#include "participation/window/agents_inf.h"
#include "platform/errors.h"

#include <QtEndian>
#include <cstdlib>
#include <limits>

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
        // The next number, wrapping past the largest (a sum would overflow there).
        const std::int32_t siguiente = numero == std::numeric_limits<std::int32_t>::max()
                                           ? std::numeric_limits<std::int32_t>::min()
                                           : numero + 1;
        participation::agents::find(path, siguiente, 3);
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
