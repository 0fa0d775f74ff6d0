#pragma once
// The amounts of a Korvad wizard's slip-data panel, shared by the pool wizard and the
// lottery wizard, which carry the same boxes under the same names: the price
// `Coste`, the donation `Donativo` with its option pair "SI" / "NO", the total
// amount played `Total`, and the results `CosteTotal` (price with donation),
// `boletos` (participations the total buys) and `resto` (what is left over).
//
// Every amount is read and written with "." as decimal point, whatever separators
// the workstation's user has: the record, the files and these boxes all speak ".",
// so a price of 2.5 under a "," workstation stays 2.5. A "," typed into the three
// amount boxes becomes the decimal point as it is typed (each wizard sets its boxes up
// with platform::commaAsDecimalPoint), so "2,5" is 2.5 and never 2.
//
// The wizard connects its own controls: `Total`'s textChanged to Total_Change, its
// focus leaving to Total_LostFocus, a click (or a selection from code) of option n
// to Option1_Click(n). The price and the donation handlers are each wizard's own,
// since the two wizards recalculate differently; they use the readings below.

#include <QString>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace platform {
class RichTextBox;
}

namespace korvad {

namespace importes {

// The number at the start of a text, blanks anywhere left out; never fails, a text
// without one (or beyond the double range) reads 0.
double numeroInicial(const QString &texto);
// The whole text as a number ("." decimal point, blanks around it allowed), or
// nothing for an empty text or one that is not a number.
std::optional<double> numeroEstricto(const QString &texto);
// The plain text of a number: no thousands separators, no trailing zeros, at most 15
// significant digits (600, 12.5).
QString textoNumero(double valor);
// Money left over, "0.####": the point always written ("0.", "100.", "0.5").
QString textoResto(double valor);
// A total as the record keeps it: whole money units, halves away from zero.
double redondeaTotal(double valor);

// Replaces the old amount `viejo` in a slip box, a whole word, by `nuevo` in its plain
// text. The old amount is looked for as the accept steps write it ("0.6", "-5") and
// then as the Windows program looked for it, its signed form without the sign
// position (".6"), so that boxes written by either, and by an earlier accept, are
// found. False when neither is there; the box is then left as it was.
bool reemplazaImporte(platform::RichTextBox &caja, double viejo, double nuevo);

} // namespace importes

struct ControlesImportes {
    QLineEdit *Coste = nullptr;
    QLineEdit *Donativo = nullptr;
    QLineEdit *Total = nullptr;
    std::array<QRadioButton *, 2> Option1{}; // 0 "SI", 1 "NO"
    QLabel *CosteTotal = nullptr;
    QLabel *boletos = nullptr;
    QLabel *resto = nullptr;
};

class ImportesAsistente {
public:
    // `totalRegistro` and `donativoRegistro` are the main window's `Total` and
    // `Donativo`; `amodifica` is the wizard's flag that its data changed.
    ImportesAsistente(const ControlesImportes &controles, double &totalRegistro,
                      const double &donativoRegistro, bool &amodifica);

    const ControlesImportes &controles() const { return c_; }

    // Donation option n clicked: "NO" puts "0" in the donation box, "SI" the main
    // window's donation (not one typed before); the price with donation follows from
    // the boxes' leading numbers. The wizard's data count as changed.
    void Option1_Click(int Index);

    // `Total` changed. With a price that reads strictly as 0 nothing happens: no
    // total is stored, no result changes, the box keeps its text and the data do not
    // count as changed. Otherwise (an unreadable price included) the main window's
    // total takes the box's number rounded to whole money units at once (the box
    // keeps what is typed, so "1500.5" can be typed key by key), the results follow
    // and the data count as changed. Each step whose number cannot be read is passed
    // over. The main window keeps the total even if the wizard is cancelled.
    // A text the wizard puts in the box itself (rellenaTotal, Total_LostFocus) runs
    // the same handling but stores nothing: showing the wizard must not round the
    // record's total, since cancelling it keeps what the record held.
    void Total_Change();

    // The focus leaves `Total`: the box shows the stored total (a box left empty or
    // with letters shows it again), unless the price reads as 0.
    void Total_LostFocus();

    // The box filled from the record's total by the wizard's code: the results follow
    // as for any change, the record keeps its total as it is (5.6 stays 5.6).
    void rellenaTotal(double total);

    // `boletos` and `resto` for `total` at `precio`: the whole part of the quotient,
    // and the total less that many prices. A step that cannot be done (a price of 0,
    // a quotient beyond 32 bits) is passed over and its label keeps its text.
    void calculaBoletos(double total, double precio);

private:
    ControlesImportes c_;
    double &totalRegistro_;
    const double &donativoRegistro_;
    bool &amodifica_;
    bool rellenando_ = false; // the wizard's code, not the user, is setting `Total`
};

} // namespace korvad
