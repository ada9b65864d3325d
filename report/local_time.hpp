// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "data" column: a local time with its offset from UTC, such as 2026-12-23T14:05:09+01:00.

#include <cstdint>
#include <optional>
#include <string_view>

namespace report {

struct LocalTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int offset_minutes = 0;  // east of UTC
    // Seconds since 1970-01-01T00:00:00Z of this moment.
    std::int64_t instant() const;
};

// The time in exactly the form YYYY-MM-DDTHH:MM:SS followed by +HH:MM, -HH:MM or Z, with a real
// date in the calendar; anything else is no time.
std::optional<LocalTime> read_local_time(std::string_view text);

}  // namespace report
