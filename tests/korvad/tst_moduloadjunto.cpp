// The pool wizard's window as the user meets it: what its load restores from the
// settings store and the basic-model index, what its unload keeps, the pages, the
// captions retitled by double click, and the refill of the bet boxes on each showing.
#include "entrada_test_door.h"
#include "frmMain_test_door.h"
#include "korvad/Entrada.h"
#include "korvad/files/imagenes_sistema.h"
#include "korvad/pool_wizard/casillas_asistente.h"
#include "korvad/pool_wizard/moduloadjunto.h"
#include "korvad/pool_wizard/pagina_numeracion.h"
#include "korvad/pool_wizard/pagina_publicidad.h"
#include "korvad/pool_wizard/reglas.h"
#include "korvad/window/frmMain.h"
#include "korvad_fixture.h"
#include "main_window_roads.h"
#include "moduloadjunto_test_door.h"
#include "participation/window/helper_windows.h"
#include "participation/window/resumen.h"
#include "platform/rich_text.h"
#include "reglas_test_door.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>

using korvad::moduloadjunto;
using Kind = platform::ScriptedDialogs::Kind;
using Modal = platform::ScriptedDialogs::ModalAction;

namespace {

// Program and section under which these tests read and write the reduction lines, their count N
// and the "Kashmir" tick. The caption names, keys "Set0" onwards, are read with the section
// spelled "Settings".
const QString kPrograma = QStringLiteral("Korvad");
const QString kSeccion = QStringLiteral("settings");

// The default "<nada>" separates a key that was never written from one stored empty, which would
// otherwise both read as an empty string. Several tests rest on that difference.
QString guardado(const KorvadFixture &f, const QString &clave, const QString &sin = QStringLiteral("<nada>"))
{
    return f.settings.getSetting(kPrograma, kSeccion, clave, sin);
}

// The wizard reads the store while it loads, so values have to be put here before muestra is
// called.
void guarda(KorvadFixture &f, const QString &clave, const QString &valor)
{
    f.settings.saveSetting(kPrograma, kSeccion, clave, valor);
}

// The wizard loaded and shown as the main window shows it.
moduloadjunto &muestra(KorvadFixture &f)
{
    // After unloadModuloadjunto this loads the wizard afresh from the store. A reference taken
    // before the unload must not be used any more, which is why some tests keep it inside a block
    // of its own.
    moduloadjunto &w = f.app.moduloadjuntoForm();
    w.show();
    // QVERIFY returns without a value and so cannot be used in a function that returns a
    // reference. A failed exposure is only a warning here, and the test's own checks decide.
    if (!QTest::qWaitForWindowExposed(&w))
        qWarning("the wizard was not exposed");
    return w;
}

// The text ends with a break, so the split leaves an empty last piece, which is dropped: fifteen
// lines count as fifteen and an empty text as none. Empty lines in the middle are kept.
QStringList lineasTexto(moduloadjunto &w)
{
    QStringList l = door(w).RTF1->Text().split(QStringLiteral("\r\n"));
    if (!l.isEmpty() && l.constLast().isEmpty())
        l.removeLast();
    return l;
}

// Clicks the centre of the tab as a user would, instead of setting the current index, so that
// whatever the strip does on a mouse press runs as well.
void clicPestana(QTabBar *barra, int i)
{
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(i).center());
}

// Picks only the plain message boxes out of the recorded questions. The error agent is recorded as
// Modal, so an empty result here does not prove that no error was shown.
QList<platform::ScriptedDialogs::Question> mensajes(const KorvadFixture &f)
{
    QList<platform::ScriptedDialogs::Question> m;
    for (const auto &q : f.dialogs.questions)
        if (q.kind == Kind::Message)
            m << q;
    return m;
}

} // namespace

// The class holds no state. Each slot builds its own workstation, so tests can be run alone or in
// any order.
class tst_moduloadjunto : public QObject {
    Q_OBJECT
private slots:
    void emptyStoreGivesTheDesign();
    void defaultLinesAtTheirLengths_data();
    void defaultLinesAtTheirLengths();
    void reductionsScrollToTheirEnds();
    void storedLineCount_data();
    void storedLineCount();
    void emptyStoredLineIsLeftOutAndNotRepeated();
    void fewerLinesAtUnloadBlankTheRest();
    void saveThenLoadGivesTheSameText();
    void emptyTextWritesOnlyAnEmptyFirstLine();
    void gestionIsKept();
    void anUnwritableStoreIsReportedAtUnload();
    void basicModelIndex_data();
    void basicModelIndex();
    void missingIndexGivesBothMessagesAndTheDefaultDesign();
    void aFailingStepIsReportedAndTheLoadGoesOn();
    void tabsSwitchThePages();
    void captionRetitledByDoubleClick();
    void tabClickEndsTheCaptionsEdit_data();
    void tabClickEndsTheCaptionsEdit();
    void showingRefillsTheBoxes();
    void windowsClosedOverItKeepTheTicks();
    void fileReadingKeepsTheBoxes();
    void chooserOpensItOnTheBasicModel();
    void captura();
};

// With nothing stored, the load falls back on the built-in captions, rules and fifteen reduction
// lines, and names the composition "Nuevo" without showing any message.
void tst_moduloadjunto::emptyStoreGivesTheDesign()
{
    KorvadFixture f;
    f.main.record.modifica = true;
    moduloadjunto &w = muestra(f);
    const auto diseno = korvad::CasillasAsistente::disenoLabel21();
    for (int i = 0; i < 13; ++i)
        QCOMPARE(door(w).Label21[std::size_t(i)]->text(), diseno[std::size_t(i)]);
    QVERIFY(door(w).gestion->isChecked());
    QCOMPARE(door(w).Reglas, korvad::ReglasAsistente{});
    QCOMPARE(lineasTexto(w).size(), 15);
    // Every line ends with its break.
    QVERIFY(door(w).RTF1->Text().endsWith(QStringLiteral("\r\n")));
    QCOMPARE(f.main.Label2, QStringLiteral("Archivo: [Nuevo]"));
    QCOMPARE(f.main.record.ficheroLOT, QStringLiteral("Nuevo"));
    QVERIFY(f.main.record.TIPOAS);
    QVERIFY(f.main.record.modo);
    QVERIFY(door(w).amodifica);
    QVERIFY(!door(w).publicidad->Check1->isChecked());
    QVERIFY(mensajes(f).isEmpty());
}

