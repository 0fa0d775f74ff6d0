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
