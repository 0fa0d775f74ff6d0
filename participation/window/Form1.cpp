/*
 * Shows the history of recorded runs in a grid and prints a range of them. The list and the
 * printout each read the history file afresh: pideLista empties the grid and ListaTrabajos refills
 * it, filtered by year where the program has a year box, while Command2_Click checks the range and
 * hands the records read to listado_. The Korvad variant has no year controls, so code shared by
 * both tests the pointer an before using them. The constructor needs its order: controls first,
 * then layout, then Form_Load.
 */
#include "participation/window/Form1.h"

#include "participation/window/twips.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/printer.h"
#include "platform/units.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

namespace participation {

namespace {
namespace numfmt = platform::numfmt;
namespace vb = platform::vb;

// The window's design measures, in twips as it was laid out.
constexpr int AnchoVentana = 11400, AltoVentana = 6300;
// The Korvad frame is lower because its controls fit in one row; the other variant has a second
// row with the print button and a note.
constexpr int AltoFrame1 = 1200, AltoFrame1Korvad = 660, AnchoFrame1 = 9000;
constexpr int AnchoCommand1 = 1215, AltoCommand1 = 495;

using platform::units::pixelsToTwips;
using twips::px;

// The order is tied to the celdas array in ListaTrabajos, which supplies every column but the
// first; a column added or moved here must be changed there too.
const char *const Cabeceras[Form1::Columnas] = {
    "ID Proceso", "Fecha",      "Hora",      "Fichero", "Desde", "Hasta", "Prueba", "Base",
    "Papel",      "Tipo (ppp)", "Resultado", "Imagen",  "TOTAL", "COSTE", "IDENT",
};

// In the year box this text switches the filter off and enables printing. It is also the starting
// value of the final record.
const QString XX = QStringLiteral("XX");
const QString TituloImpresion = QStringLiteral("Agente de impresión");

// A page under a magnifying glass, 16 x 15 pixels.
QPixmap dibujoLupa()
{
    QPixmap p(16, 15);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setPen(Qt::black);
    g.setBrush(Qt::white);
    g.drawRect(1, 0, 9, 12);
    g.setPen(QColor(128, 128, 128));
    for (int y = 3; y <= 9; y += 2)
        g.drawLine(3, y, 8, y);
    // Smoothing starts only here, so the page and its text lines keep sharp pixel edges while the
    // lens and handle are rounded.
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 1.5));
    g.setBrush(QColor(200, 230, 255));
    g.drawEllipse(QRectF(6.5, 5.5, 6, 6));
    g.setPen(QPen(Qt::black, 2.2));
    g.drawLine(QPointF(12, 11), QPointF(15, 14));
    return p;
}

} // namespace

Form1::Form1(ServiciosHistorial servicios, QWidget *parent)
    : QDialog(parent), servicios_(std::move(servicios))
{
    setObjectName(QStringLiteral("Form1"));
    // Reads servicios_, not the parameter, which has been moved from by now.
    titulo_ = servicios_.programa == ProgramaHistorial::Korvad
                  ? QStringLiteral("Listado de tareas realizadas")
                  : QStringLiteral("Trabajos realizados");
    setWindowTitle(titulo_);
    creaControles();
    resize(px(AnchoVentana), px(AltoVentana));
    Form_Resize(); // a hidden window gets its resize event only when shown
    Form_Load();
}

QString Form1::QUITAESPACIOS(const QString &texto)
{
    return quitaEspacios(texto);
}

