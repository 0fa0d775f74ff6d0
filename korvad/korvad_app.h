#pragma once
// Korvad as one object: the owner of its windows, each loaded on first use and unloaded
// explicitly, on the services they call back (KorvadServices: the outside world handed
// in, the shared module, the main window the wizards work on, the helper windows, the
// printer). Tests build it with fakes and a temporary workstation; nothing here is
// static.

#include "korvad/korvad_services.h"

#include <memory>

namespace participation {
class frmSplash;
} // namespace participation

namespace korvad {

class Entrada;
class frmMain;
class Form11;
class ftam;
class hacer;
class moduloadjunto;

class KorvadApp : public KorvadServices {
public:
    explicit KorvadApp(Services services);
    KorvadApp(const KorvadApp &) = delete;
    KorvadApp &operator=(const KorvadApp &) = delete;
    ~KorvadApp();

    // ---- Windows: each is loaded on first use and unloaded explicitly ----
    Entrada &entradaForm();
    bool isEntradaLoaded() const { return bool(entrada_); }
    void unloadEntrada();
    hacer &hacerForm();
    bool isHacerLoaded() const { return bool(hacer_); }
    void unloadHacer();
    ftam &ftamForm();
    bool isFtamLoaded() const { return bool(ftam_); }
    void unloadFtam();
    Form11 &form11Form();
    bool isForm11Loaded() const { return bool(form11_); }
    void unloadForm11();
    moduloadjunto &moduloadjuntoForm();
    bool isModuloadjuntoLoaded() const { return bool(moduloadjunto_); }
    void unloadModuloadjunto();
    frmMain &frmMainForm(); // registers itself as the main window
    bool isFrmMainLoaded() const { return bool(frmMain_); }
    void unloadFrmMain();
    participation::frmSplash &frmSplashForm();
    bool isFrmSplashLoaded() const { return bool(frmSplash_); }
    void unloadFrmSplash();

private:
    std::unique_ptr<Entrada> entrada_;
    std::unique_ptr<hacer> hacer_;
    std::unique_ptr<ftam> ftam_;
    std::unique_ptr<Form11> form11_;
    std::unique_ptr<moduloadjunto> moduloadjunto_;
    std::unique_ptr<frmMain> frmMain_;
    std::unique_ptr<participation::frmSplash> frmSplash_;
};

} // namespace korvad
