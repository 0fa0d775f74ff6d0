/*
 * Gives tests access to an editar window's controls, state and methods without copying them. The
 * door is built over an existing window and binds its references to that window's members, so a
 * test reads current values and its writes reach the window itself. Calls are forwarded to the
 * window, or to the class for static ones. The door owns nothing, so the window must outlive it.
 */
#pragma once
// The tests' one way into editar: the controls a test clicks, types into and reads as
// the user would, and the state the window keeps, as it keeps them.

#include "participation/window/editar.h"

#include <QToolButton>
#include <utility>

namespace participation {

class editarTestDoor {
public:
    explicit editarTestDoor(editar &w) : window(w) {}

    // Stays the first data member: the references below are initialised through it, in order of
    // declaration.
    editar &window;

    // An up-down control's arrows and its range.
    static QToolButton *upButton(const editar::UpDown *u) { return u->upButton; }
    static QToolButton *downButton(const editar::UpDown *u) { return u->downButton; }
    // Returns the limit as it stands at the call, a copy unlike the references below; u must point
    // to a live control.
    static int Min(const editar::UpDown *u) { return u->Min; }
    static int Max(const editar::UpDown *u) { return u->Max; }

    // decltype takes the member's declared type, so the reference follows even a pointer that the
    // window later changes.
    decltype(editar::Buttons) &Buttons = window.Buttons;
    decltype(editar::Command1) &Command1 = window.Command1;
    decltype(editar::Command2) &Command2 = window.Command2;
    decltype(editar::Copy) &Copy = window.Copy;
    decltype(editar::Cut) &Cut = window.Cut;
    decltype(editar::Edit) &Edit = window.Edit;
    decltype(editar::Frame1) &Frame1 = window.Frame1;
    decltype(editar::menuBar) &menuBar = window.menuBar;
    decltype(editar::Paste) &Paste = window.Paste;
    decltype(editar::sp1) &sp1 = window.sp1;
    decltype(editar::Subrayada) &Subrayada = window.Subrayada;
    decltype(editar::Toolbar1) &Toolbar1 = window.Toolbar1;
    decltype(editar::Toolbar2) &Toolbar2 = window.Toolbar2;
    decltype(editar::Undo) &Undo = window.Undo;
    // decltype(auto) keeps a returned reference a reference, and arguments left out still take the
    // window method's own defaults.
    template <class... A> decltype(auto) Button(A &&...a) { return window.Button(std::forward<A>(a)...); }
    template <class... A> decltype(auto) ButtonDown(A &&...a)
    {
        return window.ButtonDown(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) Command1_Click(A &&...a)
    {
        return window.Command1_Click(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) ScaleHeight(A &&...a)
    {
        return window.ScaleHeight(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) ScaleWidth(A &&...a)
    {
        return window.ScaleWidth(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) setButtonDown(A &&...a)
    {
        return window.setButtonDown(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) Toolbar1Height(A &&...a)
    {
        return window.Toolbar1Height(std::forward<A>(a)...);
    }
    template <class... A> decltype(auto) Toolbar2Height(A &&...a)
    {
        return window.Toolbar2Height(std::forward<A>(a)...);
    }
    // Static, so a test can call it without a window.
    template <class... A> static decltype(auto) Key(A &&...a) { return editar::Key(std::forward<A>(a)...); }
    template <class... A> decltype(auto) RichTextBox1Place(A &&...a)
    {
        return window.RichTextBox1Place(std::forward<A>(a)...);
    }
};

// Returned by value at no risk to the bindings: the references name the window's members, not the
// door's.
inline editarTestDoor door(editar &w)
{
    return editarTestDoor(w);
}

} // namespace participation
