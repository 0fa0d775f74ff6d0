// The print run on a recording printer: rows down the sheet, the two columns, the
// elements of each format, the text cut-off near the bottom margin and the copies.

#include "brasolin_fixture.h"
#include "platform/printer.h"
#include "platform/rich_text.h"
#include "support/box_lines.h"

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <algorithm>
#include <array>
#include <memory>

using brasolin::Principal;
using platform::PrintCall;

namespace {

constexpr double Fija = 12187; // width of "Medidas de papel automáticas"
const double Mm = 1440 / 25.4;
const double Paso40 = 40 * Mm;

// A Brasolin window on screen printing to a recorder, on the fixed sheet unless told
// otherwise.
struct Impresion {
    explicit Impresion(bool hojaFija = true)
    {
        auto backend = std::make_unique<platform::RecordingBackend>();
        rec = backend.get();
        d().setPrinter(std::make_unique<platform::Printer>(std::move(backend)));
        d().mau->setChecked(hojaFija);
        expuesta = QTest::qWaitForWindowExposed(&w());
    }
    Principal &w() { return f.window(); }
    brasolin::PrincipalTestDoor d() { return f.door(); }
    void formato(int index) { d().Modelo[index]->click(); }
    void imagen(int width = 40, int height = 40)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkRed);
        const QString path = f.dir.filePath("sello.png");
        image.save(path);
        f.dialogs.answer(platform::FileChoice{path, 1});
        d().boton[2]->click();
    }
    void texto(const QString &text) { d().texto[d().ModeloActual]->setText(text); }
    // Types into the text of the format shown, key by key, after what it holds.
    void escribe(const QString &text)
    {
        platform::RichTextBox *box = d().texto[d().ModeloActual];
        box->setFocus();
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->viewport()->rect().bottomRight());
        QTest::keyClick(box->viewport(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(box->viewport(), text);
    }
    // Every run of characters printed: font, text and the place of each character.
    QStringList glifos() const
    {
        QStringList out;
        for (const PrintCall &c : de(PrintCall::Glyphs)) {
            QString s = QStringLiteral("%1 %2%3 \"%4\"")
                            .arg(c.fontName)
                            .arg(c.fontSize)
                            .arg(c.bold ? " N" : "", c.text);
            for (const QPointF &p : c.positions)
                s += QStringLiteral(" %1,%2").arg(p.x(), 0, 'f', 2).arg(p.y(), 0, 'f', 2);
            out.append(s);
        }
        return out;
    }
    void imprimir()
    {
        rec->calls.clear();
        d().boton[0]->click();
    }
    QList<PrintCall> de(PrintCall::Kind kind) const { return rec->callsOf(kind); }
    // Every character's top-left, left column and right column alike.
    QList<QPointF> letras() const
    {
        QList<QPointF> out;
        for (const PrintCall &c : de(PrintCall::Glyphs))
            out += c.positions;
        return out;
    }
    // How many rows got some text, rows being `paso` apart from y0.
    int filasConTexto(double y0, double paso) const
    {
        QSet<int> rows;
        for (const QPointF &p : letras())
            rows.insert(int((p.y() - y0) / paso));
        return int(rows.size());
    }
    // One document of one sheet.
    bool unaHoja() const
    {
        return de(PrintCall::BeginDoc).size() == 1 && de(PrintCall::EndDoc).size() == 1 &&
               de(PrintCall::NewPage).isEmpty();
    }

    BrasolinFixture f;
    platform::RecordingBackend *rec = nullptr;
    bool expuesta = false;
};

// Wide enough to wrap in the text box of every format; typed key by key, so plain ASCII.
const QString TextoLargo = QStringLiteral("Administracion de Loterias El Sol, calle Mayor 12, Madrid");

} // namespace

