/*
 * Gathers pointers to the controls of one Form11 window, and references to some of its state, into
 * an object built around that window. Constructing the door runs the lookups once, through two
 * small templates that pass the window and a name to the shared test support. After that, tests
 * use the stored pointers directly, while state is read through references or forwarding calls and
 * so follows the window. The door owns nothing, so the window has to outlive it.
 */
#pragma once
// The tests' one way into the lottery wizard: its controls by the names its design
// gives them, to click and type into as the user would, and the state it keeps. What
// the wizard shows the rest of the program the tests use on the window itself.
//
//   QTest::mouseClick(door(w).Command4[1], Qt::LeftButton);

#include "korvad/lottery_wizard/Form11.h"
#include "korvad/lottery_wizard/rejillas.h"
#include "korvad/pool_wizard/paneles_ayuda.h"
#include "participation/window/slip_objects.h"
#include "platform/rich_text.h"
#include "support/named_control.h"

#include <QCalendarWidget>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace korvad {

class Form11TestDoor {
public:
    // Only the window is set here; the control members fill themselves from their own
    // initializers, which run after it in declaration order.
    explicit Form11TestDoor(Form11 &w) : window(w) {}

    // Has to stay declared ahead of the controls: members are initialized in declaration order,
    // and each lookup below reads this reference.
    Form11 &window;

    // ---- Controls, named as the window names them.
    template <class T> T *named(const char *name) const
    {
        // Can be called while the door is still being constructed because it touches nothing but
        // `window`.
        return testsupport::namedControl<T>(window, QLatin1String(name));
    }
    // T and N appear only in the return type, so a caller has to spell both out, as in
    // `elements<QPushButton, 2>("Command4")`, which gives an array indexed 0 and 1.
    template <class T, std::size_t N> std::array<T *, N> elements(const char *name) const
    {
        return testsupport::namedControls<T, N>(window, QLatin1String(name));
    }

    const std::array<QRadioButton *, 8> Option2 = elements<QRadioButton, 8>("Option2");
    // The length comes from the same constant the program uses, so the array follows a change in
    // the number of families.
    const std::array<QLabel *, kGameFamilies> Label7 = elements<QLabel, kGameFamilies>("Label7");
    QLabel *const Image3 = named<QLabel>("Image3");
    QLabel *const Image5 = named<QLabel>("Image5");
    QLabel *const Image6 = named<QLabel>("Image6");
    QLabel *const Image8 = named<QLabel>("Image8");

    QGroupBox *const Frame2 = named<QGroupBox>("Frame2");
    QCalendarWidget *const MonthView1 = named<QCalendarWidget>("MonthView1");
    platform::RichTextBox *const Text2 = named<platform::RichTextBox>("Text2");

    platform::RichTextBox *const Text1 = named<platform::RichTextBox>("Text1");
    const std::array<QPushButton *, 2> Command4 = elements<QPushButton, 2>("Command4");

    RejillaBoleto *const GridLp = named<RejillaBoleto>("GridLp");
    RejillaBoleto *const EstrellaClave = named<RejillaBoleto>("EstrellaClave");
    QPushButton *const Command3 = named<QPushButton>("Command3");

    QLineEdit *const Razon = named<QLineEdit>("Razon");
    QLineEdit *const telefono = named<QLineEdit>("telefono");
    QLineEdit *const cp = named<QLineEdit>("cp");
    QLineEdit *const provincia = named<QLineEdit>("provincia");
    QLineEdit *const logo = named<QLineEdit>("logo");
    QPushButton *const CambiarLogo = named<QPushButton>("CambiarLogo");

    QFrame *const Shape2 = named<QFrame>("Shape2");
    participation::ImageBox *const Image1 = named<participation::ImageBox>("Image1");
    QPushButton *const Command8 = named<QPushButton>("Command8");

    QPlainTextEdit *const depositario = named<QPlainTextEdit>("depositario");
    QLineEdit *const Autorizacion = named<QLineEdit>("Autorizacion");

    QLineEdit *const Coste = named<QLineEdit>("Coste");
    QLineEdit *const Donativo = named<QLineEdit>("Donativo");
    QLineEdit *const Total = named<QLineEdit>("Total");
    const std::array<QRadioButton *, 2> Option1 = elements<QRadioButton, 2>("Option1");
    QLabel *const CosteTotal = named<QLabel>("CosteTotal");
    QLabel *const boletos = named<QLabel>("boletos");
    QLabel *const resto = named<QLabel>("resto");

    QPushButton *const Aceptar = named<QPushButton>("Aceptar");
    QPushButton *const Command6 = named<QPushButton>("Command6");
    QPushButton *const Command7 = named<QPushButton>("Command7");
    // The lookup uses the string, not the member's name, so tidying these capitals in the string
    // would ask for a different name.
    QPushButton *const cAMBIARmODELO = named<QPushButton>("cAMBIARmODELO");

    const std::array<QToolButton *, 3> Command1 = elements<QToolButton, 3>("Command1");
    const std::array<PanelAyuda *, 4> Picture1 = elements<PanelAyuda, 4>("Picture1");
    const std::array<QToolButton *, 4> Command2 = elements<QToolButton, 4>("Command2");
    // Element 4 does not exist.
    const std::array<QLabel *, 6> Label6 = {named<QLabel>("Label6_0"),
                                            named<QLabel>("Label6_1"),
                                            named<QLabel>("Label6_2"),
                                            named<QLabel>("Label6_3"),
                                            nullptr,
                                            named<QLabel>("Label6_5")};

    // The date toolbar's button of `key`.
    QToolButton *botonToolbar(const QString &key) const { return window.botonToolbar(key); }

    // ---- The window's state, read as it stands.
    static constexpr int Anchura = Form11::Anchura;
    // A reference, not a copy: a door made before a click shows the text as it is after it.
    const QString &Header = window.Header;
    const QString &PostText = window.PostText;
    // Forwarded as a call, so each use asks the window again instead of keeping the value from
    // construction.
    int alturaTwips() const { return window.alturaTwips(); }
    LogoAsistente &logoAsistente() const { return window.logoAsistente(); }
};

// Every call repeats all the lookups. A test that reaches in often can keep the returned door in a
// local; one taken inside an expression lasts to the end of that expression.
inline Form11TestDoor door(Form11 &w)
{
    return Form11TestDoor(w);
}

} // namespace korvad
