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
#include "participation/window/slip_objects.h"
#include "platform/picture_box.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;

namespace korvad {

class KorvadApp;

class frmMain : public QWidget, public MainWindowAccess {
    Q_OBJECT
public:
    // Builds the window's design and runs `Form_Initialize` and `Form_Load`.
    explicit frmMain(KorvadApp &app, QWidget *parent = nullptr);
    ~frmMain() override;

    DatosParticipacion registro;
    bool ImpresionEnCurso = false;

    DatosParticipacion &datos() override { return registro; }
    void setLabel7Caption(const QString &caption) override;
    void uncoverSlip() override;
    QString slipBoxText(int index) const override;
    void quitaLogoDelSlip() override;
    void setLabel2Caption(const QString &caption) override;
    void Image5ComoLogo() override;
    void ponImagenesJuego(const QString &nombre) override;

    // The start values of the record and the design state; again from the wizards.
    void Form_Initialize() override;
    void Form_Load();
    // The close: the save question, the other windows, the calculator, the game tables,
    // the window's rectangle and the separators. `Cancel` set keeps the window open.
    void Form_Unload(bool &Cancel);

    // ---- Composition files (frmMain_files.cpp) ----
    // Saves the composition in place, or through Save As when it has no file of its own
    // (a new one, a basic model, one that failed to load). Returns whether it is on
    // disk; a cancelled Save As or a failed write is not.
    bool FileSave_Click();
    // Save As into the dialog's folder with `filtro`; returns whether the file was written.
    bool DialogoGuardar();
    // Writes the composition to `ficheroLOT`, whole or not at all.
    bool GuardaArchivo();
    // Reads a composition (`modo` True) or a basic model (`modo` False) and applies it
    // in one step once the whole file has been read.
    void MODELOP(const QString &fichero) override;
    void FileOpen_CLICK();
    // The open dialog on the folder and filter the caller set, then MODELOP.
    void mnuFileOpen_Click();
    void mnuFileNew_Click();
    void mnuArchivo_Click();
    void mnuPlantilla_Click();
    // The question before unsaved changes are dropped, and the close lines. Returns
    // false when the command must stop: "Cancelar", or "Si" and nothing was saved.
    bool PreguntaGuardar();
    QString COGENOMBRE(const QString &path) const;
    QString COGEruta(const QString &path) const;
    // The logo back to the no-image picture; a lottery composition also loses its
    // game pictures.
    void CLEAR_PICTURES() override;

    // What the wizards do after a reading, called when set: the lottery wizard's number
    // grid, the pool wizard's matchday drawing on the pools blocks.
    std::function<void()> alPintarNumeros;
    std::function<void()> alConfecJornada;

    // The common file dialog's folder and file name, kept between commands.
    struct DialogoComun {
        QString InitDir;
        QString FileName;
    } dlgCommonDialog;

    // The composition on the window, the wizards' state and the shared tables as the
    // file holds it, and back.
    ComposicionArchivo composicionActual() const;
    void aplicaComposicion(const ComposicionArchivo &c, bool modo);

    std::array<dalvora::SlipBox *, 14> RichTextBox2{};
    std::array<bool, 14> CajaJustificada{};
    dalvora::ImageBox *Image1 = nullptr; // the entity's logo, Image1(0)
    dalvora::ImageBox *Image2 = nullptr;
    dalvora::ImageBox *Image3 = nullptr;
    dalvora::ImageBox *Image4 = nullptr;
    dalvora::ImageBox *Image5 = nullptr;
    // The pools blocks, drawn in pixels by the pool wizard's grid drawing.
    platform::PictureBox *MATRIZ_AP = nullptr;
    platform::PictureBox *MATRIZ_RES = nullptr;
    platform::PictureBox *BOLETO_AP = nullptr;
    platform::PictureBox *BOLETO_RES = nullptr;
    platform::PictureBox *Matriz_Plq = nullptr;
    platform::PictureBox *Boleto_Plq = nullptr;
    platform::PictureBox *Boleto_eq = nullptr;
    // The pools blocks, slip boxes 0 and 11 and `seleccionado`, for the grid drawing.
    PizarrasJornada pizarrasJornada() override;
    std::array<QLabel *, 2> Label1{};
    QLabel *Label3 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label2 = nullptr; // " Archivo"
    QFrame *Frame1 = nullptr; // the cover panel
    QLabel *Label7 = nullptr;
    QComboBox *Combo1 = nullptr; // font names
    QComboBox *Combo2 = nullptr; // font sizes

