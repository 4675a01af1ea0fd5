// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The field tables of the commands against the three switches and the
// hand-written conversion blocks they replaced, kept here as they were:
// every outcome and every shared value they leave, over named cases for
// the orders that differ between check and conversion and over many mixed
// texts.
#include <gtest/gtest.h>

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

// ============================================================ the earlier code
namespace earlier {

constexpr const char* kRationalHint =
    ". Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in "
    "forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3";

std::string Invalid(const char* what)
{
    return std::string("Errore di inserimento dati per ") + what + kRationalHint;
}

// The field check shows its message through a sink; the commands keep it
// as their refusal.
class KeptMessage final : public MessageSink {
public:
    explicit KeptMessage(std::optional<std::string>& kept) : kept_(kept) {}
    void ShowMessage(const std::string& text) override { kept_ = text; }

private:
    std::optional<std::string>& kept_;
};

// --- messages of the design fields ---
struct FieldMessages {
    std::string missing;
    std::string invalid;
};

const FieldMessages& DesignMessages(int field)
{
    static const FieldMessages messages[] = {
        {"Hai dimenticato di scrivere il fattore di smorzamento z",
         Invalid("il fattore di smorzamento z")},
        {"Hai dimenticato di scrivere la frequenza di taglio desiderata ft ",
         Invalid("la frequenza di taglio ft")},
        {"Hai dimenticato di scrivere il guadagno in centro banda desiderato in dB ",
         Invalid("il guadagno in centro banda desiderato in dB")},
        {"Hai dimenticato di scrivere il valore di C1=C2 in nF", Invalid("il valore di C1=C2 in nF")},
        {"Hai dimenticato di scrivere il valore della resistenza RA in kohm ",
         Invalid("il valore della resistenza RA in kohm")},
    };
    return messages[field];
}

// --- the verification fields, in the order they are checked ---
enum CircuitField { kC1, kR1, kR2, kRA, kRB, kAvo, kFc, kC2, kF, kN, kCircuitFieldCount };

const FieldMessages& CircuitMessages(CircuitField field)
{
    static const FieldMessages messages[kCircuitFieldCount] = {
        {"Hai dimenticato di scrivere il valore di C1 in nF", Invalid("il valore di C1 in nF")},
        {"Hai dimenticato di scrivere il valore di R1 in kohm", Invalid("il valore di R1 in kohm")},
        {"Hai dimenticato di scrivere il valore di R2 in kohm ", Invalid("il valore di R2 in kohm")},
        {"Hai dimenticato di scrivere il valore di RA in kohm", Invalid("il valore di RA in kohm")},
        {"Hai dimenticato di scrivere il valore di RB in kohm ", Invalid("il valore di RB in kohm")},
        {"Hai dimenticato di scrivere il valore di Avo ", Invalid("il valore di Avo")},
        {"Hai dimenticato di scrivere il valore di fc in MHz ", Invalid("il valore di fc in Mhz")},
        {"Hai dimenticato di scrivere il valore di C2 in nF ", Invalid("il valore di C2 in nF")},
        {"Hai dimenticato di scrivere il valore della frequenza f in Hz per cui vuoi calcolare "
         "modulo e fase ",
         Invalid("il valore frequenza f in Hz per cui vuoi calcolare modulo e fase")},
        {"Hai dimenticato di scrivere il valore del numero di campioni N ",
         "Errore di inserimento dati per il valore del numero di campioni N. Puoi scrivere "
         "soltanto numeri interi"},
    };
    return messages[field];
}

const std::string& TextOf(const CircuitTexts& t, CircuitField field)
{
    switch (field) {
    case kC1: return t.C1;
    case kR1: return t.R1;
    case kR2: return t.R2;
    case kRA: return t.RA;
    case kRB: return t.RB;
    case kAvo: return t.Avo;
    case kFc: return t.fc;
    case kC2: return t.C2;
    case kF: return t.f;
    case kN: break;
    case kCircuitFieldCount: break;
    }
    return t.N;
}

double& TargetOf(Modulo1& m, CircuitField field)
{
    switch (field) {
    case kC1: return m.C1;
    case kR1: return m.R1;
    case kR2: return m.R2;
    case kRA: return m.RA;
    case kRB: return m.RB;
    case kAvo: return m.Avo;
    case kFc: return m.fc;
    case kC2: return m.C2;
    case kF: break;
    case kN: break;
    case kCircuitFieldCount: break;
    }
    return m.f;
}

double UnitFactor(CircuitField field)
{
    switch (field) {
    case kC1:
    case kC2: return 1e-9;
    case kR1:
    case kR2:
    case kRA:
    case kRB: return 1000;
    case kFc: return 1000000;
    default: return 1;
    }
}

constexpr const char* kMsgAvoZero = "Avo non può essere zero!";
constexpr const char* kMsgFcZero = "fc non può essere zero!";
constexpr const char* kMsgRaZero = "RA non può essere zero!";
constexpr const char* kMsgNRange = "Il numero di campioni N deve essere compreso tra 1 e 1000000!";
constexpr const char* kMsgNoResponse = "Con questi valori non è possibile calcolare la risposta!";
constexpr const char* kMsgNoDesign = "Con questi dati il progetto non ha soluzione!";
constexpr std::int32_t kMaxSamples = 1000000;

// Result of converting one field: the value, or the field's refusal.
struct Converted {
    double value = 0;
    bool ok = false;
};

// A converted value that is not finite (an overflowing text or unit
// conversion) is refused like a bad character, before it is stored.
Converted ConvertField(const std::string& text, double factor)
{
    const double v = ValueOfText(text);
    if (!std::isfinite(v))
        return {};
    const double scaled = factor == 1 ? v : v * factor;
    if (!std::isfinite(scaled))
        return {};
    return {scaled, true};
}

double RoundHalfEven(double v)
{
    const double r = std::round(v);
    if (std::fabs(v - std::trunc(v)) == 0.5)
        return 2.0 * std::round(v / 2.0);
    return r;
}

// What the verification and the plot commands share after their own first
// step: the checks of the fields and their conversion into the shared state.
struct CircuitOutcome {
    bool ok = false;
    bool fieldRejected = false;
    std::optional<std::string> message;
};

CircuitOutcome CheckAndConvertCircuit(Modulo1& m, const CircuitTexts& t, bool withFrequency,
                                      std::initializer_list<CircuitField> conversionOrder)
{
    CircuitOutcome out;
    KeptMessage sink(out.message);
    for (int i = 0; i < kCircuitFieldCount; ++i) {
        const auto field = static_cast<CircuitField>(i);
        if (field == kF && !withFrequency)
            continue;
        const FieldMessages& msg = CircuitMessages(field);
        if (!m.CheckInput(TextOf(t, field), msg.missing, msg.invalid, sink)) {
            out.fieldRejected = true;
            return out;
        }
    }
    auto refuse = [&](const std::string& text) {
        m.MsgText = text;
        out.message = text;
        return out;
    };
    auto convert = [&](CircuitField field) {
        const Converted c = ConvertField(TextOf(t, field), UnitFactor(field));
        if (c.ok)
            TargetOf(m, field) = c.value;
        return c.ok;
    };
    for (CircuitField field : conversionOrder) {
        if (!convert(field))
            return refuse(CircuitMessages(field).invalid);
    }
    if (m.Avo == 0)
        return refuse(kMsgAvoZero);
    if (!convert(kFc))
        return refuse(CircuitMessages(kFc).invalid);
    if (m.fc == 0)
        return refuse(kMsgFcZero);
    if (m.RA == 0)
        return refuse(kMsgRaZero);
    if (withFrequency && !convert(kF))
        return refuse(CircuitMessages(kF).invalid);
    const Converted n = ConvertField(t.N, 1);
    if (!n.ok)
        return refuse(CircuitMessages(kN).invalid);
    const double rounded = RoundHalfEven(n.value);
    if (!(rounded >= 1 && rounded <= kMaxSamples))
        return refuse(kMsgNRange);
    m.N = static_cast<std::int32_t>(rounded);
    out.ok = true;
    return out;
}

DesignOutcome RunDesign(Modulo1& m, const DesignTexts& t, std::string_view decimalSeparator)
{
    DesignOutcome out;
    KeptMessage sink(out.message);
    const std::string* texts[] = {&t.z, &t.ft, &t.A, &t.C, &t.RA};
    for (int i = 0; i < 5; ++i) {
        const FieldMessages& msg = DesignMessages(i);
        if (!m.CheckInput(*texts[i], msg.missing, msg.invalid, sink)) {
            out.fieldRejected = true;
            return out;
        }
    }
    auto refuse = [&](const std::string& text) {
        out.message = text;
        return out;
    };

    const Converted zc = ConvertField(t.z, 1);
    if (!zc.ok)
        return refuse(DesignMessages(0).invalid);
    const double z = zc.value;
    const Converted ftc = ConvertField(t.ft, 1);
    if (!ftc.ok)
        return refuse(DesignMessages(1).invalid);
    m.ft = ftc.value;
    const Converted ac = ConvertField(t.A, 1);
    if (!ac.ok)
        return refuse(DesignMessages(2).invalid);
    const double A = ac.value;

    // With z^2 >= 2 the least gain has no value, and every gain has a real
    // solution: the bound is left empty and not checked.
    const double zz = std::pow(z, 2);
    if (zz < 2) {
        const double Amin = 20 * std::log(2 - zz) / std::log(10.0);
        out.label12 = FormatValue(Amin, pattern::Fixed2, decimalSeparator);
        if (Amin > A)
            return refuse("Devi aumentare A, espresso in dB, per ottenere soluzioni reali");
    } else {
        out.label12 = std::string();
    }

    const Converted cc = ConvertField(t.C, 1e-9);
    if (!cc.ok)
        return refuse(DesignMessages(3).invalid);
    const double C = cc.value;
    const Converted rac = ConvertField(t.RA, 1000);
    if (!rac.ok)
        return refuse(DesignMessages(4).invalid);
    m.RA = rac.value;
    if (C == 0)
        return refuse("C non può essere zero!");
    if (m.ft == 0)
        return refuse("ft non può essere zero!");

    const double q = std::sqrt(std::pow(1 - 2 * zz, 2) + 1);
    const double r = std::sqrt(1 - 2 * zz + q);
    const double wn = m.ft * 6.28318530717958 / r;
    const double Km1 = std::pow(10.0, A / 20) - 1;
    // At A = Amin the radicand is 0; rounding may take it just below.
    double radicand = zz - 1 + Km1;
    if (radicand < 0)
        radicand = 0;
    const double s = std::sqrt(radicand);
    const double R2 = (0.001 / (C * wn)) * (s + z);
    const double R1 = 1e-6 / (std::pow(C, 2) * (std::pow(wn, 2) * R2));
    const double RB = m.RA * Km1 * 0.001;
    if (!std::isfinite(R1) || !std::isfinite(R2) || !std::isfinite(RB))
        return refuse(kMsgNoDesign);
    m.R2 = R2;
    m.R1 = R1;
    m.RB = RB;

    auto caption = [&](double value) {
        m.ScratchText = FormatValue(value, pattern::Resistor, decimalSeparator);
        return ForceDecimalPoint(m.ScratchText, decimalSeparator);
    };
    out.label13 = caption(m.R1);
    out.label19 = caption(m.R2);
    out.label22 = caption(m.RB);
    return out;
}

VerifyOutcome RunVerification(Modulo1& m, const CircuitTexts& t,
                              std::string_view decimalSeparator)
{
    VerifyOutcome out;
    const CircuitOutcome c =
        CheckAndConvertCircuit(m, t, true, {kR1, kR2, kC1, kC2, kRA, kRB, kAvo});
    if (!c.ok) {
        out.fieldRejected = c.fieldRejected;
        out.message = c.message;
        return out;
    }
    m.ResponseAt(m.f, m.Avo, m.fc, m.C1, m.C2, m.R1, m.R2, m.RA, m.RB);
    const double modulo = m.ModuloG;
    const double fase = m.FaseG;
    m.ScanPeaks();
    if (!std::isfinite(modulo) || !std::isfinite(fase) || !std::isfinite(m.ModuloGMax)) {
        m.MsgText = kMsgNoResponse;
        out.message = m.MsgText;
        return out;
    }
    out.label35 = FormatValue(modulo, pattern::Fixed2, decimalSeparator);
    out.label44 = FormatValue(fase, pattern::Fixed2, decimalSeparator);
    out.label50 = FormatValue(m.ModuloGMax, pattern::Fixed1, decimalSeparator);
    return out;
}

PlotFieldsOutcome PreparePlotFields(Modulo1& m, const CircuitTexts& t)
{
    const CircuitOutcome c =
        CheckAndConvertCircuit(m, t, false, {kR1, kR2, kRB, kRA, kC1, kC2, kAvo});
    return {c.ok, c.message, c.fieldRejected};
}

}  // namespace earlier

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

