#pragma once
// Korvad's main window: the participation record and the default slip of the window's
// design (14 text boxes, the logo and game pictures, the pools blocks, the slip face
// with its band, cut line and printer guide lines, the legend and the hints), the
// cover panel that hides the slip while a wizard is prepared, and the font lists.
// Geometry is kept in twips as the design gives it; the window measures the record's
// positions in centimetres of 1440 / 2.54 twips.

#include "korvad/datos_participacion.h"
#include "korvad/files/composicion_archivo.h"
#include "korvad/main_window_access.h"
#include "korvad/pool_wizard/confec_jornada.h"
#include "korvad/printing/hojas_korvad.h"
#include "participation/window/slip_objects.h"
#include "participation/window/slip_window.h"
#include "participation/window/ventana_impresion.h"
#include "platform/picture_box.h"

#include <QList>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QToolBar;

namespace participation {
class Imprimir;
}

namespace korvad {

using Imprimir = participation::Imprimir;
class KorvadApp;
class frmMainTestDoor;

class frmMain : public QWidget, public MainWindowAccess, public participation::SlipWindow {
    Q_OBJECT
public:
    // Builds the window's design and runs `Form_Initialize` and `Form_Load`.
    explicit frmMain(KorvadApp &app, QWidget *parent = nullptr);
    ~frmMain() override;

    DatosParticipacion datos;

    DatosParticipacion &datosParticipacion() override { return datos; }
    void setLabel7Caption(const QString &caption) override;
    void uncoverSlip() override;
    QString slipBoxText(int index) const override;
    void quitaLogoDelSlip() override;
    void setLabel2Caption(const QString &caption) override;
    void Image5ComoLogo() override;
    void ponImagenesJuego(const QString &nombre) override;

    // What the wizards reach of the window (frmMain_asistente.cpp).
    QString dialogoFileName() const override { return dlgCommonDialog.FileName; }
    void preparaDialogo(const QString &fileName, const QString &initDir) override;
    participation::SlipBox &cajaBoleto(int index) override;
    void writeAsProgram(const std::function<void()> &write) override;
    MarcoCm marcoCaja(int index) const override;
    LineaCm Line1Cm() const override { return SlipWindow::Line1Cm(); }
    void setLine1Cm(const LineaCm &linea) override { SlipWindow::setLine1Cm(linea); }
    // A figure of the surface's centimetres in the window's, and back; the file's
    // figure goes with it.
    static participation::Cifra enVentana(const participation::Cifra &cmSuperficie);
    static participation::Cifra enSuperficie(const participation::Cifra &cmVentana);
    participation::ImageBox &imagenBoleto(int index) override;

    // The start values of the record and the design state; again from the wizards.
    void Form_Initialize() override;
    // The close: the save question, the other windows, the calculator, the game tables,
    // the window's rectangle and the separators. `Cancel` set keeps the window open.
    void Form_Unload(bool &Cancel) override;

    // ---- Composition files (frmMain_files.cpp) ----
    // Saves the composition in place, or through Save As when it has no file of its own
    // (a new one, a basic model, one that failed to load). Returns whether it is on
    // disk; a cancelled Save As or a failed write is not.
    bool FileSave_Click() override;
    // Reads a composition (`modo` True) or a basic model (`modo` False) and applies it
    // in one step once the whole file has been read.
    void MODELOP(const QString &fichero, const QString &dentroDe = QString()) override;
    void FileOpen_CLICK() override;
    // The open dialog on the folder and filter the caller set, then MODELOP.
    void mnuFileOpen_Click() override;
    void mnuFileNew_Click() override;
    // The logo back to the no-image picture; a lottery composition also loses its
    // game pictures.
    void CLEAR_PICTURES() override;

    // The pools blocks, slip boxes 0 and 11 and `seleccionado`, for the grid drawing.
    PizarrasJornada pizarrasJornada() override;

    // What the run prints beside the slip document: the pictures the window shows in
    // its frames and the slip outline's place.
    participation::SnapshotParts piezasFoto() const;

