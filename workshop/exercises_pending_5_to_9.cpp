// Exercises 5 to 9 are not built yet: choosing one of them shows the menu again.
#include "exercises.hpp"

namespace workshop {

void scale_line_exercise(Workshop&) {}
void scale_square_exercise(Workshop&) {}
void scale_rectangle_exercise(Workshop&) {}
void equality_exercise(Workshop&) {}
void tank_exercise(Workshop&) {}

}  // namespace workshop
