// Exercises 1 to 4 are not built yet: choosing one of them shows the menu again.
#include "exercises.hpp"

namespace workshop {

void road_exercise(Workshop&) {}
void comparison_exercise(Workshop&) {}
void wall_exercise(Workshop&) {}
void sums_exercise(Workshop&) {}

}  // namespace workshop
