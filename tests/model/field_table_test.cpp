// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The field tables of the commands against an oracle that spells out each
// command's steps and messages by hand: every outcome and every shared value
// they leave, over named cases for the orders that differ between check and
// conversion, with their messages written out, and over many mixed texts.
// A deliberate change of a command's order, test or message is made in the
// oracle too, step for step.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commands.h"
#include "example_circuit.h"
#include "modulo1.h"
#include "numbers.h"

namespace caldrina {
namespace {

// ============================================================ the oracle

// The three commands' fields step by step, as their descriptions read: the
// checks in the rows' order, the conversions in each command's own order,
// then the zero tests and N, with every message written out. Where the
// descriptions leave the choice open, the program refuses a value that is
// not finite (from the text or from its unit) with the field's
// bad-character message before it is stored, RA = 0 with "RA non può essere
// zero!", an N outside 1..1000000 after rounding with the range message, and
// a design or a response without a value with a message of its own.
namespace oracle {

const std::string kHint =
    ". Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in "
    "forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3";
const std::string kBadNText =
    "Errore di inserimento dati per il valore del numero di campioni N. Puoi scrivere soltanto "
    "numeri interi";

std::string Bad(const std::string& what)
{
    return "Errore di inserimento dati per " + what + kHint;
}

// One command's run: what it stores in the shared state, and how it ends.
class Run {
public:
    explicit Run(Modulo1& m) : m_(m) {}

    std::optional<std::string> message;
    bool fieldRejected = false;

    // The field check's rule on one text, with the text and both messages
    // stored first; false (and the message kept) when the text is refused.
    bool Check(const std::string& text, const std::string& missing, const std::string& invalid)
    {
        m_.FieldText = text;
        m_.MsgMissing = missing;
        m_.MsgInvalid = invalid;
        const bool refused =
            text.empty() || text.find_first_not_of("0123456789eE.-+") != std::string::npos;
        m_.FieldError = refused ? 1 : 0;
        if (refused) {
            message = text.empty() ? missing : invalid;
            fieldRejected = true;
        }
        return !refused;
    }

    // The leading number times the unit; nothing when either is not finite.
    static std::optional<double> Value(const std::string& text, double unit)
    {
        const double v = ValueOfText(text);
        if (!std::isfinite(v) || !std::isfinite(v * unit))
            return std::nullopt;
        return v * unit;
    }

    // A refusal after the checks; the circuit commands keep it in MsgText.
    bool Refuse(const std::string& text, bool keep)
    {
        message = text;
        if (keep)
            m_.MsgText = text;
        return false;
    }

