#pragma once
// The main window of DalvoraV4: the slip on its design surface and the participation
// record `datos`. The wizard reaches them through MainWindowAccess; the shared slip
// procedures through SlipWindow. Each frmMain_<concern>.cpp file holds one concern
// of the window and says which in its first lines.

#include "dalvora/datos_participacion.h"
#include "dalvora/main_window_access.h"
#include "participation/printing/print_run.h"
#include "participation/window/slip_objects.h"
#include "participation/window/slip_window.h"
#include "participation/window/ventana_impresion.h"

#include <QList>
#include <QPointF>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QCloseEvent;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPainter;
class QStatusBar;
class QToolBar;

namespace participation {
class editar;
struct TamanoDestino;
class Imprimir;
} // namespace participation

namespace dalvora {

class DalvoraApp;
class frmMainTestDoor;

class frmMain : public QWidget, public MainWindowAccess, public participation::SlipWindow {
    Q_OBJECT
public:
    // Creating the window builds its design and runs Form_Initialize.
    explicit frmMain(DalvoraApp &app, QWidget *parent = nullptr);
    ~frmMain() override;

    // ---- What the wizard reaches of the window (frmMain_asistente.cpp) ----
    DatosParticipacion &datosParticipacion() override { return datos; }
    QString slipBoxText(int index) const override;
    void setLabel2Caption(const QString &caption) override;
    QString dialogoFileName() const override { return dlgCommonDialog.FileName; }
    void preparaDialogo(const QString &fileName, const QString &initDir) override;
    participation::SlipBox &cajaBoleto(int index) override;
    participation::ImageBox &imagenBoleto(int index) override;
    void writeAsProgram(const std::function<void()> &write) override;
    participation::LineaCm Line1Cm() const override { return SlipWindow::Line1Cm(); }
    void setLine1Cm(const participation::LineaCm &linea) override { SlipWindow::setLine1Cm(linea); }
    void ponLogoVacio() override;
    void ponLogoDeCopia() override;
    void repinta() override { update(); }
    // ---- end of what the wizard reaches ----

    // The participation record: what the slip says, and the flags the windows hand
    // each other.
    DatosParticipacion datos;

    // Shape1 .. Shape4 and Line1 .. Line6 take the document's figures.
    void muestraFiguras() override;

    DalvoraApp &app() const { return app_; }

private:
    // The shapes and lines of the slip from the back to the front (shadow, panel, bars,
    // lines, rubber band), on the screen and the printer alike; text boxes and pictures
    // lie above them. `devicePerTwip`: 1/15 on the screen, 1 for a device in twips.
    void drawSlipGraphics(QPainter &painter, double devicePerTwip) const;
    // ---- Procedures ----
    void Form_Initialize();
    void Form_Load();
    // The reader of design files and basic models.
    void LeeArchivo(const QString &path);
    // The start model of the start options, read from the models folder; one whose name
    // leads out of that folder is not read, and is told as a missing one.
    void LeeModeloInicio();

    // ==== Design files, file commands, load and close ====
    // (frmMain_files.cpp, frmMain_commands.cpp, frmMain_load_close.cpp)
public:
    void mnuFileNew_Click() override;
    void FileOpen_CLICK() override;
    void mnuFileOpen_Click() override;
    // True when the design was written (in place or through Save As).
    bool FileSave_Click() override;

    // The save question before the design is dropped. False when the command must stop:
    // "Cancelar", or a "Si" whose save did not go through.
    bool PreguntaGuardar();
    // Form_Unload: `Cancel` set keeps the window open.
    void Form_Unload(bool &Cancel) override;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    // Writes the design to `ficheroLOT`, whole or not at all. True when it was written;
    // a failure is reported and leaves `modifica` and the earlier file as they were.
    bool GuardaArchivo();
    bool mnuArchivo_Click();
    bool mnuPlantilla_Click();
    bool DialogoGuardar();
    // Part of Form_Load: the window where the user left it.
    void colocaVentana();
    // Part of Form_Unload: its place stored, the separators put back.
    void guardaPosicion();
    void restauraSeparadores();
    // ==== end of design files, file commands, load and close ====
    // ==== Design surface, toolbar, formatting and box editor ===================
    // Mouse handling of the surface, boxes and pictures (frmMain_surface.cpp) and the main
    // toolbar (frmMain_toolbar.cpp); the current box's format, clipboard, undo and the box
    // editor are SlipWindow's (participation/window/slip_window.cpp).
public:
    // The free surface; X and Y in centimetres of the surface.
    void Form_MouseDown(int Button, int Shift, float X, float Y) override;
    void Form_MouseMove(int Button, int Shift, float X, float Y) override;
    void Form_MouseUp(int Button, int Shift, float X, float Y) override;
    // The box array; X and Y in twips from the box's top-left corner.
    void RichTextBox2_MouseDown(int Index, int Button, int Shift, float X, float Y) override;
    void RichTextBox2_MouseMove(int Index, int Button, int Shift, float X, float Y) override;
    void RichTextBox2_MouseUp(int Index, int Button, int Shift, float X, float Y) override;

