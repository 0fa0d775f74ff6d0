#include "participation/wizard/bloque_anunciante.h"

#include "platform/rich_text.h"

#include <algorithm>
#include <optional>

namespace participation::asistente {

namespace {

const QString kSalto = QStringLiteral("\r");
constexpr int kSaltoEnCaja = 2; // a line break as the box counts it
const QString kTel = QStringLiteral("Tel. ");
const QString kFax = QStringLiteral("Fax: ");
const QString kGuion = QStringLiteral(" - ");

bool presente(const QString &campo)
{
    return !campo.isEmpty();
}

bool vacio(const Anunciante &a)
{
    return !presente(a.Razon) && !presente(a.direccion) && !presente(a.tel) && !presente(a.fax) &&
           !presente(a.cp) && !presente(a.poblacion) && !presente(a.provincia);
}

void daFormato(platform::RichTextBox &caja, int inicio, int largo, const QString &fuente, double puntos,
               std::optional<bool> negrita = std::nullopt)
{
    caja.setSelStart(inicio);
    caja.setSelLength(largo);
    if (negrita)
        caja.setSelBold(*negrita);
    caja.setSelFontName(fuente);
    caja.setSelFontSize(puntos);
}

} // namespace

QString textoBloqueAnunciante(const Anunciante &a)
{
    if (vacio(a))
        return QStringLiteral("Publicidad");
    QString t;
    if (presente(a.Razon))
        t += a.Razon + kSalto;
    if (presente(a.direccion))
        t += a.direccion + kSalto;
    if (presente(a.tel))
        t += kTel + a.tel;
    if (presente(a.fax)) {
        if (presente(a.tel))
            t += kGuion;
        t += kFax + a.fax + kSalto;
    } else if (presente(a.tel)) {
        t += kSalto;
    }
    if (presente(a.cp))
        t += a.cp;
    if (presente(a.poblacion)) {
        if (presente(a.cp))
            t += QStringLiteral(" ");
        t += a.poblacion;
        if (presente(a.provincia))
            t += kSalto;
    } else if (presente(a.cp) && presente(a.provincia)) {
        t += kSalto;
    }
    if (presente(a.provincia))
        t += a.provincia;
    return t;
}

namespace {

void ConstruyeBloque(const Anunciante &a, platform::RichTextBox &trabajo, platform::RichTextBox &caja6)
{
    const bool sinDatos = vacio(a);
    trabajo.setSelStart(0);
    trabajo.setSelLength(trabajo.TextLength());
    if (sinDatos) {
        trabajo.setSelFontName(QStringLiteral("Times New Roman"));
        trabajo.setSelFontSize(16);
    } else {
        trabajo.setSelFontName(QStringLiteral("Arial"));
        trabajo.setSelFontSize(9);
    }
    trabajo.setSelBold(false);
    trabajo.setSelItalic(false);
    trabajo.setSelUnderline(false);
    trabajo.setText(QString());
    trabajo.setSelAlignment(platform::RichTextBox::rtfCenter);
    trabajo.setText(textoBloqueAnunciante(a));
    caja6.setTextRTF(trabajo.TextRTF());
    if (sinDatos)
        return;

    // p: the characters of the block besides the field texts (prefixes, separators,
    // line breaks) up to the line being formatted.
    const auto L = [](const QString &campo) { return static_cast<int>(campo.size()); };
    int p = 0;
    if (presente(a.Razon)) {
        daFormato(caja6, p, L(a.Razon), QStringLiteral("Times New Roman"), 12, true);
        p += kSaltoEnCaja;
    }
    if (presente(a.direccion)) {
        daFormato(caja6, p + L(a.Razon), L(a.direccion), QStringLiteral("Arial"), 9);
        p += kSaltoEnCaja;
    }
    if (presente(a.tel)) {
        daFormato(caja6, p + L(a.Razon) + L(a.direccion), L(a.tel) + L(kTel), QStringLiteral("Arial"), 8);
        p += L(kTel);
        if (!presente(a.fax))
            p += kSaltoEnCaja;
    }
    if (presente(a.fax)) {
        const int guion = presente(a.tel) ? L(kGuion) : 0;
        daFormato(caja6, p + L(a.Razon) + L(a.direccion) + L(a.tel), L(a.fax) + L(kFax) + guion,
                  QStringLiteral("Arial"), 8);
        p += L(kFax) + guion + kSaltoEnCaja;
    }
    const int hastaCp = L(a.Razon) + L(a.direccion) + L(a.tel) + L(a.fax);
    if (presente(a.cp)) {
        daFormato(caja6, p + hastaCp, L(a.cp), QStringLiteral("Arial"), 9);
        if (!presente(a.poblacion))
            p += kSaltoEnCaja;
    }
    if (presente(a.poblacion)) {
        const int blanco = presente(a.cp) ? 1 : 0;
        daFormato(caja6, p + hastaCp + L(a.cp), L(a.poblacion) + blanco, QStringLiteral("Arial"), 9);
        p += blanco + kSaltoEnCaja;
    }
    if (presente(a.provincia))
        daFormato(caja6, p + hastaCp + L(a.cp) + L(a.poblacion), L(a.provincia), QStringLiteral("Arial"), 10);
}

} // namespace

void ConstruyeBloqueAnunciante(const Anunciante &a, platform::RichTextBox &trabajo,
                               platform::RichTextBox &caja6)
{
    // The lines are formatted through selections of the box; the user's own selection
    // comes back afterwards (as far as the new text reaches), not the last line's.
    const int inicio = caja6.SelStart();
    const int largo = caja6.SelLength();
    ConstruyeBloque(a, trabajo, caja6);
    const int total = caja6.TextLength();
    caja6.setSelStart(std::min(inicio, total));
    caja6.setSelLength(std::min(largo, total - caja6.SelStart()));
}

void ConstruyeBloqueAnunciante(const Anunciante &a, platform::RichTextBox &caja6)
{
    platform::RichTextBox trabajo;
    ConstruyeBloqueAnunciante(a, trabajo, caja6);
}

} // namespace participation::asistente