// Runs a command, run(m, true) the earlier code and run(m, false) today's,
// on two equal states, and compares what each hands back and leaves.
// Today's is returned.
template <class Run>
HandedBack ExpectSameAsEarlier(Run run)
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
    return ExpectSameAsEarlier([&](Modulo1& m, bool old) {
        return old ? earlier::RunDesign(m, t, separator) : RunDesign(m, t, separator);
    });
}

HandedBack ExpectSameVerification(const CircuitTexts& t, std::string_view separator)
{
    return ExpectSameAsEarlier([&](Modulo1& m, bool old) {
        return old ? earlier::RunVerification(m, t, separator) : RunVerification(m, t, separator);
    });
}

HandedBack ExpectSamePlotFields(const CircuitTexts& t)
{
    return ExpectSameAsEarlier([&](Modulo1& m, bool old) {
        return old ? earlier::PreparePlotFields(m, t) : PreparePlotFields(m, t);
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
    const char* message;  // what the earlier code refused with; nullptr: none
};

void PrintTo(const DesignRow& r, std::ostream* os) { *os << r.name; }

class DesignTable : public ::testing::TestWithParam<DesignRow> {};

TEST_P(DesignTable, RefusesAndStoresAsTheEarlierCode)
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
        DesignRow{"ZBeforeFt", {{&DesignTexts::z, "1e999"}, {&DesignTexts::ft, "1e999"}},
                  kBadZ.c_str()},
        DesignRow{"FtBeyondADouble", {{&DesignTexts::ft, "1e999"}}, kBadFt.c_str()},
        DesignRow{"GainBeforeC", {{&DesignTexts::A, "-10"}, {&DesignTexts::C, "1e999"}},
                  kLowGain.c_str()},
        DesignRow{"CBeforeRA", {{&DesignTexts::C, "1e999"}, {&DesignTexts::RA, "1e999"}},
                  kBadC.c_str()},
        DesignRow{"RAOverflowsInKohm", {{&DesignTexts::RA, "1e306"}}, kBadDesignRA.c_str()},
        DesignRow{"FtZeroAfterRAStored", {{&DesignTexts::ft, "0"}}, "ft non può essere zero!"},
        DesignRow{"CZeroBeforeFtZero", {{&DesignTexts::ft, "0"}, {&DesignTexts::C, "0"}},
                  "C non può essere zero!"},
        DesignRow{"LargeZHasNoBound", {{&DesignTexts::z, "1.5"}, {&DesignTexts::A, "-40"}},
                  nullptr}),
    [](const ::testing::TestParamInfo<DesignRow>& row) { return std::string(row.param.name); });

