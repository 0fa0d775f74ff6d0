// The licence viewer: the shipped licence text in its box, the window's buttons, and
// the printing of the licence page picture.

#include "helper_fixture.h"
#include "participation/window/Licencia.h"
#include "participation/window/licencia_test_door.h"
#include "participation/window/programas_externos.h"
#include "platform/errors.h"
#include "platform/printer.h"
#include "platform/printer_backends.h"
#include "platform/rich_text.h"
#include "support/test_support.h"

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace participation;
using helperstest::Fixture;
using platform::PrintCall;
using Modal = platform::ScriptedDialogs::ModalAction;

namespace {

// Builds the licence window over a temporary setup and checks the text it loads, what its print
// button sends to a printer, and how a missing file or a failing printer is reported. The program
// folder has to be prepared from the assets before the window is constructed, because the text is
// there right after construction. Printing goes through a platform::Printer whose backend is
// swapped per test: one that records calls, one that raises an error, or one that writes a real
// PDF. Messages and modal windows go to the fixture's scripted dialogs, where the tests read them
// back.
const QString assets = QStringLiteral(SUITE_SOURCE_DIR "/assets/dalvora");

// Fails in the middle of a document: the other calls are still recorded by the base class, so a
// test can see how the print job was ended after error 482.
class FailingPicturePrinter : public platform::RecordingBackend {
public:
    void drawPicture(const platform::Picture &, const QRectF &) override { platform::raise(482); }
};

struct LicenceFixture : Fixture {
    LicenceFixture() : printer(std::make_unique<platform::RecordingBackend>()) {}
    platform::RecordingBackend &recorder()
    {
        // The cast is unchecked. It holds because the constructor gives the printer a
        // RecordingBackend; a fixture with another backend type must not use this accessor.
        return static_cast<platform::RecordingBackend &>(printer.backend());
    }
    platform::Printer printer;
};

} // namespace

class tst_Licencia : public QObject {
    Q_OBJECT
private slots:
    void showsTheShippedLicence()
    {
        LicenceFixture f;
        f.program.prepareProgramFolder(assets);
        Licencia w(f.program.programFolder(), f.printer, f.dialogs, QSize(1024, 768));
        QCOMPARE(w.windowTitle(), "Licencia de uso");
        QCOMPARE(w.size(), QSize(794, 413));
        QCOMPARE(door(w).RichTextBox1->geometry(), QRect(3, 4, 788, 372));
        QCOMPARE(door(w).Command1[0]->text(), "&Cerrar");
        QCOMPARE(door(w).Command1[1]->text(), "&Imprimir");
        QCOMPARE(door(w).Command1[1]->geometry(), QRect(603, 384, 86, 24));
        // The window is not shown in this test, so isVisible() would be false for any child.
        // isVisibleTo() asks whether the picture would appear if the window did.
        QVERIFY(!door(w).Image1->isVisibleTo(&w));
        QVERIFY(f.messages().isEmpty());

        const QString text = door(w).RichTextBox1->Text();
        QVERIFY(text.startsWith("CONTRATO DE LICENCIA DE USO\r\n"));
        QVERIFY(text.contains("participaciones de lotería"));
        QVERIFY(text.contains("legislación española"));
        // A backslash left in the text would mean that RTF control words or \'hh escapes came
        // through as plain characters.
        QVERIFY(!text.contains('\\'));
        // Alignment and boldness are read at the selection, so the caret goes to the title first.
        door(w).RichTextBox1->setSelStart(0);
        QCOMPARE(door(w).RichTextBox1->SelAlignment(), platform::RichTextBox::rtfCenter);
        QCOMPARE(door(w).RichTextBox1->SelBold(), true);
        QVERIFY(door(w).RichTextBox1->isReadOnly());
    }

