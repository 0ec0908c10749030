// The listeners, timers, tweens and drags of a clip.
#include "stage/clip.h"
#include "stage/stage.h"

namespace quenvale {
namespace {

// Both curves start fast and slow down: at t = 0.5 the quadratic one gives 0.75 and the
// exponential one about 0.97. The exponential curve reaches only about 0.999 at t = 1, so the end
// is returned as exactly 1.
double eased(Ease ease, double t) {
    if (t >= 1) {
        return 1;
    }
    return ease == Ease::exponential_out ? 1 - std::exp2(-10 * t) : t * (2 - t);
}

Point between(Point from, Point to, double t) { return from * (1 - t) + to * t; }

} // namespace

// The entry is kept in the source's list but carries this clip's life, so it falls silent when
// this clip ends, and the next `listen` on that source sweeps it out. Two clips may use the same
// handler name on one source, since the owner is compared too.
void Clip::listen(Clip& source, On event, std::string_view handler_name, Handler handler) {
    auto& listeners = source.listeners_;
    std::erase_if(listeners, [](const Listener& listener) { return !*listener.owner; });
    const bool known = std::ranges::any_of(listeners, [&](const Listener& listener) {
        return listener.event == event && listener.name == handler_name && listener.owner == life_;
    });
    if (!known) {
        listeners.push_back({event, std::string(handler_name), life_, std::move(handler)});
    }
}

// Works on this clip's own list and ignores the owner: handlers of that name go, whichever clip
// added them.
void Clip::unlisten(On event, std::string_view handler_name) {
    std::erase_if(listeners_,
                  [&](const Listener& listener) { return listener.event == event && listener.name == handler_name; });
}

bool Clip::listens(On event) const {
    return std::ranges::any_of(listeners_,
                               [&](const Listener& listener) { return listener.event == event && *listener.owner; });
}

void Clip::dispatch(On event, Clip& target) {
    // Handlers add and remove listeners; those that listened when the event came are the ones that hear it.
    std::vector<Listener> hearers;
    std::ranges::copy_if(listeners_, std::back_inserter(hearers),
                         [&](const Listener& listener) { return listener.event == event; });
    for (const Listener& listener : hearers) {
        // Checked just before the call, because an earlier handler in this loop may have ended the
        // owner.
        if (*listener.owner) {
            stage_->guard([&] { listener.handler(target); });
        }
    }
}

// Searches front to back, so the topmost hit wins. `window` is tested in the parent's units,
// before the place is taken into the clip's own. With `pointer_children` off, a hit in an inner
// clip counts as a hit on this one; with `pointer_enabled` off, the clip's own pictures and areas
// let the pointer through.
Clip* Clip::clip_at(Point place) {
    const Matrix matrix = to_parent();
    if (!visible || (!pointer_enabled && !pointer_children) || !matrix.invertible() ||
        (window && !window->contains(place))) {
        return nullptr;
    }
    const Point local = matrix.inverse() * place;
    for (auto node = children_.rbegin(); node != children_.rend(); ++node) {
        if (Clip* clip = (*node)->as_clip()) {
            if (Clip* found = clip->clip_at(local)) {
                return pointer_children ? found : this;
            }
        } else if (pointer_enabled && (*node)->touched(local)) {
            return this;
        }
    }
    return nullptr;
}

TaskId Clip::after(Duration delay, Action action) { return stage_->scheduler().after(life_, delay, std::move(action)); }

TaskId Clip::every(Duration interval, Action action) {
    return stage_->scheduler().every(life_, interval, std::move(action));
}

void Clip::cancel(TaskId task) { stage_->scheduler().cancel(task); }

void Clip::tween(Tween motion) {
    cancel(tween_);
    Action done = std::move(motion.done);
    // The start is captured now, so the motion begins from wherever a cancelled tween left the
    // clip.
    auto step = [this, motion, start = position(), start_scale = scale](double progress) {
        const double t = eased(motion.ease, progress);
        if (const auto end = motion.position) {
            // Blending twice gives a quadratic curve. The midpoint as `via` makes it a straight
            // line: from 0 to 100 at t = 0.75 the inner blends are 37.5 and 87.5, and the outer
            // one is 75.
            const Point via = motion.via.value_or(between(start, *end, 0.5));
            move_to(between(between(start, via, t), between(via, *end, t), t));
        }
        if (motion.scale) {
            scale = between(start_scale, {*motion.scale, *motion.scale}, t);
        }
    };
    tween_ = stage_->scheduler().animate(life_, motion.length, std::move(step), std::move(done));
}

Point Clip::pointer() const { return to_stage().inverse() * stage_->pointer().position(); }

// The offset is measured in the parent's units, so the clip must have a parent.
void Clip::start_drag() { stage_->pointer().drag(*this, position() - parent()->pointer(), std::nullopt); }

void Clip::start_drag_centred() {
    stage_->pointer().drag(*this, position() - (to_parent() * local_bounds()).centre(), std::nullopt);
}

void Clip::start_drag_within(Rect limits) { stage_->pointer().drag(*this, position() - parent()->pointer(), limits); }

void Clip::stop_drag() { stage_->pointer().drop(*this); }

} // namespace quenvale
