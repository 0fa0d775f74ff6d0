// The printer side of the stamp window: the print run, the printer set-up and the
// paper choice. They act on the printer object; until it is wired in they leave the
// window as it is.

#include "brasolin/principal.h"

namespace brasolin {

void Principal::Imprimir() {}

void Principal::ConfigurarImpresora() {}

void Principal::mau_Click() {}

} // namespace brasolin
