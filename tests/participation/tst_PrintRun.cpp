// A print run of a slip that no window holds: the snapshot is built by hand, the run
// prints it on a recording printer, and the sheets carry the slip's text and the
// numbers of their slips. Links the shared library alone.

#include "participation/printing/print_run.h"
#include "platform/errors.h"
#include "platform/printer.h"
#include "platform/units.h"
#include "support/printed_sheets.h"

#include <QTextDocument>
#include <QtTest>
#include <memory>

using namespace participation;
using platform::PrintCall;
using testsupport::hojasImpresas;
using testsupport::PrintedSheet;

namespace {

// A slip of three to a sheet: a text box at the top, the two number boxes, the rest empty.
struct Papeleta {
    std::array<std::unique_ptr<QTextDocument>, participation::kSlipBoxes> documentos;
    SlipSnapshot foto;

    explicit Papeleta(std::int16_t tipo)
    {
        foto.Tipo = tipo;
        using platform::units::cmToTwips;
        foto.Shape3 = QRectF(cmToTwips(0.5), cmToTwips(0.5), cmToTwips(18.0), cmToTwips(4.5));
        for (int i = 0; i < participation::kSlipBoxes; ++i) {
            auto &doc = documentos[std::size_t(i)];
            doc = std::make_unique<QTextDocument>();
            doc->setDocumentMargin(0);
            doc->setDefaultFont(QFont(QStringLiteral("Arial"), 10));
            SlipTextBox &b = foto.boxes[std::size_t(i)];
            b.document = doc.get();
            b.left = 600 + 100 * i;
            b.top = 600;
            b.width = 3000;
            b.visible = i == 0 || i == 8 || i == 9;
        }
        documentos[0]->setPlainText(QStringLiteral("Lotería"));
        documentos[8]->setPlainText(QStringLiteral("Nº xx"));
        documentos[9]->setPlainText(QStringLiteral("Nº xx"));
        foto.textos[0] = QStringLiteral("Lotería");
    }
};

QStringList textos(const platform::RecordingBackend &r, int pagina)
{
    QStringList out;
    for (const PrintCall &c : r.calls)
        if (c.page == pagina && (c.kind == PrintCall::Text || c.kind == PrintCall::Glyphs) &&
            !c.text.trimmed().isEmpty())
            out.append(c.text);
    return out;
}

} // namespace

