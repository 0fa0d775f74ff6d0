#include "dalvora/printing/hojas_dalvora.h"

#include "participation/files/path_helpers.h"
#include "participation/files/picture_backup.h"
#include "participation/model/cifra.h"
#include "participation/printing/slip_pictures.h"
#include "platform/errors.h"
#include "platform/units.h"

namespace dalvora {

QPointF origenShape3()
{
    // As the window keeps it, in centimetres of 567 twips.
    const auto twips = [](double t) {
        return platform::units::cmToTwips(participation::Cifra::deTwips(t, platform::units::TwipsPerCm));
    };
    return {twips(Shape3LeftTwips), twips(Shape3TopTwips)};
}

participation::SnapshotParts piezasFoto(const DatosParticipacion &datos,
                                        const std::array<platform::Picture, 2> &Image1,
                                        const std::array<participation::SlipSnapshot::Imagen, 3> &Papeleta)
{
    using Marco = participation::SnapshotParts::Marco;
    participation::SnapshotParts p;
    p.imagenes = {{Marco::Image1_0, Image1[0], datos.FicheroIMG1 != QStringLiteral("Ninguno")},
                  {Marco::Image1_1, Image1[1], datos.FicheroIMG2 != QStringLiteral("Ninguno")}};
    p.Papeleta = Papeleta;
    p.origenShape3 = origenShape3();
    p.Tipo = datos.Tipo;
    return p;
}

std::array<participation::SlipSnapshot::Imagen, 3> fondosPapeleta()
{
    // The frames as the window's picture boxes keep them, so that either road prints the
    // same figures.
    std::array<participation::SlipSnapshot::Imagen, 3> fondos{};
    for (std::size_t k = 0; k < fondos.size(); ++k) {
        const std::array<int, 4> &t = PapeletaTwips[k];
        using participation::cifraDeTwips;
        const participation::MarcoCm marco{cifraDeTwips(t[0]), cifraDeTwips(t[1]), cifraDeTwips(t[2]),
                                           cifraDeTwips(t[3])};
        fondos[k] = {participation::design::slipBackground(int(k)), participation::deviceRect(marco, 1),
                     true};
    }
    return fondos;
}

std::optional<platform::Picture> imagenDeArchivo(const participation::PictureBackup &store,
                                                 const QString &fichero)
{
    if (fichero.isEmpty() || fichero == QStringLiteral("Ninguno"))
        return std::nullopt;
    // The window reads the list before the picture: a list it cannot read leaves the
    // picture out; a missing one only means no picture was kept yet.
    QStringList lista;
    try {
        lista = store.readList();
    } catch (const platform::RuntimeError &e) {
        if (e.number() != platform::err::FileNotFound)
            return std::nullopt;
    }
    try {
        return platform::loadPicture(store.locate(fichero));
    } catch (const platform::RuntimeError &) {
    }
    if (!participation::PictureBackup::listed(lista, fichero))
        return std::nullopt;
    try {
        return platform::loadPicture(store.backupFile(participation::COGENOMBRE(fichero)));
    } catch (const platform::RuntimeError &) {
        return std::nullopt;
    }
}

participation::SnapshotParts piezasFotoDeArchivos(const DatosParticipacion &datos,
                                                  const participation::PictureBackup &store)
{
    // As the window opens a design: a slot without a path holds the placeholder, and a
    // picture that does not load leaves its slot "Ninguno".
    const std::array<const QString *, 2> ficheros{&datos.FicheroIMG1, &datos.FicheroIMG2};
    std::array<platform::Picture, 2> Image1;
    std::array<bool, 2> falla{};
    for (std::size_t k = 0; k < ficheros.size(); ++k) {
        const QString &fichero = *ficheros[k];
        Image1[k] = participation::design::placeholderPicture();
        if (fichero.isEmpty() || fichero == QStringLiteral("Ninguno"))
            continue;
        if (const std::optional<platform::Picture> imagen = imagenDeArchivo(store, fichero))
            Image1[k] = *imagen;
        else
            falla[k] = true;
    }
    participation::SnapshotParts p = piezasFoto(datos, Image1, fondosPapeleta());
    for (std::size_t k = 0; k < falla.size(); ++k)
        if (falla[k])
            p.imagenes[qsizetype(k)].propia = false;
    return p;
}

participation::ValoresTirada valoresTirada(const DatosParticipacion &datos, double shape2Left)
{
    participation::ValoresTirada v;
    v.fondoElegido = datos.Tipo == 3 ? (shape2Left > 30 ? 2 : 1) : 0;
    return v;
}

} // namespace dalvora
