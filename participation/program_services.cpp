#include "participation/program_services.h"

#include "platform/workstation.h"

namespace participation {

ProgramServices::ProgramServices(QString programName, Services services)
    : services_(services), programName_(std::move(programName))
{
}

QString ProgramServices::programFolder() const
{
    return services_.workstation.programFolder(programName_);
}

QString ProgramServices::dataDirOf(const QString &programName)
{
#ifdef SUITE_DATA_DIR
    return platform::Workstation::findDataDir(programName, QStringLiteral(SUITE_DATA_DIR));
#else
    return platform::Workstation::findDataDir(programName, QString());
#endif
}

QString ProgramServices::prepareProgramFolder(const QString &dataDir) const
{
    return services_.workstation.prepareProgramFolder(programName_,
                                                      dataDir.isEmpty() ? dataDirOf(programName_) : dataDir);
}

} // namespace participation
