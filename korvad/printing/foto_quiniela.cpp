/*
 * Each overload fills one FotoQuiniela and returns it by value, so the print run works on its own
 * arrays. The forecast, system-match and condition tables come from Module1 in both. The teams,
 * the pairs, the conditions switch and the system come from the composition when one is passed,
 * otherwise from Module1.
 */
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
    // The photo has 16 pairs and a composition 15, so the last pair keeps its default value.
    std::copy(composicion.EmparejamientosJornada.begin(), composicion.EmparejamientosJornada.end(),
              f.EmparejamientosJornada.begin());
    f.TablaDeCond = composicion.ajustes.TablaDeCond;
    f.sistema = composicion.ajustes.sistema;
    // Derived from the system just copied, so it has to follow that line.
    f.NumColumnsAP = ColumnasSistema(f.sistema);
    return f;
}

FotoQuiniela tomaFotoQuiniela(const Module1 &modulo)
{
    FotoQuiniela f;
    f.TablaPronosticos = modulo.TablaPronosticos;
    f.PartidosSistema = modulo.PartidosSistema;
    f.TablaCondiciones = modulo.TablaCondiciones;
    f.MostrarEquipos = modulo.MostrarEquipos;
    // A composition keeps the pairs of matches 1 to 15.
    std::copy_n(modulo.EmparejamientosJornada.begin(),
                std::tuple_size_v<decltype(ComposicionArchivo::EmparejamientosJornada)>,
                f.EmparejamientosJornada.begin());
    // The bet's own conditions switch, over the wizard's options.
    f.TablaDeCond = modulo.TablaDeCond;
    f.sistema = modulo.AjustesModuloadjunto.sistema;
    f.NumColumnsAP = ColumnasSistema(f.sistema);
    return f;
}

} // namespace korvad
