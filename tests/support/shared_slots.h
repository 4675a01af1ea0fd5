// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every double a response leaves in the shared state, in one list, for the
// tests that hold a fast path to ResponseAt bit for bit.

#include <vector>

#include "modulo1.h"

namespace caldrina::test {

inline std::vector<double> SharedSlots(const Modulo1& m)
{
    return {m.NumRe,      m.NumIm,      m.DenRe,        m.DenIm,
            m.QuotRe,     m.QuotIm,     m.OpAmpRe,      m.OpAmpIm,
            m.PassiveRe,  m.PassiveIm,  m.InvOpAmpRe,   m.InvOpAmpIm,
            m.GainRe,     m.GainIm,     m.InvPassiveRe, m.InvPassiveIm,
            m.FeedbackRe, m.FeedbackIm, m.ModuloG,      m.FaseG,
            m.f,          m.ModuloGMax, m.FaseGMax};
}

}  // namespace caldrina::test
