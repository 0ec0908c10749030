// The commands of playtest and of walkthroughs, one a line. docs/testing.md lists them.
#pragma once

#include "tools/playtest/player.h"

namespace quenvale {

/// Does one line and gives its answer, which is empty for most. Throws PlayError.
std::string run_command(Player& player, const std::string& line);

/// Throws a PlayError that names the line at fault.
void run_script(Player& player, std::istream& script, std::ostream& answers);

} // namespace quenvale
