#pragma once
// The tests' one way into a ticket picture of the lottery wizard: the strokes drawn
// over it so far, the crosses the user sees, in twips.

#include "korvad/lottery_wizard/rejillas.h"

#include <QLine>
#include <vector>

namespace korvad {

class RejillaBoletoTestDoor {
public:
    explicit RejillaBoletoTestDoor(const RejillaBoleto &w) : window(w) {}

    const RejillaBoleto &window;

    const std::vector<QLine> &trazos() const { return window.trazos_; }
};

inline RejillaBoletoTestDoor door(const RejillaBoleto &w)
{
    return RejillaBoletoTestDoor(w);
}

} // namespace korvad
