/*
 * Builds the numbers line by appending marked numbers, then marked stars in the form the game's
 * family row gives.
 */
#include "korvad/lottery_wizard/aplica_loteria.h"

#include "korvad/lottery_game.h"
#include "platform/number_format.h"

namespace korvad {

namespace numfmt = platform::numfmt;

QString textoNumeros(const std::array<bool, 55> &numeros, const std::array<bool, 11> &estrellas, int juego)
{
    QString t;
    for (int n = 1; n <= 54; ++n)
        if (numeros[std::size_t(n)])
            t += numfmt::str(n) + QLatin1Char('-');
    // The range test comes before the cast, so -1 never reaches the family lookup.
    const StarsText forma = juego >= 0 && juego < kLotteryGames
                                ? familyRow(familyOf(LotteryGame(juego))).stars
                                : StarsText::Ignored;
    int estrella = 0;
    for (int k = 0; k <= 10; ++k) {
        if (!estrellas[std::size_t(k)])
            continue;
        if (forma == StarsText::KeyNumber) {
            t += QStringLiteral(" NºClave:") + numfmt::str(k);
        } else if (forma == StarsText::Stars) {
            t += (estrella == 0 ? QStringLiteral(" Estrellas:") : QStringLiteral(" y ")) + numfmt::str(k);
            ++estrella;
        }
    }
    // With 5 and 12 marked and no star text, " 5- 12-" becomes " 5- 12"; before " Estrellas:" the
    // dash stays.
    if (t.endsWith(QLatin1Char('-')))
        t.chop(1);
    return t;
}

} // namespace korvad
