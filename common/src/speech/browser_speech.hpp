// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The voice of a web page: the page's live region for screen readers, and its voice when the
// pupil has turned it on. Both are the page's; this only hands the rows across.

#include <memory>

#include "common_frame/speech.hpp"

namespace cf {

std::unique_ptr<Speech> open_browser_speech();

}  // namespace cf
