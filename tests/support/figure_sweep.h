#pragma once
// The millimetre figures a design file can hold: every value of 7 significant
// digits in a decade, in batches the size of a file's figures, for tests that read
// and write them through a codec.

#include <QtTest>
#include <cstdint>
#include <functional>
#include <vector>

namespace testsupport {

// Rows: the 7-digit integers n from `first` to `last`, the figure n / 10^-e, both
// signs. A whole file read and written for each hundred figures takes its time, so
// the rows are the ranges where single-precision centimetres and millimetres part
// most: below 1 mm (at 6 decimals), 80 to 100 mm, and 100 to 250 mm.
inline void figureDecades()
{
    QTest::addColumn<int>("exponent");
    QTest::addColumn<std::int64_t>("first");
    QTest::addColumn<std::int64_t>("last");
    QTest::newRow("0 to 1 mm") << -6 << std::int64_t(1) << std::int64_t(999999);
    QTest::newRow("80 to 100 mm") << -5 << std::int64_t(8000000) << std::int64_t(9999999);
    QTest::newRow("100 to 250 mm") << -4 << std::int64_t(1000000) << std::int64_t(2500000);
}

// Hands every figure of the decade, and its negative, to `batch` in groups of `size`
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
#ifdef SUITE_SANITIZED_BUILD
    // The sanitizers look for memory faults, which every figure meets on the same
    // path, at ten times the cost: there one figure in 101 is walked, the ordinary
    // build walks them all.
    constexpr std::int64_t step = 101;
#else
    constexpr std::int64_t step = 1;
#endif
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

} // namespace testsupport