    // The main toolbar (tbToolBar, Buttons[1] .. Buttons[31], the font lists' room
    // among them): SlipWindow.
    void tbToolBar_ButtonClick(QAction *Button) override;

    // The current box and its format, the edit commands and the box editor:
    // SlipWindow, on what the window gives it.
    QWidget &slipWindowWidget() override { return *this; }
    participation::CamposPapeleta campos() override;
    bool trapStep(const QString &situation, const std::function<void()> &step) override;
    void reportStep(const platform::RuntimeError &e, const QString &situation) override;
    const participation::ProgramProfile &programProfile() const override;
    participation::ShapeObject &selectionBand() override { return Shape5; }
    const participation::ShapeObject &slipOutline() const override { return Shape3; }
    participation::LineObject &slipLine() override { return Line1; }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    // The participation pictures (Index 0, 1) and the two lottery pictures; twips.
    void Image1_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void Image1_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void Image2_MouseMove(int Button, int Shift, float X, float Y);
    void Image3_MouseMove(int Button, int Shift, float X, float Y);
    void setUpSurface(); // after Form_Initialize: the toolbar and the handlers
    void buildToolbar();
    void connectSurface();
    void lotteryMove(participation::ImageBox &pic, int Button, float X, float Y, const QString &situation);
    void dragGroupTo(float left, float top);
    void endDrag();

    // ==== end of the design surface, toolbar, formatting and box editor =========
    // ==== Print run (frmMain_print.cpp) ====
public:
    // The print set-up on the program's printer; cancelling it changes nothing.
    void mnuFilePrintConfig_Click() override;

    // What the print run prints beside the slip document: the advertiser's pictures
    // the window shows, the slip backgrounds and the layout.
    participation::SnapshotParts piezasFoto() const;

private:
    // The print command: dialog, warning, history record and the sheets of the run.
    void mnuFilePrint_Click() override;
    // The print-parameters dialog, loaded on first use and then only hidden.
    participation::Imprimir &ImprimirForm();
    bool isImprimirLoaded() const { return Imprimir_ != nullptr; }
    // What the print dialogs reach of the program.
    participation::VentanaImpresion ventanaImpresion();
    // Nothing of the run came out: the box whose text ran off the first sheet is named.
    void AbortaDesborde(const QString &textoCaja);
    participation::Imprimir *Imprimir_ = nullptr; // child of the window
    // ==== end of the print run ====
    // ==== Menus and shortcut bar (frmMain_menus.cpp) ====
public:
    // The menus' own commands; a run-time error they raise goes back to the caller (a
    // menu entry reports it through the error agent, the toolbar skips it).
    void mnuFileExit_Click() override;
    void mnuTama_Click() override;
    void mnuAling_Click() override;
    void mnuModoAutomatico_Click() override; // traps its own errors

private:
    // The shortcut bar's button by key ("CL"), null for none.
    QAction *Toolbar2Button(const QString &key) const;
    void Toolbar2_ButtonClick(QAction *Button);
    void mnuViewToolbar_Click();
    void mnuViewAccesos_Click();
    void vp_Click();
    void MNUERR_Click();
    void mnutabla_Click();
    void mnuHelpAbout_Click(); // traps its own errors
    void Lic_Click();
    void buildMenus();
    void buildShortcutBar();
    void placeMenuBar();
    // ==== end of the menus and shortcut bar ====

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    friend class frmMainTestDoor;
    // The picture-size dialog works on the window's pictures and slip outline.
    friend participation::TamanoDestino destinoTamano(frmMain &w);
    friend void BorrarImagen2(frmMain &w);
    // The client area, below the menu bar: the slip and every control of the window
    // stand on it, at their design positions measured from its corner, as the old
    // toolkit measured them (a form's menu bar is outside its client area).
    QWidget *clientArea() const { return client_; }
    void Image1_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void ListPtr_Click();
    void RichTextBox2_Click(int Index);
    void initio_Click();

    // ---- Fields the window's procedures share (not saved as such) ----
    std::int16_t CajaAgarrada = 0;
    std::int16_t NumGrupo = 0;
    std::vector<float> AgarreX, AgarreY, CursorX, CursorY;
    std::int32_t DesfaseNumeracion = 0;
    std::array<double, 3> TablaAncho3{}, TablaAlto3{}, TablaLef3{};
    std::array<double, 3> TablaAncho4{}, TablaAlto4{}, TablaLef4{};

    // The window's scale: 7 centimetres, 6 millimetres, 1 twips. The objects keep
    // centimetres; a procedure that works in other units converts while it runs.
    int ScaleMode = 7;

