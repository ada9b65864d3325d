// SPDX-License-Identifier: GPL-3.0-or-later
#include "programs.hpp"

#include "path_program.hpp"
#include "problem_modes.hpp"
#include "tiler_problem.hpp"
#include "whole_from_part.hpp"
#include "workshop.hpp"

namespace soak {

namespace {
// Gives every program type the same plain function, so they all fit one table. Each call builds a
// new program on the caller's screen, and nothing held in the object carries over to the next run.
template <typename Program>
void run_whole(cf::Screen& screen) {
    Program program(screen);
    program.run();
}
}  // namespace

const std::vector<SoakProgram>& soak_programs() {
    // Built at the first call and kept until the process ends, so the reference stays good for
    // callers.
    static const std::vector<SoakProgram> programs = {
        {"exercise_workshop", run_whole<workshop::Workshop>,
         {"R", "r", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {"level_path", run_whole<level_path::PathProgram>, {"R", "r", "p", "P", "no", "NO", "11"}},
        {"problem_modes", run_whole<problems::ProblemModes>,
         {"F", "f", "1", "2", "3", "4", "2.5", "BANANE", "RIMASTE", "si", "no"}},
        {"whole_from_part", run_whole<whole_from_part::WholeFromPart>,
         {"R", "r", "p", "P", "no", "NO"}},
        {"tiler_problem", run_whole<tiler::TilerProblem>, {"R", "r", "3", "4", "5", "6"}},
    };
    return programs;
}

}  // namespace soak
