// The clip whose frames are the screens of a room, as its clips see it. Both kinds of room are one of these.
#pragma once

#include "runtime/flags.h"
#include "stage/clip.h"

namespace quenvale {

/// The waits between a deciding move and what follows it.
struct Pace {
    Duration lock = 400ms;
    Duration receptacle = 300ms;
    Duration finish = 500ms;
};

struct HeldItem {
    ItemId id;
    std::string name; ///< Of its picture.
    std::string caption;
    Clip* clip = nullptr;
};

class Room : public Clip {
public:
    virtual Flags& flags() = 0;
    /// Sets a flag, and stores it if the room stores that one.
    virtual void set_flag(const std::string& flag) = 0;

    /// The flag that says that an item has been picked up.
    virtual std::string taken_flag(const ItemId& item) const = 0;
    virtual void take(const PickUp& pick_up) = 0;
    /// Takes an item away for good.
    virtual void visiblefalse(const ItemId& item) = 0;
    /// Shows a kept item again.
    virtual void visibletrue(const ItemId& item) = 0;
    /// Those that can be seen and pressed.
    virtual std::vector<HeldItem> held_items() = 0;

    /// Opens or closes the input gate, if the room has one.
    virtual void set_gate(bool open) = 0;
    virtual Pace pace() const = 0;
    /// Leads to "cong". Any wait belongs to `cause`.
    virtual void end_room(Clip& cause) = 0;

    /// The clips that act on the screen shown.
    std::vector<StepClip*> actors();
    /// The first clip that would take an item where it has been dragged to.
    StepClip* target_for(const ItemId& item, const Node& dragged);
};

/// "01:05" for 65 seconds. The minutes have no upper bound.
std::string clock_text(int seconds);

/// Shows the caption of an item on its plate, or neither when it is empty.
void show_caption(const Room& room, std::string_view field, const std::string& caption);

/// Idle on frame 1. Frame 2 covers the room, until its button `MC` is clicked.
class PauseOverlay : public Clip {
public:
    Action on_resume;

private:
    void enter_frame() override;
};

} // namespace quenvale