    // ---- The slip ----
    // RichTextBox2, CajaJustificada, Combo1, Combo2 and Label4: SlipWindow.
    std::array<participation::ImageBox *, 2> Image1{};
    participation::ImageBox *Image2 = nullptr;
    participation::ImageBox *Image3 = nullptr;
    std::array<participation::ImageBox *, 2> Image4{};
    std::array<participation::ImageBox *, 2> Image5{};
    participation::ImageBox *ImageSecur = nullptr;
    std::array<participation::ImageBox *, 3> Papeleta{};
    participation::ShapeObject Shape1, Shape2, Shape3, Shape4, Shape5;
    participation::LineObject Line1, Line2, Line3, Line4, Line5, Line6;

    // ---- Other controls ----
    QWidget *tapa = nullptr;
    QGroupBox *Frame2 = nullptr;
    QGroupBox *Frame3 = nullptr;
    QLabel *Label2 = nullptr;
    QWidget *Picture1 = nullptr;
    QToolBar *Toolbar2 = nullptr;
    QStatusBar *sbStatusBar = nullptr;
    // Header, outside the slip.
    QLabel *Label6 = nullptr, *Label5 = nullptr, *Label3 = nullptr, *Label1 = nullptr;
    QLabel *lblVersion = nullptr, *lblDerechos = nullptr;
    participation::ImageBox *Image6 = nullptr;
    participation::ImageBox *Image7 = nullptr;
    participation::LineObject Line7, Line8, Line9;

    // --- Alignment and picture-size dialogs (Alinear.h, Tamano.h) ---
    // Once the picture-size dialog has made a picture a background, it hides the
    // picture while it resizes it, for the rest of the run.
    bool TamanoOcultar = false;

    // The state of the window's open and save dialog between commands: the file name
    // proposed and the folder it opens in (a program path).
    struct CommonDialogState {
        QString FileName;
        QString InitDir;
    };
    CommonDialogState dlgCommonDialog;

    // One record of the drag list built at a grab.
    struct MiembroGrupo {
        std::int16_t Caja = 0;
        float DifX = 0; // grabbed box's Left minus this box's Left, at the grab (cm)
        float DifY = 0; // the same with Top
    };
    std::vector<MiembroGrupo> Grupo; // records 1..NumGrupo, kept from element 0

    // The record of the last run that was appended to the print history, 0 for none.
    qint64 RegistroHistorial = 0;

    // MenuBar, "&Archivo" and "&Edición" with their entries: SlipWindow.
    QMenu *mnuView = nullptr, *mnuacce = nullptr, *inst = nullptr, *ncd = nullptr, *mnuHelp = nullptr;
    QAction *mnuViewToolbar = nullptr, *mnuViewAccesos = nullptr;
    QAction *mnucalc = nullptr, *ListPtr = nullptr, *initio = nullptr, *aces = nullptr;
    QAction *clitra = nullptr, *reader = nullptr, *mnuBrasolin = nullptr;
    QAction *htmlar = nullptr, *mnuWebFabricante = nullptr;
    QAction *vp = nullptr, *MNUERR = nullptr, *mnutabla = nullptr, *mnuHelpContents = nullptr,
            *mnuHelpAbout = nullptr;
    QAction *Lic = nullptr; // a top-level entry without submenu

    // The shortcut bar's buttons in order.
    QList<QAction *> Toolbar2Buttons;

    QWidget *client_ = nullptr;
    void buildSlip();
    void buildControls();
    void buildHeader();
    // Runs `step` under Form_Initialize's error trap.
    template <class F> void initStep(F &&step);

    DalvoraApp &app_;
    bool loaded_ = false;

    // ---- Participation pictures (frmMain_pictures.cpp) ----
public:
    // Puts picture k into its frame (Ancho/Alto/Lef or Ancho2/Alto2/lef2).
    void representa(QString &path, std::int32_t k);

private:
    // The picture backup agent: loads picture k (0 or 1) into Image1(k), hidden and
    // with Stretch off, keeping a backup of every picture a slip used; `path` comes
    // back as loaded, as copied out of the backup folder, or "Ninguno".
    void representacion(QString &path, std::int32_t k);
    // The picture chooser of picture Index; the toolbar's "insertar" opens picture 0's.
    void Image1_DblClick(int Index);
    void insertLogo() override { Image1_DblClick(0); }
    // "Calculadora", "Abrir la &calculadora del sistema".
    void mnucalc_Click() override;
    static QString COGENOMBRE(const QString &path);
    static QString COGEruta(const QString &path);
    // The chooser; false when no file was picked.
    bool eligeImagen(int Index);
    // Picture k without a picture of its own: the layout's holder and measures.
    void imagenPorDefecto(QString &path, int k);
    // Set when the agent handed the slot over to a nested pick, which stored and
    // fitted its own picture; the callers up the chain then change nothing.
    bool relevoEleccion_ = false;
    // ---- end of participation pictures ----
};

// The picture-size dialog over the window's two pictures.
participation::TamanoDestino destinoTamano(frmMain &w);
void mostrarTamano(frmMain &w);
// Gives the second picture the empty-picture placeholder and no file.
void BorrarImagen2(frmMain &w);

} // namespace dalvora