struct CircuitRow {
    const char* name;
    std::vector<std::pair<std::string CircuitTexts::*, const char*>> changes;
    const char* verifyMessage;  // nullptr: none
    const char* plotMessage;    // nullptr: none
};

void PrintTo(const CircuitRow& r, std::ostream* os) { *os << r.name; }

class CircuitTable : public ::testing::TestWithParam<CircuitRow> {};

TEST_P(CircuitTable, RefusesAndStoresAsTheEarlierCode)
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
                   {{&CircuitTexts::R1, "1e999"}, {&CircuitTexts::N, ""}}, kMissingN.c_str(),
                   kMissingN.c_str()},
        CircuitRow{"OnlyTheVerificationChecksF", {{&CircuitTexts::f, ""}}, kMissingF.c_str(),
                   nullptr},
        CircuitRow{"C1BeforeRAInTheVerificationAfterInThePlots",
                   {{&CircuitTexts::C1, "1e999"}, {&CircuitTexts::RA, "1e306"}}, kBadC1.c_str(),
                   kBadRA.c_str()},
        CircuitRow{"C2BeforeRBInTheVerificationAfterInThePlots",
                   {{&CircuitTexts::C2, "1e999"}, {&CircuitTexts::RB, "1e306"}}, kBadC2.c_str(),
                   kBadRB.c_str()},
        CircuitRow{"R2BeforeC1InBoth", {{&CircuitTexts::C1, "1e999"}, {&CircuitTexts::R2, "1e306"}},
                   kBadR2.c_str(), kBadR2.c_str()},
        CircuitRow{"AvoZeroBeforeABadFc", {{&CircuitTexts::Avo, "0"}, {&CircuitTexts::fc, "1e303"}},
                   kAvoZero.c_str(), kAvoZero.c_str()},
        CircuitRow{"FcOverflowsInMegahertz", {{&CircuitTexts::fc, "1e303"}}, kBadFc.c_str(),
                   kBadFc.c_str()},
        CircuitRow{"RAZeroBeforeABadF", {{&CircuitTexts::RA, "0"}, {&CircuitTexts::f, "1e999"}},
                   kRaZero.c_str(), kRaZero.c_str()},
        CircuitRow{"FBeforeN", {{&CircuitTexts::f, "1e999"}, {&CircuitTexts::N, "1e999"}},
                   kBadF.c_str(), kBadN.c_str()},
        CircuitRow{"NRoundsToZero", {{&CircuitTexts::N, "0.5"}},
                   kNRange.c_str(), kNRange.c_str()}),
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

TEST(FieldTables, AgreeWithTheEarlierCodeOnMixedTexts)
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
    const Reached designWanted = {std::nullopt, kBadZ, kBadFt, kBadA, kLowGain, kBadC,
                                  kBadDesignRA, "C non può essere zero!",
                                  "ft non può essere zero!"};
    const Reached plotWanted = {std::nullopt, kBadC1, kBadR1, kBadR2, kBadRA, kBadRB, kBadAvo,
                                kBadFc, kBadC2, kBadN, kAvoZero, kFcZero, kRaZero, kNRange};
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
        SCOPED_TRACE("circuit " + c.C1 + " | " + c.R1 + " | " + c.R2 + " | " + c.RA + " | " +
                     c.RB + " | " + c.Avo + " | " + c.fc + " | " + c.C2 + " | " + c.f + " | " +
                     c.N);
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
