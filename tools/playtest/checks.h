// What every finished room has to pass. Each check throws PlayError.
#pragma once

#include "tools/playtest/player.h"

namespace quenvale {

/// The script plays from the start screen to "cong", and after play again it does so a second time.
void check_walkthrough(Player& player, const std::filesystem::path& script);

/// The explorer finishes the room and sees every screen, and every tap area on its way suits a finger.
void check_exploration(Player& player);

/// After random play the input gate opens again, and the explorer can still finish the room.
void check_random_play(Player& player, unsigned seed, int inputs);

} // namespace quenvale
