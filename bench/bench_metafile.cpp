// Loads the metafile fixtures the way the programs load a picture, each one a run of
// the converter process, and prints the time per picture; then the same for a PNG,
// which never leaves the process, for comparison.
#include "platform/metafile.h"
#include "platform/pictures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("SUITE_METAFILE_CONVERTER"))
        platform::metafile::setConverter(QStringLiteral(SUITE_METAFILE_CONVERTER));
    const QString dir =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(SUITE_FIXTURES "/pictures");
    const int rounds = 100;
    for (const char *name :
         {"placeable.wmf", "plain.wmf", "bitmap.wmf", "frame.emf", "bitmap.emf", "small.gif"}) {
        QFile f(QDir(dir).filePath(QString::fromLatin1(name)));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "bench_metafile: cannot read %s (pass the fixtures folder)\n",
                         qPrintable(f.fileName()));
            return 1;
        }
        const QByteArray bytes = f.readAll();
        QElapsedTimer t;
        t.start();
        for (int r = 0; r < rounds; ++r)
            platform::pictureFromData(bytes);
        std::printf("load %-14s %8.2f ms per picture\n", name, double(t.nsecsElapsed()) / 1e6 / rounds);
    }
    std::printf("(%d loads of each)\n", rounds);
    return 0;
}
