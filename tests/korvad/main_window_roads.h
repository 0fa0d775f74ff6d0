#pragma once
// What the user does on Korvad's shown main window to bring it where a test wants it:
// the commands' keys, a composition opened with "Abrir", a key typed into a box of the
// slip. The program sets its record from these itself.

#include "korvad/window/frmMain.h"
#include "platform/dialogs.h"
#include "support/named_control.h"
#include "support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QtTest>

// A command's key on the main window, as the user presses it.
inline void teclaDeOrden(korvad::frmMain &w, Qt::Key k)
{
    // A window of ours closed over it hands the keys back to it.
    if (!testsupport::activate(&w))
        QTest::qFail("the main window is not the active window", __FILE__, __LINE__);
    QTest::keyClick(&w, k, Qt::ControlModifier);
}

// "I&mprimir..." chosen in the "&Archivo" menu: the run as the user starts it, with
// the window shown or not.
inline void eligeImprimir(korvad::frmMain &w)
{
    testsupport::namedControl<QAction>(w, QStringLiteral("mnuFilePrint"))->trigger();
}

// "Abrir" (Ctrl+O) with `archivo` chosen in its dialog.
inline void abreComposicion(platform::ScriptedDialogs &dialogs, korvad::frmMain &w, const QString &archivo)
{
    dialogs.answer(platform::FileChoice{archivo, 1});
    teclaDeOrden(w, Qt::Key_O);
}

// A click into box `caja` of the slip and `texto` typed at its end: a change of the
// composition, as the user makes one.
inline void tecleaEnCaja(korvad::frmMain &w, int caja, const QString &texto)
{
    participation::SlipBox &b = *w.RichTextBox2[std::size_t(caja)];
    QTest::mouseClick(b.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(&b, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(&b, texto);
}

// "Guardar" (Ctrl+S): the first time through Save As into `archivo`, then in place.
// What is saved is unchanged again.
inline void guardaEn(platform::ScriptedDialogs &dialogs, korvad::frmMain &w, const QString &archivo)
{
    if (w.datosParticipacion().ficheroLOT != archivo)
        dialogs.answer(platform::FileChoice{archivo, 1});
    teclaDeOrden(w, Qt::Key_S);
    if (w.datosParticipacion().ficheroLOT != archivo)
        QTest::qFail("the composition was not saved where it was named", __FILE__, __LINE__);
}

// A click into box `caja` and its first line selected with Shift+End: no edit, but the
// design counts as changed, as every move of a box's selection makes it.
inline void seleccionaEnCaja(korvad::frmMain &w, int caja)
{
    participation::SlipBox &b = *w.RichTextBox2[std::size_t(caja)];
    QTest::mouseClick(b.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(&b, Qt::Key_Home);
    QTest::keyClick(&b, Qt::Key_End, Qt::ShiftModifier);
}

// Box `caja` of the slip emptied and `texto` typed into it, as the user rewrites a box.
inline void reescribeCaja(korvad::frmMain &w, int caja, const QString &texto)
{
    participation::SlipBox &b = *w.RichTextBox2[std::size_t(caja)];
    QTest::mouseClick(b.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(&b, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(&b, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&b, Qt::Key_Delete);
    QTest::keyClicks(&b, texto);
    if (b.Text() != texto)
        QTest::qFail(qPrintable(QStringLiteral("box %1 holds \"%2\"").arg(caja).arg(b.Text())), __FILE__,
                     __LINE__);
}
