#include "korvad/lottery_wizard/ajustes_fechas.h"

#include "korvad/korvad_services.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/settings_store.h"

#include <cmath>

namespace korvad {

bool ajusteActivo(const QString &stored)
{
    try {
        // Halves go to the even neighbour, as the old rounding did: "1.5" is 2, off.
        return std::nearbyint(platform::numfmt::val(stored)) == 1.0;
    } catch (const platform::RuntimeError &) {
        return false; // a number beyond any range is not 1
    }
}

AjustesFechas AjustesFechas::lee(const platform::SettingsStore &store)
{
    const QString &app = KorvadServices::programName();
    auto get = [&](const char *key, const QString &def) {
        return store.getSetting(app, ajustes::Seccion, QLatin1String(key), def);
    };
    AjustesFechas a;
    a.Header = get("Header", ajustes::HeaderPorDefecto);
    a.PrevText = get("PrevText", QString());
    a.PostText = get("PostText", ajustes::PostTextPorDefecto);
    a.Enter1 = ajusteActivo(get("Enter1", ajustes::Enter1PorDefecto));
    a.Enter2 = ajusteActivo(get("Enter2", ajustes::Enter2PorDefecto));
    return a;
}

} // namespace korvad
