#include "brasolin/modulo_sellador.h"

#include "brasolin/Principal.h"
#include "platform/workstation.h"

namespace brasolin {

const QString &ModuloSellador::programName()
{
    static const QString name = QStringLiteral("Brasolin");
    return name;
}

ModuloSellador::ModuloSellador(Services services) : services_(services) {}

ModuloSellador::~ModuloSellador() = default;

QString ModuloSellador::programFolder() const
{
    return services_.workstation.programFolder(programName());
}

QString ModuloSellador::dataDir()
{
#ifdef SUITE_DATA_DIR
    return platform::Workstation::findDataDir(programName(), QStringLiteral(SUITE_DATA_DIR));
#else
    return platform::Workstation::findDataDir(programName(), QString());
#endif
}

QString ModuloSellador::prepareProgramFolder(const QString &dataDir) const
{
    return services_.workstation.prepareProgramFolder(
        programName(), dataDir.isEmpty() ? ModuloSellador::dataDir() : dataDir);
}

Principal &ModuloSellador::principal()
{
    if (!principal_)
        principal_ = std::make_unique<Principal>(services_, programFolder());
    return *principal_;
}

void ModuloSellador::Main()
{
    principal().show();
}

} // namespace brasolin