    // ---- The advertiser's logo and the game pictures' sizes (frmMain_pictures.cpp) ----
    //
    // Loads the logo (through a copy of `path`) and fits it into the frame `ancho` x
    // `alto` at `LEF`: keeping its proportions while `proporcion` is set, centred on
    // the frame with its top kept, else stretched to the frame. Without a logo
    // `ficheroIMG` and `path` become "Ninguno".
    void representa(QString &path);

    // ==== Design surface, toolbar and menus ===================================
    // (frmMain_surface.cpp, frmMain_toolbar.cpp, frmMain_menus.cpp,
    // frmMain_commands.cpp, frmMain_slip_window.cpp)
public:
    // The free surface; X and Y in centimetres of the surface.
    void Form_MouseDown(int Button, int Shift, float X, float Y) override;
    void Form_MouseMove(int Button, int Shift, float X, float Y) override;
    void Form_MouseUp(int Button, int Shift, float X, float Y) override;
    // The boxes; X and Y in twips from the box's corner.
    void RichTextBox2_MouseDown(int Index, int Button, int Shift, float X, float Y) override;
    void RichTextBox2_MouseMove(int Index, int Button, int Shift, float X, float Y) override;
    void RichTextBox2_MouseUp(int Index, int Button, int Shift, float X, float Y) override;

    // The toolbar (tbToolBar, Buttons[1] .. Buttons[27], separators included; the font
    // lists after them): participation::SlipWindow.
    void tbToolBar_ButtonClick(QAction *Button) override;

    void mnuModoAutomatico_Click() override;
    void mnuFilePrintConfig_Click() override;
    void mnuHelpAbout_Click() override;
    void mnuFileExit_Click() override;
    void mnuTama_Click() override;
    void mnuAling_Click() override;

    // participation::SlipWindow
    QWidget &slipWindowWidget() override { return *this; }
    participation::CamposPapeleta campos() override;
    bool trapStep(const QString &situation, const std::function<void()> &step) override;
    void reportStep(const platform::RuntimeError &e, const QString &situation) override;
    const participation::ProgramProfile &programProfile() const override;
    participation::ShapeObject &selectionBand() override { return Shape5(); }
    const participation::ShapeObject &slipOutline() const override;
    participation::LineObject &slipLine() override { return Line1(); }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    // ---- What only the window itself runs: its own commands and the steps they share.

    // The menu's "I&mprimir..." and the toolbar's "Imprimir": the print parameters, the
    // warning, the job, the history record and the sheets.
    void mnuFilePrint_Click() override;
    // The print-parameters dialog, loaded on first use and only hidden afterwards.
    Imprimir &ImprimirForm();
    // What the dialogs of the run reach of the program.
    participation::VentanaImpresion ventanaImpresion();
    // The pools ticket grid of a football-pool run: made once as the run begins its
    // sheets, on the run's printer with the dialog's offset boxes, then called once per
    // sheet. It is the block of the composition on the window unless a test hands in
    // another; an empty one prints no grid.
    using FabricaConfecBol = std::function<LlamadaConfecBol(platform::Printer &printer, const QString &offset,
                                                            const QString &OFFSETY, bool hojaprueba)>;
    LlamadaConfecBol boletoDeTirada(platform::Printer &printer, const QString &offset, const QString &OFFSETY,
                                    bool hojaprueba) const;

    // Loads the logo at `path` into `Image1` through the picture backups, hidden and at
    // the picture's own size, and records it in `ficheroIMG`. When no logo can be used
    // the slip shows the placeholder in the frame of `Image5`, `erroneo` is set and
    // `path` becomes "Ninguno". Errors are reported here.
    void representacion(QString &path);
    // The client area below the menu bar: the slip and every control stand on it, at
    // their design places measured from its corner.
    QWidget *clientArea() const { return client_; }
    // The named shapes and line of `shapes` and `lines`, in centimetres.
    participation::ShapeObject &Shape3();
    participation::ShapeObject &Shape5();
    participation::LineObject &Line1();

