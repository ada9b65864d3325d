// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's speech service, through its own client library: the voice, rate and synthesizer
// are the ones set on the computer, and screen readers share the same service. Messages are in
// Italian, plain text, at the priority of a message that must not be dropped.

#include <memory>
#include <string>

#include "speech_channel.hpp"

namespace cf {

// A channel that connects under the program's name when it is opened.
std::unique_ptr<SpeechChannel> speechd_channel(std::string program_name);

// The row as the service may take it: control characters, which could end the message early
// or break a line of the protocol, become spaces. Empty when nothing is left to say.
std::string speakable(const std::string& row);

}  // namespace cf
