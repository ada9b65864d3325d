// SPDX-License-Identifier: GPL-3.0-or-later
#include "scale_turn.hpp"

#include "workshop.hpp"

namespace workshop {

void open_scale_exercise(Workshop& w) {
    w.screen.clear();
    w.frame.show_legend();
    w.screen.hide_key_line();
    w.frame.score.reset_errors();
    w.frame.score.start_clock();
    w.screen.clear();
    w.frame.show_legend();
    w.screen.set_mode(cf::GraphicsMode::Colour320);
    w.frame.show_legend();
}

void show_scale_title(Workshop& w) {
    cf::say_at(w.screen, 8, 2, "FRAZIONE COME SCALA");
    w.frame.show_legend();
    w.screen.locate(9, 2);
    // The reply is dropped; the call serves only as the pause.
    w.frame.ask_text("INVIO ", false);
}

float ask_scale_number(Workshop& w, const ScaleQuestion& q) {
    for (;;) {
        cf::blank_at(w.screen, q.row, q.col, q.blanks);
        w.screen.locate(static_cast<float>(q.row), static_cast<float>(q.col));
        const float x = w.frame.ask_value(q.prompt, false);
        // Comes before the test, so an accepted answer has its tail wiped too; a tail_col of 0
        // skips this.
        if (q.tail_col > 0) cf::blank_at(w.screen, q.row, q.tail_col, 3);
        // With unit 10 and largest 20, an answer of 20 returns, while 10 and 20.5 are asked again,
        // as is NaN, which fails the last comparison.
        if (x != 0.0f && x != q.unit && x <= q.largest) return x;
    }
}

}  // namespace workshop
