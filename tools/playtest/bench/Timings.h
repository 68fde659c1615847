#pragma once

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace quendrel {

/// How long one thing took each time, in milliseconds. It must have happened before anything is asked.
class Timings {
public:
    void Add(double milliseconds) { _all.push_back(milliseconds); }

    double Mean() const { return std::reduce(_all.begin(), _all.end()) / static_cast<double>(_all.size()); }
    double Median() const { return Quantile(0.5); }
    double Longest() const { return Quantile(1.0); }

    /// What so large a share of them do not exceed.
    double Quantile(double share) const {
        std::vector<double> sorted = _all;
        std::ranges::sort(sorted);
        return sorted.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size() - 1))));
    }

private:
    std::vector<double> _all;
};

}  // namespace quendrel
