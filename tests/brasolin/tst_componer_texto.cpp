// The stamp text laid out into print runs, measured with a recording printer's fonts.

#include "brasolin/componer_texto.h"
#include "platform/printer.h"
#include "platform/rich_text.h"

#include <QtTest>

using brasolin::ComponerTexto;
using brasolin::TrozoTexto;

namespace {

// The box's 145 pixels are 2175 twips, on the screen and on the printer alike.
const double AnchoCaja = 2175;

// A box as wide as the text box of "Imagen + texto a la derecha" (2175 twips).
struct Caja {
    Caja() : printer(std::make_unique<platform::RecordingBackend>())
    {
        box.setGeometry(0, 0, 145, 141);
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(10);
        box.setFont(f);
        box.setCurrentFont(f);
    }
    int componer() { return ComponerTexto(box, printer, QLatin1Char(','), trozos); }
    // Width and height of one character in the printer's Arial.
    double ancho(const QString &c, double size = 10)
    {
        printer.setFontName("Arial");
        printer.setFontSize(size);
        printer.setFontBold(false);
        return printer.textWidth(c);
    }
    double alto(double size = 10)
    {
        printer.setFontName("Arial");
        printer.setFontSize(size);
        printer.setFontBold(false);
        return printer.textHeight(QString());
    }

    platform::RichTextBox box;
    platform::Printer printer;
    QList<TrozoTexto> trozos;
};

void tamano(platform::RichTextBox &box, int start, int length, double points)
{
    box.setSelStart(start);
    box.setSelLength(length);
    box.setSelFontSize(points);
}

} // namespace

class tst_componer_texto : public QObject {
    Q_OBJECT
private slots:
    void emptyBoxMakesNoRun()
    {
        Caja c;
        QCOMPARE(c.componer(), 0);
        QVERIFY(c.trozos.size() >= 1);
        QVERIFY(c.trozos[0].Caracter.isEmpty());
    }

    void oneLineIsCentred()
    {
        Caja c;
        c.box.setText("AB");
        c.box.show();
        QCOMPARE(c.componer(), 2);
        const double a = c.ancho("A"), b = c.ancho("B");
        const double start = (AnchoCaja - (a + b)) / 2;
        QCOMPARE(c.trozos[0].Caracter, "A");
        QCOMPARE(c.trozos[0].X, int(std::nearbyint(start)));
        QCOMPARE(c.trozos[1].X, int(std::nearbyint(start + a)));
        QCOMPARE(c.trozos[0].Y, 0);
        QCOMPARE(c.trozos[1].Y, 0);
        QCOMPARE(c.trozos[0].Fuente, c.box.SelFontName().value_or("?"));
        QCOMPARE(c.trozos[0].Tamano, "10");
        QVERIFY(!c.trozos[0].Negrita);
        QVERIFY(c.trozos[2].Caracter.isEmpty());
        // The box is shown again after the walk.
        QVERIFY(!c.box.isHidden());
    }

    void twoLinesStackWithTheirGap()
    {
        Caja c;
        c.box.setText("AB\r\nCD");
        const int n = c.componer();
        const double h = c.alto();
        QStringList letters;
        for (int i = 0; i < n; ++i)
            letters << c.trozos[i].Caracter;
        QCOMPARE(letters.join('|'), QString("A|B|\r\n|C|D"));
        for (int i : {0, 1, 2})
            QCOMPARE(c.trozos[i].Y, 25);
        for (int i : {3, 4})
            QCOMPARE(c.trozos[i].Y, int(std::nearbyint(25 + h + 25)));
        // Each line is centred on its own.
        QCOMPARE(c.trozos[3].X, int(std::nearbyint((AnchoCaja - c.ancho("C") - c.ancho("D")) / 2)));
    }

    void biggerLettersRise()
    {
        Caja c;
        c.box.setText("abAB");
        tamano(c.box, 0, 2, 8);
        tamano(c.box, 2, 2, 12);
        QCOMPARE(c.componer(), 4);
        QCOMPARE(c.trozos[0].Y, 0);
        QCOMPARE(c.trozos[1].Y, 0);
        QCOMPARE(c.trozos[2].Y, -80);
        QCOMPARE(c.trozos[3].Y, -80);
        QCOMPARE(c.trozos[2].Tamano, "12");
    }

    void wrapsWhereTheBoxWraps()
    {
        Caja c;
        c.box.setText("SELLO DE LA ADMINISTRACION NUMERO CINCO DE MADRID");
        const int n = c.componer();
        QCOMPARE(n, c.box.TextLength());
        int lines = 0;
        for (int i = 0; i < n; ++i) {
            const int line = c.box.GetLineFromChar(i);
            lines = std::max(lines, line + 1);
            // Runs of one line share a top; a later line lies lower.
            if (i > 0 && line == c.box.GetLineFromChar(i - 1))
                QCOMPARE(c.trozos[i].Y, c.trozos[i - 1].Y);
            else if (i > 0)
                QVERIFY(c.trozos[i].Y > c.trozos[i - 1].Y);
        }
        QVERIFY(lines >= 2);
    }

    void alignmentInTheBoxIsIgnored()
    {
        Caja c;
        c.box.setText("AB");
        c.box.setSelStart(0);
        c.box.setSelLength(2);
        c.box.setSelAlignment(platform::RichTextBox::rtfLeft);
        c.componer();
        QCOMPARE(c.trozos[0].X, int(std::nearbyint((AnchoCaja - c.ancho("A") - c.ancho("B")) / 2)));
    }

    void longTextKeepsEveryRun()
    {
        // Far more lines than 16-bit positions would hold: none is dropped.
        Caja c;
        QStringList lines;
        for (int i = 0; i < 200; ++i)
            lines << "A";
        c.box.setText(lines.join("\r\n"));
        const int n = c.componer();
        QCOMPARE(n, 200 + 199);
        QVERIFY(c.trozos[n - 1].Y > 32767);
        QCOMPARE(c.trozos[n - 1].Caracter, "A");
    }
};

QTEST_MAIN(tst_componer_texto)
#include "tst_componer_texto.moc"
