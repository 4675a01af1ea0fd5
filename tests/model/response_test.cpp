// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The response model: the complex helpers, the closed-loop response checked
// against an independent closed form and a designed circuit, and the peak scan.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "commands.h"
#include "example_circuit.h"
#include "modulo1.h"
#include "row_name.h"
#include "runtimemath.h"
#include "shared_slots.h"

namespace caldrina {
namespace {

// Tests the circuit model from its single complex steps up to a whole response, a designed circuit
// and the scan from 1 Hz to 1 MHz. The steps hand their results on through shared members of
// Modulo1, so the order of calls matters and the tests work on local instances. Respond evaluates
// a Circuit at one frequency, while Load prepares an instance for ScanPeaks. Expected values come
// from tables and ClosedForm, held to tolerances, or from the same steps called by hand, held to
// the bit through Slots.
constexpr double kTwoPi = 6.28318530717958;
// The number of digits matters: the phase is rebuilt with this constant and compared bit by bit,
// so a longer pi could change its last bits and fail the test.
constexpr double kPi = 3.14159265358979;

// Circuit{} is the worked example, in ohm, farad and hertz.
using example::Circuit;
using example::Load;
using example::Respond;

// Comparing patterns lets a NaN equal the same NaN and tells -0 from +0, neither of which == on
// doubles does. The scan tests need this for circuits that overflow or divide by zero.
std::vector<std::uint64_t> Bits(const std::vector<double>& values)
{
    std::vector<std::uint64_t> bits;
    for (const double v : values)
        bits.push_back(std::bit_cast<std::uint64_t>(v));
    return bits;
}

// Every double a response leaves in the shared state, to compare bit by bit.
std::vector<std::uint64_t> Slots(const Modulo1& m) { return Bits(test::SharedSlots(m)); }

// ------------------------------------------------------------ complex helpers

struct DivideCase {
    const char* name;
    // The operands stand for (a + jb) / (c + jd), and re and im are the parts of the quotient: 1 /
    // 2j = -0.5j.
    double a, b, c, d;
    double re, im;
};

void PrintTo(const DivideCase& c, std::ostream* os) { *os << c.name; }

class ComplexDivideTest : public ::testing::TestWithParam<DivideCase> {};

TEST_P(ComplexDivideTest, GivesTheQuotient)
{
    const DivideCase& t = GetParam();
    Modulo1 m;
    m.ComplexDivide(t.a, t.b, t.c, t.d);
    EXPECT_EQ(m.QuotRe, t.re);
    EXPECT_EQ(m.QuotIm, t.im);
}

INSTANTIATE_TEST_SUITE_P(Examples, ComplexDivideTest,
                         ::testing::Values(DivideCase{"OneByTwoJ", 1, 0, 0, 2, 0, -0.5},
                                           DivideCase{"JByJ", 0, 1, 0, 1, 1, 0},
                                           DivideCase{"ItselfGivesOne", 3, 4, 3, 4, 1, 0}),
                         test::RowName{});

TEST(ComplexDivide, MayBeGivenItsOwnQuotientAsOperand)
{
    Modulo1 m;
    m.QuotRe = 3;
    m.QuotIm = 4;
    // All four operands come from the slots that receive the result. They must count with their
    // values from before the call: 25 / 25 = 1 and (4 * 3 - 3 * 4) / 25 = 0.
    m.ComplexDivide(m.QuotRe, m.QuotIm, m.QuotRe, m.QuotIm);
    EXPECT_EQ(m.QuotRe, 1);
    EXPECT_EQ(m.QuotIm, 0);
}

TEST(OpAmpGain, SinglePole)
{
    Modulo1 m;
    const double avo = 200000, fc = 3e6;

    // The gain is fc / (fc / avo + jf), which at f = 0 is avo with no imaginary part.
    m.OpAmpGain(0, fc, avo);
    EXPECT_NEAR(m.OpAmpRe, avo, avo * 1e-15);
    EXPECT_EQ(m.OpAmpIm, 0);
    // It leaves its operands and its quotient in the shared slots.
    EXPECT_EQ(m.NumRe, fc);
    EXPECT_EQ(m.NumIm, 0);
    EXPECT_EQ(m.DenRe, fc / avo);
    EXPECT_EQ(m.DenIm, 0);
    EXPECT_EQ(m.QuotRe, m.OpAmpRe);

    const double pole = fc / avo;
    // The pole lies at 3e6 / 200000 = 15 Hz. There both parts of the denominator are equal, so the
    // gain is avo / (1 + j) = avo / 2 * (1 - j).
    m.OpAmpGain(pole, fc, avo);
    EXPECT_NEAR(m.OpAmpRe, avo * 0.5, avo * 1e-14);
    EXPECT_NEAR(m.OpAmpIm, -avo * 0.5, avo * 1e-14);

    // At fc the gain is 1 / (1 / avo + j): modulus close to 1, nearly -j, with a real remainder of
    // 1 / avo = 5e-6.
    m.OpAmpGain(fc, fc, avo);
    EXPECT_NEAR(std::hypot(m.OpAmpRe, m.OpAmpIm), 1, 1e-10);
    EXPECT_NEAR(m.OpAmpRe, 5e-6, 1e-10);
    EXPECT_NEAR(m.OpAmpIm, -1, 1e-10);
}

TEST(PassiveNetwork, AtZeroFrequency)
{
    Modulo1 m;
    m.PassiveReciprocal(0, 1e-8, 1e-8, 1e4, 1e4);
    EXPECT_EQ(m.PassiveRe, 1);
    EXPECT_EQ(m.PassiveIm, 0);
    EXPECT_EQ(m.InvPassiveRe, 1);
    EXPECT_EQ(m.InvPassiveIm, 0);
    // The feedback term is j*w*R1*C1 over the denominator, which is 1 here, so it vanishes with
    // the frequency.
    m.FeedbackTerm(0, 1e-8, 1e-8, 1e4, 1e4);
    EXPECT_EQ(m.FeedbackRe, 0);
    EXPECT_EQ(m.FeedbackIm, 0);
}

TEST(PassiveNetwork, AtTheNaturalFrequencyOfEqualParts)
{
    const double R = 10000, C = 1e-8;
    const double f = 1 / (kTwoPi * R * C);
    Modulo1 m;
    // With w*R*C = 1 the denominator is 1 + 3j - 1 = 3j, its reciprocal -j/3. The feedback term
    // called next divides by it: j / 3j = 1/3, a real number.
    m.PassiveReciprocal(f, C, C, R, R);
    EXPECT_NEAR(m.PassiveRe, 0, 1e-14);
    EXPECT_NEAR(m.PassiveIm, 3, 1e-14);
    EXPECT_NEAR(m.InvPassiveRe, 0, 1e-14);
    EXPECT_NEAR(m.InvPassiveIm, -1.0 / 3, 1e-14);
    m.FeedbackTerm(f, C, C, R, R);
    EXPECT_NEAR(m.FeedbackRe, 1.0 / 3, 1e-14);
    EXPECT_NEAR(m.FeedbackIm, 0, 1e-14);
}

TEST(PassiveNetwork, FeedbackUsesTheLastDenominatorWhateverItsArguments)
{
    const double R = 10000, C = 1e-8;
    const double f = 1 / (kTwoPi * R * C);
    Modulo1 m;
    m.PassiveDenominator(0, C, C, R, R);  // D0 = 1 at f = 0
    // Called with the denominator for this same f, the term would be 1/3. It gives j here because
    // it takes the denominator left by the call before, so that call has to be made first and at
    // the same frequency.
    m.FeedbackTerm(f, C, C, R, R);
    // j*w*R1*C1 / 1 with w*R1*C1 = 1.
    EXPECT_NEAR(m.FeedbackRe, 0, 1e-15);
    EXPECT_NEAR(m.FeedbackIm, 1, 1e-14);
}

// ------------------------------------------------------------ the response

struct ResponseRow {
    double f, modulo, fase;
};

TEST(ResponseAt, WorkedExample)
{
    // The phase, in degrees, comes from an arctangent and stays within 90 either way. Between 1000
    // and 2000 Hz it therefore jumps up: a true -108.1741 reads as -108.1741 + 180 = 71.8259.
    const ResponseRow rows[] = {
        {0, 1.585987, 0},          {100, 1.585985, -5.1002},   {1000, 1.475740, -55.7907},
        {2000, 0.848324, 71.8259}, {10000, 0.040108, 12.6818}, {100000, 0.000401, -1.7344},
    };
    const Circuit c;
    for (const ResponseRow& r : rows) {
        SCOPED_TRACE("f = " + std::to_string(r.f));
        Modulo1 m;
        Respond(m, c, r.f);
        // The table has six decimals for the modulus and four for the phase; each tolerance is
        // half a unit of the last one, plus a little.
        EXPECT_NEAR(m.ModuloG, r.modulo, 5.1e-7);
        EXPECT_NEAR(m.FaseG, r.fase, 5.1e-5);
    }
}

TEST(ResponseAt, AtZeroFrequencyTheFiniteLoopGain)
{
    for (const double RB : {5860.0, 0.0, 10000.0}) {
        SCOPED_TRACE("RB = " + std::to_string(RB));
        Circuit c;
        c.RB = RB;
        const double K = 1 + RB / c.RA;
        Modulo1 m;
        Respond(m, c, 0);
        EXPECT_EQ(m.FaseG, 0);
        // At f = 0 the response is 1 / (1/K + 1/Avo). With K = 1.586 and Avo = 200000 that is
        // 1.585987, slightly below K.
        EXPECT_NEAR(m.ModuloG, K * c.Avo / (c.Avo + K), 1e-14);
    }
}

TEST(ResponseAt, NearIdealOpAmpGivesTheTextbookPeak)
{
    Circuit c;
    c.Avo = 1e12;
    c.fc = 1e15;
    const double K = 1 + c.RB / c.RA;
    Modulo1 m;
    Respond(m, c, 1 / (kTwoPi * c.R1 * c.C1));
    // For equal parts at this frequency the denominator is 3j and the feedback j, so H = 1 / (3j/K
    // - j) and its modulus K / (3 - K): 1.586 / 1.414 = 1.121641.
    EXPECT_NEAR(m.ModuloG, K / (3 - K), 1e-9);
    EXPECT_NEAR(m.ModuloG, 1.121641, 5e-7);
}

TEST(ResponseAt, PhaseJumpsWhereTheRealPartChangesSign)
{
    const Circuit c;
    const double fn = 1 / (kTwoPi * c.R1 * c.C1);
    Modulo1 m;
    // One percent either side of the natural frequency is far enough for GainRe to have a clear
    // sign, and near enough for the folded phase to be close to -90 and then +90 degrees.
    Respond(m, c, fn * 0.99);
    EXPECT_GT(m.GainRe, 0);
    EXPECT_LT(m.FaseG, -85);
    Respond(m, c, fn * 1.01);
    EXPECT_LT(m.GainRe, 0);
    EXPECT_GT(m.FaseG, 85);
}

// H = 1 / (D0/K + D0/A - j w R1 C1), written out independently of the steps.
std::complex<double> ClosedForm(const Circuit& c, double f)
{
    using C = std::complex<double>;
    const double w = kTwoPi * f;
    const C j(0, 1);
    const C d0 =
        1.0 + j * w * (c.R1 * c.C1 + c.R1 * c.C2 + c.R2 * c.C2) - w * w * c.R1 * c.R2 * c.C1 * c.C2;
    const C a = c.fc / (c.fc / c.Avo + j * f);
    const double K = 1 + c.RB / c.RA;
    return 1.0 / (d0 / K + d0 / a - j * w * c.R1 * c.C1);
}

TEST(ResponseAt, AgreesWithTheClosedFormOverAGrid)
{
    struct Pair {
        double first, second;
    };
    const Pair resistors[] = {{1e3, 1e4}, {1e4, 1e4}, {4.7e4, 2.2e3}};
    const Pair capacitors[] = {{1e-8, 1e-8}, {1e-9, 4.7e-8}, {2.2e-7, 1e-9}};
    const Pair gains[] = {{1e4, 0}, {1e4, 5860}, {1e4, 1e4}, {1e4, 1.5e4}};  // RA, RB
    const Pair opAmps[] = {{2e5, 3e6}, {1e5, 1e6}, {1e12, 1e15}};            // Avo, fc
    int checked = 0;
    // The loops visit 3 * 3 * 4 * 3 * 26 = 2808 points.
    for (const Pair& r : resistors)
        for (const Pair& cap : capacitors)
            for (const Pair& g : gains)
                for (const Pair& op : opAmps)
                    for (int i = -1; i <= 24; ++i) {
                        const Circuit c{r.first,   r.second,   g.first,  g.second,
                                        cap.first, cap.second, op.first, op.second};
                        // Index -1 stands for zero frequency, which a power of ten cannot give.
                        // The others run from 1 Hz to 1 MHz in quarter decades, so i = 6 gives
                        // 10^1.5 = 31.6 Hz.
                        const double f = i < 0 ? 0 : std::pow(10.0, i / 4.0);
                        const std::complex<double> h = ClosedForm(c, f);
                        if (std::abs(h) < 1e-9)
                            continue;
                        Modulo1 m;
                        Respond(m, c, f);
                        const std::string where =
                            "R " + std::to_string(r.first) + "/" + std::to_string(r.second) +
                            " C " + std::to_string(cap.first) + "/" + std::to_string(cap.second) +
                            " RB " + std::to_string(g.second) + " Avo " + std::to_string(op.first) +
                            " f " + std::to_string(f);
                        // The complex gain is compared as a whole because modulus and phase cannot
                        // tell H from -H: both have the same modulus and the same ratio of parts.
                        ASSERT_LT(std::abs(std::complex<double>(m.GainRe, m.GainIm) - h),
                                  1e-12 * std::abs(h))
                            << where;
                        ASSERT_NEAR(m.ModuloG, std::abs(h), 1e-12 * std::abs(h)) << where;
                        // A plain arctangent of the ratio, not std::arg, since FaseG is folded
                        // into the same half turn.
                        ASSERT_NEAR(m.FaseG, std::atan(h.imag() / h.real()) * 180 / kPi, 1e-9)
                            << where;
                        ++checked;
                    }
    EXPECT_GT(checked, 2000);  // the tiny-|H| skip must not hollow the grid out
}

TEST(ResponseAt, EqualsItsBuildingBlocksCalledInOrder)
{
    const Circuit c;
    for (const double f : {0.0, 1.0, 1591.0, 2000.0, 1e6}) {
        Modulo1 whole;
        Respond(whole, c, f);

        Modulo1 steps;
        // Leaves the passive denominator for FeedbackTerm further down and its reciprocal as the
        // numerator of the last division.
        steps.PassiveReciprocal(f, c.C1, c.C2, c.R1, c.R2);
        steps.OpAmpGain(f, c.fc, c.Avo);
        steps.NumRe = 1;
        steps.NumIm = 0;
        steps.DenRe = steps.OpAmpRe;
        steps.DenIm = steps.OpAmpIm;
        steps.ComplexDivide(steps.NumRe, steps.NumIm, steps.DenRe, steps.DenIm);
        // The quotient has to be copied out now, as the next division overwrites it.
        steps.InvOpAmpRe = steps.QuotRe;
        steps.InvOpAmpIm = steps.QuotIm;
        steps.FeedbackTerm(f, c.C1, c.C2, c.R1, c.R2);
        steps.NumRe = steps.InvPassiveRe;
        steps.NumIm = steps.InvPassiveIm;
        // H is the passive reciprocal over 1/K + 1/A - feedback, which is ClosedForm with both
        // sides divided by D0. Keep the grouping: adding in another order can round differently
        // and break the comparison of bits.
        steps.DenRe = ((1 / (1 + c.RB / c.RA)) + steps.InvOpAmpRe) - steps.FeedbackRe;
        steps.DenIm = steps.InvOpAmpIm - steps.FeedbackIm;
        steps.ComplexDivide(steps.NumRe, steps.NumIm, steps.DenRe, steps.DenIm);
        steps.GainRe = steps.QuotRe;
        steps.GainIm = steps.QuotIm;
        steps.ModuloG = std::sqrt(steps.GainRe * steps.GainRe + steps.GainIm * steps.GainIm);
        // This has to be the model's own Atan; the C library's may differ in the last bit.
        steps.FaseG = Atan(steps.GainIm / steps.GainRe) * 180 / kPi;

        // The intermediate slots are compared as well as the result, so a step that leaves
        // something else behind fails even if modulus and phase agree.
        EXPECT_EQ(Slots(whole), Slots(steps)) << "f = " << f;
    }
}

// RA = 0 leaves the op-amp open loop (1/K = 0); nothing traps or stops.
TEST(ResponseAt, ZeroRAIsTheOpenLoopLimit)
{
    Circuit c;
    c.RA = 0;
    Modulo1 m;
    Respond(m, c, 1000);
    Circuit open = c;
    // An infinite RB over RA = 1 makes K infinite and the D0/K term zero, the same limit without a
    // division by zero.
    open.RA = 1;
    open.RB = std::numeric_limits<double>::infinity();
    const std::complex<double> h = ClosedForm(open, 1000);
    EXPECT_NEAR(m.ModuloG, std::abs(h), 1e-12 * std::abs(h));
}

// ------------------------------------------------- a designed circuit, checked

struct DesignCheck {
    const char* name;
    DesignTexts texts;
};

void PrintTo(const DesignCheck& c, std::ostream* os) { *os << c.name; }

class DesignedCircuit : public ::testing::TestWithParam<DesignCheck> {};

TEST_P(DesignedCircuit, HasItsGainAndItsCutOff)
{
    const DesignTexts& t = GetParam().texts;
    Modulo1 m;
    const DesignOutcome out = RunDesign(m, t, ".");
    ASSERT_FALSE(out.message);

    // The design leaves R1, R2 and RB in kohm and RA in ohm.
    const double C = std::stod(t.C) * 1e-9;
    // The capacitor text is in nF and serves for both C1 and C2. The op-amp is nearly ideal, so
    // its finite gain does not show within the 1e-6 allowed below.
    const Circuit c{m.R1 * 1000, m.R2 * 1000, m.RA, m.RB * 1000, C, C, 1e12, 1e15};
    const double A = std::stod(t.A);
    const double ft = std::stod(t.ft);

    Modulo1 e;
    Respond(e, c, 0);
    // Kept in a local because the next Respond overwrites ModuloG. The response at f = 0 is the
    // pass-band gain: A = 20 dB means a factor of 10.
    const double passBand = e.ModuloG;
    EXPECT_NEAR(20 * std::log10(passBand), A, 1e-6);
    Respond(e, c, ft);
    // The cut-off is where the gain falls to 0.7071 of the one at f = 0, for each damping in the
    // table, including the peaked design whose gain rises first.
    EXPECT_NEAR(e.ModuloG / passBand, 1 / std::sqrt(2.0), 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, DesignedCircuit,
    ::testing::Values(DesignCheck{"Startup", {"0.707106781", "1000", "20", "10", "10"}},
                      DesignCheck{"LowDamping", {"0.5", "1000", "6", "10", "10"}},
                      DesignCheck{"CriticalUnityGain", {"1", "1000", "0", "10", "10"}},
                      DesignCheck{"HighDamping", {"1.2", "2500", "3", "4.7", "22"}},
                      DesignCheck{"Peaked", {"0.3", "50000", "10", "1", "1"}}),
    test::RowName{});

// ------------------------------------------------------------ the peak scan

struct ScanCase {
    const char* name;
    Circuit circuit;
    // Counts the steps, not the samples: a scan stores N + 1 of them.
    std::int32_t N;
    double moduloGMax, moduloTolerance;
    // The largest phase with its sign, not the largest magnitude, so it is negative if no sample
    // is above zero, as in the first and last cases.
    double faseGMax, faseTolerance;
};

void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name; }

class ScanPeaksTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ScanPeaksTest, FindsTheMaxima)
{
    const ScanCase& t = GetParam();
    Modulo1 m;
    Load(m, t.circuit, t.N);
    m.ScanPeaks();
    ASSERT_EQ(m.ModuloSamples.size(), static_cast<std::size_t>(t.N) + 1);
    ASSERT_EQ(m.FaseSamples.size(), static_cast<std::size_t>(t.N) + 1);
    EXPECT_NEAR(m.ModuloGMax, t.moduloGMax, t.moduloTolerance);
    EXPECT_NEAR(m.FaseGMax, t.faseGMax, t.faseTolerance);
    // The grid always ends at 1 MHz, and the last response is that one.
    EXPECT_EQ(m.f, 1e6);
    Modulo1 last;
    Respond(last, t.circuit, 1e6);
    EXPECT_EQ(m.ModuloG, last.ModuloG);
    EXPECT_EQ(m.FaseG, last.FaseG);
}

// 10 ohm and 1 nF put the natural frequency near 15.9 MHz, beyond the end of the scan. The phase
// then does not fold to positive values, and its maximum stays just below zero.
const Circuit kSmallParts{10, 10, 10000, 5860, 1e-9, 1e-9, 200000, 3e6};

// With N = 6 the samples fall on whole decades, and the phase maximum is the 10 kHz row of the
// worked example, 12.6818. With N = 1000 one lands just past the sign change and reads 89.4904, so
// the phase maximum depends strongly on N.
INSTANTIATE_TEST_SUITE_P(
    Examples, ScanPeaksTest,
    ::testing::Values(ScanCase{"TwoSamples", Circuit{}, 1, 1.585987, 5.1e-7, -0.0509, 5.1e-5},
                      ScanCase{"OnePerDecade", Circuit{}, 6, 1.585987, 1e-6, 12.6818, 5.1e-5},
                      ScanCase{"DefaultN", Circuit{}, 1000, 1.585989, 5.1e-7, 89.4904, 5.1e-5},
                      ScanCase{"NoSamplePastTheSignChange", kSmallParts, 1000, 1.585987, 5.1e-7,
                               -0.0000354, 5.1e-8}),
    test::RowName{});

TEST(ScanPeaks, FirstSampleAtOneHertz)
{
    Modulo1 m;
    Load(m, Circuit{}, 7);
    m.ScanPeaks();
    Modulo1 one;
    Respond(one, Circuit{}, 1);
    // The exponent 6 * 0 / 7 is 0, so the grid starts at 10^0 = 1 Hz and not at zero frequency.
    EXPECT_EQ(m.ModuloSamples[0], one.ModuloG);
    EXPECT_EQ(m.FaseSamples[0], one.FaseG);
}

// The scan evaluates its samples on locals; everything it leaves must be what
// ResponseAt, called for every sample in turn, gives.
TEST(ScanPeaks, MatchesResponseAtSampleBySampleToTheBit)
{
    Circuit zeroAvo;
    zeroAvo.Avo = 0;
    Circuit zeroFc;
    zeroFc.fc = 0;
    Circuit zeroRA;
    zeroRA.RA = 0;
    Circuit negative{-1e4, 2.2e3, 1e4, -3e3, 1e-8, -4.7e-9, 1e5, 1e6};
    // R1 * C1 is 1e310 here, more than a double holds, so infinities enter the steps. The scan has
    // to carry them as ResponseAt does.
    Circuit huge{1e300, 1e300, 1, 1e300, 1e10, 1e10, 1e308, 1e308};
    const Circuit circuits[] = {Circuit{}, kSmallParts, zeroAvo, zeroFc, zeroRA, negative, huge};
    for (const Circuit& c : circuits)
        for (const std::int32_t n : {1, 6, 7, 1000}) {
            Modulo1 m;
            Load(m, c, n);
            m.ScanPeaks();

            Modulo1 ref;
            Load(ref, c, n);
            // The maxima start from the first sample and move on ties, kept as
            // the samples come: nothing reads a sample that may not be there.
            std::vector<double> mod, fase;
            for (std::int32_t i = 0; i <= n; ++i) {
                // The product 6 * i is formed before the division, and this order is part of the
                // expected bits. For n = 1000, i = 500 gives exponent 3 and 1000 Hz; for n = 7, i
                // = 3 gives 18 / 7 and about 373 Hz.
                ref.f = Pow10(static_cast<double>(6 * i) / static_cast<double>(n));
                ref.ResponseAt(ref.f, ref.Avo, ref.fc, ref.C1, ref.C2, ref.R1, ref.R2, ref.RA,
                               ref.RB);
                mod.push_back(ref.ModuloG);
                fase.push_back(ref.FaseG);
            }
            for (std::size_t i = 0; i < mod.size(); ++i) {
                // A comparison with NaN is false, so a NaN in the first sample stays as the
                // maximum and a later one is passed over. Moving on ties shows in the bits when +0
                // is followed by -0.
                if (i == 0 || mod[i] >= ref.ModuloGMax)
                    ref.ModuloGMax = mod[i];
                if (i == 0 || fase[i] >= ref.FaseGMax)
                    ref.FaseGMax = fase[i];
            }

            const std::string where = "R1 " + std::to_string(c.R1) + " Avo " +
                                      std::to_string(c.Avo) + " N " + std::to_string(n);
            EXPECT_EQ(Bits(m.ModuloSamples), Bits(mod)) << where;
            EXPECT_EQ(Bits(m.FaseSamples), Bits(fase)) << where;
            EXPECT_EQ(Slots(m), Slots(ref)) << where;
        }
}

TEST(ScanPeaks, BelowOneSampleStepChangesNothing)
{
    for (const std::int32_t n : {0, -1, std::numeric_limits<std::int32_t>::min()}) {
        Modulo1 m;
        Load(m, Circuit{}, 6);
        // A real scan first, so that there are seven samples and two maxima which the scan with a
        // bad N could disturb.
        m.ScanPeaks();
        const std::vector<double> mod = m.ModuloSamples;
        const std::vector<std::uint64_t> before = Slots(m);
        m.N = n;
        m.ScanPeaks();
        EXPECT_EQ(Slots(m), before) << "N = " << n;
        EXPECT_EQ(m.ModuloSamples, mod) << "N = " << n;
    }
}

TEST(ScanPeaks, ShrinksAndGrowsWithN)
{
    Modulo1 m;
    Load(m, Circuit{}, 0);
    // The vectors go from 1001 samples to 7 and up to 1201 on one instance; nothing from a longer
    // scan may linger behind a shorter one.
    for (const std::int32_t n : {1000, 6, 1200}) {
        m.N = n;
        m.ScanPeaks();
        EXPECT_EQ(m.ModuloSamples.size(), static_cast<std::size_t>(n) + 1);
        EXPECT_EQ(m.FaseSamples.size(), static_cast<std::size_t>(n) + 1);
    }
}

}  // namespace
}  // namespace caldrina
