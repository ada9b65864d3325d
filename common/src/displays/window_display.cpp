// PLACEHOLDER until the window display lands (helper: overwrite this file whole).
#include "window_display.hpp"

namespace cf {
bool graphical_display_available() { return false; }
std::unique_ptr<Display> open_window_display(const WindowOptions&) { return nullptr; }
}  // namespace cf
