#pragma once
// The stamp window: the shop designs a stamp (a picture, a rich text or both, with an
// optional frame and separating line) in one of four formats, each with a full-size
// preview, keeps it in "parametros.dat" and sets up the page. All of the program's
// state lives here; the page setup reads and writes its page margins and offsets.

#include "brasolin/graphic_controls.h"
#include "brasolin/modulo_sellador.h"
// ---- printing: begin
#include "brasolin/componer_texto.h"
#include "platform/print_setup.h"
#include "platform/printer.h"
#include "platform/printer_choice.h"

#include <memory>
// ---- printing: end

#include <QByteArray>
#include <QString>
#include <QToolBar>
#include <QWidget>
#include <array>
#include <cstdint>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class RichTextBox;
}

namespace brasolin {

class MeasureField;
class PrincipalTestDoor;

// The toolbar with its check buttons by key ("negra", "rec", "lin").
class StampToolbar : public QToolBar {
    Q_OBJECT
public:
    explicit StampToolbar(QWidget *parent = nullptr);
    QAction *Buttons(const QString &key) const;
    QAction *addButton(const QString &key, const QIcon &icon, const QString &tip);
};

class Principal : public QWidget {
    Q_OBJECT
public:
    // `programFolder` holds "parametros.dat". Loading the window runs Form_Load.
    Principal(const Services &services, QString programFolder, QWidget *parent = nullptr);
    ~Principal() override;

    // The settings file, a real path.
    QString parametrosPath() const;

    // The settings file: false (after telling the user) when it could not be read or
    // written. Reading applies every value up to a failure.
    bool LeerParametros();
    bool GuardarParametros();

    // ---- Public variables: the page setup, in millimetres.
    double Izq = 0;
    double Sup = 0;
    double Inter = 0;
    double OfX = 0;
    double OfY = 0;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The tests' adapter: it reads and drives what the window keeps to itself.
    friend class PrincipalTestDoor;

    static const QString &caption();

    // ---- Controls, named as the window names them.
    QGroupBox *Frame1 = nullptr;
    std::array<QRadioButton *, 4> Modelo{};
    PictureBox *Picture1 = nullptr; // the working area
    std::array<PictureBox *, 4> PRE{};
    std::array<platform::RichTextBox *, 4> texto{}; // 1 to 3; texto[0] stays null
    std::array<ImageControl *, 2> Image1{};         // on PRE(1)
    std::array<ImageControl *, 2> Image2{};         // on PRE(2)
    std::array<ImageControl *, 2> Image3{};         // on PRE(0)
    ShapeControl *Shape1 = nullptr;                 // frame rectangle on PRE(1)
    ShapeControl *Shape2 = nullptr;                 // picture frame on PRE(0)
    ShapeControl *Shape3 = nullptr;                 // picture frame on PRE(1)
    ShapeControl *Shape4 = nullptr;                 // picture frame on PRE(2)
    ShapeControl *Shape5 = nullptr;                 // picture band on PRE(2)
    ShapeControl *Shape10 = nullptr;                // frame rectangle on PRE(2)
    LineControl *Line1 = nullptr;                   // separating line on PRE(1)
    LineControl *Line10 = nullptr;                  // separating line on PRE(2)
    StampToolbar *Toolbar1 = nullptr;
    QComboBox *tf = nullptr;     // font size of the selection
    QComboBox *Combo1 = nullptr; // font name of the selection
    QGroupBox *medidas = nullptr;
    QLineEdit *Ancho = nullptr;
    QLineEdit *Alto = nullptr;
    QLabel *LAncho = nullptr;
    QLabel *LAlto = nullptr;
    QLabel *Lmed = nullptr;
    QLineEdit *nc = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Bin = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Lri = nullptr;
    QCheckBox *gs = nullptr;
    QCheckBox *mau = nullptr;
    std::array<QPushButton *, 7> boton{};
    PictureBox *Picture2 = nullptr; // the banner
    ImageControl *Image4 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    ImageControl *Image5 = nullptr; // the empty picture that clears the previews

    // ---- The form's own state.
    QString RutaImagen;     // the stamp picture; empty: none
    QByteArray TextoActual; // the stamp text (RTF), the copy a format switch hands on
    bool Cargando = false;  // loading and restoring the settings
    std::int16_t ModeloActual = 0;
    bool VerMarco = false;
    bool VerLinea = false;
    double MargenInferior = 0; // bottom margin, mm: the last number of Bin

    // The boxes' guards: each keeps its box to acceptable numbers.
    MeasureField *AnchoField = nullptr;
    MeasureField *AltoField = nullptr;
    MeasureField *ncField = nullptr;
    MeasureField *BinField = nullptr;

    // ---- Event handlers and procedures.
    void Form_Load();
    void Modelo_Click(int Index);
    void texto_Change(int Index);
    void texto_SelChange(int Index);
    void Combo1_Click();
    void tf_Click();
    void Toolbar1_ButtonClick(const QString &key);
    void boton_Click(int Index);
    void mau_Click();
    void Bin_Change();
    void Form_Unload();
    void Label4_Click();

    // The print run: lays the stamp down the sheet in two columns.
    void Imprimir();

    // The maker's web page: the setting "PaginaFabricante" of section "Settings", or a
    // harmless example address when none is set.
    QString paginaFabricante() const;

    // The current text box: texto(ModeloActual), or none in the custom format.
    platform::RichTextBox *textoActual() const;

    void buildWindow();
    void buildPreviews();
    void buildToolbar();
    void showFrame(bool on);
    void showLine(bool on);
    void ConfigurarImpresora();
    // False (after telling the user) when the picture could not be loaded: the
    // previews then keep what they showed.
    bool CargarImagen(QString &ruta);
    // Every measure box ends its edit; false when one was refused.
    bool checkMeasures();

    Services services_;
    QString programFolder_;
    bool unloaded_ = false;

    // ---- printing: begin (impresion.cpp, imagen.cpp, componer_texto.cpp)
    // The program's printer: the system's default printer until one is handed in.
    platform::Printer &Printer();
    // Tests hand in a recording printer. A ticked "Medidas de papel automáticas"
    // puts its fixed paper on the new printer too.
    void setPrinter(std::unique_ptr<platform::Printer> printer);
    // The print set-up dialog (Qt's unless one is handed in; not owned).
    void setPrintSetup(platform::PrintSetup *setup);

    // The stamp text's print runs, slots 0 to NumTrozos (the last one empty).
    QList<TrozoTexto> Trozos;
    std::int32_t NumTrozos = 0;
    void ComponerTexto();

    // At start: a printer chosen in the set-up that is no longer installed is said
    // once, and the default printer is used.
    void comprobarImpresora();

    platform::PrinterChoice printerChoice() const;
    void imprimirTrozos(double filaY, double izquierda, double arribaTexto, double mitad, bool cortePorPen);
    std::unique_ptr<platform::Printer> printer_;
    std::unique_ptr<platform::PrintSetup> ownPrintSetup_;
    platform::PrintSetup *printSetup_ = nullptr;
    // ---- printing: end
};

} // namespace brasolin
