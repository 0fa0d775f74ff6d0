#pragma once
// The tests' one way into the pool wizard: its controls, to click and type into as
// the user would (by the names its design gives them; the numbered sets of boxes as
// the window holds them, since their numbers have gaps), its pages, and the state it
// keeps. What the wizard shows the rest of the program the tests use on the window.
//
//   QTest::mouseClick(door(w).Command5, Qt::LeftButton);

#include "korvad/pool_wizard/logo_asistente.h"
#include "korvad/pool_wizard/moduloadjunto.h"
#include "korvad/pool_wizard/pagina_numeracion.h"
#include "korvad/pool_wizard/pagina_publicidad.h"
#include "korvad/pool_wizard/paneles_ayuda.h"
#include "platform/rich_text.h"
#include "support/named_control.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

namespace korvad {

class moduloadjuntoTestDoor {
public:
    explicit moduloadjuntoTestDoor(moduloadjunto &w) : window(w) {}

    moduloadjunto &window;

    template <class T> T *named(const char *name) const
    {
        return testsupport::namedControl<T>(window, QLatin1String(name));
    }

    // ---- Pages.
    QTabBar *const TabStrip1 = named<QTabBar>("TabStrip1");
    const std::array<QWidget *, 3> &Picture5 = window.Picture5;
    PaginaNumeracion *const &numeracion = window.numeracion;
    PaginaPublicidad *const &publicidad = window.publicidad;
    const std::array<QLabel *, 13> &Label21 = window.Label21;
    const std::array<QLineEdit *, 13> &intro = window.intro;
    const std::array<QLabel *, 13> &Label24 = window.Label24;

    // ---- Forecast and bet columns.
    const std::array<QLabel *, 15> &Label1 = window.Label1;
    const std::array<QCheckBox *, 154> &C_pronos = window.C_pronos;
    QToolButton *const Command4 = named<QToolButton>("Command4");
    QFrame *const Picture4 = named<QFrame>("Picture4");
    QListWidget *const LiCols = named<QListWidget>("LiCols");
    QLineEdit *const NomCol = named<QLineEdit>("NomCol");
    const std::array<QPushButton *, 2> &NuCol = window.NuCol;
    QToolButton *const cmdUp = named<QToolButton>("cmdUp");
    QToolButton *const cmdDown = named<QToolButton>("cmdDown");
    const std::array<QCheckBox *, 15> &C_1 = window.C_1;
    const std::array<QCheckBox *, 15> &C_X = window.C_X;
    const std::array<QCheckBox *, 15> &C_2 = window.C_2;

    // ---- System panel.
    QTabBar *const TbsOpcion = named<QTabBar>("TbsOpcion");
    const std::array<QWidget *, 3> &tb = window.tb;
    const std::array<QRadioButton *, 5> &sistema = window.sistema;
    QLineEdit *const Text1 = named<QLineEdit>("Text1");
    QLabel *const Image6 = named<QLabel>("Image6");
    const std::array<QCheckBox *, 144> &cond = window.cond;
    QCheckBox *const TablaCond = named<QCheckBox>("TablaCond");
    QToolButton *const Command7 = named<QToolButton>("Command7");
    platform::RichTextBox *const RTF1 = named<platform::RichTextBox>("RTF1");
    const std::array<QCheckBox *, 15> &C_PC = window.C_PC;
    QToolButton *const Command6 = named<QToolButton>("Command6");

    // ---- The rest of the bets page and the toolbar.
    const std::array<QRadioButton *, 2> &Option2 = window.Option2;
    QPushButton *const Command9 = named<QPushButton>("Command9");
    QCheckBox *const meq = named<QCheckBox>("meq");
    QPushButton *const Command5 = named<QPushButton>("Command5");
    QCheckBox *const gestion = named<QCheckBox>("gestion");
    const std::array<QToolButton *, 4> &Command1 = window.Command1;
    const std::array<PanelAyuda *, 4> &Picture1 = window.Picture1;
    QToolBar *const Toolbar1 = named<QToolBar>("Toolbar1");

    // ---- The window's state, read as it stands.
    bool &amodifica = window.amodifica;
    bool logoCambiado() const { return window.logoAgente->LogoCambiado; }
    const bool &oem = window.oem;
    const ReglasAsistente &Reglas = window.Reglas;
    const QStringList &LineasReduccion = window.LineasReduccion;
    static QColor colorFila() { return moduloadjunto::colorFila(); }
    static QColor colorAlerta() { return moduloadjunto::colorAlerta(); }

    // ---- Procedures the tests call where no control leads to them alone.
    void Get_DbTr(std::int16_t &dobles, std::int16_t &triples) { window.Get_DbTr(dobles, triples); }
    bool Verify_DbTr() { return window.Verify_DbTr(); }
    void Form_Activate() { window.Form_Activate(); }
    void muestraCasillas() { window.muestraCasillas(); }
    void Cancelar_Click() { window.Cancelar_Click(); }
};

inline moduloadjuntoTestDoor door(moduloadjunto &w)
{
    return moduloadjuntoTestDoor(w);
}

} // namespace korvad
