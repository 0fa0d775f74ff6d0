// Printing speed of the PDF back end: 200 A4 pages, each with 1600 characters in four
// fonts and eight stretched copies of two pictures, drawn one call per character and
// as glyph runs; and the floor, the same glyph runs and pictures painted straight onto
// a QPdfWriter. Each case runs in its own process so that its peak memory is its own.

#include "bench_support.h"
#include "platform/printer.h"
#include "platform/printer_backends.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <cstdio>
#include <unistd.h>

using namespace platform;

namespace {

constexpr int kPages = 200;
constexpr int kLines = 40;
constexpr int kCharsPerLine = 40; // 1600 characters a page
constexpr double kDpi = 1200;

struct FontSpec {
    const char *name;
    double size;
    bool bold, italic;
};
const FontSpec kFonts[] = {
    {"Arial", 10, false, false},
    {"Arial", 12, true, false},
    {"Times New Roman", 11, false, true},
    {"Times New Roman", 9, false, false},
};

struct Line {
    int font;
    QString text;
    QList<QPointF> at; // twips
};

// Laid out once, as a print run lays out its slip once and replays it.
QList<Line> layOut(Printer &p)
{
    static const QString letters =
        QStringLiteral("abcdefghijklmnñopqrstuvwxyzáéíóú ABCDEFGHIJKLMNÑOPQRSTUVWXYZ 0123456789.,Nº");
    QList<Line> lines;
    unsigned seed = 12345;
    for (int l = 0; l < kLines; ++l) {
        Line line;
        line.font = l % 4;
        const FontSpec &f = kFonts[line.font];
        p.setFontName(f.name);
        p.setFontSize(f.size);
        p.setFontBold(f.bold);
        p.setFontItalic(f.italic);
        double x = 600;
        const double y = 600 + l * 390;
        for (int c = 0; c < kCharsPerLine; ++c) {
            seed = seed * 1103515245u + 12345u;
            const QChar ch = letters[int((seed >> 16) % letters.size())];
            line.text.append(ch);
            line.at.append(QPointF(x, y));
            x += p.textWidth(QString(ch));
        }
        lines.append(line);
    }
    return lines;
}

QImage testImage(int w, int h, int seed)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb((x * 7 + seed) % 256, (y * 5 + x) % 256, (x * y + seed) % 256));
    return img;
}

struct PictureSlot {
    int picture;
    QRectF twips;
};
QList<PictureSlot> pictureSlots()
{
    QList<PictureSlot> places;
    for (int i = 0; i < 8; ++i)
        places.append({i % 2, QRectF(600 + (i % 4) * 2700, 16500 - 1000 - (i / 4) * 1800, 2400 + i * 30,
                                     1500 - i * 20)});
    return places;
}

void setFont(Printer &p, const FontSpec &f)
{
    p.setFontName(f.name);
    p.setFontSize(f.size);
    p.setFontBold(f.bold);
    p.setFontItalic(f.italic);
}

enum class Mode { PerCharacter, GlyphRuns, Floor };

void runPrinter(Mode mode, const QString &path)
{
    auto backend = std::make_unique<PdfBackend>(path, kDpi);
    Printer p(std::move(backend));
    const QList<Line> lines = layOut(p);
    const Picture pics[2] = {Picture::fromImage(testImage(480, 320, 1)),
                             Picture::fromImage(testImage(200, 200, 7))};
    const QList<PictureSlot> places = pictureSlots();
    for (int page = 0; page < kPages; ++page) {
        if (page > 0)
            p.newPage();
        for (const Line &line : lines) {
            setFont(p, kFonts[line.font]);
            if (mode == Mode::GlyphRuns) {
                p.printRun(line.text, line.at);
            } else {
                for (qsizetype i = 0; i < line.text.size(); ++i) {
                    p.setCurrentX(line.at[i].x());
                    p.setCurrentY(line.at[i].y());
                    p.print(QString(line.text[i]), false);
                }
            }
        }
        for (const PictureSlot &s : places)
            p.paintPicture(pics[s.picture], s.twips.x(), s.twips.y(), s.twips.width(), s.twips.height());
    }
    p.endDoc();
}

