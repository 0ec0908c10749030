/*
 * Turns a clip table into blueprint actors and the factories for their classes. add_actors() runs
 * RowCheck on each row, then has parts_of() list the children that its steps and rewards need, and
 * works out its rest frames and labels. The blueprint must hold its screens by then, because the
 * checks look them up. The flags to check against are those of flags_set_by() with whatever the
 * room adds. room_clip_classes() makes factories that share the table instead of copying its rows.
 */
#include "runtime/room_movie.h"

#include "runtime/step_clip.h"

namespace quenvale {
namespace {

using Parts = std::vector<Blueprint::Part>;

// Joins the effects of the reward with those tied to a frame, so that the checks and the flag list
// cover both.
std::vector<Effect> effects_of(const RoomClip& clip) {
    std::vector<Effect> effects = clip.reward;
    for (const FrameEffect& timed : clip.on_frames) {
        effects.push_back(timed.effect);
    }
    return effects;
}

void add_parts(Parts& parts, const Step& step, int frame) {
    if (const auto* tap = std::get_if<Tap>(&step.on)) {
        parts.push_back({.name = tap->area, .frame = frame, .tappable = true});
    } else if (const auto* dials = std::get_if<Dials>(&step.on)) {
        for (const std::string& name : tap_names(*dials)) {
            parts.push_back({.name = name, .frame = frame, .tappable = true});
        }
        // Dials are numbered from 1 in the drawing. Each needs at least as many faces as its
        // answer: with the answer 3, 1 the first needs three and the second one.
        for (std::size_t i = 0; i < dials->answer.size(); ++i) {
            parts.push_back(
                {.name = dials->dial + std::to_string(i + 1), .frame = frame, .least_faces = dials->answer[i]});
        }
        if (dials->whole) {
            // A part without a name stands for the clip itself.
            parts.push_back({.frame = frame, .tappable = true});
        }
    } else if (const auto* sockets = std::get_if<Sockets>(&step.on)) {
        for (const auto& socket : sockets->sockets) {
            parts.push_back({.name = socket.child, .frame = frame, .starts_hidden = true});
        }
    } else if (const auto* puzzle = std::get_if<Puzzle>(&step.on)) {
        // The maximum of an empty range is undefined, hence the separate case. A goal of 1, 3, 2
        // asks for three faces on every tile, since the tiles share one figure.
        const int faces = puzzle->goal.empty() ? 1 : std::ranges::max(puzzle->goal);
        for (const std::string& tile : puzzle->tiles) {
            parts.push_back({.name = tile, .frame = frame, .tappable = true, .least_faces = faces});
        }
    }
}

/// Finds the slips in one row of the table.
class RowCheck {
public:
    // Keeps references alone, so the arguments have to outlive the object. add_actors() builds and
    // runs it within one statement.
    RowCheck(const RoomClip& clip, const Blueprint& blueprint, const Items& items, const Names& flags)
        : clip_(clip), blueprint_(blueprint), items_(items), flags_(flags) {}

    void run() const {
        screen(clip_.at);
        // Holds because add_actors() appends a row after checking it: the count sees the earlier
        // rows and not this one.
        require(std::ranges::count(blueprint_.actors, clip_.drawing_id(), &Blueprint::Actor::drawing) == 0,
                "shares its drawing with another clip");
        for (std::size_t step = 0; step < clip_.steps.size(); ++step) {
            // Each step has to end on a later frame than the one it rests on; an equal frame is
            // refused too.
            require(clip_.steps[step].until > clip_.rest_frame(step), "has its frames out of order");
            // The object is its own visitor, with an overload for each kind of step and effect. A
            // new kind will not compile until it has one here.
            std::visit(*this, clip_.steps[step].on);
        }
        for (const Effect& effect : effects_of(clip_)) {
            std::visit(*this, effect);
        }
    }

    void operator()(const Drop& drop) const { check(drop.items, drop.needs); }
    void operator()(const Tap& tap) const { check({}, tap.needs); }
    void operator()(const Dials& dials) const { check(dials.takes_out, dials.needs); }
    void operator()(const Cue& cue) const { check({}, cue.needs); }
    void operator()(const AllOf& all) const { check({}, all.flags); }
    void operator()(const Puzzle& puzzle) const { check(puzzle.takes_out, {}); }
    void operator()(const PickUp& pick_up) const { check({pick_up.item}, {}); }
    void operator()(const TakesOut& out) const { check(out.items, {}); }
    void operator()(const GivesBack& back) const { check({back.item}, back.spent_when); }
    void operator()(const GoesTo& way) const { screen(way.label); }
    // Nothing to look up: this effect supplies a flag, which flags_set_by() has collected.
    void operator()(const Sets& /*sets*/) const {}
    void operator()(const EndsRoom& /*ends*/) const {}

    void operator()(const Sockets& sockets) const {
        for (const auto& socket : sockets.sockets) {
            check(socket.items, socket.needs);
        }
    }

private:
    void require(bool condition, const std::string& fault) const {
        if (!condition) {
            throw std::logic_error("the clip '" + clip_.drawing_id() + "' " + fault);
        }
    }

