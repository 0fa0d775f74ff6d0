/*
 * Builds the window that shows startup checks and runs them: screen resolution in both profiles,
 * regional settings and disk space in the professional one. Form_Load runs the checks before
 * returning, writes each result to the list and most of them to the host's log, and records a
 * failure in the host's shared globals. It then arms a flag that the next showing consumes: a
 * queued call closes the window if no check failed, otherwise the user picks a button. So
 * Form_Load has to come before the modal show, and showProgress disarms the flag for a showing
 * that must stay.
 */
#include "participation/window/agente.h"

#include "participation/window/helper_windows.h"
#include "participation/window/twips.h"
#include "platform/number_format.h"
#include "platform/regional.h"
#include "platform/workstation.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>

namespace participation {

namespace {

// The old form's frame around its client area: a caption and two thin borders.
constexpr int CaptionTwips = 285;
// Counted once for each side: setHeight takes off two borders and the caption, and Width adds two
// to the client width.
constexpr int BorderTwips = 45;
constexpr int ClientWidth = 10065;

// Whole window heights, frame included. Professional: 3615 - 285 - 90 leaves 3240 of client area,
// exactly where the list begins; the other layout leaves 2730, just above its list at 2760. Moving
// the list means changing these too.
int hiddenHeight(bool professional)
{
    return professional ? 3615 : 3105;
}
// Tall enough for the list: the professional client area is 5085 and the list ends at 5010; in the
// other layout they are 5250 and 5130.
int shownHeight(bool professional)
{
    return professional ? 5460 : 5625;
}

} // namespace

// Creates and places the widgets for the profile's layout but runs no check; that waits for
// Form_Load.
agente::agente(HelperWindows &host) : host_(host)
{
    const ProgramProfile &p = host.profile();
    const bool pro = p.professional;
    setWindowTitle(QStringLiteral("Agente de configuración"));
    // CustomizeWindowHint drops the default title bar buttons, so the window has a caption but no
    // close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    etiqueta = new QLabel(this);
    etiqueta->setTextFormat(Qt::PlainText);
    etiqueta->setFont(twips::font(QStringLiteral("MS Serif"), 8.25));
    twips::place(etiqueta, 135, 105, 9780, 270);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setValue(0);
    twips::place(ProgressBar1, 345, 390, 9330, 120);

    Frame1 = twips::rule(this, 120, 600, 9825);

    // The position in this array ties a step to its place in the layout tables below, and the
    // first three also to the help buttons beside them.
    const std::array<QString, 8> steps{QStringLiteral("Configuración regional"),
                                       QStringLiteral("Resolución del monitor"),
                                       QStringLiteral("Espacio libre en disco"),
                                       QStringLiteral("Habilitación de uniones vinculadas"),
                                       QStringLiteral("Fuentes del sistema"),
                                       QStringLiteral("Motores del programa"),
                                       QStringLiteral("Asistente y agentes de ") + p.systemName,
                                       QStringLiteral("Soporte de herramientas")};
    // Main program: two columns of four rows; professional: one column of eight, in
    // the order 0, 1, 2, 3, 5, 4, 6, 7.
    const std::array<std::array<int, 2>, 8> twoColumns{{{390, 735},
                                                        {375, 1085},
                                                        {390, 1435},
                                                        {390, 1785},
                                                        {5400, 1085},
                                                        {5400, 735},
                                                        {5400, 1435},
                                                        {5400, 1785}}};
    // Steps 4 and 5 trade places: step 4 goes to 735 + 300 * 5 = 2235 and step 5 to 1935. The
    // right-hand column above makes the same swap.
    const std::array<int, 8> oneColumnRow{0, 1, 2, 3, 5, 4, 6, 7};
    for (int i = 0; i < 8; ++i) {
        Label1[i] = new QLabel(steps[i], this);
        if (pro)
            twips::place(Label1[i], 2010, 735 + 300 * oneColumnRow[i], 2595, 300);
        else
            twips::place(Label1[i], twoColumns[i][0], twoColumns[i][1], 2595, 300);
    }

    Image1 = new QLabel(this);
    Image1->setPixmap(QApplication::style()->standardIcon(QStyle::SP_ArrowRight).pixmap(14, 14));
    Image1->setScaledContents(true);
    // The arrow's position is kept in twips, because a step of 350 is not a whole number of pixels
    // and adding up rounded pixels would drift from the rows.
    image1Left_ = pro ? 1710 : 75;
    image1Top_ = 735;
    twips::place(Image1, image1Left_, image1Top_, 270, 210);
    Image1->hide();

    const std::array<QString, 3> helps{QStringLiteral("Configuración no válida"),
                                       QStringLiteral("Resolución no válida"),
                                       QStringLiteral("Espacio insuficiente")};
    // One help button for each of the first three steps, on the same row as its label. It stays
    // hidden until the matching check fails.
    for (int i = 0; i < 3; ++i) {
        Command1[i] = new QPushButton(helps[i], this);
        // Without this a button in a dialog can become the default one and be pressed by Enter.
        Command1[i]->setAutoDefault(false);
        if (pro)
            twips::place(Command1[i], 4710, 735 + 300 * i, 1860, 300);
        else
            twips::place(Command1[i], 2985, 735 + 350 * i, 1860, 300);
        Command1[i]->hide();
        // The index is captured by value, since the loop variable is gone by the time of a click.
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }

    if (pro) {
        Frame2 = twips::rule(this, 75, 3135, 9855);
        Detalles = new QPushButton(QStringLiteral("&Detalles >>"), this);
        salir = new QPushButton(QStringLiteral("&Salir"), this);
        continuar = new QPushButton(QStringLiteral("&Continuar >>"), this);
        twips::place(Detalles, 7155, 735, 2670, 390);
        twips::place(salir, 7155, 1235, 2670, 390);
        twips::place(continuar, 7155, 1735, 2670, 390);
    } else {
        Frame2 = twips::rule(this, 75, 2160, 9855);
        Detalles = new QPushButton(QStringLiteral("Mostrar detalles"), this);
        salir = new QPushButton(QStringLiteral("Salir del programa"), this);
        continuar = new QPushButton(QStringLiteral("Continuar >>"), this);
        twips::place(Detalles, 180, 2265, 2865, 390);
        twips::place(salir, 5160, 2265, 2745, 390);
        twips::place(continuar, 8115, 2265, 1710, 390);
    }
    for (QPushButton *b : {Detalles, salir, continuar})
        b->setAutoDefault(false);

    INFO = new QListWidget(this);
    INFO->setFont(twips::font(QStringLiteral("Arial"), 8.25));
    if (pro)
        twips::place(INFO, 60, 3240, 9960, 1770);
    else
        twips::place(INFO, 60, 2760, 9960, 2370);

    connect(continuar, &QPushButton::clicked, this, &agente::continuar_Click);
    connect(salir, &QPushButton::clicked, this, &agente::salir_Click);
    connect(Detalles, &QPushButton::clicked, this, &agente::Detalles_Click);

    // Starts with the list out of sight, in agreement with DetallesVisibles being false after
    // Form_Load.
    setHeight(hiddenHeight(pro));
}

// Outer width in twips, 10065 + 2 * 45 = 10155, used to centre the window.
int agente::Width() const
{
    return ClientWidth + 2 * BorderTwips;
}

// Must equal the row spacing used in the constructor, or the arrow would no longer point at the
// labels.
int agente::stepTwips() const
{
    return host_.profile().professional ? 300 : 350;
}

// A pixel is 15 twips at 96 dots per inch, so 1024 pixels give 15360.
int agente::screenWidthTwips() const
{
    return host_.workstation().screenSize().width() * 15;
}

int agente::screenHeightTwips() const
{
    return host_.workstation().screenSize().height() * 15;
}

// Takes the height with the frame and gives the client area what is left: 3615 becomes 3240. The
// full value is kept for placing the window.
void agente::setHeight(int twipsHigh)
{
    height_ = twipsHigh;
    twips::clientSize(this, ClientWidth, twipsHigh - CaptionTwips - 2 * BorderTwips);
}

void agente::setImage1Left(int t)
{
    image1Left_ = t;
    Image1->move(twips::px(image1Left_), twips::px(image1Top_));
}

void agente::setImage1Top(int t)
{
    image1Top_ = t;
    Image1->move(twips::px(image1Left_), twips::px(image1Top_));
}

// Writes to the list alone; use both() for a line that must also reach the log.
void agente::details(const QString &line)
{
    INFO->addItem(line);
}

void agente::runLog(const QString &line)
{
    host_.log(line);
}

void agente::both(const QString &line)
{
    details(line);
    runLog(line);
}

// Runs the whole check sequence synchronously and leaves the window ready to be shown.
// ComprobacionFallida is not reset here, so a failure already recorded also keeps the window open.
void agente::Form_Load()
{
    HelperGlobals &g = host_.globals();
    DetallesVisibles = false;
    // Centred across and 500 twips above the bottom edge. On a screen 1024 pixels wide, left is
    // 7680 - 5077 = 2603.
    left_ = screenWidthTwips() / 2 - Width() / 2;
    top_ = screenHeightTwips() - Height() - 500;
    move(twips::px(left_), twips::px(top_));

    // The buttons stay disabled until the checks end, so the window cannot be answered before
    // there is a result.
    Detalles->setEnabled(false);
    salir->setEnabled(false);
    continuar->setEnabled(false);
    // Clears an earlier request to leave; salir_Click sets it again.
    g.SalidaSolicitada = false;

    const QString title = QStringLiteral(" Información detallada de la configuración del sistema:");
    details(title);
    details(QString());
    runLog(title);
    details(QString());

    etiqueta->setText(QStringLiteral("Comprobando configuración del sistema"));
    REPRE();
    etiqueta->setText(g.ComprobacionFallida
                          ? QStringLiteral("EJECUCIÓN DETENIDA: consulte en detalles para más información.")
                          : QStringLiteral("Si lo desea puede consultar en detalle el proceso de carga.."));

    Detalles->setEnabled(true);
    salir->setEnabled(true);
    continuar->setEnabled(true);
    // Armed last, so that a showing after this point finds the final result of the checks.
    activationPending_ = true;
}

// Runs the checks in label order, moving the arrow down one row at a time. The arrow advances even
// where the profile skips a check: it stops at 735, 1085 and 1435, or 735, 1035 and 1335 in the
// professional layout. The repaints are explicit because no event loop turns between the steps.
void agente::REPRE()
{
    repaint();
    Image1->show();
    if (host_.profile().professional)
        CompruebaIdioma();
    repaint();
    setImage1Top(image1Top_ + stepTwips());
    screenCheck();
    setImage1Top(image1Top_ + stepTwips());
    both(QStringLiteral("       Capacidad de almacenamiento:"));
    INFO->repaint();
    if (host_.profile().professional)
        DisplayResults();
}

void agente::screenCheck()
{
    const ProgramProfile &p = host_.profile();
    const QSize screen = host_.workstation().screenSize();
    // An invalid QSize holds -1 in both directions; it is reported as 0 and fails the test below.
    const int w = qMax(0, screen.width());
    const int h = qMax(0, screen.height());
    const QString size = QString::number(w) + QStringLiteral(" x") + QString::number(h);
    // Either side being short is enough: 1024 x 600 passes, 1366 x 599 does not.
    if (w < 800 || h < 600) {
        if (!p.professional) {
            // Fits the list to the screen: at 640 pixels it becomes 9600 - 800 = 8800 twips wide
            // instead of 9960. The lower bound keeps very small screens from giving a negative
            // width.
            INFO->resize(qMax(0, twips::px(w * 15 - 800)), INFO->height());
        }
        Command1[1]->show();
        const QString line1 = QStringLiteral("        La resolución no es la adecuada:");
        const QString line2 = QStringLiteral("           Res. actual:") + size +
                              QStringLiteral("      Res. mínima para ") + p.systemName +
                              QStringLiteral(": 800 x 600");
        details(line1);
        details(line2);
        details(QString());
        // The correction steps go to the list and not to the log, which receives just the two
        // result lines and a blank.
        if (!p.professional) {
            details(QStringLiteral("           1.- Para corregir: pulse con botón derecho en el escritorio y "
                                   "seleccione propiedades."));
            details(QStringLiteral("           2.- Seleccionar la solapa de configuración e indique la "
                                   "resolución de 800x600 en área de la pantalla."));
        }
        runLog(line1);
        runLog(line2);
        runLog(QString());
        host_.globals().ComprobacionFallida = true;
    } else {
        const QString line = QStringLiteral("        Resolución:") + size +
                             QStringLiteral(". Esta resolución es válida para trabajar con ") + p.systemName +
                             QStringLiteral(".");
        details(line);
        details(QString());
        runLog(line);
        runLog(QString());
    }
}

// Returns the text before the first NUL. Text with no NUL at all gives an empty string, not the
// whole text, so callers must pass a terminated buffer.
QString agente::LPSTRToVBString(const QString &texto)
{
    const qsizetype nul = texto.indexOf(QChar(0));
    return nul < 0 ? QString() : texto.left(nul);
}

namespace {

// A locale setting as the old call handed it over: a buffer of 100 characters with
// at most 99 filled and the rest NUL.
QString localeBuffer(const QString &value)
{
    // The cut at 99 guarantees at least one NUL: a value of 120 characters keeps 99 and gets one,
    // while "." gets 99 of them.
    return value.left(99).leftJustified(100, QChar(0));
}

} // namespace

// Checks the language, then the decimal and thousands separators for numbers and again for
// currency. A failure does not stop the rest, so one run reports everything that needs correcting.
void agente::CompruebaIdioma()
{
    platform::Regional &regional = host_.regional();
    HelperGlobals &g = host_.globals();
    auto report = [this](const QStringList &lines) {
        for (const QString &l : lines)
            details(l);
        for (const QString &l : lines)
            runLog(l);
    };
    // Success has no counterpart that clears the flag, so one failure outlasts any later check
    // that passes.
    auto fail = [this, &g] {
        Command1[0]->show();
        g.ComprobacionFallida = true;
    };

    const QString language = LPSTRToVBString(localeBuffer(regional.languageName()));
    both(QStringLiteral("        Idioma seleccionado: ") + language);
    static const QStringList spanish{QStringLiteral("ESPAÑOL (ESPAÑA)"),
                                     QStringLiteral("ESPAÑOL (ALFABETIZACIÓN INTERNACIONAL)"),
                                     QStringLiteral("ESPAÑOL (MÉXICO)"),
                                     QStringLiteral("ESPAÑOL (TRADIC.)"),
                                     QStringLiteral("ESPAÑOL (ALFABETIZACIÓN TRADICIONAL)"),
                                     QStringLiteral("ESPAÑOL (MEXICANO)")};
    // The whole name must match, and the list has to stay in capitals because the name is raised
    // first: "español (España)" is accepted, a Spanish variant not listed is refused.
    if (spanish.contains(language.toUpper())) {
        report({QStringLiteral("        El idioma está correctamente configurado."), QString()});
    } else {
        report({QStringLiteral("        La configuración del idioma no es correcta:"),
                QStringLiteral("             Observaciones: CONSULTE LA AYUDA EN LÍNEA."), QString()});
        fail();
    }

    // Exact comparison with a single point; a comma, an empty value or a longer string fails.
    auto decimal = [&](const QString &value) {
        if (LPSTRToVBString(localeBuffer(value)) == QLatin1String(".")) {
            report({QStringLiteral(
                "             El símbolo de separación decimal está correctamente configurado.")});
        } else {
            report({QStringLiteral(
                        "             La configuración del símbolo de separación decimal no es correcta:"),
                    QStringLiteral("                     Observaciones: DEBE COLOCAR UN PUNTO EN "
                                   "CONFIGURACIÓN REGIONAL.")});
            fail();
        }
    };
    // Also adds the blank line that closes each block, so it has to run after decimal().
    auto thousands = [&](const QString &value) {
        if (LPSTRToVBString(localeBuffer(value)) == QLatin1String(",")) {
            report({QStringLiteral(
                        "             El símbolo de separación de miles está correctamente configurado."),
                    QString()});
        } else {
            report({QStringLiteral(
                        "             La configuración del símbolo de separación de miles no es correcta:"),
                    QStringLiteral("                     Observaciones: DEBE COLOCAR UNA COMA EN "
                                   "CONFIGURACIÓN REGIONAL."),
                    QString()});
            fail();
        }
    };

    both(QStringLiteral("        Configuración de NÚMERO:"));
    decimal(regional.decimalSeparator());
    thousands(regional.thousandsSeparator());
    both(QStringLiteral("        Configuración de MONEDA:"));
    decimal(regional.monetaryDecimalSeparator());
    thousands(regional.monetaryThousandsSeparator());
}

// Reports the free space, then grades it twice: by absolute size and by share of the disk. Any
// warning shows the help button and counts as a failure, which stops the window from closing by
// itself.
void agente::DisplayResults()
{
    const QString name = host_.profile().systemNameUpper();
    HelperGlobals &g = host_.globals();
    auto report = [this](const QStringList &lines) {
        for (const QString &l : lines)
            details(l);
        for (const QString &l : lines)
            runLog(l);
    };

    // Decimal megabytes in floating point: large disks overflow 32-bit products.
    const platform::DiskSpace space = host_.workstation().diskSpace();
    const double freeMb = double(space.bytesFree) / 1000000.0;
    const double totalMb = double(space.bytesTotal) / 1000000.0;
    const QString sep = host_.regional().decimalSeparator();
    // An empty separator would leave no first character to read, so a point stands in.
    const QChar decimal = sep.isEmpty() ? QLatin1Char('.') : sep.at(0);
    // Exactly 1 is still shown in the smaller unit: 1 appears as 1000 Kb, and 0.5 as 500 Kb.
    if (freeMb > 1)
        both(QStringLiteral("           Dispone de ") + platform::numfmt::toText(freeMb, decimal) +
             QStringLiteral(" Mb libres."));
    else
        both(QStringLiteral("           Dispone de ") + platform::numfmt::toText(freeMb * 1000, decimal) +
             QStringLiteral(" Kb libres."));
    INFO->repaint();

    // The bounds differ: 350 itself is too little, 499.9 is limited and 500 brings no warning
    // here.
    if (freeMb <= 350) {
        report(
            {QStringLiteral("      CAPACIDAD MUY REDUCIDA PARA TRABAJAR CON ") + name + QStringLiteral(".."),
             QStringLiteral(
                 "                   Observaciones: DEBE LIBERAR ESPACIO EN LA UNIDAD PRINCIPAL C:"),
             QString()});
        Command1[2]->show();
        g.ComprobacionFallida = true;
    } else if (freeMb < 500) {
        report({QStringLiteral("      CAPACIDAD LIMITADA.."),
                QStringLiteral("                   Observaciones:"),
                QStringLiteral("                     Si imprime bloques de participaciones superiores a 500 "
                               "impresiones,podría tener problemas por falta de recursos,"),
                QStringLiteral(
                    "                     SE RECOMIENDA QUE LIBERE ESPACIO EN LA UNIDAD PRINCIPAL C:"),
                QString()});
        Command1[2]->show();
        g.ComprobacionFallida = true;
    }

    // A drive that could not be asked has no size: no share to warn about.
    if (totalMb > 0 && freeMb / totalMb < 0.2) {
        // Independent of the size test, so both can appear: 10000 free of 100000 is ample by size
        // but a share of 0.1 still warns.
        report(
            {QString(),
             QStringLiteral("                                                A V I S O   M U Y   I M P O R "
                            "T A N T E"),
             QStringLiteral(" La unidad principal de almacenamiento se encuentra por debajo del 20% de su "
                            "capacidad,ESTO ES PELIGROSO PARA ") +
                 name,
             QStringLiteral("E INCLUSO PARA SU SISTEMA. DEBERÍA LIBERAR ESPACIO. REVISE LOS DIRECTORIOS DE "
                            "ARCHIVOS TEMPORALES,"),
             QStringLiteral("PROBABLEMENTE ÉSTOS ESTÉN LLENOS.")});
        Command1[2]->show();
        g.ComprobacionFallida = true;
    }
}

void agente::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!activationPending_)
        return;
    // Only the first showing after the load is the activation that lets a window
    // whose checks passed go by itself; it runs once the modal show has started.
    activationPending_ = false;
    // Remembers which showing this is. If the window is hidden before the queued call runs,
    // hideEvent raises the counter and the call does nothing, even if the window is visible again
    // by then.
    const int serial = shownSerial_;
    // Passing this as the context also drops the call if the window is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this, serial] {
            if (serial == shownSerial_ && isVisible())
                Form_Activate();
        },
        Qt::QueuedConnection);
}