void runFloor(const QString &path)
{
    // The layout comes from the printer's metrics (outside the timing in spirit: it is
    // tiny next to the pages), the drawing goes straight to the writer.
    Printer measure(std::make_unique<RecordingBackend>(kDpi));
    const QList<Line> lines = layOut(measure);
    QPdfWriter writer(path);
    writer.setResolution(int(kDpi));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter(&writer);
    const double k = kDpi / 1440.0;
    QList<QGlyphRun> runs;
    for (const Line &line : lines) {
        const FontSpec &f = kFonts[line.font];
        QFont font(f.name);
        font.setPointSizeF(f.size);
        font.setBold(f.bold);
        font.setItalic(f.italic);
        QRawFont raw = QRawFont::fromFont(QFont(font, &writer));
        raw.setPixelSize(f.size * kDpi / 72.0);
        QList<QPointF> pos;
        for (const QPointF &t : line.at)
            pos.append(QPointF(t.x() * k, t.y() * k + raw.ascent()));
        QGlyphRun run;
        run.setRawFont(raw);
        run.setGlyphIndexes(raw.glyphIndexesForString(line.text));
        run.setPositions(pos);
        runs.append(run);
    }
    const QImage images[2] = {testImage(480, 320, 1), testImage(200, 200, 7)};
    const QList<PictureSlot> places = pictureSlots();
    for (int page = 0; page < kPages; ++page) {
        if (page > 0)
            writer.newPage();
        painter.setPen(Qt::black);
        for (const QGlyphRun &run : runs)
            painter.drawGlyphRun(QPointF(0, 0), run);
        for (const PictureSlot &s : places)
            painter.drawImage(QRectF(s.twips.topLeft() * k, s.twips.size() * k), images[s.picture]);
    }
    painter.end();
}

// Best of three, so a busy machine disturbs the figure less; returns ms per page.
double runCase(Mode mode, const char *label, int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString path =
        QDir::tempPath() + QStringLiteral("/bench_printer_%1_%2.pdf").arg(getpid()).arg(int(mode));
    double best = 1e300;
    qint64 bytes = 0;
    int images = 0; // image objects in the file: one per picture is the aim
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer timer;
        timer.start();
        if (mode == Mode::Floor)
            runFloor(path);
        else
            runPrinter(mode, path);
        best = std::min(best, timer.nsecsElapsed() / 1e6);
        bytes = QFileInfo(path).size();
        if (const int n = bench::pdfImageObjects(path); n >= 0)
            images = n;
        QFile::remove(path);
    }
    std::printf("%-34s %8.2f ms/page %8.1f MB peak %8.1f KB/page %4d images\n", label, best / kPages,
                bench::peakMemoryMb(), bytes / 1024.0 / kPages, images);
    std::fflush(stdout);
    return best / kPages;
}

} // namespace

int main(int argc, char **argv)
{
    std::printf("%d A4 pages, %d characters and 8 pictures a page, PDF at %g dpi\n", kPages,
                kLines * kCharsPerLine, kDpi);
    const struct {
        Mode mode;
        const char *label;
    } cases[] = {{Mode::Floor, "floor: glyph runs on QPdfWriter"},
                 {Mode::GlyphRuns, "printer, glyph runs"},
                 {Mode::PerCharacter, "printer, one Print per character"}};
    double perPage[3] = {};
    for (int i = 0; i < 3; ++i) {
        if (!bench::inOwnProcess([&] { return runCase(cases[i].mode, cases[i].label, argc, argv); },
                                 perPage[i])) {
            std::printf("%s: failed\n", cases[i].label);
            return 1;
        }
    }
    std::printf("glyph runs / floor: %.2fx (aim: 1.2x or less)\n", perPage[1] / perPage[0]);
    return 0;
}
