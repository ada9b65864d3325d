// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small pieces every part of the report page is written with: escaped text, counts with
// their noun in the singular or the plural, dates and durations the Italian way. The page of a
// school is large, so each piece is appended to the page as it grows.

#include <string>
#include <string_view>

#include "results_row.hpp"

namespace report {

void put_escaped(std::string& out, std::string_view text);
void put_count(std::string& out, long long n);
// A whole value (the files hold only whole numbers below ten million).
void put_whole(std::string& out, float v);
// A value to a tenth, the Italian way (2,5), whole values without decimals.
void put_decimal(std::string& out, float v);
// A coordinate of a chart, to a tenth of a pixel.
void put_coordinate(std::string& out, float v);
// "1 giusta", "2 giuste".
void put_counted(std::string& out, long long n, std::string_view one, std::string_view many);
void put_counted(std::string& out, float n, std::string_view one, std::string_view many);
// A share of right answers as a whole percent: "80%".
void put_percent(std::string& out, float right, float wrong);

// The day of a row as the pupil's clock showed it, "23/12/2026"; with the time,
// "23/12/2026 14:05".
void put_day(std::string& out, const ResultRow& row);
void put_time(std::string& out, const ResultRow& row);
// A day written YYYY-MM-DD, as 23/12/2026.
void put_iso_day(std::string& out, std::string_view day);
void put_duration(std::string& out, float seconds);

// How an attempt ended, in words: "completata", "lasciata con R", "lasciata con F", ...
void put_ending(std::string& out, const ResultRow& row);

// A pupil's name, always inside <bdi> so that no character of it turns the text around it;
// "senza nome" when the rows name nobody.
void put_pupil_name(std::string& out, std::string_view name);
// The same name inside an attribute or a label.
void put_pupil_label(std::string& out, std::string_view name);

}  // namespace report
