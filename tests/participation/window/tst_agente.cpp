// The checks window: the screen check and its report, the window's own answers
// (going by itself, waiting, leaving), the details, the help windows, the progress
// display, and Korvad's regional and free-space checks.

#include "helper_fixture.h"
#include "participation/window/agente.h"
#include "participation/window/agente_test_door.h"
#include "participation/window/ayuda.h"
#include "participation/window/ayudaventana_test_door.h"
#include "participation/window/resumen.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace participation;
using helperstest::Fixture;
using Modal = platform::ScriptedDialogs::ModalAction;

namespace {

// Loads the checks window under chosen screen, regional and disk settings and compares its two
// reports, the run log of resumen and the INFO list of details, with the expected lines. The
// checks run when helpers().agente() first loads the window, so each test sets its overrides
// before that call. Showing the window modally is a separate step: a scripted action delivers the
// queued calls, after which the window has closed itself if the checks passed or is waiting for a
// button if they failed. Fixture(true) selects the second program form, which adds regional and
// free-space checks; plain Fixture checks the screen alone.
const QString Title = QStringLiteral(" Información detallada de la configuración del sistema:");
const QString Storage = QStringLiteral("       Capacidad de almacenamiento:");

// Reads the list from top to bottom, blank rows included, so that whole reports can be compared in
// order.
QStringList infoLines(agente &a)
{
    QStringList all;
    for (int i = 0; i < door(a).INFO->count(); ++i)
        all.append(door(a).INFO->item(i)->text());
    return all;
}

// Korvad's window over Spanish regional settings and a roomy disk, with `setup`
// changing what a row tests.
void spanishAndRoomy(Fixture &f)
{
    // The separators are those the checks accept, a point for decimals and a comma for thousands,
    // in both numbers and money. Half the disk is free (2000000000 of 4000000000 bytes), well
    // above the 20 % limit. Call this before the window loads, and change single settings after
    // it, or they are overwritten.
    f.regional.setLanguageName("español (España)");
    f.regional.setDecimalSeparator(".");
    f.regional.setThousandsSeparator(",");
    f.regional.setMonetaryDecimalSeparator(".");
    f.regional.setMonetaryThousandsSeparator(",");
    f.workstation.setDiskSpaceOverride(platform::DiskSpace{2000000000, 4000000000});
}

// The run log's regional part as Korvad's checks write it: the language's lines, then
// the number and the money settings' lines under their headings, each part closed by
// an empty line.
QStringList regionalLog(const QStringList &language, const QStringList &number, const QStringList &money)
{
    // With two lines in each part the result has 11 entries: 2 for language, 2 for blank and
    // heading, 2 for number, 2 for blank and heading, 2 for money and the closing blank.
    return language + QStringList{"", "        Configuración de NÚMERO:"} + number +
           QStringList{"", "        Configuración de MONEDA:"} + money + QStringList{""};
}

} // namespace

