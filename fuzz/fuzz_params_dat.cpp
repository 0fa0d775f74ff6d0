// Feeds arbitrary bytes to the reader of "PARAMS.DAT": it must not crash or hang, and
// whatever it gives is offsets the print run can use, within the limit either way.
#include "fuzz_support.h"
#include "participation/printing/params_dat.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString path = fuzzsupport::scratch().filePath(participation::ParamsDat::Nombre);
    fuzzsupport::place(path, fuzzsupport::bytesOf(data, size));
    const participation::ParamsDat params = participation::leeParamsDat(path);
    for (const double mm : {params.mmX(), params.mmY()})
        if (!std::isfinite(mm) || std::abs(mm) > participation::ParamsDat::LimiteMm)
            std::abort();
    params.spinX();
    params.spinY();
    return 0;
}