    void mnuArchivo_Click();
    // The composition on the window, the wizards' state and the shared tables as the
    // file holds it, and back.
    ComposicionArchivo composicionActual() const;
    static QRect pixelsOf(double left, double top, double width, double height);
    // A frame in the window's centimetres, at the same pixels.
    static QRect pixelsOf(const MarcoCm &m);
    void Form_Load();
    // Save As into the dialog's folder with `filtro`; returns whether the file was written.
    bool DialogoGuardar();
    // Writes the composition to `ficheroLOT`, whole or not at all.
    bool GuardaArchivo();
    void mnuPlantilla_Click();
    // The question before unsaved changes are dropped, and the close lines. Returns
    // false when the command must stop: "Cancelar", or "Si" and nothing was saved.
    bool PreguntaGuardar();
    QString COGENOMBRE(const QString &path) const;
    QString COGEruta(const QString &path) const;
    void aplicaComposicion(const ComposicionArchivo &c, bool modo);
    // The placeholder picture of the logo boxes: 200 x 150, grey-scale, a white field
    // with a thin frame and both diagonals.
    static platform::Picture placeholder();
    bool isImprimirLoaded() const { return Imprimir_ != nullptr; }
    // The logo chooser (the double click on the logo, the toolbar's "insertar").
    void Image1_DblClick(std::int16_t Index = 0);
    // The sizes of the game picture and of its turned copy, typed into `ftam`.
    void Image2_DblClick();
    // What the toolbar's "insertar" runs: the logo chooser.
    void insertLogo() override { Image1_DblClick(0); }
    // What the reading of a composition runs for the logo it names: `ficheroIMG`
    // fitted with `proporcion` as given (off for a composition, whose frame was read
    // with it; on for a basic model), and `proporcion` back on afterwards.
    void representaLogo(bool proporcion);
    // The logo, the game pictures and the six pools picture boxes; twips.
    void Image1_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void Image1_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void Image2_MouseMove(int Button, int Shift, float X, float Y);
    void Image3_MouseMove(int Button, int Shift, float X, float Y);
    // The session restart: the save question, the cover, the wizard unloaded, the chooser.
    void RS_Click();
    void MNUERR_Click();
    void mnutabla_Click();

    void buildSurface();
    void buildToolbar();
    void buildMenus();
    void placeMenuBar();
    void connectSurface();
    // One picture or picture box dragged by the right button, without limits.
    void dragObject(QWidget &object, int Button, float X, float Y, const QString &situation, bool isLogo);
    QWidget *client_ = nullptr;
    bool preguntaSigue_ = true; // the last save question let its command go on
    bool tamanoOcultar_ = false;
    // ==== end of the design surface, toolbar and menus ========================

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    friend class frmMainTestDoor;
    void Image2_MouseDown(int Button, int Shift, float X, float Y);
    void Image3_DblClick();
    void Image3_MouseDown(int Button, int Shift, float X, float Y);
    // The picture boxes by name ("MATRIZ_AP", ...).
    void PictureBox_MouseDown(QWidget *box, int Button, int Shift, float X, float Y);
    void PictureBox_MouseMove(QWidget *box, int Button, int Shift, float X, float Y);
    // The pool wizard's conditions table and system, read once at the start of a run.
    ArgumentosQuiniela argumentosDeTirada() const;

    bool ImpresionEnCurso = false;
    // What the wizards do after a reading: the lottery wizard's number grids, when the
    // wizard is loaded; the pool wizard's matchday drawn on the pools blocks.
    void repaintLotteryGrids();
    void drawPoolMatchday();

    // The common file dialog's folder and file name, kept between commands.
    struct DialogoComun {
        QString InitDir;
        QString FileName;
    } dlgCommonDialog;

    // RichTextBox2, CajaJustificada, Combo1, Combo2 and Label4: participation::SlipWindow.
    participation::ImageBox *Image1 = nullptr; // the entity's logo, Image1(0)
    participation::ImageBox *Image2 = nullptr;
    participation::ImageBox *Image3 = nullptr;
    participation::ImageBox *Image4 = nullptr;
    participation::ImageBox *Image5 = nullptr;
    // The pools blocks, drawn in pixels by the pool wizard's grid drawing.
    platform::PictureBox *MATRIZ_AP = nullptr;
    platform::PictureBox *MATRIZ_RES = nullptr;
    platform::PictureBox *BOLETO_AP = nullptr;
    platform::PictureBox *BOLETO_RES = nullptr;
    platform::PictureBox *Matriz_Plq = nullptr;
    platform::PictureBox *Boleto_Plq = nullptr;
    platform::PictureBox *Boleto_eq = nullptr;
    std::array<QLabel *, 2> Label1{};
    QLabel *Label3 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label2 = nullptr; // " Archivo"
    QFrame *Frame1 = nullptr; // the cover panel
    QLabel *Label7 = nullptr;

