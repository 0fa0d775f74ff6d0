#pragma once
// What both participation main windows do with their slip in the same way: the
// current box and its format on the toolbar and the font lists, fonts chosen from the
// lists, the plain-text clipboard, undo, the box editor, the format and mode keys of
// the toolbar, and on the design surface the group marks, the rubber band with its
// strict containment, the position readout and the moves of boxes and pictures.
//
// A main window derives from SlipWindow, gives it the few things that differ (its
// record's fields, its traps, its toolbar, its band and frame, its program's texts)
// and calls these procedures from its own event handlers, which keep what each
// program does differently (which button drags what, the limits, the situation texts).
//
//   class frmMain : public QWidget, public SlipWindow { ... };
//   connectSlipEditing();              // once the boxes, lists and toolbar exist
//   Form_MouseDown -> startBand(X, Y); Form_MouseMove -> followBand(X, Y) ...

#include "participation/model/documento_papeleta.h"
#include "participation/program_services.h"
#include "participation/window/slip_objects.h"

#include <QEvent>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <Qt>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

namespace platform {
class Dialogs;
class RuntimeError;
} // namespace platform

namespace participation {

class HelperWindows;
class SlipWindowTestDoor;
class ProgramServices;

class editar;
struct ProgramProfile;

// The record fields the shared procedures read and set, by reference.
struct CamposPapeleta {
    std::int16_t &indice; // the current box
    bool &modifica;
    bool &pulsada; // add-to-group mode
    bool &dibujar; // line tool
    bool &hazlinea;
    bool &SELECCIONA;
    const bool &imprimiendo; // the boxes are being rewritten by a print run
};

// One entry of a main toolbar, in the bar's order.
struct ToolbarEntry {
    enum class Kind { Normal, Check, Separator, FontLists };
    const char *key; // also the tooltip unless `tip` is given
    const char *tip;
    Kind kind;
};

// Where the two windows' "&Archivo" and "&Edición" part: the commands they run in
// their own ways, a caption and two separators.
struct SlipMenuCommands {
    std::function<void()> archivo, plantilla, imprimir; // "A&rchivo", the template, "I&mprimir..."
    const char *plantillaCaption = "";                  // the template entry under "G&uardar como..."
    bool separatorBeforeExit = false;
    bool separatorBeforeAutomatic = false;
};

// The rubber band drawn above the boxes it crosses, over the whole of `surface`; the
// mouse goes through it. Hidden until the band is drawn.
QWidget *createBandOverlay(const ShapeObject &band, QWidget *surface);

class SlipWindow {
public:
    // `services`: the program's, for the dialogs, the helper windows, the closing flag
    // and the separators the window's figures show.
    explicit SlipWindow(ProgramServices &services) : services_(services) {}
    virtual ~SlipWindow();

    // The slip's text boxes, as both windows name them; the alignment dialog lines
    // them up.
    std::array<SlipBox *, kSlipBoxes> RichTextBox2{};

    // ---- The main toolbar ----
    static QString Key(const QAction *button); // "" for separators and the font lists
    // A toolbar button by key, null when the bar has none.
    QAction *Button(const QString &key) const;
    bool ButtonDown(int index) const;
    void setButtonDown(int index, bool down);
    // A key of the bar was clicked (never a separator or the font lists).
    virtual void tbToolBar_ButtonClick(QAction *Button) = 0;

    // ---- What the window gives ----
    virtual QWidget &slipWindowWidget() = 0;
    virtual CamposPapeleta campos() = 0;
    // Runs one step under the window's trap: its line in the run log, the error agent
    // and, where the program asks, the user's choice. False: leave the procedure.
    virtual bool trapStep(const QString &situation, const std::function<void()> &step) = 0;
    // Reports an error the way the window's traps do, without a choice.
    virtual void reportStep(const platform::RuntimeError &e, const QString &situation) = 0;
    virtual const ProgramProfile &programProfile() const = 0;
    // ---- What the program's services give ----
    QChar decimalSeparator() const { return services_.decimalSeparator(); }
    const bool &closingProgram() const { return services_.closingProgram(); }
    platform::Dialogs &windowDialogs() { return services_.dialogs(); }
    HelperWindows &windowHelpers() { return services_.helpers(); }
    virtual ShapeObject &selectionBand() = 0;           // Shape5
    virtual const ShapeObject &slipOutline() const = 0; // Shape3
    virtual LineObject &slipLine() = 0;                 // Line1
    // The commands of the shared menu entries.
    virtual void mnuFileNew_Click() = 0;
    virtual void FileOpen_CLICK() = 0;
    virtual bool FileSave_Click() = 0;
    virtual void mnuFilePrintConfig_Click() = 0;
    virtual void mnuFileExit_Click() = 0;
    // The window's unload: `Cancel` set keeps the window open.
    virtual void Form_Unload(bool &Cancel) = 0;

