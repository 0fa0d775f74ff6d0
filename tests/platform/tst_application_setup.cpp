// What main() sets on the application: Qt's own dialogs in Spanish, and the old
// control face on a face of its metrics.

#include "platform/application_setup.h"
#include "support/captions_fit.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QtTest>

namespace {

// The captions a person reads on a window: its labels and its buttons.
QStringList captions(const QWidget &window)
{
    // Labels come first and buttons after them, not in their order on screen, so callers look for
    // a caption anywhere in the list. isVisibleTo leaves out the parts the dialog itself has
    // hidden.
    QStringList out;
    for (const QLabel *l : window.findChildren<QLabel *>())
        if (l->isVisibleTo(&window) && !l->text().isEmpty())
            out.append(l->text());
    for (const QAbstractButton *b : window.findChildren<QAbstractButton *>())
        if (b->isVisibleTo(&window) && !b->text().isEmpty())
            out.append(b->text());
    return out;
}

} // namespace

// The slots share the one application object and run in the order declared: the translations go in
// before any dialog is built, and the font change comes last, after the dialogs have been shown.
class tst_application_setup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(platform::installSpanishTranslations(*qApp), QStringList()); }

    void fileDialogs_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("abrir") << false
                               << QStringList{"Ver en:", "&Nombre de fichero:", "Ficheros de tipo:", "&Abrir",
                                              "Cancelar"};
        QTest::newRow("guardar") << true
                                 << QStringList{"Ver en:", "&Nombre de fichero:", "Ficheros de tipo:",
                                                "&Guardar", "Cancelar"};
    }
    // As the programs show them: Qt's own dialog, not the desktop's.
    void fileDialogs()
    {
        QFETCH(bool, save);
        QFETCH(QStringList, expected);
        QFileDialog dlg(nullptr, QStringLiteral("Abrir"));
        // A desktop dialog would have no child widgets for captions() to find.
        dlg.setOption(QFileDialog::DontUseNativeDialog);
        // The accept mode decides whether the button reads "&Abrir" or "&Guardar".
        dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dlg.setNameFilter(QStringLiteral("Archivos de diseño (*.LOT)"));
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        testsupport::grabForLooking(dlg, save ? QStringLiteral("guardar") : QStringLiteral("abrir"));
        const QStringList seen = captions(dlg);
        for (const QString &e : expected)
            QVERIFY2(seen.contains(e), qPrintable(e + " / " + seen.join(" | ")));
        // An English label left beside the Spanish ones would pass the loop above, so its absence
        // is checked too.
        QVERIFY(!seen.contains(QStringLiteral("Look in:")));
    }

    // The printer's set-up, as the print set-up commands show it.
    void printSetUp()
    {
        QPrinter printer;
        QPrintDialog dlg(&printer);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        testsupport::grabForLooking(dlg, QStringLiteral("imprimir"));
        const QStringList seen = captions(dlg);
        for (const char *e : {"&Nombre:", "Ubicación:", "Im&primir", "Cancelar", "&Opciones >>"})
            QVERIFY2(seen.contains(QString::fromUtf8(e)), qPrintable(seen.join(" | ")));
    }

    void classicFonts()
    {
        platform::useClassicFonts(*qApp);
        // font() gives back the family asked for, QFontInfo the one really drawn with; both checks
        // hold only when the old name is kept and a substitute stands behind it.
        QCOMPARE(QApplication::font().family(), QStringLiteral("MS Sans Serif"));
        // At 96 dots per inch, 8.25 points are 8.25 * 96 / 72 = 11 pixels.
        QCOMPARE(QApplication::font().pointSizeF(), 8.25);
        QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("Liberation Sans"));
        // MS Serif is not the application font, so this reaches its substitute by name alone.
        QCOMPARE(QFontInfo(QFont(QStringLiteral("MS Serif"))).family(), QStringLiteral("Liberation Serif"));
    }
};

QTEST_MAIN(tst_application_setup)
#include "tst_application_setup.moc"
