// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The workshop run in-process from its credits screen, for the road, comparison and wall
// exercises: the lines the pupil types are gathered with the read each one answers, and the
// workshop's values can be looked at after the run.

#include <string>
#include <vector>

#include "common_frame/testing/playthrough.hpp"
#include "workshop.hpp"

namespace first_exercises_test {

using cf::testing::Outcome;
using cf::testing::Playthrough;
using cf::testing::Snapshot;

// The lines a pupil types. The n-th line answers the n-th read, so the screen on which a line
// is typed is at_read(n) and what it leads to is at_read(n + 1).
class Script {
public:
    // Adds a line; returns the number of the read it answers.
    std::size_t type(std::string line) {
        lines_.push_back(std::move(line));
        return lines_.size();
    }
    // Adds lines; returns the number of the read the first one answers.
    std::size_t type_all(const std::vector<std::string>& lines) {
        const std::size_t first = next_read();
        for (const auto& l : lines) type(l);
        return first;
    }
    // The credits, then a choice at the menu.
    void choose(const std::string& exercise) { type_all({"", exercise}); }
    std::size_t next_read() const { return lines_.size() + 1; }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

// A whole program run; the clock moves on by `clock_step` seconds for every line read.
struct WorkshopRun {
    explicit WorkshopRun(const Script& script, float clock_step = 0.0f)
        : p(script.lines(), 36000.0f, clock_step), w(p.screen()) {}
    Outcome play() {
        return p.run([this] { w.run(); });
    }
    const Snapshot& at(std::size_t read) const { return p.at_read(read); }
    const Snapshot& last() const { return p.last(); }

    Playthrough p;
    workshop::Workshop w;
};

inline bool shows_menu(const Snapshot& s) { return s.row(3) == "ATTIVITA' SULLE FRAZIONI"; }

// The right answers of each exercise, in the order they are asked.

// The road cut into `parts` stretches of `width` pixels, `travelled` of them travelled.
inline std::vector<std::string> road_answers(const std::string& width, const std::string& travelled,
                                             const std::string& parts) {
    return {width, travelled, "",    parts,        travelled,      "",
            "",    travelled, parts, "NUMERATORE", "DENOMINATORE", ""};
}
// Reads of the road, counted from its first.
enum RoadRead : std::size_t {
    kRoadWidth,
    kRoadTravelled,
    kRoadInvio,
    kRoadParts,
    kRoadPercorse,
    kRoadNumber,
    kRoadTerms,
    kRoadNumerator,
    kRoadDenominator,
    kRoadNumeratorName,
    kRoadDenominatorName,
    kRoadNext,
    kRoadReads
};

// The wall with `tiled` columns tiled and `untiled` without tiles.
inline std::vector<std::string> wall_answers(const std::string& tiled, const std::string& untiled) {
    return {"",  "", tiled,   "",  "6", tiled, "6", untiled, "",  "", "6",
            "6", "", untiled, "6", "",  "",    "",  tiled,   "6", "", ""};
}
enum WallRead : std::size_t {
    kWallTitle,
    kWallDivide,
    kWallTiled,
    kWallInvio,
    kWallParts,
    kWallTiledCount,
    kWallParts2,
    kWallUntiledCount,
    kWallInvio2,
    kWallSumPage,
    kWallSumNumerator,
    kWallSumDenominator,
    kWallDiffPage,
    kWallDiffNumerator,
    kWallDiffDenominator,
    kWallScoreWait,
    kWallScoreInvio,
    kWallDiff2Page,
    kWallDiff2Numerator,
    kWallDiff2Denominator,
    kWallScore2Wait,
    kWallScore2Invio,
    kWallReads
};

// The sums on the wall with `tiled` columns tiled; `placed` tiles are three per column.
inline std::vector<std::string> sums_answers(const std::string& tiled, const std::string& untiled,
                                             const std::string& placed) {
    return {"",  "",  tiled, "", "6",  tiled,  "6", untiled, "", "",
            "6", "6", "",    "", "18", placed, "3", placed,  ""};
}
enum SumsRead : std::size_t {
    kSumsTitle,
    kSumsDivide,
    kSumsTiled,
    kSumsInvio,
    kSumsParts,
    kSumsTiledCount,
    kSumsParts2,
    kSumsUntiledCount,
    kSumsInvio2,
    kSumsTilesPage,
    kSumsSumNumerator,
    kSumsSumDenominator,
    kSumsScoreWait,
    kSumsScoreInvio,
    kSumsWholeWall,
    kSumsPlaced,
    kSumsDivision,
    kSumsMultiplication,
    kSumsFinalInvio,
    kSumsReads
};

}  // namespace first_exercises_test
