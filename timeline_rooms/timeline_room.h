// A timeline room, as tables. Its root timeline is the whole game: a chain of pages, close-ups, and a board on which
// each item has a place of its own. Nothing is saved, there is no input gate, and nothing waits.
#pragma once

#include "runtime/room_movie.h"

namespace quenvale {

/// Its flags are its name with "_taken" and with "_hitted".
struct BoardItem {
    std::string name;
    std::string caption; ///< A room has captions for all of its items or for none.
    std::string picture; ///< The id of its drawing, by which walkthroughs know it too.
};

/// The hotspot "btn7" leads to the close-up "z7".
struct CloseUp {
    std::string label;
    std::string clue; ///< A flag that showing it sets.
};

struct BoardWindow {
    std::string label;
    int frame = 0;
    Items items; ///< A press on one of these opens it.
    std::string close_button = "close_btn";
    /// When set, `items` are the parts of this item. They are dragged into the window, which stays open from the
    /// last part until the whole has been taken.
    std::string assembles;
};

struct TimelineRoom {
    std::vector<BoardItem> items; ///< In their order on the board.

    int first_page_frame = 0;
    int pages = 0;                   ///< The chain "page1", "page2" and so on.
    std::optional<Label> final_page; ///< Outside the chain; only a clip leads there.
    int first_close_up_frame = 0;
    std::vector<CloseUp> close_ups; ///< On consecutive frames.
    std::vector<BoardWindow> windows;
    int finish_frame = 0;

    RoomClips clips;

    Names flags() const;
    bool has_captions() const { return !items.front().caption.empty(); }
};

/// The drop of an item, with the flag that is named for it.
Drop drop_of(const std::string& item);

/// A socket for each part: the child that is named like the part.
Sockets sockets_for(const Names& parts);

/// The child that is named like the item.
PickUp reward_of(const std::string& item);

/// A clip that is named like its item and is itself the picture to tap.
RoomClip lying(const std::string& item, const std::string& screen);

MovieClass timeline_movie(const std::string& class_name, TimelineRoom tables);

} // namespace quenvale
