#pragma once

// Random commands for sessions on the converter window.

#include <rapidcheck.h>

#include <cstdint>
#include <functional>
#include <optional>

#include "support/session_command.h"

namespace session {

// The commands, as RapidCheck generates them. Texts are made of pieces whose every code point
// is its own character for the field's editing (no combining marks, no carriage return
// before a line feed), so that Backspace and Delete remove exactly one piece.
rc::Gen<Command> GenCommand();

// A source of count commands, drawn one at a time and the same for the same seed, so that a
// long session holds one command at a time.
std::function<std::optional<Command>()> RandomCommands(std::uint64_t seed, long count);

}  // namespace session
