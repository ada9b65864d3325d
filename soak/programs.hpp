// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The five programs as the soak runs them: in-process, on a screen it hands them.

#include <functional>
#include <string>
#include <vector>

#include "common_frame/screen.hpp"

namespace soak {

struct SoakProgram {
    std::string name;
    std::function<void(cf::Screen&)> run;  // the whole program, credits first
    std::vector<std::string> answers;      // its own one-word answers besides "M"
};

const std::vector<SoakProgram>& soak_programs();

}  // namespace soak
