#pragma once
// The lottery-games wizard "Asistente para crear participaciones de La Primitiva y
// Bono Loto" (La Primitiva, Bono-Loto, El Gordo and Euromillones): the game and its
// draw dates, the numbers and stars or key number on two pictures of the ticket, the
// validity dates, the advertiser and logo, the depositary, a free text and the prices.
// It opens filled from the main window's record and slip; what is typed stays in the
// window until it is accepted or cancelled.
//
//   mostrarForm11(app);   // the main window's wizard command for a lottery composition
//
// Geometry is the window's design in twips, placed at 15 twips a pixel.

#include "korvad/lottery_game.h"
#include "participation/wizard/campos_anunciante.h"

#include <QDialog>
#include <QString>
#include <array>
#include <memory>

class QCalendarWidget;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolBar;
class QToolButton;

namespace platform {
class PlainTextBox;
class RichTextBox;
} // namespace platform

namespace participation {
class ImageBox;
}

namespace korvad {

class ImportesAsistente;
class KorvadApp;
class KorvadServices;
class LogoAsistente;
class MainWindowAccess;
class PanelAyuda;
class PanelesAyuda;
class RejillaBoleto;
class Form11TestDoor;

class Form11 : public QDialog {
    Q_OBJECT
public:
    // The window's design; Form_Load is the caller's (KorvadApp does it once the
    // window is registered, so that the reading of the basic model reaches it). The
    // wizard calls back only the program's services, never the owner of the windows.
    Form11(KorvadServices &app, MainWindowAccess &main, QWidget *parent = nullptr);
    // Unloading it runs Form_Unload.
    ~Form11() override;

    void Form_Load();

    // The wizard's data differ from the main window's.
    bool amodifica = false;

    // The "NOP" boxes of the advertiser, the validity dates and the numbers: the
    // chooser starts a new lottery composition with them unticked.
    QCheckBox *Check1;
    QCheckBox *Check2;
    QCheckBox *Check3;

    // Sets the game options from the composition read into the shared module, as the
    // design-file reader does: a set option runs Option2_Click.
    void aplicaJuego();
    // The number grid crossed where the shared module marks a number.
    void PINTALOS();

    void reject() override; // Escape and the close box cancel

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The tests' adapter: it reads and drives what the window keeps to itself.
    friend class Form11TestDoor;

    // Heights with the date panel hidden and shown, and the gap kept under the window.
    static constexpr int AlturaCerrada = 5865;
    static constexpr int AlturaAbierta = 8625;
    static constexpr int MargenInferior = 400;
    static constexpr int Anchura = 11490;

    // ---- Game: frame "Tipo de sorteo" ----
    QGroupBox *Frame1;
    std::array<QRadioButton *, kLotteryGames> Option2{};
    std::array<QLabel *, kGameFamilies> Label7{}; // the families' names, by GameFamily
    // The families' logos, by GameFamily, named as their rows say: `Image5` La
    // Primitiva, `Image8` Bono-Loto, `Image6` El Gordo, `Image3` Euromillones.
    std::array<QLabel *, kGameFamilies> logosJuego{};

    // ---- Date panel: frame "Fecha" ----
    QGroupBox *Frame2;
    QToolBar *Toolbar1;
    QCalendarWidget *MonthView1;
    platform::RichTextBox *Text2; // where the field is rebuilt as plain text; never seen

    // ---- Validity dates ----
    platform::RichTextBox *Text1;
    std::array<QPushButton *, 2> Command4{};

    // ---- Numbers and stars: picture box Picture2 ----
    QFrame *Picture2;
    RejillaBoleto *GridLp;
    RejillaBoleto *EstrellaClave;
    QPushButton *Command3;

    // ---- Advertiser: frame "Datos del anunciante" ----
    QGroupBox *Frame4;
    QLineEdit *Razon, *direccion, *localidad, *telefono, *fax, *cp, *provincia, *logo;
    QPushButton *CambiarLogo;
    QLabel *Label1; // "NOP" beside Check1, Check2 and Check3
    QLabel *Label2;
    QLabel *Label3;

    // ---- Logo ----
    QFrame *Shape2;
    participation::ImageBox *Image1; // the preview
    participation::ImageBox *Image2; // the picture shown when there is no logo; never seen itself
    QPushButton *Command8;

    // ---- Depositary and free text ----
    QGroupBox *Frame5;
    platform::PlainTextBox *depositario;
    QGroupBox *Frame6;
    QLineEdit *Autorizacion;

    // ---- Prices and results ----
    QLineEdit *Coste, *Donativo, *Total;
    std::array<QRadioButton *, 2> Option1{}; // 0 "Si", 1 "No"
    QGroupBox *Frame3;
    QLabel *CosteTotal, *boletos, *resto;

