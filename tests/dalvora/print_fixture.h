#pragma once
// DalvoraV4 ready to print: the start-up fixture with a recording printer on A4, a
// scripted print set-up, the print history in the workstation's system folder and a
// main window on screen that opened a shop's design file holding a job of 300 euros at
// 2 a participation, four slips a sheet unless told three.

#include "dalvora/files/design_file.h"
#include "dalvora/window/frmMain.h"
#include "frmMain_test_door.h"
#include "participation/printing/registro_trabajo.h"
#include "participation/window/Imprimir.h"
#include "participation/window/imprimir_test_door.h"
#include "platform/print_setup.h"
#include "platform/printer.h"
#include "startup_fixture.h"
#include "support/test_support.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <optional>

// The user clicks into a box of a dialog and types `text` over what it held.
inline void teclea(QLineEdit *box, const QString &text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// The user ticks a check box or an option button, unless it is ticked already: a click
// on its mark, which stands at its left whatever the width the form gives it.
inline void marca(QAbstractButton *button)
{
    if (!button->isChecked())
        QTest::mouseClick(button, Qt::LeftButton, {},
                          QPoint(std::min(6, button->width() / 2), button->height() / 2));
    QVERIFY(button->isChecked());
}

// The user clears a check box, unless it is clear already.
inline void desmarca(QAbstractButton *button)
{
    if (button->isChecked())
        QTest::mouseClick(button, Qt::LeftButton, {},
                          QPoint(std::min(6, button->width() / 2), button->height() / 2));
    QVERIFY(!button->isChecked());
}

struct PrintFixture : StartupFixture {
    // What the shop's design file holds of the job; `abreArchivo` writes and opens it.
    // The file carries no donation.
    struct DesignJob {
        double Total = 300;
        double Coste = 2;
        std::int16_t Tipo = 4;
        std::int32_t BaseNum = 1;
    };

    // `tipo` 3 keeps the window's own design, a slip of a third of a sheet.
    explicit PrintFixture(int tipo = 4) : cuarto(tipo == 4)
    {
        muestraVentana();
        archivo.Tipo = std::int16_t(tipo);
        abreArchivo();
    }

    // The window's new design as the start-up leaves it, never saved, with the job its
    // record starts with.
    struct NewDesign {};
    explicit PrintFixture(NewDesign) : cuarto(false) { muestraVentana(); }

    void muestraVentana()
    {
        auto backend = std::make_unique<platform::RecordingBackend>();
        recorder = backend.get();
        app.setPrinter(std::make_unique<platform::Printer>(std::move(backend)));
        auto setup = std::make_unique<platform::ScriptedPrintSetup>();
        printSetup = setup.get();
        app.setPrintSetup(std::move(setup));
        QDir().mkpath(workstation.systemFolder());
        app.module1().FicheroHistorial = workstation.systemFolder() + QStringLiteral("/OIEMRUT3.INF");
        main = &app.frmMainForm();
        main->show();
        if (!QTest::qWaitForWindowExposed(main))
            QTest::qFail("the main window is not on screen", __FILE__, __LINE__);
    }

    // The job as a shop brings it: the shipped example, which shows the window's own
    // slip, saved with `archivo`'s figures and opened with Ctrl+O, the file dialog
    // answered, so the window's record is what its reader makes of the file. The
    // questions asked so far are forgotten.
    void abreArchivo()
    {
        dalvora::DisenoArchivo d;
        if (!dalvora::LeeArchivo(programFile(QStringLiteral("Archivos/Ejemplo.LOT")), d).errores.isEmpty())
            QTest::qFail("the shipped example cannot be read", __FILE__, __LINE__);
        d.datos.Total = archivo.Total;
        d.datos.Coste = archivo.Coste;
        d.datos.Donativo = 0;
        d.datos.Tipo = archivo.Tipo;
        d.datos.BaseNum = archivo.BaseNum;
        const QString path = programFile(QStringLiteral("Archivos/Trabajo.LOT"));
        try {
            dalvora::GuardaArchivo(path, d);
        } catch (const std::exception &) {
            QTest::qFail("the job's design file cannot be written", __FILE__, __LINE__);
            return;
        }
        // Opening would first ask whether to keep the changes.
        if (main->datos.modifica)
            QTest::qFail("the design was changed before the job's file was opened", __FILE__, __LINE__);
        dialogs.answer(platform::FileChoice{path, 1});
        if (!testsupport::activate(main))
            QTest::qFail("the main window is not active", __FILE__, __LINE__);
        QTest::keyClick(main, Qt::Key_O, Qt::ControlModifier);
        if (main->datos.ficheroLOT != path)
            QTest::qFail("the job's design file was not opened", __FILE__, __LINE__);
        if (cuarto)
            cuatroPorHoja();
        dialogs.questions.clear();
    }

    // The window's own design is a slip of a third of a sheet; printed four to a sheet
    // its lower texts would run off the page. Keep the texts of a quarter-sheet slip.
    void cuatroPorHoja()
    {
        const double fondo = door(*main).Shape3.Top * 567.0 + 4209.975 - 400;
        for (int i = 0; i < participation::kSlipBoxes; ++i) {
            participation::SlipBox &b = *main->RichTextBox2[std::size_t(i)];
            if (i != 8 && i != 9 && (b.Top() + b.Height()) * 567.0 > fondo)
                b.hide();
        }
        main->RichTextBox2[8]->setTop(platform::units::twipsToCmF(3500));
    }

    QString historial() const { return workstation.systemFolder() + QStringLiteral("/OIEMRUT3.INF"); }
    QByteArray historialBytes() const
    {
        QFile f(historial());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Queues an answer for the print dialog: first the zeros box as `ceros` wants it,
    // when it wants it, then `f`.
    template <class F> void enDialogo(F &&f)
    {
        dialogs.answer(
            platform::ScriptedDialogs::ModalAction([this, f = std::forward<F>(f)](QDialog &d) mutable {
                participation::ImprimirTestDoor dialogo = door(static_cast<participation::Imprimir &>(d));
                if (ceros)
                    *ceros ? marca(dialogo.conceros) : desmarca(dialogo.conceros);
                f(dialogo);
            }));
    }
    void aceptaDialogo()
    {
        enDialogo([](participation::ImprimirTestDoor d) { d.Aceptar->click(); });
    }
    // Queues a click on one of the warning's buttons, by its name.
    void enAviso(const QString &boton, QString *texto1 = nullptr, QString *texto2 = nullptr)
    {
        dialogs.answer(platform::ScriptedDialogs::ModalAction([=](QDialog &d) {
            if (texto1)
                *texto1 = d.findChild<QLabel *>(QStringLiteral("esesto1"))->text();
            if (texto2)
                *texto2 = d.findChild<QLabel *>(QStringLiteral("esesto2"))->text();
            d.findChild<QPushButton *>(boton)->click();
        }));
    }

    QList<platform::ScriptedDialogs::Question> preguntas(platform::ScriptedDialogs::Kind kind) const
    {
        QList<platform::ScriptedDialogs::Question> r;
        for (const auto &q : dialogs.questions)
            if (q.kind == kind)
                r.append(q);
        return r;
    }

    DesignJob archivo;
    // Whether the user ticks or clears the print dialog's "Añadir un cero a la izquierda
    // de la numeración" in the answers `enDialogo` queues; left as proposed when unset.
    std::optional<bool> ceros;
    // The slip keeps the texts of a quarter sheet.
    bool cuarto = true;
    platform::RecordingBackend *recorder = nullptr;
    platform::ScriptedPrintSetup *printSetup = nullptr;
    dalvora::frmMain *main = nullptr;
};
