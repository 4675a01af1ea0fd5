// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the block path (sampleblocks.h) against ResponseAt called
// for one sample after another, bit for bit: the lanes of a block, the peak
// scan and a sweep with its shared scan, for any circuit that holds no NaN
// and any N from 1 to 1,000,000, on each path this processor runs and with
// any number of samples per call; and the plot command of the same window,
// from the circuit's texts, against the same plain run.
//
// Input, all of it optional (what is missing is the worked example, N = 1000,
// on the six-decade window, whole blocks):
//   byte 0      the window: one of the six fixed ranges or the 21 chosen ones
//   byte 1      bits 0-3, v: the largest N, 10^(1 + v % 4) for v < 14 (up to
//               10,000), 10^5 for 14 and 10^6 for 15, so that the costly
//               counts are a few of the runs; bit 4: the command too
//   bytes 2-4   N within its decade
//   byte 5      samples per call, 1..256
//   bytes 6-69  R1, R2, RA, RB, C1, C2, Avo, fc as doubles (ohm, farad,
//               hertz), their bits as given
//   the rest    frequencies, a double each, for the lanes of one block

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "commands.h"
#include "example_circuit.h"
#include "line_recorder.h"
#include "modulo1.h"
#include "per_sample.h"
#include "sampleblocks.h"
#include "scoped_evaluator.h"
#include "shape.h"
#include "shared_slots.h"

using caldrina::BlockPath;
using caldrina::Modulo1;
using caldrina::example::Circuit;
using caldrina::test::Window;
using fuzzcheck::Require;

