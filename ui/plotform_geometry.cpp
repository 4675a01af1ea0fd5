// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "plotform_geometry.h"

#include <array>

#include "plotwindows.h"

namespace caldrina {

namespace {

// Axis label sizes: Form2 has its own; Form3..Form7 share theirs, except
// Form7's wider Label2.
constexpr std::array<AxisLabelSize, 6> kYForm2 = {{
    {"Label2", 675, 255},
    {"Label3", 765, 345},
    {"Label4", 705, 225},
    {"Label5", 795, 315},
    {"Label6", 735, 255},
    {"Label7", 855, 225},
}};
// The widths equal those of kYForm2; only the heights of Label4 to Label7 are smaller, for example
// 225 instead of 315 for Label5. The names must agree with those the labelling routines give,
// because AxisLabelNamed matches on them.
constexpr std::array<AxisLabelSize, 6> kYForm3To6 = {{
    {"Label2", 675, 255},
    {"Label3", 765, 345},
    {"Label4", 705, 195},
    {"Label5", 795, 225},
    {"Label6", 735, 195},
    {"Label7", 855, 165},
}};
// Repeats the table above except for Label2, which is 855 wide instead of 675. A change to any
// other size probably belongs in both tables.
constexpr std::array<AxisLabelSize, 6> kYForm7 = {{
    {"Label2", 855, 255},
    {"Label3", 765, 345},
    {"Label4", 705, 195},
    {"Label5", 795, 225},
    {"Label6", 735, 195},
    {"Label7", 855, 165},
}};

// Form2 cannot use FirstX(4): its Label9, Label10 and Label11 are wider than the entries of the
// same name in kXOthers, for example 735 against 615 for Label11.
constexpr std::array<AxisLabelSize, 4> kXForm2 = {{
    {"Label8", 615, 255},
    {"Label9", 615, 195},
    {"Label10", 705, 255},
    {"Label11", 735, 225},
}};
// Form3..Form7 take the first 4 to 7 of these.
constexpr std::array<AxisLabelSize, 7> kXOthers = {{
    {"Label8", 615, 255},
    {"Label9", 555, 195},
    {"Label10", 645, 255},
    {"Label11", 615, 195},
    {"Label12", 645, 225},
    {"Label14", 675, 225},
    {"Label29", 645, 225},
}};

// Returns a view into kXOthers, not a copy; the array lives as long as the program, so the layouts
// can hold the span. The count must not exceed 7, since std::span::first does not allow more than
// the span holds. FirstX(5) runs from Label8 to Label12, which is why the windows using Label12 as
// a decade label name their unit label "Label13".
constexpr std::span<const AxisLabelSize> FirstX(std::size_t count)
{
    return std::span<const AxisLabelSize>(kXOthers).first(count);
}

// Control sizes shared by all six windows.
constexpr int kPicture1W = 12255, kPicture1H = 8445;
constexpr int kPicture3W = 945, kPicture3H = 8415;
// Only the height is shared: the width of Picture4 is written in each layout, 12225 in the first
// three and 12285 in the others.
constexpr int kPicture4H = 525;
// Used from Form3 on; Form2 writes its own 225 by 195.
constexpr int kPicture2W = 375, kPicture2H = 225;

// The last two arguments are a width and a height, not a right and bottom edge: At(12750, 8340,
// 225, 195) ends at 12975 across and 8535 down. All four are plain ints, so the compiler does not
// notice a swapped pair. The same holds for the layouts below, whose entries are matched to the
// members of PlotFormGeometry by position alone: picture2 comes after picture4, and the legend
// lines are {x1, x2, y}, with the row last.
constexpr TwipsRect At(int left, int top, int width, int height)
{
    return {left, top, width, height};
}

// clang-format off
const std::array<PlotFormGeometry, kPlotWindows> kLayouts = {{
    // Form2, one decade
    {16185, 9345,
     At(1110, 180, kPicture1W, 8475), At(150, 210, kPicture3W, kPicture3H),
     At(1110, 8640, 12225, kPicture4H), At(12750, 8340, 225, 195),
     At(13920, 510, 1095, 585),
     At(13860, 1230, 225, 225), At(14160, 1200, 1215, 255), At(15510, 1200, 345, 255),
     At(13530, 1560, 615, 255), At(14160, 1560, 1215, 255),
     At(14100, 3270, 975, 615),
     At(14040, 4050, 225, 225), At(14370, 4020, 1245, 255), At(15720, 4020, 345, 255),
     At(13950, 4380, 375, 255), At(14370, 4380, 1245, 255), At(15690, 4380, 405, 255),
     {13620, 14340, 4890}, At(14430, 4770, 795, 225),
     {13650, 14340, 5490}, At(14460, 5370, 1455, 255), "moduloG(f)=|Vo/Vi|",
     At(13710, 5910, 975, 285),
     kYForm2, kXForm2, "Label12", At(11760, 60, 495, 285)},
    // Form3, two decades
    {16140, 9300,
     At(1380, 0, kPicture1W, kPicture1H), At(360, 120, kPicture3W, kPicture3H),
     At(1320, 8520, 12225, kPicture4H), At(14430, 5940, kPicture2W, kPicture2H),
     At(14040, 270, 1095, 585),
     At(14040, 1050, 225, 225), At(14340, 1020, 1215, 255), At(15690, 1020, 345, 255),
     At(13710, 1380, 615, 255), At(14340, 1380, 1215, 255),
     At(14070, 1770, 975, 615),
     At(14010, 2550, 225, 225), At(14340, 2520, 1245, 255), At(15690, 2520, 345, 255),
     At(13920, 2880, 375, 255), At(14340, 2880, 1245, 255), At(15660, 2880, 405, 255),
     {13740, 14460, 3750}, At(14550, 3630, 795, 225),
     {13770, 14460, 4350}, At(14580, 4230, 915, 255), "moduloG(f)",
     At(13830, 4770, 975, 285),
     kYForm3To6, FirstX(4), "Label12", At(11730, 60, 405, 225)},
    // Form4, three decades
    {16365, 9480,
     At(1260, 180, kPicture1W, kPicture1H), At(330, 180, kPicture3W, kPicture3H),
     At(1290, 8610, 12225, kPicture4H), At(14460, 6540, kPicture2W, kPicture2H),
     At(14010, 180, 1095, 585),
     At(14010, 960, 225, 225), At(14310, 930, 1215, 255), At(15660, 930, 345, 255),
     At(13680, 1290, 615, 255), At(14310, 1290, 1215, 255),
     At(14040, 1680, 975, 615),
     At(13980, 2460, 225, 225), At(14310, 2430, 1245, 255), At(15660, 2430, 345, 255),
     At(13890, 2790, 375, 255), At(14310, 2790, 1245, 255), At(15630, 2790, 405, 255),
     {13770, 14490, 3660}, At(14550, 3540, 795, 225),
     {13740, 14430, 4260}, At(14550, 4140, 915, 255), "moduloG(f)",
     At(13800, 4680, 975, 285),
     kYForm3To6, FirstX(4), "Label13", At(11730, 60, 405, 225)},
    // Form5, four decades
    {16305, 9735,
     At(1320, 120, kPicture1W, kPicture1H), At(360, 120, kPicture3W, kPicture3H),
     At(1290, 8550, 12285, kPicture4H), At(14580, 7050, kPicture2W, kPicture2H),
     At(14070, 150, 1095, 585),
     At(14070, 930, 225, 225), At(14370, 900, 1215, 255), At(15720, 900, 345, 255),
     At(13740, 1260, 615, 255), At(14370, 1260, 1215, 255),
     At(14100, 1650, 975, 615),
     At(14040, 2430, 225, 225), At(14370, 2400, 1245, 255), At(15720, 2400, 345, 255),
     At(13950, 2760, 375, 255), At(14370, 2760, 1245, 255), At(15690, 2760, 405, 255),
     {13770, 14490, 3630}, At(14580, 3510, 795, 225),
     {13800, 14490, 4230}, At(14610, 4110, 825, 225), "moduloG(f)",
     At(13740, 4650, 975, 285),
     kYForm3To6, FirstX(5), "Label13", At(11820, 60, 405, 225)},
    // Form6, five decades
    {16410, 9225,
     At(1680, 90, kPicture1W, kPicture1H), At(750, 120, kPicture3W, kPicture3H),
     At(1680, 8520, 12285, kPicture4H), At(14820, 6390, kPicture2W, kPicture2H),
     At(14340, 180, 1095, 585),
     At(14340, 960, 225, 225), At(14640, 930, 1215, 255), At(15990, 930, 345, 255),
     At(14010, 1290, 615, 255), At(14640, 1290, 1215, 255),
     At(14370, 1680, 975, 615),
     At(14310, 2460, 225, 225), At(14640, 2430, 1245, 255), At(15990, 2430, 345, 255),
     At(14220, 2790, 375, 255), At(14640, 2790, 1245, 255), At(15960, 2790, 405, 255),
     {14040, 14760, 3660}, At(14850, 3540, 795, 225),
     {14070, 14760, 4260}, At(14880, 4140, 915, 255), "moduloG(f)",
     At(14130, 4680, 975, 285),
     kYForm3To6, FirstX(6), "Label13", At(11760, 60, 405, 225)},
    // Form7, six decades
    {16830, 9555,
     At(1260, 120, kPicture1W, kPicture1H), At(330, 120, kPicture3W, kPicture3H),
     At(1260, 8550, 12285, kPicture4H), At(14280, 6960, kPicture2W, kPicture2H),
     At(14010, 150, 1095, 585),
     At(14010, 930, 225, 225), At(14310, 900, 1215, 255), At(15600, 900, 345, 255),
     At(13680, 1260, 615, 255), At(14310, 1260, 1215, 255),
     At(14040, 1650, 975, 615),
     At(13980, 2430, 225, 225), At(14310, 2400, 1245, 255), At(15600, 2400, 345, 255),
     At(13890, 2760, 375, 255), At(14310, 2760, 1245, 255), At(15600, 2760, 405, 255),
     {13590, 14310, 3600}, At(14400, 3480, 795, 225),
     {13620, 14310, 4200}, At(14430, 4080, 915, 255), "moduloG(f)",
     At(13800, 4650, 975, 285),
     kYForm7, FirstX(7), "Label13", At(11850, 60, 405, 225)},
}};
// clang-format on

}  // namespace

// Accepts any int and returns a reference to a constant table that lasts as long as the program,
// so callers may keep it. PlotForm asks for it again in each building step and gets the same
// table, because its k_ does not change after construction.
const PlotFormGeometry& PlotFormLayout(int k) noexcept
{
    // Maps decades to a zero-based index and clamps both ends: k = 3 gives 2, the Form4 entry; 0
    // or a negative k gives 0; anything above kPlotWindows gives the last entry.
    const int index = k < 1 ? 0 : (k > kPlotWindows ? kPlotWindows - 1 : k - 1);
    // The subscript does no range check of its own, so the clamp above is what keeps it inside the
    // array. The index is never negative here, so the cast to an unsigned type keeps its value.
    return kLayouts[static_cast<std::size_t>(index)];
}

}  // namespace caldrina
