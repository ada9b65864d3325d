// SPDX-License-Identifier: GPL-3.0-or-later
#include "local_time.hpp"

#include <cstddef>

namespace report {

namespace {

// The value of `count` digits at `at`, or -1 when one of them is not a digit.
int digits(std::string_view text, std::size_t at, std::size_t count) {
    // Takes for granted that at + count lies inside text. The single caller checks the length
    // before it reads.
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool is_leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, since it indexes the table. February has 28 there and gets 29 from
// the leap test.
int days_in_month(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && is_leap(year) ? 29 : kDays[month - 1];
}

// Days from 1970-01-01 to the given date of the proleptic Gregorian calendar.
std::int64_t days_from_epoch(int year, int month, int day) {
    // The year is counted from March, so January and February belong to the year before and a leap
    // day falls at its end.
    const int y = month <= 2 ? year - 1 : year;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int year_of_era = y - era * 400;
    // Days since 1 March: 1 March gives 0, 1 January gives (153 * 10 + 2) / 5 = 306.
    const int day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    // An era of 400 years has 146097 days. For 1970-01-01: era 4, year 369, day 306, so 584388 +
    // 135080 - 719468 = 0.
    return static_cast<std::int64_t>(era) * 146097 + day_of_era - 719468;
}

}  // namespace

std::int64_t LocalTime::instant() const {
    // The offset is taken away to reach UTC: 14:05:09+01:00 counts as 13:05:09Z.
    return days_from_epoch(year, month, day) * 86400 + hour * 3600 + minute * 60 + second -
           offset_minutes * 60;
}

std::optional<LocalTime> read_local_time(std::string_view text) {
    // 2026-12-23T14:05:09 is 19 characters; then Z or an offset of 6.
    if (text.size() != 20 && text.size() != 25) return std::nullopt;
    if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    LocalTime t;
    t.year = digits(text, 0, 4);
    t.month = digits(text, 5, 2);
    t.day = digits(text, 8, 2);
    t.hour = digits(text, 11, 2);
    t.minute = digits(text, 14, 2);
    t.second = digits(text, 17, 2);
    // The month is tested before days_in_month indexes its table with it; a field with a non-digit
    // is -1 and fails here too.
    if (t.year < 0 || t.month < 1 || t.month > 12 || t.day < 1 ||
        t.day > days_in_month(t.year, t.month) || t.hour < 0 || t.hour > 23 || t.minute < 0 ||
        t.minute > 59 || t.second < 0 || t.second > 59)
        return std::nullopt;
    if (text.size() == 20) {
        if (text[19] != 'Z') return std::nullopt;
        return t;
    }
    const char sign = text[19];
    if ((sign != '+' && sign != '-') || text[22] != ':') return std::nullopt;
    const int hours = digits(text, 20, 2);
    const int minutes = digits(text, 23, 2);
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59) return std::nullopt;
    // The sign covers hours and minutes together: -01:30 gives -90.
    t.offset_minutes = (sign == '+' ? 1 : -1) * (hours * 60 + minutes);
    return t;
}

}  // namespace report
