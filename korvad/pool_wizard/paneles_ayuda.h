#pragma once
// The help panels of a Korvad wizard, shared by the pool wizard and the lottery
// wizard: small panels (`Picture1`, elements 0 to 3) of help texts (`Label6`), each
// with its own close button (element n of `Command2`), opened by the help buttons
// (element n of `Command1`) that the pages carry. A panel opened or clicked comes to
// the front of everything on its page; several may be open at once. Panels start
// hidden and stay open until closed, also while the wizard is hidden.
//
// The wizard builds the panels on its pages, gives them their texts and hands each
// panel and its button to PanelesAyuda, which connects the clicks.

#include <QFrame>
#include <QObject>
#include <array>
#include <map>

class QLabel;
class QToolButton;

namespace korvad {

class PanelesAyudaTestDoor;

// One element of `Picture1`: a framed panel on a page, with its close button.
class PanelAyuda : public QFrame {
    Q_OBJECT
public:
    // A hidden panel on `pagina`, at `geometria` (pixels of the page).
    PanelAyuda(QWidget *pagina, const QRect &geometria);

    QToolButton *Command2; // the close button, at the panel's top right corner

    // A help text of the panel, element `indice` of `Label6`, word-wrapped in its
    // rectangle (pixels of the panel).
    QLabel *agregaTexto(const QString &texto, const QRect &geometria);

signals:
    void pulsado();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};

// The pool wizard's help texts by their `Label6` index: 0 the conditions table, 1 and
// 3 the forecast, 2 the advertiser's data, 5 the authorised reductions; empty for any
// other index.
QString textoAyuda(int indice);

// A help button of `Command1`: a picture, no caption.
QToolButton *botonAyuda(QWidget *pagina, const QPoint &posicion);

class PanelesAyuda : public QObject {
    Q_OBJECT
public:
    explicit PanelesAyuda(QObject *parent = nullptr);
    ~PanelesAyuda() override;

    // Element n (0 to 3) of `Picture1`, opened by element n of `Command1`.
    void pon(int n, QToolButton *Command1, PanelAyuda *Picture1);
    // Element `indice` of `Label6`; a click on it runs Label6_Click(indice).
    void ponTexto(int indice, QLabel *Label6);

    std::array<PanelAyuda *, 4> Picture1{};

    void Command1_Click(int Index); // panel n to the front, shown
    void Command2_Click(int Index); // panel n hidden
    // The panel that holds the text to the front: 0, 1, 2 their own panel, 3 panel 1,
    // 5 panel 3; any other index does nothing.
    void Label6_Click(int Index);
    void Picture1_Click(int Index); // panel n to the front

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The tests' adapter: it hands out the buttons and texts the panels were given.
    friend class PanelesAyudaTestDoor;

    std::array<QToolButton *, 4> Command1{};
    std::map<int, QLabel *> Label6;

    void alFrente(int n);
    QList<QMetaObject::Connection> conexiones_;
};

} // namespace korvad
