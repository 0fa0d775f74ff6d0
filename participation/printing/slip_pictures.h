#pragma once
// The pictures of the slip's design that print as well as show: drawn here, with no
// window, at the size (pixels at 15 twips a pixel) of the picture box that shows them.

#include "platform/pictures.h"

namespace participation::design {

// The small "no picture" placeholder of Image1, Image4, Image5 and ImageSecur (167 x 183).
platform::Picture placeholderPicture();
// The slip backgrounds of Papeleta: index 0 of the four-per-sheet height (794 x 280),
// 1 and 2 of the three-per-sheet height (794 x 374).
platform::Picture slipBackground(int index);

} // namespace participation::design
