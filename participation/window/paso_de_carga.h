#pragma once
// A step of a program's start-up once its fatal part is behind: a step that fails is
// passed over and the start-up goes on. A program that keeps a run log of the load
// gives `anota`, which hears of each run-time error with the step's number; one that
// does not passes every failure over without a word.
//
//   const PasoDeCarga paso(anota);
//   paso(5, [&] { splash.show(); });

#include "platform/errors.h"

#include <QString>
#include <functional>
#include <utility>

namespace platform {
class Dialogs;
class Workstation;
} // namespace platform

namespace participation {

class StartupWindows;

class PasoDeCarga {
public:
    using Anota = std::function<void(const platform::RuntimeError &, int numero)>;

    PasoDeCarga() = default;
    explicit PasoDeCarga(Anota anota) : anota_(std::move(anota)) {}

    // With `anota`, only run-time errors are passed over (and told, a failure of the
    // telling itself passed over too); without it, any failure.
    template <class F> void operator()(int numero, F &&step) const
    {
        if (!anota_) {
            try {
                step();
            } catch (...) {
            }
            return;
        }
        try {
            step();
        } catch (const platform::RuntimeError &e) {
            try {
                anota_(e, numero);
            } catch (...) {
            }
        }
    }
    // A step without a number, for a program that numbers none.
    template <class F> void operator()(F &&step) const { (*this)(0, std::forward<F>(step)); }

private:
    Anota anota_;
};

// The printer check of a start-up, its steps numbered from `numero`: the checks
// window's marker `marcador` twips down and its status line; without a printer
// (`numero + 1`) the message naming `sistema`, then the splash (`cierraPresentacion`),
// the checks and the run log go and the answer is false; with one (`numero + 2`) the
// run log lists it.
bool compruebaImpresora(const PasoDeCarga &paso, int numero, StartupWindows &windows,
                        platform::Workstation &ws, platform::Dialogs &dialogs, const QString &sistema,
                        int marcador, const std::function<void()> &cierraPresentacion);

} // namespace participation
