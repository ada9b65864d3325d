// SPDX-License-Identifier: GPL-3.0-or-later
// The idea of a fraction on a tiled wall. A wall of six equal columns: the pupil chooses how many
// are tiled, names the tiled and the untiled fraction, and completes one sum and two differences
// of sixths. The time counts from the title screen; wrong answers show the wall panel and wait.
#include <array>

#include "common_frame/workshop_panels.hpp"
#include "exercises.hpp"
#include "tiled_wall.hpp"
#include "workshop.hpp"

namespace workshop {

namespace {

class WallExercise {
public:
    explicit WallExercise(Workshop& w)
        : screen_(w.screen), frame_(w.frame), wall_(w, cf::panels::wall) {}

    void run() {
        wall_.open(cf::GraphicsMode::Mono640, "CONCETTO DI FRAZIONE");

        // The wall itself is drawn in the 40-column colour mode.
        screen_.clear();
        frame_.show_legend();
        screen_.set_mode(cf::GraphicsMode::Colour320);
        frame_.show_legend();
        wall_.draw_outline();
        screen_.locate(1, 1);
        frame_.ask_text(
            "dividiamo il muro in **  6 **parti      uguali cioè -->FRAZIONI <-- I N V I O ",
            false);
        wall_.show_scale();

        const float tiled = choose_tiled();
        wall_.tile_columns(tiled, "---");
        wall_.name_fractions(tiled);
        wall_.clear_rows(1, 2);
        screen_.locate(1, 1);
        frame_.ask_text("invio ", false);
        wall_.draw_columns();  // the dividing lines show again over the tiles

        const std::array<SixthsSum, 3> sums = {{
            {tiled, " +", kWallParts - tiled, kWallParts},
            {kWallParts, " -", tiled, kWallParts - tiled},
            {kWallParts, " -", kWallParts - tiled, tiled},
        }};
        next_page();
        wall_.complete(sums[0]);
        next_page();
        wall_.complete(sums[1]);
        show_time();
        next_page();
        wall_.complete(sums[2]);
        show_time();
    }

private:
    float choose_tiled() {
        for (;;) {
            wall_.clear_top();
            const float tiled =
                wall_.ask_value_at(1, 1, "quante frazioni di muro PIASTRELLATE ?", false);
            if (tiled > 0.0f && tiled <= kWallParts) return tiled;
            frame_.report_wrong_value(cf::panels::wall, tiled);
        }
    }

    // The lower rows emptied for the next sum, after Enter.
    void next_page() {
        wall_.clear_rows(14, 22);
        screen_.locate(1, 1);
        frame_.ask_text("INVIO ", false);
    }

    // Errors and time so far, with the panel's wait, then Enter.
    void show_time() {
        wall_.clear_rows(14, 22);
        frame_.show_score(cf::panels::wall);
        screen_.locate(1, 1);
        frame_.ask_text("INVIO ", false);
    }

    cf::Screen& screen_;
    cf::ProgramFrame& frame_;
    TiledWall wall_;
};

}  // namespace

void wall_exercise(Workshop& w) { WallExercise(w).run(); }

}  // namespace workshop
