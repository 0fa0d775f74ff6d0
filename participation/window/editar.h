#pragma once
// The box editor "Editar texto": one text box of the slip in a large rich text area,
// with font, style, alignment and justification, and the box's width and height in
// millimetres. The text area either fills the window (full-window mode, `maxim`) or
// shows the box at its real size, centred. "&Aceptar" writes the text and the size into
// the box it was given and hides the window; "&Cancelar" and the close box only hide it.
// The window is kept between openings; each opening sets every field again
// (editar_caja.h).
//
// Korvad carries the same window without the "Edición" menu, without the immediate
// repaint of the box on "&Aceptar", and with the width field's real-size layout
// placing the text area at a whole millimetre.

#include "participation/window/program_profile.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolBar;
class QToolButton;

namespace platform {
class RichTextBox;
}

namespace participation {

class editar : public QDialog {
    Q_OBJECT
public:
    // An up-down control: two arrows that step a whole value within Min..Max. It is
    // not tied to a text box; Change is emitted when the value changes (by a click or
    // from code), never when it is set to the value it holds.
    class UpDown : public QWidget {
    public:
        explicit UpDown(QWidget *parent);
        int Value() const { return value_; }
        void setValue(int v);

    protected:
        void resizeEvent(QResizeEvent *e) override;

    private:
        friend class editar;
        friend class editarTestDoor;

        int Min = 0;
        int Max = 1000;
        int Increment = 1;
        QToolButton *upButton;
        QToolButton *downButton;
        std::function<void()> Change;
        int value_ = 0;
    };

    // Where "&Aceptar" writes: the box, and its width and height in centimetres as the
    // main window keeps them. `placeBox`, when set, is run after the size is written
    // so that the main window moves the box to its new size.
    struct Destino {
        platform::RichTextBox *box = nullptr;
        float *Width = nullptr;
        float *Height = nullptr;
        std::function<void()> placeBox;
    };

    // The place of the text area, in millimetres of the window's inner area.
    struct Place {
        float Left = 0;
        float Top = 0;
        float Width = 0;
        float Height = 0;
    };

    // `CerrandoPrograma` is the shared module's flag: only while it is set does the
    // close box unload the window instead of hiding it.
    editar(const ProgramProfile &profile, const bool &CerrandoPrograma, QWidget *parent = nullptr);
    ~editar() override;

    bool justi = false;
    bool maxim = false;
    // What the box editor's opening and closing (editar_caja.h) sets and reads.
    QAction *AlineacionIzquierda;
    QAction *Centrar;
    QAction *AlineacionDerecha;
    QAction *Justificar;
    QAction *Maximizar;
    QComboBox *Combo1;
    QComboBox *Combo2;
    platform::RichTextBox *RichTextBox1;
    QLineEdit *Text1; // width, mm
    UpDown *UpDown1;
    QLineEdit *Text2; // height, mm
    UpDown *UpDown2;
    // The main window's initialisation fills the two font lists with its own entries;
    // the texts of the lists stay as they are.
    void addFontNames(const QStringList &names);
    void addFontSizes(const QStringList &sizes);
    void setDestino(Destino destino) { destino_ = std::move(destino); }
    void RichTextBox1_SelChange();
    void layoutFullWindow();
    void setSizeControlsEnabled(bool enabled);

private:
    friend class editarTestDoor;

    // "Edición" menu; all null in Korvad.
    QMenuBar *menuBar = nullptr;
    QMenu *Edit = nullptr;
    QAction *Undo = nullptr;
    QAction *sp1 = nullptr;
    QAction *Cut = nullptr;
    QAction *Copy = nullptr;
    QAction *Paste = nullptr;

    QToolBar *Toolbar1;
    // Buttons(1) .. Buttons(11); Buttons(0) is null. Each button's key is its tooltip.
    QList<QAction *> Buttons;
    QAction *Negrita;
    QAction *Italica;
    QAction *Subrayada;
    QWidget *Toolbar2;
    QPushButton *Command1; // "&Aceptar"
    QPushButton *Command2; // "&Cancelar"
    QGroupBox *Frame1;
    QLabel *Image1;
    QLabel *Image2;

    // The key of a button ("" for the placeholder and the separators).
    static QString Key(const QAction *button);
    QAction *Button(const QString &key) const;
    bool ButtonDown(int index) const;
    void setButtonDown(int index, bool down);

    const Destino &destino() const { return destino_; }

    // Inner width and height of the window, and the height of the two bars (mm).
    double ScaleWidth() const;
    double ScaleHeight() const;
    double Toolbar1Height() const;
    double Toolbar2Height() const;
    Place RichTextBox1Place() const { return place_; }

    // The number at the start of a field's text ("12a" is 12, "abc" 0).
    static double fieldValue(const QString &text);

    void Toolbar1_ButtonClick(QAction *Button);
    void Combo1_Click();
    void Combo2_Click();
    void Text1_Change();
    void Text2_Change();
    void UpDown1_Change();
    void UpDown2_Change();
    void Command1_Click();
    void Command2_Click();
    void Form_Resize();
    void Undo_Click();
    void Cut_Click();
    void Copy_Click();
    void Paste_Click();

    void layoutRealSize();

protected:
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override; // Form_Unload
    void reject() override;                   // Escape: as "&Cancelar"

private:
    void sizeField(QLineEdit *field, UpDown *upDown, bool width);
    void applyPlace();
    void placeBars();
    void setFieldText(QLineEdit *field, const QString &text);
    int menuHeight() const;

    ProgramProfile profile_;
    const bool &CerrandoPrograma_;
    Destino destino_;
    Place place_;
    QWidget *client_;
    bool centred_ = false;
};

} // namespace participation
