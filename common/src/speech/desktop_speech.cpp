// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_speech.hpp"

#include <string>
#include <utility>

#include "../ending/held_notices.hpp"
#include "speech_worker.hpp"
#include "speechd_channel.hpp"

namespace cf {

std::unique_ptr<Speech> open_desktop_speech(std::string_view program_name) {
    std::string notice(program_name);
    notice += ": nessun servizio di sintesi vocale: si continua senza voce\n";
    // In a terminal run the notice waits until the terminal is given back.
    auto say_no_service = [notice = std::move(notice)] { give_notice(notice); };
    return std::make_unique<SpeechWorker>(speechd_channel(std::string(program_name)),
                                          std::move(say_no_service));
}

}  // namespace cf
