// What the wizards reach of Korvad's main window besides the record: the common
// dialog, and the slip's boxes, the line above box 3 and the pictures, measured in
// the window's centimetres.

#include "korvad/window/frmMain.h"
#include "platform/errors.h"
#include "platform/units.h"

namespace korvad {

namespace {

constexpr double T = TwipsPorCmComposicion;

} // namespace

void frmMain::preparaDialogo(const QString &fileName, const QString &initDir)
{
    dlgCommonDialog.FileName = fileName;
    dlgCommonDialog.InitDir = initDir;
}

dalvora::SlipBox &frmMain::cajaBoleto(int index)
{
    if (index < 0 || index >= int(RichTextBox2.size()))
        platform::raise(platform::err::SubscriptOutOfRange);
    return *RichTextBox2[std::size_t(index)];
}

MarcoCm frmMain::marcoCaja(int index) const
{
    if (index < 0 || index >= int(RichTextBox2.size()))
        platform::raise(platform::err::SubscriptOutOfRange);
    const dalvora::SlipBox *box = RichTextBox2[std::size_t(index)];
    const Marco m = marcoDe(box, box);
    return {m.Left, m.Top, m.Width, m.Height};
}

LineaCm frmMain::Line1Cm() const
{
    for (const dalvora::LineObject &l : lines)
        if (l.Name == QLatin1String("Line1")) {
            const std::array<double, 4> ahora{l.X1, l.Y1, l.X2, l.Y2};
            const auto it = medidas_.find(&l);
            if (it != medidas_.end() && it->second.colocada == ahora)
                return {it->second.cm[0], it->second.cm[1], it->second.cm[2], it->second.cm[3]};
            // The surface keeps its lines in its own centimetres of 567 twips.
            return {platform::units::cmToTwips(l.X1) / T, platform::units::cmToTwips(l.Y1) / T,
                    platform::units::cmToTwips(l.X2) / T, platform::units::cmToTwips(l.Y2) / T};
        }
    platform::raise(platform::err::ObjectNotSet);
}

void frmMain::setLine1Cm(const LineaCm &linea)
{
    for (dalvora::LineObject &l : lines)
        if (l.Name == QLatin1String("Line1")) {
            // The window's line keeps single-precision centimetres, as the file does.
            const std::array<float, 4> cm{float(linea.X1), float(linea.Y1), float(linea.X2), float(linea.Y2)};
            l.X1 = float(platform::units::twipsToCm(double(cm[0]) * T));
            l.Y1 = float(platform::units::twipsToCm(double(cm[1]) * T));
            l.X2 = float(platform::units::twipsToCm(double(cm[2]) * T));
            l.Y2 = float(platform::units::twipsToCm(double(cm[3]) * T));
            medidas_[&l] = {cm, {l.X1, l.Y1, l.X2, l.Y2}};
            update();
            return;
        }
    platform::raise(platform::err::ObjectNotSet);
}

dalvora::ImageBox &frmMain::imagenBoleto(int index)
{
    dalvora::ImageBox *img = index == 1 ? Image1 : index == 2 ? Image2 : index == 3 ? Image3 : nullptr;
    if (!img)
        platform::raise(platform::err::SubscriptOutOfRange);
    return *img;
}

} // namespace korvad
