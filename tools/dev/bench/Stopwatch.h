#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace dev {

/// Times many pieces of work one by one, for the percentiles that a mean hides.
class Stopwatch {
public:
    template <class Work>
    void Time(Work work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        laps.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    /// In milliseconds; 100 is the slowest.
    double Percentile(std::size_t percent) {
        std::ranges::sort(laps);
        return laps[(laps.size() - 1) * percent / 100];
    }

private:
    std::vector<double> laps;
};

} // namespace dev
