#pragma once
// The sheets a recording printer got, as a shop reads them off the printed pages: every
// page that carries slips, in the order printed, with the numbers its slips carry.

#include "platform/printer.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace testsupport {

struct PrintedSheet {
    int documento = 0;      // 1 = the first document of the job
    int pagina = 0;         // page within its document
    int posiciones = 0;     // slips drawn: one rule line each
    QList<qint64> numeros;  // each slip's number, top to bottom (its first copy)
    QList<qint64> segundos; // ... and its second copy
    QStringList textos;     // each slip's number as printed ("Nº 001"), its first copy
};

// A page carries a slip for every rule line (pen 2) drawn on it; each slip shows its
// number twice, every slip's first copy before the second copies.
inline QList<PrintedSheet> hojasImpresas(const platform::RecordingBackend &r)
{
    QList<PrintedSheet> paginas;
    int documento = 0;
    for (const platform::PrintCall &c : r.calls) {
        if (c.kind == platform::PrintCall::BeginDoc) {
            ++documento;
            paginas.append({documento, 1, 0, {}, {}, {}});
        } else if (c.kind == platform::PrintCall::NewPage) {
            paginas.append({documento, c.page, 0, {}, {}, {}});
        } else if (paginas.isEmpty()) {
            continue;
        } else if (c.kind == platform::PrintCall::Line && c.width == 2) {
            ++paginas.last().posiciones;
        } else if (c.kind == platform::PrintCall::Text && c.text.startsWith(QStringLiteral("Nº "))) {
            bool ok = false;
            const qint64 n = c.text.mid(3).toLongLong(&ok);
            if (ok) {
                paginas.last().numeros.append(n);
                paginas.last().textos.append(c.text);
            }
        }
    }
    QList<PrintedSheet> hojas;
    for (PrintedSheet &h : paginas) {
        if (h.posiciones == 0)
            continue;
        const qsizetype mitad = h.numeros.size() / 2;
        h.segundos = h.numeros.mid(mitad);
        h.numeros = h.numeros.mid(0, mitad);
        h.textos = h.textos.mid(0, mitad);
        hojas.append(h);
    }
    return hojas;
}

} // namespace testsupport
