// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two plot commands from the texts of their controls: which window is
// erased and drawn, and when; the labels and the scale handed back; the
// refusals in the order they are tested.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "axislabels.h"
#include "commands.h"
#include "example_circuit.h"
#include "line_recorder.h"
#include "lines.h"
#include "row_name.h"

namespace caldrina {
namespace {

// Closes the "Errore di inserimento dati" messages expected below. It starts with the full stop
// that ends their first sentence, so it is appended with no space before it.
const std::string kHint =
    ". Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in "
    "forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3";
const std::string kNoFixedRange =
    "Devi selezionare il campo di frequenze del grafico, es: 1 Hz - 100 kHz";
const std::string kNoLower =
    "devi scegliere la frequenza inferiore del grafico cliccando sulla linguetta a destra della "
    "casella!";
const std::string kNoUpper =
    "devi scegliere la frequenza superiore del grafico cliccando sulla linguetta a destra della "
    "casella!";
const std::string kLowerAbove =
    "la frequenza inferiore del grafico non può essere maggiore di quella superiore!";
const std::string kEqual =
    "la frequenza inferiore del grafico non può essere uguale a quella superiore!";
const std::string kAvoZero = "Avo non può essere zero!";
const std::string kFcZero = "fc non può essere zero!";
const std::string kRaZero = "RA non può essere zero!";
const std::string kNRange = "Il numero di campioni N deve essere compreso tra 1 e 1000000!";
const std::string kMissingC1 = "Hai dimenticato di scrivere il valore di C1 in nF";
// The trailing space belongs to the expected text: the tests compare whole strings, so trimming it
// here would fail the EmptyN row.
const std::string kMissingN = "Hai dimenticato di scrivere il valore del numero di campioni N ";

// The worked example, as typed: R1 = R2 = RA = 10 kohm, RB = 5.86 kohm,
// C1 = C2 = 10 nF (its f is not read by the plot commands).
using example::WorkedTexts;

// The plot windows as the model sees them: what was asked of which window,
// in order, and the lines drawn.
class WindowsLog final : public PlotTarget {
public:
    // One entry a call, the verb and the window number, as in "erase 2". Comparing the whole list
    // with an expected one shows a missing, repeated or misplaced call as well as a wrong window.
    std::vector<std::string> calls;
    // One recorder stands for all the windows; which of them a line was meant for can be told only
    // from the "draw" entries in calls.
    test::LineRecorder lines;

    // Erasing also forgets the recorded lines, as an erased window shows none. A count taken after
    // a command therefore covers what was drawn since its last erase.
    void ErasePlot(int k) override
    {
        calls.push_back("erase " + std::to_string(k));
        lines.lines.clear();
    }
    void ShowPlotWindow(int k) override { calls.push_back("show " + std::to_string(k)); }
    LineSink& PlotLines(int k) override
    {
        calls.push_back("draw " + std::to_string(k));
        return lines;
    }
};

// Options are numbered from 1 and the array from 0, so Only(4) sets options[3]. Only(0) leaves all
// six false, the state with nothing selected. The number must not exceed 6, the size of the array.
std::array<bool, 6> Only(int option)
{
    std::array<bool, 6> options{};
    if (option >= 1)
        options[static_cast<std::size_t>(option - 1)] = true;
    return options;
}

// A field of CircuitTexts replaced by another text.
struct Edit {
    // A pointer to member, so a row of a table can name the text it replaces. Edited goes through
    // it without a test for null, so each Edit has to set it.
    std::string CircuitTexts::*field = nullptr;
    // Not owned: the characters must outlive the Edit, as the string literals in the tables do.
    const char* text = "";
};

// Starts from a new copy of the worked example on each call, so a row states only what differs
// from a circuit that can be plotted. Edits apply in order, the last one winning where two name
// the same field; an empty list gives the example unchanged.
CircuitTexts Edited(const std::vector<Edit>& edits)
{
    CircuitTexts t = WorkedTexts();
    for (const Edit& e : edits)
        t.*(e.field) = e.text;
    return t;
}

// The order of the labels counts, and the positions must be equal with no tolerance. The sizes are
// compared first because the loop indexes both lists by the length of the first.
bool SameLabels(const std::vector<AxisLabel>& a, const std::vector<AxisLabel>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].name != b[i].name || a[i].text != b[i].text || a[i].left != b[i].left ||
            a[i].top != b[i].top)
            return false;
    }
    return true;
}

