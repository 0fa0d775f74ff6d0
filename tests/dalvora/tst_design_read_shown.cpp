// A design read into the main window while it is on screen, from the toolbar, by
// "Nuevo" with a start model or from the wizard: every box of the slip lays out and
// shows its text as after a start that read the same design, and a print run prints
// the same characters at the same places. The designs we ship show their boxes
// aligned as the window's start aligns them.

#include "asistente_test_door.h"
#include "dalvora/startup.h"
#include "dalvora/window/frmMain.h"
#include "dalvora/wizard/Asistente.h"
#include "frmMain_test_door.h"
#include "participation/window/Imprimir.h"
#include "participation/window/imprimir_test_door.h"
#include "platform/print_setup.h"
#include "platform/printer.h"
#include "startup_fixture.h"
#include "support/box_lines.h"
#include "support/shown_alignment.h"
#include "support/test_support.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QToolBar>
#include <QtTest>

using namespace dalvora;
using namespace participation;
using platform::PrintCall;

namespace {

void click(QToolBar *bar, QAction *a)
{
    QVERIFY(a);
    QWidget *button = bar->widgetForAction(a);
    QVERIFY2(button && button->isVisible(), qPrintable(a->text()));
    QTest::mouseClick(button, Qt::LeftButton);
}

// DalvoraV4 started as a user starts it, with a recording printer.
struct Programa : TemporaryRoot, DalvoraSession {
    Programa() : DalvoraSession(dir.filePath("ws"))
    {
        auto backend = std::make_unique<platform::RecordingBackend>();
        recorder = backend.get();
        app.setPrinter(std::make_unique<platform::Printer>(std::move(backend)));
        app.setPrintSetup(std::make_unique<platform::ScriptedPrintSetup>());
    }

    // Starts the program, reading `modelo` (a file of the program folder) as the start
    // model when given; true when the main window is on screen.
    bool arranca(const QString &modelo = {})
    {
        if (!modelo.isEmpty()) {
            const QString nombre = QFileInfo(modelo).fileName();
            const QString enModelos = programFile("Modelos/" + nombre);
            if (!QFile::exists(enModelos) && !QFile::copy(programFile(modelo), enModelos))
                return false;
            if (!testsupport::writeAll(programFile("InicioDLV3.txt"),
                                       "[INICIO]\r\n-->\r\n" + nombre.toLatin1() + "\r\n"))
                return false;
        }
        if (!Main(app))
            return false;
        main = &app.frmMainForm();
        QDir().mkpath(workstation.systemFolder());
        app.module1().FicheroHistorial = workstation.systemFolder() + QStringLiteral("/OIEMRUT3.INF");
        return QTest::qWaitForWindowExposed(main);
    }

    void boton(const QString &key) { click(door(*main).tbToolBar, main->Button(key)); }

    // Prints sheets 1 to 3 with the dialog's other settings as they come.
    void imprimeTresHojas()
    {
        dialogs.answer(platform::ScriptedDialogs::ModalAction([](QDialog &d) {
            auto imprimir = door(static_cast<Imprimir &>(d));
            imprimir.Option2[1]->setChecked(true);
            imprimir.Desde->setText(QStringLiteral("1"));
            imprimir.Hasta->setText(QStringLiteral("3"));
            imprimir.Aceptar->click();
        }));
        boton(QStringLiteral("Imprimir"));
    }

    // Every run of characters printed: page, place of each character, font and text.
    QStringList glifos() const
    {
        QStringList out;
        for (const PrintCall &c : recorder->callsOf(PrintCall::Glyphs)) {
            QString s = QStringLiteral("p%1 %2 %3 %4%5%6 #%7 \"%8\"")
                            .arg(c.page)
                            .arg(c.fontName)
                            .arg(c.fontSize)
                            .arg(c.bold ? "N" : "")
                            .arg(c.italic ? "C" : "")
                            .arg(c.underline ? "S" : "")
                            .arg(c.color.name(), c.text);
            for (const QPointF &p : c.positions)
                s += QStringLiteral(" %1,%2").arg(p.x(), 0, 'f', 2).arg(p.y(), 0, 'f', 2);
            out.append(s);
        }
        return out;
    }

    platform::RecordingBackend *recorder = nullptr;
    frmMain *main = nullptr;
};

} // namespace

