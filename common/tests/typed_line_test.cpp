// SPDX-License-Identifier: GPL-3.0-or-later
#include "common_frame/typed_line.hpp"

#include <gtest/gtest.h>

namespace {

TEST(TypedLine, AppliesTheBlankAndQuoteRules) {
    struct Case {
        const char* typed;
        const char* answer;
    };
    // Blanks around unquoted text go, while those inside quotes stay. What follows the closing
    // quote is dropped, and an unclosed quote runs to the end.
    const Case cases[] = {
        {"  R", "R"},           {"\t 12  ", "12"},      {"R   ", "R"},          {"", ""},
        {"\"ciao, a te\"", "ciao, a te"}, {"\"  dentro \" dopo", "  dentro "}, {"\"aperto", "aperto"},
        {"due parole", "due parole"},    {"  \"x\"", "x"},
    };
    for (const auto& c : cases) {
        const auto got = cf::accept_typed_line(c.typed);
        // Must stop the test here, since the next line reads the value.
        ASSERT_TRUE(got.has_value()) << c.typed;
        EXPECT_EQ(*got, c.answer) << c.typed;
    }
}

TEST(TypedLine, RefusesACommaOutsideQuotes) {
    // In the last entry the comma follows the closing quote, so it counts as outside.
    for (const char* typed : {"1,5", ",", "si,no", "\"a\",b"}) {
        EXPECT_FALSE(cf::accept_typed_line(typed).has_value()) << typed;
    }
}

}  // namespace
