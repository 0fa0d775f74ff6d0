#pragma once
// What both programs' wizards do to the slip when they are accepted: the old amounts
// replaced where they stand in a box, the participation-number placeholder, the file
// caption of the main window and the logo fitted into its frame.

#include <QString>
#include <optional>

namespace platform {
class RichTextBox;
}

namespace participation::asistente {

// "Nº " plus one "x" more than n = total / price (rounded) has digits; "Nº x" when the
// price is 0. Raises error 6 when n does not fit 32 bits.
QString marcadorNumero(double total, double coste);

// "Archivo: [" + path + "]", a path of more than 50 characters cut to ".." and its
// last 51.
QString rotuloArchivo(const QString &ficheroLOT);

// The in-place replacement: the first whole-word occurrence of `viejo` (case ignored)
// at or after `desde` is replaced by `nuevo`, which takes its format. False when there
// is none (an empty `viejo` is never found).
bool reemplazaEnCaja(platform::RichTextBox &caja, const QString &viejo, const QString &nuevo, int desde = 0);

// The logo fitted into its frame `ancho` x `alto` (centimetres) keeping its proportions,
// centred across the frame from `lef`; nothing when the picture or the frame has no size.
struct GeometriaLogo {
    double Width = 0;
    double Height = 0;
    double Left = 0;
};
std::optional<GeometriaLogo> escalaLogo(double anchoImagen, double altoImagen, double ancho, double alto,
                                        double lef);
// The logo's frame as the wizards set it: fitted as above, or at the picture's own size
// centred across the frame when there is no ratio to keep.
GeometriaLogo marcoLogo(double anchoImagen, double altoImagen, double ancho, double alto, double lef);

} // namespace participation::asistente
