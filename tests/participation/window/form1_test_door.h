#pragma once
// The tests' one way into Form1: the controls a test clicks, types into and reads as
// the user would, and the state the window keeps, as it keeps them.

#include "participation/window/Form1.h"

#include <utility>

namespace participation {

class Form1TestDoor {
public:
    explicit Form1TestDoor(Form1 &w) : window(w) {}

    Form1 &window;

    decltype(Form1::an) &an = window.an;
    decltype(Form1::Check1) &Check1 = window.Check1;
    decltype(Form1::Command1) &Command1 = window.Command1;
    decltype(Form1::Command2) &Command2 = window.Command2;
    decltype(Form1::Command3) &Command3 = window.Command3;
    decltype(Form1::fgrid1) &fgrid1 = window.fgrid1;
    decltype(Form1::Frame1) &Frame1 = window.Frame1;
    decltype(Form1::Label1) &Label1 = window.Label1;
    decltype(Form1::Label2) &Label2 = window.Label2;
    decltype(Form1::Label3) &Label3 = window.Label3;
    decltype(Form1::Label4) &Label4 = window.Label4;
    decltype(Form1::Text1) &Text1 = window.Text1;
    decltype(Form1::Text2) &Text2 = window.Text2;
    template <class... A> decltype(auto) Rows(A &&...a) { return window.Rows(std::forward<A>(a)...); }
    template <class... A> decltype(auto) TextMatrix(A &&...a)
    {
        return window.TextMatrix(std::forward<A>(a)...);
    }
    static constexpr auto AnchoColumnaTwips = Form1::AnchoColumnaTwips;
};

inline Form1TestDoor door(Form1 &w)
{
    return Form1TestDoor(w);
}

} // namespace participation
