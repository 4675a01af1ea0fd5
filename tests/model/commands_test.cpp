// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The buttons' computations: checks in order, refusals, state effects and
// the worked examples, through the texts the fields would hold.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "commands.h"
#include "example_circuit.h"
#include "numbers.h"
#include "row_name.h"

namespace caldrina {
namespace {

// Types texts into the design, verification, plot, decade range and capacitor commands and
// compares both results of a call: the outcome with its captions or message, and the numbers left
// in Modulo1. A text goes through two gates. The field check looks at its characters and sets
// fieldRejected; conversion and range checks come later and refuse with a message while
// fieldRejected stays false. Tests of refusals therefore put marker numbers in the module first,
// to see how far a command got before it stopped.
const std::string kHint =
    ". Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in "
    "forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3";

// The order is z, ft in Hz, A in dB, C in nF, RA in kohm; tests that write the texts as a bare
// list depend on it.
DesignTexts StartupDesign() { return {"0.707106781", "1000", "20", "10", "10"}; }

// ---------------------------------------------------------------- design

TEST(Design, StartupValuesGiveTheWorkedExample)
{
    Modulo1 m;
    const DesignOutcome out = RunDesign(m, StartupDesign(), ".");
    EXPECT_FALSE(out.fieldRejected);
    EXPECT_FALSE(out.message);
    // The least gain for this damping: z^2 is 0.5, and 20 log10(2 - 0.5) = 3.52 dB.
    EXPECT_EQ(out.label12, "3.52");
    EXPECT_EQ(out.label13, "439.34E-02");
    EXPECT_EQ(out.label19, "576.55E-01");
    EXPECT_EQ(out.label22, "900.00E-01");
    // A design leaves R1, R2 and RB in kohm but RA in ohm. 20 dB is a gain K of 10, so RB = 10 *
    // (10 - 1) = 90 kohm, next to an RA of 10000.
    EXPECT_NEAR(m.R1, 4.39341, 5e-6);
    EXPECT_NEAR(m.R2, 57.6552, 5e-5);
    EXPECT_NEAR(m.RB, 90, 1e-9);
    EXPECT_EQ(m.RA, 10000);
    EXPECT_EQ(m.ft, 1000);
}

TEST(Design, CommaLocaleChangesOnlyTheLeastGain)
{
    Modulo1 m;
    const DesignOutcome out = RunDesign(m, StartupDesign(), ",");
    // The separator argument shows in this caption only; the three in exponent form keep the
    // point.
    EXPECT_EQ(out.label12, "3,52");
    EXPECT_EQ(out.label13, "439.34E-02");
    EXPECT_EQ(out.label19, "576.55E-01");
    EXPECT_EQ(out.label22, "900.00E-01");
}

// One row of typed values and the four captions they give. The r1, r2 and rb captions are in kohm
// with three digits before the point: "995.26E-02" reads 9.9526.
struct DesignCase {
    const char* name;
    DesignTexts texts;
    const char* label12;
    const char* r1;
    const char* r2;
    const char* rb;
};

class DesignExamples : public testing::TestWithParam<DesignCase> {};

TEST_P(DesignExamples, Captions)
{
    const DesignCase& c = GetParam();
    Modulo1 m;
    const DesignOutcome out = RunDesign(m, c.texts, ".");
    ASSERT_FALSE(out.message) << *out.message;
    // Every row checks all four captions.
    EXPECT_EQ(out.label12, c.label12);
    EXPECT_EQ(out.label13, c.r1);
    EXPECT_EQ(out.label19, c.r2);
    EXPECT_EQ(out.label22, c.rb);
}

// K is 10^(A / 20) and RB is RA * (K - 1). ZetaHalf asks for 6 dB, above its bound of 20
// log10(1.75) = 4.86 dB: K = 1.99526 and RB = 9.9526 kohm. A gain below 0 dB is accepted too while
// it is not under the bound: with z = 1.2 the bound is -5.04 dB, and -3 dB gives K = 0.70795 and
// RB = -2.9205 kohm.
INSTANTIATE_TEST_SUITE_P(Worked, DesignExamples,
                         testing::Values(
                             // boundary gain: A equal to Amin passes, K - 1 = 0, s = 0
                             DesignCase{"ZetaOneGainZero",
                                        {"1", "1000", "0", "10", "10"},
                                        "0.00",
                                        "102.43E-01",
                                        "102.43E-01",
                                        "000.00E+00"},
                             DesignCase{"ZetaHalf",
                                        {"0.5", "1000", "6", "10", "10"},
                                        "4.86",
                                        "203.42E-01",
                                        "201.48E-01",
                                        "995.26E-02"},
                             DesignCase{"NegativeGainGivesNegativeRB",
                                        {"1.2", "1000", "-3", "10", "10"},
                                        "-5.04",
                                        "501.59E-02",
                                        "125.95E-01",
                                        "-292.05E-02"},
                             // extra characters after the number are ignored: ft is 1000.5, and
                             // R1 and R2 are those of the start-up values over 1.0005
                             DesignCase{"TrailingDotsIgnored",
                                        {"0.707106781", "1000.5.7", "20", "10", "10"},
                                        "3.52",
                                        "439.12E-02",
                                        "576.26E-01",
                                        "900.00E-01"}),
                         test::RowName{});

// The minus sign comes in addition to the five digits and takes the place of none; the module
// keeps the unrounded value.
TEST(Design, NegativeGainRowKeepsAllDigits)
{
    Modulo1 m;
    const DesignOutcome out = RunDesign(m, {"1.2", "1000", "-3", "10", "10"}, ",");
    EXPECT_EQ(out.label22, "-292.05E-02");
    EXPECT_NEAR(m.RB, -2.92054, 5e-6);
}

// checkfield_test.cpp has a struct of the same name with other members; the unnamed namespace
// keeps the two types apart when both files are linked into one program.
struct FieldCase {
    const char* name;
    int field;  // index into DesignTexts order
    const char* text;
    std::string expected;
};

class DesignFieldMessages : public testing::TestWithParam<FieldCase> {};

TEST_P(DesignFieldMessages, OneMessageAndNothingChanges)
{
    const FieldCase& c = GetParam();
    DesignTexts t = StartupDesign();
    // The index in a row counts along this list, so the two must keep the same order. The pointers
    // lead into the local copy, which is otherwise the start-up design and passes.
    std::string* fields[] = {&t.z, &t.ft, &t.A, &t.C, &t.RA};
    *fields[c.field] = c.text;
    Modulo1 m;
    // Markers that no start-up value would produce: a field that is refused must leave even the
    // ones before it unstored.
    m.ft = 7;
    m.RA = 8;
    m.R1 = 9;
    const DesignOutcome out = RunDesign(m, t, ".");
    EXPECT_EQ(out.message, c.expected);
    EXPECT_TRUE(out.fieldRejected);
    EXPECT_FALSE(out.label12);
    EXPECT_FALSE(out.label13);
    EXPECT_EQ(m.ft, 7);
    EXPECT_EQ(m.RA, 8);
    EXPECT_EQ(m.R1, 9);
}

// An empty text and a bad one get different sentences, and kHint brings its own leading full stop.
// Some of the messages for empty fields end in a blank and others do not; the comparison is exact,
// so copy them as they are.
INSTANTIATE_TEST_SUITE_P(
    Checks, DesignFieldMessages,
    testing::Values(
        FieldCase{"EmptyZ", 0, "", "Hai dimenticato di scrivere il fattore di smorzamento z"},
        FieldCase{"BadZ", 0, "0,7",
                  "Errore di inserimento dati per il fattore di smorzamento z" + kHint},
        FieldCase{"EmptyFt", 1, "",
                  "Hai dimenticato di scrivere la frequenza di taglio desiderata ft "},
        FieldCase{"BadFt", 1, "1 kHz",
                  "Errore di inserimento dati per la frequenza di taglio ft" + kHint},
        FieldCase{"EmptyA", 2, "",
                  "Hai dimenticato di scrivere il guadagno in centro banda desiderato in dB "},
        FieldCase{"BadA", 2, "20dB",
                  "Errore di inserimento dati per il guadagno in centro banda desiderato in dB" +
                      kHint},
        FieldCase{"EmptyC", 3, "", "Hai dimenticato di scrivere il valore di C1=C2 in nF"},
        FieldCase{"BadC", 3, "10n",
                  "Errore di inserimento dati per il valore di C1=C2 in nF" + kHint},
        FieldCase{"EmptyRA", 4, "",
                  "Hai dimenticato di scrivere il valore della resistenza RA in kohm "},
        FieldCase{"BadRA", 4, "ten",
                  "Errore di inserimento dati per il valore della resistenza RA in kohm" + kHint}),
    test::RowName{});

// The three fields after ft are empty, which would give messages of their own; the check stops at
// ft and reports nothing beyond it.
TEST(Design, FirstBadFieldWins)
{
    Modulo1 m;
    const DesignOutcome out = RunDesign(m, {"0.7", "x", "", "", ""}, ".");
    EXPECT_TRUE(out.fieldRejected);
    EXPECT_EQ(out.message, "Errore di inserimento dati per la frequenza di taglio ft" + kHint);
}

TEST(Design, GainBelowBoundShowsBoundThenRefusesKeepingResults)
{
    Modulo1 m;
    // A first design fills the module, so that the refused one below has results to keep; zeros
    // would not tell kept from cleared.
    ASSERT_FALSE(RunDesign(m, StartupDesign(), ".").message);
    const double r1 = m.R1, r2 = m.R2, rb = m.RB, ra = m.RA;
    const DesignOutcome out = RunDesign(m, {"0.5", "2000", "3", "22", "47"}, ".");
    EXPECT_FALSE(out.fieldRejected);
    // z = 0.5 needs at least 4.86 dB and 3 dB is asked: the bound is shown even though the design
    // is refused, which tells the user how far to go.
    EXPECT_EQ(out.label12, "4.86");
    EXPECT_EQ(out.message, "Devi aumentare A, espresso in dB, per ottenere soluzioni reali");
    EXPECT_FALSE(out.label13);
    EXPECT_EQ(m.ft, 2000);  // stored before the check
    // The refused texts ask for 47 kohm, so an RA stored too early would read 47000 here.
    EXPECT_EQ(m.RA, ra);
    EXPECT_EQ(m.R1, r1);
    EXPECT_EQ(m.R2, r2);
    EXPECT_EQ(m.RB, rb);
}

// Texts that pass the field check but lead to no design, because a converted value is zero or
// infinite or the formulas give no finite result.
struct RefusalCase {
    const char* name;
    DesignTexts texts;
    const char* message;
};

class DesignRefusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(DesignRefusals, OneMessageNoResultCaption)
{
    const RefusalCase& c = GetParam();
    Modulo1 m;
    m.R1 = 1;
    m.R2 = 2;
    m.RB = 3;
    const DesignOutcome out = RunDesign(m, c.texts, ".");
    // False even where the message is the one for bad input: "1e999" has only allowed characters
    // and fails later, on conversion.
    EXPECT_FALSE(out.fieldRejected);
    EXPECT_EQ(out.message, c.message);
    EXPECT_FALSE(out.label13);
    EXPECT_FALSE(out.label19);
    EXPECT_FALSE(out.label22);
    EXPECT_EQ(m.R1, 1);
    EXPECT_EQ(m.R2, 2);
    EXPECT_EQ(m.RB, 3);
    // The bound may or may not have been worked out before the refusal, so the caption is optional
    // here; if present it must hold a real number.
    if (out.label12) {
        EXPECT_EQ(out.label12->find("nan"), std::string::npos);
        EXPECT_EQ(out.label12->find("inf"), std::string::npos);
    }
}

// A lone "-" and "e5" read as 0, which is how CZeroTestedBeforeFt makes both C and ft zero and
// sees C reported. 1e-320 is still above zero as typed, but in farad it is 1e-329, below the
// smallest double. 1e307 kohm is finite, but 1e310 ohm is beyond the largest double, about
// 1.8e308. A gain of 1e6 dB would be 10^50000.
INSTANTIATE_TEST_SUITE_P(
    LeftOpen, DesignRefusals,
    testing::Values(
        RefusalCase{"CZero", {"0.7", "1000", "20", "0", "10"}, "C non può essere zero!"},
        RefusalCase{
            "CUnderflowsToZero", {"0.7", "1000", "20", "1e-320", "10"}, "C non può essere zero!"},
        RefusalCase{"FtZero", {"0.7", "0", "20", "10", "10"}, "ft non può essere zero!"},
        RefusalCase{
            "CZeroTestedBeforeFt", {"0.7", "-", "20", "e5", "10"}, "C non può essere zero!"},
        RefusalCase{"InfiniteZ",
                    {"1e999", "1000", "20", "10", "10"},
                    "Errore di inserimento dati per il fattore di smorzamento z. Puoi scrivere "
                    "soltanto numeri razionali con il punto come separatore decimale, anche in "
                    "forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3"},
        RefusalCase{"RaOverflowsInKohm",
                    {"0.7", "1000", "20", "10", "1e307"},
                    "Errore di inserimento dati per il valore della resistenza RA in kohm. Puoi "
                    "scrivere soltanto numeri razionali con il punto come separatore decimale, "
                    "anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3"},
        // the square of the natural frequency underflows: R1 has no value
        RefusalCase{"TinyFt",
                    {"0.7", "1e-300", "20", "10", "10"},
                    "Con questi dati il progetto non ha soluzione!"},
        RefusalCase{"HugeGain",
                    {"0.7", "1000", "1e6", "10", "10"},
                    "Con questi dati il progetto non ha soluzione!"}),
    test::RowName{});

TEST(Design, DampingBeyondRootTwoLeavesBoundEmptyAndDesigns)
{
    Modulo1 m;
    const DesignOutcome out = RunDesign(m, {"2", "1000", "-40", "10", "10"}, ".");
    EXPECT_FALSE(out.message);
    // Set but empty, unlike the captions of a rejected field, which are not set at all. With z = 2
    // the bound would be the logarithm of 2 - 4 = -2, so there is no least gain and even -40 dB
    // designs.
    EXPECT_EQ(out.label12, "");
    ASSERT_TRUE(out.label13);
    EXPECT_TRUE(std::isfinite(m.R1) && m.R1 > 0);
    EXPECT_TRUE(std::isfinite(m.R2) && m.R2 > 0);
}

TEST(Design, GainAtTheBoundIsTheBoundarySolution)
{
    // A typed as the bound itself, to the last digit (17 digits give back
    // the very double): every case designs, none is refused. The square root
    // of the gain step may see a rounding residue below zero (it does for
    // z = 0.3 and 0.6); the solution is still the boundary one, s = 0, where
    // R2 / R1 = z^2 and K - 1 = 1 - z^2.
    for (const double z : {0.3, 0.5, 0.6, 0.707106781, 0.9, 1.1, 1.3}) {
        SCOPED_TRACE("z = " + std::to_string(z));
        // Has to be the same expression, in doubles, as the bound that the design compares with; a
        // rewritten formula could differ in the last digit and land below it.
        const double amin = 20 * std::log(2 - std::pow(z, 2)) / std::log(10.0);
        char a[40];
        std::snprintf(a, sizeof a, "%.17g", amin);
        char zt[40];
        std::snprintf(zt, sizeof zt, "%.17g", z);
        Modulo1 m;
        const DesignOutcome out = RunDesign(m, {zt, "1000", a, "10", "10"}, ".");
        // The message is dereferenced only when the expectation fails, and then there is one to
        // read.
        EXPECT_FALSE(out.message) << *out.message;
        // Goes on to the next z after a failure, so that one run shows every damping that is
        // refused.
        if (out.message)
            continue;
        ASSERT_TRUE(out.label12 && out.label13 && out.label19 && out.label22);
        // The tolerance is relative to z^2. For z = 0.5 the ratio is 0.25, and the line below
        // expects RB = 10 * 0.75 = 7.5 kohm; for z = 1.1 it expects -2.1.
        EXPECT_NEAR(m.R2 / m.R1, z * z, 1e-12 * z * z);
        EXPECT_NEAR(m.RB, 10 * (1 - z * z), 1e-12);  // RA = 10 kohm
    }
}

// A designed circuit, built with a near-ideal op-amp, has the pass-band gain
// A dB and falls to 1/sqrt(2) of it at ft.
TEST(Design, DesignedCircuitMeetsItsTargets)
{
    const double kOneOverRoot2 = 1 / std::sqrt(2.0);
    for (const char* z : {"0.3", "0.5", "0.707106781", "1", "1.3"}) {
        for (const char* ft : {"10", "1000", "25000"}) {
            for (const char* A : {"6", "12", "20"}) {
                Modulo1 m;
                const DesignTexts t{z, ft, A, "10", "4.7"};
                const DesignOutcome out = RunDesign(m, t, ".");
                // Every A here is above the least gain of every z (at most 6.02 dB).
                ASSERT_FALSE(out.message) << z << " " << ft << " " << A << ": " << *out.message;
                // ResponseAt wants ohm throughout: the three designed values are scaled from kohm,
                // while RA is in ohm already and must not be scaled again.
                const double R1 = m.R1 * 1000, R2 = m.R2 * 1000, RB = m.RB * 1000, RA = m.RA;
                // C repeats the "10" nF typed above and has to change with it. Avo and fc are so
                // large that the op-amp adds no error visible at 25 kHz, the highest ft.
                const double C = 10e-9, Avo = 1e15, fc = 1e18;
                const double K = std::pow(10.0, std::stod(A) / 20);
                const double ftv = std::stod(ft);
                // Four decades below ft, 0.1 Hz for ft = 1000, the gain is flat and equals K.
                // ResponseAt leaves its result in ModuloG, so each call must be checked before the
                // next.
                m.ResponseAt(ftv * 1e-4, Avo, fc, C, C, R1, R2, RA, RB);
                EXPECT_NEAR(m.ModuloG / K, 1, 1e-6) << z << " " << ft << " " << A;
                m.ResponseAt(ftv, Avo, fc, C, C, R1, R2, RA, RB);
                EXPECT_NEAR(m.ModuloG / K, kOneOverRoot2, 1e-6) << z << " " << ft << " " << A;
            }
        }
    }
}

// ---------------------------------------------------------------- verification

// The worked example, as typed: R1 = R2 = RA = 10 kohm, RB = 5.86 kohm, C1 = C2 = 10 nF.
using example::WorkedTexts;

TEST(Verification, WorkedExample)
{
    Modulo1 m;
    const VerifyOutcome out = RunVerification(m, WorkedTexts(), ".");
    EXPECT_FALSE(out.fieldRejected);
    ASSERT_FALSE(out.message) << *out.message;
    EXPECT_EQ(out.label35, "1.48");
    EXPECT_EQ(out.label44, "-55.79");
    EXPECT_EQ(out.label50, "1.6");
    EXPECT_EQ(m.R1, 10000);
    EXPECT_EQ(m.RB, 5860);
    // 1e-8 has no exact binary form and the conversion from nF may round, hence a comparison
    // within a few units in the last place. The values in ohm and hertz are whole numbers and are
    // compared exactly.
    EXPECT_DOUBLE_EQ(m.C1, 1e-8);
    EXPECT_EQ(m.fc, 3e6);
    EXPECT_EQ(m.N, 1000);
    EXPECT_EQ(m.f, 1e6);  // the scan's last sample
}

TEST(Verification, FoldedPhaseAndCommaSeparator)
{
    Modulo1 m;
    CircuitTexts t = WorkedTexts();
    t.f = "2000";
    const VerifyOutcome out = RunVerification(m, t, ",");
    EXPECT_EQ(out.label35, "0,85");
    // At 2000 Hz the filter is above its natural frequency, 1 / (2 pi * 10 kohm * 10 nF) or about
    // 1592 Hz, and lags by more than 90 degrees. The phase of -108.17 is shown folded by 180
    // degrees: 71.83.
    EXPECT_EQ(out.label44, "71,83");
    EXPECT_EQ(out.label50, "1,6");
}

TEST(Verification, DirectCurrentGain)
{
    Modulo1 m;
    CircuitTexts t = WorkedTexts();
    // Zero is a valid frequency and a valid RB, though RA, Avo and fc refuse it. With RB = 0 the
    // gain K is 1, and an Avo of 200000 gives 0.999995, shown as 1.00.
    t.f = "0";
    t.RB = "0";
    const VerifyOutcome out = RunVerification(m, t, ".");
    EXPECT_EQ(out.label44, "0.00");
    EXPECT_EQ(out.label35, "1.00");  // Avo / (Avo + 1)
}

// The worked example with one field's text replaced, and the message it gives.
struct CircuitFieldCase {
    const char* name;
    // A pointer to member names the field directly, so the rows do not depend on the order of
    // CircuitTexts; t.*(c.field) reaches the string.
    std::string CircuitTexts::*field;
    const char* text;
    std::string expected;
};

class VerificationFieldMessages : public testing::TestWithParam<CircuitFieldCase> {};

TEST_P(VerificationFieldMessages, OneMessageNothingStored)
{
    const CircuitFieldCase& c = GetParam();
    CircuitTexts t = WorkedTexts();
    t.*(c.field) = c.text;
    Modulo1 m;
    // R1 comes early and N last, and the marker must survive a bad N too: R1 is stored only after
    // every text has passed the check.
    m.R1 = 123;
    const VerifyOutcome out = RunVerification(m, t, ".");
    EXPECT_EQ(out.message, c.expected);
    EXPECT_TRUE(out.fieldRejected);
    EXPECT_FALSE(out.label35);
    EXPECT_EQ(m.R1, 123);
}

// The ten fields, first empty and then bad. The two messages of one field may be worded
// differently, as MHz and Mhz for fc, and N has an ending of its own without kHint. A text of one
// blank counts as bad, not as empty.
INSTANTIATE_TEST_SUITE_P(
    Checks, VerificationFieldMessages,
    testing::Values(
        CircuitFieldCase{"EmptyC1", &CircuitTexts::C1, "",
                         "Hai dimenticato di scrivere il valore di C1 in nF"},
        CircuitFieldCase{"EmptyR1", &CircuitTexts::R1, "",
                         "Hai dimenticato di scrivere il valore di R1 in kohm"},
        CircuitFieldCase{"EmptyR2", &CircuitTexts::R2, "",
                         "Hai dimenticato di scrivere il valore di R2 in kohm "},
        CircuitFieldCase{"EmptyRA", &CircuitTexts::RA, "",
                         "Hai dimenticato di scrivere il valore di RA in kohm"},
        CircuitFieldCase{"EmptyRB", &CircuitTexts::RB, "",
                         "Hai dimenticato di scrivere il valore di RB in kohm "},
        CircuitFieldCase{"EmptyAvo", &CircuitTexts::Avo, "",
                         "Hai dimenticato di scrivere il valore di Avo "},
        CircuitFieldCase{"EmptyFc", &CircuitTexts::fc, "",
                         "Hai dimenticato di scrivere il valore di fc in MHz "},
        CircuitFieldCase{"EmptyC2", &CircuitTexts::C2, "",
                         "Hai dimenticato di scrivere il valore di C2 in nF "},
        CircuitFieldCase{"EmptyF", &CircuitTexts::f, "",
                         "Hai dimenticato di scrivere il valore della frequenza f in Hz per cui "
                         "vuoi calcolare modulo e fase "},
        CircuitFieldCase{"EmptyN", &CircuitTexts::N, "",
                         "Hai dimenticato di scrivere il valore del numero di campioni N "},
        CircuitFieldCase{"BadC1", &CircuitTexts::C1, "10 nF",
                         "Errore di inserimento dati per il valore di C1 in nF" + kHint},
        CircuitFieldCase{"BadR1", &CircuitTexts::R1, "10k",
                         "Errore di inserimento dati per il valore di R1 in kohm" + kHint},
        CircuitFieldCase{"BadR2", &CircuitTexts::R2, "1,5",
                         "Errore di inserimento dati per il valore di R2 in kohm" + kHint},
        CircuitFieldCase{"BadRA", &CircuitTexts::RA, " ",
                         "Errore di inserimento dati per il valore di RA in kohm" + kHint},
        CircuitFieldCase{"BadRB", &CircuitTexts::RB, "x",
                         "Errore di inserimento dati per il valore di RB in kohm" + kHint},
        CircuitFieldCase{"BadAvo", &CircuitTexts::Avo, "2e5!",
                         "Errore di inserimento dati per il valore di Avo" + kHint},
        CircuitFieldCase{"BadFc", &CircuitTexts::fc, "3MHz",
                         "Errore di inserimento dati per il valore di fc in Mhz" + kHint},
        CircuitFieldCase{"BadC2", &CircuitTexts::C2, "1/2",
                         "Errore di inserimento dati per il valore di C2 in nF" + kHint},
        CircuitFieldCase{"BadF", &CircuitTexts::f, "1k",
                         "Errore di inserimento dati per il valore frequenza f in Hz per cui vuoi "
                         "calcolare modulo e fase" +
                             kHint},
        CircuitFieldCase{"BadN", &CircuitTexts::N, "mille",
                         "Errore di inserimento dati per il valore del numero di campioni N. Puoi "
                         "scrivere soltanto numeri interi"}),
    test::RowName{});

// C1 is the first field checked, so its empty text is reported and the bad R1 after it is not
// reached.
TEST(Verification, EarlierEmptyFieldWinsOverLaterBadOnes)
{
    CircuitTexts t;  // all empty
    t.R1 = "x";
    Modulo1 m;
    const VerifyOutcome out = RunVerification(m, t, ".");
    EXPECT_TRUE(out.fieldRejected);
    EXPECT_EQ(out.message, "Hai dimenticato di scrivere il valore di C1 in nF");
}

// "0E3" is a zero written with allowed characters, so it is refused only after conversion. Values
// are stored as they are converted: R1 is already 22000 and Avo 0, while fc and N, which come
// after Avo, keep their markers. The zero in fc would be refused as well, but Avo stops the
// command first.
TEST(Verification, AvoZeroStoresWhatCameBeforeAndWinsOverFc)
{
    Modulo1 m;
    m.fc = 42;
    m.N = 7;
    CircuitTexts t = WorkedTexts();
    t.Avo = "0E3";
    t.fc = "0";
    t.R1 = "22";
    const VerifyOutcome out = RunVerification(m, t, ".");
    EXPECT_FALSE(out.fieldRejected);
    EXPECT_EQ(out.message, "Avo non può essere zero!");
    EXPECT_EQ(m.MsgText, "Avo non può essere zero!");
    EXPECT_FALSE(out.label35);
    EXPECT_EQ(m.R1, 22000);
    EXPECT_EQ(m.Avo, 0);
    EXPECT_EQ(m.fc, 42);
    EXPECT_EQ(m.N, 7);
}

// The value is stored before it is tested, so fc is left at 0; N comes later and keeps its 7.
TEST(Verification, FcZeroStoresFcKeepsN)
{
    Modulo1 m;
    m.N = 7;
    CircuitTexts t = WorkedTexts();
    t.fc = "-";  // leading number 0
    const VerifyOutcome out = RunVerification(m, t, ".");
    EXPECT_EQ(out.message, "fc non può essere zero!");
    EXPECT_EQ(m.fc, 0);
    EXPECT_EQ(m.N, 7);
}

using RefuseCase = CircuitFieldCase;

// Rows of the same form as the field messages, but with texts that pass the field check and are
// refused afterwards.
class VerificationRefusals : public testing::TestWithParam<RefuseCase> {};

TEST_P(VerificationRefusals, OneMessageNoCaption)
{
    const RefuseCase& c = GetParam();
    CircuitTexts t = WorkedTexts();
    t.*(c.field) = c.text;
    Modulo1 m;
    const VerifyOutcome out = RunVerification(m, t, ".");
    EXPECT_FALSE(out.fieldRejected);
    EXPECT_EQ(out.message, c.expected);
    EXPECT_FALSE(out.label35);
    EXPECT_FALSE(out.label44);
    EXPECT_FALSE(out.label50);
}

// Shared by the verification and plot tests, since both commands refuse N in the same words.
const std::string kNRange = "Il numero di campioni N deve essere compreso tra 1 e 1000000!";

// N is rounded before the range test: 0.5 becomes 0 and 1000000.6 becomes 1000001, both outside.
// 1e20 is finite and gets the range message although no 32-bit integer holds it; 1e400 is infinite
// and counts as bad input. Scaling can overflow too: 1e306 kohm and 1e303 MHz both come to 1e309.
// C1 at 1e300 nF is still finite in farad, so the refusal comes from the response itself.
INSTANTIATE_TEST_SUITE_P(
    LeftOpen, VerificationRefusals,
    testing::Values(
        RefuseCase{"RaZero", &CircuitTexts::RA, "0.0", "RA non può essere zero!"},
        RefuseCase{"NZero", &CircuitTexts::N, "0", kNRange},
        RefuseCase{"NHalfRoundsToZero", &CircuitTexts::N, "0.5", kNRange},
        RefuseCase{"NNegative", &CircuitTexts::N, "-5", kNRange},
        RefuseCase{"NTooLarge", &CircuitTexts::N, "1000000.6", kNRange},
        RefuseCase{"NBeyondInt32", &CircuitTexts::N, "1e20", kNRange},
        RefuseCase{"NInfinite", &CircuitTexts::N, "1e400",
                   "Errore di inserimento dati per il valore del numero di campioni N. Puoi "
                   "scrivere soltanto numeri interi"},
        RefuseCase{"R1Infinite", &CircuitTexts::R1, "1e999",
                   "Errore di inserimento dati per il valore di R1 in kohm" + kHint},
        RefuseCase{"R2OverflowsInOhm", &CircuitTexts::R2, "1e306",
                   "Errore di inserimento dati per il valore di R2 in kohm" + kHint},
        RefuseCase{"FcOverflowsInHz", &CircuitTexts::fc, "1e303",
                   "Errore di inserimento dati per il valore di fc in Mhz" + kHint},
        RefuseCase{"FInfinite", &CircuitTexts::f, "9e999",
                   "Errore di inserimento dati per il valore frequenza f in Hz per cui vuoi "
                   "calcolare modulo e fase" +
                       kHint},
        RefuseCase{"ResponseOverflows", &CircuitTexts::C1, "1e300",
                   "Con questi valori non è possibile calcolare la risposta!"}),
    test::RowName{});

TEST(Verification, NRoundsHalvesToEven)
{
    // Ties go to the even neighbour: 2.5 to 2 but 3.5 to 4, and 999999.5 to 1000000, which is
    // still in range. Only the first element spells out the pair; the others take its type.
    for (auto [text, n] : {std::pair{"2.5", 2},
                           {"3.5", 4},
                           {"1.5", 2},
                           {"999999.5", 1000000},
                           {"1000000", 1000000},
                           {"1", 1}}) {
        Modulo1 m;
        CircuitTexts t = WorkedTexts();
        t.N = text;
        const VerifyOutcome out = RunVerification(m, t, ".");
        EXPECT_FALSE(out.message) << text;
        EXPECT_EQ(m.N, n) << text;
    }
}

TEST(Verification, ConversionOrderDecidesWhichOverflowIsReported)
{
    // RA is converted before RB here (the plot commands do the opposite).
    CircuitTexts t = WorkedTexts();
    // Both texts pass the field check and both come to 1e309 ohm, so the message shows which one
    // is converted first.
    t.RA = "1e306";
    t.RB = "1e306";
    Modulo1 m;
    const VerifyOutcome out = RunVerification(m, t, ".");
    EXPECT_EQ(out.message, "Errore di inserimento dati per il valore di RA in kohm" + kHint);
}

// ---------------------------------------------------------------- plot fields

TEST(PlotFields, ConvertsNineFieldsWithoutFrequency)
{
    CircuitTexts t = WorkedTexts();
    // RunVerification refuses an empty f; the plot command does not use the field, so the text is
    // neither checked nor stored and the marker 5 stays.
    t.f = "";
    Modulo1 m;
    m.f = 5;
    const PlotFieldsOutcome out = PreparePlotFields(m, t);
    EXPECT_TRUE(out.ok);
    EXPECT_FALSE(out.fieldRejected);
    EXPECT_EQ(m.R2, 10000);
    EXPECT_EQ(m.RB, 5860);
    EXPECT_DOUBLE_EQ(m.C2, 1e-8);
    EXPECT_EQ(m.Avo, 200000);
    EXPECT_EQ(m.fc, 3e6);
    EXPECT_EQ(m.N, 1000);
    EXPECT_EQ(m.f, 5);
}

TEST(PlotFields, RefusalsInOrder)
{
    // Every row changes one field of a working circuit, so one refusal is possible at a time. The
    // name is put in the failure text because the rows share a single test.
    const CircuitFieldCase rows[] = {
        {"AvoZero", &CircuitTexts::Avo, "0", "Avo non può essere zero!"},
        {"FcZero", &CircuitTexts::fc, "0", "fc non può essere zero!"},
        {"RaZero", &CircuitTexts::RA, "0", "RA non può essere zero!"},
        {"NZero", &CircuitTexts::N, "0.4", kNRange},
        {"RBOverflow", &CircuitTexts::RB, "1e999",
         "Errore di inserimento dati per il valore di RB in kohm" + kHint},
    };
    for (const CircuitFieldCase& r : rows) {
        CircuitTexts t = WorkedTexts();
        t.*(r.field) = r.text;
        Modulo1 m;
        const PlotFieldsOutcome out = PreparePlotFields(m, t);
        EXPECT_FALSE(out.ok) << r.name;
        EXPECT_EQ(out.message, r.expected) << r.name;
        // The message is left in the module as well as in the outcome, and the two must agree.
        EXPECT_EQ(m.MsgText, r.expected) << r.name;
    }
}

// The same two overflowing texts as in the verification test, where RA is the one reported. The
// two orders are fixed separately, so merging the conversions would fail one of the tests.
TEST(PlotFields, RbIsConvertedBeforeRa)
{
    CircuitTexts t = WorkedTexts();
    t.RA = "1e306";
    t.RB = "1e306";
    Modulo1 m;
    EXPECT_EQ(PreparePlotFields(m, t).message,
              "Errore di inserimento dati per il valore di RB in kohm" + kHint);
}

TEST(PlotFields, EmptyFieldMessageInTheOutcome)
{
    CircuitTexts t = WorkedTexts();
    t.R1 = "";
    Modulo1 m;
    const PlotFieldsOutcome out = PreparePlotFields(m, t);
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(out.fieldRejected);
    EXPECT_EQ(out.message, "Hai dimenticato di scrivere il valore di R1 in kohm");
}

// ---------------------------------------------------------------- decade range

struct RangeCase {
    const char* name;
    const char* lower;
    const char* upper;
    const char* message;  // nullptr: accepted
    // The indices expected after the call, also when it is refused. 0 means that no entry was
    // matched; otherwise the index stands for 10^(index - 1) Hz, from 1 for "1 Hz" to 7 for "1
    // MHz".
    int L, U;
};

class DecadeRange : public testing::TestWithParam<RangeCase> {};

TEST_P(DecadeRange, IndicesAndMessage)
{
    const RangeCase& c = GetParam();
    Modulo1 m;
    const auto msg = SelectDecadeRange(m, c.lower, c.upper);
    // A null message marks an accepted range and cannot be compared as text, so acceptance has its
    // own branch.
    if (c.message)
        EXPECT_EQ(msg, c.message);
    else
        EXPECT_FALSE(msg) << *msg;
    // Checked for refused ranges as well: with 1 MHz below and 100 kHz above, the indices 7 and 6
    // are stored although the order is wrong.
    EXPECT_EQ(m.LowerDecadeIndex, c.L);
    EXPECT_EQ(m.UpperDecadeIndex, c.U);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, DecadeRange,
    testing::Values(
        RangeCase{"NothingPicked", "", "",
                  "devi scegliere la frequenza inferiore del grafico cliccando sulla linguetta a "
                  "destra della casella!",
                  0, 0},
        RangeCase{"OnlyLower", "1 Hz", "",
                  "devi scegliere la frequenza superiore del grafico cliccando sulla linguetta a "
                  "destra della casella!",
                  1, 0},
        RangeCase{"LowerAboveUpper", "1 MHz", "100 kHz",
                  "la frequenza inferiore del grafico non può essere maggiore di quella superiore!",
                  7, 6},
        RangeCase{"Equal", "10 Hz", "10 Hz",
                  "la frequenza inferiore del grafico non può essere uguale a quella superiore!", 2,
                  2},
        RangeCase{"SixDecades", "1 Hz", "1 MHz", nullptr, 1, 7},
        RangeCase{"OneDecade", "100 kHz", "1 MHz", nullptr, 6, 7},
        RangeCase{"CaseMatters", "1 hz", "1 MHz",
                  "devi scegliere la frequenza inferiore del grafico cliccando sulla linguetta a "
                  "destra della casella!",
                  0, 7}),
    test::RowName{});

// A text that matches no entry leaves the index alone instead of setting it to 0. The second call
// therefore sees 4 and 6 from the first and accepts the range; the messages asking for a choice
// need an index that is still 0.
TEST(DecadeRange, UnmatchedTextKeepsEarlierIndex)
{
    Modulo1 m;
    ASSERT_FALSE(SelectDecadeRange(m, "1 kHz", "100 kHz"));
    EXPECT_FALSE(SelectDecadeRange(m, "", "weird"));
    EXPECT_EQ(m.LowerDecadeIndex, 4);
    EXPECT_EQ(m.UpperDecadeIndex, 6);
}

// ---------------------------------------------------------------- C suggerito

struct BandCase {
    const char* name;
    const char* text;
    const char* caption;
    // The number read from the text, which the module must hold afterwards whatever the caption
    // says.
    double ft;
};

class SuggestedCapacitor : public testing::TestWithParam<BandCase> {};

// No field check takes part: a text that cannot be read counts as 0 and still gives a caption, and
// ft is stored even when it is negative.
TEST_P(SuggestedCapacitor, Band)
{
    const BandCase& c = GetParam();
    Modulo1 m;
    EXPECT_EQ(SuggestCapacitor(m, c.text, "."), c.caption);
    EXPECT_EQ(m.ft, c.ft);
}

// The upper end belongs to its band: 5 still gives "100E+02" and 5.0001 already "100E+01". Up to
// 0.5 the caption is zero. Reading stops at a comma, so "2,5" is 2, but passes over blanks, so "1
// 000" is 1000.
INSTANTIATE_TEST_SUITE_P(
    Bands, SuggestedCapacitor,
    testing::Values(BandCase{"Empty", "", "000E+00", 0}, BandCase{"Letters", "abc", "000E+00", 0},
                    BandCase{"Negative", "-300", "000E+00", -300},
                    BandCase{"HalfHz", "0.5", "000E+00", 0.5},
                    BandCase{"JustAboveHalf", "0.5001", "100E+02", 0.5001},
                    BandCase{"FiveHz", "5", "100E+02", 5},
                    BandCase{"JustAboveFive", "5.0001", "100E+01", 5.0001},
                    BandCase{"CommaReadsTwo", "2,5", "100E+02", 2},
                    BandCase{"Blanks", "1 000", "100E-01", 1000},
                    BandCase{"FiftyHz", "50", "100E+01", 50},
                    BandCase{"FiveHundred", "500", "100E+00", 500},
                    BandCase{"FiveThousand", "5000", "100E-01", 5000},
                    BandCase{"FiftyThousand", "50000", "270E-02", 50000},
                    BandCase{"HundredThousand", "100000", "180E-02", 100000},
                    BandCase{"AboveHundredThousand", "100001", "100E-03", 100001},
                    BandCase{"HexPrefix", "&H10", "000E+00", 0}),
    test::RowName{});

// These captions have no decimal separator, so the comma changes nothing. The two values lie
// inside their bands: 60000 between 50000 and 100000, 10000 between 5000 and 50000.
TEST(SuggestedCapacitor, CommaLocale)
{
    Modulo1 m;
    EXPECT_EQ(SuggestCapacitor(m, "60000", ","), "180E-02");
    EXPECT_EQ(SuggestCapacitor(m, "10000", ","), "270E-02");
}

}  // namespace
}  // namespace caldrina