// "DATOS OFICIALES": the longest lines (102 characters) run past the box; its scroll
// bars bring their second column and the last lines into sight.
void tst_moduloadjunto::reductionsScrollToTheirEnds()
{
    KorvadFixture f;
    moduloadjunto &w = muestra(f);
    // The box is on the third sub-page of the third page. Both tabs have to be clicked, in this
    // order, before it is visible and its scroll bars mean anything.
    clicPestana(door(w).TabStrip1, 2);
    clicPestana(door(w).TbsOpcion, 2);
    QVERIFY(door(w).RTF1->isVisible());
    QScrollBar *h = door(w).RTF1->horizontalScrollBar();
    QScrollBar *v = door(w).RTF1->verticalScrollBar();
    // Retried, because the scroll bars may appear only once the layout has been worked out after
    // the tab click.
    QTRY_VERIFY(h->isVisible());
    QVERIFY(v->isVisible());
    // Moved to their ends, the end of line 6 and the last line are on screen.
    h->triggerAction(QAbstractSlider::SliderToMaximum);
    v->triggerAction(QAbstractSlider::SliderToMaximum);
    QTextCursor c(door(w).RTF1->document()->findBlockByNumber(5));
    c.movePosition(QTextCursor::EndOfBlock);
    const QRect fin = door(w).RTF1->cursorRect(c);
    QVERIFY2(door(w).RTF1->viewport()->rect().contains(fin.center()),
             qPrintable(QStringLiteral("%1,%2").arg(fin.x()).arg(fin.y())));
    // The last line is in sight from top to bottom.
    const QRect ultima =
        door(w).RTF1->cursorRect(QTextCursor(door(w).RTF1->document()->lastBlock().previous()));
    QVERIFY(ultima.top() >= 0 && ultima.bottom() <= door(w).RTF1->viewport()->height());
}

void tst_moduloadjunto::defaultLinesAtTheirLengths_data()
{
    QTest::addColumn<int>("linea");
    QTest::addColumn<int>("largo");
    QTest::addColumn<QString>("comienzo");
    // Lengths in characters of the lines R1 to R15, in order. A space lost or added inside a line
    // would show here even if its beginning still matched.
    const int largos[] = {81, 83, 83, 83, 83, 102, 102, 102, 59, 65, 71, 71, 66, 71, 71};
    // First characters of each line. An entry with a single space only requires the line to start
    // with a space; its length carries the rest of the check.
    const char *const comienzos[] = {"PRIMERA: 4 triples",
                                     "1º   1 1 1 X",
                                     "2º   1 X 2",
                                     "3º   1 X 2 X",
                                     "4º   1 X 2 2",
                                     " ",
                                     " ",
                                     " ",
                                     " ",
                                     "   Dobles   1º",
                                     " ",
                                     " ",
                                     "   Triples    1º",
                                     " ",
                                     " "};
    // One row per line, named after its store key, so a failure says at once which line differs.
    for (int i = 0; i < 15; ++i)
        QTest::addRow("R%d", i + 1) << i + 1 << largos[i] << QString::fromUtf8(comienzos[i]);
}

void tst_moduloadjunto::defaultLinesAtTheirLengths()
{
    QFETCH(int, linea);
    QFETCH(int, largo);
    QFETCH(QString, comienzo);
    KorvadFixture f;
    moduloadjunto &w = muestra(f);
    const QString l = lineasTexto(w).at(linea - 1);
    QCOMPARE(l.size(), largo);
    QVERIFY2(l.startsWith(comienzo), qPrintable(l));
    QCOMPARE(door(w).LineasReduccion.at(linea), l);
}

void tst_moduloadjunto::storedLineCount_data()
{
    QTest::addColumn<QString>("N");
    QTest::addColumn<int>("lineas");
    // Fifteen is the least number of lines loaded, and a larger valid N extends it. The row needs
    // R16 to R20 in the store, which the test writes for every row.
    QTest::newRow("20 with R16 to R20") << "20" << 20;
    // A stored count below fifteen does not shorten the text; the default lines are all loaded.
    QTest::newRow("3 still loads fifteen") << "3" << 15;
    QTest::newRow("no number") << "abc" << 15;
    // 99999 is more than the 32767 a 16-bit integer can hold, and is treated like text that is not
    // a number: fifteen lines and no error.
    QTest::newRow("beyond 16 bits") << "99999" << 15;
    // The count is read as a decimal number and rounded, so 16.4 loads sixteen lines and the text
    // ends with R16.
    QTest::newRow("16.4 rounds") << "16.4" << 16;
}

void tst_moduloadjunto::storedLineCount()
{
    QFETCH(QString, N);
    QFETCH(int, lineas);
    KorvadFixture f;
    guarda(f, QStringLiteral("N"), N);
    // Only the lines beyond the fifteenth are stored. R1 to R15 are missing and come from the
    // defaults, so the last line alone tells how far the load went.
    for (int i = 16; i <= 20; ++i)
        guarda(f, QStringLiteral("R%1").arg(i), QStringLiteral("linea %1").arg(i));
    moduloadjunto &w = muestra(f);
    const QStringList l = lineasTexto(w);
    QCOMPARE(l.size(), lineas);
    if (lineas > 15)
        QCOMPARE(l.constLast(), QStringLiteral("linea %1").arg(lineas));
}

