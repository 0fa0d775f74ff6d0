#pragma once
// The pictures the main window and the splash window carry in their design, drawn
// here at the size (pixels at 15 twips a pixel) of the control that shows them.

#include "platform/pictures.h"

namespace participation::design {

// The small "no picture" placeholder of Image1, Image4, Image5 and ImageSecur (167 x 183).
platform::Picture placeholderPicture();
// The lottery pictures: Image2 across the top of the participation (342 x 45) and
// Image3 up the right edge of the stub (32 x 283).
platform::Picture lotteryPictureHorizontal();
platform::Picture lotteryPictureVertical();
// The slip backgrounds of Papeleta: index 0 of the four-per-sheet height (794 x 280),
// 1 and 2 of the three-per-sheet height (794 x 374).
platform::Picture slipBackground(int index);
// The maker's logo of the header and of the splash window; `professional`, Korvad's
// own in the same style.
platform::Picture makerLogo(int width, int height, bool professional = false);

} // namespace participation::design