    // ---- Closing a design and the window ----
    // The question the shared module's TextoDialogo holds, in the helpers' question
    // window loaded afresh (one left loaded would show the question it was loaded
    // with); "Si" saves through FileSave_Click. True when the command may go on: the
    // question was not cancelled, and a design the user wanted saved is on disk (a
    // Save As cancelled or a failed write would lose it). While the question is shown,
    // a second one is refused: false, nothing asked.
    bool preguntaGuardarCambios();
    // What the window's close event answers: a window whose unload has gone through
    // closes; otherwise the unload runs, and its cancel keeps the window open.
    bool admiteCierre();
    virtual void mnuTama_Click() = 0;
    virtual void mnuAling_Click() = 0;
    virtual void mnuModoAutomatico_Click() = 0;
    // The print command, the system's calculator, and the logo chooser of the bar's
    // "insertar".
    virtual void mnuFilePrint_Click() = 0;
    virtual void mnucalc_Click() = 0;
    virtual void insertLogo() = 0;
    // The mouse on the free surface (cm of the window) and on box Index (twips of the
    // box), with the old toolkit's button and shift states; each program's own rules.
    virtual void Form_MouseDown(int Button, int Shift, float X, float Y) = 0;
    virtual void Form_MouseMove(int Button, int Shift, float X, float Y) = 0;
    virtual void Form_MouseUp(int Button, int Shift, float X, float Y) = 0;
    virtual void RichTextBox2_MouseDown(int Index, int Button, int Shift, float X, float Y) = 0;
    virtual void RichTextBox2_MouseMove(int Index, int Button, int Shift, float X, float Y) = 0;
    virtual void RichTextBox2_MouseUp(int Index, int Button, int Shift, float X, float Y) = 0;

    // ---- The current box and its format ----
    void RichTextBox2_GotFocus(int Index);
    void RichTextBox2_SelChange(int Index);
    void RichTextBox2_LostFocus(int Index);
    void Combo1_Click();
    void Combo2_Click();
    void mnuCortar_Click();
    void mnuCopiar_Click();
    void mnuPegar_Click();
    void mnuEditUndo_Click();
    // A save or a print ends the edit under way in every box: what is typed after it
    // is taken back on its own, never with text that was saved or printed.
    void endBoxEdits();

    // ---- What the program writes into the boxes ----
    // Undo takes back the user's edits only. What changes a box while the window is
    // hidden (its start), while a window of ours is modal over it (a wizard's fills,
    // the advertiser block, a model it opens), while a print run rewrites the boxes or
    // while a ProgramWrite lives is the program's: the box keeps nothing to take back,
    // and the user's next edit there is the first one undone.
    class ProgramWrite {
    public:
        explicit ProgramWrite(SlipWindow &w) : w_(w) { ++w_.programWrites_; }
        ~ProgramWrite() { --w_.programWrites_; }
        ProgramWrite(const ProgramWrite &) = delete;
        ProgramWrite &operator=(const ProgramWrite &) = delete;

    private:
        SlipWindow &w_;
    };
    // Whether what changes a box now is the program's doing.
    bool programWrites();

    // ---- The box editor, created on first use and kept hidden between uses ----
    void EditarCaja();
    void RichTextBox2_DblClick(int Index);
    editar &editarForm();
    bool isEditarLoaded() const { return editar_ != nullptr; }
    // The program's close: the editor goes with the window.
    void unloadEditar();

    // The toolbar's format and mode keys ("Negrita", "Cursiva", "Subrayado", the four
    // alignments, "Añadir", "Linea") on the current box. Each statement runs through
    // `step`, which returns false to leave. False when `key` is none of them.
    using Step = std::function<bool(const std::function<void()> &)>;
    bool formatKey(const QString &key, const Step &step);
    // The toolbar's command keys both windows carry ("Nuevo", "Abrir", "Guardar",
    // "Imprimir", "Aling", "Modo automático", "tamagno", "insertar", "Calculadora",
    // "Editar"): the command, run through `step`. False when `key` is none of them.
    bool commandKey(const QString &key, const Step &step);

