/*
 * Checks how ConstruyeBloqueAnunciante turns an advertiser's data into the formatted, centred
 * lines of a slip's box 6. Data rows give the seven fields, the exact text and the format of each
 * stretch; the tests build the block in a box loaded with the slip's own rich text and read it
 * back through selections. Further tests cover the selection left behind and the wording used when
 * no field is filled.
 */
#include "participation/wizard/bloque_anunciante.h"
#include "platform/rich_text.h"
#include "support/test_support.h"

#include <QtTest>
#include <memory>

using platform::RichTextBox;
namespace as = participation::asistente;

namespace {

struct Formato {
    QString fuente;
    double puntos;
    bool negrita;
};

// Selects the stretch and leaves it selected, which advertiserBlock relies on to read SelText and
// SelAlignment straight afterwards. A stretch of mixed fonts or sizes yields "<mixed>" or -1,
// values no row expects, so a format that covers only part of a line fails the comparison.
Formato formatoDe(RichTextBox &caja, int inicio, int largo)
{
    caja.setSelStart(inicio);
    caja.setSelLength(largo);
    return {caja.SelFontName().value_or(QStringLiteral("<mixed>")), caja.SelFontSize().value_or(-1),
            caja.SelBold().value_or(false)};
}

} // namespace

// Lets the struct travel through QVariant as a test data column. The macro has to stand outside
// any namespace, hence the full name.
Q_DECLARE_METATYPE(participation::asistente::Anunciante)

class tst_bloque_anunciante : public QObject {
    Q_OBJECT

    // Box 6 of the default slip, as the design gives it, on a surface of its own.
    std::unique_ptr<QWidget> superficie_;
    // The surface owns the box as its parent. A second call replaces the surface and destroys the
    // earlier box with it, so a returned reference holds only until the next call.
    RichTextBox &cajaSeis()
    {
        superficie_ = std::make_unique<QWidget>();
        auto *caja = new RichTextBox(superficie_.get());
        caja->setTextRTF(testsupport::slipBoxRtf(6));
        return *caja;
    }

private slots:
    void advertiserBlock_data()
    {
        QTest::addColumn<as::Anunciante>("a");
        QTest::addColumn<QString>("texto");
        // (start, length, font, points, bold) of each formatted line
        QTest::addColumn<QList<QVariantList>>("lineas");
        const QString tnr = QStringLiteral("Times New Roman");
        const QString arial = QStringLiteral("Arial");

        // Fields go in the order name, address, phone, fax, postcode, town, province. Offsets
        // count each line break as two: the name fills 0 to 19, so the address starts at 22, and
        // its 15 characters put the phone at 39.
        as::Anunciante largo{QStringLiteral("Administracion Nº 12"),
                             QStringLiteral("Calle Mayor 15."),
                             QStringLiteral("91 555 1234"),
                             QString(),
                             QStringLiteral("28013"),
                             QStringLiteral("Madrid C"),
                             QString()};
        QTest::newRow("name, address, phone, postcode, town")
            << largo
            << QStringLiteral("Administracion Nº 12\r\nCalle Mayor 15.\r\nTel. 91 555 1234\r\n28013 Madrid C")
            << QList<QVariantList>{{0, 20, tnr, 12.0, true},
                                   {22, 15, arial, 9.0, false},
                                   {39, 16, arial, 8.0, false},
                                   {57, 5, arial, 9.0, false},
                                   {62, 9, arial, 9.0, false}};
        // Phone and fax share one line but are checked as two stretches: "Tel. 911" takes 8
        // characters and " - Fax: 922" the next 11. The line keeps its break although nothing
        // follows.
        QTest::newRow("phone and fax")
            << as::Anunciante{{}, {}, QStringLiteral("911"), QStringLiteral("922"), {}, {}, {}}
            << QStringLiteral("Tel. 911 - Fax: 922\r\n")
            << QList<QVariantList>{{0, 8, arial, 8.0, false}, {8, 11, arial, 8.0, false}};
        QTest::newRow("fax only") << as::Anunciante{{}, {}, {}, QStringLiteral("922"), {}, {}, {}}
                                  << QStringLiteral("Fax: 922\r\n")
                                  << QList<QVariantList>{{0, 8, arial, 8.0, false}};
        // Without a town the postcode still ends its line, so the province starts at 5 + 2 = 7. As
        // the last line it carries no break.
        QTest::newRow("postcode and province")
            << as::Anunciante{{}, {}, {}, {}, QStringLiteral("28013"), {}, QStringLiteral("Madrid")}
            << QStringLiteral("28013\r\nMadrid")
            << QList<QVariantList>{{0, 5, arial, 9.0, false}, {7, 6, arial, 10.0, false}};
        QTest::newRow("all seven") << as::Anunciante{QStringLiteral("R"), QStringLiteral("D"),
                                                     QStringLiteral("T"), QStringLiteral("F"),
                                                     QStringLiteral("C"), QStringLiteral("L"),
                                                     QStringLiteral("P")}
                                   << QStringLiteral("R\r\nD\r\nTel. T - Fax: F\r\nC L\r\nP")
                                   << QList<QVariantList>{
                                          {0, 1, tnr, 12.0, true},    {3, 1, arial, 9.0, false},
                                          {6, 6, arial, 8.0, false},  {12, 9, arial, 8.0, false},
                                          {23, 1, arial, 9.0, false}, {24, 2, arial, 9.0, false},
                                          {28, 1, arial, 10.0, false}};
        // Presence means not empty, without trimming: a name of two spaces still gets its own line
        // and its bold font, and does not lead to the "Publicidad" wording.
        QTest::newRow("blanks are present")
            << as::Anunciante{QStringLiteral("  "), {}, {}, {}, {}, {}, {}} << QStringLiteral("  \r\n")
            << QList<QVariantList>{{0, 2, tnr, 12.0, true}};
    }
    void advertiserBlock()
    {
        QFETCH(as::Anunciante, a);
        QFETCH(QString, texto);
        QFETCH(QList<QVariantList>, lineas);
        RichTextBox &caja6 = cajaSeis();
        as::ConstruyeBloqueAnunciante(a, caja6);
        QCOMPARE(caja6.Text(), texto);
        for (const QVariantList &l : lineas) {
            const Formato f = formatoDe(caja6, l[0].toInt(), l[1].toInt());
            // Reads the selection formatoDe has just made, which confirms that the row's offsets
            // point at the intended characters.
            QCOMPARE(caja6.SelText(), texto.mid(l[0].toInt(), l[1].toInt()));
            QCOMPARE(f.fuente, l[2].toString());
            QCOMPARE(f.puntos, l[3].toDouble());
            QCOMPARE(f.negrita, l[4].toBool());
            QCOMPARE(caja6.SelAlignment(), RichTextBox::rtfCenter);
        }
        // Written again from its own rich text, the block keeps its fonts.
        RichTextBox copia;
        copia.setTextRTF(caja6.TextRTF());
        QCOMPARE(copia.Text(), texto);
        const QVariantList &ultima = lineas.last();
        QCOMPARE(formatoDe(copia, ultima[0].toInt(), ultima[1].toInt()).fuente, ultima[2].toString());
    }

