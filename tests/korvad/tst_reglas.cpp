/*
 * Drives the dialog that edits the pool wizard's rules and checks that the rules in memory, the
 * dialog's controls and the settings store agree. Before each test init makes a new folder, store
 * and set of scripted dialogs, and loads reglas_ from the empty store, so tests start from the
 * defaults. A test passes its clicks and keys to edita, which queues them and then runs the
 * editing command; they are carried out while the dialog is open. Afterwards the test looks at the
 * result, at reglas_, at the stored texts and at the questions the scripted dialogs recorded.
 */
#include "korvad/pool_wizard/reglas.h"
#include "platform/dialogs.h"
#include "platform/settings_store.h"
#include "reglas_test_door.h"
#include "support/test_support.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using korvad::ReglasAsistente;
using platform::ScriptedDialogs;

namespace {

// The order matters: aceptarSinCambiosReescribe pairs these keys by position with its expected
// texts.
const char *const kClaves[] = {"ND",  "NT",       "PLUSTRP", "PLUSXDBL", "XDBL", "XTRP",
                               "CCR", "MINUSXPS", "PLUSXPS", "MUC",      "MXPS", "PXPS"};

QString guardado(const platform::SettingsStore &s, const char *clave)
{
    // The fallback text tells a key that was never written from one stored empty.
    return s.getSetting(QStringLiteral("Korvad"), QStringLiteral("settings"), QLatin1String(clave),
                        QStringLiteral("<ninguno>"));
}

// Replaces a number box's text key by key, as a person does.
void escribe(QLineEdit *caja, const QString &texto)
{
    // Real key events are needed because the box rewrites what is typed (a comma becomes a point).
    // Delete is sent on its own since an empty text produces no key clicks, and the old text would
    // stay.
    caja->setFocus();
    caja->selectAll();
    QTest::keyClick(caja, Qt::Key_Delete);
    QTest::keyClicks(caja, texto);
}

} // namespace

class tst_reglas : public QObject {
    Q_OBJECT
private slots:
    void init();
    void porDefectoConAlmacenVacio();
    void almacenLeido_data();
    void almacenLeido();
    void aceptarSinCambiosReescribe();
    void aceptarCambios();
    void comaDecimal_data();
    void comaDecimal();
    void cancelarOCerrarNoEscribe_data();
    void cancelarOCerrarNoEscribe();
    void limiteRechazado_data();
    void limiteRechazado();
    void almacenSinEscritura();
    void captura();

private:
    // Runs the editing command with `accion` done on the shown dialog.
    bool edita(const std::function<void(korvad::reglas &)> &accion);

    // Declared before the store so that it is destroyed after it: the folder goes last.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<platform::SettingsStore> store_;
    std::unique_ptr<ScriptedDialogs> dialogs_;
    ReglasAsistente reglas_;
};

// QtTest runs this before each data row too, so no row sees what another one stored.
void tst_reglas::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    store_ = std::make_unique<platform::SettingsStore>(dir_->filePath("settings"));
    dialogs_ = std::make_unique<ScriptedDialogs>(QStringLiteral("Korvad"));
    reglas_ = korvad::leeReglas(*store_);
}

bool tst_reglas::edita(const std::function<void(korvad::reglas &)> &accion)
{
    // The action is only queued here and runs inside editaReglas below, which is why capturing by
    // reference works. A QVERIFY or QCOMPARE that fails in an action leaves just that lambda; the
    // failure is recorded, but the code after edita still runs.
    dialogs_->answer(ScriptedDialogs::ModalAction([&](QDialog &d) {
        auto &r = static_cast<korvad::reglas &>(d);
        // Focus and key events need the window on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&r));
        accion(r);
    }));
    return korvad::editaReglas(*dialogs_, *store_, reglas_);
}

