// SPDX-License-Identifier: GPL-3.0-or-later
// Sums and subtractions on the tiled wall. The wall of six columns, now also cut into three rows
// of tiles: the pupil chooses how many columns are tiled, names the fractions and completes their
// sum, then finds the fraction of a set: the tiles of the whole wall, the tiles placed, through a
// division and a multiplication. The clock starts again here; the errors go back to 0 only when
// the exercise is over and the menu comes back.
#include "common_frame/workshop_panels.hpp"
#include "exercises.hpp"
#include "tiled_wall.hpp"
#include "workshop.hpp"

namespace workshop {

namespace {

constexpr float kTileRows = 3.0f;
constexpr float kTiles = kWallParts * kTileRows;  // the whole wall, as a set of tiles

class SumsExercise {
public:
    explicit SumsExercise(Workshop& w)
        : screen_(w.screen), frame_(w.frame), wall_(w, cf::panels::wall_sums) {}

    void run() {
        wall_.open(cf::GraphicsMode::Colour320, "SOMME E SOTTRAZIONI DI FRAZIONI");

        screen_.clear();
        frame_.show_legend();
        wall_.draw_outline();
        screen_.locate(1, 1);
        frame_.ask_text(
            "dividiamo il muro in *  6 * parti       uguali cioè -->FRAZIONI <-- I N V I O ",
            false);
        wall_.show_scale();

        const float tiled = choose_tiled();
        wall_.tile_columns(tiled, "-----");
        wall_.name_fractions(tiled);
        wall_.clear_rows(1, 2);
        screen_.locate(1, 1);
        frame_.ask_text("invio ", false);
        wall_.draw_columns();
        wall_.draw_tile_rows();  // the wall shows its 18 tiles

        wall_.clear_rows(14, 22);
        screen_.locate(1, 1);
        frame_.ask_text("INVIO ", false);
        wall_.complete({tiled, " +", kWallParts - tiled, kWallParts});
        wall_.clear_rows(14, 22);
        frame_.show_score(cf::panels::wall_sums);
        screen_.locate(1, 1);
        frame_.ask_text("INVIO ", false);
        wall_.clear_rows(14, 22);

        count_tiles(tiled);
        wall_.clear_rows(1, 2);
        frame_.show_score(cf::panels::header);
        screen_.locate(1, 1);
        frame_.ask_text("INVIO ", false);
    }

private:
    float choose_tiled() {
        for (;;) {
            wall_.clear_top();
            cf::say_at(screen_, 1, 1, "quante frazioni di muro PIASTRELLATE ?");
            const float tiled = wall_.ask_value_at(2, 1, "SCEGLI UN NUMERO DA 1 A 6  ", false,
                                                   [&] { frame_.show_legend(); });
            if (tiled > 0.0f && tiled <= kWallParts) return tiled;
            frame_.report_wrong_value(cf::panels::wall_sums, tiled);
        }
    }

    // The fraction of a set: 6 sixths of the wall are 18 tiles, k sixths are the tiles placed;
    // one sixth is 18 : 6 tiles, and k sixths k times as many. Wrong answers show the panel in
    // the top rows and the question comes again at once.
    void count_tiles(float tiled) {
        const float one_sixth = kTiles / kWallParts;
        float typed = 0.0f;  // the last tile count typed, written back in the working
        for (;;) {
            cf::blank_at(screen_, 14, 1, 80);
            typed = wall_.ask_value_at(14, 1, "QUANTE PIASTRELLE SERVONO PER TUTTO IL   MURO ? ",
                                       false);
            if (typed == kTiles) break;
            frame_.report_wrong_value(cf::panels::header, typed);
        }
        wall_.clear_rows(14, 22);
        cf::say_at(screen_, 14, 1, kWallParts);
        cf::say_at(screen_, 15, 1, "-- DI", kTiles, "=", typed);
        cf::say_at(screen_, 15, 15, "PIASTR.  -- INSIEME --");
        cf::say_at(screen_, 16, 1, kWallParts);
        wall_.clear_rows(1, 2);

        const float placed = one_sixth * tiled;
        for (;;) {
            cf::blank_at(screen_, 18, 1, 80);
            typed = wall_.ask_value_at(18, 1, "QUANTE PIASTRELLE SISTEMATE ? ", false);
            if (typed == placed) break;
            frame_.report_wrong_value(cf::panels::header, typed);
        }
        wall_.clear_rows(18, 22);
        cf::say_at(screen_, 18, 1, tiled);
        cf::say_at(screen_, 20, 1, kWallParts);
        cf::say_at(screen_, 19, 1, "-- DI", kTiles, "= ", typed, " PIASTR.      - PARTE -");
        cf::say_at(screen_, 20, 1, kWallParts);
        wall_.clear_rows(1, 2);

        for (;;) {
            cf::say_at(screen_, 21, 1, kTiles, ":", kWallParts, "=       ");
            const float share = wall_.ask_value_at(21, 10, "", false);
            if (share == one_sixth) break;
            frame_.report_wrong_value(cf::panels::header, share);
        }
        wall_.clear_rows(1, 2);

        for (;;) {
            cf::say_at(screen_, 21, 12, "X", tiled, "=       ");
            const float product = wall_.ask_value_at(21, 20, "", false);
            if (product == placed) break;
            frame_.report_wrong_value(cf::panels::header, product);
        }
    }

    cf::Screen& screen_;
    cf::ProgramFrame& frame_;
    TiledWall wall_;
};

}  // namespace

void sums_exercise(Workshop& w) { SumsExercise(w).run(); }

}  // namespace workshop