void Form1::creaControles()
{
    const bool korvad = servicios_.programa == ProgramaHistorial::Korvad;
    auto nombra = [](QWidget *w, const char *nombre) {
        w->setObjectName(QLatin1String(nombre));
        return w;
    };

    fgrid1 = new QTableWidget(1, Columnas, this);
    nombra(fgrid1, "fgrid1");
    fgrid1->verticalHeader()->hide();
    fgrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fgrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    fgrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    fgrid1->horizontalHeader()->setDefaultSectionSize(px(AnchoColumnaTwips));
    fgrid1->verticalHeader()->setDefaultSectionSize(fgrid1->fontMetrics().height() + 4);

    Frame1 = new QGroupBox(this);
    nombra(Frame1, "Frame1");
    twips::place(Frame1, 100, 0, AnchoFrame1, korvad ? AltoFrame1Korvad : AltoFrame1);

    // The rectangle given to these two helpers is in twips, not pixels; twips::place does the
    // conversion.
    auto etiqueta = [&](const char *nombre, const QString &texto, QRect sitio) {
        auto *l = new QLabel(texto, Frame1);
        nombra(l, nombre);
        twips::place(l, sitio.x(), sitio.y(), sitio.width(), sitio.height());
        return l;
    };
    auto caja = [&](const char *nombre, const QString &texto, QRect sitio) {
        auto *t = new QLineEdit(texto, Frame1);
        nombra(t, nombre);
        twips::place(t, sitio.x(), sitio.y(), sitio.width(), sitio.height());
        return t;
    };
    // The frame's row of controls, in twips as the rest.
    const int fila = korvad ? 165 : 210;
    Label1 =
        etiqueta("Label1", korvad ? QStringLiteral("Registro INI:") : QStringLiteral("Registro inicial:"),
                 QRect(120, fila + 45, 1350, 255));
    Text1 = caja("Text1", QStringLiteral("1"), QRect(1500, fila, 900, 330));
    Label2 = etiqueta("Label2", korvad ? QStringLiteral("Registro FIN:") : QStringLiteral("Registro final:"),
                      QRect(2625, fila + 45, 1275, 255));
    Text2 = caja("Text2", QStringLiteral("XX"), QRect(3930, fila, 900, 330));

    Command2 = new QPushButton(QStringLiteral("Imprimir"), Frame1);
    nombra(Command2, "Command2");
    // Only the branch without Korvad creates the year controls, so a new use of an, Check1 or
    // Command3 must be guarded as the connections below are.
    if (korvad) {
        twips::place(Command2, 5100, fila - 15, 1350, 375);
    } else {
        twips::place(Command2, 120, 690, 1350, 375);
        Label3 = etiqueta("Label3", QStringLiteral("Año:"), QRect(5100, fila + 45, 450, 255));
        an = caja("an", QStringLiteral("03"), QRect(5580, fila, 600, 330));
        Command3 = new QPushButton(Frame1);
        nombra(Command3, "Command3");
        Command3->setIcon(dibujoLupa());
        Command3->setIconSize(QSize(16, 15));
        twips::place(Command3, 6270, fila, 360, 330);
        Check1 = new QCheckBox(QStringLiteral("Mostrar &todo"), Frame1);
        nombra(Check1, "Check1");
        twips::place(Check1, 6825, fila + 30, 1800, 285);
        Label4 = etiqueta("Label4", QStringLiteral("Para poder imprimir, el valor de Año tiene que ser: XX"),
                          QRect(1620, 750, 6900, 255));
    }

    // Only the size is set here; Form_Resize places the button and keeps it in the corner.
    Command1 = new QPushButton(korvad ? QStringLiteral("Aceptar") : QStringLiteral("&Salir"), this);
    nombra(Command1, "Command1");
    Command1->resize(px(AnchoCommand1), px(AltoCommand1));

    // Connected after the boxes have their first texts, so building the window runs none of these
    // handlers.
    connect(Text1, &QLineEdit::textChanged, this, &Form1::Text1_Change);
    connect(Text2, &QLineEdit::textChanged, this, &Form1::Text2_Change);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    if (an) {
        connect(an, &QLineEdit::textChanged, this, &Form1::an_Change);
        connect(Check1, &QCheckBox::toggled, this, &Form1::Check1_Toggled);
        connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    }
}

// Two characters, to match the fecha.right(2) that ListaTrabajos compares with the year box.
QString Form1::anoDeHoy() const
{
    // The year as the history writes it at the end of every date.
    return textoFechaHistorial(servicios_.hoy).right(2);
}

void Form1::Form_Load()
{
    if (an) {
        an->setText(anoDeHoy());
        an_Change(); // also when the text did not change, so the button follows it
    }
    NumeroRegistro = 1;
    try {
        platform::Printer &p = servicios_.printer;
        p.setFontSize(10);
        p.setFontBold(false);
        p.setFontItalic(true);
        p.setFontName(QStringLiteral("Times New Roman"));
        p.setFontTransparent(true);
        p.setFontUnderline(false);
    } catch (const platform::RuntimeError &) {
        // No usable printer: the listing will tell when it is asked for.
    }
    // The fields are set directly as well as through the boxes: QLineEdit sends no textChanged
    // when the text stays the same, as it does here on the first load.
    RegistroInicial = 1;
    Text1->setText(QStringLiteral("1"));
    RegistroFinal = XX;
    Text2->setText(XX);
    PreparaRejilla();
    ListaTrabajos();
}

// Counts the header as row 0, as TextMatrix does. The grid keeps at least one body row, so the
// result is at least 2 even when no run is listed.
int Form1::Rows() const
{
    return fgrid1->rowCount() + 1;
}

