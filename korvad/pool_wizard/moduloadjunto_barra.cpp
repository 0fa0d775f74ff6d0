// The pool wizard's toolbar and what the wizard draws on the main window's slip.

#include "korvad/datos_participacion.h"
#include "korvad/korvad_services.h"
#include "korvad/main_window_access.h"
#include "korvad/pool_wizard/aplica_quiniela.h"
#include "korvad/pool_wizard/barra_quiniela.h"
#include "korvad/pool_wizard/casillas_asistente.h"
#include "korvad/pool_wizard/logo_asistente.h"
#include "korvad/pool_wizard/moduloadjunto.h"
#include "korvad/pool_wizard/pagina_numeracion.h"
#include "korvad/pool_wizard/pagina_publicidad.h"
#include "participation/window/error_trap.h"
#include "participation/window/slip_objects.h"
#include "platform/errors.h"
#include "platform/text_box.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QToolBar>

namespace korvad {

namespace {

const QString kNinguno = QStringLiteral("Ninguno");

} // namespace

void moduloadjunto::construyeBarra()
{
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setOrientation(Qt::Vertical);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // TabStrip1 must already exist and be placed: the bar fills the space up to two pixels left of
    // it.
    Toolbar1->setGeometry(0, 0, TabStrip1->x() - 2, height());
    struct Boton {
        const char *caption, *key, *tooltip;
        QStyle::StandardPixmap picture;
    };
    const Boton botones[] = {
        {"Aceptar", "Aceptar", "Aceptar", QStyle::SP_DialogApplyButton},
        {"Cancelar", "Cancelar", "Cancelar", QStyle::SP_DialogCancelButton},
        {"Archivo", "Abrir archivo", "Abrir archivo", QStyle::SP_DirOpenIcon},
        {"Modelo", "Abrir modelo", "Abrir modelo", QStyle::SP_FileDialogDetailedView},
        {"Korvad", "Acerca", "Acerca de Korvad", QStyle::SP_MessageBoxInformation},
    };
    for (const Boton &b : botones) {
        QAction *a = Toolbar1->addAction(style()->standardIcon(b.picture), QString::fromUtf8(b.caption));
        a->setObjectName(QString::fromUtf8(b.key));
        // The key, not the caption, picks the branch in Toolbar1_ButtonClick: the button captioned
        // "Archivo" sends "Abrir archivo".
        a->setData(QString::fromUtf8(b.key));
        a->setToolTip(QString::fromUtf8(b.tooltip));
    }
    conexiones_.append(connect(Toolbar1, &QToolBar::actionTriggered, this,
                               [this](QAction *a) { Toolbar1_ButtonClick(a->data().toString()); }));
}

void moduloadjunto::Toolbar1_ButtonClick(const QString &key)
{
    // One callback per key is filled in and the free function of the same name gets the set. The
    // callbacks hold references to locals of this call, so they must not be kept after it returns.
    TeclasBarra t;
    t.Acerca = [&] {
        participation::trapError(app_.helpers(), situacionBarra(main_.datosParticipacion().TIPOAS),
                                 [&] { main_.mnuHelpAbout_Click(); });
    };
    t.Cancelar = [&] { Cancelar_Click(); };
    t.Aceptar = [&] { Aceptar_Click(); };
    const QString cuando = situacionBarra(main_.datosParticipacion().TIPOAS);
    t.AbrirArchivo = [&] {
        bool elegido = false;
        participation::trapError(app_.helpers(), cuando, [&] { elegido = abreArchivoQuiniela(app_); });
        // The flag stays false both when no file is chosen and when opening fails inside the trap;
        // either way the boxes and amodifica are left as they were.
        if (!elegido)
            return;
        publicidad->Check1->setChecked(true);
        Form_Activate();
        // Cleared last, so that a change mark set by a handler during the refill does not survive.
        amodifica = false;
    };
    t.AbrirModelo = [&] {
        participation::trapError(app_.helpers(), cuando, [&] { abreModeloQuiniela(app_); });
        // The model chose the system, "PLQ" and the conditions table: the boxes show
        // them as the slip does.
        muestraCasillas();
        amodifica = true;
    };
    // The qualifier is needed because the member function hides the free function of the same
    // name.
    korvad::Toolbar1_ButtonClick(key, t);
}

// The forecast goes back before the matches in the system, because C_PC_Click counts a row's signs
// to choose its colour and warnings and must see the applied ones.
void moduloadjunto::Cancelar_Click()
{
    const Module1 &m = app_.module1();
    DatosParticipacion &d = main_.datosParticipacion();
    const QString cuando = situacionBarra(d.TIPOAS);
    // Each box has its own trap, so a failure in one handler is reported and the remaining boxes
    // are still restored.
    const auto paso = [&](auto &&hacer) { participation::trapError(app_.helpers(), cuando, hacer); };
    // Without the guard: each box that changes runs its handler, as a click would.
    for (int s = 1; s <= 3; ++s)
        for (int r = 1; r <= 15; ++r)
            paso([&] {
                C_pronos[std::size_t(indiceUnido(r, s))]->setChecked(
                    m.TablaPronosticos[std::size_t(indiceUnido(r, s))]);
            });
    for (int i = 1; i <= kPoolMatches; ++i)
        paso([&] { C_PC[std::size_t(i)]->setChecked(m.PartidosSistema[std::size_t(i)]); });
    for (int g = 1; g <= 3; ++g)
        for (int n = 0; n <= kPoolMatches; ++n)
            paso([&] {
                cond[std::size_t(indiceUnido(n, g))]->setChecked(
                    m.TablaCondiciones[std::size_t(indiceUnido(n, g))]);
            });
    paso([&] {
        publicidad->logo->setText(d.ficheroIMG);
        // With no logo file named, the preview takes the picture held in Image2.
        if (publicidad->logo->text() == kNinguno)
            publicidad->Image1->setPicture(publicidad->Image2->picture());
    });
    // These two steps stand outside the traps, so the window is hidden even when some box could
    // not be restored.
    d.modo = true;
    hide();
}

void moduloadjunto::Aceptar_Click()
{
    // The panel gathers what the shared module's bet boxes do not cover: the slip's data, the logo
    // and the change mark. The bet boxes travel separately through casillasJornada(). Verify_DbTr
    // is passed as a callback whose result is dropped, so it contributes its warnings and not a
    // verdict.
    PanelQuiniela p;
    p.TablaCond = TablaCond->isChecked();
    p.Option1NO = numeracion->Option1[1]->isChecked();
    p.logo = publicidad->logo->text();
    p.LogoCambiado = logoAgente->LogoCambiado;
    p.Total = numeracion->Total->text();
    p.Coste = numeracion->Coste->text();
    p.Donativo = numeracion->Donativo->text();
    p.CosteTotal = numeracion->CosteTotal->text();
    p.Autorizacion = numeracion->Autorizacion->toPlainText();
    p.depositario = numeracion->depositario->toPlainText();
    p.anunciante = participation::leeAnunciante(publicidad->campos());
    p.Check1 = publicidad->Check1->isChecked();
    p.amodifica = amodifica;
    // What the wizard writes into the slip is no edit of the user's.
    main_.writeAsProgram(
        [&] { AceptarQuiniela(app_, casillasJornada(), p, Reglas, [this] { Verify_DbTr(); }); });
    // The box is set from the panel again, so a change made to p.Check1 while applying shows in
    // the window.
    publicidad->Check1->setChecked(p.Check1);
    hide();
}

void moduloadjunto::reject()
{
    // QDialog::reject() is not called; hiding the window is left to Cancelar_Click, which first
    // restores the boxes.
    Toolbar1_ButtonClick(QStringLiteral("Cancelar"));
}

CasillasJornada moduloadjunto::casillasJornada() const
{
    const Module1 &m = app_.module1();
    const CasillasAsistente &c = m.CasillasQuiniela;
    CasillasJornada j;
    // The system and "PLQ" come from the stored settings and the rest from the shared boxes. No
    // widget is read, so the result does not depend on the window being visible.
    j.sistema = m.AjustesModuloadjunto.sistema;
    j.PLQ = m.AjustesModuloadjunto.PLQ;
    j.meq = c.meq;
    j.C_pronos = c.C_pronos;
    j.C_PC = c.C_PC;
    j.cond = c.cond;
    j.Text1 = c.Text1;
    return j;
}

void moduloadjunto::ConfecJornada()
{
    const PizarrasJornada p = main_.pizarrasJornada();
    // The grid must exist before anything is drawn; otherwise the error is raised here, before the
    // drawing starts.
    if (!p.MATRIZ_AP)
        platform::raise(platform::err::ObjectNotSet);
    main_.writeAsProgram([&] { korvad::ConfecJornada(casillasJornada(), app_.module1(), p); });
}

void moduloadjunto::PintaEquipos()
{
    const PizarrasJornada p = main_.pizarrasJornada();
    // The teams need just the Boleto_eq target, so a missing grid does not stop this step.
    if (!p.Boleto_eq)
        platform::raise(platform::err::ObjectNotSet);
    korvad::PintaEquipos(app_.module1(), p);
}

} // namespace korvad
