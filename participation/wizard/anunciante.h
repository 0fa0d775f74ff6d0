#pragma once
// The issuing entity as the slip's advertiser block shows it: DalvoraV4's record
// holds one, Korvad's wizard fills one from its fields.

#include <QString>

namespace participation {

struct Anunciante {
    QString Razon;
    QString direccion;
    QString tel;
    QString fax;
    QString cp;
    QString poblacion;
    QString provincia;
    bool operator==(const Anunciante &) const = default;
};

} // namespace participation
