// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The plots drawn straight into the picture, with the sweep and the peak
// scan in one pass, against the way they were drawn before: every sample
// through ResponseAt, the whole scan after it, the list of segments, and
// that list drawn line by line. The earlier code is kept here, as it was,
// and every pixel and every shared value must come out the same.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "example_circuit.h"
#include "lines.h"
#include "modulo1.h"
#include "raster.h"
#include "row_name.h"
#include "sweep.h"

namespace caldrina {
namespace {

// ============================================================ the earlier code
namespace earlier {

constexpr double kTwoPi = 6.28318530717958;
constexpr double kPi = 3.14159265358979;

struct ScanCircuit {
    double C1, C2, R1, R2, fc;
    double pole;
    double timeSum;
    double inverseK;
};

struct Quotient {
    double re, im;
};

inline Quotient Divide(double a, double b, double c, double d) noexcept
{
    const double den = std::pow(c, 2) + std::pow(d, 2);
    return {(a * c + b * d) / den, (b * c - a * d) / den};
}

struct Sample {
    double modulo, fase;
};

inline Sample ResponseSample(double f, const ScanCircuit& c) noexcept
{
    const double w = f * kTwoPi;
    const double passiveRe = 1 - ((((std::pow(w, 2) * c.C1) * c.C2) * c.R1) * c.R2);
    const double passiveIm = w * c.timeSum;
    const Quotient invPassive = Divide(1, 0, passiveRe, passiveIm);
    const Quotient opAmp = Divide(c.fc, 0, c.pole, f);
    const Quotient invOpAmp = Divide(1, 0, opAmp.re, opAmp.im);
    const Quotient feedback = Divide(0, ((f * kTwoPi) * c.C1) * c.R1, passiveRe, passiveIm);
    const Quotient gain = Divide(invPassive.re, invPassive.im,
                                 (c.inverseK + invOpAmp.re) - feedback.re,
                                 invOpAmp.im - feedback.im);
    return {std::sqrt(std::pow(gain.re, 2) + std::pow(gain.im, 2)),
            std::atan(gain.im / gain.re) * 180 / kPi};
}

void ScanPeaks(Modulo1& m) noexcept
{
    if (m.N < 1) {
        return;
    }
    const std::int32_t n = m.N;
    const std::size_t count = static_cast<std::size_t>(n) + 1;
    if (m.ModuloSamples.capacity() < count || m.FaseSamples.capacity() < count) {
        try {
            std::vector<double> moduli;
            std::vector<double> phases;
            moduli.reserve(count);
            phases.reserve(count);
            m.ModuloSamples.swap(moduli);
            m.FaseSamples.swap(phases);
        } catch (const std::bad_alloc&) {
            return;
        } catch (const std::length_error&) {
            return;
        }
    }
    m.ModuloSamples.resize(count);
    m.FaseSamples.resize(count);
    const ScanCircuit circuit{m.C1,
                              m.C2,
                              m.R1,
                              m.R2,
                              m.fc,
                              m.fc / m.Avo,
                              (m.C1 * m.R1 + m.C2 * m.R1) + m.C2 * m.R2,
                              1 / (1 + m.RB / m.RA)};
    double* const moduli = m.ModuloSamples.data();
    double* const phases = m.FaseSamples.data();
    const double steps = static_cast<double>(n);
    for (std::int64_t i = 0; i < n; ++i) {
        const double fi = std::pow(10.0, static_cast<double>(6 * i) / steps);
        const Sample s = ResponseSample(fi, circuit);
        moduli[i] = s.modulo;
        phases[i] = s.fase;
    }
    m.f = std::pow(10.0, static_cast<double>(6 * std::int64_t{n}) / steps);
    m.ResponseAt(m.f, m.Avo, m.fc, m.C1, m.C2, m.R1, m.R2, m.RA, m.RB);
    moduli[n] = m.ModuloG;
    phases[n] = m.FaseG;
    m.ModuloGMax = m.ModuloSamples[0];
    for (const double v : m.ModuloSamples) {
        if (v >= m.ModuloGMax) {
            m.ModuloGMax = v;
        }
    }
    m.FaseGMax = m.FaseSamples[0];
    for (const double v : m.FaseSamples) {
        if (v >= m.FaseGMax) {
            m.FaseGMax = v;
        }
    }
}

double SampleFrequency(std::int64_t i, int k, double steps, int lowerDecadeIndex) noexcept
{
    const double exponent = (static_cast<double>(i) * k) / steps;
    if (lowerDecadeIndex == 0) {
        return std::pow(10.0, exponent);
    }
    return std::pow(10.0, static_cast<double>(lowerDecadeIndex - 1) + exponent);
}

bool Finite(const Segment& s) noexcept
{
    return std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) &&
           std::isfinite(s.y2);
}

bool Scalable(double maximum) noexcept { return std::isfinite(maximum) && maximum != 0; }

void AppendCurves(std::vector<Segment>& out, const double* mod, const double* fase,
                  std::int32_t n, double moduloGMax, double faseGMax) noexcept
{
    const bool moduloScaled = Scalable(moduloGMax);
    const bool faseScaled = Scalable(faseGMax);
    const double sm = moduloScaled ? 100 / moduloGMax : 0;
    const double sp = faseScaled ? 40 / faseGMax : 0;
    const double steps = static_cast<double>(n);
    const std::int64_t last = static_cast<std::int64_t>(n) + 1;
    for (std::int64_t i = 0; i < last; ++i) {
        const std::size_t j = static_cast<std::size_t>(i);
        const double x1 = (100 * static_cast<double>(i)) / steps;
        const double x2 = (100 * static_cast<double>(i + 1)) / steps;
        const Segment modulo = moduloScaled
                                   ? Segment{x1, sm * mod[j], x2, sm * mod[j + 1],
                                             LineColour::Foreground}
                                   : Segment{x1, 0, x2, 0, LineColour::Foreground};
        if (Finite(modulo)) {
            out.push_back(modulo);
        }
        const Segment phase = faseScaled
                                  ? Segment{x1, 50 + sp * fase[j], x2, 50 + sp * fase[j + 1],
                                            LineColour::Red}
                                  : Segment{x1, 50, x2, 50, LineColour::Red};
        if (Finite(phase)) {
            out.push_back(phase);
        }
    }
}

std::vector<Segment> TickMarks(int k)
{
    std::vector<Segment> ticks;
    for (int n = 100; n >= 10; n -= 10) {
        const double y = n;
        ticks.push_back({0, y, 0.5, y, LineColour::Foreground});
    }
    const double decadeWidth = 100.0 / k;
    for (int i = 2; i <= 10 * k; ++i) {
        const int d = (i - 1) / 10;
        const int mult = i - 10 * d;
        const double x = decadeWidth * (d + std::log10(static_cast<double>(mult)));
        ticks.push_back({x, 1, x, 0, LineColour::Foreground});
    }
    return ticks;
}

struct Drawing {
    int decades = 0;
    std::vector<Segment> ticks;
    std::vector<Segment> curves;
    PlotScale scale;
};

// The sweep for a valid k and N, as it was: samples through ResponseAt into
// fresh arrays, then the whole peak scan, then the list of segments.
Drawing Sweep(Modulo1& m, int k, int lowerDecadeIndex, std::int16_t plotMode)
{
    const std::int32_t n = m.N;
    Drawing drawing;
    drawing.ticks = TickMarks(k);
    const std::size_t samples = static_cast<std::size_t>(n) + 3;
    std::vector<double> moduli(samples, 0.0);
    std::vector<double> phases(samples, 0.0);
    drawing.curves.reserve(2 * (static_cast<std::size_t>(n) + 1));
    if (lowerDecadeIndex != 0) {
        m.PlotWindowIndex = static_cast<std::int16_t>(k);
    }
    m.PlotModuloSamples = std::move(moduli);
    m.PlotFaseSamples = std::move(phases);
    const double steps = static_cast<double>(n);
    const std::int64_t last = static_cast<std::int64_t>(n) + 1;
    for (std::int64_t i = 0; i <= last; ++i) {
        m.f = SampleFrequency(i, k, steps, lowerDecadeIndex);
        m.ResponseAt(m.f, m.Avo, m.fc, m.C1, m.C2, m.R1, m.R2, m.RA, m.RB);
        m.PlotModuloSamples[static_cast<std::size_t>(i)] = m.ModuloG;
        m.PlotFaseSamples[static_cast<std::size_t>(i)] = m.FaseG;
    }
    ScanPeaks(m);
    drawing.decades = k;
    drawing.scale.plotMode = plotMode;
    drawing.scale.lowerDecadeIndex = static_cast<std::int16_t>(lowerDecadeIndex);
    drawing.scale.moduloGMax = Scalable(m.ModuloGMax) ? m.ModuloGMax : 0;
    drawing.scale.faseGMax = Scalable(m.FaseGMax) ? m.FaseGMax : 0;
    AppendCurves(drawing.curves, m.PlotModuloSamples.data(), m.PlotFaseSamples.data(), n,
                 m.ModuloGMax, m.FaseGMax);
    return drawing;
}

// --- the picture: one-pixel lines, clipped, as the list was drawn
constexpr double kUserSpan = 110.0;

struct Clipped {
    double x1, y1, x2, y2;
};

bool ClipToArea(double x1, double y1, double x2, double y2, Clipped& out) noexcept
{
    constexpr double lo = 0.0;
    constexpr double hi = kUserSpan * 0.5;
    const double hx1 = x1 * 0.5, hy1 = y1 * 0.5, hx2 = x2 * 0.5, hy2 = y2 * 0.5;
    const double dx = hx2 - hx1;
    const double dy = hy2 - hy1;
    double t0 = 0.0;
    double t1 = 1.0;
    int edge0 = -1;
    int edge1 = -1;
    auto edge = [&](double p, double q, int e) noexcept {
        if (p == 0.0)
            return q >= 0.0;
        const double t = q / p;
        if (p < 0.0) {
            if (t > t1)
                return false;
            if (t > t0) {
                t0 = t;
                edge0 = e;
            }
        } else {
            if (t < t0)
                return false;
            if (t < t1) {
                t1 = t;
                edge1 = e;
            }
        }
        return true;
    };
    if (!edge(-dx, hx1 - lo, 0) || !edge(dx, hi - hx1, 1) || !edge(-dy, hy1 - lo, 2) ||
        !edge(dy, hi - hy1, 3))
        return false;
    auto along = [](double t, double a, double b, double d) noexcept {
        const double v = t <= 0.5 ? a + t * d : b - (1.0 - t) * d;
        return std::fmin(std::fmax(v, lo), hi) * 2.0;
    };
    auto cut = [&](double t, int e, double& x, double& y) noexcept {
        switch (e) {
        case 0: x = lo; y = along(t, hy1, hy2, dy); break;
        case 1: x = hi * 2.0; y = along(t, hy1, hy2, dy); break;
        case 2: y = lo; x = along(t, hx1, hx2, dx); break;
        case 3: y = hi * 2.0; x = along(t, hx1, hx2, dx); break;
        default: break;
        }
    };
    out = {x1, y1, x2, y2};
    cut(t0, edge0, out.x1, out.y1);
    cut(t1, edge1, out.x2, out.y2);
    return true;
}

int FloorWithin(double p, int limit) noexcept
{
    if (!(p >= 0.0))
        return 0;
    if (p >= static_cast<double>(limit))
        return limit;
    return static_cast<int>(p);
}

struct Picture {
    int width, height;
    std::vector<std::uint32_t> pixels;

