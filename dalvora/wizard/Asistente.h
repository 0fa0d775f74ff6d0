#pragma once
// The participation wizard "Asistente para crear participaciones": two pages of the
// participation's data (economic data, advertiser data), the date, numbering and
// summary frames beside them, the toolbar and the help panel below. Creating the
// window runs its load, which fills the fields from the main window's participation
// record and slip; "Aceptar" writes them back. The reactions to each field are the
// logic of asistente_totales.h and aplica_asistente.h: this window copies texts in
// and out of it.

#include "dalvora/wizard/asistente_totales.h"
#include "participation/window/slip_objects.h"
#include "participation/wizard/campos_anunciante.h"

#include <QDialog>
#include <QFrame>
#include <array>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTimer;
class QToolBar;
class QToolButton;

namespace platform {
class PlainTextBox;
class RichTextBox;
} // namespace platform

namespace dalvora {

class DalvoraApp;
class DalvoraServices;
class MainWindowAccess;
class VisitaAsistente;

// A page or panel of the wizard placed in centimetres; it draws the frames given it.
class PanelAsistente : public QFrame, public participation::SlipPlaced {
    Q_OBJECT
public:
    explicit PanelAsistente(QWidget *parent);
    std::vector<const participation::ShapeObject *> shapes;

protected:
    void paintEvent(QPaintEvent *e) override;
};

// The narration of the help panel. It holds the file it is given only when that file
// exists, so a missing recording reads back as the empty name. The tour drives it.
class ReproductorNarracion {
public:
    void setFileName(const QString &realPath);
    const QString &FileName() const { return fileName_; }
    void Pause() { playing_ = false; }
    bool playing() const { return playing_; }

private:
    QString fileName_;
    bool playing_ = false;
};

class Asistente : public QDialog {
    Q_OBJECT
public:
    // `main` is the main window the wizard reads and writes.
    Asistente(DalvoraServices &app, MainWindowAccess &main, QWidget *parent = nullptr);
    ~Asistente() override;

    bool amodifica = false; // the wizard's data have been changed

    // The check box of the advertiser block, which the main window and the start-up
    // clear, and the year of the draw, which the start-up sets.
    QCheckBox *Check1 = nullptr;
    QLineEdit *Agno = nullptr;

    // ---- What the spoken guide (tour_asistente.h) points at and drives ----
    QTabBar *TabStrip1 = nullptr;
    std::array<PanelAsistente *, 2> vt1{};
    QLabel *Label3 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label8 = nullptr;
    QGroupBox *Frame5 = nullptr;
    std::array<QRadioButton *, 2> Option1{};
    QGroupBox *Frame6 = nullptr;
    QGroupBox *Frame4 = nullptr;
    QPushButton *CambiarLogo = nullptr;
    QGroupBox *Frame2 = nullptr;
    QGroupBox *Frame3 = nullptr;
    QGroupBox *Frame1 = nullptr;
    PanelAsistente *ContextAyuda = nullptr;
    QLabel *Label26 = nullptr;
    std::array<QLabel *, 5> Label27{};
    ReproductorNarracion MediaPlayer1;
    QToolButton *puntosClave = nullptr; // Toolbar2's button "PC"
    QTimer *Timer2 = nullptr;
    // The toolbar button of a key ("Aceptar", "Cancelar", "Modelo", "Archivo", "Ayuda").
    QAction *botonToolbar1(const QString &key) const;

protected:
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class AsistenteTestDoor;

    // ---- Window geometry, in twips ----
    static constexpr int AlturaSinAyuda = 5610;
    static constexpr int AlturaConAyuda = 7245;
    static constexpr int Anchura = 13650;
    int Height() const;
    int Width() const;
    int Left() const;
    int Top() const;

    // ---- Top ----
    QToolBar *Toolbar1 = nullptr;

    // ---- Page vt1(0): "Datos económicos" ----
    platform::PlainTextBox *Numero = nullptr;
    QLineEdit *Coste = nullptr;
    QLineEdit *Total = nullptr;
    QLabel *Label7 = nullptr, *Label24 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label6 = nullptr;
    QLineEdit *Donativo = nullptr;
    QLabel *Label11 = nullptr;
    platform::PlainTextBox *depositario = nullptr;
    QLabel *Label13 = nullptr;
    platform::PlainTextBox *Autorizacion = nullptr;
    QLabel *Label25 = nullptr;

