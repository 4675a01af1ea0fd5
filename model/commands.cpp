// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"

#include <cmath>

#include "numbers.h"

namespace caldrina {
namespace {

constexpr const char* kRationalHint =
    ". Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in "
    "forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3";

std::string Invalid(const char* what) { return std::string("Errore di inserimento dati per ") + what + kRationalHint; }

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
constexpr const char* kMsgNoFixedRange =
    "Devi selezionare il campo di frequenze del grafico, es: 1 Hz - 100 kHz";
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

}  // namespace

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

std::optional<std::string> SelectDecadeRange(Modulo1& m, std::string_view combo1Text,
                                             std::string_view combo2Text)
{
    static constexpr std::string_view kDecades[] = {"1 Hz",   "10 Hz",   "100 Hz", "1 kHz",
                                                    "10 kHz", "100 kHz", "1 MHz"};
    for (int i = 0; i < 7; ++i) {
        if (combo1Text == kDecades[i])
            m.LowerDecadeIndex = static_cast<std::int16_t>(i + 1);
    }
    for (int i = 1; i < 7; ++i) {
        if (combo2Text == kDecades[i])
            m.UpperDecadeIndex = static_cast<std::int16_t>(i + 1);
    }
    auto refuse = [&](const char* text) -> std::optional<std::string> {
        m.MsgText = text;
        return m.MsgText;
    };
    if (m.LowerDecadeIndex == 0)
        return refuse("devi scegliere la frequenza inferiore del grafico cliccando sulla "
                      "linguetta a destra della casella!");
    if (m.UpperDecadeIndex == 0)
        return refuse("devi scegliere la frequenza superiore del grafico cliccando sulla "
                      "linguetta a destra della casella!");
    if (m.UpperDecadeIndex < m.LowerDecadeIndex)
        return refuse("la frequenza inferiore del grafico non può essere maggiore di quella "
                      "superiore!");
    if (m.UpperDecadeIndex == m.LowerDecadeIndex)
        return refuse("la frequenza inferiore del grafico non può essere uguale a quella "
                      "superiore!");
    return std::nullopt;
}

namespace {

// What the two plot commands do once their range is known: the nine fields,
// the sweep of their kind, and the labels of the window it drew.
PlotOutcome FieldsSweepAndLabels(Modulo1& m, const CircuitTexts& t, PlotTarget& target,
                                 LabelRoutine routine, std::string_view decimalSeparator)
{
    PlotOutcome out;
    const PlotFieldsOutcome fields = PreparePlotFields(m, t);
    if (!fields.ok) {
        out.message = fields.message;
        out.fieldRejected = fields.fieldRejected;
        return out;
    }
    const SweepResult drawn = routine == LabelRoutine::Fixed ? PlotSweepFixed(m, target)
                                                             : PlotSweepRange(m, target);
    if (drawn.decades == 0)
        return out;  // the arrays could not be had
    out.window = drawn.decades;
    out.scale = drawn.scale;
    out.labels = AxisLabels(drawn.decades, routine, drawn.scale.moduloGMax, drawn.scale.faseGMax,
                            drawn.scale.lowerDecadeIndex, decimalSeparator);
    return out;
}

}  // namespace

PlotOutcome RunFixedPlot(Modulo1& m, const std::array<bool, 6>& options,
                         const CircuitTexts& t, PlotTarget& target,
                         std::string_view decimalSeparator)
{
    PlotOutcome out;
    m.PlotMode = 0;
    int k = 0;
    for (int i = 0; i < 6 && k == 0; ++i) {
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
    return FieldsSweepAndLabels(m, t, target, LabelRoutine::Fixed, decimalSeparator);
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
    return FieldsSweepAndLabels(m, t, target, LabelRoutine::Range, decimalSeparator);
}

std::string SuggestCapacitor(Modulo1& m, std::string_view text2, std::string_view decimalSeparator)
{
    m.ft = ValueOfText(text2);
    const double ft = m.ft;
    double C = 0;
    if (ft > 0.5 && ft <= 5) C = 10000;
    if (ft > 5 && ft <= 50) C = 1000;
    if (ft > 50 && ft <= 500) C = 100;
    if (ft > 500 && ft <= 5000) C = 10;
    if (ft > 5000 && ft <= 50000) C = 2.7;
    if (ft > 50000 && ft <= 100000) C = 1.8;
    if (ft > 100000) C = 0.1;
    return FormatValue(C, pattern::Capacitor, decimalSeparator);
}

}  // namespace caldrina
