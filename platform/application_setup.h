#pragma once
// What every program of the suite sets on its QApplication before its first window:
// the old toolkit's default face for controls, Qt's own texts in Spanish, and the
// one-line fields' paste guard (text_box.h).

#include <QStringList>

class QApplication;
class QCoreApplication;

namespace platform {

// The windows were drawn with "MS Sans Serif" 8 pt as every control's face and name
// "MS Serif" here and there. Linux has neither, and fontconfig's fallback for them is a
// far wider face, so captions laid out for the old one are cut. Both names are taken
// to the metric-compatible Arial and Times New Roman stand-ins, and "MS Sans Serif"
// 8 pt becomes the application's font, as it was the form's.
void useClassicFonts(QApplication &app);

// Loads Qt's own Spanish translations (the standard dialogs' "Buscar en", "Nombre de
// archivo", buttons, print set-up) from Qt's translations folder, then our own Spanish
// for the texts Qt's catalogue leaves in English. Returns the catalogues that could not
// be loaded; the program goes on in English for those.
QStringList installSpanishTranslations(QCoreApplication &app);

// Both of the above and the one-line fields' paste guard (platform::guardOneLineFields):
// what a program's main() calls right after creating its QApplication.
void prepareApplication(QApplication &app);

} // namespace platform
