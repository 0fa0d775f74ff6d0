/*
 * Grows, shrinks, replaces and lists the bet's columns, keeping the list one element longer than
 * NumeroColumnas so that column k stays at index k.
 */
#include "korvad/pool_wizard/apuesta_quiniela.h"

namespace korvad {

void ApuestaQuiniela::agregaColumna()
{
    if (ColumnaApuesta.isEmpty())
        ColumnaApuesta.resize(1);
    ++NumeroColumnas;
    ColumnaApuesta.resize(NumeroColumnas + 1);
}

void ApuestaQuiniela::quitaColumna(int k)
{
    if (k < 1 || k > NumeroColumnas || ColumnaApuesta.size() <= k)
        return;
    // With three columns the list holds elements 0 to 3; removing column 2 moves element 3 into
    // its place and leaves 0 to 2.
    ColumnaApuesta.removeAt(k);
    --NumeroColumnas;
    ColumnaApuesta.resize(NumeroColumnas + 1);
}

void ApuestaQuiniela::ponColumnas(const QList<korvad::ColumnaApuesta> &columnas)
{
    ColumnaApuesta.clear();
    NumeroColumnas = 0;
    ColumnaApuesta.reserve(columnas.size() + 1);
    ColumnaApuesta.append(korvad::ColumnaApuesta{});
    ColumnaApuesta.append(columnas);
    NumeroColumnas = std::int16_t(columnas.size());
}

QList<korvad::ColumnaApuesta> ApuestaQuiniela::columnas() const
{
    if (ColumnaApuesta.size() <= 1)
        return {};
    return ColumnaApuesta.mid(1, NumeroColumnas);
}

} // namespace korvad