    // ---- The design's files ----
    // The file chooser, "Abrir" or "Guardar", over `filter` in `folder`, proposing
    // `fileName`: the name chosen (empty when the chooser gave none), nothing when the
    // user cancels it.
    enum class Eleccion { Abrir, Guardar };
    std::optional<QString> pideArchivo(Eleccion eleccion, const QString &filter, const QString &folder,
                                       const QString &fileName = {});

    // The caption of the file label: "Archivo: [" name "]".
    static QString rotulo(const QString &nombre);
    // Save As's end: the design takes the name `nombre` (shown in `label`) and is
    // written by `guarda`; when nothing was written there it keeps the name and
    // caption it had.
    static bool guardaConNombre(QString &fichero, const QString &nombre, QLabel &label,
                                const std::function<bool()> &guarda);

    // ---- The slip document, shown and taken ----
    // The document as it stands (the boxes' edits are in it already).
    DocumentoPapeleta documentoActual() const;
    // The window shows `nuevo`: the document takes it, the boxes and tied pictures go to
    // its frames, the shapes and lines follow (muestraFiguras). A box whose rich text is
    // already the document's is not set again: as with the old controls, setting an
    // unchanged value runs no change handler.
    void muestraDocumento(const DocumentoPapeleta &nuevo);
    // The shapes and lines the window draws follow the document, and it is drawn again.
    virtual void muestraFiguras() = 0;
    // The rule line, Line1: the document's, set and shown.
    const LineaCm &Line1Cm() const { return documento.Line[0]; }
    void setLine1Cm(const LineaCm &linea);

    // The old toolkit's button (1 left, 2 right, 4 middle) and shift (1 Shift, 2 Ctrl,
    // 4 Alt) states of a mouse event.
    static int buttonState(Qt::MouseButtons buttons);
    static int shiftState(Qt::KeyboardModifiers modifiers);

protected:
    // ---- The pictures ----
    // The picture chooser ("Abrir", every picture kind) opened in `folder`: the file
    // chosen, empty when the user cancels it or chooses none.
    QString pideImagen(const QString &folder);

    // ---- The design surface (cm of the window) ----
    // Every box marked 1 goes back to 0: the group is empty.
    void clearGroup();
    // A mark of 0 becomes 1 and 1 becomes 0.
    static void toggleMark(SlipBox &box);
    // The band or the line changed: the window and the band's overlay are drawn again.
    void surfaceChanged();
    // The band's overlay covers the client area and comes to the top; the band starts
    // at (X, Y) with no size and shows.
    void startBand(float X, float Y);
    // The band spans from its anchor to (X, Y), whichever way it is drawn.
    void followBand(float X, float Y);
    // The band and its overlay hide, and the band marks 1 every box strictly inside it, from its anchor to
    // (X, Y); the boxes outside keep their marks.
    void closeBand(float X, float Y);
    // "###0.00" in the user's decimal separator.
    QString readoutNumber(double value) const;
    // "Posición X: ..   Posición Y: .." of a point of the surface; Y from the slip
    // outline's top.
    QString positionReadout(double X, double Y) const;
    // Colour: blue, black, or as it is (nullopt).
    void showReadout(const QString &caption, std::optional<bool> blue);
    static void moveTo(SlipPlaced &o, float left, float top);
    // A mouse press, move or release on a picture: its type, the point in twips of the
    // picture, the shift state, the button of the press or release and the buttons
    // held. Nullopt for any other event.
    struct PictureMouse {
        QEvent::Type t;
        float x, y;
        int shift, pressed, held;
    };
    static std::optional<PictureMouse> pictureMouse(const QEvent &e);

    // ---- The slip document ----
    // The slip the window shows and edits. The boxes (frame, rich text, visibility, tip),
    // the frames of the slip's pictures and the advertiser's pictures' tips live in it,
    // each of those widgets tied to its
    // entry and the entry's view; so do the shapes and lines, which the window draws
    // from it. Saving and printing read it.
    DocumentoPapeleta documento;

    // ---- The slip's controls, as both windows name them ----
    // Box i is justified: shown left-aligned, printed justified (the document's).
    std::array<bool, kSlipBoxes> &CajaJustificada = documento.CajaJustificada;
    QComboBox *Combo1 = nullptr; // font names
    QComboBox *Combo2 = nullptr; // font sizes
    QLabel *Label4 = nullptr;    // the position readout
    // Edit menu commands on the current box; connectSlipEditing creates them and the
    // window's menu bar places them.
    QAction *mnuCortar = nullptr;   // "C&ortar sin formato"
    QAction *mnuCopiar = nullptr;   // "&Copiar sin formato"
    QAction *mnuPegar = nullptr;    // "&Pegar"
    QAction *mnuEditUndo = nullptr; // "&Deshacer"
    // The pressed state of the toolbar's "Añadir" and "Linea".
    bool modoGrupo = false;
    bool modoLinea = false;

