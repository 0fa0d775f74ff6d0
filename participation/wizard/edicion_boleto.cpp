#include "participation/wizard/edicion_boleto.h"

#include "platform/number_format.h"
#include "platform/rich_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace participation::asistente {

namespace numfmt = platform::numfmt;

QString marcadorNumero(double total, double coste)
{
    QString x = QStringLiteral("x");
    if (coste != 0) {
        const std::int32_t n = numfmt::cLng(total / coste);
        const QString cifras = QString::number(std::llabs(static_cast<long long>(n)));
        x = QString(cifras.size() + 1, u'x');
    }
    return QStringLiteral("Nº ") + x;
}

QString rotuloArchivo(const QString &ficheroLOT)
{
    const QString nombre = ficheroLOT.size() <= 50 ? ficheroLOT : QStringLiteral("..") + ficheroLOT.right(51);
    return QStringLiteral("Archivo: [") + nombre + u']';
}

bool reemplazaEnCaja(platform::RichTextBox &caja, const QString &viejo, const QString &nuevo, int desde)
{
    if (viejo.isEmpty())
        return false;
    if (caja.Find(viejo, std::max(0, desde), -1, platform::RichTextBox::rtfWholeWord) < 0)
        return false;
    caja.setSelText(nuevo);
    return true;
}

std::optional<GeometriaLogo> escalaLogo(double anchoImagen, double altoImagen, double ancho, double alto,
                                        double lef)
{
    if (!(anchoImagen > 0 && altoImagen > 0 && ancho > 0 && alto > 0))
        return std::nullopt;
    const double relAncho = anchoImagen / ancho;
    const double relAlto = altoImagen / alto;
    const double factor = relAncho >= relAlto ? relAncho : relAlto;
    GeometriaLogo g;
    g.Width = anchoImagen / factor;
    g.Height = altoImagen / factor;
    g.Left = lef + ancho / 2 - g.Width / 2;
    return g;
}

GeometriaLogo marcoLogo(double anchoImagen, double altoImagen, double ancho, double alto, double lef)
{
    return escalaLogo(anchoImagen, altoImagen, ancho, alto, lef)
        .value_or(GeometriaLogo{anchoImagen, altoImagen, lef + ancho / 2 - anchoImagen / 2});
}

} // namespace participation::asistente