    void licenceFileIsWindowsRichEditRtf()
    {
        const QByteArray rtf = testsupport::readAll(assets + "/Licencia.rtf");
        QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3082{\\fonttbl"));
        // Without the uchar cast, a platform with signed char would see bytes from 128 up as
        // negative, and they would pass the comparison.
        for (char c : rtf)
            QVERIFY(uchar(c) < 128); // accents as \'hh escapes of code page 1252
        // The escape is \'ed, which is í in code page 1252, followed by a plain "a": together
        // "lotería".
        QVERIFY(rtf.contains("loter\\'eda"));
    }

    void aMissingLicenceLeavesTheViewerEmpty()
    {
        LicenceFixture f;
        // The folder was not prepared, so there is no licence to load. The window is still
        // constructed, with an empty box and a single message.
        Licencia w(f.program.programFolder(), f.printer, f.dialogs, {});
        QCOMPARE(door(w).RichTextBox1->Text(), QString());
        QCOMPARE(f.messages(),
                 QStringList{"Agente de errores|No se encuentra el archivo de la licencia de uso."});
    }

    void printsThePictureOnOnePage()
    {
        LicenceFixture f;
        f.program.prepareProgramFolder(assets);
        Licencia w(f.program.programFolder(), f.printer, f.dialogs, {});
        QCOMPARE(door(w).imagenLicencia().toImage().size(), QSize(1134, 1588));
        door(w).Command1[1]->click();
        const QList<PrintCall> &calls = f.recorder().calls;
        QVERIFY(!calls.isEmpty());
        QCOMPARE(calls.first().kind, PrintCall::BeginDoc);
        QCOMPARE(calls.last().kind, PrintCall::EndDoc);
        const QList<PrintCall> pictures = f.recorder().callsOf(PrintCall::Picture);
        QCOMPARE(pictures.size(), 1);
        QCOMPARE(pictures[0].at, QPointF(0, 0));
        QCOMPARE(pictures[0].size, QSizeF(11310.7, 15996.1));
        QCOMPARE(pictures[0].page, 1);
        // Equal cache keys show that the page received the viewer's own picture and not a second
        // rendering of it.
        QCOMPARE(pictures[0].pictureKey, door(w).imagenLicencia().cacheKey());
        QVERIFY(f.recorder().callsOf(PrintCall::NewPage).isEmpty());
        // The licence's text goes on the page only as the picture.
        for (const PrintCall &c : calls)
            if (c.kind == PrintCall::Text || c.kind == PrintCall::Glyphs)
                QVERIFY(c.text.trimmed().isEmpty());
        QVERIFY(f.messages().isEmpty());
    }

    // The picture is the licence page: ink in the text's place, white margins.
    void thePictureShowsTheLicencePage()
    {
        LicenceFixture f;
        f.program.prepareProgramFolder(assets);
        Licencia w(f.program.programFolder(), f.printer, f.dialogs, {});
        const QImage image = door(w).imagenLicencia().toImage();
        // Counts dark pixels. QRect::bottom() and right() are the last row and column inside the
        // rectangle, hence the <=: a rectangle at y 96 with height 30 covers rows 96 to 125.
        const auto inked = [&](QRect r) {
            int n = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    n += qGray(image.pixel(x, y)) < 128;
            return n;
        };
        // The rectangle is centred on the page: 300 + 534 / 2 = 567, half of the 1134 pixel width.
        QVERIFY(inked(QRect(300, 96, 534, 30)) > 100); // the title, centred
        QVERIFY(inked(QRect(96, 200, 942, 600)) > 2000);
        // A strip 40 pixels wide down the full height must hold no dark pixel at all.
        QCOMPARE(inked(QRect(0, 0, 40, 1588)), 0);
    }

    // One page of PDF with the licence page on it, as a person would check it.
    void printsToAPdfPage()
    {
        if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
            QSKIP("pdftoppm not installed");
        Fixture f;
        f.program.prepareProgramFolder(assets);
        QTemporaryDir dir;
        auto backend = std::make_unique<platform::PdfBackend>(dir.filePath("licencia.pdf"));
        // The printer takes ownership of the backend on the next line, so the plain pointer is
        // taken first; it is valid for as long as the printer lives.
        platform::PdfBackend *pdf = backend.get();
        platform::Printer printer(std::move(backend));
        Licencia w(f.program.programFolder(), printer, f.dialogs, {});
        door(w).Command1[1]->click();
        QCOMPARE(pdf->documents(), QStringList{dir.filePath("licencia.pdf")});
        QProcess render;
        render.start("pdftoppm",
                     {"-r", "40", "-gray", "-png", dir.filePath("licencia.pdf"), dir.filePath("p")});
        // This is also false when the process could not start, so the exit code is read from a run
        // that really ended.
        QVERIFY(render.waitForFinished(30000));
        QCOMPARE(render.exitCode(), 0);
        // A second page would add another p*.png file, so the exact list also proves the page
        // count.
        QCOMPARE(QDir(dir.path()).entryList({"p*.png"}), QStringList{"p-1.png"});
        const QImage page(dir.filePath("p-1.png"));
        int ink = 0;
        // At 40 dots per inch thin strokes blend with the white around them, so the limit is 160
        // here and not the 128 used on the full-size picture.
        for (int y = 0; y < page.height() / 2; ++y)
            for (int x = 0; x < page.width(); ++x)
                ink += qGray(page.pixel(x, y)) < 160;
        QVERIFY(ink > 200);
    }

    void aPrinterFailureIsReportedAndTheDocumentDropped()
    {
        Fixture f;
        f.program.prepareProgramFolder(assets);
        platform::Printer printer(std::make_unique<FailingPicturePrinter>());
        Licencia w(f.program.programFolder(), printer, f.dialogs, {});
        door(w).Command1_Click(1);
        const auto &calls = static_cast<platform::RecordingBackend &>(printer.backend()).calls;
        // KillDoc as the last call means the half-made document was discarded and not finished
        // with EndDoc.
        QCOMPARE(calls.last().kind, PrintCall::KillDoc);
        QCOMPARE(f.messages().size(), 1);
        // Only the start and the end of the message are fixed; the error's description between
        // them is left open.
        QVERIFY(f.messages()[0].startsWith(
            "Agente de impresión|Atención: no se ha podido imprimir la licencia de uso. Error: [ 482]"));
        QVERIFY(f.messages()[0].endsWith("..¿Cuando? Al imprimir la licencia de uso."));
    }

    void shownFromItsMenuAndClosed()
    {
        LicenceFixture f;
        f.program.prepareProgramFolder(assets);
        bool closed = false;
        bool filled = false;
        // The script runs while Lic_Click has the window open, so it must be queued beforehand. It
        // fills the two flags, which are checked after the call returns.
        f.dialogs.answer(Modal([&](QDialog &d) {
            auto &w = static_cast<Licencia &>(d);
            filled = door(w).RichTextBox1->Text().startsWith("CONTRATO DE LICENCIA DE USO");
            door(w).Command1[0]->click();
            closed = !w.isVisible() && w.result() == QDialog::Accepted;
        }));
        Lic_Click(f.outsidePrograms(), f.printer);
        QCOMPARE(f.modals(), QStringList{"Licencia de uso"});
        QVERIFY(filled);
        QVERIFY(closed);
        QVERIFY(f.recorder().calls.isEmpty());
    }

    // SHOTS=<folder> keeps pictures of the window and of its licence page.
    void screenshot()
    {
        const QString folder = qEnvironmentVariable("SHOTS");
        if (folder.isEmpty())
            QSKIP("SHOTS not set");
        LicenceFixture f;
        f.program.prepareProgramFolder(assets);
        Licencia w(f.program.programFolder(), f.printer, f.dialogs, {});
        w.show();
        QVERIFY(w.grab().save(folder + "/Licencia.png"));
        QVERIFY(door(w).imagenLicencia().toImage().save(folder + "/Licencia_pagina.png"));
    }
};

QTEST_MAIN(tst_Licencia)
#include "tst_Licencia.moc"