// A line stored empty is left out of the text; the unload then writes the lines one
// key lower and blanks the last, so no line comes back twice at the next load.
void tst_moduloadjunto::emptyStoredLineIsLeftOutAndNotRepeated()
{
    KorvadFixture f;
    // Stored as empty, which is not the same as missing: a missing R3 would bring the default line
    // back, an empty one leaves the text with fourteen lines.
    guarda(f, QStringLiteral("R3"), QString());
    QStringList antes;
    {
        moduloadjunto &w = muestra(f);
        // Copied out before the unload, since the wizard and its text box are gone after it.
        antes = lineasTexto(w);
        QCOMPARE(antes.size(), 14);
        f.app.unloadModuloadjunto();
    }
    QCOMPARE(guardado(f, QStringLiteral("R15")), QString());
    // The old fourth line now sits under R3: it was the third of the fourteen lines shown, hence
    // at(2).
    QCOMPARE(guardado(f, QStringLiteral("R3")), antes.at(2));
    // The count does not drop to fourteen; fifteen is kept, and R15 is blanked instead.
    QCOMPARE(guardado(f, QStringLiteral("N")), QStringLiteral("15"));
    moduloadjunto &w = muestra(f);
    const QStringList despues = lineasTexto(w);
    QCOMPARE(despues, antes);
    // A set keeps equal lines once, so equal sizes mean that no line appears twice after the
    // reload.
    QCOMPARE(QSet<QString>(despues.begin(), despues.end()).size(), despues.size());
}

void tst_moduloadjunto::fewerLinesAtUnloadBlankTheRest()
{
    // Starts with twenty lines, removes four by keyboard and checks that the unload leaves none of
    // the removed ones behind in the store.
    KorvadFixture f;
    guarda(f, QStringLiteral("N"), QStringLiteral("20"));
    for (int i = 16; i <= 20; ++i)
        guarda(f, QStringLiteral("R%1").arg(i), QStringLiteral("linea %1").arg(i));
    moduloadjunto &w = muestra(f);
    clicPestana(door(w).TabStrip1, 2);
    clicPestana(door(w).TbsOpcion, 2);
    QVERIFY(door(w).RTF1->isVisible());
    // The user takes the last four lines out: from the end, four lines up, Delete.
    door(w).RTF1->setFocus();
    QTest::keyClick(door(w).RTF1, Qt::Key_End, Qt::ControlModifier);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(door(w).RTF1, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(door(w).RTF1, Qt::Key_Delete);
    QCOMPARE(lineasTexto(w).size(), 16);
    f.app.unloadModuloadjunto();
    QCOMPARE(guardado(f, QStringLiteral("N")), QStringLiteral("16"));
    QCOMPARE(guardado(f, QStringLiteral("R16")), QStringLiteral("linea 16"));
    // These keys must read empty and not "<nada>": the unload writes over the old lines, and a
    // leftover "linea 17" would come back with a larger N.
    for (int i = 17; i <= 20; ++i)
        QCOMPARE(guardado(f, QStringLiteral("R%1").arg(i)), QString());
    // Sixteen again after a fresh load, so the stored count and the blanked keys agree with each
    // other.
    QCOMPARE(lineasTexto(muestra(f)).size(), 16);
}

void tst_moduloadjunto::saveThenLoadGivesTheSameText()
{
    KorvadFixture f;
    QString texto = door(muestra(f)).RTF1->Text();
    // Two rounds, because a fault that adds or drops one break at each save would show as a
    // difference that grows with every turn.
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        f.app.unloadModuloadjunto();
        const QString otra = door(muestra(f)).RTF1->Text();
        QCOMPARE(otra, texto);
    }
    QCOMPARE(guardado(f, QStringLiteral("N")), QStringLiteral("15"));
    // Still missing, not merely empty: with fifteen lines the unload writes nothing beyond R15.
    QCOMPARE(guardado(f, QStringLiteral("R16")), QStringLiteral("<nada>"));
}