    // ---- Commands ----
    QPushButton *Aceptar, *Command6, *Command7, *cAMBIARmODELO;

    // ---- Help ----
    std::array<QToolButton *, 3> Command1{};
    std::array<PanelAyuda *, 4> Picture1{}; // 3 is opened by the date toolbar
    std::array<QToolButton *, 4> Command2{};
    std::array<QLabel *, 6> Label6{}; // 4 does not exist

    // ---- Work boxes of the apply step ----
    platform::RichTextBox *RTF1, *RTF2, *RichTextBox1;

    // ---- The wizard's state ----
    bool AbriendoPathFiles = false;
    bool SinPathFiles = false;
    QString Header, PrevText, PostText;
    bool Enter1 = false, Enter2 = false;
    QByteArray FechasAnteriores; // Text1's rich text before the last date click

    // The logo agent: the preview, "Cambiar" and `LogoCambiado`; the amounts; the help panels.
    LogoAsistente &logoAsistente() { return *logo_; }
    ImportesAsistente &importes() { return *importes_; }
    PanelesAyuda &paneles() { return *paneles_; }

    // The window's height in twips.
    int alturaTwips() const;
    // The depositary's text with its line breaks as CR LF, as the slip's boxes keep them.
    QString textoDepositario() const;

    // Reloads the grids, the logo and every field from the main window. It runs when
    // the window is shown, and the design-file opening calls it after a file has been
    // read; windows of ours that open over the wizard do not, so a question or the
    // settings window never throws away what was typed.
    void Form_Activate();
    void CargaDatosBoleto();
    void Form_Unload();
    void Command6_Click();

    // Applying and files (Form11_aceptar.cpp, Form11_archivos.cpp).
    // Carries everything the wizard holds over to the main window's record and slip,
    // then hides the wizard.
    void Aceptar_Click();
    // What Aceptar_Click carries over, before the wizard is hidden.
    void pasaAlBoleto();
    // "Abrir archiv&o": a composition through the main window's open command.
    void Command7_Click();
    // "Cargar &modelo": a basic model, read without taking its name.
    void cAMBIARmODELO_Click();

    // Grids.
    void GridLp_MouseDown(int Button, int Shift, float X, float Y);
    void EstrellaClave_MouseDown(int Button, int Shift, float X, float Y);
    void PINTA_CLAVE();
    void Command3_Click();

    // Game and draw dates.
    void Option2_Click(int Index);
    void MonthView1_DateClick(const QDate &DateClicked);
    void Toolbar1_ButtonClick(const QString &Key);
    QToolButton *botonToolbar(const QString &key) const;

    // Validity dates.
    void Command4_Click(int Index);
    void leeAjustesFechas();

    // Prices and logo.
    void Coste_Change();
    void Donativo_Change();
    void Option1_Click(int Index);
    void Total_Change();
    void Total_LostFocus();
    void Command8_Click();

    // Help panels.
    void Command1_Click(int Index);
    void Command2_Click(int Index);
    void Label6_Click(int Index);
    void Picture1_Click(int Index);

    // The upper-cased file-name part and folder part of a path.
    static QString COGENOMBRE(const QString &path);
    static QString COGEruta(const QString &path);

    void construye();
    void colocaAltura(int twips);
    void rellenaCampos(bool apertura);
    // The advertiser's fields as the acceptance reads them. The filling writes them itself,
    // in two of its steps: box 13 is read between the town and the province, and its
    // failure leaves the province as it was.
    participation::CamposAnunciante camposAnunciante() const
    {
        return {Razon, direccion, cp, telefono, fax, localidad, provincia};
    }
    void seleccionaOption1(int index);
    void aplicaDonativo(int index);
    void muestraLogoEnVista(const QString &path);
    void centraVista();
    void recalcula();
    // The basic-model step of the opening: reads the basic-model index and then loads
    // the basic lottery model into the main window as its current composition, resets
    // the main window when the index is missing, or says there is no model.
    void pasoModeloBasico();
    // The program folder's subfolder `sub`, as the file dialogs are given it.
    QString carpeta(const char *sub) const;

    KorvadServices &app_;
    MainWindowAccess &main_;
    // Before the controls they work on go: each disconnects its own connections.
    std::unique_ptr<LogoAsistente> logo_;
    std::unique_ptr<ImportesAsistente> importes_;
    std::unique_ptr<PanelesAyuda> paneles_;
};

// The main window's wizard command for a lottery composition: shows the wizard
// modally, loading it first when it is not loaded.
void mostrarForm11(KorvadApp &app);

} // namespace korvad