class tst_imprimir : public QObject {
    Q_OBJECT
private slots:
    void rowsDownTheSheet_data()
    {
        QTest::addColumn<QString>("alto");
        QTest::addColumn<double>("altoMm");
        QTest::addColumn<double>("sup");
        QTest::addColumn<double>("alturaHoja");
        QTest::addColumn<QList<double>>("filas");
        QTest::newRow("40 mm on the fixed sheet")
            << "40" << 40.0 << 0.0 << 18878.0
            << QList<double>{0, 2267.72, 4535.43, 6803.15, 9070.87, 11338.58, 13606.30, 15874.02, 18141.73};
        // 25.4 mm is 1440 twips: the eleventh row would start exactly at the bottom.
        QTest::newRow("a row at the sheet's height is skipped")
            << "25,4" << 25.4 << 0.0 << 14400.0
            << QList<double>{0, 1440, 2880, 4320, 5760, 7200, 8640, 10080, 11520, 12960};
        QTest::newRow("top margin") << "40" << 40.0 << 10.0 << 18878.0
                                    << QList<double>{566.93,   2834.65,  5102.36,  7370.08, 9637.80,
                                                     11905.51, 14173.23, 16440.94, 18708.66};
    }
    void rowsDownTheSheet()
    {
        QFETCH(QString, alto);
        QFETCH(double, altoMm);
        QFETCH(double, sup);
        QFETCH(double, alturaHoja);
        QFETCH(QList<double>, filas);
        Impresion p;
        p.rec->setPageSetup({platform::paper::User, QSizeF(Fija, alturaHoja), 1, 1});
        p.imagen(30, 60);
        p.d().Alto->setText(alto);
        p.f.configurarPagina(3, sup, 0, 2, 0);
        p.imprimir();
        QVERIFY(p.unaHoja());
        const QList<PrintCall> pics = p.de(PrintCall::Picture);
        QCOMPARE(pics.size(), 2 * filas.size());
        const double L = 5 * Mm;
        for (qsizetype i = 0; i < filas.size(); ++i) {
            const PrintCall &left = pics[2 * i], &right = pics[2 * i + 1];
            QVERIFY2(qAbs(left.at.y() - filas[i]) < 0.01, qPrintable(QString::number(left.at.y())));
            QCOMPARE(right.at.y(), left.at.y());
            QCOMPARE(left.at.x(), L);
            QCOMPARE(right.at.x(), L + Fija / 2);
            // The custom stamp is the picture stretched to its measures, whatever its shape.
            QCOMPARE(left.size, QSizeF(25 * Mm, altoMm * Mm));
        }
        QCOMPARE(p.de(PrintCall::Line).size() + p.de(PrintCall::Box).size() + p.de(PrintCall::Glyphs).size(),
                 0);
    }

    void copiesAreSetOnEveryPrint()
    {
        Impresion p;
        p.formato(3);
        p.texto("SELLO");
        for (auto [nc, copias] : {std::pair{"3", 3}, {"1", 1}, {"3", 3}, {"0", 1}, {"2", 2}}) {
            p.d().nc->setText(QString::fromLatin1(nc));
            p.imprimir();
            QCOMPARE(p.rec->pageSetup().copies, copias);
            QVERIFY(p.unaHoja());
        }
    }

    void pitchMustBePositive_data()
    {
        QTest::addColumn<double>("inter");
        QTest::newRow("zero") << -10.0;
        QTest::newRow("negative") << -25.0;
    }
    void pitchMustBePositive()
    {
        QFETCH(double, inter);
        Impresion p;
        p.formato(3);
        p.texto("SELLO");
        p.d().Alto->setText("10");
        p.f.configurarPagina(0, 0, inter, 0, 0);
        const int before = int(p.f.messages().size());
        p.imprimir();
        QVERIFY(p.rec->calls.isEmpty());
        QCOMPARE(p.f.messages().size(), before + 1);
        QVERIFY(p.f.messages().last().contains("mayor que cero"));
    }

