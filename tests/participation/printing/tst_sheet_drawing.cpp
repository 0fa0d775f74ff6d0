// The slips of a sheet drawn on a recording printer from a slip that no window holds:
// the pictures and the rule line at every slip position one pitch apart, the numbers
// in the places of boxes 8 and 9 in their box's first character's format, the blank
// positions of a partial sheet left blank, and the background behind every position.

#include "participation/printing/sheet_drawing.h"
#include "platform/printer.h"

#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>
#include <memory>

using namespace participation;
using platform::PrintCall;

namespace {

constexpr double Tol = 0.01;

bool near(const QPointF &a, const QPointF &b)
{
    return std::abs(a.x() - b.x()) < Tol && std::abs(a.y() - b.y()) < Tol;
}

platform::Picture imagen(QColor color)
{
    QImage i(16, 8, QImage::Format_RGB32);
    i.fill(color);
    return platform::Picture::fromImage(i);
}

// A slip of `tipo` a sheet with one picture, the rule line, no text and the two
// numbers, in twips at slip position 1, all within a quarter sheet.
DibujoPapeleta papeleta(int tipo, const platform::Picture &logo)
{
    DibujoPapeleta d;
    d.tipo = tipo;
    d.paso = pasoPapeleta(tipo);
    d.imagenes.append({logo, QRectF(716.5, 534.9, 2268, 1134)});
    d.linea = QLineF(6256.5, 2929.9, 8986.5, 2929.9);
    d.numeros[0].x = 7000;
    d.numeros[0].y = 3500;
    d.numeros[1].x = 7100;
    d.numeros[1].y = 3130;
    d.formato = QStringLiteral("0");
    return d;
}

struct RecordingPrinter {
    RecordingPrinter()
    {
        auto backend = std::make_unique<platform::RecordingBackend>();
        recorder = backend.get();
        printer = std::make_unique<platform::Printer>(std::move(backend));
    }
    platform::RecordingBackend *recorder = nullptr;
    std::unique_ptr<platform::Printer> printer;
};

} // namespace

class tst_sheet_drawing : public QObject {
    Q_OBJECT
private slots:
    void pitches()
    {
        QCOMPARE(pasoPapeleta(3), 5613.3);
        QCOMPARE(pasoPapeleta(4), 4209.975);
        QCOMPARE(pasoFondo(3), 5613.0);
        QCOMPARE(pasoFondo(4), 4195.0);
    }

