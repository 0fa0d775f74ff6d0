/*
 * Edits the home and away names of 15 matches in editable combo boxes. mostrarPartidos builds the
 * dialog, loads it and then shows it, in that order, since the constructor leaves the boxes
 * without teams. The team list only supplies the choices; the names displayed come from
 * EmparejamientosJornada and need not be in it. Accepting copies the rows back to that shared
 * table, without writing a file.
 */
#include "korvad/pool_wizard/Partidos.h"

#include "korvad/korvad_services.h"
#include "korvad/pool_wizard/equipos_txt.h"
#include "platform/dialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace korvad {

namespace {

constexpr int kFila = 26;

QComboBox *equipo(QWidget *parent, const QString &nombre, const QRect &g)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(nombre);
    c->setEditable(true);
    // A team typed in a row is that match's team only, not a new one in the list.
    c->setInsertPolicy(QComboBox::NoInsert);
    // A name is kept as typed: no completing it to the first team of the list that
    // starts with it, nor matching it to one that differs only in case.
    c->setCompleter(nullptr);
    c->setMaxVisibleItems(16);
    c->setGeometry(g);
    return c;
}

} // namespace

Partidos::Partidos(KorvadServices &app, QWidget *parent) : QDialog(parent), app_(app)
{
    setObjectName(QStringLiteral("Partidos"));
    setWindowTitle(QStringLiteral("Partidos de la jornada"));
    for (int i = 0; i < 15; ++i) {
        // Rows are 26 pixels apart and boxes 22 high; the last row starts at 374 and the buttons
        // below at 408.
        const int y = 10 + i * kFila;
        auto *l = new QLabel(QString::number(i + 1) + QLatin1Char('.'), this);
        l->setGeometry(8, y + 2, 26, 18);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Text1[std::size_t(i)] = equipo(this, QStringLiteral("Text1_%1").arg(i), {40, y, 200, 22});
        auto *guion = new QLabel(QStringLiteral("-"), this);
        guion->setGeometry(244, y + 2, 10, 18);
        guion->setAlignment(Qt::AlignCenter);
        Text2[std::size_t(i)] = equipo(this, QStringLiteral("Text2_%1").arg(i), {258, y, 200, 22});
    }
    const QString textos[] = {QStringLiteral("&Aceptar"), QStringLiteral("&Cancelar")};
    for (int i = 0; i < 2; ++i) {
        auto *b = new QPushButton(textos[i], this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setGeometry(240 + i * 112, 10 + 15 * kFila + 8, 106, 28);
        b->setAutoDefault(false);
        conexiones_ << connect(b, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        Command1[std::size_t(i)] = b;
    }
    setFixedSize(470, Command1[0]->geometry().bottom() + 10);
}

Partidos::~Partidos()
{
    // Cuts the button signals while the dialog is still whole; the buttons themselves are
    // destroyed later, by the base class.
    for (const QMetaObject::Connection &c : conexiones_)
        disconnect(c);
}

void Partidos::Form_Load()
{
    Module1 &m = app_.module1();
    bool leido = false;
    const auto enDisco = leeEquipos(rutaEquipos(app_), &leido);
    // This refreshes the list for the whole run, and cancelling does not undo it.
    if (leido)
        m.EquiposCompeticion = enDisco;
    QStringList lista;
    // Unused entries are skipped so that the drop-down shows no blank rows.
    for (int k = 0; k < NumeroEquipos; ++k)
        if (!m.EquiposCompeticion[std::size_t(k)].isEmpty())
            lista << m.EquiposCompeticion[std::size_t(k)];
    // Sorts only the local copy. EquiposCompeticion must keep its order, because the position
    // there tells the division.
    std::sort(lista.begin(), lista.end(),
              [](const QString &a, const QString &b) { return QString::localeAwareCompare(a, b) < 0; });
    for (int i = 0; i < 15; ++i) {
        Text1[std::size_t(i)]->addItems(lista);
        Text2[std::size_t(i)]->addItems(lista);
        // Adding items to an empty combo box selects the first one. The selection is cleared
        // before the text is set, as clearing it afterwards would wipe the name.
        Text1[std::size_t(i)]->setCurrentIndex(-1);
        Text2[std::size_t(i)]->setCurrentIndex(-1);
        Text1[std::size_t(i)]->setEditText(m.EmparejamientosJornada[std::size_t(i)].Local);
        Text2[std::size_t(i)]->setEditText(m.EmparejamientosJornada[std::size_t(i)].Visitante);
    }
}

void Partidos::Command1_Click(int Index)
{
    if (Index == 0) {
        auto &pares = app_.module1().EmparejamientosJornada;
        for (int i = 0; i < 15; ++i) {
            // For an editable box this is the text in its edit field, so a typed name counts
            // without being picked from the list.
            pares[std::size_t(i)].Local = Text1[std::size_t(i)]->currentText();
            pares[std::size_t(i)].Visitante = Text2[std::size_t(i)]->currentText();
        }
    }
    done(Index == 0 ? QDialog::Accepted : QDialog::Rejected);
}

void mostrarPartidos(KorvadServices &app, QWidget *parent)
{
    Partidos w(app, parent);
    w.Form_Load();
    app.dialogs().showModal(w);
}

} // namespace korvad
