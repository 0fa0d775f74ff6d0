/*
 * Paints small game banners on request and picks the pair, upright and turned, that belongs to a
 * composition. A pool composition goes from its system index to a name and then to two painted
 * pictures. A lottery one goes from its set option to a family, whose row decides between painting
 * and the caller's table. Nothing is kept between calls, so each request paints again.
 */
#include "korvad/files/imagenes_sistema.h"

#include "korvad/files/composicion_archivo.h"

#include <QFont>
#include <QPainter>
#include <QTransform>

namespace korvad {

namespace {

struct Rotulo {
    const char *nombre;
    const char *arriba; // the small line over the title
    const char *titulo;
    QRgb fondo;
};

// Drawn here rather than shipped as files: a banded title the size of the slip's
// game picture (5130 x 675 twips at 15 twips a pixel).
const Rotulo kRotulos[] = {
    {"SIMPLE", "QUINIELA", "SIMPLE", 0xff1f6f3f},     {"QCOND", "QUINIELA", "CONDICIONADA", 0xff1f4f8f},
    {"QRED", "QUINIELA", "REDUCIDA", 0xff7f3f1f},     {"MIXTO", "QUINIELA", "MIXTA", 0xff5f2f7f},
    {"PRIMI", "LOTERÍA", "LA PRIMITIVA", 0xff2f8f2f}, {"BONOLOTO", "LOTERÍA", "BONO-LOTO", 0xffbf2f2f},
};

QImage dibuja(const Rotulo &r)
{
    // 5130 / 15 = 342 and 675 / 15 = 45; the coordinates below are pixels of this fixed size.
    QImage image(342, 45, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor fondo = QColor::fromRgba(r.fondo);
    p.setPen(Qt::NoPen);
    p.setBrush(fondo);
    p.drawRoundedRect(QRectF(1, 1, 340, 43), 8, 8);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(8, 7, 31, 31));
    // A smaller disc in the banner's colour turns the white one into a ring (31 - 19) / 2 = 6
    // pixels thick.
    p.setBrush(fondo);
    p.drawEllipse(QRectF(14, 13, 19, 19));
    QFont pequena(QStringLiteral("Arial"));
    pequena.setPixelSize(10);
    pequena.setBold(true);
    p.setFont(pequena);
    p.setPen(Qt::white);
    p.drawText(QRectF(48, 3, 290, 13), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(r.arriba));
    QFont grande(QStringLiteral("Arial"));
    grande.setPixelSize(22);
    grande.setBold(true);
    p.setFont(grande);
    p.drawText(QRectF(48, 15, 290, 28), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(r.titulo));
    // The painter must let go of the image before it is returned.
    p.end();
    return image;
}

} // namespace

platform::Picture imagenSistema(const QString &nombre)
{
    // "QRED90" gives the base "QRED" and a turn; no name in the table ends in "90" itself.
    const bool girada = nombre.endsWith(QLatin1String("90"));
    const QString base = girada ? nombre.chopped(2) : nombre;
    for (const Rotulo &r : kRotulos) {
        if (base != QLatin1String(r.nombre))
            continue;
        QImage image = dibuja(r);
        // The stub's picture reads from the bottom up.
        if (girada)
            image = image.transformed(QTransform().rotate(-90));
        return platform::Picture::fromImage(image);
    }
    return {};
}

QString nombreImagenSistema(int sistema)
{
    static const char *const nombres[] = {"SIMPLE", "QCOND", "QRED", "MIXTO"};
    // -1 (no system selected) and 4, which a composition file may hold, both end here without a
    // picture.
    if (sistema < 0 || sistema > 3)
        return {};
    return QString::fromLatin1(nombres[sistema]);
}

GamePictures picturesOf(GameFamily family, const GamePictureTable &tabla)
{
    const GamePicturePair &par = familyRow(family).pictures;
    if (par.source == PictureSource::Carried)
        return {imagenSistema(QString::fromLatin1(par.arriba)),
                imagenSistema(QString::fromLatin1(par.girada))};
    // The table keeps a family's turned picture in the entry right after its upright one.
    const auto entrada = std::size_t(gamePictureEntry(family));
    return {tabla[entrada], tabla[entrada + 1]};
}

std::optional<GamePictures> imagenesJuego(const ComposicionArchivo &c, const GamePictureTable &tabla)
{
    if (c.TIPOAS) {
        const QString nombre = nombreImagenSistema(c.ajustes.sistema);
        // Without this, an unnamed system would give a pair of empty pictures instead of none.
        if (nombre.isEmpty())
            return std::nullopt;
        return GamePictures{imagenSistema(nombre), imagenSistema(nombre + QStringLiteral("90"))};
    }
    for (int i = 0; i < kLotteryGames; ++i)
        if (c.juego.Option2[std::size_t(i)])
            return picturesOf(familyOf(LotteryGame(i)), tabla);
    return std::nullopt;
}

} // namespace korvad
