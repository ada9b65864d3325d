// SPDX-License-Identifier: GPL-3.0-or-later
#include "common_frame/number_text.hpp"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

// Holds the conversions between numbers and text to exact results, one table of cases per
// conversion. Each loop sends an input through one function and streams that input into the
// failure message, so a wrong row can be found. This type serves the two tests that need only a
// value and its text. Text is compared whole, blanks included, and parsed values are compared
// without a tolerance.
struct Shown {
    float value;
    const char* text;
};

TEST(NumberFormat, ShowsNumbersAsThePupilReadsThem) {
    // The first place holds a minus or a blank, and a blank always follows. No zero stands before
    // the point. Seven digits are kept, so 1234.5678 shows as 1234.568 and 10000000 no longer fits
    // and turns to 1E+07.
    const Shown cases[] = {
        {3.0f, " 3 "},          {-2.0f, "-2 "},         {0.0f, " 0 "},
        {0.5f, " .5 "},         {-0.25f, "-.25 "},      {4.0f / 3.0f, " 1.333333 "},
        {2.5f, " 2.5 "},        {120.0f, " 120 "},      {9999999.0f, " 9999999 "},
        {10000000.0f, " 1E+07 "}, {123456789.0f, " 1.234568E+08 "},
        {-1.0e38f, "-1E+38 "},  {FLT_MAX, " 3.402823E+38 "}, {0.001f, " .001 "},
        {1234.5678f, " 1234.568 "}, {7900.0f, " 7900 "}, {0.7f, " .7 "},
    };
    for (const auto& c : cases) EXPECT_EQ(cf::format_number(c.value), c.text) << c.value;
}

TEST(PlainNumber, WritesNumbersForASentence) {
    // Unlike the padded form, these have no blanks around them and keep the zero: 0.5 gives "0.5",
    // not " .5 ".
    const Shown cases[] = {
        {3.0f, "3"},       {15800.0f, "15800"}, {0.5f, "0.5"},
        {-0.25f, "-0.25"}, {-2.0f, "-2"},       {2.5f, "2.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(cf::plain_number(c.value), c.text) << c.value;
    EXPECT_EQ(cf::counted(1.0f, "parte", "parti"), "1 parte");
    EXPECT_EQ(cf::counted(3.0f, "parte", "parti"), "3 parti");
    // Zero takes the plural word, as 3 does.
    EXPECT_EQ(cf::counted(0.0f, "parte", "parti"), "0 parti");
}

TEST(PictureFormat, RoundsAndAlignsInThePicture) {
    struct Case {
        const char* picture;
        float value;
        const char* text;
    };
    // The picture sets the width, and a value that needs more is written whole after a percent
    // sign: 99.999 rounds to 100.00, six characters for five places. A minus may take the place of
    // the leading zero, as in "-.50". Here 2.5 rounds up to 3.
    const Case cases[] = {
        {"##.##", 0.5f, " 0.50"},      {"##.##", 12.345f, "12.35"},   {"##.##", 1.5f, " 1.50"},
        {"###.##", 45.0f, " 45.00"},   {"###.##", 118.6667f, "118.67"}, {"###.##", -118.6667f, "%-118.67"},
        {"###.##", -44.33333f, "-44.33"}, {"#.##", 0.7f, "0.70"},    {"##.##", 99.999f, "%100.00"},
        {"##.##", -0.5f, "-0.50"},     {"#.##", -0.5f, "-.50"},       {"###", 2.5f, "  3"},
        {"##.##", 0.001f, " 0.00"},    {"#.##", 2.97f, "2.97"},       {"##.##", 2.966667f, " 2.97"},
    };
    for (const auto& c : cases) EXPECT_EQ(cf::format_using(c.picture, c.value), c.text) << c.picture << " " << c.value;
}

TEST(ValueOf, ReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        float value;
    };
    // Blanks are skipped even inside a number, so "1 2" is 12. Reading stops at the first
    // character that cannot go on, and an exponent without digits is dropped. Too large a value
    // stops at FLT_MAX with its sign.
    const Case cases[] = {
        {"3", 3.0f},        {" 3 ", 3.0f},     {"3abc", 3.0f},    {"abc", 0.0f},   {"", 0.0f},
        {"1 2", 12.0f},     {"-4.5", -4.5f},   {"+7", 7.0f},      {".5", 0.5f},    {"3.0", 3.0f},
        {"1E3", 1000.0f},   {"2e-1", 0.2f},    {"1e", 1.0f},      {"- 3", -3.0f},  {"09", 9.0f},
        {"9.0", 9.0f},      {"1E38", 1.0e38f}, {"-", 0.0f},       {".", 0.0f},     {"12,5", 12.0f},
        {"1E39", FLT_MAX},  {"-1E400", -FLT_MAX}, {"1E-45", 1.0e-45f}, {"1E-999", 0.0f},
        {"99999999999999999999999999999999999999999", FLT_MAX},
    };
    for (const auto& c : cases) EXPECT_EQ(cf::value_of(c.text), c.value) << '"' << c.text << '"';
}

TEST(IsNumber, AcceptsOnlyAWholeNumber) {
    EXPECT_TRUE(cf::is_number("12"));
    EXPECT_TRUE(cf::is_number(" -1.5E2 "));
    EXPECT_TRUE(cf::is_number("9.0"));
    EXPECT_FALSE(cf::is_number("12a"));
    EXPECT_FALSE(cf::is_number("M"));
    // A sign or a point alone has no digit. value_of gives 0 for it, so only this check tells it
    // from a typed zero.
    EXPECT_FALSE(cf::is_number("-"));
    EXPECT_FALSE(cf::is_number("."));
    EXPECT_FALSE(cf::is_number(""));
}

}  // namespace
