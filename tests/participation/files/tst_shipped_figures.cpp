// The design files both programs ship (DalvoraV4's start model and examples, Korvad's
// basic models and examples): every figure of the slip in them is what the old window
// writes for a whole number of twips, its millimetre scale converting the twips
// themselves, so a new design begun from them carries the old window's digits; and
// every box is aligned as the window's start aligns it, so a slip begun from them
// prints its amounts and numbers centred.

#include "dalvora/files/design_file.h"
#include "korvad/files/composicion_archivo.h"
#include "platform/number_format.h"
#include "platform/rich_text.h"
#include "platform/units.h"
#include "support/test_support.h"

#include <QtTest>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using FigureList = std::vector<std::pair<QString, const participation::Cifra *>>;

void anadeMarco(FigureList &f, const QString &nombre, const participation::MarcoCm &m)
{
    f.push_back({nombre + ".Height", &m.Height});
    f.push_back({nombre + ".Left", &m.Left});
    f.push_back({nombre + ".Top", &m.Top});
    f.push_back({nombre + ".Width", &m.Width});
}

// Every figure the files hold of the slip, named as the window's controls; `logos`
// advertiser pictures.
FigureList figurasDe(const participation::DocumentoPapeleta &d, int logos)
{
    FigureList f;
    anadeMarco(f, "Shape1", d.Shape1);
    anadeMarco(f, "Shape2", d.Shape2);
    f.push_back({"Shape3.Height", &d.Shape3.Height});
    f.push_back({"Shape3.Width", &d.Shape3.Width});
    f.push_back({"Shape4.Height", &d.Shape4.Height});
    f.push_back({"Shape4.Width", &d.Shape4.Width});
    for (std::size_t i = 0; i < d.Line.size(); ++i) {
        const QString n = QStringLiteral("Line%1.").arg(i + 1);
        f.push_back({n + "X1", &d.Line[i].X1});
        f.push_back({n + "X2", &d.Line[i].X2});
        f.push_back({n + "Y1", &d.Line[i].Y1});
        f.push_back({n + "Y2", &d.Line[i].Y2});
    }
    anadeMarco(f, "Image2", d.Image2);
    anadeMarco(f, "Image3", d.Image3);
    for (int k = 0; k < logos; ++k)
        anadeMarco(f, QStringLiteral("Image1(%1)").arg(k), d.Image1[std::size_t(k)].marco);
    for (std::size_t i = 0; i < d.RichTextBox2.size(); ++i)
        anadeMarco(f, QStringLiteral("RichTextBox2(%1)").arg(i), d.RichTextBox2[i].marco);
    return f;
}

const char *const kEnviados[] = {
    "dalvora/Modelos/Basico.MBS", "dalvora/Archivos/Ejemplo.LOT", "dalvora/Archivos/Ejemplo sin donativo.LOT",
    "korvad/modelos/Basico.LBS",  "korvad/modelos/Basico.QBS",    "korvad/archivos/Ejemplo.MPL",
    "korvad/archivos/Ejemplo.MPQ"};

participation::DocumentoPapeleta documentoDe(const QString &ruta)
{
    const QString archivo = QStringLiteral(SUITE_SOURCE_DIR "/assets/") + ruta;
    if (ruta.startsWith("dalvora/")) {
        dalvora::DisenoArchivo diseno;
        [&] { QVERIFY(dalvora::LeeArchivo(archivo, diseno).errores.isEmpty()); }();
        return diseno.documento;
    }
    return korvad::LeeArchivo(archivo).documento;
}

} // namespace

