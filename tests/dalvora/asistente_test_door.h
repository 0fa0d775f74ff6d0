#pragma once
// The tests' one way into the participation wizard: its controls by the names its
// design gives them, to click and type into as the user would, and the state it keeps.
// What the wizard shows the rest of the program the tests use on the window itself.
//
//   QTest::keyClicks(door(w).Total, "6000");

#include "dalvora/wizard/Asistente.h"
#include "participation/window/slip_objects.h"
#include "platform/rich_text.h"
#include "support/named_control.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>

namespace dalvora {

class AsistenteTestDoor {
public:
    explicit AsistenteTestDoor(Asistente &w) : window(w) {}

    Asistente &window;

    // ---- Controls, named as the window names them.
    template <class T> T *named(const char *name) const
    {
        return testsupport::namedControl<T>(window, QLatin1String(name));
    }

    QToolBar *const Toolbar1 = named<QToolBar>("Toolbar1");

    QPlainTextEdit *const Numero = named<QPlainTextEdit>("Numero");
    QLineEdit *const Coste = named<QLineEdit>("Coste");
    QLineEdit *const Total = named<QLineEdit>("Total");
    QLineEdit *const Donativo = named<QLineEdit>("Donativo");
    QPlainTextEdit *const depositario = named<QPlainTextEdit>("depositario");
    QPlainTextEdit *const Autorizacion = named<QPlainTextEdit>("Autorizacion");

    QLineEdit *const Razon = named<QLineEdit>("Razon");
    QLineEdit *const direccion = named<QLineEdit>("direccion");
    QLineEdit *const localidad = named<QLineEdit>("localidad");
    QLineEdit *const cp = named<QLineEdit>("cp");
    QLineEdit *const provincia = named<QLineEdit>("provincia");
    QLineEdit *const telefono = named<QLineEdit>("telefono");
    QLineEdit *const fax = named<QLineEdit>("fax");
    QLineEdit *const logo = named<QLineEdit>("logo");
    QPushButton *const sinimagen = named<QPushButton>("sinimagen");
    participation::ImageBox *const Image1 = named<participation::ImageBox>("Image1");

    QLineEdit *const Dia = named<QLineEdit>("Dia");
    QLineEdit *const Mes = named<QLineEdit>("Mes");
    QLineEdit *const Bas = named<QLineEdit>("Bas");
    QLabel *const CosteTotal = named<QLabel>("CosteTotal");
    QLabel *const boletos = named<QLabel>("boletos");
    QLabel *const resto = named<QLabel>("resto");

    QToolBar *const Toolbar2 = named<QToolBar>("Toolbar2");
    // Element 0 is the toolbar's "Ayuda", which has no button of its own.
    const std::array<QPushButton *, 2> ayuda = {window.ayuda[0], named<QPushButton>("ayuda_1")};
    QPushButton *const ayude = named<QPushButton>("ayude");

    // ---- The window's state, read as it stands.
    static constexpr int AlturaSinAyuda = Asistente::AlturaSinAyuda;
    static constexpr int AlturaConAyuda = Asistente::AlturaConAyuda;
    int Height() const { return window.Height(); }
    int Width() const { return window.Width(); }
    int Left() const { return window.Left(); }
    int Top() const { return window.Top(); }
    static const QString &filtroImagenes() { return Asistente::filtroImagenes(); }
    const participation::ShapeObject &Shape2 = window.Shape2;
    std::unique_ptr<VisitaAsistente> &visita = window.visita;

    // The toolbar's "Ayuda", which the tour's menu also calls.
    void ayuda_Click(int index) { window.ayuda_Click(index); }
};

inline AsistenteTestDoor door(Asistente &w)
{
    return AsistenteTestDoor(w);
}

} // namespace dalvora
