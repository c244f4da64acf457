#pragma once

#include <string_view>
#include <vector>

namespace tw {

/// Prints the rows of the table, and remembers whether a budget was missed.
class Report {
public:
    /// `measured` passes when it is at most `budget`.
    void Row(std::string_view name, double measured, double budget, std::string_view unit, std::string_view note = {});

    bool AllPassed() const { return allPassed; }

private:
    bool allPassed = true;
};

/// The value that this share of the values does not exceed: 0.99 gives the 99th percentile.
double Percentile(std::vector<double> values, double share);
double Median(std::vector<double> values);

/// Milliseconds on a steady clock, those that all threads of this process have spent working, and those of the calling
/// thread alone.
double WallMillis();
double ProcessorMillis();
double ThreadMillis();

} // namespace tw
