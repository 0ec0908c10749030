/*
 * Turns the tables of a timeline room into a MovieClass, the form in which a room can be played.
 * The small builders derive flag and child names from item names, so that clips and board agree on
 * them. timeline_movie() adjusts the locks, freezes the tables in shared storage and returns
 * functions that build the blueprint and the clip classes from them on demand.
 */
#include "timeline_rooms/timeline_room.h"

#include "timeline_rooms/timeline_root.h"

namespace quenvale {
namespace {

// Lists every labelled frame of the room. Pages and close-ups each run on without gaps from their
// first frame, whereas the final page, the windows and the finish carry frames of their own.
void add_screens(Blueprint& blueprint, const TimelineRoom& room) {
    blueprint.screens = {{"start", TimelineRoot::start_frame},
                         {"help", TimelineRoot::help_frame},
                         {"main", TimelineRoot::set_up_frame, false}};
    int frame = room.first_page_frame;
    for (const std::string& page : numbered("page", room.pages)) {
        blueprint.screens.push_back({page, frame++});
    }
    if (room.final_page) {
        blueprint.screens.push_back({room.final_page->name, room.final_page->frame});
    }
    frame = room.first_close_up_frame;
    for (const CloseUp& close_up : room.close_ups) {
        blueprint.screens.push_back({close_up.label, frame++});
        // Dropping the first letter of the label gives the button: "z13" is reached by "btn13".
        // Windows get no such button, since dragging an item opens them.
        blueprint.hotspots["btn" + close_up.label.substr(1)] = close_up.label;
    }
    for (const BoardWindow& window : room.windows) {
        blueprint.screens.push_back({window.label, window.frame});
        blueprint.fixtures.push_back({"window-" + window.close_button, {window.frame}});
    }
    blueprint.screens.push_back({"cong", room.finish_frame});
}

Blueprint blueprint_of(const TimelineRoom& room) {
    Blueprint blueprint{.symbols = {"slotWell"}, .sounds = {{"soundBg", "tune", true}, {"ShootingSound", "click"}}};
    add_screens(blueprint, room);

    // Main() works out the same layout from the same item count, so the panel drawn here fits the
    // places it gives the items.
    const BoardLayout layout = BoardLayout::holding(room.items.size());
    // Ends one frame before the finish, at 52 for a finish on 53, so panel and controls are absent
    // there.
    const std::set<int> in_play = frames_between(TimelineRoot::set_up_frame, room.finish_frame - 1);
    blueprint.fixtures.insert(blueprint.fixtures.end(),
                              {{"board-start", {TimelineRoot::start_frame}},
                               {"board-help", {TimelineRoot::help_frame}},
                               {layout.panel, in_play},
                               {"board-caption", room.has_captions() ? in_play : std::set<int>{}},
                               {"board-controls", in_play},
                               {"board-finish", {room.finish_frame}}});
    Items items;
    Names pictures;
    // Pictures must keep the order of the items, because the board shows item number index on
    // frame index + 1.
    for (const BoardItem& item : room.items) {
        items.emplace_back(item.name.c_str());
        pictures.push_back(item.picture);
    }
    blueprint.galleries = {{"boardItem", pictures, layout.scale(), {}, layout.cell}};
    add_actors(blueprint, room.clips, items, room.flags());
    return blueprint;
}

} // namespace

Names TimelineRoom::flags() const {
    Names flags = flags_set_by(clips);
    std::ranges::transform(items, std::back_inserter(flags),
                           [](const BoardItem& item) { return item.name + "_taken"; });
    std::ranges::transform(close_ups, std::back_inserter(flags), &CloseUp::clue);
    // Close-ups without a clue have added empty names, twelve of them in Room 22.
    std::erase(flags, "");
    return flags;
}

Drop drop_of(const std::string& item) { return {.items = {item.c_str()}, .flag = item + "_hitted"}; }

// Each part name serves three times: "g1" is the socket, the item it accepts and the stem of
// "g1_hitted".
Sockets sockets_for(const Names& parts) {
    Sockets sockets;
    for (const std::string& part : parts) {
        sockets.sockets.push_back({part, {part.c_str()}, part + "_hitted"});
    }
    return sockets;
}

PickUp reward_of(const std::string& item) { return {item.c_str(), item}; }

// Has no steps to play before the pick-up and, unlike reward_of(), names no child clip.
RoomClip lying(const std::string& item, const std::string& screen) {
    return {.name = item, .at = screen, .reward = {PickUp{item.c_str(), ""}}};
}

MovieClass timeline_movie(const std::string& class_name, TimelineRoom tables) {
    // A lock of a timeline room shows the hand cursor over the whole of itself, and its dials stay wired once it is
    // open.
    for (RoomClip& clip : tables.clips) {
        for (Step& step : clip.steps) {
            if (auto* dials = std::get_if<Dials>(&step.on)) {
                dials->whole = dials->stays_armed = true;
            }
        }
    }
    // The tables become const here, so changes to them must come before. Both functions below hold
    // a share, which keeps the tables alive after this call returns.
    const auto room = std::make_shared<const TimelineRoom>(std::move(tables));
    return {.name = class_name,
            .blueprint = [room] { return blueprint_of(*room); },
            .classes =
                [class_name, room] {
                    // This pointer shares ownership of the whole room but points at its clips, so
                    // they are neither copied nor outlived by their users.
                    ClipClasses classes = room_clip_classes({room, &room->clips}, room->flags());
                    classes[class_name] = [room] { return std::make_unique<TimelineRoot>(room); };
                    return classes;
                }};
}

} // namespace quenvale
