// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The model's values, bit for bit, into one text file, so that the builds of
// every platform can be compared byte for byte (scripts/same-bits.sh):
// the transcendental functions over the model's ranges, ResponseAt over a
// few thousand frequencies for a table of circuits (the worked examples and
// seeded random ones), the peak scan at several N, the samples and lines of
// a six-decade and a three-decade plot and of a chosen range, the design,
// the verification, the plot commands' labels and the cursor readout.
// Every double is written as the hex of its bits and every text as the
// model made it; nothing here formats a number with the C library.
//
//   caldrina_samebits OUT.txt
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "axislabels.h"
#include "commands.h"
#include "lines.h"
#include "modulo1.h"
#include "readout.h"
#include "runtimemath.h"
#include "sampleblocks.h"
#include "sweep.h"

namespace {

using caldrina::Modulo1;

class Out {
public:
    explicit Out(std::FILE* file) : file_(file) {}
    // The file is binary, so that a Windows build ends its lines with the
    // same "\n" as the others.
    void Line(std::string_view text)
    {
        std::fwrite(text.data(), 1, text.size(), file_);
        std::fputc('\n', file_);
    }

private:
    std::FILE* file_;
};

std::string Hex(double v)
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
    std::string s(16, '0');
    for (int i = 15; i >= 0; --i) {
        s[static_cast<std::size_t>(i)] = "0123456789abcdef"[(bits >> (4 * (15 - i))) & 0xf];
    }
    return s;
}

std::string Hex(std::span<const double> values)
{
    std::string s;
    for (const double v : values) {
        if (!s.empty())
            s += ' ';
        s += Hex(v);
    }
    return s;
}

