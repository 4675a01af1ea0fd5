// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the native build shows for one step of the browser tests, as one line
// of JSON, so that the page's digits are compared with the native program's
// rather than with numbers written into the tests:
//
//   web_expected design SEP z ft A C RA
//   web_expected verify SEP C1 R1 R2 RA RB Avo fc C2 f N
//   web_expected readout SEP K modulo|fase PX PY C1 R1 R2 RA RB Avo fc C2 N
//   web_expected picture K
//   web_expected window K
//
// SEP is the decimal separator ("." or ","). readout draws the fixed range
// of K decades and reads the cursor at pixel (PX, PY) of its plot area's
// inside, as the plot window does; picture gives that plot area's place in
// the window and its inside (what the window's frame takes); window the
// size of the plot window's client area.
#include <QApplication>

#include <array>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "commands.h"
#include "look.h"
#include "modulo1.h"
#include "picturebox.h"
#include "plotform_geometry.h"
#include "readout.h"
#include "twips.h"

namespace {

std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string Field(const char* name, const std::optional<std::string>& value)
{
    return Quoted(name) + ":" + (value ? Quoted(*value) : std::string("null"));
}

class NoPlot : public caldrina::PlotTarget {
public:
    void ErasePlot(int) override {}
    void ShowPlotWindow(int) override {}
    caldrina::LineSink& PlotLines(int) override { return lines_; }

private:
    class Lines : public caldrina::LineSink {
    public:
        void DrawLine(const caldrina::Segment& /*line*/) override {}
        void StartCurves() override {}
        void CurveSteps(std::span<const caldrina::CurveStep> /*steps*/) override {}
    } lines_;
};

int Usage()
{
    std::fprintf(stderr, "usage: web_expected design|verify|readout|picture ...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace caldrina;
    const std::vector<std::string> a(argv + 1, argv + argc);
    if (a.empty())
        return Usage();
    Modulo1 m;
    if (a[0] == "design" && a.size() == 7) {
        const DesignOutcome o = RunDesign(m, {a[2], a[3], a[4], a[5], a[6]}, a[1]);
        std::printf("{%s,%s,%s,%s,%s}\n", Field("Label12", o.label12).c_str(),
                    Field("Label13", o.label13).c_str(), Field("Label19", o.label19).c_str(),
                    Field("Label22", o.label22).c_str(), Field("message", o.message).c_str());
        return 0;
    }
    if (a[0] == "verify" && a.size() == 12) {
        const CircuitTexts t{.C1 = a[2],
                             .R1 = a[3],
                             .R2 = a[4],
                             .RA = a[5],
                             .RB = a[6],
                             .Avo = a[7],
                             .fc = a[8],
                             .C2 = a[9],
                             .f = a[10],
                             .N = a[11]};
        const VerifyOutcome o = RunVerification(m, t, a[1]);
        std::printf("{%s,%s,%s,%s}\n", Field("Label35", o.label35).c_str(),
                    Field("Label44", o.label44).c_str(), Field("Label50", o.label50).c_str(),
                    Field("message", o.message).c_str());
        return 0;
    }
    if (a[0] == "window" && a.size() == 2) {
        // The plot window's client area, as the desktop program lays it out.
        const PlotFormGeometry& g = PlotFormLayout(std::stoi(a[1]));
        const QSize size = ToPixels(g.clientWidth, g.clientHeight);
        std::printf("{\"size\":\"%dx%d\"}\n", size.width(), size.height());
        return 0;
    }
    if ((a[0] == "readout" && a.size() == 15) || (a[0] == "picture" && a.size() == 2)) {
        // The plot area's inside is what Qt's frame leaves of it: asked of
        // the plot window's own picture box, offscreen.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        int qtArgc = 1;
        QApplication app(qtArgc, argv);
        ApplyCaldrinaLook(app);
        const int k = std::stoi(a[a[0] == "picture" ? 1 : 2]);
        const QRect place = ToPixels(PlotFormLayout(k).picture1);
        PictureBox box(Qt::white, PictureBox::Border::Single);
        box.setGeometry(place);
        const QRect inside = box.contentsRect();
        if (a[0] == "picture") {
            std::printf("{\"left\":%d,\"top\":%d,\"width\":%d,\"height\":%d,"
                        "\"insideLeft\":%d,\"insideTop\":%d,\"insideWidth\":%d,"
                        "\"insideHeight\":%d}\n",
                        place.left(), place.top(), place.width(), place.height(), inside.left(),
                        inside.top(), inside.width(), inside.height());
            return 0;
        }
        const CircuitTexts t{.C1 = a[6],
                             .R1 = a[7],
                             .R2 = a[8],
                             .RA = a[9],
                             .RB = a[10],
                             .Avo = a[11],
                             .fc = a[12],
                             .C2 = a[13],
                             .f = "1000",
                             .N = a[14]};
        std::array<bool, 6> options{};
        options[static_cast<std::size_t>(k - 1)] = true;
        NoPlot target;
        const PlotOutcome plot = RunFixedPlot(m, options, t, target, a[1]);
        if (plot.message) {
            std::printf("{%s}\n", Field("message", plot.message).c_str());
            return 0;
        }
        const PlotScale& s = plot.scale;
        const Readout r =
            CursorReadout(k, a[3] == "fase" ? ReadoutOption::Fase : ReadoutOption::Modulo,
                          ReadoutX(std::stod(a[4]), inside.width()),
                          ReadoutY(std::stod(a[5]), inside.height()), s.plotMode,
                          s.lowerDecadeIndex, s.moduloGMax, s.faseGMax, a[1]);
        std::printf("{%s,%s,%s}\n", Field("frequency", r.frequencyText).c_str(),
                    Field("value", r.valueText).c_str(), Field("tooltip", r.tooltip).c_str());
        return 0;
    }
    return Usage();
}