namespace {

// The header of an input, the worked example where the input is short.
constexpr std::size_t kHeader = 70;

std::array<std::uint8_t, kHeader> Defaults()
{
    std::array<std::uint8_t, kHeader> header{};
    header[0] = 5;     // six decades from 1 Hz
    header[1] = 3;     // N up to 10^4 ...
    header[2] = 0xE7;  // ... N = 1000 (999 + 1)
    header[3] = 0x03;
    header[5] = 0xFF;  // 256 samples per call
    const Circuit worked{};
    const double values[] = {worked.R1, worked.R2, worked.RA,  worked.RB,
                             worked.C1, worked.C2, worked.Avo, worked.fc};
    std::memcpy(header.data() + 6, values, sizeof values);
    return header;
}

double DoubleAt(const std::uint8_t* bytes)
{
    double v = 0;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

// Equal when every double has the same bits; otherwise fails naming the
// first that differs.
void RequireSameBits(const std::vector<double>& got, const std::vector<double>& want,
                     const char* what)
{
    Require(got.size() == want.size(), what, "size");
    for (std::size_t i = 0; i < got.size(); ++i) {
        if (std::bit_cast<std::uint64_t>(got[i]) != std::bit_cast<std::uint64_t>(want[i])) {
            char detail[96];
            std::snprintf(detail, sizeof detail, "value %zu is %a where %a was expected", i, got[i],
                          want[i]);
            Require(false, what, detail);
        }
    }
}

// The lanes of one block: each frequency's modulus and phase as ResponseAt
// gives them.
void CheckLanes(caldrina::BlockEvaluator evaluate, const Circuit& c,
                const std::vector<double>& frequencies)
{
    if (frequencies.empty())
        return;
    caldrina::SampleBlock block;
    for (std::size_t j = 0; j < frequencies.size(); ++j)
        block.frequency[j] = frequencies[j];
    evaluate(caldrina::BlockCircuitOf(c.Avo, c.fc, c.C1, c.C2, c.R1, c.R2, c.RA, c.RB), block,
             frequencies.size());
    std::vector<double> got, want;
    Modulo1 ref;
    for (std::size_t j = 0; j < frequencies.size(); ++j) {
        caldrina::example::Respond(ref, c, frequencies[j]);
        want.push_back(ref.ModuloG);
        want.push_back(ref.FaseG);
        got.push_back(block.modulo[j]);
        got.push_back(block.fase[j]);
    }
    RequireSameBits(got, want, "a lane of a block is ResponseAt (modulus and phase in turn)");
}

// The scan, then the window's sweep with its shared scan, on one path.
void CheckScanAndSweep(const Circuit& c, std::int32_t n, Window w,
                       const caldrina::test::ScanReference& scan,
                       const caldrina::test::SweepReference& sweep)
{
    Modulo1 m;
    caldrina::example::Load(m, c, n);
    m.ScanPeaks();
    RequireSameBits(m.ModuloSamples, scan.moduli, "scan moduli");
    RequireSameBits(m.FaseSamples, scan.phases, "scan phases");
    RequireSameBits(caldrina::test::SharedSlots(m), scan.slots, "shared slots after the scan");

    caldrina::example::Load(m, c, n);
    Require(m.SampleSweep(w.decades, w.lower), "the sweep has its samples");
    RequireSameBits(m.PlotModuloSamples, sweep.moduli, "sweep moduli");
    RequireSameBits(m.PlotFaseSamples, sweep.phases, "sweep phases");
    RequireSameBits(m.ModuloSamples, scan.moduli, "scan moduli after the sweep");
    RequireSameBits(m.FaseSamples, scan.phases, "scan phases after the sweep");
    RequireSameBits(caldrina::test::SharedSlots(m), scan.slots, "shared slots after the sweep");
}

// A value as the text of a field whose unit is `unit` (1000 for kohm, 1e-9
// for nF, 1e6 for MHz): the shortest text that reads back as value / unit.
std::string FieldText(double value, double unit)
{
    std::array<char, 64> text{};
    const auto [end, ec] = std::to_chars(text.data(), text.data() + text.size(), value / unit);
    return ec == std::errc{} ? std::string(text.data(), end) : std::string();
}

// The plot command of the window from the circuit's texts, as the window
// runs it; when it draws, its samples, maxima and shared slots against the
// plain run of the circuit the command has stored.
void CheckCommand(const Circuit& c, std::int32_t n, Window w)
{
    const caldrina::CircuitTexts texts{.C1 = FieldText(c.C1, 1e-9),
                                       .R1 = FieldText(c.R1, 1000),
                                       .R2 = FieldText(c.R2, 1000),
                                       .RA = FieldText(c.RA, 1000),
                                       .RB = FieldText(c.RB, 1000),
                                       .Avo = FieldText(c.Avo, 1),
                                       .fc = FieldText(c.fc, 1e6),
                                       .C2 = FieldText(c.C2, 1e-9),
                                       .f = "1000",
                                       .N = std::to_string(n)};
    Modulo1 m;
    caldrina::test::LineRecorder lines;
    struct Windows final : caldrina::PlotTarget {
        explicit Windows(caldrina::LineSink& sink) : sink_(sink) {}
        void ErasePlot(int) override {}
        void ShowPlotWindow(int) override {}
        caldrina::LineSink& PlotLines(int) override { return sink_; }
        caldrina::LineSink& sink_;
    } windows(lines);
    caldrina::PlotOutcome out;
    if (w.lower == 0) {
        std::array<bool, 6> options{};
        options[static_cast<std::size_t>(w.decades - 1)] = true;
        out = caldrina::RunFixedPlot(m, options, texts, windows, ".");
    } else {
        const auto lower = static_cast<std::size_t>(w.lower);
        const auto upper = static_cast<std::size_t>(w.lower + w.decades);
        out = caldrina::RunRangePlot(m, caldrina::kDecadeTexts[lower - 1],
                                     caldrina::kDecadeTexts[upper - 1], texts, windows, ".");
    }
    if (out.message)
        return;  // refused: the commands fuzz target checks what a refusal leaves
    Require(out.window == w.decades, "the command draws the window of its decades");
    Require(m.N == n, "the command stores the N of its text");
    const Circuit stored{m.R1, m.R2, m.RA, m.RB, m.C1, m.C2, m.Avo, m.fc};
    const caldrina::test::ScanReference scan = caldrina::test::PerSampleScan(stored, n);
    const caldrina::test::SweepReference sweep =
        caldrina::test::PerSampleSweep(stored, n, w.decades, w.lower);
    RequireSameBits(m.PlotModuloSamples, sweep.moduli, "the command's sweep moduli");
    RequireSameBits(m.PlotFaseSamples, sweep.phases, "the command's sweep phases");
    RequireSameBits(m.ModuloSamples, scan.moduli, "the command's scan moduli");
    RequireSameBits(m.FaseSamples, scan.phases, "the command's scan phases");
    RequireSameBits(caldrina::test::SharedSlots(m), scan.slots, "the command's shared slots");
    const auto kept = [](double maximum) {
        return std::isfinite(maximum) && maximum != 0 ? maximum : 0;
    };
    RequireSameBits({out.scale.moduloGMax, out.scale.faseGMax},
                    {kept(m.ModuloGMax), kept(m.FaseGMax)}, "the scale the window keeps");
    Require(!lines.lines.empty(), "the command draws its ticks");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    // Which builds of the block evaluation this run holds to ResponseAt.
    const bool avx2 = caldrina::EvaluatorFor(BlockPath::Avx2) != nullptr;
    std::fprintf(stderr, "blocks_fuzz: the baseline path%s; the program runs the %s path\n",
                 avx2 ? " and the AVX2 path" : " (no AVX2 here)",
                 caldrina::PreferredPath() == BlockPath::Avx2 ? "AVX2" : "baseline");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::array<std::uint8_t, kHeader> header = Defaults();
    std::memcpy(header.data(), data, size < kHeader ? size : kHeader);

    static const std::vector<Window> windows = caldrina::test::EveryWindow();
    const Window w = windows[header[0] % windows.size()];
    const int range = header[1] & 15;
    const int decades = range < 14 ? 1 + range % 4 : range - 9;
    const bool withCommand = (header[1] & 16) != 0;
    std::uint32_t largest = 1;
    for (int d = 0; d < decades; ++d)
        largest *= 10;
    const std::uint32_t count =
        header[2] | (std::uint32_t{header[3]} << 8) | (std::uint32_t{header[4]} << 16);
    const auto n = static_cast<std::int32_t>(1 + count % largest);
    const std::size_t samplesPerCall = std::size_t{header[5]} + 1;

    double values[8];
    for (std::size_t v = 0; v < 8; ++v) {
        values[v] = DoubleAt(header.data() + 6 + 8 * v);
        if (std::isnan(values[v]))
            return 0;  // the fields cannot hold a NaN (sampleblocks.h)
    }
    const Circuit c{values[0], values[1], values[2], values[3],
                    values[4], values[5], values[6], values[7]};

    std::vector<double> frequencies;
    for (std::size_t at = kHeader; at + 8 <= size && frequencies.size() < caldrina::kBlockSize;
         at += 8) {
        const double f = DoubleAt(data + at);
        if (!std::isnan(f))
            frequencies.push_back(f);
    }

    const caldrina::test::ScanReference scan = caldrina::test::PerSampleScan(c, n);
    const caldrina::test::SweepReference sweep =
        caldrina::test::PerSampleSweep(c, n, w.decades, w.lower);
    for (const BlockPath path : {BlockPath::Baseline, BlockPath::Avx2}) {
        const caldrina::BlockEvaluator evaluate = caldrina::EvaluatorFor(path);
        if (evaluate == nullptr)
            continue;
        CheckLanes(evaluate, c, frequencies);
        const caldrina::test::ScopedEvaluator chosen(evaluate, samplesPerCall);
        CheckScanAndSweep(c, n, w, scan, sweep);
    }
    if (withCommand)
        CheckCommand(c, n, w);
    return 0;
}
