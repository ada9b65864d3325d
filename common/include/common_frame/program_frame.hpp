// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame every program wraps its exercises in: the credits screen, the one answer line, the
// navigation answers announced by the legend, the score board and the wrong-answer and score
// panels. Each program states its own navigation answers and the few places its frame differs.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common_frame/results_log.hpp"
#include "common_frame/screen.hpp"

namespace cf {

// The text of the last answer typed at a prompt that applies the navigation answers.
struct AnswerLine {
    std::string text;
};

struct Elapsed {
    float minutes = 0.0f;
    float seconds = 0.0f;
};

// Whole minutes and seconds between two clock readings. A reading taken after midnight, earlier
// than the start, counts on into the next day instead of going negative.
Elapsed elapsed_between(float start_time, float now);

// Answers and errors counted since the program started. The programs set `errors` back as
// their rules say; the tally never goes back, so the share of one activity is a difference.
struct AnswerTally {
    float right = 0.0f;
    float wrong = 0.0f;
    float errors = 0.0f;
};

class ScoreBoard {
public:
    explicit ScoreBoard(Screen& screen) : screen_(screen) {}
    float errors = 0.0f;
    float start_time = 0.0f;
    float points = 0.0f;  // only the programs that keep points use it

    void reset_errors() { errors = 0.0f; }
    void start_clock();
    void count_error() {
        errors += 1.0f;
        tally_.errors += 1.0f;
    }
    // An answer the program took as right, or as wrong (whether or not it counts an error).
    void count_right() { tally_.right += 1.0f; }
    void count_wrong() { tally_.wrong += 1.0f; }
    const AnswerTally& tally() const { return tally_; }
    Elapsed elapsed() const;

private:
    Screen& screen_;
    AnswerTally tally_;
};

// Where a line of text goes.
struct TextPlace {
    int row;
    int col;
    std::string_view text;
};

// Where an answer just shown stands on its row. Text placed later on that row at a fixed column
// goes after the answer instead when the answer reaches that column, so the pupil reads the
// answer whole.
struct ShownAnswer {
    int row = 0;      // 0 when no answer is shown
    int first = 0;    // the column of its first cell
    int end = 0;      // the column just after its last character that is not a blank
    int columns = 0;  // the width of the row

    // The column for `width` cells meant for (r, col): col, unless the answer covers col; then
    // just after the answer, or as far right as the cells fit whole on the row.
    int column_for(int r, int col, int width) const;
};

// Prints a number or a text at the cursor exactly as print_number or print_text does, and
// tells where it stands.
ShownAnswer show_answer(Screen& screen, float value, End end);
ShownAnswer show_answer(Screen& screen, std::string_view text, End end);
// How many cells a text takes on a row.
int cells_of(std::string_view text);

// One step of a wrong-answer or score panel.
struct PanelStep {
    enum class Op {
        Beep,     // the beep
        Count,    // one more error
        Text,     // text at (row, col), ending as `end`
        Blank,    // `blanks` blanks at (row, col)
        Answer,   // the wrong value or text; at (row, col), or where the cursor stands if row is 0.
                  // Later texts and the wait on its row make way for a long answer.
        Errors,   // text + the errors
        Minutes,  // text + the minutes
        Seconds,  // text + the seconds
    };
    Op op;
    int row = 0;
    int col = 0;
    std::string_view text = {};
    int blanks = 0;
    End end = End::NewLine;
};

// The fixed positions of one variant of the panels.
struct PanelLayout {
    std::span<const PanelStep> message;  // counting and message steps
    std::span<const PanelStep> score;    // errors and time lines
    std::optional<std::pair<int, int>> wait;  // where the panel waits for Enter, if it does
    std::span<const PanelStep> clean_up;      // prints after the wait
};

// How a program's credits screen differs from the common one.
struct CreditsStyle {
    std::string_view distributor_label = "DISTRIBUTORE";
    std::string_view prompt = "INVIO ";
    // A line printed just before the read (some programs announce their answers there).
    std::optional<TextPlace> legend_before_read;
    // Whether the typed line goes to the answer line and through the navigation check.
    bool checks_navigation = false;
};

// Who tells the right answers from the wrong ones.
enum class AnswerJudge {
    // The frame, from the reads: an answer is wrong when the wrong-answer panel reports it or the
    // same question comes again, right when the program goes on to another read or the activity
    // ends. Empty lines and navigation answers are no answers. For a program whose exercises
    // check their own answers (the workshop).
    Frame,
    // The program's own answer routine, through ScoreBoard::count_right and count_wrong.
    Routine,
};

struct FrameStyle {
    TextPlace legend = {23, 22, "R=FINE   M=MENU "};
    CreditsStyle credits = {};
    bool keeps_points = false;
    AnswerJudge answers = AnswerJudge::Frame;
    // The answer that goes back, as the results rows keep it ("F" in the problems).
    std::string_view back_word = "R";
};

inline constexpr std::string_view kAuthorLine = "Gruppo di matematica";
inline constexpr std::string_view kDistributorLine = "Libera per le scuole";

// What a program does with a navigation answer: it throws to leave the place it is in, or
// returns to let the caller go on.
using Navigator = std::function<void(const std::string& line)>;

class ProgramFrame {
public:
    ProgramFrame(Screen& screen, FrameStyle style, Navigator navigator);

