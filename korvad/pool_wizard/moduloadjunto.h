#pragma once
// The football-pool wizard "Asistente para crear participaciones para quinielas": the
// pages "   NUMERACIÓN   " and "   PUBLICIDAD   " (the slip's data and the logo) and
// "   APUESTAS Y SISTEMA DE JUEGO   ": the forecast of the 15 matches, the named bet
// columns, the game system with its matches in the system, the conditions table and
// the reductions text, the matchday's teams.
//
// What the boxes hold lives in the shared module (CasillasAsistente, the columns in
// ApuestaQuiniela), so the composition files, the grid drawing and the print run
// never need the window: its handlers write there, and muestraCasillas() shows there
// what others wrote. Setting a box from code runs its handler as a click does; the
// guards `oem` and `NoActuar` are flags the handlers look at.
//
// Loaded by KorvadApp::moduloadjuntoForm(), which runs Form_Load once the window is
// registered; unloading it runs Form_Unload. Every showing of the window refills the
// bet boxes from the applied bet (Form_Activate); a window closed over it (the rules,
// the matchday, the about window) does not.

#include "korvad/pool_wizard/confec_jornada.h"
#include "korvad/pool_wizard/reglas.h"

#include <QColor>
#include <QDialog>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabBar;
class QToolBar;
class QToolButton;

namespace platform {
class RichTextBox;
}

namespace korvad {

class DatosBoleto;
class KorvadServices;
class LogoAsistente;
class MainWindowAccess;
class PaginaNumeracion;
class PaginaPublicidad;
class PanelAyuda;
struct CasillasAsistente;
class moduloadjuntoTestDoor;

class moduloadjunto : public QDialog {
    Q_OBJECT
public:
    // The window's design; Form_Load is the caller's (KorvadApp does it).
    explicit moduloadjunto(KorvadServices &app, QWidget *parent = nullptr);
    ~moduloadjunto() override;

    void Form_Load();

    // The close box and Escape leave as "Cancelar" does, so a hidden wizard's boxes
    // always equal the applied bet the print run prints.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The tests' adapter: it reads and drives what the window keeps to itself.
    friend class moduloadjuntoTestDoor;

    static QString tituloApuestas() { return QStringLiteral("   APUESTAS Y SISTEMA DE JUEGO   "); }

    // ---- Flags ----
    bool NoActuar = false; // the column boxes and the name box write nothing
    bool oem = false;      // the forecast and system-match boxes do nothing
    bool amodifica = false;
    // The rules, as the load read them and Command5 edits them.
    ReglasAsistente Reglas;
    // The reductions text by lines, 1 to N; element 0 unused.
    QStringList LineasReduccion;

    // ---- Pages ----
    QTabBar *TabStrip1;
    std::array<QWidget *, 3> Picture5{};
    PaginaNumeracion *numeracion;
    PaginaPublicidad *publicidad;
    std::unique_ptr<DatosBoleto> datos;
    std::unique_ptr<LogoAsistente> logoAgente;

    // Captions the user may retitle, their editors and prompts (0 to 2 on the
    // numbering page).
    std::array<QLabel *, 13> Label21{};
    std::array<QLineEdit *, 13> intro{};
    std::array<QLabel *, 13> Label24{};

    // ---- Forecast ----
    std::array<QLabel *, 15> Label1{}; // "1." .. "15.": match r is element r - 1
    std::array<QCheckBox *, 154> C_pronos{};
    QLabel *Label5; // "<- MARQUE UN SOLO SIGNO"
    QToolButton *Command4;

    // ---- Bet columns (panel Picture4, shown with "PLQ") ----
    QFrame *Picture4;
    QListWidget *LiCols;
    QLineEdit *NomCol;
    std::array<QPushButton *, 2> NuCol{}; // "Agregar columna", "Eliminar columna"
    QToolButton *cmdUp;
    QToolButton *cmdDown;
    std::array<QCheckBox *, 15> C_1{}; // 1 to 14
    std::array<QCheckBox *, 15> C_X{};
    std::array<QCheckBox *, 15> C_2{};
    QCheckBox *VerNomCol;
    QCheckBox *Col1;

    // ---- System panel Picture3 ----
    QFrame *Picture3;
    QTabBar *TbsOpcion;
    std::array<QWidget *, 3> tb{};
    std::array<QRadioButton *, 5> sistema{};
    QLineEdit *Text1; // "Jornada:"
    QLabel *Image6;
    std::array<QCheckBox *, 144> cond{};
    QCheckBox *TablaCond;
    QToolButton *Command7;
    platform::RichTextBox *RTF1;
    platform::RichTextBox *RTF_PU;
    QLabel *Label3_3;
    std::array<QCheckBox *, 15> C_PC{}; // 1 to 14
    QToolButton *Command6;

