#pragma once
// The millimetre figures a design file can hold: every value of 7 significant
// digits from 0 to 250 mm, in batches the size of a file's figures, for tests that
// read and write them through a codec.

#include "participation/model/documento_papeleta.h"

#include <QByteArray>
#include <QtTest>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <vector>

namespace testsupport {

// The figures from 0 to 250 mm in rows of at most two million 7-digit integers n, each
// row the figures n / 10^-e (6 decimals below 10 mm, 5 below 100 mm, 4 above), both
// signs. A whole file is read and written for each batch, about half a minute a row;
// tests/CMakeLists.txt runs every row as a test of its own, in parallel, with
// SUITE_FIGURE_ROW set to the row's index (keep its list in step with this table).
// Without it the suite walks every row, one figure in `figureStep()`.
struct FigureRow {
    const char *name;
    int exponent;
    std::int64_t first, last;
};
inline constexpr FigureRow kFigureRows[] = {
    {"0 to 1 mm", -6, 1, 999999},           {"1 to 3 mm", -6, 1000000, 2999999},
    {"3 to 5 mm", -6, 3000000, 4999999},    {"5 to 7 mm", -6, 5000000, 6999999},
    {"7 to 9 mm", -6, 7000000, 8999999},    {"9 to 10 mm", -6, 9000000, 9999999},
    {"10 to 30 mm", -5, 1000000, 2999999},  {"30 to 50 mm", -5, 3000000, 4999999},
    {"50 to 70 mm", -5, 5000000, 6999999},  {"70 to 90 mm", -5, 7000000, 8999999},
    {"90 to 100 mm", -5, 9000000, 9999999}, {"100 to 250 mm", -4, 1000000, 2500000},
};

// The row SUITE_FIGURE_ROW names, or -1 for all.
inline int figureRowAsked()
{
    bool ok = false;
    const int k = qEnvironmentVariableIntValue("SUITE_FIGURE_ROW", &ok);
    return ok ? k : -1;
}

// One figure in how many is walked: every one in the row a test is given; one in 101 when
// the suite walks all rows at once, and in the sanitizer build, which looks for memory
// faults that every figure meets on the same path, at ten times the cost.
inline std::int64_t figureStep()
{
#ifdef SUITE_SANITIZED_BUILD
    return 101;
#else
    return figureRowAsked() >= 0 ? 1 : 101;
#endif
}

inline void figureDecades()
{
    QTest::addColumn<int>("exponent");
    QTest::addColumn<std::int64_t>("first");
    QTest::addColumn<std::int64_t>("last");
    const int asked = figureRowAsked();
    const int rows = int(std::size(kFigureRows));
    if (asked >= rows)
        qFatal("SUITE_FIGURE_ROW %d: the table has %d rows", asked, rows);
    for (int k = 0; k < rows; ++k)
        if (asked < 0 || asked == k)
            QTest::newRow(kFigureRows[k].name)
                << kFigureRows[k].exponent << kFigureRows[k].first << kFigureRows[k].last;
}

// Hands the row's figures (one in `figureStep()`), and their negatives, to `batch` in groups of `size`
// (the last one padded with 0).
inline void sweepFigures(int exponent, std::int64_t first, std::int64_t last, std::size_t size,
                         const std::function<void(const std::vector<float> &)> &batch)
{
    double scale = 1;
    for (int k = exponent; k < 0; ++k)
        scale *= 10;
    std::vector<float> values;
    values.reserve(size);
    auto add = [&](float v) {
        values.push_back(v);
        if (values.size() == size) {
            batch(values);
            values.clear();
        }
    };
    add(0);
    const std::int64_t step = figureStep();
    for (std::int64_t n = first; n <= last; n += step) {
        // As a file's text is read: the nearest double, then single precision.
        const double v = double(n) / scale;
        add(float(v));
        add(float(-v));
    }
    if (!values.empty()) {
        values.resize(size, 0.0f);
        batch(values);
    }
}

// Every figure of a slip document that a file holds, after the frames `antes` of the
// program's own: Shape1 and Shape2, the game pictures, the first `logos` advertiser
// pictures, the height and width of Shape3 and Shape4, the lines and the boxes.
inline std::vector<participation::Cifra *>
figurasDelDocumento(participation::DocumentoPapeleta &d, int logos,
                    std::initializer_list<participation::MarcoCm *> antes = {})
{
    std::vector<participation::Cifra *> cifras;
    auto marco = [&](participation::MarcoCm &m) {
        cifras.insert(cifras.end(), {&m.Left, &m.Top, &m.Width, &m.Height});
    };
    for (participation::MarcoCm *m : antes)
        marco(*m);
    for (participation::MarcoCm *m : {&d.Shape1, &d.Shape2, &d.Image2, &d.Image3})
        marco(*m);
    for (int k = 0; k < logos; ++k)
        marco(d.Image1[std::size_t(k)].marco);
    cifras.insert(cifras.end(), {&d.Shape3.Height, &d.Shape3.Width, &d.Shape4.Height, &d.Shape4.Width});
    for (participation::LineaCm &l : d.Line)
        cifras.insert(cifras.end(), {&l.X1, &l.Y1, &l.X2, &l.Y2});
    for (participation::CajaPapeleta &c : d.RichTextBox2)
        marco(c.marco);
    return cifras;
}

// Walks the row: each batch of its figures goes into `cifras` (centimetres of
// `twipsPorCm` twips, as a file's millimetres give them), `escribe` writes the file they
// make and `vuelta` gives what comes back of it. The count of files that came back
// otherwise, each named in a warning; the walk stops after six.
inline int archivosCambiados(int exponent, std::int64_t first, std::int64_t last,
                             const std::vector<participation::Cifra *> &cifras, double twipsPorCm,
                             const std::function<QByteArray()> &escribe,
                             const std::function<QByteArray(const QByteArray &)> &vuelta)
{
    int fallos = 0;
    sweepFigures(exponent, first, last, cifras.size(), [&](const std::vector<float> &mm) {
        if (fallos > 5)
            return;
        for (std::size_t i = 0; i < mm.size(); ++i)
            *cifras[i] = participation::cifraDeMm(mm[i], twipsPorCm);
        const QByteArray archivo = escribe();
        if (vuelta(archivo) != archivo) {
            ++fallos;
            qWarning() << "changed among" << mm.front() << "..." << mm.back();
        }
    });
    return fallos;
}

} // namespace testsupport
