// Korvad's composition commands on the shown main window: opening each kind, a basic
// model lending its design, damaged files and the retry protocol, Save and Save As
// (in place, through the dialog, never over a model), a failing save, "Nuevo" with
// and without changes, saving as a basic model, and the compositions we ship.

#include "entrada_test_door.h"
#include "equipos_test_door.h"
#include "form11_test_door.h"
#include "frmMain_test_door.h"
#include "hacer_test_door.h"
#include "korvad/Entrada.h"
#include "korvad/files/composicion_archivo.h"
#include "korvad/files/imagenes_sistema.h"
#include "korvad/hacer.h"
#include "korvad/lottery_wizard/Form11.h"
#include "korvad/lottery_wizard/aplica_loteria.h"
#include "korvad/pool_wizard/Partidos.h"
#include "korvad/pool_wizard/moduloadjunto.h"
#include "korvad/pool_wizard/pagina_numeracion.h"
#include "korvad/pool_wizard/pagina_publicidad.h"
#include "korvad/window/Imprimir.h"
#include "korvad/window/frmMain.h"
#include "korvad_fixture.h"
#include "korvad_print_fixture.h"
#include "main_window_roads.h"
#include "moduloadjunto_test_door.h"
#include "participation/files/picture_backup.h"
#include "participation/window/Dialog.h"
#include "participation/window/LISTAR.h"
#include "participation/window/PONTEXTO.h"
#include "participation/window/dialog_test_door.h"
#include "participation/window/helper_windows.h"
#include "participation/window/imprimir_test_door.h"
#include "participation/window/listar_test_door.h"
#include "participation/window/program_profile.h"
#include "participation/window/resumen.h"
#include "participation/window/slip_objects.h"
#include "platform/number_format.h"
#include "platform/pictures.h"
#include "platform/print_setup.h"
#include "platform/printer.h"
#include "platform/printer_backends.h"
#include "platform/text_file.h"
#include "platform/units.h"
#include "rejilla_boleto_test_door.h"
#include "support/figure_sweep.h"
#include "support/list_choice.h"
#include "support/pdf_support.h"
#include "support/shown_alignment.h"
#include "support/test_support.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QToolBar>
#include <QtTest>
#include <functional>

using korvad::ComposicionArchivo;
using Modal = platform::ScriptedDialogs::ModalAction;
using Kind = platform::ScriptedDialogs::Kind;

namespace {

// A figure of the window's design as the window writes its twips.
participation::Cifra cm(double twips)
{
    return participation::Cifra::deTwips(twips, korvad::TwipsPorCmVentana);
}

participation::MarcoCm marcoTw(double left, double top, double width, double height)
{
    return {cm(left), cm(top), cm(width), cm(height)};
}

struct CajaBase {
    int left, top, width, height;
    const char *text;
    const char *font;
    double size;
    bool bold, italic;
};

// The slip of a new composition, in twips and points.
const CajaBase kCajas[participation::kSlipBoxes] = {
    {6600, 3150, 4875, 540, "FECHAS", "Arial", 9, false, true},
    {6555, 2580, 4965, 540,
     "El portador de la presente participación interesa la cantidad de 5 euros en la combinación indicada.",
     "Arial", 10, false, false},
    {6907, 4260, 2310, 285, "Donativo .6 euros", "Arial", 12, false, false},
    {6645, 4830, 2565, 375, "Son 5.6 euros", "Arial", 16, true, false},
    {577, 2805, 2130, 495, "", "Arial", 9, false, true},
    {6690, 5580, 4830, 255, "Todo talón roto o enmendado será nulo. Caduca a los tres meses.", "Arial", 8.5,
     false, false},
    {3540, 4065, 2685, 1770, "Publicidad", "Times New Roman", 16, false, false},
    {532, 4320, 2220, 375, "Son 5.6 euros", "Arial", 14.5, true, false},
    {960, 5415, 1320, 285, "Nº xxxxxxxx", "Times New Roman", 12, false, true},
    {9975, 3930, 1305, 255, "Nº xxxxxxxx", "Times New Roman", 12, false, true},
    {7470, 2040, 4050, 375, "", "Arial", 12, true, false},
    {600, 1365, 2085, 1020, "FECHAS", "Arial", 9, false, false},
    {9435, 4695, 2055, 615, "Depositario:", "Arial", 8.5, false, false},
    {6195, 7875, 4665, 240, "Caja de libre elección", "Arial", 8.5, false, false},
};

// Where a pools slip lays its boxes, twips: clear of the four grids, of the ticket's
// bets grid at its 6 cm with the teams too, and of the pictures. The counterfoil keeps
// its grids and the matchday above them, the price and the number below; the ticket
// has its conditions grid and then its bets grid on the left, the logo and the
// advertiser below them, the system's picture and the texts in a column on the right.
struct Sitio {
    int left, top, width, height;
};
const Sitio kSitiosQuiniela[participation::kSlipBoxes] = {
    {7950, 1770, 3630, 300},  // 0 the matchday
    {7950, 2130, 3630, 720},  // 1 the price
    {7950, 2910, 2310, 285},  // 2 the donation
    {7950, 3420, 2565, 375},  // 3 the price with donation
    {577, 5715, 2130, 240},   // 4 the lottery's numbers, unused
    {7950, 4935, 3630, 450},  // 5 the conditions of the slip
    {5310, 4440, 2490, 1440}, // 6 the advertiser
    {532, 4800, 2220, 375},   // 7 the price with donation on the counterfoil
    {960, 5415, 1320, 285},   // 8 the counterfoil's number
    {10275, 2910, 1305, 255}, // 9 the ticket's number
    {7950, 4485, 3630, 375},  // 10 the lottery's numbers, unused
    {600, 1155, 2085, 330},   // 11 the matchday on the counterfoil
    {7950, 3870, 3630, 540},  // 12 the depositary
    {6195, 7875, 4665, 240},  // 13 off the slip, as ever
};

// The validity dates of the lottery example, as its wizard's date field holds them.
const QString kFechasEjemplo = QStringLiteral("FECHAS DE VALIDEZ\r17/12/2026-19/12/2026-");

// A box's rich text in the form the slip's boxes give it back.
QByteArray comoLaCaja(const QByteArray &rtf)
{
    platform::RichTextBox caja;
    caja.setTextRTF(rtf);
    return caja.TextRTF();
}

// A box's rich text as the window's start leaves boxes 0 and 2 to 11, and as the
// wizards keep them under the texts they put in: its paragraph centred.
QByteArray centrada(const QByteArray &rtf)
{
    platform::RichTextBox caja;
    caja.setTextRTF(rtf);
    caja.setSelAlignment(platform::RichTextBox::rtfCenter);
    return caja.TextRTF();
}

bool centradaAlEmpezar(std::size_t caja)
{
    return caja <= 11 && caja != 1;
}

// The basic model of each kind and an example composition of each, as we ship them.
ComposicionArchivo composicionBase(bool quinielas, bool ejemplo)
{
    ComposicionArchivo c;
    c.TIPOAS = quinielas;
    if (quinielas) {
        c.MATRIZ_AP = marcoTw(735, 1545, 850, 3146);
        c.MATRIZ_RES = marcoTw(1665, 1545, 709, 3146);
        c.BOLETO_AP = marcoTw(4395, 1215, 850, 3146);
        c.BOLETO_RES = marcoTw(3600, 1215, 709, 3146);
        c.ajustes.sistema = 0;
    } else {
        c.juego.Option2[0] = true;
    }
    c.documento.RichTextBox2[2].Visible = true;
    c.Total = 5.6;
    c.Coste = 5;
    c.Donativo = 0.6;
    c.documento.CajaJustificada[1] = true;
    c.documento.Shape1 = marcoTw(3435, 794, 75, 5612);
    c.documento.Shape2 = marcoTw(6265, 5897, 75, 5612);
    c.documento.Shape3 = marcoTw(30, 780, 11910, 5610);
    c.documento.Shape4 = marcoTw(170, 794, 12076, 5783);
    const double lineas[6][4] = {{6540, 4695, 9270, 4695}, {3390, 794, 3390, 6406},
                                 {30, 5955, 11936, 5955},  {570, 795, 570, 6390},
                                 {0, 1077, 11906, 1077},   {11625, 795, 11625, 6390}};
    for (int i = 0; i < 6; ++i)
        c.documento.Line[std::size_t(i)] = {cm(lineas[i][0]), cm(lineas[i][1]), cm(lineas[i][2]),
                                            cm(lineas[i][3])};
    c.documento.Image2 = marcoTw(6510, 1215, 5130, 675);
    c.documento.Image3 = marcoTw(2775, 1605, 480, 3780);
    c.documento.Image1[0].marco = marcoTw(3630, 1245, 2505, 2745);
    if (quinielas) {
        // The rule 0.3 cm above the price with donation, 0.2 cm beyond its sides.
        c.documento.Line[0] = {cm(7950 - 113), cm(3420 - 170), cm(7950 + 2565 + 113), cm(3420 - 170)};
        c.documento.Image2 = marcoTw(7950, 1215, 3630, 480);
        c.documento.Image1[0].marco = marcoTw(3600, 4440, 1620, 1440);
    }
    c.documento.Image1[0].ToolTipText =
        QStringLiteral(" Haga doble click para variar la imagen del anunciante..");
    c.ficheroIMG = QStringLiteral("Ninguno");
    for (std::size_t i = 0; i < participation::kSlipBoxes; ++i) {
        const CajaBase &b = kCajas[i];
        c.documento.RichTextBox2[i].marco = marcoTw(b.left, b.top, b.width, b.height);
        if (quinielas) {
            const Sitio &q = kSitiosQuiniela[i];
            c.documento.RichTextBox2[i].marco = marcoTw(q.left, q.top, q.width, q.height);
        }
        const bool roman = QByteArray(b.font) == "Times New Roman";
        c.documento.RichTextBox2[i].TextRTF =
            comoLaCaja(participation::designRtf(QString::fromUtf8(b.text), QString::fromLatin1(b.font),
                                                roman ? "froman" : "fswiss", b.size, b.bold, b.italic));
        if (centradaAlEmpezar(i))
            c.documento.RichTextBox2[i].TextRTF = centrada(c.documento.RichTextBox2[i].TextRTF);
    }
    c.documento.RichTextBox2[6].ToolTipText = QStringLiteral("Aquí van los datos del anunciante..");
    c.documento.RichTextBox2[8].ToolTipText = QStringLiteral("Se genera con la impresión..");
    c.documento.RichTextBox2[9].ToolTipText = QStringLiteral("Se genera con la impresión..");
    if (quinielas && !ejemplo) {
        // A pools composition shows its matchday in boxes 0 and 11: none yet.
        for (std::size_t i : {0, 11})
            c.documento.RichTextBox2[i].TextRTF =
                centrada(participation::designRtf(QString(), QStringLiteral("Arial"), "fswiss",
                                                  kCajas[i].size, kCajas[i].bold, kCajas[i].italic));
    }
    if (!ejemplo)
        return c;

    c.anunciante.Razon = QStringLiteral("Peña Los Amigos");
    c.anunciante.direccion = QStringLiteral("C/ Mayor, 3");
    c.anunciante.cp = QStringLiteral("28013");
    c.anunciante.tel = QStringLiteral("915550000");
    c.anunciante.fax = QStringLiteral("915550001");
    c.anunciante.poblacion = QStringLiteral("Madrid");
    c.anunciante.provincia = QStringLiteral("Madrid");
    c.documento.RichTextBox2[6].TextRTF =
        centrada(participation::designRtf(QStringLiteral("Peña Los Amigos - C/ Mayor, 3 - Madrid"),
                                          QStringLiteral("Times New Roman"), "froman", 14));
    if (!quinielas) {
        for (int n : {4, 15, 23, 38, 42, 49})
            c.NumerosBoleto[std::size_t(n)] = true;
        // As the lottery wizard's "Aceptar" leaves the slip: the validity dates (the
        // heading and a Thursday's and a Saturday's draw clicked) in boxes 0 and 11,
        // the numbers in boxes 4 and 10, each in its box's own format.
        auto pon = [&](std::size_t i, const QString &texto) {
            platform::RichTextBox caja;
            caja.setTextRTF(c.documento.RichTextBox2[i].TextRTF);
            participation::PONTEXTO(texto, caja);
            c.documento.RichTextBox2[i].TextRTF = caja.TextRTF();
        };
        for (std::size_t i : {0, 11})
            pon(i, kFechasEjemplo);
        for (std::size_t i : {4, 10})
            pon(i, korvad::textoNumeros(c.NumerosBoleto, c.EstrellasBoleto, 0));
        return c;
    }
    c.ajustes.TablaDeCond = true;
    c.ajustes.sistema = 1;
    c.NumeJor = QStringLiteral("Jornada 12");
    for (int partido = 1; partido <= 15; ++partido)
        c.TablaPronosticos[std::size_t(partido * 10 + (partido % 3) + 1)] = true;
    c.PartidosSistema[3] = c.PartidosSistema[7] = true;
    c.TablaCondiciones[2 * 10 + 1] = c.TablaCondiciones[5 * 10 + 3] = true;
    const char *equipos[] = {"Madrid",   "Barcelona", "Sevilla",  "Betis",      "Valencia", "Villarreal",
                             "Athletic", "Real",      "Celta",    "Deportivo",  "Osasuna",  "Alavés",
                             "Getafe",   "Leganés",   "Zaragoza", "Huesca",     "Oviedo",   "Sporting",
                             "Málaga",   "Granada",   "Cádiz",    "Almería",    "Elche",    "Hércules",
                             "Levante",  "Mallorca",  "Tenerife", "Las Palmas", "Racing",   "Numancia"};
    for (std::size_t p = 0; p < 15; ++p)
        c.EmparejamientosJornada[p] = {QString::fromUtf8(equipos[2 * p]),
                                       QString::fromUtf8(equipos[2 * p + 1])};
    c.MostrarEquipos = 1;
    // As the program saves a pools composition: the matchday in boxes 0 and 11, the
    // ticket copy 6 cm wide for the teams.
    c.BOLETO_AP.Width = 6;
    for (std::size_t i : {0, 11})
        c.documento.RichTextBox2[i].TextRTF = centrada(participation::designRtf(
            c.NumeJor, QStringLiteral("Arial"), "fswiss", kCajas[i].size, kCajas[i].bold, kCajas[i].italic));
    for (int k = 1; k <= 2; ++k) {
        korvad::ColumnaApuesta col;
        col.Nombre = QStringLiteral("Columna %1").arg(k);
        for (int m = 1; m <= korvad::kPoolMatches; ++m)
            col.Signos[std::size_t(m)][std::size_t((m + k) % 3)] = true;
        c.Columnas.append(col);
    }
    return c;
}

struct Activo {
    const char *ruta;
    bool quinielas;
    bool ejemplo;
};
const Activo kActivos[] = {{"modelos/Basico.LBS", false, false},
                           {"modelos/Basico.QBS", true, false},
                           {"archivos/Ejemplo.MPL", false, true},
                           {"archivos/Ejemplo.MPQ", true, true}};

korvad::frmMain &shown(KorvadFixture &f)
{
    korvad::frmMain &w = f.app.frmMainForm();
    w.show();
    [&] { QVERIFY(QTest::qWaitForWindowExposed(&w)); }();
    f.app.helpers().resumen(); // the run log, loaded for the whole run
    return w;
}

QStringList runLog(KorvadFixture &f)
{
    return f.app.helpers().resumen().lines();
}

QByteArray enPantalla(korvad::frmMain &w)
{
    return korvad::escribeComposicion(door(w).composicionActual());
}

Modal pregunta(const char *boton)
{
    const QString which = QString::fromLatin1(boton);
    return [which](QDialog &d) {
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto *q = qobject_cast<participation::Dialog *>(&d);
        QVERIFY(q);
        QPushButton *b = which == "Si"   ? door(*q).OKButton
                         : which == "No" ? door(*q).Command1
                                         : door(*q).CancelButton;
        QCOMPARE(b->text(), which);
        QTest::mouseClick(b, Qt::LeftButton);
    };
}

// The error agent's "&Aceptar", after `antes` when given.
Modal aceptarAgente(std::function<void()> antes = {})
{
    return [antes](QDialog &d) {
        auto *agente = qobject_cast<participation::LISTAR *>(&d);
        QVERIFY(agente);
        QVERIFY(QTest::qWaitForWindowExposed(agente));
        if (antes)
            antes();
        QTest::mouseClick(door(*agente).Command1[1], Qt::LeftButton);
    };
}

Modal elegir(int boton)
{
    return [boton](QDialog &d) {
        auto *h = qobject_cast<korvad::hacer *>(&d);
        QVERIFY(h);
        QVERIFY(QTest::qWaitForWindowExposed(h));
        QTest::mouseClick(door(*h).Command1[std::size_t(boton)], Qt::LeftButton);
    };
}

QList<QByteArray> lineasDe(const QByteArray &bytes)
{
    QList<QByteArray> l = bytes.split('\n');
    for (QByteArray &x : l)
        x.chop(x.endsWith('\r') ? 1 : 0);
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

QByteArray unidas(const QList<QByteArray> &l)
{
    QByteArray r;
    for (const QByteArray &x : l)
        r += x + "\r\n";
    return r;
}

// The line number (0-based) after the n-th box record of a file's lines.
qsizetype trasCaja(const QList<QByteArray> &l, int n)
{
    int vistos = 0;
    for (qsizetype i = 0; i < l.size(); ++i)
        if (l[i] == "FINDEREGISTRO" && ++vistos == n)
            return i + 1;
    return -1;
}

// The window below the file label, which names each file differently.
QRect debajoDelRotulo(korvad::frmMain &w)
{
    // The label stands on the strip above the slip, below the menu bar and the toolbar.
    const int below = door(w).Label2->mapTo(&w, QPoint(0, door(w).Label2->height())).y();
    return QRect(0, below, w.width(), w.height());
}

QString shipped(const char *ruta)
{
    return QStringLiteral(SUITE_SOURCE_DIR "/assets/korvad/") + QString::fromUtf8(ruta);
}

// ---- A pools bet printed from the basic model ----

void retype(QLineEdit *e, const QString &text)
{
    e->setFocus();
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
}

void pulsa(korvad::moduloadjunto &w, const char *tecla)
{
    QAction *a = door(w).Toolbar1->findChild<QAction *>(QString::fromLatin1(tecla));
    QVERIFY(a);
    QTest::mouseClick(door(w).Toolbar1->widgetForAction(a), Qt::LeftButton);
}

// The matchday the shop types: fifteen pairs chosen from the shipped team list.
QList<QPair<QString, QString>> jornada(const korvad::Partidos &p)
{
    QList<QPair<QString, QString>> pares;
    QStringList nombres;
    for (int i = 0; i < door(p).Text1[0]->count(); ++i)
        nombres << door(p).Text1[0]->itemText(i);
    for (int k = 0; k < 15; ++k)
        pares.append({nombres.value(2 * k), nombres.value(2 * k + 1)});
    return pares;
}

// Korvad's main window on screen with the pool wizard's basic model, a bet of the
// system `sistema` ticked by clicks, its conditions table shown, the teams shown or
// not, an advertiser and a tall logo, three participations of 2 euros, accepted.
struct BoletoQuiniela {
    KorvadFixture f;
    korvad::frmMain *main = nullptr;
    QList<QPair<QString, QString>> pares;

    BoletoQuiniela(int sistema, bool equipos)
    {
        main = &f.app.frmMainForm();
        f.app.setMainWindow(main);
        main->show();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(main)); }();
        f.app.helpers().resumen();
        f.app.setPrintSetup(std::make_unique<platform::ScriptedPrintSetup>());
        QDir().mkpath(f.workstation.systemFolder());
        f.app.module1().RutaHistorial = f.workstation.systemFolder() + QStringLiteral("/POIPOP2.INF");
        QDir().mkpath(f.programFile(QStringLiteral("COPIA DE IMÁGENES")));
        [&] { apuesta(sistema, equipos); }();
    }

