// Feeds arbitrary bytes to the Input # and Line Input readers, alone and mixed as the
// programs mix them: each read must move on, so reading to the end always ends, and
// nothing may crash.
#include "fuzz_support.h"
#include "platform/errors.h"
#include "platform/text_file.h"

#include <cstdlib>

namespace {

// Reads to the end, taking a Line Input where the pattern says so and an Input #
// elsewhere; reading past the end must raise 62 and nothing else.
void readToEnd(const QByteArray &bytes, std::uint32_t pattern)
{
    platform::TextFileReader reader = platform::TextFileReader::fromBytes(bytes);
    qsizetype reads = 0;
    for (int i = 0; !reader.atEnd(); ++i) {
        if (++reads > bytes.size())
            std::abort(); // a read that took nothing: reading would never end
        if (pattern & (1u << (i % 32)))
            reader.lineInput();
        else
            reader.input();
    }
    try {
        reader.input();
        std::abort();
    } catch (const platform::RuntimeError &e) {
        if (e.number() != platform::err::InputPastEndOfFile)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = fuzzsupport::bytesOf(data, size);
    readToEnd(bytes, 0);
    readToEnd(bytes, ~0u);
    if (size >= 4)
        readToEnd(bytes, std::uint32_t(data[0]) | std::uint32_t(data[1]) << 8 | std::uint32_t(data[2]) << 16 |
                             std::uint32_t(data[3]) << 24);
    const QString path = fuzzsupport::scratch().filePath("file.txt");
    fuzzsupport::place(path, bytes);
    platform::readAllLines(path);
    platform::readAllValues(path);
    return 0;
}
