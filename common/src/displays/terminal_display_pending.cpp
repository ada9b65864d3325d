/*
 * Reports no terminal as available and gives nullptr when asked for one.
 */
#include "terminal_display.hpp"

namespace cf {

bool terminal_available() { return false; }

std::unique_ptr<Display> open_terminal_display() { return nullptr; }

}  // namespace cf