void tst_moduloadjunto::emptyTextWritesOnlyAnEmptyFirstLine()
{
    KorvadFixture f;
    moduloadjunto &w = muestra(f);
    door(w).RTF1->setFocus();
    QTest::keyClick(door(w).RTF1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(door(w).RTF1, Qt::Key_Delete);
    // Checked before the unload, to be sure that the keys typed above did empty the box and that
    // the store is written from an empty text.
    QCOMPARE(door(w).RTF1->Text(), QString());
    f.app.unloadModuloadjunto();
    // All fifteen keys read empty where a missing one would give "<nada>", so the unload has
    // written each of them.
    for (int i = 1; i <= 15; ++i)
        QCOMPARE(guardado(f, QStringLiteral("R%1").arg(i)), QString());
    // The defaults do not return, because they replace only missing keys. A user who clears the
    // text finds it cleared the next time.
    QVERIFY(lineasTexto(muestra(f)).isEmpty());
}

void tst_moduloadjunto::gestionIsKept()
{
    KorvadFixture f;
    moduloadjunto &w = muestra(f);
    // The box is on the third page, which has to be in front for the click to reach it as it would
    // for a user.
    clicPestana(door(w).TabStrip1, 2);
    QTest::mouseClick(door(w).gestion, Qt::LeftButton);
    QVERIFY(!door(w).gestion->isChecked());
    f.app.unloadModuloadjunto();
    // The tick is kept as the text "0" under the key "Kashmir", and the next load reads it back as
    // not ticked.
    QCOMPARE(guardado(f, QStringLiteral("Kashmir")), QStringLiteral("0"));
    QVERIFY(!door(muestra(f)).gestion->isChecked());

    KorvadFixture g;
    guarda(g, QStringLiteral("Kashmir"), QStringLiteral("1.0"));
    QVERIFY(!door(muestra(g)).gestion->isChecked()); // only "1" itself ticks it
}

// The unload's writes fail: the error is logged and shown, and the window still goes.
void tst_moduloadjunto::anUnwritableStoreIsReportedAtUnload()
{
    KorvadFixture f;
    muestra(f);
    // The settings folder is replaced by a plain file of the same name, so writing into it fails
    // whatever the permissions are. This is done after the load, so only the unload meets the
    // error.
    QVERIFY(QDir(f.settings.folder()).removeRecursively());
    QVERIFY(testsupport::writeAll(f.settings.folder(), "not a folder"));
    f.app.unloadModuloadjunto();
    QVERIFY(!f.app.isModuloadjuntoLoaded());
    const QStringList log = f.app.helpers().resumen().lines();
    // The unload writes many keys but logs one line: the failure is reported once and not for
    // every key.
    QCOMPARE(log.size(), 1);
    QVERIFY(log.at(0).contains(QStringLiteral("Al cerrar el asistente de quinielas")));
    // The error agent is a dialog of its own, recorded as Modal, so mensajes would not find it.
    bool agente = false;
    for (const auto &q : f.dialogs.questions)
        agente = agente || q.kind == Kind::Modal;
    QVERIFY(agente);
}

void tst_moduloadjunto::basicModelIndex_data()
{
    QTest::addColumn<QByteArray>("contenido");
    QTest::addColumn<QString>("modelo"); // empty: the "<Quinielas>" message
    // The entry after "[QUIN-COND]" is the one wanted. The lottery model that comes first must be
    // passed over.
    QTest::newRow("lottery first, one field a line")
        << QByteArray("[LOTO]\r\nmodelos\\Basico.LBS\r\n[QUIN-COND]\r\nmodelos\\Otro.QBS\r\n")
        << "modelos\\Otro.QBS";
    // Quotes keep the comma inside the path. Cut at every comma, the line would give "modelos\Q"
    // as the model.
    QTest::newRow("quoted, on one line")
        << QByteArray("\"[QUIN-COND]\", \"modelos\\Q, uno.QBS\"\r\n") << "modelos\\Q, uno.QBS";
    // The marker is the last field, so there is no model to read. This ends in the same message as
    // an index without the marker, not in a read error.
    QTest::newRow("marker with nothing after it")
        << QByteArray("[LOTO]\r\nmodelos\\Basico.LBS\r\n[QUIN-COND]\r\n") << QString();
    QTest::newRow("no marker") << QByteArray("[LOTO]\r\nmodelos\\Basico.LBS\r\n") << QString();
    QTest::newRow("empty file") << QByteArray() << QString();
}

void tst_moduloadjunto::basicModelIndex()
{
    QFETCH(QByteArray, contenido);
    QFETCH(QString, modelo);
    KorvadFixture f;
    // Overwrites the index that comes with the workstation. It must be closed before muestra, so
    // that the load reads the whole content and not what is still in the buffer.
    QFile indice(f.programFile(QStringLiteral("PathFiles.dat")));
    QVERIFY(indice.open(QIODevice::WriteOnly | QIODevice::Truncate));
    indice.write(contenido);
    indice.close();
    muestra(f);
    const auto m = mensajes(f);
    if (modelo.isEmpty()) {
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0].text, QStringLiteral("No se puede localizar modelo básico para <Quinielas>. Póngase en "
                                           "contacto con sus distribuidor."));
        QCOMPARE(m[0].title, QStringLiteral("Korvad"));
        QCOMPARE(m[0].icon, platform::vb::vbExclamation);
        // Without a model the load must not try to read one, for instance from an empty path.
        QVERIFY(f.main.llamadas.filter(QStringLiteral("MODELOP")).isEmpty());
    } else {
        QVERIFY(m.isEmpty());
        const int clear = int(f.main.llamadas.indexOf(QStringLiteral("CLEAR_PICTURES")));
        const int lee =
            int(f.main.llamadas.indexOf(QStringLiteral("MODELOP ") + f.app.programFolder() + "\\" + modelo));
        QVERIFY2(clear >= 0 && lee == clear + 1, qPrintable(f.main.llamadas.join(" | ")));
    }
    // The load went on to its end either way.
    QCOMPARE(f.main.Label2, QStringLiteral("Archivo: [Nuevo]"));
    // The default design is left alone in these cases. It is set up once only when the index file
    // itself is missing, as the next test shows.
    QCOMPARE(f.main.formInitialize, 0);
    QVERIFY(f.main.llamadas.contains(QStringLiteral("Image5ComoLogo")));
}

void tst_moduloadjunto::missingIndexGivesBothMessagesAndTheDefaultDesign()
{
    KorvadFixture f;
    QVERIFY(QFile::remove(f.programFile(QStringLiteral("PathFiles.dat"))));
    // Set to false beforehand, so the check for true below proves that the load sets it on this
    // road too.
    f.main.record.TIPOAS = false;
    muestra(f);
    const auto m = mensajes(f);
    // Two boxes, in this order: first what is missing and where it belongs, then the advice to
    // close the program.
    QCOMPARE(m.size(), 2);
    QCOMPARE(m[0].text,
             QStringLiteral("No se puede localizar el fichero PathFiles. Este fichero debería estar en "
                            "el directorio de la aplicación: ") +
                 f.app.programFolder() +
                 QStringLiteral(". Si no lo encuentra puede que lo haya eliminado sin querer. Puede "
                                "copiarlo de nuevo desde el CD-ROM del sistema Korvad, en el directorio "
                                "<Config>. NO ES NECESARIO REINSTALAR TODO EL SISTEMA."));
    QCOMPARE(m[1].text,
             QStringLiteral("Se recomienda cerrar Korvad y solucionar el problema, de lo contrario "
                            "podría ocasionar graves problemas al asistente."));
    for (const auto &q : m) {
        QCOMPARE(q.title, QStringLiteral("Agente de errores"));
        QCOMPARE(q.icon, platform::vb::vbExclamation);
        QCOMPARE(q.buttons, platform::vb::vbOKOnly);
    }
    // With no index there is no model to draw, so the main window is initialised once with its
    // default design and no MODELOP call is made.
    QCOMPARE(f.main.formInitialize, 1);
    QVERIFY(f.main.record.TIPOAS);
    QCOMPARE(f.main.Label2, QStringLiteral("Archivo: [Nuevo]"));
    QVERIFY(f.main.llamadas.filter(QStringLiteral("MODELOP")).isEmpty());
    QCOMPARE(f.app.module1().NumeroError, -1);
}

