#pragma once
// DalvoraV4 for the file commands and the close of the main window: a workstation that
// outlives one program run (so a second run finds what the first one left), scripted
// dialogs, recorded processes, and the folders the start-up would have set.

#include "dalvora/dalvora_app.h"
#include "dalvora/files/design_file.h"
#include "dalvora/window/frmMain.h"
#include "frmMain_test_door.h"
#include "participation/window/Dialog.h"
#include "participation/window/dialog_test_door.h"
#include "participation/window/startup_windows.h"
#include "platform/number_format.h"
#include "startup_fixture.h"

#include <QAction>
#include <QPushButton>
#include <QVariant>
#include <QtTest>
#include <memory>

struct Session : DalvoraSession {
    explicit Session(const QString &root) : DalvoraSession(root)
    {
        regional.setMonetaryDecimalSeparator(".");
        regional.setMonetaryThousandsSeparator(",");
        dalvora::Module1 &m = app.module1();
        const QString folder = app.programFolder();
        m.CarpetaArchivos = folder + QStringLiteral("\\Archivos\\");
        m.CarpetaModelos = folder + QStringLiteral("\\Modelos\\");
        m.CarpetaImagenes = folder + QStringLiteral("\\Imágenes\\");
        m.SeparadorDecimal = QStringLiteral(".");
    }

    // The main window, put on screen the first time it is asked for.
    dalvora::frmMain &w() { return shownMain(); }
    QStringList log() { return app.startupWindows().logLines(); }

    // The save question's answers.
    void answerSi()
    {
        dialogs.answer(clickOn([](participation::Dialog &d) { return door(d).OKButton; }));
    }
    void answerNo()
    {
        dialogs.answer(clickOn([](participation::Dialog &d) { return door(d).Command1; }));
    }
    void answerCancelar()
    {
        dialogs.answer(clickOn([](participation::Dialog &d) { return door(d).CancelButton; }));
    }
    // A file dialog: the path chosen, or Cancel for an empty one.
    void answerFile(const QString &path) { dialogs.answer(platform::FileChoice{path, 1}); }

    template <class F> static platform::ScriptedDialogs::ModalAction clickOn(F button)
    {
        return [button](QDialog &d) {
            auto *question = qobject_cast<participation::Dialog *>(&d);
            QVERIFY(question);
            button(*question)->click();
        };
    }

private:
};

inline bool logHas(Session &s, const QString &part)
{
    for (const QString &l : s.log())
        if (l.contains(part))
            return true;
    return false;
}

// An entry of the window's menus, chosen as the user chooses it.
inline void choose(dalvora::frmMain &w, const QString &entry)
{
    auto *a = w.findChild<QAction *>(entry);
    QVERIFY2(a, qPrintable(entry));
    QVERIFY2(a->isEnabled(), qPrintable(entry));
    a->trigger();
}

// The user clicks into the first box that shows a text and moves the cursor to the end
// of its line: the design is changed as the window counts changes, its texts and
// figures stay as they were.
inline void touchSlip(dalvora::frmMain &w)
{
    for (participation::SlipBox *b : w.RichTextBox2) {
        if (!b->isVisible() || b->toPlainText().isEmpty())
            continue;
        QTest::mouseClick(b->viewport(), Qt::LeftButton, {}, QPoint(1, 1));
        QTest::keyClick(b, Qt::Key_End);
        QVERIFY(w.datos.modifica);
        return;
    }
    QFAIL("no box of the slip shows a text");
}

// The design's file for a save question answered `answer`: one never saved for a
// cancelled save-as, one in a missing folder for a save that fails, else a file that saves.
inline QString fileForAnswer(Session &s, const QString &answer)
{
    if (answer == "si, save as cancelled")
        return QStringLiteral("Nuevo.LOT");
    if (answer == "si, save fails")
        return s.programFile("NoExiste/actual.LOT");
    return s.programFile("Archivos/actual.LOT");
}

// Everything of the slip a design holds, named, for comparing two windows.
// Measures as the design file holds them: millimetres with 7 significant digits.
inline QVariantList floats(std::initializer_list<participation::Cifra> values)
{
    QVariantList l;
    for (const participation::Cifra &v : values)
        l.append(platform::numfmt::printFormSingle(participation::mmDeCifra(v, platform::units::TwipsPerCm)));
    return l;
}