// Row 0 is the header and row n is the widget's row n - 1, so row 3 reads item row 2. A cell
// without an item gives an empty string.
QString Form1::TextMatrix(int row, int col) const
{
    if (row == 0) {
        const QTableWidgetItem *h = fgrid1->horizontalHeaderItem(col);
        return h ? h->text() : QString();
    }
    const QTableWidgetItem *item = fgrid1->item(row - 1, col);
    return item ? item->text() : QString();
}

// Writes the headings and the number of the first body row, which is there even when the list is
// empty. ListaTrabajos relies on this and numbers rows only from the second on.
void Form1::PreparaRejilla()
{
    QStringList cabeceras;
    for (const char *c : Cabeceras)
        cabeceras << QString::fromUtf8(c);
    fgrid1->setHorizontalHeaderLabels(cabeceras);
    if (fgrid1->rowCount() < 1)
        fgrid1->setRowCount(1);
    auto *primera = new QTableWidgetItem(QStringLiteral("1"));
    primera->setTextAlignment(Qt::AlignCenter);
    // The first column is fixed, as the header row is: grey and not selectable.
    primera->setFlags(Qt::ItemIsEnabled);
    primera->setBackground(palette().button());
    // The table takes ownership of the item and deletes the one it replaces, so repeated calls do
    // not leak.
    fgrid1->setItem(0, 0, primera);
}

void Form1::vaciaRejilla()
{
    fgrid1->clearContents();
    fgrid1->setRowCount(1);
}

// The order matters: clearing also removes the "1" in the first column, which PreparaRejilla puts
// back before the rows are filled.
void Form1::pideLista()
{
    vaciaRejilla();
    PreparaRejilla();
    ListaTrabajos();
}

// Fills the grid from the file, one row for each run that passes the year filter. With "03" in the
// year box and records 2, 3 and 4 dated in 03, in 02 and not at all, records 2 and 4 become rows 1
// and 2. The first column counts listed rows, not record numbers, while NumeroRegistro ends at the
// last record read, here 4, whether listed or not. The grid must be cleared beforehand, as old
// rows are not removed here.
void Form1::ListaTrabajos()
{
    NumeroRegistro = 1;
    const LecturaHistorial lectura = leeHistorial(servicios_.fichero);
    const bool filtra = an && an->text() != XX;
    const QString ano = an ? an->text() : QString();
    int listados = 0;
    // Holds back repainting while rows are added; it is switched on again before any message box
    // appears.
    fgrid1->setUpdatesEnabled(false);
    for (const TrabajoLeido &t : lectura.registros) {
        NumeroRegistro = t.numero;
        if (t.numero == 1)
            continue; // not a run
        const RegistroTrabajo &r = t.registro;
        const QString d = QUITAESPACIOS(r.Fecha);
        const QString fecha = d.trimmed();
        // An undated run is listed whatever the year.
        if (filtra && !fecha.isEmpty() && fecha.right(2) != ano)
            continue;
        ++listados;
        const int fila = listados - 1;
        // The first row already exists with its number, so only later runs extend the table.
        if (listados > 1) {
            fgrid1->setRowCount(listados);
            auto *numero = new QTableWidgetItem(QString::number(listados));
            numero->setTextAlignment(Qt::AlignCenter);
            numero->setFlags(Qt::ItemIsEnabled);
            numero->setBackground(palette().button());
            fgrid1->setItem(fila, 0, numero);
        }
        const QString celdas[Columnas - 1] = {
            d,
            QUITAESPACIOS(r.Hora),
            QUITAESPACIOS(r.Fichero),
            QString::number(r.Desde),
            QString::number(r.Hasta),
            servicios_.palabras.de(r.Prueba),
            QString::number(r.Base),
            textoPapel(r.Papel),
            QString::number(r.Tipo),
            textoResultado(t.valido),
            QUITAESPACIOS(r.Imagen),
            textoConSigno(r.TOTAL),
            textoConSigno(r.COSTE),
            QUITAESPACIOS(r.IDENT),
        };
        for (int c = 1; c < Columnas; ++c) {
            auto *item = new QTableWidgetItem(celdas[c - 1]);
            item->setTextAlignment(Qt::AlignCenter);
            fgrid1->setItem(fila, c, item);
        }
    }
    fgrid1->setUpdatesEnabled(true);
    // No file yet only means no run has been recorded: the empty grid says so. A file
    // that cannot be read, or was cut short, is told rather than shown as a short list.
    if (lectura.estado != LecturaHistorial::Estado::NoExiste &&
        lectura.estado != LecturaHistorial::Estado::Bien)
        servicios_.dialogs.msgBox(lectura.mensaje(), vb::vbExclamation, titulo_);
}

// Printing is allowed only while the year filter is off. Typing a year does not refresh the list;
// that waits for Command3 or Check1.
void Form1::an_Change()
{
    Command2->setEnabled(an->text() == XX);
}

