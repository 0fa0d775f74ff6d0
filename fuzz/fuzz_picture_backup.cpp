// Feeds arbitrary bytes to the picture backups' list "RUTAS.DAT": reading it, looking
// up where each listed picture is, and matching names must not crash or hang.
#include "fuzz_support.h"
#include "participation/files/picture_backup.h"
#include "platform/errors.h"
#include "platform/workstation.h"

#include <QDir>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const platform::Workstation workstation(fuzzsupport::scratch().filePath("ws"));
    static const QString programFolder = [] {
        const QString folder = workstation.programFolder(QStringLiteral("DalvoraV4"));
        QDir().mkpath(folder + QStringLiteral("/COPIA DE IMÁGENES"));
        return folder;
    }();
    const participation::PictureBackup store(workstation, programFolder);
    fuzzsupport::place(programFolder + QStringLiteral("/RUTAS.DAT"), fuzzsupport::bytesOf(data, size));
    try {
        const QStringList list = store.readList();
        // Looking a path up walks the folders; a few of them show it well enough.
        for (qsizetype i = 0; i < list.size() && i < 8; ++i) {
            store.locate(list[i]);
            store.inBackupFolder(list[i]);
            if (!participation::PictureBackup::listed(list, list[i]))
                std::abort();
            participation::PictureBackup::sameNameListed(list, list[i]);
        }
    } catch (const platform::RuntimeError &) {
    }
    return 0;
}