class tst_PrintRun : public QObject {
    Q_OBJECT
private slots:
    void sheetsOfASnapshot_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("correlativa");
        QTest::addColumn<QList<qint64>>("primera"); // the numbers of the first sheet
        QTest::newRow("three a sheet, stacked") << 3 << false << QList<qint64>{1, 3, 5};
        QTest::newRow("four a sheet, correlative") << 4 << true << QList<qint64>{1, 2, 3, 4};
    }
    void sheetsOfASnapshot()
    {
        QFETCH(int, tipo);
        QFETCH(bool, correlativa);
        QFETCH(QList<qint64>, primera);
        Papeleta slip{std::int16_t(tipo)};
        auto backend = std::make_unique<platform::RecordingBackend>();
        platform::RecordingBackend &r = *backend;
        platform::Printer printer(std::move(backend));

        ParametrosTirada p;
        p.tirada = numeracion::calculaTirada(2.0 * 2 * tipo, 2, 1, tipo, correlativa).tirada; // two sheets
        p.desde = 1;
        p.hasta = 2;
        PrintRun run(printer, slip.foto, p, ValoresTirada{}, {});
        const PrintRun::Resultado fin = run.imprime();

        QCOMPARE(fin.fin, PrintRun::Fin::Completa);
        const QList<PrintedSheet> hojas = hojasImpresas(r);
        QCOMPARE(int(hojas.size()), 2);
        const PrintedSheet &h = hojas.front();
        QCOMPARE(h.posiciones, tipo);
        QCOMPARE(h.numeros, primera);
        QCOMPARE(run.valores().formatoNumero, QStringLiteral("0"));

        // Each slip of the first page carries the text and its two numbers.
        const QStringList t = textos(r, 1);
        QCOMPARE(t.count(QStringLiteral("Lotería")), tipo);
        for (qint64 n : primera)
            QCOMPARE(t.count(QStringLiteral("Nº ") + QString::number(n)), 2);
        QCOMPARE(r.callsOf(PrintCall::EndDoc).size(), 1);
        QVERIFY(r.callsOf(PrintCall::KillDoc).isEmpty());
    }

    // A paper other than A4, chosen while the dialog was open, prints nothing.
    void otherPaperPrintsNothing()
    {
        Papeleta slip(3);
        auto backend = std::make_unique<platform::RecordingBackend>();
        platform::RecordingBackend &r = *backend;
        platform::Printer printer(std::move(backend));
        platform::PageSetup setup = r.pageSetup();
        setup.paperSize = platform::paper::A5;
        r.setPageSetup(setup);
        ParametrosTirada p;
        p.tirada = numeracion::calculaTirada(6, 2, 1, 3).tirada;
        PrintRun run(printer, slip.foto, p, ValoresTirada{}, {});
        QCOMPARE(run.imprime().fin, PrintRun::Fin::PapelNoA4);
        QVERIFY(hojasImpresas(r).isEmpty());
        QCOMPARE(r.callsOf(PrintCall::KillDoc).size(), 1);
    }
    // A long stacked run ends its document every 2500 sheets in DalvoraV4 and stays one
    // document in Korvad; the sheets and their page breaks are the same.
    void documentsOfALongRun_data()
    {
        QTest::addColumn<qint64>("hojasPorDocumento");
        QTest::addColumn<int>("documentos");
        QTest::newRow("DalvoraV4") << qint64(numeracion::HojasPorDocumento) << 2;
        QTest::newRow("Korvad") << qint64(0) << 1;
    }
    void documentsOfALongRun()
    {
        QFETCH(qint64, hojasPorDocumento);
        QFETCH(int, documentos);
        Papeleta slip(3);
        auto backend = std::make_unique<platform::RecordingBackend>();
        platform::RecordingBackend &r = *backend;
        platform::Printer printer(std::move(backend));
        constexpr int hojas = 2503;
        ParametrosTirada p;
        p.tirada = numeracion::calculaTirada(3 * hojas, 1, 1, 3).tirada;
        p.desde = 1;
        p.hasta = hojas;
        PerfilTirada perfil;
        perfil.hojasPorDocumento = hojasPorDocumento;
        PrintRun run(printer, slip.foto, p, ValoresTirada{}, perfil);
        QCOMPARE(run.imprime().fin, PrintRun::Fin::Completa);
        QCOMPARE(int(hojasImpresas(r).size()), hojas);
        QCOMPARE(int(r.callsOf(PrintCall::EndDoc).size()), documentos);
        // A document's end takes the place of the page break before the next sheet.
        QCOMPARE(int(r.callsOf(PrintCall::NewPage).size()), hojas - documentos);
    }

    // Korvad's pools ticket block: drawn on every sheet with the sheet's slip count, over
    // the pictures and under the slip's text.
    void blockUnderTheTexts()
    {
        Papeleta slip(3);
        auto backend = std::make_unique<platform::RecordingBackend>();
        platform::RecordingBackend &r = *backend;
        platform::Printer printer(std::move(backend));
        ParametrosTirada p;
        p.tirada = numeracion::calculaTirada(10, 2, 1, 3).tirada; // five slips: a full sheet and one of two
        p.desde = 1;
        p.hasta = 2;
        QList<int> posiciones;
        QList<qsizetype> antesDe; // calls on the printer when the block was drawn
        PerfilTirada perfil;
        perfil.bajoTextos = [&](int n) {
            posiciones.append(n);
            antesDe.append(r.calls.size());
            printer.line(0, 0, 10, 10);
        };
        PrintRun run(printer, slip.foto, p, ValoresTirada{}, perfil);
        QCOMPARE(run.imprime().fin, PrintRun::Fin::Completa);
        QCOMPARE(posiciones, (QList<int>{3, 2}));
        for (int k = 0; k < 2; ++k) {
            const PrintCall &bloque = r.calls[antesDe[k]];
            QCOMPARE(bloque.kind, PrintCall::Line);
            QCOMPARE(bloque.page, k + 1);
            // The slip's text of that sheet comes after it.
            bool texto = false;
            for (qsizetype i = antesDe[k] + 1; i < r.calls.size() && r.calls[i].page == k + 1; ++i)
                texto = texto || r.calls[i].text.contains(QStringLiteral("Lotería"));
            QVERIFY(texto);
        }
    }

    // Korvad places its numbers in 16-bit twips: a number box beyond them is an overflow,
    // raised to the caller, as is a failed step of the slip's text when nothing retries it.
    void errorsReachTheCaller_data()
    {
        QTest::addColumn<int>("caja");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<int>("error");
        QTest::newRow("number box below 16 bits") << 9 << 600.0 << 40000.0 << int(platform::err::Overflow);
        QTest::newRow("number box beyond 16 bits across")
            << 8 << 40000.0 << 600.0 << int(platform::err::Overflow);
        QTest::newRow("a text box whose places pass 32 bits") << 0 << -4.0e9 << 600.0 << -1;
    }
    void errorsReachTheCaller()
    {
        QFETCH(int, caja);
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(int, error);
        Papeleta slip(3);
        slip.foto.boxes[std::size_t(caja)].left = left;
        slip.foto.boxes[std::size_t(caja)].top = top;
        auto backend = std::make_unique<platform::RecordingBackend>();
        platform::RecordingBackend &r = *backend;
        platform::Printer printer(std::move(backend));
        ParametrosTirada p;
        p.tirada = numeracion::calculaTirada(6, 2, 1, 3).tirada;
        PerfilTirada perfil;
        perfil.numerosEn16Bits = true;
        PrintRun run(printer, slip.foto, p, ValoresTirada{}, perfil);
        int numero = 0;
        try {
            run.imprime();
        } catch (const platform::RuntimeError &e) {
            numero = e.number();
        }
        QVERIFY(numero != 0);
        if (error >= 0)
            QCOMPARE(numero, error);
        // Nothing of the slip was drawn, and the document is the caller's to drop.
        QVERIFY(textos(r, 1).isEmpty());
        QVERIFY(r.callsOf(PrintCall::EndDoc).isEmpty());
        QVERIFY(r.callsOf(PrintCall::KillDoc).isEmpty());
    }
};

QTEST_MAIN(tst_PrintRun)
#include "tst_PrintRun.moc"
