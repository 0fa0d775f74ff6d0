/*
 * Edits the team names, which live in the text boxes, in the run's EquiposCompeticion and in a
 * file on disk. mostrarEquipos must call Form_Load between construction and showing, because the
 * constructor leaves the boxes blank. Accepting writes the file first and updates the run's list
 * only if that worked, so the two do not drift apart. Cancelling writes neither.
 */
#include "korvad/pool_wizard/Equipos.h"

#include "korvad/korvad_services.h"
#include "korvad/pool_wizard/equipos_txt.h"
#include "platform/dialogs.h"
#include "platform/errors.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace korvad {

namespace {

constexpr int kFila = 26;
constexpr int kColumna = 250;

// Two columns of rows "1." .. in a frame, `primero` the first team's index.
void filas(QGroupBox *marco, std::array<QLineEdit *, 42> &cajas, int primero, int cuantos)
{
    // Rounds up, so an odd count puts the extra row on the left. With 20 teams a column holds 10,
    // and n = 12 lands in column 1, row 2, at x = 260, y = 76.
    const int porColumna = (cuantos + 1) / 2;
    for (int n = 0; n < cuantos; ++n) {
        const int x = 10 + (n / porColumna) * kColumna;
        const int y = 24 + (n % porColumna) * kFila;
        auto *l = new QLabel(QString::number(n + 1) + QLatin1Char('.'), marco);
        l->setGeometry(x, y + 2, 26, 18);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *e = new QLineEdit(marco);
        // Object names and array positions go on across the frames, while labels restart: the
        // second frame's "1." is Text1_20.
        e->setObjectName(QStringLiteral("Text1_%1").arg(primero + n));
        e->setGeometry(x + 30, y, kColumna - 46, 22);
        cajas[std::size_t(primero + n)] = e;
    }
}

} // namespace

Equipos::Equipos(KorvadServices &app, QWidget *parent) : QDialog(parent), app_(app)
{
    setObjectName(QStringLiteral("Equipos"));
    setWindowTitle(QStringLiteral("Equipos en competición"));

    Frame1 = new QGroupBox(QStringLiteral("PRIMERA DIVISIÓN"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // The height is 24 above the rows, ten rows of 26 and 6 below, 290 in all; the row count must
    // match half the teams passed to filas.
    Frame1->setGeometry(10, 8, 2 * kColumna + 14, 24 + 10 * kFila + 6);
    filas(Frame1, Text1, 0, 20);
    Frame2 = new QGroupBox(QStringLiteral("SEGUNDA DIVISIÓN"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(10, Frame1->geometry().bottom() + 8, 2 * kColumna + 14, 24 + 11 * kFila + 6);
    filas(Frame2, Text1, 20, 22);

    const QString textos[] = {QStringLiteral("&Aceptar"), QStringLiteral("&Cancelar")};
    for (int i = 0; i < 2; ++i) {
        auto *b = new QPushButton(textos[i], this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setGeometry(Frame2->geometry().right() - 2 * 110 + i * 110 + 4, Frame2->geometry().bottom() + 10,
                       104, 28);
        b->setAutoDefault(false);
        // The connection is kept so that the destructor can cut it before the child buttons are
        // destroyed.
        conexiones_ << connect(b, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        Command1[std::size_t(i)] = b;
    }
    setFixedSize(Frame1->geometry().right() + 10, Command1[0]->geometry().bottom() + 10);
}

Equipos::~Equipos()
{
    for (const QMetaObject::Connection &c : conexiones_)
        disconnect(c);
}

void Equipos::Form_Load()
{
    // The list on disk is the one the matchday editor offers: showing it here keeps an
    // unchanged "&Aceptar" from writing empty names over it.
    auto &lista = app_.module1().EquiposCompeticion;
    bool leido = false;
    const auto enDisco = leeEquipos(rutaEquipos(app_), &leido);
    // The names on disk replace the run's list already at this point, so cancelling later does not
    // bring the earlier ones back.
    if (leido)
        lista = enDisco;
    for (int k = 0; k < NumeroEquipos; ++k)
        Text1[std::size_t(k)]->setText(lista[std::size_t(k)]);
}

void Equipos::Command1_Click(int Index)
{
    if (Index == 0) {
        // Starts with empty strings, so the entry past the 42 boxes stays empty when the whole
        // array is assigned to the run's list.
        std::array<QString, 43> nuevos{};
        for (int k = 0; k < NumeroEquipos; ++k)
            nuevos[std::size_t(k)] = Text1[std::size_t(k)]->text();
        try {
            // Only a RuntimeError is turned into a message below; another kind of exception would
            // leave this handler.
            escribeEquipos(rutaEquipos(app_), nuevos);
        } catch (const platform::RuntimeError &e) {
            app_.dialogs().msgBox(
                QStringLiteral("No se ha podido guardar la lista de equipos en el archivo Equipos.txt; se "
                               "conserva la lista anterior. Error: [") +
                    QString::number(e.number()) + QStringLiteral("] ") + e.description(),
                platform::vb::vbOKOnly | platform::vb::vbExclamation, QStringLiteral("Agente de errores"));
            return;
        }
        // Reached only after a successful write.
        app_.module1().EquiposCompeticion = nuevos;
    }
    done(Index == 0 ? QDialog::Accepted : QDialog::Rejected);
}

void mostrarEquipos(KorvadServices &app)
{
    Equipos w(app);
    w.Form_Load();
    app.dialogs().showModal(w);
}

} // namespace korvad
