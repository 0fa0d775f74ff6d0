#pragma once
// DalvoraV4 as one object: the owner of its windows, each loaded on first use and
// unloaded explicitly, on the services they call back (DalvoraServices: the outside
// world handed in, the shared module, the main window the wizard works on, the printer,
// the helper windows). Tests build it with fakes and a temporary workstation; nothing
// here is static.

#include "dalvora/dalvora_services.h"

#include <memory>

namespace participation {
class frmSplash;
} // namespace participation

namespace dalvora {

class Asistente;
class frmMain;

class DalvoraApp : public DalvoraServices {
public:
    explicit DalvoraApp(Services services);
    DalvoraApp(const DalvoraApp &) = delete;
    DalvoraApp &operator=(const DalvoraApp &) = delete;
    ~DalvoraApp();

    // ---- Windows: each is loaded on first use and unloaded explicitly ----
    class frmMain &frmMainForm(); // registers itself as the main window
    bool isFrmMainLoaded() const { return bool(frmMain_); }
    void unloadFrmMain();
    // The wizard over the main window, which is loaded first when it is not.
    class Asistente &asistenteForm();
    bool isAsistenteLoaded() const { return bool(asistente_); }
    void unloadAsistente();
    participation::frmSplash &frmSplashForm();
    bool isFrmSplashLoaded() const { return bool(frmSplash_); }
    void unloadFrmSplash();

private:
    std::unique_ptr<participation::frmSplash> frmSplash_;
    std::unique_ptr<class frmMain> frmMain_;
    std::unique_ptr<class Asistente> asistente_;
};

} // namespace dalvora
