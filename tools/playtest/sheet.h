// Pictures of a room for its artists: every screen, every animation and every item.
#pragma once

#include "tools/playtest/player.h"

namespace quenvale {

/// Writes into `folder`, for the given screens or for all:
///   LABEL.png and LABEL-solved.png   the screen at the start and at the end of a game
///   LABEL-CLIP-STEP.png              six moments of each animation
///   contact-N.png                    the screens, twelve to a sheet
///   items.png                        the items, as large as on a phone
/// It sets flags and frames directly, so the room does not have to be playable yet.
void write_sheets(Player& player, const std::filesystem::path& folder, const Names& labels);

} // namespace quenvale
