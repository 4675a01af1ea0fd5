// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The block evaluation: the arithmetic of ResponseAt written once, on
// arrays, and built once per instruction set. The square root and the
// arctangent stay one sample at a time, after the arithmetic: the
// arctangent is a call (runtimemath.h) that would keep the loop from being
// vectorised.
//
// No product and sum here may become a fused multiply-add, which rounds once
// where ResponseAt rounds twice. Each of two things keeps them apart:
// contraction is off for every target of the tree (caldrina::fp in
// cmake/ProjectOptions.cmake: -ffp-contract=off), and the AVX2 build asks
// for no FMA instructions. tests/model/sampleblocks_test, which holds every
// lane to ResponseAt, fails once both go: with the AVX2 path built with FMA
// and contraction (target "avx2,fma", -ffp-contract=fast), 19 of its 80
// cases fail with GCC 12; with -mfma -ffp-contract=fast on this file, 37,
// both paths then fusing.
#include "sampleblocks.h"

#include <cmath>
#include <cstddef>

#include "response.h"
#include "runtimemath.h"

namespace caldrina {

namespace {

struct Quotient {
    double re, im;
};

// ComplexDivide of the step form.
[[nodiscard, gnu::always_inline]] inline Quotient Divide(double a, double b, double c,
                                                         double d) noexcept
{
    const double den = c * c + d * d;
    return {(a * c + b * d) / den, (b * c - a * d) / den};
}

// The steps of ResponseAt for every entry of the block, up to the modulus
// squared (left in modulo) and the tangent of the phase (left in fase). The
// whole block is run, whatever its count, so the loop has a fixed length
// that the compiler vectorises without a scalar remainder. Always inlined,
// so that each evaluator below gets it built for its own instruction set.
[[gnu::always_inline]] inline void Arithmetic(const BlockCircuit& circuit,
                                              SampleBlock& block) noexcept
{
    // A copy: the stores into the block cannot then change the circuit.
    const BlockCircuit c = circuit;
    for (std::size_t j = 0; j < kBlockSize; ++j) {
        const double fHz = block.frequency[j];
        const double w = fHz * kTwoPi;
        const double passiveRe = 1 - (((((w * w) * c.C1) * c.C2) * c.R1) * c.R2);
        const double passiveIm = w * c.timeSum;
        const Quotient invPassive = Divide(1, 0, passiveRe, passiveIm);
        const Quotient opAmp = Divide(c.fc, 0, c.pole, fHz);
        const Quotient invOpAmp = Divide(1, 0, opAmp.re, opAmp.im);
        const Quotient feedback = Divide(0, ((fHz * kTwoPi) * c.C1) * c.R1, passiveRe, passiveIm);
        const Quotient gain =
            Divide(invPassive.re, invPassive.im, (c.inverseK + invOpAmp.re) - feedback.re,
                   invOpAmp.im - feedback.im);
        block.modulo[j] = gain.re * gain.re + gain.im * gain.im;
        block.fase[j] = gain.im / gain.re;
    }
}

// The last steps of ResponseAt, one sample at a time.
[[gnu::always_inline]] inline void Finish(SampleBlock& block, std::size_t count) noexcept
{
    for (std::size_t j = 0; j < count; ++j) {
        block.modulo[j] = std::sqrt(block.modulo[j]);
        // One-argument arctangent, as in ResponseAt: the phase stays within (-90, +90).
        block.fase[j] = Atan(block.fase[j]) * 180 / kPi;
    }
}

void EvaluateBaseline(const BlockCircuit& circuit, SampleBlock& block, std::size_t count) noexcept
{
    Arithmetic(circuit, block);
    Finish(block, count);
}

// x86-64 by GCC and Clang's name and by MSVC's.
#if defined(__x86_64__) || defined(_M_X64)
// AVX2 without FMA: the target adds wider vectors, not fused operations
// (see the top of this file).
[[gnu::target("avx2")]] void EvaluateAvx2(const BlockCircuit& circuit, SampleBlock& block,
                                          std::size_t count) noexcept
{
    Arithmetic(circuit, block);
    Finish(block, count);
}

[[nodiscard]] bool HasAvx2() noexcept
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}
#endif

struct Run {
    BlockEvaluator evaluate;
    std::size_t samplesPerCall;
};

Run& Current() noexcept
{
    static Run current{EvaluatorFor(PreferredPath()), kBlockSize};
    return current;
}

}  // namespace

BlockCircuit BlockCircuitOf(double avo, double fcHz, double c1, double c2, double r1, double r2,
                            double ra, double rb) noexcept
{
    // As PassiveDenominator, OpAmpGain and ResponseAt compute them.
    return {c1, c2, r1, r2, fcHz, fcHz / avo, (c1 * r1 + c2 * r1) + c2 * r2, 1 / (1 + rb / ra)};
}

BlockEvaluator EvaluatorFor(BlockPath path) noexcept
{
    switch (path) {
    case BlockPath::Baseline: return EvaluateBaseline;
    case BlockPath::Avx2:
#if defined(__x86_64__) || defined(_M_X64)
        return HasAvx2() ? EvaluateAvx2 : nullptr;
#else
        return nullptr;
#endif
    }
    return nullptr;
}

BlockPath PreferredPath() noexcept
{
    static const BlockPath preferred =
        EvaluatorFor(BlockPath::Avx2) != nullptr ? BlockPath::Avx2 : BlockPath::Baseline;
    return preferred;
}

BlockEvaluator CurrentEvaluator() noexcept { return Current().evaluate; }

std::size_t SamplesPerCall() noexcept { return Current().samplesPerCall; }

BlockEvaluator UseEvaluator(BlockEvaluator evaluator, std::size_t samplesPerCall) noexcept
{
    Run& current = Current();
    const BlockEvaluator previous = current.evaluate;
    current.evaluate = evaluator != nullptr ? evaluator : EvaluatorFor(PreferredPath());
    current.samplesPerCall =
        samplesPerCall >= 1 && samplesPerCall <= kBlockSize ? samplesPerCall : kBlockSize;
    return previous;
}

}  // namespace caldrina
