// The pool wizard's bets page: the forecast with its row colours and rule warnings,
// the bet columns, the system choice with its pictures, the matches in the system and
// the conditions. The boxes' values are in CasillasQuiniela before a handler runs.
#include "korvad/files/imagenes_sistema.h"
#include "korvad/korvad_services.h"
#include "korvad/main_window_access.h"
#include "korvad/pool_wizard/casillas_asistente.h"
#include "korvad/pool_wizard/moduloadjunto.h"
#include "platform/pictures.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QRadioButton>

namespace korvad {

// ---------------------------------------------------------------------------------
// Forecast

int moduloadjunto::marcadosPartido(int partido) const
{
    // The count, 0 to 3, comes from the shared module and not from the widgets. A match's signs
    // sit at match * 10 + 1 to + 3, so match 12 reads 121, 122 and 123.
    const CasillasAsistente &c = app_.module1().CasillasQuiniela;
    int n = 0;
    for (int s = 1; s <= 3; ++s)
        n += c.C_pronos[std::size_t(partido * 10 + s)] ? 1 : 0;
    return n;
}

// Index is match * 10 + sign: 123 is match 12, sign 3. A row with two or more signs gets the
// normal colour; one with fewer turns red if its match is in the system and otherwise keeps the
// colour it has.
void moduloadjunto::C_pronos_Click(int Index)
{
    if (oem)
        return;
    const int r = Get_Index(std::int16_t(Index));
    if (r >= 1 && r <= kPoolMatches) {
        const int n = marcadosPartido(r);
        if (n >= 2)
            colorea(r, colorFila());
        else if (casillas().C_PC[std::size_t(r)])
            colorea(r, colorAlerta());
        // The totals are dropped here; the call is made for the limit warnings that Get_DbTr
        // shows.
        std::int16_t dobles = 0;
        std::int16_t triples = 0;
        Get_DbTr(dobles, triples);
    } else if (r == 15) {
        for (int k = 151; k <= 153; ++k) {
            if (k == Index || !C_pronos[std::size_t(k)]->isChecked())
                continue;
            // Unchecking box k runs this same handler for k. Without the guard that inner call
            // would find the box just clicked still checked and clear it too, leaving match 15
            // with no sign.
            oem = true;
            C_pronos[std::size_t(k)]->setChecked(false);
            oem = false;
        }
    }
}

// Counts the matches with exactly two and exactly three signs, match 15 left out. A limit has to
// be exceeded: with ReglaXDBL at 3 and ReglaPLUSXDBL on, three doubles are silent and a fourth
// brings the warning.
void moduloadjunto::Get_DbTr(std::int16_t &dobles, std::int16_t &triples)
{
    dobles = 0;
    triples = 0;
    for (int r = 1; r <= kPoolMatches; ++r) {
        const int n = marcadosPartido(r);
        if (n == 2)
            ++dobles;
        else if (n == 3)
            ++triples;
    }
    if (dobles > Reglas.ReglaXDBL && Reglas.ReglaPLUSXDBL)
        aviso(
            QStringLiteral("   Está seleccionando un número de partidos DOBLES mayor de lo permitido en las "
                           "reglas del asistente."));
    if (triples > Reglas.ReglaXTRP && Reglas.ReglaPLUSTRP)
        aviso(
            QStringLiteral("   Está seleccionando un número de partidos TRIPLES mayor de lo permitido en las "
                           "reglas del asistente."));
}

// Returns false at the first kind that a rule demands and the forecast lacks. With both rules on,
// 0 doubles and 2 triples gives the DOBLE message alone. Get_DbTr may show its limit warnings on
// the way, but they do not affect the result.
bool moduloadjunto::Verify_DbTr()
{
    std::int16_t dobles = 0;
    std::int16_t triples = 0;
    Get_DbTr(dobles, triples);
    if (Reglas.ReglaND && dobles == 0) {
        if (Reglas.ReglaNT && triples == 0)
            aviso(QStringLiteral("No ha seleccionado ningún DOBLE ni TRIPLE."));
        else
            aviso(QStringLiteral("No ha seleccionado ningún DOBLE."));
        return false;
    }
    if (Reglas.ReglaNT && triples == 0) {
        aviso(QStringLiteral("No ha seleccionado ningún TRIPLE."));
        return false;
    }
    return true;
}

void moduloadjunto::Command4_Click()
{
    for (int s = 1; s <= 3; ++s)
        for (int r = 1; r <= 15; ++r)
            C_pronos[std::size_t(r * 10 + s)]->setChecked(false);
    amodifica = true;
}

// ---------------------------------------------------------------------------------
// Bet columns

void moduloadjunto::rellenaLiCols()
{
    // The flag keeps LiCols_Click from running while the list is emptied and refilled. The earlier
    // value is put back, not false, because a caller may already have set it.
    const bool antes = siguiendo_;
    siguiendo_ = true;
    LiCols->clear();
    for (int j = 1; j <= app_.module1().NumeroColumnas; ++j)
        LiCols->addItem(QStringLiteral("Columna ") + QString::number(j));
    siguiendo_ = antes;
}

void moduloadjunto::LiCols_Click()
{
    const int fila = LiCols->currentRow();
    if (fila < 0)
        return;
    Module1 &m = app_.module1();
    if (fila + 1 >= m.ColumnaApuesta.size())
        return;
    const ColumnaApuesta col = m.ColumnaApuesta[fila + 1];
    NoActuar = true;
    for (int p = 1; p <= kPoolMatches; ++p) {
        C_1[std::size_t(p)]->setChecked(col.Signos[std::size_t(p)][0]);
        C_X[std::size_t(p)]->setChecked(col.Signos[std::size_t(p)][1]);
        C_2[std::size_t(p)]->setChecked(col.Signos[std::size_t(p)][2]);
    }
    NomCol->setText(col.Nombre);
    NoActuar = false;
}

void moduloadjunto::NomCol_Change()
{
    if (NoActuar)
        return;
    Module1 &m = app_.module1();
    int k = LiCols->currentRow() + 1;
    // With no row selected the name goes to the last column; with no columns k is 0 and the next
    // test drops the text.
    if (k < 1)
        k = m.NumeroColumnas;
    if (k < 1 || k >= m.ColumnaApuesta.size())
        return;
    m.ColumnaApuesta[k].Nombre = NomCol->text();
}

void moduloadjunto::NuCol_Click(int Index)
{
    Module1 &m = app_.module1();
    if (Index == 0) {
        m.agregaColumna();
        LiCols->addItem(QStringLiteral("Columna ") + QString::number(m.NumeroColumnas));
        LiCols->setCurrentRow(LiCols->count() - 1);
        return;
    }
    const int fila = LiCols->currentRow();
    // With nothing selected, the delete button just selects the last column; a second press
    // deletes it.
    if (fila < 0) {
        LiCols->setCurrentRow(LiCols->count() - 1);
        return;
    }
    m.quitaColumna(fila + 1);
    // The captions are position numbers, so the list is rebuilt: deleting column 2 of 4 must leave
    // Columna 1 to Columna 3.
    rellenaLiCols();
    // With no column left there is no row whose selection could refill the boxes, so they are
    // cleared here. signoColumna finds no current row and writes nothing.
    if (m.NumeroColumnas == 0) {
        for (int p = 1; p <= kPoolMatches; ++p) {
            C_1[std::size_t(p)]->setChecked(false);
            C_X[std::size_t(p)]->setChecked(false);
            C_2[std::size_t(p)]->setChecked(false);
        }
    }
    LiCols->setCurrentRow(LiCols->count() - 1);
}

void moduloadjunto::cmdDown_Click()
{
    Module1 &m = app_.module1();
    const int k = LiCols->currentRow() + 1;
    if (k < 1 || k >= m.NumeroColumnas)
        return;
    // The contents move and the captions stay. From row 0, k is 1: columns 1 and 2 are swapped and
    // row 1 is selected, so the selection follows the moved column.
    std::swap(m.ColumnaApuesta[k], m.ColumnaApuesta[k + 1]);
    LiCols->setCurrentRow(k);
}

void moduloadjunto::cmdUp_Click()
{
    Module1 &m = app_.module1();
    const int k = LiCols->currentRow() + 1;
    if (k <= 1 || k > m.NumeroColumnas)
        return;
    std::swap(m.ColumnaApuesta[k], m.ColumnaApuesta[k - 1]);
    // From row 2, k is 3: columns 3 and 2 are swapped, and k - 2 selects row 1, where the moved
    // column now is.
    LiCols->setCurrentRow(k - 2);
}

void moduloadjunto::signoColumna(int signo, int Index)
{
    if (NoActuar)
        return;
    const int fila = LiCols->currentRow();
    Module1 &m = app_.module1();
    if (fila < 0 || fila + 1 >= m.ColumnaApuesta.size())
        return;
    const std::array<QCheckBox *, 15> &cajas = signo == 0 ? C_1 : signo == 1 ? C_X : C_2;
    m.ColumnaApuesta[fila + 1].Signos[std::size_t(Index)][std::size_t(signo)] =
        cajas[std::size_t(Index)]->isChecked();
}

void moduloadjunto::C_1_Click(int Index)
{
    signoColumna(0, Index);
}

void moduloadjunto::C_X_Click(int Index)
{
    signoColumna(1, Index);
}

void moduloadjunto::C_2_Click(int Index)
{
    signoColumna(2, Index);
}

// ---------------------------------------------------------------------------------
// Systems, matches in the system, conditions

void moduloadjunto::ponImagenSistema(int Index)
{
    const QString nombre = nombreImagenSistema(Index);
    // A system without a picture name leaves the current picture in place; a name that yields no
    // picture clears it.
    if (nombre.isEmpty())
        return;
    const platform::Picture imagen = imagenSistema(nombre);
    if (imagen.isNull()) {
        Image6->clear();
        return;
    }
    Image6->setPixmap(QPixmap::fromImage(imagen.toImage())
                          .scaled(Image6->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void moduloadjunto::sistema_Click(int Index)
{
    if (Index >= 0 && Index <= 3) {
        ponImagenSistema(Index);
        main_.ponImagenesJuego(nombreImagenSistema(Index));
        // Choosing a system overrides the table box: 1 and 3 check it, 0 and 2 uncheck it.
        TablaCond->setChecked(Index == 1 || Index == 3);
    }
    amodifica = true;
}

void moduloadjunto::TablaCond_Click()
{
    amodifica = true;
}

void moduloadjunto::cond_Click(int)
{
    amodifica = true;
}

// The box stays marked whatever warning appears. ReglaCCR governs the messages about too few
// signs, not the red colour.
void moduloadjunto::C_PC_Click(int Index)
{
    if (oem)
        return;
    const CasillasAsistente &c = casillas();
    const int n = marcadosPartido(Index);
    const bool marcado = c.C_PC[std::size_t(Index)];
    if (marcado && Reglas.ReglaCCR) {
        if (n == 0)
            aviso(QStringLiteral(
                "   La fila correspondiente a este partido no contiene selección alguna. Por lo "
                "menos debería contener dos selecciones para ser múltiple."));
        else if (n == 1)
            aviso(
                QStringLiteral("   La fila correspondiente a este partido únicamente contiene una selección. "
                               "Debería contener dos selecciones o más, para ser múltiple."));
    }
    if (n <= 1 && marcado)
        colorea(Index, colorAlerta());
    // One pass counts the matches in the system and gives the rows outside it the normal colour,
    // which also removes the red of a match just unmarked.
    int enSistema = 0;
    for (int j = 1; j <= kPoolMatches; ++j) {
        if (c.C_PC[std::size_t(j)])
            ++enSistema;
        else
            colorea(j, colorFila());
    }
    if (marcado && Reglas.ReglaPLUSXPS && enSistema > Reglas.ReglaPXPS)
        aviso(QStringLiteral(
            "Está seleccionando un número de partidos en sistema mayor al establecido como límite "
            "en las reglas del asistente."));
}

void moduloadjunto::Command6_Click()
{
    // With oem set, C_PC_Click returns at once for each box cleared, so no warning appears.
    oem = true;
    for (int i = 1; i <= kPoolMatches; ++i)
        C_PC[std::size_t(i)]->setChecked(false);
    oem = false;
    amodifica = true;
}

void moduloadjunto::Command7_Click()
{
    // Rows start at 0, so the first subscripts are 1 to 3. cond_Click sets amodifica for each box
    // cleared; the line after the loops sets it even if none was checked.
    for (int g = 1; g <= 3; ++g)
        for (int n = 0; n <= kPoolMatches; ++n)
            cond[std::size_t(n * 10 + g)]->setChecked(false);
    amodifica = true;
}

} // namespace korvad