inline QList<QPair<QString, QVariant>> slipOf(dalvora::frmMain &w)
{
    QList<QPair<QString, QVariant>> v;
    auto add = [&](const QString &name, const QVariant &value) { v.append({name, value}); };
    for (int i = 0; i < participation::kSlipBoxes; ++i) {
        participation::SlipBox &b = *w.RichTextBox2[i];
        const QString n = QStringLiteral("box %1 ").arg(i);
        add(n + "text", b.Text());
        add(n + "rtf", b.TextRTF());
        b.setSelStart(0);
        b.setSelLength(b.TextLength());
        add(n + "font", b.SelFontName().value_or(QString()));
        add(n + "size", b.SelFontSize().value_or(0));
        add(n + "bold", b.SelBold().value_or(false));
        add(n + "italic", b.SelItalic().value_or(false));
        add(n + "geometry",
            floats({b.geometryCm().Left, b.geometryCm().Top, b.geometryCm().Width, b.geometryCm().Height}));
        add(n + "on screen", b.geometry());
        add(n + "tooltip", b.toolTip());
        add(n + "visible", b.Visible());
        add(n + "justified", door(w).CajaJustificada[i]);
    }
    for (const participation::ShapeObject *s :
         {&door(w).Shape1, &door(w).Shape2, &door(w).Shape3, &door(w).Shape4})
        add(s->Name, floats({s->Left, s->Top, s->Width, s->Height}));
    for (const participation::LineObject *l :
         {&door(w).Line1, &door(w).Line2, &door(w).Line3, &door(w).Line4, &door(w).Line5, &door(w).Line6})
        add(l->Name, floats({l->X1, l->Y1, l->X2, l->Y2}));
    for (const participation::ImageBox *i :
         {door(w).Image1[0], door(w).Image1[1], door(w).Image2, door(w).Image3}) {
        add(i->Name(), floats({i->geometryCm().Left, i->geometryCm().Top, i->geometryCm().Width,
                               i->geometryCm().Height}));
        add(i->Name() + " tooltip", i->ToolTipText());
        add(i->Name() + " visible", i->Visible());
    }
    add("Tipo", w.datos.Tipo);
    add("DONATIVOS", w.datos.DONATIVOS);
    for (const auto &[n, s] : QList<QPair<QString, QString *>>{{"Razon", &w.datos.anunciante.Razon},
                                                               {"direccion", &w.datos.anunciante.direccion},
                                                               {"cp", &w.datos.anunciante.cp},
                                                               {"tel", &w.datos.anunciante.tel},
                                                               {"fax", &w.datos.anunciante.fax},
                                                               {"poblacion", &w.datos.anunciante.poblacion},
                                                               {"provincia", &w.datos.anunciante.provincia},
                                                               {"Dia", &w.datos.Dia},
                                                               {"Mes", &w.datos.Mes},
                                                               {"Mesletras", &w.datos.Mesletras},
                                                               {"Agno", &w.datos.Agno},
                                                               {"FicheroIMG1", &w.datos.FicheroIMG1},
                                                               {"FicheroIMG2", &w.datos.FicheroIMG2}})
        add(n, *s);
    add("Total", w.datos.Total);
    add("Coste", w.datos.Coste);
    add("Donativo", w.datos.Donativo);
    add("BaseNum", w.datos.BaseNum);
    return v;
}

inline void compareSlips(dalvora::frmMain &a, dalvora::frmMain &b)
{
    const auto va = slipOf(a);
    const auto vb = slipOf(b);
    QCOMPARE(va.size(), vb.size());
    for (int i = 0; i < va.size(); ++i) {
        if (va[i].second != vb[i].second)
            qWarning() << va[i].first << va[i].second << vb[i].second;
        QCOMPARE(va[i].second, vb[i].second);
    }
}

// A slip changed in every kind of thing a design holds.
inline void designSomething(dalvora::frmMain &w)
{
    w.RichTextBox2[6]->setTextRTF(participation::designRtf(QStringLiteral("Peña El Árbol, 2ª - Tel. 91 000"),
                                                           QStringLiteral("Arial"), "fswiss", 14, true,
                                                           false));
    w.RichTextBox2[3]->setTextRTF(participation::designRtf(
        QStringLiteral("Son 7 €"), QStringLiteral("Times New Roman"), "froman", 20, false, true));
    w.RichTextBox2[5]->Move(1.5f, 9.25f, 7.125f, 0.5f);
    w.RichTextBox2[12]->setToolTip(QStringLiteral("Depositario de la peña"));
    w.RichTextBox2[2]->hide();
    w.datos.DONATIVOS = false;
    door(w).CajaJustificada.fill(false);
    door(w).CajaJustificada[6] = true;
    // The shapes and lines are the document's; the surface follows it.
    door(w).documento.Shape1.Left = 6.25f;
    door(w).documento.Shape3.Height = 9.5f;
    door(w).documento.Line[1].X1 = door(w).documento.Line[1].X2 = 6.0f;
    door(w).documento.Line[0].Y2 = 8.75f;
    w.muestraFiguras();
    door(w).Image2->Move(11.5f, 2.25f, 9.0f, 1.25f);
    door(w).Image1[1]->setToolTip(QStringLiteral("Segunda imagen"));
    w.datos.Tipo = 4;
    w.datos.anunciante.Razon = QStringLiteral("Peña El Árbol");
    w.datos.anunciante.direccion = QStringLiteral("C/ Real, 3");
    w.datos.anunciante.cp = QStringLiteral("28001");
    w.datos.anunciante.tel = QStringLiteral("910000000");
    w.datos.anunciante.poblacion = QStringLiteral("Madrid");
    w.datos.anunciante.provincia = QStringLiteral("Madrid");
    w.datos.Total = 12345.5;
    w.datos.Coste = 3;
    w.datos.Donativo = 0.25;
    w.datos.Dia = QStringLiteral("5");
    w.datos.Mes = QStringLiteral("1");
    w.datos.Mesletras = QStringLiteral("Enero");
    w.datos.Agno = QStringLiteral("2027");
    w.datos.BaseNum = 17;
    w.datos.modifica = true;
}

// One run of the program on a workstation of its own.
struct CommandsFixture {
    CommandsFixture() : session(std::make_unique<Session>(dir.filePath("ws"))) {}
    // The program ends and starts again on the same workstation.
    Session &restart()
    {
        session.reset();
        session = std::make_unique<Session>(dir.filePath("ws"));
        return *session;
    }
    Session &operator*() { return *session; }
    Session *operator->() { return session.get(); }

    QTemporaryDir dir;
    std::unique_ptr<Session> session;
};
