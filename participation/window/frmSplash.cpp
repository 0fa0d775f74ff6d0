#include "participation/window/frmSplash.h"

#include "participation/window/design_pictures.h"
#include "participation/window/slip_objects.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace dalvora {

frmSplash::frmSplash(int screenWidthPixels, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(480, 300);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(236, 255, 245));
    pal.setColor(QPalette::WindowText, QColor(0, 60, 40));
    setPalette(pal);

    auto label = [this](const QString &text, QRect r, int pixelSize, bool bold, Qt::Alignment align) {
        auto *l = new QLabel(text, this);
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(pixelSize);
        f.setBold(bold);
        l->setFont(f);
        l->setGeometry(r);
        l->setAlignment(align);
        l->setWordWrap(true);
        return l;
    };

    imgLogo = new ImageBox(QStringLiteral("imgLogo"), this);
    imgLogo->setGeometry(24, 20, 288, 96);
    imgLogo->setPicture(design::makerLogo(288, 96));
    // The two lines beside the logo start where it ends, right-aligned to the edge.
    lblPlatform = label(QStringLiteral("Para Windows 98SE/Me/XP"), QRect(312, 40, 156, 20), 12, false,
                        Qt::AlignRight | Qt::AlignVCenter);
    lblVersion = label(QStringLiteral(" Versión 4.0"), QRect(312, 64, 156, 24), 16, true,
                       Qt::AlignRight | Qt::AlignVCenter);
    lblWarning = label(QStringLiteral("Advertencia: este programa está protegido por las leyes de propiedad "
                                      "intelectual. Su reproducción o distribución no autorizadas, totales o "
                                      "parciales, serán perseguidas conforme a la ley."),
                       QRect(24, 136, 432, 60), 12, false, Qt::AlignLeft | Qt::AlignTop);
    lblTrademarks = label(QStringLiteral("Windows 98SE, Windows Me y Windows XP son marcas registradas de "
                                         "Microsoft Corporation."),
                          QRect(24, 204, 432, 36), 11, false, Qt::AlignLeft | Qt::AlignTop);
    lblCopyright = label(QStringLiteral("© Dalvora Sistemas. Reservados todos los derechos."),
                         QRect(24, 256, 432, 24), 11, true, Qt::AlignLeft | Qt::AlignVCenter);
    Form_Load(screenWidthPixels);
}

void frmSplash::Form_Load(int screenWidthPixels)
{
    if (screenWidthPixels <= 0) {
        if (const QScreen *s = QGuiApplication::primaryScreen())
            screenWidthPixels = s->geometry().width();
    }
    move(screenWidthPixels / 2 - width() / 2, 0);
}

} // namespace dalvora
