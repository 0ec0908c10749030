// The clips of a room, as tables.
//
// A clip is a row of steps. It rests until its step's trigger fires, plays to the step's `until` frame with the input
// gate closed, and rests again; on its last frame it gives its reward. All progress is in room flags, so a clip that
// is shown again goes straight to the first step that is not done.
#pragma once

#include "stage/scheduler.h"

#include <string>
#include <variant>

namespace quenvale {

class StepClip;

/// "i5" for item 5 of an inventory room; a timeline room's items go by name.
struct ItemId {
    ItemId(int number) : text("i" + std::to_string(number)) {} // NOLINT(google-explicit-constructor)
    ItemId(const char* name) : text(name) {}                   // NOLINT(google-explicit-constructor)
    bool operator==(const ItemId&) const = default;

    std::string text;
};

using Items = std::vector<ItemId>;
using Names = std::vector<std::string>;

// Triggers. `needs` lists the flags without which a trigger does not fire.

/// One of `items` is dropped on the clip.
struct Drop {
    Items items;
    std::string flag;
    Names needs;
    bool keeps_item = false; ///< The item serves again: it is only hidden, until `GivesBack`.
};

/// A tap on the child `area`, or on the whole clip when that is empty.
struct Tap {
    std::string area = "mc";
    std::string flag;
    Names needs;
};

/// Every dial shows its face of the answer. Dials step forward and do not wrap.
struct Dials {
    std::vector<int> answer;
    Names needs;
    std::string solved;
    std::string dial = "B";   ///< The dials are named this and their number from 1.
    std::string button;       ///< When set, buttons of this name step the dials.
    Items takes_out;          ///< At the solving tap.
    bool remembered = true;   ///< Otherwise the lock is shut again whenever it is shown.
    bool whole = false;       ///< The whole lock shows the hand cursor, and not its dials alone.
    bool stays_armed = false; ///< Its dials go on stepping once it is open, until it is shown again.
};

/// A part shows in the first free socket that takes it. The step is done when all are filled.
struct Sockets {
    struct Socket {
        std::string child;
        Items items;
        std::string flag;
        Names needs;
    };

    std::vector<Socket> sockets;
    std::string solved;
    std::string starts;  ///< Another clip of the screen, which goes on in place of this one.
    bool traced = false; ///< Each socket's number goes to the debug log as the socket is shown.
};

/// Plays by itself when it is shown with all of `needs` set: each time, or only until it has set `seen`.
struct Cue {
    Names needs;
    std::string seen;
};

/// Done when all of `flags` are set. It plays when a clip within this one sets the last of them.
struct AllOf {
    Names flags;
};

/// A puzzle with code of its own.
struct Puzzle {
    /// A move of the solution: a tap on a child, or a drag from one child to another.
    struct Move {
        std::string from;
        std::string to;
    };

    std::string solved;
    Names tiles;            ///< The children that take the pointer. "puz1.i3" is a child of a child.
    std::vector<int> start; ///< The frames of the tiles, if they have any,
    std::vector<int> goal;  ///< and their frames once it is solved.
    Duration delay{};       ///< From solving to playing.
    Items takes_out;
    /// Wires the tiles. Its handlers call `StepClip::solve`.
    std::function<void(StepClip&)> arm;
    std::vector<Move> solution; ///< From the start.
};

struct Step {
    std::variant<Drop, Tap, Dials, Sockets, Cue, AllOf, Puzzle> on;
    int until = 2; ///< The frame on which the clip rests afterwards. The very next frame means no animation.
};

// Effects. They happen each time their frame is shown.

/// Offers the picture `child` (the whole clip when that is empty) until the item is taken.
struct PickUp {
    ItemId item;
    std::string child = "ob";
    std::string twin; ///< A second picture that goes with it.
    bool silent = false;
    Items takes_out; ///< When it is taken.
};

struct Sets {
    std::string flag;
};

struct TakesOut {
    Items items;
};

/// Shows a kept item again, or takes it out once all of its uses are done.
struct GivesBack {
    ItemId item;
    Names spent_when;
};

struct GoesTo {
    std::string label;
};

struct EndsRoom {};

using Effect = std::variant<PickUp, Sets, TakesOut, GivesBack, GoesTo, EndsRoom>;

struct FrameEffect {
    int frame = 1;
    Effect effect;
};

struct RoomClip {
    std::string name;    ///< The instance name.
    std::string at;      ///< The screen on which it acts.
    std::string drawing; ///< Its id in the art, unique in the room. The same as `name` unless given.
    std::string hit;     ///< The child that a dropped item has to meet, in place of the whole clip.
    Names labels;        ///< Of the first rest frame, the frame after it, the second rest frame, and so on.
    std::vector<Step> steps;
    std::vector<FrameEffect> on_frames;
    /// On the last frame. When it leads away from the screen, the last step leaves the input gate closed.
    std::vector<Effect> reward;

    const std::string& drawing_id() const { return drawing.empty() ? name : drawing; }
    /// The frame on which the clip waits for a step, counted from 0. One past the steps is the last frame.
    int rest_frame(std::size_t step) const { return step == 0 ? 1 : steps[step - 1].until; }
    int last_frame() const { return rest_frame(steps.size()); }
    bool leads_away() const;
};

/// `prefix` followed by 1, 2, ... `count`.
Names numbered(const std::string& prefix, int count);

/// The children that take the taps of a lock.
Names tap_names(const Dials& dials);

/// The flags that a step sets. All of them are set when it is done.
Names flags_set_by(const Step& step);

/// A visitor of a variant, made of one lambda for each alternative.
template <class... Cases> struct Overloaded : Cases... { using Cases::operator()...; };
template <class... Cases> Overloaded(Cases...) -> Overloaded<Cases...>;

} // namespace quenvale