    void elementsOfEachFormat_data()
    {
        QTest::addColumn<int>("formato");
        QTest::addColumn<bool>("lin");
        QTest::addColumn<bool>("rec");
        QTest::addColumn<bool>("conImagen");
        QTest::addColumn<int>("lineas");
        QTest::addColumn<int>("marcos");
        QTest::newRow("right, both keys") << 1 << true << true << true << 2 << 2;
        QTest::newRow("right, line only") << 1 << true << false << true << 2 << 0;
        QTest::newRow("right, no keys") << 1 << false << false << true << 0 << 0;
        QTest::newRow("below, both keys") << 2 << true << true << true << 2 << 2;
        QTest::newRow("below, frame only") << 2 << false << true << true << 0 << 2;
        QTest::newRow("right, no picture") << 1 << true << true << false << 2 << 2;
        QTest::newRow("below, no picture") << 2 << true << true << false << 2 << 2;
        QTest::newRow("text only ignores the keys") << 3 << true << true << true << 0 << 0;
    }
    void elementsOfEachFormat()
    {
        QFETCH(int, formato);
        QFETCH(bool, lin);
        QFETCH(bool, rec);
        QFETCH(bool, conImagen);
        QFETCH(int, lineas);
        QFETCH(int, marcos);
        Impresion p;
        if (conImagen)
            p.imagen(200, 50);
        p.formato(formato);
        p.texto("SELLO");
        for (auto [key, on] : {std::pair{"lin", lin}, {"rec", rec}}) {
            QAction *a = p.d().Toolbar1->Buttons(QString::fromLatin1(key));
            if (a->isChecked() != on)
                a->trigger();
        }
        const int before = int(p.f.messages().size());
        p.imprimir();
        QCOMPARE(p.f.messages().size(), before);
        QVERIFY(p.unaHoja());
        const int rows = 9;
        QCOMPARE(p.de(PrintCall::Line).size(), rows * lineas);
        QCOMPARE(p.de(PrintCall::Box).size(), rows * marcos);
        QCOMPARE(p.de(PrintCall::Picture).size(), conImagen && formato != 3 ? rows * 2 : 0);
        for (const PrintCall &c : p.de(PrintCall::Line) + p.de(PrintCall::Box))
            QCOMPARE(c.width, 8);
        QVERIFY(!p.letras().isEmpty());
        if (formato == 3)
            return;

        // The stamp is its panel at 1:1; the picture is centred in its band.
        struct Diseno {
            QLineF linea;
            QRectF marco;
            double centroBanda;
        };
        const Diseno d = formato == 1
                             ? Diseno{QLineF(1365, 60, 1365, 2265), QRectF(75, 60, 3555, 2205), 1162.5}
                             : Diseno{QLineF(30, 915, 1980, 915), QRectF(30, 30, 1965, 2250), 457.5};
        const double y = Paso40; // the second row
        // The design's twips come back exactly.
        auto cerca = [](QPointF a, QPointF b) { return QLineF(a, b).length() < 0.01; };
        if (lineas) {
            const PrintCall l = p.de(PrintCall::Line)[2];
            QVERIFY(cerca(l.at, d.linea.p1() + QPointF(0, y)));
            QVERIFY(cerca(l.to, d.linea.p2() + QPointF(0, y)));
            const PrintCall r = p.de(PrintCall::Line)[3];
            QVERIFY(cerca(r.at, l.at + QPointF(Fija / 2, 0)));
        }
        if (marcos) {
            const PrintCall b = p.de(PrintCall::Box)[2];
            QVERIFY(cerca(b.at, d.marco.topLeft() + QPointF(0, y)));
            QVERIFY(cerca(b.to, d.marco.bottomRight() + QPointF(0, y)));
        }
        if (conImagen) {
            const PrintCall pic = p.de(PrintCall::Picture)[2];
            QVERIFY(qAbs(pic.at.y() + pic.size.height() / 2 - (y + d.centroBanda)) < 1);
            // A 4:1 picture keeps its shape.
            QVERIFY(qAbs(pic.size.width() / pic.size.height() - 4) < 0.01);
        }
    }

