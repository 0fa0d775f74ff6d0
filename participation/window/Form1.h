#pragma once
// The print-history window "Trabajos realizados": every print run of the history file
// in a grid, limited to one year in DalvoraV4, and the printed listing of a range of
// runs. Korvad shows the same grid of its own history file with fewer controls.

#include "participation/window/listado_trabajos.h"

#include <QDate>
#include <QDialog>
#include <QString>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace platform {
class Dialogs;
class Printer;
} // namespace platform

namespace participation {

// Which program's window this is.
enum class ProgramaHistorial {
    DalvoraV4, // year filter, "Trabajos realizados"
    Korvad,    // no year filter, "Listado de tareas realizadas"
};

// What the window needs from its program.
struct ServiciosHistorial {
    ProgramaHistorial programa = ProgramaHistorial::DalvoraV4;
    QString fichero; // real path of the history file
    platform::Dialogs &dialogs;
    platform::Printer &printer;
    PalabrasVerdad palabras;          // how Prueba reads
    QDate hoy = QDate::currentDate(); // its year is the filter at load
};

class Form1 : public QDialog {
    Q_OBJECT
public:
    // Loads the window: sets the printer's font for the listing and lists the history.
    // A missing history file lists nothing; one that cannot be read is told in a message box.
    explicit Form1(ServiciosHistorial servicios, QWidget *parent = nullptr);

    static constexpr int Columnas = 15;

private:
    friend class Form1TestDoor;

    // The text without its trailing blanks.
    static QString QUITAESPACIOS(const QString &texto);

    // The grid as the old flex grid addressed it: row 0 is the header row, so the
    // listed runs are rows 1, 2, ...; Rows() counts the header row too.
    int Rows() const;
    QString TextMatrix(int row, int col) const;

    static constexpr int AnchoColumnaTwips = 960; // the flex grid's default width

    QTableWidget *fgrid1 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Text2 = nullptr;
    // DalvoraV4 only; null in Korvad's window.
    QLabel *Label3 = nullptr;
    QLineEdit *an = nullptr;
    QCheckBox *Check1 = nullptr;
    QLabel *Label4 = nullptr;
    QPushButton *Command3 = nullptr;

    QPushButton *Command2 = nullptr;
    QPushButton *Command1 = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void creaControles();
    void Form_Load();
    void Form_Resize();
    QString anoDeHoy() const;
    void PreparaRejilla();
    void ListaTrabajos();
    void vaciaRejilla();
    void pideLista(); // empties, prepares and lists the grid again

    void an_Change();
    void Check1_Toggled(bool marcado);
    void Command3_Click();
    void Command1_Click();
    void Text1_Change();
    void Text2_Change();
    void Command2_Click();

    ServiciosHistorial servicios_;
    QString titulo_;
    std::int32_t RegistroInicial = 1;
    QString RegistroFinal = QStringLiteral("XX");
    qint64 NumeroRegistro = 1;
    ListadoTrabajos listado_;
};

} // namespace participation