void tst_reglas::porDefectoConAlmacenVacio()
{
    const ReglasAsistente r = korvad::leeReglas(*store_);
    QCOMPARE(r.ReglaXDBL, std::int16_t(9));
    QCOMPARE(r.ReglaXTRP, std::int16_t(10));
    QCOMPARE(r.ReglaMXPS, std::int16_t(2));
    QCOMPARE(r.ReglaPXPS, std::int16_t(10));
    for (bool f : {r.ReglaND, r.ReglaNT, r.ReglaPLUSTRP, r.ReglaPLUSXDBL, r.ReglaCCR, r.ReglaMINUSXPS,
                   r.ReglaPLUSXPS, r.ReglaMUC})
        QVERIFY(f);
    // Reading the defaults must not create the settings file.
    QVERIFY(!QFile::exists(store_->fileFor(QStringLiteral("Korvad"))));

    // The dialog opens on them.
    bool visto = false;
    edita([&](korvad::reglas &d) {
        QCOMPARE(door(d).DBL->text(), QStringLiteral("9"));
        QCOMPARE(door(d).TRP->text(), QStringLiteral("10"));
        QCOMPARE(door(d).MPM->text(), QStringLiteral("2"));
        QCOMPARE(door(d).PPS->text(), QStringLiteral("10"));
        QVERIFY(door(d).C_CCR->isChecked() && door(d).C_MUC->isChecked() && door(d).C_PLUSDBL->isChecked());
        QCOMPARE(d.windowTitle(), QStringLiteral("Reglas para el asistente de confección de boletos"));
        visto = true;
    });
    // Shows that the action ran to its end; had it never run, its checks would have been skipped
    // in silence.
    QVERIFY(visto);
}

// What a store written by hand or by an older run reads as.
void tst_reglas::almacenLeido_data()
{
    QTest::addColumn<QString>("clave");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("valor"); // a flag: 1 on, 0 off

    QTest::newRow("flag 0") << "ND"
                            << "0" << 0;
    QTest::newRow("flag 0.6 rounds to 1") << "NT"
                                          << "0.6" << 1;
    // The number is rounded before it is tested, halves going to the even neighbour: 1.5 becomes
    // 2, which is not 1, so the flag reads off. A nonzero value is therefore not enough.
    QTest::newRow("flag 1.5 rounds to 2") << "CCR"
                                          << "1.5" << 0;
    // Leading blanks are skipped and reading stops at the first word, leaving 1.
    QTest::newRow("flag blanks and words") << "MUC"
                                           << " 1 sí" << 1;
    QTest::newRow("flag letters") << "PLUSXPS"
                                  << "Verdadero" << 0;
    QTest::newRow("limit with words") << "XDBL"
                                      << " 12 dobles" << 12;
    QTest::newRow("limit with sign") << "MXPS"
                                     << "-3" << -3;
    QTest::newRow("limit rounded to even") << "XTRP"
                                           << "2.5" << 2;
    // An empty text counts as 0; the default of 10 is for a missing key or a number out of range.
    QTest::newRow("limit empty") << "PXPS"
                                 << "" << 0;
    // 40000 is above 32767, the 16-bit maximum. It is neither clamped nor wrapped: the key falls
    // back to its own default.
    QTest::newRow("limit beyond 16 bits: default") << "PXPS"
                                                   << "40000" << 10;
    // This would overflow a 32-bit integer as well, so the range has to be tested before the
    // number is narrowed.
    QTest::newRow("limit far beyond: default") << "XDBL"
                                               << "1E300" << 9;
}

void tst_reglas::almacenLeido()
{
    QFETCH(QString, clave);
    QFETCH(QString, texto);
    QFETCH(int, valor);
    store_->saveSetting(QStringLiteral("Korvad"), QStringLiteral("settings"), clave, texto);
    const ReglasAsistente r = korvad::leeReglas(*store_);
    // Holds nine of the twelve keys. A row for PLUSTRP, PLUSXDBL or MINUSXPS needs an entry here
    // first, or at() throws.
    const std::map<QString, int> leido = {
        {"ND", r.ReglaND},     {"NT", r.ReglaNT},           {"CCR", r.ReglaCCR},
        {"MUC", r.ReglaMUC},   {"PLUSXPS", r.ReglaPLUSXPS}, {"XDBL", r.ReglaXDBL},
        {"XTRP", r.ReglaXTRP}, {"MXPS", r.ReglaMXPS},       {"PXPS", r.ReglaPXPS},
    };
    QCOMPARE(leido.at(clave), valor);
}

