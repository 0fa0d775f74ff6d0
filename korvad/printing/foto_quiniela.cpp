#include "korvad/printing/foto_quiniela.h"

#include "korvad/files/composicion_archivo.h"
#include "korvad/module1.h"
#include "korvad/pool_wizard/columnas_sistema.h"

#include <algorithm>

namespace korvad {

FotoQuiniela tomaFotoQuiniela(const Module1 &modulo, const ComposicionArchivo &composicion)
{
    FotoQuiniela f;
    f.TablaPronosticos = modulo.TablaPronosticos;
    f.PartidosSistema = modulo.PartidosSistema;
    f.TablaCondiciones = modulo.TablaCondiciones;
    f.MostrarEquipos = composicion.MostrarEquipos;
    std::copy(composicion.EmparejamientosJornada.begin(), composicion.EmparejamientosJornada.end(),
              f.EmparejamientosJornada.begin());
    f.TablaDeCond = composicion.ajustes.TablaDeCond;
    f.sistema = composicion.ajustes.sistema;
    f.NumColumnsAP = ColumnasSistema(f.sistema);
    return f;
}

} // namespace korvad
