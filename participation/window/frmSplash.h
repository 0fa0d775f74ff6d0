#pragma once
// The splash window of the start-up (DalvoraV4 and Korvad, each with its own pictures and texts):
// the product's logo, the legal warning, the platform and version lines and the ownership notice.
// Nothing on it can be operated.

#include <QWidget>

class QLabel;

namespace participation {

class ImageBox;
struct ProgramProfile;

class frmSplash : public QWidget {
    Q_OBJECT
public:
    // `screenWidthPixels`: the width of the screen it centres itself on (0: the
    // primary screen's). Without a profile, DalvoraV4's splash.
    explicit frmSplash(int screenWidthPixels = 0, QWidget *parent = nullptr);

    // The splash of the program `profile` describes: its pictures and texts.
    frmSplash(const ProgramProfile &profile, int screenWidthPixels, QWidget *parent = nullptr);

private:
    friend class frmSplashTestDoor;

    ImageBox *imgLogo = nullptr;
    QLabel *lblWarning = nullptr;
    QLabel *lblPlatform = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblTrademarks = nullptr;
    QLabel *lblCopyright = nullptr;

private:
    void Form_Load(int screenWidthPixels);
};

} // namespace participation