// A step that fails is logged and shown in the error agent, and the load goes on
// with the next one: the composition is still named "Nuevo" and the panel filled.
void tst_moduloadjunto::aFailingStepIsReportedAndTheLoadGoesOn()
{
    KorvadFixture f;
    // Makes the reading of the basic model fail in the middle of the load. It has to be set before
    // muestra, which runs the load.
    f.main.alModelop = [](const QString &) { platform::raise(platform::err::FileNotFound); };
    f.main.record.anunciante.Razon = QStringLiteral("Peña La Quiniela");
    f.main.record.modifica = false;
    moduloadjunto &w = muestra(f);
    // One error, one line. Further lines would mean that the steps after the failed one failed as
    // well.
    QCOMPARE(f.app.helpers().resumen().lines().size(), 1);
    QVERIFY(f.app.helpers().resumen().lines().at(0).contains(
        QStringLiteral("Al cargar el asistente de quinielas")));
    QCOMPARE(f.main.Label2, QStringLiteral("Archivo: [Nuevo]"));
    // The panel is filled after the failed step, so the name put in the record reaches its box
    // only if the load really went on.
    QCOMPARE(door(w).publicidad->Razon->text(), QStringLiteral("Peña La Quiniela"));
    QVERIFY(f.main.llamadas.contains(QStringLiteral("Image5ComoLogo")));
}

void tst_moduloadjunto::tabsSwitchThePages()
{
    KorvadFixture f;
    moduloadjunto &w = muestra(f);
    // The page in front stands 2.9 cm from the left, about 110 pixels at 96 dots per inch. The
    // others are hidden and also moved to -50 cm, far outside the window.
    const int izquierda = int(std::lround(platform::units::cmToPixels(2.9)));
    // The wizard opens on page 0, so the order 1, 2, 0 makes every click a real change and also
    // tests the way back.
    for (int t : {1, 2, 0}) {
        clicPestana(door(w).TabStrip1, t);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(door(w).Picture5[std::size_t(i)]->isVisible(), i == t);
            QCOMPARE(door(w).Picture5[std::size_t(i)]->x(),
                     i == t ? izquierda : int(std::lround(platform::units::cmToPixels(-50))));
        }
    }
    // The sub-pages lie on the third page, so it must be in front before their visibility can be
    // checked.
    clicPestana(door(w).TabStrip1, 2);
    for (int t : {1, 2, 0}) {
        clicPestana(door(w).TbsOpcion, t);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(door(w).tb[std::size_t(i)]->isVisible(), i == t);
            // The sub-pages are placed in pixels, unlike the pages: 33 for the one in front and
            // -1333 for the others.
            QCOMPARE(door(w).tb[std::size_t(i)]->x(), i == t ? 33 : -1333);
        }
        // The matches in the system stay in sight on every sub-page.
        QVERIFY(door(w).C_PC[1]->isVisible() && door(w).Command6->isVisible());
    }
}

