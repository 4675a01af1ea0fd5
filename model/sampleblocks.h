// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The response of many samples at once, for the peak scan and the sweeps.
// A block holds the frequencies of up to kBlockSize samples; its evaluation
// runs the steps of ResponseAt on whole arrays, in a loop the compiler turns
// into vector instructions, then takes each sample's square root and
// arctangent. Every lane does what one call of ResponseAt does, in the same
// order and without fused multiply-adds, so every bit agrees with it, NaN
// payloads included, for any circuit value and frequency that is not NaN.
// NaN inputs are the one exception: where an operation meets two different
// NaNs, which one it passes on follows the order the compiler gives it its
// operands in, and GCC 14 orders them differently for the step form than for
// the blocks. The fields cannot give a NaN circuit value and no grid gives a
// NaN frequency, so every NaN a scan or a sweep meets is one its operations
// made, and those are all alike.
//
// On x86-64 the arithmetic is built twice, for the baseline instruction set
// (SSE2) and for AVX2; the first evaluation picks the one the processor can
// run. Elsewhere the one portable build is used.

#include <array>
#include <cstddef>

namespace caldrina {

// What stays the same for every sample of a scan or a sweep, computed once
// with the very operations the step form repeats per sample.
struct BlockCircuit {
    double C1, C2, R1, R2, fc;
    double pole;      // fc / Avo
    double timeSum;   // (C1*R1 + C2*R1) + C2*R2
    double inverseK;  // 1 / (1 + RB/RA)
};

// The per-scan values of a circuit, from the circuit quantities in the order
// ResponseAt takes them (ohm, farad, hertz). Every scan, sweep, test and
// benchmark makes them here.
[[nodiscard]] BlockCircuit BlockCircuitOf(double avo, double fcHz, double c1, double c2, double r1,
                                          double r2, double ra, double rb) noexcept;

// 256 samples: the three arrays of a block take 6 KiB, so a block and the
// stretch of the sample arrays it is copied into stay well within the
// first-level cache. Blocks of 128 to 1024 ran alike; 64 ran slower.
inline constexpr std::size_t kBlockSize = 256;

struct SampleBlock {
    // In: the frequencies in Hz. Entries past the block's count are still
    // computed (a whole block keeps the loop free of a scalar tail) and
    // their results ignored, so they only need to hold some double.
    alignas(64) std::array<double, kBlockSize> frequency{};
    // Out: |Vo/Vi| and its phase in degrees for the first count entries.
    alignas(64) std::array<double, kBlockSize> modulo{};
    alignas(64) std::array<double, kBlockSize> fase{};
};

// Evaluates entries 0..count-1 of a block (count <= kBlockSize).
using BlockEvaluator = void (*)(const BlockCircuit& circuit, SampleBlock& block,
                                std::size_t count) noexcept;

// The builds of the evaluation. Baseline is the one every processor of the
// architecture runs (SSE2 on x86-64, the portable build elsewhere).
enum class BlockPath { Baseline, Avx2 };

// The build of a path, or nullptr when this processor or this architecture
// cannot run it.
[[nodiscard]] BlockEvaluator EvaluatorFor(BlockPath path) noexcept;

// The best path this processor runs: chosen once, at the first call.
[[nodiscard]] BlockPath PreferredPath() noexcept;

// The evaluator every scan and sweep calls: at first the preferred path's.
[[nodiscard]] BlockEvaluator CurrentEvaluator() noexcept;

// How many samples a scan or a sweep gathers before each call of the
// evaluator: at first kBlockSize.
[[nodiscard]] std::size_t SamplesPerCall() noexcept;

// Replaces the evaluator, so that the tests can run each path in turn and
// the benchmarks the per-sample loop, handed one sample per call (1 to
// kBlockSize; other counts are taken as kBlockSize). nullptr brings back the
// preferred path. Returns the evaluator it replaces.
BlockEvaluator UseEvaluator(BlockEvaluator evaluator,
                            std::size_t samplesPerCall = kBlockSize) noexcept;

}  // namespace caldrina
