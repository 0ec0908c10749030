/*
 * Walks a clip through the steps of its table, each a rest frame where the clip waits for a
 * trigger, then an animation up to the next rest frame. `enter_frame` works out the step from the
 * frame number and calls `rest` or `animate`. `rest` arms the step; a tap, an item, a solved
 * puzzle or another clip's `wake` leads to `complete`, which plays on into the animation. Progress
 * is kept as flags in the room, by which `rest` skips steps already done. `waiting_` is null
 * outside an armed step, which turns late calls of `solve` and `wake` into no-ops.
 */
#include "runtime/step_clip.h"

#include "runtime/room_movie.h"

namespace quenvale {
namespace {

bool among(const Items& items, const ItemId& item) { return std::ranges::find(items, item) != items.end(); }

// Accepts null, so callers can pass `waiting_` without testing it first.
template <class Trigger> const Trigger* trigger_of(const Step* step) {
    return step != nullptr ? std::get_if<Trigger>(&step->on) : nullptr;
}

Room& room_of(const Clip& clip) {
    Room* room = clip.ancestor<Room>();
    if (room == nullptr) {
        throw std::runtime_error("'" + clip.name + "' stands in no room");
    }
    return *room;
}

} // namespace

Room& StepClip::room() const { return room_of(*this); }

// For "puz1.i3" the dot is at 4: "puz1" is looked up, five characters go, and "i3" is looked up
// inside it. The result is null as soon as one link is missing.
Clip* StepClip::part(std::string_view path) {
    Clip* clip = this;
    while (clip != nullptr && !path.empty()) {
        const std::size_t dot = std::min(path.find('.'), path.size());
        clip = clip->find(path.substr(0, dot));
        path.remove_prefix(std::min(dot + 1, path.size()));
    }
    return clip;
}

// With two steps and rest frames 1, 10 and 20, frame 14 belongs to step 1 and animates, since 10
// <= 14 < 20. Frame 20 gives step 2, which equals the number of steps: the clip is finished and
// rests there for good.
void StepClip::enter_frame() {
    std::size_t step = 0;
    while (step < table_->steps.size() && table_->rest_frame(step + 1) <= frame()) {
        ++step;
    }
    waiting_ = nullptr;
    step_ = step;
    if (frame() == table_->rest_frame(step) || step == table_->steps.size()) {
        rest(step);
    } else {
        animate(step);
    }
}

void StepClip::rest(std::size_t step) {
    stop();
    show_progress();
    // This has to follow `show_progress`, which has just taken the pointer from the parts.
    for (const std::string& path : kept_) {
        if (Clip* clip = part(path)) {
            clip->button_mode = clip->pointer_enabled = true;
        }
    }
    run_frame_effects();
    if (step == table_->steps.size()) {
        for (const Effect& effect : table_->reward) {
            run(effect);
        }
    } else if (done(table_->steps[step])) {
        // A step done earlier is passed over without its animation; entering the next rest frame
        // runs this method again for the following step.
        go_to(table_->rest_frame(step + 1));
    } else if (acts_) {
        waiting_ = &table_->steps[step];
        arm(*waiting_);
    }
}

// With a rest frame of 10 and `until` 20, the gate is set to false on frame 11 and to true on
// frame 19. Where the animation has a single frame both happen in that order, so the gate ends up
// true.
void StepClip::animate(std::size_t step) {
    const Step& playing = table_->steps[step];
    const bool closing = frame() == playing.until - 1;
    if (frame() == table_->rest_frame(step) + 1) {
        room().set_gate(false);
    }
    // An animation that runs to the last frame of a table that leads away leaves the gate false.
    if (closing && !(playing.until == table_->last_frame() && table_->leads_away())) {
        room().set_gate(true);
    }
    // The flag is set before the holder is woken below, so the holder's check of its needs already
    // sees it.
    if (const auto* cue = trigger_of<Cue>(&playing); closing && cue != nullptr && !cue->seen.empty()) {
        room().set_flag(cue->seen);
    }
    run_frame_effects();
    if (auto* holder = ancestor<StepClip>(); closing && holder != nullptr) {
        holder->wake();
    }
}

/// Brings the children in line with the flags. None of them takes the pointer until it is armed.
void StepClip::show_progress() {
    const Flags& flags = room().flags();
    const auto with = [this](const std::string& path, const auto& change) {
        if (Clip* clip = part(path)) {
            change(*clip);
        }
    };
    const auto show_faces = [&](const Names& names, const std::vector<int>& faces) {
        // The faces set the count, so `names` must have at least as many entries.
        for (std::size_t i = 0; i < faces.size(); ++i) {
            with(names[i], [&](Clip& clip) { clip.go_to(faces[i]); });
        }
    };
    for (const Blueprint::Part& child : parts_of(*table_)) {
        with(child.name, [&](Clip& clip) { clip.pointer_enabled = false; });
    }
    for (const Step& step : table_->steps) {
        if (const auto* sockets = trigger_of<Sockets>(&step)) {
            for (int number = 1; const auto& socket : sockets->sockets) {
                with(socket.child, [&](Clip& clip) { clip.visible = flags[socket.flag]; });
                if (sockets->traced && frame() == 1) {
                    trace(std::to_string(number++));
                }
            }
        } else if (const auto* dials = trigger_of<Dials>(&step); dials != nullptr && done(step)) {
            show_faces(numbered(dials->dial, static_cast<int>(dials->answer.size())), dials->answer);
        } else if (const auto* puzzle = trigger_of<Puzzle>(&step)) {
            // An unsolved puzzle goes back to its starting faces; half-finished play is not kept.
            show_faces(puzzle->tiles, done(step) ? puzzle->goal : puzzle->start);
        }
    }
}

// Dials that are not remembered are never done, and neither is a step without flags, as nothing
// records that it was completed.
bool StepClip::done(const Step& step) const {
    if (const auto* dials = trigger_of<Dials>(&step); dials != nullptr && !dials->remembered) {
        return false;
    }
    const auto* all_of = trigger_of<AllOf>(&step);
    const Names flags = all_of != nullptr ? all_of->flags : flags_set_by(step);
    return !flags.empty() && room().flags().all(flags);
}

void StepClip::arm(const Step& step) {
    if (const auto* tap = trigger_of<Tap>(&step)) {
        on_tap(tap->area, [this, tap] {
            // The needs are checked at the tap, not when arming, so an early tap does nothing and
            // the area stays live.
            if (room().flags().all(tap->needs)) {
                complete(tap->flag, {});
            }
        });
    } else if (const auto* dials = trigger_of<Dials>(&step)) {
        const Names names = tap_names(*dials);
        for (std::size_t index = 0; index < names.size(); ++index) {
            on_tap(names[index], [this, dials, index] { turn_dial(*dials, index); });
        }
        if (dials->whole) {
            button_mode = pointer_enabled = true;
            // Lists the clip itself, so that `complete` takes the pointer from it along with the
            // dials.
            armed_.emplace_back();
        }
    } else if (const auto* puzzle = trigger_of<Puzzle>(&step)) {
        for (const std::string& tile : puzzle->tiles) {
            // The empty action only makes the tile take the pointer and be disarmed by `complete`;
            // the play itself comes from the puzzle's own `arm`.
            on_tap(tile, [] {});
        }
        puzzle->arm(*this);
    } else {
        // A cue whose needs are already met plays at once. For `Drop` and `Sockets` this does
        // nothing: they wait for `receive`.
        wake();
    }
}

// Throws on a missing child, where `show_progress` merely passes over it. The listener's name
// "tap" must match the one that `complete` removes.
void StepClip::on_tap(const std::string& path, Action action) {
    Clip* clip = part(path);
    if (clip == nullptr) {
        throw std::runtime_error("'" + name + "' has no child '" + path + "'");
    }
    clip->button_mode = clip->pointer_enabled = true;
    listen(*clip, On::click, "tap", [action = std::move(action)](Clip&) { action(); });
    armed_.push_back(path);
}

void StepClip::turn_dial(const Dials& dials, std::size_t index) {
    const Names names = numbered(dials.dial, static_cast<int>(dials.answer.size()));
    child(names[index]).next_frame();
    const bool right =
        std::ranges::equal(names, dials.answer, {}, [this](const auto& dial) { return child(dial).frame(); });
    // Dials that stay armed can still be turned after the step is over; the comparison with
    // `waiting_` keeps them from solving it twice.
    if (right && room().flags().all(dials.needs) && trigger_of<Dials>(waiting_) == &dials) {
        take_out(dials.takes_out);
        complete(dials.solved, room().pace().lock);
    }
}

void StepClip::solve() {
    if (const auto* puzzle = trigger_of<Puzzle>(waiting_); puzzle != nullptr && on_stage()) {
        take_out(puzzle->takes_out);
        complete(puzzle->solved, puzzle->delay);
    }
}

// No flag is passed on: those of an `AllOf` are set already, and a cue's `seen` is set at the end
// of its animation.
void StepClip::wake() {
    const auto* cue = trigger_of<Cue>(waiting_);
    if (cue != nullptr ? room().flags().all(cue->needs) : trigger_of<AllOf>(waiting_) != nullptr && done(*waiting_)) {
        complete("", {});
    }
}

// Where several sockets accept the same item, the first one in table order that is still empty and
// has its needs met gets it.
const Sockets::Socket* StepClip::free_socket(const ItemId& item) const {
    if (const auto* sockets = trigger_of<Sockets>(waiting_)) {
        const Flags& flags = room().flags();
        for (const auto& socket : sockets->sockets) {
            if (among(socket.items, item) && !flags[socket.flag] && flags.all(socket.needs)) {
                return &socket;
            }
        }
    }
    return nullptr;
}

bool StepClip::wants(const ItemId& item) const {
    const auto* drop = trigger_of<Drop>(waiting_);
    return drop != nullptr ? among(drop->items, item) && room().flags().all(drop->needs) : free_socket(item) != nullptr;
}

bool StepClip::borrows() const {
    const auto* drop = trigger_of<Drop>(waiting_);
    return drop != nullptr && drop->keeps_item;
}

const Node& StepClip::hit_area() const {
    return table_->hit.empty() ? static_cast<const Clip&>(*this) : child(table_->hit);
}

// The caller must have checked `wants`, because the result of `free_socket` is used without a test
// for null.
void StepClip::receive(const ItemId& item) {
    if (const auto* drop = trigger_of<Drop>(waiting_)) {
        complete(drop->flag, {});
        return;
    }
    const Sockets::Socket& filled = *free_socket(item);
    const Sockets& sockets = *trigger_of<Sockets>(waiting_);
    // Set before the count below, so that the last socket counts as filled: of three, the first
    // two return early and the third goes on.
    room().set_flag(filled.flag);
    child(filled.child).visible = true;
    if (!std::ranges::all_of(sockets.sockets, [this](const auto& socket) { return room().flags()[socket.flag]; })) {
        return;
    }
    if (sockets.starts.empty()) {
        complete(sockets.solved, room().pace().receptacle);
    } else {
        // Here another clip plays instead of this one. This clip goes on waiting but wants nothing
        // more, since all its sockets are filled.
        room().set_flag(sockets.solved);
        after(room().pace().receptacle, [this, &sockets] { room().child<StepClip>(sockets.starts).wake(); });
    }
}

/// The flag is set before anything plays, so the progress outlives whatever happens to this clip.
void StepClip::complete(const std::string& flag, Duration delay) {
    // Has to be read before `waiting_` is cleared, which in turn happens first so that nothing can
    // complete the step again during the delay.
    const auto* dials = trigger_of<Dials>(waiting_);
    waiting_ = nullptr;
    if (!flag.empty()) {
        room().set_flag(flag);
    }
    if (dials != nullptr && dials->stays_armed) {
        // Emptying `armed_` leaves the loop below nothing to disarm; `rest` gives these parts the
        // pointer again on later rest frames.
        kept_ = std::exchange(armed_, {});
    }
    for (const std::string& path : std::exchange(armed_, {})) {
        Clip& clip = *part(path);
        clip.button_mode = clip.pointer_enabled = false;
        clip.unlisten(On::click, "tap");
    }
    if (delay == Duration{}) {
        play_step();
    } else {
        after(delay, [this] { play_step(); });
    }
}

// Starts one past the rest frame, as entering that frame again would stop the clip.
void StepClip::play_step() { play_from(table_->rest_frame(step_) + 1); }

void StepClip::run_frame_effects() {
    // Read once, so that an effect that moves the clip does not change which effects run.
    const int entered = frame();
    for (const FrameEffect& timed : table_->on_frames) {
        if (timed.frame == entered) {
            run(timed.effect);
        }
    }
}

void StepClip::run(const Effect& effect) {
    // A copy still handles pick-ups, because `offer` hides an item there that has been taken.
    if (!acts_ && !std::holds_alternative<PickUp>(effect)) {
        return;
    }
    std::visit(Overloaded{[this](const PickUp& pick_up) { offer(pick_up); },
                          [this](const Sets& sets) { room().set_flag(sets.flag); },
                          [this](const TakesOut& out) { take_out(out.items); },
                          [this](const GoesTo& way) { room().go_to(way.label); },
                          [this](const EndsRoom&) { room().end_room(*this); },
                          [this](const GivesBack& back) {
                              if (room().flags().all(back.spent_when)) {
                                  room().visiblefalse(back.item);
                              } else {
                                  room().visibletrue(back.item);
                              }
                          }},
               effect);
}

// The handler keeps a reference to `pick_up`, which stays valid because the clip shares ownership
// of its table.
void StepClip::offer(const PickUp& pick_up) {
    const auto hide = [this, &pick_up] {
        for (Clip* picture : {part(pick_up.child), pick_up.twin.empty() ? nullptr : part(pick_up.twin)}) {
            if (picture != nullptr) {
                picture->visible = false;
            }
        }
    };
    if (room().flags()[room().taken_flag(pick_up.item)]) {
        hide();
    } else if (acts_) {
        on_tap(pick_up.child, [this, &pick_up, hide] {
            room().take(pick_up);
            take_out(pick_up.takes_out);
            hide();
        });
    }
}

void StepClip::take_out(const Items& items) const {
    for (const ItemId& item : items) {
        room().visiblefalse(item);
    }
}

// The flag is read once, as the clip starts.
void GuardedClip::set_up() { visible = room_of(*this).flags()[flag_] == value_; }

} // namespace quenvale
