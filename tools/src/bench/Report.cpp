/*
 * Prints each result beside its budget, and supplies the statistics and clocks that the benchmarks
 * share. A miss only clears a flag, so later rows are still measured and the caller turns the flag
 * into an exit status. The clocks have arbitrary starting points, so only the difference of two
 * readings means anything.
 */
#include "Report.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>

namespace tw {

void Report::Row(std::string_view name, double measured, double budget, std::string_view unit, std::string_view note)
{
    const bool passed = measured <= budget;
    allPassed &= passed;
    // Three figures, so that two runs that miss a budget can still be told apart.
    const int decimals = measured == int(measured) ? 0 : measured < 10 ? 2 : measured < 100 ? 1 : 0;
    fmt::print("{:<50} {:9.{}f} {:7g} {:<6} {}  {}\n", name, measured, decimals, budget, unit, passed ? "pass" : "MISS",
               note);
    std::fflush(stdout);
}

double Percentile(std::vector<double> values, double share)
{
    if (values.empty()) throw std::runtime_error("nothing was measured");
    std::ranges::sort(values);
    // The index is rounded down and nothing is interpolated: the median of 21 values is the one at
    // index 10, that of 4 values the one at index 1, the lower of the middle two.
    return values[size_t(share * double(values.size() - 1))];
}

double Median(std::vector<double> values)
{
    return Percentile(std::move(values), 0.5);
}

double WallMillis()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ProcessorMillis()
{
    return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
}

double ThreadMillis()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return 1000.0 * double(time.tv_sec) + double(time.tv_nsec) / 1e6;
}

} // namespace tw