    Screen& screen;
    AnswerLine answer;
    ScoreBoard score;

    void show_credits();
    void show_legend();
    void check_navigation();
    const std::string& ask_text(std::string_view prompt, bool question_mark);
    float ask_value(std::string_view prompt, bool question_mark);
    // A read without the navigation check: the line still becomes the answer line.
    const std::string& read_plain(std::string_view prompt, bool question_mark);

    void report_wrong_value(const PanelLayout& layout, float value);
    void report_wrong_text(const PanelLayout& layout, std::string_view text);
    void show_score(const PanelLayout& layout);

    // The pause between two strokes of an animated drawing.
    void stroke_pause();

    // Runs one activity of the program (an exercise, a level, a problem, a turn), named as the
    // screen names it. However it ends (done, left, the program ended, the window closed), its
    // row goes to the screen's results log and whatever ended it goes on.
    void activity(std::string_view name, const std::function<void()>& body);
    // The activity under way judges nothing (a drawing board): what the pupil types in it is
    // kept as neither right nor wrong.
    void judge_nothing() { judging_ = false; }

private:
    void run_steps(std::span<const PanelStep> steps, const float* value, std::string_view text,
                   ShownAnswer& shown);
    void finish_panel(const PanelLayout& layout, ShownAnswer& shown);
    // Where a read was asked: the cursor before its prompt, and the prompt.
    struct ReadPlace {
        int row = 0;
        int col = 0;
        std::string prompt;
        bool operator==(const ReadPlace&) const = default;
    };

    ReadPlace place_of(std::string_view prompt) const;
    bool judges_answers() const {
        return in_activity_ && judging_ && style_.answers == AnswerJudge::Frame;
    }
    // A read through the frame has its line: the answer before it is judged.
    void line_read(const ReadPlace& place);
    // The line was no navigation answer: unless empty, it is the answer now waiting for judgement.
    void answer_given(const ReadPlace& place);
    void finish_activity(std::string_view name, const AnswerTally& before, float points_before,
                         float start, ActivityEnd end);

    FrameStyle style_;
    Navigator navigator_;
    bool in_activity_ = false;
    bool judging_ = true;
    std::optional<ReadPlace> waiting_answer_;
};

// "M" or "m": clear the screen and end the program. Every program's navigator starts here.
void end_on_m(Screen& screen, const std::string& line);
// True for the one-letter answer in either case ("R" and "r", ...).
bool is_letter_answer(const std::string& line, char upper);

// Prints texts and numbers in order on one line: End::Stay between them, End::NewLine after
// the last.
namespace detail {
inline void say_item(Screen& s, std::string_view t, End e) { s.print_text(t, e); }
inline void say_item(Screen& s, const char* t, End e) { s.print_text(t, e); }
inline void say_item(Screen& s, const std::string& t, End e) { s.print_text(t, e); }
inline void say_item(Screen& s, float x, End e) { s.print_number(x, e); }
}  // namespace detail

template <typename... Items>
void say(Screen& screen, const Items&... items) {
    constexpr std::size_t count = sizeof...(Items);
    std::size_t i = 0;
    (detail::say_item(screen, items, ++i == count ? End::NewLine : End::Stay), ...);
}

// At (row, col): say the items.
template <typename... Items>
void say_at(Screen& screen, int row, int col, const Items&... items) {
    screen.locate(static_cast<float>(row), static_cast<float>(col));
    say(screen, items...);
}

// At (row, col): n blanks.
void blank_at(Screen& screen, int row, int col, int n);

}  // namespace cf
