// What the wizards reach of Korvad's main window besides the record: the common
// dialog, and the slip's boxes, the line above box 3 and the pictures, measured in
// the window's centimetres.

#include "korvad/window/frmMain.h"
#include "platform/errors.h"
#include "platform/units.h"

namespace korvad {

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
    return documento.RichTextBox2[std::size_t(index)].marco;
}

void frmMain::writeAsProgram(const std::function<void()> &write)
{
    const ProgramWrite escritura(*this);
    write();
}

participation::ImageBox &frmMain::imagenBoleto(int index)
{
    participation::ImageBox *img = index == 1 ? Image1 : index == 2 ? Image2 : index == 3 ? Image3 : nullptr;
    if (!img)
        platform::raise(platform::err::SubscriptOutOfRange);
    return *img;
}

} // namespace korvad