class tst_design_read_shown : public QObject {
    Q_OBJECT
private slots:
    void readIntoTheShownWindow_data()
    {
        QTest::addColumn<QString>("design"); // in the program folder
        QTest::addColumn<QString>("way");
        const char *const designs[] = {"Archivos/Ejemplo.LOT", "Archivos/Ejemplo sin donativo.LOT",
                                       "Modelos/Basico.MBS"};
        for (const char *design : designs) {
            const bool modelo = QString::fromLatin1(design).endsWith(QLatin1String(".MBS"));
            QTest::addRow("%s, toolbar Abrir", design) << design << "Abrir";
            QTest::addRow("%s, Nuevo with it as the start model", design) << design << "Nuevo";
            QTest::addRow("%s, wizard %s", design, modelo ? "Abrir modelo" : "Abrir archivo")
                << design << (modelo ? "Modelo" : "Archivo");
        }
    }
    void readIntoTheShownWindow()
    {
        QFETCH(QString, design);
        QFETCH(QString, way);

        Programa inicio;
        QVERIFY(inicio.arranca(design));
        frmMain &a = *inicio.main;

        Programa p;
        QVERIFY(p.arranca(way == "Nuevo" ? design : QString()));
        frmMain &w = *p.main;
        const QString path = p.programFile(design);
        if (way == "Abrir") {
            p.dialogs.answer(platform::FileChoice{path, 1});
            p.boton(QStringLiteral("Abrir"));
        } else if (way == "Nuevo") {
            p.boton(QStringLiteral("Nuevo"));
        } else {
            Asistente *wizard = nullptr;
            p.dialogs.answer(platform::ScriptedDialogs::ModalAction([&](QDialog &d) {
                wizard = qobject_cast<Asistente *>(&d);
                QVERIFY(wizard);
                QVERIFY(QTest::qWaitForWindowExposed(wizard));
                click(door(*wizard).Toolbar1, wizard->botonToolbar1(way));
            }));
            p.dialogs.answer(platform::FileChoice{path, 1});
            p.boton(QStringLiteral("Modo automático"));
            QVERIFY(wizard);
        }
        QVERIFY(w.isVisible());
        QCOMPARE(w.datos.ficheroLOT.endsWith(QFileInfo(design).fileName()), true);

        for (int i = 0; i < participation::kSlipBoxes; ++i) {
            SlipBox &box = *w.RichTextBox2[std::size_t(i)];
            SlipBox &ref = *a.RichTextBox2[std::size_t(i)];
            const QString caja = QStringLiteral("box %1").arg(i);
            QCOMPARE(box.Text(), ref.Text());
            QCOMPARE(box.geometry(), ref.geometry());
            QVERIFY2(testsupport::everyParagraphLaidOut(box), qPrintable(caja));
            QVERIFY2(testsupport::boxLines(box) == testsupport::boxLines(ref), qPrintable(caja));
            if (box.Visible())
                QVERIFY2(box.grab().toImage() == ref.grab().toImage(), qPrintable(caja));
        }
        // The legal text of box 1 wraps in its box.
        QVERIFY(testsupport::boxLines(*w.RichTextBox2[1]).first().size() > 1);

        inicio.imprimeTresHojas();
        p.imprimeTresHojas();
        QCOMPARE(p.recorder->callsOf(PrintCall::NewPage).size(), 2);
        const QStringList glifos = p.glifos();
        QVERIFY(!glifos.isEmpty());
        QCOMPARE(glifos, inicio.glifos());
    }

