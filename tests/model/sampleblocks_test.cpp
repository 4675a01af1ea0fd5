// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The block evaluation of the scan and the sweeps against ResponseAt called
// for every sample in turn: every sample, every maximum and every shared
// slot, bit for bit (NaN payloads included), on each instruction-set path in
// turn, for awkward circuits, for sample counts that put the block
// boundaries inside and at the ends of the grids, and for every window.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "example_circuit.h"
#include "grids.h"
#include "modulo1.h"
#include "per_sample.h"
#include "row_name.h"
#include "sampleblocks.h"
#include "scoped_evaluator.h"
#include "shared_slots.h"

namespace caldrina {
namespace {

using example::Circuit;
using example::Load;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kDenormal = std::numeric_limits<double>::denorm_min();

using test::ScopedEvaluator;
using test::SharedSlots;

// Equal when every double has the same bits; otherwise the first that differs.
::testing::AssertionResult SameBits(const std::vector<double>& got, const std::vector<double>& want)
{
    if (got.size() != want.size())
        return ::testing::AssertionFailure()
               << got.size() << " values where " << want.size() << " were expected";
    for (std::size_t i = 0; i < got.size(); ++i) {
        const auto g = std::bit_cast<std::uint64_t>(got[i]);
        const auto w = std::bit_cast<std::uint64_t>(want[i]);
        if (g != w) {
            std::ostringstream text;
            text << "value " << i << " is " << got[i] << " (0x" << std::hex << g << ") where "
                 << want[i] << " (0x" << w << ") was expected";
            return ::testing::AssertionFailure() << text.str();
        }
    }
    return ::testing::AssertionSuccess();
}

// ------------------------------------------------------------ the reference

// ResponseAt one sample at a time (tests/support/per_sample.h).
using test::PerSampleScan;
using test::PerSampleSweep;
using test::ScanReference;
using test::SweepReference;

// ------------------------------------------------------------ the cases

using test::EveryWindow;
using test::Window;

std::string NameOf(const Window& w)
{
    std::ostringstream name;
    if (w.lower == 0)
        name << "fixed " << w.decades << " decades";
    else
        name << "chosen " << w.lower << ".." << w.lower + w.decades;
    return name.str();
}

// At the largest count, past the worked example: the sweep that shares every
// scan sample, one that shares half, and two chosen ones that share few.
std::vector<Window> SomeWindows() { return {{6, 0}, {3, 0}, {2, 1}, {1, 6}}; }

// The largest count: a million natively; under an emulator (the arm64 run
// sets CALDRINA_UNDER_EMULATION) 200,000, which still ends inside a block
// and keeps the emulated run within minutes.
std::int32_t LargestCount()
{
    return std::getenv("CALDRINA_UNDER_EMULATION") != nullptr ? 200000 : 1000000;
}

// The scan runs N samples in blocks and its last one through ResponseAt; a
// sweep runs N + 2. So N = kBlockSize ends the scan's blocks exactly, N =
// kBlockSize - 2 the sweep's, and the counts around them end a sample past
// or short of a boundary.
std::vector<std::int32_t> SampleCounts()
{
    const auto block = static_cast<std::int32_t>(kBlockSize);
    return {1,
            2,
            3,
            5,
            6,
            7,
            777,
            1000,
            block - 2,
            block - 1,
            block,
            block + 1,
            2 * block - 2,
            2 * block,
            LargestCount()};
}

struct CircuitCase {
    const char* name;
    Circuit circuit;
    bool everyWindowAtAMillion;
};

const CircuitCase kCircuits[] = {
    {"Worked", Circuit{}, true},
    {"NoPeaking", example::kNoPeaking, false},
    {"ZeroAvo", {10000, 10000, 10000, 5860, 1e-8, 1e-8, 0, 3e6}, false},
    {"ZeroFc", {10000, 10000, 10000, 5860, 1e-8, 1e-8, 200000, 0}, false},
    {"ZeroRA", {10000, 10000, 0, 5860, 1e-8, 1e-8, 200000, 3e6}, false},
    {"AllZero", {0, 0, 0, 0, 0, 0, 0, 0}, false},
    {"Tiny", {1e-300, 1e-300, 1e-300, 1e-300, 1e-300, 1e-300, 1e-300, 1e-300}, false},
    {"Huge", {1e300, 1e300, 1, 1e300, 1e10, 1e10, 1e308, 1e308}, false},
    {"DenormalCapacitors", {10000, 10000, 10000, 5860, kDenormal, kDenormal, 200000, 3e6}, false},
    {"DenormalEverywhere", {1e-310, 2e-310, 3e-310, 4e-310, 5e-310, 6e-310, 7e-310, 8e-310}, false},
    {"InfiniteR1", {kInf, 10000, 10000, 5860, 1e-8, 1e-8, 200000, 3e6}, false},
    {"InfiniteAvo", {10000, 10000, 10000, 5860, 1e-8, 1e-8, kInf, 3e6}, false},
    {"InfiniteFc", {10000, 10000, 10000, 5860, 1e-8, 1e-8, 200000, kInf}, false},
    {"InfiniteC1ZeroR1", {0, 10000, 10000, 5860, kInf, 1e-8, 200000, 3e6}, false},
    {"OverflowingPassive", {1e200, 1e200, 10000, 5860, 1e-8, 1e-8, 200000, 3e6}, false},
    // A loop gain near 1e-219 f: the response overflows.
    {"OverflowingResponse", {1e-110, 10000, 1e-10, 1e308, 1e-110, 1e-8, 1e300, 1e300}, true},
    {"NegativeParts", {-1e4, 2.2e3, 1e4, -3e3, 1e-8, -4.7e-9, 1e5, 1e6}, false},
    {"NearlyUnstable", {10000, 10000, 10000, 19999.99, 1e-8, 1e-8, 1e12, 1e12}, false},
    // Parts all different: the per-scan sums come out otherwise in another order.
    {"UnequalParts", {2e4, 1e3, 1e4, 1e4, 4.7e-8, 1e-9, 1e5, 1e6}, false},
};

struct PathCase {
    std::string name;
    CircuitCase circuit;
    BlockPath path;
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

std::vector<PathCase> EveryCircuitOnEveryPath()
{
    std::vector<PathCase> cases;
    for (const CircuitCase& c : kCircuits) {
        cases.push_back({std::string(c.name) + "Baseline", c, BlockPath::Baseline});
        cases.push_back({std::string(c.name) + "Avx2", c, BlockPath::Avx2});
    }
    return cases;
}

class BlockPathTest : public ::testing::TestWithParam<PathCase> {
protected:
    void SetUp() override
    {
        evaluator_ = EvaluatorFor(GetParam().path);
        if (evaluator_ == nullptr)
            GTEST_SKIP() << "this processor cannot run the " << GetParam().name
                         << " path: not tested here (the baseline path is)";
    }
    BlockEvaluator evaluator_ = nullptr;
};

// Each lane of a full block, fed frequencies no grid gives as well (zero,
// negative, denormal, infinite) at every place in the block. No NaN: the
// blocks' claim leaves NaN inputs out (sampleblocks.h says why).
TEST_P(BlockPathTest, EveryLaneIsResponseAt)
{
    const Circuit& c = GetParam().circuit.circuit;
    const double odd[] = {0.0,   -0.0, kDenormal, 1e-300, 1,   10,  1591.5, 1e6, 1e300,
                          -1000, kInf, -kInf,     2.5e-7, 3e6, 7e9, 1e154,  42};
    constexpr std::size_t kOdd = sizeof odd / sizeof odd[0];
    SampleBlock block;
    for (std::size_t j = 0; j < kBlockSize; ++j)
        block.frequency[j] = odd[(j * 5 + j / kOdd) % kOdd];
    const BlockCircuit circuit = BlockCircuitOf(c.Avo, c.fc, c.C1, c.C2, c.R1, c.R2, c.RA, c.RB);
    evaluator_(circuit, block, kBlockSize);

    std::vector<double> got, want;
    Modulo1 ref;
    for (std::size_t j = 0; j < kBlockSize; ++j) {
        example::Respond(ref, c, block.frequency[j]);
        want.push_back(ref.ModuloG);
        want.push_back(ref.FaseG);
        got.push_back(block.modulo[j]);
        got.push_back(block.fase[j]);
    }
    EXPECT_TRUE(SameBits(got, want)) << "(modulus and phase of each lane in turn)";
}

// The scan alone, then every window's sweep with its shared scan, against
// the per-sample reference. One state is reused throughout, as the program
// reuses its arrays from click to click.
TEST_P(BlockPathTest, ScanAndSweepsAreResponseAtSampleBySample)
{
    const CircuitCase& circuit = GetParam().circuit;
    // Every scan and sweep of the test on the one path.
    const ScopedEvaluator forced(evaluator_);
    ASSERT_EQ(CurrentEvaluator(), evaluator_);
    Modulo1 m;
    for (const std::int32_t n : SampleCounts()) {
        const ScanReference scan = PerSampleScan(circuit.circuit, n);
        Load(m, circuit.circuit, n);
        m.ScanPeaks();
        const std::string scanWhere = "scan, N = " + std::to_string(n);
        EXPECT_TRUE(SameBits(m.ModuloSamples, scan.moduli)) << scanWhere << ", moduli";
        EXPECT_TRUE(SameBits(m.FaseSamples, scan.phases)) << scanWhere << ", phases";
        EXPECT_TRUE(SameBits(SharedSlots(m), scan.slots)) << scanWhere << ", shared slots";

        const bool every = n < LargestCount() || circuit.everyWindowAtAMillion;
        for (const Window& w : every ? EveryWindow() : SomeWindows()) {
            Load(m, circuit.circuit, n);
            ASSERT_TRUE(m.SampleSweep(w.decades, w.lower));
            const SweepReference sweep = PerSampleSweep(circuit.circuit, n, w.decades, w.lower);
            const std::string where = NameOf(w) + ", N = " + std::to_string(n);
            EXPECT_TRUE(SameBits(m.PlotModuloSamples, sweep.moduli)) << where << ", sweep moduli";
            EXPECT_TRUE(SameBits(m.PlotFaseSamples, sweep.phases)) << where << ", sweep phases";
            EXPECT_TRUE(SameBits(m.ModuloSamples, scan.moduli)) << where << ", scan moduli";
            EXPECT_TRUE(SameBits(m.FaseSamples, scan.phases)) << where << ", scan phases";
            EXPECT_TRUE(SameBits(SharedSlots(m), scan.slots)) << where << ", shared slots";
        }
        if (HasFailure())
            return;  // one count's reports are enough to go on
    }
}

INSTANTIATE_TEST_SUITE_P(Circuits, BlockPathTest, ::testing::ValuesIn(EveryCircuitOnEveryPath()),
                         test::RowName{});

// The awkward circuits give what their names say, so the cases above test
// what they claim to.
TEST(BlockCircuits, TheAwkwardOnesReachTheValuesTheyAreNamedFor)
{
    auto scan = [](const char* name) {
        for (const CircuitCase& c : kCircuits)
            if (std::string(c.name) == name)
                return PerSampleScan(c.circuit, 1000);
        return ScanReference{};
    };
    auto any = [](const std::vector<double>& v, auto test) {
        for (const double x : v)
            if (test(x))
                return true;
        return false;
    };
    const auto isInf = [](double x) { return std::isinf(x); };
    const auto isNaN = [](double x) { return std::isnan(x); };
    EXPECT_TRUE(any(scan("OverflowingResponse").moduli, isInf));
    EXPECT_TRUE(any(scan("OverflowingPassive").moduli, isNaN) ||
                any(scan("OverflowingPassive").moduli, isInf));
    EXPECT_TRUE(any(scan("AllZero").moduli, isNaN));
    EXPECT_TRUE(any(scan("ZeroAvo").moduli, isNaN) || any(scan("ZeroAvo").phases, isNaN));
    EXPECT_TRUE(any(scan("InfiniteC1ZeroR1").moduli, isNaN) ||
                any(scan("InfiniteC1ZeroR1").phases, isNaN));
}

// Forcing a path and giving it back: nullptr brings back the preferred one.
TEST(BlockPaths, UseEvaluatorHandsBackTheOneItReplaces)
{
    const BlockEvaluator preferred = EvaluatorFor(PreferredPath());
    ASSERT_NE(preferred, nullptr);
    EXPECT_EQ(CurrentEvaluator(), preferred);
    const BlockEvaluator baseline = EvaluatorFor(BlockPath::Baseline);
    ASSERT_NE(baseline, nullptr);
    EXPECT_EQ(UseEvaluator(baseline), preferred);
    EXPECT_EQ(CurrentEvaluator(), baseline);
    EXPECT_EQ(UseEvaluator(nullptr), baseline);
    EXPECT_EQ(CurrentEvaluator(), preferred);
    EXPECT_EQ(SamplesPerCall(), kBlockSize);
}

// Fewer samples per call (the benchmarks' per-sample loop takes one) change
// where the blocks end, not what they give; a count out of range is taken
// as a whole block.
TEST(BlockPaths, AnyNumberOfSamplesPerCallGivesTheSameResults)
{
    const Circuit c{};
    const std::int32_t n = 1000;
    const ScanReference scan = PerSampleScan(c, n);
    const SweepReference sweep = PerSampleSweep(c, n, 3, 0);
    for (const std::size_t samples : {std::size_t{1}, std::size_t{7}, kBlockSize - 1}) {
        const ScopedEvaluator chosen(EvaluatorFor(PreferredPath()), samples);
        EXPECT_EQ(SamplesPerCall(), samples);
        Modulo1 m;
        Load(m, c, n);
        ASSERT_TRUE(m.SampleSweep(3, 0));
        EXPECT_TRUE(SameBits(m.PlotModuloSamples, sweep.moduli)) << samples;
        EXPECT_TRUE(SameBits(m.PlotFaseSamples, sweep.phases)) << samples;
        EXPECT_TRUE(SameBits(m.ModuloSamples, scan.moduli)) << samples;
        EXPECT_TRUE(SameBits(m.FaseSamples, scan.phases)) << samples;
        EXPECT_TRUE(SameBits(SharedSlots(m), scan.slots)) << samples;
    }
    for (const std::size_t outOfRange : {std::size_t{0}, kBlockSize + 1}) {
        const ScopedEvaluator chosen(nullptr, outOfRange);
        EXPECT_EQ(SamplesPerCall(), kBlockSize) << outOfRange;
    }
}

// Counts the samples it is handed, and evaluates them on the preferred path.
std::size_t evaluatedSamples = 0;

void CountingEvaluator(const BlockCircuit& circuit, SampleBlock& block, std::size_t count) noexcept
{
    evaluatedSamples += count;
    EvaluatorFor(PreferredPath())(circuit, block, count);
}

// A scan sample that lies on the sweep's grid takes the sweep's response
// instead of being evaluated again: the six-decade sweep shares every one,
// the three-decade sweep every other; the scan's last sample is ResponseAt's.
TEST(BlockPaths, SweepsEvaluateNoSharedScanSampleTwice)
{
    const std::int32_t n = 1000;
    struct Case {
        int decades;
        std::size_t evaluated;
    };
    const Case cases[] = {{6, n + 2}, {3, (n + 2) + (n - (n / 2 + 1))}};
    const ScopedEvaluator counting(CountingEvaluator);
    Modulo1 m;
    for (const Case& c : cases) {
        Load(m, Circuit{}, n);
        evaluatedSamples = 0;
        ASSERT_TRUE(m.SampleSweep(c.decades, 0));
        EXPECT_EQ(evaluatedSamples, c.evaluated) << c.decades << " decades";
    }
    evaluatedSamples = 0;
    m.ScanPeaks();
    EXPECT_EQ(evaluatedSamples, std::size_t{n});
}

// The tests' scoped choice gives back the evaluator and the samples per call
// it replaced, nested or not.
TEST(BlockPaths, ScopedEvaluatorGivesBackWhatItReplaced)
{
    const BlockEvaluator preferred = EvaluatorFor(PreferredPath());
    const BlockEvaluator baseline = EvaluatorFor(BlockPath::Baseline);
    ASSERT_NE(baseline, nullptr);
    {
        const ScopedEvaluator outer(baseline, 7);
        {
            const ScopedEvaluator inner(CountingEvaluator, 1);
            EXPECT_EQ(CurrentEvaluator(), CountingEvaluator);
            EXPECT_EQ(SamplesPerCall(), std::size_t{1});
        }
        EXPECT_EQ(CurrentEvaluator(), baseline);
        EXPECT_EQ(SamplesPerCall(), std::size_t{7});
    }
    EXPECT_EQ(CurrentEvaluator(), preferred);
    EXPECT_EQ(SamplesPerCall(), kBlockSize);
}

}  // namespace
}  // namespace caldrina
