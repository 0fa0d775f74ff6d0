#pragma once
// A football-pools ticket with its teams, made as the shop makes it: Korvad's main
// window on screen over the recording printer, the pool wizard shown over it with the
// basic model, a sign ticked for each match given, the matchday's teams typed or
// chosen in "Introducir partidos", the teams shown on the ticket, the wizard accepted.

#include "equipos_test_door.h"
#include "frmMain_test_door.h"
#include "korvad/pool_wizard/Partidos.h"
#include "korvad/pool_wizard/moduloadjunto.h"
#include "korvad_print_fixture.h"
#include "main_window_roads.h"
#include "moduloadjunto_test_door.h"
#include "support/list_choice.h"
#include "support/test_support.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QToolBar>
#include <QtTest>
#include <functional>

// What the user does in one box of the matchday editor.
struct EntradaEquipo {
    enum Modo { Teclea, EligeDeLaLista } modo = Teclea;
    QString texto;
};

// Match `partido` (1 to 15): its home and away box, and the sign ticked for it (1 "1",
// 2 "X", 3 "2").
struct PartidoDelBoleto {
    int partido = 1;
    EntradaEquipo local;
    EntradaEquipo visitante;
    int signo = 1;
};

struct BoletoConEquipos {
    KorvadPrintFixture f;

    BoletoConEquipos() { f.app.setMainWindow(f.main); }

    platform::PictureBox &BOLETO_AP() { return *korvad::door(*f.main).BOLETO_AP; }

    // The box emptied and the name typed key by key, or the name picked in its open list.
    static void rellena(QComboBox *caja, const EntradaEquipo &e)
    {
        if (e.modo == EntradaEquipo::EligeDeLaLista) {
            testsupport::eligeDeLaLista(caja, e.texto);
            return;
        }
        QTest::mouseClick(caja->lineEdit(), Qt::LeftButton);
        QTest::keyClick(caja->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(caja->lineEdit(), Qt::Key_Delete);
        // Key by key; a letter past ASCII ("ñ") as a Spanish keyboard sends it.
        for (const QChar ch : e.texto) {
            if (ch.unicode() < 128)
                QTest::keyClick(caja->lineEdit(), ch.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, caja->lineEdit(), Qt::Key_unknown, QString(ch),
                                    Qt::NoModifier);
        }
    }

    // The wizard from the main window, the bet and the matchday entered, "Aceptar". The
    // matchday editor is accepted with its key Alt+A from the last box typed into, so
    // what that box holds is what leaving it by the keyboard leaves there.
    void hazApuesta(const QList<PartidoDelBoleto> &partidos)
    {
        korvad::moduloadjunto &w = f.app.moduloadjuntoForm();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(door(w).TabStrip1, Qt::LeftButton, {}, door(w).TabStrip1->tabRect(2).center());
        QTest::mouseClick(door(w).TbsOpcion, Qt::LeftButton, {}, door(w).TbsOpcion->tabRect(0).center());
        QTest::mouseClick(door(w).sistema[0], Qt::LeftButton);
        for (const PartidoDelBoleto &p : partidos)
            QTest::mouseClick(door(w).C_pronos[std::size_t(p.partido * 10 + p.signo)], Qt::LeftButton);

        bool editado = false;
        f.dialogs.answer(platform::ScriptedDialogs::ModalAction([&](QDialog &d) {
            auto &editor = static_cast<korvad::Partidos &>(d);
            QVERIFY(QTest::qWaitForWindowExposed(&editor));
            QVERIFY(QTest::qWaitForWindowActive(&editor));
            // In each match the box picked from its list first, the typed one last.
            QComboBox *tecleada = nullptr;
            for (const PartidoDelBoleto &p : partidos) {
                QComboBox *casa = korvad::door(editor).Text1[std::size_t(p.partido - 1)];
                QComboBox *fuera = korvad::door(editor).Text2[std::size_t(p.partido - 1)];
                const bool casaUltima = p.local.modo == EntradaEquipo::Teclea &&
                                        p.visitante.modo == EntradaEquipo::EligeDeLaLista;
                rellena(casaUltima ? fuera : casa, casaUltima ? p.visitante : p.local);
                rellena(casaUltima ? casa : fuera, casaUltima ? p.local : p.visitante);
                for (auto [caja, e] : {std::pair{casa, p.local}, std::pair{fuera, p.visitante}})
                    if (e.modo == EntradaEquipo::Teclea && caja->hasFocus())
                        tecleada = caja;
            }
            if (tecleada)
                QTest::keyClick(tecleada->lineEdit(), Qt::Key_A, Qt::AltModifier);
            else
                QTest::mouseClick(korvad::door(editor).Command1[0], Qt::LeftButton);
            // A button's key presses it for a moment before it acts.
            QTRY_VERIFY_WITH_TIMEOUT(!editor.isVisible(), 2000);
            editado = true;
        }));
        QTest::mouseClick(door(w).Command9, Qt::LeftButton);
        QVERIFY2(editado, "the matchday editor did not close");
        if (!door(w).meq->isChecked())
            QTest::mouseClick(door(w).meq, Qt::LeftButton);
        QVERIFY(door(w).meq->isChecked());
        QAction *aceptar = door(w).Toolbar1->findChild<QAction *>(QStringLiteral("Aceptar"));
        QVERIFY(aceptar);
        QTest::mouseClick(door(w).Toolbar1->widgetForAction(aceptar), Qt::LeftButton);
        QVERIFY(w.isHidden());
        testsupport::activate(f.main);
    }

    // "I&mprimir..." with the dialog's proposal, and on past the warning.
    void imprime()
    {
        f.aceptaDialogo();
        f.continuar();
        eligeImprimir(*f.main);
        QVERIFY(f.hayTrabajo());
    }

    // The texts the first page printed, in order.
    QStringList impresos() const
    {
        QStringList t;
        for (const platform::PrintCall &c : f.recorder->calls)
            if ((c.kind == platform::PrintCall::Text || c.kind == platform::PrintCall::Glyphs) && c.page == 1)
                t << c.text;
        return t;
    }
};