    std::vector<dalvora::ShapeObject> shapes; // back to front
    std::vector<dalvora::LineObject> lines;

    int CajaArrastrada = 100;
    double LimiteIzquierdo = 0, LimiteDerecho = 0, LimiteSuperior = 0, LimiteInferior = 0;
    int contadorImpresion = 0;

    // A widget's geometry in the window's centimetres.
    static double twipsToCm(double twips) { return twips / logo_diseno::TwipsPorCm; }
    static QRect pixelsOf(double left, double top, double width, double height);

    // The placeholder picture of the logo boxes: 200 x 150, grey-scale, a white field
    // with a thin frame and both diagonals.
    static platform::Picture placeholder();

    // ---- The advertiser's logo and the game pictures' sizes (frmMain_pictures.cpp) ----
    //
    // Loads the logo at `path` into `Image1` through the picture backups, hidden and at
    // the picture's own size, and records it in `ficheroIMG`. When no logo can be used
    // the slip shows the placeholder in the frame of `Image5`, `erroneo` is set and
    // `path` becomes "Ninguno". Errors are reported here.
    void representacion(QString &path);
    // Loads the logo (through a copy of `path`) and fits it into the frame `ancho` x
    // `alto` at `LEF`: keeping its proportions while `proporcion` is set, centred on
    // the frame with its top kept, else stretched to the frame. Without a logo
    // `ficheroIMG` and `path` become "Ninguno".
    void representa(QString &path);
    // The logo chooser (the double click on the logo, the toolbar's "insertar").
    void Image1_DblClick(std::int16_t Index = 0);
    // The sizes of the game picture and of its turned copy, typed into `ftam`.
    void Image2_DblClick();
    void Image3_DblClick();
    // What the toolbar's "insertar" runs: the logo chooser.
    void insertarLogo() { Image1_DblClick(0); }
    // What the reading of a composition runs for the logo it names: `ficheroIMG`
    // fitted with `proporcion` as given (off for a composition, whose frame was read
    // with it; on for a basic model), and `proporcion` back on afterwards.
    void representaLogo(bool proporcion);

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildSlip();
    void finishClose();
    void fillFontLists();

    // The file's exact measures of an object, kept with the screen or twip values they
    // were placed at: unmoved, it is written back with the figures it was read with.
    struct MedidaRecordada {
        std::array<float, 4> cm{};
        std::array<double, 4> colocada{};
    };
    std::map<const void *, MedidaRecordada> medidas_;
    // A widget that keeps its place in centimetres itself (`colocado`) is read and
    // placed through it.
    Marco marcoDe(const QWidget *w, const dalvora::SlipPlaced *colocado = nullptr) const;
    void colocaMarco(QWidget *w, const Marco &m, dalvora::SlipPlaced *colocado = nullptr);
    QString carpetaPrograma(const char *sub) const;

    // The logo (frmMain_pictures.cpp).
    void sinLogo(QString &path);
    bool eligeLogo();
    void cambiaTamano(dalvora::ImageBox &picture);
    // The last load of the logo handed over to the chooser: the chosen file went
    // through a load of its own, which the caller must not overwrite.
    bool relevoEleccion_ = false;

    KorvadApp &app_;
    bool fontListsFilled_ = false;
    bool cerrada_ = false;
    QRect logoTwips_{3630, 1245, 2505, 2745};
};

} // namespace korvad
