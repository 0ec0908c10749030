// An inventory room, as tables. docs/making-a-room.md walks through one.
#pragma once

#include "runtime/room.h"
#include "runtime/room_movie.h"

namespace quenvale {

class GameMc;

struct Item {
    int number = 0; ///< From 1, in order.
    std::string caption;
    std::string taken;   ///< Its pick-up flag.
    std::string picture; ///< The id of its drawing, by which walkthroughs know it too.
};

/// What showing a screen notes down.
enum class Records {
    nothing,
    label_unstored, ///< `Data::currentlabel` alone.
    label,          ///< That, and "labelname" in the store.
    label_and_mark, ///< Those, and the save mark.
};

/// A room view or a close-up.
struct Screen {
    std::string label;
    std::string back; ///< Where its back arrow leads. Without this it has none.
    std::string clue; ///< A flag that showing it sets.
    std::optional<Records> records;
    std::optional<int> frame;
    bool ends_room = false;
};

/// Screens on consecutive frames. A screen may give a frame or a `records` of its own.
struct Screens {
    int first_frame = 22;
    Records records = Records::nothing;
    std::vector<Screen> screens;
};

struct InspectWindow {
    std::string label;
    Items items;      ///< A press on one of these opens it.
    Names spent_when; ///< Closing it with all of these set takes its items out.
    std::string clue;
    std::optional<int> frame; ///< Otherwise it follows the screen before it.
};

enum class StartFlow {
    fresh,  ///< A record left by an earlier visit is cleared.
    resume, ///< Continue takes up such a record. Pick-up flags are set at the tap.
    wiped,  ///< The store is cleared at every turn, no save mark is written, and Play waits 200 ms.
};

struct InventoryRoom {
    StartFlow start_flow = StartFlow::fresh;
    std::string store = "abcd";
    Pace pace;

    std::vector<Item> items;
    Screens views;
    Screens close_ups;
    std::vector<InspectWindow> windows;
    int finish_frame = 0;
    /// The label of the controller to which play again leads; the root's frame 2 when it is empty. Any label but
    /// "start" stands on the frame after the finish screen and goes on to "start".
    std::string play_again;

    RoomClips clips;
    Names unstored; ///< Flags that are kept in `Data` alone.

    std::function<void(GameMc&)> inerwindowfun; ///< Runs at the start of a game, once the slots are set up.
    ClipClasses classes;                        ///< The room's own, for drawings with a `data-class`.

    /// The room views and the close-ups, each with its frame and its `records`.
    std::vector<Screen> screens() const;
    Names flags() const;
};

inline constexpr int start_frame = 1;
inline constexpr int instructions_frame = 11;
inline constexpr int set_up_frame = 21;

MovieClass inventory_movie(const std::string& class_name, InventoryRoom tables);

} // namespace quenvale
