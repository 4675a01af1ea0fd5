// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The evaluator that every scan and sweep calls, chosen for a scope: while a
// ScopedEvaluator lives, the block evaluation runs on its evaluator, handed
// its number of samples per call (UseEvaluator, sampleblocks.h); the
// evaluator and the count it replaced come back when it ends, however the
// scope is left, a failed assertion's early return included, so a test or
// benchmark cannot leave the next one on its path.

#include <cstddef>

#include "sampleblocks.h"

namespace caldrina::test {

class ScopedEvaluator {
public:
    // nullptr: the preferred path.
    explicit ScopedEvaluator(BlockEvaluator evaluator,
                             std::size_t samplesPerCall = kBlockSize) noexcept
        : previousSamples_(SamplesPerCall()), previous_(UseEvaluator(evaluator, samplesPerCall))
    {
    }
    ~ScopedEvaluator() { UseEvaluator(previous_, previousSamples_); }
    ScopedEvaluator(const ScopedEvaluator&) = delete;
    ScopedEvaluator& operator=(const ScopedEvaluator&) = delete;

private:
    // Read before the evaluator is replaced: the members start in this order.
    std::size_t previousSamples_;
    BlockEvaluator previous_;
};

}  // namespace caldrina::test
