// The sheets DalvoraV4's print command draws from its main window: where the default
// slip's pictures, line, texts and numbers land at every slip position, the numbers of
// each sheet, the partial last sheet, the ends of document of long runs, and a run
// printed through CUPS and read back.

#include "frmMain_test_door.h"
#include "participation/printing/sheet_drawing.h"
#include "participation/window/imprimir_test_door.h"
#include "participation/window/resumen.h"
#include "participation/window/slip_objects.h"
#include "platform/printer_backends.h"
#include "print_fixture.h"
#include "support/pdf_support.h"
#include "support/printed_sheets.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QtTest>
#include <map>

using namespace dalvora;
using namespace participation;
using Kind = platform::ScriptedDialogs::Kind;
using platform::PrintCall;
using namespace testsupport;

namespace {

constexpr double Tol = 0.01;

bool near(const QPointF &a, const QPointF &b)
{
    return std::abs(a.x() - b.x()) < Tol && std::abs(a.y() - b.y()) < Tol;
}

// A job of `boletos` participations at 2 euros in the design file the window opens,
// printed whole by the dialog's Aceptar with no leading zero.
void trabajo(PrintFixture &f, int boletos)
{
    f.archivo.Total = 2.0 * boletos;
    f.archivo.Coste = 2;
    f.abreArchivo();
    f.ceros = false;
}

// The user selects the first `n` characters of a box with the keyboard.
void selectFirst(SlipBox &box, int n)
{
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, QPoint(1, 1));
    QTest::keyClick(&box, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < n; ++i)
        QTest::keyClick(&box, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(box.SelLength(), n);
}

// The user types a size into the toolbar's list of sizes and presses Enter.
void pickSize(frmMain &w, const QString &size)
{
    QComboBox *sizes = door(w).Combo2;
    QTest::mouseClick(sizes->lineEdit(), Qt::LeftButton);
    QTest::keyClick(sizes->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(sizes->lineEdit(), size);
    QTest::keyClick(sizes->lineEdit(), Qt::Key_Return);
}

// The user presses a key of the toolbar.
void pressKey(frmMain &w, const QString &key)
{
    QAction *a = w.Button(key);
    QVERIFY2(a, qPrintable(key));
    QWidget *b = door(w).tbToolBar->widgetForAction(a);
    QVERIFY2(b && b->isVisible(), qPrintable(key));
    QTest::mouseClick(b, Qt::LeftButton);
}

void imprime(PrintFixture &f, std::function<void(participation::ImprimirTestDoor)> dialogo = {})
{
    f.enDialogo([dialogo](participation::ImprimirTestDoor d) {
        if (dialogo)
            dialogo(d);
        d.Aceptar->click();
    });
    door(*f.main).mnuFilePrint_Click();
}

struct Numero {
    int page;
    QPointF at;
    QString text;
    double size;
    QString fontName;
};

QList<Numero> numeros(const platform::RecordingBackend &r)
{
    QList<Numero> out;
    for (const PrintCall &c : r.calls)
        if (c.kind == PrintCall::Text && c.text.startsWith(QStringLiteral("Nº ")))
            out.append({c.page, c.at, c.text, c.fontSize, c.fontName});
    return out;
}

// The numbers of one page as the slips carry them, top to bottom (box 8's copies).
QList<int> numerosDePagina(const platform::RecordingBackend &r, int page)
{
    QList<Numero> box8;
    for (const Numero &n : numeros(r))
        if (n.page == page)
            box8.append(n);
    box8 = box8.mid(0, box8.size() / 2); // box 8's positions first, then box 9's
    QList<int> out;
    for (const Numero &n : box8)
        out.append(n.text.mid(3).toInt());
    return out;
}

// Keeps only what a long run needs checking: documents, pages and the numbers.
class CountingBackend : public platform::RecordingBackend {
public:
    struct Doc {
        int pages = 0;
        bool ended = false;
    };
    QList<Doc> docs;
    std::map<std::int64_t, int> printed; // number -> copies
    QList<int> firstOfPage;              // box 8's number at position 1 of every page
    int draws = 0;

    void beginDocument() override
    {
        docs.append({1, false});
        pageOpen_ = true;
    }
    void newPage() override
    {
        ++docs.last().pages;
        pageOpen_ = true;
    }
    void endDocument() override { docs.last().ended = true; }
    void drawText(const platform::TextItem &item) override
    {
        if (!item.text.startsWith(QStringLiteral("Nº ")))
            return;
        const int n = item.text.mid(3).toInt();
        ++printed[n];
        if (pageOpen_) {
            firstOfPage.append(n);
            pageOpen_ = false;
        }
    }
    void drawGlyphs(const platform::GlyphItem &) override { ++draws; }
    void drawLine(const QPointF &, const QPointF &, const QColor &, int) override {}
    void drawPicture(const platform::Picture &, const QRectF &) override {}

private:
    bool pageOpen_ = false;
};

} // namespace

class tst_frmMain_sheets : public QObject {
    Q_OBJECT
private slots:
    void defaultSlipAtEveryPosition();
    void numbersFourToASheet_data();
    void numbersFourToASheet();
    void partialLastSheetAlone();
    void backgroundOnTheFirstPageOnly();
    void numberBoxMixingSizes();
    void numberCentredInItsPrintedSize();
    void overflowCancelsTheRun_data();
    void overflowCancelsTheRun();
    void boxBelowTheSlipIsRefusedEitherNumbering_data();
    void boxBelowTheSlipIsRefusedEitherNumbering();
    void layoutGivenUpKillsTheDocument();
    void stackedRunAcrossDocuments();
    void correlativeRunInDocumentsOf100();
    void pictureEmbeddedOncePerDocument();
    void cupsPdfRunReadsBack();
};

void tst_frmMain_sheets::defaultSlipAtEveryPosition()
{
    PrintFixture f(3);
    trabajo(f, 3);
    f.main->datos.FicheroIMG1 = QStringLiteral("C:\\logo.bmp");
    ImageBox &img = *door(*f.main).Image1[0];
    img.Move(twipsToCmF(1000), twipsToCmF(1500), img.Width(), img.Height());
    imprime(f, [](participation::ImprimirTestDoor d) {
        teclea(d.offset, QStringLiteral("5"));
        teclea(d.OFFSETY, QStringLiteral("3"));
    });
    const platform::RecordingBackend &r = *f.recorder;
    QCOMPARE(r.callsOf(PrintCall::EndDoc).size(), 1);
    QVERIFY(r.callsOf(PrintCall::NewPage).isEmpty());

    // Only Image1(0): the other slot says "Ninguno". The same picture every time.
    const auto pics = r.callsOf(PrintCall::Picture);
    QCOMPARE(pics.size(), 3);
    for (int j = 0; j < 3; ++j) {
        QVERIFY2(near(pics[j].at, QPointF(716.5, 534.9 + j * 5613.3)),
                 qPrintable(QStringLiteral("%1,%2").arg(pics[j].at.x()).arg(pics[j].at.y())));
        QCOMPARE(pics[j].pictureKey, img.picture().cacheKey());
        QVERIFY(std::abs(pics[j].size.width() - img.Width() * 567.0) < Tol);
    }

    // Line1, pen 2, at each position.
    const auto lines = r.callsOf(PrintCall::Line);
    QCOMPARE(lines.size(), 3);
    for (int j = 0; j < 3; ++j) {
        QVERIFY(near(lines[j].at, QPointF(6540 - 283.5, 4695 - 795 - 170.1 + j * 5613.3)));
        QVERIFY(near(lines[j].to, QPointF(9270 - 283.5, 4695 - 795 - 170.1 + j * 5613.3)));
        QCOMPARE(lines[j].width, 2);
    }

    // The text: every run three times, 5613.3 twips apart, the same characters.
    const auto glyphs = r.callsOf(PrintCall::Glyphs);
    QVERIFY(glyphs.size() >= 3 * 12);
    QCOMPARE(glyphs.size() % 3, 0);
    for (qsizetype i = 0; i + 2 < glyphs.size(); i += 3) {
        QCOMPARE(glyphs[i + 1].text, glyphs[i].text);
        QCOMPARE(glyphs[i + 1].fontName, glyphs[i].fontName);
        for (int j = 1; j < 3; ++j)
            for (qsizetype k = 0; k < glyphs[i].positions.size(); ++k)
                QVERIFY(near(glyphs[i + j].positions[k], glyphs[i].positions[k] + QPointF(0, j * 5613.3)));
    }
    // Box 0's "40532" in Times New Roman 48, centred in its box on the first slip.
    const PrintCall &numero = glyphs[0];
    QCOMPARE(numero.text, QStringLiteral("40532"));
    QCOMPARE(numero.fontName, QStringLiteral("Times New Roman"));
    QVERIFY(numero.italic);
    QVERIFY(std::abs(numero.at.y() - std::nearbyint(1920 - 795 - 170.1)) < 1.5);

    // The numbers: box 8's place then box 9's, all positions, Times New Roman italic 12.
    const QList<Numero> ns = numeros(r);
    QCOMPARE(ns.size(), 6);
    const QStringList texts = {QStringLiteral("Nº 1"), QStringLiteral("Nº 2"), QStringLiteral("Nº 3")};
    for (int j = 0; j < 3; ++j) {
        QCOMPARE(ns[j].text, texts[j]);
        QCOMPARE(ns[j + 3].text, texts[j]);
        QVERIFY(near(ns[j].at, QPointF(ns[0].at.x(), std::nearbyint(5415 - 795 - 170.1) + j * 5613.3)));
        QVERIFY(near(ns[j + 3].at, QPointF(ns[3].at.x(), std::nearbyint(4095 - 795 - 170.1) + j * 5613.3)));
    }
    // Each box's numbers stand centred in its frame for the pattern they are written
    // with ("Nº 0": three participations from 1), measured upright in the font and
    // size they print in.
    for (const int caja : {8, 9}) {
        const Numero &n = ns[caja == 8 ? 0 : 3];
        platform::Printer medida(std::make_unique<platform::RecordingBackend>(r.resolution()));
        medida.setFontName(n.fontName);
        medida.setFontSize(n.size);
        const SlipBox &b = *f.main->RichTextBox2[std::size_t(caja)];
        const double ancho = medida.textWidth(QStringLiteral("Nº 0"));
        const double centrado = b.Left() * 567.0 + (b.Width() * 567.0 - ancho) / 2 - 283.5;
        QVERIFY2(std::abs(n.at.x() - centrado) < 1.5, qPrintable(QString::number(n.at.x() - centrado)));
    }
}

void tst_frmMain_sheets::numbersFourToASheet_data()
{
    QTest::addColumn<int>("boletos");
    QTest::addColumn<QList<int>>("primera");
    QTest::addColumn<QList<int>>("ultima");
    QTest::newRow("10: two on the last sheet") << 10 << QList<int>{1, 4, 7, 9} << QList<int>{3, 6};
    QTest::newRow("9: one on the last sheet") << 9 << QList<int>{1, 4, 6, 8} << QList<int>{3};
    QTest::newRow("11: three on the last sheet") << 11 << QList<int>{1, 4, 7, 10} << QList<int>{3, 6, 9};
    QTest::newRow("12: full sheets") << 12 << QList<int>{1, 4, 7, 10} << QList<int>{3, 6, 9, 12};
}

void tst_frmMain_sheets::numbersFourToASheet()
{
    QFETCH(int, boletos);
    QFETCH(QList<int>, primera);
    QFETCH(QList<int>, ultima);
    PrintFixture f;
    trabajo(f, boletos);
    imprime(f);
    const platform::RecordingBackend &r = *f.recorder;
    QCOMPARE(r.callsOf(PrintCall::NewPage).size(), 2);
    QCOMPARE(numerosDePagina(r, 1), primera);
    QCOMPARE(numerosDePagina(r, 3), ultima);
    // Every participation once in each of its two places, and nothing else.
    QMap<int, int> copias;
    for (const Numero &n : numeros(r))
        ++copias[n.text.mid(3).toInt()];
    QCOMPARE(copias.size(), boletos);
    for (auto it = copias.cbegin(); it != copias.cend(); ++it) {
        QVERIFY(it.key() >= 1 && it.key() <= boletos);
        QCOMPARE(it.value(), 2);
    }
    // The positions left blank on the partial sheet get no line either.
    int lineas = 0;
    for (const PrintCall &c : r.callsOf(PrintCall::Line))
        lineas += c.page == 3;
    QCOMPARE(lineas, int(ultima.size()));
}

void tst_frmMain_sheets::partialLastSheetAlone()
{
    // Three to a sheet, 10 from 101, only the last sheet: one slip, Nº 104, on page 1.
    PrintFixture f(3);
    f.archivo.BaseNum = 101;
    trabajo(f, 10);
    imprime(f, [](participation::ImprimirTestDoor d) {
        marca(d.Option2[1]);
        teclea(d.Desde, QStringLiteral("4"));
        teclea(d.Hasta, QStringLiteral("4"));
    });
    const platform::RecordingBackend &r = *f.recorder;
    QVERIFY(r.callsOf(PrintCall::NewPage).isEmpty());
    const QList<Numero> ns = numeros(r);
    QCOMPARE(ns.size(), 2);
    QCOMPARE(ns[0].text, QStringLiteral("Nº 104"));
    QCOMPARE(ns[0].page, 1);
    QCOMPARE(r.callsOf(PrintCall::Line).size(), 1);
    for (const PrintCall &g : r.callsOf(PrintCall::Glyphs))
        QVERIFY(g.at.y() < 5613.3);
}

void tst_frmMain_sheets::backgroundOnTheFirstPageOnly()
{
    PrintFixture f(3);
    trabajo(f, 6);
    imprime(f, [](participation::ImprimirTestDoor d) {
        teclea(d.offset, QStringLiteral("5"));
        teclea(d.OFFSETY, QStringLiteral("3"));
        marca(d.fondo);
    });
    const auto pics = f.recorder->callsOf(PrintCall::Picture);
    QCOMPARE(pics.size(), 3);
    const double ys[3] = {-204.12, 5408.88, 11021.88};
    for (int j = 0; j < 3; ++j) {
        QCOMPARE(pics[j].page, 1);
        QVERIFY(near(pics[j].at, QPointF(-425.25, ys[j])));
        QCOMPARE(pics[j].pictureKey, door(*f.main).Papeleta[1]->picture().cacheKey());
        QVERIFY(std::abs(pics[j].size.height() - 5613) < Tol);
    }
}

void tst_frmMain_sheets::numberBoxMixingSizes()
{
    PrintFixture f;
    trabajo(f, 4);
    SlipBox &box = *f.main->RichTextBox2[9];
    selectFirst(box, 1);
    pickSize(*f.main, QStringLiteral("14"));
    pressKey(*f.main, QStringLiteral("Negrita"));
    QCOMPARE(box.SelFontSize(), std::optional<double>(14));
    QCOMPARE(box.SelBold(), std::optional<bool>(true));
    selectFirst(box, 4);
    QVERIFY(!box.SelFontSize()); // mixed
    imprime(f);
    const QList<Numero> ns = numeros(*f.recorder);
    QCOMPARE(ns.size(), 8);
    for (int j = 0; j < 4; ++j) {
        QVERIFY(std::abs(ns[j].size - 12) < 0.05);
        QVERIFY(std::abs(ns[j + 4].size - 14) < 0.05);
    }
}

void tst_frmMain_sheets::numberCentredInItsPrintedSize()
{
    // Box 9's place across the box, for box 9 in 12 points with its first `grandes`
    // characters (all of them for -1) in 14 and the selection over the whole text.
    const auto lugar = [](int grandes) {
        PrintFixture f;
        trabajo(f, 4);
        SlipBox &box = *f.main->RichTextBox2[9];
        if (grandes != 0) {
            selectFirst(box, grandes < 0 ? int(box.Text().size()) : grandes);
            pickSize(*f.main, QStringLiteral("14"));
        }
        selectFirst(box, int(box.Text().size()));
        imprime(f);
        // The first of box 9's numbers, after the four of box 8.
        return numeros(*f.recorder).value(4).at.x();
    };
    const double doce = lugar(0);
    const double catorce = lugar(-1);
    QVERIFY(doce != catorce);
    // Mixed: printed in its first character's 14 points, and centred for them.
    QCOMPARE(lugar(1), catorce);
}

void tst_frmMain_sheets::overflowCancelsTheRun_data()
{
    QTest::addColumn<bool>("soloNumero");
    QTest::addColumn<QString>("caja");
    QTest::newRow("a text box") << false << QString();
    QTest::newRow("box 8's number") << true << QStringLiteral("< Nº xxxxxxxx >");
}

void tst_frmMain_sheets::overflowCancelsTheRun()
{
    QFETCH(bool, soloNumero);
    QFETCH(QString, caja);
    // The window's three-to-a-sheet slip printed four to a sheet runs off the page;
    // with the texts of a quarter sheet, only box 8's number, at its own place, does.
    PrintFixture f(soloNumero ? 4 : 3);
    f.archivo.Tipo = 4;
    trabajo(f, 8);
    if (soloNumero)
        f.main->RichTextBox2[8]->setTop(platform::units::twipsToCmF(5415));
    imprime(f);
    const platform::RecordingBackend &r = *f.recorder;
    QCOMPARE(r.callsOf(PrintCall::KillDoc).size(), 1);
    QVERIFY(r.callsOf(PrintCall::EndDoc).isEmpty());
    const auto q = f.preguntas(Kind::Message);
    QVERIFY(!q.isEmpty());
    QCOMPARE(q.last().title, QStringLiteral("Agente de errores"));
    QVERIFY(q.last().text.startsWith(
        QStringLiteral("Se ha producido un error inesperado en el transcurso de la impresión.\r\r"
                       "ATENCIÓN: Suba la caja que contiene el texto:\r< ")));
    QVERIFY(q.last().text.endsWith(caja));
    QCOMPARE(int(hojasImpresas(r).size()), 1); // the first sheet, and nothing after it
    QVERIFY(!HistorialTrabajos(f.historial()).lee(door(*f.main).RegistroHistorial).Resultado);
    QVERIFY(!f.main->datos.IMPRIMIENDO);
    QCOMPARE(door(*f.main).ScaleMode, 7);
}

void tst_frmMain_sheets::boxBelowTheSlipIsRefusedEitherNumbering_data()
{
    QTest::addColumn<bool>("correlativa");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("nombrado"); // as the message names it
    const QString corto = QStringLiteral("Peña El Árbol");
    const QString largo =
        QStringLiteral("Depositario: Administración de Loterías nº 7, calle Mayor 12, Madrid");
    QTest::newRow("stacked") << false << corto << corto;
    QTest::newRow("correlative") << true << corto << corto;
    QTest::newRow("stacked, a long text") << false << largo << largo.left(50) + QStringLiteral("...");
    QTest::newRow("correlative, a long text") << true << largo << largo.left(50) + QStringLiteral("...");
}

void tst_frmMain_sheets::boxBelowTheSlipIsRefusedEitherNumbering()
{
    QFETCH(bool, correlativa);
    QFETCH(QString, texto);
    QFETCH(QString, nombrado);
    // A four-a-sheet design whose top box sits just below its 7.425 cm slip: on the
    // sheet's lowest slip it runs off the page.
    PrintFixture f;
    SlipBox &caja = *f.main->RichTextBox2[0];
    // The user clicks into the box and types the text over what it held.
    QTest::mouseClick(caja.viewport(), Qt::LeftButton, {}, QPoint(1, 1));
    QTest::keyClick(&caja, Qt::Key_A, Qt::ControlModifier);
    // Key by key, accented letters too, which QTest::keyClicks takes for ASCII only.
    for (const QChar c : texto)
        QTest::sendKeyEvent(QTest::Click, &caja, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QCOMPARE(caja.Text(), texto);
    caja.setTop(door(*f.main).Shape3.Top + 7.5f);
    f.enDialogo([correlativa](participation::ImprimirTestDoor d) {
        if (d.corre->isChecked() != correlativa)
            d.corre->click(); // "Numeración correlativa"
        d.Aceptar->click();
    });
    f.enAviso(QStringLiteral("Command2")); // the 38 sheets get the warning; go on
    door(*f.main).mnuFilePrint_Click();
    QCOMPARE(f.main->datos.corre, correlativa);

    const auto q = f.preguntas(Kind::Message);
    QCOMPARE(q.size(), 1);
    QCOMPARE(q[0].text,
             QStringLiteral("Se ha producido un error inesperado en el transcurso de la impresión.\r\r"
                            "ATENCIÓN: Suba la caja que contiene el texto:\r< ") +
                 nombrado + QStringLiteral(" >"));
    QCOMPARE(q[0].title, QStringLiteral("Agente de errores"));
    QCOMPARE(q[0].icon, platform::vb::vbExclamation);
    // Nothing comes out: the first sheet was the last drawn, and its document dropped.
    const platform::RecordingBackend &r = *f.recorder;
    QCOMPARE(int(hojasImpresas(r).size()), 1);
    QCOMPARE(r.callsOf(PrintCall::KillDoc).size(), 1);
    QVERIFY(r.callsOf(PrintCall::EndDoc).isEmpty());
    QVERIFY(!HistorialTrabajos(f.historial()).lee(door(*f.main).RegistroHistorial).Resultado);
    QVERIFY(!f.main->datos.IMPRIMIENDO);
}

void tst_frmMain_sheets::layoutGivenUpKillsTheDocument()
{
    PrintFixture f;
    trabajo(f, 8);
    // A box so far left that its characters' places overflow: its layout fails each time.
    SlipBox &box = *f.main->RichTextBox2[0];
    box.setLeft(-4.0e6f);
    const auto nada = [](QDialog &) {};
    f.aceptaDialogo();
    f.dialogs.answer(platform::ScriptedDialogs::ModalAction(nada)); // the error agent
    f.dialogs.answer(platform::vb::vbYes);
    f.dialogs.answer(platform::ScriptedDialogs::ModalAction(nada));
    f.dialogs.answer(platform::vb::vbNo);
    door(*f.main).mnuFilePrint_Click();

    int preguntas = 0;
    for (const auto &q : f.preguntas(Kind::Message)) {
        QCOMPARE(q.text, QStringLiteral("¿Desea intentarlo de nuevo?"));
        QCOMPARE(q.title, QStringLiteral("Agente de errores"));
        ++preguntas;
    }
    QCOMPARE(preguntas, 2);
    const QStringList log = f.app.resumen().lines();
    QVERIFY(log.last().endsWith(
        QStringLiteral("..¿Cuando? En plena ejecución, al capturar los datos para la impresión.")));
    const platform::RecordingBackend &r = *f.recorder;
    QCOMPARE(r.callsOf(PrintCall::KillDoc).size(), 1);
    QVERIFY(r.callsOf(PrintCall::EndDoc).isEmpty());
    QVERIFY(hojasImpresas(r).isEmpty());
    QVERIFY(!HistorialTrabajos(f.historial()).lee(door(*f.main).RegistroHistorial).Resultado);
    QVERIFY(!f.main->datos.IMPRIMIENDO);
    QCOMPARE(door(*f.main).ScaleMode, 7);
    QVERIFY(!box.isHidden());
}

void tst_frmMain_sheets::stackedRunAcrossDocuments()
{
    // 2504 sheets of three, the last one with one slip: the first document holds
    // sheets 1 to 2502, the second 2503 and the partial 2504.
    PrintFixture f(3);
    auto backend = std::make_unique<CountingBackend>();
    CountingBackend &b = *backend;
    f.app.setPrinter(std::make_unique<platform::Printer>(std::move(backend)));
    const int boletos = 3 * 2503 + 1;
    trabajo(f, boletos);
    f.enDialogo([](participation::ImprimirTestDoor d) { d.Aceptar->click(); });
    f.enAviso(QStringLiteral("Command2"));
    door(*f.main).mnuFilePrint_Click();

    QCOMPARE(b.docs.size(), 2);
    QCOMPARE(b.docs[0].pages, 2502);
    QCOMPARE(b.docs[1].pages, 2);
    QVERIFY(b.docs[0].ended && b.docs[1].ended);
    QCOMPARE(int(b.printed.size()), boletos);
    for (const auto &[n, copies] : b.printed) {
        QVERIFY(n >= 1 && n <= boletos);
        QCOMPARE(copies, 2);
    }
    QCOMPARE(int(b.firstOfPage.size()), 2504);
    for (int s = 0; s < 2504; ++s)
        QCOMPARE(b.firstOfPage[s], s + 1);
    QVERIFY(HistorialTrabajos(f.historial()).lee(door(*f.main).RegistroHistorial).Resultado);
}

void tst_frmMain_sheets::correlativeRunInDocumentsOf100()
{
    // 404 slips four to a sheet, correlative: four documents of 100 and one of 4.
    PrintFixture f;
    auto backend = std::make_unique<CountingBackend>();
    CountingBackend &b = *backend;
    f.app.setPrinter(std::make_unique<platform::Printer>(std::move(backend)));
    trabajo(f, 404);
    f.enDialogo([](participation::ImprimirTestDoor d) {
        marca(d.corre);
        d.Aceptar->click();
    });
    f.enAviso(QStringLiteral("Command2"));
    door(*f.main).mnuFilePrint_Click();

    QCOMPARE(b.docs.size(), 5);
    for (int d = 0; d < 4; ++d)
        QCOMPARE(b.docs[d].pages, 25);
    QCOMPARE(b.docs[4].pages, 1);
    QCOMPARE(int(b.printed.size()), 404);
    QCOMPARE(int(b.firstOfPage.size()), 101);
    for (int s = 0; s < 101; ++s)
        QCOMPARE(b.firstOfPage[s], 4 * s + 1);
}

void tst_frmMain_sheets::pictureEmbeddedOncePerDocument()
{
    // Nine slips over three pages carry the same picture: the PDF holds it once.
    PrintFixture f(3);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tirada.pdf"));
    f.app.setPrinter(std::make_unique<platform::Printer>(std::make_unique<platform::PdfBackend>(path)));
    trabajo(f, 9);
    f.main->datos.FicheroIMG1 = QStringLiteral("C:\\logo.bmp");
    imprime(f);
    QCOMPARE(pdfPageCount(path), 3);
    QCOMPARE(pdfImageObjects(path), 1);
}

void tst_frmMain_sheets::cupsPdfRunReadsBack()
{
    if (!cupsPdfQueueReachable())
        QSKIP(noCupsPdfQueue);
    PrintFixture f(3);
    const QString docName = QStringLiteral("tst_frmMain_sheets_%1").arg(QCoreApplication::applicationPid());
    auto backend = std::make_unique<platform::CupsBackend>(cupsPdfQueue);
    backend->setDocName(docName);
    f.app.setPrinter(std::make_unique<platform::Printer>(std::move(backend)));
    f.archivo.Total = 54;
    f.archivo.Coste = 6;
    f.abreArchivo();
    f.ceros = true;
    const QDateTime since = QDateTime::currentDateTime();
    imprime(f);
    QVERIFY(HistorialTrabajos(f.historial()).lee(door(*f.main).RegistroHistorial).Resultado);

    const QString pdf = waitForCupsPdf(docName, since);
    QVERIFY2(!pdf.isEmpty(), "cups-pdf wrote no file");
    QCOMPARE(pdfPageCount(pdf), 3);
    // Stacked: sheet s carries s, s + 3 and s + 6, each in both number places.
    for (int s = 1; s <= 3; ++s) {
        const QString n = QString::number(s);
        const QString text =
            runTool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), n, QStringLiteral("-l"), n,
                                                  QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        for (int j = 0; j < 3; ++j) {
            const QString numero = QStringLiteral("Nº %1").arg(s + 3 * j, 3, 10, QLatin1Char('0'));
            QVERIFY2(text.count(numero) == 2, qPrintable(numero + QStringLiteral(" on page ") + n + text));
        }
        QVERIFY2(text.contains(QStringLiteral("Depositario:")), qPrintable(text));
    }
    if (qEnvironmentVariableIsSet("SHEETS_KEEP_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("SHEETS_KEEP_PDF"));
}

QTEST_MAIN(tst_frmMain_sheets)
#include "tst_frmMain_sheets.moc"