    Picture(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, Canvas::kWhite) {}

    double PixelX(double x) const noexcept { return x * width / kUserSpan; }
    double PixelY(double y) const noexcept { return (kUserSpan - y) * height / kUserSpan; }

    void DrawLine(double x1, double y1, double x2, double y2, std::uint32_t argb)
    {
        if (width == 0 || height == 0)
            return;
        if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
            return;
        Clipped c{x1, y1, x2, y2};
        const auto inside = [](double v) { return v >= 0.0 && v <= kUserSpan; };
        if (!(inside(x1) && inside(y1) && inside(x2) && inside(y2)) &&
            !ClipToArea(x1, y1, x2, y2, c))
            return;
        int px = FloorWithin(PixelX(c.x1), width);
        int py = FloorWithin(PixelY(c.y1), height);
        const int qx = FloorWithin(PixelX(c.x2), width);
        const int qy = FloorWithin(PixelY(c.y2), height);
        const int dx = std::abs(qx - px);
        const int dy = -std::abs(qy - py);
        const int sx = px < qx ? 1 : -1;
        const int sy = py < qy ? 1 : -1;
        int err = dx + dy;
        std::uint32_t* const data = pixels.data();
        const auto w = static_cast<std::size_t>(width);
        for (;;) {
            if (px < width && py < height)
                data[static_cast<std::size_t>(py) * w + static_cast<std::size_t>(px)] = argb;
            if (px == qx && py == qy)
                break;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                px += sx;
            }
            if (e2 <= dx) {
                err += dx;
                py += sy;
            }
        }
    }

