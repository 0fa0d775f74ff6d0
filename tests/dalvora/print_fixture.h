#pragma once
// DalvoraV4 ready to print: the start-up fixture with a recording printer on A4, a
// scripted print set-up, the print history in the workstation's system folder and a
// main window on screen holding a job of 300 euros at 2 a participation, four slips a
// sheet unless told three.

#include "dalvora/window/frmMain.h"
#include "frmMain_test_door.h"
#include "participation/printing/registro_trabajo.h"
#include "participation/window/Imprimir.h"
#include "platform/print_setup.h"
#include "platform/printer.h"
#include "startup_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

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

struct PrintFixture : StartupFixture {
    // `tipo` 3 keeps the window's own design, a slip of a third of a sheet.
    explicit PrintFixture(int tipo = 4)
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
        main->datos.Total = 300;
        main->datos.Coste = 2;
        main->datos.Donativo = 0;
        main->datos.Tipo = std::int16_t(tipo);
        main->datos.BaseNum = 1;
        main->datos.ficheroLOT = QStringLiteral("Nuevo.LOT");
        main->datos.FicheroIMG1 = QStringLiteral("Ninguno");
        main->datos.FicheroIMG2 = QStringLiteral("Ninguno");
        if (tipo == 4)
            cuatroPorHoja();
        main->show();
        if (!QTest::qWaitForWindowExposed(main))
            QTest::qFail("the main window is not on screen", __FILE__, __LINE__);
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

    // Queues an answer for the print dialog.
    template <class F> void enDialogo(F &&f)
    {
        dialogs.answer(platform::ScriptedDialogs::ModalAction(
            [f = std::forward<F>(f)](QDialog &d) mutable { f(static_cast<participation::Imprimir &>(d)); }));
    }
    void aceptaDialogo()
    {
        enDialogo([](participation::Imprimir &d) { d.Aceptar->click(); });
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

    platform::RecordingBackend *recorder = nullptr;
    platform::ScriptedPrintSetup *printSetup = nullptr;
    dalvora::frmMain *main = nullptr;
};
