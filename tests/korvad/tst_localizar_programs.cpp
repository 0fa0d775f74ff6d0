// Each program's page locator, opened as the user opens it: the program's print
// command, "Localizar participación" in its print dialog. Both programs in one table,
// so that what each program's configuration makes of the same keys reads side by side.

#include "dalvora/frmMain_test_door.h"
#include "dalvora/print_fixture.h"
#include "korvad/files/composicion_archivo.h"
#include "korvad_print_fixture.h"
#include "main_window_roads.h"
#include "participation/window/imprimir_test_door.h"
#include "participation/window/localizar.h"
#include "participation/window/localizar_test_door.h"

#include <QGroupBox>
#include <QtTest>

using participation::Imprimir;
using participation::localizar;
using Kind = platform::ScriptedDialogs::Kind;

namespace {

// What the user does in the print dialog before pressing "Localizar participación",
// and then in the locator it opens.
using EnDialogo = std::function<void(Imprimir &, platform::Printer &)>;
using EnLocalizador = std::function<void(localizar &)>;

// Each program's print command, as its menu entry runs it.
void printCommand(dalvora::frmMain &w)
{
    dalvora::door(w).mnuFilePrint_Click();
}
void printCommand(korvad::frmMain &w)
{
    eligeImprimir(w);
}

// A job of 30 participations at 1 each on the shown window, opened as a shop's file,
// the program's example saved with that job: DalvoraV4's design, Korvad's composition.
void trabajoDeTreinta(PrintFixture &f)
{
    f.archivo.Total = 30;
    f.archivo.Coste = 1;
    f.abreArchivo();
    QCOMPARE(f.main->datos.Total, 30.0);
    QCOMPARE(f.main->datos.Coste, 1.0);
}
void trabajoDeTreinta(KorvadPrintFixture &f)
{
    korvad::ComposicionArchivo c = korvad::LeeArchivo(f.programFile("archivos/Ejemplo.MPL"));
    c.Total = 30;
    c.Coste = 1;
    c.Donativo = 0;
    const QString archivo = f.programFile("archivos/Treinta.MPL");
    QVERIFY(testsupport::writeAll(archivo, korvad::escribeComposicion(c)));
    abreComposicion(f.dialogs, *f.main, archivo);
    QCOMPARE(f.main->datos.ficheroLOT, archivo);
    QCOMPARE(f.main->datos.Total, 30.0);
    QCOMPARE(f.main->datos.Coste, 1.0);
    f.dialogs.questions.clear();
}

// The program's print command, a job of 30 participations at 1 each, each program
// laying out its own sheet (DalvoraV4 four slips a sheet, Korvad three); in the print
// dialog `antes`, then its locator button, `en` in the locator, and the dialog is
// cancelled (no locator is expected without `en`). The dialogs asked, and `despues`
// in the dialog once the locator is gone.
template <class Fixture>
QList<platform::ScriptedDialogs::Question>
imprimeYLocalizaEn(Fixture &f, const EnDialogo &antes, const EnLocalizador &en, const EnDialogo &despues)
{
    trabajoDeTreinta(f);
    f.dialogs.answer(platform::ScriptedDialogs::ModalAction([&](QDialog &d) {
        auto &dialogo = static_cast<Imprimir &>(d);
        QVERIFY2(QTest::qWaitForWindowExposed(&dialogo), "the print dialog is not on screen");
        if (antes)
            antes(dialogo, f.app.printer());
        QTest::mouseClick(door(dialogo).Command5, Qt::LeftButton);
        if (despues)
            despues(dialogo, f.app.printer());
        QTest::mouseClick(door(dialogo).Cancelar, Qt::LeftButton);
    }));
    if (en)
        f.dialogs.answer(platform::ScriptedDialogs::ModalAction([&](QDialog &l) {
            auto &window = static_cast<localizar &>(l);
            QVERIFY2(QTest::qWaitForWindowExposed(&window), "the locator is not on screen");
            window.activateWindow();
            if (!QTest::qWaitForWindowActive(&window))
                QTest::qFail("the locator is not the active window", __FILE__, __LINE__);
            en(window);
            QTest::mouseClick(door(window).Command1, Qt::LeftButton);
        }));
    printCommand(*f.main);
    return f.dialogs.questions;
}

QStringList titulos(const QList<platform::ScriptedDialogs::Question> &preguntas, Kind kind)
{
    QStringList r;
    for (const auto &q : preguntas)
        if (q.kind == kind)
            r << q.title;
    return r;
}

QList<platform::ScriptedDialogs::Question> imprimeYLocaliza(const QString &programa, const EnDialogo &antes,
                                                            const EnLocalizador &en,
                                                            const EnDialogo &despues = {})
{
    if (programa == QStringLiteral("DalvoraV4")) {
        PrintFixture f;
        return imprimeYLocalizaEn(f, antes, en, despues);
    }
    KorvadPrintFixture f;
    return imprimeYLocalizaEn(f, antes, en, despues);
}

} // namespace