void tst_moduloadjunto::captionRetitledByDoubleClick()
{
    KorvadFixture f;
    {
        moduloadjunto &w = muestra(f);
        // A widget has keyboard focus only in the active window, so without this the wait for the
        // editor's focus could time out.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QLabel *moneda = door(w).Label21[0];
        QVERIFY(moneda->isVisible());
        // The currency's prompt is the results frame's own "Tipo de moneda:" beside it,
        // always in sight; the editor takes the caption's place while it is up.
        QCOMPARE(door(w).Label24[0], door(w).numeracion->Label24_0);
        QVERIFY(!door(w).intro[0]->isVisible() && door(w).Label24[0]->isVisible());
        QTest::mouseDClick(moneda, Qt::LeftButton);
        QVERIFY(door(w).intro[0]->isVisible() && door(w).Label24[0]->isVisible() && !moneda->isVisible());
        QCOMPARE(door(w).intro[0]->text(), QStringLiteral("euros"));
        QTRY_VERIFY(door(w).intro[0]->hasFocus());
        // The editor opens with the old caption in it. Selecting and deleting it makes the typed
        // letters a new name and not an addition to "euros".
        QTest::keyClick(door(w).intro[0], Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(door(w).intro[0], Qt::Key_Delete);
        // Collects the caption after every key, to show that it follows the editor letter by
        // letter and does not wait for the end of the edit.
        QStringList vistos;
        for (QChar c : QStringLiteral("pesetas")) {
            QTest::keyClick(door(w).intro[0], c.toLatin1());
            vistos << moneda->text();
        }
        QCOMPARE(vistos, (QStringList{"p", "pe", "pes", "pese", "peset", "peseta", "pesetas"}));
        // A click on another control ends the edit: the caption returns in place of the editor and
        // the name is saved under "Set0", the key for caption 0.
        QTest::mouseClick(door(w).numeracion->Coste, Qt::LeftButton);
        QVERIFY(!door(w).intro[0]->isVisible() && door(w).Label24[0]->isVisible() && moneda->isVisible());
        QCOMPARE(f.settings.getSetting(kPrograma, QStringLiteral("Settings"), QStringLiteral("Set0")),
                 QStringLiteral("pesetas"));

        // The letter of a system in the grid is kept where the grid reads it.
        clicPestana(door(w).TabStrip1, 2);
        QTest::mouseDClick(door(w).Label21[11], Qt::LeftButton);
        QTRY_VERIFY(door(w).intro[11]->hasFocus());
        QTest::keyClick(door(w).intro[11], Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(door(w).intro[11], QStringLiteral("Q"));
        // Already there while the editor is still open, so the grid never works with an old
        // letter.
        QCOMPARE(f.app.module1().CasillasQuiniela.Label21[11], QStringLiteral("Q"));
        QTest::mouseClick(door(w).Text1, Qt::LeftButton);
        QVERIFY(!door(w).intro[11]->isVisible());
    }
    f.app.unloadModuloadjunto();
    // A new load, after the unload above: the names must come from the store, and caption 10,
    // which nobody touched, must still be "C".
    moduloadjunto &w = muestra(f);
    QCOMPARE(door(w).Label21[0]->text(), QStringLiteral("pesetas"));
    QCOMPARE(door(w).Label21[11]->text(), QStringLiteral("Q"));
    QCOMPARE(door(w).Label21[10]->text(), QStringLiteral("C"));
}

// A caption being retitled, then a click on a tab of either strip (the page's own tab
// too): the click ends the edit as a click on any other control does, the editor and
// its prompt go, and the name is kept for the next start of the program.
void tst_moduloadjunto::tabClickEndsTheCaptionsEdit_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("pagina");     // the tab of TabStrip1 that shows the caption
    QTest::addColumn<bool>("subpagina"); // the click goes to TbsOpcion, else to TabStrip1
    QTest::addColumn<int>("pestana");
    QTest::newRow("\"euros\", another page") << 0 << 0 << false << 1;
    QTest::newRow("a title, another page") << 2 << 0 << false << 2;
    QTest::newRow("a title, another sub-page") << 3 << 2 << true << 1;
    QTest::newRow("\"C\", another sub-page") << 10 << 2 << true << 2;
    QTest::newRow("\"R\", another page") << 11 << 2 << false << 0;
    // This tab is already the current one, so the click switches no page. The edit has to end by
    // the click itself and not by a change of page.
    QTest::newRow("\"M\", its own sub-page's tab") << 12 << 2 << true << 0;
    // This caption stays visible when the sub-page changes, so hiding the sub-page would not take
    // its editor away.
    QTest::newRow("a title in sight on every sub-page") << 9 << 2 << true << 1;
}

void tst_moduloadjunto::tabClickEndsTheCaptionsEdit()
{
    QFETCH(int, index);
    QFETCH(int, pagina);
    QFETCH(bool, subpagina);
    QFETCH(int, pestana);
    const auto i = std::size_t(index);
    // Outlives both sessions below, which open the same "ws" folder. That is what makes the second
    // one a restart of the program on the same workstation.
    TemporaryRoot raiz;
    {
        KorvadSession s(raiz.dir.filePath("ws"));
        moduloadjunto &w = s.app.moduloadjuntoForm();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        clicPestana(door(w).TabStrip1, pagina);
        // A caption on a sub-page is always edited from the first one, so the row's last column
        // says where the click goes from there.
        if (subpagina)
            clicPestana(door(w).TbsOpcion, 0);
        QLabel *rotulo = door(w).Label21[i];
        QVERIFY(rotulo->isVisible());
        QTest::mouseDClick(rotulo, Qt::LeftButton);
        QTRY_VERIFY(door(w).intro[i]->hasFocus());
        QVERIFY(door(w).Label24[i]->isVisible());
        QTest::keyClick(door(w).intro[i], Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(door(w).intro[i], QStringLiteral("Nuevo"));
        QCOMPARE(rotulo->text(), QStringLiteral("Nuevo"));

        clicPestana(subpagina ? door(w).TbsOpcion : door(w).TabStrip1, pestana);
        // isHidden and not isVisible: after a change of page every child of the old page is
        // invisible anyway. isHidden is true only if the editor itself was hidden.
        QVERIFY(door(w).intro[i]->isHidden());
        // Caption 0 has no prompt of its own. Its Label24 is the results frame's label, which
        // stays in sight during and after an edit.
        if (index != 0)
            QVERIFY(door(w).Label24[i]->isHidden());
        QCOMPARE(
            s.settings.getSetting(kPrograma, QStringLiteral("Settings"), QStringLiteral("Set%1").arg(index)),
            QStringLiteral("Nuevo"));
        // Back on its page the caption shows the name, no editor over it.
        clicPestana(door(w).TabStrip1, pagina);
        if (subpagina)
            clicPestana(door(w).TbsOpcion, 0);
        QVERIFY(rotulo->isVisible());
        QVERIFY(!door(w).intro[i]->isVisible());
        QCOMPARE(rotulo->text(), QStringLiteral("Nuevo"));
        // The neighbouring road still holds: a click on another control ends an edit.
        QTest::mouseDClick(rotulo, Qt::LeftButton);
        QTRY_VERIFY(door(w).intro[i]->hasFocus());
        // Moves the cursor to the end first, so the added letter turns "Nuevo" into "Nuevos"
        // whatever the editor had selected on opening.
        QTest::keyClick(door(w).intro[i], Qt::Key_End);
        QTest::keyClicks(door(w).intro[i], QStringLiteral("s"));
        // The control clicked has to be on the page in front: captions 0 to 2 are on the first
        // page with Coste, the higher ones tested are on the third page with Text1.
        QTest::mouseClick(index < 3 ? static_cast<QWidget *>(door(w).numeracion->Coste)
                                    : static_cast<QWidget *>(door(w).Text1),
                          Qt::LeftButton);
        QVERIFY(door(w).intro[i]->isHidden());
        QCOMPARE(
            s.settings.getSetting(kPrograma, QStringLiteral("Settings"), QStringLiteral("Set%1").arg(index)),
            QStringLiteral("Nuevos"));
    }
    // The program started again on the same workstation.
    KorvadSession s(raiz.dir.filePath("ws"));
    moduloadjunto &w = s.app.moduloadjuntoForm();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The second name must be the one that lasts: "Nuevos" shows that the later edit replaced the
    // earlier one in the store.
    QCOMPARE(door(w).Label21[i]->text(), QStringLiteral("Nuevos"));
}

void tst_moduloadjunto::showingRefillsTheBoxes()
{
    KorvadFixture f;
    korvad::Module1 &m = f.app.module1();
    // The tables are filled before the wizard is shown, since each showing copies them into the
    // boxes. One neighbour of each is left false, to show that only the entries set are ticked.
    m.TablaPronosticos[31] = m.TablaPronosticos[32] = true;
    m.PartidosSistema[3] = true;
    m.TablaCondiciones[21] = true;
    m.MostrarEquipos = 1;
    f.main.record.NumeJor = QStringLiteral("Jornada 3");
    moduloadjunto &w = muestra(f);
    QCOMPARE(door(w).Text1->text(), QStringLiteral("Jornada 3"));
    QVERIFY(door(w).C_pronos[31]->isChecked() && door(w).C_pronos[32]->isChecked() &&
            !door(w).C_pronos[33]->isChecked());
    QVERIFY(door(w).C_PC[3]->isChecked() && !door(w).C_PC[4]->isChecked());
    QVERIFY(door(w).cond[21]->isChecked() && !door(w).cond[1]->isChecked());
    QVERIFY(door(w).meq->isChecked());
    QVERIFY(!door(w).oem);
    // The refill shows no warning: the guard holds while it ticks.
    QVERIFY(mensajes(f).isEmpty());

    // Ticks the user did not apply go at the next showing; the boxes follow the tables.
    clicPestana(door(w).TabStrip1, 2);
    QTest::mouseClick(door(w).C_pronos[51], Qt::LeftButton);
    // A click changes what the box holds, kept in CasillasQuiniela, but not the applied table. The
    // next refill therefore takes this tick away again.
    QVERIFY(m.CasillasQuiniela.C_pronos[51]);
    QVERIFY(!m.TablaPronosticos[51]);
    w.hide();
    m.TablaPronosticos[151] = true;
    m.AjustesModuloadjunto.sistema = 3; // as a reading leaves it
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(!door(w).C_pronos[51]->isChecked());
    QVERIFY(door(w).C_pronos[151]->isChecked());
    QVERIFY(door(w).sistema[3]->isChecked());
    // The refill that a toolbar command runs after reading a file does the same.
    m.TablaPronosticos[151] = false;
    m.AjustesModuloadjunto.sistema = 2;
    // Called directly while the wizard stays visible, so the refill is shown not to need a hide
    // and a new showing.
    door(w).Form_Activate();
    QVERIFY(!door(w).C_pronos[151]->isChecked());
    QVERIFY(door(w).sistema[2]->isChecked());

    // A pools file sets the boxes itself: the next showing leaves them.
    w.hide();
    QTest::mouseClick(door(w).C_pronos[61], Qt::LeftButton);
    // Holds back one refill only. The next showing leaves the tick on 61 although the table does
    // not have it, and puts the flag down again, so the showing after that refills as usual.
    m.NoRecargarAsistente = true;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(door(w).C_pronos[61]->isChecked());
    QVERIFY(!m.NoRecargarAsistente);
    QVERIFY(!door(w).oem);
}

void tst_moduloadjunto::windowsClosedOverItKeepTheTicks()
{
    KorvadFixture f;
    moduloadjunto &w = muestra(f);
    clicPestana(door(w).TabStrip1, 2);
    QTest::mouseClick(door(w).C_pronos[11], Qt::LeftButton);
    QTest::mouseClick(door(w).C_pronos[12], Qt::LeftButton);
    QTest::mouseClick(door(w).C_PC[1], Qt::LeftButton);
    // The rules dialog, closed with Cancelar.
    f.dialogs.answer(Modal([](QDialog &d) {
        // The dialog's type is known from the order of the queue: this answer is taken by the next
        // modal window, which the click on Command5 opens. Another dialog opened earlier would
        // make this cast invalid.
        auto &r = static_cast<korvad::reglas &>(d);
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        QTest::mouseClick(door(r).Command6, Qt::LeftButton);
    }));
    // Returns only when the rules dialog is closed, as the queued action runs inside the click.
    // The ticks are checked after the wizard is in front again.
    QTest::mouseClick(door(w).Command5, Qt::LeftButton);
    QVERIFY(door(w).C_pronos[11]->isChecked() && door(w).C_pronos[12]->isChecked() &&
            door(w).C_PC[1]->isChecked());
    // The matchday editor, closed with Aceptar: the boxes still answer to clicks.
    f.dialogs.answer(Modal([](QDialog &d) {
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("Command1_0")), Qt::LeftButton);
    }));
    QTest::mouseClick(door(w).Command9, Qt::LeftButton);
    QVERIFY(door(w).C_pronos[11]->isChecked() && door(w).C_pronos[12]->isChecked() &&
            door(w).C_PC[1]->isChecked());
    // If the refill guard were still up after a dialog, the clicks that follow would not be taken
    // as the user's. The click on 13 proves that they are, in the box and in what it keeps.
    QVERIFY(!door(w).oem);
    QTest::mouseClick(door(w).C_pronos[13], Qt::LeftButton);
    QVERIFY(door(w).C_pronos[13]->isChecked());
    QCOMPARE(f.app.module1().CasillasQuiniela.C_pronos[13], true);
}

