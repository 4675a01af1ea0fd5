// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's fields and fixed-range options as lists, and a circuit
// of example_circuit.h typed into its verification fields, for the window
// tests and the window benchmarks:
//
//     FillCircuit(form, example::NoPeakingTexts());
//     FixedRangeOptions(form)[k - 1]->setChecked(true);  // Form(k + 1)

#include <QLineEdit>
#include <QList>
#include <QRadioButton>
#include <QString>

#include <string>
#include <utility>

#include "commands.h"
#include "form1.h"

namespace caldrina::example {

// Text1 .. Text15.
inline QList<QLineEdit*> Fields(const Form1& form)
{
    return {form.Text1,  form.Text2,  form.Text3,  form.Text4,  form.Text5,
            form.Text6,  form.Text7,  form.Text8,  form.Text9,  form.Text10,
            form.Text11, form.Text12, form.Text13, form.Text14, form.Text15};
}

// Option1 .. Option6: element k - 1 selects the fixed range of k decades.
inline QList<QRadioButton*> FixedRangeOptions(const Form1& form)
{
    return {form.Option1, form.Option2, form.Option3, form.Option4, form.Option5, form.Option6};
}

// The ten verification fields, Text6 .. Text15, each with its text.
inline QList<std::pair<QLineEdit*, QString>> CircuitEntries(const Form1& form,
                                                            const CircuitTexts& texts)
{
    const auto q = [](const std::string& text) { return QString::fromStdString(text); };
    return {{form.Text6, q(texts.C1)},  {form.Text7, q(texts.R1)},  {form.Text8, q(texts.R2)},
            {form.Text9, q(texts.RA)},  {form.Text10, q(texts.RB)}, {form.Text11, q(texts.Avo)},
            {form.Text12, q(texts.fc)}, {form.Text13, q(texts.C2)}, {form.Text14, q(texts.f)},
            {form.Text15, q(texts.N)}};
}

// The texts into the verification fields at once, as pasted.
inline void FillCircuit(const Form1& form, const CircuitTexts& texts)
{
    for (const auto& [field, text] : CircuitEntries(form, texts))
        field->setText(text);
}

}  // namespace caldrina::example
