// SPDX-License-Identifier: GPL-3.0-or-later
// The spine of the path: the credits, the intro screens with the choice of the starting level,
// the levels one after the other with the rule that says when a level is passed, and the
// answers that move the pupil around ("R" starts again, "M" ends, "p" and "no" switch the
// showing of right answers).

#include <array>
#include <optional>
#include <string>

#include "levels.hpp"
#include "path_program.hpp"

namespace level_path {

namespace {

constexpr std::string_view kLegend = "R=FINE   M=MENU ";
constexpr float kFirstRange = 10.0f;
constexpr float kLastLevel = 13.0f;
constexpr float kHighStart = 11.0f;

cf::FrameStyle path_frame_style() {
    cf::FrameStyle style;
    style.legend = {22, 10, kLegend};
    style.credits.prompt = "INVIO  ";
    style.credits.legend_before_read = cf::TextPlace{22, 10, kLegend};
    style.credits.checks_navigation = true;
    style.keeps_points = true;
    style.answers = cf::AnswerJudge::Routine;
    return style;
}

constexpr std::array<cf::TextPlace, 3> kFirstIntro = {{
    {2, 4, " PRIMO  PERCORSO SULLE FRAZIONI"},
    {8, 1, " CI SONO 13 LIVELLI  DI PERCORSO"},
    {12, 1, " SI PASSA AL LIVELLO SEGUENTE SOLO SENZA ERRORI NEL PRECEDENTE"},
}};

constexpr std::array<cf::TextPlace, 5> kSecondIntro = {{
    {2, 1, "AD OGNI LIVELLO GLI ERRORI VENGONO AZZERATI"},
    {12, 1, "SI POSSONO SCEGLIERE"},
    {14, 1, " 2 LIVELLI DIVERSI DI PARTENZA "},
    {16, 1, "  LIVELL0 1     O  LIVELLO 11 "},
    {20, 1, " scegli e batti invio "},
}};

constexpr std::string_view kStartPrompt = "LIVELLO DI PARTENZA ? (1  oppure 11 ?) ";

// How the words of the contents line are chosen for the turns of a level.
enum class Contents { Keep, PerContainer, Total };

// What is done before the exercise of each turn.
struct TurnSetUp {
    bool resets_range;  // the random numbers go back to the first range
    Contents contents;
    bool chooses;  // the pupil will choose K
    bool resets_errors;
    bool picture;        // the containers are drawn
    bool contents_line;  // K is drawn and the contents line printed
};

// Levels 1 to 6: the picture only.
constexpr TurnSetUp kPictureTurn = {.resets_range = false,
                                    .contents = Contents::Keep,
                                    .chooses = false,
                                    .resets_errors = true,
                                    .picture = true,
                                    .contents_line = false};
// Level 7: no picture, the numbers are told.
constexpr TurnSetUp kStoryTurn = {.resets_range = false,
                                  .contents = Contents::Keep,
                                  .chooses = false,
                                  .resets_errors = true,
                                  .picture = false,
                                  .contents_line = false};
// Level 8: the range back to 10, the contents of each container.
constexpr TurnSetUp kEachTurn = {.resets_range = true,
                                 .contents = Contents::PerContainer,
                                 .chooses = false,
                                 .resets_errors = true,
                                 .picture = true,
                                 .contents_line = true};
// Levels 9 and 10: the total of the contents.
constexpr TurnSetUp kTotalTurn = {.resets_range = false,
                                  .contents = Contents::Total,
                                  .chooses = false,
                                  .resets_errors = true,
                                  .picture = true,
                                  .contents_line = true};
// Level 11: the contents of each container.
constexpr TurnSetUp kEachAgainTurn = {.resets_range = false,
                                      .contents = Contents::PerContainer,
                                      .chooses = false,
                                      .resets_errors = true,
                                      .picture = true,
                                      .contents_line = true};
// Level 12: no picture, the pupil chooses K.
constexpr TurnSetUp kChosenTurn = {.resets_range = false,
                                   .contents = Contents::Keep,
                                   .chooses = true,
                                   .resets_errors = false,
                                   .picture = false,
                                   .contents_line = false};

// A level is passed by a turn with at most so many errors once enough turns are counted.
struct PassRule {
    float most_errors;
    float least_turns;
};

using Exercise = void (*)(PathProgram&);

struct LevelRow {
    float level;
    TurnSetUp set_up;
    Exercise exercise;
    float extra_turns;             // counted again after the exercise
    float range_raise;             // added to the random range after the exercise
    std::optional<PassRule> pass;  // none: played once
};

// The story level counts two per turn and widens the range each time, so it takes three turns
// with the numbers drawn up to 10, 20 and 30; level 8 also counts two per turn and lets one
// error per turn go.
constexpr std::array<LevelRow, 12> kLevels = {{
    {1.0f, kPictureTurn, level_one, 0.0f, 0.0f, PassRule{0.0f, 2.0f}},
    {2.0f, kPictureTurn, level_two, 0.0f, 0.0f, PassRule{0.0f, 2.0f}},
    {3.0f, kPictureTurn, fraction_bar_level, 0.0f, 0.0f, PassRule{0.0f, 2.0f}},
    {4.0f, kPictureTurn, fraction_bar_level, 0.0f, 0.0f, PassRule{0.0f, 2.0f}},
    {5.0f, kPictureTurn, fraction_bar_level, 0.0f, 0.0f, PassRule{0.0f, 2.0f}},
    {6.0f, kPictureTurn, fraction_bar_level, 0.0f, 0.0f, PassRule{0.0f, 2.0f}},
    {7.0f, kStoryTurn, story_level, 1.0f, 10.0f, PassRule{0.0f, 5.0f}},
    {8.0f, kEachTurn, contents_each_level, 1.0f, 0.0f, PassRule{1.0f, 4.0f}},
    {9.0f, kTotalTurn, contents_total_level, 0.0f, 0.0f, PassRule{0.0f, 2.0f}},
    {10.0f, kTotalTurn, choice_level, 0.0f, 0.0f, PassRule{0.0f, 2.0f}},
    {11.0f, kEachAgainTurn, choice_level, 0.0f, 0.0f, PassRule{0.0f, 2.0f}},
    {12.0f, kChosenTurn, chosen_contents_level, 0.0f, 0.0f, std::nullopt},
}};

}  // namespace

PathProgram::PathProgram(cf::Screen& s)
    : screen(s),
      frame(s, path_frame_style(), [this](const std::string& line) { navigate(line); }) {}

void PathProgram::navigate(const std::string& line) {
    if (cf::is_letter_answer(line, 'R')) throw RestartPath{};
    cf::end_on_m(screen, line);
    if (cf::is_letter_answer(line, 'P')) {
        state.show_answers = true;
    } else if (line == "no" || line == "NO") {
        state.show_answers = false;
    }
}

void PathProgram::blank(float row, float col, float count) {
    screen.locate(row, col);
    screen.print_text(std::string(static_cast<std::size_t>(count), ' '));
}

void PathProgram::run() {
    try {
        frame.show_credits();
    } catch (const RestartPath&) {
        // "R" at the credits leads where Enter does: to the start of the path.
    }
    for (;;) {
        try {
            walk_from(start_up());
        } catch (const RestartPath&) {
            // The path begins again; nothing of the abandoned turn is resumed.
        }
    }
}

float PathProgram::start_up() {
    screen.clear();
    frame.score.start_clock();
    state.turn_count = 0.0f;
    frame.score.points = 0.0f;
    frame.score.reset_errors();
    state.random_range = kFirstRange;
    state.level = 0.0f;
    state.choose_mode = false;

    screen.set_mode(cf::GraphicsMode::Mono640);
    for (const cf::TextPlace& t : kFirstIntro)
        at(static_cast<float>(t.row), static_cast<float>(t.col), t.text);
    frame.show_legend();
    pause_at(18.0f, 1.0f);

    // Only 1 and 11 are offered; a number above 11 is asked for again.
    do {
        screen.clear();
        for (const cf::TextPlace& t : kSecondIntro)
            at(static_cast<float>(t.row), static_cast<float>(t.col), t.text);
        frame.show_legend();
        screen.locate(18.0f, 1.0f);
        state.start_level = cf::Screen::value_of(frame.read_plain(kStartPrompt, false));
        frame.check_navigation();
    } while (state.start_level > kHighStart);
    return state.start_level == kHighStart ? kHighStart : 1.0f;
}

void PathProgram::walk_from(float first) {
    for (const LevelRow& row : kLevels) {
        if (row.level >= first) play_level(row.level);
    }
    // The last level has no end: it is left only by "R", "M" or the closing of the window.
    for (;;) play_level(kLastLevel);
}

void PathProgram::play_level(float level) {
    // Each level is one activity, named as the screen names it under the picture.
    frame.activity("Livello " + std::to_string(static_cast<int>(level)),
                   [&] { play_turns(level); });
}

void PathProgram::play_turns(float level) {
    if (level >= kLastLevel) eighths_level(*this);
    const LevelRow* row = &kLevels.front();
    for (const LevelRow& r : kLevels) {
        if (r.level == level) row = &r;
    }
    const TurnSetUp& set_up = row->set_up;
    for (;;) {
        if (set_up.resets_range) state.random_range = kFirstRange;
        if (set_up.contents != Contents::Keep) {
            state.contents_per_container = set_up.contents == Contents::PerContainer;
        }
        if (set_up.chooses) state.choose_mode = true;
        if (set_up.resets_errors) frame.score.reset_errors();
        screen.clear();
        new_turn();
        if (set_up.picture) draw_containers(*this);
        if (set_up.contents_line) show_contents(*this);
        state.level = row->level;
        row->exercise(*this);
        state.turn_count += row->extra_turns;
        state.random_range += row->range_raise;
        if (!row->pass) break;
        if (frame.score.errors <= row->pass->most_errors &&
            state.turn_count >= row->pass->least_turns)
            break;
    }
    state.turn_count = 0.0f;
}

}  // namespace level_path