    void twoLinesAtTheirY()
    {
        Impresion p;
        p.formato(3);
        p.texto("AB\r\nCD");
        p.imprimir();
        platform::Printer &printer = p.d().Printer();
        printer.setFontName("Arial");
        printer.setFontSize(10);
        printer.setFontBold(false);
        const double h = printer.textHeight(QString());
        const double arribaCaja = 45; // the box's top on its panel, twips
        QList<double> ys;
        for (const QPointF &pt : p.letras())
            if (pt.y() < Paso40 && pt.x() < Fija / 2)
                ys << pt.y();
        QCOMPARE(ys.size(), 4);
        QVERIFY(qAbs(ys[0] - (arribaCaja + 25)) < 0.01);
        QCOMPARE(ys[1], ys[0]);
        QVERIFY2(qAbs(ys[2] - (arribaCaja + std::nearbyint(25 + h + 25))) < 0.01,
                 qPrintable(QString::number(ys[2])));
        QCOMPARE(ys[3], ys[2]);
        QCOMPARE(p.filasConTexto(0, Paso40), 8); // a bottom margin of 10 mm
    }

    void textCutOffNearTheBottom_data()
    {
        QTest::addColumn<int>("formato");
        QTest::addColumn<QString>("pie");
        QTest::addColumn<int>("filas");
        // Rows at 0 .. 18141.73 on the 18878-twip sheet. Beside the text and text only,
        // a row's text goes while its top lies within twice the margin of the bottom;
        // below the picture, while the text's own top lies within the margin.
        QTest::newRow("right, 10 mm") << 1 << "10" << 8;
        QTest::newRow("right, 5 mm") << 1 << "5" << 9;
        QTest::newRow("right, 35 mm") << 1 << "35" << 7;
        QTest::newRow("text only, 10 mm") << 3 << "10" << 8;
        QTest::newRow("text only, 5 mm") << 3 << "5" << 9;
        QTest::newRow("below, 5 mm") << 2 << "5" << 8;
        QTest::newRow("below, 35 mm") << 2 << "35" << 8;
        QTest::newRow("below, 40 mm") << 2 << "40" << 7;
        // Text that would run off the sheet is not printed: it would start a second one.
        QTest::newRow("below, no margin") << 2 << "0" << 8;
    }
    void textCutOffNearTheBottom()
    {
        QFETCH(int, formato);
        QFETCH(QString, pie);
        QFETCH(int, filas);
        Impresion p;
        p.imagen();
        p.formato(formato);
        p.texto("SELLO");
        p.d().Bin->setText(pie);
        p.imprimir();
        QVERIFY(p.unaHoja());
        QCOMPARE(p.filasConTexto(0, Paso40), filas);
        // The picture is printed in every row all the same.
        QCOMPARE(p.de(PrintCall::Picture).size(), formato == 3 ? 0 : 18);
    }

    void rightColumnAtHalfTheWidth_data()
    {
        QTest::addColumn<bool>("hojaFija");
        QTest::addColumn<double>("mitad");
        QTest::newRow("fixed sheet") << true << Fija / 2;
        QTest::newRow("A4") << false << 11906 / 2.0;
    }
    void rightColumnAtHalfTheWidth()
    {
        QFETCH(bool, hojaFija);
        QFETCH(double, mitad);
        Impresion p(hojaFija);
        p.formato(1);
        p.texto("SELLO");
        p.d().Ancho->setText("10"); // the stamp's width plays no part
        p.imprimir();
        QList<QPointF> left, right;
        for (const QPointF &pt : p.letras())
            (pt.x() < mitad ? left : right) << pt;
        QCOMPARE(left.size(), right.size());
        QVERIFY(!left.isEmpty());
        for (const QPointF &pt : left)
            QVERIFY(right.contains(pt + QPointF(mitad, 0)));
        const QList<PrintCall> lines = p.de(PrintCall::Line);
        QCOMPARE(lines[1].at, lines[0].at + QPointF(mitad, 0));
    }