void agente::hideEvent(QHideEvent *event)
{
    ++shownSerial_;
    QDialog::hideEvent(event);
}

// Shows the window without blocking. The flag must be cleared before show(), which triggers
// showEvent, and modality has to be set while the window is still hidden to take effect.
void agente::showProgress()
{
    activationPending_ = false;
    setModal(false);
    show();
}

// After a failed check nothing happens here, and the window waits for the user.
void agente::Form_Activate()
{
    if (!host_.globals().ComprobacionFallida)
        continuar_Click();
}

// Reached from the button and from Form_Activate, so an automatic close and a click end in the
// same result.
void agente::continuar_Click()
{
    Detalles->setEnabled(false);
    salir->setEnabled(false);
    continuar->setEnabled(false);
    done(QDialog::Accepted);
}

// The request is stored before the dialog ends, so it can already be read when the modal call
// returns.
void agente::salir_Click()
{
    host_.globals().SalidaSolicitada = true;
    done(QDialog::Rejected);
}

// Switches between the two heights, then places the window again so its bottom edge stays 500
// twips above the screen's. The top must be worked out after setHeight, since it depends on the
// new height.
void agente::Detalles_Click()
{
    const bool pro = host_.profile().professional;
    if (DetallesVisibles) {
        Detalles->setText(pro ? QStringLiteral("Detalles >>") : QStringLiteral("Mostrar detalles"));
        setHeight(hiddenHeight(pro));
        DetallesVisibles = false;
    } else {
        Detalles->setText(pro ? QStringLiteral("<< Detalles") : QStringLiteral("Ocultar detalles"));
        setHeight(shownHeight(pro));
        DetallesVisibles = true;
    }
    top_ = screenHeightTwips() - Height() - 500;
    move(twips::px(left_), twips::px(top_));
}

// The index follows the order of the button captions in the constructor: language, monitor, disk
// space. Other values are ignored.
void agente::Command1_Click(int index)
{
    switch (index) {
    case 0:
        host_.showAyudaIdioma();
        break;
    case 1:
        host_.showAyudaMonitor();
        break;
    case 2:
        host_.showAyudaEspacio();
        break;
    }
}

} // namespace participation
