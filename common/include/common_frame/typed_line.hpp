// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules that turn the characters typed before Enter into the answer a read delivers.

#include <optional>
#include <string>
#include <string_view>

namespace cf {

// Leading blanks and tabs are skipped and trailing blanks dropped; a line that begins with a
// double quote gives the text up to the next double quote. A comma outside quotes refuses the
// line (nullopt: the pupil sees "Redo from start" and types it again).
std::optional<std::string> accept_typed_line(std::string_view typed);

}  // namespace cf
