// Reads and writes the RTF of the 14 boxes of the default slip, through the codec
// alone and through the rich text box, and prints the time per box.
#include "platform/rich_text.h"
#include "platform/rtf.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The design texts are the test fixtures, beside this source unless a folder is given.
    const QString dir = argc > 1
                            ? QString::fromLocal8Bit(argv[1])
                            : QFileInfo(QStringLiteral(__FILE__)).dir().filePath("../tests/fixtures/rtf");
    std::vector<QByteArray> boxes;
    for (int i = 0; i < 14; ++i) {
        QFile f(QDir(dir).filePath(QStringLiteral("box%1.rtf").arg(i, 2, 10, QLatin1Char('0'))));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "bench_rtf: cannot read %s (pass the fixtures folder)\n",
                         qPrintable(f.fileName()));
            return 1;
        }
        boxes.push_back(f.readAll());
    }
    const int rounds = 500;

    QElapsedTimer t;
    t.start();
    std::size_t bytes = 0;
    for (int r = 0; r < rounds; ++r)
        for (const QByteArray &b : boxes) {
            QTextDocument doc;
            platform::rtf::read(b, doc);
            bytes += platform::rtf::write(doc).size();
        }
    const double codec = t.nsecsElapsed() / 1000.0 / (rounds * boxes.size());

    std::vector<platform::RichTextBox *> widgets;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        widgets.push_back(new platform::RichTextBox);
    t.restart();
    for (int r = 0; r < rounds; ++r)
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            widgets[i]->setTextRTF(r % 2 ? boxes[i] : boxes[(i + 1) % boxes.size()]);
            bytes += widgets[i]->TextRTF().size();
        }
    const double widget = t.nsecsElapsed() / 1000.0 / (rounds * boxes.size());
    qDeleteAll(widgets);

    std::printf("rtf read+write, codec:           %8.1f us per box\n", codec);
    std::printf("rtf set+get, rich text box:      %8.1f us per box\n", widget);
    std::printf("(%d rounds of %zu boxes, %zu bytes written)\n", rounds, boxes.size(), bytes);
    return 0;
}
