#pragma once
// The splash window of the start-up (DalvoraV4 and Korvad): the product's logo, the legal warning, the
// platform and version lines and the ownership notice. Nothing on it can be operated.

#include <QWidget>

class QLabel;

namespace dalvora {

class ImageBox;

class frmSplash : public QWidget {
    Q_OBJECT
public:
    // `screenWidthPixels`: the width of the screen it centres itself on (0: the
    // primary screen's).
    explicit frmSplash(int screenWidthPixels = 0, QWidget *parent = nullptr);

    ImageBox *imgLogo = nullptr;
    QLabel *lblWarning = nullptr;
    QLabel *lblPlatform = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblTrademarks = nullptr;
    QLabel *lblCopyright = nullptr;

private:
    void Form_Load(int screenWidthPixels);
};

} // namespace dalvora
