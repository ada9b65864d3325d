#include "programs.hpp"

#include "workshop.hpp"

namespace soak {

const std::vector<SoakProgram>& soak_programs() {
    static const std::vector<SoakProgram> programs = {
        {"exercise_workshop",
         [](cf::Screen& s) {
             workshop::Workshop w(s);
             w.run();
         },
         {"R", "r", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
    };
    return programs;
}

}  // namespace soak