    void apuesta(int sistema, bool equipos)
    {
        korvad::moduloadjunto &w = f.app.moduloadjuntoForm();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        QTest::mouseClick(door(w).TabStrip1, Qt::LeftButton, {}, door(w).TabStrip1->tabRect(0).center());
        retype(door(w).numeracion->Coste, QStringLiteral("2"));
        retype(door(w).numeracion->Total, QStringLiteral("6"));

        QTest::mouseClick(door(w).TabStrip1, Qt::LeftButton, {}, door(w).TabStrip1->tabRect(1).center());
        retype(door(w).publicidad->Razon, QStringLiteral("Bar La Quiniela"));
        retype(door(w).publicidad->direccion, QStringLiteral("Calle Ancha 7"));
        retype(door(w).publicidad->telefono, QStringLiteral("925550000"));
        retype(door(w).publicidad->cp, QStringLiteral("45001"));
        retype(door(w).publicidad->localidad, QStringLiteral("Toledo"));
        retype(door(w).publicidad->provincia, QStringLiteral("Toledo"));
        const QString logo = f.dir.filePath(QStringLiteral("Alto.bmp"));
        QImage alto(40, 160, QImage::Format_RGB32);
        alto.fill(QColor(20, 90, 160));
        QVERIFY(alto.save(logo, "BMP"));
        f.dialogs.answer(platform::FileChoice{logo, 1});
        QTest::mouseClick(door(w).publicidad->CambiarLogo, Qt::LeftButton);
        QCOMPARE(door(w).publicidad->logo->text(), logo);

        QTest::mouseClick(door(w).TabStrip1, Qt::LeftButton, {}, door(w).TabStrip1->tabRect(2).center());
        QTest::mouseClick(door(w).TbsOpcion, Qt::LeftButton, {}, door(w).TbsOpcion->tabRect(0).center());
        QTest::mouseClick(door(w).sistema[std::size_t(sistema)], Qt::LeftButton);
        // Every match with a sign, a double in the system's matches.
        for (int m = 1; m <= 15; ++m)
            QTest::mouseClick(door(w).C_pronos[std::size_t(m * 10 + m % 3 + 1)], Qt::LeftButton);
        if (sistema > 0)
            for (int m : {2, 5}) {
                QTest::mouseClick(door(w).C_pronos[std::size_t(m * 10 + (m + 1) % 3 + 1)], Qt::LeftButton);
                QTest::mouseClick(door(w).C_PC[std::size_t(m)], Qt::LeftButton);
            }
        QTest::mouseClick(door(w).TbsOpcion, Qt::LeftButton, {}, door(w).TbsOpcion->tabRect(1).center());
        if (!door(w).TablaCond->isChecked())
            QTest::mouseClick(door(w).TablaCond, Qt::LeftButton);
        QVERIFY(door(w).TablaCond->isChecked());
        QTest::mouseClick(door(w).cond[std::size_t(3 * 10 + 1)], Qt::LeftButton);
        QTest::mouseClick(door(w).cond[std::size_t(14 * 10 + 3)], Qt::LeftButton);

        if (equipos) {
            f.dialogs.answer(Modal([this](QDialog &d) {
                auto &p = static_cast<korvad::Partidos &>(d);
                QVERIFY(QTest::qWaitForWindowExposed(&p));
                QCOMPARE(door(p).Text1[0]->count(), 42); // the list we ship
                pares = jornada(p);
                for (int k = 0; k < 15; ++k) {
                    testsupport::eligeDeLaLista(door(p).Text1[std::size_t(k)], pares[k].first);
                    testsupport::eligeDeLaLista(door(p).Text2[std::size_t(k)], pares[k].second);
                }
                QTest::mouseClick(door(p).Command1[0], Qt::LeftButton);
            }));
            QTest::mouseClick(door(w).Command9, Qt::LeftButton);
            QCOMPARE(pares.size(), 15);
            QTest::mouseClick(door(w).meq, Qt::LeftButton);
            QVERIFY(door(w).meq->isChecked());
        }
        f.dialogs.questions.clear();
        pulsa(w, "Aceptar");
        QVERIFY(w.isHidden());
        QVERIFY(main->datos.TIPOAS);
    }

    void imprime()
    {
        f.dialogs.answer(Modal([](QDialog &d) {
            QTest::mouseClick(door(static_cast<korvad::Imprimir &>(d)).Aceptar, Qt::LeftButton);
        }));
        f.dialogs.answer(Modal([](QDialog &d) {
            QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);
        }));
        eligeImprimir(*main);
        QCOMPARE(f.dialogs.pending(), 0);
    }

    // What the grids print and nothing else does: headings, labels, signs, counts and
    // the teams of the matchday.
    bool deRejilla(const QString &texto) const
    {
        static const QRegularExpression marcas(QStringLiteral("^(APUESTAS|P A R T I D O S|V|X|1|2|\\*|"
                                                              "\\d{1,2}º?)$"));
        if (marcas.match(texto).hasMatch())
            return true;
        for (const auto &p : pares)
            if (texto == p.first || texto == QStringLiteral("-  ") + p.second)
                return true;
        return false;
    }
};

// The grids' rectangles of a recorded run, twips of the page: every outline it drew.
QList<QRectF> rejillas(const QList<platform::PrintCall> &calls)
{
    QList<QRectF> r;
    for (const platform::PrintCall &c : calls)
        if (c.kind == platform::PrintCall::Box)
            r.append(QRectF(c.at, c.to).normalized());
    return r;
}

// Where a printed run of text lies, twips: from its first character to the end of
// its last, one line of its font high.
QRectF extension(const platform::PrintCall &c)
{
    const double alto = c.fontSize * 20;
    if (c.positions.isEmpty())
        return QRectF(c.at, QSizeF(1, alto));
    const QPointF fin = c.positions.last();
    return QRectF(c.positions.first(), QPointF(fin.x() + alto / 2, fin.y() + alto));
}

// A command's key on the main window, as the user presses it.
void ctrl(korvad::frmMain &w, Qt::Key k)
{
    // A window of ours closed over it hands the keys back to it.
    QVERIFY(testsupport::activate(&w));
    QTest::keyClick(&w, k, Qt::ControlModifier);
}

// "Abrir" (Ctrl+O) with `archivo` chosen in its dialog.
void abre(KorvadFixture &f, korvad::frmMain &w, const QString &archivo)
{
    f.dialogs.answer(platform::FileChoice{archivo, 1});
    ctrl(w, Qt::Key_O);
}

// Box 3 dragged a little with the right button, as the user moves one box.
void mueveCaja(korvad::frmMain &w)
{
    QWidget *v = w.RichTextBox2[3]->viewport();
    const QPoint inicio = v->mapToGlobal(QPoint(20, 10));
    QTest::mousePress(v, Qt::RightButton, {}, QPoint(20, 10));
    QTest::mouseMove(v, v->mapFromGlobal(inicio + QPoint(30, 0)));
    QTest::mouseMove(v, v->mapFromGlobal(inicio + QPoint(30, 15)));
    QTest::mouseRelease(v, Qt::RightButton, {}, v->mapFromGlobal(inicio + QPoint(30, 15)));
}

// The chooser answered with its button (0 pools, 1 lottery; -1 its close box), and
// the wizard it opens handed to `enAsistente` (closed by its close box when not given).
void eligeEnEntrada(platform::ScriptedDialogs &dialogs, int boton,
                    std::function<void(QDialog &)> enAsistente = {})
{
    dialogs.answer(Modal([boton](QDialog &d) {
        auto *e = qobject_cast<korvad::Entrada *>(&d);
        QVERIFY(e);
        QVERIFY(QTest::qWaitForWindowExposed(e));
        if (boton < 0)
            e->close();
        else
            QTest::mouseClick(door(*e).Command1[std::size_t(boton)], Qt::LeftButton);
    }));
    if (boton >= 0)
        dialogs.answer(Modal([enAsistente](QDialog &d) {
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            if (enAsistente)
                enAsistente(d);
            else
                d.close();
        }));
}

void clicOpcion(QAbstractButton *b)
{
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(7, b->height() / 2));
}

void clicPestana(QTabBar *barra, int i)
{
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(i).center());
}

// A wizard's "Aceptar", as the user clicks it.
void aceptaAsistente(QDialog &d)
{
    if (auto *l = qobject_cast<korvad::Form11 *>(&d)) {
        QTest::mouseClick(door(*l).Aceptar, Qt::LeftButton);
        return;
    }
    auto *q = qobject_cast<korvad::moduloadjunto *>(&d);
    QVERIFY(q);
    QAction *a = door(*q).Toolbar1->findChild<QAction *>(QStringLiteral("Aceptar"));
    QVERIFY(a);
    QTest::mouseClick(door(*q).Toolbar1->widgetForAction(a), Qt::LeftButton);
}

// A wizard's "Cancelar", as the user clicks it.
void cancelaAsistente(QDialog &d)
{
    if (auto *l = qobject_cast<korvad::Form11 *>(&d)) {
        QCOMPARE(door(*l).Command6->text(), QStringLiteral("&Cancelar"));
        QTest::mouseClick(door(*l).Command6, Qt::LeftButton);
        return;
    }
    auto *q = qobject_cast<korvad::moduloadjunto *>(&d);
    QVERIFY(q);
    QAction *a = door(*q).Toolbar1->findChild<QAction *>(QStringLiteral("Cancelar"));
    QVERIFY(a);
    QTest::mouseClick(door(*q).Toolbar1->widgetForAction(a), Qt::LeftButton);
}

// The advertiser's name typed into the wizard of the composition's kind (Ctrl+W) and
// accepted: a change of the composition, as the user makes one.
void cambiaAnunciante(KorvadFixture &f, korvad::frmMain &w, const QString &razon)
{
    bool visto = false;
    f.dialogs.answer(Modal([&](QDialog &d) {
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QLineEdit *caja = nullptr;
        if (auto *l = qobject_cast<korvad::Form11 *>(&d)) {
            caja = door(*l).Razon;
        } else if (auto *q = qobject_cast<korvad::moduloadjunto *>(&d)) {
            clicPestana(door(*q).TabStrip1, 1);
            caja = door(*q).publicidad->Razon;
        }
        QVERIFY(caja);
        QVERIFY(caja->isVisible());
        retype(caja, razon);
        aceptaAsistente(d);
        visto = true;
    }));
    ctrl(w, Qt::Key_W);
    QVERIFY(visto);
    QCOMPARE(w.datosParticipacion().anunciante.Razon, razon);
    QVERIFY(w.datosParticipacion().modifica);
}

// The game options a lottery file holds, lines 3 to 10.
QList<bool> opcionesEnDisco(const QByteArray &bytes)
{
    const QList<QByteArray> l = lineasDe(bytes);
    QList<bool> r;
    for (int i = 2; i < 10 && i < l.size(); ++i)
        r << (l[i] == "True");
    return r;
}

QList<bool> opcionesEnAsistente(korvad::Form11 &w)
{
    QList<bool> r;
    for (const QRadioButton *o : door(w).Option2)
        r << o->isChecked();
    return r;
}

QList<bool> soloLa(int i)
{
    QList<bool> r(8, false);
    if (i >= 0)
        r[i] = true;
    return r;
}
} // namespace

class tst_korvad_files : public QObject {
    Q_OBJECT
private slots:
    // The file holds the slip's shapes and lines in its own centimetres of 1440 / 2.54
    // twips while the surface keeps them in centimetres of 567: the default slip face is
    // 11910 twips wide and its line starts at 6540 twips in either, and a shape or line
    // the file places lands on those twips on the surface.
    void shapesAndLinesKeepTheirTwips()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        constexpr double T = korvad::TwipsPorCmVentana;
        korvad::ComposicionArchivo c = door(w).composicionActual();
        QCOMPARE(qRound(double(c.documento.Shape3.Width) * T), 11910);
        QCOMPARE(qRound(double(c.documento.Shape3.Height) * T), 5610);
        QCOMPARE(qRound(double(c.documento.Line[0].X1) * T), 6540);
        QCOMPARE(qRound(double(c.documento.Line[0].Y2) * T), 4695);

