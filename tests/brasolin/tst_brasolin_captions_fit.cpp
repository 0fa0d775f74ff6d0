// Every window of Brasolin, shown as the program shows it and set up as main() sets up
// the application: no caption may be cut at the fonts the program ships with.

#include "brasolin_fixture.h"
#include "cpag_test_door.h"
#include "platform/application_setup.h"
#include "support/captions_fit.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using platform::ScriptedDialogs;

class tst_brasolin_captions_fit : public QObject {
    Q_OBJECT

    QStringList clipped_;

    void check(QWidget &window, const QString &name)
    {
        testsupport::grabForLooking(window, name);
        for (const QString &c : testsupport::clippedCaptions(window))
            clipped_.append(name + QStringLiteral(": ") + c);
        // Spanish throughout: no word of Qt's English left on it.
        for (const QString &c : testsupport::englishCaptions(window))
            clipped_.append(name + QStringLiteral(", en inglés: ") + c);
    }

private slots:
    void initTestCase() { platform::prepareApplication(*qApp); }
    void init() { clipped_.clear(); }

    // The main window in each of its four formats, each with its own preview panel.
    void principal_data()
    {
        QTest::addColumn<int>("formato");
        for (int i = 0; i < 4; ++i)
            QTest::addRow("formato %d", i) << i;
    }
    void principal()
    {
        QFETCH(int, formato);
        BrasolinFixture f;
        f.program.Main();
        brasolin::Principal &w = f.window();
        brasolin::PrincipalTestDoor d(w);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        d.Modelo[formato]->click();
        check(w, QStringLiteral("Principal, formato %1").arg(formato));
        QVERIFY2(clipped_.isEmpty(), qPrintable(clipped_.join(QStringLiteral("\n"))));
    }

    // The page set-up and the preview it opens.
    void paginaYVistaPreliminar()
    {
        BrasolinFixture f;
        f.program.Main();
        brasolin::Principal &w = f.window();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QStringList seen;
        f.dialogs.answer(ScriptedDialogs::ModalAction([&](QDialog &d) {
            seen.append(d.windowTitle());
            check(d, QStringLiteral("cpag"));
            brasolin::cpagTestDoor(static_cast<brasolin::cpag &>(d)).boton[2]->click();
        }));
        f.dialogs.answer(ScriptedDialogs::ModalAction([&](QDialog &d) {
            seen.append(d.windowTitle());
            check(d, QStringLiteral("vp"));
        }));
        f.door().boton[5]->click();
        QCOMPARE(seen.size(), 2);
        QVERIFY2(clipped_.isEmpty(), qPrintable(clipped_.join(QStringLiteral("\n"))));
    }
};

QTEST_MAIN(tst_brasolin_captions_fit)
#include "tst_brasolin_captions_fit.moc"
