// From a room's clip table to what its movie needs: the flags, the blueprint of each clip, and the classes.
#pragma once

#include "runtime/clip_table.h"
#include "stage/movie.h"

namespace quenvale {

using RoomClips = std::vector<RoomClip>;

/// The children that a clip's code addresses.
std::vector<Blueprint::Part> parts_of(const RoomClip& clip);

/// Every flag that the clips set.
Names flags_set_by(const RoomClips& clips);

/// Adds the clips to a blueprint that has its screens. Throws std::logic_error where the table names a screen, an
/// item or a flag that the room lacks, or its frames are out of order.
void add_actors(Blueprint& blueprint, const RoomClips& clips, const Items& items, const Names& flags);

/// The classes of the clips, of their copies, of scenery that depends on a flag, and of the pause overlay.
ClipClasses room_clip_classes(const std::shared_ptr<const RoomClips>& clips, const Names& flags);

/// The frames from `first` to `last`.
std::set<int> frames_between(int first, int last);

} // namespace quenvale