void tst_reglas::aceptarSinCambiosReescribe()
{
    QVERIFY(edita([](korvad::reglas &d) { QTest::mouseClick(door(d).Command1, Qt::LeftButton); }));
    // In the order of kClaves. MXPS and PXPS are stored with a blank in the place of the sign,
    // XDBL and XTRP without one; a negative value has no blank, as "-7" shows in aceptarCambios.
    const QStringList esperados = {"1", "1", "1", "1", "9", "10", "1", "1", "1", "1", " 2", " 10"};
    for (int i = 0; i < 12; ++i)
        QCOMPARE(guardado(*store_, kClaves[i]), esperados[i]);
    QCOMPARE(reglas_, ReglasAsistente{});
    // The dialog itself is recorded as one question, so a message would make two.
    QVERIFY(dialogs_->questions.size() == 1); // no message
}

void tst_reglas::aceptarCambios()
{
    QVERIFY(edita([](korvad::reglas &d) {
        // DBL and TRP take the leading number, so "5 dobles" gives 5 and an emptied TRP gives 0.
        // MPM and PPS are stricter: limiteRechazado has an empty MPM and "5x" in PPS refused.
        escribe(door(d).DBL, QStringLiteral("5 dobles"));
        escribe(door(d).TRP, QString());
        escribe(door(d).MPM, QStringLiteral(" 3 "));
        escribe(door(d).PPS, QStringLiteral("-7"));
        // Both boxes start checked from the defaults, so one click turns each off.
        QTest::mouseClick(door(d).C_CCR, Qt::LeftButton);
        QTest::mouseClick(door(d).C_ND, Qt::LeftButton);
        QTest::mouseClick(door(d).Command1, Qt::LeftButton);
        QVERIFY(!d.isVisible());
    }));
    QCOMPARE(reglas_.ReglaXDBL, std::int16_t(5));
    QCOMPARE(reglas_.ReglaXTRP, std::int16_t(0)); // emptied: every triple is warned about
    QCOMPARE(reglas_.ReglaMXPS, std::int16_t(3));
    QCOMPARE(reglas_.ReglaPXPS, std::int16_t(-7));
    QVERIFY(!reglas_.ReglaCCR);
    QVERIFY(!reglas_.ReglaND);
    QCOMPARE(guardado(*store_, "XDBL"), QStringLiteral("5"));
    QCOMPARE(guardado(*store_, "XTRP"), QStringLiteral("0"));
    QCOMPARE(guardado(*store_, "MXPS"), QStringLiteral(" 3"));
    QCOMPARE(guardado(*store_, "PXPS"), QStringLiteral("-7"));
    QCOMPARE(guardado(*store_, "CCR"), QStringLiteral("0"));
    QCOMPARE(guardado(*store_, "ND"), QStringLiteral("0"));
    QCOMPARE(korvad::leeReglas(*store_), reglas_); // the next run reads the same
}

// A limit typed the Spanish way ("9,5") is read with the comma as the decimal point,
// as "9.5" is, and rounded as every limit is: never cut at the comma.
void tst_reglas::comaDecimal_data()
{
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("mostrado");
    QTest::addColumn<int>("limite");
    QTest::newRow("DBL 9,5") << "DBL"
                             << "9,5"
                             << "9.5" << 10;
    // 10.5 lies halfway and goes to the even 10, while 9.5 in the other rows goes up to 10.
    // Cutting at the comma would also give 10 here, but 9 there.
    QTest::newRow("TRP 10,5") << "TRP"
                              << "10,5"
                              << "10.5" << 10;
    QTest::newRow("PPS 9,5") << "PPS"
                             << "9,5"
                             << "9.5" << 10;
    QTest::newRow("MPM 2,6") << "MPM"
                             << "2,6"
                             << "2.6" << 3;
}

