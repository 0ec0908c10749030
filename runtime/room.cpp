/*
 * Finds the clips of a room that can act or take a dragged item, and runs the clock text, the
 * caption plate and the pause overlay.
 */
#include "runtime/room.h"

#include "runtime/step_clip.h"

#include <fmt/core.h>

namespace quenvale {

std::vector<StepClip*> Room::actors() {
    std::vector<StepClip*> found;
    each_clip([&](Clip& clip) {
        if (auto* actor = dynamic_cast<StepClip*>(&clip); actor != nullptr && actor->acts()) {
            found.push_back(actor);
        }
    });
    return found;
}

// Where several clips overlap, the order of each_clip() decides.
StepClip* Room::target_for(const ItemId& item, const Node& dragged) {
    for (StepClip* actor : actors()) {
        if (actor->wants(item) && actor->hit_area().hits(dragged)) {
            return actor;
        }
    }
    return nullptr;
}

std::string clock_text(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

void show_caption(const Room& room, std::string_view field, const std::string& caption) {
    room.child<TextField>(field).text = caption;
    room.child("captionPlate").visible = !caption.empty();
}

void PauseOverlay::enter_frame() {
    stop();
    if (frame() == 2) {
        listen(child("MC"), On::click, "resetpause", [this](Clip&) {
            // The overlay is back on its idle frame before the callback runs, and an unset
            // callback is skipped.
            go_to(1);
            if (on_resume) {
                on_resume();
            }
        });
    }
}

} // namespace quenvale