    void DrawAll(const std::vector<Segment>& segments)
    {
        for (const Segment& s : segments)
            DrawLine(s.x1, s.y1, s.x2, s.y2, s.colour == LineColour::Red ? Canvas::kRed : Canvas::kBlack);
    }
};

}  // namespace earlier

// ============================================================ the comparison

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// Compares bit for bit, NaN payloads included.
::testing::AssertionResult SameSamples(const char* what, const std::vector<double>& expected,
                                       const std::vector<double>& actual)
{
    if (expected.size() != actual.size())
        return ::testing::AssertionFailure()
               << what << ": " << actual.size() << " entries, expected " << expected.size();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (Bits(expected[i]) != Bits(actual[i]))
            return ::testing::AssertionFailure() << what << "[" << i << "] = " << actual[i]
                                                 << ", expected " << expected[i];
    }
    return ::testing::AssertionSuccess();
}

// Every value of the shared state, bit for bit.
void ExpectSameState(const Modulo1& expected, const Modulo1& actual)
{
    const auto doubles = [](const Modulo1& m) {
        return std::vector<double>{m.R1,         m.R2,         m.RA,          m.RB,
                                   m.C1,         m.C2,         m.Avo,         m.fc,
                                   m.ft,         m.f,          m.ModuloG,     m.FaseG,
                                   m.ModuloGMax, m.FaseGMax,   m.NumRe,       m.NumIm,
                                   m.DenRe,      m.DenIm,      m.QuotRe,      m.QuotIm,
                                   m.OpAmpRe,    m.OpAmpIm,    m.PassiveRe,   m.PassiveIm,
                                   m.InvOpAmpRe, m.InvOpAmpIm, m.GainRe,      m.GainIm,
                                   m.InvPassiveRe, m.InvPassiveIm, m.FeedbackRe, m.FeedbackIm};
    };
    EXPECT_TRUE(SameSamples("scalars (R1 .. FeedbackIm)", doubles(expected), doubles(actual)));
    EXPECT_TRUE(SameSamples("PlotModuloSamples", expected.PlotModuloSamples, actual.PlotModuloSamples));
    EXPECT_TRUE(SameSamples("PlotFaseSamples", expected.PlotFaseSamples, actual.PlotFaseSamples));
    EXPECT_TRUE(SameSamples("ModuloSamples", expected.ModuloSamples, actual.ModuloSamples));
    EXPECT_TRUE(SameSamples("FaseSamples", expected.FaseSamples, actual.FaseSamples));
    EXPECT_EQ(expected.N, actual.N);
    EXPECT_EQ(expected.PlotWindowIndex, actual.PlotWindowIndex);
    EXPECT_EQ(expected.LowerDecadeIndex, actual.LowerDecadeIndex);
    EXPECT_EQ(expected.UpperDecadeIndex, actual.UpperDecadeIndex);
    EXPECT_EQ(expected.PlotMode, actual.PlotMode);
    EXPECT_EQ(expected.FieldError, actual.FieldError);
    EXPECT_EQ(expected.MsgText, actual.MsgText);
    EXPECT_EQ(expected.ScratchText, actual.ScratchText);
    EXPECT_EQ(expected.FieldText, actual.FieldText);
    EXPECT_EQ(expected.MsgMissing, actual.MsgMissing);
    EXPECT_EQ(expected.MsgInvalid, actual.MsgInvalid);
}

