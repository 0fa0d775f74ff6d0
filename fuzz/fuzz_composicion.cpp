// Feeds arbitrary bytes to the composition-file reader. Nothing may crash, hang or
// allocate beyond what the bytes hold; a file it reads must be writable, what was
// written must read back, and written again it keeps its bytes.
#include "korvad/files/composicion_archivo.h"
#include "platform/errors.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    korvad::ComposicionArchivo leida;
    try {
        leida = korvad::leeComposicion(bytes);
    } catch (const korvad::ArchivoNoKorvad &) {
        return 0;
    } catch (const platform::RuntimeError &) {
        return 0;
    }
    const QByteArray primero = korvad::escribeComposicion(leida);
    const QByteArray segundo = korvad::escribeComposicion(korvad::leeComposicion(primero));
    if (korvad::escribeComposicion(korvad::leeComposicion(segundo)) != segundo)
        std::abort();
    return 0;
}