    // ---- The rest of the bets page ----
    std::array<QRadioButton *, 2> Option2{}; // "Oficiales", "PLQ"
    QPushButton *Command9;                   // "Introducir partidos"
    QCheckBox *meq;
    QPushButton *Command5;                   // "Editar reglas del asistente"
    QCheckBox *gestion;                      // "Automatizar errores involuntarios"
    std::array<QToolButton *, 4> Command1{}; // help buttons 0, 1, 3 of this page
    std::array<PanelAyuda *, 4> Picture1{};
    std::array<QLabel *, 6> Label6{}; // the help texts 0, 1, 3 and 5

    // ---- Activation, unload ----
    void Form_Activate();
    // Saves the reductions text, its line count and `gestion`.
    void Form_Unload();

    // The boxes show what CasillasQuiniela and the columns hold now, without running
    // their handlers: after a reading set them while the window was loaded. The
    // activation begins with it.
    void muestraCasillas();
    CasillasAsistente &casillas();

    void TabStrip1_Click();
    void TbsOpcion_Click();
    void Label21_DblClick(int Index);
    void intro_Change(int Index);
    void intro_LostFocus(int Index);
    void Text1_Change();

    // ---- Forecast and columns ----
    static std::int16_t Get_Index(std::int16_t indice) { return std::int16_t(indice / 10); }
    void Get_DbTr(std::int16_t &dobles, std::int16_t &triples);
    bool Verify_DbTr();
    void C_pronos_Click(int Index);
    void Command4_Click();
    void LiCols_Click();
    void NomCol_Change();
    void NuCol_Click(int Index);
    void cmdUp_Click();
    void cmdDown_Click();
    void C_1_Click(int Index);
    void C_X_Click(int Index);
    void C_2_Click(int Index);

    // ---- Systems and conditions ----
    void sistema_Click(int Index);
    void TablaCond_Click();
    void cond_Click(int Index);
    void C_PC_Click(int Index);
    void Command6_Click();
    void Command7_Click();

    // ---- Rules and teams ----
    void Command5_Click();
    void Command9_Click();
    void Option2_Click(int Index);

    // ---- Toolbar and the slip (moduloadjunto_barra.cpp) ----
    // "Aceptar", "Cancelar", "Archivo", "Modelo", "Korvad", told apart by their keys.
    QToolBar *Toolbar1 = nullptr;
    // Runs the branch of the pressed key; each operation of a branch that fails is
    // reported (run log, error agent) and the next one runs.
    void Toolbar1_ButtonClick(const QString &key);
    // The boxes back to the applied bet, each changed box running its handler as a
    // click does; the logo box back to the record's logo; the window hidden.
    void Cancelar_Click();
    // "Aceptar": the boxes applied to the main window and the bet (AceptarQuiniela),
    // then the window hidden.
    void Aceptar_Click();
    // The bet grid and the matchday text drawn on the main window from the boxes.
    void ConfecJornada();
    // The matchday's teams written into the main window's Boleto_eq.
    void PintaEquipos();
    // The boxes the grid drawing reads, as they stand.
    CasillasJornada casillasJornada() const;

    // The row colours of the forecast captions.
    static QColor colorFila();   // 15261380: RGB 196, 222, 232
    static QColor colorAlerta(); // 255: red

    void construyePaginaApuestas(QWidget *pagina);
    void construyeSistema(QWidget *panel);
    void construyeColumnas(QWidget *panel);
    void conecta();
    void colorea(int fila, const QColor &color);
    void aviso(const QString &texto);
    int marcadosPartido(int partido) const;
    void signoColumna(int signo, int Index);
    void rellenaLiCols();
    void ponImagenSistema(int Index);
    void leeReducciones();
    void leePathFiles();
    QString situacion() const;
    void construyeBarra();

    KorvadServices &app_;
    MainWindowAccess &main_;
    bool AbriendoPathFiles = false;
    bool ErrorPathFiles = false;
    // True while the boxes follow CasillasQuiniela (muestraCasillas): no handler runs.
    bool siguiendo_ = false;
    bool descargada_ = false;
    QList<QMetaObject::Connection> conexiones_;
};

} // namespace korvad
