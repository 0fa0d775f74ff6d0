#include "korvad/Entrada.h"

#include "korvad/datos_participacion.h"
#include "korvad/files/imagenes_sistema.h"
#include "korvad/korvad_app.h"
#include "korvad/lottery_game.h"
#include "korvad/lottery_wizard/Form11.h"
#include "korvad/main_window_access.h"
#include "korvad/pool_wizard/moduloadjunto.h"
#include "platform/dialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace korvad {

namespace {

constexpr QSize BotonIcono(300, 84);

// The pools button: a forecast column of fifteen matches, a mark in each row.
QPixmap dibujoQuiniela()
{
    QPixmap p(BotonIcono);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QColor tinta(200, 16, 46);
    for (int columna = 0; columna < 4; ++columna) {
        const int x0 = 12 + columna * 72;
        for (int fila = 0; fila < 5; ++fila) {
            for (int signo = 0; signo < 3; ++signo) {
                const QRect casilla(x0 + signo * 20, 6 + fila * 15, 16, 12);
                g.setPen(QPen(tinta, 1));
                g.setBrush(Qt::white);
                g.drawRect(casilla);
                if ((fila * 7 + columna * 3 + signo) % 3 == 0) {
                    g.setPen(QPen(Qt::black, 2));
                    g.drawLine(casilla.topLeft() + QPoint(3, 2), casilla.bottomRight() - QPoint(3, 2));
                    g.drawLine(casilla.topRight() + QPoint(-3, 2), casilla.bottomLeft() + QPoint(3, -2));
                }
            }
        }
    }
    return p;
}

// The lottery button: a grid of numbered balls with six of them drawn.
QPixmap dibujoLoteria()
{
    QPixmap p(BotonIcono);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    for (int fila = 0; fila < 4; ++fila) {
        for (int i = 0; i < 12; ++i) {
            const bool marcada = (fila * 12 + i) % 8 == 3;
            g.setPen(QPen(QColor(0, 51, 153), 1.5));
            g.setBrush(marcada ? QColor(255, 196, 0) : QColor(Qt::white));
            g.drawEllipse(QRectF(8 + i * 24, 4 + fila * 20, 17, 17));
        }
    }
    return p;
}

QPixmap logo(const platform::Picture &picture)
{
    return picture.isNull() ? QPixmap() : QPixmap::fromImage(picture.toImage());
}

// The lottery button's tip names every family of the wizard, in its order.
QString consejoLoteria()
{
    QString t = QStringLiteral("Seleccione esta opción para realizar participaciones de ");
    for (std::size_t k = 0; k < kGameFamilyRows.size(); ++k) {
        if (k > 0)
            t += k + 1 == kGameFamilyRows.size() ? QStringLiteral(" y ") : QStringLiteral(", ");
        t += QString::fromUtf8(kGameFamilyRows[k].tip);
    }
    return t;
}

} // namespace

Entrada::Entrada(KorvadApp &app, QWidget *parent) : QDialog(parent), app_(app)
{
    setObjectName(QStringLiteral("Entrada"));
    setWindowTitle(QStringLiteral("Bienvenido a Korvad, ¿Qué trabajo quiere realizar?"));
    setFixedSize(420, 350);

    const auto &tabla = app_.module1().TablaImagenesJuego;
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(38, 14, 144, 72); // the logos keep their proportions: 2 to 1 and 5 to 2
    Image1->setScaledContents(true);
    Image1->setPixmap(logo(picturesOf(GameFamily::Gordo, tabla).arriba));
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(220, 14, 180, 72);
    Image2->setScaledContents(true);
    Image2->setPixmap(logo(picturesOf(GameFamily::Euromillones, tabla).arriba));

    const QString consejos[2] = {
        QStringLiteral("Seleccione esta opción para realizar participaciones de la quiniela"),
        consejoLoteria()};
    const QPixmap dibujos[2] = {dibujoQuiniela(), dibujoLoteria()};
    for (int i = 0; i < 2; ++i) {
        auto *b = new QPushButton(this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setGeometry(20, 100 + i * 120, 380, 106);
        b->setIcon(QIcon(dibujos[i]));
        b->setIconSize(BotonIcono);
        b->setToolTip(consejos[i]);
        connect(b, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        Command1[i] = b;
    }
}

void Entrada::Command1_Click(int Index)
{
    MainWindowAccess &main = app_.mainWindow();
    main.setLabel7Caption(QStringLiteral("Preparando asistente.."));
    // The chooser goes before the wizard comes; whoever showed it unloads it once
    // this click has ended, as it cannot be destroyed from within its own handler.
    done(QDialog::Accepted);

    QDialog *asistente = nullptr;
    if (Index == 0) {
        main.datosParticipacion().TIPOAS = true;
        app_.unloadModuloadjunto();
        asistente = &app_.moduloadjuntoForm();
    } else {
        main.datosParticipacion().TIPOAS = false;
        app_.unloadForm11();
        Form11 &f = app_.form11Form();
        f.Check1->setChecked(false);
        f.Check2->setChecked(false);
        f.Check3->setChecked(false);
        asistente = &f;
    }
    main.uncoverSlip();
    QCoreApplication::processEvents();
    app_.dialogs().showModal(*asistente);
}

void mostrarEntrada(KorvadApp &app)
{
    app.dialogs().showModal(app.entradaForm());
    app.unloadEntrada();
}

} // namespace korvad
