#include "dalvora/wizard/aplica_asistente.h"

#include "dalvora/module1.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/rich_text.h"

#include <cmath>
#include <cstdlib>

using namespace participation;

namespace dalvora::asistente {

using namespace participation::asistente; // the core's part of it

namespace numfmt = platform::numfmt;

namespace {

// The month number of the field when it names a month (1 to 12), else nothing. A
// field such as ".4" passes the 0 to 13 test but rounds to 0, which names no month:
// taking it would put the empty text in place of the month name in box 1.
std::optional<int> numeroDeMes(const QString &mes)
{
    const double m = numeroInicial(mes);
    if (!(m > 0 && m < 13))
        return std::nullopt;
    const int n = numfmt::cInt(m);
    if (n < 1 || n > 12)
        return std::nullopt;
    return n;
}

platform::RichTextBox &caja(BoletoAsistente &b, int i)
{
    if (!b.RichTextBox2[static_cast<std::size_t>(i)])
        platform::raise(platform::err::ObjectNotSet);
    return *b.RichTextBox2[static_cast<std::size_t>(i)];
}

} // namespace

QString fechaSorteo(const QString &dia, const QString &mes, const QString &agno)
{
    const QString d = dia.size() == 1 ? QStringLiteral("0") + dia : dia;
    return d + u'-' + mes + u'-' + agno;
}

QString diaReescrito(const QString &dia)
{
    QString s = numfmt::str(numeroInicial(dia));
    if (s.startsWith(u' '))
        s.remove(0, 1);
    return s;
}

ResultadoAplicacion AplicaAsistente(CamposAsistente &campos, DatosParticipacion &datos,
                                    BoletoAsistente &boleto,
                                    const std::function<void(const platform::RuntimeError &)> &alFallar)
{
    ResultadoAplicacion resultado;
    // One part of the step: a failure abandons it, is reported and the step goes on.
    const auto parte = [&](auto &&hacer) {
        try {
            hacer();
        } catch (const platform::RuntimeError &e) {
            datos.IMPRIMIENDO = false;
            if (alFallar)
                alFallar(e);
        }
    };
    // The donation field written from code runs its change handler, as a typed one does.
    const auto ponDonativo = [&](const QString &texto) {
        if (campos.Donativo == texto)
            return;
        campos.Donativo = texto;
        if (costeCambiado(datos.Total, campos.Coste, campos.Donativo, campos.resumen))
            campos.amodifica = true;
    };

    // The values the boxes still show, before the record takes the new ones.
    const QString diaViejo = datos.Dia;
    const QString agnoViejo = datos.Agno;
    const double costeViejo = datos.Coste;
    const double donativoViejo = datos.Donativo;
    const QString mesletrasViejo = datos.Mesletras;

    datos.IMPRIMIENDO = true;
    parte([&] { datos.BaseNum = numfmt::cLng(campos.Bas); });
    parte([&] { campos.Dia = diaReescrito(campos.Dia); });

    // Surcharge.
    if (campos.sinRecargo) {
        parte([&] { ponDonativo(QStringLiteral("0")); });
        parte([&] { caja(boleto, 2).setVisible(false); });
        datos.DONATIVOS = false;
        if (boleto.Line1) {
            boleto.Line1->X2 = boleto.Line1->X1;
            boleto.Line1->Y2 = boleto.Line1->Y1;
        }
    } else {
        parte([&] { caja(boleto, 2).setVisible(true); });
        datos.DONATIVOS = true;
        if (LineaCm *l = boleto.Line1; l && l->X1 == l->X2 && l->Y1 == l->Y2) {
            l->X2 = boleto.caja3Left + boleto.caja3Width + 0.2f;
            l->X1 = boleto.caja3Left - 0.2f;
            l->Y2 = boleto.caja3Top - 0.3f;
            l->Y1 = boleto.caja3Top - 0.3f;
        }
    }

    // Logo: the record's path; the window loads and fits the picture.
    resultado.logoNinguno = campos.logo == QStringLiteral("Ninguno");
    datos.FicheroIMG1 = resultado.logoNinguno ? QStringLiteral("Ninguno") : campos.logo;

    // Boxes the wizard fills completely.
    parte([&] { PONTEXTO(campos.Autorizacion, caja(boleto, 13)); });
    parte([&] { PONTEXTO(campos.Numero, caja(boleto, 4)); });
    parte([&] { PONTEXTO(campos.Numero, caja(boleto, 0)); });

    datos.Mes = campos.Mes;
    // The total field holds what was typed while it has the focus; the record already
    // holds it rounded, and an unreadable text leaves the record's total.
    if (const auto t = lecturaEstricta(campos.Total))
        datos.Total = std::round(*t);

    // In-place replacements of the old values.
    const auto desdeFinal = [&](int i) { return std::max(0, caja(boleto, i).TextLength() - 50); };
    parte([&] { reemplazaEnCaja(caja(boleto, 1), diaViejo, campos.Dia, desdeFinal(1)); });
    parte([&] {
        const QString nuevo = numfmt::toText(numfmt::cDbl(campos.Coste));
        reemplazaEnCaja(caja(boleto, 1), numfmt::toText(costeViejo).trimmed(), nuevo);
    });
    parte([&] { reemplazaEnCaja(caja(boleto, 1), agnoViejo, campos.Agno, desdeFinal(1)); });
    parte([&] {
        QString viejo = numfmt::toText(donativoViejo).trimmed();
        if (viejo.startsWith(u'.') || viejo.startsWith(u','))
            viejo.prepend(u'0');
        reemplazaEnCaja(caja(boleto, 2), viejo, numfmt::toText(numfmt::val(campos.Donativo)));
    });
    const QString conDonativoViejo = numfmt::toText(donativoViejo + costeViejo).trimmed();
    parte([&] {
        reemplazaEnCaja(caja(boleto, 3), conDonativoViejo,
                        numfmt::toText(numfmt::val(campos.resumen.CosteTotal)));
    });
    parte([&] {
        if (const auto m = numeroDeMes(campos.Mes))
            reemplazaEnCaja(caja(boleto, 1), mesletrasViejo,
                            boleto.MesesLetras.at(static_cast<std::size_t>(*m)));
    });
    parte([&] {
        reemplazaEnCaja(caja(boleto, 7), conDonativoViejo,
                        numfmt::toText(numfmt::val(campos.resumen.CosteTotal)));
    });

    resultado.rotuloArchivo = rotuloArchivo(datos.ficheroLOT);

    datos.Dia = campos.Dia;
    datos.Agno = campos.Agno;
    parte([&] { datos.Donativo = numfmt::val(campos.Donativo); });
    parte([&] { datos.Coste = numfmt::val(campos.Coste); });

    parte([&] {
        const QString marcador = marcadorNumero(datos.Total, datos.Coste);
        parte([&] { PONTEXTO(marcador, caja(boleto, 8)); });
        parte([&] { PONTEXTO(marcador, caja(boleto, 9)); });
    });
    parte([&] { PONTEXTO(fechaSorteo(datos.Dia, datos.Mes, datos.Agno), caja(boleto, 11)); });
    parte([&] { PONTEXTO(campos.depositario, caja(boleto, 12)); });

    const Anunciante &a = campos.anunciante;
    datos.anunciante = a;

    if (const auto m = numeroDeMes(campos.Mes))
        datos.Mesletras = boleto.MesesLetras.at(static_cast<std::size_t>(*m));

    if (!campos.Check1)
        parte([&] { ConstruyeBloqueAnunciante(a, caja(boleto, 6)); });

    datos.modifica = campos.amodifica;
    datos.IMPRIMIENDO = false;
    return resultado;
}

} // namespace dalvora::asistente