    // The stamp text typed in one format and carried through the others in any order
    // shows in each of them, and prints in the last, as if it had been typed there:
    // wrapped in its box.
    void wrappingTextThroughTheFormats_data()
    {
        QTest::addColumn<QList<int>>("orden");
        QTest::addColumn<bool>("imagen");
        for (bool imagen : {true, false}) {
            const char *con = imagen ? "with a picture" : "no picture";
            QList<int> orden{0, 1, 2, 3};
            do {
                QString name;
                for (int m : orden)
                    name += QString::number(m);
                QTest::addRow("%s, %s", qPrintable(name), con) << orden << imagen;
            } while (std::next_permutation(orden.begin(), orden.end()));
            QTest::addRow("typed in 3, then 2 and 1, %s", con) << QList<int>{3, 2, 1} << imagen;
        }
    }
    void wrappingTextThroughTheFormats()
    {
        QFETCH(QList<int>, orden);
        QFETCH(bool, imagen);
        // The same text typed straight into each format, in windows of their own.
        std::array<std::unique_ptr<Impresion>, 4> tecleado;
        for (int m = 1; m <= 3; ++m) {
            tecleado[m] = std::make_unique<Impresion>();
            Impresion &q = *tecleado[m];
            QVERIFY(q.expuesta);
            if (imagen)
                q.imagen(60, 40);
            q.formato(m);
            q.escribe(TextoLargo);
            q.d().texto[m]->clearFocus();
        }

        Impresion p;
        QVERIFY(p.expuesta);
        if (imagen)
            p.imagen(60, 40);
        int escrito = 0;
        for (int m : orden) {
            p.formato(m);
            if (m == 0)
                continue;
            if (!escrito) {
                p.escribe(TextoLargo);
                p.d().texto[m]->clearFocus();
                escrito = m;
            }
            platform::RichTextBox &caja = *p.d().texto[m];
            platform::RichTextBox &referencia = *tecleado[m]->d().texto[m];
            const QByteArray paso = QByteArray::number(m);
            QCOMPARE(caja.TextRTF(), referencia.TextRTF());
            QVERIFY2(testsupport::everyParagraphLaidOut(caja), paso);
            QVERIFY2(testsupport::boxLines(caja) == testsupport::boxLines(referencia), paso);
            QVERIFY2(testsupport::boxLines(caja).first().size() > 1, paso);
            QVERIFY2(caja.grab().toImage() == referencia.grab().toImage(), paso);
        }

        int ultimo = orden.last();
        if (ultimo == 0) { // the custom format prints no text: print the last one that does
            ultimo = orden[orden.size() - 2];
            p.formato(ultimo);
        }
        Impresion &q = *tecleado[ultimo];
        p.imprimir();
        q.imprimir();
        QVERIFY(p.unaHoja());
        const QStringList glifos = p.glifos();
        QVERIFY(glifos.size() > 2); // the text of every row
        QCOMPARE(glifos, q.glifos());
        // Each stamp's text takes several lines and none runs past its box into the
        // next column.
        const double ancho = p.d().texto[ultimo]->width() * 15.0;
        for (const PrintCall &c : p.de(PrintCall::Glyphs)) {
            QSet<double> lineas;
            double desde = Fija, hasta = 0;
            for (const QPointF &l : c.positions) {
                if (l.x() >= Fija / 2)
                    continue; // the right column's copy
                lineas.insert(l.y());
                desde = std::min(desde, l.x());
                hasta = std::max(hasta, l.x());
            }
            QVERIFY(lineas.size() > 1);
            QVERIFY(hasta - desde < ancho);
        }
    }

    void unknownFormatPrintsNothing()
    {
        Impresion p;
        p.d().ModeloActual = 5;
        p.d().Imprimir();
        QVERIFY(p.unaHoja());
        for (const PrintCall &c : p.rec->calls)
            QVERIFY(c.kind != PrintCall::Glyphs && c.kind != PrintCall::Picture && c.kind != PrintCall::Line);
    }

