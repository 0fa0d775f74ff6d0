/*
 * Runs the handler that belongs to a toolbar key and words the log line for an error in pools or
 * in lottery work.
 */
#include "korvad/pool_wizard/barra_quiniela.h"

namespace korvad {

void Toolbar1_ButtonClick(const QString &key, const TeclasBarra &t)
{
    const std::pair<const char *, const std::function<void()> *> ramas[] = {
        {"Acerca", &t.Acerca},
        {"Aceptar", &t.Aceptar},
        {"Cancelar", &t.Cancelar},
        {"Abrir archivo", &t.AbrirArchivo},
        {"Abrir modelo", &t.AbrirModelo}};
    for (const auto &[nombre, rama] : ramas)
        if (key == QLatin1String(nombre)) {
            // Calling an empty std::function throws, so a known key without a handler is simply
            // ignored.
            if (*rama)
                (*rama)();
            return;
        }
}

QString situacionBarra(bool TIPOAS)
{
    return TIPOAS ? QStringLiteral("..¿Cuando? Al cargar un archivo o modelo para quinielas.")
                  : QStringLiteral("..¿Cuando? Al cargar un archivo o modelo para loterías.");
}

} // namespace korvad