// ------------------------------------------------------------ fixed ranges

struct FixedRefusal {
    const char* name;
    std::array<bool, 6> options;
    std::vector<Edit> edits;
    std::string message;
    // Stated apart from the message because the text does not settle it: BadRB and
    // RBOverflowsBeforeRA expect the same wording, the first with true and the second with false.
    bool fieldRejected;
    int erased;  // the window erased before the fields are checked; 0: none
};

// GoogleTest finds this overload by the namespace of its argument, so it must stay beside the
// struct. Without it a failing row would be printed as raw bytes.
void PrintTo(const FixedRefusal& c, std::ostream* os) { *os << c.name; }

class FixedPlotRefusals : public ::testing::TestWithParam<FixedRefusal> {};

TEST_P(FixedPlotRefusals, OneMessageAfterTheEraseAndNothingDrawn)
{
    const FixedRefusal& c = GetParam();
    const CircuitTexts t = Edited(c.edits);
    Modulo1 m;
    // Starts at the other mode, so that the 0 expected below must have been written by the
    // command.
    m.PlotMode = 1;
    m.PlotWindowIndex = 6;
    WindowsLog windows;
    const PlotOutcome out = RunFixedPlot(m, c.options, t, windows, ".");
    EXPECT_EQ(out.message, c.message);
    EXPECT_EQ(out.fieldRejected, c.fieldRejected);
    EXPECT_EQ(out.window, 0);
    EXPECT_TRUE(out.labels.empty());
    // Built for each row, but for a row with erased 0 the comparison below takes the empty list
    // instead, so "erase 0" is never expected.
    const std::vector<std::string> erased = {"erase " + std::to_string(c.erased)};
    EXPECT_EQ(windows.calls, c.erased == 0 ? std::vector<std::string>{} : erased);
    EXPECT_TRUE(windows.lines.lines.empty());
    EXPECT_EQ(m.PlotMode, 0);  // set before any check
    // The window number is stored with the erase, and only then.
    EXPECT_EQ(m.PlotWindowIndex, c.erased == 0 ? 6 : c.erased);
    // For a rejected field this test makes no claim about MsgText; the message is then checked in
    // the outcome alone.
    if (!c.fieldRejected) {
        EXPECT_EQ(m.MsgText, c.message);
    }
}

// A row with two faults pins their order: the message must be that of the fault tested first.
// "0E3" and a lone "-" are expected to pass as numbers and be refused as zero, not as bad input.
// In RBOverflowsBeforeRA both texts are valid numbers, but 1e306 kohm is 1e309 ohm, above the
// largest double of about 1.8e308; RB is reported although RA overflows too.
INSTANTIATE_TEST_SUITE_P(
    InOrder, FixedPlotRefusals,
    ::testing::Values(
        FixedRefusal{"NoOptionWinsOverEmptyFields",
                     Only(0),
                     {{&CircuitTexts::C1, ""}, {&CircuitTexts::N, ""}},
                     kNoFixedRange,
                     false,
                     0},
        FixedRefusal{"EmptyC1", Only(2), {{&CircuitTexts::C1, ""}}, kMissingC1, true, 2},
        FixedRefusal{"BadRB",
                     Only(4),
                     {{&CircuitTexts::RB, "5,86"}},
                     "Errore di inserimento dati per il valore di RB in kohm" + kHint,
                     true,
                     4},
        FixedRefusal{"EmptyNAfterBadAvo",
                     Only(1),
                     {{&CircuitTexts::Avo, "x"}, {&CircuitTexts::N, ""}},
                     "Errore di inserimento dati per il valore di Avo" + kHint,
                     true,
                     1},
        FixedRefusal{"AvoZeroWinsOverFcZero",
                     Only(6),
                     {{&CircuitTexts::Avo, "0"}, {&CircuitTexts::fc, "0"}},
                     kAvoZero,
                     false,
                     6},
        FixedRefusal{"FcZero", Only(3), {{&CircuitTexts::fc, "0E3"}}, kFcZero, false, 3},
        FixedRefusal{"RaZero", Only(5), {{&CircuitTexts::RA, "-"}}, kRaZero, false, 5},
        FixedRefusal{"NRoundsToZero", Only(2), {{&CircuitTexts::N, "0.5"}}, kNRange, false, 2},
        FixedRefusal{"NTooLarge", Only(2), {{&CircuitTexts::N, "1000001"}}, kNRange, false, 2},
        FixedRefusal{"RBOverflowsBeforeRA",
                     Only(1),
                     {{&CircuitTexts::RA, "1e306"}, {&CircuitTexts::RB, "1e306"}},
                     "Errore di inserimento dati per il valore di RB in kohm" + kHint,
                     false,
                     1}),
    test::RowName{});

