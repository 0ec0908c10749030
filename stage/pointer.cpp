/*
 * Keeps the line of clips under the pointer and sends events when it changes. Moves, presses and
 * releases call refresh() to bring that line up to date, and rise() carries an event from the
 * innermost clip up to the root. Clips are remembered through ClipRef, which reads as null once
 * its clip has left the stage.
 */
#include "stage/pointer.h"

namespace quenvale {
namespace {

std::vector<Clip*> line_of(Clip* clip) {
    std::vector<Clip*> line;
    for (; clip != nullptr; clip = clip->parent()) {
        line.push_back(clip);
    }
    return line;
}

/// The way up is fixed beforehand: a handler that removes the target does not keep the event from its parents.
void rise(On event, Clip* target) {
    const std::vector<Clip*> line = line_of(target);
    for (Clip* clip : line) {
        clip->dispatch(event, *line.front());
    }
}

} // namespace

bool Pointer::over_button() const {
    return std::ranges::any_of(line_of(hovered()), [](const Clip* clip) { return clip->button_mode; });
}

void Pointer::move(Point to) {
    position_ = down_ && confined_ ? press_area_.grown(-0.01).nearest(to) : to;
    present_ = true;
    follow();
    refresh();
}

void Pointer::press() {
    refresh();
    down_ = true;
    confined_ = press_area_.contains(position_);
    pressed_ = ClipRef(hovered());
    rise(On::press, hovered());
    refresh();
}

void Pointer::release() {
    refresh();
    down_ = false;
    Clip* target = hovered();
    const ClipRef pressed = std::exchange(pressed_, {});
    rise(On::release, target);
    // A target that leaves the stage in a release handler makes pressed.get() null, so no click
    // follows.
    if (target != nullptr && target == pressed.get()) {
        rise(On::click, target);
    }
    refresh();
}

void Pointer::leave() {
    present_ = false;
    refresh();
    root_.dispatch(On::leave, root_);
}

void Pointer::refresh() {
    Clip* target = present_ && stage_rect.contains(position_) ? root_.clip_at(position_) : nullptr;
    // With no target the whole list is tested, not hovered(): if the innermost clip has left the
    // stage, hovered() is null while its parents still await their roll_out.
    if (target != nullptr ? target == hovered() : hovered_.empty()) {
        return;
    }
    Clip* left = hovered();
    const std::vector<Clip*> line = line_of(target);
    // The new line is stored before any event goes out, so handlers that ask over_button() get the
    // new state.
    const std::vector<ClipRef> before = std::exchange(hovered_, std::vector<ClipRef>(line.begin(), line.end()));
    rise(On::out, left);
    for (const ClipRef& ref : before) {
        if (Clip* clip = ref.get(); clip != nullptr && !clip->holds(target)) {
            clip->dispatch(On::roll_out, *clip);
        }
    }
    // Going from A to its sibling B sends roll_out to A and roll_over to B. Their parent gets
    // neither, though out and over still rise to it.
    for (Clip* clip : line) {
        if (std::ranges::find(before, clip, &ClipRef::get) == before.end()) {
            clip->dispatch(On::roll_over, *clip);
        }
    }
    rise(On::over, target);
}

void Pointer::drag(Clip& clip, Point offset, std::optional<Rect> limits) {
    dragged_ = ClipRef(&clip);
    offset_ = offset;
    limits_ = limits;
    follow();
}

void Pointer::drop(const Clip& clip) {
    if (dragged_.get() == &clip) {
        dragged_ = {};
    }
}

void Pointer::follow() {
    if (Clip* clip = dragged_.get()) {
        const Point place = clip->parent()->pointer() + offset_;
        clip->move_to(limits_ ? limits_->nearest(place) : place);
    }
}

} // namespace quenvale
