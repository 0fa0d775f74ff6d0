#pragma once
// The pool wizard's toolbar `Toolbar1`: its five keys and what "Abrir archivo" and
// "Abrir modelo" do to the main window. The keys are told apart by their key text
// only, compared exactly in the order "Acerca", "Aceptar", "Cancelar", "Abrir archivo",
// "Abrir modelo"; a key equal to none does nothing.

#include <QString>
#include <functional>

namespace korvad {

class KorvadServices;

struct TeclasBarra {
    std::function<void()> Acerca, Aceptar, Cancelar, AbrirArchivo, AbrirModelo;
};

// The branch of `key`, when it has one.
void Toolbar1_ButtonClick(const QString &key, const TeclasBarra &teclas);

// The situation an error of the toolbar is logged with.
QString situacionBarra(bool TIPOAS);

} // namespace korvad
