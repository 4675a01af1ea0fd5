// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1_geometry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "commands.h"
#include "form1.h"

namespace caldrina::form1 {
namespace {

// Describes the window's controls as constant tables in twips and hands each table out as a
// read-only span. Rows name controls through pointers to members of Form1, so a table holds no
// widget, and a row leads to one only when it is applied to a Form1 object. Labels without such a
// pointer are fixed captions that no handler writes. Two small helpers shorten the label rows: one
// supplies the common size of the result fields, the other ties a caption to its text box. The tab
// order is a table of functions instead, because its controls have different widget types.
constexpr TwipsRect ResultAt(int left, int top) { return {left, top, kResultWidth, kResultHeight}; }

// A caption label with the field it captions, which becomes its buddy.
constexpr LabelSpec CaptionOf(QLineEdit* Form1::*field, LabelSpec label)
{
    // The label is a by-value copy, so the row can be completed here, still at compile time. The
    // buddy is the last of eleven fields set by position, and setting it here spares each row from
    // spelling out the defaults before it. The row "Label3(2)" gives only name, text and
    // rectangle: it keeps the bold 8.25 point font, left alignment and a null member, and gets
    // Text1 as its buddy.
    label.buddy = field;
    return label;
}

// Taking the member as a template argument gives each control its own function, all with the one
// signature TabStop needs. The member pointers could not share an array themselves: a pointer to a
// QLineEdit* member does not convert to a pointer to a QWidget* member, although QLineEdit derives
// from QWidget.
template <auto member>
QWidget* Stop(const Form1& form)
{
    // The member is read at the time of the call, so the control must already have been created by
    // then. The conversion to QWidget* needs the complete widget classes, which is why their
    // headers are included above.
    return form.*member;
}

// The symbol-font captions are stored as the letter that font draws as zeta;
// they are written here with the Greek letter itself.
// clang-format off
constexpr LabelSpec kLabels[] = {
    // header band
    {"Label1", "Filtro passa basso del secondo ordine con retroazione positiva ", {1560, 60, 7680, 330}, kBold12},
    {"Label2", "Dati:", {120, 420, 615, 330}, kBold975},
    {"Label3(0)", "\u03B6 ; ", {750, 420, 330, 225}, kBold975},
    {"Label4", "A ; ft ; C ; RA", {1065, 420, 1380, 225}, kBold975},
    {"Label5", "Trovo : R1 ; R2 ; RB ", {2535, 420, 2115, 225}, kBold975},
    {"Label3(1)", "\u03B6 =", {120, 735, 315, 270}, kRegular975},
    {"Label6",
     "fattore di smorzamento, se uguale a 0.707 ( Butterworth ) la frequenza di taglio coincide "
     "con quella naturale del filtro",
     {465, 750, 8685, 255}, kDefaultFont},
    {"Label16", "A = guadagno del filtro nella zona di risposta piatta, deve essere maggiore di:",
     {120, 1080, 6495, 255}, kDefaultFont},
    {"Label12", "", {5640, 1080, 435, 225}, kDefaultFont, Align::Right, Look::Result, false,
     "guadagno minimo in dB", true, &Form1::Label12},
    {"Label25", "dB", {6120, 1080, 225, 225}, kDefaultFont},
    {"Label7",
     "ft =frequenza di taglio del filtro ( il modulo della funzione di trasferimento si riduce a "
     "0.707  del valore nella zona di risposta piatta ) ",
     {120, 1440, 9270, 225}, kDefaultFont},
    {"Label28", "", {1575, 1710, 750, 225}, kDefaultFont, Align::Right, Look::Result, false,
     "C suggerito in nF", false, &Form1::Label28},
    {"Label29", "[nF]", {2430, 1710, 315, 225}},

    // design group
    {"Label27", "Progetto:", {5610, 2070, 825, 225}},
    CaptionOf(&Form1::Text1, {"Label3(2)", "\u03B6 =", {6030, 2385, 315, 210}}),
    CaptionOf(&Form1::Text2, {"Label8", "ft=", {6030, 2730, 255, 210}}),
    {"Label9", "[Hz]", {7950, 2715, 420, 255}},
    CaptionOf(&Form1::Text3, {"Label10", "A=", {6060, 3090, 285, 210}}),
    {"Label17(1)", "[dB]", {7950, 3060, 375, 210}, kBoldFont, Align::Centre},
    CaptionOf(&Form1::Text4, {"Label14", "C=C1=C2", {5550, 3435, 885, 210}}),
    {"Label17(0)", "[nF]", {7950, 3405, 435, 270}, kBoldFont, Align::Centre},
    CaptionOf(&Form1::Text5, {"Label24", "RA=", {5910, 3780, 435, 240}}),
    {"Label26(0)", "[kohm]", {7965, 3780, 570, 210}},
    {"Label15", "R1=", {5910, 4170, 405, 240}},
    {"Label13", "", ResultAt(6435, 4125), kBoldFont, Align::Right, Look::Result, false,
     "R1 in kohm", true, &Form1::Label13},
    {"Label26(1)", "[kohm]", {7950, 4155, 570, 210}},
    {"Label18", "R2=", {5940, 4560, 435, 210}},
    {"Label19", "", ResultAt(6435, 4515), kBoldFont, Align::Right, Look::Result, false,
     "R2 in kohm", true, &Form1::Label19},
    {"Label26(2)", "[kohm]", {7950, 4515, 570, 195}},
    {"Label21", "RB=", {5940, 4875, 405, 210}},
    {"Label22", "", ResultAt(6435, 4875), kBoldFont, Align::Right, Look::Result, false,
     "RB in kohm", true, &Form1::Label22},
    {"Label26(3)", "[kohm]", {7950, 4875, 570, 210}},

    // legend
    {"Label59", "1", {9210, 2370, 165, 225}},
    {"Label60", "2", {9210, 2820, 225, 195}},
    {"Label62", "3", {9240, 3510, 225, 195}},

    // verification fields
    {"Label54", "Verifica:", {1950, 5700, 780, 195}},
    {"Label53", "I valori sottostanti possono essere modificati dall'utente ", {150, 5940, 4800, 210}},
    CaptionOf(&Form1::Text6, {"Label30", "C1", {150, 6240, 285, 195}}),
    {"Label11", "[nF]", {2010, 6240, 345, 255}, kBoldFont, Align::Right},
    CaptionOf(&Form1::Text7, {"Label20", "R1", {90, 6600, 285, 195}}),
    {"Label23", "[kohm]", {1980, 6660, 615, 255}, kBoldFont, Align::Right},
    CaptionOf(&Form1::Text9, {"Label33", "RA", {90, 6990, 285, 195}}),
    {"Label34", "[kohm]", {1980, 6960, 615, 255}, kBoldFont, Align::Right},
    CaptionOf(&Form1::Text13, {"Label42", "C2", {2730, 6270, 285, 195}, kBoldFont, Align::Right}),
    {"Label43", "[nF]", {4620, 6270, 345, 255}, kBoldFont, Align::Right},
    CaptionOf(&Form1::Text8, {"Label31", "R2", {2760, 6600, 285, 195}, kBoldFont, Align::Right}),
    {"Label32", "[kohm]", {4590, 6690, 615, 255}, kBoldFont, Align::Right},
    CaptionOf(&Form1::Text10, {"Label36", "RB", {2730, 6960, 285, 195}, kBoldFont, Align::Right}),
    {"Label37", "[kohm]", {4620, 6960, 615, 255}, kBoldFont, Align::Right},
    CaptionOf(&Form1::Text11, {"Label38", "Avo", {5400, 6270, 405, 195}, kBoldFont, Align::Right}),
    CaptionOf(&Form1::Text12, {"Label39", "fc", {5460, 6630, 285, 195}, kBoldFont, Align::Right}),
    {"Label40", "[MHz]", {7440, 6660, 615, 255}},
    CaptionOf(&Form1::Text15, {"Label47", "N", {5520, 6960, 225, 255}, kBoldFont, Align::Right}),

    // single-frequency group
    CaptionOf(&Form1::Text14, {"Label45", "f", {6480, 7560, 135, 255}}),
    {"Label46", "[Hz]", {8250, 7530, 375, 255}},
    {"Label48", "|Vo/Vi|", {6000, 7830, 645, 255}},
    {"Label35", "", ResultAt(6750, 7815), kBoldFont, Align::Right, Look::Result, false,
     "|Vo/Vi| alla frequenza f", true, &Form1::Label35},
    {"Label52", "|Vo/Vi| max", {5655, 8175, 1065, 255}},
    {"Label50", "", ResultAt(6750, 8130), kBoldFont, Align::Right, Look::Result, false,
     "|Vo/Vi| massimo tra 1 Hz e 1 MHz", true, &Form1::Label50},
    {"Label49", "fase di Vo/Vi", {5535, 8490, 1155, 255}},
    {"Label44", "", ResultAt(6765, 8445), kBoldFont, Align::Right, Look::Result, false,
     "fase di Vo/Vi alla frequenza f in gradi", true, &Form1::Label44},
    {"Label55", "[\u00B0]", {8280, 8430, 285, 255}},

    // chosen-range plot group
    {"Label61", "Scegli la frequenza inferiore e superiore del grafico", {9030, 5700, 1785, 675},
     kBoldFont, Align::Left, Look::Caption, true},
    {"Label51", "f i ", {9060, 6480, 255, 225}},
    {"Label58", "f s", {9060, 6840, 285, 225}},

    // footer
    {"Label56",
     "fc = frequenza di crossover dell'operazionale (frequenza alla quale il guadagno a catena "
     "aperta dell'A.O. si riduce a 1)",
     {90, 8940, 8445, 255}, kDefaultFont},
    {"Label57", "Avo = guadagno a catena aperta dell'A.O.", {90, 9270, 3105, 255}, kDefaultFont},
    {"Label41", "Caldrina 1.0", {8760, 9240, 1815, 285}, kBoldFont, Align::Left, Look::Contact},
};

// A row gives only the top-left corner, as the header holds one width and height for text boxes.
// Text1 thus runs from 6435 to 6435 + 1455 = 7890, just short of the unit labels at 7950; a wider
// box would run into them. An empty text means that the field starts blank and has no example
// value.
constexpr TextBoxSpec kTextBoxes[] = {
    {&Form1::Text1, "Text1", 6435, 2385, "0.707106781"},
    {&Form1::Text2, "Text2", 6435, 2715, "1000"},
    {&Form1::Text3, "Text3", 6435, 3060, "20"},
    {&Form1::Text4, "Text4", 6435, 3405, "10"},
    {&Form1::Text5, "Text5", 6450, 3750, "10"},
    {&Form1::Text6, "Text6", 480, 6240, ""},
    {&Form1::Text7, "Text7", 480, 6600, ""},
    {&Form1::Text8, "Text8", 3120, 6600, ""},
    {&Form1::Text9, "Text9", 480, 6960, ""},
    {&Form1::Text10, "Text10", 3120, 6960, ""},
    {&Form1::Text11, "Text11", 5880, 6240, "200000"},
    {&Form1::Text12, "Text12", 5880, 6600, "3"},
    {&Form1::Text13, "Text13", 3120, 6210, ""},
    {&Form1::Text14, "Text14", 6750, 7500, "1000"},
    {&Form1::Text15, "Text15", 5880, 6960, "1000"},
};

// The control and its handler are separate pointers, so the compiler does not notice a row that
// pairs a button with another button's handler. Command5 and Command8 show the same text but
// differ in their range: the first takes it from the option buttons, the second from the two combo
// boxes. The three narrow, tall buttons wrap their text.
constexpr ButtonSpec kButtons[] = {
    {&Form1::Command1, &Form1::Command1Click, "Command1", "Calcola", {6720, 2040, 870, 285}},
    {&Form1::Command2, &Form1::Command2Click, "Command2", "Azzera", {9510, 4590, 870, 285}},
    {&Form1::Command3, &Form1::Command3Click, "Command3", "Esci", {9540, 5010, 870, 285}},
    {&Form1::Command4, &Form1::Command4Click, "Command4", "C suggerito", {105, 1710, 1380, 225}},
    {&Form1::Command5, &Form1::Command5Click, "Command5", "Grafico modulo e fase",
     {120, 7560, 1035, 645}, true},
    {&Form1::Command6, &Form1::Command6Click, "Command6", "Calcola modulo e fase di Vo/Vi",
     {4410, 7620, 1095, 855}, true},
    {&Form1::Command7, &Form1::Command7Click, "Command7",
     "Inserisci i risultati trovati nel progetto", {5010, 5820, 3390, 345}},
    {&Form1::Command8, &Form1::Command8Click, "Command8", "Grafico modulo e fase",
     {9300, 7200, 1065, 645}, true},
    {&Form1::Command9, &Form1::Command9Click, "Command9", "Valori esempio",
     {9240, 4170, 1515, 285}},
};

// Option k stands for the range from 1 Hz to 10^k Hz, so Option3 ends at 1 kHz and Option6 at 1
// MHz. Command5Click reads the buttons by member and passes their states in that order, so a text
// moved to another member would announce the wrong range.
constexpr OptionSpec kOptions[] = {
    {&Form1::Option1, "Option1", "1Hz-10 Hz", {1320, 7545, 1350, 210}},
    {&Form1::Option2, "Option2", "1Hz-100Hz", {1320, 7785, 1335, 210}},
    {&Form1::Option3, "Option3", "1Hz-1kHz", {1320, 8040, 1245, 240}},
    {&Form1::Option4, "Option4", "1Hz-10kHz", {2790, 7500, 1365, 270}},
    {&Form1::Option5, "Option5", "1Hz - 100 kHz", {2790, 7800, 1350, 240}},
    {&Form1::Option6, "Option6", "1Hz-1MHz", {2790, 8070, 1350, 240}},
};

constexpr std::span<const char* const> kLowerFrequencies(kDecadeTexts);
// A view into the same texts, not a copy, so both lists stay in step when a text changes. Entry i
// here is entry i + kFirstUpperDecade of the lower list, so an index chosen in one box does not
// fit the other. The offset must not exceed the number of texts.
constexpr std::span<const char* const> kUpperFrequencies =
    kLowerFrequencies.subspan(kFirstUpperDecade);

// The item texts are input as well as display: Command8Click passes the current text of both boxes
// to RunRangePlot. The accessible name is given here because a label's buddy can only be a
// QLineEdit.
constexpr ComboSpec kCombos[] = {
    {&Form1::Combo1, "Combo1", {9420, 6420, 1305, 315}, kLowerFrequencies, "f i"},
    {&Form1::Combo2, "Combo2", {9420, 6810, 1305, 315}, kUpperFrequencies, "f s"},
};

// The first five shapes frame the groups of controls, and the last five are small samples beside
// the labels 1, 2 and 3. Red (the design group) stands at 1, black (the verification fields) at 2,
// and magenta, green and blue at 3. A frame and its sample must change colour together, or the
// legend misleads.
constexpr ShapeSpec kShapes[] = {
    {"Shape1", kBlue, {8940, 5610, 1995, 2325}},
    {"Shape2", kRed, {5310, 1950, 3660, 3465}},
    {"Shape3", kMagenta, {60, 7410, 4215, 1155}},
    {"Shape4", kBlack, {30, 5610, 8505, 1755}},
    {"Shape5", kGreen, {4320, 7410, 4425, 1425}},
    {"Shape6", kRed, {9600, 2280, 345, 405}},
    {"Shape7", kBlack, {9600, 2820, 645, 225}},
    {"Shape8", kMagenta, {9600, 3270, 405, 195}},
    {"Shape9", kGreen, {10170, 3270, 405, 195}},
    {"Shape10", kBlue, {10050, 3570, 165, 225}},
};

// Each text box, button, option button and combo box appears once, 32 in all, so a new one needs
// an entry here too. The order does not follow the screen: it starts at Command3, and Text3 comes
// before Text2 and Text1.
constexpr TabStop kTabOrder[] = {
    Stop<&Form1::Command3>, Stop<&Form1::Command2>, Stop<&Form1::Command1>, Stop<&Form1::Text3>,
    Stop<&Form1::Text2>, Stop<&Form1::Text1>, Stop<&Form1::Text4>, Stop<&Form1::Text5>,
    Stop<&Form1::Command4>, Stop<&Form1::Text6>, Stop<&Form1::Text7>, Stop<&Form1::Text8>,
    Stop<&Form1::Text9>, Stop<&Form1::Text10>, Stop<&Form1::Command5>, Stop<&Form1::Text11>,
    Stop<&Form1::Text12>, Stop<&Form1::Text13>, Stop<&Form1::Command6>, Stop<&Form1::Text14>,
    Stop<&Form1::Text15>, Stop<&Form1::Command7>, Stop<&Form1::Option1>, Stop<&Form1::Option2>,
    Stop<&Form1::Option3>, Stop<&Form1::Option4>, Stop<&Form1::Option5>, Stop<&Form1::Option6>,
    Stop<&Form1::Command8>, Stop<&Form1::Combo1>, Stop<&Form1::Combo2>, Stop<&Form1::Command9>,
};
// clang-format on

}  // namespace

// The arrays have static storage and are constant-initialised, so these spans stay valid for the
// whole run and can be used even during start-up. Each length comes from its array, so a new row
// needs no count changed.
std::span<const LabelSpec> Labels() { return kLabels; }
std::span<const TextBoxSpec> TextBoxes() { return kTextBoxes; }
std::span<const ButtonSpec> Buttons() { return kButtons; }
std::span<const OptionSpec> Options() { return kOptions; }
std::span<const ComboSpec> Combos() { return kCombos; }
std::span<const ShapeSpec> Shapes() { return kShapes; }
// Each entry is called with the form to get its control: TabOrder()[0](form) yields form.Command3.
std::span<const TabStop> TabOrder() { return kTabOrder; }

}  // namespace caldrina::form1
