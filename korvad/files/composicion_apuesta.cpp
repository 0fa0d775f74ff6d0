#include "korvad/files/composicion_apuesta.h"

#include "korvad/files/composicion_archivo.h"
#include "korvad/pool_wizard/apuesta_quiniela.h"

#include <algorithm>

namespace korvad {

void llevaApuesta(const ApuestaQuiniela &a, ComposicionArchivo &c)
{
    c.TablaPronosticos = a.TablaPronosticos;
    c.PartidosSistema = a.PartidosSistema;
    c.TablaCondiciones = a.TablaCondiciones;
    std::copy_n(a.EmparejamientosJornada.begin(), c.EmparejamientosJornada.size(),
                c.EmparejamientosJornada.begin());
    c.MostrarEquipos = a.MostrarEquipos;
    c.Columnas = a.columnas();
    c.ajustes.TablaDeCond = a.TablaDeCond;
}

void traeApuesta(const ComposicionArchivo &c, ApuestaQuiniela &a)
{
    a.TablaPronosticos = c.TablaPronosticos;
    a.PartidosSistema = c.PartidosSistema;
    a.TablaCondiciones = c.TablaCondiciones;
    std::copy(c.EmparejamientosJornada.begin(), c.EmparejamientosJornada.end(),
              a.EmparejamientosJornada.begin());
    a.MostrarEquipos = c.MostrarEquipos;
    a.ponColumnas(c.Columnas);
    a.TablaDeCond = c.ajustes.TablaDeCond;
}

} // namespace korvad
