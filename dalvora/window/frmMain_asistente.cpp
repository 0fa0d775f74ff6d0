// What the wizard reaches of DalvoraV4's main window besides the record: the slip's
// boxes and their texts, the file label, the common dialog, and the logo and its
// frames.

#include "dalvora/window/frmMain.h"
#include "platform/errors.h"

#include <QLabel>

using namespace participation;

namespace dalvora {

QString frmMain::slipBoxText(int index) const
{
    // A box the design has not built yet reads as empty, as the wizard always read it.
    const SlipBox *box = RichTextBox2.at(std::size_t(index));
    return box ? box->Text() : QString();
}

void frmMain::setLabel2Caption(const QString &caption)
{
    Label2->setText(caption);
}

void frmMain::preparaDialogo(const QString &fileName, const QString &initDir)
{
    dlgCommonDialog.FileName = fileName;
    dlgCommonDialog.InitDir = initDir;
}

SlipBox &frmMain::cajaBoleto(int index)
{
    if (index < 0 || index >= int(RichTextBox2.size()))
        platform::raise(platform::err::SubscriptOutOfRange);
    SlipBox *box = RichTextBox2[std::size_t(index)];
    if (!box)
        platform::raise(platform::err::ObjectNotSet);
    return *box;
}

void frmMain::writeAsProgram(const std::function<void()> &write)
{
    const ProgramWrite escritura(*this);
    write();
}

ImageBox &frmMain::imagenBoleto(int index)
{
    if (index < 0 || index >= int(Image1.size()))
        platform::raise(platform::err::SubscriptOutOfRange);
    ImageBox *img = Image1[std::size_t(index)];
    if (!img)
        platform::raise(platform::err::ObjectNotSet);
    return *img;
}

void frmMain::ponLogoVacio()
{
    Image1[0]->setPicture(Image5[0]->picture());
}

void frmMain::ponLogoDeCopia()
{
    if (ImageSecur)
        Image1[0]->setPicture(ImageSecur->picture());
}

} // namespace dalvora
