// SPDX-FileCopyrightText: 2026 Caldrina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The name generator of a parameterized suite whose rows carry a `name`
// field, so that every case is named by its row, the same on every build:
//
//     INSTANTIATE_TEST_SUITE_P(Checks, FieldMessages, ::testing::Values(...), test::RowName{});

#include <gtest/gtest.h>

#include <string>

namespace caldrina::test {

struct RowName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& row) const
    {
        return std::string(row.param.name);
    }
};

}  // namespace caldrina::test
