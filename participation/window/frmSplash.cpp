/*
 * Builds a frameless start-up window whose colours, logo and part of the texts depend on the
 * program profile. The short constructor delegates to the full one, which sets size and palette,
 * adds the logo and labels, and positions the window last. Coordinates are twips, while font sizes
 * and the logo bitmap are in pixels.
 */
#include "participation/window/frmSplash.h"

#include "participation/window/design_pictures.h"
#include "participation/window/program_profile.h"
#include "participation/window/slip_objects.h"
#include "participation/window/twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace participation {

frmSplash::frmSplash(int screenWidthPixels, QWidget *parent)
    : frmSplash(ProgramProfile::dalvora(), screenWidthPixels, parent)
{
}

frmSplash::frmSplash(const ProgramProfile &profile, int screenWidthPixels, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    // Sized first, because Form_Load() reads width() to centre the window.
    twips::clientSize(this, 7200, 4500);
    setAutoFillBackground(true);
    QPalette pal = palette();
    // The paper and ink of the program's logo.
    pal.setColor(QPalette::Window, profile.professional ? QColor(236, 245, 255) : QColor(236, 255, 245));
    // The labels are children without a palette of their own, so they inherit this ink.
    pal.setColor(QPalette::WindowText, profile.professional ? QColor(0, 40, 90) : QColor(0, 60, 40));
    setPalette(pal);

    // `r` in twips; the faces are sized in pixels, as the logo is drawn.
    auto label = [this](const QString &text, QRect r, int pixelSize, bool bold, Qt::Alignment align) {
        auto *l = new QLabel(text, this);
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(pixelSize);
        f.setBold(bold);
        l->setFont(f);
        twips::place(l, r.x(), r.y(), r.width(), r.height());
        l->setAlignment(align);
        l->setWordWrap(true);
        return l;
    };

    imgLogo = new ImageBox(QStringLiteral("imgLogo"), this);
    // The box and the bitmap must agree: at 15 twips to a pixel, 4320 by 1440 is the 288 by 96
    // asked of makerLogo().
    twips::place(imgLogo, 360, 300, 4320, 1440);
    imgLogo->setPicture(design::makerLogo(288, 96, profile.professional));
    // The two lines beside the logo start where it ends, right-aligned to the edge.
    lblPlatform = label(QStringLiteral("Para Windows 98SE/Me/XP"), QRect(4680, 600, 2340, 300), 12, false,
                        Qt::AlignRight | Qt::AlignVCenter);
    // The column starts at 360 + 4320 = 4680 and ends at 4680 + 2340 = 7020, a margin of 180
    // before the window's 7200.
    lblVersion = label(profile.splashVersion, QRect(4680, 960, 2340, 360), 16, true,
                       Qt::AlignRight | Qt::AlignVCenter);
    lblWarning = label(QStringLiteral("Advertencia: este programa está protegido por las leyes de propiedad "
                                      "intelectual. Su reproducción o distribución no autorizadas, totales o "
                                      "parciales, serán perseguidas conforme a la ley."),
                       QRect(360, 2040, 6480, 900), 12, false, Qt::AlignLeft | Qt::AlignTop);
    lblTrademarks = label(QStringLiteral("Windows 98SE, Windows Me y Windows XP son marcas registradas de "
                                         "Microsoft Corporation."),
                          QRect(360, 3060, 6480, 540), 11, false, Qt::AlignLeft | Qt::AlignTop);
    lblCopyright =
        label(profile.splashOwner, QRect(360, 3840, 6480, 360), 11, true, Qt::AlignLeft | Qt::AlignVCenter);
    Form_Load(screenWidthPixels);
}

// Centres horizontally only and keeps the window at the top of the screen. With 1024 pixels and a
// window of 480, x is 512 - 240 = 272.
void frmSplash::Form_Load(int screenWidthPixels)
{
    if (screenWidthPixels <= 0) {
        if (const QScreen *s = QGuiApplication::primaryScreen())
            screenWidthPixels = s->geometry().width();
    }
    move(screenWidthPixels / 2 - width() / 2, 0);
}

} // namespace participation
