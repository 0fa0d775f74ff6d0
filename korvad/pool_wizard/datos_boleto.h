#pragma once
// The pool wizard's slip-data panel: the fields of the slip that are not the bet
// (price, donation, total amount played and their results, depositary and
// free-choice lines, advertiser, logo, matchday text), on the pages "   NUMERACIÓN   "
// and "   PUBLICIDAD   ". It fills them from the main window's record, keeps the
// results up to date while the user types, marks the wizard modified when they are
// edited, turns the caption of the focused field blue, and runs the help panels.
//
// Only the total amount reaches the main window at once (the total box stores it on
// every change, and it stays even if the wizard is cancelled); everything else waits
// for the wizard's "Aceptar". Amounts are read and written with "." (see
// importes_asistente.h).

#include "korvad/pool_wizard/importes_asistente.h"
#include "korvad/pool_wizard/paneles_ayuda.h"

#include <QObject>
#include <QString>
#include <functional>
#include <map>

class QLineEdit;
class QWidget;

namespace korvad {

class PaginaNumeracion;
class PaginaPublicidad;
struct DatosParticipacion;

class DatosBoleto : public QObject {
    Q_OBJECT
public:
    // `datos` is the main window's record; `amodifica` the wizard's flag that its
    // data changed, which this panel only ever sets.
    DatosBoleto(PaginaNumeracion &numeracion, PaginaPublicidad &publicidad, DatosParticipacion &datos,
                bool &amodifica, QObject *parent = nullptr);
    ~DatosBoleto() override;

    PaginaNumeracion &numeracion;
    PaginaPublicidad &publicidad;

    // The matchday box of the bets page, once the wizard has placed that page.
    QLineEdit *Text1 = nullptr;
    // The logo agent: given a copy of the logo's path, it backs the picture up and
    // shows it in the preview.
    std::function<void(QString &)> CopiaSeguridadImagen;

    // The wizard's help panels; the advertiser's (element 2) is registered here, the
    // wizard adds the ones of its other pages.
    PanelesAyuda ayuda;

    // Fills the panel from the record: the advertiser, the matchday, the amounts (each
    // box's own handling runs as it is set), the donation option, the depositary and
    // free-choice lines (the plain texts of slip boxes 12 and 13), the results, the
    // logo. The total box shows the record's total once its handling has stored it.
    void CargaDatosBoleto(const QString &textoCaja12, const QString &textoCaja13);

    // The price changed: with a price other than 0 the results follow; the wizard's
    // data count as changed in every case.
    void Coste_Change();
    // The donation changed: with "SI" and a donation other than 0 the results follow
    // and the data count as changed; otherwise nothing happens.
    void Donativo_Change();
    void Total_Change() { importes_.Total_Change(); }
    void Option1_Click(int Index) { importes_.Option1_Click(Index); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void resalta(QWidget *campo, bool enfocado);

    DatosParticipacion &registro_;
    bool &amodifica_;
    ImportesAsistente importes_;
    // Each field that highlights and the captions that turn blue with it.
    std::map<QWidget *, QList<QWidget *>> rotulos_;
    QList<QMetaObject::Connection> conexiones_;
};

} // namespace korvad