// FNV-1a over the bits, for the arrays too long to write out.
class Digest {
public:
    void Add(double v)
    {
        std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
        for (int i = 0; i < 8; ++i, bits >>= 8) {
            hash_ = (hash_ ^ (bits & 0xff)) * 0x100000001b3ULL;
        }
    }
    void Add(std::span<const double> values)
    {
        for (const double v : values)
            Add(v);
    }
    [[nodiscard]] std::string Text() const { return Hex(std::bit_cast<double>(hash_)); }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

struct Circuit {
    std::string name;
    double R1, R2, RA, RB, C1, C2, Avo, fc;
};

void Load(Modulo1& m, const Circuit& c, std::int32_t n)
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

// 10^e by exact steps: the random circuits are made without the functions
// under test, so that a difference shows where it arises.
double Decade(int e)
{
    double p = 1;
    for (int i = 0; i < (e < 0 ? -e : e); ++i)
        p *= 10;
    return e < 0 ? 1 / p : p;
}

std::vector<Circuit> Circuits()
{
    std::vector<Circuit> circuits = {
        {"worked", 10000, 10000, 10000, 5860, 1e-8, 1e-8, 200000, 3e6},
        {"no-peaking", 15900, 15900, 10000, 5000, 1e-7, 1e-7, 200000, 3e6},
        {"ideal-op-amp", 10000, 10000, 10000, 5860, 1e-8, 1e-8, 1e12, 1e15},
        {"small-parts", 10, 10, 10000, 5860, 1e-9, 1e-9, 200000, 3e6},
        {"unity-gain", 10000, 10000, 10000, 0, 1e-8, 1e-8, 200000, 3e6},
        {"gain-two", 10000, 10000, 4700, 4700, 1e-8, 1e-8, 200000, 3e6},
        {"unequal", 2200, 47000, 1000, 1500, 3.3e-9, 6.8e-8, 100000, 1e6},
    };
    // Seeded, and drawn from the raw output of the engine, whose sequence
    // the standard fixes (its distributions it does not).
    std::mt19937_64 engine(20260103);
    auto part = [&](int lowest, int decades) {
        const auto mantissa = static_cast<double>(100 + engine() % 900);
        return mantissa *
               Decade(lowest + static_cast<int>(engine() % static_cast<unsigned>(decades)));
    };
    for (int i = 0; i < 8; ++i) {
        Circuit c{"random-" + std::to_string(i), 0, 0, 0, 0, 0, 0, 0, 0};
        c.R1 = part(-1, 5);
        c.R2 = part(-1, 5);
        c.RA = part(0, 4);
        c.RB = part(0, 4);
        c.C1 = part(-14, 5);
        c.C2 = part(-14, 5);
        c.Avo = part(2, 5);
        c.fc = part(3, 5);
        circuits.push_back(c);
    }
    return circuits;
}

void Functions(Out& out)
{
    // The exponents of the grids and the readout, -1 to 7 decades.
    for (int i = 0; i <= 4000; ++i) {
        const double x = -1 + (8.0 * i) / 4000;
        out.Line("pow10 " + Hex(x) + " " + Hex(caldrina::Pow10(x)));
    }
    // Phase tangents of both signs over twenty decades, and the edges.
    for (int i = 0; i <= 2000; ++i) {
        const double t = caldrina::Pow10(-10 + (20.0 * i) / 2000);
        out.Line("atan " + Hex(t) + " " + Hex(caldrina::Atan(t)) + " " + Hex(caldrina::Atan(-t)));
    }
    for (const double t : {0.0, 0.4375, 0.6875, 1.1875, 2.4375, 1e300}) {
        out.Line("atan " + Hex(t) + " " + Hex(caldrina::Atan(t)));
    }
    // The tick marks' and the least gain's arguments.
    for (int i = 1; i <= 2000; ++i) {
        const double x = i / 1000.0;
        out.Line("log " + Hex(x) + " " + Hex(caldrina::Log(x)) + " " + Hex(caldrina::Log10(x)));
    }
    for (int m = 1; m <= 10; ++m) {
        const double x = m;
        out.Line("log " + Hex(x) + " " + Hex(caldrina::Log(x)) + " " + Hex(caldrina::Log10(x)));
    }
}

void Responses(Out& out, const std::vector<Circuit>& circuits)
{
    for (const Circuit& c : circuits) {
        out.Line("response " + c.name);
        Modulo1 m;
        for (int i = -1; i <= 1200; ++i) {
            // f = 0, then 10 mHz to 10 GHz.
            const double f = i < 0 ? 0 : caldrina::Pow10(-2 + (12.0 * i) / 1200);
            m.ResponseAt(f, c.Avo, c.fc, c.C1, c.C2, c.R1, c.R2, c.RA, c.RB);
            const std::array<double, 5> v = {f, m.ModuloG, m.FaseG, m.GainRe, m.GainIm};
            out.Line(Hex(v));
        }
    }
}

void Scans(Out& out, const std::vector<Circuit>& circuits)
{
    for (const Circuit& c : circuits) {
        const bool worked = c.name == "worked";
        const std::vector<std::int32_t> counts =
            worked ? std::vector<std::int32_t>{1, 6, 7, 1000, 4096, 100000, 1000000}
                   : std::vector<std::int32_t>{1000, 99999};
        for (const std::int32_t n : counts) {
            Modulo1 m;
            Load(m, c, n);
            m.ScanPeaks();
            Digest moduli, phases;
            moduli.Add(m.ModuloSamples);
            phases.Add(m.FaseSamples);
            out.Line("scan " + c.name + " " + std::to_string(n) + " " + Hex(m.ModuloGMax) + " " +
                     Hex(m.FaseGMax) + " " + Hex(m.f) + " " + moduli.Text() + " " + phases.Text());
        }
    }
}

// Every line of a drawing, as a digest, and the ticks written out.
class DigestSink : public caldrina::LineSink {
public:
    void DrawLine(const caldrina::Segment& line) override
    {
        ticks_.push_back(line.x1);
        const std::array<double, 5> v = {line.x1, line.y1, line.x2, line.y2,
                                         line.colour == caldrina::LineColour::Red ? 1.0 : 0.0};
        digest_.Add(v);
    }
    void StartCurves() override { digest_.Add(-1.0); }
    void CurveSteps(std::span<const caldrina::CurveStep> steps) override
    {
        for (const caldrina::CurveStep& s : steps) {
            const std::array<double, 3> v = {s.x, s.modulo, s.fase};
            digest_.Add(v);
        }
    }
    [[nodiscard]] std::string Text() const { return digest_.Text(); }
    [[nodiscard]] const std::vector<double>& Ticks() const { return ticks_; }

private:
    Digest digest_;
    std::vector<double> ticks_;
};

void Sweeps(Out& out, const Circuit& c)
{
    struct Window {
        int k, lower;
        std::int32_t n;
        bool written;  // every sample on its own line, or a digest
    };
    for (const Window w : {Window{6, 0, 1000, true}, Window{3, 0, 1000, true},
                           Window{2, 4, 777, true}, Window{6, 0, 1000000, false}}) {
        Modulo1 m;
        Load(m, c, w.n);
        int k = 0;
        if (w.lower == 0) {
            m.PlotWindowIndex = static_cast<std::int16_t>(w.k);
            k = caldrina::SampleSweepFixed(m);
        } else {
            m.LowerDecadeIndex = static_cast<std::int16_t>(w.lower);
            m.UpperDecadeIndex = static_cast<std::int16_t>(w.lower + w.k);
            m.PlotMode = 1;
            k = caldrina::SampleSweepRange(m);
        }
        DigestSink lines;
        const caldrina::PlotScale scale = caldrina::DrawSweep(m, k, w.lower, lines);
        out.Line("sweep " + c.name + " k=" + std::to_string(k) + " L=" + std::to_string(w.lower) +
                 " N=" + std::to_string(w.n) + " " + Hex(scale.moduloGMax) + " " +
                 Hex(scale.faseGMax) + " lines " + lines.Text());
        out.Line("ticks " + Hex(lines.Ticks()));
        if (w.written) {
            for (std::size_t i = 0; i < m.PlotModuloSamples.size(); ++i) {
                const std::array<double, 2> v = {m.PlotModuloSamples[i], m.PlotFaseSamples[i]};
                out.Line(Hex(v));
            }
        } else {
            Digest moduli, phases;
            moduli.Add(m.PlotModuloSamples);
            phases.Add(m.PlotFaseSamples);
            out.Line("samples " + moduli.Text() + " " + phases.Text());
        }
    }
}

std::string Shown(const std::optional<std::string>& text) { return text ? "'" + *text + "'" : "-"; }

void Designs(Out& out)
{
    // z, ft, A, C, RA as typed: the start-up values first.
    const std::vector<caldrina::DesignTexts> designs = {
        {"0.707106781", "1000", "20", "10", "10"}, {"0.5", "1000", "6", "10", "10"},
        {"0.3", "50", "3.2", "100", "4.7"},        {"1.3", "20000", "0.1", "1", "1"},
        {"0.9", "1", "40", "1000", "100"},         {"2", "1000", "0", "10", "10"},
        {"0.707106781", "1000", "1", "10", "10"}};
    for (const caldrina::DesignTexts& t : designs) {
        for (const std::string_view separator : {".", ","}) {
            Modulo1 m;
            const caldrina::DesignOutcome o = caldrina::RunDesign(m, t, separator);
            const std::array<double, 3> v = {m.R1, m.R2, m.RB};
            out.Line("design " + t.z + " " + t.ft + " " + t.A + " " + t.C + " " + t.RA + " " +
                     Shown(o.label12) + " " + Shown(o.label13) + " " + Shown(o.label19) + " " +
                     Shown(o.label22) + " " + Shown(o.message) + " " + Hex(v));
        }
    }
}

std::vector<caldrina::CircuitTexts> CircuitTable()
{
    return {
        {"10", "10", "10", "10", "5.86", "200000", "3", "10", "1000", "1000"},
        {"100", "15.9", "15.9", "10", "5", "200000", "3", "100", "1000", "1000"},
        {"10", "10", "10", "10", "5.86", "200000", "3", "10", "2000", "777"},
        {"3.3", "2.2", "47", "1", "1.5", "100000", "1", "68", "12345.6", "100000"},
        {"1", "0.01", "0.01", "10", "5.86", "200000", "3", "1", "1000000", "6"},
    };
}

void Verifications(Out& out)
{
    for (const caldrina::CircuitTexts& t : CircuitTable()) {
        Modulo1 m;
        const caldrina::VerifyOutcome o = caldrina::RunVerification(m, t, ",");
        const std::array<double, 3> v = {m.ModuloG, m.FaseG, m.ModuloGMax};
        out.Line("verify " + t.f + " " + t.N + " " + Shown(o.label35) + " " + Shown(o.label44) +
                 " " + Shown(o.label50) + " " + Shown(o.message) + " " + Hex(v));
    }
}

class DigestTarget : public caldrina::PlotTarget {
public:
    void ErasePlot(int /*k*/) override {}
    void ShowPlotWindow(int /*k*/) override {}
    caldrina::LineSink& PlotLines(int /*k*/) override { return sink_; }
    [[nodiscard]] std::string Text() const { return sink_.Text(); }

private:
    DigestSink sink_;
};

void PlotCommands(Out& out)
{
    const caldrina::CircuitTexts t = CircuitTable().front();
    for (std::size_t option = 0; option < 6; ++option) {
        Modulo1 m;
        std::array<bool, 6> options{};
        options[option] = true;
        DigestTarget target;
        const caldrina::PlotOutcome o = caldrina::RunFixedPlot(m, options, t, target, ".");
        std::string labels;
        for (const caldrina::AxisLabel& l : o.labels)
            labels += " " + l.name + "='" + l.text + "'@" + Hex(l.left) + "," + Hex(l.top);
        out.Line("plot " + std::to_string(o.window) + " " + target.Text() + labels);
    }
    Modulo1 m;
    DigestTarget target;
    const caldrina::PlotOutcome o = caldrina::RunRangePlot(m, "10 Hz", "100 kHz", t, target, ",");
    std::string labels;
    for (const caldrina::AxisLabel& l : o.labels)
        labels += " " + l.name + "='" + l.text + "'";
    out.Line("range " + std::to_string(o.window) + " " + target.Text() + labels);
}

void Readouts(Out& out)
{
    for (int k = 1; k <= 6; ++k) {
        for (const int mode : {0, 1}) {
            for (int xu = 0; xu <= 11000; xu += 125) {
                const caldrina::Readout r =
                    caldrina::CursorReadout(k, caldrina::ReadoutOption::Fase, xu, 7000, mode, 3,
                                            1.585989, 89.4904, ".");
                out.Line("readout " + std::to_string(k) + " " + std::to_string(mode) + " " +
                         std::to_string(xu) + " " + Hex(r.f) + " " + r.tooltip);
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.txt\n", argv[0]);
        return 2;
    }
    std::FILE* file = std::fopen(argv[1], "wb");
    if (file == nullptr) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    // Which build of the block evaluation ran, for the log only: the values
    // must not depend on it.
    std::fprintf(stderr, "caldrina_samebits: block evaluation %s\n",
                 caldrina::PreferredPath() == caldrina::BlockPath::Avx2 ? "AVX2" : "baseline");
    Out out(file);
    out.Line("caldrina_samebits 1");
    const std::vector<Circuit> circuits = Circuits();
    for (const Circuit& c : circuits) {
        const std::array<double, 8> v = {c.R1, c.R2, c.RA, c.RB, c.C1, c.C2, c.Avo, c.fc};
        out.Line("circuit " + c.name + " " + Hex(v));
    }
    Functions(out);
    Responses(out, circuits);
    Scans(out, circuits);
    Sweeps(out, circuits.front());
    Sweeps(out, circuits[1]);
    Designs(out);
    Verifications(out);
    PlotCommands(out);
    Readouts(out);
    return std::fclose(file) == 0 ? 0 : 1;
}