    void paperAndPrinterSetup()
    {
        Impresion p(false);
        QCOMPARE(p.rec->pageSetup().paperSize, platform::paper::A4);
        p.d().mau->setChecked(true);
        QCOMPARE(p.rec->pageSetup().paperSize, platform::paper::User);
        QCOMPARE(p.rec->paperTwips(), QSizeF(12187, 18878));
        p.d().mau->setChecked(false);
        QCOMPARE(p.rec->pageSetup().paperSize, platform::paper::A4);

        platform::ScriptedPrintSetup setup;
        p.d().setPrintSetup(&setup);
        setup.answers.append({true, platform::paper::A5, std::nullopt, std::nullopt, std::nullopt});
        p.d().boton[3]->click();
        QCOMPARE(setup.shown, 1);
        QCOMPARE(p.rec->pageSetup().paperSize, platform::paper::A5);
        // Cancelled: nothing changes, no message.
        const int before = int(p.f.messages().size());
        p.d().boton[3]->click();
        QCOMPARE(setup.shown, 2);
        QCOMPARE(p.rec->pageSetup().paperSize, platform::paper::A5);
        QCOMPARE(p.f.messages().size(), before);
    }

    // The queue chosen in the set-up is the program's own: the next start prints there
    // again; one since removed is said once and the default printer is used.
    void theChosenPrinterSurvivesARestart_data()
    {
        QTest::addColumn<QStringList>("queuesAtRestart");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("still installed") << QStringList{"PDF", "Oficina"} << "Oficina" << QStringList{};
        QTest::newRow("since removed")
            << QStringList{"PDF"} << "Recording printer"
            << QStringList{"La impresora Oficina, elegida en la configuración de la impresora, ya no está "
                           "instalada. Se imprimirá en la impresora predeterminada del sistema."};
    }
    void theChosenPrinterSurvivesARestart()
    {
        QFETCH(QStringList, queuesAtRestart);
        QFETCH(QString, device);
        QFETCH(QStringList, said);
        Impresion p(false);
        p.f.workstation.setPrinterQueuesOverride(QStringList{"PDF", "Oficina"});
        p.w().show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.w()));
        platform::ScriptedPrintSetup setup;
        p.d().setPrintSetup(&setup);
        setup.answers.append({true, std::nullopt, std::nullopt, std::nullopt, QStringLiteral("Oficina")});
        QTest::mouseClick(p.d().boton[3], Qt::LeftButton);
        QCOMPARE(setup.shown, 1);
        QCOMPARE(p.rec->deviceName(), "Oficina");
        QVERIFY(p.f.messages().isEmpty());
        p.w().close();

        // The next start, on the same workstation.
        p.f.workstation.setPrinterQueuesOverride(queuesAtRestart);
        for (int start = 0; start < 2; ++start) {
            const qsizetype before = p.f.messages().size();
            brasolin::ModuloSellador again(p.f.program.services());
            Principal &v = again.principal();
            brasolin::PrincipalTestDoor dv(v);
            v.show();
            QVERIFY(QTest::qWaitForWindowExposed(&v));
            // Said once: the start after has nothing to say.
            QCOMPARE(p.f.messages().mid(before), start == 0 ? said : QStringList{});
            if (start == 0 && !said.isEmpty())
                QCOMPARE(p.f.dialogs.questions.last().title, "Brasolin");
            auto backend = std::make_unique<platform::RecordingBackend>();
            platform::RecordingBackend *rec = backend.get();
            dv.setPrinter(std::make_unique<platform::Printer>(std::move(backend)));
            QCOMPARE(rec->deviceName(), device);
            // A cancelled set-up keeps the choice.
            platform::ScriptedPrintSetup cancelled;
            dv.setPrintSetup(&cancelled);
            dv.boton[3]->click();
            QCOMPARE(cancelled.shown, 1);
            QCOMPARE(rec->deviceName(), device);
            v.close();
        }
    }
};

QTEST_MAIN(tst_imprimir)
#include "tst_imprimir.moc"
