// End to end: each stamp format printed to a PDF file, and once through CUPS to the
// cups-pdf queue "PDF" (scripts/cups-pdf-setup.sh makes it), read back with poppler.
// The PDFs stay in /tmp (brasolin_formato_<n>.pdf) for a look with pdftoppm.

#include "brasolin_fixture.h"
#include "platform/printer.h"
#include "platform/printer_backends.h"
#include "platform/rich_text.h"
#include "support/pdf_support.h"

#include <QCheckBox>
#include <QDateTime>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>

using brasolin::Principal;
using namespace testsupport;

namespace {

// The page's text without its blanks: the characters are placed one by one.
QString pageText(const QString &pdf)
{
    return runTool("pdftotext", {pdf, "-"}).remove(QRegularExpression("\\s"));
}

// A click on an option's or a tick box's indicator, which every one has, with or
// without a caption.
void pulsa(QAbstractButton *b)
{
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// A stamp on the fixed sheet: a checked picture and the text "SELLO".
void preparar(BrasolinFixture &f, std::unique_ptr<platform::PrinterBackend> backend, int formato)
{
    Principal &w = f.window();
    brasolin::PrincipalTestDoor d(w);
    d.setPrinter(std::make_unique<platform::Printer>(std::move(backend)));
    if (!d.mau->isChecked())
        pulsa(d.mau);
    QVERIFY(d.mau->isChecked());
    QImage img(64, 32, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, ((x / 8 + y / 8) % 2) ? qRgb(200, 30, 30) : qRgb(250, 250, 250));
    const QString path = f.dir.filePath("logo.png");
    img.save(path);
    f.dialogs.answer(platform::FileChoice{path, 1});
    QTest::mouseClick(d.boton[2], Qt::LeftButton);
    pulsa(d.Modelo[formato]);
    QVERIFY(d.Modelo[formato]->isChecked());
    if (formato != 0) {
        // Typed in, selected back with the keyboard and made bold from the toolbar.
        platform::RichTextBox *texto = d.texto[formato];
        texto->setFocus();
        QTest::keyClicks(texto, "SELLO");
        QTest::keyClick(texto, Qt::Key_Home, Qt::ShiftModifier);
        QCOMPARE(texto->SelLength(), 5);
        d.Toolbar1->Buttons("negra")->trigger();
        QCOMPARE(texto->SelBold(), std::optional<bool>(true));
    }
}

} // namespace

class tst_imprimir_pdf : public QObject {
    Q_OBJECT
private slots:
    void eachFormatToPdf_data()
    {
        QTest::addColumn<int>("formato");
        QTest::addColumn<int>("sellos");   // stamps with their text: 8 rows of two
        QTest::addColumn<int>("imagenes"); // one picture, embedded once however often drawn
        QTest::newRow("custom") << 0 << 0 << 1;
        QTest::newRow("picture and text to the right") << 1 << 16 << 1;
        QTest::newRow("picture and text below") << 2 << 16 << 1;
        QTest::newRow("text only") << 3 << 16 << 0;
    }
    void eachFormatToPdf()
    {
        QFETCH(int, formato);
        QFETCH(int, sellos);
        QFETCH(int, imagenes);
        const QString path = QStringLiteral("/tmp/brasolin_formato_%1.pdf").arg(formato);
        QFile::remove(path);
        BrasolinFixture f;
        auto backend = std::make_unique<platform::PdfBackend>(path);
        platform::PdfBackend *pdf = backend.get();
        preparar(f, std::move(backend), formato);
        QTest::mouseClick(f.door().boton[0], Qt::LeftButton);
        QCOMPARE(pdf->documents(), QStringList{path});
        QCOMPARE(pdfPageCount(path), 1);
        QCOMPARE(int(pageText(path).count("SELLO")), sellos);
        QCOMPARE(pdfImageObjects(path), imagenes);
    }

    void throughCupsToCupsPdf()
    {
        if (!cupsPdfQueueReachable())
            QSKIP(noCupsPdfQueue);
        const QString docName = QStringLiteral("tst_imprimir_pdf_%1").arg(QCoreApplication::applicationPid());
        const QDateTime since = QDateTime::currentDateTime();
        BrasolinFixture f;
        auto backend = std::make_unique<platform::CupsBackend>(cupsPdfQueue);
        backend->setDocName(docName);
        preparar(f, std::move(backend), 1);
        QLineEdit *copias = f.door().nc;
        QTest::mouseClick(copias, Qt::LeftButton);
        copias->selectAll();
        QTest::keyClicks(copias, "1");
        QCOMPARE(copias->text(), QStringLiteral("1"));
        QTest::mouseClick(f.door().boton[0], Qt::LeftButton);
        const QString pdf = waitForCupsPdf(docName, since);
        QVERIFY2(!pdf.isEmpty(), "cups-pdf wrote no file for the job");
        QCOMPARE(pdfPageCount(pdf), 1);
        const QString text = pageText(pdf);
        QVERIFY2(text.count("SELLO") >= 14, qPrintable(text));
        if (!QTest::currentTestFailed())
            QFile::remove(pdf);
    }
};

QTEST_MAIN(tst_imprimir_pdf)
#include "tst_imprimir_pdf.moc"
