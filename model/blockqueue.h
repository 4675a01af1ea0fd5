// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The caller's side of the block evaluation (sampleblocks.h): the queue that
// gathers a scan's or a sweep's samples into blocks for the evaluator and
// hands each result to a store, the sample arrays sized all or none, and
// their maxima.

#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <vector>

#include "sampleblocks.h"

namespace caldrina {

// Gathers samples, by their index and frequency, into blocks; each full
// block (SamplesPerCall samples) is evaluated and every sample handed to
// store(index, frequency, modulo, fase). Flush evaluates what is left.
template <class Store>
class BlockQueue {
public:
    BlockQueue(const BlockCircuit& circuit, Store store) noexcept
        : circuit_(circuit),
          store_(store),
          evaluate_(CurrentEvaluator()),
          samplesPerCall_(SamplesPerCall())
    {
    }

    void Push(std::int64_t index, double frequency) noexcept
    {
        index_[count_] = index;
        block_.frequency[count_] = frequency;
        if (++count_ == samplesPerCall_)
            Flush();
    }

    void Flush() noexcept
    {
        if (count_ == 0)
            return;
        evaluate_(circuit_, block_, count_);
        for (std::size_t j = 0; j < count_; ++j)
            store_(index_[j], block_.frequency[j], block_.modulo[j], block_.fase[j]);
        count_ = 0;
    }

private:
    const BlockCircuit circuit_;
    Store store_;
    const BlockEvaluator evaluate_;
    const std::size_t samplesPerCall_;
    SampleBlock block_;
    std::array<std::int64_t, kBlockSize> index_{};
    std::size_t count_ = 0;
};

// Sizes every array to its count, all or none: new storage is got for each
// array short of room before any array changes, so a failed allocation
// leaves them all as they were. Kept storage is reused, so repeated scans of
// the same N allocate nothing.
template <std::size_t K>
[[nodiscard]] bool MakeRoom(const std::array<std::vector<double>*, K>& arrays,
                            const std::array<std::size_t, K>& counts) noexcept
{
    std::array<std::vector<double>, K> fresh;
    try {
        for (std::size_t a = 0; a < K; ++a) {
            if (arrays[a]->capacity() < counts[a])
                fresh[a].reserve(counts[a]);
        }
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    for (std::size_t a = 0; a < K; ++a) {
        if (arrays[a]->capacity() < counts[a])
            arrays[a]->swap(fresh[a]);
        arrays[a]->resize(counts[a]);  // within capacity: cannot throw
    }
    return true;
}

// The running maximum of the samples (at least one): the first sample, then
// every later one that is at least as large, as one pass would leave it.
[[nodiscard]] double LargestOf(const std::vector<double>& samples) noexcept;

}  // namespace caldrina
