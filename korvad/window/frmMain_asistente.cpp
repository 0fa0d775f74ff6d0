// What the wizards reach of Korvad's main window besides the record: the common
// dialog, and the slip's boxes, the line above box 3 and the pictures, measured in
// the window's centimetres.

#include "korvad/window/frmMain.h"
#include "platform/errors.h"
#include "platform/units.h"

namespace korvad {

namespace {

constexpr double T = TwipsPorCmVentana;

} // namespace

void frmMain::preparaDialogo(const QString &fileName, const QString &initDir)
{
    dlgCommonDialog.FileName = fileName;
    dlgCommonDialog.InitDir = initDir;
}

participation::SlipBox &frmMain::cajaBoleto(int index)
{
    if (index < 0 || index >= int(RichTextBox2.size()))
        platform::raise(platform::err::SubscriptOutOfRange);
    return *RichTextBox2[std::size_t(index)];
}

MarcoCm frmMain::marcoCaja(int index) const
{
    if (index < 0 || index >= int(RichTextBox2.size()))
        platform::raise(platform::err::SubscriptOutOfRange);
    const participation::SlipBox *box = RichTextBox2[std::size_t(index)];
    return marcoDe(box, box);
}

LineaCm frmMain::Line1Cm() const
{
    // The surface keeps its lines in its own centimetres of 567 twips; the file's
    // figures go with them.
    auto enVentana = [](const participation::Cifra &cm567) {
        return cm567.enOtroCm(float(platform::units::cmToTwips(cm567) / T));
    };
    for (const participation::LineObject &l : lines)
        if (l.Name == QLatin1String("Line1"))
            return {enVentana(l.X1), enVentana(l.Y1), enVentana(l.X2), enVentana(l.Y2)};
    platform::raise(platform::err::ObjectNotSet);
}

void frmMain::setLine1Cm(const LineaCm &linea)
{
    auto enSuperficie = [](const participation::Cifra &cm) {
        return cm.enOtroCm(float(platform::units::twipsToCm(double(cm) * T)));
    };
    for (participation::LineObject &l : lines)
        if (l.Name == QLatin1String("Line1")) {
            l.X1 = enSuperficie(linea.X1);
            l.Y1 = enSuperficie(linea.Y1);
            l.X2 = enSuperficie(linea.X2);
            l.Y2 = enSuperficie(linea.Y2);
            update();
            return;
        }
    platform::raise(platform::err::ObjectNotSet);
}

participation::ImageBox &frmMain::imagenBoleto(int index)
{
    participation::ImageBox *img = index == 1 ? Image1 : index == 2 ? Image2 : index == 3 ? Image3 : nullptr;
    if (!img)
        platform::raise(platform::err::SubscriptOutOfRange);
    return *img;
}

} // namespace korvad
