#pragma once
// What the participation wizard does while the user types: the draw-date checks and
// the summary "Resumen del trabajo a realizar" (price with the donation, number of
// participations, money left over). Plain functions over the fields' texts, so the
// window's handlers only copy texts in and out.

#include <QString>
#include <optional>

namespace dalvora::asistente {

// The leading number of a text; it never fails (beyond the double range it reads 0).
double numeroInicial(const QString &texto);

// The whole text as a number in the program's format ("." decimal point), or nothing.
std::optional<double> lecturaEstricta(const QString &texto);

// Gregorian rule: every fourth year, but not the centuries other than every fourth.
bool esBisiesto(long long agno);

// The year field's leap flag: its leading number rounded to a whole number (an empty
// or non-numeric year reads as 0, a leap year); a year beyond 32 bits is not a leap one.
bool bisiestoDe(const QString &agno);

// After the year changed: the February day the day field must take ("29" or "28"),
// or nothing when it stays.
std::optional<QString> diaTrasCambioDeAgno(bool bisiesto, const QString &mes, const QString &dia);

// The day check when the focus leaves the day field: the day to put back (the
// record's `Dia`), or nothing when the typed day stands.
std::optional<QString> compruebaDia(bool bisiesto, const QString &dia, const QString &mes,
                                    const QString &diaRegistro);

// The month check when the focus leaves the month field.
struct CorreccionMes {
    std::optional<QString> Mes; // the record's `Mes`, when the month was out of range
    std::optional<QString> Dia; // "29" or "28" for February
};
CorreccionMes compruebaMes(bool bisiesto, const QString &mes, const QString &dia, const QString &mesRegistro);

// The labels of the summary frame and the last quotient total / price.
struct ResumenTrabajo {
    QString CosteTotal; // price including the donation
    QString boletos = QStringLiteral("1111");
    QString resto = QStringLiteral("0");
    double cociente = 0;
};

// Recomputes the summary from the record's total and the texts of the price and the
// donation, step by step: the first step that cannot be done ends it and the steps
// before it stay done. True when it ran to its end (the wizard's data then count as
// changed).
bool CalculaBoletos(double total, const QString &coste, const QString &donativo, ResumenTrabajo &resumen);

// The summary as the window's load leaves it from the record: the price with the
// donation when the slip carries it (else the price alone), then, when the price is
// not 0, participations and money left over. False when a step could not be done.
bool resumenDeCarga(double total, const QString &coste, const QString &donativo, bool DONATIVOS,
                    ResumenTrabajo &resumen);

// Change of the price or of the donation field: the summary is recomputed when the
// price reads as a number other than 0. True when the data count as changed.
bool costeCambiado(double total, const QString &coste, const QString &donativo, ResumenTrabajo &resumen);

// Change of the total field while the user types. When the text reads as a number
// the record's total takes it rounded to whole money units (halves away from zero)
// and the summary follows; an unreadable text leaves the record's total as it was
// (and the window shows that total again). True when the data count as changed.
bool totalCambiado(const QString &texto, double &total, const QString &coste, const QString &donativo,
                   ResumenTrabajo &resumen);

// The text the total field shows once the focus leaves it (and after the window
// loads it): the record's total, a whole number.
QString totalAlSalir(double total);

// The surcharge choice "¿Ponemos recargo?": index 0 "Sí", 1 "No".
struct EleccionRecargo {
    bool DONATIVOS = false;
    QString Donativo;   // new text of the donation field (its change handler runs)
    QString CosteTotal; // written into the label after the donation field
};
EleccionRecargo eligeRecargo(int indice, double donativoRegistro, const QString &coste);

} // namespace dalvora::asistente