    // Each position a pitch below the one before; a partial sheet's blank positions get
    // nothing, not even the line.
    void slipAtEveryPosition_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("posiciones");
        QTest::addColumn<QList<qint64>>("numeros");
        QTest::newRow("three a sheet") << 3 << 3 << QList<qint64>{1, 2, 3};
        QTest::newRow("four a sheet") << 4 << 4 << QList<qint64>{1, 4, 7, 10};
        QTest::newRow("two of four") << 4 << 2 << QList<qint64>{3, 6};
        QTest::newRow("one of three, from 101") << 3 << 1 << QList<qint64>{104};
        QTest::newRow("more positions than the sheet has") << 3 << 5 << QList<qint64>{1, 2, 3};
    }
    void slipAtEveryPosition()
    {
        QFETCH(int, tipo);
        QFETCH(int, posiciones);
        QFETCH(QList<qint64>, numeros);
        RecordingPrinter p;
        const platform::Picture logo = imagen(Qt::red);
        const DibujoPapeleta d = papeleta(tipo, logo);
        std::array<std::int64_t, 4> n{};
        for (int j = 0; j < numeros.size(); ++j)
            n[std::size_t(j)] = numeros[j];
        QVERIFY(!ImprimeHoja(*p.printer, d, posiciones, n, false));
        const platform::RecordingBackend &r = *p.recorder;
        const int dibujadas = int(numeros.size());

        // The same picture at every position.
        const auto pics = r.callsOf(PrintCall::Picture);
        QCOMPARE(int(pics.size()), dibujadas);
        for (int j = 0; j < dibujadas; ++j) {
            QVERIFY(near(pics[j].at, QPointF(716.5, 534.9 + j * d.paso)));
            QCOMPARE(pics[j].pictureKey, logo.cacheKey());
            QVERIFY(std::abs(pics[j].size.width() - 2268) < Tol);
        }
        // Line1, pen 2, at each position.
        const auto lines = r.callsOf(PrintCall::Line);
        QCOMPARE(int(lines.size()), dibujadas);
        for (int j = 0; j < dibujadas; ++j) {
            QVERIFY(near(lines[j].at, QPointF(6256.5, 2929.9 + j * d.paso)));
            QVERIFY(near(lines[j].to, QPointF(8986.5, 2929.9 + j * d.paso)));
            QCOMPARE(lines[j].width, 2);
        }
        // Box 8's place at every position, then box 9's, each slip with its number.
        QList<PrintCall> ns;
        for (const PrintCall &c : r.callsOf(PrintCall::Text))
            if (c.text.startsWith(QStringLiteral("Nº ")))
                ns.append(c);
        QCOMPARE(int(ns.size()), 2 * dibujadas);
        for (int j = 0; j < dibujadas; ++j) {
            const QString texto = QStringLiteral("Nº ") + QString::number(numeros[j]);
            QCOMPARE(ns[j].text, texto);
            QCOMPARE(ns[j + dibujadas].text, texto);
            QVERIFY(near(ns[j].at, QPointF(7000, 3500 + j * d.paso)));
            QVERIFY(near(ns[j + dibujadas].at, QPointF(7100, 3130 + j * d.paso)));
            QCOMPARE(ns[j].page, 1);
        }
        QVERIFY(r.callsOf(PrintCall::NewPage).isEmpty());
    }

    void noPositionDrawsNothing()
    {
        RecordingPrinter p;
        QVERIFY(!ImprimeHoja(*p.printer, papeleta(4, imagen(Qt::red)), 0, {1, 2, 3, 4}, false));
        QVERIFY(p.recorder->callsOf(PrintCall::Picture).isEmpty());
        QVERIFY(p.recorder->callsOf(PrintCall::Line).isEmpty());
        QVERIFY(p.recorder->callsOf(PrintCall::Text).isEmpty());
    }

    // A number box that mixes sizes prints in one definite format, its first character's.
    void numberInItsFirstCharactersFormat()
    {
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("Nº xx"));
        QTextCursor all(&doc);
        all.select(QTextCursor::Document);
        QTextCharFormat doce;
        doce.setFontFamilies({QStringLiteral("Times New Roman")});
        doce.setFontPointSize(12);
        all.mergeCharFormat(doce);
        QTextCursor first(&doc);
        first.setPosition(0);
        first.setPosition(1, QTextCursor::KeepAnchor);
        QTextCharFormat catorce;
        catorce.setFontPointSize(14);
        catorce.setFontWeight(QFont::Bold);
        first.mergeCharFormat(catorce);
        const FormatoNumero f = formatoPrimerCaracter(doc, Qt::black);
        QVERIFY(f.tamano);
        QCOMPARE(*f.tamano, 14.0);
        QVERIFY(f.negrita);
        QVERIFY(!f.cursiva);

        RecordingPrinter p;
        DibujoPapeleta d = papeleta(4, imagen(Qt::red));
        d.numeros[1].formato = f;
        QVERIFY(!ImprimeHoja(*p.printer, d, 4, {1, 2, 3, 4}, false));
        QList<PrintCall> ns;
        for (const PrintCall &c : p.recorder->callsOf(PrintCall::Text))
            if (c.text.startsWith(QStringLiteral("Nº ")))
                ns.append(c);
        QCOMPARE(int(ns.size()), 8);
        for (int j = 4; j < 8; ++j) {
            QVERIFY(std::abs(ns[j].fontSize - 14) < 0.05);
            QVERIFY(ns[j].bold);
        }
    }

    // DalvoraV4's background pictures: the one chosen behind every position of the page,
    // moved back by the offsets.
    void backgroundBehindEveryPosition_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("posiciones");
        QTest::addColumn<double>("paso");
        QTest::newRow("four a sheet") << 0 << 4 << 4195.0;
        QTest::newRow("three a sheet") << 1 << 3 << 5613.0;
        QTest::newRow("three a sheet, the other") << 2 << 3 << 5613.0;
    }
    void backgroundBehindEveryPosition()
    {
        QFETCH(int, k);
        QFETCH(int, posiciones);
        QFETCH(double, paso);
        SlipSnapshot slip;
        const platform::Picture fondo = imagen(Qt::blue);
        slip.Papeleta[std::size_t(k)] = {fondo, QRectF(0, 0, 11906, paso), true};
        RecordingPrinter p;
        ImprimeFondo(*p.printer, slip, k, 283.5, 170.1);
        const auto pics = p.recorder->callsOf(PrintCall::Picture);
        QCOMPARE(int(pics.size()), posiciones);
        for (int j = 0; j < posiciones; ++j) {
            QVERIFY(near(pics[j].at, QPointF(-425.25, j * paso - 204.12)));
            QCOMPARE(pics[j].pictureKey, fondo.cacheKey());
            QVERIFY(std::abs(pics[j].size.height() - paso) < Tol);
        }
    }

    void noBackgroundWithoutItsPicture()
    {
        SlipSnapshot slip;
        RecordingPrinter p;
        ImprimeFondo(*p.printer, slip, 1, 283.5, 170.1);
        ImprimeFondo(*p.printer, slip, 3, 283.5, 170.1);
        QVERIFY(p.recorder->callsOf(PrintCall::Picture).isEmpty());
    }
};

QTEST_MAIN(tst_sheet_drawing)
#include "tst_sheet_drawing.moc"
