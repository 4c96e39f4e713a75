/*
 * Sums up samples by nearest rank, so each figure is a measured value, rounded, and not a blend of
 * two.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace zen {

/// How a set of measurements is spread, to three decimals.
struct Spread {
  static Spread Of(std::vector<double> samples) {
    if (samples.empty()) return {};
    std::ranges::sort(samples);
    const auto at = [&samples](std::size_t percent) {
      // The rank is rounded up: for ten samples, p95 gives 1049 / 100 = 10, thus index 9.
      return std::round(samples[(samples.size() * percent + 99) / 100 - 1] * 1000) / 1000;
    };
    return {at(5), at(50), at(95), at(99), at(100)};
  }

  template <class Fields>
  void Describe(Fields& fields) {
    fields("p50", p50)("p99", p99)("max", max);
  }

  double p5 = 0;
  double p50 = 0;
  double p95 = 0;
  double p99 = 0;
  double max = 0;
};

}  // namespace zen