// A reading while the wizard is loaded sets what the boxes hold; they show it.
void tst_moduloadjunto::fileReadingKeepsTheBoxes()
{
    KorvadFixture f;
    moduloadjunto &w = muestra(f);
    korvad::Module1 &m = f.app.module1();
    // Writes straight into the shared values, as a reading of a file would, without touching any
    // control. The boxes show them only after the call to muestraCasillas.
    m.AjustesModuloadjunto.sistema = 2;
    m.AjustesModuloadjunto.PLQ = true;
    m.CasillasQuiniela.TablaCond = true;
    m.CasillasQuiniela.Text1 = QStringLiteral("Jornada 12");
    // Showing values that came from a file is not a change by the user, so the flag must be the
    // same before and after, whatever it was.
    const bool antes = door(w).amodifica;
    door(w).muestraCasillas();
    QVERIFY(door(w).sistema[2]->isChecked());
    QVERIFY(door(w).Option2[1]->isChecked());
    QVERIFY(door(w).TablaCond->isChecked());
    QCOMPARE(door(w).Text1->text(), QStringLiteral("Jornada 12"));
    QCOMPARE(door(w).amodifica, antes);
    QVERIFY(mensajes(f).isEmpty());
    QCOMPARE(f.main.imagenesJuego, QString()); // the reading places the slip's pictures itself
}

