#pragma once
// The slips of a sheet on the printer. A slip is prepared once per run from the slip's
// snapshot: the two participation pictures, the rule line Line1, the text as
// glyph runs (the glyph list laid out once) and the places and fonts of its two
// numbers. Every sheet then draws that one slip at each slip position, moved down by
// the slip pitch; only the numbers differ.
//
// The same Picture is painted at every position and on every sheet, so a back end that
// keeps one image object per picture embeds it once per document.

#include "participation/printing/slip_snapshot.h"
#include "participation/printing/slip_text_layout.h"
#include "platform/pictures.h"

#include <QColor>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace platform {
class Printer;
}

namespace participation {

// Slip pitch: a quarter and a third of the A4 height at 56.7 twips a millimetre.
inline constexpr double PasoCuatro = 74.25 * 56.7; // 4209.975
inline constexpr double PasoTres = 99 * 56.7;      // 5613.3
double pasoPapeleta(int tipo);
// The background pictures' own pitch, whole twips.
double pasoFondo(int tipo);

// The font a number is printed in: the format of the number box's first character, so
// that a box that mixes sizes prints in one definite format. An attribute without a
// value keeps the printer's.
struct FormatoNumero {
    std::optional<QString> nombre;
    std::optional<double> tamano;
    bool negrita = false, cursiva = false, subrayado = false;
    QColor color = Qt::black;
};
FormatoNumero formatoPrimerCaracter(const QTextDocument &doc, const QColor &textColor);
FormatoNumero formatoDeCaja(const SlipTextBox &box);

// One slip ready to be drawn, in twips at slip position 1.
struct DibujoPapeleta {
    struct Imagen {
        platform::Picture picture;
        QRectF rect;
    };
    struct Numero {
        double x = 0, y = 0;
        FormatoNumero formato;
    };
    int tipo = 4;
    double paso = PasoCuatro;
    QList<Imagen> imagenes; // Image1(0), then Image1(1), those that print
    QLineF linea;           // Line1
    std::shared_ptr<const SlipTextReplay> textos;
    std::array<Numero, 2> numeros; // in the places of boxes 8 and 9
    QString formato;               // zeros pattern of the numbers
};

// The layout's view of the slip's boxes, with the print offsets in millimetres as typed.
SlipTextInput entradaTextos(const SlipSnapshot &slip, const QString &offset, const QString &offsetY);

// The slip of a run. `x8`, `x9`: the number places across boxes 8 and 9 on the design
// surface (before the slip origin and the offsets), as the run measured them.
DibujoPapeleta preparaPapeleta(const SlipSnapshot &slip, const SlipText &texto, std::int32_t x8,
                               std::int32_t x9, const QString &formato);

// The slips of one sheet on the current page: positions 1 .. posiciones with their
// numbers. With the overflow test on, stops at the first text run (or number box) that
// took the printer onto a further page and returns its box; nothing is drawn after it.
// `antesDeTextos`, when given, draws what a program lays over the pictures and the
// line but under the texts (Korvad's pools ticket grid), once for the sheet.
std::optional<std::int32_t> ImprimeHoja(platform::Printer &printer, const DibujoPapeleta &slip,
                                        int posiciones, const std::array<std::int64_t, 4> &numeros,
                                        bool pruebaDesborde, const std::function<void()> &antesDeTextos = {});

// The background picture Papeleta(k) behind every slip position of the current page.
void ImprimeFondo(platform::Printer &printer, const SlipSnapshot &slip, int k, double desplx, double desply);

} // namespace participation
