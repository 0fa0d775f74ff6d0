// Feeds arbitrary bytes to the print history reader as a history file: counting,
// reading every record, reading the first and the last, and marking the last one
// completed must not crash or hang; a record read, written and read again must keep
// its bytes from then on.
#include "fuzz_support.h"
#include "participation/printing/registro_trabajo.h"
#include "platform/errors.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = fuzzsupport::bytesOf(data, size);
    const QString path = fuzzsupport::scratch().filePath("OIEMRUT3.INF");
    fuzzsupport::place(path, bytes);
    participation::HistorialTrabajos historial(path);
    try {
        const qint64 n = historial.cuenta();
        const QList<participation::RegistroTrabajo> todos = historial.leeTodos();
        if (todos.size() != n)
            std::abort();
        if (n > 0) {
            historial.lee(1);
            historial.lee(n);
            historial.completa(n);
            if (!historial.lee(n).Resultado)
                std::abort();
        }
    } catch (const platform::RuntimeError &) {
    }

    const participation::RegistroTrabajo first =
        participation::RegistroTrabajo::decode(bytes.left(participation::RegistroTrabajo::Longitud));
    const QByteArray once = first.encode();
    if (once.size() != participation::RegistroTrabajo::Longitud)
        std::abort();
    const QByteArray twice = participation::RegistroTrabajo::decode(once).encode();
    if (participation::RegistroTrabajo::decode(twice).encode() != twice)
        std::abort();
    return 0;
}
