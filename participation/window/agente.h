#pragma once
// The checks window: while it loads it checks the workstation (the screen; in the
// professional program also the regional settings and the free space), writing each
// finding to its details list INFO and to the run log. Shown modally by the start-up,
// it hides by itself when every check passed, else it waits for "Continuar >>" or
// "Salir del programa" (which sets SalidaSolicitada). Afterwards the start-up shows
// it modeless as its progress display: it moves the marker Image1 (twips, see
// setImage1Top), sets the status line etiqueta and ProgressBar1, and repaints.

#include <QDialog>
#include <array>

class QFrame;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace participation {

class HelperWindows;

class agente : public QDialog {
    Q_OBJECT
public:
    explicit agente(HelperWindows &host);

    // Places the window, runs the checks and writes the report.
    void Form_Load();
    QLabel *etiqueta;
    QProgressBar *ProgressBar1;
    // The marker's place in twips (the step rows are 350 twips apart; 300 in the
    // professional program).
    int Image1Left() const { return image1Left_; }
    int Image1Top() const { return image1Top_; }
    void setImage1Left(int twips);
    void setImage1Top(int twips);
    // Shows the window modeless again as the start-up's progress display (after
    // its modal show); no activation step runs then.
    void showProgress();

private:
    friend class agenteTestDoor;

    QFrame *Frame1;
    std::array<QLabel *, 8> Label1{};
    QLabel *Image1;
    std::array<QPushButton *, 3> Command1{};
    QFrame *Frame2;
    QPushButton *Detalles;
    QPushButton *salir;
    QPushButton *continuar;
    QListWidget *INFO;

    bool DetallesVisibles = false;

    // The rows' spacing of this program's step list.
    int stepTwips() const;

    // The window's outer measures in twips, as the old form reported them.
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const;
    int Height() const { return height_; }

    void REPRE();
    void CompruebaIdioma();
    void DisplayResults();
    static QString LPSTRToVBString(const QString &texto);

    void Form_Activate();
    void continuar_Click();
    void salir_Click();
    void Detalles_Click();
    void Command1_Click(int index);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void both(const QString &line); // to INFO and the run log
    void details(const QString &line);
    void runLog(const QString &line);
    void screenCheck();
    void setHeight(int twips);
    int screenWidthTwips() const;
    int screenHeightTwips() const;

    HelperWindows &host_;
    bool activationPending_ = false;
    int shownSerial_ = 0;
    int image1Left_ = 75;
    int image1Top_ = 735;
    int left_ = 0;
    int top_ = 0;
    int height_ = 0;
};

} // namespace participation
