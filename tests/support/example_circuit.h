// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The circuits the tests and the benchmarks share, each written once: in the
// units of the model (ohm, farad, hertz) and as a user types it into the
// verification fields (kohm, nF, MHz; f = 1000 Hz and N = 1000, the fields'
// start-up values).
//
//   kWorked     R1 = R2 = RA = 10 kohm, RB = 5.86 kohm, C1 = C2 = 10 nF,
//               Avo = 200000, fc = 3 MHz: the worked example of the
//               verification (|Vo/Vi| 1.48 and -55.79 degrees at 1 kHz).
//   kNoPeaking  R1 = R2 = 15.9 kohm, RA = 10 kohm, RB = 5 kohm,
//               C1 = C2 = 100 nF, the same op-amp: equal parts and a pass
//               band of 1.5 without peaking, so the largest modulus (at
//               1 Hz) reads 1.50; the cut-off lies near 100 Hz.

#include <cstdint>
#include <string>

#include "commands.h"
#include "modulo1.h"

namespace caldrina::example {

struct Circuit {
    double R1 = 10000, R2 = 10000, RA = 10000, RB = 5860, C1 = 1e-8, C2 = 1e-8, Avo = 200000,
           fc = 3e6;
};

inline constexpr Circuit kWorked{};
inline constexpr Circuit kNoPeaking{15900, 15900, 10000, 5000, 1e-7, 1e-7, 200000, 3e6};

inline CircuitTexts WorkedTexts()
{
    return {.C1 = "10",
            .R1 = "10",
            .R2 = "10",
            .RA = "10",
            .RB = "5.86",
            .Avo = "200000",
            .fc = "3",
            .C2 = "10",
            .f = "1000",
            .N = "1000"};
}

inline CircuitTexts NoPeakingTexts()
{
    return {.C1 = "100",
            .R1 = "15.9",
            .R2 = "15.9",
            .RA = "10",
            .RB = "5",
            .Avo = "200000",
            .fc = "3",
            .C2 = "100",
            .f = "1000",
            .N = "1000"};
}

// The texts with another sample count.
inline CircuitTexts WithSamples(CircuitTexts texts, long n)
{
    texts.N = std::to_string(n);
    return texts;
}

// The circuit and a sample count into the shared state, where a verification
// or a plot command would have stored them.
inline void Load(Modulo1& m, const Circuit& c, std::int32_t n)
{
    m.R1 = c.R1;
    m.R2 = c.R2;
    m.RA = c.RA;
    m.RB = c.RB;
    m.C1 = c.C1;
    m.C2 = c.C2;
    m.Avo = c.Avo;
    m.fc = c.fc;
    m.N = n;
}

// The response of the circuit at f, into m's ModuloG and FaseG (m's own
// circuit is not read).
inline void Respond(Modulo1& m, const Circuit& c, double f)
{
    m.ResponseAt(f, c.Avo, c.fc, c.C1, c.C2, c.R1, c.R2, c.RA, c.RB);
}

}  // namespace caldrina::example