TEST(FixedPlot, RefusedAvoKeepsWhatWasStoredBeforeIt)
{
    Modulo1 m;
    // Marks that differ from what the texts hold: if the command stored fc or N before refusing
    // Avo, the 42 or the 7 would be gone.
    m.fc = 42;
    m.N = 7;
    WindowsLog windows;
    const PlotOutcome out =
        RunFixedPlot(m, Only(1), Edited({{&CircuitTexts::Avo, "0"}, {&CircuitTexts::R1, "22"}}),
                     windows, ".");
    EXPECT_EQ(out.message, kAvoZero);
    // 22 kohm is kept as 22000 ohm. R1 is stored before Avo is tested, and the refused 0 is itself
    // stored, so a refusal does not restore the earlier circuit.
    EXPECT_EQ(m.R1, 22000);
    EXPECT_EQ(m.Avo, 0);
    EXPECT_EQ(m.fc, 42);
    EXPECT_EQ(m.N, 7);
}

struct FixedDrawn {
    const char* name;
    std::array<bool, 6> options;
    int window;
    std::vector<std::string> xTexts;
};

void PrintTo(const FixedDrawn& c, std::ostream* os) { *os << c.name; }

class FixedPlotDraws : public ::testing::TestWithParam<FixedDrawn> {};

TEST_P(FixedPlotDraws, TheFirstSelectedWindowWithItsLabels)
{
    const FixedDrawn& c = GetParam();
    Modulo1 m;
    WindowsLog windows;
    // The last argument sets the decimal separator of the labels: "," gives "1,59E+00" below,
    // while "." gives "0.00E+00" in the zero peak test.
    const PlotOutcome out = RunFixedPlot(m, c.options, WorkedTexts(), windows, ",");
    // Ends the test on a refusal, since the later checks assume a drawn plot. The message is
    // dereferenced only when the assertion fails, that is, when there is one.
    ASSERT_FALSE(out.message) << *out.message;
    EXPECT_EQ(out.window, c.window);
    const std::string k = std::to_string(c.window);
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"erase " + k, "show " + k, "draw " + k}));
    EXPECT_EQ(m.PlotWindowIndex, c.window);
    EXPECT_EQ(m.PlotMode, 0);

    // Ticks, then both curves of N + 1 segments.
    EXPECT_EQ(windows.lines.lines.size(), 10u + (10u * c.window - 1) + 2 * 1001u);
    EXPECT_EQ(out.scale.plotMode, 0);
    EXPECT_EQ(out.scale.lowerDecadeIndex, 0);
    EXPECT_EQ(out.scale.moduloGMax, m.ModuloGMax);
    EXPECT_EQ(out.scale.faseGMax, m.FaseGMax);

    // The y labels from the scan's maxima, the fixed x labels of the window.
    ASSERT_EQ(out.labels.size(), 6 + c.xTexts.size());
    EXPECT_EQ(out.labels[0].name, "Label2");
    // The y texts are the same for windows 1, 3, 4 and 6: the maxima come from a scan that does
    // not depend on the window drawn.
    EXPECT_EQ(out.labels[0].text, "1,59E+00");
    EXPECT_EQ(out.labels[3].text, "-89,49°");
    EXPECT_EQ(out.labels[4].text, "+89,49°");
    EXPECT_EQ(out.labels[5].text, "0");
    for (std::size_t i = 0; i < c.xTexts.size(); ++i)
        EXPECT_EQ(out.labels[6 + i].text, c.xTexts[i]) << i;
}

