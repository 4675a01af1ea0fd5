// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The circuit the window benchmarks type into the main window: equal parts,
// a pass band of 1.586 without peaking, a cut-off near 100 Hz.
#include <QLineEdit>
#include <QString>

#include <utility>

#include "form1.h"

inline void TypeCircuit(caldrina::Form1& form, long n)
{
    const std::pair<QLineEdit*, const char*> fields[] = {
        {form.Text6, "100"}, {form.Text7, "15.9"},  {form.Text8, "15.9"},
        {form.Text9, "10"},  {form.Text10, "5.86"}, {form.Text11, "200000"},
        {form.Text12, "3"},  {form.Text13, "100"},  {form.Text14, "1000"}};
    for (const auto& [field, text] : fields)
        field->setText(QString::fromLatin1(text));
    form.Text15->setText(QString::number(n));
}
