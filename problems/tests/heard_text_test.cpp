// SPDX-License-Identifier: GPL-3.0-or-later
// The complete path of the problems played by ear: at each kind of question whose facts are in
// the text, they are found in what was said aloud so far, never on the screen.
#include <gtest/gtest.h>

#include <regex>

#include "playing.hpp"

namespace {

using namespace problems_test;
using cf::testing::heard_fraction;
using cf::testing::heard_result;

// What a listener works out for "3 quarti di 12 uguale?": the fraction of the number.
std::optional<int> fraction_of(const std::string& question) {
    static const std::regex of(R"(di (\d+) uguale\?$)");
    std::smatch m;
    const auto fraction = heard_fraction(
        question.substr(question.rfind(',') == std::string::npos ? 0 : question.rfind(',')));
    if (!fraction || !std::regex_search(question, m, of)) return std::nullopt;
    return fraction->first * std::stoi(m[1]) / fraction->second;
}

TEST(ProblemsByEar, TheLessonIsAnsweredFromWhatWasSaid) {
    const float k = 3, d = 4, n = 3;
    std::vector<std::string> lines = {"", "1", "N", "N"};
    add(lines, right_lesson(k, d, n));
    Playthrough p = with_numbers(lines, k, d, n);
    play(p);
    ASSERT_GE(p.reads(), 26u);
    const auto question = [&](std::size_t read) { return p.at_read(read).said.back(); };

    // The problem: a fraction of a number, heard as one fraction.
    const std::string problem = p.heard(5, 5);
    const auto fraction = heard_fraction(problem);
    ASSERT_TRUE(fraction.has_value()) << problem;
    EXPECT_EQ(*fraction, (std::pair{static_cast<int>(n), static_cast<int>(d)}));
    EXPECT_NE(problem.find("3 quarti di 12"), std::string::npos) << problem;

    // The chain "12 : 4 x 3": each field said with the signs around it; the answers are the
    // number and the fraction's terms heard.
    EXPECT_EQ(question(7), "3 quarti di 12, diviso, per");
    EXPECT_EQ(lines[6], whole(k * d));
    EXPECT_EQ(question(8), "3 quarti di 12, 12 diviso, per");
    EXPECT_EQ(lines[7], std::to_string(fraction->second));

    // Formulas said with their operands and "uguale?": the listener works them out.
    for (const std::size_t read : {18u, 20u}) {
        const auto result = heard_result(question(read));
        ASSERT_TRUE(result.has_value()) << question(read);
        EXPECT_EQ(std::to_string(*result), lines[read - 1]) << question(read);
    }
    // The closing questions: a fraction of the number, each worked out from what is said.
    for (const std::size_t read : {24u, 25u, 26u}) {
        const auto result = fraction_of(question(read));
        ASSERT_TRUE(result.has_value()) << question(read);
        EXPECT_EQ(std::to_string(*result), lines[read - 1]) << question(read);
    }
}

}  // namespace
