// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one call of each of the model's transcendental functions
// (runtimemath.h) beside the C library's, over arguments in the model's
// ranges, in ns a call: the best of several passes over a few thousand
// arguments, each call independent of the last, as in a scan. A plain
// program, without Google Benchmark, so that every platform's build has it
// (the Windows one under Wine too); run it pinned to one core.
//
//   function_cost [PASSES]
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "runtimemath.h"

namespace {

volatile double g_sink = 0;

template <class F>
double NanosecondsPerCall(const std::vector<double>& args, F f, int passes)
{
    double best = 1e300;
    for (int p = 0; p < passes; ++p) {
        const auto start = std::chrono::steady_clock::now();
        double sum = 0;
        for (int r = 0; r < 50; ++r) {
            for (const double x : args)
                sum += f(x);
        }
        const auto stop = std::chrono::steady_clock::now();
        g_sink = sum;
        const double ns = std::chrono::duration<double, std::nano>(stop - start).count() /
                          (50.0 * static_cast<double>(args.size()));
        if (ns < best)
            best = ns;
    }
    return best;
}

std::vector<double> Spread(double lo, double hi, bool logarithmic)
{
    std::vector<double> v;
    constexpr int kCount = 4096;
    for (int i = 0; i < kCount; ++i) {
        // A fixed shuffle of the grid, so that the branches do not line up.
        const double u = static_cast<double>((i * 2654435761u) % kCount) / kCount;
        v.push_back(logarithmic ? lo * std::exp(u * std::log(hi / lo)) : lo + u * (hi - lo));
    }
    return v;
}

}  // namespace

int main(int argc, char** argv)
{
    const int passes = argc > 1 ? std::atoi(argv[1]) : 20;
    // The scan's and the sweeps' exponents, the phase's tangents (both
    // signs, many decades), and the logarithms' arguments.
    const std::vector<double> exponents = Spread(0, 6, false);
    std::vector<double> tangents = Spread(1e-6, 1e6, true);
    for (std::size_t i = 0; i < tangents.size(); i += 2)
        tangents[i] = -tangents[i];
    const std::vector<double> logs = Spread(0.01, 10, true);

    struct Row {
        const char* name;
        double model, library;
    };
    auto cost = [passes](const std::vector<double>& args, auto f) {
        return NanosecondsPerCall(args, f, passes);
    };
    const Row rows[] = {
        {"pow(10, x)", cost(exponents, [](double x) { return caldrina::Pow10(x); }),
         cost(exponents, [](double x) { return std::pow(10.0, x); })},
        {"atan", cost(tangents, [](double x) { return caldrina::Atan(x); }),
         cost(tangents, [](double x) { return std::atan(x); })},
        {"log", cost(logs, [](double x) { return caldrina::Log(x); }),
         cost(logs, [](double x) { return std::log(x); })},
        {"log10", cost(logs, [](double x) { return caldrina::Log10(x); }),
         cost(logs, [](double x) { return std::log10(x); })},
    };
    std::printf("%-12s %12s %12s  (ns a call, best of %d passes)\n", "function", "model",
                "C library", passes);
    for (const Row& r : rows)
        std::printf("%-12s %12.2f %12.2f\n", r.name, r.model, r.library);
    return 0;
}
