// A print run of a slip that no window holds: the snapshot is built by hand, the run
// prints it on a recording printer, and the sheets carry the slip's text and the
// numbers of their slips. Links the shared library alone.

#include "participation/printing/print_run.h"
#include "platform/printer.h"
#include "platform/units.h"

#include <QTextDocument>
#include <QtTest>
#include <memory>

using namespace participation;
using platform::PrintCall;

namespace {

// A slip of three to a sheet: a text box at the top, the two number boxes, the rest empty.
struct Papeleta {
    std::array<std::unique_ptr<QTextDocument>, 14> documentos;
    SlipSnapshot foto;

    explicit Papeleta(std::int16_t tipo)
    {
        foto.Tipo = tipo;
        using platform::units::cmToTwips;
        foto.Shape3 = QRectF(cmToTwips(0.5), cmToTwips(0.5), cmToTwips(18.0), cmToTwips(4.5));
        for (int i = 0; i < 14; ++i) {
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
        p.Total = 2.0 * 2 * tipo; // two sheets
        p.Coste = 2;
        p.Tipo = std::int16_t(tipo);
        p.corre = correlativa;
        p.desde = 1;
        p.hasta = 2;
        PrintRun run(printer, slip.foto, p, ValoresTirada{}, {});
        const PrintRun::Resultado fin = run.imprime();

        QCOMPARE(fin.fin, PrintRun::Fin::Completa);
        QCOMPARE(int(run.hojas().size()), 2);
        const HojaEntregada &h = run.hojas().front();
        QCOMPARE(h.posiciones, tipo);
        for (int j = 0; j < tipo; ++j)
            QCOMPARE(h.numeros[std::size_t(j)], primera[j]);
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
        p.Total = 6;
        p.Coste = 2;
        PrintRun run(printer, slip.foto, p, ValoresTirada{}, {});
        QCOMPARE(run.imprime().fin, PrintRun::Fin::PapelNoA4);
        QVERIFY(run.hojas().empty());
        QCOMPARE(r.callsOf(PrintCall::KillDoc).size(), 1);
    }
};

QTEST_MAIN(tst_PrintRun)
#include "tst_PrintRun.moc"
