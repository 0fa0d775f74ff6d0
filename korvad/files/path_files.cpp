#include "korvad/files/path_files.h"

#include "platform/text_file.h"
#include "platform/workstation.h"

namespace korvad {

std::optional<QString> modeloBasicoDe(platform::TextFileReader &indice, const QString &seccion)
{
    QString item;
    while (item != seccion && !indice.atEnd())
        item = indice.input();
    // A section item with nothing after it names no model: reading on would only fail
    // past the end, and the caller says there is no model instead.
    if (item != seccion || indice.atEnd())
        return std::nullopt;
    return indice.input();
}

std::optional<QString> modeloBasicoDe(const platform::Workstation &ws, const QString &carpetaPrograma,
                                      const QString &seccion)
{
    platform::TextFileReader indice(ws.nativePath(carpetaPrograma + QLatin1Char('\\') + NombrePathFiles));
    return modeloBasicoDe(indice, seccion);
}

QString rutaModeloBasico(const QString &carpetaPrograma, const QString &relativa)
{
    return carpetaPrograma + QLatin1Char('\\') + relativa;
}

} // namespace korvad
