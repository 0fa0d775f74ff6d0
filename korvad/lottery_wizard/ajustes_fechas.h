#pragma once
// The five settings that shape the validity-date field the lottery wizard composes,
// under section "settings" of the program: the heading, the texts before and after
// each date and the two line-break options. A missing key reads as its default; a key
// stored empty stays empty.

#include <QString>

namespace platform {
class SettingsStore;
}

namespace korvad {

struct AjustesFechas {
    QString Header;
    QString PrevText;
    QString PostText;
    bool Enter1 = false;
    bool Enter2 = false;

    static AjustesFechas lee(const platform::SettingsStore &store);
};

// A line-break option is on only when its text's leading number, rounded to a whole
// number, is 1.
bool ajusteActivo(const QString &stored);

namespace ajustes {
inline const QString Seccion = QStringLiteral("settings");
inline const QString HeaderPorDefecto = QStringLiteral("FECHAS DE VALIDEZ");
inline const QString PostTextPorDefecto = QStringLiteral("-");
inline const QString Enter1PorDefecto = QStringLiteral("1");
inline const QString Enter2PorDefecto = QStringLiteral("0");
} // namespace ajustes

} // namespace korvad
