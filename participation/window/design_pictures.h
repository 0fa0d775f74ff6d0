#pragma once
// The pictures the main window and the splash window carry in their design, drawn
// here at the size (pixels at 15 twips a pixel) of the control that shows them. Those
// that print as well are the slip's (participation/printing/slip_pictures.h).

#include "platform/pictures.h"

namespace participation::design {

// The lottery pictures: Image2 across the top of the participation (342 x 45) and
// Image3 up the right edge of the stub (32 x 283).
platform::Picture lotteryPictureHorizontal();
platform::Picture lotteryPictureVertical();
// The maker's logo of the header and of the splash window; `professional`, Korvad's
// own in the same style.
platform::Picture makerLogo(int width, int height, bool professional = false);

} // namespace participation::design
