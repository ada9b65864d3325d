// SPDX-License-Identifier: GPL-3.0-or-later
// The guided lesson on N/D of a total: the total split into D boxes, one box worth the unit
// value K, N boxes worth N x K. The header row spells the chain (total, total : D, K, K x N)
// and the pupil fills it in number by number while the boxes fill and the arrows grow; then the
// same results are asked again beside the picture and as fractions of the total.
#include "common_frame/number_text.hpp"
#include "problem_modes.hpp"

namespace problems {

namespace {

constexpr const char* kInstruction = "Scrivi il numero e batti invio";

}  // namespace

void ProblemModes::lesson() {
    const ProblemNumbers& p = state.numbers;
    const float k = p.unit_value;
    const float d = p.denominator;
    const float n = p.numerator;
    AnswerRequest& request = state.request;
    request.message.clear();
    request.message_row = 22.0f;
    request.message_col = 60.0f;
    request.instruction = kInstruction;

    // The fraction of the total, the boxes of the equal parts, the arrows over the parts taken
    // and over the whole.
    show_header(chain_text(ChainStage::Start, p));
    print_at(screen, 1.0f, 20.0f, "Esercizio n. ", state.exercise_number);
    draw_boxes();
    pause_line();
    print_at(screen, 12.0f, 6.0f * d, p.total);
    grow_arrow(10.0f, 48.0f * n + 7.0f, 110.0f, 1.0f);
    pause_line();
    grow_arrow(10.0f, 48.0f * d + 7.0f, 100.0f, 1.0f);
    const std::string nn = cf::plain_number(n), dd = cf::plain_number(d);
    const std::string arrows = "Una freccia copre le prime " + nn + " e una tutte le " + dd + ".";
    describe_boxes(arrows);

    // The chain: the total, divided by the denominator, gives the unit value.
    show_header(chain_text(ChainStage::Total, p));
    ask_number(p.total, 5.0f, 18.0f);
    show_header(chain_text(ChainStage::Divisor, p));
    ask_number(d, 5.0f, 24.0f);
    show_header(chain_text(ChainStage::UnitValue, p));
    if (state.with_help) {
        // The table of division by the denominator, from 0 to nine times it.
        for (float times = 0.0f; times <= 9.0f; times += 1.0f) {
            const float i = times * d;
            print_at(screen, 2.0f * i / d + 4.0f, 60.0f, i, ": ", d, "--->", i / d);
        }
    }
    ask_number(k, 5.0f, 32.0f);

    // One box is worth the unit value.
    grow_arrow(10.0f, 55.0f, 140.0f, 1.0f);
    describe_boxes(arrows + " Una freccia indica la prima scatola: sotto di lei va il suo valore.");
    ask_number(k, 20.0f, 3.0f);
    pause_line();
    screen.fill_box(10.0f, 100.0f, 58.0f, 160.0f, 1.0f);
    describe_boxes(arrows + " La prima scatola è colorata.");
    pause_line();
    print_at(screen, 20.0f, 3.0f, k);
    grow_arrow(10.0f, 58.0f, 140.0f, 0.0f);
    pause_line();

    // The unit value times the numerator.
    show_header(chain_text(ChainStage::Numerator, p));
    ask_number(n, 5.0f, 40.0f);
    screen.fill_box(10.0f, 100.0f, 600.0f, 200.0f, 0.0f);
    draw_boxes();
    pause_line();
    for (float box = 1.0f; box <= n; box += 1.0f) box_outline(box, 0.0f);
    print_at(screen, 20.0f, 3.0f, k);
    grow_arrow(10.0f, 58.0f, 140.0f, 0.0f);
    // The parts taken become solid; the arrow now spans the whole.
    screen.fill_box(10.0f, 100.0f, 48.0f * n + 10.0f, 160.0f, 1.0f);
    grow_arrow(10.0f, 48.0f * n + 7.0f, 110.0f, 0.0f);
    grow_arrow(10.0f, 48.0f * d + 7.0f, 100.0f, 1.0f);
    const std::string taken = cf::plain_number(n) + (n == 1.0f ? " è colorata" : " sono colorate");
    describe_boxes("Le prime " + taken + ". " + arrows);
    print_at(screen, 12.0f, 6.0f * d, p.total);
    show_header(chain_text(ChainStage::Result, p));
    if (state.with_help) {
        // The table of the unit value, from 0 to nine times it.
        for (float times = 0.0f; times <= 9.0f; times += 1.0f) {
            const float i = times * k;
            print_at(screen, 2.0f * i / k + 4.0f, 60.0f, k, "x ", i / k, "--->", i);
        }
    }
    ask_number(p.taken_value(), 5.0f, 48.0f);

    // Every box is worth the unit value: the parts taken, and the rest two ways.
    for (float box = 1.0f; box <= d; box += 1.0f) {
        box_outline(box, 1.0f);
        print_at(screen, 20.0f, 6.0f * box, k);
    }
    const std::string each = "Sotto ogni scatola c'è il suo valore.";
    describe_boxes("Le prime " + taken + ". " + each + " Alla fine delle prime " + nn +
                   " va il loro valore.");
    ask_number(p.taken_value(), 16.0f, 6.0f * n - 1.0f);
    print_at(screen, 8.0f, 1.0f, k, " x ", p.rest, " = ");
    ask_number(p.rest_value(), 8.0f, 14.0f);
    grow_arrow(48.0f * n + 10.0f, 48.0f * d + 7.0f, 130.0f, 1.0f);
    const std::string rest = cf::plain_number(p.rest);
    describe_boxes("Le prime " + taken + ". " + each + " Una freccia copre le ultime " + rest +
                   ": alla sua fine va il loro valore.");
    ask_number(p.rest_value(), 15.0f, 6.0f * d - 2.0f);
    print_at(screen, 10.0f, 1.0f, p.total, " - ", p.taken_value(), " = ");
    ask_number(p.rest_value(), 10.0f, 16.0f);
    pause_line();
    if (state.with_help) blank_rows(screen, 4.0f, 22.0f, 60.0f, 20.0f);

    // The picture again with its four results: the total, the unit value, the parts taken and
    // the rest.
    screen.fill_box(10.0f, 100.0f, 600.0f, 200.0f, 0.0f);
    draw_boxes();
    print_at(screen, 20.0f, 3.0f, k);
    screen.draw_line(10.0f, 140.0f, 58.0f, 140.0f, 1.0f);
    screen.draw_line(58.0f, 140.0f, 52.0f, 134.0f, 1.0f);
    screen.draw_line(58.0f, 140.0f, 52.0f, 146.0f, 1.0f);
    const float rest_left = 48.0f * n + 10.0f;
    const float whole_right = 48.0f * d + 10.0f;
    screen.draw_line(rest_left, 130.0f, whole_right, 130.0f, 1.0f);
    screen.draw_line(whole_right, 130.0f, whole_right - 6.0f, 136.0f, 1.0f);
    screen.draw_line(whole_right, 130.0f, whole_right - 6.0f, 124.0f, 1.0f);
    print_at(screen, 17.0f, 6.0f * d - 3.0f, p.rest_value());
    grow_arrow(10.0f, 48.0f * n + 7.0f, 110.0f, 1.0f);
    pause_line();
    print_at(screen, 14.0f, 6.0f * n - 3.0f, p.taken_value());
    describe_boxes("Sotto la prima c'è il suo valore; frecce coprono la prima, le prime " + nn +
                   ", le ultime " + rest + " e tutte le " + dd +
                   ", e alla fine di ognuna c'è il suo valore.");
    pause_line();

    // The same results as fractions of the total: the parts taken, the rest, one part, all.
    blank_rows(screen, 2.0f, 10.0f, 1.0f, 80.0f);
    print_at(screen, 4.0f, 2.0f, n);
    print_at(screen, 5.0f, 2.0f, "--- di ", p.total, "= ");
    print_at(screen, 6.0f, 2.0f, d);
    ask_number(p.taken_value(), 5.0f, 15.0f);
    if (n != p.rest) {
        print_at(screen, 4.0f, 42.0f, p.rest);
        print_at(screen, 5.0f, 42.0f, "--- di ", p.total, "= ");
        print_at(screen, 6.0f, 42.0f, d);
        ask_number(p.rest_value(), 5.0f, 55.0f);
    }
    if (n != 1.0f && p.rest != 1.0f) {
        print_at(screen, 8.0f, 2.0f, 1.0f);
        print_at(screen, 9.0f, 2.0f, "--- di ", p.total, "= ");
        print_at(screen, 10.0f, 2.0f, d);
        ask_number(k, 9.0f, 15.0f);
    }
    print_at(screen, 8.0f, 42.0f, d);
    print_at(screen, 9.0f, 42.0f, "--- di ", p.total, "= ");
    print_at(screen, 10.0f, 42.0f, d);
    ask_number(p.total, 9.0f, 55.0f);
}

}  // namespace problems