::testing::AssertionResult SameLines(const char* what, const std::vector<Segment>& expected,
                                     const std::vector<Segment>& actual)
{
    if (expected.size() != actual.size())
        return ::testing::AssertionFailure()
               << what << ": " << actual.size() << " lines, expected " << expected.size();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Segment& e = expected[i];
        const Segment& a = actual[i];
        if (Bits(e.x1) != Bits(a.x1) || Bits(e.y1) != Bits(a.y1) || Bits(e.x2) != Bits(a.x2) ||
            Bits(e.y2) != Bits(a.y2) || e.colour != a.colour)
            return ::testing::AssertionFailure()
                   << what << " line " << i << " is (" << a.x1 << ", " << a.y1 << ")-(" << a.x2
                   << ", " << a.y2 << "), expected (" << e.x1 << ", " << e.y1 << ")-(" << e.x2
                   << ", " << e.y2 << ")";
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult SamePixels(const earlier::Picture& expected, const Canvas& actual)
{
    if (expected.width != actual.Width() || expected.height != actual.Height())
        return ::testing::AssertionFailure() << "picture size differs";
    std::size_t differing = 0;
    std::size_t first = 0;
    for (std::size_t i = 0; i < expected.pixels.size(); ++i) {
        if (expected.pixels[i] != actual.Data()[i]) {
            if (differing == 0)
                first = i;
            ++differing;
        }
    }
    if (differing == 0)
        return ::testing::AssertionSuccess();
    const auto w = static_cast<std::size_t>(expected.width);
    return ::testing::AssertionFailure() << differing << " pixels differ, the first at ("
                                         << first % w << ", " << first / w << ")";
}

// The plot area of the windows, inside its border: Form2's is two pixels taller.
Canvas PlotArea(int k) { return Canvas(813, k == 1 ? 561 : 559); }

// Something already on the picture, so that erasing (or not) shows.
template <class P>
void Scribble(P& picture)
{
    picture.DrawLine(0, 0, 110, 110, Canvas::kRed);
    picture.DrawLine(0, 105, 110, 3, Canvas::kBlack);
}

// Erases and draws a Canvas, as a plot window does.
class CanvasTarget final : public PlotTarget {
public:
    explicit CanvasTarget(int k) : canvas(PlotArea(k)) { Scribble(canvas); }
    void ErasePlot(int k) override
    {
        canvas.Clear();
        erased.push_back(k);
    }
    void ShowPlotWindow(int /*k*/) override {}
    LineSink& PlotLines(int k) override
    {
        drawnIn.push_back(k);
        return canvas;
    }

    Canvas canvas;
    std::vector<int> erased;
    std::vector<int> drawnIn;
};

// A window: fixed range (lower 0) or the chosen range lower..upper.
struct Window {
    int k;
    int lower, upper;
};

std::vector<Window> EveryWindow()
{
    std::vector<Window> windows;
    windows.reserve(27);
    for (int k = 1; k <= 6; ++k)
        windows.push_back({k, 0, 0});
    for (int lower = 1; lower <= 6; ++lower)
        for (int upper = lower + 1; upper <= 7; ++upper)
            windows.push_back({upper - lower, lower, upper});
    return windows;
}

// For the largest N: the six-decade windows, where the sweep and the scan
// share every sample, and some where they share a part or nothing.
std::vector<Window> SomeWindows()
{
    return {{6, 0, 0}, {6, 1, 7}, {3, 0, 0}, {1, 0, 0}, {3, 2, 5}, {1, 6, 7}, {4, 3, 7}};
}

std::string Describe(const Window& w)
{
    std::ostringstream os;
    if (w.lower == 0)
        os << "fixed range of " << w.k << " decades";
    else
        os << "chosen range " << w.lower << ".." << w.upper;
    return os.str();
}

using example::Circuit;
using example::Load;

// What the program did before this plot.
enum class Before {
    Nothing,
    LargerPlot,   // arrays longer than this plot needs, full of other values
    SmallerPlot,  // arrays too short
};

struct IdentityCase {
    std::string name;
    Circuit circuit;
    std::int32_t N;
    Before before;
    bool everyWindow = true;
};

void PrintTo(const IdentityCase& c, std::ostream* os) { *os << c.name; }

Modulo1 StartingState(const IdentityCase& c)
{
    Modulo1 m;
    m.MsgText = "un messaggio";
    m.FieldText = "12";
    if (c.before != Before::Nothing) {
        // A plot of another circuit in another window, by the earlier code.
        const std::int32_t previous = c.before == Before::LargerPlot ? c.N + 1001 : 1;
        Load(m, {2e4, 1e3, 1e4, 1e4, 4.7e-8, 1e-9, 1e5, 1e6}, previous);
        m.LowerDecadeIndex = 2;
        m.UpperDecadeIndex = 5;
        (void)earlier::Sweep(m, 3, 2, 1);
    }
    Load(m, c.circuit, c.N);
    return m;
}

class PlotIdentity : public ::testing::TestWithParam<IdentityCase> {};

TEST_P(PlotIdentity, EveryWindowDrawsTheSamePixelsAndLeavesTheSameState)
{
    const IdentityCase& c = GetParam();
    const Modulo1 start = StartingState(c);
    for (const Window& w : c.everyWindow ? EveryWindow() : SomeWindows()) {
        SCOPED_TRACE(Describe(w));
        Modulo1 before = start;
        before.PlotWindowIndex = static_cast<std::int16_t>(w.lower == 0 ? w.k : 5);
        before.LowerDecadeIndex = static_cast<std::int16_t>(w.lower == 0 ? 3 : w.lower);
        before.UpperDecadeIndex = static_cast<std::int16_t>(w.lower == 0 ? 4 : w.upper);
        before.PlotMode = static_cast<std::int16_t>(w.lower == 0 ? 0 : 1);  // as the commands set it

        // The earlier way. The fixed range's window was erased by its command.
        Modulo1 expected = before;
        earlier::Picture picture(PlotArea(w.k).Width(), PlotArea(w.k).Height());
        Scribble(picture);
        if (w.lower != 0)
            picture.pixels.assign(picture.pixels.size(), Canvas::kWhite);
        const earlier::Drawing drawing =
            earlier::Sweep(expected, w.k, w.lower, static_cast<std::int16_t>(w.lower == 0 ? 0 : 1));
        picture.DrawAll(drawing.ticks);
        picture.DrawAll(drawing.curves);

        // Straight into the picture, in the plot commands' steps.
        Modulo1 actual = before;
        CanvasTarget target(w.k);
        const int k = w.lower == 0 ? SampleSweepFixed(actual) : SampleSweepRange(actual);
        ASSERT_EQ(k, w.k);
        if (w.lower != 0) {
            actual.PlotWindowIndex = static_cast<std::int16_t>(k);
            target.ErasePlot(k);
        }
        const PlotScale scale = DrawSweep(actual, k, w.lower, target.PlotLines(k));
        EXPECT_TRUE(SamePixels(picture, target.canvas));
        ExpectSameState(expected, actual);

        // The scale the window keeps for its readout.
        EXPECT_EQ(scale.plotMode, drawing.scale.plotMode);
        EXPECT_EQ(scale.lowerDecadeIndex, drawing.scale.lowerDecadeIndex);
        EXPECT_EQ(Bits(scale.moduloGMax), Bits(drawing.scale.moduloGMax));
        EXPECT_EQ(Bits(scale.faseGMax), Bits(drawing.scale.faseGMax));

        // The lines themselves, in their order.
        Modulo1 recorded = before;
        const SweepDrawing lines = w.lower == 0 ? PlotSweepFixed(recorded) : PlotSweepRange(recorded);
        EXPECT_TRUE(SameLines("ticks", drawing.ticks, lines.ticks));
        EXPECT_TRUE(SameLines("curves", drawing.curves, lines.curves));
        if (::testing::Test::HasFailure())
            return;  // one window's report is enough
    }
}

// The circuits in ohm, farad and hertz.
constexpr Circuit kExample = example::kWorked;
// The main window's test circuit: equal parts, no peaking, pass-band 1.5.
constexpr Circuit kNoPeaking = example::kNoPeaking;
// K = 2.95: a sharp peak that few samples miss, so the curve rises far above
// the scan's maximum and leaves the area.
constexpr Circuit kSharpPeak{1e4, 1e4, 1e4, 19500, 1e-8, 1e-8, 2e5, 3e6};
// Every phase below zero: the phase curve is mirrored.
constexpr Circuit kNegativePeakPhase{10, 10, 1e4, 5860, 1e-9, 1e-9, 2e5, 3e6};
constexpr Circuit kNegativeParts{-1e4, 1e4, 1e4, 5860, 1e-8, -1e-8, 2e5, 3e6};
// Responses so small that their squares vanish: the largest modulus is 0,
// and most phases are 0/0.
constexpr Circuit kZeroPeak{1e4, 1e4, 1e4, 5860, 1e69, 1e69, 1e-20, 3e6};
// Still finite: the peak itself is about 2.5e-161.
constexpr Circuit kTinyPeak{1e4, 1e4, 1e4, 5860, 1e69, 1e69, 1e-13, 3e6};
// The response overflows: no maximum is finite.
constexpr Circuit kOverflow{1e4, 1e4, 1e4, 5860, 1e291, 1e-8, 2e5, 3e6};
// Values the commands refuse, reaching the sweep all the same.
constexpr Circuit kAvoZero{1e4, 1e4, 1e4, 5860, 1e-8, 1e-8, 0, 3e6};
constexpr Circuit kFcZero{1e4, 1e4, 1e4, 5860, 1e-8, 1e-8, 2e5, 0};
constexpr Circuit kRaZero{1e4, 1e4, 0, 5860, 1e-8, 1e-8, 2e5, 3e6};

std::vector<IdentityCase> IdentityCases()
{
    const std::pair<const char*, Circuit> circuits[] = {
        {"Example", kExample},       {"NoPeaking", kNoPeaking},
        {"SharpPeak", kSharpPeak},   {"NegativePeakPhase", kNegativePeakPhase},
        {"NegativeParts", kNegativeParts}, {"ZeroPeak", kZeroPeak},
        {"TinyPeak", kTinyPeak},     {"Overflow", kOverflow},
        {"AvoZero", kAvoZero},       {"FcZero", kFcZero},
        {"RaZero", kRaZero}};
    const std::pair<std::int32_t, Before> counts[] = {
        {1, Before::Nothing}, {2, Before::SmallerPlot}, {777, Before::LargerPlot},
        {1000, Before::Nothing}};
    std::vector<IdentityCase> cases;
    for (const auto& [name, circuit] : circuits)
        for (const auto& [n, before] : counts)
            cases.push_back({std::string(name) + "_N" + std::to_string(n), circuit, n, before});
    cases.push_back({"Example_N200000_AfterLargerPlot", kExample, 200000, Before::LargerPlot});
    cases.push_back({"SharpPeak_N200000", kSharpPeak, 200000, Before::Nothing});
    cases.push_back({"Example_N1000000", kExample, 1000000, Before::SmallerPlot, false});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Circuits, PlotIdentity, ::testing::ValuesIn(IdentityCases()),
                         test::RowName{});

// ------------------------------------------------------------ the curves alone

struct MaximaCase {
    const char* name;
    double moduloGMax, faseGMax;
};

void PrintTo(const MaximaCase& c, std::ostream* os) { *os << c.name; }

class CurveIdentity : public ::testing::TestWithParam<MaximaCase> {};

// Samples that leave the area on every side, jump, and include values that
// are not finite, under maxima that do and do not scale their curves.
TEST_P(CurveIdentity, SameLinesAndPixelsAsTheSegmentList)
{
    const MaximaCase& c = GetParam();
    const std::vector<double> moduli = {0.5, 3, -1, kNaN, 2, 2, kInf, 1e300, 0.25, -kInf, 1, 0};
    const std::vector<double> phases = {-89, 89, kNaN, kNaN, 40, -1e308, 0, 5, kInf, 20, -20, 0};
    const std::int32_t n = static_cast<std::int32_t>(moduli.size()) - 2;

    std::vector<Segment> expected;
    earlier::AppendCurves(expected, moduli.data(), phases.data(), n, c.moduloGMax, c.faseGMax);
    EXPECT_TRUE(SameLines("curves", expected,
                          CurveSegments(moduli, phases, n, c.moduloGMax, c.faseGMax)));

    earlier::Picture picture(813, 559);
    picture.DrawAll(expected);
    Canvas canvas = PlotArea(2);
    DrawCurves(canvas, moduli.data(), phases.data(), n, c.moduloGMax, c.faseGMax);
    EXPECT_TRUE(SamePixels(picture, canvas));
}

INSTANTIATE_TEST_SUITE_P(
    Maxima, CurveIdentity,
    ::testing::Values(MaximaCase{"Ordinary", 2, 60}, MaximaCase{"NegativePhasePeak", 2, -30},
                      MaximaCase{"TinyPeaks", 1e-300, 1e-300},
                      MaximaCase{"ZeroModulus", 0, 60}, MaximaCase{"ZeroPhase", 2, 0},
                      MaximaCase{"MinusZeroPhase", 2, -0.0},
                      MaximaCase{"NaNModulus", kNaN, 60}, MaximaCase{"InfinitePhase", 2, kInf},
                      MaximaCase{"MinusInfinitePhase", 2, -kInf},
                      MaximaCase{"NeitherScales", kNaN, 0}),
    test::RowName{});

// ------------------------------------------------------------ single lines

struct PictureSize {
    const char* name;
    int width, height;
};

void PrintTo(const PictureSize& c, std::ostream* os) { *os << c.name; }

class LineIdentity : public ::testing::TestWithParam<PictureSize> {};

// Lines of every kind, in small batches, black and red in turn: ends inside,
// outside and far outside the area, on its edges and on pixel boundaries,
// and not finite. The one-pixel pen draws what the earlier picture drew.
TEST_P(LineIdentity, OnePixelPenDrawsWhatTheEarlierPictureDrew)
{
    const PictureSize& size = GetParam();
    constexpr double kMax = std::numeric_limits<double>::max();
    std::vector<double> special = {0,    110,  -0.0,  55,    1e-300, 110 - 1e-13, 110 + 1e-13,
                                   -1e-13, 1e300, -1e300, kMax,  -kMax, kInf,        kNaN};
    for (int p = 0; p <= 40; ++p) {
        special.push_back(p * 110.0 / size.width);
        special.push_back(110 - p * 110.0 / size.height);
    }
    std::mt19937_64 random(20260101);
    std::uniform_real_distribution<double> near(-30, 140);
    std::uniform_int_distribution<std::size_t> pick(0, special.size() - 1);
    std::uniform_int_distribution<int> kind(0, 3);
    const auto end = [&] { return kind(random) == 0 ? special[pick(random)] : near(random); };

    earlier::Picture expected(size.width, size.height);
    Canvas actual(size.width, size.height);
    for (int batch = 0; batch < 400; ++batch) {
        for (int i = 0; i < 25; ++i) {
            const double x1 = end(), y1 = end(), x2 = end(), y2 = end();
            const std::uint32_t colour = i % 2 == 0 ? Canvas::kBlack : Canvas::kRed;
            expected.DrawLine(x1, y1, x2, y2, colour);
            actual.DrawLine(x1, y1, x2, y2, colour);
        }
        ASSERT_TRUE(SamePixels(expected, actual)) << "batch " << batch;
        expected.pixels.assign(expected.pixels.size(), Canvas::kWhite);
        actual.Clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LineIdentity,
                         ::testing::Values(PictureSize{"PlotArea", 813, 559},
                                           PictureSize{"Form2PlotArea", 813, 561},
                                           PictureSize{"Square", 110, 110},
                                           PictureSize{"Tiny", 7, 5},
                                           PictureSize{"OnePixel", 1, 1}),
                         test::RowName{});

}  // namespace
}  // namespace caldrina
