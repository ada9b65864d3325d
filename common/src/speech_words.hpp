// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Spelled, shortened and misspelt words of the programs' screens, and what a teacher reads for
// them.

#include <span>
#include <string_view>

namespace cf {

struct SpokenWord {
    enum class Where {
        Alone,         // not inside a longer word or number
        BeforeNumber,  // alone, and a number follows (after blanks)
        OwnPhrase,     // alone, and a label of its own: a pause parts it from the text before it
    };
    std::u32string_view shown;
    std::u32string_view said;
    Where where = Where::Alone;
};

std::span<const SpokenWord> spoken_words();

}  // namespace cf
