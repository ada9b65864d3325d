// SPDX-License-Identifier: GPL-3.0-or-later
// Nomenclature on a road. A road of 480 pixels is cut into equal stretches as wide as the pupil
// chooses; the pupil says how many stretches were travelled, watches them being marked and
// filled, sees them written as a fraction, rebuilds that fraction and names its two terms.
#include <cmath>
#include <string>
#include <string_view>

#include "common_frame/number_text.hpp"
#include "common_frame/workshop_panels.hpp"
#include "exercises.hpp"
#include "picture_words.hpp"
#include "road_picture.hpp"
#include "workshop.hpp"

namespace workshop {

namespace {

constexpr std::string_view kWidthList =
    "scegli tra  questi numeri   2,3,4,6,8,10,12,15,16,20,24,30,32, 40,48 ,60,80,96,    "
    "120,160,240 ";

// The road and the line of its scale, one above the other.
constexpr float kRoadTop = 10.0f;
constexpr float kRoadBottom = 50.0f;
constexpr float kScaleLine = 70.0f;
constexpr float kTickTop = 60.0f;
constexpr std::string_view kRoadDivided = "La strada è divisa";

struct TermName {
    int row;
    int blanks;  // what wipes the name shown there
    std::string_view capitals;
    std::string_view small;
};

constexpr TermName kNumeratorName = {13, 18, "NUMERATORE", "numeratore"};
constexpr TermName kDenominatorName = {15, 19, "DENOMINATORE", "denominatore"};
constexpr int kTermColumn = 10;
constexpr int kNameColumn = 15;

class RoadExercise {
public:
    explicit RoadExercise(Workshop& w) : w_(w), screen_(w.screen), frame_(w.frame) {}

    void run() {
        screen_.set_mode(cf::GraphicsMode::Mono640);
        screen_.clear();
        frame_.show_legend();
        draw_road();
        cf::say_at(screen_, 13, 1, kWidthList);
        choose_width();
        choose_travelled();
        mark_travelled();
        ask_fraction_back();
        show_terms();
        rebuild_terms();
        name_term(kNumeratorName);
        name_term(kDenominatorName);
        // The cursor stands where the last name left it, at the start of the row below.
        frame_.ask_text("altro esercizio ---> i n v i o ", false);
    }

private:
    void draw_road() {
        screen_.draw_box(kRoadStart, kRoadTop, kRoadEnd, kRoadBottom, kRoadColour);
        screen_.draw_line(kRoadStart, kScaleLine, kRoadEnd, kScaleLine, kRoadColour);
        frame_.describe_picture("La strada non è ancora divisa.");
    }

    // The width of one stretch, from the list; any other value is asked again without a word.
    void choose_width() {
        for (;;) {
            clear_question_row(screen_);
            screen_.locate(1, 1);
            const float width = frame_.ask_value("", true);
            if (cuts_road_evenly(width)) {
                w_.scale_step = width;
                break;
            }
        }
        draw_road_scale(screen_, w_.scale_step, kTickTop, kScaleLine);
        road_parts_ = kRoadLength / w_.scale_step;
        frame_.describe_picture(divided_bar(kRoadDivided, road_parts_));
        cf::say_at(screen_, 9, 65, road_parts_);
        cf::blank_at(screen_, 13, 1, 80);
        cf::blank_at(screen_, 14, 1, 80);
        cf::say_at(screen_, 15, 1, "hai diviso la strada in ----->", road_parts_, "<---frazioni");
    }

    void choose_travelled() {
        for (;;) {
            clear_question_row(screen_);
            screen_.locate(1, 1);
            travelled_parts_ = frame_.ask_value("quante frazioni di strada vuoi?", false);
            if (travelled_parts_ > 0.0f && travelled_parts_ <= road_parts_) break;
            frame_.report_wrong_value(cf::panels::road_number, travelled_parts_);
        }
    }

