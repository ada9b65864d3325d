// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole workshop run under a playthrough, from its credits screen: the first typed line
// answers the credits, the second the menu.

#include <string>
#include <vector>

#include "common_frame/testing/playthrough.hpp"
#include "workshop.hpp"

namespace workshop_test {

inline cf::testing::Outcome play(cf::testing::Playthrough& p) {
    return p.run([&] {
        workshop::Workshop w(p.screen());
        w.run();
    });
}

// The lines a pupil types, kept with their read numbers: the n-th line answers the n-th read,
// so what a line leads to is on the screen at read n + 1.
class Script {
public:
    // Adds a line and returns the number of the read it answers.
    std::size_t type(std::string line) {
        lines_.push_back(std::move(line));
        return lines_.size();
    }
    void type_all(const std::vector<std::string>& lines) {
        for (const auto& l : lines) type(l);
    }
    // The read the next line will answer.
    std::size_t next_read() const { return lines_.size() + 1; }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

}  // namespace workshop_test
