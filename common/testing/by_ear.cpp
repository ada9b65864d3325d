// SPDX-License-Identifier: GPL-3.0-or-later
#include "common_frame/testing/by_ear.hpp"

#include <regex>

namespace cf::testing {

namespace {

// Works out a program's typed lines one step at a time. For each step the run is played again from
// the start with the lines chosen so far, the rows said at its reads are joined in order, and the
// step picks the next line from them. The caller keeps one last run with all the lines. Since
// earlier lines are replayed each time, the run callback must behave the same on each call.
Heard heard_in(const Playthrough& p) {
    Heard heard;
    for (std::size_t n = 1; n <= p.reads(); ++n) {
        const auto& said = p.at_read(n).said;
        heard.insert(heard.end(), said.begin(), said.end());
    }
    return heard;
}

std::unique_ptr<Playthrough> played(const std::vector<std::string>& lines,
                                    const std::function<void(Playthrough&)>& run) {
    auto p = std::make_unique<Playthrough>(lines);
    run(*p);
    return p;
}

}  // namespace

EarStep typed(std::string line) {
    return [line](const Heard&, std::vector<std::string>&) { return line; };
}

EarStep heard_number(std::string pattern, std::string before) {
    return [pattern, before](const Heard& heard, std::vector<std::string>& unheard) {
        const std::regex wanted(pattern);
        // Goes from the newest row back, so a number said again later wins over its earlier value.
        // The pattern needs a capture group: without one m[1] is empty and only the prefix is
        // typed.
        for (auto row = heard.rbegin(); row != heard.rend(); ++row) {
            std::smatch m;
            if (std::regex_search(*row, m, wanted)) return before + m[1].str();
        }
        unheard.push_back(pattern);
        return before;
    };
}

EarPlay play_by_ear(const std::vector<EarStep>& steps,
                    const std::function<void(Playthrough&)>& run) {
    EarPlay out;
    std::vector<std::string> lines;
    for (const EarStep& step : steps) {
        const auto so_far = played(lines, run);
        lines.push_back(step(heard_in(*so_far), out.unheard));
    }
    out.play = played(lines, run);
    return out;
}

std::string ear_faults(const EarPlay& ear, std::size_t steps) {
    std::string faults;
    for (const std::string& pattern : ear.unheard) faults += "not heard: " + pattern + "\n";
    // Each line answers one read, and one more read finds the input used up: two steps should give
    // three reads.
    if (ear.play->reads() != steps + 1) {
        faults +=
            std::to_string(ear.play->reads()) + " reads for " + std::to_string(steps) + " lines\n";
    }
    return faults;
}

bool said_before_question(const Snapshot& read, const std::string& words) {
    // Leaves out the last row, which is the question. Writing i + 1 < size rather than i < size -
    // 1 keeps an empty list from wrapping around.
    for (std::size_t i = 0; i + 1 < read.said.size(); ++i) {
        if (read.said[i] == words) return true;
    }
    return false;
}

std::vector<std::string> pictures_described(Playthrough& p) {
    std::vector<std::string> out;
    for (const Repeat& r : p.display().repeats) {
        if (r.why == Utterance::DescribePicture)
            out.insert(out.end(), r.said.begin(), r.said.end());
    }
    return out;
}

}  // namespace cf::testing
