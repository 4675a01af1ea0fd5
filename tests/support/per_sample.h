// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What ResponseAt, called for one sample after another, leaves for the peak
// scan and for a sweep of each window: the reference that sampleblocks_test
// and the blocks fuzz target hold the block path to.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "example_circuit.h"
#include "grids.h"
#include "modulo1.h"
#include "runtimemath.h"
#include "shared_slots.h"

namespace caldrina::test {

// The scan of N samples: every sample, then the shared slots as the last
// ResponseAt leaves them and the two maxima.
struct ScanReference {
    std::vector<double> moduli, phases, slots;
};

// ResponseAt at 10^exponentOf(i) for i = 0..last, one call after another,
// each result appended to moduli and phases.
template <class ExponentOf>
void RespondInTurn(Modulo1& ref, std::int64_t last, ExponentOf exponentOf,
                   std::vector<double>& moduli, std::vector<double>& phases)
{
    for (std::int64_t i = 0; i <= last; ++i) {
        ref.f = Pow10(exponentOf(i));
        ref.ResponseAt(ref.f, ref.Avo, ref.fc, ref.C1, ref.C2, ref.R1, ref.R2, ref.RA, ref.RB);
        moduli.push_back(ref.ModuloG);
        phases.push_back(ref.FaseG);
    }
}

inline ScanReference PerSampleScan(const example::Circuit& c, std::int32_t n)
{
    Modulo1 ref;
    example::Load(ref, c, n);
    ScanReference out;
    const double steps = static_cast<double>(n);
    RespondInTurn(
        ref, n, [&](std::int64_t i) { return ScanExponent(i, steps); }, out.moduli, out.phases);
    // Each maximum starts from the first sample and moves on ties.
    for (std::size_t i = 0; i < out.moduli.size(); ++i) {
        if (i == 0 || out.moduli[i] >= ref.ModuloGMax)
            ref.ModuloGMax = out.moduli[i];
        if (i == 0 || out.phases[i] >= ref.FaseGMax)
            ref.FaseGMax = out.phases[i];
    }
    out.slots = SharedSlots(ref);
    return out;
}

// The window of a sweep: k decades from decade index L (10^(L-1) Hz).
struct Window {
    int decades;
    int lower;  // 0: the fixed ranges, from 1 Hz
};

// Every window the commands draw: the six fixed ranges and the 21 chosen ones.
inline std::vector<Window> EveryWindow()
{
    std::vector<Window> windows;
    for (int k = 1; k <= 6; ++k)
        windows.push_back({k, 0});
    for (int lower = 1; lower <= 6; ++lower)
        for (int upper = lower + 1; upper <= 7; ++upper)
            windows.push_back({upper - lower, lower});
    return windows;
}

// The samples of a sweep of k decades from 10^(L-1) Hz (L = 0: from 1 Hz),
// i = 0..N+1, then the closing 0.
struct SweepReference {
    std::vector<double> moduli, phases;
};

inline SweepReference PerSampleSweep(const example::Circuit& c, std::int32_t n, int k, int lower)
{
    Modulo1 ref;
    example::Load(ref, c, n);
    SweepReference out;
    const double steps = static_cast<double>(n);
    RespondInTurn(
        ref, std::int64_t{n} + 1, [&](std::int64_t j) { return SweepExponent(j, k, steps, lower); },
        out.moduli, out.phases);
    out.moduli.push_back(0);
    out.phases.push_back(0);
    return out;
}

}  // namespace caldrina::test