    // ---- Page vt1(1): "Datos publicitarios" ----
    QLabel *Label4 = nullptr, *Label14 = nullptr, *Label15 = nullptr, *Label18 = nullptr, *Label19 = nullptr,
           *Label16 = nullptr, *Label17 = nullptr;
    QLineEdit *Razon = nullptr, *direccion = nullptr, *localidad = nullptr, *cp = nullptr,
              *provincia = nullptr, *telefono = nullptr, *fax = nullptr;
    QLabel *Label20 = nullptr;
    QLineEdit *logo = nullptr;
    QPushButton *sinimagen = nullptr;
    participation::ImageBox *Image1 = nullptr; // the logo preview
    participation::ImageBox *Image2 = nullptr; // size of the empty preview, no picture
    participation::ShapeObject Shape1, Shape2;

    // ---- Under both tabs ----
    QLineEdit *Dia = nullptr, *Mes = nullptr;
    QLabel *Label5 = nullptr;
    QLineEdit *Bas = nullptr;
    QLabel *Label23 = nullptr;
    QLabel *Label9 = nullptr, *CosteTotal = nullptr;
    QLabel *Label10 = nullptr, *boletos = nullptr;
    QLabel *Label12 = nullptr, *resto = nullptr;

    // ---- Help panel ----
    QToolBar *Toolbar2 = nullptr;
    // Element 0 is the toolbar's "Ayuda" (it calls ayuda_Click with 0); 1 is the panel's.
    std::array<QPushButton *, 2> ayuda{};
    QPushButton *ayude = nullptr;
    QPushButton *Command3 = nullptr;

    // Work box of the advertiser block.
    platform::RichTextBox *RichTextBox1 = nullptr;

    // ---- Procedures ----
    void ayuda_Click(int index);
    void ayude_Click();
    void Toolbar1_ButtonClick(const QString &key);
    void TabStrip1_Click();
    void CambiarLogo_Click();
    void sinimagen_Click();
    void CargaArchivo();
    void CargaModelo();
    void AplicaAsistente();

    // The wizard's copies of the main window's path helpers: the name after the last
    // "\" and the folder before it, both upper-cased.
    static QString COGENOMBRE(const QString &path);
    static QString COGEruta(const QString &path);

    // The filter of the logo dialog.
    static const QString &filtroImagenes();

    // The tour's flags.
    bool pararCapitulo = false;
    bool posicionando = false;
    // ---- Spoken guide: player, Toolbar2 and the follow-up (tour_asistente.h) ----
    std::unique_ptr<VisitaAsistente> visita;

    void buildWindow();
    void buildPages();
    void buildFrames();
    void buildHelpPanel();
    void connectHandlers();

    void Form_Load();
    void Form_Resize();
    void paraVisita();

    // Handlers of the fields.
    void marcaCambio() { amodifica = true; }
    void Agno_Change();
    void Dia_Validate();
    void Mes_Validate();
    void Coste_Change();
    void Total_Change();
    void Total_Salir();
    void Option1_Click(int index);

    // The seven advertiser fields, filled and read as Korvad's wizards do theirs.
    participation::CamposAnunciante camposAnunciante() const
    {
        return {Razon, direccion, cp, telefono, fax, localidad, provincia};
    }

    // The summary labels as the logic takes them, and back.
    asistente::ResumenTrabajo resumenActual() const;
    void ponResumen(const asistente::ResumenTrabajo &r);

    // The picture agent of the logo preview (see the .cpp).
    void CopiaSeguridadImagen(QString &path);
    double escalaLogo_ = 1; // factor of the last logo fitting in the preview
    void previewSinLogo();

    MainWindowAccess &principal() { return main_; }

    DalvoraServices &app_;
    MainWindowAccess &main_;
    bool bisiesto = false;
    double cociente = 0; // the last total / price
};

// Loads the wizard, sets its check box for the advertiser box (when it is cleared the
// wizard counts as unchanged, as a fresh design does), shows it modally over the main
// window and unloads it: the main window's "Modo automático" is
// MuestraAsistente(app, true).
void MuestraAsistente(DalvoraApp &app, bool check1);

} // namespace dalvora
