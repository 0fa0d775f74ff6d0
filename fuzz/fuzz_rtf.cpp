// Feeds arbitrary bytes to the RTF reader, then writes the document and reads that
// back: neither may crash, hang or leave a document the writer cannot handle.
#include "platform/rtf.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    (void)argc;
    (void)argv;
    // The text layout needs the font database, which needs a GUI application.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int qtArgc = 1;
    static char name[] = "fuzz_rtf";
    static char *qtArgv[] = {name, nullptr};
    static QGuiApplication app(qtArgc, qtArgv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QTextDocument doc;
    platform::rtf::read(bytes, doc);
    const QByteArray out = platform::rtf::write(doc);
    const int end = doc.characterCount() - 1;
    platform::rtf::write(doc, end / 3, end - end / 3);
    QTextDocument back;
    platform::rtf::read(out, back);
    if (back.toRawText() != doc.toRawText())
        std::abort(); // what the writer wrote must read back as the same text
    return 0;
}
