/*
 * Keeps the team names as plain lines, one for each slot 0 to 41 of a 43-slot array; reading
 * swallows a file error, while writing lets it through to the caller.
 */
#include "korvad/pool_wizard/equipos_txt.h"

#include "korvad/korvad_services.h"
#include "platform/errors.h"
#include "platform/text_file.h"
#include "platform/workstation.h"

namespace korvad {

QString rutaEquipos(const KorvadServices &app)
{
    return app.workstation().nativePath(app.programFolder() + QStringLiteral("/Equipos.txt"));
}

std::array<QString, 43> leeEquipos(const QString &path, bool *leido)
{
    std::array<QString, 43> equipos{};
    if (leido)
        *leido = false;
    try {
        platform::TextFileReader in(path);
        for (int k = 0; k < NumeroEquipos && !in.atEnd(); ++k)
            equipos[std::size_t(k)] = in.lineInput();
        // Reached only when the loop ends without an error: a short or empty file still counts as
        // read, while a failure halfway keeps the names read so far.
        if (leido)
            *leido = true;
    } catch (const platform::RuntimeError &) {
        // No list to read: the names stay empty and the user types them.
    }
    return equipos;
}

void escribeEquipos(const QString &path, const std::array<QString, 43> &equipos)
{
    platform::TextFileWriter out(path);
    for (int k = 0; k < NumeroEquipos; ++k)
        out.printLine(equipos[std::size_t(k)]);
    out.commit();
}

} // namespace korvad
