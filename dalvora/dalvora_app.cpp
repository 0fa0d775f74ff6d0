#include "dalvora/dalvora_app.h"

#include "platform/workstation.h"

namespace dalvora {

const QString &DalvoraApp::programName()
{
    static const QString name = QStringLiteral("DalvoraV4");
    return name;
}

DalvoraApp::DalvoraApp(Services services) : services_(services) {}

QString DalvoraApp::programFolder() const
{
    return services_.workstation.programFolder(programName());
}

QString DalvoraApp::dataDir()
{
#ifdef SUITE_DATA_DIR
    return platform::Workstation::findDataDir(programName(), QStringLiteral(SUITE_DATA_DIR));
#else
    return platform::Workstation::findDataDir(programName(), QString());
#endif
}

QString DalvoraApp::prepareProgramFolder(const QString &dataDir) const
{
    return services_.workstation.prepareProgramFolder(programName(),
                                                      dataDir.isEmpty() ? DalvoraApp::dataDir() : dataDir);
}

} // namespace dalvora

// --- Helper windows shared with Korvad ---
namespace dalvora {

const ProgramProfile &DalvoraApp::profile() const
{
    static const ProgramProfile dalvora = ProgramProfile::dalvora();
    return dalvora;
}

HelperWindows &DalvoraApp::helpers()
{
    if (!helpers_) {
        Module1 &m = module1_;
        helpers_ = std::make_unique<HelperWindows>(
            profile(),
            HelperGlobals{m.TextoDialogo, m.NumeroError, m.ErrorRegistrado, m.ComprobacionFallida,
                          m.SalidaSolicitada},
            services_.dialogs, services_.workstation, services_.regional, programFolder());
    }
    return *helpers_;
}

} // namespace dalvora
// --- end of the helper windows ---
