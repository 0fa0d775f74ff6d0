#pragma once
// The wizard's "Aceptar": the record takes the wizard's fields and the slip's boxes
// are rewritten from them. Boxes the wizard fills completely get their whole text;
// in the boxes whose text the user composes (price and draw-date statement, donation,
// the two prices with the donation) only the value the record still holds is looked
// up, as a whole word, and replaced where it stands, so the rest of the text and the
// format of the replaced value stay as the user made them. Applying twice with the
// same fields gives the same slip.

#include "dalvora/datos_participacion.h"
#include "dalvora/wizard/asistente_totales.h"
#include "participation/model/cifra.h"
#include "participation/model/documento_papeleta.h"
#include "participation/wizard/bloque_anunciante.h"
#include "participation/wizard/edicion_boleto.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace platform {
class RichTextBox;
class RuntimeError;
} // namespace platform

namespace dalvora::asistente {

// The wizard's fields as the window holds them (texts as typed).
struct CamposAsistente {
    QString Bas;
    QString Numero;
    QString Coste;
    QString Donativo;
    QString Total;
    QString Dia;
    QString Mes;
    QString Agno;
    QString Autorizacion;
    QString depositario;
    QString logo = QStringLiteral("Ninguno");
    participation::Anunciante anunciante;
    bool sinRecargo = false; // Option1(1) "No" is selected
    bool Check1 = false;     // leave the advertiser box alone
    bool amodifica = false;
    ResumenTrabajo resumen; // the labels CosteTotal, boletos, resto
};

// What of the main window the step works on besides the record's fields.
struct BoletoAsistente {
    std::array<platform::RichTextBox *, participation::kSlipBoxes> RichTextBox2{};
    const std::array<QString, 13> &MesesLetras;
    // The line drawn above box 3 while the slip carries the surcharge, when given.
    participation::LineaCm *Line1 = nullptr;
    float caja3Left = 0, caja3Top = 0, caja3Width = 0; // box 3, centimetres
};

// The boxes of the main window as the step takes them.
template <class Caja>
std::array<platform::RichTextBox *, participation::kSlipBoxes>
cajasDe(const std::array<Caja *, participation::kSlipBoxes> &cajas)
{
    std::array<platform::RichTextBox *, participation::kSlipBoxes> r{};
    for (std::size_t i = 0; i < r.size(); ++i)
        r[i] = cajas[i];
    return r;
}

// The run-log situation of an error inside the step.
inline const QString kSituacionSalida = QStringLiteral("..¿Cuando? A la salida del asistente.");

// What the window does after the step, besides copying `campos` back into its fields.
struct ResultadoAplicacion {
    QString rotuloArchivo;   // the main window's file caption, "Archivo: [...]"
    bool logoNinguno = true; // Image1(0) takes the empty default picture
};

// Runs the step on the main window's record `datos` in place, the wizard's `campos` (their day, donation and
// summary are rewritten as the window must show them) and the slip. Each part that
// fails is abandoned: IMPRIMIENDO is cleared, `alFallar` reports the error (run log
// with kSituacionSalida, error agent) and the step goes on with the next part. The
// logo picture itself is the window's: see escalaLogo.
ResultadoAplicacion AplicaAsistente(CamposAsistente &campos, DatosParticipacion &datos,
                                    BoletoAsistente &boleto,
                                    const std::function<void(const platform::RuntimeError &)> &alFallar);

// Parts of the step the window or its tests use on their own.

// The draw date of box 11: the day with a leading "0" when it is one character long,
// then month and year as typed ("07-3-2009").
QString fechaSorteo(const QString &dia, const QString &mes, const QString &agno);

// The day field as the step rewrites it: its leading number without the sign
// position ("07" gives "7", the empty text "0").
QString diaReescrito(const QString &dia);

} // namespace dalvora::asistente