class tst_localizar_programs : public QObject {
    Q_OBJECT
private slots:
    // Each program's locator as its print dialog opens it: DalvoraV4's follows every key
    // and rounds the number; Korvad's says nothing until "Buscar" (or Enter) and takes
    // the whole part below the number. The sheet found goes into the dialog's range.
    void eachProgramsLocator_data()
    {
        QTest::addColumn<QString>("programa");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<bool>("conIntro"); // Enter rather than a click on "Buscar"
        QTest::addColumn<QString>("caja");  // the number located, as the box then shows it
        QTest::addColumn<int>("hoja");
        // DalvoraV4: eight sheets, stacks of 8, 8, 7 and 7 numbers.
        QTest::newRow("DalvoraV4: 1.7 is 2") << "DalvoraV4"
                                             << "1.7" << true << " 2" << 2;
        QTest::newRow("DalvoraV4: 12.7 is 13") << "DalvoraV4"
                                               << "12.7" << true << " 13" << 5;
        QTest::newRow("DalvoraV4: 12.4 is 12") << "DalvoraV4"
                                               << "12.4" << true << " 12" << 4;
        QTest::newRow("DalvoraV4: 31 is beyond") << "DalvoraV4"
                                                 << "31" << true << " 30" << 7;
        QTest::newRow("DalvoraV4: -5") << "DalvoraV4"
                                       << "-5" << true << " 5" << 5;
        // Korvad: ten sheets, stacks of 10.
        QTest::newRow("Korvad: 1.7 is 1") << "Korvad"
                                          << "1.7" << false << " 1" << 1;
        QTest::newRow("Korvad: 12.7 is 12") << "Korvad"
                                            << "12.7" << false << " 12" << 2;
        QTest::newRow("Korvad: 12.7, Enter") << "Korvad"
                                             << "12.7" << true << " 12" << 2;
        QTest::newRow("Korvad: 31 is beyond") << "Korvad"
                                              << "31" << false << " 30" << 10;
        QTest::newRow("Korvad: -5") << "Korvad"
                                    << "-5" << false << " 5" << 5;
        QTest::newRow("Korvad: 17 and words") << "Korvad"
                                              << "17 bis" << false << " 17" << 7;
        QTest::newRow("Korvad: no number") << "Korvad"
                                           << "bis" << false << " 0" << 0;
    }
    void eachProgramsLocator()
    {
        QFETCH(QString, programa);
        QFETCH(QString, tecleado);
        QFETCH(bool, conIntro);
        QFETCH(QString, caja);
        QFETCH(int, hoja);
        const bool korvad = programa == QStringLiteral("Korvad");
        const QString inicioParti = QStringLiteral("La participación nº 1");
        const QString inicioPagina = QStringLiteral("se encuentra en la página 1.");
        const QString parti = QStringLiteral("La participación nº") + caja;
        const QString pagina =
            QStringLiteral("se encuentra en la página") + Imprimir::conBlanco(hoja) + QStringLiteral(".");
        QString titulo, desde;
        bool buscar = false, bloque = false;
        QStringList tecleo, resultados;
        const auto preguntas = imprimeYLocaliza(
            programa, {},
            [&](localizar &l) {
                titulo = door(l).Frame2->title();
                auto *boton = l.findChild<QPushButton *>(QStringLiteral("Buscar"));
                buscar = boton && boton->isVisible() && boton->text() == QStringLiteral("Buscar");
                door(l).part->setFocus();
                door(l).part->selectAll();
                // Key by key: the box keeps what was typed, and the results either follow
                // each key or keep their start until the user searches.
                for (int i = 0; i < tecleado.size(); ++i) {
                    QTest::keyClick(door(l).part, tecleado.at(i).toLatin1());
                    tecleo << door(l).part->text();
                }
                resultados << door(l).parti->text() << door(l).pagina->text();
                if (conIntro)
                    QTest::keyClick(door(l).part, Qt::Key_Return);
                else if (boton)
                    QTest::mouseClick(boton, Qt::LeftButton);
                resultados << door(l).part->text() << door(l).parti->text() << door(l).pagina->text();
                QTest::mouseClick(door(l).Command3, Qt::LeftButton);
            },
            [&](Imprimir &d, platform::Printer &) {
                desde = door(d).Desde->text();
                bloque = door(d).Option2[1]->isChecked();
            });
        QCOMPARE(titulo, korvad ? QStringLiteral("Colocar en la casilla..") : QStringLiteral("Colocar en"));
        QCOMPARE(buscar, korvad);
        QStringList escrito;
        for (int i = 0; i < tecleado.size(); ++i)
            escrito << tecleado.left(i + 1);
        QCOMPARE(tecleo, escrito);
        // Before the search, then the box and the results after it.
        const QStringList antes =
            korvad ? QStringList{inicioParti, inicioPagina} : QStringList{parti, pagina};
        QCOMPARE(resultados, antes + QStringList({caja, parti, pagina}));
        QCOMPARE(desde, Imprimir::conBlanco(hoja));
        QVERIFY(bloque);
        QCOMPARE(titulos(preguntas, Kind::Modal), (QStringList{QStringLiteral("Parámetros de impresión"),
                                                               QStringLiteral("Agente de localización")}));
        QCOMPARE(titulos(preguntas, Kind::Message), QStringList());
    }