void tst_reglas::comaDecimal()
{
    QFETCH(QString, caja);
    QFETCH(QString, tecleado);
    QFETCH(QString, mostrado);
    QFETCH(int, limite);
    QVERIFY(edita([&](korvad::reglas &d) {
        // The row's text is the object name of the box, so renaming the widget breaks the lookup.
        auto *e = d.findChild<QLineEdit *>(caja);
        QVERIFY(e);
        escribe(e, tecleado);
        QCOMPARE(e->text(), mostrado);
        QTest::mouseClick(door(d).Command1, Qt::LeftButton);
        QVERIFY(!d.isVisible());
    }));
    // Names other than DBL, TRP and PPS fall through to the MPM limit; a row for a new box needs
    // its own branch.
    const std::int16_t leido = caja == "DBL"   ? reglas_.ReglaXDBL
                               : caja == "TRP" ? reglas_.ReglaXTRP
                               : caja == "PPS" ? reglas_.ReglaPXPS
                                               : reglas_.ReglaMXPS;
    QCOMPARE(int(leido), limite);
    // A refused limit would have left a message among the questions.
    for (const auto &q : dialogs_->questions)
        QVERIFY2(q.kind != ScriptedDialogs::Kind::Message, qPrintable(q.text));
}

void tst_reglas::cancelarOCerrarNoEscribe_data()
{
    QTest::addColumn<bool>("cierre"); // the close box, else "Cancelar"
    QTest::newRow("Cancelar") << false;
    QTest::newRow("close box") << true;
}

void tst_reglas::cancelarOCerrarNoEscribe()
{
    QFETCH(bool, cierre);
    QVERIFY(!edita([&](korvad::reglas &d) {
        // Changes are made before leaving, so that keeping them by mistake would show in reglas_
        // or in the store.
        escribe(door(d).DBL, QStringLiteral("3"));
        QTest::mouseClick(door(d).C_MUC, Qt::LeftButton);
        if (cierre)
            d.close();
        else
            QTest::mouseClick(door(d).Command6, Qt::LeftButton);
        QVERIFY(!d.isVisible());
    }));
    QCOMPARE(reglas_, ReglasAsistente{});
    // The store was empty at the start, so the absence of its file proves nothing was written.
    QVERIFY(!QFile::exists(store_->fileFor(QStringLiteral("Korvad"))));
}

// A limit the rules cannot hold is refused on "&Aceptar": a message names it, the
// dialog stays open on it, and when the user then leaves nothing is stored.
void tst_reglas::limiteRechazado_data()
{
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("mensaje");

    QTest::newRow("MPM abc") << "MPM"
                             << "abc"
                             << "Atención: el número mínimo de partidos en sistema debe ser un número.";
    QTest::newRow("MPM empty") << "MPM"
                               << ""
                               << "Atención: el número mínimo de partidos en sistema debe ser un número.";
    // The same number read from the store quietly gives the default; typed in the dialog, it is
    // refused.
    QTest::newRow("PPS 40000") << "PPS"
                               << "40000"
                               << "Atención: el número de partidos seleccionados debe estar entre -32768 y "
                                  "32767.";
    QTest::newRow("PPS 5x") << "PPS"
                            << "5x"
                            << "Atención: el número de partidos seleccionados debe ser un número.";
    // One above the maximum. The word after it is ignored, so the message is about the range and
    // not about the text.
    QTest::newRow("DBL 32768") << "DBL"
                               << "32768 dobles"
                               << "Atención: el número de dobles debe estar entre -32768 y 32767.";
    QTest::newRow("TRP -40000") << "TRP"
                                << "-40000"
                                << "Atención: el número de triples debe estar entre -32768 y 32767.";
}

