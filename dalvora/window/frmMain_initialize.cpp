// Form_Initialize turns the window's design into the default participation; Form_Load
// runs inside it, at its first access to a control of the window.

#include "dalvora/dalvora_app.h"
#include "dalvora/startup.h"
#include "dalvora/window/frmMain.h"
#include "dalvora/wizard/Asistente.h"
#include "participation/window/error_trap.h"
#include "participation/window/frmSplash.h"
#include "participation/window/startup_windows.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/workstation.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>

namespace dalvora {

using namespace participation; // the core DalvoraV4 is written over

template <class F> void frmMain::initStep(F &&step)
{
    trapError(app_, QStringLiteral("..¿Cuando? Durante la inicialización del código base."), step);
}

void frmMain::Form_Load()
{
    if (loaded_)
        return;
    loaded_ = true;
    colocaVentana(); // frmMain_load_close.cpp
    TablaAncho3 = {4.419, 4.419, 0};
    TablaAlto3 = {4.842, 1.931, 0};
    TablaLef3 = {6.403, 3.916, 0};
    TablaAncho4 = {4.419, 4.419, 0};
    TablaAlto4 = {3.5, 1.25, 0};
    TablaLef4 = {6.403, 3.91, 0};
    datos.IMPRIMIENDO = false;
}

void frmMain::Form_Initialize()
{
    // The default slip's formats are no edit of the user's.
    const ProgramWrite escritura(*this);
    StartupWindows &progress = app_.startupWindows();
    const Module1 &m = app_.module1();

    // The default participation: the record's own defaults, in this year; the picture
    // frames follow below, once the pictures are placed.
    initStep([&] {
        datos = DatosParticipacion{};
        datos.Agno = currentYearText();
    });
    initStep([&] {
        CajaJustificada.fill(false);
        CajaJustificada[1] = true;
    });
    // The first access to a control loads the window.
    Form_Load();
    for (int i = 0; i <= 11; ++i) {
        if (i != 1)
            initStep([&] { RichTextBox2[i]->setSelAlignment(platform::RichTextBox::rtfCenter); });
    }
    initStep([&] {
        DesfaseNumeracion = 1;
        modoGrupo = false;
        modoLinea = false;
    });

    // The font lists, with the checks window showing the progress.
    const QStringList fonts = QFontDatabase::families();
    initStep([&] {
        progress.setProgressMaximum(int(fonts.size()));
        progress.moveMarkerDown(350);
        progress.setStatus(QStringLiteral("Cargando fuentes del sistema"));
        if (app_.isFrmSplashLoaded())
            app_.frmSplashForm().repaint();
    });
    initStep([&] {
        // Filled in slices so the progress bar moves on a machine with many fonts,
        // without paying a list insertion and a repaint per font.
        constexpr qsizetype slice = 256;
        for (qsizetype from = 0; from < fonts.size(); from += slice) {
            const QStringList part = fonts.mid(from, slice);
            Combo1->addItems(part);
            progress.setProgressValue(int(from + part.size() - 1));
        }
    });
    initStep([&] { Combo1->setEditText(RichTextBox2[0]->SelFontName().value_or(QString())); });
    initStep([&] {
        QStringList sizes;
        for (int s = 8; s <= 60; ++s)
            sizes.append(QString::number(s));
        Combo2->addItems(sizes);
    });
    initStep([&] {
        const auto size = RichTextBox2[0]->SelFontSize();
        Combo2->setEditText(size ? platform::numfmt::toText(*size) : QString());
    });
    initStep([&] { Label2->setText(QStringLiteral("Archivo: [") + datos.ficheroLOT + QStringLiteral("]")); });
    initStep([&] { ScaleMode = 7; });
    initStep([&] {
        datos.Ancho = Image1[0]->Width();
        datos.Alto = Image1[0]->Height();
        datos.Lef = Image1[0]->Left();
        datos.Ancho2 = Image1[1]->Width();
        datos.Alto2 = Image1[1]->Height();
        datos.lef2 = Image1[1]->Left();
    });
    initStep([&] { CajaAgarrada = 100; });
    initStep([&] {
        progress.addLog(QString());
        progress.addLog(QString(100, u'-'));
        progress.addLog(QStringLiteral("------------------>> SISTEMA DALVORA INICIALIZADO // ARCHIVO:") +
                        datos.ficheroLOT + QStringLiteral(" <<------------------"));
        progress.addLog(QStringLiteral("PROCESO DE EJECUCIÓN"));
        progress.addLog(QString());
    });
    if (m.InicioDefinido) {
        // From here on a failing step is skipped; the reader reports its own failures.
        try {
            LeeModeloInicio();
        } catch (...) {
        }
        try {
            if (app_.isAsistenteLoaded())
                app_.asistenteForm().amodifica = false;
        } catch (...) {
        }
        datos.modifica = false;
        return;
    }
    // A wizard not loaded yet starts unchanged when it loads.
    initStep([&] {
        if (app_.isAsistenteLoaded())
            app_.asistenteForm().amodifica = false;
    });
    datos.modifica = false;
}

} // namespace dalvora
