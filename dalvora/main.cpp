#include "dalvora/dalvora_app.h"
#include "dalvora/startup.h"
#include "participation/program_main.h"

int main(int argc, char **argv)
{
    return participation::programMain<dalvora::DalvoraApp>(
        argc, argv, [](dalvora::DalvoraApp &p) { return dalvora::Main(p, QCoreApplication::arguments()); });
}