// In the last row options 4 and 5 are both set and window 4 is expected, so the lowest selected
// number wins.
INSTANTIATE_TEST_SUITE_P(
    Options, FixedPlotDraws,
    ::testing::Values(FixedDrawn{"Option1", Only(1), 1, {"1", "2", "5", "10"}},
                      FixedDrawn{"Option3", Only(3), 3, {"1", "10", "100", "1k"}},
                      FixedDrawn{
                          "Option6", Only(6), 6, {"1", "10", "100", "1k", "10k", "100k", "1M"}},
                      FixedDrawn{"FirstOfTwoSelected",
                                 {false, false, false, true, true, false},
                                 4,
                                 {"1", "10", "100", "1k", "10k"}}),
    test::RowName{});

// A largest modulus of 0 cannot scale its curve: the curve lies on the zero
// line, and the labels and the kept scale say 0.
TEST(FixedPlot, ZeroPeakIsDrawnFlatAndLabelledZero)
{
    Modulo1 m;
    WindowsLog windows;
    // The capacitances are typed in nF, so 1e78 means 1e69 farad. Together with the tiny Avo this
    // makes the response so small that its squares vanish in double arithmetic.
    const PlotOutcome out = RunFixedPlot(m, Only(2),
                                         Edited({{&CircuitTexts::C1, "1e78"},
                                                 {&CircuitTexts::C2, "1e78"},
                                                 {&CircuitTexts::Avo, "1e-20"}}),
                                         windows, ".");
    ASSERT_FALSE(out.message) << *out.message;
    // Guards the premise: the checks below mean something only if the largest modulus really came
    // out as exactly 0.
    ASSERT_EQ(m.ModuloGMax, 0);
    EXPECT_EQ(out.scale.moduloGMax, 0);
    EXPECT_EQ(out.labels[0].text, "0.00E+00");
    EXPECT_EQ(out.labels[1].text, "0.00E+00");
    std::size_t modulus = 0;
    for (const Segment& s : windows.lines.lines) {
        // The ticks are black too, but they are either level or upright, so a black line that
        // slopes could only come from the modulus curve.
        if (s.colour == LineColour::Foreground && s.x1 != s.x2 && s.y1 != s.y2)
            ADD_FAILURE() << "a sloping black line at x " << s.x1;
        // No tick is counted here: those on the left edge lie at y = 10 or above, and those on the
        // bottom edge run from y = 1 to 0. The phase curve is red.
        if (s.colour == LineColour::Foreground && s.y1 == 0 && s.y2 == 0)
            ++modulus;
    }
    // All N + 1 segments for N = 1000: the flat curve is drawn in full, with no segment left out.
    EXPECT_EQ(modulus, 1001u);
}

// ------------------------------------------------------------ chosen range

struct RangeRefusal {
    const char* name;
    const char* lower;
    const char* upper;
    std::vector<Edit> edits;
    std::string message;
    bool fieldRejected;
};

void PrintTo(const RangeRefusal& c, std::ostream* os) { *os << c.name; }

class RangePlotRefusals : public ::testing::TestWithParam<RangeRefusal> {};

TEST_P(RangePlotRefusals, OneMessageAndNoWindowTouched)
{
    const RangeRefusal& c = GetParam();
    const CircuitTexts t = Edited(c.edits);
    Modulo1 m;
    m.PlotWindowIndex = 4;
    WindowsLog windows;
    const PlotOutcome out = RunRangePlot(m, c.lower, c.upper, t, windows, ".");
    EXPECT_EQ(out.message, c.message);
    EXPECT_EQ(out.fieldRejected, c.fieldRejected);
    EXPECT_EQ(out.window, 0);
    EXPECT_TRUE(windows.calls.empty());
    // The mode is stored even when the plot is refused, while the window number keeps its earlier
    // value.
    EXPECT_EQ(m.PlotMode, 1);
    EXPECT_EQ(m.PlotWindowIndex, 4);
}