    // ---- The main toolbar ----
    // Buttons[1] .. in the bar's order (separators and the room of the font lists
    // included where the bar's table places them); Buttons[0] is null.
    QToolBar *tbToolBar = nullptr;
    QList<QAction *> Buttons;

    // ---- The menu bar and the entries both windows have ----
    QMenuBar *MenuBar = nullptr;
    QMenu *mnufile = nullptr, *mnuFileSaveAs = nullptr, *mnuEdit = nullptr;
    // "&Edición" also holds mnuEditUndo, mnuCortar, mnuCopiar and mnuPegar.
    QAction *mnuFileNew = nullptr, *FileOpen = nullptr, *filesave = nullptr, *mnuArchivo = nullptr,
            *mnuPlantilla = nullptr, *mnuFilePrintConfig = nullptr, *mnuFilePrint = nullptr,
            *mnuFileExit = nullptr;
    QAction *mnuTama = nullptr, *mnuAling = nullptr, *mnuModoAutomatico = nullptr;

    bool cerrada_ = false; // Form_Unload has gone through

    // Ties `objeto` to the document's entry `entrada`, which takes the frame the object
    // stands at; muestraDocumento places it from there.
    void ata(SlipPlaced &objeto, MarcoCm &entrada);
    // Ties the advertiser's picture `imagen` to its entry, frame and tip.
    void ata(ImageBox &imagen, ImagenPapeleta &entrada);
    // Ties the 14 boxes to their entries, once they stand at their design places and
    // hold their design texts.
    void ataCajas();

    // Fills tbToolBar from `entries`: 16-pixel icons only, key I named tbToolBar_<I>,
    // the font lists where the table places them; the clicks of the keys go to
    // tbToolBar_ButtonClick.
    void fillToolbar(std::span<const ToolbarEntry> entries);
    // The room of the two font lists in the toolbar, `left` pixels before them.
    QWidget *fontListsRoom(int left);

    // Creates MenuBar, drawn in the window (never the desktop's bar).
    void createMenuBar();
    // The menu bar takes the top of the window and `client` the rest, so the toolbar
    // and everything else stand at their design places below it.
    void placeMenuBarAbove(QWidget &client);
    // A menu entry that runs `command`; a run-time error the command does not trap
    // itself is reported through the error agent (reportStep) instead of ending the
    // program. An entry with a shortcut is a window shortcut as well, so that the keys
    // work while a box of the slip has the focus or a bar is hidden.
    QAction *menuEntry(QMenu *menu, const char *name, const char *caption, std::function<void()> command,
                       QKeySequence shortcut = {});
    // A submenu of the menu bar or of another menu.
    static QMenu *submenu(QWidget *owner, const char *name, const char *caption);
    // The shared entries of "&Archivo" and of "&Edición", added to mnufile and mnuEdit
    // after what the window placed there before.
    void fillFileMenu(const SlipMenuCommands &c);
    void fillEditMenu(const SlipMenuCommands &c);

    // The rubber band's overlay ("Shape5") over the whole of `client`, hidden.
    void makeBandOverlay(QWidget &client);
    QWidget *bandOverlay_ = nullptr;

    // The window follows the mouse: over `client` wherever no control lies it goes to
    // Form_MouseDown/Move/Up, over the boxes to RichTextBox2_MouseDown/Move/Up.
    void connectSurfaceMouse(QWidget &client);

    // The boxes' focus, selection, double click and change, the font lists and the
    // edit commands; once the boxes, the lists and the toolbar exist.
    void connectSlipEditing();
    // The boxes stop reporting to the window; from the window's destructor, since the
    // boxes outlive it and report their focus loss on the way out.
    void disconnectSlipEditing();

private:
    friend class SlipWindowTestDoor;

    ProgramServices &services_;
    // The box that had the focus before the current one.
    std::int16_t CajaAnterior = 0;
    // The corner where the rubber band started (cm).
    float AnclaX = 0, AnclaY = 0;
    void followSelection();
    void setCurrentMark(int index, bool previous);
    void openInEditor(const QString &situation);
    editar *editar_ = nullptr; // a child of the window
    std::vector<SlipPlaced *> atados_;
    std::vector<ImageBox *> imagenesAtadas_;
    int programWrites_ = 0; // ProgramWrite scopes alive
};

} // namespace participation
