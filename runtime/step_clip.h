// Plays one row of a room's clip table.
#pragma once

#include "runtime/room.h"

namespace quenvale {

class StepClip : public Clip {
public:
    /// One that does not act is a copy on another screen: it shows how the clip rests, and does nothing.
    StepClip(std::shared_ptr<const RoomClip> table, bool acts) : table_(std::move(table)), acts_(acts) {}

    const RoomClip& table() const { return *table_; }
    bool acts() const { return acts_; }
    Room& room() const;

    /// The step that the clip is waiting for. None while it plays, is about to, or is done.
    const Step* waiting_step() const { return waiting_; }

    /// A child by a path such as "puz1.i3", or the clip itself for an empty path.
    Clip* part(std::string_view path);

    bool wants(const ItemId& item) const;
    /// Would it hand that item back afterwards?
    bool borrows() const;
    const Node& hit_area() const;
    /// Takes an item that it `wants`.
    void receive(const ItemId& item);

    /// For the code of a `Puzzle`: it is solved.
    void solve();

private:
    void enter_frame() override;
    void rest(std::size_t step);
    void animate(std::size_t step);
    void show_progress();
    bool done(const Step& step) const;
    void arm(const Step& step);
    void offer(const PickUp& pick_up);
    void run(const Effect& effect);
    void run_frame_effects();
    void turn_dial(const Dials& dials, std::size_t index);
    void wake();
    void complete(const std::string& flag, Duration delay);
    void play_step();
    void on_tap(const std::string& path, Action action);
    void take_out(const Items& items) const;
    const Sockets::Socket* free_socket(const ItemId& item) const;

    std::shared_ptr<const RoomClip> table_;
    bool acts_;
    const Step* waiting_ = nullptr;
    std::size_t step_ = 0;
    Names armed_; ///< The parts that take taps, by their paths; "" is the clip itself.
    Names kept_;  ///< Those that go on taking them once the clip has moved on.
};

/// Scenery that shows only while a flag has a given value.
class GuardedClip : public Clip {
public:
    GuardedClip(std::string flag, bool value) : flag_(std::move(flag)), value_(value) {}

private:
    void set_up() override;

    std::string flag_;
    bool value_;
};

} // namespace quenvale
