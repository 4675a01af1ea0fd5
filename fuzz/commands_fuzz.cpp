// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the main window's commands fed from field texts: the
// suggested capacitor, the design, the verification at one frequency and the
// plot preparation with its sweep, one after another on one shared state as
// a user's clicks would run them.
//
// Input: first byte picks the decimal separator and the plot window; the
// rest is split at line feeds into the fields Text1..Text5 then
// Text6..Text15 in the order of CircuitTexts. Fields past the end of the
// input keep the program's example texts.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands.h"
#include "line_recorder.h"
#include "modulo1.h"
#include "numbers.h"
#include "shape.h"
#include "sweep.h"

using fuzzcheck::Require;

namespace {

// The plot windows as one recorder of lines; which window was erased and
// which shown last.
class RecordingWindows final : public caldrina::PlotTarget {
public:
    caldrina::test::LineRecorder lines;
    int erased = 0;
    int shown = 0;
    void ErasePlot(int k) override
    {
        erased = k;
        lines.lines.clear();
    }
    void ShowPlotWindow(int k) override { shown = k; }
    caldrina::LineSink& PlotLines(int /*k*/) override { return lines; }
};

// Fields with the texts the window offers as examples; R1, R2 and RB as
// the design of those examples leaves them.
constexpr std::array<std::string_view, 15> kExamples = {
    "0.707106781", "1000",       "20",         "10",   "10",          // design
    "10",          "439.34E-02", "576.55E-01", "10",   "900.00E-01",  // C1 R1 R2 RA RB
    "200000",      "3",          "10",         "1000", "1000",        // Avo fc C2 f N
};

// The peak scan runs N responses; above this many samples an input only
// costs time, so larger accepted counts are brought down to it.
constexpr double kSampleCap = 2000;

void RequireCaption(const std::optional<std::string>& caption, const char* what)
{
    if (caption) {
        Require(!fuzzcheck::ShowsNonNumber(*caption), what, *caption);
    }
}

void CheckDesign(caldrina::Modulo1& m, const caldrina::DesignTexts& t, std::string_view sep)
{
    const caldrina::DesignOutcome out = caldrina::RunDesign(m, t, sep);
    RequireCaption(out.label12, "least gain caption");
    RequireCaption(out.label13, "R1 caption");
    RequireCaption(out.label19, "R2 caption");
    RequireCaption(out.label22, "RB caption");
    if (out.fieldRejected) {
        Require(out.message && !out.label12 && !out.label13,
                "a refused field shows its message and nothing else");
        return;
    }
    if (out.label12 && !out.label12->empty()) {
        const double z = caldrina::ValueOfText(t.z);
        const double amin = 20 * std::log(2 - z * z) / std::log(10.0);
        if (std::isfinite(amin)) {
            fuzzcheck::CheckShown(*out.label12, caldrina::pattern::Fixed2, sep, amin);
        }
    }
    if (out.message) {
        Require(!out.label13 && !out.label19 && !out.label22, "a refusal shows no resistor");
        return;
    }
    Require(out.label13 && out.label19 && out.label22, "a finished design shows all three");
    Require(std::isfinite(m.R1) && std::isfinite(m.R2) && std::isfinite(m.RB) &&
                std::isfinite(m.RA) && std::isfinite(m.ft),
            "design results are finite");
    fuzzcheck::CheckShown(*out.label13, caldrina::pattern::Resistor, ".", m.R1);
    fuzzcheck::CheckShown(*out.label19, caldrina::pattern::Resistor, ".", m.R2);
    fuzzcheck::CheckShown(*out.label22, caldrina::pattern::Resistor, ".", m.RB);
}

void CheckVerification(caldrina::Modulo1& m, const caldrina::CircuitTexts& t, std::string_view sep)
{
    const caldrina::VerifyOutcome out = caldrina::RunVerification(m, t, sep);
    RequireCaption(out.label35, "modulus caption");
    RequireCaption(out.label44, "phase caption");
    RequireCaption(out.label50, "peak caption");
    if (out.fieldRejected) {
        Require(out.message && !out.label35, "a refused field shows its message and nothing else");
        return;
    }
    if (out.message) {
        Require(!out.label35 && !out.label44 && !out.label50, "a refusal shows no result");
        Require(m.MsgText == *out.message, "the refusal is the shared message");
        return;
    }
    Require(out.label35 && out.label44 && out.label50, "a finished verification shows all three");
    Require(m.N >= 1 && std::isfinite(m.ModuloGMax), "the peak is finite");

    // The response at f again, on a copy, for the two values shown.
    caldrina::Modulo1 again = m;
    const double f = caldrina::ValueOfText(t.f);
    again.ResponseAt(f, m.Avo, m.fc, m.C1, m.C2, m.R1, m.R2, m.RA, m.RB);
    Require(std::isfinite(again.ModuloG) && std::isfinite(again.FaseG), "response is finite");
    // Within +-90 degrees; the decimal pi of the conversion lets the limit
    // itself come out a hair above 90.
    Require(std::fabs(again.FaseG) <= 90 + 1e-9, "phase within +-90 degrees",
            std::to_string(again.FaseG));
    fuzzcheck::CheckShown(*out.label35, caldrina::pattern::Fixed2, sep, again.ModuloG);
    fuzzcheck::CheckShown(*out.label44, caldrina::pattern::Fixed2, sep, again.FaseG);
    fuzzcheck::CheckShown(*out.label50, caldrina::pattern::Fixed1, sep, m.ModuloGMax);
}

void CheckPlot(caldrina::Modulo1& m, const caldrina::CircuitTexts& t, int window,
               std::string_view sep)
{
    std::array<bool, 6> options{};
    options[static_cast<std::size_t>(window - 1)] = true;
    RecordingWindows windows;
    const caldrina::PlotOutcome out = caldrina::RunFixedPlot(m, options, t, windows, sep);
    Require(windows.erased == window && m.PlotWindowIndex == window && m.PlotMode == 0,
            "the chosen window is erased before the fields are checked");
    if (out.message) {
        Require(out.window == 0 && windows.lines.lines.empty() && windows.shown == 0,
                "a refusal shows and draws nothing");
        Require(!out.fieldRejected || out.message->rfind("Hai dimenticato", 0) == 0 ||
                    out.message->rfind("Errore di inserimento", 0) == 0,
                "a refused field gives its own message", *out.message);
        return;
    }
    Require(out.window == window && windows.shown == window, "the chosen window is drawn");
    Require(m.N >= 1 && m.N <= 1000000 && m.Avo != 0 && m.fc != 0 && m.RA != 0,
            "the sweep gets a usable circuit");
    Require(std::isfinite(m.R1) && std::isfinite(m.R2) && std::isfinite(m.RA) &&
                std::isfinite(m.RB) && std::isfinite(m.C1) && std::isfinite(m.C2) &&
                std::isfinite(m.Avo) && std::isfinite(m.fc),
            "converted fields are finite");
    for (const caldrina::Segment& s : windows.lines.lines) {
        Require(std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) &&
                    std::isfinite(s.y2),
                "every drawn segment is finite");
    }
    for (const caldrina::AxisLabel& label : out.labels) {
        Require(!fuzzcheck::ShowsNonNumber(label.text), "axis label", label.text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::string_view sep = (data[0] & 1) != 0 ? "," : ".";
    const int window = 1 + (data[0] >> 1) % 6;

    std::array<std::string, 15> fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i] = kExamples[i];
    }
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    std::size_t start = 0;
    for (std::size_t i = 0; i < fields.size() && !rest.empty() && start <= rest.size(); ++i) {
        const std::size_t end = std::min(rest.find('\n', start), rest.size());
        fields[i] = std::string(rest.substr(start, end - start));
        start = end + 1;
    }
    // Keep sample counts that would be accepted small; the refused ones stay.
    const double n = caldrina::ValueOfText(fields[14]);
    if (n > kSampleCap && n <= 1000000) {
        fields[14] = "2000";
    }

    caldrina::Modulo1 m;
    const std::string capacitor = caldrina::SuggestCapacitor(m, fields[1], sep);
    Require(!fuzzcheck::ShowsNonNumber(capacitor), "suggested C caption", capacitor);
    // One of the band values 0, 10000, 1000, 100, 10, 2.7, 1.8 and 0.1 nF.
    constexpr std::array<std::string_view, 8> kCaptions = {
        "000E+00", "100E+02", "100E+01", "100E+00", "100E-01", "270E-02", "180E-02", "100E-03"};
    bool known = false;
    for (std::string_view c : kCaptions) {
        known = known || capacitor == c;
    }
    Require(known, "suggested C is one of the band values", capacitor);

    const caldrina::DesignTexts design{fields[0], fields[1], fields[2], fields[3], fields[4]};
    const caldrina::CircuitTexts circuit{fields[5],  fields[6],  fields[7],  fields[8],
                                         fields[9],  fields[10], fields[11], fields[12],
                                         fields[13], fields[14]};
    CheckDesign(m, design, sep);
    CheckVerification(m, circuit, sep);
    CheckPlot(m, circuit, window, sep);
    // The cursor readout reruns the scan on whatever the state holds now.
    m.ScanPeaks();
    return 0;
}
