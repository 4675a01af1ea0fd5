// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layout of the main window as tables in twips: every control with its
// name, text, place, size, font and look, and the member of Form1 it fills.
// Form1 builds itself from these tables; twips.h turns them into pixels.

#include <span>

#include "twips.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace caldrina {
class Form1;
}

namespace caldrina::form1 {

struct Rgb {
    int r, g, b;
};

inline constexpr Rgb kBackground{128, 255, 255};  // light cyan
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kContactBackground{255, 192, 128};  // light orange
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kMagenta{255, 0, 255};
inline constexpr Rgb kGreen{0, 128, 0};
inline constexpr Rgb kBlue{0, 0, 255};

// The client area, placed on the screen.
inline constexpr TwipsRect kClientArea{1410, 1740, 11010, 9600};

inline constexpr int kTextBoxWidth = 1455;
inline constexpr int kTextBoxHeight = 285;
inline constexpr int kResultWidth = 1455;
inline constexpr int kResultHeight = 270;

struct FontSpec {
    double points;
    bool bold;
};
inline constexpr FontSpec kDefaultFont{8.25, false};
inline constexpr FontSpec kBoldFont{8.25, true};
inline constexpr FontSpec kBold975{9.75, true};
inline constexpr FontSpec kRegular975{9.75, false};
inline constexpr FontSpec kBold12{12, true};

enum class Align { Left, Centre, Right };

enum class Look {
    Caption,  // opaque, window background, no border
    Result,   // white, single border, right-aligned, empty at start
    Contact,  // light orange, single border
};

struct LabelSpec {
    const char* name;
    const char* text;  // UTF-8, shown as it stands
    TwipsRect rect;
    FontSpec font = kBoldFont;
    Align align = Align::Left;
    Look look = Look::Caption;
    bool wraps = false;
    const char* description = nullptr;   // what a result label shows, for assistive tools
    bool copyable = false;               // a result the user can select and copy
    QLabel* Form1::*member = nullptr;    // set for the labels the handlers write
    QLineEdit* Form1::*buddy = nullptr;  // the field this label captions
};

struct TextBoxSpec {
    QLineEdit* Form1::*member;
    const char* name;
    int left, top;
    const char* text;  // at start-up, and the example value ("" for none)
};

struct ButtonSpec {
    QPushButton* Form1::*member;
    void (Form1::*click)();
    const char* name;
    const char* text;
    TwipsRect rect;
    bool wraps = false;
};

struct OptionSpec {
    QRadioButton* Form1::*member;
    const char* name;
    const char* text;
    TwipsRect rect;
};

struct ComboSpec {
    QComboBox* Form1::*member;
    const char* name;
    TwipsRect rect;
    std::span<const char* const> items;
    const char* accessibleName;  // the caption beside it
};

struct ShapeSpec {
    const char* name;
    Rgb colour;
    TwipsRect rect;
};

inline constexpr TwipsRect kImage1{105, 1980, 5100, 3435};

[[nodiscard]] std::span<const LabelSpec> Labels();
[[nodiscard]] std::span<const TextBoxSpec> TextBoxes();
[[nodiscard]] std::span<const ButtonSpec> Buttons();
[[nodiscard]] std::span<const OptionSpec> Options();
[[nodiscard]] std::span<const ComboSpec> Combos();
[[nodiscard]] std::span<const ShapeSpec> Shapes();

// A control that takes the focus, read from the member that holds it.
using TabStop = QWidget* (*)(const Form1& form);

// The controls that take the focus, in tab order.
[[nodiscard]] std::span<const TabStop> TabOrder();

}  // namespace caldrina::form1
