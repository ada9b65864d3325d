// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "playing.hpp"

namespace {

using namespace problems_test;

struct DrawCase {
    std::vector<float> random;
    float k, d, n;
};

TEST(ProblemNumbers, DrawKeepsUnitValueAndDenominatorFromTwoToNineAndAProperFraction) {
    const DrawCase cases[] = {
        {{0.25f, 0.35f, 0.6f}, 3, 4, 3},
        // 1 and 10 as unit value are drawn again before the denominator.
        {{0.05f, 0.95f, 0.25f, 0.35f, 0.6f}, 3, 4, 3},
        {{0.05f, 0.25f, 0.35f, 0.6f}, 3, 4, 3},
        // A denominator of 10 draws both again; a numerator equal to the denominator is drawn
        // again.
        {{0.25f, 0.95f, 0.35f, 0.45f, 0.9f, 0.3f}, 4, 5, 2},
        {{0.85f, 0.85f, 0.0f}, 9, 9, 1},
    };
    for (const DrawCase& c : cases) {
        Playthrough p({});
        p.fix_random(c.random);
        problems::ProblemModes program(p.screen());
        program.draw_numbers();
        const problems::ProblemNumbers& got = program.state.numbers;
        EXPECT_EQ(got.unit_value, c.k);
        EXPECT_EQ(got.denominator, c.d);
        EXPECT_EQ(got.numerator, c.n);
        EXPECT_EQ(got.rest, c.d - c.n);
        EXPECT_EQ(got.total, c.k * c.d);
    }
}

// Remembers the seeds it is given.
class SeedLog final : public cf::RandomSource {
public:
    explicit SeedLog(std::vector<float>& seeds) : seeds_(seeds) {}
    void seed(float s) override { seeds_.push_back(s); }
    float next() override { return 0.45f; }

private:
    std::vector<float>& seeds_;
};

TEST(ProblemNumbers, EveryExerciseSeedsFromTheClock) {
    std::vector<float> seeds;
    Playthrough p({"", "4", "15", "15"}, 36000.0f, 5.0f);
    p.screen().set_random_source(std::make_unique<SeedLog>(seeds));
    play(p);
    // Two lines before the first exercise, one more before the second.
    EXPECT_EQ(seeds, (std::vector<float>{36010.0f, 36015.0f, 36020.0f}));
}

TEST(ProblemNumbers, NumberTextIsTheNumberWithoutItsTrailingBlank) {
    EXPECT_EQ(problems::number_text(3.0f), " 3");
    EXPECT_EQ(problems::number_text(-2.0f), "-2");
    EXPECT_EQ(problems::number_text(0.5f), " .5");
    EXPECT_EQ(problems::number_text(12.0f), " 12");
}

}  // namespace
