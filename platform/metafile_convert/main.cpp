// metafile-convert: draws one metafile, already checked and rebuilt by platform::metafile,
// as SVG with libwmf or libemf2svg. It runs as a process of its own because those
// libraries (and what they call, such as fontconfig) can abort or loop for ever on a
// damaged file; out here that ends this process only, never the program showing the
// picture.
//
//   metafile-convert wmf <frame width> <frame height>   frame in twips; 0 0 when the file has none
//   metafile-convert emf
//
// The metafile comes on standard input. On standard output: for a WMF, a line
// "<width> <height> <frame width> <frame height>" (the SVG's size in its own units and
// the frame in twips), then the SVG; for an EMF, the SVG alone. Exit status 0 when the
// SVG was written, 1 when the file cannot be drawn, 2 for a wrong command line.

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr double TwipsPerPixel = 15.0;
// The caller never sends more; anything longer is not what it sent.
constexpr size_t MaxInput = 64 * 1024 * 1024;

#if defined(__SANITIZE_ADDRESS__)
#define SUITE_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SUITE_SANITIZED 1
#endif
#endif
#ifndef SUITE_SANITIZED
#define SUITE_SANITIZED 0
#endif
constexpr bool Sanitized = SUITE_SANITIZED;

} // namespace

#if SUITE_SANITIZED
// The process ends as soon as it has written: what the libraries leave allocated is
// given back then, and a leak report would only turn a drawn picture into a failure.
extern "C" int __lsan_is_turned_off()
{
    return 1;
}
#endif

namespace {

void limitResources()
{
    // An abort leaves no core file in the shop's folder.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    // A crafted file must not take the machine's memory; AddressSanitizer reserves far
    // more address space than it uses, so its builds go without this limit.
    if (!Sanitized) {
        const rlimit memory{rlim_t(2) << 30, rlim_t(2) << 30};
        setrlimit(RLIMIT_AS, &memory);
    }
}

bool readInput(std::string &out)
{
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n == 0)
            return true;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        out.append(buffer, size_t(n));
        if (out.size() > MaxInput)
            return false;
    }
}

bool writeAll(const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t n = write(STDOUT_FILENO, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

// libwmf's SVG writer leaves out the xlink namespace its images use, and gives an image
// both its placed rectangle and the transform that would place it from pixel units, so
// it lands far off; the rectangle alone is right.
std::string mendLibwmfSvg(std::string svg)
{
    const size_t root = svg.find("<svg ");
    if (root != std::string::npos && svg.find("xmlns:xlink") == std::string::npos)
        svg.insert(root + 5,
                   "xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" ");
    for (size_t at = svg.find("<image "); at != std::string::npos; at = svg.find("<image ", at + 1)) {
        const size_t end = svg.find('>', at);
        const size_t transform = svg.find("transform=\"", at);
        if (end == std::string::npos || transform == std::string::npos || transform > end)
            continue;
        const size_t close = svg.find('"', transform + 11);
        if (close == std::string::npos || close > end)
            continue;
        svg.erase(transform, close + 1 - transform);
    }
    return svg;
}

int wmfToSvg(std::string bytes, double frameWidth, double frameHeight)
{
    const bool framed = frameWidth > 0 && frameHeight > 0;
    wmfAPI *api = nullptr;
    wmfAPI_Options options;
    std::memset(&options, 0, sizeof options);
    options.function = wmf_svg_function;
    const unsigned long flags =
        WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&api, flags, &options) != wmf_E_None)
        return 1; // nothing to tidy: the process ends here

    // libwmf reads from the buffer it is given and keeps it until destroyed.
    wmfD_Rect bbox;
    if (wmf_mem_open(api, reinterpret_cast<unsigned char *>(bytes.data()), long(bytes.size())) != wmf_E_None)
        return 1;
    if (wmf_scan(api, 0, &bbox) != wmf_E_None)
        return 1;

    if (!framed) {
        float width = 0, height = 0;
        if (wmf_size(api, &width, &height) != wmf_E_None)
            return 1;
        frameWidth = std::round(width) * TwipsPerPixel;
        frameHeight = std::round(height) * TwipsPerPixel;
    }
    if (!(frameWidth > 0 && frameHeight > 0))
        return 1;

    wmf_svg_t *svg = WMF_SVG_GetData(api);
    svg->out = wmf_stream_create(api, nullptr);
    if (!svg->out)
        return 1;
    char description[] = "picture";
    svg->Description = description;
    if (framed) {
        // libwmf fits the drawn extent to the output; a picture's frame is its own, however
        // little of it is drawn. With a placeable header libwmf works in points from the
        // frame's corner.
        bbox.TL.x = 0;
        bbox.TL.y = 0;
        bbox.BR.x = float(frameWidth / 20.0);
        bbox.BR.y = float(frameHeight / 20.0);
    }
    svg->bbox = bbox;
    svg->flags |= WMF_SVG_INLINE_IMAGES; // embedded bitmaps as data, never as files beside
    unsigned int width = 0, height = 0;
    wmf_display_size(api, &width, &height, 96, 96);
    svg->width = std::max(width, 1u);
    svg->height = std::max(height, 1u);
    const wmf_error_t played = wmf_play(api, 0, &bbox);

    char *text = nullptr;
    unsigned long length = 0;
    wmf_stream_destroy(api, svg->out, &text, &length);
    svg->out = nullptr;
    if (played != wmf_E_None || !text || length == 0)
        return 1;
    const std::string document = mendLibwmfSvg(std::string(text, length));
    char head[128];
    const int headLength = std::snprintf(head, sizeof head, "%u %u %.17g %.17g\n", svg->width, svg->height,
                                         frameWidth, frameHeight);
    if (headLength <= 0 || !writeAll(head, size_t(headLength)) || !writeAll(document.data(), document.size()))
        return 1;
    return 0;
}

int emfToSvg(std::string bytes)
{
    char nameSpace[] = "";
    generatorOptions options;
    std::memset(&options, 0, sizeof options);
    options.nameSpace = nameSpace;
    options.svgDelimiter = true;
    options.emfplus = true;
    char *text = nullptr;
    size_t length = 0;
    const int ok = emf2svg(bytes.data(), bytes.size(), &text, &length, &options);
    if (!ok || !text || length == 0)
        return 1;
    return writeAll(text, length) ? 0 : 1;
}

bool parseTwips(const char *text, double &out)
{
    char *end = nullptr;
    errno = 0;
    out = std::strtod(text, &end);
    return errno == 0 && end != text && *end == '\0' && std::isfinite(out) && out >= 0;
}

} // namespace

int main(int argc, char **argv)
{
    limitResources();
    const std::string kind = argc > 1 ? argv[1] : "";
    double frameWidth = 0, frameHeight = 0;
    if (kind == "wmf") {
        if (argc != 4 || !parseTwips(argv[2], frameWidth) || !parseTwips(argv[3], frameHeight))
            return 2;
    } else if (kind != "emf" || argc != 2) {
        return 2;
    }
    std::string bytes;
    if (!readInput(bytes))
        return 1;
    return kind == "wmf" ? wmfToSvg(std::move(bytes), frameWidth, frameHeight) : emfToSvg(std::move(bytes));
}