void tst_reglas::limiteRechazado()
{
    QFETCH(QString, caja);
    QFETCH(QString, texto);
    QFETCH(QString, mensaje);
    // 7 differs from the default 9, so a fall back to the defaults would be noticed. Saving it
    // also creates the file whose bytes are compared at the end.
    store_->saveSetting(QStringLiteral("Korvad"), QStringLiteral("settings"), QStringLiteral("XDBL"),
                        QStringLiteral("7"));
    // init loaded the rules before the 7 was stored, so they are read again.
    reglas_ = korvad::leeReglas(*store_);
    const ReglasAsistente antes = reglas_;
    const QByteArray almacen = [&] {
        QFile f(store_->fileFor(QStringLiteral("Korvad")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    QVERIFY(!edita([&](korvad::reglas &d) {
        auto *c = d.findChild<QLineEdit *>(caja);
        QVERIFY(c);
        escribe(c, texto);
        QTest::mouseClick(door(d).Command1, Qt::LeftButton);
        // After the refusal the dialog is still open, not marked as accepted, and the focus is
        // back on the box at fault.
        QVERIFY(d.isVisible());
        QVERIFY(!door(d).REGLAS_OK);
        QCOMPARE(QApplication::focusWidget(), c);
        QTest::mouseClick(door(d).Command6, Qt::LeftButton);
    }));
    // Question 0 is the dialog, question 1 the message.
    QCOMPARE(dialogs_->questions.size(), 2);
    const ScriptedDialogs::Question &q = dialogs_->questions[1];
    QCOMPARE(q.kind, ScriptedDialogs::Kind::Message);
    QCOMPARE(q.title, QStringLiteral("ATENCION"));
    QCOMPARE(q.icon, platform::vb::vbExclamation);
    QCOMPARE(q.text, mensaje);
    QCOMPARE(reglas_, antes);
    QFile f(store_->fileFor(QStringLiteral("Korvad")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Only XDBL was stored, so writing another key would change these bytes.
    QCOMPARE(f.readAll(), almacen);
}

// A store that cannot be written: the user is told, the rules hold for this run, and
// nothing half-written is left.
void tst_reglas::almacenSinEscritura()
{
    // A plain file takes the path of the store's folder, so nothing can be created beneath it.
    // This does not depend on the permissions of the user running the tests.
    QVERIFY(testsupport::writeAll(dir_->filePath("settings"), "not a folder"));
    // The command still reports acceptance although saving fails.
    QVERIFY(edita([](korvad::reglas &d) {
        escribe(door(d).DBL, QStringLiteral("4"));
        QTest::mouseClick(door(d).Command1, Qt::LeftButton);
    }));
    QCOMPARE(reglas_.ReglaXDBL, std::int16_t(4));
    const QStringList m = testsupport::messageTexts(*dialogs_);
    // The whole list is compared: one message for the failed save, not one for each key.
    QCOMPARE(m, QStringList{QStringLiteral("Atención: no se han podido guardar las reglas del asistente; se "
                                           "aplicarán sólo hasta que cierre Korvad.")});
    QCOMPARE(dialogs_->questions.last().title, QStringLiteral("ATENCION"));
    QCOMPARE(testsupport::readAll(dir_->filePath("settings")), QByteArray("not a folder"));
}

// KORVAD_SHOTS=<folder> keeps a picture of the dialog.
void tst_reglas::captura()
{
    const QString carpeta = qEnvironmentVariable("KORVAD_SHOTS");
    if (carpeta.isEmpty())
        QSKIP("KORVAD_SHOTS not set");
    // The folder must already exist, since saving a picture does not create it. The result of
    // edita is not used, as only the picture matters.
    edita([&](korvad::reglas &d) { QVERIFY(d.grab().save(carpeta + "/reglas.png")); });
}

QTEST_MAIN(tst_reglas)
#include "tst_reglas.moc"
