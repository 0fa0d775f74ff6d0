#pragma once
// What a slip window keeps to itself and its tests reach: the slip's controls, the
// shared toolbar and menu entries, and the editing state. Each main window's own test
// door is built on this one.

#include "participation/window/slip_window.h"

namespace participation {

class SlipWindowTestDoor {
public:
    explicit SlipWindowTestDoor(SlipWindow &w)
        : documento(w.documento), CajaJustificada(w.CajaJustificada), Combo1(w.Combo1), Combo2(w.Combo2),
          Label4(w.Label4), tbToolBar(w.tbToolBar), Buttons(w.Buttons), MenuBar(w.MenuBar),
          mnufile(w.mnufile), mnuFileSaveAs(w.mnuFileSaveAs), mnuEdit(w.mnuEdit),
          mnuFilePrintConfig(w.mnuFilePrintConfig), mnuFileExit(w.mnuFileExit),
          mnuModoAutomatico(w.mnuModoAutomatico), mnuCortar(w.mnuCortar), mnuCopiar(w.mnuCopiar),
          mnuPegar(w.mnuPegar), mnuEditUndo(w.mnuEditUndo), modoGrupo(w.modoGrupo), modoLinea(w.modoLinea)
    {
    }

    // ---- The slip document and its controls.
    decltype(SlipWindow::documento) &documento;
    decltype(SlipWindow::CajaJustificada) &CajaJustificada;
    decltype(SlipWindow::Combo1) &Combo1;
    decltype(SlipWindow::Combo2) &Combo2;
    decltype(SlipWindow::Label4) &Label4;

    // ---- The toolbar and the shared menu entries.
    decltype(SlipWindow::tbToolBar) &tbToolBar;
    decltype(SlipWindow::Buttons) &Buttons;
    decltype(SlipWindow::MenuBar) &MenuBar;
    decltype(SlipWindow::mnufile) &mnufile;
    decltype(SlipWindow::mnuFileSaveAs) &mnuFileSaveAs;
    decltype(SlipWindow::mnuEdit) &mnuEdit;
    decltype(SlipWindow::mnuFilePrintConfig) &mnuFilePrintConfig;
    decltype(SlipWindow::mnuFileExit) &mnuFileExit;
    decltype(SlipWindow::mnuModoAutomatico) &mnuModoAutomatico;
    decltype(SlipWindow::mnuCortar) &mnuCortar;
    decltype(SlipWindow::mnuCopiar) &mnuCopiar;
    decltype(SlipWindow::mnuPegar) &mnuPegar;
    decltype(SlipWindow::mnuEditUndo) &mnuEditUndo;

    // ---- The editing state, read as it stands.
    decltype(SlipWindow::modoGrupo) &modoGrupo;
    decltype(SlipWindow::modoLinea) &modoLinea;
};

} // namespace participation