    // Opened with "Abrir": the lines of a centred box stand in its middle on the printed
    // slip and in the shown box, and each box clicked presses the key of its alignment.
    void shippedDesignShowsItsBoxesAligned_data()
    {
        QTest::addColumn<QString>("design");
        for (const char *design :
             {"Modelos/Basico.MBS", "Archivos/Ejemplo.LOT", "Archivos/Ejemplo sin donativo.LOT"})
            QTest::newRow(design) << design;
    }
    void shippedDesignShowsItsBoxesAligned()
    {
        QFETCH(QString, design);
        Programa p;
        QVERIFY(p.arranca());
        frmMain &w = *p.main;
        p.dialogs.answer(platform::FileChoice{p.programFile(design), 1});
        p.boton(QStringLiteral("Abrir"));
        QVERIFY(w.datos.ficheroLOT.endsWith(QFileInfo(design).fileName()));

        // Printed, a line of a centred box is as far from the box's left edge as from its
        // right one, a line of a left box starts at its left edge.
        p.imprimeTresHojas();
        int lineasImpresas = 0;
        for (int i = 0; i < participation::kSlipBoxes; ++i) {
            const QString caja = QStringLiteral("box %1").arg(i);
            for (const auto &[izquierda, derecha] : testsupport::printedMargins(*p.recorder, w, i)) {
                if (i == 1)
                    continue;
                if (i <= 11)
                    QVERIFY2(std::abs(izquierda - derecha) <= 20, qPrintable(caja));
                else
                    QVERIFY2(std::abs(izquierda) <= 20 && derecha > 20, qPrintable(caja));
                ++lineasImpresas;
            }
        }
        QCOMPARE(lineasImpresas, design.contains(QStringLiteral("sin donativo")) ? 10 : 11);

        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        int centradas = 0;
        for (int i = 0; i < participation::kSlipBoxes; ++i) {
            SlipBox &box = *w.RichTextBox2[std::size_t(i)];
            const QString caja = QStringLiteral("box %1").arg(i);
            if (!box.Visible()) {
                QCOMPARE(design, QStringLiteral("Archivos/Ejemplo sin donativo.LOT"));
                QCOMPARE(i, 2);
                continue;
            }
            const bool centrada = i != 1 && i <= 11;
            const char *tecla = i == 1 ? "Justificar" : centrada ? "Centrar" : "Alinear a la izquierda";
            QCOMPARE(caja + ": " + testsupport::alignmentKeyShown(w, i), caja + ": " + tecla);
            const auto margenes = testsupport::lineMargins(box);
            QVERIFY2(!margenes.isEmpty(), qPrintable(caja));
            for (const auto &[izquierda, derecha] : margenes) {
                if (centrada)
                    QVERIFY2(std::abs(izquierda - derecha) <= 1, qPrintable(caja));
                else if (i != 1)
                    QVERIFY2(izquierda <= 1 && derecha > 1, qPrintable(caja));
            }
            centradas += centrada;
        }
        QCOMPARE(centradas, design.contains(QStringLiteral("sin donativo")) ? 10 : 11);
    }

    // Opened with "Abrir", the current box's alignment is on the toolbar at once, and
    // stays there when the user clicks into that box where its caret already stands.
    void openedDesignShowsTheCurrentBoxOnTheToolbar_data()
    {
        QTest::addColumn<QByteArray>("palabra");
        QTest::addColumn<QString>("tecla");
        QTest::newRow("right") << QByteArray("\\qr") << QStringLiteral("Alinear a la derecha");
        QTest::newRow("left") << QByteArray() << QStringLiteral("Alinear a la izquierda");
        QTest::newRow("centred") << QByteArray("\\qc") << QStringLiteral("Centrar");
    }
    void openedDesignShowsTheCurrentBoxOnTheToolbar()
    {
        QFETCH(QByteArray, palabra);
        QFETCH(QString, tecla);
        Programa p;
        QVERIFY(p.arranca());
        frmMain &w = *p.main;
        QCOMPARE(w.datos.indice, std::int16_t(0));
        // The basic model with box 0, the current box, aligned otherwise: first a design
        // whose box 0 is aligned another way, so the toolbar has something to change from.
        QByteArray basico = testsupport::readAll(p.programFile(QStringLiteral("Modelos/Basico.MBS")));
        const qsizetype at = basico.indexOf("\\pard\\qc");
        QVERIFY(at > 0);
        auto disena = [&](const QByteArray &alineacion, const QString &nombre) {
            QByteArray bytes = basico;
            bytes.replace(at, 8, "\\pard" + alineacion);
            const QString file = p.programFile(QStringLiteral("Archivos/") + nombre);
            QFile f(file);
            if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
                return QString();
            return file;
        };
        const QString antes =
            disena(palabra == "\\qr" ? QByteArray("\\qc") : QByteArray("\\qr"), "Antes.LOT");
        const QString ahora = disena(palabra, "Ahora.LOT");
        QVERIFY(!antes.isEmpty() && !ahora.isEmpty());
        auto teclas = [&] {
            QStringList down;
            for (const char *key :
                 {"Alinear a la izquierda", "Centrar", "Alinear a la derecha", "Justificar"})
                if (QAction *b = w.Button(QString::fromUtf8(key)); b && b->isChecked())
                    down << QString::fromUtf8(key);
            return down.join(u'+');
        };
        for (const QString &file : {antes, ahora}) {
            p.dialogs.answer(platform::FileChoice{file, 1});
            p.boton(QStringLiteral("Abrir"));
            QCOMPARE(w.datos.ficheroLOT, file);
        }
        QCOMPARE(w.datos.indice, std::int16_t(0));
        QCOMPARE(teclas(), tecla);

        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        SlipBox &box = *w.RichTextBox2[0];
        QTextCursor c(box.document());
        c.setPosition(box.textCursor().position());
        QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, box.cursorRect(c).center());
        QCOMPARE(teclas(), tecla);
    }
};

QTEST_MAIN(tst_design_read_shown)
#include "tst_design_read_shown.moc"