// The Equal row also has an empty C1, which shows that the range is judged before the fields.
// LowerAboveUpper needs the frequencies themselves: compared as text, "1 MHz" would sort below
// "100 kHz", a space coming before a digit.
INSTANTIATE_TEST_SUITE_P(
    InOrder, RangePlotRefusals,
    ::testing::Values(
        RangeRefusal{
            "NothingPickedWinsOverEmptyFields", "", "", {{&CircuitTexts::C1, ""}}, kNoLower, false},
        RangeRefusal{"OnlyLower", "1 Hz", "", {}, kNoUpper, false},
        RangeRefusal{"LowerAboveUpper", "1 MHz", "100 kHz", {}, kLowerAbove, false},
        RangeRefusal{"Equal", "10 Hz", "10 Hz", {{&CircuitTexts::C1, ""}}, kEqual, false},
        RangeRefusal{"EmptyC1", "1 Hz", "1 MHz", {{&CircuitTexts::C1, ""}}, kMissingC1, true},
        RangeRefusal{"EmptyN", "1 kHz", "10 kHz", {{&CircuitTexts::N, ""}}, kMissingN, true},
        RangeRefusal{"AvoZero", "1 Hz", "10 Hz", {{&CircuitTexts::Avo, "0.0"}}, kAvoZero, false},
        RangeRefusal{"NNegative", "1 Hz", "10 Hz", {{&CircuitTexts::N, "-3"}}, kNRange, false}),
    test::RowName{});

struct RangeDrawn {
    const char* name;
    const char* lower;
    const char* upper;
    // The number of decades between the two frequencies: 1 kHz to 100 kHz is two, hence window 2.
    int window;
    // Counts decades from 1 at 1 Hz, so the plot starts at 10^(lowerIndex - 1) Hz: index 4 is 1
    // kHz and index 6 is 100 kHz.
    std::int16_t lowerIndex;
    std::vector<std::string> xTexts;
};

void PrintTo(const RangeDrawn& c, std::ostream* os) { *os << c.name; }

class RangePlotDraws : public ::testing::TestWithParam<RangeDrawn> {};

TEST_P(RangePlotDraws, TheWindowOfItsDecadesWithItsLabels)
{
    const RangeDrawn& c = GetParam();
    Modulo1 m;
    // None of the rows but SixDecades ends in window 6, so in the others the number expected below
    // must have been stored by the command.
    m.PlotWindowIndex = 6;
    WindowsLog windows;
    const PlotOutcome out = RunRangePlot(m, c.lower, c.upper, WorkedTexts(), windows, ".");
    ASSERT_FALSE(out.message) << *out.message;
    EXPECT_EQ(out.window, c.window);
    const std::string k = std::to_string(c.window);
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"erase " + k, "show " + k, "draw " + k}));
    EXPECT_EQ(m.PlotWindowIndex, c.window);
    EXPECT_EQ(m.PlotMode, 1);
    EXPECT_EQ(m.LowerDecadeIndex, c.lowerIndex);
    EXPECT_EQ(out.scale.plotMode, 1);
    EXPECT_EQ(out.scale.lowerDecadeIndex, c.lowerIndex);
    // Rebuilds the labels from the scale handed back, which checks their names and positions too
    // and shows that the scale agrees with them. The literal texts below are still needed, because
    // this comparison would pass if AxisLabels itself were wrong.
    EXPECT_TRUE(SameLabels(out.labels,
                           AxisLabels(c.window, LabelRoutine::Range, out.scale.moduloGMax,
                                      out.scale.faseGMax, c.lowerIndex, ".")));
    ASSERT_EQ(out.labels.size(), 6 + c.xTexts.size());
    for (std::size_t i = 0; i < c.xTexts.size(); ++i)
        EXPECT_EQ(out.labels[6 + i].text, c.xTexts[i]) << i;
}

// A chosen range is labelled in whole hertz, "1000" where the fixed ranges have "1k". One decade
// is marked at 1, 2, 5 and 10 times its start, so from 100 kHz the texts are 100000, 200000,
// 500000 and 1000000.
INSTANTIATE_TEST_SUITE_P(
    Ranges, RangePlotDraws,
    ::testing::Values(RangeDrawn{"SixDecades",
                                 "1 Hz",
                                 "1 MHz",
                                 6,
                                 1,
                                 {"1", "10", "100", "1000", "10000", "100000", "1000000"}},
                      RangeDrawn{"OneDecadeAtTheTop",
                                 "100 kHz",
                                 "1 MHz",
                                 1,
                                 6,
                                 {"100000", "200000", "500000", "1000000"}},
                      RangeDrawn{"TwoDecadesFromOneKilohertz",
                                 "1 kHz",
                                 "100 kHz",
                                 2,
                                 4,
                                 {"1000", "5000", "10000", "100000"}}),
    test::RowName{});

}  // namespace
}  // namespace caldrina
