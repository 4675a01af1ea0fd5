// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "numbers.h"
#include "runtimemath.h"

namespace caldrina {
namespace {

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

// One field of a form: where its text is, where its value goes, the unit
// factor of its conversion and its two messages.
template <class Texts>
struct FieldRow {
    const std::string Texts::*text;
    double Modulo1::*target;  // nullptr: the command keeps the value itself
    double factor;
    std::string missing;
    std::string invalid;
};

template <class Texts, std::size_t Count>
using FormTable = std::array<FieldRow<Texts>, Count>;

// --- "Calcola": the design fields, in the order they are checked ---
enum DesignField : std::size_t { kDesignZ, kDesignFt, kDesignA, kDesignC, kDesignRA, kDesignCount };

const FormTable<DesignTexts, kDesignCount>& DesignForm()
{
    static const FormTable<DesignTexts, kDesignCount> form = {{
        {&DesignTexts::z, nullptr, 1, "Hai dimenticato di scrivere il fattore di smorzamento z",
         Invalid("il fattore di smorzamento z")},
        {&DesignTexts::ft, &Modulo1::ft, 1,
         "Hai dimenticato di scrivere la frequenza di taglio desiderata ft ",
         Invalid("la frequenza di taglio ft")},
        {&DesignTexts::A, nullptr, 1,
         "Hai dimenticato di scrivere il guadagno in centro banda desiderato in dB ",
         Invalid("il guadagno in centro banda desiderato in dB")},
        {&DesignTexts::C, nullptr, 1e-9, "Hai dimenticato di scrivere il valore di C1=C2 in nF",
         Invalid("il valore di C1=C2 in nF")},
        {&DesignTexts::RA, &Modulo1::RA, 1000,
         "Hai dimenticato di scrivere il valore della resistenza RA in kohm ",
         Invalid("il valore della resistenza RA in kohm")},
    }};
    return form;
}

// --- the verification fields, in the order they are checked; the plot
// commands check them all but f ---
enum CircuitField : std::size_t { kC1, kR1, kR2, kRA, kRB, kAvo, kFc, kC2, kF, kN, kCircuitCount };

const FormTable<CircuitTexts, kCircuitCount>& CircuitForm()
{
    static const FormTable<CircuitTexts, kCircuitCount> form = {{
        {&CircuitTexts::C1, &Modulo1::C1, 1e-9, "Hai dimenticato di scrivere il valore di C1 in nF",
         Invalid("il valore di C1 in nF")},
        {&CircuitTexts::R1, &Modulo1::R1, 1000,
         "Hai dimenticato di scrivere il valore di R1 in kohm", Invalid("il valore di R1 in kohm")},
        {&CircuitTexts::R2, &Modulo1::R2, 1000,
         "Hai dimenticato di scrivere il valore di R2 in kohm ",
         Invalid("il valore di R2 in kohm")},
        {&CircuitTexts::RA, &Modulo1::RA, 1000,
         "Hai dimenticato di scrivere il valore di RA in kohm", Invalid("il valore di RA in kohm")},
        {&CircuitTexts::RB, &Modulo1::RB, 1000,
         "Hai dimenticato di scrivere il valore di RB in kohm ",
         Invalid("il valore di RB in kohm")},
        {&CircuitTexts::Avo, &Modulo1::Avo, 1, "Hai dimenticato di scrivere il valore di Avo ",
         Invalid("il valore di Avo")},
        {&CircuitTexts::fc, &Modulo1::fc, 1000000,
         "Hai dimenticato di scrivere il valore di fc in MHz ", Invalid("il valore di fc in Mhz")},
        {&CircuitTexts::C2, &Modulo1::C2, 1e-9,
         "Hai dimenticato di scrivere il valore di C2 in nF ", Invalid("il valore di C2 in nF")},
        {&CircuitTexts::f, &Modulo1::f, 1,
         "Hai dimenticato di scrivere il valore della frequenza f in Hz per cui vuoi calcolare "
         "modulo e fase ",
         Invalid("il valore frequenza f in Hz per cui vuoi calcolare modulo e fase")},
        // N is rounded and range-checked by the command before it is stored.
        {&CircuitTexts::N, nullptr, 1,
         "Hai dimenticato di scrivere il valore del numero di campioni N ",
         "Errore di inserimento dati per il valore del numero di campioni N. Puoi scrivere "
         "soltanto numeri interi"},
    }};
    return form;
}

// Every refusal that is not a field's own message: the design's, the
// verification and plot commands', and the chosen range's.
constexpr const char* kMsgGainTooLow =
    "Devi aumentare A, espresso in dB, per ottenere soluzioni reali";
constexpr const char* kMsgCZero = "C non può essere zero!";
constexpr const char* kMsgFtZero = "ft non può essere zero!";
constexpr const char* kMsgNoDesign = "Con questi dati il progetto non ha soluzione!";
constexpr const char* kMsgAvoZero = "Avo non può essere zero!";
constexpr const char* kMsgFcZero = "fc non può essere zero!";
constexpr const char* kMsgRaZero = "RA non può essere zero!";
constexpr const char* kMsgNRange = "Il numero di campioni N deve essere compreso tra 1 e 1000000!";
constexpr const char* kMsgNoResponse = "Con questi valori non è possibile calcolare la risposta!";
constexpr const char* kMsgNoFixedRange =
    "Devi selezionare il campo di frequenze del grafico, es: 1 Hz - 100 kHz";
constexpr const char* kMsgNoLowerDecade =
    "devi scegliere la frequenza inferiore del grafico cliccando sulla linguetta a destra della "
    "casella!";
constexpr const char* kMsgNoUpperDecade =
    "devi scegliere la frequenza superiore del grafico cliccando sulla linguetta a destra della "
    "casella!";
constexpr const char* kMsgLowerAboveUpper =
    "la frequenza inferiore del grafico non può essere maggiore di quella superiore!";
constexpr const char* kMsgLowerIsUpper =
    "la frequenza inferiore del grafico non può essere uguale a quella superiore!";
constexpr std::int32_t kMaxSamples = 1000000;

// A converted value that is not finite (an overflowing text or unit
// conversion) is refused like a bad character, before it is stored.
std::optional<double> ConvertField(const std::string& text, double factor)
{
    const double v = ValueOfText(text);
    if (!std::isfinite(v))
        return std::nullopt;
    const double scaled = factor == 1 ? v : v * factor;
    if (!std::isfinite(scaled))
        return std::nullopt;
    return scaled;
}

// Checks the rows of a form in table order, `except` left out, and stops at
// the first one rejected: false, with its message in `message`.
template <class Texts, std::size_t Count>
[[nodiscard]] bool CheckFields(Modulo1& m, const Texts& t, const FormTable<Texts, Count>& form,
                               std::optional<std::string>& message,
                               std::optional<std::size_t> except = std::nullopt)
{
    KeptMessage sink(message);
    for (std::size_t i = 0; i < Count; ++i) {
        const FieldRow<Texts>& row = form[i];
        if (i != except && !m.CheckInput(t.*row.text, row.missing, row.invalid, sink))
            return false;
    }
    return true;
}

// Converts the given rows in the given order into `values` and into their
// targets, and stops at the first whose value cannot be had: that row,
// with nothing stored for it. Null when every row converted.
template <class Texts, std::size_t Count>
[[nodiscard]] const FieldRow<Texts>* ConvertFields(Modulo1& m, const Texts& t,
                                                   const FormTable<Texts, Count>& form,
                                                   std::initializer_list<std::size_t> order,
                                                   std::array<double, Count>& values)
{
    for (const std::size_t i : order) {
        const FieldRow<Texts>& row = form[i];
        const std::optional<double> value = ConvertField(t.*row.text, row.factor);
        if (!value)
            return &row;
        values[i] = *value;
        if (row.target != nullptr)
            m.*row.target = *value;
    }
    return nullptr;
}

double RoundHalfEven(double v)
{
    const double r = std::round(v);
    if (std::fabs(v - std::trunc(v)) == 0.5)
        return 2.0 * std::round(v / 2.0);
    return r;
}

// What the verification and the plot commands share after their own first
// step: the checks in table order, then the conversions into the shared
// state: the circuit values in the command's own order, fc after the Avo
// test, f (verification only) and N last.
PlotFieldsOutcome CheckAndConvertCircuit(Modulo1& m, const CircuitTexts& t, bool withFrequency,
                                         std::initializer_list<std::size_t> conversionOrder)
{
    PlotFieldsOutcome out;
    const auto& form = CircuitForm();
    // The plot commands have no f to check.
    const std::optional<std::size_t> except =
        withFrequency ? std::nullopt : std::optional<std::size_t>(kF);
    if (!CheckFields(m, t, form, out.message, except)) {
        out.fieldRejected = true;
        return out;
    }
    auto refuse = [&](const std::string& text) {
        m.MsgText = text;
        out.message = text;
        return out;
    };
    std::array<double, kCircuitCount> values{};
    auto convert = [&](std::initializer_list<std::size_t> order) {
        return ConvertFields(m, t, form, order, values);
    };
    if (const auto* bad = convert(conversionOrder))
        return refuse(bad->invalid);
    if (m.Avo == 0)
        return refuse(kMsgAvoZero);
    if (const auto* bad = convert({kFc}))
        return refuse(bad->invalid);
    if (m.fc == 0)
        return refuse(kMsgFcZero);
    if (m.RA == 0)
        return refuse(kMsgRaZero);
    if (withFrequency) {
        if (const auto* bad = convert({kF}))
            return refuse(bad->invalid);
    }
    if (const auto* bad = convert({kN}))
        return refuse(bad->invalid);
    const double rounded = RoundHalfEven(values[kN]);
    if (!(rounded >= 1 && rounded <= kMaxSamples))
        return refuse(kMsgNRange);
    m.N = static_cast<std::int32_t>(rounded);
    out.ok = true;
    return out;
}

// The least gain in dB, 20 log10(2 - z^2) with ln(10) computed at run time,
// from zz = z^2: below it the design has no real solution. None when
// z^2 >= 2, where the logarithm has no value and every gain has a solution.
std::optional<double> LeastGainDb(double zz) noexcept
{
    if (!(zz < 2))
        return std::nullopt;
    return 20 * Log(2 - zz) / Log(10.0);
}

// The design formulas in their written order, from z and zz = z^2; R1, R2
// and RB in kohm.
struct DesignedResistors {
    double R1, R2, RB;
};

DesignedResistors DesignResistors(double z, double zz, double A, double C, double ft,
                                  double RA) noexcept
{
    const double q = std::sqrt((1 - 2 * zz) * (1 - 2 * zz) + 1);
    const double r = std::sqrt(1 - 2 * zz + q);
    const double wn = ft * kTwoPi / r;
    const double Km1 = Pow10(A / 20) - 1;
    // At A = Amin the radicand is 0; rounding may take it just below.
    double radicand = zz - 1 + Km1;
    if (radicand < 0)
        radicand = 0;
    const double s = std::sqrt(radicand);
    const double R2 = (0.001 / (C * wn)) * (s + z);
    const double R1 = 1e-6 / ((C * C) * ((wn * wn) * R2));
    const double RB = RA * Km1 * 0.001;
    return {R1, R2, RB};
}

}  // namespace

DesignOutcome RunDesign(Modulo1& m, const DesignTexts& t, std::string_view decimalSeparator)
{
    DesignOutcome out;
    const auto& form = DesignForm();
    if (!CheckFields(m, t, form, out.message)) {
        out.fieldRejected = true;
        return out;
    }
    auto refuse = [&](const std::string& text) {
        out.message = text;
        return out;
    };
    std::array<double, kDesignCount> values{};
    // z, ft and A before the least gain; C and RA only once it is met.
    if (const auto* bad = ConvertFields(m, t, form, {kDesignZ, kDesignFt, kDesignA}, values))
        return refuse(bad->invalid);
    const double z = values[kDesignZ];
    const double A = values[kDesignA];

    // Without a least gain the bound is left empty and not checked.
    const double zz = z * z;
    const std::optional<double> Amin = LeastGainDb(zz);
    if (Amin) {
        out.label12 = FormatValue(*Amin, pattern::Fixed2, decimalSeparator);
        if (*Amin > A)
            return refuse(kMsgGainTooLow);
    } else {
        out.label12 = std::string();
    }

    if (const auto* bad = ConvertFields(m, t, form, {kDesignC, kDesignRA}, values))
        return refuse(bad->invalid);
    const double C = values[kDesignC];
    if (C == 0)
        return refuse(kMsgCZero);
    if (m.ft == 0)
        return refuse(kMsgFtZero);

    const DesignedResistors r = DesignResistors(z, zz, A, C, m.ft, m.RA);
    if (!std::isfinite(r.R1) || !std::isfinite(r.R2) || !std::isfinite(r.RB))
        return refuse(kMsgNoDesign);
    m.R2 = r.R2;
    m.R1 = r.R1;
    m.RB = r.RB;

    auto caption = [&](double value) {
        m.ScratchText = FormatValue(value, pattern::Resistor, decimalSeparator);
        return ForceDecimalPoint(m.ScratchText, decimalSeparator);
    };
    out.label13 = caption(m.R1);
    out.label19 = caption(m.R2);
    out.label22 = caption(m.RB);
    return out;
}

VerifyOutcome RunVerification(Modulo1& m, const CircuitTexts& t, std::string_view decimalSeparator)
{
    VerifyOutcome out;
    const PlotFieldsOutcome c =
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
    return CheckAndConvertCircuit(m, t, false, {kR1, kR2, kRB, kRA, kC1, kC2, kAvo});
}

std::optional<std::string> SelectDecadeRange(Modulo1& m, std::string_view combo1Text,
                                             std::string_view combo2Text)
{
    for (std::size_t i = 0; i < kDecadeTexts.size(); ++i) {
        if (combo1Text == kDecadeTexts[i])
            m.LowerDecadeIndex = static_cast<std::int16_t>(i + 1);
    }
    for (std::size_t i = kFirstUpperDecade; i < kDecadeTexts.size(); ++i) {
        if (combo2Text == kDecadeTexts[i])
            m.UpperDecadeIndex = static_cast<std::int16_t>(i + 1);
    }
    auto refuse = [&](const char* text) -> std::optional<std::string> {
        m.MsgText = text;
        return m.MsgText;
    };
    if (m.LowerDecadeIndex == 0)
        return refuse(kMsgNoLowerDecade);
    if (m.UpperDecadeIndex == 0)
        return refuse(kMsgNoUpperDecade);
    if (m.UpperDecadeIndex < m.LowerDecadeIndex)
        return refuse(kMsgLowerAboveUpper);
    if (m.UpperDecadeIndex == m.LowerDecadeIndex)
        return refuse(kMsgLowerIsUpper);
    return std::nullopt;
}

namespace {

PlotOutcome Refused(const PlotFieldsOutcome& fields)
{
    PlotOutcome out;
    out.message = fields.message;
    out.fieldRejected = fields.fieldRejected;
    return out;
}

// The last steps of both plot commands, once window k is erased and its
// sweep sampled: the window shown, the sweep drawn into it, and its labels.
PlotOutcome ShownDrawnAndLabelled(const Modulo1& m, int k, int lowerDecadeIndex, PlotTarget& target,
                                  LabelRoutine routine, std::string_view decimalSeparator)
{
    target.ShowPlotWindow(k);
    PlotOutcome out;
    out.window = k;
    out.scale = DrawSweep(m, k, lowerDecadeIndex, target.PlotLines(k));
    out.labels = AxisLabels(k, routine, out.scale.moduloGMax, out.scale.faseGMax,
                            out.scale.lowerDecadeIndex, decimalSeparator);
    return out;
}

}  // namespace

PlotOutcome RunFixedPlot(Modulo1& m, const std::array<bool, kPlotWindows>& options,
                         const CircuitTexts& t, PlotTarget& target,
                         std::string_view decimalSeparator)
{
    PlotOutcome out;
    m.PlotMode = 0;
    int k = 0;
    for (int i = 0; i < kPlotWindows && k == 0; ++i) {
        if (options[static_cast<std::size_t>(i)])
            k = i + 1;
    }
    if (k == 0) {
        m.MsgText = kMsgNoFixedRange;
        out.message = m.MsgText;
        return out;
    }
    // Erased before any field is checked, whether or not it is shown.
    target.ErasePlot(k);
    m.PlotWindowIndex = static_cast<std::int16_t>(k);
    const PlotFieldsOutcome fields = PreparePlotFields(m, t);
    if (!fields.ok)
        return Refused(fields);
    // PlotSweepFixed is SampleSweepFixed, then ShowPlotWindow and DrawSweep;
    // LabelAxesFixed is AxisLabels(LabelRoutine::Fixed), for the window drawn.
    if (SampleSweepFixed(m) == 0)
        return out;  // the arrays could not be had
    return ShownDrawnAndLabelled(m, k, 0, target, LabelRoutine::Fixed, decimalSeparator);
}

PlotOutcome RunRangePlot(Modulo1& m, std::string_view combo1Text, std::string_view combo2Text,
                         const CircuitTexts& t, PlotTarget& target,
                         std::string_view decimalSeparator)
{
    PlotOutcome out;
    m.PlotMode = 1;
    out.message = SelectDecadeRange(m, combo1Text, combo2Text);
    if (out.message)
        return out;
    const PlotFieldsOutcome fields = PreparePlotFields(m, t);
    if (!fields.ok)
        return Refused(fields);
    // PlotSweepRange is SampleSweepRange, then ErasePlot, ShowPlotWindow and
    // DrawSweep; LabelAxesRange is AxisLabels(LabelRoutine::Range), for the
    // window drawn.
    const int k = SampleSweepRange(m);
    if (k == 0)
        return out;  // the arrays could not be had: the last drawing stays
    // Erased only now, so a sweep without samples keeps the window's drawing.
    m.PlotWindowIndex = static_cast<std::int16_t>(k);
    target.ErasePlot(k);
    return ShownDrawnAndLabelled(m, k, m.LowerDecadeIndex, target, LabelRoutine::Range,
                                 decimalSeparator);
}

std::string SuggestCapacitor(Modulo1& m, std::string_view text2, std::string_view decimalSeparator)
{
    m.ft = ValueOfText(text2);
    const double ft = m.ft;
    double C = 0;
    if (ft > 0.5 && ft <= 5)
        C = 10000;
    if (ft > 5 && ft <= 50)
        C = 1000;
    if (ft > 50 && ft <= 500)
        C = 100;
    if (ft > 500 && ft <= 5000)
        C = 10;
    if (ft > 5000 && ft <= 50000)
        C = 2.7;
    if (ft > 50000 && ft <= 100000)
        C = 1.8;
    if (ft > 100000)
        C = 0.1;
    return FormatValue(C, pattern::Capacitor, decimalSeparator);
}

}  // namespace caldrina
