#pragma once
// Korvad ready to print: a recording printer on A4, a scripted print set-up, the print
// history in the workstation's system folder and the main window on screen with the
// default slip, a lottery composition of 7 participations at 3 each.

#include "korvad/window/Imprimir.h"
#include "korvad/window/frmMain.h"
#include "korvad_fixture.h"
#include "participation/printing/registro_trabajo.h"
#include "participation/window/imprimir_test_door.h"
#include "platform/print_setup.h"
#include "platform/printer.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

struct KorvadPrintFixture : KorvadFixture {
    KorvadPrintFixture()
    {
        auto backend = std::make_unique<platform::RecordingBackend>();
        recorder = backend.get();
        app.setPrinter(std::make_unique<platform::Printer>(std::move(backend)));
        auto setup = std::make_unique<platform::ScriptedPrintSetup>();
        printSetup = setup.get();
        app.setPrintSetup(std::move(setup));
        QDir().mkpath(workstation.systemFolder());
        app.module1().RutaHistorial = historial();
        main = &app.frmMainForm();
        main->datos.Total = 21;
        main->datos.Coste = 3;
        main->datos.Donativo = 0;
        main->datos.ficheroLOT = QStringLiteral("Nuevo");
        main->datos.ficheroIMG = QStringLiteral("Ninguno");
        main->showNormal();
        if (!QTest::qWaitForWindowExposed(main))
            QTest::qFail("the main window is not on screen", __FILE__, __LINE__);
    }

    QString historial() const { return workstation.systemFolder() + QStringLiteral("/POIPOP2.INF"); }
    QByteArray historialBytes() const
    {
        QFile f(historial());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    participation::RegistroTrabajo registro(qint64 n) const
    {
        return participation::HistorialTrabajos(historial()).lee(n);
    }

    // Queues something to do in the print dialog.
    template <class F> void enDialogo(F &&f)
    {
        dialogs.answer(platform::ScriptedDialogs::ModalAction(
            [f = std::forward<F>(f)](QDialog &d) mutable { f(door(static_cast<korvad::Imprimir &>(d))); }));
    }
    // Types a range into the dialog and accepts it.
    void rango(int desde, int hasta)
    {
        enDialogo([=](participation::ImprimirTestDoor d) {
            QTest::mouseClick(d.Option2[1], Qt::LeftButton);
            escribe(d.Desde, QString::number(desde));
            escribe(d.Hasta, QString::number(hasta));
            QTest::mouseClick(d.Aceptar, Qt::LeftButton);
        });
    }
    void aceptaDialogo()
    {
        enDialogo([](participation::ImprimirTestDoor d) { QTest::mouseClick(d.Aceptar, Qt::LeftButton); });
    }
    // Clicks one of the warning's buttons, by its name, keeping its texts.
    void enAviso(const QString &boton, QString *texto1 = nullptr, QString *texto2 = nullptr)
    {
        dialogs.answer(platform::ScriptedDialogs::ModalAction([=](QDialog &d) {
            if (texto1)
                *texto1 = d.findChild<QLabel *>(QStringLiteral("esesto1"))->text();
            if (texto2)
                *texto2 = d.findChild<QLabel *>(QStringLiteral("esesto2"))->text();
            QTest::mouseClick(d.findChild<QPushButton *>(boton), Qt::LeftButton);
        }));
    }
    void continuar() { enAviso(QStringLiteral("Command2")); }

    // Empties a box and types a text into it, key by key.
    static void escribe(QLineEdit *box, const QString &text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    int modales(const QString &titulo) const
    {
        int n = 0;
        for (const auto &q : dialogs.questions)
            if (q.kind == platform::ScriptedDialogs::Kind::Modal && q.title == titulo)
                ++n;
        return n;
    }
    QList<platform::ScriptedDialogs::Question> mensajes() const
    {
        QList<platform::ScriptedDialogs::Question> r;
        for (const auto &q : dialogs.questions)
            if (q.kind == platform::ScriptedDialogs::Kind::Message)
                r.append(q);
        return r;
    }

    // The numbers printed in the first number place, page by page: "1 4 6|2 5 7|3".
    QString numerosPorPagina() const
    {
        QMap<int, QStringList> porPagina;
        QMap<int, int> vistos;
        for (const platform::PrintCall &c : recorder->calls) {
            if (c.kind != platform::PrintCall::Text || !c.text.startsWith(QStringLiteral("Nº ")))
                continue;
            porPagina[c.page].append(QString::number(c.text.mid(3).toLongLong()));
        }
        QStringList paginas;
        for (auto it = porPagina.cbegin(); it != porPagina.cend(); ++it) {
            // Each slip carries its number twice, box 8's place first for every slip.
            const QStringList &n = it.value();
            paginas.append(n.mid(0, n.size() / 2).join(QLatin1Char(' ')));
        }
        return paginas.join(QLatin1Char('|'));
    }
    int paginas() const
    {
        int p = 0;
        for (const platform::PrintCall &c : recorder->calls)
            p = std::max(p, c.page);
        return p;
    }
    bool hayTrabajo() const
    {
        for (const platform::PrintCall &c : recorder->calls)
            if (c.kind == platform::PrintCall::EndDoc)
                return true;
        return false;
    }

    platform::RecordingBackend *recorder = nullptr;
    platform::ScriptedPrintSetup *printSetup = nullptr;
    korvad::frmMain *main = nullptr;
};