    // The paper changed to one the locator cannot picture while the dialog was open:
    // each program's message, and no locator.
    void eachProgramsPaperMessage_data()
    {
        QTest::addColumn<QString>("programa");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("DalvoraV4") << "DalvoraV4"
                                   << "Atención: El tamaño de papel no es el apropiado. Seleccione A4 en las "
                                      "propiedades de la impresora.";
        QTest::newRow("Korvad") << "Korvad"
                                << "Atención: El tamaño de papel no es el apropiado";
    }
    void eachProgramsPaperMessage()
    {
        QFETCH(QString, programa);
        QFETCH(QString, mensaje);
        const auto preguntas = imprimeYLocaliza(
            programa, [](Imprimir &, platform::Printer &p) { p.setPaperSize(platform::paper::A3); }, {});
        QCOMPARE(titulos(preguntas, Kind::Modal), QStringList{QStringLiteral("Parámetros de impresión")});
        QList<platform::ScriptedDialogs::Question> mensajes;
        for (const auto &q : preguntas)
            if (q.kind == Kind::Message)
                mensajes << q;
        QCOMPARE(mensajes.size(), 1);
        QCOMPARE(mensajes[0].text, mensaje);
        QCOMPARE(mensajes[0].title, QStringLiteral("CONFIGURACION DE IMPRESORA"));
        QCOMPARE(mensajes[0].icon, platform::vb::vbExclamation);
    }
};

QTEST_MAIN(tst_localizar_programs)
#include "tst_localizar_programs.moc"
