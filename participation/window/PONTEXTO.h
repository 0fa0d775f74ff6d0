#pragma once
// The shared module's box writer both programs' wizards and windows use.

#include <QString>

namespace platform {
class RichTextBox;
}

namespace participation {

// Replaces the whole text of `caja` with `texto`, keeping the alignment its selection had.
void PONTEXTO(QString texto, platform::RichTextBox &caja);

} // namespace participation
