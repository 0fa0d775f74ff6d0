// Feeds arbitrary bytes to the design-file reader, then writes what it read and reads
// that back: nothing may crash or hang, whatever was read must be writable, what was
// written must read back without errors, and once the reader's normalisations (a day
// "07" becomes "7", an empty month "0") have been applied a file written, read and
// written again keeps its bytes. The boxes' rich texts are read as the boxes read them.
#include "dalvora/files/design_file.h"
#include "platform/rtf.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QByteArray leeYEscribe(const QByteArray &bytes, bool sinErrores, bool conTextos = false)
{
    dalvora::DisenoArchivo diseno;
    const auto r = dalvora::leeDiseno(bytes, diseno);
    if (sinErrores && !r.errores.isEmpty())
        std::abort();
    if (conTextos)
        for (const participation::CajaPapeleta &caja : diseno.documento.RichTextBox2) {
            QTextDocument doc;
            platform::rtf::read(caja.TextRTF, doc);
        }
    return dalvora::escribeDiseno(diseno);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    (void)argc;
    (void)argv;
    // The boxes' text layout needs the font database, which needs a GUI application.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int qtArgc = 1;
    static char name[] = "fuzz_design_file";
    static char *qtArgv[] = {name, nullptr};
    static QGuiApplication app(qtArgc, qtArgv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QByteArray primero = leeYEscribe(bytes, false, true);
    const QByteArray segundo = leeYEscribe(primero, true);
    if (leeYEscribe(segundo, true) != segundo)
        std::abort();
    return 0;
}
