// SPDX-License-Identifier: GPL-3.0-or-later
#include "common_frame/workshop_panels.hpp"

namespace cf::panels {

namespace {
using Op = PanelStep::Op;
// Describes screen panels as data: tables of steps give rows, columns, texts and widths, and the
// layouts at the end join a message table with a score table and a clean-up table where there is
// one. Each message table has a Count step, placed before Errors where it has both.
constexpr std::string_view kYourError = "IL TUO ERRORE E'";

constexpr PanelStep kRoadNumber[] = {
    {Op::Count},
    {Op::Errors, 14, 50, "ERRORI "},
    {Op::Text, 17, 50, kYourError},
    {Op::Blank, 18, 50, {}, 23},
    {Op::Answer, 18, 50},
};
constexpr PanelStep kRoadText[] = {
    {Op::Count},
    {Op::Blank, 18, 50, {}, 23},
    {Op::Text, 17, 50, kYourError},
    {Op::Answer, 18, 50},
};
constexpr PanelStep kWallMessage[] = {
    {Op::Count},
    {Op::Text, 21, 20, kYourError},
    {Op::Blank, 22, 20, {}, 18},
    {Op::Answer, 22, 30},
};
// Differs from kWallMessage only in the blank's width: 23 cells from column 20 reach column 42,
// where 18 reach column 37.
constexpr PanelStep kWallSumsMessage[] = {
    {Op::Count},
    {Op::Text, 21, 20, kYourError},
    {Op::Blank, 22, 20, {}, 23},
    {Op::Answer, 22, 30},
};
constexpr PanelStep kWallScore[] = {
    {Op::Errors, 19, 25, "ERRORI "},
    {Op::Minutes, 19, 2, "MINUTI "},
    {Op::Seconds, 20, 2, "SECONDI "},
};
// The 16 cells on row 21 are exactly the length of kYourError, which both wall messages put there.
constexpr PanelStep kWallCleanUp[] = {
    {Op::Blank, 22, 20, {}, 19},
    {Op::Blank, 21, 20, {}, 16},
};
// kYourError fills columns 1 to 16, so the blank on its row starts at 17 and its 24 cells end at
// column 40. It is listed before the answer because column 19 lies inside it.
constexpr PanelStep kHeaderMessage[] = {
    {Op::Count},
    {Op::Text, 1, 1, kYourError},
    {Op::Blank, 2, 1, {}, 19},
    // The rest of the 40-column row 1: a longer answer and the time of the panel before would
    // otherwise still show around a shorter one.
    {Op::Blank, 1, 17, {}, 24},
    {Op::Answer, 1, 19},
};
constexpr PanelStep kHeaderScore[] = {
    {Op::Errors, 2, 1, "ERRORI "},
    {Op::Minutes, 1, 25, "MINUTI "},
    {Op::Seconds, 2, 25, "SECONDI "},
};
constexpr PanelStep kScaleMessage[] = {
    {Op::Beep},
    {Op::Count},
};
constexpr PanelStep kScaleScore[] = {
    {Op::Errors, 19, 1, "errori "},
    {Op::Minutes, 19, 20, "minuti "},
};
constexpr PanelStep kEqualityMessage[] = {
    {Op::Beep},
    {Op::Count},
    {Op::Errors, 22, 40, "errori "},
};
// The answer has no position of its own here; it follows the text, which is marked End::Stay.
constexpr PanelStep kTankMessage[] = {
    {Op::Count},
    {Op::Errors, 22, 60, "errori "},
    {Op::Text, 20, 60, "hai scritto", 0, End::Stay},
    {Op::Answer},
};
}  // namespace

const PanelLayout road_number{kRoadNumber, {}, std::nullopt, {}};
const PanelLayout road_text{kRoadText, {}, std::nullopt, {}};
const PanelLayout wall{kWallMessage, kWallScore, std::pair{22, 34}, kWallCleanUp};
const PanelLayout wall_sums{kWallSumsMessage, kWallScore, std::pair{22, 34}, kWallCleanUp};
const PanelLayout header{kHeaderMessage, kHeaderScore, std::nullopt, {}};
const PanelLayout scale{kScaleMessage, kScaleScore, std::nullopt, {}};
const PanelLayout equality{kEqualityMessage, {}, std::nullopt, {}};
const PanelLayout tank{kTankMessage, {}, std::nullopt, {}};

}  // namespace cf::panels
