// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results kept by the web page: the rows go to the browser's local storage of the site,
// for the pupil whose name the site's index keeps there.

#include <memory>
#include <string_view>

#include "common_frame/results_log.hpp"

namespace cf {

std::unique_ptr<ResultsLog> open_browser_results(std::string_view program);

}  // namespace cf