        c.documento.Shape1.Left = 5;
        c.documento.Line[0].X1 = 2;
        door(w).aplicaComposicion(c, true);
        QCOMPARE(qRound(platform::units::cmToTwips(door(w).Line1().X1)), qRound(2 * T));
        for (const auto &shape : door(w).shapes)
            if (shape.Name == QStringLiteral("Shape1"))
                QCOMPARE(qRound(platform::units::cmToTwips(shape.Left)), qRound(5 * T));
        const korvad::ComposicionArchivo otra = door(w).composicionActual();
        QCOMPARE(otra.documento.Shape1.Left, 5.0f);
        QCOMPARE(otra.documento.Line[0].X1, 2.0f);
        QCOMPARE(qRound(double(otra.documento.Shape3.Width) * T), 11910);
    }

    // The basic models and example compositions we ship are our writer's bytes.
    // KORVAD_REGENERATE=1 writes them again.
    void shippedFiles_data()
    {
        QTest::addColumn<int>("indice");
        for (int i = 0; i < int(std::size(kActivos)); ++i)
            QTest::newRow(kActivos[i].ruta) << i;
    }
    void shippedFiles()
    {
        QFETCH(int, indice);
        const Activo &a = kActivos[indice];
        const QByteArray bytes = korvad::escribeComposicion(composicionBase(a.quinielas, a.ejemplo));
        if (qEnvironmentVariableIntValue("KORVAD_REGENERATE") == 1)
            QVERIFY(testsupport::writeAll(shipped(a.ruta), bytes));
        QCOMPARE(testsupport::readAll(shipped(a.ruta)), bytes);
        QCOMPARE(korvad::LeeArchivo(shipped(a.ruta)).TIPOAS, a.quinielas);
    }

    // "Abrir" on each kind: the dialog it shows, what the window then holds, the log.
    void openEachKind_data()
    {
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<bool>("quinielas");
        for (const Activo &a : kActivos)
            QTest::newRow(a.ruta) << QString::fromUtf8(a.ruta) << a.quinielas;
    }
    void openEachKind()
    {
        QFETCH(QString, ruta);
        QFETCH(bool, quinielas);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        const QString archivo = f.programFile(ruta);
        f.dialogs.answer(platform::FileChoice{archivo, 1});
        w.FileOpen_CLICK();

        QCOMPARE(f.dialogs.questions.size(), 1);
        const auto &q = f.dialogs.questions[0];
        QCOMPARE(q.kind, Kind::Open);
        QCOMPARE(q.title, QStringLiteral("Abrir"));
        QCOMPARE(q.filter, QStringLiteral("Archivo de lotería |*.MPL"));
        QCOMPARE(q.initialFolder, f.app.programFolder() + QStringLiteral("\\archivos\\"));

        const korvad::DatosParticipacion &d = w.datosParticipacion();
        QCOMPARE(d.ficheroLOT, archivo);
        QCOMPARE(door(w).Label2->text(), QStringLiteral("Archivo: [..") + archivo.right(26) + "]");
        QCOMPARE(d.TIPOAS, quinielas);
        QVERIFY(!d.modifica);
        QVERIFY(d.modo);
        QCOMPARE(door(w).BOLETO_AP->isVisible(), quinielas);
        QCOMPARE(door(w).MATRIZ_AP->isVisible(), quinielas);
        // The game's pictures: La Primitiva, or the pool system of the file.
        QVERIFY(!door(w).Image2->picture().isNull());
        QVERIFY(!door(w).Image3->picture().isNull());
        QVERIFY(door(w).Image1->isVisible());
        QCOMPARE(door(w).Image1->picture().toImage(), door(w).Image5->picture().toImage());
        // Everything the file holds is on the window: it writes the same bytes.
        QCOMPARE(enPantalla(w), testsupport::readAll(archivo));

        const QStringList log = runLog(f);
        QVERIFY(log.size() >= 4);
        QCOMPARE(
            log.mid(log.size() - 4),
            (QStringList{QString(), "----------------------------------->NUEVO FICHERO ABIERTO: " + archivo,
                         "PROCESO DE EJECUCIÓN", QString()}));
    }

    // Each file we ship, opened with Ctrl+O: the lines of a centred box stand in its
    // middle on the printed slip and in the shown box, and each box clicked presses the
    // key of its alignment (box 13 lies off the slip but on the window).
    void openedShowsItsBoxesAligned_data()
    {
        QTest::addColumn<QString>("ruta");
        for (const Activo &a : kActivos)
            QTest::newRow(a.ruta) << QString::fromUtf8(a.ruta);
    }
    void openedShowsItsBoxesAligned()
    {
        QFETCH(QString, ruta);
        KorvadPrintFixture f;
        korvad::frmMain &w = *f.main;
        abre(f, w, f.programFile(ruta));
        QCOMPARE(w.datosParticipacion().ficheroLOT, f.programFile(ruta));

        // Printed, a line of a centred box is as far from the box's left edge as from its
        // right one, a line of a left box starts at its left edge.
        f.rango(1, 1);
        f.continuar();
        eligeImprimir(w);
        QCOMPARE(f.dialogs.pending(), 0);
        for (int i = 0; i < participation::kSlipBoxes; ++i) {
            const QString caja = QStringLiteral("box %1").arg(i);
            const auto margenes = testsupport::printedMargins(*f.recorder, w, i);
            // The numbers print in their own places, box 13 lies off the slip.
            const bool impresa =
                !w.RichTextBox2[std::size_t(i)]->Text().trimmed().isEmpty() && i != 8 && i != 9 && i != 13;
            QVERIFY2(margenes.isEmpty() != impresa, qPrintable(caja));
            for (const auto &[izquierda, derecha] : margenes) {
                if (i == 1)
                    continue;
                if (centradaAlEmpezar(std::size_t(i)))
                    QVERIFY2(std::abs(izquierda - derecha) <= 20, qPrintable(caja));
                else
                    QVERIFY2(std::abs(izquierda) <= 20 && derecha > 20, qPrintable(caja));
            }
        }

        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        int lineasCentradas = 0;
        for (int i = 0; i < participation::kSlipBoxes; ++i) {
            participation::SlipBox &box = *w.RichTextBox2[std::size_t(i)];
            const QString caja = QStringLiteral("box %1").arg(i);
            QVERIFY2(box.isVisible(), qPrintable(caja));
            const bool centrada = centradaAlEmpezar(std::size_t(i));
            const char *tecla = i == 1 ? "Justificar" : centrada ? "Centrar" : "Alinear a la izquierda";
            QCOMPARE(caja + ": " + testsupport::alignmentKeyShown(w, i), caja + ": " + tecla);
            for (const auto &[izquierda, derecha] : testsupport::lineMargins(box)) {
                if (centrada)
                    QVERIFY2(std::abs(izquierda - derecha) <= 1, qPrintable(caja));
                else if (i != 1)
                    QVERIFY2(izquierda <= 1 && derecha > 1, qPrintable(caja));
                lineasCentradas += centrada;
            }
        }
        QVERIFY(lineasCentradas >= 8);
    }

    // However the path comes (typed with "..", put together with "\\" as the wizards
    // do, cased otherwise than on disk), the window shows, logs and keeps the file as
    // the workstation names it.
    void pathsInOneForm_data()
    {
        QTest::addColumn<QString>("dada");
        QTest::addColumn<QString>("ruta");
        QTest::newRow("typed with ..") << "/archivos/../modelos/Basico.QBS"
                                       << "modelos/Basico.QBS";
        QTest::newRow("with the old separator") << "\\modelos\\Basico.LBS"
                                                << "modelos/Basico.LBS";
        QTest::newRow("cased otherwise") << "/ARCHIVOS/./ejemplo.mpl"
                                         << "archivos/Ejemplo.MPL";
    }
    void pathsInOneForm()
    {
        QFETCH(QString, dada);
        QFETCH(QString, ruta);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        const QString archivo = f.programFile(ruta);
        f.dialogs.answer(platform::FileChoice{f.app.programFolder() + dada, 1});
        w.FileOpen_CLICK();
        QCOMPARE(w.datosParticipacion().ficheroLOT, archivo);
        QCOMPARE(door(w).Label2->text(), QStringLiteral("Archivo: [..") + archivo.right(26) + "]");
        QCOMPARE(runLog(f).mid(runLog(f).size() - 4, 2),
                 (QStringList{QString(),
                              "----------------------------------->NUEVO FICHERO ABIERTO: " + archivo}));

        // Saved under a typed name, the same.
        const QString copia = f.programFile("archivos/Copia" + archivo.right(4));
        f.dialogs.answer(
            platform::FileChoice{f.app.programFolder() + "/modelos/../archivos/Copia" + archivo.right(4), 1});
        QVERIFY(door(w).DialogoGuardar());
        QCOMPARE(w.datosParticipacion().ficheroLOT, copia);
        QVERIFY(QFileInfo(copia).isFile());
        QCOMPARE(door(w).Label2->text(), QStringLiteral("Archivo: [") + copia + "]");
        QVERIFY(runLog(f).last().contains(copia));
        for (const QString &line : runLog(f))
            if (line.contains(QStringLiteral("ABIERTO")) || line.contains(QStringLiteral("GUARDADO")))
                QVERIFY2(!line.contains(u'\\') && !line.contains("/../") && !line.contains("/./"),
                         qPrintable(line));
    }

    // Opened through the window and saved in place, a lottery file whose figures no
    // single-precision centimetre gives back comes back byte for byte.
    void figuresComeBackWhole_data()
    {
        QTest::addColumn<double>("desde");
        QTest::addColumn<double>("paso");
        QTest::newRow("80 mm") << 80.00001 << 0.00013;
        QTest::newRow("93 mm") << 93.12347 << 0.00071;
        QTest::newRow("140 mm") << 140.0013 << 0.0017;
    }
    void figuresComeBackWhole()
    {
        QFETCH(double, desde);
        QFETCH(double, paso);
        TemporaryRoot raiz;
        KorvadSession s(raiz.dir.filePath("ws"));
        korvad::frmMain &w = s.app.frmMainForm();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QString ruta = s.programFile("archivos/Ejemplo.MPL");
        // Every figure from Shape1 to the logo, as another program wrote them.
        QStringList lineas = platform::readAllLines(ruta);
        QCOMPARE(lineas[101], QStringLiteral(" 98.98944 ")); // Shape1.Height
        for (int i = 101; i <= 148; ++i)
            lineas[i] = platform::numfmt::printFormSingle(float(desde + (i - 101) * paso));
        platform::writeAllLines(ruta, lineas);
        const QByteArray archivo = testsupport::readAll(ruta);
        s.dialogs.answer(platform::FileChoice{ruta, 1});
        w.FileOpen_CLICK();
        QCOMPARE(w.datosParticipacion().ficheroLOT, ruta);
        // Saved again with nothing changed: "Guardar" writes whatever the record says.
        QVERIFY(w.FileSave_Click());
        QCOMPARE(testsupport::readAll(ruta), archivo);
    }

    // A composition whose logo is nowhere, opened with Ctrl+O and the search for
    // another one answered "No": the logo falls back to the placeholder's frame, and
    // Ctrl+S writes that frame as the old window writes its twips (3630, 1215, 2505,
    // 2745), the width 2505 as " 44.18542 ".
    void missingLogoAnsweredNoWritesThePlaceholdersTwips()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        // The shipped example, its logo named where there is none.
        QList<QByteArray> antes = lineasDe(testsupport::readAll(f.programFile("archivos/Ejemplo.MPL")));
        QCOMPARE(antes.value(150), QByteArray("Ninguno"));
        antes[150] = QFile::encodeName(f.dir.filePath("no esta.bmp"));
        const QString archivo = f.programFile("archivos/Sin logo.MPL");
        QVERIFY(testsupport::writeAll(archivo, unidas(antes)));
        // The logo's frame: height, left, top, width.
        QCOMPARE(antes.mid(145, 4),
                 (QList<QByteArray>{" 48.41875 ", " 64.02917 ", " 21.96042 ", " 44.18542 "}));

        f.dialogs.answer(platform::FileChoice{archivo, 1});
        f.dialogs.answer(platform::vb::vbNo);
        ctrl(w, Qt::Key_O);
        QCOMPARE(f.dialogs.pending(), 0);
        QCOMPARE(
            f.dialogs.questions.last().text,
            QStringLiteral(" Ha ocurrido un problema al acceder a la imagen de esta participación, tampoco "
                           "se ha encontrado. Si lo prefiere puede seleccionar una imagen alternativa. "
                           "¿Desea buscar una imagen usted mismo? "));
        QCOMPARE(w.datosParticipacion().ficheroIMG, QStringLiteral("Ninguno"));
        QVERIFY(door(w).Image1->isVisible());
        QCOMPARE(door(w).Image1->geometry(), door(w).Image5->geometry());

        ctrl(w, Qt::Key_S);
        const QList<QByteArray> despues = lineasDe(testsupport::readAll(archivo));
        QCOMPARE(despues.size(), antes.size());
        QCOMPARE(despues.mid(145, 4),
                 (QList<QByteArray>{" 48.41875 ", " 64.02917 ", " 21.43125 ", " 44.18542 "}));
        QCOMPARE(despues.value(149), QByteArray(" Haga doble click para variar la imagen del anunciante.."));
        QCOMPARE(despues.value(150), QByteArray("Ninguno"));
    }

    // A composition whose logo line reads "..\outside\gone.jpg", opened with Ctrl+O
    // by a program started from a folder beside which such a picture lies: the logo is
    // the program folder's, and where it is missing the backup's restore writes it
    // back there, never beside the process.
    void relativeLogoStaysInTheWorkstation_data()
    {
        QTest::addColumn<bool>("restored");
        QTest::newRow("read") << false;
        QTest::newRow("restored from its backup") << true;
    }
    void relativeLogoStaysInTheWorkstation()
    {
        QFETCH(bool, restored);
        testsupport::RunningElsewhere elsewhere;
        QImage decoy(40, 30, QImage::Format_RGB32);
        decoy.fill(Qt::blue);
        QVERIFY(decoy.save(elsewhere.outside() + "/gone.jpg", "PNG"));
        const QByteArray decoyBytes = testsupport::readAll(elsewhere.outside() + "/gone.jpg");

        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        const QString inside = f.workstation.root() + "/outside/gone.jpg";
        QVERIFY(QDir().mkpath(f.workstation.root() + "/outside"));
        const QByteArray picture = testsupport::readAll(testsupport::fixture("pictures/small.gif"));
        if (restored) {
            QVERIFY(QFile::remove(elsewhere.outside() + "/gone.jpg"));
            QVERIFY(QDir().mkpath(f.programFile("COPIA DE IMÁGENES")));
            QVERIFY(testsupport::writeAll(f.programFile("COPIA DE IMÁGENES/GONE.JPG"), picture));
            QVERIFY(testsupport::writeAll(f.programFile("RUTAS.DAT"), "..\\outside\\gone.jpg\r\n"));
        } else {
            QVERIFY(testsupport::writeAll(inside, picture));
        }
        QList<QByteArray> lineas = lineasDe(testsupport::readAll(f.programFile("archivos/Ejemplo.MPL")));
        QCOMPARE(lineas.value(150), QByteArray("Ninguno"));
        lineas[150] = "..\\outside\\gone.jpg";
        const QString archivo = f.programFile("archivos/Fuera.MPL");
        QVERIFY(testsupport::writeAll(archivo, unidas(lineas)));

        abre(f, w, archivo);
        QCOMPARE(f.dialogs.pending(), 0);
        QCOMPARE(testsupport::messageTexts(f.dialogs),
                 (restored ? QStringList{"No se ha encontrado el archivo",
                                         participation::mensajes::M5(participation::ProgramProfile::korvad())}
                           : QStringList{}));
        QCOMPARE(w.datosParticipacion().ficheroIMG, QStringLiteral("..\\outside\\gone.jpg"));
        QVERIFY(door(w).Image1->isVisible());
        QCOMPARE(door(w).Image1->picture().naturalSizeTwips(),
                 platform::loadPicture(testsupport::fixture("pictures/small.gif")).naturalSizeTwips());
        QCOMPARE(testsupport::readAll(inside), picture);
        QCOMPARE(testsupport::filesIn(elsewhere.outside()),
                 restored ? QStringList{} : QStringList{"gone.jpg"});
        if (!restored)
            QCOMPARE(testsupport::readAll(elsewhere.outside() + "/gone.jpg"), decoyBytes);
    }

    // Every millimetre figure a file can hold, in every place of the slip in a lottery
    // file, opened by the window and saved by it again, comes back with its own digits.
    void todaCifraPorLaVentana_data() { testsupport::figureDecades(); }
    void todaCifraPorLaVentana()
    {
        QFETCH(int, exponent);
        QFETCH(std::int64_t, first);
        QFETCH(std::int64_t, last);
        TemporaryRoot raiz;
        KorvadSession s(raiz.dir.filePath("ws"));
        korvad::frmMain &w = s.app.frmMainForm();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QString ruta = s.programFile("archivos/Ejemplo.MPL");
        s.dialogs.answer(platform::FileChoice{ruta, 1});
        w.FileOpen_CLICK();
        QVERIFY(w.FileSave_Click());
        // The composition as the window saved it, its boxes' rich text in the lines the
        // boxes write it in, with the figures of the row.
        ComposicionArchivo c = korvad::leeComposicion(testsupport::readAll(ruta));
        for (std::size_t i = 0; i < c.documento.RichTextBox2.size(); ++i)
            c.documento.RichTextBox2[i].TextRTF = w.RichTextBox2[i]->TextRTF();
        QCOMPARE(korvad::escribeComposicion(c), testsupport::readAll(ruta));
        // The slip's figures. The pools blocks are the bet's drawing, which sets the bet
        // grid's width itself on every reading of a pools file; the codec's sweep walks
        // their figures.
        const std::vector<participation::Cifra *> cifras = testsupport::figurasDelDocumento(c.documento, 1);
        QCOMPARE(testsupport::archivosCambiados(
                     exponent, first, last, cifras, korvad::TwipsPorCmVentana,
                     [&] { return korvad::escribeComposicion(c); },
                     [&](const QByteArray &archivo) {
                         if (!testsupport::writeAll(ruta, archivo))
                             return QByteArray();
                         s.dialogs.answer(platform::FileChoice{ruta, 1});
                         w.FileOpen_CLICK();
                         return w.FileSave_Click() ? testsupport::readAll(ruta) : QByteArray();
                     }),
                 0);
    }

    // Save As under a new name gives the same bytes; a second save, in place, too; and
    // a fresh start that opens the copy shows the same slip.
    void saveAsAndOpenAgain()
    {
        TemporaryRoot raiz;
        QString copia;
        QByteArray original;
        QImage slip;
        {
            KorvadSession s(raiz.dir.filePath("ws"));
            korvad::frmMain &w = s.app.frmMainForm();
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            original = testsupport::readAll(s.programFile("archivos/Ejemplo.MPQ"));
            s.dialogs.answer(platform::FileChoice{s.programFile("archivos/Ejemplo.MPQ"), 1});
            w.FileOpen_CLICK();
            slip = w.grab(debajoDelRotulo(w)).toImage();
            copia = s.programFile("archivos/Mi quiniela.MPQ");
            s.dialogs.answer(platform::FileChoice{copia, 1});
            door(w).mnuArchivo_Click();
            const auto &q = s.dialogs.questions.last();
            QCOMPARE(q.kind, Kind::Save);
            QCOMPARE(q.title, QStringLiteral("Guardar"));
            QCOMPARE(q.filter, QStringLiteral("Archivo de quinielas |*.MPQ"));
            QCOMPARE(q.initialFolder, s.app.programFolder() + QStringLiteral("\\archivos\\"));
            QCOMPARE(q.text, QString());
            QCOMPARE(testsupport::readAll(copia), original);
            QCOMPARE(w.datosParticipacion().ficheroLOT, copia);
            QCOMPARE(door(w).Label2->text(), "Archivo: [" + copia + "]");
            QCOMPARE(s.app.helpers().resumen().lines().last(),
                     ">>>>>>>>>>>>>>>> SE HA GUARDADO EL ARCHIVO:" + copia + " <<<<<<<<<<<<<<<<");

            // In place: no dialog, the same bytes.
            seleccionaEnCaja(w, 13);
            QVERIFY(w.datosParticipacion().modifica);
            const auto preguntas = s.dialogs.questions.size();
            QVERIFY(w.FileSave_Click());
            QCOMPARE(s.dialogs.questions.size(), preguntas);
            QVERIFY(!w.datosParticipacion().modifica);
            QCOMPARE(testsupport::readAll(copia), original);
            QCOMPARE(QDir(s.app.programFolder() + "/archivos").entryList(QDir::Files),
                     (QStringList{"Ejemplo.MPL", "Ejemplo.MPQ", "Mi quiniela.MPQ"}));
        }
        KorvadSession s(raiz.dir.filePath("ws"));
        korvad::frmMain &w = s.app.frmMainForm();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        s.dialogs.answer(platform::FileChoice{copia, 1});
        w.FileOpen_CLICK();
        QCOMPARE(enPantalla(w), original);
        // The same slip on the screen.
        const QImage otra = w.grab(debajoDelRotulo(w)).toImage();
        if (!qEnvironmentVariableIsEmpty("KORVAD_GRAB"))
            otra.save(qEnvironmentVariable("KORVAD_GRAB"));
        QCOMPARE(otra, slip);
        QCOMPARE(s.app.module1().EmparejamientosJornada[14].Visitante, QStringLiteral("Numancia"));
        QCOMPARE(s.app.module1().NumeroColumnas, 2);
        QVERIFY(door(w).BOLETO_RES->isVisible());
    }

    // A shipped composition with its donation box hidden and a tip of its own on the
    // logo, opened with Ctrl+O: the slip shows both; saved with Ctrl+S, the file comes
    // back byte for byte, and another window opening it shows them again.
    void donationBoxAndLogoTipTravelWithTheComposition_data()
    {
        QTest::addColumn<QString>("shipped");
        QTest::addColumn<int>("donationLine"); // 1-based, as the file counts them
        QTest::addColumn<int>("tipLine");
        QTest::newRow("lottery") << "archivos/Ejemplo.MPL" << 12 << 150;
        QTest::newRow("pools") << "archivos/Ejemplo.MPQ" << 22 << 200;
    }
    void donationBoxAndLogoTipTravelWithTheComposition()
    {
        QFETCH(QString, shipped);
        QFETCH(int, donationLine);
        QFETCH(int, tipLine);
        const QString tip = QStringLiteral("Logotipo de la administración");
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        QStringList lines = platform::readAllLines(f.programFile(shipped));
        QCOMPARE(lines.value(donationLine - 1), QStringLiteral("True"));
        lines[donationLine - 1] = QStringLiteral("False");
        lines[tipLine - 1] = tip;
        const QString path = f.programFile("archivos/consejo." + QFileInfo(shipped).suffix());
        platform::writeAllLines(path, lines);
        const QByteArray file = testsupport::readAll(path);

        const auto showsTheComposition = [&](korvad::frmMain &o) {
            QVERIFY(o.RichTextBox2[2]->isHidden());
            QVERIFY(!o.datosParticipacion().DONATIVOS);
            QCOMPARE(door(o).Image1->toolTip(), tip);
        };
        abre(f, w, path);
        QCOMPARE(w.datosParticipacion().ficheroLOT, path);
        showsTheComposition(w);
        seleccionaEnCaja(w, 13);
        guardaEn(f.dialogs, w, path);
        QVERIFY(!w.datosParticipacion().modifica);
        QCOMPARE(testsupport::readAll(path), file);

        KorvadFixture g;
        korvad::frmMain &o = shown(g);
        abre(g, o, path);
        QCOMPARE(o.datosParticipacion().ficheroLOT, path);
        showsTheComposition(o);
    }

    // The pool wizard's donation "SI" / "NO" at each "Aceptar": the saved composition's
    // donation line says what the slip shows, and another window opening it shows the
    // same.
    void poolsDonationChoiceIsSavedAndReopened_data()
    {
        QTest::addColumn<QList<int>>("opciones"); // Option1 index chosen at each acceptance
        QTest::addColumn<bool>("mostrada");
        QTest::newRow("NO") << QList<int>{1} << false;
        QTest::newRow("SI after NO") << QList<int>{1, 0} << true;
    }
    void poolsDonationChoiceIsSavedAndReopened()
    {
        QFETCH(QList<int>, opciones);
        QFETCH(bool, mostrada);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        for (int opcion : opciones) {
            korvad::moduloadjunto &m = f.app.moduloadjuntoForm();
            m.show();
            QVERIFY(QTest::qWaitForWindowExposed(&m));
            QTest::mouseClick(door(m).TabStrip1, Qt::LeftButton, {}, door(m).TabStrip1->tabRect(0).center());
            QRadioButton *b = door(m).numeracion->Option1[std::size_t(opcion)];
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(7, b->height() / 2));
            QVERIFY(b->isChecked());
            pulsa(m, "Aceptar");
            QVERIFY(m.isHidden());
        }
        QVERIFY(w.datosParticipacion().TIPOAS);
        QCOMPARE(w.RichTextBox2[2]->isHidden(), !mostrada);
        QCOMPARE(w.datosParticipacion().DONATIVOS, mostrada);
        const QString path = f.programFile(QStringLiteral("archivos/donativo.MPQ"));
        guardaEn(f.dialogs, w, path);
        QCOMPARE(platform::readAllLines(path).value(21), mostrada ? QString("True") : QString("False"));

        KorvadFixture g;
        korvad::frmMain &o = shown(g);
        abre(g, o, path);
        QCOMPARE(o.datosParticipacion().ficheroLOT, path);
        QCOMPARE(o.RichTextBox2[2]->isHidden(), !mostrada);
        QCOMPARE(o.datosParticipacion().DONATIVOS, mostrada);
    }

    // A model lends its design and settings; the composition keeps its own data.
    void modelReading()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        const QString ejemplo = f.programFile("archivos/Ejemplo.MPQ");
        f.dialogs.answer(platform::FileChoice{ejemplo, 1});
        w.FileOpen_CLICK();
        korvad::Module1 &m = f.app.module1();
        w.datosParticipacion().Total = 99;
        const QString modelo = f.programFile("modelos/Basico.QBS");
        w.datosParticipacion().modo = false;
        w.MODELOP(modelo);

        const korvad::DatosParticipacion &d = w.datosParticipacion();
        // Kept.
        QCOMPARE(d.ficheroLOT, ejemplo);
        QCOMPARE(door(w).Label2->text(), "Archivo: [.." + ejemplo.right(26) + "]");
        QCOMPARE(d.anunciante.Razon, QStringLiteral("Peña Los Amigos"));
        QCOMPARE(d.NumeJor, QStringLiteral("Jornada 12"));
        QVERIFY(m.TablaPronosticos[12]);
        QVERIFY(m.PartidosSistema[3]);
        QVERIFY(m.TablaCondiciones[21]);
        // Taken.
        QCOMPARE(d.Total, 5.6);
        QCOMPARE(m.AjustesModuloadjunto.sistema, std::int16_t(0));
        QVERIFY(!door(w).BOLETO_RES->isVisible());
        QCOMPARE(m.EmparejamientosJornada[0].Local, QString());
        QCOMPARE(m.NumeroColumnas, 0);
        QCOMPARE(w.RichTextBox2[6]->toPlainText(), QStringLiteral("Publicidad"));
        QCOMPARE(door(w).Image2->picture().toImage(), korvad::imagenSistema("SIMPLE").toImage());
        // Begun from a model, the composition is not saved yet.
        QVERIFY(d.modifica);
        const QStringList log = runLog(f);
        QCOMPARE(log[log.size() - 3], "----------------------------------->NUEVO MODELO ABIERTO: " + modelo);
    }

    // A damaged file: nothing of it is applied unless the user lets the reading go on,
    // and the agent asks once for each try.
    void damagedFile_data()
    {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QString>("respuestas"); // per try: R repeat, I ignore, C cancel; "-" agent closed
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("aplicado");

        const QList<QByteArray> q = lineasDe(testsupport::readAll(shipped("archivos/Ejemplo.MPQ")));
        const qsizetype caja7 = trasCaja(q, 7);
        const QByteArray cortado = unidas(q.mid(0, caja7 + 6)); // inside box 7's rich text
        QTest::newRow("cut inside box 7, Cancelar") << cortado << "C" << 62 << false;
        QTest::newRow("cut inside box 7, agent closed") << cortado << "-" << 62 << false;
        QTest::newRow("cut inside box 7, Repetir then Cancelar") << cortado << "RC" << 62 << false;
        QTest::newRow("cut inside box 7, Ignorar") << cortado << "I" << 62 << true;
        QList<QByteArray> sistema = q;
        sistema[19] = "5";
        QTest::newRow("system 5") << unidas(sistema) << "C" << 340 << false;
        QList<QByteArray> cuenta = q.mid(0, trasCaja(q, 14) + 31);
        cuenta.append(" 30000");
        QTest::newRow("huge column count") << unidas(cuenta) << "C" << 62 << false;
    }
    void damagedFile()
    {
        QFETCH(QByteArray, contenido);
        QFETCH(QString, respuestas);
        QFETCH(int, error);
        QFETCH(bool, aplicado);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        const QString archivo = f.programFile("archivos/Dañado.MPQ");
        QVERIFY(testsupport::writeAll(archivo, contenido));
        const QByteArray antes = enPantalla(w);
        const QString rotuloAntes = door(w).Label2->text();
        const QByteArray caja7 = w.RichTextBox2[7]->TextRTF();
        const ComposicionArchivo antesC = door(w).composicionActual();

        f.dialogs.answer(platform::FileChoice{archivo, 1});
        // A number the agent's knowledge base lacks: it offers to report it, and says
        // it has been recorded.
        const bool desconocido = error == 340;
        if (desconocido) {
            f.dialogs.answer(Modal([](QDialog &) {}));
            f.dialogs.answer(platform::vb::vbOK);
        }
        for (QChar r : respuestas) {
            if (r == u'-')
                continue; // nothing queued: the agent is closed by its close box
            f.dialogs.answer(aceptarAgente());
            f.dialogs.answer(elegir(r == u'R' ? 0 : r == u'I' ? 1 : 2));
        }
        w.FileOpen_CLICK();
        QCOMPARE(f.dialogs.pending(), 0);
        // Per try the agent, and the choice when the agent was left with "&Aceptar".
        const auto ventanas = std::count_if(f.dialogs.questions.begin(), f.dialogs.questions.end(),
                                            [](const auto &x) { return x.kind == Kind::Modal; });
        QCOMPARE(int(ventanas), (respuestas == "-" ? 1 : 2 * int(respuestas.size())) + (desconocido ? 1 : 0));
        QCOMPARE(f.app.module1().NumeroError, error);
        const QString linea = QStringLiteral("Se ha producido el error: [ %1]").arg(error);
        const QStringList log = runLog(f);
        const auto lineasError = std::count_if(log.begin(), log.end(), [&](const QString &l) {
            return l.startsWith(linea) &&
                   l.endsWith("..¿Cuando? En plena ejecución, al abrir el archivo " + archivo + ".");
        });
        QCOMPARE(int(lineasError), std::max(1, int(respuestas.size())));

        if (!aplicado) {
            QCOMPARE(enPantalla(w), antes);
            QCOMPARE(w.datosParticipacion().ficheroLOT, QStringLiteral("Nuevo"));
            QCOMPARE(door(w).Label2->text(), rotuloAntes);
            QVERIFY(!log.last().contains("ABIERTO"));
            QVERIFY(!w.datosParticipacion().TIPOAS);
            return;
        }
        // Let go on: what the file gave before the cut, the window's own after it.
        const ComposicionArchivo c = door(w).composicionActual();
        QVERIFY(c.TIPOAS);
        QCOMPARE(c.anunciante.Razon, QStringLiteral("Peña Los Amigos"));
        QCOMPARE(w.RichTextBox2[6]->toPlainText(), QStringLiteral("Peña Los Amigos - C/ Mayor, 3 - Madrid"));
        QCOMPARE(w.RichTextBox2[7]->TextRTF(), caja7);
        QCOMPARE(c.documento.RichTextBox2[13].marco, antesC.documento.RichTextBox2[13].marco);
        QCOMPARE(w.datosParticipacion().ficheroLOT, archivo);
    }

    // A header that is not Korvad's, in either reading: the message, the log line,
    // "Error de carga", and nothing applied, the matchday pairs included.
    void refusedHeader_data()
    {
        QTest::addColumn<bool>("modo");
        QTest::newRow("composition") << true;
        QTest::newRow("model") << false;
    }
    void refusedHeader()
    {
        QFETCH(bool, modo);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        QByteArray bytes = testsupport::readAll(shipped("archivos/Ejemplo.MPL"));
        bytes.replace("Loterias LT\r\n", "Loterias LT \r\n");
        const QString archivo = f.programFile("archivos/Otro.MPL");
        QVERIFY(testsupport::writeAll(archivo, bytes));
        f.app.module1().EmparejamientosJornada[3] = {"A", "B"};
        const QByteArray antes = enPantalla(w);
        w.datosParticipacion().modo = modo;
        w.MODELOP(archivo);

        QCOMPARE(f.dialogs.questions.size(), 1);
        QCOMPARE(f.dialogs.questions[0].kind, Kind::Message);
        QCOMPARE(f.dialogs.questions[0].text, QStringLiteral("El archivo no es un archivo de Korvad"));
        QCOMPARE(f.dialogs.questions[0].title, QStringLiteral("Agente de errores"));
        QCOMPARE(f.dialogs.questions[0].icon, platform::vb::vbCritical);
        QCOMPARE(runLog(f).last(), "Se ha producido un errorde carga al abrir el archivo " + archivo +
                                       ". Se descarta el archivo y renombro el actual a <Error de carga>.");
        QCOMPARE(w.datosParticipacion().ficheroLOT, QStringLiteral("Error de carga"));
        QCOMPARE(door(w).Label2->text(), QStringLiteral("Archivo: [Error de carga]"));
        QCOMPARE(enPantalla(w), antes);
        // Nothing else changes: the composition keeps its matchday pairs.
        QCOMPARE(f.app.module1().EmparejamientosJornada[3].Local, QStringLiteral("A"));
    }

    // Where Guardar writes: in place for a composition of its own, through Save As
    // into the compositions' folder for anything else; a cancelled dialog changes
    // nothing.
    void saveRouting_data()
    {
        QTest::addColumn<QString>("fichero"); // below the program folder, or a name as it stands
        QTest::addColumn<bool>("quinielas");
        QTest::addColumn<bool>("dialogo");
        QTest::newRow("Nuevo") << "Nuevo" << true << true;
        QTest::newRow("Error de carga") << "Error de carga" << false << true;
        QTest::newRow("...LBS") << "modelos/Basico.LBS" << false << true;
        QTest::newRow("...lbs") << "modelos/basico.lbs" << false << true;
        QTest::newRow("...QBS") << "modelos/Basico.QBS" << true << true;
        QTest::newRow("a composition") << "archivos/Ejemplo.MPQ" << true << false;
    }
    void saveRouting()
    {
        QFETCH(QString, fichero);
        QFETCH(bool, quinielas);
        QFETCH(bool, dialogo);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        const bool enDisco = fichero.contains(u'/');
        const QString ruta = enDisco ? f.programFile(fichero) : fichero;
        if (enDisco && !QFileInfo::exists(ruta))
            QVERIFY(QFile::copy(f.programFile("modelos/Basico.LBS"), ruta));
        const QByteArray antes = enDisco ? testsupport::readAll(ruta) : QByteArray();
        w.datosParticipacion().TIPOAS = quinielas;
        w.datosParticipacion().ficheroLOT = ruta;
        w.datosParticipacion().modifica = true;
        w.datosParticipacion().anunciante.Razon = QStringLiteral("Cambiada");

        const bool guardado = w.FileSave_Click(); // a dialog is cancelled: nothing queued
        QCOMPARE(guardado, !dialogo);
        if (dialogo) {
            QCOMPARE(f.dialogs.questions.size(), 1);
            const auto &q = f.dialogs.questions[0];
            QCOMPARE(q.kind, Kind::Save);
            QCOMPARE(q.title, QStringLiteral("Guardar"));
            QCOMPARE(q.text, QString());
            QCOMPARE(q.filter, quinielas ? QStringLiteral("Archivo de quinielas |*.MPQ")
                                         : QStringLiteral("Archivo de lotería |*.MPL"));
            QCOMPARE(q.initialFolder, f.app.programFolder() + QStringLiteral("\\archivos\\"));
            QVERIFY(w.datosParticipacion().modifica);
            QCOMPARE(w.datosParticipacion().ficheroLOT, ruta);
            if (enDisco)
                QCOMPARE(testsupport::readAll(ruta), antes); // a model is never written over
            QVERIFY(!runLog(f).last().contains("SE HA GUARDADO"));
        } else {
            QVERIFY(f.dialogs.questions.isEmpty());
            QVERIFY(!w.datosParticipacion().modifica);
            QCOMPARE(korvad::LeeArchivo(ruta).anunciante.Razon, QStringLiteral("Cambiada"));
        }
    }

    // A save that cannot be made leaves the earlier file and the unsaved changes;
    // "&Repetir" tries again.
    void failedSaveKeepsTheFile_data()
    {
        QTest::addColumn<int>("eleccion");
        QTest::newRow("&Ignorar") << 1;
        QTest::newRow("&Cancelar") << 2;
        QTest::newRow("&Repetir, mended meanwhile") << 0;
    }
    void failedSaveKeepsTheFile()
    {
        QFETCH(int, eleccion);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        const QString ruta = f.programFile("archivos/Ejemplo.MPQ");
        f.dialogs.answer(platform::FileChoice{ruta, 1});
        w.FileOpen_CLICK();
        const QByteArray antes = testsupport::readAll(ruta);
        cambiaAnunciante(f, w, QStringLiteral("Cambiada"));
        korvad::Module1 &m = f.app.module1();
        m.AjustesModuloadjunto.sistema = 7; // no system of the wizard: the file cannot say it
        f.dialogs.answer(aceptarAgente([&] {
            if (eleccion == 0)
                m.AjustesModuloadjunto.sistema = 2;
        }));
        f.dialogs.answer(elegir(eleccion));
        const bool guardado = w.FileSave_Click();
        QCOMPARE(f.dialogs.pending(), 0);
        QCOMPARE(guardado, eleccion == 0);
        QCOMPARE(w.datosParticipacion().ficheroLOT, ruta);
        QStringList log = runLog(f);
        const QString error =
            "Se ha producido el error: [ 380]Valor de propiedad no válido..¿Cuando? En plena "
            "ejecución, al intentar "
            "guardar el archivo " +
            ruta + ".";
        QVERIFY2(log.contains(error), qPrintable(log.join('\n')));
        if (eleccion == 0) {
            QCOMPARE(korvad::LeeArchivo(ruta).anunciante.Razon, QStringLiteral("Cambiada"));
            QVERIFY(!w.datosParticipacion().modifica);
            QVERIFY(log.last().contains("SE HA GUARDADO EL ARCHIVO"));
        } else {
            QCOMPARE(testsupport::readAll(ruta), antes);
            QVERIFY(w.datosParticipacion().modifica);
            QCOMPARE(log.last(), error);
            QCOMPARE(QDir(f.app.programFolder() + "/archivos").entryList(QDir::Files),
                     (QStringList{"Ejemplo.MPL", "Ejemplo.MPQ"}));
        }
    }

    // Ctrl+S on a nearly full disk (a small tmpfs): with room for the new copy it saves;
    // with a page less than the copy needs the disk takes only part of it, which is the
    // disk full: the agent says 61, the earlier composition stays and opens, and the
    // changes stay unsaved.
    void ctrlSOnNearlyFullDisk_data()
    {
        QTest::addColumn<bool>("fits");
        QTest::newRow("room for it") << true;
        QTest::newRow("a page short") << false;
    }
    void ctrlSOnNearlyFullDisk()
    {
        if (!testsupport::SmallDisk::unavailable().isEmpty())
            QSKIP(qPrintable(testsupport::SmallDisk::unavailable()));
        QFETCH(bool, fits);
        testsupport::SmallDisk disk;
        QVERIFY(disk.isValid());
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        const QString ruta = f.programFile("archivos/Ejemplo.MPL");
        QVERIFY(ruta.startsWith(disk.path() + "/"));
        f.dialogs.answer(platform::FileChoice{ruta, 1});
        w.FileOpen_CLICK();
        cambiaAnunciante(f, w, QStringLiteral("Primera"));
        ctrl(w, Qt::Key_S);
        QVERIFY(!w.datosParticipacion().modifica);
        const QByteArray antes = testsupport::readAll(ruta);
        QVERIFY(antes.size() > int(testsupport::SmallDisk::Page));
        cambiaAnunciante(f, w, QStringLiteral("Segunda"));

        QVERIFY(disk.leaveFree((testsupport::pagesFor(antes.size()) + (fits ? 0 : -1)) *
                               testsupport::SmallDisk::Page));
        QString mostrado;
        if (!fits) {
            f.dialogs.answer(Modal([&](QDialog &d) {
                auto *agente = qobject_cast<participation::LISTAR *>(&d);
                QVERIFY(agente);
                mostrado = door(*agente).lerror->text();
                QTest::mouseClick(door(*agente).Command1[1], Qt::LeftButton);
            }));
            f.dialogs.answer(elegir(2)); // &Cancelar
        }
        ctrl(w, Qt::Key_S);
        disk.makeRoom();
        if (fits) {
            QVERIFY(!w.datosParticipacion().modifica);
            QCOMPARE(korvad::LeeArchivo(ruta).anunciante.Razon, QStringLiteral("Segunda"));
            return;
        }
        QCOMPARE(f.app.module1().NumeroError, 61);
        QCOMPARE(mostrado, QStringLiteral(" 61"));
        QVERIFY(w.datosParticipacion().modifica);
        QCOMPARE(testsupport::readAll(ruta), antes);
        QCOMPARE(korvad::LeeArchivo(ruta).anunciante.Razon, QStringLiteral("Primera"));
        QCOMPARE(QDir(f.app.programFolder() + "/archivos").entryList(QDir::Files),
                 (QStringList{"Ejemplo.MPL", "Ejemplo.MPQ"}));
        QVERIFY(runLog(f).join('\n').contains("Se ha producido el error: [ 61]Disco lleno"));
    }

    // "Nuevo" on an unchanged composition: the pool state emptied before the wizard
    // of the kind is loaded afresh and shown; its lines come last.
    void newWithoutChanges()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        f.dialogs.answer(platform::FileChoice{f.programFile("archivos/Ejemplo.MPQ"), 1});
        w.FileOpen_CLICK();
        korvad::Module1 &m = f.app.module1();
        QCOMPARE(m.MostrarEquipos, std::int16_t(1));
        door(w).Boleto_Plq->show();
        door(w).Matriz_Plq->show();
        QPointer<korvad::moduloadjunto> anterior = &f.app.moduloadjuntoForm();
        bool visto = false;
        f.dialogs.answer(Modal([&](QDialog &d) {
            QVERIFY(qobject_cast<korvad::moduloadjunto *>(&d));
            QVERIFY(&d != anterior.data());
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            QCOMPARE(m.MostrarEquipos, std::int16_t(0));
            QCOMPARE(m.EmparejamientosJornada[0].Local, QString());
            QCOMPARE(m.EmparejamientosJornada[14].Visitante, QString());
            QVERIFY(!door(w).Boleto_Plq->isVisible());
            QVERIFY(!door(w).Matriz_Plq->isVisible());
            QVERIFY(!w.datosParticipacion().modifica);
            visto = true;
        }));
        w.mnuFileNew_Click();
        QVERIFY(visto);
        QVERIFY(anterior.isNull());
        QCOMPARE(f.dialogs.pending(), 0);
        QVERIFY(w.datosParticipacion().TIPOAS);
        const QStringList log = runLog(f);
        QCOMPARE(log.mid(log.size() - 3),
                 (QStringList{"------------------------------->> SE HA SOLICITADO NUEVO FICHERO "
                              "<<----------------------------------",
                              "PROCESO DE EJECUCIÓN", QString()}));
    }

    // "Nuevo" and "Abrir" with changes: the question first; "Cancelar", and "Si" whose
    // save does not happen, stop the command.
    void commandsWithChanges_data()
    {
        QTest::addColumn<bool>("abrir");
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("guardarComo"); // "Si": the name chosen; empty: cancelled
        QTest::addColumn<bool>("sigue");
        for (bool abrir : {false, true}) {
            const char *c = abrir ? "Abrir, " : "Nuevo, ";
            QTest::newRow(qPrintable(QString(c) + "Cancelar")) << abrir << "Cancelar" << QString() << false;
            QTest::newRow(qPrintable(QString(c) + "No")) << abrir << "No" << QString() << true;
            QTest::newRow(qPrintable(QString(c) + "Si, saved")) << abrir << "Si"
                                                                << "archivos/Nueva.MPL" << true;
            QTest::newRow(qPrintable(QString(c) + "Si, Save As cancelled"))
                << abrir << "Si" << QString() << false;
        }
    }
    void commandsWithChanges()
    {
        QFETCH(bool, abrir);
        QFETCH(QString, boton);
        QFETCH(QString, guardarComo);
        QFETCH(bool, sigue);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        korvad::Module1 &m = f.app.module1();
        m.MostrarEquipos = 2;
        m.EmparejamientosJornada[0] = {"A", "B"};
        tecleaEnCaja(w, 13, QStringLiteral("x"));
        QVERIFY(w.datosParticipacion().modifica);
        const int antesLog = int(runLog(f).size());

        f.dialogs.answer(pregunta(qPrintable(boton)));
        const QString destino = guardarComo.isEmpty() ? QString() : f.programFile(guardarComo);
        if (boton == "Si")
            f.dialogs.answer(platform::FileChoice{destino, 1});
        bool siguio = false;
        if (abrir)
            f.dialogs.answer(platform::FileChoice{}); // the open dialog, cancelled
        else
            f.dialogs.answer(Modal([&](QDialog &) { siguio = true; }));
        if (abrir)
            w.FileOpen_CLICK();
        else
            w.mnuFileNew_Click();
        if (abrir)
            siguio = f.dialogs.questions.last().kind == Kind::Open;
        else if (!sigue)
            QCOMPARE(f.dialogs.pending(), 1); // the wizard was never shown

        QCOMPARE(m.TextoDialogo, QStringLiteral("¿Desea guardar los cambios en el archivo") + QChar(13) +
                                     QStringLiteral("Nuevo ?"));
        QCOMPARE(siguio, sigue);
        QCOMPARE(QFileInfo::exists(destino), !destino.isEmpty());
        if (!abrir)
            QCOMPARE(m.MostrarEquipos, std::int16_t(0)); // before the question, whatever the answer
        const QStringList log = runLog(f).mid(antesLog);
        const QString cerrado =
            "-----------------SE HA CERRADO EL ARCHIVO: " + (destino.isEmpty() ? QString("Nuevo") : destino) +
            "-----------------";
        QCOMPARE(log.contains(cerrado), sigue);
        if (!sigue) {
            QVERIFY(w.datosParticipacion().modifica);
            QCOMPARE(m.EmparejamientosJornada[0].Local, QStringLiteral("A"));
        }
    }

    // The restart's "Nuevo" only settles the changes.
    void newWhileRestarting()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        korvad::Module1 &m = f.app.module1();
        m.MostrarEquipos = 2;
        m.EmparejamientosJornada[0] = {"A", "B"};
        w.datosParticipacion().relear = true;
        const QStringList antes = runLog(f);
        w.mnuFileNew_Click();
        QVERIFY(f.dialogs.questions.isEmpty());
        QCOMPARE(m.MostrarEquipos, std::int16_t(0));
        QCOMPARE(m.EmparejamientosJornada[0].Local, QStringLiteral("A"));
        QCOMPARE(runLog(f), antes);
    }

    // "&Plantilla" saves a basic model from the models' folder and leaves the next
    // dialog on the compositions, whether or not the model was saved.
    void saveAsModel_data()
    {
        QTest::addColumn<bool>("guardar");
        QTest::newRow("saved") << true;
        QTest::newRow("cancelled") << false;
    }
    void saveAsModel()
    {
        QFETCH(bool, guardar);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        abre(f, w, f.programFile("archivos/Ejemplo.MPQ"));
        QVERIFY(w.datosParticipacion().TIPOAS);
        f.dialogs.questions.clear();
        const QString modelo = f.programFile("modelos/Mio.QBS");
        f.dialogs.answer(platform::FileChoice{guardar ? modelo : QString(), 1});
        door(w).mnuPlantilla_Click();
        const auto q = f.dialogs.questions[0];
        QCOMPARE(q.kind, Kind::Save);
        QCOMPARE(q.filter, QStringLiteral("Modelo básico para quinielas |*.QBS"));
        QCOMPARE(q.initialFolder, f.app.programFolder() + QStringLiteral("\\modelos\\"));
        QCOMPARE(QFileInfo::exists(modelo), guardar);

        w.mnuFileOpen_Click(); // cancelled
        const auto siguiente = f.dialogs.questions.last();
        QCOMPARE(siguiente.kind, Kind::Open);
        QCOMPARE(siguiente.filter, QStringLiteral("Archivo de quinielas |*.MPQ"));
        QCOMPARE(siguiente.initialFolder, f.app.programFolder() + QStringLiteral("\\archivos\\"));
        if (!guardar)
            return;
        // The model just written is not written over by Guardar either.
        const QByteArray bytes = testsupport::readAll(modelo);
        tecleaEnCaja(w, 13, QStringLiteral("x"));
        QVERIFY(w.datosParticipacion().modifica);
        QVERIFY(!w.FileSave_Click());
        QCOMPARE(f.dialogs.questions.last().kind, Kind::Save);
        QCOMPARE(testsupport::readAll(modelo), bytes);
    }

    // The file label after "Abrir", cancelled or not: long names keep their end.
    void openLabel_data()
    {
        QTest::addColumn<int>("largo");
        QTest::addColumn<bool>("corto");
        QTest::newRow("25") << 25 << false;
        QTest::newRow("26") << 26 << true;
        QTest::newRow("40") << 40 << true;
    }
    void openLabel()
    {
        QFETCH(int, largo);
        QFETCH(bool, corto);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        QString nombre;
        for (int i = 0; i < largo; ++i)
            nombre += QChar(u'a' + i % 26);
        w.datosParticipacion().ficheroLOT = nombre;
        w.datosParticipacion().modo = false;
        w.FileOpen_CLICK();
        QCOMPARE(door(w).Label2->text(), "Archivo: [" + (corto ? ".." + nombre.right(26) : nombre) + "]");
        QVERIFY(w.datosParticipacion().modo);
        QCOMPARE(w.datosParticipacion().ficheroLOT, nombre);
        QVERIFY(!runLog(f).last().contains("ABIERTO"));
    }

    void pathHelpers_data()
    {
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("carpeta");
        QTest::newRow("name and folder") << "C:\\Dir\\Niño.mpl"
                                         << "NIÑO.MPL"
                                         << "C:\\DIR";
        QTest::newRow("no folder") << "abc"
                                   << "ABC" << QString();
        QTest::newRow("ends in a separator") << "C:\\DIR\\" << QString() << "C:\\DIR";
        QTest::newRow("empty") << QString() << QString() << QString();
    }
    void pathHelpers()
    {
        QFETCH(QString, ruta);
        QFETCH(QString, nombre);
        QFETCH(QString, carpeta);
        KorvadFixture f;
        korvad::frmMain &w = f.app.frmMainForm();
        QCOMPARE(door(w).COGENOMBRE(ruta), nombre);
        QCOMPARE(door(w).COGEruta(ruta), carpeta);
    }

    // The logo back to the no-image picture; only a lottery composition loses its
    // game pictures.
    void clearPictures_data()
    {
        QTest::addColumn<bool>("quinielas");
        QTest::newRow("pools") << true;
        QTest::newRow("lottery") << false;
    }
    void clearPictures()
    {
        QFETCH(bool, quinielas);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        door(w).Image1->setPicture(korvad::imagenSistema("QRED"));
        door(w).Image2->setPicture(korvad::imagenSistema("QRED"));
        door(w).Image3->setPicture(korvad::imagenSistema("QRED90"));
        w.datosParticipacion().TIPOAS = quinielas;
        w.CLEAR_PICTURES();
        QCOMPARE(door(w).Image1->picture().toImage(), door(w).Image5->picture().toImage());
        QCOMPARE(door(w).Image2->picture().isNull(), !quinielas);
        QCOMPARE(door(w).Image3->picture().isNull(), !quinielas);
    }

    // Each picture the files name is in the program, upright and turned.
    void systemPictures_data()
    {
        QTest::addColumn<QString>("nombre");
        for (const char *n : {"SIMPLE", "QCOND", "QRED", "MIXTO", "PRIMI", "BONOLOTO"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    void systemPictures()
    {
        QFETCH(QString, nombre);
        const QImage arriba = korvad::imagenSistema(nombre).toImage();
        const QImage girada = korvad::imagenSistema(nombre + "90").toImage();
        QVERIFY(!arriba.isNull());
        QVERIFY(arriba.width() > arriba.height());
        QCOMPARE(girada.size(), arriba.size().transposed());
        QVERIFY(korvad::imagenSistema(nombre.toLower()).isNull());
        QVERIFY(korvad::imagenSistema(nombre + "9").isNull());
    }

    // The game's pictures follow the first game option of a lottery file and the
    // system of a pool file; a file that names none leaves them as they were.
    void gamePictures_data()
    {
        QTest::addColumn<bool>("quinielas");
        QTest::addColumn<int>("eleccion");   // the game option or the system; -1 none
        QTest::addColumn<QString>("imagen"); // a picture's name, "tabla N", or "" unchanged
        QTest::newRow("La Primitiva") << false << 1 << "PRIMI";
        QTest::newRow("El Gordo") << false << 2 << "tabla 0";
        QTest::newRow("Bono-Loto") << false << 5 << "BONOLOTO";
        QTest::newRow("Euromillones") << false << 7 << "tabla 2";
        QTest::newRow("no game") << false << -1 << "";
        QTest::newRow("Simple") << true << 0 << "SIMPLE";
        QTest::newRow("Reducido") << true << 2 << "QRED";
        QTest::newRow("Mixto") << true << 3 << "MIXTO";
        QTest::newRow("system 4") << true << 4 << "";
    }
    void gamePictures()
    {
        QFETCH(bool, quinielas);
        QFETCH(int, eleccion);
        QFETCH(QString, imagen);
        KorvadFixture f;
        // Stand-ins for the game logos the start-up loads, each told apart.
        auto &tabla = f.app.module1().TablaImagenesJuego;
        const char *logos[] = {"SIMPLE", "SIMPLE90", "MIXTO", "MIXTO90"};
        for (std::size_t k = 0; k < 4; ++k)
            tabla[k] = korvad::imagenSistema(QString::fromLatin1(logos[k]));
        korvad::frmMain &w = shown(f);
        ComposicionArchivo c = composicionBase(quinielas, false);
        c.juego.Option2 = {};
        if (!quinielas && eleccion >= 0)
            c.juego.Option2[std::size_t(eleccion)] = true;
        if (quinielas)
            c.ajustes.sistema = std::int16_t(eleccion);
        const QString archivo = f.programFile("archivos/Juego.MPL");
        QVERIFY(testsupport::writeAll(archivo, korvad::escribeComposicion(c)));
        const platform::Picture antes = korvad::imagenSistema("QCOND");
        door(w).Image2->setPicture(antes);
        door(w).Image3->setPicture(antes);
        abre(f, w, archivo);
        QCOMPARE(w.datosParticipacion().ficheroLOT, archivo);

        platform::Picture arriba = antes, girada = antes;
        if (imagen.startsWith("tabla ")) {
            const int k = imagen.mid(6).toInt();
            QVERIFY(!tabla[std::size_t(k)].isNull());
            arriba = tabla[std::size_t(k)];
            girada = tabla[std::size_t(k + 1)];
        } else if (!imagen.isEmpty()) {
            arriba = korvad::imagenSistema(imagen);
            girada = korvad::imagenSistema(imagen + "90");
        }
        QCOMPARE(door(w).Image2->picture().toImage(), arriba.toImage());
        QCOMPARE(door(w).Image3->picture().toImage(), girada.toImage());
    }

    // The window hands each reading's follow-up to the windows that draw it: a lottery
    // composition's numbers are crossed on the loaded wizard's grid, a pools
    // composition's matchday is drawn on the pools blocks.
    void followUps_data()
    {
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<bool>("modo");
        QTest::addColumn<QString>("llamadas");
        QTest::newRow("lottery composition") << "archivos/Ejemplo.MPL" << true << "PINTALOS";
        QTest::newRow("lottery model") << "modelos/Basico.LBS" << false << "";
        QTest::newRow("pools composition") << "archivos/Ejemplo.MPQ" << true << "ConfecJornada";
    }
    void followUps()
    {
        QFETCH(QString, ruta);
        QFETCH(bool, modo);
        QFETCH(QString, llamadas);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        // Before a lottery reading the lottery wizard is loaded, as once opened and
        // closed: its grid is there to cross.
        korvad::Form11 *asistente = ruta.endsWith(QLatin1String(".MPQ")) ? nullptr : &f.app.form11Form();
        auto cruces = [&] {
            return asistente ? door(*door(*asistente).GridLp).trazos().size() : std::size_t(0);
        };
        auto trazosJornada = [&] {
            qsizetype n = 0;
            for (platform::PictureBox *b :
                 {door(w).MATRIZ_AP, door(w).MATRIZ_RES, door(w).BOLETO_AP, door(w).BOLETO_RES,
                  door(w).Matriz_Plq, door(w).Boleto_Plq, door(w).Boleto_eq})
                n += b->trazos().size();
            return n;
        };
        QCOMPARE(cruces(), std::size_t(0));
        QCOMPARE(trazosJornada(), qsizetype(0));
        // A composition opened with "Abrir"; a model is read as its wizard reads it.
        auto lee = [&](const QString &archivo) {
            if (modo) {
                abre(f, w, archivo);
                QCOMPARE(w.datosParticipacion().ficheroLOT, archivo);
                return;
            }
            w.datosParticipacion().modo = false;
            w.MODELOP(archivo);
        };
        lee(f.programFile(ruta));
        QStringList hechas;
        if (cruces() > 0)
            hechas << "PINTALOS";
        if (trazosJornada() > 0)
            hechas << "ConfecJornada";
        QCOMPARE(hechas.join(' '), llamadas);
        if (llamadas == "PINTALOS") {
            QCOMPARE(f.app.module1().TextoForm11, QString(kFechasEjemplo).replace('\r', '\n'));
            QVERIFY(f.app.module1().NumerosMarcados[23]);
        }
        QCOMPARE(f.app.module1().LogoForm11 + f.app.module1().LogoModuloadjunto, QStringLiteral("Ninguno"));

        // A logo of its own is loaded and fitted: a composition's at the size it was
        // saved with.
        QImage logo(120, 60, QImage::Format_RGB32);
        logo.fill(Qt::red);
        const QString imagen = f.programFile("logo.png");
        QVERIFY(logo.save(imagen));
        ComposicionArchivo c = korvad::LeeArchivo(f.programFile(ruta));
        c.ficheroIMG = imagen;
        c.documento.Image1[0].marco = {6.0F, 2.5F, 4.0F, 2.0F}; // Left, Top, Width, Height
        const QString conLogo = f.programFile("archivos/Logo.MPQ");
        QVERIFY(testsupport::writeAll(conLogo, korvad::escribeComposicion(c)));
        lee(conLogo);
        QVERIFY(w.datosParticipacion().proporcion);
        QVERIFY(door(w).Image1->isVisible());
        if (modo) {
            QCOMPARE(w.datosParticipacion().ficheroIMG, imagen);
            QCOMPARE(door(w).Image1->picture().toImage().pixelColor(10, 10), QColor(Qt::red));
            QCOMPARE(door(w).Image1->Width(), 4.0F);
            QCOMPARE(door(w).Image1->Height(), 2.0F);
        } else {
            // A model's logo path is not taken: the composition keeps having none.
            QCOMPARE(w.datosParticipacion().ficheroIMG, QStringLiteral("Ninguno"));
            QCOMPARE(door(w).Image1->picture().toImage(), door(w).Image5->picture().toImage());
        }
    }

    // The shipped pools model lays its boxes, its logo and the system's pictures clear
    // of the four grids, in every system, with the teams and without: no text of a box
    // and no picture on a printed slip falls inside a grid's outline.
    void poolsModelPrintsClearOfItsGrids_data()
    {
        QTest::addColumn<int>("sistema");
        QTest::addColumn<bool>("equipos");
        const char *nombres[] = {"simple", "conditioned", "reduced", "mixed"};
        for (int s = 0; s < 4; ++s)
            for (bool e : {false, true})
                QTest::addRow("%s, %s", nombres[s], e ? "teams" : "no teams") << s << e;
    }
    void poolsModelPrintsClearOfItsGrids()
    {
        QFETCH(int, sistema);
        QFETCH(bool, equipos);
        BoletoQuiniela b(sistema, equipos);
        if (QTest::currentTestFailed())
            return;
        auto backend = std::make_unique<platform::RecordingBackend>();
        platform::RecordingBackend *recorder = backend.get();
        b.f.app.setPrinter(std::make_unique<platform::Printer>(std::move(backend)));
        b.imprime();

        const QList<QRectF> grids = rejillas(recorder->calls);
        // Three slips, each with its counterfoil and ticket copy of both grids.
        QCOMPARE(grids.size(), 12);
        // With the teams the ticket's bets grid is 6 cm wide.
        const bool ancha = std::any_of(grids.begin(), grids.end(),
                                       [](const QRectF &g) { return qAbs(g.width() - 6 * 567) < 20; });
        QCOMPARE(ancha, equipos);
        int textos = 0, imagenes = 0;
        for (const platform::PrintCall &c : recorder->calls) {
            if (c.kind == platform::PrintCall::Picture) {
                ++imagenes;
                const QRectF r(c.at, c.size);
                for (const QRectF &g : grids)
                    QVERIFY2(!r.intersects(g),
                             qPrintable(QStringLiteral("a picture at %1, %2").arg(r.left()).arg(r.top())));
            }
            if (c.kind != platform::PrintCall::Glyphs && c.kind != platform::PrintCall::Text)
                continue;
            if (b.deRejilla(c.text) || c.text.trimmed().isEmpty())
                continue;
            ++textos;
            const QRectF r = extension(c);
            for (const QRectF &g : grids)
                QVERIFY2(!r.intersects(g),
                         qPrintable(QStringLiteral("\"%1\" at %2, %3 over the grid at %4, %5")
                                        .arg(c.text)
                                        .arg(r.left())
                                        .arg(r.top())
                                        .arg(g.left())
                                        .arg(g.top())));
        }
        // The logo and both system pictures on each slip; the boxes' texts.
        QCOMPARE(imagenes, 9);
        QVERIFY(textos > 30);
    }

    // A conditioned bet with teams, printed from the basic model through CUPS and
    // cups-pdf: every word of the page that is not a grid's own lies outside every
    // grid, the amounts typed are printed, and the page is kept as a picture.
    void poolsBetPrintsReadable()
    {
        if (!testsupport::cupsPdfQueueReachable())
            QSKIP(testsupport::noCupsPdfQueue);
        BoletoQuiniela b(1, true);
        if (QTest::currentTestFailed())
            return;
        // The grids' places, from the same run recorded.
        auto grabado = std::make_unique<platform::RecordingBackend>();
        platform::RecordingBackend *recorder = grabado.get();
        b.f.app.setPrinter(std::make_unique<platform::Printer>(std::move(grabado)));
        b.imprime();
        const QList<QRectF> grids = rejillas(recorder->calls);
        QCOMPARE(grids.size(), 12);

        const QString docName = QStringLiteral("tst_korvad_files_%1").arg(QCoreApplication::applicationPid());
        auto backend = std::make_unique<platform::CupsBackend>(testsupport::cupsPdfQueue);
        backend->setDocName(docName);
        b.f.app.setPrinter(std::make_unique<platform::Printer>(std::move(backend)));
        const QDateTime since = QDateTime::currentDateTime();
        b.imprime();
        const QString pdf = testsupport::waitForCupsPdf(docName, since);
        QVERIFY2(!pdf.isEmpty(), "cups-pdf wrote no file");
        QCOMPARE(testsupport::pdfPageCount(pdf), 1);

        QSet<QString> propias = {"APUESTAS", "V", "X", "1", "2", "*", "-", "P",
                                 "A",        "R", "T", "I", "D", "O", "S"};
        for (int n = 0; n <= 15; ++n)
            propias << QString::number(n) << QString::number(n) + QStringLiteral("º");
        for (const auto &p : b.pares)
            for (const QString &nombre : {p.first, p.second})
                for (const QString &w : nombre.split(QLatin1Char(' ')))
                    propias << w;
        const QString html = testsupport::runTool(QStringLiteral("pdftotext"),
                                                  {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        static const QRegularExpression re(
            QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                           "xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
        // The bets grids, told from the conditions grids by their width.
        QList<QRectF> apuestas;
        for (const QRectF &g : grids)
            if (qAbs(g.width() - 709) > 20)
                apuestas << g;
        QCOMPARE(apuestas.size(), 6);
        QStringList palabras;
        qsizetype signos = 0, asteriscos = 0;
        static const QRegularExpression signo(QStringLiteral("^[1X2]+$"));
        for (auto it = re.globalMatch(html); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString w = m.captured(5);
            palabras << w;
            // Points to twips.
            const QRectF r(QPointF(m.captured(1).toDouble() * 20, m.captured(2).toDouble() * 20),
                           QPointF(m.captured(3).toDouble() * 20, m.captured(4).toDouble() * 20));
            for (const QRectF &g : apuestas)
                if (g.contains(r.center())) {
                    signos += signo.match(w).hasMatch() ? w.size() : 0;
                    asteriscos += w.count(QLatin1Char('*'));
                }
            // "P A R T I D O S" may come back in pieces.
            if (propias.contains(w) || QStringLiteral("PARTIDOS").contains(w))
                continue;
            // A word a hair inside a grid's outline is still over it.
            for (const QRectF &g : grids)
                QVERIFY2(!r.intersects(g.adjusted(10, 10, -10, -10)),
                         qPrintable(QStringLiteral("\"%1\" over a grid").arg(w)));
        }
        // Every sign of the bet in each of the six copies: one a match, two in the
        // system's doubles; and their two marks.
        QCOMPARE(signos, qsizetype(17 * 6));
        QCOMPARE(asteriscos, qsizetype(2 * 6));
        const QString texto = palabras.join(QLatin1Char(' '));
        QVERIFY2(texto.count(QStringLiteral("cantidad de 2 euros")) == 3, qPrintable(texto));
        QVERIFY2(texto.count(QStringLiteral("Donativo 0.6 euros")) == 3, qPrintable(texto));
        QVERIFY2(texto.count(QStringLiteral("Son 2.6 euros")) == 6, qPrintable(texto));
        QVERIFY2(texto.count(QStringLiteral("Bar La Quiniela")) == 3, qPrintable(texto));
        QVERIFY2(texto.count(QStringLiteral("APUESTAS")) == 3, qPrintable(texto));
        QVERIFY2(palabras.count(b.pares[0].first.split(QLatin1Char(' ')).first()) >= 3, qPrintable(texto));

        // The page as a person sees it, beside the test's working folder.
        const QString png = QDir::current().filePath(QStringLiteral("tst_korvad_files_quinielas"));
        testsupport::runTool(QStringLiteral("pdftoppm"),
                             {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                              QStringLiteral("-singlefile"), pdf, png});
        QVERIFY(!QImage(png + QStringLiteral(".png")).isNull());
        if (!QTest::currentTestFailed())
            QFile::remove(pdf);
    }

    // A wizard loaded over a composition already open shows that composition: the
    // basic model is not read over it, so the slip, its name and its change stay and
    // the close still asks. So for a window that began with the chooser closed (or
    // "Reiniciar sesión" and the chooser closed) and for a file of the kind the chooser
    // did not choose.
    void wizardOverAnOpenComposition_data()
    {
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<int>("comienzo"); // -2 nothing, -1 restart and chooser closed, 0/1 chosen
        QTest::newRow("lottery file, nothing chosen") << "archivos/Ejemplo.MPL" << -2;
        QTest::newRow("lottery file, restart, chooser closed") << "archivos/Ejemplo.MPL" << -1;
        QTest::newRow("pools file, restart, chooser closed") << "archivos/Ejemplo.MPQ" << -1;
        QTest::newRow("pools file after choosing lottery") << "archivos/Ejemplo.MPQ" << 1;
        QTest::newRow("lottery file after choosing pools") << "archivos/Ejemplo.MPL" << 0;
    }
    void wizardOverAnOpenComposition()
    {
        QFETCH(QString, ruta);
        QFETCH(int, comienzo);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        f.app.loadGamePictures();
        if (comienzo == -1) {
            eligeEnEntrada(f.dialogs, -1); // nothing changed: no question before it
            door(w).RS->trigger();
        } else if (comienzo >= 0) {
            eligeEnEntrada(f.dialogs, comienzo);
            korvad::mostrarEntrada(f.app);
        }
        QCOMPARE(f.dialogs.pending(), 0);
        const QString archivo = f.programFile(ruta);
        abre(f, w, archivo);
        QCOMPARE(w.datosParticipacion().ficheroLOT, archivo);
        mueveCaja(w);
        QVERIFY(w.datosParticipacion().modifica);
        auto composicion = [&] { return enPantalla(w); };
        const QByteArray antes = composicion();
        QVERIFY(enPantalla(w) != testsupport::readAll(archivo));
        const QString rotulo = door(w).Label2->text();
        const qsizetype lineas = runLog(f).size();

        bool visto = false;
        f.dialogs.answer(Modal([&](QDialog &d) {
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            if (auto *l = qobject_cast<korvad::Form11 *>(&d)) {
                QVERIFY(!w.datosParticipacion().TIPOAS);
                QCOMPARE(opcionesEnAsistente(*l), soloLa(0));
                QCOMPARE(door(*l).Razon->text(), QStringLiteral("Peña Los Amigos"));
            } else {
                auto *q = qobject_cast<korvad::moduloadjunto *>(&d);
                QVERIFY(q);
                QVERIFY(w.datosParticipacion().TIPOAS);
                QVERIFY(door(*q).TablaCond->isChecked());
                QVERIFY(door(*q).sistema[1]->isChecked());
                QVERIFY(door(*q).C_pronos[12]->isChecked());
                QVERIFY(door(*q).meq->isChecked());
            }
            visto = true;
            d.close();
        }));
        ctrl(w, Qt::Key_W);
        QVERIFY(visto);
        QCOMPARE(f.dialogs.pending(), 0);
        QCOMPARE(w.datosParticipacion().ficheroLOT, archivo);
        QCOMPARE(door(w).Label2->text(), rotulo);
        QVERIFY(w.datosParticipacion().modifica);
        QCOMPARE(composicion(), antes);
        for (const QString &l : runLog(f).mid(lineas))
            QVERIFY2(!l.contains("Basico"), qPrintable(l));
        if (w.datosParticipacion().TIPOAS)
            QVERIFY(door(w).BOLETO_RES->isVisible());
        else
            QCOMPARE(door(w).Image2->picture().toImage(), korvad::imagenSistema("PRIMI").toImage());
    }

    // "Nuevo" drops the composition: its wizard begins the next one from the basic
    // model again.
    void newBeginsFromTheBasicModel_data()
    {
        QTest::addColumn<QString>("ruta");
        QTest::newRow("lottery") << "archivos/Ejemplo.MPL";
        QTest::newRow("pools") << "archivos/Ejemplo.MPQ";
    }
    void newBeginsFromTheBasicModel()
    {
        QFETCH(QString, ruta);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        abre(f, w, f.programFile(ruta));
        bool visto = false;
        f.dialogs.answer(Modal([&](QDialog &d) {
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            QCOMPARE(w.datosParticipacion().anunciante.Razon, QString());
            visto = true;
        }));
        ctrl(w, Qt::Key_N);
        QVERIFY(visto);
        QVERIFY(runLog(f).join('\n').contains(w.datosParticipacion().TIPOAS ? "Basico.QBS" : "Basico.LBS"));
        QVERIFY(w.datosParticipacion().ficheroLOT != f.programFile(ruta));
    }

    // The lottery wizard shows the game of what was read, however it was loaded: the
    // basic model's from the chooser, none after a reset without PathFiles.dat.
    void lotteryWizardShowsTheGameRead()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        f.app.loadGamePictures();
        bool visto = false;
        eligeEnEntrada(f.dialogs, 1, [&](QDialog &d) {
            auto *l = qobject_cast<korvad::Form11 *>(&d);
            QVERIFY(l);
            QCOMPARE(door(*l).Option2[0]->text(), QStringLiteral("La Primitiva (JUEVES Y SÁBADO) "));
            QCOMPARE(opcionesEnAsistente(*l), soloLa(0));
            QVERIFY(door(*l).Image5->isVisible());
            QCOMPARE(door(w).Image2->picture().toImage(), korvad::imagenSistema("PRIMI").toImage());
            // Euromillones, accepted.
            clicOpcion(door(*l).Option2[7]);
            QCOMPARE(f.app.module1().JuegoForm11.Option2,
                     (std::array<bool, korvad::kLotteryGames>{0, 0, 0, 0, 0, 0, 0, 1}));
            aceptaAsistente(*l);
            visto = true;
        });
        korvad::mostrarEntrada(f.app);
        QVERIFY(visto);
        QCOMPARE(door(w).Image2->picture().toImage(), f.app.module1().TablaImagenesJuego[2].toImage());
        // Saved, it holds one game.
        const QString copia = f.programFile("archivos/Euro.MPL");
        f.dialogs.answer(platform::FileChoice{copia, 1});
        ctrl(w, Qt::Key_S);
        QCOMPARE(opcionesEnDisco(testsupport::readAll(copia)), soloLa(7));

        // "Nuevo" with no PathFiles.dat: the slip is reset and the wizard shows no game.
        QVERIFY(QFile::remove(f.programFile("PathFiles.dat")));
        visto = false;
        f.dialogs.answer(platform::vb::vbOK);
        f.dialogs.answer(platform::vb::vbOK);
        f.dialogs.answer(Modal([&](QDialog &d) {
            auto *l = qobject_cast<korvad::Form11 *>(&d);
            QVERIFY(l);
            QVERIFY(QTest::qWaitForWindowExposed(l));
            QCOMPARE(opcionesEnAsistente(*l), soloLa(-1));
            QVERIFY(!door(*l).Image3->isVisible());
            visto = true;
        }));
        ctrl(w, Qt::Key_N);
        QVERIFY(visto);
        QCOMPARE(w.datosParticipacion().ficheroLOT, QStringLiteral("Nuevo"));
        QVERIFY(door(w).Image2->picture().isNull());
        QCOMPARE(f.app.module1().JuegoForm11.Option2, (std::array<bool, korvad::kLotteryGames>{}));
    }

    // A file that holds more than one game: the last one set is the game everywhere,
    // on the slip, in the wizard and in the file saved again.
    void moreThanOneGameRead_data()
    {
        QTest::addColumn<QList<int>>("ciertas");
        QTest::addColumn<int>("juego");
        QTest::newRow("the model's and Euromillones") << QList<int>{0, 7} << 7;
        QTest::newRow("El Gordo and Lunes") << QList<int>{2, 3} << 3;
        QTest::newRow("Sábado and El Gordo") << QList<int>{1, 2} << 2;
    }
    void moreThanOneGameRead()
    {
        QFETCH(QList<int>, ciertas);
        QFETCH(int, juego);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        f.app.loadGamePictures();
        QList<QByteArray> l = lineasDe(testsupport::readAll(shipped("archivos/Ejemplo.MPL")));
        for (int i = 0; i < korvad::kLotteryGames; ++i)
            l[2 + i] = ciertas.contains(i) ? "True" : "False";
        const QString archivo = f.programFile("archivos/Dos.MPL");
        QVERIFY(testsupport::writeAll(archivo, unidas(l)));
        abre(f, w, archivo);
        const auto &tabla = f.app.module1().TablaImagenesJuego;
        QVERIFY(!tabla[0].isNull() && !tabla[2].isNull());
        const QImage esperada = juego == 7   ? tabla[2].toImage()
                                : juego == 2 ? tabla[0].toImage()
                                : juego <= 1 ? korvad::imagenSistema("PRIMI").toImage()
                                             : korvad::imagenSistema("BONOLOTO").toImage();
        QCOMPARE(door(w).Image2->picture().toImage(), esperada);
        bool visto = false;
        f.dialogs.answer(Modal([&](QDialog &d) {
            auto *a = qobject_cast<korvad::Form11 *>(&d);
            QVERIFY(a);
            QVERIFY(QTest::qWaitForWindowExposed(a));
            QCOMPARE(opcionesEnAsistente(*a), soloLa(juego));
            aceptaAsistente(*a);
            visto = true;
        }));
        ctrl(w, Qt::Key_W);
        QVERIFY(visto);
        QCOMPARE(door(w).Image2->picture().toImage(), esperada);
        ctrl(w, Qt::Key_S);
        QCOMPARE(opcionesEnDisco(testsupport::readAll(archivo)), soloLa(juego));
    }

    // A failed open applies nothing: after a cut file given up ("Repetir", then
    // "Cancelar") or a refused header, the composition on the window keeps its teams
    // and everything else, and saving it writes the file it came from.
    void failedOpenKeepsTheComposition_data()
    {
        QTest::addColumn<bool>("cabecera");
        QTest::newRow("cut file, Repetir then Cancelar") << false;
        QTest::newRow("refused header") << true;
    }
    void failedOpenKeepsTheComposition()
    {
        QFETCH(bool, cabecera);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        const QString ejemplo = f.programFile("archivos/Ejemplo.MPQ");
        const QByteArray original = testsupport::readAll(ejemplo);
        abre(f, w, ejemplo);
        QCOMPARE(enPantalla(w), original);

        const QList<QByteArray> q = lineasDe(original);
        QByteArray danado;
        if (cabecera) {
            danado = original;
            danado.replace("Loterias QN\r\n", "Loterias QN \r\n");
        } else {
            danado = unidas(q.mid(0, trasCaja(q, 7) + 6));
        }
        const QString archivo = f.programFile("archivos/Dañado.MPQ");
        QVERIFY(testsupport::writeAll(archivo, danado));
        f.dialogs.answer(platform::FileChoice{archivo, 1});
        if (!cabecera)
            for (int r : {0, 2}) {
                f.dialogs.answer(aceptarAgente());
                f.dialogs.answer(elegir(r));
            }
        ctrl(w, Qt::Key_O);
        QCOMPARE(f.dialogs.pending(), 0);
        QCOMPARE(f.app.module1().EmparejamientosJornada[0].Local, QStringLiteral("Madrid"));
        QCOMPARE(f.app.module1().EmparejamientosJornada[14].Visitante, QStringLiteral("Numancia"));
        QCOMPARE(enPantalla(w), original);

        if (cabecera) {
            QCOMPARE(w.datosParticipacion().ficheroLOT, QStringLiteral("Error de carga"));
            const QString copia = f.programFile("archivos/Copia.MPQ");
            f.dialogs.answer(platform::FileChoice{copia, 1});
            ctrl(w, Qt::Key_S);
            QCOMPARE(testsupport::readAll(copia), original);
        } else {
            QCOMPARE(w.datosParticipacion().ficheroLOT, ejemplo);
            const auto preguntas = f.dialogs.questions.size();
            ctrl(w, Qt::Key_S);
            QCOMPARE(f.dialogs.questions.size(), preguntas); // in place
            QCOMPARE(testsupport::readAll(ejemplo), original);
        }
    }

    // A composition saved after an "Aceptar" in its wizard, opened again with the
    // wizard not loaded and loaded, accepted unchanged and saved: the same bytes.
    void acceptedCompositionRoundTrip_data()
    {
        QTest::addColumn<bool>("quinielas");
        QTest::newRow("lottery") << false;
        QTest::newRow("pools") << true;
    }
    void acceptedCompositionRoundTrip()
    {
        QFETCH(bool, quinielas);
        TemporaryRoot raiz;
        const QString nombre =
            quinielas ? QStringLiteral("Mi quiniela.MPQ") : QStringLiteral("Mi sorteo.MPL");
        QString archivo;
        QByteArray primera;
        {
            KorvadSession s(raiz.dir.filePath("ws"));
            korvad::frmMain &w = s.app.frmMainForm();
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            s.app.loadGamePictures();
            archivo = s.programFile("archivos/" + nombre);
            bool visto = false;
            eligeEnEntrada(s.dialogs, quinielas ? 0 : 1, [&](QDialog &d) {
                if (auto *l = qobject_cast<korvad::Form11 *>(&d)) {
                    clicOpcion(door(*l).Option2[7]);
                } else {
                    auto *q = qobject_cast<korvad::moduloadjunto *>(&d);
                    QVERIFY(q);
                    clicPestana(door(*q).TabStrip1, 2);
                    QTest::mouseClick(door(*q).sistema[1], Qt::LeftButton);
                    QTest::mouseClick(door(*q).C_pronos[11], Qt::LeftButton);
                    QTest::mouseClick(door(*q).C_pronos[12], Qt::LeftButton);
                    QVERIFY(door(*q).TablaCond->isChecked());
                }
                aceptaAsistente(d);
                visto = true;
            });
            korvad::mostrarEntrada(s.app);
            QVERIFY(visto);
            s.dialogs.answer(platform::FileChoice{archivo, 1});
            ctrl(w, Qt::Key_S);
            primera = testsupport::readAll(archivo);
            QVERIFY(!primera.isEmpty());
        }
        for (bool cargado : {false, true}) {
            KorvadSession s(raiz.dir.filePath("ws"));
            korvad::frmMain &w = s.app.frmMainForm();
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            s.app.loadGamePictures();
            if (cargado) {
                // The chooser chose this kind: its wizard opened on the basic model and
                // was closed.
                eligeEnEntrada(s.dialogs, quinielas ? 0 : 1);
                korvad::mostrarEntrada(s.app);
                QVERIFY(quinielas ? s.app.isModuloadjuntoLoaded() : s.app.isForm11Loaded());
            }
            s.dialogs.answer(platform::FileChoice{archivo, 1});
            ctrl(w, Qt::Key_O);
            QCOMPARE(enPantalla(w), primera);
            bool visto = false;
            s.dialogs.answer(Modal([&](QDialog &d) {
                QVERIFY(QTest::qWaitForWindowExposed(&d));
                aceptaAsistente(d);
                visto = true;
            }));
            ctrl(w, Qt::Key_W);
            QVERIFY(visto);
            ctrl(w, Qt::Key_S);
            QCOMPARE(s.dialogs.pending(), 0);
            if (testsupport::readAll(archivo) != primera) {
                const QList<QByteArray> a = lineasDe(primera), b = lineasDe(testsupport::readAll(archivo));
                for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
                    if (a[i] != b[i])
                        qWarning() << (cargado ? "loaded" : "not loaded") << "line" << i + 1 << a[i] << b[i];
            }
            QCOMPARE(testsupport::readAll(archivo), primera);
        }
    }

    // Showing a wizard over a composition changes nothing of it: its total of 5.6 is
    // shown as it is and stays, so a "Cancelar" and a save give back the bytes opened,
    // and an unchanged "Aceptar" keeps the total. The lottery example's dates stay
    // dates in boxes 0 and 11, its numbers in boxes 4 and 10.
    void wizardShownKeepsTheComposition_data()
    {
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<bool>("acepta");
        for (const char *ruta : {"archivos/Ejemplo.MPL", "archivos/Ejemplo.MPQ"}) {
            QTest::addRow("%s, Cancelar", ruta) << QString::fromLatin1(ruta) << false;
            QTest::addRow("%s, Aceptar", ruta) << QString::fromLatin1(ruta) << true;
        }
    }
    void wizardShownKeepsTheComposition()
    {
        QFETCH(QString, ruta);
        QFETCH(bool, acepta);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        f.app.loadGamePictures();
        const QString archivo = f.programFile(ruta);
        const QByteArray original = testsupport::readAll(archivo);
        QVERIFY(lineasDe(original).contains(" 5.6 ")); // the total
        abre(f, w, archivo);
        QCOMPARE(enPantalla(w), original);
        QCOMPARE(w.datosParticipacion().Total, 5.6);

        bool visto = false;
        f.dialogs.answer(Modal([&](QDialog &d) {
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            auto *l = qobject_cast<korvad::Form11 *>(&d);
            auto *q = qobject_cast<korvad::moduloadjunto *>(&d);
            QVERIFY(l || q);
            QLineEdit *total = l ? door(*l).Total : door(*q).numeracion->Total;
            QLabel *boletos = l ? door(*l).boletos : door(*q).numeracion->boletos;
            QLabel *resto = l ? door(*l).resto : door(*q).numeracion->resto;
            if (q)
                clicPestana(door(*q).TabStrip1, 0);
            QVERIFY(total->isVisible());
            QCOMPARE(total->text(), QStringLiteral("5.6"));
            QCOMPARE(boletos->text(), QStringLiteral("1"));
            QCOMPARE(resto->text(), QStringLiteral("0.6"));
            QCOMPARE(w.datosParticipacion().Total, 5.6);
            if (acepta)
                aceptaAsistente(d);
            else
                cancelaAsistente(d);
            visto = true;
        }));
        ctrl(w, Qt::Key_W);
        QVERIFY(visto);
        QCOMPARE(f.dialogs.pending(), 0);
        QCOMPARE(w.datosParticipacion().Total, 5.6);
        if (!w.datosParticipacion().TIPOAS) {
            const QString fechas = QString(kFechasEjemplo).replace('\r', '\n');
            const QString numeros = QStringLiteral(" 4- 15- 23- 38- 42- 49");
            for (int i : {0, 11})
                QCOMPARE(w.RichTextBox2[i]->toPlainText(), fechas);
            for (int i : {4, 10})
                QCOMPARE(w.RichTextBox2[i]->toPlainText(), numeros);
        }
        ctrl(w, Qt::Key_S);
        QCOMPARE(f.dialogs.pending(), 0);
        const QByteArray guardado = testsupport::readAll(archivo);
        if (!acepta) {
            QCOMPARE(guardado, original);
            return;
        }
        // "Aceptar" rebuilds the slip's texts from the wizard (the advertiser, the
        // number's placeholder); the total is what the file held, and the lottery
        // example's dates and numbers were already what it writes.
        const QList<QByteArray> a = lineasDe(original), b = lineasDe(guardado);
        const qsizetype linea = a.indexOf(" 5.6 ");
        QVERIFY(linea > 0);
        QCOMPARE(b.value(linea), QByteArray(" 5.6 "));
        QCOMPARE(korvad::LeeArchivo(archivo).Total, 5.6);
        if (!w.datosParticipacion().TIPOAS) {
            const ComposicionArchivo base = composicionBase(false, true);
            const ComposicionArchivo actual = door(w).composicionActual();
            for (std::size_t i : {0, 4, 10, 11})
                QCOMPARE(actual.documento.RichTextBox2[i].TextRTF, base.documento.RichTextBox2[i].TextRTF);
        }
    }

    // The pool wizard's "Modelo" over a composition that shows its teams, choosing a
    // basic model that shows none: "Mostrar los equipos" is cleared with it, and the next
    // "Aceptar" leaves the ticket without names.
    void modelWithoutTeamsClearsShowTheTeams()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        abre(f, w, f.programFile("archivos/Ejemplo.MPQ"));
        QVERIFY(door(w).BOLETO_AP->textos().contains(QStringLiteral("Madrid")));
        bool visto = false;
        f.dialogs.answer(Modal([&](QDialog &d) {
            auto *q = qobject_cast<korvad::moduloadjunto *>(&d);
            QVERIFY(q);
            QVERIFY(QTest::qWaitForWindowExposed(q));
            QVERIFY(door(*q).meq->isChecked());
            QAction *m = door(*q).Toolbar1->findChild<QAction *>(QStringLiteral("Abrir modelo"));
            QVERIFY(m);
            QTest::mouseClick(door(*q).Toolbar1->widgetForAction(m), Qt::LeftButton);
            QVERIFY(!door(*q).meq->isChecked());
            aceptaAsistente(d);
            visto = true;
        }));
        f.dialogs.answer(platform::FileChoice{f.programFile("modelos/Basico.QBS"), 1});
        ctrl(w, Qt::Key_W);
        QVERIFY(visto);
        QCOMPARE(f.dialogs.pending(), 0);
        QCOMPARE(f.app.module1().MostrarEquipos, std::int16_t(0));
        for (const QString &t : door(w).BOLETO_AP->textos())
            QVERIFY2(!t.contains(QStringLiteral("Madrid")) && !t.startsWith(QStringLiteral("-  ")),
                     qPrintable(t));
    }

    // A basic model opened from the shown wizard: its boxes show what the model chose,
    // as the slip does.
    void modelFromTheWizardShowsItsChoices_data()
    {
        QTest::addColumn<bool>("quinielas");
        QTest::newRow("lottery") << false;
        QTest::newRow("pools") << true;
    }
    void modelFromTheWizardShowsItsChoices()
    {
        QFETCH(bool, quinielas);
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        f.app.loadGamePictures();
        abre(f, w, f.programFile(quinielas ? "archivos/Ejemplo.MPQ" : "archivos/Ejemplo.MPL"));
        // A lottery model of Euromillones.
        QList<QByteArray> l = lineasDe(testsupport::readAll(shipped("modelos/Basico.LBS")));
        l[2] = "False";
        l[9] = "True";
        const QString euro = f.programFile("modelos/Euro.LBS");
        QVERIFY(testsupport::writeAll(euro, unidas(l)));
        bool visto = false;
        f.dialogs.answer(Modal([&](QDialog &d) {
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            if (auto *a = qobject_cast<korvad::Form11 *>(&d)) {
                QTest::mouseClick(door(*a).cAMBIARmODELO, Qt::LeftButton);
                QCOMPARE(opcionesEnAsistente(*a), soloLa(7));
                QVERIFY(door(*a).Image3->isVisible());
            } else {
                auto *q = qobject_cast<korvad::moduloadjunto *>(&d);
                QVERIFY(q);
                QAction *m = door(*q).Toolbar1->findChild<QAction *>(QStringLiteral("Abrir modelo"));
                QVERIFY(m);
                QTest::mouseClick(door(*q).Toolbar1->widgetForAction(m), Qt::LeftButton);
                QVERIFY(!door(*q).TablaCond->isChecked());
                QVERIFY(door(*q).sistema[0]->isChecked());
            }
            aceptaAsistente(d);
            visto = true;
        }));
        f.dialogs.answer(platform::FileChoice{quinielas ? f.programFile("modelos/Basico.QBS") : euro, 1});
        ctrl(w, Qt::Key_W);
        QVERIFY(visto);
        QCOMPARE(f.dialogs.pending(), 0);
        if (quinielas) {
            QVERIFY(!door(w).BOLETO_RES->isVisible());
            QCOMPARE(door(w).Image2->picture().toImage(), korvad::imagenSistema("SIMPLE").toImage());
        } else {
            QCOMPARE(door(w).Image2->picture().toImage(), f.app.module1().TablaImagenesJuego[2].toImage());
        }
    }

    // The wizard's two file buttons pressed by their keys in quick succession ("Cargar
    // &modelo", then "Abrir archiv&o") over unsaved changes: the first asks about them,
    // and the second, coming due while that question is up, asks nothing over it. The
    // question stays, and its "Cancelar" keeps the changes.
    void secondFileKeyLeavesTheQuestionShown()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        abre(f, w, f.programFile("archivos/Ejemplo.MPL"));
        tecleaEnCaja(w, 13, QStringLiteral("x"));
        QVERIFY(w.datosParticipacion().modifica);
        const qsizetype antes = f.dialogs.questions.size();
        bool vivaYVisible = false;
        f.dialogs.answer(Modal([&](QDialog &d) {
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            QVERIFY(qobject_cast<korvad::Form11 *>(&d));
            QTest::keyClick(&d, Qt::Key_M, Qt::AltModifier);
            QTest::keyClick(&d, Qt::Key_O, Qt::AltModifier);
            QTest::qWait(400); // both keys' clicks come due
            if (d.isVisible())
                cancelaAsistente(d);
        }));
        f.dialogs.answer(Modal([&](QDialog &d) {
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            const QPointer<QDialog> pregunta(&d);
            QVERIFY(qobject_cast<participation::Dialog *>(&d));
            QTest::qWait(300); // read, while the second key's click comes due
            vivaYVisible = pregunta && pregunta->isVisible();
            if (vivaYVisible)
                QTest::mouseClick(door(*qobject_cast<participation::Dialog *>(&d)).CancelButton,
                                  Qt::LeftButton);
        }));
        ctrl(w, Qt::Key_W);
        QVERIFY(vivaYVisible);
        QCOMPARE(f.dialogs.pending(), 0);
        const QList<platform::ScriptedDialogs::Question> vistas = f.dialogs.questions.mid(antes);
        QCOMPARE(vistas.size(), 2); // the wizard and one question, no chooser
        QVERIFY(w.datosParticipacion().modifica);
    }

    // "Abrir archiv&o" pressed by its key and the wizard closed at once with Escape: the
    // closed wizard opens nothing afterwards, neither the question nor the chooser.
    void closedWizardKeyOpensNothing()
    {
        KorvadFixture f;
        korvad::frmMain &w = shown(f);
        abre(f, w, f.programFile("archivos/Ejemplo.MPL"));
        tecleaEnCaja(w, 13, QStringLiteral("x"));
        const qsizetype antes = f.dialogs.questions.size();
        f.dialogs.answer(Modal([&](QDialog &d) {
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            QVERIFY(qobject_cast<korvad::Form11 *>(&d));
            QTest::keyClick(&d, Qt::Key_O, Qt::AltModifier);
            QTest::keyClick(&d, Qt::Key_Escape);
            QVERIFY(!d.isVisible());
        }));
        ctrl(w, Qt::Key_W);
        QTest::qWait(400);                                          // the key's click would have come due
        QCOMPARE(f.dialogs.questions.size() - antes, qsizetype(1)); // the wizard alone
        QVERIFY(w.datosParticipacion().modifica);
        QCOMPARE(w.datosParticipacion().ficheroLOT, f.programFile("archivos/Ejemplo.MPL"));
    }
};

QTEST_MAIN(tst_korvad_files)
#include "tst_korvad_files.moc"