    std::vector<participation::ShapeObject> shapes; // back to front
    std::vector<participation::LineObject> lines;

    int CajaArrastrada = 100;
    double LimiteIzquierdo = 0, LimiteDerecho = 0, LimiteSuperior = 0, LimiteInferior = 0;
    int contadorImpresion = 0;

    // The grid block of a run; the tests hand in others.
    FabricaConfecBol ConfecBol = [this](platform::Printer &p, const QString &ox, const QString &oy, bool t) {
        return boletoDeTirada(p, ox, oy, t);
    };
    // The history record of the last run that began its job (0: none).
    qint64 RegistroHistorial = 0;
    // The grab point in the object being dragged (cm), and its copy at a box's press.
    float AgarreX = 0, AgarreY = 0, AgarreCajaX = 0, AgarreCajaY = 0;

    QWidget *Toolbar1 = nullptr; // the strip of the readout and the file label
    // The menu bar and its entries.
    // MenuBar, "&Archivo" and "&Edición" with their shared entries: participation::SlipWindow.
    QMenu *mnuacce = nullptr, *mnuHelp = nullptr;
    QAction *RS = nullptr, *mnu_meq = nullptr;
    QAction *mnucalc = nullptr, *ListPtr = nullptr;
    QAction *MNUERR = nullptr, *mnutabla = nullptr, *mnuHelpContents = nullptr, *mnuHelpAbout = nullptr;

    // The commands of other windows that the entries and keys reach.
    void mnu_meq_Click();          // "MEQ", "&Editar equipos": the teams editor
    void mnucalc_Click() override; // "Calculadora", "Abrir la &calculadora del sistema"
    void ListPtr_Click();          // "&Listar progreso de impresión"
    void mnuHelpContents_Click();  // "&Contenido"

    void buildSlip();
    // The stacking order of the slip's controls, again after a pressed box came up.
    void ordenaCapas();
    void finishClose();
    void fillFontLists();

    // The pools blocks are plain picture boxes placed in pixels: each keeps the frame
    // it was last placed at, with the file's figures, which stand while it stays at
    // that frame's pixels.
    struct BloqueColocado {
        QWidget *caja = nullptr;
        MarcoCm marco;
    };
    std::array<BloqueColocado, 7> bloques_{};
    // A widget that keeps its place in centimetres itself (`colocado`) is read and
    // placed through it.
    MarcoCm marcoDe(const QWidget *w, const participation::SlipPlaced *colocado = nullptr) const;
    // The slip document takes the design as built: the boxes and pictures are tied to
    // it, and its shapes and lines are those the surface draws, in the window's
    // centimetres.
    void ataDocumento();
    // The shapes and lines the surface draws, in its centimetres of 567 twips, follow
    // the document's, in the window's: a figure the surface already shows stays as it
    // is.
    void muestraFiguras() override;
    void colocaMarco(QWidget *w, const MarcoCm &m, participation::SlipPlaced *colocado = nullptr);
    QString carpetaPrograma(const char *sub) const;

    // The logo (frmMain_pictures.cpp).
    void sinLogo(QString &path);
    bool eligeLogo();
    void cambiaTamano(participation::ImageBox &picture);
    // The last load of the logo handed over to the chooser: the chosen file went
    // through a load of its own, which the caller must not overwrite.
    bool relevoEleccion_ = false;

    KorvadApp &app_;
    Imprimir *Imprimir_ = nullptr;
    bool corre_ = false; // Korvad numbers every run stacked
    bool fontListsFilled_ = false;
    QRect logoTwips_{3630, 1245, 2505, 2745};
};

} // namespace korvad