// The text is set first because pideLista reads the year from the box; the change also runs
// an_Change, which updates the print button. Unticking replaces a year typed by hand with the
// current one.
void Form1::Check1_Toggled(bool marcado)
{
    an->setText(marcado ? XX : anoDeHoy());
    pideLista();
}

void Form1::Command3_Click()
{
    pideLista();
}

void Form1::Command1_Click()
{
    done(QDialog::Rejected);
}

// Shows no message while the user is still typing; a bad number is reported when printing is asked
// for.
void Form1::Text1_Change()
{
    try {
        RegistroInicial = numfmt::cLng(numfmt::val(Text1->text()));
    } catch (const platform::RuntimeError &) {
        // Beyond the 32-bit range: refused by the listing like any number below 1.
        RegistroInicial = 0;
    }
}

// Kept as text because it may be "XX" and not a number; Command2_Click has it parsed.
void Form1::Text2_Change()
{
    RegistroFinal = Text2->text();
}

// Checks the range before touching the file or the printer. An unreadable file stops the printout,
// but one cut short only brings a warning, and the records that could be read are still printed.
// The year plays no part here: all the records read are passed on.
void Form1::Command2_Click()
{
    platform::Dialogs &dialogs = servicios_.dialogs;
    if (RegistroInicial <= 0) {
        dialogs.msgBox(
            QStringLiteral(
                "El valor introducido para el registro inicial no es válido, debe ser superior a cero."),
            vb::vbExclamation | vb::vbOKOnly, TituloImpresion);
        return;
    }
    ListadoTrabajos::Rango rango;
    try {
        rango = ListadoTrabajos::leeRango(RegistroFinal);
    } catch (const platform::RuntimeError &) {
        dialogs.msgBox(QStringLiteral("El valor introducido para el registro final no es válido."),
                       vb::vbExclamation | vb::vbOKOnly, TituloImpresion);
        return;
    }
    // With no file yet the listing is its page header alone.
    const LecturaHistorial lectura = leeHistorial(servicios_.fichero);
    if (lectura.estado == LecturaHistorial::Estado::Ilegible) {
        dialogs.msgBox(lectura.mensaje(), vb::vbExclamation | vb::vbOKOnly, TituloImpresion);
        return;
    }
    if (lectura.estado == LecturaHistorial::Estado::Incompleto)
        dialogs.msgBox(lectura.mensaje(), vb::vbExclamation | vb::vbOKOnly, TituloImpresion);
    platform::Printer &printer = servicios_.printer;
    try {
        listado_.imprime(printer, RegistroInicial, rango, lectura.registros, servicios_.palabras);
    } catch (const platform::RuntimeError &e) {
        // Drops the unfinished document before the message box, so it is not left open while the
        // user reads the error.
        printer.killDoc();
        dialogs.msgBox(QStringLiteral("No se ha podido imprimir el listado de trabajos: ") + e.description(),
                       vb::vbExclamation | vb::vbOKOnly, TituloImpresion);
    }
}

void Form1::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}

// Keeps the button at the lower right and the frame at the lower left, and gives the grid the
// space above. Measures are worked out in twips and turned into pixels on placing.
void Form1::Form_Resize()
{
    // The outer size, title bar and borders included, as the layout was worked out on.
    const QSize borde = isVisible() ? frameGeometry().size() - geometry().size() : QSize();
    const double W = pixelsToTwips(width() + borde.width());
    const double H = pixelsToTwips(height() + borde.height());
    const double altoCommand1 = pixelsToTwips(Command1->height());
    const double altoFrame1 = pixelsToTwips(Frame1->height());
    Command1->move(std::max(0, px(W - pixelsToTwips(Command1->width()) - 100)),
                   std::max(0, px(H - altoCommand1 - 400)));
    Frame1->move(Frame1->x(), std::max(0, px(H - altoFrame1 - 400)));
    double ancho, alto;
    // With W = 11400 and H = 6300, Korvad's grid is 10900 by 5105 and ends at 5205, just above its
    // frame at 5240. The other variant gets 11150 by 4550, ending at 4650 above a frame at 4700.
    // Changing a frame or button height means checking these gaps again.
    if (servicios_.programa == ProgramaHistorial::Korvad) {
        ancho = W - 500;
        alto = H - 500 - altoCommand1 - 200;
    } else {
        ancho = W - 250;
        alto = H - 550 - altoFrame1;
    }
    // A window made smaller than its margins keeps an empty grid rather than a negative one.
    twips::place(fgrid1, 100, 100, std::max(0.0, ancho), std::max(0.0, alto));
}

} // namespace participation