class tst_shipped_figures : public QObject {
    Q_OBJECT
private slots:
    // A figure the program sets in centimetres of its own, not in twips, is named with
    // the figure it writes: the ticket's bets block of a pools composition, 6 cm wide
    // for the teams.
    void everyFigureIsTheOldWindowsForItsTwips_data()
    {
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<QStringList>("enCentimetros");
        for (const char *r : {"dalvora/Modelos/Basico.MBS", "dalvora/Archivos/Ejemplo.LOT",
                              "dalvora/Archivos/Ejemplo sin donativo.LOT", "korvad/modelos/Basico.LBS",
                              "korvad/modelos/Basico.QBS", "korvad/archivos/Ejemplo.MPL"})
            QTest::newRow(r) << QString::fromUtf8(r) << QStringList();
        QTest::newRow("korvad/archivos/Ejemplo.MPQ")
            << QStringLiteral("korvad/archivos/Ejemplo.MPQ") << QStringList{"BOLETO_AP.Width  60 "};
    }
    void everyFigureIsTheOldWindowsForItsTwips()
    {
        QFETCH(QString, ruta);
        QFETCH(QStringList, enCentimetros);
        const QString archivo = QStringLiteral(SUITE_SOURCE_DIR "/assets/") + ruta;
        FigureList figuras;
        // Kept alive while their figures are looked at.
        dalvora::DisenoArchivo diseno;
        korvad::ComposicionArchivo composicion;
        if (ruta.startsWith("dalvora/")) {
            QVERIFY(dalvora::LeeArchivo(archivo, diseno).errores.isEmpty());
            figuras = figurasDe(diseno.documento, 2);
        } else {
            composicion = korvad::LeeArchivo(archivo);
            figuras = figurasDe(composicion.documento, 1);
            if (composicion.TIPOAS) {
                anadeMarco(figuras, "MATRIZ_AP", composicion.MATRIZ_AP);
                anadeMarco(figuras, "MATRIZ_RES", composicion.MATRIZ_RES);
                anadeMarco(figuras, "BOLETO_AP", composicion.BOLETO_AP);
                anadeMarco(figuras, "BOLETO_RES", composicion.BOLETO_RES);
            }
        }
        QVERIFY(figuras.size() >= 100);

        QStringList otras;
        for (const auto &[nombre, cifra] : figuras) {
            QVERIFY2(cifra->mmOriginal(), qPrintable(nombre));
            const float mm = *cifra->mmOriginal();
            const QString escrita = platform::numfmt::printFormSingle(mm);
            const double twips = std::round(platform::units::mmToTwips(double(mm)));
            const QString suya = platform::numfmt::printFormSingle(float(platform::units::twipsToMm(twips)));
            if (escrita != suya)
                otras << nombre + " " + escrita;
        }
        QCOMPARE(otras, enCentimetros);
    }

    // Boxes 0 and 2 to 11 centred, every paragraph of them; box 1 the one justified, by
    // its flag over a paragraph of its own alignment; boxes 12 and 13 left.
    void boxesAreAlignedAsTheStartAlignsThem_data()
    {
        QTest::addColumn<QString>("ruta");
        for (const char *r : kEnviados)
            QTest::newRow(r) << QString::fromUtf8(r);
    }
    void boxesAreAlignedAsTheStartAlignsThem()
    {
        QFETCH(QString, ruta);
        const participation::DocumentoPapeleta d = documentoDe(ruta);
        for (int i = 0; i < participation::kSlipBoxes; ++i) {
            const QByteArray &rtf = d.RichTextBox2[std::size_t(i)].TextRTF;
            const bool centrada = i != 1 && i <= 11;
            const QString caja = QStringLiteral("box %1").arg(i);
            QVERIFY2(d.CajaJustificada[std::size_t(i)] == (i == 1), qPrintable(caja));
            // The saved words: one paragraph alignment, the centring one or none.
            QVERIFY2(rtf.count("\\pard") >= 1, qPrintable(caja));
            QCOMPARE(caja + ": " + QString::number(rtf.count("\\qc")),
                     caja + ": " + QString::number(centrada ? rtf.count("\\pard") : 0));
            for (const char *otra : {"\\qr", "\\qj", "\\ql"})
                QVERIFY2(!rtf.contains(otra), qPrintable(caja + " " + otra));
            // What a box makes of them, every paragraph.
            platform::RichTextBox box;
            box.setTextRTF(rtf);
            box.setSelStart(0);
            box.setSelLength(box.TextLength());
            QVERIFY2(box.SelAlignment() == std::optional<int>(centrada ? platform::RichTextBox::rtfCenter
                                                                       : platform::RichTextBox::rtfLeft),
                     qPrintable(caja));
        }
    }
};

QTEST_MAIN(tst_shipped_figures)
#include "tst_shipped_figures.moc"