    void screen(const std::string& label) const {
        // Exactly one match is asked for, so a label that two screens share is refused as well.
        require(std::ranges::count(blueprint_.screens, label, &Blueprint::Screen::label) == 1,
                "names an unknown screen '" + label + "'");
    }

    void check(const Items& items, const Names& needs) const {
        for (const ItemId& item : items) {
            require(std::ranges::count(items_, item) == 1, "names an unknown item '" + item.text + "'");
        }
        for (const std::string& flag : needs) {
            // More than one match is fine here, as several clips may set the same flag, whereas an
            // item has to be listed exactly once.
            require(std::ranges::count(flags_, flag) > 0, "needs '" + flag + "', which nothing sets");
        }
    }

    const RoomClip& clip_;
    const Blueprint& blueprint_;
    const Items& items_;
    const Names& flags_;
};

} // namespace

Parts parts_of(const RoomClip& clip) {
    Parts parts;
    for (std::size_t index = 0; index < clip.steps.size(); ++index) {
        const Step& step = clip.steps[index];
        add_parts(parts, step, clip.rest_frame(index));
        // The hit area is asked for at the rest frame of each step that takes a dragged item;
        // other kinds of step do without it.
        if (!clip.hit.empty() && (std::holds_alternative<Drop>(step.on) || std::holds_alternative<Sockets>(step.on))) {
            parts.push_back({.name = clip.hit, .frame = clip.rest_frame(index)});
        }
    }
    // Looks at the reward alone, whose children belong on the last frame. Effects tied to other
    // frames add no parts.
    for (const Effect& effect : clip.reward) {
        if (const auto* pick_up = std::get_if<PickUp>(&effect)) {
            parts.push_back({.name = pick_up->child, .frame = clip.last_frame(), .tappable = true, .takeable = true});
            if (!pick_up->twin.empty()) {
                parts.push_back({.name = pick_up->twin, .frame = clip.last_frame()});
            }
        }
    }
    return parts;
}

// Repeated flags are kept, which does no harm to the count in RowCheck or to the map of guard
// classes.
Names flags_set_by(const RoomClips& clips) {
    Names flags;
    for (const RoomClip& clip : clips) {
        for (const Step& step : clip.steps) {
            std::ranges::copy(flags_set_by(step), std::back_inserter(flags));
        }
        for (const Effect& effect : effects_of(clip)) {
            if (const auto* sets = std::get_if<Sets>(&effect)) {
                flags.push_back(sets->flag);
            }
        }
    }
    return flags;
}

void add_actors(Blueprint& blueprint, const RoomClips& clips, const Items& items, const Names& flags) {
    for (const RoomClip& clip : clips) {
        RowCheck(clip, blueprint, items, flags).run();
        Blueprint::Actor actor{
            .drawing = clip.drawing_id(), .name = clip.name, .screen = clip.at, .parts = parts_of(clip)};
        // Runs one past the last step, so a clip with two steps gets three rests, the third being
        // where it stands when solved.
        for (std::size_t step = 0; step <= clip.steps.size(); ++step) {
            actor.rests.push_back(clip.rest_frame(step));
        }
        // Labels come in pairs, one for a rest and one for the frame after it: label 2 lands on
        // the second rest and label 3 one frame later. An empty label skips its place, and labels
        // beyond the last rest are dropped.
        for (std::size_t i = 0; i < clip.labels.size() && i / 2 < actor.rests.size(); ++i) {
            if (!clip.labels[i].empty()) {
                actor.labels.push_back({clip.labels[i], actor.rests[i / 2] + static_cast<int>(i % 2)});
            }
        }
        blueprint.actors.push_back(std::move(actor));
    }
}

ClipClasses room_clip_classes(const std::shared_ptr<const RoomClips>& clips, const Names& flags) {
    ClipClasses classes{{"PauseOverlay", std::make_unique<PauseOverlay>}};
    for (const RoomClip& clip : *clips) {
        // Points at one row but shares ownership of the table, so a factory can outlive the
        // caller's pointer.
        const std::shared_ptr<const RoomClip> row(clips, &clip);
        classes[Blueprint::actor_class(clip.drawing_id())] = [row] { return std::make_unique<StepClip>(row, true); };
        classes[Blueprint::copy_class(clip.drawing_id())] = [row] { return std::make_unique<StepClip>(row, false); };
    }
    for (const std::string& flag : flags) {
        // Two classes for each flag, one for either value. A flag that occurs twice just writes
        // the same two entries again.
        for (const bool value : {true, false}) {
            classes[Blueprint::guard_class(flag, value)] = [=] { return std::make_unique<GuardedClip>(flag, value); };
        }
    }
    return classes;
}

// Both ends count, so 3 to 5 gives three frames. The set is empty when `last` is below `first`.
std::set<int> frames_between(int first, int last) {
    std::set<int> frames;
    for (int frame = first; frame <= last; ++frame) {
        frames.insert(frame);
    }
    return frames;
}

} // namespace quenvale
