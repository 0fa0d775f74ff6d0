#pragma once
// The wizards' seven advertiser fields. Each program's wizard has line edits of its
// own for them, fills them from the record's advertiser in one order (the order their
// change handlers then run in) and reads them back the same way.

#include "participation/wizard/anunciante.h"

class QLineEdit;

namespace participation {

struct CamposAnunciante {
    QLineEdit *Razon;
    QLineEdit *direccion;
    QLineEdit *cp;
    QLineEdit *telefono;
    QLineEdit *fax;
    QLineEdit *localidad;
    QLineEdit *provincia;
};

// Writes `a` into the fields: name, address, postcode, telephone, fax, town and
// province, one after the other.
void ponAnunciante(const CamposAnunciante &campos, const Anunciante &a);
// The advertiser the fields hold, as the wizard's acceptance carries it to the slip.
Anunciante leeAnunciante(const CamposAnunciante &campos);

} // namespace participation