class tst_agente : public QObject {
    Q_OBJECT
private slots:
    void screenCheck_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("fails");
        QTest::newRow("799 x 600") << QSize(799, 600) << true;
        QTest::newRow("800 x 599") << QSize(800, 599) << true;
        // A screen of no size must be reported as too small, and it also drives the width of the
        // details list below zero, where it has to be clamped.
        QTest::newRow("no screen") << QSize(0, 0) << true;
        QTest::newRow("800 x 600") << QSize(800, 600) << false;
        QTest::newRow("1024 x 768") << QSize(1024, 768) << false;
    }
    void screenCheck()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, fails);
        Fixture f;
        f.workstation.setScreenSizeOverride(screen);
        agente &a = f.helpers().agente();
        // The reports write no space after the x, as in "799 x600".
        const QString size = QString::number(screen.width()) + " x" + QString::number(screen.height());

        QCOMPARE(f.ComprobacionFallida(), fails);
        // Each help button belongs to one check and appears when that check fails: 1 is the
        // screen's, while 0 and 2 stay hidden here. isHidden() reads the button's own flag, so it
        // works although the window is not shown.
        QCOMPARE(door(a).Command1[1]->isHidden(), !fails);
        QVERIFY(door(a).Command1[0]->isHidden());
        QVERIFY(door(a).Command1[2]->isHidden());
        QVERIFY(!door(a).Image1->isHidden());
        // The marker ends two rows of 350 twips below its start at 735, that is at 1435, whether
        // the check passed or failed.
        QCOMPARE(a.Image1Top(), 735 + 2 * 350);
        QVERIFY(door(a).Detalles->isEnabled() && door(a).salir->isEnabled() &&
                door(a).continuar->isEnabled());
        if (fails) {
            const QString l1 = "        La resolución no es la adecuada:";
            const QString l2 = "           Res. actual:" + size + "      Res. mínima para Dalvora: 800 x 600";
            QCOMPARE(f.helpers().resumen().lines(), (QStringList{Title, l1, l2, "", Storage}));
            // The details hold more than the log: two blank rows after the title and, on failure,
            // a blank and two lines on how to correct the resolution.
            QCOMPARE(
                infoLines(a),
                (QStringList{Title, "", "", l1, l2, "",
                             "           1.- Para corregir: pulse con botón derecho en el escritorio y "
                             "seleccione propiedades.",
                             "           2.- Seleccionar la solapa de configuración e indique la resolución "
                             "de 800x600 en área de la pantalla.",
                             Storage}));
            // The width follows the screen less 800 twips, at 15 twips a pixel: 799 pixels give
            // (11985 - 800) / 15 = 745.67, rounded to 746. A width of 0 gives a negative figure,
            // which becomes 0.
            QCOMPARE(door(a).INFO->width(), qMax(0, qRound((screen.width() * 15 - 800) / 15.0)));
            QCOMPARE(a.etiqueta->text(),
                     QStringLiteral("EJECUCIÓN DETENIDA: consulte en detalles para más información."));
        } else {
            const QString line =
                "        Resolución:" + size + ". Esta resolución es válida para trabajar con Dalvora.";
            QCOMPARE(f.helpers().resumen().lines(), (QStringList{Title, line, "", Storage}));
            QCOMPARE(infoLines(a), (QStringList{Title, "", "", line, "", Storage}));
            QCOMPARE(a.etiqueta->text(),
                     QStringLiteral("Si lo desea puede consultar en detalle el proceso de carga.."));
        }
        // The main program checks nothing more.
        QVERIFY(door(a).Command1[0]->isHidden());
    }

    void passingChecksGoByThemselves()
    {
        Fixture f;
        f.workstation.setScreenSizeOverride(QSize(800, 600));
        bool visibleBeforeActivation = false;
        f.dialogs.answer(Modal([&](QDialog &d) {
            visibleBeforeActivation = d.isVisible();
            // The window's own closing waits as a queued call. The script delivers it here, after
            // noting that the window was visible, so the test needs no running event loop or
            // delay.
            QCoreApplication::sendPostedEvents(&d, QEvent::MetaCall);
        }));
        agente &a = f.helpers().agente();
        f.dialogs.showModal(a);
        QVERIFY(visibleBeforeActivation);
        QVERIFY(!a.isVisible());
        QVERIFY(!f.SalidaSolicitada());
        QVERIFY(!door(a).continuar->isEnabled() && !door(a).salir->isEnabled() &&
                !door(a).Detalles->isEnabled());
        QCOMPARE(f.dialogs.questions.first().title, QStringLiteral("Agente de configuración"));
    }

    void failedChecksWaitForTheUser_data()
    {
        QTest::addColumn<bool>("leave");
        QTest::newRow("Salir del programa") << true;
        QTest::newRow("Continuar >>") << false;
    }
    void failedChecksWaitForTheUser()
    {
        QFETCH(bool, leave);
        Fixture f;
        f.workstation.setScreenSizeOverride(QSize(640, 480));
        bool waited = false;
        f.dialogs.answer(Modal([&](QDialog &d) {
            auto &a = static_cast<agente &>(d);
            // The same delivery that closes a passing window must leave this one open, with its
            // buttons enabled, until the script clicks one.
            QCoreApplication::sendPostedEvents(&d, QEvent::MetaCall);
            waited = a.isVisible() && door(a).salir->isEnabled();
            (leave ? door(a).salir : door(a).continuar)->click();
        }));
        agente &a = f.helpers().agente();
        f.dialogs.showModal(a);
        QVERIFY(waited);
        QVERIFY(!a.isVisible());
        QCOMPARE(f.SalidaSolicitada(), leave);
        QVERIFY(f.ComprobacionFallida());
        // Continuing disables the leave button, while leaving does not touch it.
        QCOMPARE(door(a).salir->isEnabled(), leave);
        // Closing the window does not unload it; the start-up can show it again for its progress.
        QVERIFY(f.helpers().agenteLoaded());
    }

    void detailsGrowUpwards()
    {
        Fixture f;
        agente &a = f.helpers().agente();
        // Positions are in twips, 15 to a pixel, on the fixture's 1024 x 768 screen, so the height
        // is 11520. Closed, the top is 11520 - 3105 - 500 = 7915; open, it is 11520 - 5625 - 500 =
        // 5395. The lower edge stays 500 twips above the bottom of the screen in both states.
        const int screenHeight = 768 * 15;
        QCOMPARE(door(a).Height(), 3105);
        QCOMPARE(door(a).Top(), screenHeight - 3105 - 500);
        QCOMPARE(door(a).Left(), 1024 * 15 / 2 - door(a).Width() / 2);
        door(a).Detalles->click();
        QCOMPARE(door(a).Detalles->text(), QStringLiteral("Ocultar detalles"));
        QCOMPARE(door(a).Height(), 5625);
        QCOMPARE(door(a).Top(), screenHeight - 5625 - 500);
        QVERIFY(door(a).INFO->geometry().bottom() < a.height());
        door(a).Detalles->click();
        QCOMPARE(door(a).Detalles->text(), QStringLiteral("Mostrar detalles"));
        QCOMPARE(door(a).Height(), 3105);
        QCOMPARE(door(a).Top(), screenHeight - 3105 - 500);
        QVERIFY(!door(a).DetallesVisibles);
        // Closed, the details lie below the client area.
        QVERIFY(door(a).INFO->geometry().top() >= a.height());
    }

    void helpButtonsOpenTheirWindows()
    {
        Fixture f;
        // A screen below the minimum makes the screen check fail, which brings up its help button.
        f.workstation.setScreenSizeOverride(QSize(640, 480));
        agente &a = f.helpers().agente();
        QString solution;
        // The click below opens a modal window and returns after it closes, so the script that
        // reads the text and closes the help has to be queued first.
        f.dialogs.answer(Modal([&](QDialog &d) {
            solution = door(static_cast<AyudaVentana &>(d)).Label4->text();
            door(static_cast<AyudaVentana &>(d)).Command1->click();
        }));
        door(a).Command1[1]->click();
        QCOMPARE(f.modals(), QStringList{"Ayuda sobre la pantalla"});
        QCOMPARE(solution,
                 QStringLiteral("DEBE CONFIGURAR LA RESOLUCIÓN DE SU MONITOR A UN MÍNIMO DE 800 x 600"));
    }

    void progressDisplayAfterTheChecks()
    {
        Fixture f;
        agente &a = f.helpers().agente();
        f.dialogs.showModal(a); // closed at once by the script, before its activation ran
        a.showProgress();
        // Delivers whatever the earlier modal showing left queued. A leftover closing call that
        // still took effect would hide the progress window, and the next check would fail.
        QCoreApplication::sendPostedEvents();
        QVERIFY(a.isVisible());
        QVERIFY(!a.isModal());
        // The start-up's steps: down a row, then the top of the right-hand column.
        a.setImage1Top(a.Image1Top() + 350);
        QCOMPARE(a.Image1Top(), 735 + 3 * 350);
        a.setImage1Left(5070);
        a.setImage1Top(735);
        // 5070 and 735 twips at 15 to a pixel are 338 and 49 pixels.
        QCOMPARE(door(a).Image1->pos(), QPoint(338, 49));
        a.etiqueta->setText("Comprobando impresora");
        a.hide();
        // The helpers own the window, so the reference taken above is not used after this call.
        f.helpers().unloadAgente();
        QVERIFY(!f.helpers().agenteLoaded());
    }

    void lpstrToVbString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        // The text is joined from pieces because a literal with a NUL inside would already be cut
        // when converted to QString.
        QTest::newRow("cut at the NUL") << QString("abc") + QChar(0) + "def"
                                        << "abc";
        // A text without a terminator gives an empty result, not the whole text.
        QTest::newRow("no NUL") << "abc"
                                << "";
        QTest::newRow("NUL first") << QString(QChar(0)) + "abc"
                                   << "";
    }
    void lpstrToVbString()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(agenteTestDoor::LPSTRToVBString(text), result);
    }

    void korvadRegionalCheck_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("thousands");
        QTest::addColumn<QString>("moneyDecimal");
        QTest::addColumn<QStringList>("lines"); // the run log between the title and the screen line
        QTest::addColumn<bool>("fails");
        const QString langOk = "        El idioma está correctamente configurado.";
        const QString decOk = "             El símbolo de separación decimal está correctamente configurado.";
        const QString milOk =
            "             El símbolo de separación de miles está correctamente configurado.";
        const QString langWrong = "        La configuración del idioma no es correcta:";
        const QString langSee = "             Observaciones: CONSULTE LA AYUDA EN LÍNEA.";
        // The language name is compared without regard to capitals, but the log repeats it exactly
        // as it was set.
        QTest::newRow("Spanish, any capitals")
            << "ESPAÑOL (españa)"
            << ","
            << "."
            << regionalLog({"        Idioma seleccionado: ESPAÑOL (españa)", langOk}, {decOk, milOk},
                           {decOk, milOk})
            << false;
        // The language has the right name but another country and is refused. One number setting
        // and one money setting are wrong while their counterparts are right, so a check that read
        // the wrong one of the two groups would show up in the lines.
        QTest::newRow("Argentina, thousands '.' and money ','")
            << "español (Argentina)"
            << "."
            << ","
            << regionalLog(
                   {"        Idioma seleccionado: español (Argentina)", langWrong, langSee},
                   {decOk, "             La configuración del símbolo de separación de miles no es correcta:",
                    "                     Observaciones: DEBE COLOCAR UNA COMA EN CONFIGURACIÓN "
                    "REGIONAL."},
                   {"             La configuración del símbolo de separación decimal no es correcta:",
                    "                     Observaciones: DEBE COLOCAR UN PUNTO EN CONFIGURACIÓN "
                    "REGIONAL.",
                    milOk})
            << true;
        QTest::newRow("no language name")
            << ""
            << ","
            << "."
            << regionalLog({"        Idioma seleccionado: ", langWrong, langSee}, {decOk, milOk},
                           {decOk, milOk})
            << true;
    }
    void korvadRegionalCheck()
    {
        QFETCH(QString, language);
        QFETCH(QString, thousands);
        QFETCH(QString, moneyDecimal);
        QFETCH(QStringList, lines);
        QFETCH(bool, fails);
        Fixture f(true);
        spanishAndRoomy(f);
        // These replace the accepted values set just above, so they must come after
        // spanishAndRoomy and before the window loads.
        f.regional.setLanguageName(language);
        f.regional.setThousandsSeparator(thousands);
        f.regional.setMonetaryDecimalSeparator(moneyDecimal);
        agente &a = f.helpers().agente();
        const QStringList log = f.helpers().resumen().lines();
        // Entry 0 is the title. For the row with 11 expected lines they take entries 1 to 11, and
        // the screen's line follows at 12.
        QCOMPARE(log.mid(1, lines.size()), lines);
        QCOMPARE(log.at(1 + lines.size()),
                 QStringLiteral(
                     "        Resolución:1024 x768. Esta resolución es válida para trabajar con Korvad."));
        QCOMPARE(f.k.ComprobacionFallida, fails);
        QCOMPARE(door(a).Command1[0]->isHidden(), !fails);
        // The rows are 300 twips apart in this form, not 350, so the marker ends at 735 + 600 =
        // 1335.
        QCOMPARE(a.Image1Top(), 735 + 2 * 300);
        QCOMPARE(door(a).Detalles->text(), QStringLiteral("&Detalles >>"));
        QCOMPARE(door(a).Height(), 3615);
    }

    void korvadScreenFailureLogsThreeLines()
    {
        Fixture f(true);
        spanishAndRoomy(f);
        f.workstation.setScreenSizeOverride(QSize(799, 600));
        agente &a = f.helpers().agente();
        const int widthBefore = 9960 / 15;
        // In this form the details keep their designed width, 9960 twips or 664 pixels, even when
        // the screen check fails.
        QCOMPARE(door(a).INFO->width(), widthBefore);
        const QStringList info = infoLines(a);
        // The regional lines come first, so the screen's part is looked up by its heading and not
        // by a fixed position.
        const qsizetype at = info.indexOf("        La resolución no es la adecuada:");
        QVERIFY(at > 0);
        // The four entries run straight on to the storage heading, which shows that this form adds
        // no advice on correcting the resolution.
        QCOMPARE(info.mid(at, 4),
                 (QStringList{"        La resolución no es la adecuada:",
                              "           Res. actual:799 x600      Res. mínima para Korvad: 800 x 600", "",
                              Storage}));
    }

    void korvadDiskCheck_data()
    {
        QTest::addColumn<qint64>("freeBytes");
        QTest::addColumn<qint64>("totalBytes");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("verdict"); // first verdict line, or empty
        QTest::addColumn<bool>("warning");
        const QString reduced = "      CAPACIDAD MUY REDUCIDA PARA TRABAJAR CON KORVAD..";
        const QString limited = "      CAPACIDAD LIMITADA..";
        // Divided by 1000 this is a disk of 1000000000 bytes. The rows that use it have 35 % or
        // more free, so they test the size limits without setting off the percentage warning.
        const qint64 big = 1000000000000LL;
        // 350 Mb still counts as very reduced. Above that and below 500 Mb the space is limited,
        // and from 500 Mb on there is no verdict.
        QTest::newRow("350 Mb") << qint64(350000000) << big / 1000 << "350 Mb" << reduced << false;
        QTest::newRow("350.5 Mb") << qint64(350500000) << big / 1000 << "350.5 Mb" << limited << false;
        QTest::newRow("499.9 Mb") << qint64(499900000) << big / 1000 << "499.9 Mb" << limited << false;
        QTest::newRow("500 Mb") << qint64(500000000) << big / 1000 << "500 Mb"
                                << "" << false;
        // Units are decimal, and exactly 1 Mb is still written in Kb; the row below, at 1.5 Mb, is
        // written in Mb.
        QTest::newRow("1 Mb is 1000 Kb")
            << qint64(1000000) << qint64(2000000) << "1000 Kb" << reduced << false;
        QTest::newRow("1.5 Mb") << qint64(1500000) << qint64(3000000) << "1.5 Mb" << reduced << false;
        // The warning needs less than a fifth free: 2000000000 of 10000000000 is exactly 20 % and
        // passes, while 1990000000 is 19.9 % and warns.
        QTest::newRow("exactly 20 %") << qint64(2000000000) << qint64(10000000000) << "2000 Mb"
                                      << "" << false;
        QTest::newRow("19.9 %") << qint64(1990000000) << qint64(10000000000) << "1990 Mb"
                                << "" << true;
        // The size verdict and the percentage warning are independent, so a small and nearly full
        // disk gets both.
        QTest::newRow("19.9 % and reduced")
            << qint64(199000000) << qint64(1000000000) << "199 Mb" << reduced << true;
        // Byte counts past the 32-bit range must neither wrap nor turn into exponent notation.
        QTest::newRow("beyond 32 bits") << qint64(5000000000000LL) << qint64(8000000000000LL) << "5000000 Mb"
                                        << "" << false;
        // With a total of 0 there is no share to work out: the space reads as 0 Kb and very
        // reduced, but no percentage warning appears.
        QTest::newRow("drive not asked") << qint64(0) << qint64(0) << "0 Kb" << reduced << false;
    }
    void korvadDiskCheck()
    {
        QFETCH(qint64, freeBytes);
        QFETCH(qint64, totalBytes);
        QFETCH(QString, line);
        QFETCH(QString, verdict);
        QFETCH(bool, warning);
        Fixture f(true);
        spanishAndRoomy(f);
        f.workstation.setDiskSpaceOverride(platform::DiskSpace{freeBytes, totalBytes});
        agente &a = f.helpers().agente();
        const QStringList log = f.helpers().resumen().lines();
        const qsizetype at = log.indexOf(Storage);
        QVERIFY(at > 0);
        QCOMPARE(log.at(at + 1), "           Dispone de " + line + " libres.");
        const QStringList rest = log.mid(at + 2);
        // Without a size verdict the report either ends here or goes on with a blank line, as it
        // does when the percentage warning follows alone.
        if (verdict.isEmpty())
            QVERIFY(rest.isEmpty() || rest.first().isEmpty());
        else
            QCOMPARE(rest.first(), verdict);
        const QString notice =
            "                                                A V I S O   M U Y   I M P O R T A N T E";
        QCOMPARE(rest.contains(notice), warning);
        // Either finding is enough to fail the check and show the free-space help button.
        const bool fails = !verdict.isEmpty() || warning;
        QCOMPARE(f.k.ComprobacionFallida, fails);
        QCOMPARE(door(a).Command1[2]->isHidden(), !fails);
        // The details hold the same lines.
        QCOMPARE(infoLines(a).mid(infoLines(a).indexOf(Storage)), log.mid(at));
    }

    void korvadDiskLineFollowsTheUsersSeparator()
    {
        Fixture f(true);
        spanishAndRoomy(f);
        // Set after spanishAndRoomy, which puts a point there. 1234500000 bytes are 1234.5 Mb,
        // written "1234,5" with the user's decimal sign and no thousands separator.
        f.regional.setDecimalSeparator(",");
        f.workstation.setDiskSpaceOverride(platform::DiskSpace{1234500000, 2000000000});
        f.helpers().agente();
        QVERIFY(f.helpers().resumen().lines().contains("           Dispone de 1234,5 Mb libres."));
    }
};

QTEST_MAIN(tst_agente)
#include "tst_agente.moc"