    // The lines are formatted through selections; the box is left with the selection
    // the user had (cut to the new text), not with its last line selected.
    void selectionComesBack_data()
    {
        // In the two expected columns, -1 stands for the end of the new text, whose length is
        // known only after the call.
        QTest::addColumn<int>("inicio");
        QTest::addColumn<int>("largo");
        QTest::addColumn<int>("inicioDespues");
        QTest::addColumn<int>("largoDespues");
        QTest::newRow("caret at the start") << 0 << 0 << 0 << 0;
        QTest::newRow("caret inside") << 4 << 0 << 4 << 0;
        QTest::newRow("a stretch") << 2 << 5 << 2 << 5;
        QTest::newRow("beyond the new text") << 500 << 0 << -1 << 0;
        // The new block is 61 characters long, so a selection from 10 keeps its start and is cut
        // to 51.
        QTest::newRow("a stretch past the end") << 10 << 500 << 10 << -1;
    }
    void selectionComesBack()
    {
        QFETCH(int, inicio);
        QFETCH(int, largo);
        QFETCH(int, inicioDespues);
        QFETCH(int, largoDespues);
        RichTextBox &caja6 = cajaSeis();
        // 600 characters make every row's selection valid beforehand, even the one ending at 510,
        // so any cut comes from the shorter new text.
        caja6.setText(QString(600, QLatin1Char('x')));
        caja6.setSelStart(inicio);
        caja6.setSelLength(largo);
        const as::Anunciante a{
            QStringLiteral("Bar Pepe"), QStringLiteral("c/ Mayor 1"), QStringLiteral("91 234 56 78"), {},
            QStringLiteral("28001"),    QStringLiteral("Madrid"),     QStringLiteral("Madrid")};
        as::ConstruyeBloqueAnunciante(a, caja6);
        const int total = caja6.TextLength();
        QCOMPARE(caja6.SelStart(), inicioDespues < 0 ? total : inicioDespues);
        QCOMPARE(caja6.SelLength(), largoDespues < 0 ? total - caja6.SelStart() : largoDespues);
    }

    // With all fields empty the box shows a single word in 16 point Times New Roman, not bold,
    // unlike the 12 point bold of a name line.
    void advertiserBlockEmptyIsPublicidad()
    {
        RichTextBox &caja6 = cajaSeis();
        as::ConstruyeBloqueAnunciante(as::Anunciante{}, caja6);
        QCOMPARE(caja6.Text(), QStringLiteral("Publicidad"));
        const Formato f = formatoDe(caja6, 0, caja6.TextLength());
        QCOMPARE(f.fuente, QStringLiteral("Times New Roman"));
        QCOMPARE(f.puntos, 16.0);
        QCOMPARE(f.negrita, false);
    }
};

// The boxes are widgets and need an application object, which this main creates before running the
// tests. The moc include follows because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_bloque_anunciante)
#include "tst_bloque_anunciante.moc"
