#include "participation/wizard/campos_anunciante.h"

#include <QLineEdit>

namespace participation {

void ponAnunciante(const CamposAnunciante &campos, const Anunciante &a)
{
    campos.Razon->setText(a.Razon);
    campos.direccion->setText(a.direccion);
    campos.cp->setText(a.cp);
    campos.telefono->setText(a.tel);
    campos.fax->setText(a.fax);
    campos.localidad->setText(a.poblacion);
    campos.provincia->setText(a.provincia);
}

Anunciante leeAnunciante(const CamposAnunciante &campos)
{
    return {campos.Razon->text(), campos.direccion->text(), campos.telefono->text(), campos.fax->text(),
            campos.cp->text(),    campos.localidad->text(), campos.provincia->text()};
}

} // namespace participation
