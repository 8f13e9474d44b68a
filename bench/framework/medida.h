// Timing pieces the framework benchmarks share: one run in milliseconds and the median of several.
#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <vector>

namespace vorta::bench {

constexpr int kRepeats = 7;

inline double timed(const std::function<void()>& f) {
    QElapsedTimer clock;
    clock.start();
    f();
    return clock.nsecsElapsed() / 1e6;
}

inline double median(std::vector<double> t) {
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

} // namespace vorta::bench