// The chooser's pools button over the real main window: the wizard opens on the basic
// model named in the shipped index, the composition counts as new, and the system
// chosen in it puts its pictures on the slip.
void tst_moduloadjunto::chooserOpensItOnTheBasicModel()
{
    KorvadFixture f;
    // This test uses the program's own main window and not the fixture's recording one, because
    // pictures, frames and the composition's name have to change for real.
    korvad::frmMain &principal = f.app.frmMainForm();
    principal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&principal));
    // Another composition open before, and the session restarted over it.
    abreComposicion(f.dialogs, principal, f.programFile("archivos/Ejemplo.MPQ"));
    // Makes sure a named composition is open first. Otherwise the name "Nuevo" seen later could
    // simply be the starting state.
    QCOMPARE(principal.datos.ficheroLOT, f.programFile("archivos/Ejemplo.MPQ"));
    // A failed QVERIFY inside a queued action leaves only the lambda, and an action that is never
    // called fails nothing. This flag, raised as the last step, shows that the whole check ran.
    bool visto = false;
    // The two answers are taken in order: the first closes the chooser with its pools button, the
    // second receives the wizard that opens next.
    f.dialogs.answer(Modal([](QDialog &d) {
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::mouseClick(door(static_cast<korvad::Entrada &>(d)).Command1[0], Qt::LeftButton);
    }));
    f.dialogs.answer(Modal([&](QDialog &d) {
        auto *w = qobject_cast<moduloadjunto *>(&d);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(door(principal).Label2->text(), QStringLiteral("Archivo: [Nuevo]"));
        QCOMPARE(principal.datos.ficheroLOT, QStringLiteral("Nuevo"));
        QVERIFY(principal.datos.TIPOAS);
        // The empty logo's frame is the model's logo frame.
        QCOMPARE(door(principal).Image5->geometryCm().Left, door(principal).Image1->geometryCm().Left);
        QCOMPARE(door(principal).Image5->geometryCm().Top, door(principal).Image1->geometryCm().Top);
        QCOMPARE(door(principal).Image5->geometryCm().Width, door(principal).Image1->geometryCm().Width);
        QCOMPARE(door(principal).Image5->geometryCm().Height, door(principal).Image1->geometryCm().Height);
        clicPestana(door(*w).TabStrip1, 2);
        QTest::mouseClick(door(*w).sistema[1], Qt::LeftButton);
        // Choosing system 1 puts its upright picture and its turned counterpart on the slip and
        // ticks TablaCond by itself.
        QCOMPARE(door(principal).Image2->picture().toImage(), korvad::imagenSistema("QCOND").toImage());
        QCOMPARE(door(principal).Image3->picture().toImage(), korvad::imagenSistema("QCOND90").toImage());
        QVERIFY(door(*w).TablaCond->isChecked());
        visto = true;
    }));
    // Runs everything: the chooser, the wizard and both queued actions are over when this returns.
    door(principal).RS->trigger();
    QVERIFY(visto);
    QVERIFY(mensajes(f).isEmpty());
    QVERIFY(f.app.helpers().resumen().lines().join("\n").contains(QStringLiteral("Basico.QBS")));
}

// The three pages as the user sees them, with a forecast, a system and columns set.
void tst_moduloadjunto::captura()
{
    // Without the variable the test is skipped, so ordinary runs write no pictures. The folder has
    // to exist, because saving does not create it.
    const QString carpeta = qEnvironmentVariable("KORVAD_SHOTS");
    if (carpeta.isEmpty())
        QSKIP("KORVAD_SHOTS not set");
    KorvadFixture f;
    korvad::Module1 &m = f.app.module1();
    for (int k : {11, 12, 23, 31, 32, 33, 41, 52, 53, 63, 151})
        m.TablaPronosticos[std::size_t(k)] = true;
    m.PartidosSistema[1] = m.PartidosSistema[3] = true;
    f.main.record.NumeJor = QStringLiteral("Jornada 12");
    moduloadjunto &w = muestra(f);
    // The wizard opens on its first page, so this picture needs no tab click.
    QVERIFY(w.grab().save(carpeta + "/moduloadjunto_numeracion.png"));
    clicPestana(door(w).TabStrip1, 1);
    QVERIFY(w.grab().save(carpeta + "/moduloadjunto_publicidad.png"));
    clicPestana(door(w).TabStrip1, 2);
    QTest::mouseClick(door(w).sistema[1], Qt::LeftButton);
    QTest::mouseClick(door(w).Option2[1], Qt::LeftButton);
    QTest::mouseClick(door(w).NuCol[0], Qt::LeftButton);
    QTest::mouseClick(door(w).C_X[2], Qt::LeftButton);
    QTest::mouseClick(door(w).NuCol[0], Qt::LeftButton);
    QVERIFY(w.grab().save(carpeta + "/moduloadjunto_apuestas.png"));
    clicPestana(door(w).TbsOpcion, 1);
    QTest::mouseClick(door(w).cond[21], Qt::LeftButton);
    QVERIFY(w.grab().save(carpeta + "/moduloadjunto_condiciones.png"));
    clicPestana(door(w).TbsOpcion, 2);
    QVERIFY(w.grab().save(carpeta + "/moduloadjunto_reducciones.png"));
    clicPestana(door(w).TbsOpcion, 0);
    // Left with the editor open on purpose, so the last picture shows a caption while it is being
    // retitled. It comes last because any further click would end the edit.
    QTest::mouseDClick(door(w).Label21[4], Qt::LeftButton);
    QVERIFY(w.grab().save(carpeta + "/moduloadjunto_titulo.png"));
}

QTEST_MAIN(tst_moduloadjunto)
#include "tst_moduloadjunto.moc"