    // The travelled stretches are marked one by one, numbered, and written as a fraction on the
    // right; after Enter they turn solid.
    void mark_travelled() {
        const float width = w_.scale_step;
        draw_travelled_lines(frame_, width, travelled_parts_, kRoadTop, kRoadBottom);
        frame_.describe_picture(divided_bar(kRoadDivided, road_parts_, travelled_parts_, kMarked));
        cf::say_at(screen_, 7, travelled_label_column(), travelled_parts_);
        cf::say_at(screen_, 5, 70, travelled_parts_);
        cf::say_at(screen_, 6, 70, "-----");
        cf::say_at(screen_, 7, 70, road_parts_);
        clear_question_row(screen_);
        screen_.locate(1, 1);
        frame_.ask_text("invio   ", false);
        fill_travelled(screen_, width, travelled_parts_, kRoadTop, kRoadBottom);
        frame_.describe_picture(divided_bar(kRoadDivided, road_parts_, travelled_parts_));
    }

    // The number of travelled stretches goes under the end of the travelled part. Wide
    // stretches near the end of the road would put it past the right edge, where it would
    // start again on the next row: it then stands as far right as it fits whole.
    int travelled_label_column() const {
        const float width = w_.scale_step;
        const auto column =
            static_cast<int>(std::nearbyint((travelled_parts_ * width + width) / 8.0f + 2.0f));
        const auto length = static_cast<int>(cf::format_number(travelled_parts_).size());
        const int last_fitting = screen_.columns() - length + 1;
        return column > last_fitting ? last_fitting : column;
    }

    // How many stretches, and how many of them travelled, asked back and then written out.
    void ask_fraction_back() {
        for (;;) {
            clear_question_row(screen_);
            screen_.locate(1, 1);
            const float parts =
                frame_.ask_value("in quante frazioni è stata divisa la strada ", true);
            if (parts == road_parts_) break;
            frame_.report_wrong_value(cf::panels::road_number, parts);
        }
        for (;;) {
            clear_question_row(screen_);
            cf::say_at(screen_, 1, 1, "QUANTE DELLE ", road_parts_,
                       " frazioni SONO STATE PERCORSE ");
            screen_.locate(1, 60);
            if (frame_.ask_value("", false) == travelled_parts_) break;
        }
        cf::say_at(screen_, 18, 1, "SONO STATE PERCORSE ", travelled_parts_, " FRAZIONI DI STRADA");
        cf::say_at(screen_, 19, 1, travelled_parts_, " / ", road_parts_, "DI STRADA");
        screen_.locate(12, 1);
        screen_.read_number("INVIO ", false);
    }

    // The fraction with the names of its terms, on a cleared lower half.
    void show_terms() {
        for (int row = 13; row <= 22; ++row) cf::blank_at(screen_, row, 1, 80);
        cf::say_at(screen_, 13, kTermColumn, travelled_parts_, "      NUMERATORE");
        cf::say_at(screen_, 14, kTermColumn, "----");
        cf::say_at(screen_, 15, kTermColumn, road_parts_, "      DENOMINATORE");
        cf::blank_at(screen_, 12, 1, 6);
        screen_.locate(18, 1);
        frame_.ask_text("INVIO", false);
        cf::blank_at(screen_, 18, 1, 6);
    }

    // Each term disappears and the pupil types it back in its place.
    void rebuild_terms() {
        rebuild_term(13, travelled_parts_);
        rebuild_term(15, road_parts_);
    }

    void rebuild_term(int row, float expected) {
        for (;;) {
            cf::blank_at(screen_, row, kTermColumn, 4);
            screen_.locate(static_cast<float>(row), kTermColumn);
            const float term = frame_.ask_value("", false);
            if (term == expected) break;
            frame_.report_wrong_value(cf::panels::road_number, term);
        }
    }

    // The name of a term disappears and the pupil writes it, all in capitals or all in small
    // letters. The answer is a word, so "R" and "M" are only wrong names here.
    void name_term(const TermName& name) {
        for (;;) {
            cf::blank_at(screen_, name.row, kNameColumn, name.blanks);
            screen_.locate(static_cast<float>(name.row), kNameColumn);
            const std::string& typed = frame_.read_plain("", false);
            if (typed == name.capitals || typed == name.small) break;
            frame_.report_wrong_text(cf::panels::road_text, typed);
        }
    }

    Workshop& w_;
    cf::Screen& screen_;
    cf::ProgramFrame& frame_;
    float road_parts_ = 0.0f;       // stretches of the road: the denominator
    float travelled_parts_ = 0.0f;  // stretches travelled: the numerator
};

}  // namespace

void road_exercise(Workshop& w) { RoadExercise(w).run(); }

}  // namespace workshop
