// Feeds arbitrary bytes to the design-file reader, then writes what it read and reads
// that back: nothing may crash or hang, whatever was read must be writable, what was
// written must read back without errors, and once the reader's normalisations (a day
// "07" becomes "7", an empty month "0") have been applied a file written, read and
// written again keeps its bytes.
#include "dalvora/files/design_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QByteArray leeYEscribe(const QByteArray &bytes, bool sinErrores)
{
    dalvora::DisenoArchivo diseno;
    const auto r = dalvora::leeDiseno(bytes, diseno);
    if (sinErrores && !r.errores.isEmpty())
        std::abort();
    return dalvora::escribeDiseno(diseno);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QByteArray primero = leeYEscribe(bytes, false);
    const QByteArray segundo = leeYEscribe(primero, true);
    if (leeYEscribe(segundo, true) != segundo)
        std::abort();
    return 0;
}