    // Converts into `into`, or refuses with the field's message (kept in
    // MsgText by the circuit commands).
    bool Store(double& into, const std::string& text, double unit, const std::string& invalid,
               bool keep = true)
    {
        const std::optional<double> v = Value(text, unit);
        if (!v)
            return Refuse(invalid, keep);
        into = *v;
        return true;
    }

private:
    Modulo1& m_;
};

struct Circuit {
    const std::string* text;
    std::string missing, invalid;
};

// The circuit fields of the verification and the plots, in their check
// order; f only for the verification.
std::vector<Circuit> CircuitFields(const CircuitTexts& t, bool withF)
{
    std::vector<Circuit> fields = {
        {&t.C1, "Hai dimenticato di scrivere il valore di C1 in nF", Bad("il valore di C1 in nF")},
        {&t.R1, "Hai dimenticato di scrivere il valore di R1 in kohm",
         Bad("il valore di R1 in kohm")},
        {&t.R2, "Hai dimenticato di scrivere il valore di R2 in kohm ",
         Bad("il valore di R2 in kohm")},
        {&t.RA, "Hai dimenticato di scrivere il valore di RA in kohm",
         Bad("il valore di RA in kohm")},
        {&t.RB, "Hai dimenticato di scrivere il valore di RB in kohm ",
         Bad("il valore di RB in kohm")},
        {&t.Avo, "Hai dimenticato di scrivere il valore di Avo ", Bad("il valore di Avo")},
        {&t.fc, "Hai dimenticato di scrivere il valore di fc in MHz ",
         Bad("il valore di fc in Mhz")},
        {&t.C2, "Hai dimenticato di scrivere il valore di C2 in nF ", Bad("il valore di C2 in nF")},
        {&t.f,
         "Hai dimenticato di scrivere il valore della frequenza f in Hz per cui vuoi calcolare "
         "modulo e fase ",
         Bad("il valore frequenza f in Hz per cui vuoi calcolare modulo e fase")},
        {&t.N, "Hai dimenticato di scrivere il valore del numero di campioni N ", kBadNText},
    };
    if (!withF)
        fields.erase(fields.begin() + 8);  // f
    return fields;
}

// The circuit commands' steps after their checks; `verification` picks the
// verification's order of conversion (and its f), else the plots'.
bool ConvertCircuit(Modulo1& m, const CircuitTexts& t, Run& run, bool verification)
{
    for (const Circuit& field : CircuitFields(t, verification)) {
        if (!run.Check(*field.text, field.missing, field.invalid))
            return false;
    }
    const bool converted = verification
                               ? run.Store(m.R1, t.R1, 1000, Bad("il valore di R1 in kohm")) &&
                                     run.Store(m.R2, t.R2, 1000, Bad("il valore di R2 in kohm")) &&
                                     run.Store(m.C1, t.C1, 1e-9, Bad("il valore di C1 in nF")) &&
                                     run.Store(m.C2, t.C2, 1e-9, Bad("il valore di C2 in nF")) &&
                                     run.Store(m.RA, t.RA, 1000, Bad("il valore di RA in kohm")) &&
                                     run.Store(m.RB, t.RB, 1000, Bad("il valore di RB in kohm")) &&
                                     run.Store(m.Avo, t.Avo, 1, Bad("il valore di Avo"))
                               : run.Store(m.R1, t.R1, 1000, Bad("il valore di R1 in kohm")) &&
                                     run.Store(m.R2, t.R2, 1000, Bad("il valore di R2 in kohm")) &&
                                     run.Store(m.RB, t.RB, 1000, Bad("il valore di RB in kohm")) &&
                                     run.Store(m.RA, t.RA, 1000, Bad("il valore di RA in kohm")) &&
                                     run.Store(m.C1, t.C1, 1e-9, Bad("il valore di C1 in nF")) &&
                                     run.Store(m.C2, t.C2, 1e-9, Bad("il valore di C2 in nF")) &&
                                     run.Store(m.Avo, t.Avo, 1, Bad("il valore di Avo"));
    if (!converted)
        return false;
    if (m.Avo == 0)
        return run.Refuse("Avo non può essere zero!", true);
    if (!run.Store(m.fc, t.fc, 1e6, Bad("il valore di fc in Mhz")))
        return false;
    if (m.fc == 0)
        return run.Refuse("fc non può essere zero!", true);
    if (m.RA == 0)
        return run.Refuse("RA non può essere zero!", true);
    if (verification &&
        !run.Store(m.f, t.f, 1,
                   Bad("il valore frequenza f in Hz per cui vuoi calcolare modulo e fase")))
        return false;
    const std::optional<double> n = Run::Value(t.N, 1);
    if (!n)
        return run.Refuse(kBadNText, true);
    // The default rounding mode takes halves to the even neighbour.
    const double whole = std::nearbyint(*n);
    if (whole < 1 || whole > 1000000)
        return run.Refuse("Il numero di campioni N deve essere compreso tra 1 e 1000000!", true);
    m.N = static_cast<std::int32_t>(whole);
    return true;
}

PlotFieldsOutcome PreparePlotFields(Modulo1& m, const CircuitTexts& t)
{
    Run run(m);
    const bool ok = ConvertCircuit(m, t, run, false);
    return {ok, run.message, run.fieldRejected};
}

VerifyOutcome RunVerification(Modulo1& m, const CircuitTexts& t, std::string_view separator)
{
    Run run(m);
    VerifyOutcome out;
    if (ConvertCircuit(m, t, run, true)) {
        // The response at f, then the scan, which moves f on.
        m.ResponseAt(m.f, m.Avo, m.fc, m.C1, m.C2, m.R1, m.R2, m.RA, m.RB);
        const double atF[] = {m.ModuloG, m.FaseG};
        m.ScanPeaks();
        if (std::isfinite(atF[0]) && std::isfinite(atF[1]) && std::isfinite(m.ModuloGMax)) {
            out.label35 = FormatValue(atF[0], pattern::Fixed2, separator);
            out.label44 = FormatValue(atF[1], pattern::Fixed2, separator);
            out.label50 = FormatValue(m.ModuloGMax, pattern::Fixed1, separator);
        } else {
            run.Refuse("Con questi valori non è possibile calcolare la risposta!", true);
        }
    }
    out.message = run.message;
    out.fieldRejected = run.fieldRejected;
    return out;
}

DesignOutcome RunDesign(Modulo1& m, const DesignTexts& t, std::string_view separator)
{
    Run run(m);
    DesignOutcome out;
    const auto finish = [&] {
        out.message = run.message;
        out.fieldRejected = run.fieldRejected;
        return out;
    };
    const bool checked =
        run.Check(t.z, "Hai dimenticato di scrivere il fattore di smorzamento z",
                  Bad("il fattore di smorzamento z")) &&
        run.Check(t.ft, "Hai dimenticato di scrivere la frequenza di taglio desiderata ft ",
                  Bad("la frequenza di taglio ft")) &&
        run.Check(t.A, "Hai dimenticato di scrivere il guadagno in centro banda desiderato in dB ",
                  Bad("il guadagno in centro banda desiderato in dB")) &&
        run.Check(t.C, "Hai dimenticato di scrivere il valore di C1=C2 in nF",
                  Bad("il valore di C1=C2 in nF")) &&
        run.Check(t.RA, "Hai dimenticato di scrivere il valore della resistenza RA in kohm ",
                  Bad("il valore della resistenza RA in kohm"));
    if (!checked)
        return finish();
    const std::optional<double> z = Run::Value(t.z, 1);
    if (!z) {
        run.Refuse(Bad("il fattore di smorzamento z"), false);
        return finish();
    }
    if (!run.Store(m.ft, t.ft, 1, Bad("la frequenza di taglio ft"), false))
        return finish();
    const std::optional<double> A = Run::Value(t.A, 1);
    if (!A) {
        run.Refuse(Bad("il guadagno in centro banda desiderato in dB"), false);
        return finish();
    }
    const double zz = *z * *z;
    // Without a least gain (z^2 >= 2) every gain has a real solution.
    if (2 - zz > 0) {
        const double least = 20 * std::log(2 - zz) / std::log(10.0);
        out.label12 = FormatValue(least, pattern::Fixed2, separator);
        if (*A < least) {
            run.Refuse("Devi aumentare A, espresso in dB, per ottenere soluzioni reali", false);
            return finish();
        }
    } else {
        out.label12 = "";
    }
    const std::optional<double> C = Run::Value(t.C, 1e-9);
    if (!C) {
        run.Refuse(Bad("il valore di C1=C2 in nF"), false);
        return finish();
    }
    const std::optional<double> RA = Run::Value(t.RA, 1000);
    if (!RA) {
        run.Refuse(Bad("il valore della resistenza RA in kohm"), false);
        return finish();
    }
    m.RA = *RA;
    if (*C == 0 || m.ft == 0) {
        run.Refuse(*C == 0 ? "C non può essere zero!" : "ft non può essere zero!", false);
        return finish();
    }
    // Steps 6 to 11 of the design, each as one line.
    const double a = 1 - 2 * zz;
    const double ratio = std::sqrt(a + std::sqrt(a * a + 1));
    const double wn = m.ft * 6.28318530717958 / ratio;
    const double kMinus1 = std::pow(10.0, *A / 20) - 1;
    const double s = std::sqrt(std::max(0.0, zz - 1 + kMinus1));
    const double r2 = 0.001 / (*C * wn) * (s + *z);
    const double r1 = 1e-6 / (*C * *C * (wn * wn * r2));
    const double rb = m.RA * kMinus1 * 0.001;
    if (!(std::isfinite(r1) && std::isfinite(r2) && std::isfinite(rb))) {
        run.Refuse("Con questi dati il progetto non ha soluzione!", false);
        return finish();
    }
    m.R2 = r2;
    m.R1 = r1;
    m.RB = rb;
    std::string* const captions[] = {&out.label13.emplace(), &out.label19.emplace(),
                                     &out.label22.emplace()};
    const double values[] = {r1, r2, rb};
    for (int i = 0; i < 3; ++i) {
        m.ScratchText = FormatValue(values[i], pattern::Resistor, separator);
        *captions[i] = ForceDecimalPoint(m.ScratchText, separator);
    }
    return finish();
}

}  // namespace oracle

// ============================================================ comparisons

// Every shared value a command may touch, doubles by their bits.
struct State {
    std::vector<std::uint64_t> numbers;
    std::vector<std::string> texts;
    bool operator==(const State&) const = default;
};

void PrintTo(const State& s, std::ostream* os)
{
    *os << "texts:";
    for (const std::string& t : s.texts)
        *os << " [" << t << "]";
}

State StateOf(const Modulo1& m)
{
    State s;
    for (const double v : {m.R1, m.R2, m.RA, m.RB, m.C1, m.C2, m.Avo, m.fc, m.ft, m.f, m.ModuloG,
                           m.FaseG, m.ModuloGMax, m.FaseGMax, m.GainRe, m.GainIm})
        s.numbers.push_back(std::bit_cast<std::uint64_t>(v));
    for (const double v : m.ModuloSamples)
        s.numbers.push_back(std::bit_cast<std::uint64_t>(v));
    for (const double v : m.FaseSamples)
        s.numbers.push_back(std::bit_cast<std::uint64_t>(v));
    s.numbers.push_back(static_cast<std::uint64_t>(m.N));
    s.numbers.push_back(static_cast<std::uint64_t>(m.FieldError));
    s.texts = {m.MsgText, m.ScratchText, m.FieldText, m.MsgMissing, m.MsgInvalid};
    return s;
}

// A state in which every value a command stores differs from what it stores.
Modulo1 Before()
{
    Modulo1 m;
    m.R1 = 1.25;
    m.R2 = 2.25;
    m.RA = 3.25;
    m.RB = 4.25;
    m.C1 = 5.25;
    m.C2 = 6.25;
    m.Avo = 7.25;
    m.fc = 8.25;
    m.ft = 9.25;
    m.f = 10.25;
    m.N = 11;
    m.MsgText = "before";
    m.FieldText = "before";
    return m;
}

// What a command hands back: its texts, then its flags.
struct HandedBack {
    std::vector<std::optional<std::string>> texts;
    std::vector<bool> flags;
    bool operator==(const HandedBack&) const = default;
};

void PrintTo(const HandedBack& h, std::ostream* os)
{
    for (const std::optional<std::string>& t : h.texts)
        *os << (t ? " [" + *t + "]" : " none");
}

HandedBack Of(const DesignOutcome& o)
{
    return {{o.label12, o.label13, o.label19, o.label22, o.message}, {o.fieldRejected}};
}
HandedBack Of(const VerifyOutcome& o)
{
    return {{o.label35, o.label44, o.label50, o.message}, {o.fieldRejected}};
}
HandedBack Of(const PlotFieldsOutcome& o) { return {{o.message}, {o.ok, o.fieldRejected}}; }

// Runs a command, run(m, true) the oracle and run(m, false) the program's,
// on two equal states, and compares what each hands back and leaves.
// The program's is returned.
template <class Run>
HandedBack ExpectSameAsOracle(Run run)
{
    Modulo1 expected = Before();
    Modulo1 actual = Before();
    const HandedBack e = Of(run(expected, true));
    const HandedBack a = Of(run(actual, false));
    EXPECT_EQ(a, e);
    EXPECT_EQ(StateOf(actual), StateOf(expected));
    return a;
}

HandedBack ExpectSameDesign(const DesignTexts& t, std::string_view separator)
{
    return ExpectSameAsOracle([&](Modulo1& m, bool old) {
        return old ? oracle::RunDesign(m, t, separator) : RunDesign(m, t, separator);
    });
}

HandedBack ExpectSameVerification(const CircuitTexts& t, std::string_view separator)
{
    return ExpectSameAsOracle([&](Modulo1& m, bool old) {
        return old ? oracle::RunVerification(m, t, separator) : RunVerification(m, t, separator);
    });
}

HandedBack ExpectSamePlotFields(const CircuitTexts& t)
{
    return ExpectSameAsOracle([&](Modulo1& m, bool old) {
        return old ? oracle::PreparePlotFields(m, t) : PreparePlotFields(m, t);
    });
}

DesignTexts StartupDesign() { return {"0.707106781", "1000", "20", "10", "10"}; }

// The worked example with a short scan, so that many cases run quickly.
CircuitTexts Circuit() { return example::WithSamples(example::WorkedTexts(), 12); }

// ============================================================ named cases

// Texts beyond a double pass the field check and are refused at conversion,
// so these rows show which conversion runs first and what it stored.
struct DesignRow {
    const char* name;
    std::vector<std::pair<std::string DesignTexts::*, const char*>> changes;
    const char* message;  // the refusal; nullptr: none
};

void PrintTo(const DesignRow& r, std::ostream* os) { *os << r.name; }

class DesignTable : public ::testing::TestWithParam<DesignRow> {};

TEST_P(DesignTable, RefusesAndStoresAsTheOracle)
{
    DesignTexts t = StartupDesign();
    for (const auto& [field, text] : GetParam().changes)
        t.*field = text;
    for (const std::string_view separator : {".", ","}) {
        SCOPED_TRACE(separator);
        ExpectSameDesign(t, separator);
    }
    Modulo1 m = Before();
    const DesignOutcome out = RunDesign(m, t, ".");
    if (GetParam().message == nullptr) {
        EXPECT_FALSE(out.message);
    } else {
        EXPECT_EQ(out.message, GetParam().message);
    }
}

const std::string kHint =
    ". Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in "
    "forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3";

std::string InvalidText(const char* what)
{
    return "Errore di inserimento dati per " + std::string(what) + kHint;
}

const std::string kBadZ = InvalidText("il fattore di smorzamento z");
const std::string kBadFt = InvalidText("la frequenza di taglio ft");
const std::string kBadA = InvalidText("il guadagno in centro banda desiderato in dB");
const std::string kBadC = InvalidText("il valore di C1=C2 in nF");
const std::string kBadDesignRA = InvalidText("il valore della resistenza RA in kohm");
const std::string kMissingA =
    "Hai dimenticato di scrivere il guadagno in centro banda desiderato in dB ";
const std::string kLowGain = "Devi aumentare A, espresso in dB, per ottenere soluzioni reali";

INSTANTIATE_TEST_SUITE_P(
    Orders, DesignTable,
    ::testing::Values(
        DesignRow{"StartupValues", {}, nullptr},
        DesignRow{"CheckedBeforeAnyConversion",
                  {{&DesignTexts::z, "1e999"}, {&DesignTexts::A, ""}},
                  kMissingA.c_str()},
        DesignRow{
            "ZBeforeFt", {{&DesignTexts::z, "1e999"}, {&DesignTexts::ft, "1e999"}}, kBadZ.c_str()},
        DesignRow{"FtBeyondADouble", {{&DesignTexts::ft, "1e999"}}, kBadFt.c_str()},
        DesignRow{"GainBeforeC",
                  {{&DesignTexts::A, "-10"}, {&DesignTexts::C, "1e999"}},
                  kLowGain.c_str()},
        DesignRow{
            "CBeforeRA", {{&DesignTexts::C, "1e999"}, {&DesignTexts::RA, "1e999"}}, kBadC.c_str()},
        DesignRow{"RAOverflowsInKohm", {{&DesignTexts::RA, "1e306"}}, kBadDesignRA.c_str()},
        DesignRow{"FtZeroAfterRAStored", {{&DesignTexts::ft, "0"}}, "ft non può essere zero!"},
        DesignRow{"CZeroBeforeFtZero",
                  {{&DesignTexts::ft, "0"}, {&DesignTexts::C, "0"}},
                  "C non può essere zero!"},
        DesignRow{
            "LargeZHasNoBound", {{&DesignTexts::z, "1.5"}, {&DesignTexts::A, "-40"}}, nullptr}),
    [](const ::testing::TestParamInfo<DesignRow>& row) { return std::string(row.param.name); });

struct CircuitRow {
    const char* name;
    std::vector<std::pair<std::string CircuitTexts::*, const char*>> changes;
    const char* verifyMessage;  // nullptr: none
    const char* plotMessage;    // nullptr: none
};

void PrintTo(const CircuitRow& r, std::ostream* os) { *os << r.name; }

class CircuitTable : public ::testing::TestWithParam<CircuitRow> {};

TEST_P(CircuitTable, RefusesAndStoresAsTheOracle)
{
    CircuitTexts t = Circuit();
    for (const auto& [field, text] : GetParam().changes)
        t.*field = text;
    for (const std::string_view separator : {".", ","}) {
        SCOPED_TRACE(separator);
        ExpectSameVerification(t, separator);
    }
    ExpectSamePlotFields(t);

    auto expectMessage = [](const std::optional<std::string>& message, const char* expected) {
        if (expected == nullptr) {
            EXPECT_FALSE(message);
        } else {
            EXPECT_EQ(message, expected);
        }
    };
    Modulo1 verified = Before();
    expectMessage(RunVerification(verified, t, ".").message, GetParam().verifyMessage);
    Modulo1 plotted = Before();
    expectMessage(PreparePlotFields(plotted, t).message, GetParam().plotMessage);
}

const std::string kBadC1 = InvalidText("il valore di C1 in nF");
const std::string kBadR2 = InvalidText("il valore di R2 in kohm");
const std::string kBadRA = InvalidText("il valore di RA in kohm");
const std::string kBadRB = InvalidText("il valore di RB in kohm");
const std::string kBadC2 = InvalidText("il valore di C2 in nF");
const std::string kBadR1 = InvalidText("il valore di R1 in kohm");
const std::string kBadAvo = InvalidText("il valore di Avo");
const std::string kAvoZero = "Avo non può essere zero!";
const std::string kFcZero = "fc non può essere zero!";
const std::string kRaZero = "RA non può essere zero!";
const std::string kNRange = "Il numero di campioni N deve essere compreso tra 1 e 1000000!";
const std::string kBadFc = InvalidText("il valore di fc in Mhz");
const std::string kBadF =
    InvalidText("il valore frequenza f in Hz per cui vuoi calcolare modulo e fase");
const std::string kBadN =
    "Errore di inserimento dati per il valore del numero di campioni N. Puoi scrivere soltanto "
    "numeri interi";
const std::string kMissingF =
    "Hai dimenticato di scrivere il valore della frequenza f in Hz per cui vuoi calcolare modulo "
    "e fase ";
const std::string kMissingN = "Hai dimenticato di scrivere il valore del numero di campioni N ";

INSTANTIATE_TEST_SUITE_P(
    Orders, CircuitTable,
    ::testing::Values(
        CircuitRow{"WorkedExample", {}, nullptr, nullptr},
        CircuitRow{"CheckedBeforeAnyConversion",
                   {{&CircuitTexts::R1, "1e999"}, {&CircuitTexts::N, ""}},
                   kMissingN.c_str(),
                   kMissingN.c_str()},
        CircuitRow{
            "OnlyTheVerificationChecksF", {{&CircuitTexts::f, ""}}, kMissingF.c_str(), nullptr},
        CircuitRow{"C1BeforeRAInTheVerificationAfterInThePlots",
                   {{&CircuitTexts::C1, "1e999"}, {&CircuitTexts::RA, "1e306"}},
                   kBadC1.c_str(),
                   kBadRA.c_str()},
        CircuitRow{"C2BeforeRBInTheVerificationAfterInThePlots",
                   {{&CircuitTexts::C2, "1e999"}, {&CircuitTexts::RB, "1e306"}},
                   kBadC2.c_str(),
                   kBadRB.c_str()},
        CircuitRow{"R2BeforeC1InBoth",
                   {{&CircuitTexts::C1, "1e999"}, {&CircuitTexts::R2, "1e306"}},
                   kBadR2.c_str(),
                   kBadR2.c_str()},
        CircuitRow{"AvoZeroBeforeABadFc",
                   {{&CircuitTexts::Avo, "0"}, {&CircuitTexts::fc, "1e303"}},
                   kAvoZero.c_str(),
                   kAvoZero.c_str()},
        CircuitRow{"FcOverflowsInMegahertz",
                   {{&CircuitTexts::fc, "1e303"}},
                   kBadFc.c_str(),
                   kBadFc.c_str()},
        CircuitRow{"RAZeroBeforeABadF",
                   {{&CircuitTexts::RA, "0"}, {&CircuitTexts::f, "1e999"}},
                   kRaZero.c_str(),
                   kRaZero.c_str()},
        CircuitRow{"FBeforeN",
                   {{&CircuitTexts::f, "1e999"}, {&CircuitTexts::N, "1e999"}},
                   kBadF.c_str(),
                   kBadN.c_str()},
        CircuitRow{"NRoundsToZero", {{&CircuitTexts::N, "0.5"}}, kNRange.c_str(), kNRange.c_str()}),
    [](const ::testing::TestParamInfo<CircuitRow>& row) { return std::string(row.param.name); });

// ============================================================ mixed texts

// Each field takes one of its texts: mostly its good value, else an empty
// text, a bad character, a value beyond a double or beyond it after the unit
// conversion, a zero or a negative value.
template <class Texts>
struct Choice {
    std::string Texts::*field;
    std::vector<const char*> texts;  // the first is the good one
};

template <class Texts>
Texts Pick(Texts t, const std::vector<Choice<Texts>>& choices, std::mt19937& random)
{
    for (const Choice<Texts>& c : choices) {
        const auto draw = random();
        // Half the time the good value, so that refusals late in the order occur.
        const std::size_t index = draw % 2 == 0 ? 0 : (draw / 2) % c.texts.size();
        t.*c.field = c.texts[index];
    }
    return t;
}

TEST(FieldTables, AgreeWithTheOracleOnMixedTexts)
{
    const std::vector<Choice<DesignTexts>> designChoices = {
        {&DesignTexts::z, {"0.707106781", "", "x", "1e999", "0", "1.2", "1.5", "-0.5"}},
        {&DesignTexts::ft, {"1000", "", "1,5", "1e999", "0", "-50"}},
        {&DesignTexts::A, {"20", "", "a", "1e999", "-3", "0", "3.52"}},
        {&DesignTexts::C, {"10", "", "c", "1e999", "1e301", "0", "-1"}},
        {&DesignTexts::RA, {"10", "", "r", "1e999", "1e306", "0"}},
    };
    const std::vector<Choice<CircuitTexts>> circuitChoices = {
        {&CircuitTexts::C1, {"10", "", "1,0", "1e999", "0", "-10"}},
        {&CircuitTexts::R1, {"10", "", "x", "1e999", "1e306"}},
        {&CircuitTexts::R2, {"10", "", "x", "1e999", "1e306"}},
        {&CircuitTexts::RA, {"10", "", "x", "1e306", "0"}},
        {&CircuitTexts::RB, {"5.86", "", "x", "1e306", "0"}},
        {&CircuitTexts::Avo, {"200000", "", "x", "1e999", "0", "-"}},
        {&CircuitTexts::fc, {"3", "", "x", "1e999", "1e303", "0"}},
        {&CircuitTexts::C2, {"10", "", "x", "1e999", "0"}},
        {&CircuitTexts::f, {"1000", "", "x", "1e999", "0", "2000"}},
        {&CircuitTexts::N, {"12", "", "x", "2.5", "0", "1e7", "1e999", "3.5"}},
    };
    // The outcomes after the checks (the field-check refusals are rows above)
    // that the sweep must reach to have tested every conversion and test.
    using Reached = std::set<std::optional<std::string>>;
    const Reached designWanted = {std::nullopt,
                                  kBadZ,
                                  kBadFt,
                                  kBadA,
                                  kLowGain,
                                  kBadC,
                                  kBadDesignRA,
                                  "C non può essere zero!",
                                  "ft non può essere zero!"};
    const Reached plotWanted = {std::nullopt, kBadC1, kBadR1, kBadR2,   kBadRA,  kBadRB,  kBadAvo,
                                kBadFc,       kBadC2, kBadN,  kAvoZero, kFcZero, kRaZero, kNRange};
    Reached verifyWanted = plotWanted;
    verifyWanted.insert(kBadF);
    Reached design, verify, plot;
    auto reach = [](Reached& reached, const HandedBack& h) {
        if (!h.flags.back())  // not refused by a field check
            reached.insert(h.texts.back());
    };

    std::mt19937 random(20260311);
    for (int i = 0; i < 20000; ++i) {
        const DesignTexts d = Pick(StartupDesign(), designChoices, random);
        const CircuitTexts c = Pick(Circuit(), circuitChoices, random);
        SCOPED_TRACE("design " + d.z + " | " + d.ft + " | " + d.A + " | " + d.C + " | " + d.RA);
        SCOPED_TRACE("circuit " + c.C1 + " | " + c.R1 + " | " + c.R2 + " | " + c.RA + " | " + c.RB +
                     " | " + c.Avo + " | " + c.fc + " | " + c.C2 + " | " + c.f + " | " + c.N);
        const std::string_view separator = i % 2 == 0 ? "." : ",";
        reach(design, ExpectSameDesign(d, separator));
        reach(verify, ExpectSameVerification(c, separator));
        reach(plot, ExpectSamePlotFields(c));
        if (HasFailure())
            return;
    }
    auto expectReached = [](const Reached& reached, const Reached& wanted) {
        for (const std::optional<std::string>& w : wanted)
            EXPECT_TRUE(reached.contains(w)) << (w ? *w : "a full run");
    };
    expectReached(design, designWanted);
    expectReached(verify, verifyWanted);
    expectReached(plot, plotWanted);
}

}  // namespace
}  // namespace caldrina
